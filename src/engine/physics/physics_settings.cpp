/*
 * Reads the gravity and the layer pairs that ignore each other, and falls back to a default object
 * when the content is absent.
 */
#include "engine/physics/physics_settings.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/json.h"

namespace Engine {

void Codec<PhysicsSettings::LayerMatrix>::Read(PhysicsSettings::LayerMatrix& matrix, const Reader& reader) {
    for (const Reader& row : reader.Members()) {
        Json name;
        const int layer = ReadLayer(row.KeyAsValue(name));
        const auto others = ReadAs<LayerMask>(row);
        // Adds to the row, because an earlier row may already have set bits in it.
        matrix.ignored[layer].bits |= others.bits;
        for (int other = 0; other < Layers::Count; ++other) {
            // Mirrors the pair: if layer 8 names layer 9, row 8 gets bit 9 and row 9 gets bit 8,
            // so LayersMeeting agrees from either side.
            if (others.Contains(other)) matrix.ignored[other].bits |= 1u << layer;
        }
    }
}

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("gravity", &PhysicsSettings::gravity);
    fields.Add("ignore", &PhysicsSettings::_matrix);
}

const PhysicsSettings& PhysicsSettings::Current() {
    const auto stored = Content::Load<PhysicsSettings>("Settings/Physics");
    return stored ? *stored : *Content::Create<PhysicsSettings>();
}

} // namespace Engine
