#pragma once

#include "engine/ui/graphic_mesh.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Mask;
class SceneObject;
class Transform;

/// The running components of one object that decide what its canvas draws and what pointers hit.
struct CanvasParts {
    explicit CanvasParts(const SceneObject& object);

    /// Whether it is active and has no canvas of its own.
    static bool BelongsToParent(const Transform& child);

    Graphic* graphic;
    CanvasGroup* group;
    Mask* mask;
};

/// Turns the graphics of a canvas into triangles.
class CanvasPainter {
public:
    /// Replaces the drawing's origin, triangles and batches.
    void Draw(const SceneObject& root, float pixelsPerWorldUnit, CanvasDrawing& drawing);

private:
    void PaintTree(const SceneObject& object, float alpha);
    void PaintGraphic(Graphic& graphic, const Color& tint, CanvasBatch::MaskStep step);
    void PaintMask(const SceneObject& object, Graphic* shape, CanvasBatch::MaskStep step);
    void Emit(const Transform& transform, const Color& tint, CanvasBatch::MaskStep step);

    CanvasDrawing* _drawing = nullptr;
    float _pixelsPerWorldUnit = 1;
    GraphicMesh _mesh;
};

} // namespace Engine
