/*
 * Exercises the helpers for pictures, sprites, materials, visibility and sound inside a runtime
 * that can render. Content files are written first and scenes are spawned from JSON that refers to
 * them by path; most effects are then read after a frame has run, because the components act
 * during frames. Failures are checked through the error log, which the tests take and compare in
 * order. The last test draws several helpers together and samples the picture at known world
 * points.
 */
#include <set>

#include "behaviours/motion/orbit_controller.h"
#include "behaviours/motion/two_point_arrow.h"
#include "behaviours/physics/dice.h"
#include "behaviours/register.h"
#include "behaviours/rendering/baker.h"
#include "behaviours/rendering/camera_aabb.h"
#include "behaviours/rendering/material_random_setter.h"
#include "behaviours/rendering/sound_manager.h"
#include "behaviours/rendering/sprite_separator.h"
#include "engine/content/type_info.h"
#include "engine/graphics/model_renderer.h"
#include "engine/storage/files.h"
#include "support/picture_test.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using RtBaker::Baker;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::LooksLike;
using Testing::Near;

/// Writes down the pictures that it is in.
class Poser final : public Behaviour, public Baker::IBakeTarget {
public:
    void OnBakeStart() override { calls->push_back("start " + gameObject().name()); }
    void OnBakeEnd() override { calls->push_back("end " + gameObject().name()); }

    // The registry creates these components, so the list reaches them through a static pointer
    // rather than a constructor. It must be set before a bake starts, since the callbacks use it
    // unchecked.
    static inline std::vector<std::string>* calls = nullptr;
};

class RenderingHelpersTest : public Testing::PictureTest {
protected:
    void Configure(Runtime& runtime) override {
        // The base is configured first, then the types are registered, so that the JSON spawned by
        // the tests can name them. The pointer is set again for each test, because the list
        // belongs to that test's fixture.
        PictureTest::Configure(runtime);
        RegisterBehaviours(runtime.registry());
        runtime.registry().Add<Poser>("Poser");
        Poser::calls = &poses;
    }

    /// An unlit box of one colour.
    static std::string Box(std::string_view name, std::string_view color, std::string_view more = {}) {
        // Extra fields sit between the name and the components, so they must end with a comma.
        // Without lighting the rendered colour stays close to the one given, which lets pixels be
        // compared with it.
        return fmt::format(R"({{"name": "{}", {} "components": {{"ModelRenderer": {{"material": {{"isLit": false}},
            "model": {{"parts": [{{"box": 1, "color": "{}"}}]}}}}}}}})",
                           name, more, color);
    }

    std::vector<std::string> poses;
};

