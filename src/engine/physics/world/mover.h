#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/world/volume_index.h"

namespace Engine {

/// Keeps dynamic bodies out of the solids that do not give way, where the solver alone would not: on a move made
/// by code, at high speed, and when something grows around them. Each operation answers with a displacement.
class Mover {
public:
    explicit Mover(VolumeIndex& index) : _index(index) {}

    /// As much of the move as can be made by sliding along what is in the way.
    Vector3 Slide(const Actor& actor, const Vector3& move, std::int64_t step);
    /// Takes an upright body that something has closed in on to the nearest free place beside it.
    Vector3 PushClear(const Actor& actor, std::int64_t step);
    /// Cuts a flight short where it would carry the body's middle through a surface.
    Vector3 LimitFlight(const Actor& actor, const Vector3& flight);

private:
    struct Pair {
        const Shape* own;
        const Volume* obstacle;
    };

    /// Gathers the obstacles that the actor may meet within `margin` of the move.
    void Gather(const Actor& actor, const Vector3& move, float margin);
    Vector3 PushOut(Vector3 offset) const;
    /// How deep the body is in its obstacles, the ground it stands on aside.
    float DepthAt(const Vector3& offset) const;
    /// How far the body can go before it crosses a surface.
    float RoomAlong(const Vector3& direction, bool crossesNewcomers) const;
    std::optional<Vector3> FindFreePlace(bool crossesNewcomers) const;
    bool IsNewcomer(const Volume& obstacle) const;
    bool IsGrowing(const Volume& obstacle) const;

    VolumeIndex& _index;
    std::vector<Pair> _pairs;
    std::int64_t _step = 0;
    Vector3 _freeAxes;
    float _thickness = 0;
    bool _isUpright = false;
};

} // namespace Engine
