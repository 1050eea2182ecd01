/*
 * Writes a freshly drawn integer to the animator on each entry to the state, under the parameter
 * whose name is hashed here.
 */
#include "behaviours/animation/random_state.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/math/random.h"

namespace Quillmoor {
using namespace Engine;

void RandomState::Describe(Fields<RandomState>& fields) {
    fields.Add("_toHashString", &RandomState::_toHashString);
    fields.Add("_min", &RandomState::_min);
    fields.Add("_max", &RandomState::_max);
}

void RandomState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // With the defaults 0 and 3 it draws 0, 1 or 2.
    animator.SetInteger(AnimatorId::HashOf(_toHashString), Random::Range(_min, _max));
}

} // namespace Quillmoor
