/*
 * Plays whole stretches of the game through Play and checks the outcome and the saved record. Each
 * test has its own temporary data folder, so a save carries over only where a test reuses its
 * folder.
 */
#include "app/application.h"
#include "engine/storage/files.h"
#include "playthrough/play.h"
#include "support/engine_test.h"
#include "toolkit/save/save_file.h"

namespace Playthrough {
namespace {

using namespace Engine;
using Testing::TemporaryFolder;

// The fixed seed keeps the random choices the same from run to run.
Settings For(const TemporaryFolder& data, std::string scene) {
    return {.game = {.scene = std::move(scene), .dataFolder = data.path(), .seed = 1}};
}

/// The record's text, since every file has a key of its own.
std::string RecordIn(const TemporaryFolder& data, std::string_view scene) {
    const Runtime runtime({.dataFolder = data.path()});
    std::string text;
    // The text stays empty if the callback is not called.
    Quillmoor::SaveFile::LoadText(data / ("Stage_" + std::string(scene)), [&](std::string_view json) { text = json; });
    return text;
}

TEST(PlaythroughTest, WholeGameIsFinishedForFreeAtThePaceThatWasDesigned) {
    const TemporaryFolder data;
    Settings settings = For(data, "VavuroVero");
    // Starts with 0 so that neighbours differ by one chapter's duration. Chapter n ends at
    // completed[n + 1], so 32 chapters make 33 entries, and chapter 8 ends at completed[9].
    std::vector<double> completed{0};
    settings.onChapter = [&](int, double seconds) { completed.push_back(seconds); };
    const Outcome outcome = Play(settings);
    EXPECT_EQ(outcome.errors, 0);
    ASSERT_TRUE(outcome.isComplete);
    ASSERT_EQ(completed.size(), 33u);

    // In game time. The first sale completes chapter 8.
    EXPECT_LE(completed[9], 90);
    for (size_t chapter = 0; chapter < 32; ++chapter)
        EXPECT_LE(completed[chapter + 1] - completed[chapter], 4 * 60) << chapter;
    EXPECT_THAT(completed.back(), testing::AllOf(testing::Ge(20 * 60), testing::Le(45 * 60)));
    EXPECT_THAT(RecordIn(data, "IvoryShop"), testing::HasSubstr("\"_progress\":75,"));
}

TEST(PlaythroughTest, ARecordingOfASpendingPlayerReplaysToTheSameRecord) {
    const TemporaryFolder played;
    const TemporaryFolder replayed;
    Settings settings = For(played, "AmberShop");
    settings.spends = true;
    settings.stopAtChapter = 18;
    settings.recordFile = played / "input";
    const Outcome outcome = Play(settings);
    ASSERT_TRUE(outcome.isComplete && outcome.errors == 0);
    {
        // No automatic player here: the recorded input alone drives the game, with the same scene,
        // seed and number of frames as the first run.
        App::Options options = For(replayed, "AmberShop").game;
        options.isHeadless = true;
        options.frames = outcome.frames;
        options.input = InputScript::Load(settings.recordFile);
        App::Application game(options);
        game.Start();
        EXPECT_EQ(game.Run(), 0);
    }
    // This check also rules out empty records, which would pass the comparison below.
    EXPECT_THAT(RecordIn(played, "AmberShop"), testing::HasSubstr("\"_chapterIndex\":18"));
    EXPECT_EQ(RecordIn(replayed, "AmberShop"), RecordIn(played, "AmberShop"));
}

TEST(PlaythroughTest, CarriesOnFromWhereEachOpeningChapterWasLeft) {
    const TemporaryFolder data;
    Settings settings = For(data, "CobaltShop");
    // All rounds share one data folder, so each starts from the save of the round before and has
    // to reach just one chapter more.
    for (settings.stopAtChapter = 1; settings.stopAtChapter <= 13; ++settings.stopAtChapter) {
        const Outcome outcome = Play(settings);
        ASSERT_TRUE(outcome.isComplete && outcome.errors == 0) << settings.stopAtChapter;
    }
}

} // namespace
} // namespace Playthrough
