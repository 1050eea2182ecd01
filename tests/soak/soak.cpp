/*
 * Runs the game headless for long tests and reduces its save records to numbers. Game writes a
 * record into its own folder, starts the application on it and steps it; SaveNow then saves and
 * reads the text back from disk. Ledger::Of adds up such text with small JSON readers that take a
 * missing member as nothing. TheJourney plays the game through once and holds the records for
 * later callers.
 */
#include "soak/soak.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "game/resources/resource_object.h"
#include "game/resources/resting_items.h"
#include "game/stage/stage.h"
#include "playthrough/play.h"
#include "toolkit/save/save_file.h"

namespace Soak {

using namespace Engine;
using Json = nlohmann::json;

namespace {

const std::string FileName = "Stage_" + std::string(Shop);

// Gives a shared null for a missing key or a non-object, so calls can be chained without checks
// between them. Otherwise the result points into the object passed in, which must outlive it.
const Json& Member(const Json& object, std::string_view key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

/// The entries of a stored dictionary.
const Json& EntriesOf(const Json& dictionary) {
    static const Json none = Json::array();
    const Json& list = Member(dictionary, "_list");
    return list.is_array() ? list : none;
}

/// The amount of that id in a stored dictionary of amounts.
long AmountIn(const Json& amounts, int id) {
    // Entries that share the id add up: 5 and 7 under key 0 give 12, and no entry gives 0.
    long total = 0;
    for (const Json& entry : EntriesOf(amounts)) {
        if (Member(entry, "_key") == id) total += Member(entry, "_value").get<long>();
    }
    return total;
}

/// The values of every entry of a stored dictionary.
std::vector<Json> ValuesOf(const Json& record, std::string_view key) {
    std::vector<Json> values;
    for (const Json& entry : EntriesOf(Member(record, key))) values.push_back(Member(entry, "_value"));
    return values;
}

// Counts plain ids, one unit each: [0, 3, 0] holds two of id 0. Runs are objects and never equal a
// number, so they add nothing here.
long CountId(const Json& ids, int id) {
    return ids.is_array() ? std::ranges::count_if(ids, [&](const Json& each) { return each == id; }) : 0;
}

/// The items of that id in a list of runs, each {"_id", "_count"}.
long CountInRuns(const Json& runs, int id) {
    // For id 0, runs of 4 and 6 give 10. Plain ids in the list have no "_id" and are passed over,
    // so this and CountId can read the same field without counting anything twice.
    long count = 0;
    if (!runs.is_array()) return 0;
    for (const Json& run : runs) {
        if (Member(run, "_id") == id && Member(run, "_count").is_number()) count += Member(run, "_count").get<long>();
    }
    return count;
}

} // namespace

bool isLong() {
    const char* value = std::getenv("TARNWICK_SOAK");
    return value && std::string_view(value) == "long";
}

// Throws if the text is not valid JSON. Tables that are missing from the record leave their sums
// at 0.
Ledger Ledger::Of(std::string_view recordJson) {
    const Json record = Json::parse(recordJson);
    Ledger ledger;
    const Json& wallet = Member(Member(record, "_playerCharacterData"), "_resourceWithAmounts");
    ledger.wallet = AmountIn(wallet, 0);
    ledger.gems = AmountIn(wallet, 10);
    for (const char* spots : {"_buildSites", "_buildingUpgradeSpots"}) {
        for (const Json& spot : ValuesOf(record, spots)) ledger.sites += AmountIn(Member(spot, "_resources"), 0);
    }
    for (const char* table : {"_resourceGenerators", "_stackCashRegisters", "_resourceConsumes", "_resourceConverters",
                              "_resourceObjectSpots"}) {
        for (const Json& building : ValuesOf(record, table)) {
            // Goes through all fields of a building without knowing their names. An array of plain
            // numbers adds one to the piles for each 0 in it, which matters when a building's
            // record gains a new field.
            for (const auto& [key, value] : building.items()) {
                ledger.piles += CountId(value, 0);
                ledger.kept += CountInRuns(value, 0);
            }
        }
    }
    ledger.floor = CountInRuns(Member(record, "_restingResources"), 0);
    ledger.money = ledger.wallet + ledger.sites + ledger.piles + ledger.kept + ledger.floor;
    ledger.progress = record.value("_progress", 0);
    ledger.chapter = record.value("_chapterIndex", 0);
    for (const char* office : {"_playerUpgrades", "_staffUpgrades"}) {
        for (const Json& grade : ValuesOf(record, office)) ledger.grades += grade.get<int>();
    }
    return ledger;
}

std::string RecordIn(const std::string& folder) {
    // Stands until the function returns, so the file is read while an engine on that folder
    // exists; it is never started or stepped.
    const Runtime runtime({.dataFolder = folder});
    std::string text;
    Quillmoor::SaveFile::LoadText(folder + "/" + FileName, [&](std::string_view json) { text = json; });
    return text;
}

// Moves the floor's sum into the wallet, so the ledger's money stays the same: wallet 100 and
// floor 30 become 130 and 0.
std::string Collected(std::string_view recordJson) {
    Json record = Json::parse(recordJson);
    const long floor = Ledger::Of(recordJson).floor;
    record["_restingResources"] = Json::array();
    // Indexing creates members that are missing; a list made this way is null, finds no entry and
    // becomes an array on push_back.
    Json& list = record["_playerCharacterData"]["_resourceWithAmounts"]["_list"];
    const auto money = std::ranges::find_if(list, [](const Json& entry) { return Member(entry, "_key") == 0; });
    if (money == list.end()) {
        list.push_back({{"_key", 0}, {"_value", floor}});
    } else {
        (*money)["_value"] = (*money)["_value"].get<long>() + floor;
    }
    return record.dump();
}

long FloorMoney(const VavuroVero::Stage& stage) {
    // Floor money is either a resting place or a live object directly under the stage: 12 places
    // and 3 loose objects give 15.
    long money = static_cast<long>(stage.restingItems().Count(VavuroVero::Const::MoneyResourceID));
    for (const Transform* child : stage.transform().children()) {
        const auto item =
            child->gameObject().isActiveInHierarchy() ? child->Find<VavuroVero::ResourceObject>() : nullptr;
        money += item && item->id() == VavuroVero::Const::MoneyResourceID && item->isLoose();
    }
    return money;
}

// The listener is declared before the application, so it hears errors from the start and is still
// there while the application is destroyed.
Game::Game(std::string_view record, std::uint64_t seed)
    : _listener([this](const Log::Entry& entry) {
          if (entry.level < Log::Level::Error) return;
          if (_errors++ == 0) _firstError = entry.message;
      }) {
    if (!record.empty()) _folder.Write(FileName, record);
    _application = std::make_unique<App::Application>(
        App::Options{.dataFolder = _folder.path(), .seed = seed, .isHeadless = true});
    _application->Start();
    // Looks before each step and takes five at most; the view below is made only after this.
    for (int frame = 0; frame < 5; ++frame) {
        const auto stage = FindInScenes<VavuroVero::Stage>();
        if (stage && stage->playerCharacter()) break;
        Step();
    }
    _shop = std::make_unique<Playthrough::ShopView>();
}

// The view goes before the application it was made on.
Game::~Game() {
    _shop.reset();
    _application.reset();
}

VavuroVero::Stage& Game::stage() const { return *FindInScenes<VavuroVero::Stage>(); }

void Game::RunFor(float seconds, float frameSeconds) {
    // Drops a part of a frame: 1 second in frames of 0.3 runs 3 steps.
    for (int frame = static_cast<int>(seconds / frameSeconds); frame > 0; --frame) Step(frameSeconds);
}

std::string Game::SaveNow() {
    stage().SaveStageData();
    return Saved();
}

std::string Game::Saved() const {
    std::string text;
    Quillmoor::SaveFile::LoadText(_folder / FileName, [&](std::string_view json) { text = json; });
    return text;
}

const Journey::Stop& Journey::AtChapter(int chapter) const {
    // Stops are in order of time, so the first match is the earliest. When no stop reaches the
    // chapter, the finished shop stands in.
    for (const Stop& stop : stops) {
        if (stop.chapter >= chapter) return stop;
    }
    return stops.back();
}

const Journey& TheJourney() {
    // Runs on the first call only, and later calls share the result. If it throws, nothing is
    // stored and the next call plays again.
    static const Journey journey = [] {
        Journey made;
        const Testing::TemporaryFolder data;
        Playthrough::Settings settings{.game = {.dataFolder = data.path(), .seed = 7}};
        // A save every game minute, and one at the end of each chapter.
        double next = 0;
        const auto stop = [&] {
            const auto stage = FindInScenes<VavuroVero::Stage>();
            stage->SaveStageData();
            std::string text;
            Quillmoor::SaveFile::LoadText(data / FileName, [&](std::string_view json) { text = json; });
            made.stops.push_back({Time::time(), stage->data().chapterIndex(), std::move(text)});
        };
        settings.onFrame = [&] {
            if (Time::time() < next) return;
            // Moves on from the last mark and not from the current time, so late frames do not add
            // up: a save at 60.01 still sets the next to 120.
            next += 60;
            stop();
        };
        settings.onChapter = [&](int, double) { stop(); };
        const Playthrough::Outcome outcome = Playthrough::Play(settings);
        if (!outcome.isComplete || outcome.errors) throw std::runtime_error("The journey through the game got stuck.");
        std::string finished = RecordIn(data.path());
        // Braced values are evaluated left to right, so the chapter is read before the text is
        // moved.
        made.stops.push_back({Time::time(), Ledger::Of(finished).chapter, std::move(finished)});
        return made;
    }();
    return journey;
}

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The second number is the resident page count; it stays 0 if the file cannot be read.
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace Soak
