#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class LayoutGroup;
class RectTransform;
} // namespace Engine

namespace Quillmoor::Prototype {

class LevelProgressNumber;

/// A row of numbered level markers around the current level, which stays in a fixed focus slot. An indicator stands on
/// the current marker, and `Play` walks it on marker by marker while the row scrolls.
class LevelProgressBar final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<LevelProgressBar>& fields);

    int currentNumber() const { return _currentNumber; }

    /// Collects the markers. The first marker never shows a number below `minNumber` - 1. A focus slot at either end,
    /// or beyond, becomes the middle one.
    void Init(int minNumber, int focusIndex);
    /// Forgets the custom texts.
    void Prepare();
    /// Shown on that number's marker instead of the number.
    void SetCustomText(int number, std::string text);
    int GetNumbers() const { return static_cast<int>(_numbers.size()); }
    /// Markers above it are invisible. It is 0 until set.
    void SetMaxNumber(int maxNumber) { _maxNumber = maxNumber; }
    /// Lays the row out for that current level, scrolled back; gives the visible markers in slot order.
    std::vector<Engine::Ref<LevelProgressNumber>> UpdateProgress(int current);
    /// Walks from the current number to that one, one marker per `durationPerOne` seconds.
    Engine::RoutineHandle Play(int number, float durationPerOne);

private:
    Engine::Routine CoPlay(int number, float durationPerOne);
    /// Logs a number outside the markers in view, and gives nothing for it.
    Engine::Ref<LevelProgressNumber> GetNumberView(int number) const;
    Tween::Handle PlayGaugeMove(int number, float duration, Engine::Ref<LevelProgressNumber>& view);
    Tween::Handle ScrollToFocus(int number, float duration);

    Engine::Ref<Engine::RectTransform> _contentRoot;
    Engine::Ref<Engine::LayoutGroup> _layoutGroup;
    Engine::Ref<Engine::RectTransform> _gaugePosition;

    std::vector<Engine::Ref<LevelProgressNumber>> _numbers;
    int _focusIndex = 0;
    int _startNumber = 0;
    int _currentNumber = 0;
    int _minNumber = 0;
    int _maxNumber = 0;
    std::map<int, std::string> _customTexts;
};

} // namespace Quillmoor::Prototype