TEST_F(RenderingHelpersTest, TheBakerPhotographsEachTargetInTurnAndWritesAPng) {
    WriteContent("Prefabs/Ball.json", R"({"name": "Ball", "components": {"Poser": {},
        "ModelRenderer": {"material": {"isLit": false}, "model": {"parts": [{"sphere": 0.5, "color": "#00f"}]}}}})");
    const auto crate = Spawn(Box("Crate", "#f00", R"("position": [100, 0, 10], "rotation": [0, 45, 0],)"));
    crate->Add<Poser>();
    Baker::CameraData lens;
    lens.clearFlags = Camera::Clear::SolidColor;
    lens.fieldOfView = 20;
    // The targets are a prefab, a null and an object already in the scene, so one run covers
    // copying, skipping and using an object in place.
    const auto baker = Baker::Create({64, 48}, {{100, 0, 0}}, {{0, 0, 10}}, lens,
                                     {Content::Load<SceneObject>("Prefabs/Ball"), nullptr, crate});
    EXPECT_EQ(baker->camera()->targetTexture->size(), Vector2Int(64, 48));
    EXPECT_EQ(baker->transform().childCount(), 1);

    std::vector<Ref<Texture>> pictures;
    // Both variables are captured by reference and filled from later frames, so they must outlive
    // the routine.
    RoutineHandle taking;
    // As a tool would, from within a frame.
    Tween::Delay(0, [&] { taking = baker->TakeAll([&](std::vector<Ref<Texture>> taken) { pictures = taken; }); });
    RunFrames(1);
    // The crate is already hidden while the ball is being taken, so it cannot show up in the
    // ball's picture.
    EXPECT_FALSE(crate->isActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !taking.isRunning(); }, 1));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("撮影対象の参照が不正です。 index:1"));
    EXPECT_THAT(poses, ElementsAre("start Ball", "end Ball", "start Crate", "end Crate"));
    EXPECT_FALSE(crate->isActiveSelf());
    // The child count is back to what it was before the run, so the copy of the ball is gone.
    EXPECT_EQ(baker->transform().childCount(), 1);

    // The null target leaves no gap: the crate is target 2 but picture 1.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->name(), "Ball");
    EXPECT_EQ(pictures[1]->name(), "Crate");
    for (const auto& [picture, color] : {std::pair(pictures[0], Colors::Blue), std::pair(pictures[1], Colors::Red)}) {
        const Bitmap& pixels = picture->bitmap();
        EXPECT_EQ(pixels.size(), Vector2Int(64, 48));
        // (32, 24) is the middle of a 64 x 48 picture, where the target stands. The corner shows
        // that the background stays transparent.
        EXPECT_THAT(pixels.At(32, 24), LooksLike(color));
        EXPECT_THAT(pixels.At(2, 2), LooksLike(Colors::Clear));
    }

    // The run left the crate inactive, and it has to be shown again to appear in the next picture.
    crate->SetActive(true);
    RunFrames(1);
    const std::string file = dataFolder.path() + "/crate.png";
    baker->TakeAndWrite(file);
    const Bitmap png = Bitmap::Decode(Files::Read(file).value());
    EXPECT_EQ(png.size(), Vector2Int(64, 48));
    EXPECT_THAT(png.At(32, 24), LooksLike(Colors::Red));
    EXPECT_THAT(png.At(32, 44), LooksLike(Colors::Clear));
    int shown = 0;
    // Counts the covered pixels of the middle row. A unit box turned by 45 degrees is about 1.41
    // wide, and the loose limits of 10 and 40 check that it neither shrinks to a speck nor fills
    // the 64 pixels.
    for (int x = 0; x < 64; ++x) shown += png.At(x, 24).a > 0 ? 1 : 0;
    EXPECT_THAT(shown, testing::AllOf(testing::Gt(10), testing::Lt(40)));

    // A Ref does not keep its object alive and tests false once the object is destroyed. Holding
    // the old texture this way shows that resizing releases it; the check waits for a frame to
    // pass.
    const Ref<RenderTexture> first = baker->camera()->targetTexture;
    baker->SetTextureSize({32, 32});
    EXPECT_EQ(baker->Take()->size(), Vector2Int(32, 32));
    EXPECT_EQ(baker->camera()->targetTexture->size(), Vector2Int(32, 32));
    RunFrames(1);
    EXPECT_FALSE(first);

    EXPECT_EQ(RtBaker::Extensions::TryAddSlashIfNotEndWithSlash("out"), "out/");
    EXPECT_EQ(RtBaker::Extensions::TryAddSlashIfNotEndWithSlash("out/"), "out/");
}

