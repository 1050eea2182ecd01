#pragma once

#include "engine/graphics/batcher.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/shadow_fit.h"

namespace Engine {

/// Copies of some opaque meshes that their owner keeps from frame to frame, in blocks that are each culled as one: so
/// many like things are neither culled nor batched one by one.
struct KeptInstances {
    struct Section {
        const Mesh* mesh = nullptr;
        Look look;
    };
    struct Block {
        /// In the world, around all its copies.
        Bounds bounds;
        std::vector<Instance> instances;
        /// Which of the forms it is drawn in.
        std::size_t form = 0;
    };

    /// The ways to draw a block, each some meshes, which are drawn at every instance of the blocks in it.
    std::vector<std::vector<Section>> forms;
    std::vector<Block> blocks;
    bool castsShadow = false;
};

/// Whether a caster's shadow can fall on anything in view: on what lies within the shadows' distance, no lower than
/// the lowest that receives a shadow, or near enough to it for the map's filter to reach.
class ShadowReach {
public:
    /// `texel` is the widest of the cascades' texels, in world units.
    ShadowReach(const Matrix4& viewProjection, const Viewpoint& viewpoint, const ShadowRequest& shadows, float texel);
    bool IntoView(const Bounds& bounds) const;

private:
    /// How high the sun must stand, as the height of the way to it, for a shadow's reach to be told.
    static constexpr float LowestSun = 0.05f;

    Frustum _view;
    Vector3 _away;
    float _lowest;
    float _margin = 0;
};

/// Gathers what one camera might see, then culls, sorts and batches it. It keeps its memory from frame to frame.
class ViewBuilder {
public:
    /// `height` is the target's, in pixels.
    void Begin(const Viewpoint& viewpoint, int height);

    const Viewpoint& viewpoint() const { return _viewpoint; }
    /// How many pixels one unit covers at that place.
    float PixelsPerUnit(const Vector3& position) const;

    void Add(const Surface& surface);
    void Add(const CanvasDrawing& canvas);
    /// They must stay as they are until the view is finished.
    void Add(const KeptInstances& kept);
    /// An empty mesh that lasts until the view begins again. Its surface must be blended.
    Mesh& MakeMesh();
    /// One unit square, facing -z.
    const Mesh& quad();

    /// Fills in the heights of `shadows` itself; no cascades means no shadows.
    ViewPlan& Finish(ShadowRequest shadows);

private:
    struct Blended {
        const Surface* surface;
        const CanvasDrawing* canvas;
        bool isInFront;
        int sortingOrder;
        float depth;
    };

    float DepthOf(const Vector3& position) const;
    /// Copies the instances of the blocks that are seen into the plan, and draws each section there.
    template <class IsSeen>
    void PlanKept(const KeptInstances& kept, std::vector<Draw>& draws, bool isShadow, IsSeen isSeen);
    void PlanShadows(ShadowRequest shadows);
    void PlanBlended();
    /// Canvases that follow one another are joined, so that they share draw calls.
    void PlanCanvas(const CanvasDrawing& canvas);

    Viewpoint _viewpoint;
    int _height = 1;
    std::vector<Surface> _surfaces;
    std::vector<const Surface*> _chosen;
    std::vector<Blended> _blended;
    std::vector<const KeptInstances*> _kept;
    /// Of the kept instances planned last, the blocks seen, by their form.
    std::vector<std::vector<const KeptInstances::Block*>> _seenByForm;
    std::vector<std::shared_ptr<Mesh>> _madeMeshes;
    size_t _madeMeshCount = 0;
    std::vector<std::unique_ptr<CanvasDrawing>> _canvasRuns;
    size_t _canvasRunCount = 0;
    std::shared_ptr<Mesh> _quad;
    Batcher _opaque{&Mesh::geometry};
    Batcher _casters{&Mesh::shadow};
    ViewPlan _plan;
};

/// Asks each of the canvas's textures to be as sharp as its triangles show it.
void SharpenTextures(const CanvasDrawing& canvas, float pixelsPerUnit);

} // namespace Engine
