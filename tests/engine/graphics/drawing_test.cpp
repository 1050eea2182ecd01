/*
 * These tests build small scenes, draw them with Shoot and compare single pixels, whole pictures
 * or the counts of draw calls and triangles. The fixture's At turns a point of the world into a
 * pixel through the current camera, so a test may move or replace the camera and still ask about
 * places in the world. Pictures are compared whole where two ways of drawing must agree: the
 * instance tests first draw ordinary renderers, then switch them off or hand them over, and expect
 * the same pixels. Counts are those of the latest Shoot, so they must be read before the next one.
 */
#include <filesystem>
#include <map>
#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model_instances.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/running.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/files.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::LooksLike;

/// A black screen of 200 x 200 pixels that shows x and y from -5 to 5.
class DrawingTest : public Testing::PictureTest {
protected:
    // The base class goes first, as the steps after it need the running engine. 200 pixels for 10
    // units make 20 pixels a unit.
    void SetUp() override {
        PictureTest::SetUp();
        SetScreenSize({200, 200});
        camera = Spawn<Camera>(R"({"position": [0, 0, -10],
            "components": {"Camera": {"isOrthographic": true, "backgroundColor": "#000"}}})");
        // Unlit, so that a colour comes out as written, whatever lights there are.
        WriteContent("Flat.json", R"({"type": "Material", "isLit": false})");
    }

    // The given fields replace the default material and do not add to it: a caller that passes
    // only castsShadows gets a lit model. The model's own "coat" is red, which shows wherever no
    // palette changes it.
    Ref<ModelRenderer> Show(std::string_view parts, Vector3 position = {},
                            std::string_view fields = R"("material": "Flat")") {
        const auto renderer = Spawn<ModelRenderer>(fmt::format(R"({{"components": {{"ModelRenderer": {{{},
            "model": {{"colors": {{"coat": "#f00"}}, "parts": [{}]}}}}}}}})",
                                                               fields, parts));
        renderer->transform().SetPosition(position);
        return renderer;
    }

    /// The pixel that shows a point of the world.
    Color32 At(const Bitmap& picture, Vector3 point) const {
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        return picture.At(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y));
    }

    /// A white floor seen from above, and a slab whose shadow falls 2 along x.
    Ref<Light> BuildShadowScene() {
        // Seen from above, x still runs to the right and z runs up the screen.
        camera->transform().SetPosition({0, 10, 0});
        camera->transform().SetEulerAngles({90, 0, 0});
        Show(R"({"plane": [20, 20], "gloss": 0}, {"box": [1, 0.1, 6], "at": [0, 2, 0], "turn": [0, 10, 0]})", {},
             R"("castsShadows": true)");
        // The light falls at 45° towards +x, so the slab at height 2 throws its shadow 2 further
        // along, onto x = 2.
        return Spawn<Light>(R"({"rotation": [45, 90, 0], "components": {"Light": {}}})");
    }

    // Starts from default settings each time, so that what an earlier round changed does not carry
    // over.
    Ref<Quality> UseQuality() {
        Quality::SetActive(Content::Create<Quality>());
        return Quality::Active();
    }

    Ref<Camera> camera;
};

int CountColors(const Bitmap& picture) {
    // Red, green and blue are packed into one number; alpha is left out.
    std::set<int> colors;
    for (const Color32& pixel : picture.pixels()) colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    return int(colors.size());
}

