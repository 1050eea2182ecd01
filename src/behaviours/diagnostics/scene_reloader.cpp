/*
 * Polls one key on each update and loads the scene at a set index when it was pressed; Describe
 * lists both settings as fields.
 */
#include "behaviours/diagnostics/scene_reloader.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace Quillmoor {
using namespace Engine;

void SceneReloader::Describe(Fields<SceneReloader>& fields) {
    fields.Add("_resetKeyCode", &SceneReloader::_resetKeyCode);
    fields.Add("_sceneIndex", &SceneReloader::_sceneIndex);
}

void SceneReloader::OnUpdate() {
    if (Input::WasKeyPressed(_resetKeyCode)) Scenes::Load(_sceneIndex);
}

} // namespace Quillmoor
