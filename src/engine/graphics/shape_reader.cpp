/*
 * Turns one shape entry of a model's part into geometry. FindShapeKind looks the key up in a table
 * that pairs it with its options and a reading function. That function takes the main numbers from
 * the value and the options from the part, reports bad ones through Fail, and hands the rest to a
 * builder in Shapes.
 */
#include "engine/graphics/shape_reader.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {
namespace {

using Shapes::Detail;

float Length(const Reader& value) {
    const float length = value.Float();
    if (length < 0) value.Fail("it cannot be negative");
    return length;
}

template <glm::length_t N>
glm::vec<N, float> Lengths(const Reader& value) {
    const auto lengths = ReadAs<glm::vec<N, float>>(value);
    for (glm::length_t i = 0; i < N; ++i) {
        if (lengths[i] < 0) value.Fail("a size cannot be negative");
    }
    return lengths;
}

// An absent key gives the fallback; a present one goes through Length, so a negative option is
// reported as well.
float Option(const Reader& part, std::string_view key, float fallback) {
    const auto value = part.Find(key);
    return value ? Length(*value) : fallback;
}

template <class Point>
std::vector<Point> Points(const Reader& value, size_t least) {
    auto points = ReadAs<std::vector<Point>>(value);
    if (points.size() < least) value.Fail("expected at least " + std::to_string(least) + " points");
    return points;
}

float Arc(const Reader& part) { return Option(part, "arc", 360); }
float Round(const Reader& part) { return Option(part, "round", 0); }
float Depth(const Reader& part) { return Option(part, "depth", 0.1f); }

Geometry Box(const Reader& value, const Reader& part, Detail detail) {
    // The floor of 0.001 keeps Shapes::Box from dividing by a zero side when it works out texture
    // coordinates.
    return Shapes::Box(glm::max(Lengths<3>(value), 0.001f), Round(part), detail);
}

Geometry Cylinder(const Reader& value, const Reader& part, Detail detail) {
    const Vector2 size = Lengths<2>(value);
    return Shapes::Cylinder(size.x, size.x, size.y, Round(part), Arc(part), detail);
}

Geometry Cone(const Reader& value, const Reader& part, Detail detail) {
    // Bottom radius, top radius and height, in that order; a top radius of 0 gives a pointed cone.
    const Vector3 size = Lengths<3>(value);
    return Shapes::Cylinder(size.x, size.y, size.z, Round(part), Arc(part), detail);
}

// The builder is a template argument, so each use becomes a plain function that fits the pointer
// in ShapeKind.
template <auto Shape>
Geometry OfRadius(const Reader& value, const Reader& part, Detail detail) {
    return Shape(Length(value), Arc(part), detail);
}

template <auto Shape>
Geometry OfTwoLengths(const Reader& value, const Reader& part, Detail detail) {
    const Vector2 size = Lengths<2>(value);
    return Shape(size.x, size.y, Arc(part), detail);
}

template <auto Shape, glm::length_t N>
Geometry OfSize(const Reader& value, const Reader&, Detail) {
    return Shape(Lengths<N>(value));
}

Geometry Lathe(const Reader& value, const Reader& part, Detail detail) {
    return Shapes::Lathe(Points<Vector2>(value, 2), Arc(part), detail);
}

Geometry Prism(const Reader& value, const Reader& part, Detail) {
    return Shapes::Prism(Points<Vector2>(value, 3), Depth(part));
}

Geometry Star(const Reader& value, const Reader& part, Detail) {
    // The number of points, the radius of the tips and the radius of the notches between them.
    const Vector3 star = Lengths<3>(value);
    if (star.x < 2 || star.x > 64) value.Fail("a star has 2 to 64 points");
    std::vector<Vector2> outline;
    // Tips and notches alternate: 5 points give 10 corners, 36 degrees apart, the first tip
    // straight up. They run clockwise, which Prism turns round.
    for (int i = 0, count = Math::ToInt(star.x); i < 2 * count; ++i) {
        const float angle = Math::Pi * float(i) / float(count);
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? star.y : star.z));
    }
    return Shapes::Prism(outline, Depth(part));
}

Geometry Rod(const Reader& value, const Reader& part, Detail detail) {
    return Shapes::Rod(Points<Vector3>(value, 2), Option(part, "radius", 0.03f), detail);
}

} // namespace

const ShapeKind* FindShapeKind(std::string_view key) {
    // Static, so the pointer that the function returns stays valid between calls.
    static const ShapeKind kinds[] = {
        {"box", {"round"}, Box},
        {"cylinder", {"round", "arc", "sides"}, Cylinder},
        {"cone", {"round", "arc", "sides"}, Cone},
        {"sphere", {"arc", "sides"}, OfRadius<Shapes::Sphere>},
        {"dome", {"arc", "sides"}, OfRadius<Shapes::Dome>},
        {"capsule", {"arc", "sides"}, OfTwoLengths<Shapes::Capsule>},
        {"torus", {"arc", "sides"}, OfTwoLengths<Shapes::Torus>},
        {"lathe", {"arc", "sides"}, Lathe},
        {"wedge", {}, OfSize<Shapes::Wedge, 3>},
        {"prism", {"depth"}, Prism},
        {"star", {"depth"}, Star},
        {"rod", {"radius", "sides"}, Rod},
        {"plane", {}, OfSize<Shapes::Plane, 2>},
        {"quad", {}, OfSize<Shapes::Quad, 2>},
    };
    const auto found = std::ranges::find(kinds, key, &ShapeKind::key);
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace Engine
