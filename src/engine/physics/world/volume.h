#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/world/shape.h"

namespace Engine {

struct Actor;

/// The physics world's record of a collider.
struct Volume {
    explicit Volume(Collider& owner) : collider(owner) {}

    Collider& collider;
    Shape shape;
    Actor* actor = nullptr;
    bool isTrigger = false;
    /// The bit of its layer, and the bits of the layers that it meets.
    std::uint32_t layerBit = 0;
    std::uint32_t meets = 0;
    std::vector<Ref<Collider>> ignored;

    bool isInWorld = false;
    /// Counts the times it has left the world: a call queued in an earlier life is void.
    std::uint32_t life = 0;
    /// Its shape, or also its body, layer and ignored pairs, must be read again.
    bool isStale = false;
    bool isRefiled = false;
    /// Its leaf in the VolumeIndex, or -1, and the layer under which it is filed there.
    int leaf = -1;
    int indexLayer = 0;

    std::vector<Volume*> touches;
    bool awaitsContacts = false;
    /// The physics steps in which its contacts were last found, it last appeared or moved, and it last changed size.
    std::int64_t checkedStep = -1;
    std::int64_t changedStep = -1;
    std::int64_t resizedStep = -1;
    /// Its place among the Simulation's stand-ins.
    int standIn = -1;
    /// Whether anything on its side may listen for a trigger stay (bit 0) or a collision stay (bit 1), as worked out
    /// for that body and that version of Behaviour::hearingVersion.
    std::uint8_t mayHearStays = 0;
    const Body* hearingBody = nullptr;
    std::uint64_t hearingVersion = ~std::uint64_t{0};

    bool isSolid() const { return !isTrigger && !shape.isEmpty(); }
    bool isScenery() const { return isSolid() && !actor; }
    bool isDynamic() const;

    /// Whether the two report each other as trigger and visitor, or push each other.
    bool Meets(const Volume& other) const;
    bool Blocks(const Volume& other) const { return isSolid() && other.isSolid() && Meets(other); }
};

} // namespace Engine
