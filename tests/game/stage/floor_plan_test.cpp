/*
 * Measures the shipped shops chapter by chapter: where the player can walk, which areas overlap,
 * what the camera sees past the furniture, and how far people keep apart. OpenAt builds a record
 * in which the goals before a chapter are paid and opens a scene with it; its first call reads the
 * ids and prices from a fresh shop. The tests then place the player, run frames and compare
 * positions, rectangles on the floor or on the screen, and pictures. Each OpenAt starts a new
 * game, so spots and other objects have to be looked up again afterwards. The camera follows the
 * player, so a screen rectangle holds only for the place where the player stood.
 */
#include <array>
#include <map>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/boot/core.h"
#include "game/buildings/character_count_area.h"
#include "game/buildings/stack_cash_register_building.h"
#include "game/chapters/stage_script.h"
#include "game/hud/text_balloon.h"
#include "game/resources/resource_provider.h"
#include "game/shop_test.h"
#include "game/spots/building_upgrade_spot.h"
#include "game/staff/staff_controller.h"
#include "game/upgrades/temporary_reward_area.h"
#include "services/hub/system_service.h"

namespace VavuroVero {
namespace {

using namespace Engine;

/// The shipped floor, as it stands at each chapter for a player who takes only free options.
class FloorPlanTest : public ShopTest {
protected:
    // The chapters run from 0 to 31. Opening at 32 itself passes none of them by, so it gives the
    // finished shop with every goal paid.
    static constexpr int ChapterCount = 32;
    static constexpr int FirstChapterWithRewards = 14;

    /// The spot that a chapter asks for, if it asks for one.
    Ref<UnlockSpotBase> SpotOf(int chapter) const {
        // The result is null when the chapter's target has no spot, and callers check for that.
        // The chapter itself must exist, as the lookup is dereferenced.
        return stage().Find<StageScript>()->TryGetChapter(chapter)->target->Find<UnlockSpotBase>();
    }

