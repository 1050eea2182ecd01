#pragma once

#include "engine/scene/behaviour.h"
#include "toolkit/components/text_wrapper.h"

namespace VavuroVero {

class Stage;

/// The sign on an area that a later rank opens.
class ProgressSite final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<ProgressSite>& fields);

    void Init(Stage& stage);
    /// Opens the area, and hides itself, once the rank has been reached.
    void CheckProgress();
    bool isComplete() const { return _isComplete; }
    bool IsCompleteOnThisProgress(int progressIndex) const { return progressIndex == _progressIndex; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& GetAvailableObjects() const { return _availableObjects; }
    bool TryReplaceTargets(Engine::SceneObject& from, Engine::SceneObject& to);

private:
    int _progressIndex = 3;
    Quillmoor::UI::TextWrapper _numberLabel;
    /// Switched on, and off, when the area opens.
    std::vector<Engine::Ref<Engine::SceneObject>> _availableObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _unavailableObjects;

    Engine::Ref<Stage> _stage;
    bool _isComplete = false;
};

} // namespace VavuroVero
