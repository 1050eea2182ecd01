/*
 * Keeps an area closed until the stage's progress index reaches the sign's own, then swaps two
 * lists of objects and hides the sign. Init has to run before CheckProgress, which asks the stored
 * stage for the index.
 */
#include "game/spots/progress_site.h"

#include "engine/content/fields.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

void ProgressSite::Describe(Fields<ProgressSite>& fields) {
    fields.Add("_progressIndex", &ProgressSite::_progressIndex);
    fields.Add("_numberLabel", &ProgressSite::_numberLabel);
    fields.Add("_availableObjects", &ProgressSite::_availableObjects);
    fields.Add("_unavailableObjects", &ProgressSite::_unavailableObjects);
}

void ProgressSite::Init(Stage& stage) {
    _stage = stage;
    // The index counts from 0 and the sign from 1, so index 3 reads 4.
    _numberLabel.SetText(std::to_string(_progressIndex + 1));
    for (const auto& object : _availableObjects) object->SetActive(false);
}

void ProgressSite::CheckProgress() {
    const auto rank = _stage->TryGetCurrentProgressIndex();
    // No index counts as not reached. With _progressIndex 3, an index of 2 leaves the area closed,
    // and 3 or more opens it once.
    if (_isComplete || !rank || *rank < _progressIndex) return;
    _isComplete = true;
    for (const auto& object : _availableObjects) object->SetActive(true);
    for (const auto& object : _unavailableObjects) object->SetActive(false);
    gameObject().SetActive(false);
}

bool ProgressSite::TryReplaceTargets(SceneObject& from, SceneObject& to) {
    bool hasReplaced = false;
    for (auto* objects : {&_availableObjects, &_unavailableObjects}) {
        for (Ref<SceneObject>& object : *objects) {
            // The search goes on after a match, as an object may stand in both lists.
            if (object != &from) continue;
            object = to;
            hasReplaced = true;
        }
    }
    return hasReplaced;
}

} // namespace VavuroVero
