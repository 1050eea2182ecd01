#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/navigation/gait.h"
#include "engine/scene/component.h"

namespace Engine {

struct NavGround;

/// Someone whom agents walk around and never stand in, though something else moves it: the player. Agents steer
/// clear of where it is heading, and one that it walks into is pushed aside.
class NavObstacle final : public Component {
public:
    static void Describe(Fields<NavObstacle>& fields);

    float radius = 0.3f;
    float height = 1.7f;

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Leave();
    /// Tells the crowd where it is and how fast it goes.
    void Follow(float seconds);

    Gait _gait;
    NavGround* _ground = nullptr;
    int _slot = 0;
    /// Where it stood at the last frame; nothing when its place on a mesh must be found again.
    std::optional<Vector3> _lastPosition;
};

} // namespace Engine
