/*
 * Sets the alphas of a line, or tweens its alphas or points. Both tweens restore a copy taken at
 * their creation before applying each step, so rounding never builds up and other changes to the
 * same gradient or points are overwritten.
 */
#include "utils/lines.h"

#include "engine/graphics/line_renderer.h"

namespace Utils {
using namespace Engine;

void SetAlphas(LineRenderer& line, float alpha) {
    for (Gradient::AlphaKey& key : line.gradient.alphaKeys) key.alpha = alpha;
}

Tween::Handle DOFade(LineRenderer& line, float to, float duration) {
    const auto fade = [target = Ref(line), start = line.gradient, to](float progress) {
        target->gradient = start;
        // The reset makes `key.alpha` the starting value: keys 1 and 0.5 fading to 0 stand at 0.5
        // and 0.25 halfway.
        for (Gradient::AlphaKey& key : target->gradient.alphaKeys) key.alpha = Math::Lerp(key.alpha, to, progress);
    };
    return Tween::Between(0.0f, 1.0f, duration, fade).SetTarget(line);
}

Tween::Handle DOScale(LineRenderer& line, const Vector3& center, float end, float duration) {
    const auto resize = [target = Ref(line), start = line.positions, center](float scale) {
        target->positions = start;
        for (Vector3& point : target->positions) point = Math::LerpUnclamped(center, point, scale);
    };
    return Tween::Between(1.0f, end, duration, resize).SetTarget(line);
}

} // namespace Utils
