/*
 * Tests the shell that takes a player from level to level: the manager's states, its stored count
 * and saved record, and then the tutorial hints, the fade, the chest and the avatar. The fixture
 * registers probe components, writes level templates that name them and spawns a manager from
 * JSON. One frame makes the level, which leaves the manager in PreGame; RunSlide brings it to
 * Game, and a win or a loss to GameOver. Tests that call the flow depend on that order. Launch
 * starts a fresh run where one test needs several.
 */
#include <typeinfo>

#include "behaviours/widgets/simple_tutorial.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prototype/extension.h"
#include "prototype/shell/avatar_animator.h"
#include "prototype/shell/chest.h"
#include "prototype/shell/manager_with_save_data.h"
#include "prototype/shell/transition.h"
#include "prototype_test.h"
#include "toolkit/components/test_mode.h"

namespace Quillmoor::Prototype {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using State = Manager::State;

/// A level that counts what the manager tells it, and can be restarted in place.
class ProbeLevel final : public Level, public IRetry {
public:
    // The base runs first in both overrides, so the level behaves as a real one and the counters
    // only record the calls.
    void Init(IManager& manager) override {
        Level::Init(manager);
        ++inits;
    }
    void OnStartLevel() override {
        Level::OnStartLevel();
        ++starts;
    }
    void OnEndLevel() override { ++ends; }
    void Retry() override { ++retries; }

    int inits = 0;
    int starts = 0;
    int ends = 0;
    int retries = 0;
};

/// A level that cannot be restarted in place.
class PlainLevel final : public Level {};

struct TestLevelRecord {
    static void Describe(Fields<TestLevelRecord>& fields) { fields.Add("stars", &TestLevelRecord::stars); }
    int stars = 0;
};

// The fields are stored in the order in which they are added here. A test compares the stored text
// as a whole, so swapping the two lines would break it.
struct TestRecord : ILevelDataIndexer<TestLevelRecord> {
    static void Describe(Fields<TestRecord>& fields) {
        fields.Add("coins", &TestRecord::coins);
        fields.Add("levelDataList", &TestRecord::levels);
    }
    // This hands out the list itself and not a copy, because the manager lengthens it in place.
    std::vector<TestLevelRecord>& levelDataList() override { return levels; }

    int coins = 0;
    std::vector<TestLevelRecord> levels;
};

/// Opens up what a game's own manager reaches.
class RecordManager final : public ManagerWithSaveDataForLevel<TestRecord, TestLevelRecord> {
public:
    TestRecord& record() { return _saveData(); }
    // The result refers into the record's vector. A later call that lengthens the list can move
    // its elements, so don't hold on to it across a change of level.
    TestLevelRecord& current() { return GetLevelDataByCompleteCount(); }
    void FormatCurrent() { FormatCurrentLevelDataByCompleteCount(); }
};

class ShellTest : public PrototypeTest {
protected:
    void Configure(Runtime& runtime) override {
        PrototypeTest::Configure(runtime);
        // The names are those used as component keys in the JSON below; a template that names an
        // unregistered type could not be built.
        runtime.registry().Add<ProbeLevel>("ProbeLevel");
        runtime.registry().Add<PlainLevel>("PlainLevel");
        runtime.registry().Add<RecordManager>("RecordManager");
    }

    void SetUp() override {
        PrototypeTest::SetUp();
        for (const char* name : {"A", "B", "C", "End"}) {
            // Each template carries its own letter as its object name, so a test can tell by name
            // which one was played.
            WriteContent(fmt::format("Test/{}.json", name),
                         fmt::format(R"({{"name": "{}", "components": {{"ProbeLevel": {{}}}}}})", name));
        }
        WriteContent("Test/Plain.json", R"({"name": "Plain", "components": {"PlainLevel": {}}})");
    }