    void OpenAt(int chapter, std::string_view scene = "IvoryShop") {
        // Reading the prices opens a shop of its own, so it has to happen before the record below
        // is put in place. It is done once for each test.
        if (_paid.empty()) ReadPrices();
        std::string sites, upgrades;
        int stars = 0;
        for (const auto& [index, spot] : _paid) {
            // The map is ordered by chapter, so the first entry that is not yet due ends the loop.
            // The chapter's own goal stays unpaid.
            if (index >= chapter) break;
            // Build sites and upgrade spots go into different lists of the record, and the
            // reference picks the one to extend.
            std::string& list = spot.isUpgrade ? upgrades : sites;
            list += (list.empty() ? "" : ",") + spot.record;
            // Each paid goal counts three towards the progress, so five paid goals give a progress
            // of 15.
            stars += 3;
        }
        // The slots are chapter, progress, staff level and the two lists. Only the finished shop
        // has staff hired, at level 5; before that the value is 0.
        OpenShop(fmt::format(R"({{"_isInit": true, "_chapterIndex": {}, "_progress": {},
            "_staffUpgrades": {{"_list": [{{"_key": 2, "_value": {}}}]}},
            "_buildSites": {{"_list": [{}]}}, "_buildingUpgradeSpots": {{"_list": [{}]}},
            "_resourceObjectSpots": {{"_list": [{{"_key": "MoneyPile", "_value": {{}}}}]}}}})",
                             chapter, stars, chapter == ChapterCount ? 5 : 0, sites, upgrades),
                 scene);
        // The navigation mesh follows the buildings after a moment.
        RunFor(0.5f);
    }

    bool CanWalkTo(const Vector3& place) const {
        // A path may stop short of a place that is cut off, so its last point is compared with the
        // goal, within 0.3 on the floor.
        const auto path = Navigation::FindPath(player().transform().position(), place);
        return !path.empty() && glm::length(Math::Flattened(path.back() - place)) < 0.3f;
    }

    /// The names of the active trigger areas that a collider overlaps.
    static std::vector<std::string> AreasTouching(const Collider& own) {
        // The query uses the box around the collider, so a round area is tested with its corners
        // included, which is stricter than its true shape.
        const Bounds bounds = own.bounds();
        std::vector<std::string> names;
        for (const auto& other : Physics::OverlapBox(bounds.center, bounds.size * 0.5f)) {
            // The query also finds the collider itself, which is left out by its address.
            if (&*other != &own && IsArea(*other)) names.push_back(other->name());
        }
        return names;
    }
    static bool IsArea(const Collider& collider) { return collider.gameObject().layer() == Layers::Find("Area"); }

    /// What is wrong with how a player sees what the object shows on its canvases: a part off the screen while the
    /// player stands as near to it as the floor allows, or a model between it and the eye from there or from a few
    /// steps away. Empty when it is whole and in front.
    std::vector<std::string> HowItIsSeen(const SceneObject& thing) {
        const auto path = Navigation::FindPath(player().transform().position(), thing.transform().position());
        // Without a path the player stays put, and the view is judged from there.
        const Vector3 nearest = path.empty() ? player().transform().position() : path.back();
        Put(nearest);
        const Rect screen{{}, Vector2(Screen::size())};
        std::vector<std::string> faults;
        const auto canvases = thing.FindAllInChildren<Canvas>();
        for (const auto& canvas : canvases) {
            if (!canvas->gameObject().isActiveInHierarchy()) continue;
            const Rect seen = ScreenRectOf(canvas->rectTransform());
            // This is checked from the nearest place only; the steps further down look just for
            // things in the way.
            if (seen.min().x < 0 || seen.min().y < 0 || seen.max().x > screen.max().x || seen.max().y > screen.max().y)
                faults.push_back(fmt::format("{} is cut off", canvas->name()));
        }
        // The nearest place itself comes first, then two units to the left, two to the right and
        // three back. A step that has no floor within 0.3 is skipped.
        for (const Vector3& step : {Vector3(0), Vector3(-2, 0, 0), Vector3(2, 0, 0), Vector3(0, 0, -3)}) {
            const auto standing = Navigation::SamplePosition(nearest + step, 0.3f);
            if (!standing) continue;
            Put(*standing);
            // The eye is read after Put, whose frames let the camera react to the new place.
            const Vector3 eye = Camera::Main()->transform().position();
            for (const auto& canvas : canvases) {
                for (const std::string& name : Occluders(*canvas, thing, eye, false))
                    faults.push_back(fmt::format("{} is behind {}", canvas->name(), name));
            }
        }
        // The same model can hide the same canvas at many points and from several places. Sorting
        // brings equal lines together, which unique needs, as it merges neighbours only.
        std::ranges::sort(faults);
        faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
        return faults;
    }
    /// The models that hide a part of what the canvas shows from the eye: the furniture, and the people too unless
    /// they stand on it.
    static std::vector<std::string> Occluders(const Canvas& canvas, const SceneObject& thing, const Vector3& eye,
                                              bool withPeople) {
        std::vector<std::string> names;
        // A canvas that is drawn in front of everything cannot be hidden by a model.
        if (!canvas.gameObject().isActiveInHierarchy() || canvas.isInFront()) return names;
        const Rect own = canvas.rectTransform().rect();
        // Seven steps each way give 49 sample points, with the edges and corners of the canvas
        // included.
        for (int x = 0; x <= 6; ++x) {
            for (int y = 0; y <= 6; ++y) {
                const Vector2 share = Vector2(x, y) / 6.0f;
                // The share runs from 0 to 1 over the rectangle, so x = 3 lies in the middle. The
                // point is then taken from the canvas's space to the world.
                const Vector3 point = canvas.transform().TransformPoint({own.min() + own.size * share, 0});
                for (const auto& renderer : FindAllInScenes<ModelRenderer>()) {
                    if (!renderer->gameObject().isActiveInHierarchy() || !renderer->enabled()) continue;
                    // The thing's own models do not count as obstacles to its own canvas.
                    if (renderer->transform().IsChildOf(thing.transform())) continue;
                    if (!withPeople && renderer->gameObject().FindInParents<Character>()) continue;
                    // The line starts a fiftieth of a hundredth-part step, 0.2 percent of the way,
                    // towards the eye, so that a surface the canvas lies on is not counted as
                    // covering it.
                    if (Crosses(*renderer, point + (eye - point) * 0.002f, eye)) names.push_back(renderer->name());
                }
            }
        }
        return names;
    }
    /// Whether the segment passes through one of the model's faces.
    static bool Crosses(const ModelRenderer& renderer, const Vector3& from, const Vector3& to) {
        // The cheap test against the box around the model comes first and spares most lines the
        // walk over its faces.
        if (!renderer.piece() || !Crosses(renderer.bounds(), from, to)) return false;
        const Matrix4& matrix = renderer.transform().localToWorld();
        for (const auto& section : renderer.piece()->Merged({})) {
            const Geometry& faces = section.mesh->geometry;
            // Three indices make a face. Adding 2 on the left avoids a subtraction from the
            // unsigned size, which would wrap around for an empty list.
            for (size_t index = 0; index + 2 < faces.indices.size(); index += 3) {
                std::array<Vector3, 3> corners;
                for (size_t corner = 0; corner < 3; ++corner)
                    corners[corner] =
                        Vector3(matrix * Vector4(faces.vertices[faces.indices[index + corner]].position, 1));
                if (Crosses(corners, from, to)) return true;
            }
        }
        return false;
    }
    // Clips the segment against the box one axis at a time; enter and leave are shares of its
    // length. From x = 0 to 10 with a box from 2 to 4, enter becomes 0.2 and leave 0.4. The
    // segment meets the box if some share is left after all three axes.
    static bool Crosses(const Bounds& box, const Vector3& from, const Vector3& to) {
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            const float step = to[axis] - from[axis];
            // A segment that hardly moves along an axis would divide by almost zero. It lies
            // either between the two sides for its whole length or outside them.
            if (std::abs(step) < 1e-6f) {
                if (from[axis] < box.min()[axis] || from[axis] > box.max()[axis]) return false;
                continue;
            }
            float near = (box.min()[axis] - from[axis]) / step;
            float far = (box.max()[axis] - from[axis]) / step;
            // When the segment runs towards smaller values it meets the far side first, so the two
            // shares change places.
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
        }
        return enter <= leave;
    }
    // Solves from + step * t = triangle[0] + edge1 * u + edge2 * v. The point is inside the face
    // when u and v are not negative and their sum is at most 1.
    static bool Crosses(const std::array<Vector3, 3>& triangle, const Vector3& from, const Vector3& to) {
        const Vector3 step = to - from;
        const Vector3 edge1 = triangle[1] - triangle[0];
        const Vector3 edge2 = triangle[2] - triangle[0];
        const Vector3 across = glm::cross(step, edge2);
        const float determinant = glm::dot(edge1, across);
        // A determinant near zero means that the segment runs parallel to the face or that the
        // face has no area. Its sign is ignored, so a face counts from both sides.
        if (std::abs(determinant) < 1e-9f) return false;
        const Vector3 offset = from - triangle[0];
        const float u = glm::dot(offset, across) / determinant;
        const Vector3 up = glm::cross(offset, edge1);
        const float v = glm::dot(step, up) / determinant;
        const float t = glm::dot(edge2, up) / determinant;
        // t has to lie strictly between 0 and 1, so a face that is only touched by an end of the
        // segment does not count.
        return u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1;
    }

private:
    // The record is a finished JSON entry, which OpenAt only has to join to the others; isUpgrade
    // tells it which list to use.
    struct PaidSpot {
        bool isUpgrade;
        std::string record;
    };

    void ReadPrices() {
        OpenShop();
        for (int chapter = 0; chapter < ChapterCount; ++chapter) {
            const auto spot = SpotOf(chapter);
            // Chapters without a spot get no entry, so they add nothing to the progress either.
            if (!spot) continue;
            // The entry describes a spot at level 1 with its first option taken and the full price
            // paid in resource 0, which is Money.
            _paid[chapter] = {static_cast<bool>(spot.As<BuildingUpgradeSpot>()),
                              fmt::format(R"({{"_key": {}, "_value": {{"_buildingLevel": 1, "_selectedOptionIndex": 0,
                                "_resources": {{"_list": [{{"_key": 0, "_value": {}}}]}}}}}})",
                                          spot->id(), spot->GetRequiredMoney())};
        }
    }

    std::map<int, PaidSpot> _paid;
};

