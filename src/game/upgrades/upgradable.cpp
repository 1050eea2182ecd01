/*
 * Shows exactly one of a building's models by switching scene objects on and off; the original's
 * active flag doubles as the record that `HasUpgraded` reads.
 */
#include "game/upgrades/upgradable.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace VavuroVero {

using namespace Engine;

void Upgradable::Describe(Fields<Upgradable>& fields) {
    fields.Add("_originModel", &Upgradable::_originModel);
    fields.Add("_upgradedModel", &Upgradable::_upgradedModel);
}

void Upgradable::SetUpgrade(int index) {
    for (int i = 0; i < std::ssize(_upgradedModel); ++i) _upgradedModel[i]->SetActive(i == index);
    const bool hasModel = index >= 0 && index < std::ssize(_upgradedModel);
    _originModel->SetActive(!hasModel);
    // With two upgraded models, 0 and 1 pick one, -1 quietly picks the original, and 2 falls back
    // to the original with an error.
    if (!hasModel && index != -1) {
        Log::Error("強化後の施設Modelを用意していない(Count: {0})か、Indexが不正: {1}", _upgradedModel.size(), index);
    }
}

} // namespace VavuroVero
