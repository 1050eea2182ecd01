#pragma once

#include "engine/graphics/frame_plan.h"
#include "platform/gl/canvas_pass.h"
#include "platform/gl/render_target.h"

namespace Platform {

/// Draws what one camera sees: its shadow map first, then its picture.
class ViewPass {
public:
    ViewPass(GlResources& resources, CanvasPass& canvases);

    /// The first view of a target starts it afresh, even when the view has no background.
    void Draw(const Engine::ViewPlan& view, int shadowMapSize, const RenderTarget& target, bool isFirst);

private:
    void DrawShadows(const Engine::ViewPlan& view, int size);
    void Apply(const Engine::Look& look, const Engine::ViewPlan& view);
    static void SetShadowUniforms(Program& program, const Engine::ViewPlan& view, const ShadowMap& map);
    void DrawInstances(const Engine::Draw& draw);

    GlResources& _resources;
    CanvasPass& _canvases;
    GlBuffer _instances;
    std::optional<ShadowMap> _shadowMap;
};

} // namespace Platform
