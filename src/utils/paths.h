#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

/// A path is a list of points; segment i runs from point i to point i + 1.
namespace Utils {

struct PathLengths {
    float total = 0;
    std::vector<float> distances;          ///< The length of each segment.
    std::vector<float> distancesFromStart; ///< The running total after each segment.
};

/// Measures the segments from `startIndex` on; the running total starts at `length`.
PathLengths GetTotalLength(std::span<const Engine::Vector3> path, int startIndex = 0, float length = 0);

struct PathIndex {
    int index = 0;
    float distanceFromIndexOfPoint = 0;
};

/// The last point at or before `distance` along the path, and how much further `distance` lies. Needs a point.
PathIndex GetIndex(std::span<const Engine::Vector3> path, float distance);

/// The point at a fraction, 0 to 1, of the path's length. Needs a point.
Engine::Vector3 GetPointOfProgress(std::span<const Engine::Vector3> path, float normalized);

struct PointOnPath {
    Engine::Vector3 point;
    float ratio = 0; ///< Distance along the path over the path's length.
};

/// The nearest foot of a perpendicular from `point` onto the segments' infinite lines. Needs a point.
PointOnPath GetPointOnPath(std::span<const Engine::Vector3> path, const Engine::Vector3& point);

template <class Point>
struct PathPosition {
    Point position;
    /// The point that the segment starts from in walking order; -1 for a path of fewer than two points.
    int segmentIndex = -1;
    /// False past the end, where `position` is the last point reached and `segmentIndex` names the last segment.
    bool isOnPath = false;

    explicit operator bool() const { return isOnPath; }
};

/// Walks `distance` along the path, from its last point when `isReversed`.
PathPosition<Engine::Vector3> GetPositionAtDistance(std::span<const Engine::Vector3> path, float distance,
                                                    bool isReversed);
PathPosition<Engine::Vector2> TryGetPositionAtDistance(std::span<const Engine::Vector2> path, float distance,
                                                       bool isReversed);

/// Points on the unit circle, clockwise from `start`; the first and the last are `cycle` apart. Both are in turns.
std::vector<Engine::Vector2> GetPositionOnCircle(int pointCount, float start, float cycle);

} // namespace Utils
