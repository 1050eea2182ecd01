#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Performs one action when its key goes down, in the phases that its class chooses. Live kickers sit in a registry
/// through which a timeline presses their keys for them.
class KeyDownKicker : public Engine::Behaviour {
public:
    /// The phase in which a key is read.
    enum class UpdateType { Update, LateUpdate, FixedUpdate };

    static void Describe(Engine::Fields<KeyDownKicker>& fields);

    /// Every kicker that has started and is not destroyed, in the order they started.
    static const std::vector<Engine::Ref<KeyDownKicker>>& _kickers();
    /// Empties the registry. Each engine starts with an empty one anyway.
    static void Init();

    Engine::Key key() const { return _key; }

    /// Acts when the key went down in this frame, and tells whether it did.
    virtual bool ProcessKeyDown();
    /// Acts as if `key` had gone down, when it is this kicker's key and `updateType` one of its phases. The kicker's
    /// object need not be active.
    virtual bool TryEmulateKey(Engine::Key key, UpdateType updateType);
    bool IsUpdateTiming(UpdateType updateType) const;

protected:
    virtual bool _managed() const { return true; }
    virtual bool _runUpdate() const { return false; }
    virtual bool _runLateUpdate() const { return true; }
    virtual bool _runFixedUpdate() const { return false; }

    virtual void OnPressKey() = 0;

    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

    Engine::Key _key = Engine::Key::T;
};

} // namespace Quillmoor
