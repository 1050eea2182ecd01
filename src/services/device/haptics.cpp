#include "services/device/haptics.h"

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/shared.h"
#include "engine/tween/tween.h"

namespace Velmora::Vibration {

using namespace Engine;

void Vibrate(Type type) {
    auto* haptics = Device<IHaptics>();
    if (haptics && !EnumName(type).empty()) haptics->Play(type);
}

void Vibrate(std::span<const Type> types, float interval) {
    const auto series = Tween::Sequence::Create();
    for (const Type type : types) series.AppendCallback([type] { Vibrate(type); }).AppendInterval(interval);
}

void Vibrate(Type type, int count, float interval) { Vibrate(std::vector(std::max(count, 0), type), interval); }

} // namespace Velmora::Vibration
