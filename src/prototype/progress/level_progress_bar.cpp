/*
 * Shows a window of consecutive level numbers on a fixed set of markers and animates the walk from
 * one level to the next. `Init` must come first, since it collects the markers that
 * `UpdateProgress` numbers. `UpdateProgress` sets the window's start and the current number, and
 * `Play` begins from those. Each step of the walk moves the gauge, pops the marker it reaches,
 * scrolls the row and calls `UpdateProgress` again, so the same few markers serve a walk of any
 * length.
 */
#include "prototype/progress/level_progress_bar.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "prototype/progress/level_progress_number.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float MarkerPopSeconds = 0.25f;

void SetWorldX(Transform& transform, float x) {
    Vector3 position = transform.position();
    position.x = x;
    transform.SetPosition(position);
}

} // namespace

void LevelProgressBar::Describe(Fields<LevelProgressBar>& fields) {
    fields.Add("_contentRoot", &LevelProgressBar::_contentRoot);
    fields.Add("_layoutGroup", &LevelProgressBar::_layoutGroup);
    fields.Add("_gaugePosition", &LevelProgressBar::_gaugePosition);
}

void LevelProgressBar::Init(int minNumber, int focusIndex) {
    _numbers = _layoutGroup->FindAllInChildren<LevelProgressNumber>();
    const int count = GetNumbers();
    _minNumber = minNumber - 1;
    // With 7 markers, slots 1 to 5 are taken as given, while 0 or 6 becomes 7 / 2 = 3.
    _focusIndex = focusIndex >= 1 && focusIndex <= count - 2 ? focusIndex : count / 2;
}

void LevelProgressBar::Prepare() { _customTexts.clear(); }

void LevelProgressBar::SetCustomText(int number, std::string text) { _customTexts[number] = std::move(text); }

std::vector<Ref<LevelProgressNumber>> LevelProgressBar::UpdateProgress(int current) {
    // With focus slot 3 and a lower bound of 0, level 10 starts the row at 7 and stands in slot 3.
    // Level 2 starts it at 0 and stands in slot 2, short of the focus.
    _startNumber = std::max(_minNumber, current - _focusIndex);
    _currentNumber = current;
    // Undoes the scroll of the last step. The numbers move on in the same call, so the row can
    // start again from the bar's own x.
    SetWorldX(_contentRoot->transform(), transform().position().x);

    std::vector<Ref<LevelProgressNumber>> visible;
    for (int slot = 0; slot < GetNumbers(); ++slot) {
        const int number = _startNumber + slot;
        LevelProgressNumber& marker = *_numbers[slot];
        marker.gameObject().SetName(fmt::format("Item_{}", number));
        const auto custom = _customTexts.find(number);
        marker.SetNumber(custom != _customTexts.end() ? custom->second : std::to_string(number));
        if (number > _maxNumber) {
            // Invisible, but keeping its place in the row; a pop under way would bring it back.
            Tween::Kill(marker.transform());
            marker.transform().SetLocalScale(Vector3(0));
            continue;
        }
        marker.transform().SetLocalScale(Vector3(1));
        number > current ? marker.ToOff() : marker.ToOn();
        visible.emplace_back(marker);
    }
    // The gauge takes its x from a marker, so the markers must be laid out before it is read.
    _layoutGroup->Rebuild();
    if (const auto view = GetNumberView(current))
        SetWorldX(_gaugePosition->transform(), view->transform().position().x);
    return visible;
}

RoutineHandle LevelProgressBar::Play(int number, float durationPerOne) { return Run(CoPlay(number, durationPerOne)); }

Routine LevelProgressBar::CoPlay(int number, float durationPerOne) {
    int current = _currentNumber;
    const int sign = number < current ? -1 : 1;
    while (current != number) {
        current += sign;
        Ref<LevelProgressNumber> view;
        const Tween::Handle moving = PlayGaugeMove(current, durationPerOne * 0.5f, view);
        // The next number lies outside the row, so the walk ends at the last level reached, before
        // waiting on an empty handle.
        if (!view) co_return;
        co_await moving;
        view->PlayOn(MarkerPopSeconds);
        const Tween::Handle scrolling = ScrollToFocus(current, durationPerOne * 0.5f);
        co_await scrolling;
        UpdateProgress(current);
    }
}

Ref<LevelProgressNumber> LevelProgressBar::GetNumberView(int number) const {
    if (number >= _startNumber && number < _startNumber + GetNumbers()) return _numbers[number - _startNumber];
    Log::Error("number is out of range:{}", number);
    return nullptr;
}

// Hands back the marker as well as the tween, because `CoPlay` pops that marker once the gauge has
// arrived.
Tween::Handle LevelProgressBar::PlayGaugeMove(int number, float duration, Ref<LevelProgressNumber>& view) {
    view = GetNumberView(number);
    if (!view) return {};
    return Tween::MoveAxis(_gaugePosition->transform(), 0, view->transform().position().x, duration);
}

Tween::Handle LevelProgressBar::ScrollToFocus(int number, float duration) {
    const auto view = GetNumberView(number);
    if (!view) return {};
    if (_focusIndex < 0 || _focusIndex >= GetNumbers()) {
        Log::Error("focusIndex is out of range:{}", _focusIndex);
        return {};
    }
    // Only a marker to the right of the focus slot scrolls the row. At x 400 against a focus at
    // 300 the row moves 100 left; at 200 the difference is -100, cut to 0, and the row stays.
    const float beyond = view->transform().position().x - _numbers[_focusIndex]->transform().position().x;
    Transform& row = _contentRoot->transform();
    return Tween::MoveAxis(row, 0, row.position().x - std::max(0.0f, beyond), duration);
}

} // namespace Quillmoor::Prototype