    /// A manager with a label, a retry button and a canvas; `fields` and `children` are further JSON.
    Manager& MakeManager(std::string_view fields, std::string_view children = {},
                         std::string_view type = "Quillmoor.Prototype.Manager") {
        // Doubled braces are literal ones for fmt. The separators are passed as arguments of their
        // own, and stay out when there are no further fields or children, since a trailing comma
        // would spoil the JSON. The underscored fields refer to the children by name.
        const auto object =
            Spawn(fmt::format(R"({{"name": "Manager", "components": {{"{}": {{
            "_levelRoot": "Levels", "_mainCanvas": "Canvas", "_levelNumberText": "Number", "_retryButton": "Retry"{}{}}}}},
            "children": [{{"name": "Levels"}}, {{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [
                {{"name": "Number", "components": {{"Label": {{}}}}}}, {{"name": "Retry", "components": {{"Image": {{}}}}}}]}}{}{}]}})",
                              type, fields.empty() ? "" : ", ", fields, children.empty() ? "" : ", ", children));
        // The search for the base type also finds a derived manager, such as RecordManager when
        // its name is given as the type.
        return *object->Find<Manager>();
    }
    static constexpr std::string_view ThreeLevels = R"("_levels": ["@Test/A", "@Test/B", "@Test/C"])";

    // This takes the first probe level there is, so one has to exist. The manager replaces the
    // object when it changes or reloads a level; call this again instead of keeping the reference.
    static ProbeLevel& level() { return *FindInScenes<ProbeLevel>(); }
    static std::string LevelNumber() { return Named<Label>("Number").text(); }
    static bool IsNumberShown() { return IsShown(Named("Number")); }
    static bool IsRetryShown() { return IsShown(Named("Retry")); }
    /// Until the level has slid in.
    void RunSlide() { RunFor(0.3f); }
};

TEST_F(ShellTest, PlaysTheTemplateThatTheStoredCountPicks) {
    struct Case {
        std::optional<int> stored;
        bool withEndLevel;
        const char* level;
        const char* number;
    };
    // Without an end level the count wraps around the three templates: 5 leaves 2 and picks C, and
    // 3 leaves 0 and picks A. With one, 3 and 5 are past the list and give End. A negative count
    // is taken as 0, and the label shows the count plus one.
    for (const auto [stored, withEndLevel, name, number] : {
             Case{{}, false, "A", "Level 1"},
             Case{-3, false, "A", "Level 1"},
             Case{1, false, "B", "Level 2"},
             Case{3, false, "A", "Level 4"},
             Case{5, false, "C", "Level 6"},
             Case{2, true, "C", "Level 3"},
             Case{3, true, "End", "Level 4"},
             Case{5, true, "End", "Level 6"},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", stored.value_or(-99), withEndLevel));
        Launch();
        // The count has to be stored before the manager is made, as it picks the level from it.
        if (stored) Preferences::SetInt("PrototypeLevelCompleteCount", *stored);
        Manager& manager =
            MakeManager(fmt::format("{}{}", ThreeLevels, withEndLevel ? R"(, "_endLevel": "@Test/End")" : ""));
        RunFrames(1);
        EXPECT_EQ(level().name(), name);
        EXPECT_EQ(LevelNumber(), number);
        EXPECT_EQ(manager.levelCompleteCount(), std::max(0, stored.value_or(0)));
        EXPECT_EQ(level().inits, 1);
    }
}

TEST_F(ShellTest, StartsTheLevelOnceItHasSlidInAndHidesTheRetryButtonOutsideIt) {
    Manager& manager = MakeManager(fmt::format(R"({}, "_levelSlideInPositon": [8, 0, 0])", ThreeLevels));
    RunFrames(1);
    const Transform& root = Named("Levels").transform();
    EXPECT_EQ(manager.state(), State::PreGame);
    EXPECT_FALSE(IsRetryShown());
    EXPECT_GT(root.localPosition().x, 0);
    // A slide takes a quarter of a second of real time, whatever the game's time scale.
    Time::SetTimeScale(0.1f);
    // After 0.2 seconds the slide is not over, and after 0.3 it is. At a time scale of 0.1 the
    // game's own clock would have moved only 0.03 seconds by then.
    RunFor(0.2f);
    EXPECT_EQ(level().starts, 0);
    RunFor(0.1f);
    EXPECT_EQ(manager.state(), State::Game);
    EXPECT_EQ(level().starts, 1);
    EXPECT_TRUE(IsRetryShown());
    EXPECT_THAT(root.localPosition(), Testing::Near({0, 0, 0}));
}

TEST_F(ShellTest, AFlowCallInTheWrongStateOnlyLogsAnError) {
    Manager& manager = MakeManager(std::string(ThreeLevels));
    RunFrames(1);
    // Winning and losing both need the state Game. Before the slide has ended each call logs once
    // and changes nothing.
    manager.LevelEnd();
    manager.LevelFail();
    EXPECT_EQ(manager.state(), State::PreGame);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("stateが不正です", "stateが不正です"));

    RunSlide();
    manager.LevelEnd();
    EXPECT_EQ(manager.state(), State::GameOver);
    EXPECT_EQ(level().ends, 1);
    manager.LevelEnd();
    manager.LevelFail();
    // TakeLog empties what it returns, so only the two later calls are seen here. The end count of
    // 1 shows that the level wasn't told twice.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("stateが不正です", "stateが不正です"));
    EXPECT_EQ(level().ends, 1);
}

