/*
 * Turns a content path into an asset or a template and remembers the result. Load looks in JSON
 * first, through EntryFor: the path's own file, or else a member of the collection file that the
 * path's folder names. Only if that gives no match, and an asset is wanted, does LoadFile try the
 * registered loaders for other extensions. Every object is put in its entry before its fields are
 * read, so a nested Load can meet one that is still half read. The library owns the assets through
 * _assets, while the entries hold handles that can expire.
 */
#include "engine/content/library.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/object_loader.h"
#include "engine/content/registry.h"
#include "engine/core/guard.h"
#include "engine/core/shared.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

// "ui/icons/star" gives "star". Without a slash rfind returns npos, and npos + 1 wraps to 0, so
// the whole path comes back.
std::string_view LastStep(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// Gives a failure that does not know its file the file's name.
template <class Work>
auto InFile(const std::string& file, Work work) {
    try {
        return work();
    } catch (const ContentError&) {
        // A ContentError already names its file, which may be another one reached by a nested
        // load, so it must not get this file's name in front.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

// Null means that "type" was left out, which each caller settles in its own way; a name that is
// not registered fails here.
const TypeInfo* DeclaredType(const Reader& reader) {
    const auto name = reader.Find("type");
    if (!name) return nullptr;
    const TypeInfo* type = Shared<Registry>().Find(name->Text());
    if (!type) name->Fail(fmt::format("there is no asset type \"{}\"", name->Text()));
    return type;
}

} // namespace

std::unique_ptr<ContentFile> ContentFile::Open(std::string_view pathWithoutExtension) {
    const auto path = Content::FindFile(std::string(pathWithoutExtension) + ".json");
    if (!path) return nullptr;
    auto file = std::make_unique<ContentFile>();
    file->scope.file = *path;
    // Json::Parse knows only the line and column, so InFile adds the path.
    file->json = InFile(*path, [&] { return Json::Parse(Files::Read(*path).value_or("")); });
    return file;
}

Object* Library::Load(std::string_view path, const Wanted& wanted) {
    // The reference stays good while nested loads add more paths, because a std::map does not move
    // its elements.
    Entry& entry = EntryFor(path);
    if (entry.fromJson) {
        if (Object* match = Match(*entry.fromJson, wanted)) return match;
    }
    return wanted.isAsset ? LoadFile(path, entry, wanted) : nullptr;
}

bool Library::IsLoading(std::string_view path) const {
    const auto found = _entries.find(path);
    return found != _entries.end() && found->second.isLoading;
}

Library::Entry& Library::EntryFor(std::string_view path) {
    auto found = _entries.find(path);
    // An entry whose object has since gone is read again instead of handing out a dead handle.
    if (found != _entries.end() && !found->second.fromJson.isExpired()) return found->second;

    // For a path already present, emplace changes nothing and returns the old entry. Its fromFiles
    // survive, and only the JSON half is reset and read again.
    found = _entries.emplace(path, Entry()).first;
    Entry& entry = found->second;
    entry.fromJson = nullptr;
    entry.isLoading = true;
    try {
        LoadJson(path, entry);
    } catch (...) {
        // Whoever asks next must hear of the fault too, not get half an asset.
        _entries.erase(found);
        throw;
    }
    entry.isLoading = false;
    return entry;
}

// Leaves `result` of the entry null when no JSON describes the path, which is not a failure:
// LoadFile may still find another file.
void Library::LoadJson(std::string_view path, Entry& entry) {
    const std::string_view name = LastStep(path);
    if (const auto file = ContentFile::Open(path)) {
        const Reader reader = file->reader();
        // A collection is only a container, so its own path yields no object.
        if (reader.Find("assets")) return;
        if (const TypeInfo* type = DeclaredType(reader)) {
            ReadAsset(reader, type, name, entry.fromJson);
        } else {
            LoadTemplate(*file, name, entry.fromJson);
        }
    } else if (const ContentFile* collection = Collection(path.substr(0, path.rfind('/')))) {
        // For "ui/icons/star" this is "ui/icons.json", searched for the member "star". A path
        // without a slash asks for itself here, and as its file was not found above, it ends with
        // nothing.
        const Reader reader = collection->reader();
        if (const auto member = reader.Require("assets").Find(name)) {
            const TypeInfo* type = DeclaredType(*member);
            // The member's own "type" wins over the one that the collection gives for all its
            // members.
            ReadAsset(*member, type ? type : DeclaredType(reader), name, entry.fromJson);
        }
    }
}

const ContentFile* Library::Collection(std::string_view path) {
    auto found = _collections.find(path);
    if (found == _collections.end()) {
        auto file = ContentFile::Open(path);
        if (file && !file->reader().Find("assets")) file.reset();
        if (file) file->reader().AllowOnly({"type", "assets"});
        // Null is stored too, so a folder without a collection file is looked up once and not for
        // each path in it.
        found = _collections.emplace(path, std::move(file)).first;
    }
    return found->second.get();
}

Asset* Library::LoadFile(std::string_view path, Entry& entry, const Wanted& wanted) {
    for (const auto& [type, asset] : entry.fromFiles) {
        // The type_info objects are compared by value, since one class may have several at
        // different addresses.
        if (*type == wanted.type && !asset.isExpired()) return asset.get();
    }
    Asset* asset = nullptr;
    // The first loader of the wanted class whose extension exists wins, so the order of loaders()
    // decides between two files of one name.
    for (const auto& loader : Shared<Registry>().loaders()) {
        if (loader.type != wanted.type) continue;
        if (const auto file = Content::FindFile(std::string(path) + loader.extension)) {
            asset = &Adopt(InFile(*file, [&] { return loader.load(*file); }));
            asset->SetName(std::string(LastStep(path)));
            break;
        }
    }
    entry.fromFiles.emplace_back(&wanted.type, asset);
    return asset;
}

// The asset gets no entry, so each reading makes a new one. It is named after its key: the value
// of "icon" is called "icon".
Asset& Library::ReadInPlace(const Reader& reader, const Wanted& wanted) {
    const TypeInfo* type = DeclaredType(reader);
    Ref<Object> asset;
    ReadAsset(reader, type ? type : Shared<Registry>().Find(wanted.type), reader.key(), asset);
    if (!wanted.matches(*asset)) reader.Fail("this type of asset does not fit here");
    return *asset.As<Asset>();
}

void Library::ReadAsset(const Reader& reader, const TypeInfo* type, std::string_view name, Ref<Object>& result) {
    if (!type) reader.Fail("\"type\" is missing");
    std::unique_ptr<Object> made = type->make();
    // Checked while `made` still owns the object, so that a failure frees it; release() comes only
    // after the cast is known to hold.
    if (!dynamic_cast<Asset*>(made.get())) reader.Fail("its type is a component, not an asset");
    Asset& asset = Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
    asset.SetName(std::string(name));
    // Known before its fields are read, so that assets may refer to each other.
    result = asset;
    try {
        // The cast to void* gives the start of the complete object, which can differ from the
        // address of its Asset part.
        type->description().Read(dynamic_cast<void*>(&asset), reader, "type");
        asset.OnLoad();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        // Gives a plain exception, such as one from OnLoad, the file and the place of this asset.
        reader.Fail(error.what());
    }
}

Asset& Library::Adopt(std::unique_ptr<Asset> asset) { return *_assets.emplace_back(std::move(asset)); }

std::unique_ptr<Asset> Library::Release(Asset& asset) {
    const auto found = std::ranges::find(_assets, &asset, &std::unique_ptr<Asset>::get);
    if (found == _assets.end()) return nullptr;
    // Moved out and erased before Retire runs, so the library no longer lists the asset if that
    // call leads back here.
    std::unique_ptr<Asset> released = std::move(*found);
    _assets.erase(found);
    released->Retire();
    return released;
}

void Library::Clear() {
    // Tests the vector afresh on each turn, as a destructor may shorten it. The newest go first,
    // so assets read for another asset's fields go before it.
    while (!_assets.empty()) {
        // Taken out first: its destructor may release other assets.
        const std::unique_ptr<Asset> newest = std::move(_assets.back());
        _assets.pop_back();
    }
}

} // namespace Engine
