#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/log.h"
#include "playthrough/shop_view.h"
#include "support/folders.h"

// Long runs of the whole game. Each test has a short form, which CI runs, and a long one, which scripts/soak runs with
// TARNWICK_SOAK=long.
namespace Soak {

inline constexpr float FrameSeconds = 1.0f / 60;
inline constexpr std::string_view Shop = "IvoryShop";

bool isLong();
template <class T>
T ShortOrLong(T shortForm, T longForm) {
    return isLong() ? longForm : shortForm;
}

/// What a save holds that can be counted, read from the record's JSON as the file has it.
struct Ledger {
    static Ledger Of(std::string_view recordJson);

    /// Money in the wallet, paid into spots, lying in the shop's piles and stacks, kept by the piles beyond what they
    /// show, and lying on the floor: the sum of the five below.
    long money = 0;
    long wallet = 0;
    long sites = 0;
    long piles = 0;
    long kept = 0;
    long floor = 0;
    long gems = 0;
    int progress = 0;
    int chapter = 0;
    /// Grades bought at the two offices.
    int grades = 0;
};

/// The game, started headless in a data folder, with its stage assembled.
class Game {
public:
    /// A `record` is the stage record's JSON, written to the folder first.
    explicit Game(std::string_view record = {}, std::uint64_t seed = 1);
    Game(const Game&) = delete;
    ~Game();

    Engine::Runtime& runtime() { return _application->runtime(); }
    const Playthrough::ShopView& shop() const { return *_shop; }
    VavuroVero::Stage& stage() const;
    const Testing::TemporaryFolder& folder() const { return _folder; }
    /// Errors and exceptions in the log so far, with the first of them.
    int errors() const {
        Engine::Log::WaitForAll();
        return _errors;
    }
    const std::string& firstError() const {
        Engine::Log::WaitForAll();
        return _firstError;
    }

    void Step(float seconds = FrameSeconds) { runtime().Step(seconds); }
    void RunFor(float seconds, float frameSeconds = FrameSeconds);
    /// Saves now, as on a frame that saves, and gives the record's JSON.
    std::string SaveNow();
    /// The record on disk.
    std::string Saved() const;

private:
    Testing::TemporaryFolder _folder;
    int _errors = 0;
    std::string _firstError;
    Engine::Log::Listener _listener;
    std::unique_ptr<App::Application> _application;
    std::unique_ptr<Playthrough::ShopView> _shop;
};

/// The record of a stage in a data folder, or nothing.
std::string RecordIn(const std::string& folder);
/// The same record with the money on its floor in the wallet, as though the player had collected it.
std::string Collected(std::string_view recordJson);
/// The money that lies loose on the floor of the running game, whole or as places.
long FloorMoney(const VavuroVero::Stage& stage);

/// Saves taken along one free playthrough of the whole game, by game time; the last is of the finished shop. Made once
/// per process.
struct Journey {
    struct Stop {
        double seconds;
        int chapter;
        std::string record;
    };
    std::vector<Stop> stops;
    const Stop& finished() const { return stops.back(); }
    /// The first stop at or after that chapter.
    const Stop& AtChapter(int chapter) const;
};
const Journey& TheJourney();

/// Resident memory of this process, in bytes.
long ResidentBytes();

} // namespace Soak