TEST_F(DrawingTest, NearerSurfacesCoverFurtherOnesAndGlassBlendsBackToFront) {
    // The camera looks along +z, so a smaller z is nearer. The panes are made in another order
    // than they must be drawn in.
    Show(R"({"quad": [2, 8], "color": "#00ff0080"})", {1, 0, -3});
    Show(R"({"quad": [2, 2], "color": "#0000ff80"})", {1, 3, -2});
    Show(R"({"quad": [4, 2], "color": "#f00"})", {0, 0, 0});
    Show(R"({"quad": [8, 1], "color": "#00f"})", {0, 0, 1});
    Show(R"({"quad": [1, 1], "color": "#ffffff80"})", {-1, 0, 2});
    const Bitmap picture = Shoot();
    // The white pane lies behind the red one and must leave no trace on it.
    EXPECT_THAT(At(picture, {-1, 0, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(At(picture, {-3, 0, 0}), LooksLike(Colors::Blue));
    EXPECT_THAT(At(picture, {1, 0, 0}), LooksLike(Color(0.5f, 0.5f, 0)));
    // Blue first gives (0, 0, 0.5), and green over it (0, 0.5, 0.25). Drawn in the order they were
    // made they would give (0, 0.25, 0.5).
    EXPECT_THAT(At(picture, {1, 3, 0}), LooksLike(Color(0, 0.5f, 0.25f)));
}

TEST_F(DrawingTest, AShadowFallsAwayFromTheSunWithASoftEdge) {
    const auto light = BuildShadowScene();
    const auto quality = UseQuality();
    for (const bool isOrthographic : {true, false}) {
        for (const int cascades : {1, 2}) {
            SCOPED_TRACE(fmt::format("{} cascades, orthographic {}", cascades, isOrthographic));
            camera->isOrthographic = isOrthographic;
            quality->shadowCascades = cascades;
            const Bitmap picture = Shoot();
            const int lit = At(picture, {-2, 0, 0}).r, shaded = At(picture, {2, 0, 0}).r;
            EXPECT_GT(lit, 245);
            // A shadow takes only the sun's part of the light away, so it is darker but far from
            // black.
            EXPECT_THAT(shaded, testing::AllOf(testing::Gt(150), testing::Lt(200)));
            // The top of the slab, at 2 + 0.05, must be as bright as the lit floor.
            EXPECT_NEAR(At(picture, {0, 2.05f, 0}).r, lit, 3) << "the slab shades itself";
            // A hard edge would leave little more than the plain lit and shaded tones; the soft
            // edge brings the steps in between.
            EXPECT_GT(CountColors(picture), 10);
        }
    }
    // The floor is 10 away from the camera, beyond a shadow distance of 5, so it shows no shadow.
    quality->shadowDistance = 5;
    EXPECT_GT(At(Shoot(), {2, 0, 0}).r, 245);
    // Set back first, so that the light's own switch is the only reason left for the missing
    // shadow.
    quality->shadowDistance = 64;
    light->castsShadows = false;
    EXPECT_GT(At(Shoot(), {2, 0, 0}).r, 245);
}

TEST_F(DrawingTest, SomethingOutOfViewCastsItsShadowIntoItOnlyWhereTheShadowFalls) {
    BuildShadowScene();
    const Bitmap alone = Shoot();
    const int casting = Shared<Graphics>().stats().shadowTriangles;
    EXPECT_GT(casting, 0);
    // Beside the view on the side away from the sun, within the map, whose shadow falls further off: not drawn.
    const auto beside = Show(R"({"box": [1, 1, 1]})", {8, 0.5f, 0});
    EXPECT_EQ(Shoot().pixels(), alone.pixels());
    EXPECT_EQ(Shared<Graphics>().stats().shadowTriangles, casting);
    // Taken away, so that the next count can grow only through the box put in after it.
    Destroy(beside->gameObject());
    // High up towards the sun, whose shadow falls into the view.
    Show(R"({"box": [2, 0.2, 2]})", {-63, 60, 0});
    EXPECT_LT(At(Shoot(), {-3, 0, 0}).r, 200);
    EXPECT_GT(Shared<Graphics>().stats().shadowTriangles, casting);
}

TEST_F(DrawingTest, EachQualitySettingChangesThePictureAndNoneMovesIt) {
    BuildShadowScene();
    // Each change must alter some pixels but leave the middle of the shadow where it was. The
    // render size is not part of Quality and would not be undone by a new one, so it comes last.
    const std::function<void(Quality&)> changes[] = {
        [](Quality& quality) { quality.samples = 1; },
        [](Quality& quality) { quality.shadowMapSize = 128; },
        [](Quality& quality) { quality.renderScale = 0.5f; },
        [](Quality&) {
            Screen::SetRenderSize({100, 100});
        },
    };
    const Bitmap best = Shoot();
    for (const auto& change : changes) {
        change(*UseQuality());
        const Bitmap picture = Shoot();
        EXPECT_EQ(picture.size(), Vector2Int(200, 200));
        EXPECT_TRUE(picture.pixels() != best.pixels());
        EXPECT_THAT(At(picture, {2, 0, 0}), LooksLike(At(best, {2, 0, 0})));
    }
    EXPECT_EQ(Screen::size(), Vector2Int(200, 200));
}

TEST_F(DrawingTest, CopiesCostNoMoreDrawCallsAndThoseOutOfViewNoTriangles) {
    Spawn(R"({"components": {"Light": {}}})");
    const auto original = Show(R"({"box": 0.5})", {}, R"("castsShadows": true)");
    // Copies add up over the calls: 20 boxes, then 2000, then 50 more that are out of view.
    const auto statsWithMore = [&](int count, Vector3 position) {
        for (int i = 0; i < count; ++i) Instantiate(original, position, {});
        Shoot();
        return Shared<Graphics>().stats();
    };
    const DrawStats few = statsWithMore(19, {1, 0, 0}), many = statsWithMore(1980, {2, 0, 0});
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    // A box has 12 triangles, drawn once for the picture and once for the shadow map.
    EXPECT_EQ(many.triangles - few.triangles, 1980 * 12 * 2);
    EXPECT_EQ(statsWithMore(50, {100, 0, 0}).triangles, many.triangles);
}

TEST_F(DrawingTest, DifferentModelsShareADrawCallAndStillMoveMirrorAndVanishAlone) {
    std::vector<Ref<ModelRenderer>> row;
    for (int i = 0; i < 9; ++i) row.push_back(Show(R"({"quad": 0.8, "color": "coat"})", {i - 4, 0, 0}));
    Shoot();
    // Lets the models stand still for a while before the calls are counted and single ones are
    // changed.
    RunFor(3);
    Shoot();
    EXPECT_EQ(Shared<Graphics>().stats().drawCalls, 2) << "one for the models, one for the screen";

    row[0]->transform().SetPosition({-4, 3, 0});
    row[1]->SetEnabled(false);
    // Mirroring turns the corners the other way round, which would hide the quad if its faces were
    // still culled as before.
    row[2]->transform().SetLocalScale({-1, 1, 1});
    row[4]->transform().SetLocalScale(Vector3(0));
    // A position that is no number hides this model alone and must not spoil those that share its
    // draw call.
    row[5]->transform().SetPosition(Vector3(std::nanf("")));
    Destroy(row[6]->gameObject());
    const Bitmap picture = Shoot();
    EXPECT_THAT(At(picture, {-4, 3, 0}), LooksLike(Colors::Red));
    // Moved, disabled, mirrored, untouched, scaled to nothing, without a position, destroyed,
    // untouched.
    const Color expected[] = {Colors::Black, Colors::Black, Colors::Red,   Colors::Red,
                              Colors::Black, Colors::Black, Colors::Black, Colors::Red};
    for (int i = 0; i < 8; ++i) EXPECT_THAT(At(picture, {i - 4, 0, 0}), LooksLike(expected[i])) << i;
}

TEST_F(DrawingTest, InstancesLookAsTheirModelWouldAtEachPlaceAndShareItsDrawCall) {
    struct Place {
        Vector3 position;
        float degrees;
        Vector3 scale;
        Matrix4 matrix() const { return Math::Compose(position, Math::AngleAxis(degrees, Axis::Forward), scale); }
    };
    // A few, which whole copies would merge into one mesh, and many, which they would draw as instances.
    std::vector<Place> few = {{{-3, 1, 0}, 30, Vector3(1)}, {{0, -2, 0}, 0, {2, 1, 1}}, {{3, 2, 0}, 0, Vector3(1)}};
    // Four columns and three rows, each turned 20° further than the last, so that a lost rotation
    // would show.
    std::vector<Place> many;
    for (int i = 0; i < 12; ++i)
        many.push_back({{float(i % 4) * 2 - 3, float(i / 4) * 2 - 2, 0}, float(i) * 20, Vector3(1)});
    for (const std::vector<Place>& places : {few, many}) {
        SCOPED_TRACE(places.size());
        // Both the copies and the instances hang below this palette. They must come out green, not
        // in the model's own red.
        const auto palette = Spawn<Palette>(R"({"components": {"Palette": {"colors": {"coat": "#0f0"}}}})");
        // The smaller white quad sits off centre, which makes turning and scaling visible.
        const auto look = Show(R"({"quad": 1, "color": "coat"}, {"quad": 0.5, "at": [0.5, 0, -0.01]})", {0, 4, 0});
        look->SetEnabled(false);
        std::vector<Ref<ModelRenderer>> copies;
        for (const auto& [position, degrees, scale] : places) {
            const auto copy = copies.emplace_back(Instantiate(look, palette->transform()));
            // The copy takes over that the look is switched off, so it has to be switched on.
            copy->SetEnabled(true);
            copy->transform().SetLocalPosition(position);
            copy->transform().SetLocalRotation(Math::AngleAxis(degrees, Axis::Forward));
            copy->transform().SetLocalScale(scale);
        }
        RunFor(3);
        // The picture and the count that the instances are measured against, taken before the
        // copies are switched off.
        const Bitmap whole = Shoot();
        const int wholeCalls = Shared<Graphics>().stats().drawCalls;
        for (const auto& copy : copies) copy->SetEnabled(false);

        const auto shown = SceneObject::Create("Instances", palette->transform());
        const auto instances = shown->Add<ModelInstances>();
        const auto ownLook = Instantiate(look, shown->transform());
        ownLook->SetEnabled(true);
        instances->SetLook(ownLook);
        // A block for each column of places.
        std::map<int, std::vector<Place>> blocks;
        // Reads the blocks anew at each call, so calling it again for a column hands over what
        // that column holds by then.
        const auto give = [&](int column) {
            std::vector<Matrix4> matrices;
            for (const Place& place : blocks[column]) matrices.push_back(place.matrix());
            instances->SetBlock(column, matrices);
        };
        // The key is the place's x rounded down: the few end up in three blocks of one, the many
        // in four blocks of three.
        for (const Place& place : places) blocks[Math::FloorToInt(place.position.x)].push_back(place);
        for (const auto& [column, inIt] : blocks) give(column);
        const Bitmap instanced = Shoot();
        EXPECT_EQ(instanced.pixels(), whole.pixels());
        // Equal calls in both rounds: the instances cost no more than the copies did.
        EXPECT_EQ(Shared<Graphics>().stats().drawCalls, wholeCalls);
        EXPECT_THAT(At(instanced, {0, 4, 0}), LooksLike(Colors::Black)) << "the look is not drawn at its own place";
        EXPECT_THAT(At(instanced, places[1].position), LooksLike(Colors::Green));
        // Tinted, the look tints every place, and again untinted.
        ownLook->material()->SetColor("_BaseColor", Color(1, 0.5f, 1));
        EXPECT_THAT(At(Shoot(), places[1].position), LooksLike(Color(0, 0.5f, 0)));
        ownLook->material()->SetColor("_BaseColor", Colors::White);
        EXPECT_THAT(At(Shoot(), places[1].position), LooksLike(Colors::Green));

        // A block given again shows what it holds now: one place fewer in one, one more in another.
        auto& column = blocks[Math::FloorToInt(places[1].position.x)];
        // Finds the place by its position, which no other place shares.
        column.erase(std::ranges::find(column, places[1].position, &Place::position));
        give(Math::FloorToInt(places[1].position.x));
        auto& other = blocks[Math::FloorToInt(places[0].position.x)];
        other.push_back({{places[0].position.x, 4, 0}, 0, Vector3(1)});
        give(Math::FloorToInt(places[0].position.x));
        const Bitmap changed = Shoot();
        EXPECT_THAT(At(changed, places[1].position), LooksLike(Colors::Black));
        EXPECT_THAT(At(changed, other.back().position), LooksLike(Colors::Green));
        EXPECT_THAT(At(changed, places[0].position), LooksLike(Colors::Green));
        // One place went and one came, so the sum is what it was.
        EXPECT_EQ(instances->count(), places.size());

        // Out of sight, they cost no draw call.
        for (auto& [key, inIt] : blocks) {
            // 40 up is far outside the view, which ends at 5.
            for (Place& place : inIt) place.position.y += 40;
            give(key);
        }
        Shoot();
        EXPECT_EQ(Shared<Graphics>().stats().drawCalls, 1) << "the screen's";
        // The next round counts draw calls again and needs an empty screen.
        Destroy(shown);
        Destroy(palette->gameObject());
    }
}

TEST_F(DrawingTest, InstancesDrawOnlyTheFacesThatCanBeSeenOfWhatLiesOnOthersAndLookTheSame) {
    // Seen from above and in front, as the shop's camera sees its floor, by a light that shades each side apart.
    SetScreenSize({300, 300});
    camera->transform().SetPosition({0.3f, 5, -3.8f});
    camera->transform().SetEulerAngles({50, 0, 0});
    camera->isOrthographic = false;
    Spawn<Light>(R"({"rotation": [60, 30, 0], "components": {"Light": {}}})");
    WriteContent("Lit.json", R"({"type": "Material"})");
    // A slab with a lighter card on it, such as a bill.
    const auto look =
        Show(R"({"box": [1, 0.1, 0.6], "on": [0, 0, 0], "color": "#1a6"}, {"plane": [0.8, 0.4], "at": [0, 0.12, 0],
            "color": "#efe"})",
             {0, -20, 0}, R"("material": "Lit")");
    // Serves only as a pattern to copy from, and lies at y = -20 besides.
    look->SetEnabled(false);
    // Fifty lying over one another at one height, a column of ten lying on one another, and two tilted ones.
    std::vector<std::pair<Vector3, Quaternion>> lying;
    for (int i = 0; i < 50; ++i) {
        lying.emplace_back(Vector3(-2 + 0.9f * std::sin(float(i) * 2.4f) + 0.02f * float(i), 0,
                                   0.6f * std::cos(float(i) * 1.7f) + 0.01f * float(i % 7)),
                           Math::AngleAxis(float(i % 3) * 35, Axis::Up));
    }
    // The slab is 0.1 high and its card lies at 0.12, so steps of 0.15 stack them without
    // touching.
    for (int i = 0; i < 10; ++i) lying.emplace_back(Vector3(1.5f, 0.15f * float(i), 0), Math::AngleAxis(20, Axis::Up));
    for (const float tilt : {-30.0f, 40.0f})
        lying.emplace_back(Vector3(3, 0.5f, tilt / 30), Math::AngleAxis(tilt, Axis::Right));
    std::vector<Matrix4> places;
    std::vector<Ref<ModelRenderer>> copies;
    for (const auto& [at, turn] : lying) {
        places.push_back(Math::Compose(at, turn, Vector3(1)));
        const auto copy = copies.emplace_back(Instantiate(look));
        copy->SetEnabled(true);
        copy->transform().SetPosition(at);
        copy->transform().SetRotation(turn);
    }
    RunFor(1);
    const Bitmap whole = Shoot();
    // Counted while the 62 copies still draw themselves; the counts below are measured against it.
    const std::size_t running = Shared<Running>().renderers.size();

    const auto shown = SceneObject::Create("Instances");
    const auto instances = shown->Add<ModelInstances>();
    const auto ownLook = Instantiate(look, shown->transform());
    ownLook->SetEnabled(true);
    instances->SetLook(ownLook);
    // The renderers, taken over a block each: the heap, the column and the tilted ones.
    for (std::size_t i = 0; i < copies.size(); ++i) instances->Take(i < 50 ? 0 : i < 60 ? 1 : 2, *copies[i]);
    // The copies leave the list and the look joins it, hence the one more.
    EXPECT_EQ(Shared<Running>().renderers.size(), running - copies.size() + 1) << "the taken are visited no more";
    const Bitmap taken = Shoot();
    EXPECT_EQ(taken.pixels(), whole.pixels());
    // Of the heap, those whose sides lie inside others are seen by their tops alone; of the column, none is.
    EXPECT_GT(instances->roofsOnlyCount(), 10u);
    EXPECT_LT(instances->roofsOnlyCount(), 50u);

    // One that moves is drawn where it is; one switched off is not drawn, and draws itself once it is on again.
    const Vector3 away(-1, 0, -2.5f);
    // Copy 55 is the sixth of the column. It is moved to a free spot in front, where only it can
    // colour the pixel at the height of its card.
    copies[55]->transform().SetPosition(away);
    EXPECT_THAT(At(Shoot(), away + Vector3(0, 0.12f, 0)), testing::Not(LooksLike(Colors::Black)));
    copies[55]->gameObject().SetActive(false);
    // Switching a taken renderer off also takes it out of its block.
    EXPECT_EQ(instances->count(), copies.size() - 1);
    EXPECT_THAT(At(Shoot(), away + Vector3(0, 0.12f, 0)), LooksLike(Colors::Black));
    copies[55]->gameObject().SetActive(true);
    // Being switched on does not bring it back into the block: it is shown by nobody else until it
    // is taken again.
    EXPECT_FALSE(copies[55]->shownBy());
    EXPECT_THAT(At(Shoot(), away + Vector3(0, 0.12f, 0)), testing::Not(LooksLike(Colors::Black)));
    // Back in its place, so that the pictures below can be compared with the first one.
    copies[55]->transform().SetPosition(lying[55].first);

    // Taken into another block, as a pile's items are when one below them goes, each is still drawn once.
    for (std::size_t i = 50; i < 60; ++i) instances->Take(3 + static_cast<ModelInstances::BlockKey>(i % 2), *copies[i]);
    EXPECT_EQ(Shared<Running>().renderers.size(), running - copies.size() + 1);
    EXPECT_EQ(instances->count(), copies.size());
    EXPECT_EQ(Shoot().pixels(), whole.pixels());

    // The same places handed in as matrices look the same too; let go, the renderers draw themselves again.
    for (const auto& copy : copies) instances->LetGo(*copy);
    EXPECT_EQ(Shared<Running>().renderers.size(), running + 1);
    // Off before the matrices go in, or each place would be drawn twice.
    for (const auto& copy : copies) copy->SetEnabled(false);
    instances->SetBlock(0, places);
    // Here all 62 places share one block, and the division into blocks must not show.
    EXPECT_EQ(Shoot().pixels(), whole.pixels());
}

TEST_F(DrawingTest, APileShowsWhatLiesOnEachOfItsSlabsOnlyWhereTheGapAboveLetsTheEyeSeeIt) {
    SetScreenSize({300, 300});
    camera->isOrthographic = false;
    Spawn<Light>(R"({"rotation": [60, 30, 0], "components": {"Light": {}}})");
    WriteContent("Lit.json", R"({"type": "Material"})");
    // A slab 0.1 high with a card on it that keeps 0.1 inside its outline, and a band across it to its edges; ten
    // of them stacked 0.15 apart, which leaves gaps of 0.05 between them.
    const auto look = Show(R"({"box": [1, 0.1, 0.6], "on": [0, 0, 0], "color": "#1a6"},
        {"plane": [0.8, 0.4], "at": [0, 0.12, 0], "color": "#efe"},
        {"plane": [0.2, 0.6], "at": [0, 0.13, 0], "color": "#fd4"})",
                           {0, -20, 0}, R"("material": "Lit")");
    look->SetEnabled(false);
    std::vector<Matrix4> places;
    std::vector<Ref<ModelRenderer>> copies;
    for (int i = 0; i < 10; ++i) {
        places.push_back(Math::Compose({0, 0.15f * float(i), 0}, Math::AngleAxis(20, Axis::Up), Vector3(1)));
        const auto copy = copies.emplace_back(Instantiate(look));
        copy->SetEnabled(true);
        // The fourth column of the matrix is its position, so renderer and matrix cannot drift
        // apart.
        copy->transform().SetPosition(Vector3(places.back()[3]));
        copy->transform().SetRotation(Math::AngleAxis(20, Axis::Up));
    }
    const auto shown = SceneObject::Create("Instances");
    const auto instances = shown->Add<ModelInstances>();
    const auto ownLook = Instantiate(look, shown->transform());
    ownLook->SetEnabled(true);
    instances->SetLook(ownLook);
    RunFor(1);

    // From high above, no ray into a gap comes far enough in to meet a card before it meets the roof under it: the
    // cards of the nine slabs with one above are left out, and nothing else. From far off and low, every card is drawn.
    struct Eye {
        Vector3 position;
        float pitch;
        int cardsLeftOut;
    };
    // Seen at a pitch of 50° nine cards are hidden; the tenth lies on top with nothing above it.
    // At 10° the eye looks into the gaps and none may be left out.
    for (const auto& [position, pitch, cardsLeftOut] : {Eye{{0.3f, 5, -3.8f}, 50, 9}, Eye{{0.2f, 2, -6}, 10, 0}}) {
        SCOPED_TRACE(pitch);
        camera->transform().SetPosition(position);
        camera->transform().SetEulerAngles({pitch, 0, 0});
        for (const auto& copy : copies) copy->SetEnabled(true);
        // Drawn by the renderers alone: the instances hold no places at this point of either
        // round.
        const Bitmap whole = Shoot();
        for (const auto& copy : copies) copy->SetEnabled(false);

        // Each place a block of its own, which has no slab above it, and then the pile as one block.
        for (std::size_t i = 0; i < places.size(); ++i) {
            // A block judges only what lies within it, so these ten draw everything and give the
            // full count of triangles.
            instances->SetBlock(static_cast<ModelInstances::BlockKey>(i), std::span(places).subspan(i, 1));
        }
        const Bitmap apart = Shoot();
        const int apartTriangles = Shared<Graphics>().stats().triangles;
        // Emptied first, or the places would be drawn a second time beside the pile.
        for (std::size_t i = 0; i < places.size(); ++i)
            instances->SetBlock(static_cast<ModelInstances::BlockKey>(i), {});
        instances->SetBlock(0, places);
        const Bitmap piled = Shoot();
        // Nine cards of two triangles make a difference of 18, and it must not be seen in the
        // pixels.
        EXPECT_EQ(apartTriangles - Shared<Graphics>().stats().triangles, 2 * cardsLeftOut) << "two triangles a card";
        EXPECT_EQ(apart.pixels(), whole.pixels());
        EXPECT_EQ(piled.pixels(), whole.pixels());
        // Leaves nothing behind that would be drawn into the next round's first picture.
        instances->SetBlock(0, {});
    }
}

TEST_F(DrawingTest, TheNearestPaletteColoursAModel) {
    // The factor halves whichever coat is found, so 0.5 of the pure colour is expected each time.
    const auto renderer = Show(R"({"quad": 2, "color": "coat*0.5"})");
    const auto outer = Spawn<Palette>(R"({"components": {"Palette": {"colors": {"coat": "#0f0"}}}})");
    const auto inner = Spawn<Palette>(R"({"components": {"Palette": {"colors": {"coat": "#00f"}}}})");
    // Below the inner palette a model has both above it, and the nearer one has to win.
    inner->transform().SetParent(outer->transform());
    EXPECT_THAT(At(Shoot(), {}), LooksLike(Color(0.5f, 0, 0)));
    renderer->transform().SetParent(outer->transform());
    EXPECT_THAT(At(Shoot(), {}), LooksLike(Color(0, 0.5f, 0)));
    renderer->transform().SetParent(inner->transform());
    EXPECT_THAT(At(Shoot(), {}), LooksLike(Color(0, 0, 0.5f)));
}

TEST_F(DrawingTest, ARenderersOwnMaterialTintsGlowsAndFlashesItAlone) {
    const auto changed = Show(R"({"quad": 2})", {-2, 0, 0});
    Show(R"({"quad": 2})", {2, 0, 0});
    const auto material = changed->material();
    material->SetColor("_BaseColor", Colors::Red);
    // Has no effect yet: the first picture is plain red, because the keyword is only enabled
    // afterwards.
    material->SetColor("_EmissionColor", Colors::Green);
    EXPECT_THAT(At(Shoot(), {-2, 0, 0}), LooksLike(Colors::Red));

    material->EnableKeyword("_EMISSION");
    material->SetColor("_AddColor", Colors::Blue);
    material->SetFloat("_AddRatio", 0.5f);
    // Keeps the tinted material while the shared one is worn, to show that putting it back
    // restores all its settings.
    const auto worn = changed->materials();
    changed->SetMaterials({Content::Load<Material>("Flat")});
    EXPECT_THAT(At(Shoot(), {-2, 0, 0}), LooksLike(Colors::White));
    changed->SetMaterials(worn);
    const Bitmap picture = Shoot();
    // Red and the green glow make (1, 1, 0), and half of the blue is added on top, not mixed in.
    EXPECT_THAT(At(picture, {-2, 0, 0}), LooksLike(Color(1, 1, 0.5f)));
    // The other model wears the same shared material and must stay untouched.
    EXPECT_THAT(At(picture, {2, 0, 0}), LooksLike(Colors::White));
}

// One unit a pixel makes the sprite 8 units wide. The lower right quarter is left empty, to show
// that it stays clear.
constexpr const char* Quarters =
    R"(<svg width="8" height="8" data-pixels-per-unit="1"><rect width="4" height="4" fill="#f00"/>
    <rect x="4" width="4" height="4" fill="#0f0"/><rect y="4" width="4" height="4" fill="#00f"/></svg>)";

TEST_F(DrawingTest, SpritesStandUprightStaySharpAndCanBeCut) {
    WriteContent("Quarters.svg", Quarters);
    const auto renderer = Spawn<SpriteRenderer>(R"({"components": {"SpriteRenderer": {"sprite": "Quarters"}}})");
    const Bitmap picture = Shoot();
    // Both points are two pixels from the seam, where a blurred picture would mix red and green.
    EXPECT_THAT(At(picture, {-0.1f, 2, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(At(picture, {0.1f, 2, 0}), LooksLike(Colors::Green));
    EXPECT_THAT(At(picture, {-2, -2, 0}), LooksLike(Colors::Blue));
    EXPECT_THAT(At(picture, {2, -2, 0}), LooksLike(Colors::Black));

    // The cut is counted from the bottom left, so (4, 4) is the upper right quarter, the green
    // one. Its pivot is its middle, which puts it at -2 to 2.
    renderer->SetSprite(
        Content::Create<Sprite>(renderer->sprite()->texture(), Rect{{4, 4}, {4, 4}}, Vector2(0.5f), 1.0f));
    renderer->SetColor(Colors::White.WithAlpha(0.5f));
    EXPECT_THAT(At(Shoot(), {-1, -1, 0}), LooksLike(Color(0, 0.5f, 0)));
    EXPECT_EQ(renderer->bounds().size, Vector3(4, 4, 0));
}

TEST_F(DrawingTest, ATextureRepeatsByItsScaleAndOffset) {
    WriteContent("Quarters.svg", Quarters);
    const auto renderer =
        Show(R"({"quad": 8})", {}, R"("material": {"isLit": false, "texture": "Quarters", "textureScale": [2, 1]})");
    // x = 1 is 5/8 across the quad; doubled it is 1.25, which repeats to 0.25, the red half. The
    // offset of 0.5 moves it to 0.75, the green half.
    EXPECT_THAT(At(Shoot(), {1, 2, 0}), LooksLike(Colors::Red));
    renderer->material()->textureOffset = {0.5f, 0};
    EXPECT_THAT(At(Shoot(), {1, 2, 0}), LooksLike(Colors::Green));
}

TEST_F(DrawingTest, ALineHasItsWidthAndGradient) {
    // The doubled point in the middle makes a piece without length, which has no direction of its
    // own and must not break the corner.
    Spawn(R"({"components": {"LineRenderer": {"positions": [[-4, 0, 0], [0, 0, 0], [0, 0, 0], [0, 4, 0]], "width": 1,
        "gradient": ["#f00", "#00f"]}}})");
    const Bitmap picture = Shoot();
    // A width of 1 reaches 0.5 to each side, so 0.4 is on the line and 0.6 is off it.
    EXPECT_THAT(At(picture, {-3.9f, 0.4f, 0}), LooksLike(Colors::Red, 10));
    EXPECT_THAT(At(picture, {-3.9f, 0.6f, 0}), LooksLike(Colors::Black));
    // The outer side of the corner is filled. It is halfway along the line's 8 units, so red and
    // blue are mixed evenly.
    EXPECT_THAT(At(picture, {0.4f, -0.4f, 0}), LooksLike(Color(0.5f, 0, 0.5f), 10));
    EXPECT_THAT(At(picture, {0, 3.9f, 0}), LooksLike(Colors::Blue, 10));
}

TEST_F(DrawingTest, AStackedCameraDrawsItsLayersOverTheOneBelow) {
    Show(R"({"quad": 8, "color": "#f00"})");
    // Lies behind the red quad, so it can show only because the second camera clears the depth
    // before it draws.
    Show(R"({"quad": 2, "color": "#0f0"})", {0, 0, 5})->gameObject().SetLayer(Layers::Find("UI"));
    Spawn(
        R"({"position": [0, 0, -10], "components": {"Camera": {"depth": 1, "clear": "DepthOnly", "cullingMask": ["UI"]}}})");
    const Bitmap picture = Shoot();
    EXPECT_THAT(At(picture, {0, 0, 0}), LooksLike(Colors::Green));
    EXPECT_THAT(At(picture, {3, 3, 0}), LooksLike(Colors::Red));
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(DrawingTest, ARenderTextureHoldsEachFrameAndSurvivesAPng) {
    const auto shown = Show(R"({"quad": 2, "color": "#ff000080"})", {0, 3, 0});
    const auto target = Content::Create<RenderTexture>(Vector2Int(40, 20));
    camera->targetTexture = target;
    // Nothing asks for the colour to be cleared, yet the second frame must not keep what the first
    // one drew.
    camera->clear = Camera::Clear::DepthOnly;
    EXPECT_THAT(target->Read().At(20, 16), LooksLike(Colors::Clear));
    RunFrames(1);
    shown->transform().SetPosition({0, -3, 0});
    RunFrames(1);

    target->Read().WritePng(dataFolder / "shot.png");
    // The target has 2 pixels a unit, so the quad at y = -3 is at row 10 - 6 = 4, and row 16 is
    // where it was a frame earlier.
    const Bitmap picture = Bitmap::Decode(Files::Read(dataFolder / "shot.png").value());
    EXPECT_EQ(picture.size(), Vector2Int(40, 20));
    EXPECT_THAT(picture.At(20, 4), LooksLike(Colors::Red.WithAlpha(0.5f)));
    EXPECT_THAT(picture.At(20, 16), LooksLike(Colors::Clear));
    EXPECT_THROW(picture.WritePng(dataFolder / "missing/shot.png"), std::runtime_error);
}

// Takes the batch by value: the caller sets only the mask, and the range of indices is filled in
// here.
void AddSquare(CanvasDrawing& canvas, Rect rect, Color color, CanvasBatch batch = {}) {
    const auto first = uint32_t(canvas.vertices.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        canvas.vertices.push_back({{rect.position + corner * rect.size, 0}, corner, color});
    }
    // Read before the indices are added, so that it points at the first of the six.
    batch.firstIndex = uint32_t(canvas.indices.size());
    batch.indexCount = 6;
    // Indices count over all vertices of the drawing, so each square starts from its own first
    // vertex.
    for (const uint32_t index : {0, 1, 2, 2, 3, 0}) canvas.indices.push_back(first + index);
    canvas.batches.push_back(batch);
}

TEST_F(DrawingTest, CanvasesAreMaskedAndHiddenByTheWorldOnlyInWorldSpace) {
    CanvasDrawing overlay, world{.space = CanvasDrawing::Space::World};
    const Rect mask{{0, 0}, {50, 50}};
    // What comes between Push and Pop shows only inside the mask, and the mask's own white does
    // not show. Both use the same square, and the yellow one after the Pop is free again.
    AddSquare(overlay, mask, Colors::White, {.mask = CanvasBatch::MaskStep::Push});
    AddSquare(overlay, {{0, 0}, {200, 200}}, Colors::Green);
    AddSquare(overlay, mask, Colors::White, {.mask = CanvasBatch::MaskStep::Pop});
    AddSquare(overlay, {{180, 0}, {20, 20}}, Colors::Yellow);
    AddSquare(world, {{-2, -2}, {4, 4}}, Colors::Blue);
    // The list holds pointers to these two drawings and is collected for each picture, so the
    // changes made further down need no new call.
    Shared<Graphics>().onCollectCanvases.Add([&](CanvasList& list) { list = {&overlay, &world}; });
    Show(R"({"quad": 2, "color": "#f00"})", {0, 0, -1});

    const Bitmap picture = Shoot();
    EXPECT_THAT(picture.At(30, 30), LooksLike(Colors::Green));
    EXPECT_THAT(picture.At(55, 30), LooksLike(Colors::Black));
    EXPECT_THAT(picture.At(190, 10), LooksLike(Colors::Yellow));
    // The red quad is nearer and covers the canvas up to x = 1; at 1.5 the canvas shows.
    EXPECT_THAT(At(picture, {0, 0, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(At(picture, {1.5f, 0, 0}), LooksLike(Colors::Blue));

    world.isInFront = true;
    EXPECT_THAT(At(Shoot(), {0, 0, 0}), LooksLike(Colors::Blue)) << "a balloon over the world";
    world.isInFront = false;

    // Drawn for the camera, the canvas lies over the world without being marked as in front.
    world.space = CanvasDrawing::Space::Camera;
    world.camera = camera.get();
    EXPECT_THAT(At(Shoot(), {0, 0, 0}), LooksLike(Colors::Blue));
}

TEST_F(DrawingTest, FramesThatNobodySeesAreNotPlanned) {
    int plans = 0;
    Shared<Graphics>().onCollectCanvases.Add([&](CanvasList&) { ++plans; });
    RunFrames(5);
    Shoot();
    // The five frames run without a picture and plan nothing; only the one shot does.
    EXPECT_EQ(plans, 1);
}

TEST_F(DrawingTest, TheGalleryShowsTheSameMiddleAtEveryScreenShape) {
    for (const auto& file :
         std::filesystem::directory_iterator(Testing::InProject("tests/engine/graphics/fixtures/Gallery"))) {
        // The scene is loaded by its content path, so its files are copied into the test's content
        // first.
        WriteContent("Gallery/" + file.path().filename().string(), Files::Read(file.path()).value());
    }
    camera->SetEnabled(false);
    // At works through this field, so pointing it at the gallery's camera makes the lookups below
    // follow that one.
    camera = Instantiate(Content::Load<SceneObject>("Gallery/Scene"))->FindInChildren<Camera>();
    RunFor(0.4f);
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 2340), Vector2Int(1280, 720)}) {
        SetScreenSize(size);
        // Covers drawing both with and without several samples a pixel.
        UseQuality()->samples = size.x == 540 ? 1 : 4;
        // One point of the world, looked up anew for each shape, must show the same colour in all
        // three.
        EXPECT_THAT(At(Shoot(), {-0.5f, 0.9f, 1}), LooksLike(*Color::Parse("#e2496f"), 12))
            << "the counter's sunlit top";
    }
}

} // namespace
} // namespace Engine
