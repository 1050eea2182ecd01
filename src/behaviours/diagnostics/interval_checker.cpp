/*
 * Counts the remaining time down and reports when none is left, then restarts by itself or stays
 * due until reset by hand.
 */
#include "behaviours/diagnostics/interval_checker.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"

namespace Quillmoor {
using namespace Engine;

void IntervalChecker::Describe(Fields<IntervalChecker>& fields) {
    fields.Add("interval", &IntervalChecker::interval);
    fields.Add("intervalJitter", &IntervalChecker::intervalJitter);
    fields.Add("nextRemainTime", &IntervalChecker::nextRemainTime);
    fields.Add("manualReset", &IntervalChecker::manualReset);
}

IntervalChecker::IntervalChecker(float seconds, bool isResetManually, float jitter)
    : interval(seconds), intervalJitter(jitter), manualReset(isResetManually) {
    // Draws the first interval. A default-made checker has no time left and is due at its first
    // update.
    Reset();
}

bool IntervalChecker::Update(float deltaTime) {
    nextRemainTime -= deltaTime;
    const bool isDue = nextRemainTime <= 0;
    if (isDue && !manualReset) Reset();
    return isDue;
}

float IntervalChecker::CalcJitter() const {
    // A jitter of 0.5 draws from 0 to 0.5, and −0.5 from −0.5 to 0.
    return intervalJitter == 0 ? 0 : Random::Range(std::min(0.0f, intervalJitter), std::max(0.0f, intervalJitter));
}

float IntervalChecker::GetRemainNormalized() const {
    if (interval == 0) return nextRemainTime > 0 ? 0 : 1;
    // An interval of 4 with 1 left gives 0.75. Jitter can lift the remaining time above the
    // interval, hence the clamp.
    return Math::Clamp01(1 - nextRemainTime / interval);
}

} // namespace Quillmoor
