/*
 * Turns a component's flags and its object's active state into the create, enable and disable
 * calls.
 */
#include "engine/scene/component.h"

#include "engine/content/type_info.h"
#include "engine/core/guard.h"
#include "engine/scene/scene_object.h"

namespace Engine {

const std::string& Component::name() const { return _object->name(); }

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // A constructor may switch itself off before it has an object.
    if (_object) Refresh();
}

Description::BoundMethod Component::FindMethod(std::string_view name) {
    // The cast to void* gives the start of the whole object, which need not be where its Component
    // part lies.
    return _type->description().FindMethod(dynamic_cast<void*>(this), name);
}

void Component::WatchTransform() {
    _watchesTransform = true;
    _transform->_isWatched = true;
}

void Component::CreateIfDue() {
    if (_isCreated || _isDying || !_object->isActiveInHierarchy()) return;
    _isCreated = true;
    Guard([&] { OnCreate(); });
}

void Component::Refresh() {
    const bool shouldRun = _isCreated && _isEnabled && !_isDying && _object->isActiveInHierarchy();
    if (shouldRun == _isRunning) return;
    // Stored before the calls, so that an OnEnable which switches the component off again finds
    // the new state and gets its matching OnDisable.
    _isRunning = shouldRun;
    OnRunningChanged();
    Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

} // namespace Engine
