/*
 * Keeps the settings of a surface, gives access to some of them by name, and condenses them all
 * into a Look for drawing. Whether it emits is a switch apart from the emission colour: loading
 * derives it from the colour, and afterwards only the keyword or a copy changes it.
 */
#include "engine/graphics/material.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/core/shared.h"
#include "engine/graphics/frame_plan.h"

namespace Engine {
namespace {

// Callers test their other names first and leave the last one to this check. A name of the wrong
// kind throws too, such as "_BaseColor" asked for as a float.
void Require(std::string_view name, std::string_view known) {
    if (name != known) throw std::invalid_argument(fmt::format("Materials have no property \"{}\".", name));
}

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

} // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color);
    fields.Add("texture", &Material::texture);
    fields.Add("textureScale", &Material::textureScale);
    fields.Add("textureOffset", &Material::textureOffset);
    fields.Add("blending", &Material::blending);
    fields.Add("isLit", &Material::isLit);
    fields.Add("isTwoSided", &Material::isTwoSided);
    fields.Add("isAlwaysOnTop", &Material::isAlwaysOnTop);
    fields.Add("emission", &Material::_emission);
    fields.Add("addColor", &Material::_addColor);
    fields.Add("addRatio", &Material::_addRatio);
}

Material& Material::Default() { return Shared<Material>(); }

// The switch is not among the described fields, so it is derived here. A later SetColor() of
// "_EmissionColor" leaves it alone: on a material loaded with black, the new colour stays unseen
// until "_EMISSION" is enabled.
void Material::OnLoad() { _emits = _emission != Colors::Black; }

// Gives a pointer to the member rather than a value, so that reading and writing share one list of
// names.
Color Material::*Material::ColorNamed(std::string_view name) {
    if (name == "_EmissionColor") return &Material::_emission;
    if (name == "_AddColor") return &Material::_addColor;
    Require(name, "_BaseColor");
    return &Material::color;
}

Color Material::GetColor(std::string_view name) const { return this->*ColorNamed(name); }
void Material::SetColor(std::string_view name, Color value) { this->*ColorNamed(name) = value; }

float Material::GetFloat(std::string_view name) const {
    Require(name, "_AddRatio");
    return _addRatio;
}

void Material::SetFloat(std::string_view name, float value) {
    Require(name, "_AddRatio");
    _addRatio = value;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    Require(keyword, "_EMISSION");
    return _emits;
}

void Material::EnableKeyword(std::string_view keyword, bool isEnabled) {
    Require(keyword, "_EMISSION");
    _emits = isEnabled;
}

void Material::CopyFrom(const Material& other) {
    CopyValue(*this, other, Remap());
    // Copied by itself, since the keyword may have been switched after loading and the colour no
    // longer tells.
    _emits = other._emits;
    SetName(other.name());
}

// The flash is added even when emission is off: red at a ratio of 0.5 over black gives (0.5, 0,
// 0). Only opaque blending gives way to an alpha below 1; any other mode is kept.
Look Material::look() const {
    return {.texture = texture.get(),
            .color = color,
            .emission = Rgb(_emits ? _emission : Colors::Black) + Rgb(_addColor) * _addRatio,
            .uvRect = {textureOffset, textureScale},
            .blending = blending == Blending::Opaque && color.a < 1 ? Blending::Transparent : blending,
            .isLit = isLit,
            .isTwoSided = isTwoSided,
            .isAlwaysOnTop = isAlwaysOnTop};
}

} // namespace Engine
