/*
 * Builds the vertices and triangles of basic shapes. Round ones describe a profile with AddBend,
 * WithNormals or single points, and Turn sweeps it about the y axis. Box lays out its own grid,
 * Prism stretches an outline along z, and Wedge and Rod pose other shapes. AddSheet joins whatever
 * vertices were added last, so a grid must be complete, row by row, right before that call, and
 * caps come after it.
 */
#include "engine/graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/scalar.h"

namespace Engine::Shapes {
namespace {

using Math::Pi;

/// The cosine of the sharpest bend that is still shaded smooth.
constexpr float SmoothBend = 0.7f;

// For Turn, x is the distance from the axis and y the height; for Prism they are a point of the
// outline. Two entries with one position and different normals make a hard edge.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

Vector2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }
// Positive when b lies anticlockwise of a: (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Going up from (0, 0) to (0, 1) gives (1, 0), so a profile that runs upwards faces away from the
// axis. Equal points give zero, as there is no direction to normalize.
Vector2 RightOf(Vector2 from, Vector2 to) {
    return from == to ? Vector2(0) : glm::normalize(Vector2(to.y - from.y, from.x - to.x));
}

/// Facets for a bend of that radius and angle.
int Steps(float radius, float radians, Detail detail) {
    // With n facets the gap between chord and arc is about radius * (Pi / n)^2 / 2; setting it to
    // the tolerance gives n. Radius 1 and tolerance 0.005 give 31.4 for a full turn, so a quarter
    // turn gets 8. The clamp bounds n for tiny and huge radii.
    const float inFullTurn = std::clamp(Pi * std::sqrt(radius / (2 * detail.tolerance)), 5.5f, 40.0f);
    return std::max(1, Math::RoundToInt(inFullTurn * radians / (2 * Pi)));
}

void AddBend(Profile& profile, Vector2 center, float radius, float from, float to, Detail detail) {
    const int steps = Steps(radius, to - from, detail);
    // Both ends are included, so a bend adds steps + 1 points. Steps returns at least 1, which
    // keeps the division valid.
    for (int i = 0; i <= steps; ++i) {
        const Vector2 normal = Direction(std::lerp(from, to, float(i) / float(steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Normals point to the right of the way the points run; a sharp corner gets one point for each side.
Profile WithNormals(std::span<const Vector2> points, bool isClosed) {
    Profile profile;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero at
        // the first point.
        Vector2 before = RightOf(points[(i + count - 1) % count], points[i]);
        Vector2 after = RightOf(points[i], points[(i + 1) % count]);
        if (!isClosed && i == 0) before = after;
        if (!isClosed && i + 1 == count) after = before;
        // A 45 degree bend gives 0.707 and stays smooth; a right angle gives 0 and is split.
        if (glm::dot(before, after) > SmoothBend) {
            profile.push_back({points[i], glm::normalize(before + after)});
        } else {
            profile.push_back({points[i], before});
            profile.push_back({points[i], after});
        }
    }
    // Repeats the first entry so that the sheet also covers the closing edge. At a sharp first
    // corner this entry already has that edge's normal.
    if (isClosed && !profile.empty()) profile.push_back(profile.front());
    return profile;
}

/// Fills an anticlockwise outline by cutting off its ears; `place` takes its points into space.
template <class Place>
void AddCap(Geometry& geometry, std::span<const Vector2> outline, Vector3 normal, Place place) {
    // The corners not yet cut off, as indices into the outline.
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto first = uint32_t(geometry.vertices.size());
    for (const Vector2& point : outline) geometry.vertices.push_back({place(point), normal, point + 0.5f});

    // A cut starts the count of misses again. After about one round without an ear the loop gives
    // up, so an outline that crosses itself cannot keep it running for ever.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i, ++misses) {
        const size_t count = left.size();
        const uint32_t before = left[(i + count - 1) % count], tip = left[i % count], after = left[(i + 1) % count];
        const Vector2 &a = outline[before], &b = outline[tip], &c = outline[after];
        const auto isInside = [&](uint32_t index) {
            const Vector2& p = outline[index];
            // Compares positions, not indices: Turn's outlines hold sharp corners twice, and the
            // twin of a corner must not block its ear.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float turn = Cross(b - a, c - b);
        // A negative turn is a notch and cannot be an ear. With no turn the triangle has no area,
        // so the corner goes without a search for points inside.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(left, isInside))) continue;
        geometry.AddTriangle(first + before, first + tip, first + after);
        left.erase(left.begin() + std::ptrdiff_t(i % count));
        misses = 0;
    }
}

/// Joins the last rows × columns vertices into a sheet.
void AddSheet(Geometry& geometry, size_t rows, size_t columns) {
    // Counts back from the end, so nothing may be added between the grid and this call. A 2 by 2
    // grid gives the triangles 0, 1, 3 and 0, 3, 2.
    const size_t first = geometry.vertices.size() - rows * columns;
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column + 1 < columns; ++column) {
            const auto at = uint32_t(first + row * columns + column), above = uint32_t(at + columns);
            geometry.AddTriangle(at, at + 1, above + 1);
            geometry.AddTriangle(at, above + 1, above);
        }
    }
}

Geometry Turn(const Profile& profile, float arc, Detail detail) {
    float radius = 0;
    for (const ProfilePoint& point : profile) radius = std::max(radius, point.position.x);
    const float angle = std::min(arc, 360.0f) * Math::DegToRad;
    // Doubling the steps of half a turn keeps the automatic count even. Either count is for a full
    // turn and shrinks with the arc below: 12 sides over 90 degrees leave 3 steps.
    const int sides = detail.sides > 0 ? detail.sides : Steps(radius, Pi, detail) * 2 + 2;
    const int steps = std::max(1, Math::RoundToInt(float(sides) * angle / (2 * Pi)));
    const auto place = [](Vector2 point, float turn) {
        // Snapping to the axis lets the triangles that collapse there be dropped.
        const float out = point.x < 1e-5f ? 0 : point.x;
        return Vector3(out * std::sin(turn), point.y, out * std::cos(turn));
    };

    Geometry geometry;
    for (size_t row = 0; row < profile.size(); ++row) {
        const auto [position, normal] = profile[row];
        for (int step = 0; step <= steps; ++step) {
            // Centres the arc on +z: 90 degrees run from -45 to 45. A full turn has its seam at
            // -z, where the first and last columns share places but need different texture
            // coordinates.
            const float along = float(step) / float(steps), turn = (along - 0.5f) * angle;
            geometry.vertices.push_back({place(position, turn),
                                         {normal.x * std::sin(turn), normal.y, normal.x * std::cos(turn)},
                                         {1 - along, float(row) / float(profile.size() - 1)}});
        }
    }
    AddSheet(geometry, profile.size(), size_t(steps) + 1);

    // A partial turn leaves two cut faces open. Each is filled with the profile as its outline,
    // closed by a straight line from the last point to the first.
    if (arc < 360) {
        std::vector<Vector2> outline;
        for (const ProfilePoint& point : profile) outline.push_back(point.position);
        for (const float side : {-1.0f, 1.0f}) {
            const float turn = side * angle / 2;
            AddCap(geometry, outline, side * Vector3(std::cos(turn), 0, -std::sin(turn)),
                   [&](Vector2 point) { return place(point, turn); });
        }
    }
    return geometry;
}

/// A flat face that reaches `right` and `up` from its centre.
void AddFace(Geometry& geometry, Vector3 center, Vector3 right, Vector3 up, Vector3 normal) {
    // Here right and up are half the face's sides. The corners come in rows of v and columns of u,
    // the order that AddSheet expects.
    for (const float v : {0.0f, 1.0f}) {
        for (const float u : {0.0f, 1.0f}) {
            geometry.vertices.push_back({center + right * (2 * u - 1) + up * (2 * v - 1), normal, {u, v}});
        }
    }
    AddSheet(geometry, 2, 2);
}

// Takes half the size. The faces share no vertices, 24 in all, so the normals stay flat up to the
// edges.
Geometry SharpBox(Vector3 half) {
    Geometry geometry;
    const Vector3 x(half.x, 0, 0), y(0, half.y, 0), z(0, 0, half.z);
    for (const float side : {-1.0f, 1.0f}) {
        AddFace(geometry, side * x, side * z, y, {side, 0, 0});
        AddFace(geometry, side * y, x, side * z, {0, side, 0});
        AddFace(geometry, side * z, -side * x, y, {0, 0, side});
    }
    return geometry;
}

} // namespace

Geometry Box(Vector3 size, float round, Detail detail) {
    // The radius is limited on each axis by itself, and core holds the centres of the corner
    // balls. Size (2, 2, 0.2) with round 0.3 gives radii (0.3, 0.3, 0.1) and core (0.7, 0.7, 0).
    const Vector3 half = size / 2.0f, radii = glm::min(Vector3(round), half), core = half - radii;
    // Rounding this small against the tolerance is left out. With isInside the sharp box also
    // shrinks by 0.42 of the radii.
    if (round <= 2.5f * detail.tolerance) return SharpBox(detail.isInside ? half - radii * 0.42f : half);

    // A ball cut into eighths, each moved out to its corner.
    const auto stepsFor = [&](float radius) { return Steps(radius, Pi / 2, detail); };
    const int around = stepsFor(std::max(radii.x, radii.z)), up = stepsFor(radii.y);
    // Each half has its own row at the middle height, and each quarter its own columns at both
    // ends; the flat sides stretch between these pairs. One more column closes the ring.
    const size_t rows = 2 * size_t(up + 1), columns = 4 * size_t(around + 1) + 1;
    Geometry geometry;
    for (size_t row = 0; row < rows; ++row) {
        const bool isUpper = int(row) > up, isPole = row == 0 || row + 1 == rows;
        // Subtracting isUpper repeats the middle angle: with up = 2 the six rows stand at -90,
        // -45, 0, 0, 45 and 90 degrees.
        const Vector2 rise = Direction((float(int(row) - isUpper) / float(up) - 1) * Pi / 2);
        for (size_t column = 0; column < columns; ++column) {
            // The remainder by 4 brings the last column back to quarter 0, onto the first one.
            const int quarter = int(column) / (around + 1) % 4, step = int(column) % (around + 1);
            const Vector2 out = Direction((float(quarter) + float(step) / float(around)) * Pi / 2);
            const Vector3 normal =
                isPole ? Vector3(0, isUpper ? 1 : -1, 0) : Vector3(out.x * rise.x, rise.y, out.y * rise.x);
            const Vector3 corner(quarter == 0 || quarter == 3 ? 1 : -1, isUpper ? 1 : -1, quarter < 2 ? 1 : -1);
            const Vector3 position = corner * core + normal * radii;
            geometry.vertices.push_back({position, normal, {position.x / size.x + 0.5f, position.z / size.z + 0.5f}});
        }
    }
    AddSheet(geometry, rows, columns);
    // A pole row has shrunk to one place per corner. These four frame the flat bottom or top,
    // which the sheet leaves open.
    for (const size_t row : {size_t(0), rows - 1}) {
        const auto corner = [&](int quarter) { return uint32_t(row * columns + size_t(quarter * (around + 1))); };
        geometry.AddTriangle(corner(0), corner(1), corner(2));
        geometry.AddTriangle(corner(0), corner(2), corner(3));
    }
    return geometry;
}

Geometry Plane(Vector2 size) {
    Geometry geometry;
    AddFace(geometry, {}, {size.x / 2, 0, 0}, {0, 0, size.y / 2}, {0, 1, 0});
    return geometry;
}

Geometry Quad(Vector2 size) {
    Geometry geometry;
    AddFace(geometry, {}, {size.x / 2, 0, 0}, {0, size.y / 2, 0}, {0, 0, -1});
    return geometry;
}

Geometry Wedge(Vector3 size) {
    const Vector3 half = size / 2.0f;
    const Vector2 outline[] = {{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}};
    Geometry geometry;
    // The outline is drawn in z and y, so the matrix turns its x to z and the prism's depth to -x.
    // The slope rises towards +z.
    geometry.Append(Prism(outline, size.x), Matrix4({0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}));
    return geometry;
}

Geometry Prism(std::span<const Vector2> outline, float depth) {
    std::vector<Vector2> points(outline.begin(), outline.end());
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    // The sum is twice the signed area, negative for a clockwise outline. Reversing it makes the
    // normals point outwards and gives AddCap the direction it needs.
    if (area < 0) std::ranges::reverse(points);

    Geometry geometry;
    const Profile profile = WithNormals(points, true);
    for (const auto& [position, normal] : profile) {
        for (const float side : {-0.5f, 0.5f}) {
            geometry.vertices.push_back({{position, side * depth}, {normal, 0}, position + 0.5f});
        }
    }
    AddSheet(geometry, profile.size(), 2);
    for (const float side : {-1.0f, 1.0f}) {
        AddCap(geometry, points, {0, 0, side}, [&](Vector2 point) { return Vector3(point, side * depth / 2); });
    }
    return geometry;
}

Geometry Lathe(std::span<const Vector2> profile, float arc, Detail detail) {
    // The points should run from bottom to top, as normals lie to the right of their way.
    return Turn(WithNormals(profile, false), arc, detail);
}

Geometry Sphere(float radius, float arc, Detail detail) {
    Profile profile;
    AddBend(profile, {}, radius, -Pi / 2, Pi / 2, detail);
    return Turn(profile, arc, detail);
}

Geometry Dome(float radius, float arc, Detail detail) {
    // The flat base faces down. The bend then starts at the rim again with a sideways normal,
    // which keeps that edge hard.
    Profile profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddBend(profile, {}, radius, 0, Pi / 2, detail);
    return Turn(profile, arc, detail);
}

Geometry Capsule(float radius, float height, float arc, Detail detail) {
    // The height includes both caps: height 2 and radius 0.5 put the ball centres 0.5 from the
    // middle. A height below two radii gives a sphere.
    const float reach = std::max(height / 2 - radius, 0.0f);
    const Detail caps{detail.tolerance / 2};
    Profile profile;
    AddBend(profile, {0, -reach}, radius, -Pi / 2, 0, caps);
    AddBend(profile, {0, reach}, radius, 0, Pi / 2, caps);
    return Turn(profile, arc, detail);
}

Geometry Cylinder(float bottomRadius, float topRadius, float height, float round, float arc, Detail detail) {
    const Vector2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2), side = RightOf(bottom, top);
    // The angle of the side's normal: 0 for a straight cylinder, 45 degrees for bottom radius 1,
    // top radius 0 and height 1. The bottom rim bends up to it and the top rim on from it.
    const float slope = std::atan2(side.y, side.x);
    Profile profile;
    const auto addRim = [&](Vector2 rim, float from, float to) {
        const float reach = std::tan((to - from) / 2);
        // The bend takes up radius * reach along both edges at the rim. The limits keep it from
        // crossing the axis or leaving its half of the height; a pointed tip gets radius 0 and
        // thus a hard corner.
        const float radius = std::min({round, rim.x / reach, height / 2 / std::max(reach, 1.0f)});
        if (radius > 0) {
            AddBend(profile, rim - Vector2(radius * reach, std::copysign(radius, rim.y)), radius, from, to, detail);
        } else {
            profile.push_back({rim, Direction(from)});
            profile.push_back({rim, Direction(to)});
        }
    };
    profile.push_back({{0, bottom.y}, {0, -1}});
    addRim(bottom, -Pi / 2, slope);
    addRim(top, slope, Pi / 2);
    profile.push_back({{0, top.y}, {0, 1}});
    return Turn(profile, arc, detail);
}

Geometry Torus(float radius, float tubeRadius, float arc, Detail detail) {
    Profile profile;
    AddBend(profile, {radius, 0}, tubeRadius, 0, 2 * Pi, detail);
    // The sine of a full turn is not exactly 0 in floats, so the end is set to the start to close
    // the tube.
    profile.back() = profile.front();
    return Turn(profile, arc, detail);
}

Geometry Rod(std::span<const Vector3> points, float radius, Detail detail) {
    Geometry geometry;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 along = points[i] - points[i - 1];
        const Matrix4 pose = Math::Compose(points[i] - along / 2.0f, Math::FromToRotation(Axis::Up, along), Vector3(1));
        // The added 2 * radius puts the ball centres on the two points, so neighbouring capsules
        // overlap in a round joint. Points 1 apart with radius 0.1 give a height of 1.2.
        geometry.Append(Capsule(radius, glm::length(along) + 2 * radius, 360, detail), pose);
    }
    return geometry;
}

} // namespace Engine::Shapes
