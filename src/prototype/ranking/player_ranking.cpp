/*
 * Scrolls a ranking of any length with a fixed number of pooled rows. `Prepare` fills the rows
 * around the player and centres the player's own. After that, each late update sorts the rows into
 * those in the mask, above it and below it, and gives the ones outside the next ranks at the other
 * end. Entries are kept by rank apart from the rows, so an opponent who scrolls away and back is
 * the same one. Until `Prepare` has run the item count is 0, and a rebuild takes no rows.
 */
#include "prototype/ranking/player_ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/layout_groups.h"
#include "prototype/ranking/player_name.h"
#include "prototype/ranking/texture_bundle.h"
#include "utils/rect_transforms.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float ScrollSeconds = 2;
constexpr int FirstRank = 1;

} // namespace

void PlayerRanking::Describe(Fields<PlayerRanking>& fields) {
    fields.Add("_itemPool", &PlayerRanking::_itemPool);
    fields.Add("_mask", &PlayerRanking::_mask);
    fields.Add("_layout", &PlayerRanking::_layout);
    fields.Add("testRank", &PlayerRanking::testRank);
    fields.Method("Rebuild", &PlayerRanking::Rebuild);
    fields.Method("LogItemPositions", &PlayerRanking::LogItemPositions);
    fields.Method("ScrollFortyDown", &PlayerRanking::ScrollFortyDown);
}

void PlayerRanking::Prepare(int playerRank, std::string playerFlagTextureName, bool canEditName, std::string playerName,
                            int score, int itemCount) {
    _itemPool.CollectAll();
    _rankingPlayers.clear();
    // Half the rows go above the player: rank 50 with 20 rows starts at 40. Rank 5 would start at
    // -5, and starts at 1 instead.
    _headRank = std::max(FirstRank, playerRank - itemCount / 2);
    _itemCount = itemCount;
    _canEditMyPlayerName = canEditName;
    _myPlayer =
        std::make_shared<RankingPlayer>(playerRank, std::move(playerFlagTextureName), std::move(playerName), score);
    // Stored before any row is made, so that `GetRanking` finds the player at this rank instead of
    // making up an opponent.
    _rankingPlayers[playerRank] = _myPlayer;

    Ref<PlayerRankingItem> myRow;
    for (int i = 0; i < itemCount; ++i) {
        const Ref<PlayerRankingItem> row = PrepareRankingItem(_headRank + i);
        row->transform().SetAsLastSibling();
        if (row->rankNumber() == playerRank) myRow = row;
    }
    _layout->Rebuild();
    // With an item count of 0 no row carries the player's rank, and the layout stays where it is.
    if (!myRow) return;

    const Rect world = Utils::GetWorldRect(myRow->rectTransform());
    // The row's centre in the mask's own space. Taking it off the layout's position brings the row
    // to the mask's origin: a centre at -120 moves the layout up by 120.
    const float centre = _mask->transform().InverseTransformPoint({world.center(), 0}).y;
    RectTransform& layout = _layout->rectTransform();
    layout.SetAnchoredPosition(layout.anchoredPosition() - Vector2(0, centre));
}

// The reference holds until the next `Prepare`, which clears the entries.
const PlayerRanking::RankingPlayer& PlayerRanking::GetRanking(int rank) {
    const auto found = _rankingPlayers.find(rank);
    return found != _rankingPlayers.end() ? *found->second : AddRankingNpc(rank);
}

const PlayerRanking::RankingPlayer& PlayerRanking::AddRankingNpc(int rank) {
    const std::string flag = PickRandom(_itemPool.prefab()->flagTextureBundle()->keyList(), "flags");
    const std::string name = PickRandom(PlayerName::names(), "player names");
    // Counts from the player's own score: with 500 points at rank 30, rank 28 gets 502 and rank 33
    // gets 497.
    const int score = _myPlayer->score() + _myPlayer->rank() - rank;
    auto& entry = _rankingPlayers[rank] = std::make_shared<RankingPlayer>(rank, flag, name, score);
    return *entry;
}

Ref<PlayerRankingItem> PlayerRanking::PrepareRankingItem(int rank) {
    const Ref<PlayerRankingItem> row = _itemPool.Get();
    // Above the first rank the list has ended: the rows keep their places, and show nothing.
    if (rank < FirstRank) {
        row->PrepareBlank(rank);
        return row;
    }
    const RankingPlayer& player = GetRanking(rank);
    // Compares the entry itself, so only the player's own row can become editable.
    const bool isEditable = &player == _myPlayer.get() && _canEditMyPlayerName;
    row->Prepare(player.rank(), player.flagTextureName(), isEditable, player.name(), player.score());
    return row;
}

float PlayerRanking::rowHeight() const { return _itemPool.prefab()->rectTransform().rect().size.y; }

float PlayerRanking::spacing() const { return _layout->spacing(); }

void PlayerRanking::AddTopPadding(float amount) {
    Insets padding = _layout->padding();
    padding.top += amount;
    _layout->SetPadding(padding);
}

