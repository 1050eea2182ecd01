#pragma once

namespace Platform::Shaders {

/// Bits that choose a shader's variant; each defines the macro of the same place in `SwitchNames`.
enum Switch : unsigned { Lit = 1, Shadowed = 2, Cascaded = 4, Textured = 8, Mask = 16, SmoothEdges = 32 };
inline constexpr const char* SwitchNames[] = {"LIT", "SHADOWED", "CASCADED", "TEXTURED", "MASK", "SMOOTH_EDGES"};

struct Source {
    const char* vertex;
    const char* fragment;
};

/// Models, sprites, lines and particles. Switches: LIT, SHADOWED, CASCADED, TEXTURED.
extern const Source Surface;
/// Depth as the sun sees it.
extern const Source Shadow;
/// The interface. Switch: MASK.
extern const Source Canvas;
/// Stretches the picture of the world over the screen. Switch: SMOOTH_EDGES.
extern const Source Present;

} // namespace Platform::Shaders
