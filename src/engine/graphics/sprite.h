#pragma once

#include "engine/graphics/texture.h"
#include "engine/math/rect.h"

namespace Engine {

/// A rectangle of a texture, for images and world sprites. Every PNG and SVG file loads as one.
class Sprite final : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);
    /// From the bytes of a picture file. An SVG may give its own border, pivot and pixels per unit.
    static std::unique_ptr<Sprite> Decode(std::string bytes);

    Sprite() = default;
    /// `rect` is in the texture's pixels, from the bottom left.
    Sprite(Ref<Texture> texture, const Rect& rect, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 100);

    Ref<Texture> texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    /// In pixels.
    Vector2 size() const { return _rect.size; }
    /// `rect` in shares of the texture.
    Rect uvRect() const;
    /// In shares of its size.
    Vector2 pivot() const { return _pivot; }
    /// The pixels that nine-slicing leaves unstretched: left, bottom, right, top.
    Vector4 border() const { return _border; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }

private:
    void OnLoad() override;

    std::unique_ptr<Texture> _ownTexture;
    Ref<Texture> _texture;
    Rect _rect;
    Vector2 _pivot{0.5f};
    Vector4 _border;
    float _pixelsPerUnit = 100;
};

} // namespace Engine
