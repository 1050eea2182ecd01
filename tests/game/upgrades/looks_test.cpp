#include <array>
#include <set>

#include "engine/graphics/model_renderer.h"
#include "game/shop_test.h"
#include "game/upgrades/upgradable.h"

namespace VavuroVero {
namespace {

using namespace Engine;

/// How a building's look, or one of its upgrade options, reads to a player.
struct Look {
    /// The shapes that it is made of.
    size_t solids = 0;
    /// The area that it covers on the screen, in square metres, seen along the shop camera's line of sight.
    float silhouette = 0;
};

/// The shapes of the models on and below the object, as the shop's camera sees them: 50 degrees down, looking along +z.
Look LookOf(const SceneObject& model) {
    constexpr float Cell = 0.04f;
    const float down = glm::radians(50.0f);
    const Vector3 up(0, std::cos(down), std::sin(down));
    const Vector3 origin = model.transform().position();
    std::set<std::pair<int, int>> covered;
    Look look;
    for (const auto& renderer : model.FindAllInChildren<ModelRenderer>(Include::Inactive)) {
        if (!renderer->piece()) continue;
        look.solids += renderer->piece()->solids().size();
        const Matrix4& matrix = renderer->transform().localToWorld();
        for (const auto& section : renderer->piece()->Merged({})) {
            const Geometry& faces = section.mesh->geometry;
            for (size_t index = 0; index + 2 < faces.indices.size(); index += 3) {
                std::array<Vector2, 3> corner;
                for (size_t at = 0; at < 3; ++at) {
                    const Vector3 point =
                        Vector3(matrix * Vector4(faces.vertices[faces.indices[index + at]].position, 1)) - origin;
                    corner[at] = {point.x, glm::dot(point, up)};
                }
                const Vector2 least = glm::min(corner[0], glm::min(corner[1], corner[2]));
                const Vector2 most = glm::max(corner[0], glm::max(corner[1], corner[2]));
                const auto side = [](const Vector2& a, const Vector2& b, const Vector2& p) {
                    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                };
                for (int x = int(std::floor(least.x / Cell)); x <= int(std::ceil(most.x / Cell)); ++x) {
                    for (int y = int(std::floor(least.y / Cell)); y <= int(std::ceil(most.y / Cell)); ++y) {
                        const Vector2 p = (Vector2(x, y) + 0.5f) * Cell;
                        const float a = side(corner[0], corner[1], p);
                        const float b = side(corner[1], corner[2], p);
                        const float c = side(corner[2], corner[0], p);
                        if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) covered.emplace(x, y);
                    }
                }
            }
        }
    }
    look.silhouette = float(covered.size()) * Cell * Cell;
    return look;
}

TEST_F(ShopTest, EveryUpgradeOptionLooksRicherThanTheLookItReplaces) {
    // A handful of shapes of its own, and an outline that grows: more than a change of colour.
    constexpr size_t NewSolids = 8;
    constexpr float Growth = 1.05f;
    for (const auto scene : {"IvoryShop", "AmberShop", "CobaltShop"}) {
        SCOPED_TRACE(scene);
        OpenShop({}, scene);
        const auto buildings = stage().FindAllInChildren<Upgradable>(Include::Inactive);
        ASSERT_EQ(buildings.size(), 11u) << "six tables, two machines, two counters and the packaging table";
        for (const auto& building : buildings) {
            SCOPED_TRACE(building->name());
            const Look original = LookOf(Named("Basic", building.get()));
            for (const auto option : {"Fresh", "Sunny", "Royal"}) {
                SCOPED_TRACE(option);
                const Look look = LookOf(Named(option, building.get()));
                EXPECT_GE(look.solids, original.solids + NewSolids);
                EXPECT_GE(look.silhouette, original.silhouette * Growth);
            }
        }
    }
}

} // namespace
} // namespace VavuroVero
