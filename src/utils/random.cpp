/*
 * Turns the engine's scalar generator into random vectors, points, rotations and colours. Apart
 * from the integer rectangle, which needs wider arithmetic, the functions build a lower and an
 * upper corner and reach one template that fills the axes in turn. The only shared state is the
 * generator's, so adding, dropping or reordering a draw shifts what later calls return.
 */
#include "utils/random.h"

#include <algorithm>

namespace Utils {
using namespace Engine;

namespace {

template <glm::length_t N, class T>
glm::vec<N, T> DrawBetween(const glm::vec<N, T>& min, const glm::vec<N, T>& max) {
    glm::vec<N, T> result;
    for (glm::length_t axis = 0; axis < N; ++axis) result[axis] = Random::Range(min[axis], max[axis]);
    return result;
}

} // namespace

Vector3 RandomVector3(float min, float max) { return DrawBetween(Vector3(min), Vector3(max)); }

Vector3 RandomVector3(const Vector3& min, const Vector3& max) { return DrawBetween(min, max); }

Vector3 RandomVector3FromZero(const Vector3& v) { return DrawBetween(Vector3(), v); }

Vector3 RandomVector3WithMinus(const Vector3& v) { return DrawBetween(-v, v); }

// The conversion drops z, but its draw has already advanced the generator.
Vector2 RandomVector2(float min, float max) { return RandomVector3(min, max); }

Vector2 RandomVector2(const Vector2& center, float radius) {
    const Vector2 direction = Math::Normalized(DrawBetween(Vector2(-100), Vector2(100)));
    // The distance is drawn evenly, not the area: with radius 10, half the points fall within 5 of
    // the centre, which is a quarter of the disc.
    return center + direction * Random::Range(0.0f, radius);
}

Vector3Int RandomVector3Int(const Vector3Int& min, const Vector3Int& max) { return DrawBetween(min, max); }

Vector2Int RandomVector2Int(const Vector2Int& min, const Vector2Int& max) { return DrawBetween(min, max); }

Vector3Int GetRandom(const Vector3Int& max) { return DrawBetween(Vector3Int(), max); }

Vector2Int GetRandom(const Vector2Int& max) { return DrawBetween(Vector2Int(), max); }

Vector2Int GetRandomPoint(const RectInt& rect, bool includeMax) {
    Vector2Int point;
    for (const int axis : {0, 1}) {
        const long long start = rect.position[axis];
        // A negative size puts the start at the far end, so the ends are sorted: position 3 and
        // size -2 give 1 to 3, which draws 1 or 2, and also 3 with `includeMax`. The sums are done
        // in `long long` because they can exceed an int.
        const auto [min, max] = std::minmax({start, start + rect.size[axis]});
        point[axis] = Random::Range(Math::Saturate(min), Math::Saturate(includeMax ? max + 1 : max));
    }
    return point;
}

Vector2 GetRandomPoint(const Rect& rect, bool includeMax) {
    return DrawBetween(rect.min(), includeMax ? rect.max() + 1.0f : rect.max());
}

Vector3 RandomPoint(const Bounds& bounds, const Vector3& excludeFromEdge) {
    // The inset is taken from both sides: 0 to 10 with an inset of 2 draws from 2 to 8. More than
    // half the size would put the lower limit above the upper one.
    return DrawBetween(bounds.min() + excludeFromEdge, bounds.max() - excludeFromEdge);
}

Quaternion RandomRotation() { return Math::Euler(RandomVector3(0, 360)); }

Quaternion RandomRotation(const Vector3& min, const Vector3& max) { return Math::Euler(DrawBetween(min, max)); }

Color GetRandomColor() {
    const Vector3 channels = RandomVector3(0, 1);
    return {channels.r, channels.g, channels.b};
}

} // namespace Utils