TEST_F(FloorPlanTest, EveryGoalAndEveryRewardIsOnFreeFloorThatThePlayerCanReach) {
    for (int chapter = 0; chapter < ChapterCount; ++chapter) {
        SCOPED_TRACE(chapter);
        OpenAt(chapter);
        const auto spot = SpotOf(chapter);
        // A chapter without a goal is passed over completely, its reward places included.
        if (!spot) continue;
        EXPECT_TRUE(IsShown(*spot));
        EXPECT_TRUE(CanWalkTo(spot->transform().position())) << spot->name();
        for (const auto& collider : FindAllInScenes<Collider>()) {
            if (IsArea(*collider)) {
                // An overlap of two areas is reported from both sides, once under each name.
                EXPECT_THAT(AreasTouching(*collider), testing::IsEmpty()) << collider->name();
            }
        }
        if (chapter < FirstChapterWithRewards) continue;

        // One area is enough for all the places: it is checked where the stage puts it, and then
        // moved to the six named places in turn.
        stage().ShowMoneyTemporaryRewardArea(*spot);
        const auto area = FindInScenes<TemporaryRewardArea>();
        const auto expectFree = [&](std::string_view place) {
            EXPECT_TRUE(CanWalkTo(area->transform().position())) << place;
            EXPECT_THAT(AreasTouching(*area->Find<Collider>()), testing::IsEmpty()) << place;
        };
        expectFree("the money case");
        for (const auto place :
             {"SpeedPlace1", "SpeedPlace2", "CapacityPlace1", "CapacityPlace2", "GemPlace1", "GemPlace2"}) {
            area->transform().SetPosition(Named(place).transform().position());
            expectFree(place);
        }
    }
}

/// Seen from above: the least rectangle around the points, in x and z.
struct FloorRect {
    // The limits start the wrong way round, so the first point sets both. Since the rectangle lies
    // on the floor, its y is the world's z.
    Vector2 min{Math::Infinity};
    Vector2 max{-Math::Infinity};

    void Include(const Vector3& point) {
        min = glm::min(min, Vector2(point.x, point.z));
        max = glm::max(max, Vector2(point.x, point.z));
    }
};

/// Where the trigger reaches on the floor, for a collider of that radius that meets it.
FloorRect ReachOf(const Collider& trigger, float radius) {
    FloorRect reach;
    const Transform& own = trigger.transform();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&trigger)) {
        // The three lowest bits of the number choose the sign for each axis: corner 5, binary 101,
        // is plus x, minus y, plus z. Going through the transform makes the result hold for a
        // turned box too.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            reach.Include(own.TransformPoint(box->center() + box->size() * sign * 0.5f));
        }
    } else if (const auto* ball = dynamic_cast<const SphereCollider*>(&trigger)) {
        const Vector3 scale = own.lossyScale();
        // The largest of the three scales decides how far the ball reaches, so the result stays
        // round under uneven scaling.
        const float across = ball->radius() * std::max({scale.x, scale.y, scale.z});
        const Vector3 middle = own.TransformPoint(ball->center());
        reach.Include(middle - Vector3(across));
        reach.Include(middle + Vector3(across));
    }
    // The other collider touches the trigger as soon as its centre is within its radius of it, so
    // the reach grows by that much on each side. A trigger that is neither box nor ball leaves the
    // rectangle unset.
    reach.min -= Vector2(radius);
    reach.max += Vector2(radius);
    return reach;
}

/// The rectangle that the canvas draws on the floor.
FloorRect FaceOf(const Canvas& face) {
    FloorRect drawn;
    const Rect own = face.rectTransform().rect();
    // All four corners are needed, because on a turned canvas the least and greatest values may
    // belong to either diagonal.
    for (const Vector2& corner :
         {own.min(), own.max(), Vector2(own.min().x, own.max().y), Vector2(own.max().x, own.min().y)})
        drawn.Include(face.transform().TransformPoint({corner, 0}));
    return drawn;
}

TEST_F(FloorPlanTest, EveryAreaTakesThePlayerWhoseFeetAreOnItsFaceAndNobodyElse) {
    // Feet are on a face while some of the body's round footprint is. An unlock spot meets the player's provider,
    // every other area its body.
    for (const auto scene : {"IvoryShop", "AmberShop", "CobaltShop"}) {
        SCOPED_TRACE(scene);
        OpenAt(ChapterCount, scene);
        // The four kinds of reward are shown at one place, so that their areas are measured along
        // with the fixed ones.
        for (const auto type : {TemporaryRewardType::PlayerSpeedPercent, TemporaryRewardType::PlayerCapacityPercent,
                                TemporaryRewardType::MoneyCase, TemporaryRewardType::Gem})
            stage().ShowTemporaryRewardArea(type, 1, {0, 0, -12});
        RunFrames(1);
        // Both radii are read from the player, so the expectation follows a change of its body or
        // its provider.
        const float feet = player().Find<CapsuleCollider>()->radius();
        const float provider = player().FindInChildren<ResourceProvider>()->Find<SphereCollider>()->radius();
        int compared = 0;
        for (const auto& trigger : FindAllInScenes<Collider>(Include::Inactive)) {
            if (!trigger->isTrigger() || !IsArea(*trigger)) continue;
            for (const auto& face : trigger->FindAllInChildren<Canvas>(Include::Inactive)) {
                // A face lies flat when its forward direction is within about eight degrees of the
                // vertical; upright signs drop out here.
                const bool isFlat =
                    face->mode == Canvas::Mode::World && std::abs(face->transform().forward().y) > 0.99f;
                // A canvas is compared only with the nearest collider above it, so a face inside a
                // nested area is not measured against the outer one.
                if (!isFlat || face->transform().parent()->FindInParents<Collider>() != trigger) continue;
                SCOPED_TRACE(trigger->transform().parent()->name() + "/" + trigger->name());
                // The face plus the feet must equal the trigger plus whatever meets it. For a face
                // reaching 1.0, feet of 0.3 and a provider of 0.5, a spot's trigger has to reach
                // 0.8, because 0.8 + 0.5 = 1.0 + 0.3.
                const FloorRect reach = ReachOf(*trigger, trigger->Find<UnlockSpotBase>() ? provider : feet);
                const FloorRect drawn = FaceOf(*face);
                EXPECT_NEAR(reach.min.x, drawn.min.x - feet, 0.02f);
                EXPECT_NEAR(reach.min.y, drawn.min.y - feet, 0.02f);
                EXPECT_NEAR(reach.max.x, drawn.max.x + feet, 0.02f);
                EXPECT_NEAR(reach.max.y, drawn.max.y + feet, 0.02f);
                ++compared;
            }
        }
        // 14 build sites, 11 upgrade spots and their change areas, 3 work places, 2 offices, 2 rings for troublesome
        // customers and 4 rewards.
        EXPECT_EQ(compared, 14 + 11 + 11 + 3 + 2 + 2 + 4);
    }
}

