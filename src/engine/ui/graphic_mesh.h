#pragma once

#include <span>
#include <vector>

#include "engine/graphics/canvas_batch.h"

namespace Engine {

/// How the inside of a face is coloured; CanvasVertex says what each value means.
struct Paint {
    Texture* texture = nullptr;
    Color color = Colors::White;
    CanvasShading shading = CanvasShading::Picture;
    Color outlineColor;
    float edge = 0;
    float outlineEdge = 0;
    Vector3 box;
};

/// What a graphic shows: convex faces in the space of its rectangle, back to front.
class GraphicMesh {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };

    struct Face {
        int firstCorner = 0;
        int cornerCount = 0;
        Paint paint;
    };

    /// How many screen pixels a unit of the rectangle covers.
    float pixelsPerUnit = 1;

    void AddFace(std::span<const Corner> corners, const Paint& paint);
    /// Its corners run top left, top right, bottom right, bottom left.
    void AddRect(const Rect& rect, const Rect& uv, const Paint& paint);
    void Clear();

    /// Keeps what lies on the side of the line through `point` that `inward` points to.
    void Cut(const Vector2& point, const Vector2& inward);
    /// Keeps what a hand sweeps that starts at twelve and turns clockwise about `center` by `share` of a turn.
    void CutToSector(const Vector2& center, float share);

    const std::vector<Face>& faces() const { return _faces; }
    std::span<const Corner> CornersOf(const Face& face) const {
        return std::span(_corners).subspan(face.firstCorner, face.cornerCount);
    }

private:
    Face Cut(Face face, const Vector2& point, const Vector2& inward);

    std::vector<Face> _faces;
    std::vector<Corner> _corners;
};

} // namespace Engine
