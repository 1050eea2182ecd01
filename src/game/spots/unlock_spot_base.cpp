/*
 * Collects a price in resources, unit by unit, and calls Unlock when the last one lands. Receive
 * reserves a unit when it sets off and CompleteReceive books it as paid on landing; the gap
 * between the two is what is in flight. Paid amounts live in the shared record, reserved ones only
 * in the spot. Init binds the record and the stage, and has to come before units are received.
 */
#include "game/spots/unlock_spot_base.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/resources/resource_provider.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void UnlockSpotBase::Describe(Fields<UnlockSpotBase>& fields) {
    fields.Add("_id", &UnlockSpotBase::_id);
    fields.Add("_required", &UnlockSpotBase::_required);
    fields.Add("_label", &UnlockSpotBase::_label);
    fields.Add("_outline", &UnlockSpotBase::_outline);
    fields.Add("_gauge", &UnlockSpotBase::_gauge);
    fields.Add("_requireFormat", &UnlockSpotBase::_requireFormat);
    fields.Add("_receiveSound", &UnlockSpotBase::_receiveSound);
    fields.Add("_labelWithIconPool", &UnlockSpotBase::_labelWithIconPool);
}

void UnlockSpotBase::OnEnable() {
    // An object without a parent keeps id 0. Inactive spots are searched too, so with ids 4 and 9
    // in the scenes this one takes 10.
    if (_id != 0 || !transform().parent()) return;
    int largest = 0;
    for (const auto& spot : FindAllInScenes<UnlockSpotBase>(Include::Inactive)) largest = std::max(largest, spot->_id);
    _id = SaturatingSum(largest, 1);
    Log::Info("{}のidが設定されていなかったので、{}を設定しました。", name(), _id);
}

bool UnlockSpotBase::hasUnitsInFlight() const {
    return std::ranges::any_of(_required, [&](const auto& price) { return CountInFlight(price.key) != 0; });
}

// Compares the state before and after: going from 0 units in flight to 1 reports true, from 1 to 2
// nothing, and from 1 to 0 false.
template <class Change>
void UnlockSpotBase::TellFlight(Change change) {
    const bool hadUnitsInFlight = hasUnitsInFlight();
    change();
    if (hasUnitsInFlight() != hadUnitsInFlight && _stage) _stage->NoteUnitsInFlight(!hadUnitsInFlight);
}

void UnlockSpotBase::Init(Stage& stage, std::shared_ptr<Data> data) {
    _defaultScale = transform().localScale();
    // Whatever this spot told another stage stays there.
    if (_stage != &stage) _stage = {};
    TellFlight([&] {
        _data = std::move(data);
        for (const auto& [id, amount] : _required) {
            // A negative amount would push the missing units above the price.
            if (paid(id) < 0) _data->resources.Set(id, 0);
        }
        // Units still in the air are forgotten, as reserved starts level with paid.
        _reserved = _data->resources;
    });
    _stage = stage;
    UpdateGauge();
    UpdateLabel();
    // Comes after the stage is set, since Unlock may use it. This path adds no progress, unlike
    // the unlock in CompleteReceive.
    CanUnlock() ? Unlock(true) : HideUnlockTarget();
}

UnlockSpotBase& UnlockSpotBase::SetId(int id) {
    _id = id;
    return *this;
}

UnlockSpotBase& UnlockSpotBase::SetRequired(const Amounts& required) {
    // Only ids in the price count as in flight, so a new price alone can change the answer.
    TellFlight([&] { _required = required; });
    return *this;
}

bool UnlockSpotBase::CanUnlock() const {
    // An empty price counts as paid.
    return std::ranges::all_of(_required, [&](const auto& price) { return paid(price.key) >= price.value; });
}

float UnlockSpotBase::GetProgress() const {
    double sum = 0;
    for (const auto& [id, amount] : _required) sum += paid(id);
    // With 10 and 30 required and 10 paid of each, this gives 20 / 40 = 0.5. A total of 0 gives 1.
    return TotalOf(_required) > 0 ? static_cast<float>(sum / TotalOf(_required)) : 1;
}

int UnlockSpotBase::GetRequiredMoney() const { return AmountOf(_required, Const::MoneyResourceID); }

void UnlockSpotBase::UpdateGauge() {
    if (_gauge) _gauge->SetFillAmount(GetProgress());
}

void UnlockSpotBase::UpdateLabel() {
    const bool usesText = _label.HasInstance() && _label.gameObject().isActiveSelf();
    if (!usesText) _labelWithIconPool.CollectAll();
    std::string text;
    for (const auto& [id, amount] : _required) {
        const int missing = std::max(amount - paid(id), 0);
        if (usesText) {
            text += (text.empty() ? "" : "\n") +
                    fmt::format(fmt::runtime(_requireFormat), _stage->GetResourceIconTag(id), missing);
        } else if (_labelWithIconPool.prefab()) {
            _labelWithIconPool.Get()->SetIcon(_stage->LoadResourceIcon(id)).SetText(std::to_string(missing));
        }
    }
    if (usesText) _label.SetText(text);
}

void UnlockSpotBase::Receive(int resourceId) {
    if (_required.ContainsKey(resourceId)) TellFlight([&] { AddAmount(_reserved, resourceId, 1); });
}

float UnlockSpotBase::Open(ResourceProvider& provider) {
    constexpr float OpenSeconds = 0.1f;
    // A provider is listed once, so in Close an empty list means that nobody is left inside.
    if (!provider.IsPlayer() || std::ranges::find(_providers, Ref(provider)) != _providers.end()) return 0;
    _providers.emplace_back(provider);
    ScaleTo(1.2f, OpenSeconds);
    return OpenSeconds;
}

void UnlockSpotBase::Close(ResourceProvider& provider) {
    if (std::erase(_providers, Ref(provider)) > 0 && _providers.empty()) ScaleTo(1, 0.25f);
}

void UnlockSpotBase::ScaleTo(float factor, float duration) {
    // An older scale tween would keep pulling towards its own target.
    Tween::Kill(transform());
    Tween::Scale(transform(), _defaultScale * factor, duration);
}

void UnlockSpotBase::CompleteReceive(IResource& resource) {
    // Read before the unit is booked, so only the landing that completes the price unlocks the
    // spot.
    const bool wasPaid = CanUnlock();
    if (_required.ContainsKey(resource.id())) TellFlight([&] { AddAmount(_data->resources, resource.id(), 1); });
    _stage->PlayOneShot(_receiveSound);
    HideIfBehaviour(resource);
    UpdateGauge();
    UpdateLabel();
    if (wasPaid || !CanUnlock() || !gameObject().isActiveSelf()) return;
    Unlock(false);
    if (addProgressOnProgressComplete()) _stage->OnCompleteProgress(*this);
}

int UnlockSpotBase::GetReceivableAmount() const {
    int total = 0;
    for (const auto& [id, amount] : _required) total = SaturatingSum(total, GetReceivableAmount(id));
    return total;
}

int UnlockSpotBase::GetReceivableAmount(int resourceId) const {
    if (!_required.ContainsKey(resourceId)) return 0;
    // With 10 required, 4 paid and 6 reserved, 4 more may set off; counting only the paid ones
    // would let 6 come.
    return std::max(_required.at(resourceId) - std::max(paid(resourceId), AmountOf(_reserved, resourceId)), 0);
}

} // namespace VavuroVero
