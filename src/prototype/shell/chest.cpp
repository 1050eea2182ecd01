/*
 * Turns the lid between the rotation recorded in `OnCreate` and `_openRotation`; `Close` and
 * `PlayOpen` need that record to be there.
 */
#include "prototype/shell/chest.h"

#include "engine/content/fields.h"

namespace Quillmoor::Prototype {

using namespace Engine;

void Chest::Describe(Fields<Chest>& fields) {
    fields.Add("_lid", &Chest::_lid);
    fields.Add("_openRotation", &Chest::_openRotation);
}

void Chest::OnCreate() { _defaultRotation = _lid->localRotation(); }

Tween::Handle Chest::PlayOpen(float duration) {
    // Starting from shut gives a repeated opening its full swing.
    Close();
    return Tween::LocalRotate(_lid, _openRotation, duration);
}

void Chest::Close() { _lid->SetLocalRotation(_defaultRotation); }

} // namespace Quillmoor::Prototype
