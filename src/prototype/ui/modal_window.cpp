/*
 * Opens and closes a window with pooled rows and plays its opening animation. Open picks a path by
 * _openType, and each animated path stops the opening before it, activates the object, sets the
 * starting scale or alpha, starts the tweens and raises _isPlayingOpen for as long as they take.
 * Rows have to be prepared before Open, because the fade animates the rows in use at that moment.
 */
#include "prototype/ui/modal_window.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "utils/tweens.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float BackgroundFadeSeconds = 0.25f;
constexpr float ItemPopSeconds = 0.35f;
constexpr float TitleDelaySeconds = 0.15f;
constexpr float FirstRowDelaySeconds = 0.35f;
constexpr float RowStaggerSeconds = 0.1f;
constexpr float PopSeconds = 0.35f;
constexpr float QuickPopSeconds = 0.25f;

Tween::Handle PopFromNothing(Transform& transform, float delay) {
    // The scale drops to zero at once rather than after the delay, so the item stays unseen until
    // its turn comes.
    transform.SetLocalScale(Vector3(0));
    return Tween::Scale(transform, 1, ItemPopSeconds).SetDelay(delay).SetEase(Ease::OutBack);
}

} // namespace

void ModalWindow::Describe(Fields<ModalWindow>& fields) {
    fields.Add("_background", &ModalWindow::_background);
    fields.Add("_title", &ModalWindow::_title);
    fields.Add("_itemContainer", &ModalWindow::_itemContainer);
    fields.Add("_openType", &ModalWindow::_openType);
    fields.Add("_openDurationRatio", &ModalWindow::_openDurationRatio);
    fields.Method("Open", &ModalWindow::Open);
    fields.Method("Close", &ModalWindow::Close);
}

ModalWindow& ModalWindow::SetTitle(std::string_view title) {
    _title.SetText(title);
    return *this;
}

void ModalWindow::CollectAll() { _itemContainer.CollectAll(); }

Ref<ModalWindowItem> ModalWindow::PrepareItem(std::function<void()> onClick, std::string_view title, Ref<Sprite> icon,
                                              std::optional<std::string_view> caption, int stars,
                                              std::string_view description) {
    const Ref<ModalWindowItem> item = GetItem();
    item->Prepare(std::move(onClick), title, icon, caption, stars, description);
    return item;
}

Ref<ModalWindowItem> ModalWindow::GetItem() { return _itemContainer.Get(); }

void ModalWindow::Open() {
    switch (_openType) {
        case OpenType::NoAnimation: gameObject().SetActive(true); return;
        case OpenType::Fade: return OpenFade();
        case OpenType::Pop: return OpenPop();
        case OpenType::QuickPop: return OpenQuickPop();
    }
    // Each named type returns above, so only a value outside the enum gets here.
    throw std::logic_error(fmt::format("The opening {} is not implemented.", static_cast<int>(_openType)));
}

void ModalWindow::StopOpening() {
    // Otherwise the timer of an interrupted opening would lower the flag in the middle of the new
    // one.
    _openingTimer.Kill();
    Tween::Kill(transform());
    if (_background) Tween::Kill(_background);
    if (_title.HasInstance()) Tween::Kill(_title.transform());
    for (const auto& item : _itemContainer.GetUsedAll()) Tween::Kill(item->transform());
}

void ModalWindow::PlayingOpenFor(float seconds) {
    _isPlayingOpen = true;
    _openingTimer = Tween::Delay(seconds, [this] { _isPlayingOpen = false; }).SetTarget(this);
}

void ModalWindow::OpenFade() {
    StopOpening();
    gameObject().SetActive(true);
    if (_background) {
        // Stored once, before the first fade sets the alpha to zero. Read again on a later
        // opening, it could be the alpha of a half-finished fade, and the background would then
        // stay too faint.
        if (!_backgroundAlpha) _backgroundAlpha = _background->color().a;
        _background->SetAlpha(0);
        Tween::Fade(_background, *_backgroundAlpha, BackgroundFadeSeconds);
    }
    // The end for a window without rows, 0.15 + 0.35 = 0.5 seconds. Each row moves it on: three
    // rows start at 0.35, 0.45 and 0.55, so the opening ends at 0.55 + 0.35 = 0.9.
    float end = TitleDelaySeconds + ItemPopSeconds;
    if (_title.HasInstance()) PopFromNothing(_title.transform(), TitleDelaySeconds);
    int index = 0;
    for (const auto& item : _itemContainer.GetUsedAll()) {
        const float delay = FirstRowDelaySeconds + RowStaggerSeconds * static_cast<float>(index++);
        PopFromNothing(item->transform(), delay);
        end = delay + ItemPopSeconds;
    }
    PlayingOpenFor(end);
}

// A ratio of 2 makes this pop last 0.7 seconds. OpenFade does not use the ratio.
void ModalWindow::OpenPop() { Pop(PopSeconds * _openDurationRatio, Ease::OutBack); }

void ModalWindow::OpenQuickPop() { Pop(QuickPopSeconds * _openDurationRatio, Ease::InSine); }

void ModalWindow::Pop(float seconds, Ease ease) {
    StopOpening();
    gameObject().SetActive(true);
    transform().SetLocalScale(Vector3(0));
    // Ends at a scale of 1, whatever scale the window had before.
    Tween::Scale(transform(), 1, seconds).SetEase(ease);
    PlayingOpenFor(seconds);
}

void ModalWindow::Close() {
    // The rows leave the window here, so they have to be prepared again before the next Open.
    _itemContainer.CollectAll();
    gameObject().SetActive(false);
}

} // namespace Quillmoor::Prototype
