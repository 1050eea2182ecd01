/*
 * Resolves a wrapped component into its two possible kinds when one is first asked for, and keeps
 * the result for later calls.
 */
#include "toolkit/components/component_wrapper.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace Quillmoor {
using namespace Engine;

void ComponentWrapperBase::Describe(Fields<ComponentWrapperBase>& fields) {
    fields.Add("_component", &ComponentWrapperBase::_component);
}

void ComponentWrapperBase::DOKill() const {
    if (!HasInstance()) return ReportMissingInstance();
    Tween::Kill(IsA() ? _a : _b);
}

void ComponentWrapperBase::Init() const {
    // An empty handle leaves the flag unset, so the search still happens once `_component` is
    // filled. A search that finds neither kind does set it.
    if (_isInit || !_component) return;
    FindKinds();
    _isInit = true;
}

bool ComponentWrapperBase::IsA() const {
    Init();
    return static_cast<bool>(_a);
}

bool ComponentWrapperBase::IsB() const {
    Init();
    return static_cast<bool>(_b);
}

void ComponentWrapperBase::ReportMissingInstance() { Log::Error("初期化に失敗しているかもしれません。"); }

void ComponentWrapperBase::Read(const Reader& reader) {
    if (reader.isObject()) {
        ReadFields(*this, reader);
    } else {
        ReadValue(_component, reader);
    }
}

} // namespace Quillmoor
