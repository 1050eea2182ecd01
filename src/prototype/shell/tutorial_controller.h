#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Quillmoor {
class SimpleTutorial;
}

namespace Quillmoor::Prototype {

/// Drives the shared hand cursor for one level. Positions are anchored positions on the main canvas.
class TutorialController : public Engine::Behaviour {
public:
    virtual void Init(Engine::Ref<SimpleTutorial> tutorial) { _tutorial = tutorial; }
    /// The base only marks the hint as running.
    virtual void StartTutorial() { _isActive = true; }
    /// Hides the cursor, if this controller's hint is running.
    virtual void Hide();

protected:
    void OnDestroy() override { _tutorial = nullptr; }

    Engine::Ref<SimpleTutorial> _tutorial;

private:
    bool _isActive = false;
};

/// A drag hint that loops for ever.
class HandMoveTutorialController final : public TutorialController {
public:
    static void Describe(Engine::Fields<HandMoveTutorialController>& fields);

    void StartTutorial() override;

private:
    Engine::Vector2 _from{-300, -500};
    Engine::Vector2 _to{100, -500};
    float _duration = 1;
    Ease _ease = Ease::Linear;
};

/// A tap hint, at once or after a delay in real time.
class HandTapTutorialController final : public TutorialController {
public:
    static void Describe(Engine::Fields<HandTapTutorialController>& fields);

    /// A delayed tap still comes after `Hide`, but not once the controller is gone.
    void StartTutorial() override;

private:
    void Tap() const;

    Engine::Vector2 _position;
    float _delay = 0;
    /// Seconds between the cursor's blinks.
    float _duration = 1;
};

} // namespace Quillmoor::Prototype
