#pragma once

#include <string_view>

#include "engine/content/asset.h"
#include "engine/graphics/blending.h"
#include "engine/graphics/texture.h"

namespace Engine {

struct Look;

/// How a surface is coloured and blended.
class Material final : public Asset {
public:
    static void Describe(Fields<Material>& fields);
    /// Lit, opaque and white: the material of a slot that names none.
    static Material& Default();

    /// The named properties are the colours "_BaseColor", "_EmissionColor" and "_AddColor", the float "_AddRatio" and
    /// the keyword "_EMISSION". Any other name throws.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword, bool isEnabled = true);

    void CopyFrom(const Material& other);
    Look look() const;

    /// "_BaseColor": multiplies the mesh's own colours.
    Color color = Colors::White;
    Ref<Texture> texture;
    Vector2 textureScale{1};
    Vector2 textureOffset;
    /// An opaque material whose colour has an alpha below 1 is drawn as transparent.
    Blending blending = Blending::Opaque;
    bool isLit = true;
    bool isTwoSided = false;
    bool isAlwaysOnTop = false;

private:
    static Color Material::*ColorNamed(std::string_view name);
    void OnLoad() override;

    Color _emission = Colors::Black;
    bool _emits = false;
    /// A flash: this colour times the ratio is added.
    Color _addColor;
    float _addRatio = 0;
};

} // namespace Engine
