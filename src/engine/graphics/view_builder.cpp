/*
 * Turns what one camera might see into a plan of draws and instances. Begin resets the view, the
 * Add overloads gather things, and Finish plans kept instances, opaque surfaces and blended items
 * in that order, then the shadow casters. Draws name a range in one instance array, which visible
 * draws and casters share. The plan belongs to the builder and points at meshes, so both must last
 * until it has been used.
 */
#include "engine/graphics/view_builder.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/frustum.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/texture.h"

namespace Engine {

// The counters return to zero while the made meshes and canvas runs stay allocated, so those of
// the last view are overwritten in this one. The eye and forward direction are needed at once,
// since adding a canvas measures its depth.
void ViewBuilder::Begin(const Viewpoint& viewpoint, int height) {
    _viewpoint = viewpoint;
    _height = height;
    _surfaces.clear();
    _blended.clear();
    _kept.clear();
    _madeMeshCount = 0;
    _canvasRunCount = 0;
    _plan.viewProjection = viewpoint.viewProjection();
    _plan.eye = viewpoint.position;
    _plan.forward = viewpoint.forward();
    _plan.cascades.clear();
    _plan.casters.clear();
    _plan.draws.clear();
    _plan.instances.clear();
}

// Measured along the view direction, not straight to the point, and negative behind the eye.
float ViewBuilder::DepthOf(const Vector3& position) const { return glm::dot(position - _plan.eye, _plan.forward); }

float ViewBuilder::PixelsPerUnit(const Vector3& position) const {
    const float depth = DepthOf(position);
    // With a height of 1080 and a half height of 5 units at that depth, a unit covers 1080 / 10 =
    // 108 pixels. Places before the near plane give 0, which asks for no sharper texture.
    return depth < _viewpoint.nearClip ? 0 : float(_height) / (2 * _viewpoint.HalfSizeAt(depth).y);
}

void ViewBuilder::Add(const Surface& surface) {
    const Bounds bounds = surface.mesh->bounds.Transformed(surface.matrix);
    // A flat mesh passes, as just one of its axes is zero. The mesh's bounds are read now, so a
    // made mesh needs them set before its surface is added.
    if (bounds.size == Vector3(0) || !Math::IsFinite(bounds.center + bounds.size)) return;
    Surface& added = _surfaces.emplace_back(surface);
    added.bounds = bounds;
    // Replaces whatever the caller set, and keeps surfaces of opposite winding out of one blended
    // draw.
    added.look.isMirrored = Mirrors(surface.matrix);
}

void ViewBuilder::Add(const CanvasDrawing& canvas) {
    if (canvas.batches.empty() || canvas.vertices.empty()) return;
    Bounds bounds{canvas.vertices.front().position};
    for (const CanvasVertex& vertex : canvas.vertices) bounds.Include(vertex.position);
    if (!Frustum::Of(_plan.viewProjection).Intersects(bounds)) return;

    SharpenTextures(canvas, PixelsPerUnit(bounds.center));
    const bool isInFront = canvas.space == CanvasDrawing::Space::Camera || canvas.isInFront;
    // Just a pointer is kept, so the canvas must stay in place until Finish. Its depth is that of
    // its origin, not of its bounds.
    _blended.push_back({nullptr, &canvas, isInFront, canvas.sortingOrder, DepthOf(canvas.origin)});
}

void ViewBuilder::Add(const KeptInstances& kept) {
    if (!kept.blocks.empty() && !kept.forms.empty()) _kept.push_back(&kept);
}

// Groups the seen blocks by form first, so that each form's instances lie in one unbroken run
// which its sections share. Blocks of 10 and 20 instances, added to a plan of 100, give first 100
// and count 30 for each section's draw.
template <class IsSeen>
void ViewBuilder::PlanKept(const KeptInstances& kept, std::vector<Draw>& draws, bool isShadow, IsSeen isSeen) {
    // The lists grow but do not shrink. Those past this set's forms may hold pointers from another
    // set, so loops must end at its form count.
    if (_seenByForm.size() < kept.forms.size()) _seenByForm.resize(kept.forms.size());
    for (std::size_t form = 0; form < kept.forms.size(); ++form) _seenByForm[form].clear();
    for (const KeptInstances::Block& block : kept.blocks) {
        // The test comes last because in Finish it also widens the shadow heights, which empty
        // blocks must not do.
        if (block.form < kept.forms.size() && !block.instances.empty() && isSeen(block.bounds))
            _seenByForm[block.form].push_back(&block);
    }
    for (std::size_t form = 0; form < kept.forms.size(); ++form) {
        if (_seenByForm[form].empty()) continue;
        const auto first = uint32_t(_plan.instances.size());
        for (const KeptInstances::Block* block : _seenByForm[form])
            _plan.instances.insert(_plan.instances.end(), block->instances.begin(), block->instances.end());
        const auto count = uint32_t(_plan.instances.size()) - first;
        for (const auto& [mesh, look] : kept.forms[form]) {
            if (!isShadow) {
                if (!mesh->geometry.indices.empty()) draws.push_back({&mesh->geometry, look, first, count});
            } else if (!mesh->shadow.indices.empty()) {
                // Of the look only the winding is kept, as for the other casters.
                draws.push_back({&mesh->shadow, {.isMirrored = look.isMirrored}, first, count});
            }
        }
    }
}

// Meshes are held by pointer, so one handed out earlier stays put when the list grows. Only the
// geometry is cleared; bounds from an earlier use remain until the caller sets them.
Mesh& ViewBuilder::MakeMesh() {
    if (_madeMeshCount == _madeMeshes.size()) _madeMeshes.push_back(std::make_shared<Mesh>());
    Mesh& mesh = *_madeMeshes[_madeMeshCount++];
    mesh.geometry.Clear();
    return mesh;
}

const Mesh& ViewBuilder::quad() {
    if (!_quad) {
        _quad = std::make_shared<Mesh>();
        _quad->geometry = Shapes::Quad({1, 1});
        _quad->bounds = _quad->geometry.bounds();
    }
    return *_quad;
}

ViewPlan& ViewBuilder::Finish(ShadowRequest shadows) {
    const Frustum frustum = Frustum::Of(_plan.viewProjection);
    // The range starts inverted and stays so if nothing in view receives shadows, in which case
    // they are skipped below.
    shadows.lowest = Math::Infinity;
    shadows.highest = -Math::Infinity;
    // Small things: drawn first, they hide what lies under them before it is shaded.
    for (const KeptInstances* kept : _kept) {
        const bool isShadowed = std::ranges::any_of(kept->forms, [](const auto& form) {
            return std::ranges::any_of(form, [](const KeptInstances::Section& section) {
                return section.look.isLit && section.look.receivesShadows;
            });
        });
        PlanKept(*kept, _plan.draws, false, [&](const Bounds& bounds) {
            if (!frustum.Intersects(bounds)) return false;
            if (isShadowed) {
                shadows.lowest = std::min(shadows.lowest, bounds.min().y);
                shadows.highest = std::max(shadows.highest, bounds.max().y);
            }
            return true;
        });
    }
    _chosen.clear();
    for (const Surface& surface : _surfaces) {
        if (!frustum.Intersects(surface.bounds)) continue;
        // What is always on top joins the blended items even if opaque, as they are planned after
        // the opaque draws.
        if (surface.look.blending != Blending::Opaque || surface.look.isAlwaysOnTop) {
            _blended.push_back({&surface, nullptr, false, surface.sortingOrder,
                                DepthOf(surface.sortingPoint.value_or(surface.bounds.center))});
        } else {
            _chosen.push_back(&surface);
        }
        // Only receivers in view count, blended ones included.
        if (surface.look.isLit && surface.look.receivesShadows) {
            shadows.lowest = std::min(shadows.lowest, surface.bounds.min().y);
            shadows.highest = std::max(shadows.highest, surface.bounds.max().y);
        }
    }
    _opaque.Batch(_chosen, _plan.draws, _plan.instances);
    PlanBlended();
    if (shadows.cascades > 0 && shadows.lowest <= shadows.highest) PlanShadows(shadows);
    return _plan;
}

void ViewBuilder::PlanBlended() {
    // Smaller keys come first: depths 10 and 4 become -10 and -4, so the farther is drawn first.
    // Ties keep their order, in which canvases precede surfaces, since those join in Finish.
    std::ranges::stable_sort(
        _blended, {}, [](const Blended& item) { return std::tuple(item.isInFront, item.sortingOrder, -item.depth); });
    for (const auto& item : _blended) {
        if (item.canvas) {
            PlanCanvas(*item.canvas);
            continue;
        }
        const Draw draw{&item.surface->mesh->geometry, item.surface->look, uint32_t(_plan.instances.size())};
        // Only the last draw may take another instance. Joining an earlier one would break both
        // the sorted order and its unbroken range of instances.
        if (_plan.draws.empty() || _plan.draws.back().geometry != draw.geometry ||
            _plan.draws.back().look != draw.look) {
            _plan.draws.push_back(draw);
        }
        ++_plan.draws.back().instanceCount;
        _plan.instances.push_back(item.surface->instance());
    }
}

void ViewBuilder::PlanCanvas(const CanvasDrawing& canvas) {
    // A surface drawn between two canvases ends the run, so it keeps its place between them.
    const CanvasDrawing* previous = _plan.draws.empty() ? nullptr : _plan.draws.back().canvas;
    if (!previous || previous->space != canvas.space || previous->isInFront != canvas.isInFront) {
        if (_canvasRunCount == _canvasRuns.size()) _canvasRuns.push_back(std::make_unique<CanvasDrawing>());
        CanvasDrawing& run = *_canvasRuns[_canvasRunCount++];
        run.Clear();
        run.space = canvas.space;
        run.isInFront = canvas.isInFront;
        _plan.draws.push_back({.canvas = &run});
    }
    // The newest run is always the last draw's here, whether just started or continued.
    _canvasRuns[_canvasRunCount - 1]->Append(canvas);
}

void ViewBuilder::PlanShadows(ShadowRequest shadows) {
    FitShadows(_viewpoint, shadows, _plan.cascades);
    if (_plan.cascades.empty()) return;

    Frustum reach[] = {Frustum::Of(_plan.cascades.front().viewProjection),
                       Frustum::Of(_plan.cascades.back().viewProjection)};
    // An infinite distance keeps this plane from rejecting anything, so casters beyond that side
    // of a cascade's box still count.
    for (Frustum& frustum : reach) frustum.planes[4].distance = Math::Infinity;
    float texel = 0;
    for (const ShadowCascade& cascade : _plan.cascades) {
        // A span of 40 units on a map of 2048 texels makes each about 0.02 units wide.
        texel = std::max(texel, std::max(cascade.span.x, cascade.span.y) / float(shadows.mapSize));
    }
    const ShadowReach falls(_plan.viewProjection, _viewpoint, shadows, texel);
    const auto isCasting = [&](const Bounds& bounds) {
        // A caster must meet the first or last cascade, and its shadow must also be able to reach
        // the view.
        return (reach[0].Intersects(bounds) || reach[1].Intersects(bounds)) && falls.IntoView(bounds);
    };
    _chosen.clear();
    for (Surface& surface : _surfaces) {
        if (!surface.castsShadow || surface.mesh->shadow.indices.empty()) continue;
        if (!isCasting(surface.bounds)) continue;
        // Only the winding matters to a shadow, so casters of any material share draws.
        surface.look = {.isMirrored = surface.look.isMirrored};
        // These lines change the gathered surfaces themselves, so they must follow the visible
        // draws. Any earlier, those would lose their materials and colours.
        surface.color = Colors::White;
        _chosen.push_back(&surface);
    }
    _casters.Batch(_chosen, _plan.casters, _plan.instances);
    for (const KeptInstances* kept : _kept) {
        // PlanKept copies instances before it looks at the meshes, so without this check a set
        // with no shadow geometry would fill the plan with instances that no draw uses.
        const bool casts = kept->castsShadow && std::ranges::any_of(kept->forms, [](const auto& form) {
                               return std::ranges::any_of(form, [](const KeptInstances::Section& section) {
                                   return !section.mesh->shadow.indices.empty();
                               });
                           });
        if (!casts) continue;
        PlanKept(*kept, _plan.casters, true, isCasting);
    }
}

ShadowReach::ShadowReach(const Matrix4& viewProjection, const Viewpoint& viewpoint, const ShadowRequest& shadows,
                         float texel)
    : _view(Frustum::Of(viewProjection)), _away(-shadows.toSun), _lowest(shadows.lowest) {
    // Shadows end where the cascades do.
    const float end = std::min(shadows.distance, viewpoint.farClip);
    // This plane faces back to the eye. With an end of 50, a point at depth 60 has a signed
    // distance of -10 and lies outside.
    _view.planes[5] = {-viewpoint.forward(), glm::dot(viewpoint.forward(), viewpoint.position) + end};
    // The filter's taps reach round a point by half the softness, or a texel and a half, and start off the surface by
    // 1.3 texels, and each compares a square of texels. A device may give the map fewer texels than asked, so they
    // count twice, and a little more is left for rounding.
    _margin = std::max(shadows.softness / 2, 3 * texel) + 4 * texel + 0.01f;
}

// The sweep runs from the box's top down to the lowest receiver. If that is 3 units and the
// light's direction is (0.6, -0.8, 0), the sweep is 3 / 0.8 = 3.75 times that, or (2.25, -3, 0). A
// box below the lowest receiver has none.
bool ShadowReach::IntoView(const Bounds& bounds) const {
    // With the sun low, a shadow may reach anywhere.
    if (-_away.y < LowestSun) return true;
    // Its shadow falls away from the sun as far as the lowest that receives one; the box swept so far meets the view
    // unless some plane has all of it outside.
    const Vector3 sweep = _away * (std::max(bounds.max().y - _lowest, 0.0f) / -_away.y);
    const Vector3 extents = bounds.extents() + Vector3(_margin);
    // Adds the box's reach along the normal, and the sweep where it leads inwards: a centre at -2
    // with reach 1 and sweep 1.5 gives 0.5 and passes. A box can pass each plane and still miss
    // the view, so the test errs towards keeping casters.
    return std::ranges::all_of(_view.planes, [&](const Plane& plane) {
        return plane.SignedDistance(bounds.center) + glm::dot(glm::abs(plane.normal), extents) +
                   std::max(glm::dot(plane.normal, sweep), 0.0f) >=
               0;
    });
}

// Each triangle counts by its least magnified edge, which ignores stretching in one direction. The
// batch then takes the largest of these scales, so its most magnified triangle decides.
void SharpenTextures(const CanvasDrawing& canvas, float pixelsPerUnit) {
    for (const CanvasBatch& batch : canvas.batches) {
        if (!batch.texture || !batch.texture->isScalable()) continue;
        // A nine-sliced picture's stretched sides, and its middle, which touches no edge, need no more pixels.
        float scale = 0;
        // An incomplete last triangle is left out, and an index outside its array throws.
        for (size_t first = batch.firstIndex; first + 2 < batch.firstIndex + batch.indexCount; first += 3) {
            if (canvas.vertices.at(canvas.indices.at(first)).shading != CanvasShading::Picture) continue;
            float least = Math::Infinity;
            bool touchesEdge = false;
            for (size_t i = 0; i < 3; ++i) {
                const CanvasVertex& from = canvas.vertices.at(canvas.indices.at(first + i));
                const CanvasVertex& to = canvas.vertices.at(canvas.indices.at(first + (i + 1) % 3));
                const float texels = glm::length((to.uv - from.uv) * Vector2(batch.texture->size()));
                const float pixels = glm::distance(from.position, to.position);
                touchesEdge |= std::min({from.uv.x, from.uv.y, 1 - from.uv.x, 1 - from.uv.y}) < 0.01f;
                // An edge of 16 texels over 0.32 units, at 100 pixels per unit, gives 32 / 16 = 2.
                // Edges under one texel are skipped, as dividing by almost nothing would give a
                // huge scale.
                if (texels >= 1) least = std::min(least, pixels * pixelsPerUnit / texels);
            }
            if (touchesEdge && least != Math::Infinity) scale = std::max(scale, least);
        }
        // The scale is still 0 if no triangle counted, which leaves the texture as it is.
        batch.texture->Sharpen(scale);
    }
}

} // namespace Engine
