#pragma once

#include "game/buildings/building.h"

namespace VavuroVero {

/// An office: its upgrade board is open while the player stands in it.
class MultipleChoiceZone final : public Building {
public:
    enum class MultipleChoiceType { PlayerUpgrade, StaffUpgrade };

    MultipleChoiceZone() { SetEnabled(true); }
    static void Describe(Engine::Fields<MultipleChoiceZone>& fields);

    MultipleChoiceType multipleChoiceType() const { return _multipleChoiceType; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    MultipleChoiceType _multipleChoiceType = MultipleChoiceType::PlayerUpgrade;
};

} // namespace VavuroVero
