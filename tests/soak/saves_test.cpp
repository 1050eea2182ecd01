/*
 * Lets an automatic player run the game, takes its save records and starts new games from them, to
 * check that money, gems and stars come back as saved. Records travel as JSON text, and Ledger::Of
 * turns them into sums that can be compared. The first test makes its own playthrough, while the
 * other two draw on the journey that TheJourney makes once per process. ShortOrLong sets how many
 * records the first and the last test try.
 */
#include <gmock/gmock.h>

#include "engine/scene/lookup.h"
#include "game/hud/progress_result.h"
#include "game/hud/ui.h"
#include "game/stage/stage.h"
#include "playthrough/play.h"
#include "soak/soak.h"
#include "support/finger.h"
#include "toolkit/save/save_file.h"

namespace Soak {
namespace {

using namespace Engine;
using VavuroVero::Stage;

bool IsShown(const Component& component) { return component.gameObject().isActiveInHierarchy(); }

/// Taps the result screen's plain claim, as a player would, if it is up.
void ClaimAnyRank(Game& game) {
    const auto& screen = game.shop().ui().progressResult();
    if (!IsShown(screen)) return;
    game.RunFor(2);
    for (const auto& part : screen.FindAllInChildren<Transform>()) {
        if (part->name() == "ClaimArea") Testing::Finger().Tap(part->gameObject());
    }
    // Waits at most 300 steps, 5 game seconds at 60 frames a second, so a screen that stays up
    // cannot hang the test.
    for (int i = 0; i < 300 && IsShown(screen); ++i) game.Step();
}

/// One frame's record, taken as the game saves it, and what the game showed then.
struct Moment {
    int frame;
    std::string record;
};

// Works in two halves: the playthrough compares each frame's ledger with the one before and keeps
// records, then the kept records each start a game of their own.
TEST(SavesTest, EveryFrameUpToTheFirstRewardStartsAgainWithNothingLostOrRepeated) {
    const Testing::TemporaryFolder data;
    Playthrough::Settings settings{.game = {.dataFolder = data.path(), .seed = 3}};
    const std::string file = data / ("Stage_" + std::string(Shop));
    // The short form keeps the records of the 1st, 38th, 75th frame and so on, the long form those
    // of all frames. The frame-to-frame comparison runs on every frame in both.
    const int stride = ShortOrLong(37, 1);

    std::vector<Moment> kept;
    std::optional<Ledger> last;
    int frame = 0;
    int gemRises = 0;
    int startingGems = -1;
    std::string fault;
    settings.onFrame = [&] {
        auto& stage = *FindInScenes<Stage>();
        stage.SaveStageData();
        std::string record;
        Quillmoor::SaveFile::LoadText(file, [&](std::string_view json) { record = json; });
        const Ledger now = Ledger::Of(record);
        // Below zero means that no frame has been recorded yet; the first one sets the mark that
        // stopWhen measures the reward against.
        if (startingGems < 0) startingGems = static_cast<int>(now.gems);
        // Money comes in from customers and goes out only at the offices; stars only ever come.
        if (last && fault.empty() && now.grades == last->grades) {
            // Reached only while the grades stand still, because buying one spends. Money going
            // from 500 to 480 is a fault with grades 2 and 2, but not with 2 and 3. Only the first
            // fault is kept.
            if (now.money < last->money || now.gems < last->gems || now.progress < last->progress) {
                fault = fmt::format("frame {}: money {} -> {}, gems {} -> {}, stars {} -> {}", frame, last->money,
                                    now.money, last->gems, now.gems, last->progress, now.progress);
            }
        }
        // Adds 0 or 1, so it counts the frames on which gems rose and not the gems: 5 to 15 adds
        // 1. A reward given twice on different frames would make it 2.
        gemRises += last && now.gems > last->gems;
        last = now;
        // The ledger has been read by now, so the text can be moved out.
        if (frame++ % stride == 0) kept.push_back({frame, std::move(record)});
    };
    // The first reward is in the wallet, and its screen has gone.
    settings.stopWhen = [&] {
        const auto& stage = *FindInScenes<Stage>();
        const int gems = stage.GetCurrency(VavuroVero::Const::Currency::Gem);
        return startingGems >= 0 && gems > startingGems && !IsShown(FindInScenes<VavuroVero::UI>()->progressResult());
    };
    const Playthrough::Outcome outcome = Playthrough::Play(settings);
    ASSERT_TRUE(outcome.isComplete);
    ASSERT_EQ(outcome.errors, 0);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(gemRises, 1);
    kept.push_back({frame, Moment{}.record});
    // The last record is the one the playthrough left on disk, read after Play has returned.
    kept.back().record = RecordIn(data.path());

    int failures = 0;
    for (const Moment& moment : kept) {
        // Gives up after the sixth broken record, as each one costs a whole game start.
        if (failures > 5) break;
        SCOPED_TRACE(fmt::format("the save of frame {}", moment.frame));
        const Ledger saved = Ledger::Of(moment.record);
        Game game(moment.record);
        // Taken with no step beyond those of the constructor, so it shows what loading made of the
        // record. The later ledger adds the waiting and the claim.
        const Ledger loaded = Ledger::Of(game.SaveNow());
        // Left alone, nobody can sell; whatever the screen shows is claimed as it stands.
        game.RunFor(6);
        ClaimAnyRank(game);
        game.RunFor(2);
        const Ledger settled = Ledger::Of(game.SaveNow());
        // Both later ledgers must equal the saved one. Gems of 10 saved, 10 loaded and 20 settled
        // fail, as when a reward is paid a second time.
        const bool isWhole = loaded.money == saved.money && loaded.gems == saved.gems &&
                             loaded.progress == saved.progress && settled.money == saved.money &&
                             settled.gems == saved.gems && settled.progress == saved.progress && game.errors() == 0;
        EXPECT_TRUE(isWhole) << fmt::format(
            "money {} / {} / {}, gems {} / {} / {}, stars {} / {} / {} (saved / loaded / settled); {}", saved.money,
            loaded.money, settled.money, saved.gems, loaded.gems, settled.gems, saved.progress, loaded.progress,
            settled.progress, game.firstError());
        failures += !isWhole;
    }
}

TEST(SavesTest, AShopLeftAloneForTwentyMinutesKeepsAllItsMoneyThroughAQuit) {
    const Journey& journey = TheJourney();
    for (const auto& [name, stop] :
         {std::pair{"chapter 20", &journey.AtChapter(20)}, std::pair{"the finished shop", &journey.finished()}}) {
        SCOPED_TRACE(name);
        std::string saved;
        long lying = 0;
        {
            // The inner scope ends this game before the next one starts, so only the saved text
            // and the floor count outlive it.
            Game game(stop->record, 5);
            game.RunFor(20 * 60);
            saved = game.SaveNow();
            // No step runs between the save and this count, so the two describe the same moment
            // and must agree.
            lying = FloorMoney(game.stage());
            EXPECT_EQ(game.errors(), 0) << game.firstError();
        }
        Game reopened(saved, 5);
        // The buildings restore their piles on their first update, the floor its places at the first physics step.
        reopened.RunFor(0.1f);
        const Ledger before = Ledger::Of(saved);
        const Ledger after = Ledger::Of(reopened.SaveNow());
        std::printf(
            "%s: wallet %ld, sites %ld, piles %ld and %ld kept, floor %ld (%ld lying); reopened: %ld, %ld, %ld "
            "and %ld, %ld\n",
            name, before.wallet, before.sites, before.piles, before.kept, before.floor, lying, after.wallet,
            after.sites, after.piles, after.kept, after.floor);
        EXPECT_EQ(before.floor, lying) << "the save holds all that lies";
        // Without money on the floor the check above could pass as 0 against 0 and prove nothing.
        EXPECT_GT(before.floor, 0);
        // The total alone would not notice money that changed places, so the parts are compared as
        // well.
        EXPECT_EQ(after.money, before.money);
        EXPECT_EQ(after.sites, before.sites);
        // The player may pick up a bill or two where it stands, and a pile shows what it kept as it is taken down.
        EXPECT_EQ(after.wallet + after.floor, before.wallet + before.floor);
        // Only the sum has to hold: 10 shown and 5 kept may come back as 12 and 3.
        EXPECT_EQ(after.piles + after.kept, before.piles + before.kept);
        EXPECT_EQ(after.gems, before.gems);
        EXPECT_EQ(after.progress, before.progress);
        EXPECT_EQ(reopened.errors(), 0) << reopened.firstError();
    }
}

TEST(SavesTest, TheAutomaticPlayerFinishesFromSavesAllOverTheGame) {
    const Journey& journey = TheJourney();
    const size_t count = ShortOrLong<size_t>(3, journey.stops.size());
    for (size_t i = 0; i < count; ++i) {
        // The short form spreads its picks and leaves out both ends: with 40 stops and a count of
        // 3 it takes indices 10, 20 and 30.
        const Journey::Stop& stop = journey.stops[isLong() ? i : (i + 1) * journey.stops.size() / (count + 1)];
        SCOPED_TRACE(fmt::format("the save of {:.0f} s, chapter {}", stop.seconds, stop.chapter));
        const Testing::TemporaryFolder data;
        // Has to be written before Play starts, so that the game finds the record in its data
        // folder.
        data.Write("Stage_" + std::string(Shop), stop.record);
        const Playthrough::Outcome outcome = Playthrough::Play({.game = {.dataFolder = data.path(), .seed = 11 + i}});
        EXPECT_TRUE(outcome.isComplete);
        EXPECT_EQ(outcome.errors, 0);
        EXPECT_EQ(Ledger::Of(RecordIn(data.path())).progress, 75);
    }
}

} // namespace
} // namespace Soak
