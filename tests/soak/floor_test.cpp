#include <algorithm>
#include <chrono>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"
#include "engine/storage/background_writes.h"
#include "engine/tween/player.h"
#include "game/boot/core.h"
#include "game/characters/nav_mesh_move_controller.h"
#include "game/hud/button.h"
#include "game/hud/multiple_choice.h"
#include "game/hud/progress_result.h"
#include "game/hud/setting_menu.h"
#include "game/hud/temporary_reward.h"
#include "game/staff/staff_controller.h"
#include "playthrough/hand.h"
#include "services/hub/system_service.h"
#include "soak/soak.h"
#include "support/finger.h"

namespace Soak {
namespace {

using namespace Engine;
using namespace VavuroVero;

bool IsShown(const Component& component) { return component.gameObject().isActiveInHierarchy(); }

/// Something on the screen that the player has to answer, close or sit out before walking on: the settings that a
/// random tap opens, or the interstitial advertisements that come every few minutes.
bool IsCovered(const Game& game) {
    const UI& ui = game.shop().ui();
    const auto hub = Core::instance()->systemService();
    const auto settings = FindInScenes<SettingMenu>();
    return IsShown(ui.progressResult()) || IsShown(ui.temporaryReward()) || ui.multipleChoice().isOpen() ||
           (settings && IsShown(*settings)) || Core::instance()->isShowingRewardedAd() || (hub && hub->AdPlaying());
}

struct Pace {
    std::string_view name;
    float frameSeconds;
    float timeScale;
};

/// A toddler with the phone: drags anywhere, taps anything, for an hour of game time.
class Toddler {
public:
    Toddler(Game& game, const Pace& pace, unsigned seed) : _game(game), _pace(pace), _random(seed) {}