TEST_F(ShellTest, WithoutACompletionObjectAWonLevelStaysOver) {
    Manager& manager = MakeManager(fmt::format(R"({}, "_levelCompletePrefabPath": "")", ThreeLevels));
    RunFrames(1);
    RunSlide();
    manager.LevelEnd();
    // An ordinary win has moved on to the next level within 3.4 seconds, so after 5 the level, the
    // count and the label would have changed if anything were still to come.
    RunFor(5);
    EXPECT_EQ(manager.state(), State::GameOver);
    EXPECT_EQ(level().name(), "A");
    EXPECT_EQ(manager.levelCompleteCount(), 0);
    EXPECT_TRUE(IsNumberShown());
}

TEST_F(ShellTest, AReloadWithoutAGameStartRebuildsTheLevelUnderTheFade) {
    Manager& manager = MakeManager(std::string(ThreeLevels));
    RunFrames(1);
    RunSlide();
    // The ref is kept to see the old object go: the new level has the same name, so the name alone
    // wouldn't show that it was rebuilt.
    const Ref<ProbeLevel> first = level();
    manager.ReloadLevel(false);
    RunFor(0.6f);
    EXPECT_TRUE(first.isExpired());
    EXPECT_EQ(level().name(), "A");
    EXPECT_EQ(manager.state(), State::PreGame);
    const auto& fade = Named<Image>("Fade");
    EXPECT_TRUE(IsShown(fade));
    EXPECT_FLOAT_EQ(fade.color().a, 1);
    // A further second is ample for a slide. That no start is counted shows that with false the
    // new level is left waiting under the fade.
    RunFor(1);
    EXPECT_EQ(level().starts, 0);
}

TEST_F(ShellTest, InTestModeTheNumberAndTheRetryButtonStayHidden) {
    // Test mode is set before the manager is made, so the manager finds it on from its first
    // frame.
    TestMode::Set(true);
    // Both objects begin in the opposite state: "Shown" inactive and "Hidden" active. The checks
    // can therefore pass only if the manager has switched them.
    MakeManager(fmt::format(R"({}, "_testModeObjects": ["Shown"], "_nonTestModeObjects": ["Hidden"])", ThreeLevels),
                R"({"name": "Shown", "active": false}, {"name": "Hidden"})");
    RunFrames(1);
    // The retry button would appear once the level has slid in, so the check has to come after
    // that.
    RunSlide();
    EXPECT_FALSE(IsNumberShown());
    EXPECT_FALSE(IsRetryShown());
    EXPECT_TRUE(IsShown(Named("Shown")));
    EXPECT_FALSE(IsShown(Named("Hidden")));
}

TEST_F(ShellTest, RetryReachesOnlyALevelThatIsBeingPlayedAndCanRetry) {
    Manager& manager = MakeManager(std::string(ThreeLevels));
    RunFrames(1);
    // The three calls fall in PreGame, Game and GameOver, and only the middle one reaches the
    // level.
    manager.Retry();
    EXPECT_EQ(level().retries, 0);
    RunSlide();
    manager.Retry();
    EXPECT_EQ(level().retries, 1);
    manager.LevelEnd();
    manager.Retry();
    EXPECT_EQ(level().retries, 1);

    Launch();
    Manager& plain = MakeManager(R"("_levels": ["@Test/Plain"])");
    RunFrames(1);
    RunSlide();
    EXPECT_EQ(plain.state(), State::Game);
    // PlainLevel has no IRetry. The call has to pass without effect, and the test would fail if it
    // threw.
    plain.Retry();
}

TEST_F(ShellTest, ALevelPlacedAmongTheChildrenIsPlayedOnlyWithoutTemplates) {
    const auto placed = R"({"name": "Placed", "components": {"ProbeLevel": {}}})";
    // With no templates listed, the level found among the manager's children is the one to play.
    Manager& manager = MakeManager("", placed);
    RunFrames(1);
    RunSlide();
    EXPECT_EQ(manager.state(), State::Game);
    EXPECT_EQ(level().name(), "Placed");

    Launch();
    MakeManager(std::string(ThreeLevels), placed);
    RunFrames(1);
    // With templates the placed level must not stay beside the made one, or two levels would be
    // live at once.
    EXPECT_EQ(FindAllInScenes<ProbeLevel>().size(), 1);
    EXPECT_EQ(level().name(), "A");
}

