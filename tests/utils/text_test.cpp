/*
 * Pins down the text helpers by their exact output: markup tags, circled numerals, snake case and
 * text cut into a grid. Most cases sit at a border, such as the numbers just outside the supported
 * range or bytes that are not valid UTF-8. In the grid test the first map is also the input of the
 * filtered search, and the log shows when that search really runs.
 */
#include "utils/text.h"

#include <climits>

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "utils/rich_text.h"

namespace Utils {
using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

using TextTest = EngineTest;

TEST_F(TextTest, BuildsMarkup) {
    EXPECT_EQ(ToRichSpriteName("Icon_Gem"), R"(<sprite name="Icon_Gem">)");
    EXPECT_EQ(ToRichColorTag("expert", Colors::Red), "<color=#FF0000FF>expert</color>");
    EXPECT_EQ(WrapColorTag("{0}", Colors::Red), "<color=#FF0000>{0}</color>");
    EXPECT_EQ(WrapSizeTag("x2", 80), "<size=80>x2</size>");
    // Channels are clamped to 0..1 before rounding: 0.5 gives 80, -1 gives 00 and 2 gives FF.
    EXPECT_EQ(ColorToHex(Color(0.5f, -1, 2, 1), true), "8000FFFF");
}

TEST_F(TextTest, MapsNumbersToCircledNumeralsAndBack) {
    // Unicode keeps these numerals in three separate runs, 1 to 20, 21 to 35 and 36 to 50, so the
    // cases stand at their edges.
    for (const auto& [number, numeral] :
         {std::pair{1, "①"}, {20, "⑳"}, {21, "㉑"}, {36, "㊱"}, {43, "㊸"}, {50, "㊿"}}) {
        EXPECT_EQ(GetEnclosedNumeric(number), numeral);
        EXPECT_EQ(GetNumber(numeral), number);
    }
    for (const int number : {0, -1, 51}) EXPECT_FALSE(TryGetEnclosedNumeric(number));
    EXPECT_EQ(GetNumber("43"), INT_MIN);
}

TEST_F(TextTest, BreaksSnakeCaseOnlyAfterALowerCaseLetter) {
    // Only an ASCII capital straight after a lower-case letter gets an underscore, hence none
    // before the Ö or after a digit. Invalid bytes pass through unchanged. Their literals are
    // split because a hex escape would otherwise swallow the letters that follow.
    for (const auto& [text, snake] : {std::pair{"playerUpgradeId", "player_upgrade_id"},
                                      {"aBcD", "a_bc_d"},
                                      {"XMLParser", "xmlparser"},
                                      {"a_1B", "a_1b"},
                                      {"already_snake", "already_snake"},
                                      {"ABC", "abc"},
                                      {"ÄpfelBaum", "äpfel_baum"},
                                      {"straßeÖl", "straßeöl"},
                                      {"ΣΟΦΊΑ", "σοφία"},
                                      {"\xC4"
                                       "ab\xFF"
                                       "C",
                                       "\xC4"
                                       "ab\xFF"
                                       "c"}}) {
        EXPECT_EQ(ToSnakeCase(text), snake);
    }
}

TEST_F(TextTest, CutsTextIntoAGrid) {
    const TextGrid map = Get2dMap("a, , b\n\nc", ", ", "\n");
    // The blank row is dropped, and the short row is padded with nullopt, which differs from an
    // empty cell. Cells come column by column.
    EXPECT_THAT(GetEnumerable(map).ToVector(), ElementsAre("a", "c", "", std::nullopt, "b", std::nullopt));
    EXPECT_EQ(Get2dMap("\n\n", ",", "\n").lengths(), Vector2Int());

    const auto filled = ToVector2Ints(map, [](const auto& text, const Vector2Int&) { return text && !text->empty(); });
    // Nothing is logged until ToVector walks the grid, this time row by row. Rejected cells are
    // logged too.
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre());
    EXPECT_THAT(filled.ToVector(), ElementsAre(Vector2Int(0, 0), Vector2Int(2, 0), Vector2Int(0, 1)));
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("x:0 y:0 map:a", "x:1 y:0 map:", "x:2 y:0 map:b",
                                                       "x:0 y:1 map:c", "x:1 y:1 map:", "x:2 y:1 map:"));
}

} // namespace Utils
