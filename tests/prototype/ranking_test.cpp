/*
 * Tests the ranking list, the matching screen, the rows that both are made of and the flag and
 * name data behind them. The fixture reads rows back in layout order and finds them by rank, so a
 * test can follow a rank while row objects are reused. Prepare fills the list around the player;
 * the S key then scrolls it to testRank. Scores follow from the player's own: one more for each
 * rank above and one less for each rank below.
 */
#include <algorithm>

#include "engine/content/content.h"
#include "engine/graphics/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "prototype/ranking/player_matching.h"
#include "prototype/ranking/player_name.h"
#include "prototype/ranking/player_ranking.h"
#include "prototype/ranking/texture_bundle.h"
#include "prototype_test.h"
#include "utils/rect_transforms.h"

namespace Quillmoor::Prototype {
namespace {

using namespace Engine;
using testing::ElementsAre;

Ref<Texture> Flag(std::string_view name) { return Content::Load<Texture>(fmt::format("Prototype/Flags/{}", name)); }

class RankingTest : public CanvasTest {
protected:
    /// The ranking's rows in the order in which they are laid out.
    std::vector<Ref<PlayerRankingItem>> Rows() const { return Named("List").FindAllInChildren<PlayerRankingItem>(); }
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (const auto& row : Rows()) ranks.push_back(row->rankNumber());
        return ranks;
    }
    // Rows are reused while the list scrolls, so the reference may show another rank once further
    // frames have run. Look the row up again after a scroll.
    const PlayerRankingItem& Row(int rank) const {
        for (const auto& row : Rows()) {
            if (row->rankNumber() == rank) return *row;
        }
        throw std::runtime_error(fmt::format("No row shows rank {}.", rank));
    }
    static std::string Score(const PlayerRankingItem& row) { return Named<Label>("Score", &row).text(); }
    static std::string Name(const PlayerRankingItem& row) { return Named<Label>("Name", &row).text(); }
    /// The height in the mask at which the row's middle is.
    float MaskY(const PlayerRankingItem& row) const {
        const Vector2 centre = Utils::GetWorldRect(row.rectTransform()).center();
        // The row's world centre is taken into the local space of the ranking object, where a
        // centred row is at 0 whatever the place of the canvas.
        return Named("PlayerRanking").transform().InverseTransformPoint({centre, 0}).y;
    }
    // The ranks come in layout order, so this finds gaps, repeats and swapped rows alike. A list
    // of none or one passes.
    static bool AreConsecutive(const std::vector<int>& ranks) {
        for (size_t i = 1; i < ranks.size(); ++i) {
            if (ranks[i] != ranks[i - 1] + 1) return false;
        }
        return true;
    }
};

TEST_F(RankingTest, APreparedRankingCentresThePlayerAmongMadeUpNeighbours) {
    const auto ranking = Make<PlayerRanking>("Prototype/PlayerRanking");
    ranking->Prepare(50, "Japan", false, "Me", 1000, 10);
    // Ten rows put five ranks above the player and four below. Rank 45 scores 1000 + 5 and rank 54
    // scores 1000 - 4.
    EXPECT_THAT(Ranks(), ElementsAre(45, 46, 47, 48, 49, 50, 51, 52, 53, 54));
    EXPECT_EQ(Score(Row(45)), "1005");
    EXPECT_EQ(Score(Row(54)), "996");
    EXPECT_EQ(Name(Row(50)), "Me");
    EXPECT_EQ(Row(50).flagTexture(), Flag("Japan"));
    EXPECT_NEAR(MaskY(Row(50)), 0, 0.01f);

    ranking->Prepare(3, "", false, "Me", 10, 10);
    // Five rows above rank 3 would begin at -2, so the list is moved to begin at 1. The player is
    // then not in its middle.
    EXPECT_EQ(Ranks().front(), 1);
    EXPECT_EQ(Row(3).flagTexture(), Flag("United States of America"));
    EXPECT_EQ(Score(Row(1)), "12");
}

TEST_F(RankingTest, ItScrollsALongWayWithTheSameRows) {
    const auto ranking = Make<PlayerRanking>("Prototype/PlayerRanking");
    ranking->Prepare(300, "Brazil", false, "Me", 1000, 12);
    RunFrames(2);
    // Twelve rows around 300 run from 294 to 305, so 296 is among them. Its made-up name is kept
    // here to compare after the way back.
    const std::string neighbour = Name(Row(296));
    const size_t rowObjects = FindAllInScenes<PlayerRankingItem>(Include::Inactive).size();
    EXPECT_EQ(rowObjects, 12);

    // The debug key scrolls to the test rank over two seconds.
    Testing::PressKey(Key::S);
    // The loop has to outlast the scroll. It checks after each frame because a row that is moved
    // too late leaves a gap only in the middle of the scroll.
    for (int frame = 0; frame < 130; ++frame) {
        RunFrames(1);
        ASSERT_EQ(Rows().size(), 12);
        ASSERT_TRUE(AreConsecutive(Ranks())) << frame;
    }
    // Inactive rows are counted as well, so rows made on the way and then hidden would be noticed.
    EXPECT_EQ(FindAllInScenes<PlayerRankingItem>(Include::Inactive).size(), rowObjects);
    EXPECT_NEAR(MaskY(Row(30)), 0, 1);
    // The player at 300 has 1000, and rank 30 is 270 places higher.
    EXPECT_EQ(Score(Row(30)), "1270");

    // Back again, a neighbour is still the one made up first.
    ranking->testRank = 300;
    Testing::PressKey(Key::S);
    RunFor(2.2f);
    EXPECT_NEAR(MaskY(Row(300)), 0, 1);
    EXPECT_EQ(Name(Row(300)), "Me");
    // The row object may have shown other ranks in between, so the name has to be remembered for
    // the rank and not in the row.
    EXPECT_EQ(Name(Row(296)), neighbour);
}

TEST_F(RankingTest, RowsAboveTheFirstRankAreBlank) {
    const auto ranking = Make<PlayerRanking>("Prototype/PlayerRanking");
    ranking->Prepare(8, "Brazil", false, "Me", 100, 12);
    // A rank below 1 is a valid place to scroll to. Such rows keep their number and their place in
    // the layout, and only their content is hidden, which is why the ranks stay consecutive.
    ranking->testRank = -2;
    Testing::PressKey(Key::S);
    for (int frame = 0; frame < 130; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(AreConsecutive(Ranks())) << frame;
        for (const auto& row : Rows()) ASSERT_EQ(IsShown(Named("Content", &*row)), row->rankNumber() >= 1);
    }
    // The head of the list has come down into the mask.
    EXPECT_NEAR(MaskY(Row(-2)), 0, 1);
    EXPECT_TRUE(IsShown(Named("Content", &Row(1))));
    EXPECT_EQ(Score(Row(1)), "107");
}

TEST_F(RankingTest, LooksRight) {
    const auto ranking = Make<PlayerRanking>("Prototype/PlayerRanking");
    ranking->Prepare(128, "Canada", true, "Me", 2480, 12);
    RunFrames(2);
    // Each row reads its rank and a score one less for each rank down, and its texts fit their boxes.
    const auto checkRows = [&] {
        ASSERT_TRUE(AreConsecutive(Ranks()));
        for (const auto& row : Rows()) {
            SCOPED_TRACE(row->rankNumber());
            EXPECT_EQ(Named<Label>("Rank", &*row).text(), std::to_string(row->rankNumber()));
            EXPECT_EQ(Score(*row), std::to_string(2480 + 128 - row->rankNumber()));
            for (const char* text : {"Rank", "Score"}) EXPECT_TRUE(FitsItsBox(Named<Label>(text, &*row))) << text;
            // A row shows its name either in a plain label or in the label inside its edit field.
            // Only the one in use is measured.
            const bool isEditable = IsShown(Named("NameField", &*row));
            EXPECT_TRUE(FitsItsBox(isEditable ? Named<Label>("Text", &Named<Transform>("NameField", &*row))
                                              : Named<Label>("Name", &*row)));
        }
    };
    const Bitmap prepared = Shoot();
    checkRows();
    // The player's own row stands in the middle, with its name in a field to edit.
    const PlayerRankingItem& mine = Row(128);
    EXPECT_NEAR(MaskY(mine), 0, 0.01f);
    EXPECT_EQ(mine.flagTexture(), Flag("Canada"));
    EXPECT_FALSE(IsShown(Named("Name", &mine)));
    EXPECT_EQ(Named<Label>("Text", &Named<Transform>("NameField", &mine)).text(), "Me");
    const auto fieldPoint = [&](const PlayerRankingItem& row) {
        const Rect field = Utils::GetWorldRect(RectTransform::Of(Named("NameField", &row)));
        // The point lies 20 in from the field's right edge, clear of a short name, so the picture
        // shows the background there and not a letter.
        return Vector2Int(static_cast<int>(field.max().x) - 20, static_cast<int>(field.center().y));
    };
    const Vector2Int inField = fieldPoint(mine);
    EXPECT_THAT(prepared.At(inField.x, inField.y), Testing::LooksLike(Color::FromBytes(0xFF, 0xF3, 0xC4)));
    // The field of row 127 is hidden, but its rectangle still gives the matching point, where the
    // row's own white has to show.
    const Vector2Int besideName = fieldPoint(Row(127));
    EXPECT_THAT(prepared.At(besideName.x, besideName.y), Testing::LooksLike(Colors::White));
    for (const int rank : {127, 129}) EXPECT_FALSE(IsShown(Named("NameField", &Row(rank)))) << rank;

    // The debug key scrolls the list to the test rank, whose row ends in the middle.
    Testing::PressKey(Key::S);
    // Half a second is well inside the two-second scroll, so the rows are checked on the move as
    // well as at rest.
    RunFor(0.5f);
    Shoot();
    checkRows();
    RunFor(2);
    Shoot();
    checkRows();
    EXPECT_NEAR(MaskY(Row(30)), 0, 1);
    EXPECT_EQ(Score(Row(30)), "2578");
}

TEST_F(RankingTest, MatchedPlayersArriveOneAfterAnother) {
    const auto matching = Make<PlayerMatching>("Prototype/PlayerMatching");
    struct Arrival {
        int index;
        int rank;
        std::string name;
        float time;
    };
    std::vector<Arrival> arrivals;
    // Arrival times are compared with the clock itself and not with this moment, so frames run
    // before this line would shift them.
    const RoutineHandle playing = matching->Run(
        matching->CoPlay(77, "Japan", "Me", 4, [&](int index, int rank, Ref<Texture> flag, std::string name) {
            arrivals.push_back({index, rank, std::move(name), static_cast<float>(Time::time())});
            if (index == 0) {
                EXPECT_EQ(flag, Flag("Japan"));
            }
        }));
    RunFor(1.3f);
    Shoot();
    RunFor(1);
    EXPECT_FALSE(playing.isRunning());
    ASSERT_EQ(arrivals.size(), 4);
    EXPECT_EQ(arrivals[0].rank, 77);
    EXPECT_EQ(arrivals[0].name, "Me");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(arrivals[i].index, i);
        // The arrivals are due at 0.6, 1.1, 1.6 and 2.1 seconds, with one and a half frames to
        // spare. The 2.3 seconds run above cover the last.
        EXPECT_NEAR(arrivals[i].time, 0.6f + 0.5f * static_cast<float>(i), 1.5f * FrameSeconds);
        EXPECT_GE(arrivals[i].rank, 1);
        EXPECT_LE(arrivals[i].rank, 9998);
    }
    Shoot();

