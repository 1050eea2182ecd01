#pragma once

#include <span>

#include "engine/graphics/geometry.h"

/// The solids that models are composed of, each centred on the origin with y up.
namespace Engine::Shapes {

/// How finely curves are cut.
struct Detail {
    /// How far a facet may lie from the true curve, in the shape's units.
    float tolerance = 0.008f;
    /// Facets in a full turn about the shape's axis; 0 leaves it to the tolerance.
    int sides = 0;
    /// A box whose rounding is too fine to show shrinks, so that its corners stay inside the rounded form.
    bool isInside = false;
};

/// Edges are rounded by `round`, but by no more than half of the size on each axis.
Geometry Box(Vector3 size, float round, Detail detail);
/// A rectangle in x and z that faces up.
Geometry Plane(Vector2 size);
/// A rectangle in x and y that faces -z, towards an unturned camera.
Geometry Quad(Vector2 size);
/// A ramp that rises towards +z.
Geometry Wedge(Vector3 size);
/// An outline in x and y, which must not cross itself, given a depth along z.
Geometry Prism(std::span<const Vector2> outline, float depth);

// Shapes turned about y. An `arc` below 360 leaves a slice of that many degrees, centred on +z.

/// A profile of (radius, height) points, listed from the bottom outwards and up. Gentle bends are shaded smooth.
Geometry Lathe(std::span<const Vector2> profile, float arc, Detail detail);
Geometry Sphere(float radius, float arc, Detail detail);
/// The upper half of a sphere, closed underneath.
Geometry Dome(float radius, float arc, Detail detail);
/// `height` includes both caps.
Geometry Capsule(float radius, float height, float arc, Detail detail);
/// A cone when the radii differ. Its rims are rounded by `round`.
Geometry Cylinder(float bottomRadius, float topRadius, float height, float round, float arc, Detail detail);
Geometry Torus(float radius, float tubeRadius, float arc, Detail detail);
/// Capsules from each point to the next.
Geometry Rod(std::span<const Vector3> points, float radius, Detail detail);

} // namespace Engine::Shapes
