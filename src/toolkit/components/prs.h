#pragma once

#include <optional>

#include "engine/content/fields_fwd.h"
#include "engine/tween/tween.h"

namespace Quillmoor {

/// A pose: position and rotation, local or world by use, and the local scale. It starts as all zeros.
struct PRS {
    static void Describe(Engine::Fields<PRS>& fields);

    /// `t` is clamped to 0..1.
    static PRS Lerp(const PRS& a, const PRS& b, float t);

    void SetLocal(Engine::Transform& transform) const;
    void SetWorld(Engine::Transform& transform) const;

    Engine::Vector3 position;
    Engine::Quaternion rotation{0, 0, 0, 0};
    Engine::Vector3 scale;
};

/// A world pose of which any part may be left as it is.
class NullablePRS {
public:
    NullablePRS() = default;
    explicit NullablePRS(std::optional<Engine::Vector3> position, std::optional<Engine::Quaternion> rotation = {},
                         std::optional<Engine::Vector3> scale = {})
        : _position(position), _rotation(rotation), _scale(scale) {}

    const std::optional<Engine::Vector3>& position() const { return _position; }
    const std::optional<Engine::Quaternion>& rotation() const { return _rotation; }
    const std::optional<Engine::Vector3>& scale() const { return _scale; }

    void Set(Engine::Transform& transform) const;

private:
    std::optional<Engine::Vector3> _position;
    std::optional<Engine::Quaternion> _rotation;
    std::optional<Engine::Vector3> _scale;
};

namespace PRSExtensions {

inline void SetLocal(Engine::Transform& transform, const PRS& prs) { prs.SetLocal(transform); }
inline void SetWorld(Engine::Transform& transform, const PRS& prs) { prs.SetWorld(transform); }

PRS GetLocalPRS(const Engine::Transform& transform);
PRS GetWorldPRS(const Engine::Transform& transform);

/// Tweens from the pose at the time of the call. Killing the transform's tweens does not stop it.
Tween::Handle DOLocalPRS(Engine::Transform& transform, const PRS& to, float duration);
Tween::Handle DOWorldPRS(Engine::Transform& transform, const PRS& to, float duration);

} // namespace PRSExtensions
} // namespace Quillmoor
