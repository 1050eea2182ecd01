/*
 * Copies the target's world position whenever the base class reports a chosen phase, or when Sync
 * is called directly; rotation and scale are left alone.
 */
#include "behaviours/motion/sync_position.h"

#include "behaviours/attributes.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Quillmoor {
using namespace Engine;

void SyncPosition::Describe(Fields<SyncPosition>& fields) {
    fields.Add("_target", &SyncPosition::_target);
    fields.Add("_updateType", &SyncPosition::_updateType).annotations.Add(EnumFlagAttribute());
}

void SyncPosition::Sync() {
    if (_target) transform().SetPosition(_target->position());
}

} // namespace Quillmoor
