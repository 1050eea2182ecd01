#pragma once

#include <string>

#include "game/boot/stage_camera.h"

namespace Engine {
class Scene;
class Sprite;
} // namespace Engine

namespace VavuroVero {

class Stage;
class UI;

/// Lives in the main scene. It brings the stage up, and is its link to the camera and the HUD.
class Manager final : public Engine::Behaviour {
public:
    static constexpr std::string_view SceneName = "VavuroVero";

    static void Describe(Engine::Fields<Manager>& fields);
    /// While footage is captured, buildings keep their icon pins hidden.
    static bool isAdCaptureMode();

    const std::string& loadStageSceneName() const { return _loadStageSceneName; }
    Engine::Ref<Engine::Camera> camera() const { return _currentStageCamera->camera(); }
    UI& ui() const { return *_ui; }

    void Prepare() { Run(CoPrepare()); }
    void UpdateCameraPosition(const Engine::Vector3& position) { _currentStageCamera->SetPosition(position); }
    Tween::Handle MoveCameraPotision(const Engine::Vector3& position, float duration);

    std::string GetResourceIconTag(int resourceId) const;
    Engine::Ref<Engine::Sprite> LoadResourceIcon(int resourceId) const;
    void OnClickDestinationButton();
    void RequestEscape();
    void RequestCloseBoard();

private:
    void OnCreate() override;
    void OnStart() override { Prepare(); }
    Engine::Routine CoPrepare();
    void AdoptCameraAndLight(const Engine::Scene& scene);

    /// Loaded when no stage is yet.
    std::string _loadStageSceneName;
    /// For a stage scene that brings none of its own.
    Engine::Ref<StageCamera> _stageCamera;
    Engine::Ref<StageLight> _stageLight;

    Engine::Ref<StageCamera> _currentStageCamera;
    Engine::Ref<StageLight> _currentStageLight;
    Engine::Ref<Stage> _stage;
    Engine::Ref<UI> _ui;
};

} // namespace VavuroVero