void PlayerRanking::OnLateUpdate() {
    debugTopRank = GetTopRank();
    _upperOutOfBoundsItems.clear();
    _lowerOutOfBoundsItems.clear();
    // The lowest and highest ranks shown; none is while `lo` is above `hi`.
    int lo = std::numeric_limits<int>::max();
    int hi = std::numeric_limits<int>::min();

    const Rect mask = Utils::GetWorldRect(*_mask);
    for (const Ref<PlayerRankingItem>& row : _itemPool.GetUsedAll()) {
        const Rect rect = Utils::GetWorldRect(row->rectTransform());
        const auto step = static_cast<float>(static_cast<int>(row->rectTransform().rect().size.y + spacing()));
        if (rect.Overlaps(mask)) {
            lo = std::min(lo, row->rankNumber());
            hi = std::max(hi, row->rankNumber());
        } else if (rect.min().y >= mask.max().y) {
            _upperOutOfBoundsItems.push_back(row);
            // The row is about to leave the top of the column, which would pull the others up by
            // its height and spacing. Padding of that size holds them in place, and a row added at
            // the top takes it away again.
            AddTopPadding(step);
        } else if (mask.min().y >= rect.max().y) {
            _lowerOutOfBoundsItems.push_back(row);
            AddTopPadding(-step);
        } else {
            // Reached only by a row that misses the mask sideways, being neither above nor below
            // it.
            Log::Error("おかしいです");
        }
    }
    // No row is in view, so there is no rank to count on from, and the whole set is filled again
    // from the estimated top.
    if (lo > hi) return Rebuild();

    // Rows that left at the top continue below the highest rank shown: with `hi` at 24, two of
    // them become 25 and 26. This waits for the loop to end, because only then is `hi` final.
    int rank = hi;
    for (const auto& row : _upperOutOfBoundsItems) {
        row->gameObject().SetActive(false);
        PrepareRankingItem(++rank)->transform().SetAsLastSibling();
    }
    // The same upwards: with `lo` at 2, two rows become rank 1 and a blank 0.
    rank = lo;
    for (const auto& row : _lowerOutOfBoundsItems) {
        row->gameObject().SetActive(false);
        PrepareRankingItem(--rank)->transform().SetAsFirstSibling();
    }

    if (Input::WasKeyPressed(Key::S)) Scroll(testRank);
    if (Input::WasKeyPressed(Key::W)) Rebuild();
}

// Changes only which ranks the rows carry. The layout's position and padding stay as they are.
void PlayerRanking::Rebuild() {
    const int top = GetTopRank();
    Log::Info("再計算:{}", top);
    _itemPool.CollectAll();
    for (int i = 0; i < _itemCount; ++i) PrepareRankingItem(top + i)->transform().SetAsLastSibling();
}

// Estimates from the layout's offset alone, without looking at the rows. With a height of 100 and
// spacing of 10 the step is 110: at y 250, k is 141, which gives one whole step, and one more
// since 250 exceeds the height, so the top is the head rank + 2. At y 0 it is the head rank.
int PlayerRanking::GetTopRank() const {
    const float height = rowHeight();
    const auto step = static_cast<int>(std::nearbyint(height + spacing()));
    const auto y = static_cast<int>(_layout->rectTransform().anchoredPosition().y);
    const int k = y - step + 1;
    if (k == 0) return _headRank;
    return _headRank + (step == 0 ? 0 : k / step) + (height < static_cast<float>(y) ? 1 : 0);
}

// Pure arithmetic from the head rank, so the rank needs no row at the time. With the layout at y
// 0, height 100, spacing 10 and head rank 1, rank 4 is centred at -50 - 330 = -380.
float PlayerRanking::GetRankLocalPositionY(int rank) const {
    const float height = rowHeight();
    return _layout->transform().localPosition().y - height / 2 -
           static_cast<float>(rank - _headRank) * (height + spacing());
}

// Moves the layout, not the rows: a rank at -380 under a mask centred on 0 lifts it by 380. The
// late updates supply the ranks that pass by on the way.
void PlayerRanking::Scroll(int rank) {
    Log::Info("Scroll:{}", rank);
    const float y = GetRankLocalPositionY(rank);
    const float maskCentre = _mask->rect().center().y;
    const float distance = maskCentre - y;
    Log::Info("{} {} {}", maskCentre, y, distance);
    Transform& layout = _layout->transform();
    Tween::LocalMoveAxis(layout, 1, layout.localPosition().y + distance, ScrollSeconds);
}

void PlayerRanking::LogItemPositions() {
    const Vector2 maskCentre = _mask->rect().center();
    for (const Ref<PlayerRankingItem>& row : _itemPool.GetUsedAll()) {
        const Vector2 centre = Utils::GetWorldRect(row->rectTransform()).center();
        // Brings the row's centre into the mask's space, so that the two logged pairs can be
        // compared.
        const Vector3 inMask = _mask->transform().InverseTransformPoint({centre, 0});
        Log::Info("{}: mask ({}, {}) row ({}, {})", row->rankNumber(), maskCentre.x, maskCentre.y, inMask.x, inMask.y);
    }
}

} // namespace Quillmoor::Prototype
