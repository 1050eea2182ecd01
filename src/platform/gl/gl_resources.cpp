/*
 * Keeps the GL copies of textures, geometry and render targets, and brings them up to date when
 * they are bound. Each copy is stored in the engine object's `DeviceCopy`, made at first use and
 * refilled only when that object is marked as changed. Binding clears the marks, so an upload
 * happens once for each change. The copies hold a weak reference to the context's life and may
 * outlast this class.
 */
#include "platform/gl/gl_resources.h"

#include <utility>

#include "engine/graphics/geometry.h"
#include "engine/graphics/texture.h"
#include "platform/gl/render_target.h"

namespace Platform {
using namespace Engine;
namespace {

struct TextureCopy final : DeviceCopy::Storage {
    explicit TextureCopy(const ContextLife& context) : name(context) {}

    GlTexture name;
};

struct GeometryCopy final : DeviceCopy::Storage {
    explicit GeometryCopy(const ContextLife& context) : layout(context), vertices(context), indices(context) {
        // The attributes are recorded once here. The index buffer joins the vertex array later,
        // when `Bind` uploads it with this layout bound.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        SetAttribute(4, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, gloss));
    }

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

template <class Storage, class... Arguments>
Storage& StorageOf(DeviceCopy& copy, const Arguments&... arguments) {
    if (!copy.storage) copy.storage = std::make_unique<Storage>(arguments...);
    // The cast is unchecked, so a given `DeviceCopy` must always be asked for with the same
    // storage type. The arguments matter only on the first call.
    return static_cast<Storage&>(*copy.storage);
}

/// Premultiplied, so that filtering drags no colour out of transparent pixels.
std::vector<Color32> Premultiplied(std::vector<Color32> pixels) {
    for (Color32& pixel : pixels) {
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        pixel.r = uint8_t((pixel.r * pixel.a + 127) / 255);
        pixel.g = uint8_t((pixel.g * pixel.a + 127) / 255);
        pixel.b = uint8_t((pixel.b * pixel.a + 127) / 255);
    }
    return pixels;
}

void UploadPixels(Vector2Int size, const std::vector<Color32>& pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(pixels).data());
}

// `end` is exclusive: rows 2 to 5 of a bitmap 4 wide are the 12 pixels from 8 to 19. The texture
// must already have its storage, as this replaces only part of it.
void UploadRows(const Bitmap& bitmap, int first, int end) {
    const int width = bitmap.size().x;
    const auto start = bitmap.pixels().begin();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied({start + first * width, start + end * width}).data());
}

} // namespace

// The value of the shared bool is never used; only its lifetime counts, as the sign that the GL
// names can still be deleted. The white pixel stands in wherever no texture is given.
GlResources::GlResources() : _life(std::make_shared<bool>()), _white(_life) {
    glBindTexture(GL_TEXTURE_2D, _white);
    UploadPixels({1, 1}, {Colors::White});
    SetSampling(GL_NEAREST, GL_NEAREST, GL_REPEAT);
}

void GlResources::Bind(const Texture* texture) {
    if (!texture) return glBindTexture(GL_TEXTURE_2D, _white);
    // Settled before `StorageOf<TextureCopy>`, because a render texture keeps a `RenderTarget` in
    // the same slot.
    if (texture->isRenderTarget()) return glBindTexture(GL_TEXTURE_2D, TargetOf(*texture).texture());

    const Bitmap& bitmap = texture->bitmap();
    glBindTexture(GL_TEXTURE_2D, StorageOf<TextureCopy>(bitmap.deviceCopy, life()).name);
    // Holds the first row in x and the end row in y. It is cleared even when the whole bitmap is
    // uploaded, since that includes the pasted rows.
    const Vector2Int pasted = std::exchange(bitmap.pastedRows, {});
    if (std::exchange(bitmap.deviceCopy.isStale, false)) {
        UploadPixels(bitmap.size(), bitmap.pixels());
    } else if (pasted.y > 0) {
        UploadRows(bitmap, pasted.x, pasted.y);
    } else {
        // GL keeps sampling settings and mipmaps in the texture object, so unchanged pixels need
        // nothing more.
        return;
    }
    const Texture::Sampling sampling = texture->sampling();
    const bool hasMipmaps = sampling.filter == Texture::Filter::Mipmapped;
    const GLint filter = sampling.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Mipmap filters exist only for shrinking, so enlarging falls back to linear.
    SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter, filter, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Needed after a partial upload too, or the smaller levels would still show the old rows.
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlResources::Bind(const Geometry& geometry) {
    // Read before `StorageOf` creates the storage: the first upload counts as static, while
    // geometry that changes again is treated as streamed.
    const GLenum usage = geometry.deviceCopy.storage ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const auto& copy = StorageOf<GeometryCopy>(geometry.deviceCopy, life());
    glBindVertexArray(copy.layout);
    if (!std::exchange(geometry.deviceCopy.isStale, false)) return;
    Upload(GL_ARRAY_BUFFER, copy.vertices, geometry.vertices, usage);
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, geometry.indices, usage);
}

RenderTarget& GlResources::TargetOf(const Texture& renderTexture) {
    DeviceCopy& copy = renderTexture.bitmap().deviceCopy;
    if (copy.storage) return static_cast<RenderTarget&>(*copy.storage);

    // This may happen in the middle of a pass, which must keep its own target.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // Render textures get 4 samples, whatever the frame plan asks for the world.
    auto& target = StorageOf<RenderTarget>(copy, life(), renderTexture.size(), 4);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    return target;
}

void GlResources::DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount) {
    // GL takes the offset into the bound index buffer as a pointer.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)), // NOLINT(performance-no-int-to-ptr)
                            GLsizei(instanceCount));
    ++stats.drawCalls;
    // 36 indices drawn 10 times count as 120 triangles but as one draw call.
    stats.triangles += int(indexCount / 3 * instanceCount);
}

} // namespace Platform
