#pragma once

#include <optional>

#include "engine/graphics/bitmap.h"
#include "platform/gl/gl_objects.h"

namespace Platform {

/// A texture to draw into, with depth and stencil.
class RenderTarget final : public Engine::DeviceCopy::Storage {
public:
    /// Takes no more samples than the driver offers. It starts transparent.
    RenderTarget(const ContextLife& context, Engine::Vector2Int size, int samples);

    bool Matches(Engine::Vector2Int size, int samples) const { return size == _size && samples == _samples; }
    GLuint texture() const { return _texture; }

    void Bind() const;
    /// Brings what was drawn into the texture.
    void Resolve() const;
    Engine::Bitmap Read() const;

private:
    Engine::Vector2Int _size;
    int _samples;
    GlTexture _texture;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
    std::optional<GlRenderbuffer> _sampledColor;
    std::optional<GlFramebuffer> _sampledFramebuffer;
};

/// The sun's depth texture: one square for each cascade, side by side.
class ShadowMap {
public:
    ShadowMap(const ContextLife& context, int side, int cascades);

    bool Matches(int side, int cascades) const { return side == _askedSide && cascades == _cascades; }
    int side() const { return _side; }
    GLuint texture() const { return _texture; }

    /// Binds and clears it.
    void Begin() const;

private:
    int _askedSide;
    int _side;
    int _cascades;
    GlTexture _texture;
    GlFramebuffer _framebuffer;
};

} // namespace Platform
