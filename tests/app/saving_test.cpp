/*
 * Checks what becomes of a shop save or a preferences record that is damaged, older or newer than
 * the game, and when the shop is saved. The first tests plant a file in a temporary data folder,
 * run the built program over it for a number of frames, and then look at the exit code, the log
 * and the files left behind. The fixture further down runs the application in this process
 * instead, since its tests change money between frames and compare the file on disk before and
 * after the queued writes are done.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>

#include "app/application.h"
#include "engine/core/time.h"
#include "engine/scene/lookup.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "game/stage/stage.h"
#include "support/engine_test.h"
#include "toolkit/save/envelope.h"
#include "toolkit/save/save_file.h"

namespace App {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string Program() { return fs::read_symlink("/proc/self/exe").replace_filename("tarnwick"); }

struct Outcome {
    int exitCode;
    std::string log;
};

/// The real game, headless, in that data folder.
Outcome Play(const Testing::TemporaryFolder& folder, std::string_view more = "--frames 130") {
    // The default of 130 frames passes the shop's saves on frames 60 and 120. Running inside the
    // folder keeps the paths in the log relative, as the tests expect them.
    const int status = std::system(
        fmt::format("cd '{}' && '{}' --headless --seed 1 --data-dir data {} 2>log", folder.path(), Program(), more)
            .c_str());
    return {WEXITSTATUS(status), Engine::Files::Read(folder / "log").value_or("")};
}

/// Plays from that save, which must cost a run of it one line of the log and no failure.
Outcome PlayFromOneLineSave(const Testing::TemporaryFolder& folder, const std::string& save) {
    folder.Write("data/Stage_IvoryShop", save);
    Outcome run = Play(folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::ranges::count(run.log, '\n'), 1) << run.log;
    return run;
}

// A file that cannot be read gives an empty text, so the check on it fails instead of throwing.
std::string Slurp(const std::string& path) { return Engine::Files::Read(path).value_or(""); }

TEST(SavingTest, ASaveThatIsNoStageRecordIsKeptAsideWithOneLineBeforeANewShopReplacesIt) {
    struct Case {
        const char* name;
        std::string save;
    };
    const Testing::TemporaryFolder played;
    // The first case needs the preferences that this run leaves behind: a file of the game's own,
    // but not a stage record.
    ASSERT_EQ(Play(played).exitCode, 0);
    // The last three are well-formed JSON with a value of the wrong kind, at the top level or
    // deeper in a table.
    for (const Case& each : {Case{"the preferences", Slurp(played / "data/preferences.json")},
                             Case{"a text for a number", R"({"_isInit":true,"_progress":"15"})"},
                             Case{"a list for a wallet", R"({"_isInit":true,"_playerCharacterData":[1,2]})"},
                             Case{"a number for ids", R"({"_resourceObjectSpots":{"_list":[{"_key":"Pile",)"
                                                      R"("_value":{"_resourceIds":7}}]}})"}}) {
        SCOPED_TRACE(each.name);
        const Testing::TemporaryFolder folder;
        const Outcome run = PlayFromOneLineSave(folder, each.save);
        EXPECT_THAT(run.log, testing::StartsWith("[error] data/Stage_IvoryShop cannot be loaded"));
        EXPECT_EQ(Slurp(folder / "data/Stage_IvoryShop.damaged"), each.save);
        // The planted records are plain JSON, so the prefix shows that the file has been replaced.
        EXPECT_TRUE(Slurp(folder / "data/Stage_IvoryShop").starts_with("ENC")) << "a new shop's save";
    }
}

TEST(SavingTest, ASaveOfAnEarlierBuildLacksKeysAndLoadsWithoutAWord) {
    const Testing::TemporaryFolder folder;
    folder.Write("data/Stage_IvoryShop", R"({"_isInit":true,"_progress":6,"_chapterIndex":2})");
    const Outcome run = Play(folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.log, "");
    EXPECT_FALSE(fs::exists(folder / "data/Stage_IvoryShop.damaged"));
    std::string record;
    const Engine::Runtime runtime({.dataFolder = folder / "data"});
    // The callback is handed a view, so the text is copied out to be checked after the call.
    Quillmoor::SaveFile::LoadText(folder / "data/Stage_IvoryShop", [&](std::string_view text) { record = text; });
    // The comma ends the number, so that 60 would not pass for 6.
    EXPECT_THAT(record, HasSubstr(R"("_progress":6,)"));
    EXPECT_THAT(record, HasSubstr(R"("_chapterIndex":2,)"));
}

TEST(SavingTest, ASaveOfALaterLayoutLoadsWhatItKnowsAndIsKeptOnceWithOneLineBeforeItIsSavedOver) {
    struct Case {
        const char* name;
        std::string save;
        // The path at which the log must name the key that the game does not know.
        const char* unknown;
    };
    for (
        const Case& each :
        {Case{"a renamed wallet",
              R"({"_isInit":true,"_progress":6,"_chapterIndex":2,"_playerCharacterData":{"_wallet":{"_list":[]}}})",
              "_playerCharacterData._wallet"},
         Case{"a new table", R"({"_isInit":true,"_progress":6,"_chapterIndex":2,"_futureTable":{"_list":[]}})",
              "_futureTable"},
         Case{
             "a new key in a table's entry",
             R"({"_isInit":true,"_progress":6,"_chapterIndex":2,"_buildSites":{"_list":[{"_key":1,"_value":{"_paid":3}}]}})",
             "_buildSites._list[0]._value._paid"},
         Case{"a table of a new form",
              R"({"_isInit":true,"_progress":6,"_chapterIndex":2,"_playerUpgrades":{"_entries":[]}})",
              "_playerUpgrades._entries"}}) {
        SCOPED_TRACE(each.name);
        const Testing::TemporaryFolder folder;
        const Outcome run = PlayFromOneLineSave(folder, each.save);
        EXPECT_THAT(run.log, AllOf(testing::StartsWith("[warning] data/Stage_IvoryShop holds"), HasSubstr(each.unknown),
                                   HasSubstr("kept as data/Stage_IvoryShop.later.")));
        // The copy holds the planted text unchanged, while the save itself has been written over.
        EXPECT_EQ(Slurp(folder / "data/Stage_IvoryShop.later"), each.save);
        std::string record;
        {
            // The block ends this runtime before the program runs on the same folder again.
            const Engine::Runtime runtime({.dataFolder = folder / "data"});
            Quillmoor::SaveFile::LoadText(folder / "data/Stage_IvoryShop",
                                          [&](std::string_view text) { record = text; });
        }
        EXPECT_THAT(record, HasSubstr(R"("_progress":6,)")) << "what it knows is kept";
        // Only the last part of the path is looked for, such as _paid. For _futureTable, which has
        // no dot, rfind gives npos, and npos + 1 wraps round to 0, so the whole name is used.
        EXPECT_THAT(record, Not(HasSubstr(std::string(each.unknown).substr(std::string(each.unknown).rfind('.') + 1))));

        // The first run saved the record in the known layout, so the second has nothing to report
        // and makes no second copy.
        const Outcome again = Play(folder);
        EXPECT_EQ(again.log, "");
        EXPECT_FALSE(fs::exists(folder / "data/Stage_IvoryShop.later2"));
    }
}

TEST(SavingTest, APreferencesRecordOfALaterLayoutIsKeptWithOneLine) {
    const Testing::TemporaryFolder folder;
    constexpr std::string_view Key = "Velmora.HyperCasual.SystemService.SaveData";
    // The record is a JSON text held as a string inside another JSON file, hence the escaped
    // quotes. The kept copy is the record alone, with the escapes undone.
    const std::string record = R"({\"totalPlayTime\":5,\"hapticsLevel\":2})";
    folder.Write("data/preferences.json", fmt::format(R"({{"{}": "{}"}})", Key, record));
    const Outcome run = Play(folder, "--frames 5");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::ranges::count(run.log, '\n'), 1) << run.log;
    EXPECT_THAT(run.log, AllOf(testing::StartsWith("[warning] data/preferences.json holds"), HasSubstr("hapticsLevel"),
                               HasSubstr(fmt::format("kept as data/preferences.json.{}.later.", Key))));
    EXPECT_EQ(Slurp(folder / fmt::format("data/preferences.json.{}.later", Key)),
              R"({"totalPlayTime":5,"hapticsLevel":2})");
}

TEST(SavingTest, ADamagedPreferencesRecordIsNamedWithItsFileInOneLineAndKept) {
    for (const char* key : {"Velmora.HyperCasual.SystemService.SaveData", "Velmora.HyperCasual.CpiTestKit.SaveData"}) {
        SCOPED_TRACE(key);
        const Testing::TemporaryFolder folder;
        // After formatting, the record is {broken inside a valid outer file, so the damage is
        // confined to one key.
        folder.Write("data/preferences.json", fmt::format(R"({{"{}": "{{broken"}})", key));
        const Outcome run = Play(folder, "--frames 5");
        EXPECT_EQ(run.exitCode, 0);
        // One entry, an exception's, whose first line says it all; the lines under it are the stack.
        EXPECT_FALSE(run.log.find("\n[") != std::string::npos) << run.log;
        const std::string first = run.log.substr(0, run.log.find('\n'));
        EXPECT_THAT(first,
                    AllOf(testing::StartsWith("[exception] data/preferences.json holds a damaged"), HasSubstr(key),
                          HasSubstr(fmt::format("kept as data/preferences.json.{}.damaged", key))));
        EXPECT_EQ(Slurp(folder / fmt::format("data/preferences.json.{}.damaged", key)), "{broken");
        // Whichever of the two records was damaged, the file must end up holding a play time, its
        // quotes escaped because the record is a string.
        EXPECT_THAT(Slurp(folder / "data/preferences.json"), HasSubstr(R"(\"totalPlayTime\")"));
    }
}

TEST(SavingTest, BrokenShopContentEndsTheRunWithItsOwnLineAlone) {
    struct Case {
        const char* value;
        const char* mentions;
    };
    // The first value is valid in form but too large for a double, so parsing fails at a line and
    // column. The second parses and fails only when the field is read, so the message gives the
    // field's path instead.
    for (const auto [value, mentions] :
         {Case{"1e999", "Stage.json: parse error at line 31, column 25: number overflow"},
          Case{"\"soon\"", "Stage.json: components.Stage._sleepInterval: expected"}}) {
        SCOPED_TRACE(value);
        const Testing::TemporaryFolder folder;
        // The test edits the content, so it works on a copy and leaves the project's own assets
        // alone.
        fs::copy(Testing::InProject("assets"), folder / "assets", fs::copy_options::recursive);
        const std::string stage = folder / "assets/Prefabs/Shop/Stage.json";
        std::string text = Slurp(stage);
        const std::string interval = R"("_sleepInterval": 300)";
        ASSERT_NE(text.find(interval), std::string::npos);
        // Replacing the text in place leaves the lines above it as they are, which the expected
        // line and column depend on.
        text.replace(text.find(interval), interval.size(), fmt::format(R"("_sleepInterval": {})", value));
        folder.Write("assets/Prefabs/Shop/Stage.json", text);
        const Outcome run = Play(folder, "--frames 5 --assets assets");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(std::ranges::count(run.log, '\n'), 1) << run.log;
        EXPECT_THAT(run.log, HasSubstr(mentions));
    }
}

/// The real game in this process.
class ShopSavingTest : public testing::Test {
protected:
    ShopSavingTest() {
        // Each test gets a new folder and a game already started, with the same seed.
        game.emplace(Options{.dataFolder = folder.path(), .seed = 1, .isHeadless = true});
        game->Start();
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) game->runtime().Step(1.0f / 60);
    }
    // Looked up anew on each call and dereferenced unchecked, so the shop's scene must be loaded.
    VavuroVero::Stage& stage() { return *Engine::FindInScenes<VavuroVero::Stage>(); }
    /// The save as it lies on the disk now, whatever is queued.
    std::string OnDisk() const {
        const auto bytes = Engine::Files::Read(folder / "Stage_IvoryShop");
        return bytes ? Quillmoor::SaveFile::OpenEnvelope(*bytes) : "";
    }
    // Tells one file from its replacement even when both hold the same bytes; 0 means that there
    // is no file.
    ino_t Inode() const {
        struct stat status {};
        return ::stat((folder / "Stage_IvoryShop").c_str(), &status) == 0 ? status.st_ino : 0;
    }
    /// Gives more money and queues a save that holds it.
    std::string SaveMoreMoney() {
        stage().AddCurrency(VavuroVero::Const::Currency::Money, 1000);
        stage().SaveStageData();
        // The total grows with each call, so an earlier save cannot contain the returned text. The
        // closing brace keeps 1000 from matching the start of 10000.
        return fmt::format(R"({{"_key":0,"_value":{}}})", stage().GetCurrency(VavuroVero::Const::Currency::Money));
    }

    // Declared before the game and therefore destroyed after it, so the folder is still there for
    // the save that the game finishes on quitting.
    Testing::TemporaryFolder folder;
    std::optional<Application> game;
};

TEST_F(ShopSavingTest, AnIdleShopWritesItsSaveOnlyWhenItChanges) {
    Frames(130);
    // Writes are queued, so the inode is settled only once the queue is empty.
    Engine::Files::WaitForAll();
    const ino_t written = Inode();
    ASSERT_NE(written, 0u);
    // Every replacement is a new file, renamed into place.
    for (int second = 0; second < 20; ++second) {
        // Any sixty frames in a row include one whose number is a multiple of 60, so each round
        // gives the shop a chance to save.
        Frames(60);
        Engine::Files::WaitForAll();
        EXPECT_EQ(Inode(), written) << "second " << second;
    }
    stage().AddCurrency(VavuroVero::Const::Currency::Money, 5);
    Frames(60);
    Engine::Files::WaitForAll();
    EXPECT_NE(Inode(), written);
}

TEST_F(ShopSavingTest, TheShopIsSavedOnEveryFrameWhoseNumberIsAMultipleOf60AndOnNoOther) {
    // These 30 frames and the 250 below end near frame 280, past the save at 240 and short of the
    // one at 300.
    Frames(30);
    Engine::Files::WaitForAll();
    ino_t last = Inode();
    std::vector<int> saved;
    for (int frame = 0; frame < 250; ++frame) {
        // A save that changes nothing is not written, so every frame has something new to save.
        stage().AddCurrency(VavuroVero::Const::Currency::Money, 1);
        Frames(1);
        Engine::Files::WaitForAll();
        // The new file is made while the old one still exists, so two successive saves have
        // different inodes.
        if (Inode() != last) saved.push_back(Engine::Time::frameCount());
        last = Inode();
    }
    EXPECT_THAT(saved, testing::ElementsAre(60, 120, 180, 240));
}

TEST_F(ShopSavingTest, APauseALowMemoryNoticeAndTheQuitWaitForTheQueuedSave) {
    // This passes the save on frame 60. No frame is stepped afterwards, so the saves checked below
    // are those that SaveMoreMoney queues.
    Frames(70);
    Engine::Runtime& runtime = game->runtime();
    const std::string beforePause = SaveMoreMoney();
    // There is no WaitForAll in this test: the notice itself must not return before the queued
    // save is on disk.
    runtime.NotifyPause(true);
    EXPECT_THAT(OnDisk(), HasSubstr(beforePause));
    runtime.NotifyPause(false);
    const std::string beforeNotice = SaveMoreMoney();
    runtime.NotifyLowMemory();
    EXPECT_THAT(OnDisk(), HasSubstr(beforeNotice));
    const std::string beforeQuit = SaveMoreMoney();
    // Destroying the application is the quit.
    game.reset();
    EXPECT_THAT(OnDisk(), HasSubstr(beforeQuit));
}

} // namespace
} // namespace App
