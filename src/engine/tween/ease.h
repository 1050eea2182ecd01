#pragma once

/// The shape of a tween's progress. In starts slowly, Out ends slowly.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

namespace Tween {

/// Exactly 0 at 0 and before, exactly 1 at 1 and after. Back and Elastic leave that range in between.
float Evaluate(Ease ease, float progress);

} // namespace Tween
