/*
 * Feeds the input readers without a fuzzer: each gets every file of the corpus folder that shares
 * its name, then one malformed text during which stderr must stay empty. The kept saves also go
 * through a whole headless application, which must play on without logging an exception.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/scene/lookup.h"
#include "fuzz/targets.h"
#include "game/stage/stage.h"
#include "support/folders.h"

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

/// Every input kept under tests/fuzz/corpus: seeds, and what the fuzzers once found.
class ReplayTest : public ::testing::TestWithParam<std::pair<const char*, void (*)(std::string_view)>> {};

TEST_P(ReplayTest, EveryKeptInputIsReadWithoutHarm) {
    const auto [name, read] = GetParam();
    int count = 0;
    for (const auto& entry : fs::directory_iterator(Testing::InProject(std::string("tests/fuzz/corpus/") + name))) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        // A reader returns nothing to check, so a crash or an exception that escapes it is what
        // fails here.
        read(bytes);
        ++count;
    }
    // Without this, an empty corpus folder would pass with nothing read.
    EXPECT_GT(count, 0);
}

TEST(QuietTest, AReaderThatRefusesAnInputPrintsNothing) {
    for (const auto& [name, read] :
         std::initializer_list<std::pair<const char*, void (*)(std::string_view)>>{{"save", &ReadSave},
                                                                                   {"preferences", &ReadPreferences},
                                                                                   {"content", &ReadContent},
                                                                                   {"markup", &ReadMarkup},
                                                                                   {"referrer", &ReadReferrer}}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        // Both brackets stay open, and 1e999 is beyond the range of a double.
        read("{\"broken\": [1e999");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReplayTest,
                         ::testing::Values(std::pair{"save", &ReadSave}, std::pair{"preferences", &ReadPreferences},
                                           std::pair{"content", &ReadContent}, std::pair{"markup", &ReadMarkup},
                                           std::pair{"referrer", &ReadReferrer}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
} // namespace Fuzz

namespace Fuzz {
namespace {

/// The shop starts from each kept save, hostile values and all, and plays on.
TEST(HostileSaveTest, TheShopStartsFromEveryKeptSaveAndPlaysOn) {
    for (const auto& entry : fs::directory_iterator(Testing::InProject("tests/fuzz/corpus/save"))) {
        SCOPED_TRACE(entry.path().filename().string());
        const Testing::TemporaryFolder data;
        // Each save gets a folder of its own, so nothing that one run writes reaches the next.
        fs::copy_file(entry.path(), data / "Stage_IvoryShop");
        int exceptions = 0;
        // Declared before the game, so it is already listening during construction and start, and
        // is destroyed after the game.
        const Engine::Log::Listener listener(
            [&](const Engine::Log::Entry& logged) { exceptions += logged.level == Engine::Log::Level::Exception; });
        App::Application game({.dataFolder = data.path(), .seed = 1, .isHeadless = true});
        game.Start();
        // 600 steps of 1/60 s are ten seconds of play.
        for (int frame = 0; frame < 600; ++frame) game.runtime().Step(1.0f / 60);
        // The wait comes before the count is read, so that entries still under way are included.
        Engine::Log::WaitForAll();
        EXPECT_EQ(exceptions, 0);
        EXPECT_TRUE(Engine::FindInScenes<VavuroVero::Stage>()->playerCharacter());
    }
}

} // namespace
} // namespace Fuzz
