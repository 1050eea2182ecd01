#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/buildings/resource_consume_building.h"
#include "game/buildings/resource_converter_building.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/resource_trash.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/characters/character.h"
#include "game/hud/ui.h"
#include "game/resources/stack_controller.h"
#include "game/spots/unlock_spot_base.h"
#include "game/stage/stage.h"

namespace Playthrough {

using Engine::Ref;
using Engine::Vector3;

/// What a player can see of the running game. It only reads.
class ShopView {
public:
    struct Cash {
        Vector3 position;
        int amount;
    };

    /// The stage must be assembled.
    ShopView();

    const VavuroVero::Stage& stage() const { return *_stage; }
    const VavuroVero::UI& ui() const { return *_ui; }
    int chapterIndex() const { return _stage->data().chapterIndex(); }
    bool isFinished() const { return _stage->chapter() == nullptr; }
    /// The spot that the chapter asks to pay, if any.
    Ref<VavuroVero::UnlockSpotBase> goal() const { return _stage->TryGetChapterUnlockSpot(); }

    Vector3 playerPosition() const { return _stage->playerCharacter()->transform().position(); }
    int money() const { return _stage->GetCurrency(VavuroVero::Const::Currency::Money); }
    int gems() const { return _stage->GetCurrency(VavuroVero::Const::Currency::Gem); }
    const VavuroVero::StackController& carried() const { return *_stage->playerCharacter()->TryGetStackController(); }
    /// The id of what the player carries.
    std::optional<int> load() const;

    /// Those that are in view on the floor, nearest to the player first.
    template <class T>
    std::vector<Ref<T>> Nearest() const {
        std::vector<Ref<T>> found = _stage->FindAllInChildren<T>();
        std::ranges::stable_sort(found, {},
                                 [&](const Ref<T>& each) { return DistanceTo(each->transform().position()); });
        return found;
    }
    float DistanceTo(const Vector3& position) const {
        return glm::length(Engine::Math::Flattened(position - playerPosition()));
    }

    /// Piles that can be collected, and single bills on the floor.
    std::vector<Cash> LyingCash() const;
    /// All that they hold, counted without a list: a shop left alone has a great many.
    long LyingMoney() const;
    /// Somebody other than the player works there.
    bool IsManned(const VavuroVero::Building& building) const;

private:
    void ForEachCash(const std::function<void(const Cash&)>& visit) const;

    Ref<VavuroVero::Stage> _stage;
    Ref<VavuroVero::UI> _ui;
};

} // namespace Playthrough
