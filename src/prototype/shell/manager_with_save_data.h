#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/record.h"
#include "prototype/shell/manager.h"

namespace Quillmoor::Prototype {

namespace Detail {

/// The stored record's text, or empty when there is none. Text that `read` throws on is logged and kept under a key of
/// its own, so that the next save cannot lose it, and the answer is empty.
std::string ReadSaveText(std::string_view key, const std::function<void(std::string_view)>& read);
void WriteSaveText(std::string_view key, std::string_view text);
/// For a record that holds keys this build does not know (`passedOver`): keeps its text under a key of its own, once,
/// so that the next save cannot lose them, with one warning.
void KeepLaterLayout(std::string_view key, std::string_view text, const std::vector<std::string>& passedOver);

} // namespace Detail

/// A manager with one save record of the game's own, kept as JSON in the preferences. Nothing saves it by itself.
template <class T>
class ManagerWithSaveData : public Manager {
public:
    /// Writes the record and stores it at once.
    virtual void Save() { Detail::WriteSaveText(_saveDataPrefsKey, SaveDataToJson()); }

protected:
    /// Read on first use; a new record when there is none or it cannot be read.
    T& _saveData() {
        if (!_saveDataInternal) {
            auto read = std::make_unique<T>();
            const auto parse = [&](std::string_view text) {
                std::vector<std::string> passedOver;
                Engine::Record::ReadJson(*read, text, &passedOver);
                if (!passedOver.empty()) Detail::KeepLaterLayout(_saveDataPrefsKey, text, passedOver);
            };
            if (Detail::ReadSaveText(_saveDataPrefsKey, parse).empty()) read = std::make_unique<T>();
            _saveDataInternal = std::move(read);
        }
        return *_saveDataInternal;
    }

    std::string SaveDataToJson() { return Engine::Record::ToJson(_saveData()); }

private:
    std::unique_ptr<T> _saveDataInternal;
};

/// A manager whose save record keeps an entry for each level played, from the first.
template <class T, class P>
requires std::derived_from<T, ILevelDataIndexer<P>>
class ManagerWithSaveDataForLevel : public ManagerWithSaveData<T> {
protected:
    /// The current level's entry, made along with any before it that are missing.
    P& GetLevelDataByCompleteCount() {
        std::vector<P>& list = this->_saveData().levelDataList();
        const auto count = static_cast<size_t>(this->levelCompleteCount());
        while (list.size() <= count) list.emplace_back();
        return list[count];
    }

    /// Starts the current level's entry afresh, if there is one.
    void FormatCurrentLevelDataByCompleteCount() {
        std::vector<P>& list = this->_saveData().levelDataList();
        const auto count = static_cast<size_t>(this->levelCompleteCount());
        if (count < list.size()) list[count] = P();
    }
};

} // namespace Quillmoor::Prototype
