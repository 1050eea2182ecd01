#pragma once

#include <memory>
#include <string>

#include "game/hud/label_with_icon.h"
#include "game/resources/resource_receiver.h"
#include "game/stage/progress_target.h"
#include "game/stage/records.h"
#include "toolkit/components/qm_behaviour.h"
#include "toolkit/components/text_wrapper.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Engine {
class AudioClip;
class Image;
} // namespace Engine

namespace VavuroVero {

class Stage;

/// A marked area that takes resources from a player who stands still in it, and does something once it is paid in full.
/// For each id of the price, paid <= reserved <= required.
class UnlockSpotBase : public Quillmoor::QmBehaviour,
                       public IResourceReceiver,
                       public IProgressTarget,
                       public IReceivableResourceAmount {
public:
    using Data = UnlockSpotData;

    static void Describe(Engine::Fields<UnlockSpotBase>& fields);

    /// A spot that the record shows as paid unlocks again, silently.
    virtual void Init(Stage& stage, std::shared_ptr<Data> data);
    virtual void Unlock(bool isSilent) = 0;
    virtual void HideUnlockTarget() = 0;
    virtual bool IsUnlocked() const = 0;

    int id() const { return _id; }
    UnlockSpotBase& SetId(int id);
    const Amounts& required() const { return _required; }
    UnlockSpotBase& SetRequired(const Amounts& required);

    /// Paid in full.
    bool CanUnlock() const;
    /// The share that is paid.
    float GetProgress() const;
    int GetRequiredMoney() const;
    /// Units of that id that have left their giver and have yet to land.
    int CountInFlight(int resourceId) const { return AmountOf(_reserved, resourceId) - paid(resourceId); }
    /// The stars that its record proves to have been earned.
    virtual int provenStars() const { return !_required.empty() && CanUnlock() ? _addProgressAmount : 0; }

    void UpdateGauge();
    virtual void UpdateLabel();

    bool CanReceive(int id) const override { return _data && GetReceivableAmount(id) > 0; }
    void Receive(int resourceId) override;
    float Open(ResourceProvider& provider) override;
    void CompleteReceive(IResource& resource) override;
    void Close(ResourceProvider& provider) override;
    bool IsNeedStopWhenProvide() const override { return true; }
    int GetReceivableAmount() const override;
    int GetReceivableAmount(int resourceId) const override;

    int addProgressAmount() const override { return _addProgressAmount; }
    void SetAddProgressAmount(int stars) { _addProgressAmount = stars; }
    bool IsComplete() const override { return CanUnlock(); }

protected:
    /// A spot without an id takes a free one.
    void OnEnable() override;
    virtual bool addProgressOnProgressComplete() const { return true; }

    Quillmoor::UI::TextWrapper _label;
    /// Shown in place of the label when that is switched off.
    Quillmoor::ActivePoolingContainer<LabelWithIcon> _labelWithIconPool;
    Engine::Ref<Stage> _stage;

private:
    int paid(int resourceId) const { return _data ? AmountOf(_data->resources, resourceId) : 0; }
    bool hasUnitsInFlight() const;
    /// Tells the stage when `change` leaves units in flight where there were none, or none where there were.
    template <class Change>
    void TellFlight(Change change);
    void ScaleTo(float factor, float duration);

    int _id = 0;
    /// The price.
    Amounts _required;
    Engine::Ref<Engine::Image> _outline;
    Engine::Ref<Engine::Image> _gauge;
    /// One line of the label: the resource's icon, and the units that are missing.
    std::string _requireFormat = "{0} x {1}";
    Engine::Ref<Engine::AudioClip> _receiveSound;

    int _addProgressAmount = 3;
    std::shared_ptr<Data> _data;
    Amounts _reserved;
    Engine::Vector3 _defaultScale{1};
    /// The player's providers that are inside.
    std::vector<Engine::Ref<ResourceProvider>> _providers;
};

} // namespace VavuroVero
