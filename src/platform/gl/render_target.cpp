/*
 * Owns the framebuffers that passes draw into: a colour target with optional multisampling, and a
 * depth-only map for shadows. A multisampled target draws into renderbuffers, and its texture
 * holds the picture only after `Resolve`, so that call belongs between drawing and sampling or
 * `Read`. Storage is fixed at construction, so callers ask `Matches` and build a new object when
 * the size changes.
 */
#include "platform/gl/render_target.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform {
using namespace Engine;
namespace {

int LimitOf(GLenum name) {
    GLint limit = 0;
    glGetIntegerv(name, &limit);
    return limit;
}

void Attach(GLenum attachment, GLuint buffer, GLenum format, Vector2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachTexture(GLenum attachment, GLuint texture, GLenum format, Vector2Int size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void RequireComplete(Vector2Int size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw at {} x {}", size.x, size.y));
    }
}

} // namespace

RenderTarget::RenderTarget(const ContextLife& context, Vector2Int size, int samples)
    : _size(size), _samples(samples), _texture(context), _depth(context), _framebuffer(context) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    AttachTexture(GL_COLOR_ATTACHMENT0, _texture, GL_RGBA8, size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    // Only the local copy is clamped. `_samples` keeps the number asked for, so `Matches` still
    // holds on a driver that offers fewer and the target is not rebuilt each time.
    samples = std::min(samples, LimitOf(GL_MAX_SAMPLES));
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer.emplace(context));
        Attach(GL_COLOR_ATTACHMENT0, _sampledColor.emplace(context), GL_RGBA8, size, samples);
    }
    // Depth joins whichever framebuffer was bound last, the multisampled one if it exists. Its
    // sample count must equal the colour buffer's or the framebuffer is incomplete.
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depth, GL_DEPTH24_STENCIL8, size, samples > 1 ? samples : 0);
    RequireComplete(size);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer ? *_sampledFramebuffer : _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
    if (!_sampledFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *_sampledFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Edit());
    for (Color32& pixel : std::span(bitmap.Edit(), bitmap.pixels().size())) {
        // Undoes the premultiplied alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 =
        // 127. Alpha 0 would divide by zero and 255 changes nothing. The cap catches channels
        // brighter than their alpha, which additive blending can leave.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
    return bitmap;
}

ShadowMap::ShadowMap(const ContextLife& context, int side, int cascades)
    : _askedSide(side),
      _side(std::min(side, LimitOf(GL_MAX_TEXTURE_SIZE) / cascades)),
      _cascades(cascades),
      _texture(context),
      _framebuffer(context) {
    const Vector2Int size(_side * cascades, _side);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    AttachTexture(GL_DEPTH_ATTACHMENT, _texture, GL_DEPTH_COMPONENT16, size);
    // Comparison mode is what lets a sampler2DShadow read this depth texture. It applies to the
    // texture that `AttachTexture` left bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    RequireComplete(size);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // glClear obeys the depth mask, which a blended draw may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace Platform
