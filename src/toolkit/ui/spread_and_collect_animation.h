#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Quillmoor {

/// Bursts images out of a point of an overlay canvas, lets them rest, and flies them to a destination.
class SpreadAndCollectAnimation final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SpreadAndCollectAnimation>& fields);

    /// The distances are in the container's units. Without `imageSize` each image keeps the size it last had.
    /// The sequence ends when the last image arrives.
    Tween::Sequence Play(Engine::Ref<Engine::Sprite> sprite, const Engine::Vector2& fromScreenPosition, int amount,
                         float minSpreadDistance, float maxSpreadDistance, const Engine::Vector3& worldDestination,
                         std::optional<Engine::Vector2> imageSize = {});

private:
    ActivePoolingContainer<Engine::Image> _container;
};

} // namespace Quillmoor
