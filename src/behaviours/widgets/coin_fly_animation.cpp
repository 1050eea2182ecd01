/*
 * Takes coins from a pool, sets them all on one point of the canvas and gives each a sequence of
 * its own. Play converts the world point once and starts the flights; Fly builds one flight and
 * switches the coin off at its end. The rests grow from coin to coin, so the last flight started
 * is also the last to end, and only its handle gets the completion callback.
 */
#include "behaviours/widgets/coin_fly_animation.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/math/random.h"

namespace Quillmoor {
using namespace Engine;

namespace {

constexpr float MoveSeconds = 0.25f;
constexpr float RestSeconds = 0.5f;
constexpr float StaggerSeconds = 0.025f;

} // namespace

void CoinFlyAnimation::Describe(Fields<CoinFlyAnimation>& fields) {
    fields.Add("_coinPool", &CoinFlyAnimation::_coinPool);
    fields.Add("_minScatterDistance", &CoinFlyAnimation::_minScatterDistance);
    fields.Add("_maxScatterDistance", &CoinFlyAnimation::_maxScatterDistance);
    fields.Add("_flyDestination", &CoinFlyAnimation::_flyDestination);
}

void CoinFlyAnimation::Play(int amount, const Vector3& worldPosition, std::function<void()> onComplete,
                            Ref<Camera> camera) {
    if (amount <= 0) return;
    const Vector2 screenPoint = (camera ? camera : Camera::Main())->WorldToScreenPoint(worldPosition);
    const RectTransform& frame = RectTransform::Of(_coinPool.container()->parent()->gameObject());
    // Without a local point the coins start at (0, 0).
    const Vector2 start = frame.ScreenToLocal(screenPoint).value_or(Vector2());

    Tween::Handle flight;
    for (int i = 0; i < amount; ++i) {
        const Ref<Graphic> coin = _coinPool.Get();
        coin->transform().SetLocalPosition({start, 0});
        // Five coins rest for 0.5 to 0.6 seconds, so the last flight takes 0.25 + 0.6 + 0.25 = 1.1
        // seconds.
        flight = Fly(*coin, RestSeconds + StaggerSeconds * static_cast<float>(i));
    }
    flight.OnComplete(std::move(onComplete));
}

Tween::Handle CoinFlyAnimation::Fly(Graphic& coin, float restSeconds) const {
    const Vector3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
    const Vector3 scatter = direction * Random::Range(_minScatterDistance, _maxScatterDistance);
    // Used as a local position for the coin too, so both need parents with the same local space.
    const Vector3 destination = _flyDestination->transform().localPosition();
    return Tween::Sequence::Create()
        .Append(Tween::LocalMove(coin.transform(), scatter, MoveSeconds).SetRelative().SetEase(Ease::OutCubic))
        .AppendInterval(restSeconds)
        .Append(Tween::LocalMove(coin.transform(), destination, MoveSeconds).SetEase(Ease::InCubic))
        .AppendCallback([object = Ref(coin.gameObject())] { object->SetActive(false); })
        .SetTarget(coin);
}

} // namespace Quillmoor
