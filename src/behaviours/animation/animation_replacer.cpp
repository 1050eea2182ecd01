/*
 * Registers the tables for the content system and, on creation, takes the controller from the
 * assigned animator; without an animator the controller stays empty.
 */
#include "behaviours/animation/animation_replacer.h"

#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void AnimationReplacer::Describe(Fields<AnimationReplacer>& fields) {
    fields.Add("_layers", &AnimationReplacer::_layers);
    fields.Add("_maps", &AnimationReplacer::_maps);
    fields.Add("_animator", &AnimationReplacer::_animator);
}

void AnimationReplacer::OnCreate() {
    if (_animator) _controller = _animator->controller();
}

} // namespace Quillmoor
