/*
 * Runs one step of a stage's script. Init hides targets that are to be revealed later, and Appear
 * brings them back once the script has reached them. CoStartChapter then shows the message and
 * arrow, may move the camera, waits for the goal that belongs to the type and finally clears the
 * prompt. Goals tied to an event are awaited by subscribing to it and polling a flag each frame.
 */
#include <memory>

#include "engine/core/log.h"
#include "game/buildings/resource_object_spot_building.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/chapters/stage_script.h"
#include "game/characters/character.h"
#include "game/characters/pick_up_controller.h"
#include "game/spots/build_site.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/spots/progress_site.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

namespace {

using Chapter = StageScript::Chapter;

/// Seconds for which the prompt and the arrow stay.
constexpr float PromptSeconds = 20;

/// Waits until the event is raised with arguments that pass the test.
template <class... Args, class Test>
Routine CoWaitFor(Event<Args...>* event, Ref<Stage> stage, Test test) {
    // Shared with the handler, which the event keeps and may still call after this routine's frame
    // is gone.
    const auto isDone = std::make_shared<bool>(false);
    // The flag latches: a later raise that fails the test does not undo an earlier one that
    // passed. The event has to outlive the wait, because it is used again to unsubscribe.
    const Subscription subscription =
        event->Add(stage.get(), [isDone, test](Args... args) { *isDone |= test(args...); });
    while (!*isDone) co_await NextFrame();
    event->Remove(subscription);
}

/// Waits for any raise of one event of the source; without a source it logs `missing` and is done.
template <class Source, class Owner, class... Args>
Routine CoWaitForAny(Ref<Source> source, Event<Args...> Owner::*event, Ref<Stage> stage, const char* missing) {
    if (source) {
        co_await CoWaitFor(&((*source).*event), stage, [](Args...) { return true; });
    } else {
        Log::Error(missing);
    }
}

} // namespace

void Chapter::Describe(Fields<Chapter>& fields) {
    fields.Add("type", &Chapter::type);
    fields.Add("target", &Chapter::target);
    fields.Add("message", &Chapter::message);
    fields.Add("resourceId", &Chapter::resourceId);
    fields.Add("useCustomArrowPosition", &Chapter::useCustomArrowPosition);
    fields.Add("customArrowPosition", &Chapter::customArrowPosition);
    fields.Add("notFocusCamera", &Chapter::notFocusCamera);
}

Chapter& Chapter::SetChapterType(Type newType) {
    type = newType;
    return *this;
}

Chapter& Chapter::SetCustomArrowPosition(const Vector3& position) {
    useCustomArrowPosition = true;
    customArrowPosition = position;
    return *this;
}

// A custom arrow position is kept, so it still points to where the old target's arrow was.
bool Chapter::TryReplaceTarget(SceneObject& from, SceneObject& to) {
    if (target != &from) return false;
    target = to;
    return true;
}

void Chapter::Init(const Stage& stage) {
    if (const auto listener = FindOnTarget<IInitChapter>()) listener->Init(*this);
    const bool revealsTarget = type == Type::Unlock || type == Type::ShowOnly;
    if (revealsTarget && target && !stage.IsProgressAvailableObject(*target)) target->SetActive(false);
}

// Undoes the hiding in Init. A ShowOnly target appears in any case unless the stage controls it or
// its ProgressSite is complete; an Unlock target also needs a spot that is still open.
void Chapter::Appear(const Stage& stage) const {
    if (!target || stage.IsProgressAvailableObject(*target)) return;
    if (const auto site = FindOnTarget<ProgressSite>(); site && site->isComplete()) return;

    const auto spot = FindOnTarget<UnlockSpotBase>();
    const auto upgradeSpot = spot.As<BuildingUpgradeSpot>();
    // CanUnlock being true counts as finished here, just as in IsComplete. An upgrade spot stays
    // open until it is both upgraded and finished.
    const bool isSpotOpen = upgradeSpot ? !upgradeSpot->IsUpgraded() || !spot->CanUnlock() : spot && !spot->CanUnlock();
    if (type == Type::ShowOnly || (type == Type::Unlock && isSpotOpen)) target->SetActive(true);
}

// Only an Unlock chapter whose target has a spot can hold the script back here.
bool Chapter::IsComplete() const {
    const auto spot = FindOnTarget<UnlockSpotBase>();
    return type != Type::Unlock || !spot || spot->CanUnlock();
}

// A {} in the message becomes the product name, so "Welcome to {}" greets with it. Literal braces
// must be doubled, and a malformed format makes fmt throw.
std::string Chapter::GetFormattedMessage(const Stage& stage, std::string_view format) {
    return fmt::format(fmt::runtime(format), stage.productName());
}

