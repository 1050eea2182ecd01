/*
 * Draws one planned view into a target. The instances of the whole view are uploaded once, and
 * shadow and picture draws then read their own ranges of that buffer. Shadows come first, since
 * they bind their own framebuffer and viewport and leave the finished map on its texture unit for
 * the lit draws. The plan's draws follow in their given order, with canvases handed to the canvas
 * pass among them.
 */
#include "platform/gl/view_pass.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/core/time.h"

namespace Platform {
using namespace Engine;
namespace {

// Unit 0 holds the surface's own texture. The map needs another one, because samplers of different
// types may not share a unit in a draw.
constexpr int ShadowUnit = 1;

void SetFaces(const Look& look) {
    SetSwitch(GL_CULL_FACE, !look.isTwoSided);
    // A mirrored transform reverses the winding on screen, so the front face flips with it.
    glFrontFace(look.isMirrored ? GL_CCW : GL_CW);
}

} // namespace

ViewPass::ViewPass(GlResources& resources, CanvasPass& canvases)
    : _resources(resources), _canvases(canvases), _instances(resources.life()) {}

void ViewPass::Draw(const ViewPlan& view, int shadowMapSize, const RenderTarget& target, bool isFirst) {
    const double start = Time::ThreadMicroseconds();
    Upload(GL_ARRAY_BUFFER, _instances, view.instances, GL_STREAM_DRAW);
    _resources.stats.planMicroseconds += Time::ThreadMicroseconds() - start;
    glDepthFunc(GL_LEQUAL);
    if (!view.cascades.empty()) DrawShadows(view, shadowMapSize);

    target.Bind();
    const Color clear = view.background.value_or(Colors::Clear);
    // The target holds premultiplied colours, so the clear colour is multiplied as well.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    // Must precede the clear, which skips depth while the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (view.background || isFirst ? GL_COLOR_BUFFER_BIT : 0));

    for (const Engine::Draw& draw : view.draws) {
        if (draw.canvas) {
            _canvases.Draw(*draw.canvas, view.viewProjection);
        } else {
            Apply(draw.look, view);
            DrawInstances(draw);
        }
    }
}

void ViewPass::DrawShadows(const ViewPlan& view, int size) {
    const int count = int(view.cascades.size());
    // At most two cascades fit, as the shader's arrays and the uniform name tables have two
    // places.
    if (!_shadowMap || !_shadowMap->Matches(size, count)) _shadowMap.emplace(_resources.life(), size, count);
    _shadowMap->Begin();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    const int before = _resources.stats.triangles;
    Program& program = _resources.programs.Use(Shaders::Shadow);
    const int side = _shadowMap->side();
    for (int i = 0; i < count; ++i) {
        glViewport(i * side, 0, side, side);
        program.Set("uViewProjection", view.cascades[i].viewProjection);
        for (const Engine::Draw& draw : view.casters) {
            SetFaces(draw.look);
            DrawInstances(draw);
        }
    }

    // Shadow triangles are the growth of the total, and they stay counted in it.
    _resources.stats.shadowTriangles += _resources.stats.triangles - before;
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap->texture());
    // Later texture binds expect the first unit to be active; otherwise they would replace the
    // shadow map.
    glActiveTexture(GL_TEXTURE0);
}

