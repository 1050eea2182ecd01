#include "utils/tweens.h"

#include <stdexcept>

#include "engine/scene/transform.h"

namespace Utils {
using namespace Engine;

namespace {

void AppendLeg(const Tween::Sequence& sequence, Transform& transform, const Vector3& to, float seconds, Ease easeY) {
    sequence.Append(Tween::MoveAxis(transform, 0, to.x, seconds).SetEase(Ease::Linear));
    sequence.Join(Tween::MoveAxis(transform, 1, to.y, seconds).SetEase(easeY));
    sequence.Join(Tween::MoveAxis(transform, 2, to.z, seconds).SetEase(Ease::Linear));
}

} // namespace

void Kill(Tween::Handle& slot) {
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
    apex.y = std::max(from.y, to.y) + jumpHeight;

    const Tween::Sequence jump = Tween::Sequence::Create();
    AppendLeg(jump, transform, apex, duration / 2, upEase);
    AppendLeg(jump, transform, to, duration / 2, downEase);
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
    return Tween::Between(1.0f, end, duration, [points, center, start = *points](float scale) {
        for (std::size_t i = 0; i < std::min(points->size(), start.size()); ++i) {
            (*points)[i] = Math::LerpUnclamped(center, start[i], scale);
        }
    });
}

} // namespace Utils