    /// Gives what went wrong.
    std::string Play(double gameSeconds) {
        Time::SetTimeScale(_pace.timeScale);
        const double end = Time::time() + gameSeconds;
        double nextProbe = Time::time() + 30;
        while (Time::time() < end && _faults.empty()) {
            const int action = Uniform(0, 9);
            if (action < 6) {
                Drag();
            } else if (action < 8) {
                const Vector2 size(Screen::size());
                _finger.Tap({Uniform(0, static_cast<int>(size.x) - 1), Uniform(0, static_cast<int>(size.y) - 1)});
                Check();
            } else {
                TapAnyButton();
            }
            if (Time::time() >= nextProbe) {
                nextProbe = Time::time() + 30;
                Probe();
            }
        }
        Time::SetTimeScale(1);
        if (_game.errors()) _faults += "logged: " + _game.firstError();
        return _faults;
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

    void Frame() {
        _game.Step(_pace.frameSeconds);
        Check();
    }

    void Drag() {
        const Vector2 start(Uniform(60, 480), Uniform(150, 800));
        _finger.Press(start);
        for (int moves = Uniform(1, 40); moves > 0; --moves) {
            _finger.Move(start + Vector2(Uniform(-200, 200), Uniform(-200, 200)));
            for (int frame = Uniform(1, 20); frame > 0; --frame) Frame();
        }
        _finger.Release();
        for (int frame = Uniform(0, 30); frame > 0; --frame) Frame();
    }

    void TapAnyButton() {
        std::vector<Ref<VavuroVero::Button>> buttons;
        for (const auto& root : _game.shop().ui().gameObject().scene()->roots()) {
            for (const auto& button : root->FindAllInChildren<VavuroVero::Button>()) buttons.push_back(button);
        }
        if (buttons.empty()) return;
        _finger.Tap(buttons[Uniform(0, static_cast<int>(buttons.size()) - 1)]->gameObject());
        Check();
    }

    /// Once nothing covers the floor, a drag in one of four directions moves the player.
    void Probe() {
        for (int frame = 0; frame < 600 && IsCovered(_game); ++frame) {
            if (frame % 60 == 59) TapAnyButton();
            Frame();
        }
        if (IsCovered(_game)) return;
        const Vector2 anchor = Vector2(Screen::size()) * Vector2(0.5f, 0.55f);
        for (const Vector2& way : {Vector2(0, 80), Vector2(80, 0), Vector2(0, -80), Vector2(-80, 0)}) {
            const Vector3 before = _game.shop().playerPosition();
            _finger.Press(anchor);
            _finger.Move(anchor + way);
            for (int frame = 0; frame < 40; ++frame) Frame();
            _finger.Release();
            if (glm::length(_game.shop().playerPosition() - before) > 0.2f || IsCovered(_game)) return;
        }
        const Vector3 stuck = _game.shop().playerPosition();
        Fault(
            fmt::format("a drag moves the player nowhere from ({:.2f}, {:.2f}), and nothing is on the screen "
                        "(locked: {})",
                        stuck.x, stuck.z, _game.stage().isLockMove()));
    }

    void Check() {
        const Vector3 position = _game.shop().playerPosition();
        if (!std::isfinite(position.x) || std::abs(position.y) > 0.3f || std::abs(position.x) > 30 ||
            std::abs(position.z) > 40) {
            Fault(fmt::format("the player is off the floor at ({}, {}, {})", position.x, position.y, position.z));
        }
        const bool isLocked = _game.stage().isLockMove() && !IsCovered(_game) && !_game.stage().IsFocusing();
        _lockedSince = isLocked ? std::min(_lockedSince, Time::time()) : INFINITY;
        if (Time::time() > _lockedSince + 5) Fault("movement has been locked for 5 s with nothing on the screen");
    }

    void Fault(std::string text) {
        if (_faults.empty()) _faults = fmt::format("at {:.1f} s: {}", Time::time(), text);
    }

    Game& _game;
    Pace _pace;
    std::mt19937 _random;
    Testing::Finger _finger;
    double _lockedSince = INFINITY;
    std::string _faults;
};

TEST(FloorTest, AnHourOfRandomDragsAndTapsBreaksNothing) {
    const Journey& journey = TheJourney();
    const double seconds = ShortOrLong(60, 3600);
    unsigned seed = 1;
    for (const auto& [stage, stop] :
         {std::pair{"early", &journey.AtChapter(3)}, std::pair{"middle", &journey.AtChapter(16)},
          std::pair{"late", &journey.finished()}}) {
        for (const Pace& pace : {Pace{"60 fps", 1.0f / 60, 1}, Pace{"20 fps", 1.0f / 20, 1},
                                 Pace{"144 fps", 1.0f / 144, 1}, Pace{"5x speed", 1.0f / 60, 5}}) {
            SCOPED_TRACE(fmt::format("{} save, {}", stage, pace.name));
            Game game(stop->record, seed);
            EXPECT_EQ(Toddler(game, pace, seed++).Play(seconds), "");
        }
    }
}

/// What the engine holds, sampled now and then.
struct Census {
    long memory;
    size_t objects;
    size_t tweens;
    size_t routines;

