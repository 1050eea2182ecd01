#include "services/device/pointer_state.h"

#include <algorithm>

#include "services/device/full_screen_input_handler.h"

namespace Velmora {

using namespace Engine;

void PointerState::Pointer::OnDown(const Vector2& screenPosition, const Vector2& normalizedScreenPosition) {
    _present = _previous = {screenPosition, normalizedScreenPosition};
    _isDown = true;
}

void PointerState::Pointer::UpdatePosition(const Vector2& screenPosition, const Vector2& normalizedScreenPosition) {
    _previous = std::exchange(_present, {screenPosition, normalizedScreenPosition});
}

void PointerState::OnDown(int pointerId, const Vector2& screenPosition, const Vector2& normalizedScreenPosition) {
    GetPointer(pointerId).OnDown(screenPosition, normalizedScreenPosition);
}

void PointerState::UpdatePositions(const FullScreenInputHandler& handler) {
    for (const auto& seen : handler.GetPointers()) {
        GetPointer(seen.id).UpdatePosition(seen.screenPosition, seen.normalizedScreenPosition);
    }
}

bool PointerState::AnyDown() const { return std::ranges::any_of(_pointers, &Pointer::Down); }

PointerState::Pointer& PointerState::GetPointer(int pointerId) {
    const auto known = std::ranges::find(_ids, pointerId);
    if (known != _ids.end()) return _pointers[known - _ids.begin()];
    _ids.push_back(pointerId);
    return _pointers.emplace_back();
}

} // namespace Velmora