    // With a count of 0 the routine ends within Run, before a frame passes, and doesn't call the
    // null callback. The rows of the first play don't pile up: one is left.
    const RoutineHandle alone = matching->Run(matching->CoPlay(5, "Japan", "Me", 0, nullptr));
    EXPECT_FALSE(alone.isRunning());
    EXPECT_EQ(FindAllInScenes<PlayerRankingItem>().size(), 1);
}

TEST_F(RankingTest, TheNameIsReadFromWhereItIsShown) {
    // This is made only for its "List", which the row is put under.
    Make<PlayerMatching>("Prototype/PlayerMatching");
    const auto row =
        Instantiate(Content::Load<PlayerRankingItem>("Prototype/PlayerRankingItem"), Named("List").transform());
    row->Prepare(1, "France", false, "Other", 3);
    EXPECT_EQ(row->playerName(), "Other");
    row->Prepare(1, "France", true, "Me", 3);
    EXPECT_EQ(row->playerName(), "Me");
    RunFrames(1);
    finger.Tap(Named("NameField", &*row));
    Testing::TypeText("x");
    // In an editable row the name comes from the field, so typed text counts at once. In the other
    // rows it comes from the label.
    EXPECT_EQ(row->playerName(), "Mex");
    // There is no flag of this name, so the row falls back to the default one.
    row->Prepare(2, "Atlantis", false, "Other", 3);
    EXPECT_EQ(row->flagTexture(), Flag("United States of America"));
}

