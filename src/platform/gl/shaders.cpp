/*
 * Holds the GLSL text of the four shaders, each a vertex and a fragment half without a version
 * line, because `Program` puts that and the switch macros in front. Surface and Shadow read the
 * same position and instance attributes, so one geometry setup serves both. Shadow fills the depth
 * map that the SHADOWED variant of Surface samples. Canvas draws flat shapes and letters, and
 * Present copies a finished picture to the screen.
 */
#include "platform/gl/shaders.h"

// Textures and everything written to a target hold sRGB colours with premultiplied alpha. Light is added up on the
// squares of those colours, which is close enough to linear and much cheaper than the exact curve.

namespace Platform::Shaders {

const Source Surface{R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aFinish; // gloss, glow
layout(location = 5) in mat3x4 iRows;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUvRect;

uniform mat4 uViewProjection;
uniform vec4 uBaseColor;
uniform vec4 uUvRect;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIT
out vec3 vPosition;
out vec3 vNormal;
out vec2 vFinish;
#endif

void main() {
    vec3 position = vec4(aPosition, 1.0) * iRows;
    gl_Position = uViewProjection * vec4(position, 1.0);
    vColor = aColor * iColor * uBaseColor;
#ifdef TEXTURED
    vUv = (aUv * iUvRect.zw + iUvRect.xy) * uUvRect.zw + uUvRect.xy;
#endif
#ifdef LIT
    // The cofactors keep normals square to the surface under any scale.
    vec3 x = iRows[0].xyz, y = iRows[1].xyz, z = iRows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vNormal = normalize(aNormal * cofactors) * sign(dot(x, cofactors[0]));
    vPosition = position;
    vFinish = aFinish;
#endif
}
)",
                     R"(
in vec4 vColor;
uniform vec3 uEmission;
uniform float uLeastAlpha;
out vec4 oColor;

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

#ifdef LIT
in vec3 vPosition;
in vec3 vNormal;
in vec2 vFinish;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix[2];
uniform vec3 uShadowScale[2]; // from world units to the map's
uniform vec3 uShadowRange[2]; // the filter's radius, the offset along the normal, the distance at which it ends
uniform vec3 uViewForward;
uniform float uShadowStrength;

// A golden-angle spiral, which covers the unit disc evenly.
const int TapCount = 12;
const vec2 Taps[TapCount] = vec2[](
    vec2(0.20, 0.00), vec2(-0.26, 0.24), vec2(0.04, -0.45), vec2(0.33, 0.43),
    vec2(-0.60, -0.11), vec2(0.57, -0.36), vec2(-0.19, 0.71), vec2(-0.36, -0.70),
    vec2(0.79, 0.29), vec2(-0.82, 0.34), vec2(0.40, -0.85), vec2(0.29, 0.93));

float Sunlight(vec3 normal) {
    float depth = dot(vPosition - uEye, uViewForward);
    mat4 toMap = uShadowMatrix[0];
    vec3 scale = uShadowScale[0];
    vec3 range = uShadowRange[0];
    float end = range.z;
#ifdef CASCADED
    end = uShadowRange[1].z;
    if (depth > range.z) {
        toMap = uShadowMatrix[1];
        scale = uShadowScale[1];
        range = uShadowRange[1];
    }
#endif
    // The taps follow the surface's own slope, so a wide filter does not make it shade itself.
    vec3 tilt = mat3(toMap) * normal / scale;
    vec2 slope = tilt.xy / max(-tilt.z, 0.05);
    vec3 alongX = vec3(1.0, 0.0, slope.x) * scale * range.x;
    vec3 alongY = vec3(0.0, 1.0, slope.y) * scale * range.x;
    vec3 at = (toMap * vec4(vPosition + normal * range.y, 1.0)).xyz;

    float lit = 0.0;
    for (int i = 0; i < TapCount; ++i) lit += texture(uShadowMap, at + alongX * Taps[i].x + alongY * Taps[i].y);
    return mix(1.0, lit / float(TapCount), uShadowStrength * (1.0 - smoothstep(0.9 * end, end, depth)));
}
#endif

void main() {
    vec3 color = vColor.rgb;
    float alpha = vColor.a;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv, -0.5);
    color *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#endif
#ifdef LIT
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 toEye = normalize(uEye - vPosition);
    float facing = dot(normal, uToSun);
    float sun = clamp(facing * 1.1 + 0.05, 0.0, 1.0);
#ifdef SHADOWED
    sun *= Sunlight(normal);
#endif
    vec3 ambient = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
    // Walls and legs see less sky near the ground, which seats them on it.
    ambient *= 1.0 - 0.28 * (1.0 - max(normal.y, 0.0)) * (1.0 - smoothstep(0.0, 0.6, abs(vPosition.y)));
    vec3 light = mix(ambient + uSunColor * sun, vec3(1.1), vFinish.y);

