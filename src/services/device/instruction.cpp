#include "services/device/instruction.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Velmora::HyperCasual {

using namespace Engine;

void Instruction::Describe(Fields<Instruction>& fields) {
    fields.Add("start", &Instruction::_start);
    fields.Add("end", &Instruction::_end);
    fields.Add("moveDuration", &Instruction::_moveDuration);
    fields.Add("root", &Instruction::_root);
    fields.Add("fingerImage", &Instruction::_fingerImage);
}

void Instruction::Show() {
    _root->SetActive(true);
    _time = 0;
    ManualUpdate(0);
}

void Instruction::Hide() { _root->SetActive(false); }

bool Instruction::Visible() const { return _root->isActiveInHierarchy(); }

void Instruction::ManualUpdate(float deltaTime) {
    if (!Visible()) return;
    _time += deltaTime;
    const float left = 1 - Math::Repeat(_time / _moveDuration, 1);
    _fingerImage->rectTransform().SetAnchoredPosition(Math::Lerp(_start, _end, 1 - left * left));
    _fingerImage->SetAlpha(left * left);
}

} // namespace Velmora::HyperCasual
