#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "prototype/progress/level_progress_bar.h"
#include "prototype/sample/sample_level.h"
#include "prototype/sample/sample_manager.h"
#include "prototype/ui/overlay_screen.h"
#include "prototype_test.h"

namespace Quillmoor::Prototype {
namespace {

using namespace Engine;

/// The sample game, played as a player would: by taps on the chest, the bomb and the retry button.
class SampleTest : public PrototypeTest {
protected:
    void SetUp() override { Open(); }

    void Open() {
        Launch("PrototypeSample");
        // The level slides in over a quarter of a second.
        RunFor(0.5f);
        ASSERT_EQ(manager().state(), Manager::State::Game);
    }

    static SampleManager& manager() { return *FindInScenes<SampleManager>(); }
    static SampleLevel& level() { return *FindInScenes<SampleLevel>(); }
    static SceneObject& Part(std::string_view name) { return Named(name, &level()); }
    static std::string LevelNumber() { return Named<Label>("LevelNumber").text(); }
    /// How far up the lid's front points, from -1 to 1.
    static float LidRise() { return (Named("Lid", &level()).transform().localRotation() * Axis::Forward).y; }

    void TapChest() {
        finger.Tap(Part("Chest"));
        RunFrames(1);
    }
};

TEST_F(SampleTest, PlaysThroughAWinAFailureARetryAndARelaunchThatRemembersTheCount) {
    EXPECT_EQ(LevelNumber(), "Level 1");
    EXPECT_EQ(level().name(), "Level1");
    EXPECT_EQ(Named<LevelProgressBar>("LevelProgressBar").currentNumber(), 1);
    Shoot();

    // One tap opens the first chest.
    TapChest();
    EXPECT_EQ(manager().state(), Manager::State::GameOver);
    EXPECT_FALSE(IsShown(Named("RetryButton")));
    RunFor(0.8f);
    EXPECT_TRUE(IsShown(Named("SimpleLevelComplete")));
    EXPECT_FALSE(IsShown(Named("LevelNumber")));
    EXPECT_GT(LidRise(), 0.5f);
    Shoot();

    // Three seconds later the second level slides in, and the count is stored.
    RunFor(3);
    EXPECT_EQ(manager().state(), Manager::State::Game);
    EXPECT_EQ(level().name(), "Level2");
    EXPECT_EQ(LevelNumber(), "Level 2");
    EXPECT_FALSE(IsShown(Named("SimpleLevelComplete")));
    EXPECT_TRUE(IsShown(Named("RetryButton")));
    EXPECT_EQ(Preferences::GetInt("PrototypeLevelCompleteCount"), 1);
    EXPECT_EQ(Named<LevelProgressBar>("LevelProgressBar").currentNumber(), 2);

    // The bomb loses it; the fail overlay comes a second later.
    const Ref<SampleLevel> lost = level();
    finger.Tap(Part("Bomb"));
    EXPECT_EQ(manager().state(), Manager::State::GameOver);
    RunFor(1.9f);
    const auto& overlay = *FindInScenes<OverlayScreen>();
    EXPECT_TRUE(IsShown(overlay));
    EXPECT_EQ(Named<Label>("Text", &overlay).text(), "Fail");
    Shoot();

    // The same level is made afresh behind the fade.
    RunFor(3);
    EXPECT_TRUE(lost.isExpired());
    EXPECT_EQ(manager().state(), Manager::State::Game);
    EXPECT_EQ(level().name(), "Level2");
    EXPECT_EQ(LevelNumber(), "Level 2");
    EXPECT_EQ(Named<Label>("Tries").text(), "Try 2");
    EXPECT_FALSE(IsShown(overlay));

    // A retry after one tap asks for all three taps again.
    TapChest();
    EXPECT_EQ(level().taps(), 1);
    finger.Tap(Named("RetryButton"));
    EXPECT_EQ(level().taps(), 0);
    TapChest();
    TapChest();
    EXPECT_EQ(manager().state(), Manager::State::Game);
    TapChest();
    EXPECT_EQ(manager().state(), Manager::State::GameOver);
    RunFor(3.6f);
    EXPECT_EQ(LevelNumber(), "Level 3");
    EXPECT_EQ(level().name(), "Level1");

    EXPECT_EQ(Named<Label>("Tries").text(), "Try 1");

    // Started again, the game remembers where the player was, and starts another try of that level.
    Quit();
    Open();
    EXPECT_EQ(LevelNumber(), "Level 3");
    EXPECT_EQ(level().name(), "Level1");
    EXPECT_EQ(Named<LevelProgressBar>("LevelProgressBar").currentNumber(), 3);
    EXPECT_EQ(Named<Label>("Tries").text(), "Try 2");
    EXPECT_EQ(Preferences::GetString("manager-save-data"),
              R"({"levelDataList":[{"tries":1},{"tries":2},{"tries":2}]})");
}

} // namespace
} // namespace Quillmoor::Prototype