    static Census Now() {
        return {ResidentBytes(), Shared<World>().objectCount(), Shared<Tween::Player>().count(),
                Shared<RoutineRunner>().count()};
    }
};

/// Walks to every pile and bill of money that lies in the open, nearest first.
long CollectAll(Game& game, double patience, std::string& faults) {
    Playthrough::Hand hand(game.shop(), [&] { return IsCovered(game); });
    const int before = game.shop().money();
    const double end = Time::time() + patience;
    std::map<std::pair<int, int>, int> misses;
    for (auto cash = game.shop().LyingCash(); !cash.empty() && Time::time() < end; cash = game.shop().LyingCash()) {
        std::ranges::sort(cash, {}, [&](const auto& each) { return game.shop().DistanceTo(each.position); });
        const Vector3 place = cash.front().position;
        if (!hand.WalkTo(place) && !IsCovered(game)) {
            const std::pair cell(Math::RoundToInt(place.x), Math::RoundToInt(place.z));
            if (++misses[cell] == 3) faults += fmt::format("money at ({}, {}) is out of reach; ", place.x, place.z);
            if (misses[cell] >= 3) break;
        }
        hand.Pause(0.3f);
        while (IsCovered(game)) hand.Pause(1);
    }
    return game.shop().money() - before;
}

TEST(FloorTest, TheFinishedShopSellsOnForHoursWhenThePlayerOnlyCollects) {
    Game game(TheJourney().finished().record, 5);
    int sales = 0;
    for (const auto& counter : game.stage().FindAllInChildren<StackCashRegisterBuilding>()) {
        counter->onCheckoutCompleteEvent.Add([&](Character&) { ++sales; });
    }
    struct Watch {
        Vector3 position;
        double since;
    };
    std::map<const Character*, Watch> watches;
    std::vector<Census> census;
    std::string faults;
    const double hours = ShortOrLong(1.0 / 3, 4.0);
    const double end = Time::time() + hours * 3600;
    double nextCollect = Time::time() + 180;
    for (double window = Time::time(); Time::time() < end; window += 600) {
        const int salesBefore = sales;
        while (Time::time() < std::min(window + 600, end)) {
            game.Step();
            if (Time::time() >= nextCollect) {
                CollectAll(game, 120, faults);
                nextCollect = Time::time() + 180;
            }
            // Once a game minute, so that what the piles happen to hold at one moment weighs little.
            if (Time::frameCount() % 3600 == 0) census.push_back(Census::Now());
            if (Time::frameCount() % 60 != 0) continue;
            for (const auto& character : game.stage().FindAllInChildren<Character>()) {
                // Cashiers stand at their tills by design, and a customer seated at a table waits there for the
                // rest of its group, with its agent switched off.
                const auto walker = character->TryGetNavMeshMoveController();
                const auto agent = character->Find<NavAgent>();
                if (character->IsPlayer() || !walker || !walker->enabled() || !agent || !agent->enabled()) continue;
                Watch& watch = watches.try_emplace(&*character, Watch{character->transform().position(), Time::time()})
                                   .first->second;
                if (glm::distance(watch.position, character->transform().position()) > 0.3f) {
                    watch = {character->transform().position(), Time::time()};
                } else if (Time::time() > watch.since + (character->IsStaff() ? 300 : 900)) {
                    faults += fmt::format("{} {} has stood at ({:.1f}, {:.1f}) since {:.0f} s; ",
                                          character->IsStaff() ? "staff member" : "customer", character->name(),
                                          watch.position.x, watch.position.z, watch.since);
                    watch.since = INFINITY;
                }
            }
        }
        if (Time::time() >= window + 600 && sales == salesBefore) {
            faults += fmt::format("no sale between {:.0f} s and {:.0f} s; ", window, window + 600);
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_EQ(game.errors(), 0) << game.firstError();
    // Whatever grows, grows at first and then stays: the last third holds no more than the middle one. The pools keep
    // as many objects as were ever in use at once, which steps up by a pile's worth now and then while the piles first
    // fill between collections, for some 40 minutes: only the long form sees their count level off.
    const auto middle = census.begin() + std::ssize(census) / 3;
    const auto last = census.begin() + 2 * std::ssize(census) / 3;
    const auto most = [](auto from, auto to, auto member) {
        return std::ranges::max(std::ranges::subrange(from, to), {}, member).*member;
    };
    EXPECT_LE(most(last, census.end(), &Census::memory), most(middle, last, &Census::memory) + (16 << 20));
    if (isLong()) {
        EXPECT_LE(most(last, census.end(), &Census::objects), most(middle, last, &Census::objects) * 11 / 10);
    }
    EXPECT_LE(most(last, census.end(), &Census::tweens), most(middle, last, &Census::tweens) + 40);
    EXPECT_LE(most(last, census.end(), &Census::routines), most(middle, last, &Census::routines) + 40);
    for (std::size_t minute = 9; minute < census.size(); minute += 10) {
        const Census& each = census[minute];
        std::printf("memory %ld MiB, objects %zu, tweens %zu, routines %zu\n", each.memory >> 20, each.objects,
                    each.tweens, each.routines);
    }
    std::printf("%d sales in %.1f h\n", sales, hours);
}

TEST(FloorTest, MoneyThatPilesUpForHalfAnHourKeepsTheGameSmoothAndCanAllBeCollected) {
    Game game(TheJourney().finished().record, 9);
    using Clock = std::chrono::steady_clock;
    // Every frame counts, the saving ones (every 60th) too.
    const auto minuteOfFrames = [&] {
        std::vector<double> costs;
        std::vector<double> saving;
        for (int frame = 0; frame < 3600; ++frame) {
            const auto start = Clock::now();
            game.Step();
            costs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (Time::frameCount() % 60 == 0) saving.push_back(costs.back());
        }
        std::ranges::sort(costs);
        std::ranges::sort(saving);
        std::printf("median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms, saving frames' median %.3f ms\n",
                    costs[costs.size() / 2], costs[costs.size() * 99 / 100], costs.back(), saving[saving.size() / 2]);
        return std::pair(costs[costs.size() / 2], costs[costs.size() * 99 / 100]);
    };
    const auto [firstMedian, firstSlow] = minuteOfFrames();
    game.RunFor(ShortOrLong(5, 28) * 60.0f);
    const auto [lastMedian, lastSlow] = minuteOfFrames();
    const long lying = game.shop().LyingMoney();
    std::printf("frames of %.3f ms (99th percentile %.3f ms) at first, %.3f ms (%.3f ms) with %ld money lying\n",
                firstMedian, firstSlow, lastMedian, lastSlow, lying);
    // Speed is measured in bench; here only a frame that a player would feel fails.
    EXPECT_LE(lastSlow, 1000.0 / 60);

    std::string faults;
    const long collected = CollectAll(game, 900, faults);
    EXPECT_EQ(faults, "");
    EXPECT_GE(collected, lying);
    EXPECT_EQ(game.errors(), 0) << game.firstError();
}

/// Processor time of this thread, in microseconds: a frame's own cost, whatever else the machine runs.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// Notices each time the writer replaces a file, and counts what it writes.
class FileWatch {
public:
    explicit FileWatch(std::string path) : _path(std::move(path)) {}

    /// Call at least once between two writes.
    void Look() {
        struct stat status {};
        if (stat(_path.c_str(), &status) != 0) return;
        const std::pair written(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
        if (written == _written) return;
        _written = written;
        size = status.st_size;
        bytes += status.st_size;
    }

    long size = 0;
    long bytes = 0;

private:
    std::string _path;
    std::pair<long, long> _written{};
};

/// The frames of a few game minutes, timed as the night's windows are; and the first frame alone.
struct Opening {
    double load;
    double firstFrame;
    double medianFrame;

    static Opening Of(const std::string& record, double seconds);
};

Opening Opening::Of(const std::string& record, double seconds) {
    Opening opening{};
    const double start = ThreadMicroseconds();
    Game game(record, 3);
    opening.load = ThreadMicroseconds() - start;
    std::vector<double> costs;
    while (Time::time() < seconds) {
        const bool isSaving = (Time::frameCount() + 1) % 60 == 0;
        const double before = ThreadMicroseconds();
        game.Step();
        if (costs.empty()) opening.firstFrame = ThreadMicroseconds() - before;
        if (!isSaving) costs.push_back(ThreadMicroseconds() - before);
    }
    std::ranges::sort(costs);
    opening.medianFrame = costs[costs.size() / 2];
    EXPECT_EQ(game.errors(), 0) << game.firstError();
    return opening;
}

/// What the shop holds for each bill that comes to lie there: over the long night, from its first hour to its eighth,
/// resident memory grew by 3 MiB for 133,000 bills, some 24 bytes a bill (the piles keep an id for each beyond what
/// they show, and a bill beyond the places of its square is only a count). A leak of 50 bytes a bill would pass this
/// by 3 MiB there.
constexpr long BytesABill = 32;
/// The last objects that the piles take on, and the steps in which the allocator grows: 2 MiB over the short night,
/// which begins while the piles still fill, and over the long one once they are full, much less.
const long SlackBytes = ShortOrLong(4L, 2L) << 20;

TEST(FloorTest, TheFinishedShopLeftAloneAllNightStaysLevelAndKeepsItsSave) {
    const double seconds = ShortOrLong(25.0, 8 * 60.0) * 60;
    // Whatever a shop left alone needs is there after its first hour, or its first five minutes in the short form. A
    // window's median takes in several waves of customers, whose payments come in bursts.
    const double settled = ShortOrLong(5.0, 60.0) * 60;
    const double window = ShortOrLong(300.0, 600.0);
    struct Reading {
        double at;
        long memory;
        double medianFrame;
        long lying;
        long saveSize;
        /// Of the window.
        double bytesPerSecond;
        double medianSavingFrame;
        /// A save's own, taken on its own a frame after another frame.
        double medianSave;
    };
    std::vector<Reading> readings;
    std::string saved;
    {
        Game game(TheJourney().finished().record, 3);
        FileWatch file(game.folder() / ("Stage_" + std::string(Shop)));
        const double start = Time::time();
        while (Time::time() < start + seconds) {
            std::vector<double> costs;
            std::vector<double> savingCosts;
            const long bytesBefore = file.bytes;
            const double windowStart = Time::time();
            for (const double end = Time::time() + window; Time::time() < end;) {
                const bool isSaving = (Time::frameCount() + 1) % 60 == 0;
                const double before = ThreadMicroseconds();
                game.Step();
                (isSaving ? savingCosts : costs).push_back(ThreadMicroseconds() - before);
                file.Look();
            }
            std::ranges::sort(costs);
            std::ranges::sort(savingCosts);
            const long lying = game.shop().LyingMoney();
            const double at = Time::time() - start;
            const double bytesPerSecond = static_cast<double>(file.bytes - bytesBefore) / (Time::time() - windowStart);
            std::vector<double> saves;
            for (int probe = 0; probe < 15; ++probe) {
                game.Step();
                const double before = ThreadMicroseconds();
                game.stage().SaveStageData();
                saves.push_back(ThreadMicroseconds() - before);
            }
            std::ranges::sort(saves);
            // What the probes wrote is not the shop's own.
            Files::WaitForAll();
            const long bytesBeforeProbes = file.bytes;
            file.Look();
            file.bytes = bytesBeforeProbes;
            const Reading& each =
                readings.emplace_back(at, ResidentBytes(), costs[costs.size() / 2], lying, file.size, bytesPerSecond,
                                      savingCosts[savingCosts.size() / 2], saves[saves.size() / 2]);
            std::printf(
                "%6.0f s: %ld MiB, median frame %.0f us, %ld money lying; save %ld bytes, %.0f bytes written a "
                "second, saving frames' median %.0f us, a save's own %.0f us\n",
                each.at, each.memory >> 20, each.medianFrame, each.lying, each.saveSize, each.bytesPerSecond,
                each.medianSavingFrame, each.medianSave);
            std::fflush(stdout);
        }
        EXPECT_EQ(game.errors(), 0) << game.firstError();
        saved = game.SaveNow();
    }
    // The first window that began once the shop had settled.
    const auto first = std::ranges::find_if(readings, [&](const Reading& each) { return each.at - window >= settled; });
    ASSERT_NE(first, readings.end());
    for (auto each = first; each != readings.end(); ++each) {
        // Memory grows only by the money that lies there.
        EXPECT_LE(each->memory, first->memory + BytesABill * (each->lying - first->lying) + SlackBytes)
            << "at " << each->at << " s, with " << each->lying << " lying";
        // Frames of a few tens of microseconds spread by more than half between windows of a busy machine.
        EXPECT_LE(each->medianFrame, first->medianFrame * 1.5 + 20) << "at " << each->at << " s";
    }

    // However long the shop is left, its save stays within twice its size at ten minutes.
    const auto tenMinutes = std::ranges::find_if(readings, [](const Reading& each) { return each.at >= 600; });
    ASSERT_NE(tenMinutes, readings.end());
    EXPECT_LE(readings.back().saveSize, 2 * tenMinutes->saveSize);

    // The save opens with every bill that it holds.
    {
        Game reopened(saved, 3);
        reopened.RunFor(0.1f);
        EXPECT_EQ(Ledger::Of(reopened.SaveNow()).money, Ledger::Of(saved).money);
        EXPECT_EQ(reopened.errors(), 0) << reopened.firstError();
    }
    // It opens as quickly as the same shop with its money collected, and its frames are those of before the quit.
    const double minutes = ShortOrLong(2, 5) * 60.0;
    const Opening lyingThere = Opening::Of(saved, minutes);
    const Opening collected = Opening::Of(Collected(saved), minutes);
    std::printf(
        "reopened with %ld money on the floor: load %.0f us, first frame %.0f us, median %.0f us; collected: "
        "%.0f us, %.0f us, %.0f us; the first frame %.2fx\n",
        Ledger::Of(saved).floor, lyingThere.load, lyingThere.firstFrame, lyingThere.medianFrame, collected.load,
        collected.firstFrame, collected.medianFrame, lyingThere.firstFrame / collected.firstFrame);
    EXPECT_LE(lyingThere.medianFrame, readings.back().medianFrame * 1.5 + 20);
}

} // namespace
} // namespace Soak
