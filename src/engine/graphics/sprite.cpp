/*
 * Loads sprites and works out which share of a texture they show. A sprite either refers to a
 * texture through its fields or, in Decode, owns the one made from the file's bytes. Both kinds
 * need OnLoad, which checks the values and completes the rectangle; Decode calls it itself.
 */
#include "engine/graphics/sprite.h"

#include <sstream>
#include <stdexcept>

#include "engine/content/fields.h"

namespace Engine {
namespace {

/// The numbers of an attribute such as data-border="8 8 8 8"; a single one serves every component.
template <glm::length_t N>
glm::vec<N, float> ReadAttribute(std::string_view svg, const std::string& name, glm::vec<N, float> fallback) {
    // The two characters skipped after the name are the equals sign and the opening quote. Capping
    // the position keeps substr from throwing if the text ends there.
    const size_t found = svg.find(name + "=");
    if (found == std::string_view::npos) return fallback;
    const std::string_view rest = svg.substr(std::min(found + name.size() + 2, svg.size()));
    std::istringstream text(std::string(rest.substr(0, rest.find_first_of("\"'"))));
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    // Reading "8 8 x" stops at the x before the end of the text, so stray characters throw just as
    // a wrong count does.
    if (!text.eof() || (numbers.size() != 1 && numbers.size() != N)) {
        throw std::runtime_error(name + " needs 1 or " + std::to_string(N) + " numbers");
    }
    // With one number the index is always 0, so "8" becomes 8 8 8 8.
    for (glm::length_t i = 0; i < N; ++i) fallback[i] = numbers[i % numbers.size()];
    return fallback;
}

} // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("texture", &Sprite::_texture);
    fields.Add("rect", &Sprite::_rect);
    fields.Add("pivot", &Sprite::_pivot);
    fields.Add("border", &Sprite::_border);
    fields.Add("pixelsPerUnit", &Sprite::_pixelsPerUnit);
}

Sprite::Sprite(Ref<Texture> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(texture), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

std::unique_ptr<Sprite> Sprite::Decode(std::string bytes) {
    auto sprite = std::make_unique<Sprite>();
    // The attributes are read before the bytes are moved into the texture.
    sprite->_border = ReadAttribute(bytes, "data-border", sprite->_border);
    sprite->_pivot = ReadAttribute(bytes, "data-pivot", sprite->_pivot);
    sprite->_pixelsPerUnit = ReadAttribute(bytes, "data-pixels-per-unit", Vector2(sprite->_pixelsPerUnit)).x;
    sprite->_ownTexture = Texture::Decode(std::move(bytes), {});
    sprite->_texture = sprite->_ownTexture.get();
    sprite->OnLoad();
    return sprite;
}

void Sprite::OnLoad() {
    if (!_texture) throw std::runtime_error("a sprite needs a texture");
    if (_pixelsPerUnit <= 0) throw std::runtime_error("pixels per unit must be above 0");
    // An unset rectangle means the whole texture.
    if (_rect == Rect{}) _rect.size = _texture->size();
}

Rect Sprite::uvRect() const {
    // A side counts as at least 1, so nothing is divided by zero. In a 64 x 64 texture, a 32 pixel
    // square at (32, 0) gives position (0.5, 0) and size (0.5, 0.5).
    const Vector2 whole = _texture ? glm::max(_texture->size(), 1) : Vector2Int(1);
    return {_rect.position / whole, _rect.size / whole};
}

} // namespace Engine
