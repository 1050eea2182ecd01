/*
 * Prepares the finished shop for the benchmarks and handles the money lying in it. An automatic
 * player plays the game through once for the process, and each start then works on a copy of that
 * save. `CollectAll` and `LyingMoney` look at the shop that is running, so one must have been
 * started before them.
 */
#include "shop.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/time.h"
#include "playthrough/hand.h"
#include "playthrough/play.h"
#include "playthrough/shop_view.h"

namespace Bench {

using namespace Engine;

const Testing::TemporaryFolder& FinishedShop() {
    static const Testing::TemporaryFolder folder;
    // A static's initializer runs once; if it throws, the static stays uninitialized and the next
    // call plays again.
    static const bool isPlayed = [] {
        const Playthrough::Outcome outcome = Playthrough::Play({.game = {.dataFolder = folder.path(), .seed = 1}});
        if (!outcome.isComplete) throw std::runtime_error("The automatic player did not finish the shop.");
        return true;
    }();
    (void)isPlayed;
    return folder;
}

std::unique_ptr<App::Application> StartFinishedShop(const Testing::TemporaryFolder& data) {
    // Copied, so that what a game saves never reaches the finished shop that later starts use.
    for (const char* file : {"Stage_IvoryShop", "preferences.json"}) {
        std::filesystem::copy_file(FinishedShop() / file, data / file);
    }
    auto game =
        std::make_unique<App::Application>(App::Options{.dataFolder = data.path(), .seed = 1, .isHeadless = true});
    game->Start();
    return game;
}

void CollectAll() {
    const Playthrough::ShopView shop;
    Playthrough::Hand hand(shop, [] { return false; });
    const double end = Time::time() + 120;
    // The cash is listed again after each walk, since the walk may have picked up several pieces
    // and new ones may have fallen. The limit is 120 seconds of game time.
    for (auto cash = shop.LyingCash(); !cash.empty() && Time::time() < end; cash = shop.LyingCash()) {
        std::ranges::sort(cash, {}, [&](const auto& each) { return shop.DistanceTo(each.position); });
        hand.WalkTo(cash.front().position);
        hand.Pause(0.3f);
    }
}

long LyingMoney() { return Playthrough::ShopView().LyingMoney(); }

} // namespace Bench
