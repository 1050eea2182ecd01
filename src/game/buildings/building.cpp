/*
 * Builds a piece of equipment, at once or with an animation, and keeps the player and a cashier in
 * step with it. `Init` must come before `Build`, which asks the stage how to proceed. Both ways
 * end in `CompleteBuild`, which enables the building and then clears the player out of it.
 */
#include "game/buildings/building.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/graphics/model_renderer.h"
#include "engine/navigation/navigation.h"
#include "game/buildings/character_count_area.h"
#include "game/characters/character.h"
#include "game/characters/controller.h"
#include "game/stage/stage.h"
#include "game/upgrades/building_upgrade_data.h"

namespace VavuroVero {

using namespace Engine;

void Building::Init(Stage& stage) {
    _stage = stage;
    // Inactive ones are included, since a building may be initialised while still hidden.
    for (const auto& controller : FindAllInChildren<Controller>(Include::Inactive)) controller->Init(stage, nullptr);
}

void Building::Build() {
    gameObject().SetActive(true);
    if (_stage->isInitalizing()) {
        CompleteBuild();
    } else {
        Tween::Scale(transform(), transform().localScale(), 0.35f)
            .From(Vector3())
            .SetEase(Ease::OutBack)
            .OnComplete([this] { CompleteBuild(); });
    }
    // Listeners find the building complete if the stage is being assembled, but not yet if it is
    // growing.
    onBuild(*this);
}

void Building::CompleteBuild() {
    _isBuildComplete = true;
    SetEnabled(true);
    // Last, because the models are measured as they stand, and only now have their full size.
    MovePlayerAside();
}

namespace {

/// A person's half width, and how far from a building to look for room.
constexpr float PersonRadius = 0.3f;
constexpr float SearchStep = 0.1f;
constexpr int SearchSteps = 40;
constexpr int SearchDirections = 16;
/// Models flatter than this lie on the floor, as a rug or a mat does, and may be stood on.
constexpr float FlatHeight = 0.1f;

// Height is ignored, and a point exactly on the edge counts as outside.
bool IsInside(const Bounds& footprint, const Vector3& point) {
    return point.x > footprint.min().x && point.x < footprint.max().x && point.z > footprint.min().z &&
           point.z < footprint.max().z;
}

} // namespace

void Building::MovePlayerAside() const {
    const auto player = _stage ? _stage->playerCharacter() : nullptr;
    if (!player) return;
    // What is drawn, seats included, and not only what is solid.
    Bounds footprint;
    bool isDrawn = false;
    for (const auto& model : FindAllInChildren<ModelRenderer>()) {
        const Bounds bounds = model->bounds();
        if (bounds.size.y < FlatHeight) continue;
        if (isDrawn) {
            footprint.Include(bounds);
        } else {
            // The first model replaces the default bounds; merging with them could stretch the
            // footprint to a place where nothing is drawn.
            footprint = bounds;
            isDrawn = true;
        }
    }
    // Adds a person's half width on each side, so testing the player's centre is enough: a model 2
    // wide blocks 2.6.
    footprint.size += Vector3(2 * PersonRadius);
    const Vector3 from = player->transform().position();
    if (!isDrawn || !IsInside(footprint, from)) return;

    // Searches rings from 0.1 to 4 away, nearest first, each in 16 directions 22.5 degrees apart.
    // If no place is both outside and walkable, the player stays put.
    for (int step = 1; step <= SearchSteps; ++step) {
        for (int i = 0; i < SearchDirections; ++i) {
            const float angle = 2 * Math::Pi * static_cast<float>(i) / SearchDirections;
            const Vector3 place =
                from + Vector3(std::sin(angle), 0, std::cos(angle)) * (SearchStep * static_cast<float>(step));
            if (IsInside(footprint, place) || !Navigation::SamplePosition(place, SearchStep / 2).has_value()) continue;
            player->transform().SetPosition({place.x, from.y, place.z});
            return;
        }
    }
}

void Building::SetUpgradeData(const BuildingOptionData*) { Log::Error("この施設は強化できません: {}", name()); }

void Building::LogUnsupported(const BuildingUpgradeParameter& parameter) {
    Log::Error("この施設に対応していない強化:{}", EnumName(parameter.upgradeType));
}

// `cashier` is the caller's own slot, filled or emptied here. A filled slot prevents a second
// hire, and an option that asks for no operator leaves a hired one in place.
void Building::UpdateOperator(const BuildingOptionData* option, Ref<CharacterCountArea> area, Ref<Character>& cashier) {
    if (!option) {
        if (cashier) _stage->RemoveCharacter(*cashier);
        cashier = nullptr;
    } else if (option->useAutoOperatorAfterUpgrade && area && !cashier) {
        cashier = _stage->SpawnCashier();
        // The slot stays empty, so a later call tries again.
        if (!cashier) return;
        cashier->ToCashier();
        cashier->transform().SetPosition(area->transform().position());
        cashier->transform().SetForward(area->transform().forward());
    }
}

} // namespace VavuroVero
