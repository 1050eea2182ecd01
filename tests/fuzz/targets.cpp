/*
 * Hands raw bytes to the readers, either through a file in a scratch folder or directly as text,
 * and swallows the exceptions by which they refuse. The folder and the silenced log are set up
 * once per process, while a Runtime is built anew for each input that needs one. Readers that use
 * the folder remove their input at the end, because the next call gets the same folder.
 */
#include "fuzz/targets.h"

#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/record.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text/markup.h"
#include "game/stage/stage_data.h"
#include "services/analytics/cpi_test_kit.h"
#include "services/attribution/install_referrer.h"
#include "services/hub/hub_save_data.h"
#include "support/folders.h"
#include "toolkit/save/save_file.h"

namespace Fuzz {

using namespace Engine;

namespace {

/// Whatever a reader throws is its way of refusing the input.
template <class Work>
void Refusing(Work work) {
    // Only exceptions derived from std::exception count as a refusal; others escape to the caller,
    // as does whatever is thrown outside this wrapper.
    try {
        work();
    } catch (const std::exception&) {
    }
}

/// A fuzzer makes millions of inputs, and most are refused with a line in the log, some as exceptions.
void Quiet() {
    // The initializer of a local static runs once, so later calls cost only a check.
    static const bool isQuiet = [] {
        Log::SetPrinting(false);
        return true;
    }();
    (void)isQuiet;
}

/// One folder for all inputs.
const Testing::TemporaryFolder& Scratch() {
    static const Testing::TemporaryFolder folder;
    Quiet();
    return folder;
}

} // namespace

void ReadSave(std::string_view bytes) {
    const auto& folder = Scratch();
    const Runtime runtime({.dataFolder = folder.path()});
    const std::string path = folder / "Stage_Fuzz";
    Files::Replace(path, bytes);
    // The loaded record is dropped, since only the reading matters.
    Refusing([&] { (void)Quillmoor::SaveFile::Load<VavuroVero::StageData>(path); });
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry);
}

void ReadPreferences(std::string_view bytes) {
    const auto& folder = Scratch();
    // Written before the Runtime exists, so its preferences find these bytes whenever they are
    // first read.
    Files::Replace(folder / "preferences.json", bytes);
    {
        const Runtime runtime({.dataFolder = folder.path()});
        const std::string hub = Preferences::GetString("Velmora.HyperCasual.SystemService.SaveData");
        const std::string kit = Preferences::GetString(Velmora::HyperCasual::CpiTestKit::SaveKey);
        (void)Preferences::GetInt("PrototypeLevelCompleteCount");
        // Wrapped separately, so a refused hub record does not keep the kit record from being
        // read.
        Refusing([&] { (void)Record::FromJson<Velmora::HyperCasual::HubSaveData>(hub); });
        Refusing([&] { (void)Record::FromJson<Velmora::HyperCasual::CpiTestKit::SaveData>(kit); });
        // Changing a value and saving takes the writing side through whatever the input left
        // behind.
        Preferences::SetInt("PrototypeLevelCompleteCount", 1);
        (void)Preferences::Save();
    }
    // The Runtime is gone by now, so anything it wrote while closing is removed too.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
}

void ReadContent(std::string_view bytes) {
    const auto& folder = Scratch();
    const std::string content = folder / "content";
    // Made again for each input, because the end of this function removes it.
    std::filesystem::create_directories(content);
    Files::Replace(content + "/Fuzz.json", bytes);
    {
        Runtime runtime({.contentFolders = {content}, .dataFolder = folder.path()});
        Refusing([&] { (void)Content::Load<SceneObject>("Fuzz"); });
    }
    std::filesystem::remove_all(content);
}

void ReadMarkup(std::string_view bytes) {
    Quiet();
    std::vector<TextSymbol> symbols;
    // Two wrappers, so that the plain reader still runs when the rich one refuses the bytes.
    Refusing([&] { ReadRichText(bytes, 36, symbols); });
    Refusing([&] { ReadPlainText(bytes, 36, symbols); });
}

void ReadReferrer(std::string_view bytes) {
    Quiet();
    Refusing([&] { (void)Velmora::HyperCasual::AdjustFbInstallReferrerUtil::TryConvertFbInstallReferrer(bytes); });
}

} // namespace Fuzz