TEST_F(RankingTest, NamesAreTheLinesOfTheirTextEvenAnEmptyLast) {
    WriteContent("Prototype/player_names.txt", "Ann\nBo\r\n\n");
    // The text is split at "\n" alone: a "\r" stays part of its name, and three line ends make
    // four names, the last two empty.
    EXPECT_THAT(PlayerName::names(), ElementsAre("Ann", "Bo\r", "", ""));
}

TEST_F(RankingTest, AFlagBundleServesTheFirstTextureOfANameAndChangesOnlyInMemory) {
    WriteContent("Test/Flags/Japan.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    WriteContent("Test/Bundle.json", R"({"type": "TextureBundle", "_textures": [
        "Prototype/Flags/Japan", "Test/Flags/Japan", "Prototype/Flags/France"]})");
    const auto bundle = Content::Load<TextureBundle>("Test/Bundle");
    // Textures are keyed by the last part of their path. Two are called Japan here, and the first
    // one listed wins.
    EXPECT_EQ((*bundle)["Japan"], Flag("Japan"));
    EXPECT_THAT(bundle->keyList(), ElementsAre("Japan", "France"));
    EXPECT_THROW(bundle->Add("France", Flag("Italy")), std::invalid_argument);
    bundle->Add("Italy", Flag("Italy"));
    // Remove goes by the key: the null texture in the pair doesn't keep it from matching.
    EXPECT_TRUE(bundle->Remove(TextureBundle::Pair("Japan", nullptr)));
    EXPECT_THAT(bundle->Keys(), ElementsAre("France", "Italy"));
    // keyList still gives the names as loaded, while Keys and Count follow Add and Remove.
    EXPECT_THAT(bundle->keyList(), ElementsAre("Japan", "France"));
    EXPECT_EQ(bundle->Count(), 2);
    EXPECT_THROW((*bundle)["Japan"], std::out_of_range);
    EXPECT_THROW(bundle->IsReadOnly(), std::logic_error);
}

TEST_F(RankingTest, ARowWithoutTheDefaultFlagOrAnyFlagToDrawThrows) {
    WriteContent("Test/Bundle.json", R"({"type": "TextureBundle", "_textures": ["Prototype/Flags/France"]})");
    WriteContent("Test/Empty.json", R"({"type": "TextureBundle"})");
    const auto row = Spawn<PlayerRankingItem>(
        R"({"template": "Prototype/PlayerRankingItem", "components": {"PlayerRankingItem": {"_flagTextureBundle": "Test/Bundle"}}})");
    row->Prepare(1, "France", false, "Me", 0);
    // The bundle lacks both this flag and the default to fall back on, so Prepare throws. The call
    // for France shows that the bundle itself works.
    EXPECT_THROW(row->Prepare(1, "Atlantis", false, "Me", 0), std::runtime_error);
    const auto bare = Spawn<PlayerRankingItem>(
        R"({"template": "Prototype/PlayerRankingItem", "components": {"PlayerRankingItem": {"_flagTextureBundle": "Test/Empty"}}})");
    // A made-up player gets a flag out of the bundle, and an empty one has none to give.
    EXPECT_THROW(bare->PrepareForNpc(4, 0), std::runtime_error);
}

} // namespace
} // namespace Quillmoor::Prototype