void ViewPass::Apply(const Look& look, const ViewPlan& view) {
    SetFaces(look);
    SetSwitch(GL_DEPTH_TEST, !look.isAlwaysOnTop);
    SetSwitch(GL_BLEND, look.blending != Blending::Opaque);
    // Blended surfaces are tested against depth but do not write it, so they cannot hide what is
    // drawn behind them later.
    glDepthMask(look.blending == Blending::Opaque);
    // The source factor is one because the shader has already multiplied by alpha.
    glBlendFunc(GL_ONE, look.blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    const bool isShadowed = look.isLit && look.receivesShadows && !view.cascades.empty() && _shadowMap;
    unsigned switches = 0;
    if (look.isLit) switches |= Shaders::Lit;
    if (isShadowed) switches |= Shaders::Shadowed;
    if (isShadowed && view.cascades.size() > 1) switches |= Shaders::Cascaded;
    // A lit, textured surface under two cascades gets 1 + 2 + 4 + 8 = 15.
    if (look.texture) switches |= Shaders::Textured;

    _resources.Bind(look.texture);
    Program& program = _resources.programs.Use(Shaders::Surface, switches);
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uBaseColor", Vector4(look.color.r, look.color.g, look.color.b, look.color.a));
    program.Set("uUvRect", look.uvRect);
    program.Set("uEmission", look.emission);
    program.Set("uLeastAlpha", look.blending == Blending::Opaque ? 1.0f : 0.0f);
    if (!look.isLit) return;
    program.Set("uEye", view.eye);
    program.Set("uToSun", view.lighting.toSun);
    program.Set("uSunColor", view.lighting.sunColor);
    program.Set("uSkyColor", view.lighting.skyColor);
    program.Set("uGroundColor", view.lighting.groundColor);
    if (isShadowed) SetShadowUniforms(program, view, *_shadowMap);
}

void ViewPass::SetShadowUniforms(Program& program, const ViewPlan& view, const ShadowMap& map) {
    constexpr const char* MatrixNames[] = {"uShadowMatrix[0]", "uShadowMatrix[1]"};
    constexpr const char* ScaleNames[] = {"uShadowScale[0]", "uShadowScale[1]"};
    constexpr const char* RangeNames[] = {"uShadowRange[0]", "uShadowRange[1]"};
    constexpr float DepthBias = 0.0002f;

    program.Set("uShadowMap", ShadowUnit);
    program.Set("uViewForward", view.forward);
    program.Set("uShadowStrength", view.lighting.shadowStrength);
    const float share = 1 / float(view.cascades.size()), side = float(map.side());
    for (size_t i = 0; i < view.cascades.size(); ++i) {
        const ShadowCascade& cascade = view.cascades[i];
        // Takes clip space to the cascade's square. With two cascades, the first spans 0 to 0.5
        // across and the second 0.5 to 1. The bias pulls the compared depth slightly towards the
        // sun, against self-shadowing.
        const Matrix4 toMap =
            Math::Compose({(float(i) + 0.5f) * share, 0.5f, 0.5f - DepthBias}, {}, {0.5f * share, 0.5f, 0.5f});
        const Matrix4 matrix = toMap * cascade.viewProjection, rows = glm::transpose(matrix);
        // glm indexes by column, so the transpose gives access to rows. A row's length is how far
        // the map coordinate moves per world unit.
        const auto scaleOf = [&](int axis) { return glm::length(Vector3(rows[axis])); };
        const float texel = std::max(cascade.span.x, cascade.span.y) / side;
        program.Set(MatrixNames[i], matrix);
        program.Set(ScaleNames[i], Vector3(scaleOf(0), scaleOf(1), scaleOf(2)));
        // The texel sets a floor for the filter: a span of 40 on a side of 2048 gives 0.0195
        // units, so the radius is at least 0.029 and the offset 0.025.
        program.Set(RangeNames[i], Vector3(std::max(view.lighting.shadowSoftness / 2, texel * 1.5f), texel * 1.3f,
                                           cascade.endDistance));
    }
}

void ViewPass::DrawInstances(const Engine::Draw& draw) {
    constexpr GLuint FirstAttribute = 5;
    _resources.Bind(*draw.geometry);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vector4); ++i) {
        // OpenGL ES 3.0 has no base-instance draw, so the first instance goes into the attribute
        // offset. The vectors fill locations 5 and up, as the shaders declare.
        const size_t offset = draw.firstInstance * sizeof(Instance) + i * sizeof(Vector4);
        SetAttribute(FirstAttribute + i, 4, GL_FLOAT, sizeof(Instance), offset, 1);
    }
    _resources.DrawTriangles(0, draw.geometry->indices.size(), draw.instanceCount);
}

} // namespace Platform
