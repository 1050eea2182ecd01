#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace Tween {
namespace {

using Engine::Math::Pi;

/// In the order of Ease, which lists In, Out and InOut for each.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float top, float height) { return 7.5625f * (t - top / 2.75f) * (t - top / 2.75f) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The halves of an InOut ease run twice as fast, and the springy ones swing wider to make up for it.
float EaseIn(Family family, float t, bool isHalf) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / (isHalf ? 0.45f : 0.3f));
        case Family::Back: {
            const float overshoot = isHalf ? 1.70158f * 1.525f : 1.70158f;
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float progress) {
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    // The default, and by far the commonest.
    if (ease == Ease::OutQuad) return progress * (2 - progress);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, progress, false);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - progress, false);
    return progress < 0.5f ? EaseIn(family, progress * 2, true) / 2 : 1 - EaseIn(family, 2 - progress * 2, true) / 2;
}

} // namespace Tween
