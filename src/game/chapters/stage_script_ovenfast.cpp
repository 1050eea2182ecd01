/*
 * Builds one stage's chapter list from a fixed table of purchases, with a lesson in running the
 * shop placed between the first four purchases and the rest. `Purchases` pairs the scene's spots
 * with prompts, ids and prices. `BuildChapters` takes only the spots and prompts from it, while
 * `SetIdAndPrice` writes the ids and prices into the spots. The progress queries go through
 * `HasReached`, which looks a spot up in the built list, so they answer as if nothing were reached
 * until `BuildChapters` has run.
 */
#include "game/chapters/stage_script_ovenfast.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/resource_object_spot_building.h"
#include "game/buildings/resource_trash.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/spots/build_site.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/spots/progress_site.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

namespace {

/// The purchases that come before the player learns to run the shop. Together they cost the starting pile.
constexpr size_t OpeningPurchases = 4;
// The first four prices in `Purchases`: 25 + 5 + 50 + 100. Change one of them and this sum has to
// follow.
constexpr int StartingMoney = 180;

} // namespace

// `BuildChapters` dereferences all of these references without a null check, so the scene has to
// fill in every one.
void StageScriptOvenfast::Describe(Fields<StageScriptOvenfast>& fields) {
    using Self = StageScriptOvenfast;
    fields.Inherit<StageScript>();
    fields.Add("_resourceObjectSpotBuilding1", &Self::_resourceObjectSpotBuilding1);
    fields.Add("_progressSite1", &Self::_progressSite1);
    fields.Add("_resourceGeneratorBuilding1", &Self::_resourceGeneratorBuilding1);
    fields.Add("_stackCashRegisterBuilding1", &Self::_stackCashRegisterBuilding1);
    fields.Add("_seatConsumeBuilding1", &Self::_seatConsumeBuilding1);
    fields.Add("_resourceTrash1", &Self::_resourceTrash1);
    fields.Add("_doorBuildSite1", &Self::_doorBuildSite1);
    fields.Add("_seatBuildSite1", &Self::_seatBuildSite1);
    fields.Add("_seatBuildSite2", &Self::_seatBuildSite2);
    fields.Add("_seatBuildSite3", &Self::_seatBuildSite3);
    fields.Add("_seatBuildSite4", &Self::_seatBuildSite4);
    fields.Add("_seatBuildSite5", &Self::_seatBuildSite5);
    fields.Add("_seatBuildSite6", &Self::_seatBuildSite6);
    fields.Add("_generatorBuildSite1", &Self::_generatorBuildSite1);
    fields.Add("_generatorBuildSite2", &Self::_generatorBuildSite2);
    fields.Add("_cashRegisterBuildSite1", &Self::_cashRegisterBuildSite1);
    fields.Add("_upgradeStaffBuildSite1", &Self::_upgradeStaffBuildSite1);
    fields.Add("_upgradePlayerBuildSite1", &Self::_upgradePlayerBuildSite1);
    fields.Add("_driveThroughRegisterBuildSite1", &Self::_driveThroughRegisterBuildSite1);
    fields.Add("_driveThroughPackagingBuildSite1", &Self::_driveThroughPackagingBuildSite1);
    fields.Add("_registerUpgradeSpot1", &Self::_registerUpgradeSpot1);
    fields.Add("_generatorUpgradeSpot1", &Self::_generatorUpgradeSpot1);
    fields.Add("_generatorUpgradeSpot2", &Self::_generatorUpgradeSpot2);
    fields.Add("_seatUpgradeSpot1", &Self::_seatUpgradeSpot1);
    fields.Add("_seatUpgradeSpot2", &Self::_seatUpgradeSpot2);
    fields.Add("_seatUpgradeSpot3", &Self::_seatUpgradeSpot3);
    fields.Add("_seatUpgradeSpot4", &Self::_seatUpgradeSpot4);
    fields.Add("_seatUpgradeSpot5", &Self::_seatUpgradeSpot5);
    fields.Add("_seatUpgradeSpot6", &Self::_seatUpgradeSpot6);
    fields.Add("_driveThroughRegisterUpgradeSpot1", &Self::_driveThroughRegisterUpgradeSpot1);
    fields.Add("_driveThroughPackagingUpgradeSpot1", &Self::_driveThroughPackagingUpgradeSpot1);
}

