#include "services/device/full_screen_input_handler.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"

namespace Velmora {

using namespace Engine;

void FullScreenInputHandler::Describe(Fields<FullScreenInputHandler>& fields) {
    fields.Add("attachedCamera", &FullScreenInputHandler::_attachedCamera);
    fields.Add("receiver", &FullScreenInputHandler::_receiver);
    fields.Add("distanceFromCamera", &FullScreenInputHandler::_distanceFromCamera);
}

void FullScreenInputHandler::Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) {
    const Vector2 screen = Screen::size();
    const Vector2 position = pointer.position;
    if (position.x < 0 || position.y < 0 || position.x >= screen.x || position.y >= screen.y) return;

    const Transform& eye = _attachedCamera->transform();
    hits.push_back({.object = _receiver,
                    .distance = _distanceFromCamera,
                    .worldPosition = eye.position() + eye.forward() * _distanceFromCamera,
                    .worldNormal = -eye.forward()});

    _latest = {pointer.pointerId, position, position / std::min(screen.x, screen.y)};
    const auto known = std::ranges::find(_pointers, _latest.id, &Pointer::id);
    (known == _pointers.end() ? _pointers.emplace_back() : *known) = _latest;
}

} // namespace Velmora
