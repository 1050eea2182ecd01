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
    return items.empty() ? std::nullopt : std::optional(items.front()->TryGetResourceObject()->id());
}

std::vector<ShopView::Cash> ShopView::LyingCash() const {
    const auto isReady = [](const Ref<ResourceObject>& item) {
        return item->id() == Const::MoneyResourceID && item->TryGetPickableObject()->pickable();
    };
    std::vector<Cash> cash;
    for (const auto& stack : _stage->FindAllInChildren<StackController>()) {
        const auto bottom = stack->TryGetFirst();
        if (bottom && bottom->CanStack() && isReady(bottom->TryGetResourceObject())) {
            cash.push_back({stack->transform().position(), stack->Count()});
        }
    }
    for (const Transform* child : _stage->transform().children()) {
        const auto item = child->gameObject().isActiveSelf() ? child->Find<ResourceObject>() : nullptr;
        if (item && isReady(item) && item->isLoose()) cash.push_back({child->position(), 1});
    }
    _stage->restingItems().ForEach([&](int id, const Vector3& position) {
        if (id == Const::MoneyResourceID) cash.push_back({position, 1});
    });
    return cash;
}

bool ShopView::IsManned(const Building& building) const {
    const auto area = building.FindInChildren<CharacterCountArea>();
    return !area || area->CountCharacters() > area->CountPlayer();
}

} // namespace Playthrough