TEST_F(FloorPlanTest, APlayerStandingOnTheLowerHalfOfAGoalsFaceOrWithAFootOnItsEdgePays) {
    const float feet = 0.3f;
    for (int chapter = 0; chapter < ChapterCount; ++chapter) {
        OpenAt(chapter);
        if (!SpotOf(chapter)) continue;
        const auto face = SpotOf(chapter)->FindInChildren<Canvas>();
        const FloorRect drawn = FaceOf(*face);
        // Half of the width serves for both directions in the cases below.
        const float half = (drawn.max.x - drawn.min.x) / 2;
        struct Case {
            Vector3 offset;
            bool pays;
        };
        // With a half width of 1 the player stands at z = -0.5, at 0.7 and -0.7, and at 1.22 below
        // or to the left of the middle, where 0.08 of the foot is still on the face. At 1.4 the
        // foot is 0.1 away from it and nothing may be paid.
        for (const auto& [offset, pays] :
             {Case{{0, 0, -half * 0.5f}, true}, Case{{half * 0.7f, 0, -half * 0.7f}, true},
              Case{{0, 0, -half - feet + 0.08f}, true}, Case{{-half - feet + 0.08f, 0, 0}, true},
              Case{{0, 0, -half - feet - 0.1f}, false}}) {
            // Paying changes the shop, so each case starts from the same record again, and the
            // spot is looked up in the new game.
            OpenAt(chapter);
            const auto spot = SpotOf(chapter);
            SCOPED_TRACE(spot->name() + " at " + testing::PrintToString(offset));
            // The player gets exactly the price, so any payment brings the money below it.
            stage().AddMoney(spot->GetRequiredMoney());
            Put(spot->transform().position() + offset);
            RunFor(1.5f);
            EXPECT_EQ(money() < spot->GetRequiredMoney(), pays);
        }
    }
}

TEST_F(FloorPlanTest, ARewardIsNeverSeenOverAnotherAreasFaceOrABuildingsLabel) {
    // What the rest of the floor shows: faces, signs and the labels of buildings, people apart.
    const auto others = [&](const TemporaryRewardArea& area) {
        std::vector<std::pair<std::string, Rect>> seen;
        for (const auto& canvas : FindAllInScenes<Canvas>()) {
            // Left out are canvases that are not in the world, the reward's own, those outside the
            // stage, those of people, and those with nothing to draw.
            if (canvas->mode != Canvas::Mode::World || canvas->transform().IsChildOf(area.transform()) ||
                !canvas->transform().IsChildOf(stage().transform()) ||
                canvas->gameObject().FindInParents<Character>() || canvas->FindAllInChildren<Graphic>().empty())
                continue;
            seen.emplace_back(canvas->transform().parent()->name(), ScreenRectOf(canvas->rectTransform()));
        }
        return seen;
    };
    const auto expectClear = [&](const TemporaryRewardArea& area) {
        for (const auto& [name, rect] : others(area)) {
            for (const auto& canvas : area.FindAllInChildren<Canvas>())
                EXPECT_FALSE(ScreenRectOf(canvas->rectTransform()).Overlaps(rect))
                    << canvas->name() << " over " << name;
        }
    };
    for (int chapter = FirstChapterWithRewards; chapter < ChapterCount; ++chapter) {
        SCOPED_TRACE(chapter);
        OpenAt(chapter);
        const auto spot = SpotOf(chapter);
        if (!spot) continue;
        // Wherever the player stands near the spot when the case comes, it comes out of the way.
        for (int turn = 0; turn <= 8; ++turn) {
            // Turns 0 to 7 go round the spot in steps of 45 degrees, at 1.5 and 2.0 units in
            // alternation, and turn 8 is the spot itself. Turn 1 stands at about 1.41 in both x
            // and z.
            const float angle = static_cast<float>(turn) * Math::Pi / 4;
            const Vector3 offset =
                turn == 8 ? Vector3(0) : Vector3(std::cos(angle), 0, std::sin(angle)) * (turn % 2 ? 2.0f : 1.5f);
            const auto standing = Navigation::SamplePosition(spot->transform().position() + offset, 0.1f);
            if (!standing) continue;
            Put(*standing);
            stage().ShowMoneyTemporaryRewardArea(*spot);
            const Vector3 area = FindInScenes<TemporaryRewardArea>()->transform().position();
            // The area's radius of 0.7 and the body's of 0.3 add up to 1.0; any closer and the
            // case would open its window as it appears.
            EXPECT_GT(glm::length(Math::Flattened(area - player().transform().position())), 0.7f + 0.3f)
                << testing::PrintToString(offset);
        }
        for (int draw = 0; draw < 3; ++draw) {
            stage().ShowPlayerTemporaryUpgradeArea();
            stage().ShowGemTemporaryRewardArea();
            // As a player sees each from where it stands to take it.
            for (const auto& area : FindAllInScenes<TemporaryRewardArea>()) {
                SCOPED_TRACE(testing::PrintToString(area->transform().position()));
                Put(area->transform().position());
                // The rectangles are taken on the screen, so the camera gets a second to come to
                // rest over the player first.
                RunFor(1);
                expectClear(*area);
            }
        }
    }
}

