/*
 * Builds tweens whose callbacks write to a transform or to a shared list of points. The start
 * value is taken when the tween is made, except in the jump, which reads its start again as it
 * begins. The callers keep the results in slots, which Kill and KillAndNew empty or refill.
 */
#include "utils/tweens.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/transform.h"

namespace Utils {
using namespace Engine;

void Kill(Tween::Handle& slot) {
    // The slot is emptied first, so whatever runs during the kill already finds it empty.
    const Tween::Handle tween = std::exchange(slot, {});
    if (tween.isPlaying()) tween.Kill();
}

Tween::Sequence KillAndNew(Tween::Sequence& slot) {
    Kill(slot);
    slot = Tween::Sequence::Create();
    return slot;
}

Tween::Sequence DOMoveWithJumpByHighestPoint(Transform& transform, const Vector3& to, float duration, float jumpHeight,
                                             Ease upEase, Ease downEase) {
    const Vector3 from = transform.position();
    Vector3 apex = Math::Lerp(from, to, 0.5f);
    // Fixed at the call and not worked out again when the jump begins: heights 1 and 3 with a jump
    // of 2 give an apex at 5.
    apex.y = std::max(from.y, to.y) + jumpHeight;

    // One tween for both halves, which sets the position once a frame. The rise starts from wherever the item is when
    // the jump begins, and the fall from the apex.
    const auto start = std::make_shared<Vector3>(from);
    // The pointer lets this getter hand the start to the other closure. Its 0 makes the progress
    // run from 0 to 1.
    const auto begin = [target = Ref(transform), start] {
        *start = target->position();
        return 0.0f;
    };
    const auto move = [target = Ref(transform), start, apex, to, upEase, downEase](float progress) {
        const bool isRising = progress < 0.5f;
        // In the fall, low is the apex and high the landing point. Progress 0.75 gives half 0.5,
        // midway down; exactly 0.5 gives the apex itself.
        const Vector3& low = isRising ? *start : apex;
        const Vector3& high = isRising ? apex : to;
        const float half = isRising ? progress * 2 : progress * 2 - 1;
        Vector3 at = Math::LerpUnclamped(low, high, half);
        at.y = Math::LerpUnclamped(low.y, high.y, Tween::Evaluate(isRising ? upEase : downEase, half));
        target->SetPosition(at);
    };
    const Tween::Sequence jump = Tween::Sequence::Create();
    jump.Append(Tween::To(begin, move, 1.0f, duration).SetEase(Ease::Linear).SetTarget(transform));
    return jump;
}

Tween::Handle DOMove(Transform& transform, const Vector3& to, float duration, Ease easeX, Ease easeY, Ease easeZ) {
    const auto move = [=, target = Ref(transform), from = transform.position()](float progress) {
        const Vector3 shares{Tween::Evaluate(easeX, progress), Tween::Evaluate(easeY, progress),
                             Tween::Evaluate(easeZ, progress)};
        target->SetPosition(from + (to - from) * shares);
    };
    return Tween::Between(0.0f, 1.0f, duration, move).SetTarget(transform);
}

Tween::Handle DOForward(Transform& transform, const Vector3& forward, float duration) {
    const auto turn = [target = Ref(transform)](const Vector3& direction) {
        target->SetForward(Math::Normalized(direction));
    };
    return Tween::Between(transform.forward(), forward, duration, turn).SetTarget(transform);
}

Tween::Handle DOScale(std::shared_ptr<std::vector<Vector3>> points, const Vector3& center, float end, float duration) {
    if (!points) throw std::invalid_argument("There is no list of points to scale.");
    // The copy in start keeps each step from compounding the one before: a point 4 away from the
    // centre is 2 away at scale 0.5, however many steps came earlier. Points added later are left
    // alone, and removed ones are skipped.
    return Tween::Between(1.0f, end, duration, [points, center, start = *points](float scale) {
        for (std::size_t i = 0; i < std::min(points->size(), start.size()); ++i) {
            (*points)[i] = Math::LerpUnclamped(center, start[i], scale);
        }
    });
}

} // namespace Utils