// Row order is chapter order, and the first `OpeningPurchases` rows are played before the lesson,
// so a row inserted among them pushes another one behind it. A new price or id here reaches a spot
// only when `SetIdAndPrice` is run again, because `BuildChapters` ignores both. The ids are
// multiples of ten, since `SetIdAndPrice` shows id / 10 in the spot's name.
std::vector<StageScriptOvenfast::Purchase> StageScriptOvenfast::Purchases() const {
    return {
        {_doorBuildSite1, "Create a door!", 10, 25},
        {_seatBuildSite1, "Craete a table!", 20, 5},
        {_generatorBuildSite1, "Create {0} machine!", 30, 50},
        {_cashRegisterBuildSite1, "Create a counter!", 40, 100},
        {_seatBuildSite2, "Create a table!", 60, 50},
        {_upgradeStaffBuildSite1, "Open a HR Office!", 90, 40},
        {_upgradePlayerBuildSite1, "Open a Upgrade Office!", 100, 60},
        {_registerUpgradeSpot1, "Hire a cashier!", 110, 100},
        {_seatBuildSite3, "Create a table!", 130, 150},
        {_driveThroughRegisterBuildSite1, "Create a drive-thru!", 140, 50},
        {_driveThroughPackagingBuildSite1, "Create a packaging table!", 150, 25},
        {_generatorBuildSite2, "", 160, 230},
        {_seatBuildSite4, "", 170, 200},
        {_seatBuildSite5, "", 200, 250},
        {_generatorUpgradeSpot1, "", 210, 120},
        {_seatBuildSite6, "", 220, 290},
        {_generatorUpgradeSpot2, "", 230, 330},
        {_seatUpgradeSpot1, "", 240, 370},
        {_driveThroughRegisterUpgradeSpot1, "", 250, 410},
        {_seatUpgradeSpot2, "", 260, 450},
        {_driveThroughPackagingUpgradeSpot1, "", 290, 500},
        {_seatUpgradeSpot3, "", 310, 500},
        {_seatUpgradeSpot4, "", 320, 600},
        {_seatUpgradeSpot5, "", 330, 700},
        {_seatUpgradeSpot6, "", 340, 800},
    };
}

void StageScriptOvenfast::BuildChapters() {
    // Kept in a named variable because the spans below only view the vector and would dangle over
    // a temporary.
    const std::vector<Purchase> purchases = Purchases();
    ClearChapters();
    AddChapterResourcePickUp(*_resourceObjectSpotBuilding1, "Pick up money!");
    for (const Purchase& purchase : std::span(purchases).first(OpeningPurchases)) {
        // The door's site appears right beside the pile, where the player is already looking.
        AddChapter(*purchase.spot, purchase.message).notFocusCamera = purchase.spot == _doorBuildSite1;
    }
    // The lesson starts here: six chapters, from this one to the trash, that ask for no payment to
    // a spot.
    AddChapter(*_progressSite1, "").SetChapterType(Chapter::Type::ShowOnly);
    AddChapterResourcePickUp(*_resourceGeneratorBuilding1, "Pick up {0}!");
    AddChapterResourceReceive(*_stackCashRegisterBuilding1, "Put it on the counter.");
    AddChapterCheckoutCashRegister(*_stackCashRegisterBuilding1, "Sell {0}!");
    const std::optional<int> garbageId = _seatConsumeBuilding1->firstGarbageId();
    // The cleaning chapter waits for one particular resource id, so without garbage it would have
    // no goal to wait for.
    if (!garbageId) throw std::runtime_error("The first table leaves no garbage to clean.");
    AddChapterResourceStackAndPickUpResource(*_seatConsumeBuilding1, *garbageId, "Clean the table!");
    AddChapterResourceReceive(*_resourceTrash1, "Throw away the garbase.");
    // The remaining 21 purchases bring the list to 1 + 4 + 6 + 21 = 32 chapters, with indices 0 to
    // 31.
    for (const Purchase& purchase : std::span(purchases).subspan(OpeningPurchases))
        AddChapter(*purchase.spot, purchase.message);
    Log::Info("チャプターをつくりました。{}個のチャプターがあります。", _chapters.size());
}