TEST_F(FloorPlanTest, EveryScreenOverTheShopCoversTheLabelsOverTheWorld) {
    OpenAt(21);
    // Out of reach of the machine's tray, which is full.
    Put(Named("Machine1").transform().position() + Vector3(0, 0, -3.5f));
    Fill(Named<StackController>("Output", &Named("Machine1").transform()), Cake, 8);
    RunFrames(2);
    SceneObject& label = Named("Max", &Named("Machine1").transform());
    ASSERT_TRUE(Named("Text", &label.transform()).isActiveInHierarchy());
    // The rectangle is taken once for all comparisons, so the player has to stay in place for the
    // rest of the test.
    const Rect seen = ScreenRectOf(*label.Find<RectTransform>());
    // The same frame drawn with the label and without it.
    const auto showsThrough = [&] {
        // The label is left active at the end, so the check can be repeated.
        label.SetActive(true);
        const Bitmap shown = Shoot();
        label.SetActive(false);
        const Bitmap hidden = Shared<Graphics>().Capture();
        label.SetActive(true);
        int differing = 0;
        // Only pixels inside the label's rectangle are compared, so changes elsewhere in the
        // picture do not matter.
        for (int x = Math::RoundToInt(seen.min().x); x < Math::RoundToInt(seen.max().x); ++x) {
            for (int y = Math::RoundToInt(seen.min().y); y < Math::RoundToInt(seen.max().y); ++y)
                differing += shown.At(x, y) != hidden.At(x, y);
        }
        return differing > 0;
    };
    // This proves that the comparison can find the label at all. Without it, the results below
    // could be false for the wrong reason.
    ASSERT_TRUE(showsThrough());
    {
        SCOPED_TRACE("the rank-up screen");
        stage().DebugCompleteProgress();
        RunFor(3);
        ASSERT_TRUE(Named("ResultScreen").isActiveInHierarchy());
        EXPECT_FALSE(showsThrough());
        finger.Tap(Named("ClaimArea"));
        ASSERT_TRUE(RunUntil([&] { return !Named("ResultScreen").isActiveInHierarchy(); }));
        // The label shows again once the screen has closed, so it was covered before and had not
        // simply vanished.
        EXPECT_TRUE(showsThrough());
    }
    {
        SCOPED_TRACE("the settings");
        // The settings are left open, as nothing is checked after them.
        ui().OnClickSettingButton();
        RunFor(1);
        EXPECT_FALSE(showsThrough());
    }
}

TEST_F(FloorPlanTest, OneMaxIsSeenOverAFullMachineWhereAPlayerWithFullHandsStands) {
    OpenAt(ChapterCount);
    const Vector3 machine = Named("Machine1").transform().position();
    const auto seenMaxes = [] {
        std::vector<Rect> seen;
        for (const auto& text : FindAllInScenes<Label>()) {
            if (text->text() == "MAX") seen.push_back(ScreenRectOf(text->rectTransform()));
        }
        return seen;
    };
    for (const float x : {-0.6f, 0.0f, 0.6f, 1.4f}) {
        SCOPED_TRACE(x);
        // The four places lie side by side in front of the machine, at the same distance from it.
        Put(machine + Vector3(x, 0, -2.1f));
        Fill(carried(), Cake, 8);
        RunFor(3);
        // The tray is filled after the wait and just two frames before the look, so it is full at
        // the moment that counts.
        Fill(Named<StackController>("Output", &Named("Machine1").transform()), Cake, 8);
        RunFrames(2);
        const auto seen = seenMaxes();
        // Without this the loop below would pass with no label in sight.
        EXPECT_FALSE(seen.empty());
        for (size_t i = 0; i < seen.size(); ++i) {
            // Starting j after i compares each pair once and no label with itself.
            for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_FALSE(seen[i].Overlaps(seen[j])) << i << " and " << j;
        }
    }
}

TEST_F(FloorPlanTest, EveryAreaAndPriceIsWholeAndInFrontAtEveryShape) {
    for (int chapter = 0; chapter < ChapterCount; ++chapter) {
        SCOPED_TRACE(chapter);
        OpenAt(chapter);
        const auto spot = SpotOf(chapter);
        // The three shapes go from a very tall screen, 21 to 9, over 16 to 9 to a wide one of 4 to
        // 3.
        for (const Vector2Int& shape : {Vector2Int(540, 1260), Vector2Int(540, 960), Vector2Int(720, 960)}) {
            SCOPED_TRACE(testing::PrintToString(shape));
            SetScreenSize(shape);
            if (spot) {
                EXPECT_THAT(HowItIsSeen(spot->gameObject()), testing::IsEmpty()) << spot->name();
            }
            if (chapter < FirstChapterWithRewards) continue;
            stage().ShowPlayerTemporaryUpgradeArea();
            const auto areas = FindAllInScenes<TemporaryRewardArea>();
            // One area stays and is moved from place to place. The others are switched off, so
            // that they play no part in the view. Taking the span from 1 needs at least one area
            // to exist.
            for (const auto& other : std::span(areas).subspan(1)) other->gameObject().SetActive(false);
            for (const auto place :
                 {"SpeedPlace1", "SpeedPlace2", "CapacityPlace1", "CapacityPlace2", "GemPlace1", "GemPlace2"}) {
                const auto& area = areas.front();
                area->transform().SetPosition(Named(place).transform().position());
                EXPECT_THAT(HowItIsSeen(area->gameObject()), testing::IsEmpty()) << place;
            }
        }
    }
}

TEST_F(FloorPlanTest, ACountersBalloonStaysInFrontOfWhoeverStandsBeforeIt) {
    OpenAt(ChapterCount);
    for (const auto& counter : FindAllInScenes<StackCashRegisterBuilding>()) {
        SCOPED_TRACE(counter->name());
        // The balloon is inactive until it appears, so the search has to include inactive objects.
        auto& balloon = *counter->FindInChildren<TextBalloon>(Include::Inactive);
        balloon.SetText("No Seat").Appear();
        const Canvas& face = *balloon.FindInChildren<Canvas>();
        const Rect shape = face.rectTransform().rect();
        const Vector3 edge = face.transform().TransformPoint({shape.center().x, shape.min().y + 10, 0});
        // Somebody whose head is on the line from the balloon's lower edge to the eye.
        for (int pass = 0; pass < 2; ++pass) {
            const Vector3 eye = Camera::Main()->transform().position();
            // The factor is the share of the line at which it is 1.6 high. With the edge at 1.1
            // and the eye at 11.1 that is 0.5 / 10, so 0.05 of the way. Put then drops the height.
            Put(edge + (eye - edge) * ((1.6f - edge.y) / (eye.y - edge.y)));
        }
        // People count as obstacles here, as the player was placed in the line on purpose.
        EXPECT_THAT(Occluders(face, balloon.gameObject(), Camera::Main()->transform().position(), true),
                    testing::IsEmpty());
    }
}

