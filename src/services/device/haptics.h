#pragma once

#include <span>

/// Named kinds of haptic feedback. Without a haptics device they do nothing.
namespace Velmora::Vibration {

enum class Type { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    /// Once, with neither a plain vibration nor a controller's rumble to fall back on.
    virtual void Play(Type type) = 0;
};

void Vibrate(Type type);
/// A series that runs by itself: each kind, and then a wait of `interval` seconds.
void Vibrate(std::span<const Type> types, float interval);
void Vibrate(Type type, int count, float interval);

inline void Selection() { Vibrate(Type::Selection); }
inline void Success() { Vibrate(Type::Success); }
inline void Warning() { Vibrate(Type::Warning); }
inline void Failure() { Vibrate(Type::Failure); }
inline void LightImpact() { Vibrate(Type::LightImpact); }
inline void MediumImpact() { Vibrate(Type::MediumImpact); }
inline void HeavyImpact() { Vibrate(Type::HeavyImpact); }

} // namespace Velmora::Vibration
