/*
 * Looks up type descriptions by content name or by C++ type, and hands out type indices.
 */
#include "engine/content/registry.h"

#include <stdexcept>

namespace Engine {

size_t Detail::NextTypeIndex() {
    // One count for the whole process, not per registry: 0, 1, 2 and so on.
    static size_t next = 0;
    return next++;
}

void Registry::Add(std::string_view name, const TypeInfo& type) {
    if (!_types.emplace(name, &type).second) throw std::logic_error("Two types are named " + std::string(name) + ".");
}

const TypeInfo* Registry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

const TypeInfo* Registry::Find(const std::type_info& type) const {
    // The map is keyed by name, so a search by type walks the entries.
    for (const auto& [name, info] : _types) {
        if (info->type == type) return info;
    }
    return nullptr;
}

} // namespace Engine
