#pragma once

#include "engine/content/fields_fwd.h"
#include "engine/core/time.h"

namespace Quillmoor {

/// A timer that tells when its interval has run out. Time beyond that moment is not carried over.
class IntervalChecker {
public:
    static void Describe(Engine::Fields<IntervalChecker>& fields);

    IntervalChecker() = default;
    explicit IntervalChecker(float seconds, bool isResetManually = false, float jitter = 0);

    /// Each lets time pass, and tells whether the checker is due.
    bool Update(float deltaTime);
    bool Update() { return Update(Engine::Time::deltaTime()); }
    bool FixedUpdate() { return Update(Engine::Time::fixedDeltaTime); }

    void Reset() { nextRemainTime = interval + CalcJitter(); }
    /// Makes the next update report that it is due.
    void Full() { nextRemainTime = 0; }

    float CalcJitter() const;
    /// From 0 just after a reset to 1 when it is due.
    float GetRemainNormalized() const;

    float interval = 0;
    /// Up to this much, of either sign, is added to each interval.
    float intervalJitter = 0;
    float nextRemainTime = 0;
    /// It stays due until `Reset`.
    bool manualReset = false;
};

} // namespace Quillmoor
