#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/json.h"
#include "engine/content/reader.h"
#include "engine/content/references.h"

namespace Engine {

struct TypeInfo;

/// A content file, parsed.
struct ContentFile {
    ContentScope scope;
    Json json;

    /// Null when there is no such file.
    static std::unique_ptr<ContentFile> Open(std::string_view pathWithoutExtension);
    Reader reader() const { return Reader(json, &scope); }
};

/// Owns every asset and remembers what each path has given. Reach it through Content.
class Library {
public:
    Object* Load(std::string_view path, const Wanted& wanted);
    /// True from the start of a template's load until all its fields are read.
    bool IsLoading(std::string_view path) const;
    /// An asset written in place. Its "type" may be left out when it is the wanted class.
    Asset& ReadInPlace(const Reader& reader, const Wanted& wanted);

    Asset& Adopt(std::unique_ptr<Asset> asset);
    /// Retires the asset and gives up its memory; null when the library does not hold it.
    std::unique_ptr<Asset> Release(Asset& asset);
    /// Frees what nothing can refer to: the parsed text of collection files. Handles are not counted, so assets stay.
    void UnloadUnused() { _collections.clear(); }
    void Clear();

private:
    struct Entry {
        /// What the path's JSON holds: an asset or a template's root.
        Ref<Object> fromJson;
        bool isLoading = false;
        /// What other files at the path have given, by the class asked for.
        std::vector<std::pair<const std::type_info*, Ref<Asset>>> fromFiles;
    };

    Entry& EntryFor(std::string_view path);
    void LoadJson(std::string_view path, Entry& entry);
    Asset* LoadFile(std::string_view path, Entry& entry, const Wanted& wanted);
    void ReadAsset(const Reader& reader, const TypeInfo* type, std::string_view name, Ref<Object>& result);
    const ContentFile* Collection(std::string_view path);

    std::map<std::string, Entry, std::less<>> _entries;
    std::map<std::string, std::unique_ptr<ContentFile>, std::less<>> _collections;
    std::vector<std::unique_ptr<Asset>> _assets;
};

} // namespace Engine
