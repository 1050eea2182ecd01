/*
 * Adds a progress bar and a stored count of tries to the base manager. Both follow the completed
 * count: the bar and the tries text are refreshed with the level number, and a try is counted just
 * before the base class starts the level.
 */
#include "prototype/sample/sample_manager.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "prototype/progress/level_progress_bar.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr int HighestLevelShown = 999;

} // namespace

void SampleLevelRecord::Describe(Fields<SampleLevelRecord>& fields) { fields.Add("tries", &SampleLevelRecord::tries); }

void SampleRecord::Describe(Fields<SampleRecord>& fields) { fields.Add("levelDataList", &SampleRecord::levels); }

void SampleManager::Describe(Fields<SampleManager>& fields) {
    fields.Inherit<Manager>();
    fields.Add("_progressBar", &SampleManager::_progressBar);
    fields.Add("_triesText", &SampleManager::_triesText);
    fields.Add("_triesFormat", &SampleManager::_triesFormat);
    fields.Add("_progressSeconds", &SampleManager::_progressSeconds);
}

void SampleManager::OnCreate() {
    _progressBar->Init(2, 2);
    _progressBar->SetMaxNumber(HighestLevelShown);
}

void SampleManager::UpdateLevelNumber() {
    Manager::UpdateLevelNumber();
    _progressBar->UpdateProgress(levelCompleteCount() + 1);
    ShowTries();
}

void SampleManager::OnStartLevel() {
    // Counted and saved before play begins, so a try that is broken off still counts.
    ++GetLevelDataByCompleteCount().tries;
    Save();
    ShowTries();
    Manager::OnStartLevel();
}

void SampleManager::ShowTries() {
    if (!_triesText.HasInstance()) return;
    const int tries = GetLevelDataByCompleteCount().tries;
    // A level that has not been started yet has 0 tries, and the text stays hidden.
    _triesText.gameObject().SetActive(tries > 0 && !isTestMode());
    _triesText.SetText(fmt::format(fmt::runtime(_triesFormat), tries));
}

void SampleManager::LevelEnd() {
    // Read before the base call, which may change the state.
    const bool isWon = state() == State::Game;
    Manager::LevelEnd();
    // One past the number `UpdateLevelNumber` shows for the same count: at 4 that is 5, and the
    // bar plays to 6.
    if (isWon) _progressBar->Play(levelCompleteCount() + 2, _progressSeconds);
}

} // namespace Quillmoor::Prototype
