/*
 * Builds one sequence in which pooled images fly out from a point together, pause, and then fly to
 * the destination. Flight times are drawn per image, so they arrive staggered. Each image
 * deactivates itself on arrival, which frees it for the pool.
 */
#include "toolkit/ui/spread_and_collect_animation.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"

namespace Quillmoor {
using namespace Engine;

namespace {

constexpr float RestSeconds = 0.5f;

float DrawFlightSeconds() { return Random::Range(0.15f, 0.35f); }

} // namespace

void SpreadAndCollectAnimation::Describe(Fields<SpreadAndCollectAnimation>& fields) {
    fields.Add("_container", &SpreadAndCollectAnimation::_container);
}

Tween::Sequence SpreadAndCollectAnimation::Play(Ref<Sprite> sprite, const Vector2& fromScreenPosition, int amount,
                                                float minSpreadDistance, float maxSpreadDistance,
                                                const Vector3& worldDestination, std::optional<Vector2> imageSize) {
    const RectTransform& area = RectTransform::Of(_container.container()->gameObject());
    const Vector2 start = area.ScreenToLocal(fromScreenPosition).value_or(Vector2());
    const Tween::Sequence sequence = Tween::Sequence::Create();

    std::vector<Ref<Image>> images;
    for (int i = 0; i < amount; ++i) {
        Image& image = *images.emplace_back(_container.Get());
        image.SetSprite(sprite);
        if (imageSize) image.rectTransform().SetSizeDelta(*imageSize);
        image.transform().SetLocalPosition({start, 0});

        // Only the direction is taken from the random point; the distance is drawn separately, so
        // it stays between the two limits.
        const Vector2 direction = Math::Normalized(Random::InsideUnitCircle());
        const Vector2 end = start + direction * Random::Range(minSpreadDistance, maxSpreadDistance);
        // Inserted at 0, so that all the images leave together and do not queue up.
        sequence.Insert(0, Tween::LocalMove(image.transform(), {end, 0}, DrawFlightSeconds()).SetEase(Ease::OutCubic));
    }

    // The longest outward flight plus the rest: if that flight takes 0.3 seconds, the return
    // starts at 0.8. It is read before the loop because each return flight inserted may lengthen
    // the sequence.
    const float returnTime = sequence.AppendInterval(RestSeconds).duration();
    for (const Ref<Image>& image : images) {
        sequence.Insert(returnTime, Tween::Move(image->transform(), worldDestination, DrawFlightSeconds())
                                        .SetEase(Ease::InCubic)
                                        .OnComplete([image] { image->gameObject().SetActive(false); }));
    }
    return sequence;
}

} // namespace Quillmoor
