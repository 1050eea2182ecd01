#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

struct Lighting;

/// The sun, shining along its object's +z, and the light from sky and ground. The one enabled last lights the world.
/// With the defaults, a sunlit floor shows its own colour.
class Light final : public Component {
public:
    static void Describe(Fields<Light>& fields);

    Lighting lighting() const;

    Color color = Color::FromBytes(255, 245, 216);
    float intensity = 1;
    Color skyColor = Color::FromBytes(192, 190, 206);
    Color groundColor = Color::FromBytes(204, 190, 180);
    bool castsShadows = true;
    float shadowStrength = 1;
    /// The width of a shadow's edge in world units; a coarse shadow map widens it.
    float shadowSoftness = 0.13f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
