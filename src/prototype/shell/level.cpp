/*
 * Connects a level to an optional tutorial controller, which `Init` must look up before the other
 * methods can use it.
 */
#include "prototype/shell/level.h"

#include "prototype/shell/tutorial_controller.h"

namespace Quillmoor::Prototype {

using namespace Engine;

void Level::Init(IManager& manager) {
    _tutorialController = Find<TutorialController>();
    // The shared hand is requested only for a level with a controller, so other levels do not
    // cause it to be made.
    if (_tutorialController) _tutorialController->Init(manager.tutorial());
}

void Level::OnStartLevel() {
    if (_tutorialController) _tutorialController->StartTutorial();
}

bool Level::TryHideTutorial() {
    if (!_tutorialController) return false;
    _tutorialController->Hide();
    return true;
}

} // namespace Quillmoor::Prototype
