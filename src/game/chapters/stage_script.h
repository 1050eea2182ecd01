#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/resources/resource.h"

namespace VavuroVero {

class ProgressSite;
class StackCashRegisterBuilding;
class Stage;
class UnlockSpotBase;

/// A stage's list of chapters. It sits on the stage's object.
class StageScript : public Engine::Behaviour {
public:
    /// One goal: an object, a prompt, and what must happen there.
    struct Chapter {
        enum class Type {
            None,
            Unlock,
            ShowOnly,
            Progress,
            PickUpResource,
            ReceiveResource,
            StackAndPickUpResource,
            ProvideStack,
            CheckoutCashRegister
        };

        static void Describe(Engine::Fields<Chapter>& fields);

        Chapter& SetChapterType(Type newType);
        Chapter& SetCustomArrowPosition(const Engine::Vector3& position);
        bool TryReplaceTarget(Engine::SceneObject& from, Engine::SceneObject& to);

        /// Hides a target that the chapter reveals, and `Appear` shows it unless it is done with.
        void Init(const Stage& stage);
        void Appear(const Stage& stage) const;
        bool IsComplete() const;

        static std::string GetFormattedMessage(const Stage& stage, std::string_view format);
        void DisplayWorldArrow(Stage& stage) const;
        /// Where the goal is reached: under the world arrow.
        Engine::Vector3 goalPosition() const;
        /// Ends when the goal is reached.
        Engine::Routine CoStartChapter(Engine::Ref<Stage> stage) const;

        Type type = Type::None;
        Engine::Ref<Engine::SceneObject> target;
        /// "{0}" stands for the product's name; empty for no prompt.
        std::string message;
        /// What a `StackAndPickUpResource` chapter waits for.
        int resourceId = 0;
        bool useCustomArrowPosition = false;
        Engine::Vector3 customArrowPosition;
        bool notFocusCamera = false;

    private:
        template <class T>
        Engine::Ref<T> FindOnTarget() const {
            return target ? target->Find<T>() : nullptr;
        }
        Engine::Routine CoShowOnly(Engine::Ref<Stage> stage) const;
        Engine::Routine CoWaitPickUpResource(Engine::Ref<Stage> stage) const;
        Engine::Routine CoWaitStackAndPickUpResource(Engine::Ref<Stage> stage) const;
        Engine::Routine CoWaitForGoal(Engine::Ref<Stage> stage) const;
    };

    /// A target that wants to know that a chapter has it.
    class IInitChapter {
    public:
        virtual ~IInitChapter() = default;
        virtual void Init(Chapter& chapter) = 0;
    };

    static void Describe(Engine::Fields<StageScript>& fields);

    virtual void BuildChapters() = 0;
    virtual bool IsEnableDestinationButton(int chapterIndex) const { return chapterIndex < std::ssize(_chapters); }
    /// From then on the timed rewards appear.
    virtual bool IsPlayerUpgradeUnlocked() const { return false; }
    /// The size of the next customer's order.
    virtual std::optional<int> TryOverrideCashRegisterCustomerRequest(int /*chapterIndex*/,
                                                                      const StackCashRegisterBuilding&) const {
        return std::nullopt;
    }

    std::span<const Chapter> chapters() const { return _chapters; }
    /// Null outside the list.
    const Chapter* TryGetChapter(int index) const;
    /// The index of the first chapter with that target.
    std::optional<int> TryGetChapter(const Engine::SceneObject& target) const;
    /// Hides what later chapters reveal.
    void InitChapter(const Stage& stage, int chapterIndex);
    bool TryReplaceTargets(Engine::SceneObject& from, Engine::SceneObject& to);

    // Each of these gives the new chapter, which stays valid until the next is added.
    void ClearChapters() { _chapters.clear(); }
    Chapter& AddChapter(Chapter chapter) { return _chapters.emplace_back(std::move(chapter)); }
    Chapter& AddChapter(const UnlockSpotBase& spot, std::string message);
    Chapter& AddChapter(const ProgressSite& progressSite, std::string message);
    Chapter& AddChapterResourcePickUp(const IResourcePickUpEvent& pickUpEvent, std::string message);
    Chapter& AddChapterResourceReceive(const IResourceReceiveEvent& receiver, std::string message);
    Chapter& AddChapterCheckoutCashRegister(const StackCashRegisterBuilding& building, std::string message);
    Chapter& AddChapterStackProvide(const IStackProvideEvent& provider, std::string message);
    template <class T>
    requires std::derived_from<T, IResourceStack> && std::derived_from<T, IResourcePickUpEvent> Chapter&
    AddChapterResourceStackAndPickUpResource(const T& target, int resourceId, std::string message) {
        return AddChapter({Chapter::Type::StackAndPickUpResource, target.gameObject(), std::move(message), resourceId});
    }

protected:
    std::vector<Chapter> _chapters;
};

/// How far above its goal the world arrow stands.
inline constexpr Engine::Vector3 ArrowOffset{0, 3, 0};

} // namespace VavuroVero
