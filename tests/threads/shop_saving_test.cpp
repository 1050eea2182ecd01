// The stage's record, its copy and its printing under ThreadSanitizer: the game's own writes into the record, the copy
// that a save takes, and the writer's thread printing that copy, all while the shop plays.
#include <gmock/gmock.h>

#include "app/application.h"
#include "engine/content/record.h"
#include "engine/scene/scene.h"
#include "game/stage/stage.h"
#include "playthrough/play.h"
#include "support/folders.h"
#include "toolkit/save/save_file.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(ThreadsShopTest, ABusyShopSavesEverySecondWhileItPlaysAndItsLastSaveIsItsRecord) {
    const TemporaryFolder data;
    // The whole game, which saves itself every 60th frame while the writer's thread prints the copy before.
    const Playthrough::Outcome outcome = Playthrough::Play({.game = {.dataFolder = data.path(), .seed = 1}});
    ASSERT_TRUE(outcome.isComplete);
    EXPECT_EQ(outcome.errors, 0);

    // Then the finished shop left to its staff and customers, its money flowing, for another 40 saves.
    std::string expected;
    {
        App::Application game({.dataFolder = data.path(), .seed = 1, .isHeadless = true});
        game.Start();
        for (int frame = 0; frame < 40 * 60; ++frame) game.runtime().Step(1.0f / 60);
        auto& stage = *FindInScenes<VavuroVero::Stage>();
        stage.SaveStageData();
        expected = Record::ToJson(stage.data());
    }
    std::string saved;
    const Runtime reader({.dataFolder = data.path()});
    Quillmoor::SaveFile::LoadText(data / "Stage_IvoryShop", [&](std::string_view text) { saved = text; });
    EXPECT_EQ(saved, expected);
}

} // namespace
} // namespace Testing