TEST_F(FloorPlanTest, ABuildingNeverShutsInThePlayerWhoPaidForIt) {
    for (int chapter = 0; chapter < ChapterCount; ++chapter) {
        OpenAt(chapter);
        // An upgrade spot belongs to a building that stands already; only sites can raise one
        // around the player.
        if (!SpotOf(chapter) || SpotOf(chapter).As<BuildingUpgradeSpot>()) continue;
        for (const Vector3& corner : {Vector3(0), Vector3(-0.9f, 0, 0.9f), Vector3(0.9f, 0, 0.9f)}) {
            OpenAt(chapter);
            SCOPED_TRACE(SpotOf(chapter)->name() + " at " + testing::PrintToString(corner));
            // The start serves as a place known to be outside the new building, to which a way
            // must still lead.
            const Vector3 start = player().transform().position();
            stage().AddMoney(SpotOf(chapter)->GetRequiredMoney());
            Put(SpotOf(chapter)->transform().position() + corner);
            ASSERT_TRUE(RunUntil([&] { return SpotOf(chapter)->CanUnlock(); }));
            RunFor(1);
            // The player must stand within 0.3 of walkable floor, and a path must lead from there
            // back to the start. Either alone could hold for somebody shut in.
            const auto floor = Navigation::SamplePosition(player().transform().position(), 0.3f);
            EXPECT_TRUE(floor && CanWalkTo(start)) << testing::PrintToString(player().transform().position());
        }
    }
}

TEST_F(FloorPlanTest, APlayerWhoPaysForATableEndsBesideItsTopAndItsSeats) {
    // The round top is 0.76 in radius, its seats 0.28 and 1.15 to either side, and a person 0.3.
    constexpr float Top = 0.76f + 0.3f;
    // The player's centre has to keep the sum of both radii away: 1.06 from the middle of the top,
    // and 0.58 from the middle of a seat.
    constexpr float Seat = 0.28f + 0.3f;
    constexpr int FirstTable = 2;
    for (const Vector3& offset :
         {Vector3(0), Vector3(0.6f, 0, 0), Vector3(-0.6f, 0, 0.1f), Vector3(0.5f, 0, -0.5f), Vector3(0, 0, 0.6f)}) {
        OpenAt(FirstTable);
        SCOPED_TRACE(testing::PrintToString(offset));
        const auto site = SpotOf(FirstTable);
        const Vector3 table = site->transform().position();
        stage().AddMoney(site->GetRequiredMoney());
        // The player walks in here instead of being set down, so it arrives while it is being
        // steered, from the side where it started.
        WalkTo(table + offset);
        ASSERT_TRUE(RunUntil([&] { return site->CanUnlock(); }));
        RunFor(1);
        const Vector3 at = Math::Flattened(player().transform().position() - table);
        // The 0.02 allows for small errors, so the bounds in effect are 1.04 for the top and 0.56
        // for the seats.
        EXPECT_GT(glm::length(at), Top - 0.02f) << testing::PrintToString(at);
        for (const float side : {-1.0f, 1.0f}) {
            EXPECT_GT(glm::distance(at, Vector3(side * 1.15f, 0, 0)), Seat - 0.02f) << testing::PrintToString(at);
        }
        // And it can walk away.
        WalkTo(table + Math::Normalized(at) * 2.2f);
    }
}

TEST_F(FloorPlanTest, RopesKeepThePlayerOutUntilTheirRank) {
    struct Case {
        std::string_view site;
        int lastShutChapter;
    };
    for (const auto [site, lastShutChapter] : {Case{"DriveThruSite", 14}, Case{"Table4Site", 18}}) {
        // The shop is opened in the last chapter in which the rope must still be shut, so no path
        // may reach the site yet.
        OpenAt(lastShutChapter);
        EXPECT_FALSE(CanWalkTo(Named(site).transform().position())) << site;
    }
}