    // Light that bounces between coloured faces keeps shade saturated where it would turn grey.
    vec3 albedo = color * color;
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    albedo *= mix(vec3(1.0), hue, 0.45 * (1.0 - max(sun, vFinish.y)));

    float glint = max(dot(normal, normalize(uToSun + toEye)), 0.0);
    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 sheen = uSunColor * (pow(glint, 40.0) * sun * 0.7) + uSkyColor * (rim * rim * rim * 0.35);
    color = sqrt(albedo * light + sheen * vFinish.x);
#endif
    alpha = max(alpha, uLeastAlpha);
    oColor = vec4(min(color + uEmission, 1.0) * alpha, alpha);
}
)"};

// The matrix must be orthographic, because the clamp to -1 is the near plane only while w is 1.
// Clamping z flattens casters in front of the box onto that plane instead of clipping them away.
// The fragment half is empty since only depth is written, so a caster's colour and texture do not
// matter and its whole triangles cast.
const Source Shadow{R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat3x4 iRows;
uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * iRows, 1.0);
    // What lies between the sun and the map's box still casts into it.
    gl_Position.z = max(gl_Position.z, -1.0);
}
)",
                    R"(
void main() {}
)"};

// `aShading` arrives as a fraction of 255 and is rounded back to a whole mode; any mode but the
// three named takes the shape path with the texel's alpha as its field. For a box, `vUv` is the
// position from its centre and the field is the depth inside its rim. With half size 50 by 20 and
// radius 8, the point (50, 0) gives 8 - 8 = 0 and the centre gives 8 + 12 = 20. `vEdges.x` is
// where the fill begins and `vEdges.y` where the outline does. Dividing by the change per pixel
// keeps each edge about one pixel soft at any scale.
const Source Canvas{R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec2 aEdges;
layout(location = 5) in vec3 aBox;
layout(location = 6) in float aShading;

uniform mat4 uViewProjection;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vOutlineColor;
flat out vec2 vEdges;
flat out vec4 vBox; // half size, radius, shading

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vOutlineColor = vec4(aOutlineColor.rgb * aOutlineColor.a, aOutlineColor.a);
    vEdges = aEdges;
    vBox = vec4(aBox, round(aShading * 255.0));
}
)",
                    R"(
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec2 vEdges;
flat in vec4 vBox;
uniform sampler2D uTexture;
out vec4 oColor;

const float Picture = 0.0, Plain = 1.0, Box = 3.0;

void main() {
    vec4 texel = texture(uTexture, vUv, -0.5);
    vec2 corner = abs(vUv) - vBox.xy + vBox.z;
    float inBox = vBox.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float field = vBox.w == Box ? inBox : texel.a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.00001);
    // At a letter's rim the slope comes partly from its neighbour in the texture, which must not light the rim up.
    if (vBox.w != Box) perPixel = min(perPixel, 2.0 * vEdges.y + 0.00001);
    vec2 inside = clamp((field - vEdges) / perPixel + 0.5, 0.0, 1.0);
    vec4 shape = vColor * inside.x + vOutlineColor * max(inside.y - inside.x, 0.0);
    oColor = vBox.w == Picture ? texel * vColor : vBox.w == Plain ? vColor : shape;
#ifdef MASK
    if (oColor.a < 0.5) discard;
#endif
}
)"};

// Needs no vertex buffer: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the screen. `along` is the brightness gradient turned by a right angle. For a dark
// lower half under a bright upper one it is (2, 0), which is divided by 0.02 and clamped to 3, so
// the two taps sit 1.2 texels to the left and right. Below a contrast of 0.02 both taps fall on
// the pixel's centre and it stays as it was.
const Source Present{R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)",
                     R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uTexel;
out vec4 oColor;

vec3 At(vec2 offset) { return texture(uTexture, vUv + offset * uTexel).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

void main() {
#ifdef SMOOTH_EDGES
    // Blurs along the edge that the four corners of the pixel show, and never across it.
    vec4 corners = vec4(Brightness(At(vec2(-0.5, -0.5))), Brightness(At(vec2(0.5, -0.5))),
                        Brightness(At(vec2(-0.5, 0.5))), Brightness(At(vec2(0.5, 0.5))));
    vec2 along = vec2(corners.z + corners.w - corners.x - corners.y, corners.x + corners.z - corners.y - corners.w);
    float contrast = length(along);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -3.0, 3.0) * smoothstep(0.02, 0.08, contrast);
    oColor = vec4((At(along * 0.4) + At(along * -0.4)) * 0.5, 1.0);
#else
    oColor = vec4(At(vec2(0.0)), 1.0);
#endif
}
)"};

} // namespace Platform::Shaders