// Off until the chapter of the staff office, index 12, and off again once the index runs past the
// end of the list.
bool StageScriptOvenfast::IsEnableDestinationButton(int chapterIndex) const {
    return HasReached(chapterIndex, *_upgradeStaffBuildSite1) && StageScript::IsEnableDestinationButton(chapterIndex);
}

// Asks the spot itself instead of comparing chapter indices, so it takes no index.
bool StageScriptOvenfast::IsPlayerUpgradeUnlocked() const { return _upgradePlayerBuildSite1->CanUnlock(); }

std::optional<int> StageScriptOvenfast::TryOverrideCashRegisterCustomerRequest(
    int chapterIndex, const StackCashRegisterBuilding& cashRegister) const {
    // Registers for this customer type skip the chapter checks below, so their orders do not grow
    // with progress.
    if (cashRegister.customerType() == CustomerType::Type1) return Random::Range(1, 4);
    // The latest milestone is tested first, because reaching it implies the earlier ones. The
    // three spots sit at indices 24, 19 and 11: at index 20 the first test fails and the second
    // one decides. Before index 11 each order is a single unit.
    if (HasReached(chapterIndex, *_seatUpgradeSpot1)) return Random::Range(4, 6);
    if (HasReached(chapterIndex, *_seatBuildSite4)) return Random::Range(3, 5);
    if (HasReached(chapterIndex, *_seatBuildSite2)) return Random::Range(2, 4);
    return 1;
}

// True from the moment the spot's chapter begins, not only after it is paid. A spot without a
// chapter counts as never reached.
bool StageScriptOvenfast::HasReached(int chapterIndex, const UnlockSpotBase& spot) const {
    const auto itsChapter = TryGetChapter(spot.gameObject());
    return itsChapter && chapterIndex >= *itsChapter;
}

void StageScriptOvenfast::SetIdAndPrice() {
    _resourceObjectSpotBuilding1->SetResourceIds({{Const::MoneyResourceID, StartingMoney}});
    for (const auto& [spot, message, id, price] : Purchases()) {
        spot->SetId(id).SetRequired({{Const::MoneyResourceID, price}});
        const std::string& name = spot->name();
        // Cuts off an earlier number so that repeated runs do not pile up prefixes: for "[3]Oven"
        // the bracket is at 2, the cut at 3, and "Oven" remains. With no closing bracket, `npos` +
        // 1 wraps to 0 and the whole name is kept.
        const size_t numberEnd = name.starts_with('[') ? name.find(']') + 1 : 0;
        spot->gameObject().SetName(fmt::format("[{}]{}", id / 10, name.substr(numberEnd)));
    }

    // An id that is in players' saves must stay as it is.
    int number = 0;
    // The number advances for every building, even one that keeps its id or has none to set, so it
    // is the building's place in the walk. A third building named "Table" with an empty id becomes
    // "Table_2". Inactive buildings are included.
    for (const auto& building : FindAllInChildren<Building>(Include::Inactive)) {
        const auto saved = building.As<IID>();
        if (saved && saved->id().empty()) saved->SetID(fmt::format("{}_{}", building->name(), number));
        ++number;
    }
    // Comes last, when the ids, prices and names are all in place.
    Find<Stage>()->CheckBuildSites();
}

} // namespace VavuroVero