TEST_F(RenderingHelpersTest, ASpriteIsCutIntoAGridOfLargerPieces) {
    // The component's own settings cut the 512 x 256 sheet two by two, into pieces of 256 x 128.
    WriteContent("Sprites/Sheet.png", Bitmap({512, 256}, Color32(Colors::Green)).EncodePng());
    WriteContent("Prefabs/Piece.json", R"({"name": "Piece", "components": {"SpriteRenderer": {}}})");
    const auto separator = Spawn<SpriteSeparator>(R"({"position": [1, 0, 0], "components": {"SpriteSeparator": {
        "_sprite": "Sprites/Sheet", "_prefab": "@Prefabs/Piece"}}})");
    separator->gameObject().Send("Separate");
    const auto pieces = separator->renderers();
    ASSERT_EQ(pieces.size(), 4u);
    // Pieces go up each column before moving to the next: piece 1 has its rectangle at (0, 128)
    // and piece 2 at (256, 0). The places are relative to the separator, which stands at x 1.
    const Vector3 places[] = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const Sprite& cut = *pieces[i]->sprite();
        EXPECT_EQ(cut.rect().size, Vector2(256, 128));
        EXPECT_EQ(cut.rect().position, Vector2(256 * (i / 2), 128 * (i % 2)));
        EXPECT_EQ(cut.pixelsPerUnit(), 50);
        EXPECT_THAT(pieces[i]->transform().position(), Near(places[i] + Vector3(1, 0, 0)));
        EXPECT_EQ(pieces[i]->transform().parent(), Ref(separator->transform()));
    }
    separator->gameObject().Send("Separate");
    // No frame has run since the second cut, so the old pieces must be destroyed at once;
    // otherwise eight children would be counted.
    EXPECT_FALSE(pieces[0]);
    EXPECT_EQ(separator->transform().childCount(), 4);

    // Each count has to be checked by itself: -1 times -1 is 1, so a test of the product would let
    // the last case through.
    for (const Vector2Int& none : {Vector2Int(0, 2), Vector2Int(3, 0), Vector2Int(-1, -1)}) {
        EXPECT_THAT(SpriteSeparator::Separate(pieces.empty() ? nullptr : separator->renderers()[0]->sprite(), none,
                                              {1, 1}, separator->renderers()[0], separator->transform()),
                    IsEmpty());
    }
}

TEST_F(RenderingHelpersTest, EachSlotTakesARandomMaterialOfItsList) {
    WriteContent("Materials/Paints.json", R"({"type": "Material", "assets": {"A": {}, "B": {}, "C": {}, "D": {},
        "Kept": {}, "Only": {}}})");
    // This text is passed to fmt as an argument, so its braces are not doubled. The renderer ends
    // up with three material slots, one more than the parts name, and the setter needs one list
    // for each slot.
    const auto model = R"("model": {"parts": [{"box": 1, "material": "Materials/Paints/Kept"},
        {"box": 1, "material": "Materials/Paints/D", "at": [0, 1, 0]}]})";
    std::set<std::string> firsts;
    // With even odds, one given material is missed by all 30 runs with a chance of (2/3)^30, about
    // 5 in a million, so the set of names should come out complete.
    for (int run = 0; run < 30; ++run) {
        const auto renderer = Spawn<ModelRenderer>(fmt::format(R"({{"components": {{"ModelRenderer": {{{}}},
            "MaterialRandomSetter": {{"_materialLists": [
                {{"_materials": ["Materials/Paints/A", "Materials/Paints/B", "Materials/Paints/C"]}},
                {{"_materials": []}}, {{"_materials": ["Materials/Paints/Only"]}}]}}}}}})",
                                                               model));
        // Read before the frame in which the setter acts, so that the slot with an empty list can
        // be shown to keep its material.
        const auto before = renderer->materials();
        RunFrames(1);
        const auto after = renderer->materials();
        ASSERT_EQ(after.size(), 3u);
        firsts.insert(after[0]->name());
        EXPECT_EQ(after[1], before[1]);
        EXPECT_EQ(after[2]->name(), "Only");
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"A", "B", "C"}));

    // One object for each failure, in the order of the expected messages: no renderer, a renderer
    // without lists, and two lists for a renderer with a different number of materials.
    Spawn(R"({"components": {"MaterialRandomSetter": {}}})");
    Spawn(R"({"components": {"SpriteRenderer": {}, "MaterialRandomSetter": {}}})");
    Spawn(R"({"components": {"SpriteRenderer": {}, "MaterialRandomSetter": {"_materialLists": [{}, {}]}}})");
    RunFrames(1);
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre("Rendererが見つかりませんでした。", "MaterialListが見つかりませんでした。",
                            "RendererのMaterialsの数とMaterialListの数が一致しません。"));
}

