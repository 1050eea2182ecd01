#pragma once

#include <vector>

#include "behaviours/kickers/key_down_kicker.h"

namespace Quillmoor {

/// A timeline of key presses, started by its own key, that it passes to every registered kicker when their times come.
/// It is never registered itself, so no timeline starts another.
class KickerScript final : public KeyDownKicker {
public:
    struct Timeline {
        static void Describe(Engine::Fields<Timeline>& fields);

        /// Seconds after the timeline's key.
        float time = 1;
        Engine::Key key = Engine::Key::T;
    };

    static void Describe(Engine::Fields<KickerScript>& fields);

    /// Orders the entries by time, keeping the order of equal times.
    void Sort();
    static void TryEmulateAll(Engine::Key key, UpdateType updateType);

private:
    bool _managed() const override { return false; }
    void OnPressKey() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

    /// Presses the keys of the entries whose times lie in [from, from + length).
    void EmulateWindow(float from, float length, UpdateType updateType) const;

    std::vector<Timeline> _timelines;
    float _time = 0;
    float _fixedTime = 0;
    bool _isRun = false;
};

} // namespace Quillmoor
