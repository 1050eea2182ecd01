#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "prototype/ranking/player_ranking_item.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Engine {
class Texture;
}

namespace Quillmoor::Prototype {

/// Finds opponents, or seems to: the player's row and then made-up opponents slide in one after another.
class PlayerMatching final : public Engine::Behaviour {
public:
    /// The row's index, rank, flag and name, as it arrives.
    using OnSlideIn = std::function<void(int index, int rank, Engine::Ref<Engine::Texture> flag, std::string name)>;

    static void Describe(Engine::Fields<PlayerMatching>& fields);

    /// Rows arrive 0.6 s in and every 0.5 s after; the routine ends with the last. The first row is the player's.
    Engine::Routine CoPlay(int myPlayerRank, std::string myPlayerFlagTextureName, std::string myPlayerName,
                           int playerCount, OnSlideIn onSlideIn);

private:
    ActivePoolingContainer<PlayerRankingItem> _itemPool;
    Engine::Vector2 _slideInStartAnchorPosition{1000, 0};
};

} // namespace Quillmoor::Prototype
