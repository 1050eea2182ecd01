#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "prototype/ranking/player_ranking_item.h"
#include "toolkit/pools/active_pooling_container.h"

namespace Engine {
class ColumnLayout;
class RectTransform;
} // namespace Engine

namespace Quillmoor::Prototype {

/// A long ranking around the player's place, shown through a mask. The neighbours are made up as their ranks come
/// into view, each scoring one point less than the one above, and only a fixed number of rows exists: a row that
/// leaves the mask on one side comes back on the other with the next rank. Rows above rank 1 are blank.
class PlayerRanking final : public Engine::Behaviour {
public:
    /// One entry of the ranking.
    class RankingPlayer {
    public:
        RankingPlayer(int rank, std::string flagTextureName, std::string name, int score)
            : _rank(rank), _flagTextureName(std::move(flagTextureName)), _score(score), _name(std::move(name)) {}

        int rank() const { return _rank; }
        const std::string& flagTextureName() const { return _flagTextureName; }
        int score() const { return _score; }
        const std::string& name() const { return _name; }

    private:
        int _rank;
        std::string _flagTextureName;
        int _score;
        std::string _name;
    };

    static void Describe(Engine::Fields<PlayerRanking>& fields);

    /// Starts a new ranking with the player's row in the middle of the mask, and `itemCount` rows in all.
    void Prepare(int playerRank, std::string playerFlagTextureName, bool canEditName, std::string playerName, int score,
                 int itemCount);
    /// Lays the rows out afresh from the rank that is estimated to be at the top, where they stand.
    void Rebuild();
    /// The layout's local y at which that rank's row is centred.
    float GetRankLocalPositionY(int rank) const;

    /// The rank that the debug key S scrolls to.
    int testRank = 30;
    /// The estimated rank at the top, refreshed every frame.
    int debugTopRank = 0;

private:
    void OnLateUpdate() override;

    /// Scrolls that rank's row to the middle of the mask over 2 s.
    void Scroll(int rank);
    /// The stored entry, or a new one.
    const RankingPlayer& GetRanking(int rank);
    const RankingPlayer& AddRankingNpc(int rank);
    /// A row from the pool for that rank, with its entry; a blank one above the first rank.
    Engine::Ref<PlayerRankingItem> PrepareRankingItem(int rank);
    int GetTopRank() const;
    float rowHeight() const;
    float spacing() const;
    void AddTopPadding(float amount);

    /// Edit-time commands.
    void LogItemPositions();
    void ScrollFortyDown() { Scroll(_headRank + 40); }

    ActivePoolingContainer<PlayerRankingItem> _itemPool;
    Engine::Ref<Engine::RectTransform> _mask;
    Engine::Ref<Engine::ColumnLayout> _layout;

    std::vector<Engine::Ref<PlayerRankingItem>> _upperOutOfBoundsItems;
    std::vector<Engine::Ref<PlayerRankingItem>> _lowerOutOfBoundsItems;
    std::map<int, std::shared_ptr<RankingPlayer>> _rankingPlayers;
    bool _canEditMyPlayerName = false;
    int _headRank = 0;
    int _itemCount = 0;
    std::shared_ptr<RankingPlayer> _myPlayer;
};

} // namespace Quillmoor::Prototype
