/*
 * Turns images into mesh faces. BuildMesh fits the rectangle to the sprite's aspect if asked, adds
 * either the sprite's slices or one box, and then cuts the result down to the filled part. That
 * cut works on the whole mesh, so the mesh must hold nothing but this image's faces. A raw image
 * skips all this and stretches its texture over the rectangle.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/ui/atlas.h"
#include "engine/ui/graphic_mesh.h"

namespace Engine {

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::_sprite);
    fields.Add("keepsAspect", &Image::_keepsAspect);
    fields.Add("borderScale", &Image::_borderScale);
    fields.Add("radius", &Image::_radius);
    fields.Add("outline", &Image::_outline);
    fields.Add("outlineColor", &Image::_outlineColor);
    fields.Add("hollow", &Image::_isHollow);
    fields.Add("fill", &Image::_fill);
    fields.Add("fillAmount", &Image::_fillAmount);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    // The preferred size follows the sprite, so a size fitter has to run again when the sprite
    // changes.
    if (std::exchange(_sprite, sprite) != sprite && Find<SizeFitter>()) Layout::Invalidate(rectTransform());
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = rectTransform();
    const Vector2 anchor = (rect.anchorMin() + rect.anchorMax()) * 0.5f;
    // Both anchors move to their midpoint, as from 0 and 1 to 0.5; the parent's size then adds
    // nothing and the size delta is the full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(_sprite->size());
}

float Image::PreferredSize(int axis) { return _sprite ? _sprite->size()[axis] : 0; }

void Image::BuildMesh(GraphicMesh& mesh) {
    Rect rect = rectTransform().rect();
    if (rect.size.x <= 0 || rect.size.y <= 0 || _fillAmount <= 0) return;
    if (_sprite && _keepsAspect) {
        const Vector2 ratio = rect.size / _sprite->size();
        // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle becomes
        // 200 by 100, centred.
        const Vector2 size = _sprite->size() * std::min(ratio.x, ratio.y);
        rect = {rect.center() - size * 0.5f, size};
    }
    _sprite ? AddSprite(mesh, rect) : AddBox(mesh, rect);
    if (_fillAmount < 1) CutToFill(mesh, rect);
}

void Image::AddBox(GraphicMesh& mesh, const Rect& rect) const {
    if (_radius <= 0 && _outline <= 0) return mesh.AddRect(rect, {}, {.color = color()});

    const Vector2 half = rect.size * 0.5f;
    // A pixel more on each side leaves room for the smoothed edge.
    const Vector2 reach = half + 1 / mesh.pixelsPerUnit;
    // The uv carries the offset from the centre, and the box its half size and a corner radius of
    // at most half the shorter side: 30 becomes 20 in a 100 by 40 box.
    mesh.AddRect({rect.center() - reach, reach * 2.0f}, {-reach, reach * 2.0f},
                 {.color = _isHollow ? Colors::Clear : color(),
                  .shading = CanvasShading::Box,
                  .outlineColor = _isHollow ? color() : _outlineColor.WithAlpha(_outlineColor.a * color().a),
                  .edge = std::max(_outline, 0.0f),
                  .box = {half, Math::Clamp(_radius, 0.0f, std::min(half.x, half.y))}});
}

void Image::AddSprite(GraphicMesh& mesh, const Rect& rect) const {
    const Vector4 border = _sprite->border();
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    const Vector2 pixels = _sprite->size();
    // A side without a border stretches; the borders shrink together when the rectangle is too small for them.
    float borderScale = _borderScale;
    Vector2 scale = rect.size / pixels;
    for (const int axis : {0, 1}) {
        // Borders of 10 and 10 in a width of 10 give 0.5. Both axes must be seen before the scale
        // is final, hence the second loop.
        if ((low + high)[axis] > 0) borderScale = std::min(borderScale, rect.size[axis] / (low + high)[axis]);
    }
    for (const int axis : {0, 1}) {
        if ((low + high)[axis] > 0) scale[axis] = borderScale;
    }

    const auto [texture, uv] = Shared<Atlas>().Find(*_sprite, std::max(scale.x, scale.y) * mesh.pixelsPerUnit);
    const Vector2 stops[] = {rect.min(), rect.min() + low * borderScale, rect.max() - high * borderScale, rect.max()};
    // The borders take the same share of the uv as of the sprite: 8 of 32 pixels is a quarter.
    const Vector2 uvStops[] = {uv.min(), uv.min() + uv.size * low / pixels, uv.max() - uv.size * high / pixels,
                               uv.max()};
    // Slices run left to right from the bottom row; without borders the outer ones have no area
    // and the middle one, 4, is all that is drawn.
    for (int slice = 0; slice < 9; ++slice) {
        const auto cell = [x = slice % 3, y = slice / 3](const Vector2* at) {
            return Rect::FromMinMax({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
        };
        const Rect area = cell(stops);
        if (area.size.x > 0 && area.size.y > 0) mesh.AddRect(area, cell(uvStops), {texture, color()});
    }
}

void Image::CutToFill(GraphicMesh& mesh, const Rect& rect) const {
    // A cut looks only at the axis of its direction, which points back to where the filling
    // starts, so the other axis does no harm.
    const Vector2 filled = rect.size * _fillAmount;
    switch (_fill) {
        case Fill::Right: return mesh.Cut(rect.min() + filled, {-1, 0});
        case Fill::Left: return mesh.Cut(rect.max() - filled, {1, 0});
        case Fill::Up: return mesh.Cut(rect.min() + filled, {0, -1});
        case Fill::Down: return mesh.Cut(rect.max() - filled, {0, 1});
        case Fill::Clockwise: return mesh.CutToSector(rect.center(), _fillAmount);
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("texture", &RawImage::texture);
    fields.Add("uvRect", &RawImage::uvRect);
}

void RawImage::BuildMesh(GraphicMesh& mesh) { mesh.AddRect(rectTransform().rect(), uvRect, {texture.get(), color()}); }

} // namespace Engine
