/*
 * Measures point lists and finds positions along them. Distance queries add up segment lengths
 * from one end until the wanted distance falls inside a segment; `WalkPath` does so for both
 * directions and both point types. Nothing is cached, so a progress query measures the whole path
 * first and then walks it again.
 */
#include "utils/paths.h"

#include <algorithm>

#include "utils/indices.h"
#include "utils/segments.h"
#include "utils/vectors.h"

namespace Utils {
using namespace Engine;

namespace {

int LastIndex(std::span<const Vector3> path) {
    // An empty path asks for index -1 of 0, so the check throws before a caller reads a missing
    // point.
    return static_cast<int>(CheckIndex(std::ssize(path) - 1, std::ssize(path)));
}

template <class Point>
PathPosition<Point> WalkPath(std::span<const Point> path, float distance, bool isReversed) {
    const int last = static_cast<int>(path.size()) - 1;
    if (last < 1) return {};
    float walked = 0;
    for (int step = 0; step < last; ++step) {
        // Reversed, three points are walked as 2 to 1, then 1 to 0, and `from` stays the starting
        // point in walking order.
        const int from = isReversed ? last - step : step;
        const int to = isReversed ? from - 1 : from + 1;
        const float length = glm::distance(path[from], path[to]);
        // A distance exactly at a joint belongs to the segment that ends there. With lengths 3 and
        // 4, distance 3 gives segment 0 at its far end, while `GetIndex` gives point 1 with 0 left
        // over.
        if (distance <= walked + length) {
            // Coinciding points have no length to divide by, so their shared position is used.
            return {length > 0 ? Math::Lerp(path[from], path[to], (distance - walked) / length) : path[from], from,
                    true};
        }
        walked += length;
    }
    if (isReversed) return {path.front(), 0, false};
    return {path.back(), last - 1, false};
}

} // namespace

PathLengths GetTotalLength(std::span<const Vector3> path, int startIndex, float length) {
    PathLengths lengths{.total = length};
    // A start at or past the last point measures nothing and leaves `total` at `length`; a
    // negative one throws on a path of two or more points. Lengths 3 and 4 starting at 10 give
    // running totals 13 and 17.
    for (long long i = startIndex; i + 1 < std::ssize(path); ++i) {
        const float distance =
            glm::distance(path[CheckIndex(i, std::ssize(path))], path[CheckIndex(i + 1, std::ssize(path))]);
        lengths.total += distance;
        lengths.distances.push_back(distance);
        lengths.distancesFromStart.push_back(lengths.total);
    }
    return lengths;
}

PathIndex GetIndex(std::span<const Vector3> path, float distance) {
    const int last = LastIndex(path);
    float walked = 0;
    for (int i = 0; i < last; ++i) {
        const float length = glm::distance(path[i], path[i + 1]);
        if (walked + length > distance) return {i, distance - walked};
        walked += length;
    }
    return {last, distance - walked};
}

Vector3 GetPointOfProgress(std::span<const Vector3> path, float normalized) {
    // `WalkPath` gives a default position for a single point, so that case is answered here.
    if (LastIndex(path) == 0) return path.front();
    return WalkPath(path, Math::Clamp01(normalized) * GetTotalLength(path).total, false).position;
}

PointOnPath GetPointOnPath(std::span<const Vector3> path, const Vector3& point) {
    const int last = LastIndex(path);
    Vector3 best = path.front();
    float bestDistance = 0;
    float walked = 0;
    for (int i = 0; i < last; ++i) {
        const Vector3 foot = PerpendicularFootPoint(path[i], path[i + 1], point);
        // The first foot is taken unconditionally, because the path's front is a placeholder and
        // not a candidate.
        if (i == 0 || IsCloser(point, foot, best)) {
            best = foot;
            bestDistance = walked + glm::distance(path[i], foot);
        }
        walked += glm::distance(path[i], path[i + 1]);
    }
    return {best, walked > 0 ? bestDistance / walked : 0};
}

PathPosition<Vector3> GetPositionAtDistance(std::span<const Vector3> path, float distance, bool isReversed) {
    return WalkPath(path, distance, isReversed);
}

PathPosition<Vector2> TryGetPositionAtDistance(std::span<const Vector2> path, float distance, bool isReversed) {
    return WalkPath(path, distance, isReversed);
}

std::vector<Vector2> GetPositionOnCircle(int pointCount, float start, float cycle) {
    constexpr float Turn = 2 * Math::Pi;
    // Both ends are included, so five points over one turn lie a quarter turn apart and the last
    // repeats the first. A single point needs no step and would divide by zero.
    const float step = pointCount > 1 ? cycle * Turn / static_cast<float>(pointCount - 1) : 0;
    std::vector<Vector2> points;
    points.reserve(std::max(pointCount, 0));
    for (int i = 0; i < pointCount; ++i) {
        const float angle = start * Turn + step * static_cast<float>(i);
        points.emplace_back(std::cos(angle), -std::sin(angle));
    }
    return points;
}

} // namespace Utils
