/*
 * Keeps the ordered chapters of a stage, finds them by index or target, and restores what should
 * be visible when the stage loads at a given chapter. The AddChapter functions build chapters from
 * scene objects and return the new one, so that calls can be chained. Arrow positions are worked
 * out when the chapter is added and do not follow an object that moves later. They include
 * ArrowOffset, which Chapter::goalPosition takes off again.
 */
#include "game/chapters/stage_script.h"

#include "engine/physics/collider.h"
#include "game/buildings/resource_generator_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/resources/stack_controller.h"
#include "game/spots/progress_site.h"
#include "game/spots/unlock_spot_base.h"

namespace VavuroVero {

using namespace Engine;

void StageScript::Describe(Fields<StageScript>& fields) { fields.Add("_chapters", &StageScript::_chapters); }

// Null for an index outside the list, so a caller can ask for the chapter after the last one.
const StageScript::Chapter* StageScript::TryGetChapter(int index) const {
    return index >= 0 && index < std::ssize(_chapters) ? &_chapters[index] : nullptr;
}

// If several chapters share a target, the first one is returned.
std::optional<int> StageScript::TryGetChapter(const SceneObject& target) const {
    const auto found =
        std::ranges::find_if(_chapters, [&](const Chapter& chapter) { return chapter.target == &target; });
    return found == _chapters.end() ? std::nullopt : std::optional(static_cast<int>(found - _chapters.begin()));
}

// All chapters are initialized before any appears. In a single pass, a later chapter with the same
// target would hide what an earlier one had just shown. With index 1, chapters 0 and 1 appear; a
// negative index shows none, and one past the end shows them all.
void StageScript::InitChapter(const Stage& stage, int chapterIndex) {
    for (Chapter& chapter : _chapters) chapter.Init(stage);
    for (int index = 0; index <= chapterIndex && index < std::ssize(_chapters); ++index) _chapters[index].Appear(stage);
}

bool StageScript::TryReplaceTargets(SceneObject& from, SceneObject& to) {
    bool hasReplaced = false;
    // Goes on after a match, since several chapters may aim at the same object.
    for (Chapter& chapter : _chapters) hasReplaced |= chapter.TryReplaceTarget(from, to);
    return hasReplaced;
}

StageScript::Chapter& StageScript::AddChapter(const UnlockSpotBase& spot, std::string message) {
    return AddChapter({Chapter::Type::Unlock, spot.gameObject(), std::move(message)});
}

StageScript::Chapter& StageScript::AddChapter(const ProgressSite& progressSite, std::string message) {
    return AddChapter({Chapter::Type::Progress, progressSite.gameObject(), std::move(message)});
}

StageScript::Chapter& StageScript::AddChapterResourcePickUp(const IResourcePickUpEvent& pickUpEvent,
                                                            std::string message) {
    Chapter& chapter = AddChapter({Chapter::Type::PickUpResource, pickUpEvent.gameObject(), std::move(message)});
    // A generator's products lie on its stack, so the arrow points there; without a generator or a
    // stack it stays above the target.
    const auto generator = chapter.target->Find<ResourceGeneratorBuilding>();
    const auto stack = generator ? generator->TryGetStackController() : nullptr;
    return stack ? chapter.SetCustomArrowPosition(stack->transform().position() + ArrowOffset) : chapter;
}

StageScript::Chapter& StageScript::AddChapterResourceReceive(const IResourceReceiveEvent& receiver,
                                                             std::string message) {
    Chapter& chapter = AddChapter({Chapter::Type::ReceiveResource, receiver.gameObject(), std::move(message)});
    // Goods are handed over in the receiver's trigger, which on a counter lies at the tray's end, away from the till.
    for (const auto& collider : chapter.target->FindAll<Collider>()) {
        if (!collider->isTrigger()) continue;
        Vector3 handOver = collider->transform().TransformPoint(collider->center());
        // Drops the point to the target's own height, so the arrow's height does not depend on the
        // collider: a center at y = 1 on a target at y = 0 gives 0 plus the offset.
        handOver.y = chapter.target->transform().position().y;
        return chapter.SetCustomArrowPosition(handOver + ArrowOffset);
    }
    // Without a trigger the arrow falls back to the target's position.
    return chapter;
}

StageScript::Chapter& StageScript::AddChapterCheckoutCashRegister(const StackCashRegisterBuilding& building,
                                                                  std::string message) {
    // The arrow marks where the cashier stands, as the counter sells only while somebody is there.
    return AddChapter({Chapter::Type::CheckoutCashRegister, building.gameObject(), std::move(message)})
        .SetCustomArrowPosition(building.GetCashierPosition() + ArrowOffset);
}

StageScript::Chapter& StageScript::AddChapterStackProvide(const IStackProvideEvent& provider, std::string message) {
    return AddChapter({Chapter::Type::ProvideStack, provider.gameObject(), std::move(message)});
}

} // namespace VavuroVero
