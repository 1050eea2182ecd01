#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/characters/controller.h"
#include "game/resources/item_parts.h"
#include "game/resources/resource.h"
#include "toolkit/collections/hash_set_list.h"
#include "toolkit/components/text_wrapper.h"

namespace Engine {
class AudioClip;
class AudioSource;
class ModelInstances;
} // namespace Engine

namespace VavuroVero {

/// Whether a full stack refuses an item.
enum class Capacity { Respect, Ignore };

/// A pile of items in one or more columns. An item is reserved first and lands later; reserved items fill the stack.
class StackController : public Controller, public IResourceKeeper {
public:
    using CustomStackCheckDelegate = std::function<bool(StackController&, StackableObject&)>;

    struct Found {
        Engine::Ref<ResourceObject> resourceObject;
        int index;
    };

    static void Describe(Engine::Fields<StackController>& fields);

    Engine::Event<StackController&, StackableObject&> onWillStackEvent;
    Engine::Event<StackController&, StackableObject&> onStackEvent;
    Engine::Event<StackController&, StackableObject&> onRemoveStackEvent;

    /// Reserves a place.
    bool TryWillStack(StackableObject& stacked, Capacity capacity = Capacity::Respect);
    /// Hops a reserved item onto the pile; it lands when the sequence ends.
    Tween::Sequence PlayStack(StackableObject& stacked);
    void CompleteStack(StackableObject& stacked);

    /// Reserves and lands at once. An item that cannot be piled is refused.
    bool TryStack(StackableObject& stacked, Capacity capacity = Capacity::Respect);
    bool TryStack(ResourceObject& item, Capacity capacity = Capacity::Respect);
    /// Reserves and hops; the handle is empty when the item is refused.
    Tween::Sequence TryStackWithHop(StackableObject& stacked, Capacity capacity = Capacity::Respect);
    Tween::Sequence TryStackWithHop(ResourceObject& item, Capacity capacity = Capacity::Respect);

    /// The same for a building's stack: once the item has landed, characters may take it.
    bool TryOfferWithHop(ResourceObject& item, Capacity capacity = Capacity::Respect, float pickableDelay = 0);

    /// Silently piles a finished item for each saved id, skipping those the stage cannot make. False when one did not
    /// fit.
    bool Restore(std::span<const int> ids, const std::function<void(ResourceObject&)>& onStacked = nullptr,
                 Capacity capacity = Capacity::Respect);
    /// The same, and characters may take them.
    bool RestoreAndOffer(std::span<const int> ids, Capacity capacity = Capacity::Respect);

    /// Does nothing unless the item has landed here.
    void Remove(StackableObject& carriableObject, bool withoutAlign = false);
    void OnTakeaway(StackableObject& stackableObject, StackController&) { Remove(stackableObject); }
    void Consume(IResource& resource) override;
    /// Gives every landed item back to its pool.
    void OnRemoveFromStage() override;

    int maxStack() const { return _maxStack; }
    void SetMaxStack(int maxStack) { _maxStack = maxStack; }
    void SetSoundEnable(bool isEnabled) { _soundEnable = isEnabled; }
    /// From now on the items that land are drawn together, by id, a few layers of a column to a block: a pile of
    /// hundreds then costs the frame no renderer for each.
    void DrawTogether() { _isDrawnTogether = true; }
    void SetCustomStackCheck(CustomStackCheckDelegate check) { _customStackCheck = std::move(check); }
    void RemoveCustomStackCheck() { _customStackCheck = nullptr; }

    /// Items in flight count.
    bool IsMaxStack() const { return _reservedScore >= static_cast<float>(_maxStack); }
    /// These count landed items, from the bottom.
    int Count() const { return _stackedList.Count(); }
    bool HasStack() const { return Count() > 0; }
    bool IsEmpty() const { return Count() == 0; }
    Engine::Ref<StackableObject> TryGetStack(int index) const;
    Engine::Ref<StackableObject> TryGetFirst() const { return TryGetStack(0); }
    Engine::Ref<StackableObject> TryGetLast() const { return TryGetStack(Count() - 1); }
    std::optional<Found> TryGetResourceFromTop(int resourceId) const;
    const std::vector<Engine::Ref<StackableObject>>& GetStacks() const { return _stackedList.list(); }
    const std::vector<Engine::Ref<StackableObject>>& GetReservedStacks() const { return _reservedList.list(); }
    std::span<const Engine::Ref<IResource>> GetResources() const override { return _resources; }
    /// The ids of the landed items and of those in flight. Kept beside the items, so that a save walks no item.
    std::vector<int> GetReservedResourceIds() const;

    /// The top, once everything reserved has landed, of the column that was reserved last.
    Engine::Vector3 GetSimulatedStackTopPosition() const;
    Engine::Vector3 CalculateStackPointsCenter() const;
    void DrawGizmos() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Whether the player's own "MAX", which is shown, would be seen over this one.
    bool IsMaxTextUnderPlayers() const;

    Engine::Transform& carryRoot() const { return _carryRoot ? *_carryRoot : transform(); }
    std::span<const Engine::Vector3> basePoints() const;
    /// Simulating measures the reserved items; otherwise the landed ones are put in their places.
    void Align(bool isSimulate);
    /// The same when the newest item is the only change since the last alignment: the others keep their places.
    void AlignNewest(bool isSimulate);
    /// Hands the landed items from that one on to be drawn together, each with those near it in its column.
    void DrawTogetherFrom(int first);

    Engine::Ref<Engine::Transform> _carryRoot;
    /// The only column when `_carryBasePoints` is empty.
    Engine::Vector3 _carryBasePoint{0, 0, 1};
    std::vector<Engine::Vector3> _carryBasePoints;
    int _maxStack = 10;
    Engine::Ref<Engine::AudioClip> _stackSound;
    float _pitchPerStack = 0.05f;
    Quillmoor::UI::TextWrapper _maxText;

    /// Every landed item is reserved too.
    Quillmoor::HashSetList<Engine::Ref<StackableObject>> _reservedList;
    /// The id of each reserved item, in the same order; none for an item that is no resource. An item's id never
    /// changes.
    std::vector<std::optional<int>> _reservedIds;
    Quillmoor::HashSetList<Engine::Ref<StackableObject>> _stackedList;
    std::vector<Engine::Ref<IResource>> _resources;
    float _reservedScore = 0;
    std::vector<Engine::Vector3> _currentLocalStackTops;
    std::vector<Engine::Vector3> _simuletedLocalStackTops;
    Engine::Ref<Engine::AudioSource> _audioSource;
    CustomStackCheckDelegate _customStackCheck;
    bool _soundEnable = true;
    bool _isDrawnTogether = false;
    /// What draws the items of each id.
    std::map<int, Engine::Ref<Engine::ModelInstances>> _drawers;
};

/// Keeps a stack silent while it lives, for filling it from a save.
class Muted {
public:
    explicit Muted(Engine::Ref<StackController> stack) : _stack(stack) {
        if (_stack) _stack->SetSoundEnable(false);
    }
    Muted(const Muted&) = delete;
    ~Muted() {
        if (StackController* stack = _stack.get()) stack->SetSoundEnable(true);
    }

private:
    Engine::Ref<StackController> _stack;
};

} // namespace VavuroVero
