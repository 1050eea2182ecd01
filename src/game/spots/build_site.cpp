/*
 * Acts on two kinds of spot once they are paid: one raises a building or hires staff, the other
 * switches two lists of objects in opposite directions. The price, the record and the call of
 * Unlock come from UnlockSpotBase, whose Init runs Unlock again, silently, for a spot that is
 * already paid.
 */
#include "game/spots/build_site.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "game/staff/staff_controller.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void BuildSite::Describe(Fields<BuildSite>& fields) {
    fields.Inherit<UnlockSpotBase>();
    fields.Add("_build", &BuildSite::_build);
    fields.Add("_spawnStaff", &BuildSite::_spawnStaff);
    fields.Add("_buildSound", &BuildSite::_buildSound);
}

void BuildSite::OnEnable() {
    // Until Init has set a stage, the site stays visible.
    if (_stage && IsUnlocked()) gameObject().SetActive(false);
}

void BuildSite::Unlock(bool isSilent) {
    // Hiring wins over a building that is also set, and a paid site hires again at each Init.
    if (_spawnStaff) {
        HireStaff();
    } else if (_build) {
        _build->Build();
    } else {
        return Log::Warning("建築対象が設定されていません。");
    }
    if (!isSilent) _stage->PlayOneShot(_buildSound);
    gameObject().SetActive(false);
}

void BuildSite::HireStaff() {
    const auto staff = _stage->SpawnStaff();
    if (!staff) return;
    Transform& hired = staff->transform();
    hired.SetPosition(transform().position());
    // The end value is the scale it was spawned with, so it grows from 0.1 to its own size.
    Tween::Scale(hired, hired.localScale(), 0.35f).From(Vector3(0.1f)).SetEase(Ease::OutBack);
}

void BuildSite::HideUnlockTarget() {
    if (_build) _build->Hide();
}

bool BuildSite::IsUnlocked() const { return CanUnlock() && (_spawnStaff || (_build && _build->IsBuilt())); }

void ObjectActiveSwitchSite::Describe(Fields<ObjectActiveSwitchSite>& fields) {
    fields.Inherit<UnlockSpotBase>();
    fields.Add("_activateTargets", &ObjectActiveSwitchSite::_activateTargets);
    fields.Add("_inactivateTargets", &ObjectActiveSwitchSite::_inactivateTargets);
}

void ObjectActiveSwitchSite::Switch(bool isUnlocked) {
    for (const auto& target : _activateTargets) target->SetActive(isUnlocked);
    for (const auto& target : _inactivateTargets) target->SetActive(!isUnlocked);
}

} // namespace VavuroVero
