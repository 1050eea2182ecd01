/*
 * Reads the running stage for the playthrough tests: what the player carries, which money lies
 * about and whether a building has a worker. LyingCash and LyingMoney share one walk over the
 * money, so the list and the total agree on what counts. The stage and the UI are looked up once,
 * in the constructor, and later queries go through those refs.
 */
#include "playthrough/shop_view.h"

#include "game/buildings/character_count_area.h"
#include "game/resources/resource_object.h"
#include "game/resources/resting_items.h"

namespace Playthrough {

using namespace Engine;
using namespace VavuroVero;

ShopView::ShopView() : _stage(FindInScenes<Stage>()), _ui(FindInScenes<UI>()) {}

std::optional<int> ShopView::load() const {
    const auto& items = carried().GetReservedStacks();
    // The front stack speaks for the whole load.
    return items.empty() ? std::nullopt : std::optional(items.front()->TryGetResourceObject()->id());
}

std::vector<ShopView::Cash> ShopView::LyingCash() const {
    std::vector<Cash> cash;
    ForEachCash([&](const Cash& each) { cash.push_back(each); });
    return cash;
}

long ShopView::LyingMoney() const {
    long money = 0;
    ForEachCash([&](const Cash& each) { money += each.amount; });
    return money;
}

void ShopView::ForEachCash(const std::function<void(const Cash&)>& visit) const {
    const auto isReady = [](const Ref<ResourceObject>& item) {
        return item->id() == Const::MoneyResourceID && item->TryGetPickableObject()->pickable();
    };
    for (const auto& stack : _stage->FindAllInChildren<StackController>()) {
        const auto bottom = stack->TryGetFirst();
        // The bottom item decides for the whole pile, which is then reported with its full count.
        if (bottom && bottom->CanStack() && isReady(bottom->TryGetResourceObject())) {
            visit({stack->transform().position(), stack->Count()});
        }
    }
    for (const Transform* child : _stage->transform().children()) {
        const auto item = child->gameObject().isActiveSelf() ? child->Find<ResourceObject>() : nullptr;
        if (item && isReady(item) && item->isLoose()) visit({child->position(), 1});
    }
    _stage->restingItems().ForEach([&](int id, const Vector3& position) {
        if (id == Const::MoneyResourceID) visit({position, 1});
    });
}

bool ShopView::IsManned(const Building& building) const {
    const auto area = building.FindInChildren<CharacterCountArea>();
    // A building without a counting area passes as manned. With one, a player alone there gives 1
    // > 1, which is false.
    return !area || area->CountCharacters() > area->CountPlayer();
}

} // namespace Playthrough
