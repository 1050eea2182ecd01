#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "utils/ordered_map.h"

namespace Engine {
class Texture;
}

namespace Quillmoor::Prototype {

/// Textures known by their names: a flag by its country's, say. Changes touch only the map in memory, never the
/// listed textures.
class TextureBundle final : public Engine::Asset {
public:
    using Pair = std::pair<std::string, Engine::Ref<Engine::Texture>>;

    static void Describe(Engine::Fields<TextureBundle>& fields);

    /// The names as they were when first asked for.
    const std::vector<std::string>& keyList() const;
    /// Each listed texture by its name; of two that share one, the first.
    Utils::OrderedMap<std::string, Engine::Ref<Engine::Texture>> BuildNameDictionary() const;

    /// Throws when the name is missing.
    Engine::Ref<Engine::Texture> operator[](const std::string& name) const;
    void Set(const std::string& name, Engine::Ref<Engine::Texture> texture);
    std::vector<std::string> Keys() const;
    std::vector<Engine::Ref<Engine::Texture>> Values() const;
    int Count() const { return static_cast<int>(map().size()); }
    /// Throws when the name is there already.
    void Add(const std::string& name, Engine::Ref<Engine::Texture> texture);
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    void Clear();
    bool ContainsKey(const std::string& name) const { return map().contains(name); }
    bool Remove(const std::string& name);
    /// By the name alone.
    bool Remove(const Pair& pair) { return Remove(pair.first); }
    bool TryGetValue(const std::string& name, Engine::Ref<Engine::Texture>& texture) const;
    Utils::OrderedMap<std::string, Engine::Ref<Engine::Texture>>::const_iterator begin() const { return map().begin(); }
    Utils::OrderedMap<std::string, Engine::Ref<Engine::Texture>>::const_iterator end() const { return map().end(); }

    /// These three of a dictionary's operations are not offered, and throw.
    bool IsReadOnly() const;
    bool Contains(const Pair& pair) const;
    void CopyTo(std::vector<Pair>& array, int arrayIndex) const;

private:
    Utils::OrderedMap<std::string, Engine::Ref<Engine::Texture>>& map() const;

    std::vector<Engine::Ref<Engine::Texture>> _textures;
    mutable std::optional<Utils::OrderedMap<std::string, Engine::Ref<Engine::Texture>>> _dictInternal;
    mutable std::optional<std::vector<std::string>> _keyListInternal;
};

} // namespace Quillmoor::Prototype