void Chapter::DisplayWorldArrow(Stage& stage) const {
    stage.DisplayWorldArrow(goalPosition() + ArrowOffset, PromptSeconds);
}

// The offset is taken off because DisplayWorldArrow adds it again: a custom position of p +
// ArrowOffset gives p here and puts the arrow at p + ArrowOffset. Without a custom position the
// target must not be null.
Vector3 Chapter::goalPosition() const {
    return useCustomArrowPosition ? customArrowPosition - ArrowOffset : target->transform().position();
}

// The routine reads this chapter until its end, so the chapter must stay in place that long.
Routine Chapter::CoStartChapter(Ref<Stage> stage) const {
    // This type shows its prompt later, in CoWaitStackAndPickUpResource, once there is something
    // to pick up.
    if (type != Type::StackAndPickUpResource) {
        if (!message.empty()) stage->DisplayMessage(GetFormattedMessage(*stage, message), PromptSeconds);
        if (target) DisplayWorldArrow(*stage);
    }
    // notFocusCamera and the stage's initialization hold back the camera for Unlock only; ShowOnly
    // focuses regardless.
    if (type == Type::ShowOnly || (type == Type::Unlock && !stage->isInitalizing() && !notFocusCamera)) {
        co_await CoShowOnly(stage);
    }
    co_await CoWaitForGoal(stage);
    // The goal's event may not be enough, so completion is checked separately; for Unlock this is
    // the actual wait.
    co_await Until([this] { return IsComplete(); });
    stage->HideMessage();
    stage->HideWorldArrow();
}

// A type without a branch here returns at once. A missing event source is logged and also ends the
// wait, so a wrongly set target does not stall the script.
Routine Chapter::CoWaitForGoal(Ref<Stage> stage) const {
    if (type == Type::PickUpResource) {
        co_await CoWaitPickUpResource(stage);
    } else if (type == Type::StackAndPickUpResource) {
        co_await CoWaitStackAndPickUpResource(stage);
    } else if (type == Type::ReceiveResource) {
        co_await CoWaitForAny(FindOnTarget<IResourceReceiveEvent>(), &IResourceReceiveEvent::onReceiveResourceEvent,
                              stage, "IResourceReceiveEventが見つかりませんでした");
    } else if (type == Type::ProvideStack) {
        co_await CoWaitForAny(FindOnTarget<IStackProvideEvent>(), &IStackProvideEvent::onProvideStackCompleteEvent,
                              stage, "IStackProvideEventが見つかりませんでした");
    } else if (type == Type::CheckoutCashRegister) {
        co_await CoWaitForAny(FindOnTarget<StackCashRegisterBuilding>(),
                              &StackCashRegisterBuilding::onCheckoutCompleteEvent, stage,
                              "StackCashRegisterBuildingが見つかりませんでした");
    }
}

Routine Chapter::CoShowOnly(Ref<Stage> stage) const {
    if (!target) co_return;
    // An empty handle means there is no camera move to await, and a single frame passes instead.
    if (const RoutineHandle focus = stage->FocusAndLock(true, target->transform().position(), Stage::FocusSeconds)) {
        co_await focus;
    } else {
        co_await NextFrame();
    }
}

Routine Chapter::CoWaitPickUpResource(Ref<Stage> stage) const {
    const auto source = FindOnTarget<IResourcePickUpEvent>();
    if (!source) {
        Log::Error("ResourceGeneratorBuildingが見つかりませんでした");
        co_return;
    }
    // The pile was emptied, and the game quit, before the next chapter was stored.
    if (const auto pile = source.As<ResourceObjectSpotBuilding>(); pile && pile->IsEmpty()) co_return;
    // Staff raise the same event, so pick-ups by anybody but the player are ignored.
    co_await CoWaitFor(&source->onPickUpResourceEvent, stage,
                       [](PickUpController& pickUpper, ResourceObject&) { return pickUpper.IsPlayer(); });
}

Routine Chapter::CoWaitStackAndPickUpResource(Ref<Stage> stage) const {
    if (!target) co_return;
    // Waits until the resource lies on the target's stack, so that the player is not sent to fetch
    // what is not there yet. A target without a stack gets its prompt immediately.
    if (const auto holder = FindOnTarget<IResourceStack>()) {
        Log::Info("StackAndPickUpResource: {}にて、id{}が出るのを待つ。", target->name(), resourceId);
        co_await Until([&] { return holder->IsStackResource(resourceId); });
    }
    stage->DisplayMessage(GetFormattedMessage(*stage, message), PromptSeconds);
    stage->DisplayWorldArrow(target->transform().position() + ArrowOffset, PromptSeconds);
    co_await CoWaitPickUpResource(stage);
}

} // namespace VavuroVero