TEST_F(ShellTest, WithNoLevelAtAllItLogsAnErrorAndStaysBeforeTheGame) {
    Manager& manager = MakeManager("");
    RunFrames(1);
    RunFor(1);
    // Without a level there is nothing to slide in and start, so the state doesn't move on. The
    // label is still filled in, from a count of 0.
    EXPECT_EQ(manager.state(), State::PreGame);
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1);
    EXPECT_EQ(LevelNumber(), "Level 1");
}

TEST_F(ShellTest, TheCountIsStoredAtOnceAndTheNextLevelFollowsAWin) {
    Manager& manager = MakeManager(std::string(ThreeLevels));
    RunFrames(1);
    RunSlide();
    manager.LevelEnd();
    RunFor(3.2f);
    // The slide-out has begun, and with it the count is not yet raised.
    EXPECT_EQ(Preferences::GetInt("PrototypeLevelCompleteCount", -1), -1);
    RunFor(0.2f);
    EXPECT_EQ(level().name(), "B");
    EXPECT_EQ(manager.levelCompleteCount(), 1);
    // Preferences are written to disk in the background. Without this wait the file could still be
    // missing or old when it is read.
    Files::WaitForAll();
    EXPECT_THAT(Files::Read(dataFolder / "preferences.json").value_or(""),
                testing::HasSubstr(R"("PrototypeLevelCompleteCount":1)"));
}

TEST_F(ShellTest, PerLevelDataGrowsToTheCurrentLevelAndIsKeptOnlyWhenSaved) {
    // A count of 4 makes the fifth level the current one. Asking for its data lengthens the list
    // to five entries, and the new ones hold default values.
    Preferences::SetInt("PrototypeLevelCompleteCount", 4);
    // The cast is unchecked and holds only because the type name passed here makes the manager a
    // RecordManager.
    auto& manager = static_cast<RecordManager&>(MakeManager(std::string(ThreeLevels), {}, "RecordManager"));
    RunFrames(1);
    EXPECT_EQ(manager.record().coins, 0);
    manager.current().stars = 3;
    EXPECT_EQ(manager.record().levels.size(), 5);
    EXPECT_EQ(manager.record().levels[4].stars, 3);
    // Changes stay in memory until Save, so there is no key yet.
    EXPECT_FALSE(Preferences::Has("manager-save-data"));

    manager.Save();
    EXPECT_EQ(Preferences::GetString("manager-save-data"),
              R"({"coins":0,"levelDataList":[{"stars":0},{"stars":0},{"stars":0},{"stars":0},{"stars":3}]})");
    // Formatting puts the current level's data back to its defaults: the 3 stars become 0.
    manager.FormatCurrent();
    EXPECT_EQ(manager.current().stars, 0);
}

TEST_F(ShellTest, AStoredRecordIsReadLenientlyAndOneThatIsDamagedOrOfALaterLayoutIsKept) {
    struct Case {
        const char* stored;
        int coins;
        bool isDamaged;
        bool isLater;
    };
    // An unknown field doesn't spoil the record: the coins are read, a warning is logged and the
    // text is kept under ".later". Text that breaks off, or that is JSON but no object, gives a
    // default record, logs an error and is kept under ".damaged".
    for (const auto [stored, coins, isDamaged, isLater] : {
             Case{R"({"coins":7,"unknown":1})", 7, false, true},
             Case{R"({"coins":7})", 7, false, false},
             Case{"", 0, false, false},
             Case{R"({"coins":)", 0, true, false},
             Case{"[1, 2]", 0, true, false},
         }) {
        SCOPED_TRACE(stored);
        Launch();
        // Copies kept by an earlier case would otherwise be taken for this one's.
        Preferences::DeleteAll();
        Preferences::SetString("manager-save-data", stored);
        auto& manager = static_cast<RecordManager&>(MakeManager(std::string(ThreeLevels), {}, "RecordManager"));
        EXPECT_EQ(manager.record().coins, coins);
        // The logs are read after record(), as the stored text has to have been read by then.
        EXPECT_EQ(TakeLog(Log::Level::Error).size(), isDamaged ? 1 : 0);
        EXPECT_EQ(TakeLog(Log::Level::Warning).size(), isLater ? 1 : 0);
        EXPECT_EQ(Preferences::GetString("manager-save-data.damaged"), isDamaged ? stored : "");
        manager.record().coins = 2;
        // Saving overwrites the main key, so the copies are checked afterwards to show that the
        // old text outlives it. The level list is still empty because no level's data was asked
        // for.
        manager.Save();
        EXPECT_EQ(Preferences::GetString("manager-save-data"), R"({"coins":2,"levelDataList":[]})");
        EXPECT_EQ(Preferences::GetString("manager-save-data.damaged"), isDamaged ? stored : "");
        EXPECT_EQ(Preferences::GetString("manager-save-data.later"), isLater ? stored : "");
    }
}