TEST_F(RenderingHelpersTest, ARendererShowsOnlyWhileItIsInTheCamerasView) {
    const auto scene = Spawn(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}, "CameraAABB": {"_camera": "Eye"}}},
        {"name": "Sign", "components": {"OutOfScreen": {"_cameraAABB": "Eye"},
            "ModelRenderer": {"model": {"parts": [{"box": 1}]}}}},
        {"name": "Idle", "components": {"CameraAABB": {}}}]})");
    const auto sign = scene->transform().FindChild("Sign");
    const auto view = scene->transform().FindChild("Eye")->Find<CameraAABB>();
    const auto renderer = sign->Find<Renderer>();
    // No frame has run yet, so the view has no bounds to compare with and reports the sign as
    // outside.
    EXPECT_FALSE(view->IsInBounds(renderer->bounds()));
    RunFrames(1);
    EXPECT_TRUE(renderer->enabled());
    // The camera stands at z -10 facing the sign at the origin, so z -20 is behind it.
    sign->SetPosition({0, 0, -20});
    RunFrames(2);
    EXPECT_FALSE(renderer->enabled());
    sign->SetPosition({3, 0, 5});
    RunFrames(2);
    EXPECT_TRUE(renderer->enabled());
    // A view without a camera reports even a visible renderer as outside.
    EXPECT_FALSE(scene->transform().FindChild("Idle")->Find<CameraAABB>()->IsInBounds(renderer->bounds()));
}

TEST_F(RenderingHelpersTest, TheSoundHelperPlaysClipsByKeyOnOneSource) {
    WriteContent("Sounds/Pop.json", R"({"type": "AudioClip", "tones": [{"frequency": 600}]})");
    const auto speaker = Spawn(R"({"name": "Speaker", "components": {"AudioSource": {}}})");
    SoundManager<> sounds("Sounds/");
    // The manager adopts the source that is already in the scene rather than making its own.
    const auto borrowed = speaker->Find<AudioSource>();
    EXPECT_EQ(sounds.source(), borrowed);

    // A negative pitch means that the source keeps the pitch it has.
    sounds.PlayOneShot("Pop", -1);
    EXPECT_EQ(borrowed->pitch(), 1);
    sounds.PlayOneShot("Pop", 1.5f);
    EXPECT_EQ(borrowed->pitch(), 1.5f);
    // Play sets the clip and loops it, but leaves the pitch from the last one-shot in place.
    sounds.Play("Pop");
    EXPECT_EQ(borrowed->clip(), Content::Load<AudioClip>("Sounds/Pop"));
    EXPECT_TRUE(borrowed->loop());
    EXPECT_EQ(borrowed->pitch(), 1.5f);

    sounds.Play("Nope");
    sounds.PlayOneShot("Nope", 1);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Nope is not found.", "Nope is not found."));
    // A missing clip is logged and the current one stays on the source.
    EXPECT_EQ(borrowed->clip(), Content::Load<AudioClip>("Sounds/Pop"));

    // With the borrowed source destroyed, the next sound makes the manager create a source of its
    // own, which lives in the "Kept" scene.
    DestroyImmediate(speaker);
    sounds.PlayOneShot("Pop", 2);
    const auto own = sounds.source();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->name(), "SoundManagerString");
    EXPECT_EQ(own->pitch(), 2);
    EXPECT_EQ(own->gameObject().scene()->name(), "Kept");

    // An enum key is turned into its enumerator's name, so Cue::Pop loads "Sounds/Pop". This
    // manager is a different type, yet it finds and shares the source made by the first.
    enum class Cue { Pop };
    SoundManager<Cue> cues("Sounds/");
    cues.Play(Cue::Pop);
    EXPECT_EQ(cues.source(), own);
    EXPECT_EQ(own->clip(), Content::Load<AudioClip>("Sounds/Pop"));
}

