/*
 * Brings in a group of pooled rows one by one and reports each as it lands. The rows of an earlier
 * run go back to the pool first. All the slides are created at once with growing delays, so the
 * routine has only the last one to wait for.
 */
#include "prototype/ranking/player_matching.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float SlideSeconds = 0.35f;
constexpr float FirstDelaySeconds = 0.25f;
constexpr float StaggerSeconds = 0.5f;
constexpr int HighestOpponentRank = 9998;

} // namespace

void PlayerMatching::Describe(Fields<PlayerMatching>& fields) {
    fields.Add("_itemPool", &PlayerMatching::_itemPool);
    fields.Add("_slideInStartAnchorPosition", &PlayerMatching::_slideInStartAnchorPosition);
}

Routine PlayerMatching::CoPlay(int myPlayerRank, std::string myPlayerFlagTextureName, std::string myPlayerName,
                               int playerCount, OnSlideIn onSlideIn) {
    _itemPool.CollectAll();
    const Ref<PlayerRankingItem> mine = _itemPool.Get();
    mine->Prepare(myPlayerRank, myPlayerFlagTextureName, false, myPlayerName, 0);

    Tween::Handle last;
    for (int i = 0; i < playerCount; ++i) {
        Ref<PlayerRankingItem> row = mine;
        if (i > 0) {
            row = _itemPool.Get();
            row->PrepareForNpc(Random::Range(1, HighestOpponentRank + 1), 0);
        }
        // Row i sets off at 0.25 + 0.5 * i seconds and lands 0.35 later, so row 2 leaves at 1.25
        // and arrives at 1.6.
        last = row->SlideIn(_slideInStartAnchorPosition, SlideSeconds)
                   .SetEase(Ease::OutBack)
                   .SetDelay(StaggerSeconds * static_cast<float>(i) + FirstDelaySeconds)
                   .OnComplete([onSlideIn, i, row] {
                       // Runs on arrival, so it checks that the row still exists and reads what it
                       // shows by then.
                       if (onSlideIn && row) onSlideIn(i, row->rankNumber(), row->flagTexture(), row->playerName());
                   });
    }
    co_await last;
}

} // namespace Quillmoor::Prototype
