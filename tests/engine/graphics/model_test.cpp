/*
 * Checks models described in JSON from the text to the finished geometry: volume and winding,
 * placement of copies, colour lookup, and the error text for bad parts and pictures. A test hands
 * one part to the fixture, which wraps it in a small model file, loads it through Content and
 * returns the whole piece for measuring. Files that a part refers to, such as Pot or Loop, must be
 * written before the part is loaded.
 */
#include "engine/core/guard.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/sprite.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::Near;

class ModelTest : public Testing::EngineTest {
protected:
    // The counter gives every call its own path, so one test can load many models without a later
    // one meeting an earlier one's file. Colours a (red) and b (blue) are there for every part to
    // name.
    const ModelPiece& Load(std::string_view parts) {
        const std::string path = fmt::format("Model{}", ++_count);
        WriteContent(
            path + ".json",
            fmt::format(R"({{"type": "Model", "colors": {{"a": "#f00", "b": "#00f"}}, "parts": [{}]}})", parts));
        return Content::Load<Model>(path)->whole();
    }

private:
    int _count = 0;
};

/// Right only for a closed surface whose triangles all face outwards. Measured from an odd point, so that no face is
/// spared by lying in a plane with it.
float VolumeOf(const Geometry& geometry) {
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](size_t n) {
            return geometry.vertices[geometry.indices[i + n]].position + Vector3(3, 5, 7);
        };
        // Each triangle forms a tetrahedron with the origin, of signed volume a·(b×c)/6. A
        // triangle facing the wrong way subtracts its share, so bad winding shows up as a wrong
        // sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EverySolidIsClosedFacesOutwardsAndHasItsVolume) {
    using Math::Pi;
    // The rounded box of side 2 adds up as an inner cube of 1, six slabs of 1×1×0.5 making 3,
    // twelve quarter cylinders making 3π/4 and eight corners making one sphere of π/6. A rounding
    // of 9 is limited to half the side, which leaves a unit sphere. The negative scale on the
    // wedge would turn its faces inwards if the winding were not reversed too.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "round": 0.5})", 1 + 3 + 3 * Pi / 4 + Pi / 6},
        {R"({"box": 2, "round": 9})", 4 * Pi / 3},
        {R"({"sphere": 1})", 4 * Pi / 3},
        {R"({"dome": 1, "arc": 180})", Pi / 3},
        {R"({"cylinder": [1, 2], "round": 0.1})", 2 * Pi},
        {R"({"cylinder": [1, 2], "arc": 90})", Pi / 2},
        {R"({"cylinder": [1, 1], "sides": 4})", 2},
        {R"({"cone": [1, 0, 3], "round": 0.05})", Pi},
        {R"({"capsule": [1, 4]})", 2 * Pi + 4 * Pi / 3},
        {R"({"torus": [2, 1], "arc": 180})", 2 * Pi * Pi},
        {R"({"lathe": [[0, 0], [1, 0], [1, 1], [0, 1]]})", Pi},
        {R"({"wedge": [1, 2, 3], "scale": [-1, 1, 1]})", 3},
        {R"({"prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
        {R"({"star": [4, 2, 1], "depth": 1})", 8 * std::sin(Pi / 4)},
        {R"({"rod": [[0, 0, 0], [0, -2, 0]], "radius": 1})", 2 * Pi + 4 * Pi / 3},
    };
    for (const auto& [part, volume] : cases) {
        // Flat facets only approximate curved solids, hence a tolerance of 3% of the volume.
        EXPECT_NEAR(VolumeOf(Load(part).Merged({}).at(0).mesh->geometry), volume, volume * 0.03f) << part;
    }
}

TEST_F(ModelTest, PartsArePlacedAndCopied) {
    struct Case {
        const char* part;
        size_t solids;
        Vector3 min;
        Vector3 max;
    };
    // In the first case the box is scaled to 4×1×1, then turned upright to 1×4×1, and only then
    // stood on y = 1, so it spans 1 to 5. The ring turns its copies about the group's own origin,
    // reaching 3 + 1 = 4 each way, before the group moves by 10: 6 to 14.
    for (const auto& [part, solids, min, max] : {
             Case{R"({"box": [2, 1, 1], "scale": [2, 1, 1], "turn": [0, 0, 90], "on": [0, 1, 0]})",
                  1,
                  {-0.5f, 1, -0.5f},
                  {0.5f, 5, 0.5f}},
             Case{R"({"box": 2, "at": [[0, 0, 0], [5, 0, 0]], "repeat": 3, "step": [0, 1, 1]})",
                  6,
                  {-1, -1, -1},
                  {6, 3, 3}},
             Case{R"({"box": 2, "repeat": [2, 1, 3], "step": 2})", 6, {-1, -1, -1}, {3, 1, 5}},
             Case{R"({"box": 2, "at": [2, 0, 3], "mirror": "xz"})", 4, {-3, -1, -4}, {3, 1, 4}},
             Case{R"({"parts": [{"box": 2, "at": [0, 0, 3], "ring": 4}], "at": [10, 0, 0]})",
                  4,
                  {6, -1, -4},
                  {14, 1, 4}},
         }) {
        SCOPED_TRACE(part);
        const ModelPiece& piece = Load(part);
        EXPECT_EQ(piece.solids().size(), solids);
        EXPECT_THAT(piece.bounds().min(), Near(min));
        EXPECT_THAT(piece.bounds().max(), Near(max));
    }
}

TEST_F(ModelTest, ColoursAlternateInheritAndAreReplacedOnlyByName) {
    // Green here differs from the red a in Load, so a result tells whose a was used.
    WriteContent("Pot.json",
                 R"({"type": "Model", "colors": {"a": "#0f0"}, "parts": [{"box": 1, "color": "a*0.5"}, {"box": 1}]})");
    const auto colorsOf = [&](const char* parts, const NamedColors& replacements = {}) {
        std::vector<std::string> colors;
        for (const Solid& solid : Load(parts).solids())
            colors.push_back(solid.color(replacements).ToHex().substr(0, 6));
        return colors;
    };
    using testing::ElementsAre;
    // Colours alternate by the sum of the grid indices, like a chessboard; a running count would
    // give red, blue, red, blue.
    EXPECT_THAT(colorsOf(R"({"box": 1, "repeat": [2, 1, 2], "step": 1, "color": ["a", "b"]})"),
                ElementsAre("FF0000", "0000FF", "0000FF", "FF0000"));
    // An outer colour fills only parts that name none: the first keeps its halved green, the
    // second turns blue.
    EXPECT_THAT(colorsOf(R"({"model": "Pot", "color": "b"})"), ElementsAre("008000", "0000FF"));
    EXPECT_THAT(colorsOf(R"({"model": "Pot", "colors": {"a": "b"}})"), ElementsAre("000080", "FFFFFF"));
    // The replacement for b reaches the part through the renaming of a to b, and the factor still
    // applies: yellow halved is 808000.
    EXPECT_THAT(colorsOf(R"({"model": "Pot", "colors": {"a": "b"}})", {{"b", Colors::Yellow}}),
                ElementsAre("808000", "FFFFFF"));
}

TEST_F(ModelTest, ABrokenPartIsReportedWithItsPlace) {
    WriteContent("Loop.json", R"({"type": "Model", "parts": [{"model": "Loop"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": [0, 0, 0]})", "parts[0]: a part needs a shape"},
        {R"({"box": 1, "sphere": 1})", "parts[0].sphere"},
        {R"({"sphere": -1})", "parts[0].sphere"},
        {R"({"box": 1, "color": "mauve"})", "mauve"},
        {R"({"box": 1, "color": "a*dark"})", "parts[0].color"},
        {R"({"box": 1, "colors": {"lid": "a"}})", "colors.lid"},
        {R"({"box": 1, "repeat": 2})", "step"},
        {R"({"box": 1, "repeat": [100, 100, 100], "step": 1})", "too many"},
        {R"({"box": 1, "mirror": "w"})", "mirror"},
        {R"({"use": "leg"})", "no piece \"leg\""},
        {R"({"model": "Loop"})", "Loop.json: parts[0].model: the model contains itself"},
    };
    for (const auto& [part, message] : cases) {
        // The extra parentheses keep the comma in the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([&, text = part] { Load(text); }),
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << part;
    }
}

TEST_F(ModelTest, ADamagedPictureNamesItsFile) {
    // Forty bytes reach just past the PNG signature and header chunk, 33 bytes together, so the
    // size is readable but the pixels are missing.
    const std::pair<std::string, std::string> cases[] = {
        {"Empty.png", ""},
        {"Cut.png", Bitmap({8, 8}).EncodePng().substr(0, 40)},
        {"Words.svg", "not a drawing"},
        {"Border.svg", R"(<svg width="8" height="8" data-border="1 2"/>)"},
    };
    for (const auto& [file, bytes] : cases) {
        WriteContent(file, bytes);
        // The path is loaded without its extension, so the full file name in the message has to
        // come from the loader.
        EXPECT_THAT([path = file.substr(0, file.find('.'))] { Content::Load<Sprite>(path); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(file)));
    }
}

} // namespace
} // namespace Engine
