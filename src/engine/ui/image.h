#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

class Sprite;
class Texture;

/// A sprite, nine-sliced if it has a border; or, without one, a box that may be rounded and outlined.
class Image final : public Graphic, public ISizeSource {
public:
    /// The way in which a partly filled image grows.
    enum class Fill { Right, Left, Up, Down, Clockwise };

    static void Describe(Fields<Image>& fields);

    Ref<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Gives the rectangle the sprite's size in pixels, and point anchors.
    void SetNativeSize();

    float fillAmount() const { return _fillAmount; }
    /// Kept within 0..1.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Math::Clamp01(amount) : 0; }
    void SetRadius(float radius) { _radius = radius; }

    float PreferredSize(int axis) override;
    void BuildMesh(GraphicMesh& mesh) override;

private:
    void AddBox(GraphicMesh& mesh, const Rect& rect) const;
    void AddSprite(GraphicMesh& mesh, const Rect& rect) const;
    void CutToFill(GraphicMesh& mesh, const Rect& rect) const;

    Ref<Sprite> _sprite;
    bool _keepsAspect = false;
    /// Units per pixel of the sprite's border.
    float _borderScale = 1;
    float _radius = 0;
    /// Its width, inward from the box's edge.
    float _outline = 0;
    Color _outlineColor = Color::FromBytes(48, 32, 40);
    /// Only the outline shows, in the image's own colour.
    bool _isHollow = false;
    Fill _fill = Fill::Right;
    float _fillAmount = 1;
};

/// A texture, or part of one, stretched over the rectangle.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    void BuildMesh(GraphicMesh& mesh) override;

    Ref<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};
};

} // namespace Engine
