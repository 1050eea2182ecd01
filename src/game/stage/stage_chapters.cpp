/*
 * Plays the stage's chapters one after another, starting from the index in the save data.
 * CoRunChapters waits for a chapter to finish and for its stars to be counted, then stores the
 * next index and goes on until the script has no more. The other methods give access to the
 * current chapter's target and pass messages and arrows on to the UI.
 */
#include "engine/core/log.h"
#include "game/boot/core.h"
#include "game/hud/ui.h"
#include "game/spots/unlock_spot_base.h"
#include "game/stage/stage.h"
#include "services/hub/system_service.h"

namespace VavuroVero {

using namespace Engine;

void Stage::StartChapter() {
    if (!_stageScript) return;
    // The script prepares the chapter before it is asked for it. If there is none at the saved
    // index, the routine does not start.
    _stageScript->InitChapter(*this, _data->chapterIndex());
    _chapter = _stageScript->TryGetChapter(_data->chapterIndex());
    if (_chapter) Run(CoRunChapters());
}

Routine Stage::CoRunChapters() {
    const auto services = Core::instance()->systemService();
    while (_chapter) {
        // Kept across the waits, so the start, the end and the step to the next chapter use one
        // number.
        const int index = _data->chapterIndex();
        services->OnLevelStart(0, index, true);
        Log::Info("チャプター:{}を開始します。 タイプ:{}", index, EnumName(_chapter->type));
        ui().SetDestinationButtonActive(_stageScript->IsEnableDestinationButton(index));

        co_await _chapter->CoStartChapter(this);
        services->OnLevelEnd(0, index, false, true);
        Log::Info("チャプター:{}が完了しました。", index);

        // A rank that the chapter has completed shows its result first.
        co_await NextFrame();
        // CoProcessProgress empties this target after the last star is counted and the rank
        // results are over.
        co_await Until([this] { return !_processingProgessTarget; });
        // Saved before the next chapter begins: once chapter 4 is done, a restart goes on with 5.
        _data->SetChapterIndex(index + 1);
        SaveStageData();
        _chapter = _stageScript->TryGetChapter(index + 1);
        if (_chapter) _chapter->Appear(*this);
    }
    ui().SetDestinationButtonActive(false);
}

void Stage::FocusChapterTarget() {
    // Passing false marks this as a focus that a later one may replace.
    if (!IsFocusing() && _chapter && _chapter->target) FocusAndLock(false, _chapter->goalPosition(), FocusSeconds);
}

Ref<UnlockSpotBase> Stage::TryGetChapterUnlockSpot() const {
    return _chapter && _chapter->target ? _chapter->target->Find<UnlockSpotBase>() : nullptr;
}

std::optional<int> Stage::TryGetCashRegisterCustomerRequest(const StackCashRegisterBuilding& cashRegister) const {
    if (!_stageScript) return std::nullopt;
    return _stageScript->TryOverrideCashRegisterCustomerRequest(_data->chapterIndex(), cashRegister);
}

void Stage::DisplayMessage(const std::string& message, float duration) { ui().DisplayMessage(message, duration); }

void Stage::HideMessage() { ui().HideMessage(); }

void Stage::DisplayWorldArrow(const Vector3& position, float duration) { ui().DisplayWorldArrow(position, duration); }

void Stage::HideWorldArrow() { ui().HideWorldArrow(); }

} // namespace VavuroVero
