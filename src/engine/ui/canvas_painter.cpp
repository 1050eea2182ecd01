/*
 * Walks a canvas's objects depth first and turns each visible graphic into vertices, indices and
 * batches, parents before children so that later ones cover earlier ones. Opacity is passed down
 * the walk, and masks bracket their children with a push and a pop step. Graphics build into one
 * reused mesh, which must be emitted into the drawing before the next one clears it. The drawing
 * is borrowed from the caller and emptied first.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/find_running.h"
#include "engine/ui/graphic.h"

namespace Engine {

using MaskStep = CanvasBatch::MaskStep;

CanvasParts::CanvasParts(const SceneObject& object)
    : graphic(FindRunning<Graphic>(object)), group(FindRunning<CanvasGroup>(object)), mask(FindRunning<Mask>(object)) {}

bool CanvasParts::BelongsToParent(const Transform& child) {
    return child.gameObject().isActiveSelf() && !child.Find<Canvas>();
}

void CanvasPainter::Draw(const SceneObject& root, float pixelsPerWorldUnit, CanvasDrawing& drawing) {
    drawing.Clear();
    drawing.origin = root.transform().position();
    _drawing = &drawing;
    _pixelsPerWorldUnit = pixelsPerWorldUnit;
    PaintTree(root, 1);
}

void CanvasPainter::PaintTree(const SceneObject& object, float alpha) {
    const CanvasParts parts(object);
    // Groups multiply: 0.5 inside 0.5 leaves 0.25. At zero the whole subtree is skipped, masks
    // included.
    if (parts.group) alpha *= Math::Clamp01(parts.group->alpha);
    if (alpha <= 0) return;

    if (parts.graphic && parts.graphic->color().a > 0 && (!parts.mask || parts.mask->showsGraphic)) {
        PaintGraphic(*parts.graphic, parts.graphic->tint * Colors::White.WithAlpha(alpha), MaskStep::None);
    }
    if (parts.mask) PaintMask(object, parts.graphic, MaskStep::Push);
    for (const Transform* child : object.transform().children()) {
        if (CanvasParts::BelongsToParent(*child)) PaintTree(child->gameObject(), alpha);
    }
    // The pop repeats the shape of the push and has to follow all the children, or they would be
    // drawn outside the mask's bracket.
    if (parts.mask) PaintMask(object, parts.graphic, MaskStep::Pop);
}

void CanvasPainter::PaintGraphic(Graphic& graphic, const Color& tint, MaskStep step) {
    const Matrix4& matrix = graphic.transform().localToWorld();
    _mesh.Clear();
    // The more enlarged axis decides: an object stretched 3 by 1 has its mesh built for a scale of
    // 3.
    _mesh.pixelsPerUnit = _pixelsPerWorldUnit * std::max(glm::length(matrix[0]), glm::length(matrix[1]));
    // An object scaled to nothing keeps the empty mesh and so emits no faces.
    if (_mesh.pixelsPerUnit > 0) Guard([&] { graphic.BuildMesh(_mesh); });
    Emit(graphic.transform(), tint, step);
}

void CanvasPainter::PaintMask(const SceneObject& object, Graphic* shape, MaskStep step) {
    // Even a mask with no faces is a step: it hides everything.
    _drawing->batches.push_back({.firstIndex = static_cast<uint32_t>(_drawing->indices.size()), .mask = step});
    if (shape) return PaintGraphic(*shape, Colors::White, step);
    _mesh.Clear();
    _mesh.AddRect(RectTransform::Of(object.gameObject()).rect(), {}, {});
    Emit(object.transform(), Colors::White, step);
}

void CanvasPainter::Emit(const Transform& transform, const Color& tint, MaskStep step) {
    const Matrix4& matrix = transform.localToWorld();
    for (const GraphicMesh::Face& face : _mesh.faces()) {
        const Paint& paint = face.paint;
        const bool isMask = step != MaskStep::None;
        // Without a texture there is nothing to sample, so such a face is shaded as plain colour.
        const bool isPlain = paint.shading == CanvasShading::Picture && !paint.texture;
        CanvasVertex vertex{.color = isMask ? Colors::White : paint.color * tint,
                            .outlineColor = isMask ? Colors::White : paint.outlineColor * tint,
                            .edge = paint.edge,
                            .outlineEdge = paint.outlineEdge,
                            .box = paint.box,
                            .shading = isPlain ? CanvasShading::Plain : paint.shading};

        const auto first = static_cast<uint32_t>(_drawing->vertices.size());
        for (const GraphicMesh::Corner& corner : _mesh.CornersOf(face)) {
            vertex.position = matrix * Vector4(corner.position, 0, 1);
            vertex.uv = corner.uv;
            _drawing->vertices.push_back(vertex);
        }
        // All the faces of a mask make one step, so they share the first one's texture.
        CanvasBatch& batch = isMask ? _drawing->batches.back() : _drawing->BatchFor(paint.texture);
        if (!batch.texture) batch.texture = paint.texture;
        // Fans out from the first corner: four corners give 0, 1, 2 and 0, 2, 3, six indices in
        // all. Fewer than three give none.
        for (uint32_t last = first + 2; last < _drawing->vertices.size(); ++last) {
            _drawing->indices.insert(_drawing->indices.end(), {first, last - 1, last});
            batch.indexCount += 3;
        }
    }
}

} // namespace Engine
