/*
 * Checks text from its raw bytes to the finished mesh. The markup tests call the parser directly
 * and look at the symbols it yields; the label tests spawn a label of 200 x 100 units with a font
 * size of 40 and look at its lines, its size or its faces. Broken input matters throughout:
 * damaged UTF-8, tags with bad values, random mixtures and fonts that cannot be loaded must still
 * give a usable result.
 */
#include "engine/math/random.h"
#include "engine/ui/graphic_mesh.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

std::vector<TextSymbol> Read(std::string_view text) {
    std::vector<TextSymbol> symbols;
    // Symbols are collected in a list that the caller provides. The base size of 40 is what
    // relative sizes in the tests refer to.
    ReadRichText(text, 40, symbols);
    return symbols;
}

TEST(MarkupTest, ShowsAsMuchAsItCanAndNoTag) {
    struct Case {
        std::string_view text;
        std::u32string_view shown;
    };
    for (const auto& [text, shown] : {
             Case{"é語😀", U"é語😀"},
             Case{"a\xE8\xAA"
                  "b\x80\xC0\xAF\xED\xA0\x80\xF0",
                  U"a\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFD"},
             Case{"1 < 2 <b> <", U"1 < 2 <b> <"},
             Case{"<<size=9>a</size></size></color>", U"<a"},
             Case{"<color=pink>a<size=-99>b<size=nan>c<sprite name=\"\">", U"abc"},
             Case{"a<color=#F00", U"a<color=#F00"},
         }) {
        std::u32string characters;
        for (const TextSymbol& symbol : Read(text)) characters += symbol.character;
        EXPECT_EQ(characters, shown) << text;
    }
}

TEST(MarkupTest, StylesNest) {
    const auto symbols = Read(
        "<size=80>a<color=#FF000080><size=50%>b<size=x>c</size></size>d</color><sprite name=\"A B\">"
        "</size><size=+2>e");
    std::vector<float> sizes;
    for (const TextSymbol& symbol : symbols) sizes.push_back(symbol.size);
    // A percentage refers to the base size, not to the size around it: 50% of 40 is 20, even
    // inside 80. The tag with the value x changes nothing but still uses up one closing tag;
    // otherwise d would come out at 40. The last size is 40 + 2.
    ASSERT_THAT(sizes, testing::ElementsAre(80, 20, 20, 80, 80, 42));
    EXPECT_EQ(symbols[3].color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(symbols[4].spriteName, "A B");
    EXPECT_EQ(symbols[5].color, std::nullopt);
}

class LabelTest : public Testing::EngineTest {
protected:
    Ref<Label> MakeLabel(std::string_view fields, std::string_view text, std::string_view type = "RichLabel") {
        // The fields follow a comma, so at least one has to be given. The text is set afterwards
        // instead of being put into the JSON, which spares it any escaping.
        const auto label = Spawn<Label>(
            fmt::format(R"({{"components": {{"RectTransform": {{"size": [200, 100]}}, "{}": {{"size": 40, {}}}}}}})",
                        type, fields));
        label->SetText(text);
        return label;
    }
};

TEST_F(LabelTest, BreaksLinesBetweenWordsAndBetweenIdeographs) {
    struct Case {
        const char* text;
        std::vector<int> lengths;
    };
    // The lengths include the space at which a line breaks, so "bake the " counts 9, but not line
    // breaks. Five ideographs of 40 fill the width of 200. A full stop may not begin a line, so it
    // takes the character before it along and leaves 4 and 2.
    for (const auto& [text, lengths] : {
             Case{"bake the cheesecake", {9, 10}},
             Case{"a\n\r\nb", {1, 0, 1}},
             Case{"unbreakablecheesecake a", {22, 1}},
             Case{"あいうえおかき", {5, 2}},
             Case{"あいうえお。", {4, 2}},
             Case{"", {}},
         }) {
        std::vector<int> found;
        for (const auto& line : MakeLabel(R"("shrinks": false)", text)->Arranged().lines()) {
            found.push_back(line.end - line.begin);
        }
        EXPECT_EQ(found, lengths) << text;
    }
}

TEST_F(LabelTest, ShrinksJustEnoughToFit) {
    for (const char* text : {"unbreakablecheesecake", "one two three four five six seven eight", "<size=300>A"}) {
        // The larger of the two shares decides how far the text must shrink: above 1 it would
        // stick out, and far below 1 it would have shrunk more than it had to.
        const Vector2 share = MakeLabel(R"("wraps": true)", text)->Arranged().size() / Vector2(200, 100);
        EXPECT_LE(std::max(share.x, share.y), 1.001f) << text;
        EXPECT_GT(std::max(share.x, share.y), 0.9f) << text;
    }
}

TEST_F(LabelTest, AlignsItsText) {
    struct Case {
        const char* align;
        Vector2 center;
    };
    // An H of size 40 is about 24 wide, on a line 46 tall.
    for (const auto& [align, center] : {Case{"Center", {0, 0}}, Case{"TopLeft", {-88, 27}}, Case{"Right", {88, 0}}}) {
        GraphicMesh mesh;
        MakeLabel(fmt::format(R"("align": "{}")", align), "H")->BuildMesh(mesh);
        const auto corners = mesh.CornersOf(mesh.faces().at(0));
        // Corners 0 and 2 are opposite ones, so their mean is the middle of the face.
        EXPECT_LT(glm::distance((corners[0].position + corners[2].position) * 0.5f, center), 2) << align;
    }
}

TEST_F(LabelTest, APlainLabelShowsTagsAsTheyStand) {
    EXPECT_EQ(MakeLabel(R"("wraps": false)", "<size=9>a", "Label")->Arranged().placements().size(), 9u);
}

TEST_F(LabelTest, SurvivesAnyText) {
    // Holds halves of tags, numbers that are too large and bytes that are no valid text. The last
    // piece gives its length because a plain literal would end at the zero byte.
    constexpr std::string_view Pieces[] = {"<", ">",  "<size=", "<color=#", "</size>", "1e38", "9", "%",      "\"",
                                           " ", "\n", "\xE8",   "語",       "\xFF",    "F",    "-", {"\0", 1}};
    const auto label = MakeLabel(R"("outline": 0.1)", "");
    for (int round = 0; round < 500; ++round) {
        std::string text;
        // The upper end of the range has to be exclusive, since the number of pieces is not itself
        // a valid index.
        for (int i = 0; i < 12; ++i) text += Pieces[Random::Range(0, int(std::size(Pieces)))];
        label->SetText(text);
        GraphicMesh mesh;
        label->BuildMesh(mesh);
        EXPECT_TRUE(Math::IsFinite(label->Arranged().size())) << text;
    }
}

TEST_F(LabelTest, AMissingOrDamagedFontIsNamedAndTheNextOneServes) {
    WriteContent("Fonts/Broken.otf", "not a font");
    WriteContent("Settings/Text.json", R"({"type": "TextSettings",
        "fonts": ["Fonts/Gone.otf", "Fonts/Broken.otf", "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"]})");
    // Launches again so that the new settings are read. The first font does not exist and the
    // second is not a font, so the text can get its width just from the third, which must be
    // installed on the machine.
    Launch();
    EXPECT_GT(MakeLabel(R"("wraps": true)", "Hi")->Arranged().size().x, 20);
    EXPECT_THAT(TakeLog(Log::Level::Error),
                testing::ElementsAre(testing::HasSubstr("Fonts/Gone.otf"), testing::HasSubstr("Fonts/Broken.otf")));
}

} // namespace
} // namespace Engine