TEST_F(FloorPlanTest, EachFinishedShopSellsAtBothCountersByItselfAndDrawsWithinItsBudget) {
    for (const auto scene : {"IvoryShop", "AmberShop", "CobaltShop"}) {
        SCOPED_TRACE(scene);
        OpenAt(ChapterCount, scene);
        Put({0, 0, -12.5f});
        // The first minute only sets the shop going. The handlers are added after it, so its sales
        // do not count.
        RunFor(60);
        // Every counter is still serving in the second minute, so nobody has got stuck.
        std::map<CustomerType, int> sales;
        for (const auto& counter : FindAllInScenes<StackCashRegisterBuilding>()) {
            // The type is captured by value, because the loop variable is gone when the event
            // comes. The map is shared by reference and must outlive the running shop.
            counter->onCheckoutCompleteEvent.Add(
                [&sales, type = counter->customerType()](Character&) { ++sales[type]; });
        }
        RunFor(60);
        // Looking up a type that sold nothing gives zero, so a counter that stands still fails the
        // check.
        EXPECT_GE(sales[CustomerType::Type0], 4);
        EXPECT_GE(sales[CustomerType::Type1], 1);

        for (const Vector3& place :
             {Vector3(-1.5f, 0, -3), Vector3(2, 0, 4.6f), Vector3(8, 0, 4.6f), Vector3(-7, 0, 4)}) {
            Put(place);
            // The picture has to be drawn first, since the figures read next describe what was
            // drawn.
            Shoot();
            const DrawStats stats = Shared<Graphics>().stats();
            EXPECT_LE(stats.drawCalls, 150);
            EXPECT_LE(stats.triangles, 150'000);
        }
        // The game ends while the map is still alive, so no handler can write to it after this
        // round.
        Quit();
    }
}

TEST_F(FloorPlanTest, PeopleKeepApartAndThePlayerStartsBesideTheQueue) {
    OpenAt(ChapterCount);
    const auto& counter = Named<StackCashRegisterBuilding>("Counter");
    const Vector3 start = player().transform().position();
    const Vector3 door = Named("Door").transform().position();
    for (int slot = 0; slot < counter.maxQueue(); ++slot) {
        // On the way from the door to the slot, one person and another side by side.
        const Vector3 place = counter.GetQueuePosition(slot);
        const Vector3 way = Math::Flattened(place - door);
        // Finds the point nearest to the start on the line from the door to the slot, clamped to
        // its ends. With the door at z = 0, the slot at z = 10 and the start at x = 2, z = 4,
        // along is 0.4 and the distance is 2.
        const float along = Math::Clamp(glm::dot(Math::Flattened(start - door), way) / glm::dot(way, way), 0.0f, 1.0f);
        EXPECT_GT(glm::length(Math::Flattened(start - door - way * along)), 1.2f) << slot;
    }
    // Nor where a reward may appear, 0.7 in radius, which would open its window at once.
    for (const auto place :
         {"SpeedPlace1", "SpeedPlace2", "CapacityPlace1", "CapacityPlace2", "GemPlace1", "GemPlace2"}) {
        // The sum is 1.2: the area, the player's body and 0.2 to spare.
        EXPECT_GT(glm::length(Math::Flattened(start - Named(place).transform().position())), 0.7f + 0.3f + 0.2f)
            << place;
    }
    for (const auto& collider : FindAllInScenes<Collider>()) {
        if (IsArea(*collider)) {
            // The point is raised by half a unit, so that it lies within the height of the areas
            // and not on their lower edge.
            EXPECT_FALSE(collider->bounds().Contains(start + Vector3(0, 0.5f, 0))) << collider->name();
        }
    }

    // Walkers, as in a crowd, overlap a little for a moment at most, and never overlap the player.
    const auto walkers = [&] {
        std::vector<Ref<Character>> found;
        for (const auto& character : FindAllInScenes<Character>()) {
            const auto agent = character->Find<NavAgent>();
            // People without an enabled agent, such as those who do not walk at the moment, are
            // left out.
            if (agent && agent->enabled() && character->gameObject().isActiveInHierarchy()) found.push_back(character);
        }
        return found;
    };
    const auto watch = [&](float seconds) {
        // Each pair has its own count of frames in a row, which falls back to 0 as soon as the two
        // are apart.
        std::map<std::pair<const Character*, const Character*>, int> overlaps;
        float nearestToPlayer = Math::Infinity;
        int longest = 0;
        // The game runs at 60 frames a second here, so watching for 20 seconds means 1200 frames.
        for (int frame = 0; frame < Math::RoundToInt(seconds * 60); ++frame) {
            RunFrames(1);
            const auto found = walkers();
            for (size_t i = 0; i < found.size(); ++i) {
                const Vector3 at = found[i]->transform().position();
                nearestToPlayer =
                    std::min(nearestToPlayer, glm::length(Math::Flattened(at - player().transform().position())));
                for (size_t j = i + 1; j < found.size(); ++j) {
                    int& frames = overlaps[{&*found[i], &*found[j]}];
                    // Two bodies of 0.3 in radius touch at 0.6, so below 0.45 they overlap by more
                    // than 0.15.
                    frames =
                        glm::length(Math::Flattened(at - found[j]->transform().position())) < 0.45f ? frames + 1 : 0;
                    longest = std::max(longest, frames);
                }
            }
        }
        // The player is held to the full 0.6 less a tolerance of 0.02, and walkers may overlap for
        // less than 15 frames, a quarter of a second.
        EXPECT_GT(nearestToPlayer, 0.58f);
        EXPECT_LT(longest, 15);
    };
    {
        SCOPED_TRACE("after the start");
        watch(20);
    }
    {
        SCOPED_TRACE("with the player in the queue");
        // The player now blocks the third slot, as the slots count from 0, and the queue has to
        // cope with that.
        Put(counter.GetQueuePosition(2));
        watch(40);
    }
}

TEST_F(FloorPlanTest, CarsAreServedAndDriveOnOutOfSightAndNothingElseStandsInTheRoad) {
    OpenAt(ChapterCount);
    Put({0, 0, -12.5f});
    std::map<const Character*, double> served;
    // The time of the sale is kept for each car, and a car that is served again gets a new time.
    Named<StackCashRegisterBuilding>("DriveThru").onCheckoutCompleteEvent.Add([&](Character& car) {
        served[&car] = Time::time();
    });
    // The road in front of the shop, up to its middle, as far as the screen shows it.
    const auto countNotRoad = [](const Bitmap& picture) {
        int count = 0;
        for (float x = -6; x <= 6; x += 0.25f) {
            for (float z = -16.4f; z <= -14.4f; z += 0.2f) {
                const Vector3 point = Camera::Main()->WorldToScreenPoint({x, 0, z});
                const int column = Math::RoundToInt(point.x);
                const int row = Math::RoundToInt(point.y);
                // Points that fall outside the picture are skipped, as reading a pixel there would
                // go past its edge.
                if (column < 0 || row < 0 || column >= picture.size().x || row >= picture.size().y) continue;
                const Color32 pixel = picture.At(column, row);
                // Asphalt is a grey of little colour, and so are its stripes and the shadows on it.
                count += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 70;
            }
        }
        return count;
    };
    int gone = 0;
    for (int second = 1; second <= 120; ++second) {
        RunFor(1);
        // An interstitial covers the road now and then.
        const auto hub = Core::instance()->systemService();
        // The road is looked at every tenth second, and not while an advertisement plays. The
        // service may be absent, which counts as nothing playing.
        if (second % 10 == 0 && !(hub && hub->AdPlaying())) {
            EXPECT_EQ(countNotRoad(Shoot()), 0) << "at " << Time::time() << " s";
        }
        // The loop has no step of its own, because erase returns the next entry and the other
        // branch moves on by itself.
        for (auto it = served.begin(); it != served.end();) {
            if (it->first->gameObject().isActiveInHierarchy()) {
                // A served car that is still active has 20 seconds to drive off. Once it is
                // inactive it counts as gone and is no longer timed.
                EXPECT_LT(Time::time() - it->second, 20) << it->first->name() << " has stood since it was served";
                ++it;
            } else {
                it = served.erase(it);
                ++gone;
            }
        }
    }
    EXPECT_GE(gone, 2);
}

TEST_F(FloorPlanTest, TheHeadOfTheQueueKeepsApartFromWhoeverStandsAtTheTill) {
    OpenAt(ChapterCount);
    auto& counter = Named<StackCashRegisterBuilding>("Counter");
    int served = 0;
    counter.onCheckoutCompleteEvent.Add([&](Character&) { ++served; });
    // At the edge of the cashier area nearest to the queue, beside the hired cashier.
    Put(counter.GetCashierPosition() + Vector3(0.6f, 0, -0.4f));
    float nearest = Math::Infinity;
    // This is 40 seconds at 60 frames a second, and each frame is measured, so a brief approach is
    // caught as well.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames(1);
        for (const auto& character : stage().characters()) {
            if (!character->IsCustomer() || !character->gameObject().isActiveInHierarchy()) continue;
            nearest = std::min(nearest, glm::length(Math::Flattened(character->transform().position() -
                                                                    player().transform().position())));
        }
    }
    // Several sales prove that the queue moved up to the till; with no customer there the distance
    // would say nothing.
    EXPECT_GE(served, 3);
    // Two bodies and the reach of an arm, with the counter between them.
    EXPECT_GT(nearest, 0.9f);
}