TEST_F(ShellTest, ATapHintWaitsItsDelayInRealTimeAndDiesWithItsController) {
    WriteContent("Test/Hinted.json", R"({"name": "Hinted", "components": {"ProbeLevel": {},
        "HandTapTutorialController": {"_position": [100, -200], "_delay": 0.5, "_duration": 0.25}}})");
    MakeManager(R"("_levels": ["@Test/Hinted"])");
    // At this scale the whole test takes only hundredths of a second of game time, so a delay
    // counted in game time would never be over.
    Time::SetTimeScale(0.01f);
    RunFrames(1);
    RunSlide();
    const auto& cursor = Named<Image>("Cursor");
    EXPECT_FALSE(IsShown(cursor));
    // The level starts about 0.25 seconds in, so the hint is due at about 0.75. The run is at 0.7
    // here, and at 0.9 after the next wait.
    RunFor(0.4f);
    EXPECT_FALSE(IsShown(cursor));
    RunFor(0.2f);
    ASSERT_TRUE(IsShown(cursor));
    EXPECT_EQ(cursor.rectTransform().anchoredPosition(), Vector2(100, -200));
    const Ref<Sprite> resting = cursor.sprite();
    RunFor(0.25f);
    // Once the duration of 0.25 seconds has passed, the cursor has changed its picture to show the
    // tap.
    EXPECT_NE(cursor.sprite(), resting);
    EXPECT_TRUE(level().TryHideTutorial());
    EXPECT_FALSE(IsShown(cursor));

    // Started again and gone before the delay is up, the level leaves no tap behind.
    level().OnStartLevel();
    FindInScenes<SimpleTutorial>(Include::Inactive)->Prepare();
    Destroy(&level().gameObject());
    // This wait is twice the delay, so a hint that had outlived its level would be on the screen
    // by now. The cursor itself is still there to be asked.
    RunFor(1);
    EXPECT_FALSE(IsShown(cursor));
}

TEST_F(ShellTest, ADragHintLoopsBetweenItsEnds) {
    WriteContent("Test/Dragged.json", R"({"name": "Dragged", "components": {"ProbeLevel": {},
        "HandMoveTutorialController": {}}})");
    MakeManager(R"("_levels": ["@Test/Dragged"])");
    RunFrames(1);
    // This is 0.25 and not RunSlide's 0.3 because the samples below count from the start of the
    // drag. It covers 200 in half a second, about 20 in 0.05 seconds, which would exceed the
    // tolerance of 10.
    RunFor(0.25f);
    const auto& cursor = Named<Image>("Cursor").rectTransform();
    EXPECT_NEAR(cursor.anchoredPosition().x, -300, 10);
    RunFor(0.5f);
    EXPECT_NEAR(cursor.anchoredPosition().x, -100, 10);
    RunFor(0.5f);
    // A second after the first sample the cursor is back where it began, so the hint repeats
    // without being started again.
    EXPECT_NEAR(cursor.anchoredPosition().x, -300, 10);
    EXPECT_NEAR(cursor.anchoredPosition().y, -500, 0.01f);

    Launch();
    WriteContent("Test/Bare.json", R"({"name": "Bare", "components": {"ProbeLevel": {}}})");
    MakeManager(R"("_levels": ["@Test/Bare"])");
    RunFrames(1);
    // A level without a hint controller has nothing to hide, and says so with false.
    EXPECT_FALSE(level().TryHideTutorial());
}

