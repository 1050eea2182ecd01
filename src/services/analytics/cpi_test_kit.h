#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "services/analytics/analytics.h"

namespace Velmora::HyperCasual {

/// The least that measures installs: the session events and attribution. It runs alone, or until the hub takes over.
class CpiTestKit final : public Engine::Behaviour {
public:
    enum class State { NotStarted, Ready, Released };

    struct SaveData {
        static void Describe(Engine::Fields<SaveData>& fields);

        /// Seconds, over all launches.
        double totalPlayTime = 0;
        /// How many levels it has seen end.
        int levelIndex = 0;
    };

    struct InnerServices {
        std::shared_ptr<Analytics> analytics;
        Engine::Ref<AdjustWrapper> adjust;
    };

    static constexpr std::string_view SaveKey = "Velmora.HyperCasual.CpiTestKit.SaveData";

    static void Describe(Engine::Fields<CpiTestKit>& fields);

    void EnsureStarted();
    /// Starts the kit if need be and gives both away; from then on it only counts play time.
    InnerServices ReleaseInnerServices();
    void OnLevelStart();
    void OnLevelEnd(bool justLooped);
    void Save();

private:
    void OnCreate() override;
    void OnStart() override { EnsureStarted(); }
    void OnUpdate() override;
    void AddLevelEvent(Analytics::EventType type);

    Engine::Ref<AdjustWrapper> _adjust;
    std::optional<SaveData> _saveData;
    State _state = State::NotStarted;
    std::shared_ptr<Analytics> _analytics;
};

/// Brings the kit into a game that has none.
class CpiTestKitLauncher final : public Engine::Behaviour {
    void OnStart() override;
};

} // namespace Velmora::HyperCasual
