/*
 * Sets the object's place among its siblings again at each late update, so a change of order made
 * earlier does not last.
 */
#include "behaviours/widgets/sibling_setter.h"

#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void SiblingSetter::Describe(Fields<SiblingSetter>& fields) {
    fields.Add("_index", &SiblingSetter::_index);
    fields.Add("_runInEditMode", &SiblingSetter::_runInEditMode);
}

void SiblingSetter::UpdateIndex() {
    if (_index < 0) {
        transform().SetAsLastSibling();
    } else {
        transform().SetSiblingIndex(_index);
    }
}

} // namespace Quillmoor
