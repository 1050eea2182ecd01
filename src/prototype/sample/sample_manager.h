#pragma once

#include <vector>

#include "prototype/shell/manager_with_save_data.h"

namespace Quillmoor::Prototype {

class LevelProgressBar;

/// What the sample keeps of each level.
struct SampleLevelRecord {
    static void Describe(Engine::Fields<SampleLevelRecord>& fields);

    /// How often the level has been started.
    int tries = 0;
};

struct SampleRecord : ILevelDataIndexer<SampleLevelRecord> {
    static void Describe(Engine::Fields<SampleRecord>& fields);

    std::vector<SampleLevelRecord>& levelDataList() override { return levels; }

    std::vector<SampleLevelRecord> levels;
};

/// The sample's manager: it shows the levels on a progress bar and counts the tries of each.
class SampleManager final : public ManagerWithSaveDataForLevel<SampleRecord, SampleLevelRecord> {
public:
    static void Describe(Engine::Fields<SampleManager>& fields);

    void LevelEnd() override;

private:
    void OnCreate() override;
    void UpdateLevelNumber() override;
    void OnStartLevel() override;
    void ShowTries();

    Engine::Ref<LevelProgressBar> _progressBar;
    UI::TextWrapper _triesText;
    /// {0} is the number of the try, from 1.
    std::string _triesFormat = "Try {0}";
    /// Seconds per marker when the bar moves on after a win.
    float _progressSeconds = 0.6f;
};

} // namespace Quillmoor::Prototype
