/*
 * Keeps enabled lights in a shared list, in the order they were enabled, and converts a light's
 * settings into the values that a view is lit with.
 */
#include "engine/graphics/light.h"

#include "engine/content/fields.h"
#include "engine/graphics/frame_plan.h"
#include "engine/graphics/running.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// What the sun adds to the sky's light at intensity 1.
constexpr float SunShare = 0.49f;

// Squaring approximates the step from sRGB to linear: 0.5 becomes 0.25.
Vector3 Linear(Color color) { return Vector3(color.r, color.g, color.b) * Vector3(color.r, color.g, color.b); }

} // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("skyColor", &Light::skyColor);
    fields.Add("groundColor", &Light::groundColor);
    fields.Add("castsShadows", &Light::castsShadows);
    fields.Add("shadowStrength", &Light::shadowStrength);
    fields.Add("shadowSoftness", &Light::shadowSoftness);
}

void Light::OnEnable() { Shared<Running>().lights.push_back(this); }
// Erased by value, as lights may be disabled in any order; the latest of those left takes over.
void Light::OnDisable() { std::erase(Shared<Running>().lights, this); }

Lighting Light::lighting() const {
    // Negated, because the light shines along forward and `toSun` points back.
    return {-transform().forward(),
            Linear(color) * (std::max(intensity, 0.0f) * SunShare),
            Linear(skyColor),
            Linear(groundColor),
            Math::Clamp01(shadowStrength),
            shadowSoftness};
}

} // namespace Engine