TEST_F(FloorPlanTest, EachTillKeepsTheHeadOfItsQueueApartFromAnywhereInItsCashierArea) {
    struct Case {
        std::string_view scene;
        int chapter;
        std::string_view counter;
        int sold;
    };
    // The first sale, where the player serves alone, and each finished shop, where a hired cashier stands at the till.
    for (const auto& [scene, chapter, name, sold] :
         {Case{"IvoryShop", 8, "Counter", Cake}, Case{"IvoryShop", ChapterCount, "Counter", Cake},
          Case{"IvoryShop", ChapterCount, "DriveThru", Box}, Case{"AmberShop", ChapterCount, "Counter", Cake},
          Case{"AmberShop", ChapterCount, "DriveThru", Box}, Case{"CobaltShop", ChapterCount, "Counter", Cake},
          Case{"CobaltShop", ChapterCount, "DriveThru", Box}}) {
        SCOPED_TRACE(fmt::format("{} at chapter {}, {}", scene, chapter, name));
        OpenAt(chapter, scene);
        auto& counter = Named<StackCashRegisterBuilding>(name);
        const auto& area = Named<CharacterCountArea>("CashierArea", &counter);
        int served = 0;
        counter.onCheckoutCompleteEvent.Add([&](Character&) { ++served; });
        // Anywhere that the area counts the player: over its trigger, out to the player's own width beyond it.
        const Bounds reach = area.Find<Collider>()->bounds();
        // Half the size of the player's own box is added to the area, because the area counts a
        // player who only touches it.
        const Vector3 margin = player().collider()->bounds().extents();
        int places = 0;
        for (const float across : {-1.0f, 0.0f, 1.0f}) {
            for (const float along : {-1.0f, 0.0f, 1.0f}) {
                // Nine points in three rows, kept 5 percent inside the limit. For an area reaching
                // 1.0 and a margin of 0.3, the outer ones lie at 1.235.
                const Vector3 offset = (reach.extents() + margin) * Vector3(across, 0, along) * 0.95f;
                Put(reach.center + offset);
                // At a corner of a round area, or where the player could not stay, the area does
                // not count it, and the point is skipped.
                if (!area.IsInPlayer()) continue;
                ++places;
                // Fresh stock at each place lets the counter go on selling, so that the queue
                // keeps moving during the eight seconds.
                Deliver(name, sold, 4);
                // The queue moves up now and then while the player stands there.
                for (int frame = 0; frame < 60 * 8; ++frame) {
                    RunFrames(1);
                    if (counter.queue().empty()) continue;
                    const Character& head = *counter.queue().front().customer;
                    for (const auto& character : stage().characters()) {
                        // Whoever is in the area is measured, a hired cashier as well as the
                        // player.
                        if (!area.HasCharacter(*character)) continue;
                        // Their outlines on the floor, with the reach of an arm between them.
                        const Bounds a = head.collider()->bounds();
                        const Bounds b = character->collider()->bounds();
                        // The gap is taken for each axis: with centres 1.5 apart and extents of
                        // 0.3 each it is 0.9. Boxes that overlap on an axis give 0 there instead
                        // of a negative value.
                        const Vector3 gap =
                            glm::max(glm::abs(a.center - b.center) - a.extents() - b.extents(), Vector3(0));
                        ASSERT_GT(glm::length(Math::Flattened(gap)), 0.3f)
                            << head.name() << " at " << testing::PrintToString(head.transform().position()) << ", "
                            << character->name() << " at " << testing::PrintToString(character->transform().position());
                    }
                }
            }
        }
        // Its round face's middle and its back and side edges lie on free floor behind the counter.
        EXPECT_GE(places, 4);
        EXPECT_GE(served, 3);
        // The game must end before the next round, as the handler refers to a counter that lives
        // only in this one.
        Quit();
    }
}

TEST_F(FloorPlanTest, StaffStandApartAndWalkRoundTheCashiers) {
    OpenAt(ChapterCount);
    // The player is out of the way, and the finished shop runs itself.
    Put({0, 0, -12.5f});
    // The staff get 20 seconds to spread out before they are gathered and measured.
    RunFor(20);
    std::vector<Ref<Character>> staff;
    for (const auto& character : stage().characters()) {
        if (character->TryGetStaffController()) staff.push_back(character);
    }
    // Enough workers have to be found, or the distances below would prove little.
    ASSERT_GE(staff.size(), 6u);
    // Two bodies of 0.3 in radius and a little air, for more than a second at rest.
    std::map<std::pair<size_t, size_t>, int> still;
    int longest = 0;
    std::string where;
    // Nor does anybody walk through a cashier, who stands at the till for good.
    float nearestToCashier = Math::Infinity;
    std::string nearestPlace;
    for (int frame = 0; frame < 60 * 150; ++frame) {
        RunFrames(1);
        for (const auto& cashier : staff) {
            // A worker without a controller for walking is taken as a cashier, so those who can
            // move are skipped here.
            if (cashier->TryGetNavMeshMoveController()) continue;
            for (const auto& other : staff) {
                const float apart =
                    glm::length(Math::Flattened(other->transform().position() - cashier->transform().position()));
                // A cashier is not compared with itself, and only a new least distance is
                // recorded, together with its place for the message.
                if (other == cashier || apart >= nearestToCashier) continue;
                nearestToCashier = apart;
                nearestPlace = testing::PrintToString(other->transform().position());
            }
        }
        for (size_t i = 0; i < staff.size(); ++i) {
            for (size_t j = i + 1; j < staff.size(); ++j) {
                const Vector3 a = staff[i]->transform().position();
                const Vector3 b = staff[j]->transform().position();
                // 0.65 is two radii of 0.3 and 0.05 of air. Both must be at rest and active, so
                // workers who pass each other do not count.
                const bool isNear = glm::length(Math::Flattened(a - b)) < 0.65f && !staff[i]->IsMoving() &&
                                    !staff[j]->IsMoving() && staff[i]->gameObject().isActiveInHierarchy() &&
                                    staff[j]->gameObject().isActiveInHierarchy();
                int& frames = still[{i, j}];
                frames = isNear ? frames + 1 : 0;
                // The place of the longest standstill is kept, so that a failure tells where on
                // the floor it happened.
                if (frames > longest) {
                    longest = frames;
                    where = testing::PrintToString(a) + " " + testing::PrintToString(b);
                }
            }
        }
    }
    // Sixty frames are one second. The second bound lets a passer-by brush a cashier by less than
    // 0.1, as two bodies touch at 0.6.
    EXPECT_LT(longest, 60) << where;
    EXPECT_GT(nearestToCashier, 0.5f) << nearestPlace;
}

} // namespace
} // namespace VavuroVero