TEST_F(ShellTest, TheFadeCoversFromClearAndClearsFromWhereItStands) {
    const auto transition = Instantiate(Transition::LoadPrefab());
    auto& fade = Named<Image>("Fade", &*transition);
    EXPECT_FALSE(IsShown(fade));
    transition->FadeOut(0.5f);
    RunFor(0.25f);
    // The fade slows towards its end: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the cover
    // is there.
    EXPECT_NEAR(fade.color().a, 0.75f, 0.05f);
    // The callback does nothing, but setting one must not replace the step that hides the image at
    // the end, which is checked below.
    transition->FadeIn(1).OnComplete([] {});
    RunFor(0.5f);
    // Clearing begins at the 0.75 reached and not at full cover. Halfway through, a quarter of
    // that is left, about 0.19.
    EXPECT_NEAR(fade.color().a, 0.75f * 0.25f, 0.05f);
    RunFor(0.6f);
    EXPECT_FALSE(IsShown(fade));

    // A fade-out that breaks into a fade-in stops it, and the screen stays covered.
    transition->FadeIn(0.5f);
    transition->FadeOut(0.2f);
    // One second outlasts both fades, so a fade-in that was still running would have hidden the
    // image by now.
    RunFor(1);
    EXPECT_TRUE(IsShown(fade));
    EXPECT_FLOAT_EQ(fade.color().a, 1);
}

TEST_F(ShellTest, AChestOpensFromShutEvenWhenItIsOpen) {
    const auto chest = Spawn<Chest>(R"({"components": {"Chest": {"_lid": "Lid"}}, "children": [{"name": "Lid"}]})");
    const Transform& lid = Named("Lid", &*chest).transform();
    chest->PlayOpen(0.5f);
    RunFor(0.6f);
    // Rotations are compared by where they turn an axis, since a quaternion and its negative are
    // the same rotation with different numbers.
    EXPECT_THAT(lid.localRotation() * Axis::Up, Testing::Near(Math::Euler({135, 0, 0}) * Axis::Up));
    chest->PlayOpen(0.5f);
    // No frame has run since the second call, so the lid must be shut by the call itself and not
    // by the animation.
    EXPECT_THAT(lid.localRotation() * Axis::Up, Testing::Near(Axis::Up));
    RunFor(0.6f);
    chest->Close();
    EXPECT_THAT(lid.localRotation() * Axis::Up, Testing::Near(Axis::Up));
}

TEST_F(ShellTest, AnAvatarSwapsItsAnimatorForItsRagdoll) {
    const auto avatar =
        Spawn<AvatarAnimator>(R"({"components": {"Animator": {"bones": {"Hips": "Pelvis", "Head": "Head"}},
        "AvatarAnimator": {}}, "children": [
        {"name": "Pelvis", "components": {"Body": {"isKinematic": true}, "BoxCollider": {"enabled": false}}},
        {"name": "Head", "components": {"BoxCollider": {"enabled": false}}},
        {"name": "Prop", "components": {"Body": {}}}]})");
    // The avatar is still animated, so there is no ragdoll to push and the force is refused.
    EXPECT_FALSE(avatar->TryAddForceAtPosition({0, 1, 0}, {}, ForceMode::Impulse));
    // The message is sent by name and prepares the bodies; it comes before the ragdoll is switched
    // on.
    avatar->gameObject().Send("PrepareRagdollRigidbody");
    avatar->SetRagdollActive(true);
    const auto& animator = *avatar->Find<Animator>();
    const auto& pelvis = Named<Body>("Pelvis", &*avatar);
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(pelvis.isKinematic());
    EXPECT_TRUE(Named<Collider>("Pelvis", &*avatar).enabled());
    EXPECT_TRUE(Named<Collider>("Head", &*avatar).enabled());
    EXPECT_FALSE(Named<Body>("Prop", &*avatar).isKinematic());
    EXPECT_TRUE(avatar->TryAddForceAtPosition({0, 1, 0}, {}, ForceMode::Impulse));

    // Going back has to undo all of it: with the animator on again, the pelvis must be kinematic
    // and the head's collider off.
    avatar->SetRagdollActive(false);
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(pelvis.isKinematic());
    EXPECT_FALSE(Named<Collider>("Head", &*avatar).enabled());
}

TEST_F(ShellTest, OnlyPointerEventsCanBeSeenAsPointerEvents) {
    struct OtherEvent : InterfaceEvent {};
    PointerEvent pointer;
    pointer.pointerId = 3;
    EXPECT_EQ(Extension::ToPointer(pointer).pointerId, 3);
    // A reference can't be null, so a cast to the wrong event type has to report itself by
    // throwing.
    EXPECT_THROW(Extension::ToPointer(OtherEvent()), std::bad_cast);
}

} // namespace
} // namespace Quillmoor::Prototype
