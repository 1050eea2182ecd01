#pragma once

#include "toolkit/save/save_file.h"

namespace Quillmoor {

/// Keeps one record that is bound to one file in the persistent data folder.
template <class T>
class SaveData {
public:
    /// Reads nothing yet. An empty key or IV stands for a fresh random one on every save.
    explicit SaveData(std::string_view fileName, bool encrypt = false, std::string key = {}, std::string iv = {})
        : _path(SaveFile::GeneratePathByPersistent(fileName)),
          _encrypt(encrypt),
          _key(std::move(key)),
          _iv(std::move(iv)) {}

    /// Loaded on first use; a new record when the file is missing or damaged.
    T& data() { return _data ? *_data : LoadOrCreate(); }

    /// Replaces a record already held.
    T& LoadOrCreate() {
        _data = SaveFile::Load<T>(_path);
        return _data ? *_data : _data.emplace();
    }

    bool Save() { return SaveFile::Save(data(), _path, _encrypt, _key, _iv); }
    std::string ToJson() { return SaveFile::ToJson(data()); }

    /// Writes the text as a plain file, and leaves the kept record as it is.
    bool OverrideJson(std::string_view jsonText) const { return SaveFile::Save(jsonText, _path); }

    /// Deletes the file; the next `Save` writes the kept record again.
    void Delete() const { SaveFile::Delete(_path); }
    void DeleteAndClear() {
        Delete();
        _data.reset();
    }

private:
    std::optional<T> _data;
    std::string _path;
    bool _encrypt;
    std::string _key;
    std::string _iv;
};

} // namespace Quillmoor
