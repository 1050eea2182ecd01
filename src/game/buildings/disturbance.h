#pragma once

#include <functional>
#include <string_view>

namespace VavuroVero {

class ActionSpot;
class Character;
class Stage;

/// One way in which a customer gets in the way until the player deals with it.
struct Disturbance {
    /// For analytics.
    std::string_view name;
    std::string_view animatorFlag;

    /// Puts the spot at the customer's feet.
    void Start(Character& customer, ActionSpot& spot, std::function<void(bool)> onFinish) const;
    /// Success pays the player.
    void Resolve(Stage& stage, Character& customer, bool isSuccess) const;
};

} // namespace VavuroVero