TEST_F(RenderingHelpersTest, TheVisibleHelpersLookRight) {
    SetScreenSize({540, 540});
    // Four bands, each 16 wide, alternate between red and yellow along the arrow's texture.
    WriteContent("Sprites/Stripes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16">
        <rect width="64" height="16" fill="#ffd23f"/><rect width="16" height="16" fill="#e2496f"/>
        <rect x="32" width="16" height="16" fill="#e2496f"/></svg>)");
    // The camera is 9 up and 9 back with a tilt of 45 degrees, so it looks at the origin. The
    // shaft's plane is moved by half its length so that it begins at the shaft's own origin.
    const auto scene = Spawn(R"({"children": [
        {"name": "Eye", "position": [0, 9, -9], "rotation": [45, 0, 0],
            "components": {"Camera": {"fieldOfView": 40, "backgroundColor": "#bfe6ff"}}},
        {"name": "Sun", "rotation": [50, 30, 0], "components": {"Light": {}}},
        {"name": "Floor", "components": {"ModelRenderer": {"model": {"parts": [{"plane": 30, "color": "#8fd16a"}]}}}},
        {"name": "Hub", "position": [-2, 0.5, 1], "components": {"OrbitController": {"_minOrbitDistance": 1.2,
            "_distancePerLayer": 0.8, "_widthPerOrbit": 0.9, "_wrapperBreathRatio": 0}},
            "children": [{"name": "Core", "components": {"ModelRenderer": {"model": {"parts": [
                {"sphere": 0.45, "color": "#ffb13b"}]}}}}]},
        {"name": "Die", "position": [2.5, 0.5, 2], "components": {"Dice": {},
            "ModelRenderer": {"model": {"parts": [{"box": 1, "round": 0.12, "color": "#fff"},
                {"sphere": 0.12, "at": [0, 0.5, 0], "color": "#e2496f"},
                {"sphere": 0.1, "at": [[0.5, 0.25, 0.25], [0.5, -0.25, -0.25], [0.5, 0, 0]], "color": "#333"},
                {"sphere": 0.1, "at": [[0.25, 0.25, 0.5], [-0.25, -0.25, 0.5]], "color": "#333"}]}}}},
        {"name": "Arrow", "components": {"TwoPointArrow": {"_lookTransform": "Shaft", "_renderer": "Shaft"}},
            "children": [{"name": "Shaft", "scale": [0.35, 0.05, 1], "components": {"ModelRenderer": {
                "material": {"isLit": false, "texture": "Sprites/Stripes", "textureScale": [1, 1]},
                "model": {"parts": [{"plane": [1, 1], "at": [0, 0, 0.5]}]}}}}]}]})");
    const auto hub = scene->transform().FindChild("Hub")->Find<OrbitController>();
    for (int i = 0; i < 14; ++i) {
        const auto ball = Spawn<Transform>(fmt::format(R"({{"components": {{"ModelRenderer": {{"model": {{"parts": [
            {{"sphere": 0.25, "color": "{}"}}]}}}}}}}})",
                                                       i % 2 == 0 ? "#4aa3df" : "#e2496f"));
        hub->AddOrbit(*ball, 0);
    }
    scene->transform().FindChild("Die")->Find<Dice>()->RotateByNumber(1);
    // The ends are 3 apart in x and 4 in z, so the arrow is 5 long. Its height of 0.05 keeps it
    // clear of the floor at 0.
    scene->transform().FindChild("Arrow")->Find<TwoPointArrow>()->Look({-0.5f, 0.05f, -3}, {2.5f, 0.05f, 1});
    const Bitmap picture = Shoot();
    const auto eye = scene->transform().FindChild("Eye")->Find<Camera>();
    const auto at = [&](const Vector3& point) {
        const Vector3 pixel = eye->WorldToScreenPoint(point);
        return picture.At(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y));
    };
    // The die's top face is at y 1 and carries the single red spot, which must face up after
    // turning to 1. The wide tolerance allows for lighting.
    EXPECT_THAT(at({2.5f, 1.01f, 2}), LooksLike(Color::FromBytes(0xe2, 0x49, 0x6f), 60));
    // The core's top is near y 0.95. Its red is 255, while the floor has 143 and the sky 191, so
    // more than 200 tells it from both.
    EXPECT_GT(at({-2, 1, 1}).r, 200);
}

} // namespace
} // namespace Quillmoor
