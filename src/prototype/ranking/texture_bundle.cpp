/*
 * Looks textures up by name through an ordered map that is built from `_textures` on first access
 * and then kept. Lookups and changes share that map, so whichever comes first triggers the build,
 * even from a const method. Changes stay in the map: neither `_textures` nor a key list that is
 * already cached follows them.
 */
#include "prototype/ranking/texture_bundle.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/graphics/texture.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

// Being `[[noreturn]]`, this lets the bool methods at the end of the file consist of this call
// alone, with no value returned.
[[noreturn]] void ThrowNotImplemented(std::string_view operation) {
    throw std::logic_error(fmt::format("TextureBundle.{} is not implemented.", operation));
}

} // namespace

void TextureBundle::Describe(Fields<TextureBundle>& fields) { fields.Add("_textures", &TextureBundle::_textures); }

Utils::OrderedMap<std::string, Ref<Texture>> TextureBundle::BuildNameDictionary() const {
    Utils::OrderedMap<std::string, Ref<Texture>> dictionary;
    for (const auto& texture : _textures) {
        // An empty slot has no name to read, so it is skipped.
        if (texture) dictionary.emplace(texture->name(), texture);
    }
    return dictionary;
}

Utils::OrderedMap<std::string, Ref<Texture>>& TextureBundle::map() const {
    // Only an unset optional triggers the build. After `Clear` it still holds a map, though an
    // empty one, so the listed textures do not come back.
    if (!_dictInternal) _dictInternal = BuildNameDictionary();
    return *_dictInternal;
}

const std::vector<std::string>& TextureBundle::keyList() const {
    if (!_keyListInternal) _keyListInternal = Keys();
    return *_keyListInternal;
}

Ref<Texture> TextureBundle::operator[](const std::string& name) const {
    if (!map().contains(name))
        throw std::out_of_range(fmt::format("The bundle {} has no texture \"{}\".", this->name(), name));
    return map().at(name);
}

void TextureBundle::Set(const std::string& name, Ref<Texture> texture) {
    if (map().contains(name)) {
        // Assigning to the entry keeps its place in the order, which removing and adding it again
        // would not.
        map().at(name) = texture;
    } else {
        map().emplace(name, texture);
    }
}

std::vector<std::string> TextureBundle::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, texture] : map()) keys.push_back(name);
    return keys;
}

std::vector<Ref<Texture>> TextureBundle::Values() const {
    std::vector<Ref<Texture>> values;
    for (const auto& [name, texture] : map()) values.push_back(texture);
    return values;
}

void TextureBundle::Add(const std::string& name, Ref<Texture> texture) {
    if (!map().emplace(name, texture)) {
        throw std::invalid_argument(fmt::format("The bundle {} has a texture \"{}\" already.", this->name(), name));
    }
}

void TextureBundle::Clear() { map().clear(); }

bool TextureBundle::Remove(const std::string& name) {
    if (!map().contains(name)) return false;
    // The map keeps its order, so it is built again without the name.
    Utils::OrderedMap<std::string, Ref<Texture>> rest;
    for (const auto& [each, texture] : map()) {
        if (each != name) rest.emplace(each, texture);
    }
    map() = std::move(rest);
    return true;
}

bool TextureBundle::TryGetValue(const std::string& name, Ref<Texture>& texture) const {
    const bool isFound = map().contains(name);
    // The output is written on a miss too, which clears whatever the caller had in it. A name
    // stored with a null texture still returns true.
    texture = isFound ? map().at(name) : nullptr;
    return isFound;
}

bool TextureBundle::IsReadOnly() const { ThrowNotImplemented("IsReadOnly"); }

bool TextureBundle::Contains(const Pair&) const { ThrowNotImplemented("Contains"); }

void TextureBundle::CopyTo(std::vector<Pair>&, int) const { ThrowNotImplemented("CopyTo"); }

} // namespace Quillmoor::Prototype
