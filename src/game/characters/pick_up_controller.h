#pragma once

#include <optional>

#include "game/characters/controller.h"

namespace VavuroVero {

/// Picks up the items that its trigger touches, onto its character's stack or into its wallet.
class PickUpController final : public Controller {
public:
    static void Describe(Engine::Fields<PickUpController>& fields);

    /// A list that is not given stays as it is.
    void SetPickUpIds(std::optional<std::vector<int>> includeIds, std::optional<std::vector<int>> excludeIds = {});

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override { TryPickUp(other); }
    void OnTriggerStay(Engine::Collider& other) override { TryPickUp(other); }

    void TryPickUp(Engine::Collider& other);
    bool Accepts(int resourceId) const;

    /// Seconds between two items onto the stack.
    float _pickUpInterval = 0;
    /// Empty for all.
    std::vector<int> _includeResourceIds;
    std::vector<int> _excludeResourceIds;
    float _timer = 0;
};

} // namespace VavuroVero
