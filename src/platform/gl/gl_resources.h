#pragma once

#include "engine/graphics/graphics_device.h"
#include "platform/gl/gl_objects.h"
#include "platform/gl/programs.h"

namespace Engine {
struct Geometry;
}

namespace Platform {

class RenderTarget;

/// What the passes of a device share: shaders, the uploaded copies of textures and geometry, and the frame's tally.
class GlResources {
public:
    GlResources();

    ContextLife life() const { return _life; }

    /// Binds to the first unit; plain white without a texture.
    void Bind(const Engine::Texture* texture);
    void Bind(const Engine::Geometry& geometry);
    RenderTarget& TargetOf(const Engine::Texture& renderTexture);

    /// Draws from the bound index buffer.
    void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount = 1);

    Programs programs;
    Engine::DrawStats stats;

private:
    std::shared_ptr<const void> _life;
    GlTexture _white;
};

} // namespace Platform
