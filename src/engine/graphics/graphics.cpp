/*
 * Turns the running cameras, renderers, lights and canvases into a frame plan and passes it to the
 * graphics device. Both drawing and capturing go through `Plan`, which collects the canvases
 * first, because `PlanView` then offers them to each camera. The plan, its view builders and the
 * canvas list are members reused from frame to frame, so a plan holds good only until the next one
 * is made.
 */
#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/running.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/view_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// For a scene without a light: enough to tell faces apart.
constexpr Lighting Overcast{{0.3f, 0.8f, -0.52f}, Vector3(0.4f), Vector3(0.68f), Vector3(0.5f)};

/// How many renderers ahead of the one handed in the memory of the next ones is asked for.
constexpr size_t PrefetchedAhead = 6;

bool HasTarget(const Camera* camera) { return bool(camera->targetTexture); }

// A camera's own canvas ignores the culling mask, and overlays belong to no camera; they go into
// the plan separately.
bool Sees(const Camera& camera, const CanvasDrawing& canvas) {
    using Space = CanvasDrawing::Space;
    return canvas.space == Space::World ? camera.cullingMask.Contains(canvas.layer)
                                        : canvas.space == Space::Camera && canvas.camera == &camera;
}

} // namespace

// Constructor and destructor are defined here because `unique_ptr` needs the complete `FramePlan`
// and `ViewBuilder` to delete them.
Graphics::Graphics() : _plan(std::make_unique<FramePlan>()) {}
Graphics::~Graphics() = default;

void Graphics::Draw() {
    IGraphicsDevice* device = Device<IGraphicsDevice>();
    if (device && (device->hasWindow() || std::ranges::any_of(Shared<Running>().cameras, HasTarget))) {
        const double start = Time::ThreadMicroseconds();
        const FramePlan& plan = Plan(device->hasWindow());
        const double planned = Time::ThreadMicroseconds() - start;
        _stats = device->Show(plan);
        // Added rather than assigned, as the device reports its own share of the time in the same
        // field.
        _stats.planMicroseconds += planned;
    }
}

Bitmap Graphics::Capture() {
    IGraphicsDevice* device = Device<IGraphicsDevice>();
    if (!device) throw std::logic_error("There is no graphics device to take a picture with.");
    Bitmap picture;
    const double start = Time::ThreadMicroseconds();
    // The screen is planned even without a window, since it is what the picture shows.
    const FramePlan& plan = Plan(true);
    const double planned = Time::ThreadMicroseconds() - start;
    _stats = device->Capture(plan, picture);
    _stats.planMicroseconds += planned;
    return picture;
}

const FramePlan& Graphics::Plan(bool withScreen) {
    const Quality& quality = Quality::Active() ? *Quality::Active() : Shared<Quality>();
    const Vector2 renderSize = Vector2(Screen::renderSize()) * Math::Clamp(quality.renderScale, 0.1f, 2.0f);
    _plan->screenSize = Screen::size();
    // At least one pixel each way: a height of 4 at scale 0.1 would round to 0.
    _plan->renderSize = glm::max(Vector2Int(Math::RoundToInt(renderSize.x), Math::RoundToInt(renderSize.y)), 1);
    _plan->samples = Math::Clamp(quality.samples, 1, 8);
    _plan->shadowMapSize = Math::Clamp(quality.shadowMapSize, 16, 8192);
    _plan->views.clear();
    _plan->overlays.clear();

    _canvases.clear();
    onCollectCanvases(_canvases);
    // Stable, so canvases of equal order keep the order in which they were collected.
    std::ranges::stable_sort(_canvases, {}, &CanvasDrawing::sortingOrder);
    for (const CanvasDrawing* canvas : _canvases) {
        if (!withScreen || canvas->space != CanvasDrawing::Space::Overlay || canvas->batches.empty()) continue;
        SharpenTextures(*canvas, 1);
        _plan->overlays.push_back(canvas);
    }

    // A copy, so that sorting leaves the shared list in its own order.
    std::vector<Camera*> cameras = Shared<Running>().cameras;
    // False sorts before true, so cameras with a target come first whatever their depth: one with
    // a target at depth 5 precedes one for the screen at depth -1. Screen cameras can then show
    // textures drawn in the same frame.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!HasTarget(camera), camera->depth); });
    for (const Camera* camera : cameras) {
        if (withScreen || HasTarget(camera)) PlanView(*camera, quality);
    }
    return *_plan;
}

void Graphics::PlanView(const Camera& camera, const Quality& quality) {
    // The number of views planned so far picks the builder, so each view of a frame has its own
    // and none overwrites another that the plan points to. Builders are kept for later frames.
    if (_builders.size() == _plan->views.size()) _builders.push_back(std::make_unique<ViewBuilder>());
    ViewBuilder& builder = *_builders[_plan->views.size()];
    const Running& running = Shared<Running>();

    builder.Begin(camera.viewpoint(), camera.pixelSize().y);
    const auto& renderers = running.renderers;
    for (size_t i = 0; i < renderers.size(); ++i) {
        // They lie all over memory: asked for ahead, a renderer and then its transform arrive while the ones before
        // are handed in.
        if (i + 2 * PrefetchedAhead < renderers.size()) __builtin_prefetch(renderers[i + 2 * PrefetchedAhead].renderer);
        // Reaching the transform reads the renderer itself, so the renderer is asked for twice as
        // far ahead: number 12 at `i` = 0, and its transform at `i` = 6.
        if (i + PrefetchedAhead < renderers.size()) renderers[i + PrefetchedAhead].renderer->transform().Prefetch();
        const auto& [renderer, layer] = renderers[i];
        if (camera.cullingMask.Contains(layer)) Guard([&] { renderer->Submit(builder); });
    }
    for (const CanvasDrawing* canvas : _canvases) {
        if (Sees(camera, *canvas)) builder.Add(*canvas);
    }

    // Lights are appended when enabled, so the last entry is the latest.
    const Light* light = running.lights.empty() ? nullptr : running.lights.back();
    const Lighting lighting = light ? light->lighting() : Overcast;
    // Without a light, or with one that casts no shadows, there are no cascades; otherwise at most
    // two.
    ViewPlan& view = builder.Finish({.toSun = lighting.toSun,
                                     .distance = quality.shadowDistance,
                                     .cascades = light && light->castsShadows ? std::min(quality.shadowCascades, 2) : 0,
                                     .mapSize = _plan->shadowMapSize,
                                     .softness = lighting.shadowSoftness});
    view.lighting = lighting;
    view.target = camera.targetTexture.get();
    // Without a background the colours already drawn stay, which lets a camera draw over those
    // before it.
    view.background = camera.clear == Camera::Clear::SolidColor ? std::optional(camera.backgroundColor) : std::nullopt;
    // This also moves the next camera on to the next builder.
    _plan->views.push_back(&view);
}

} // namespace Engine
