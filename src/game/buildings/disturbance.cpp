/*
 * Begins and ends a customer's disturbance, and keeps no state between the two. Start does not
 * arrange for Resolve: the caller has to do that from the callback it hands to the spot. A
 * customer without a DisturbController goes through both steps without the animation.
 */
#include "game/buildings/disturbance.h"

#include "game/boot/core.h"
#include "game/buildings/action_spot.h"
#include "game/characters/character.h"
#include "game/characters/disturb_controller.h"
#include "game/stage/stage.h"
#include "services/hub/system_service.h"

namespace VavuroVero {

using namespace Engine;

void Disturbance::Start(Character& customer, ActionSpot& spot, std::function<void(bool)> onFinish) const {
    Core::instance()->systemService()->SendEvent("StartDisturb", name);
    if (const auto controller = customer.TryGetController<DisturbController>()) controller->StartDisturb(animatorFlag);
    spot.transform().SetPosition(customer.transform().position());
    spot.Show(std::move(onFinish));
}

void Disturbance::Resolve(Stage& stage, Character& customer, bool isSuccess) const {
    if (isSuccess) {
        Core::instance()->systemService()->SendEvent("ResolveDisturb", name);
        stage.AddCurrency(Const::Currency::Money, 50, customer.transform().position());
    }
    // Outside the success branch, so a failed disturbance ends too, only without the event and the
    // money.
    if (const auto controller = customer.TryGetController<DisturbController>()) controller->StopDisturb();
}

} // namespace VavuroVero
