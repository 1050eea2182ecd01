#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "toolkit/collections/serializable_dictionary.h"
#include "utils/sequence.h"

namespace Quillmoor {

/// The base of an asset that groups objects for code to look up, by their names or by keys.
template <class... Types>
class ObjectBundle;

template <class T>
class ObjectBundle<T> : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ObjectBundle>& fields) { fields.Add("_list", &ObjectBundle::_list); }

    /// The first of several objects with one name wins.
    Utils::OrderedMap<std::string, Engine::Ref<T>> BuildNameDictionary() const {
        Utils::OrderedMap<std::string, Engine::Ref<T>> dictionary;
        for (const Engine::Ref<T>& object : _list) dictionary.emplace(object->name(), object);
        return dictionary;
    }

protected:
    ObjectBundle() = default;

    std::vector<Engine::Ref<T>> _list;
};

/// `V` is the stored type, such as `Engine::Ref<Sprite>`. Walking the bundle gives its values.
template <class K, class V>
class ObjectBundle<K, V> : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ObjectBundle>& fields) { fields.Add("_dict", &ObjectBundle::_dict); }

    Utils::OrderedMap<K, V> BuildDictionary() const {
        Utils::OrderedMap<K, V> dictionary;
        for (const auto& [key, value] : _dict) dictionary.emplace(key, value);
        return dictionary;
    }

    Utils::Walk<V> begin() const { return Values().Started(); }
    std::default_sentinel_t end() const { return {}; }

protected:
    ObjectBundle() = default;

    SerializableDictionary<K, V> _dict;

private:
    Utils::Walk<V> Values() const {
        for (const auto& record : _dict) co_yield record.value;
    }
};

} // namespace Quillmoor
