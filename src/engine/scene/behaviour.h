#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;
class Collider2D;
struct Collision;

enum class Phase { Update, LateUpdate, FixedUpdate };
inline constexpr size_t PhaseCount = 3;

/// A component that acts: it gets the frame's calls and physics contacts, and runs routines.
class Behaviour : public Component {
public:
    enum class Stay { Trigger, Collision };

    /// Runs the routine up to its first wait. It ends when the object is deactivated or this behaviour destroyed, but
    /// not when it is merely disabled. On an inactive object it logs an error and does not start.
    RoutineHandle Run(Routine routine);

    virtual void OnTriggerEnter(Collider&) {}
    // Reaching one of these tells the physics that the class does not listen for it, so that a lasting contact whose
    // sides have no one listening costs no calls. An override must not call them.
    virtual void OnTriggerStay(Collider&) { Ignore(Stay::Trigger); }
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) { Ignore(Stay::Collision); }
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    /// False once a stay of that kind has reached a behaviour of this class that does not override its call.
    bool MayHear(Stay stay) const;
    /// Grows each time a class is found not to listen for a stay, or a component is added anywhere: what was worked
    /// out from MayHear may then be stale.
    static std::uint64_t hearingVersion();
    static void NoteNewComponent();

protected:
    /// Once, at the start of the first frame in which it is running. The three calls below come only after it.
    virtual void OnStart() {}

private:
    friend class Schedule;

    // Private because an override must not call them: reaching one takes the behaviour off that phase for good, so a
    // phase that a class does not use costs it nothing.
    virtual void OnUpdate() { Forgo(Phase::Update); }
    virtual void OnLateUpdate() { Forgo(Phase::LateUpdate); }
    virtual void OnFixedUpdate() { Forgo(Phase::FixedUpdate); }

    void Forgo(Phase phase);
    void Ignore(Stay stay) const;
    void OnRunningChanged() final;
    Behaviour* AsBehaviour() final { return this; }

    static constexpr int Unlisted = -1;
    static constexpr int Forgone = -2;

    bool _isStarted = false;
    /// Its index in each phase's list.
    std::array<int, PhaseCount> _places{Unlisted, Unlisted, Unlisted};
};

} // namespace Engine
