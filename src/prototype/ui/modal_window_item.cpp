/*
 * Fills one option row of a window and answers its touches. InitIfNeeded runs once and records the
 * row's scale, the colours of its graphics and the image inside each star frame. Prepare puts
 * those colours back and hides the foreground and the sub icon, so that a pooled row does not
 * carry them over from its last use. Setters that change a recorded colour call InitIfNeeded
 * first, since it would otherwise record the changed colour as the original.
 */
#include "prototype/ui/modal_window_item.h"

#include "engine/content/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace Quillmoor::Prototype {

using namespace Engine;

namespace {

constexpr float ReleaseSeconds = 0.25f;

template <class T>
void SetShown(const Ref<T>& part, bool isShown) {
    if (part) part->gameObject().SetActive(isShown);
}

/// Shows or hides the part's parent, unless that is the row itself; then the part alone.
void SetHolderShown(const Transform& row, const Transform& part, bool isShown) {
    // For a direct child the parent is the row, and switching that would hide every other part as
    // well.
    const Ref<Transform> holder = part.parent();
    (holder && holder != &row ? holder->gameObject() : part.gameObject()).SetActive(isShown);
}

} // namespace

void ModalWindowItem::Describe(Fields<ModalWindowItem>& fields) {
    fields.Add("_background", &ModalWindowItem::_background);
    fields.Add("_foreground", &ModalWindowItem::_foreground);
    fields.Add("_foregroundText", &ModalWindowItem::_foregroundText);
    fields.Add("_titleBackground", &ModalWindowItem::_titleBackground);
    fields.Add("_title", &ModalWindowItem::_title);
    fields.Add("_icon", &ModalWindowItem::_icon);
    fields.Add("_subIcon", &ModalWindowItem::_subIcon);
    fields.Add("_caption", &ModalWindowItem::_caption);
    fields.Add("_starLayoutGroup", &ModalWindowItem::_starLayoutGroup);
    fields.Add("_stars", &ModalWindowItem::_stars);
    fields.Add("_description", &ModalWindowItem::_description);
    fields.Add("_withClickAnimation", &ModalWindowItem::_withClickAnimation);
    fields.Add("_clickAnimationScale", &ModalWindowItem::_clickAnimationScale);
}

void ModalWindowItem::InitIfNeeded() {
    // Only the first call gets past this line. What follows takes the row's present state as its
    // original, so it has to run before anything alters the scale or the colours.
    if (std::exchange(_isInit, true)) return;
    _originalScale = transform().localScale();
    const auto record = [&](Ref<Graphic> graphic) {
        if (graphic) _originalColors.emplace_back(graphic, graphic->color());
    };
    record(_background);
    record(_foreground);
    record(_titleBackground);
    record(_icon);
    record(_subIcon);
    if (_caption.HasInstance()) record(_caption.maskableGraphic());
    for (const auto& frame : _stars) {
        Ref<Image> inside;
        for (const auto& image : frame->FindAllInChildren<Image>()) {
            // The search can return the frame's own image, which is not the inside. The first
            // other image is taken, and a frame without one still gets an entry, with an empty
            // inside.
            if (image != frame) {
                inside = image;
                break;
            }
        }
        _starInsides.emplace_back(frame, inside);
    }
}

bool ModalWindowItem::isPressFeedbackOn() const {
    // While the foreground is shown the row neither shrinks nor bounces, though clicks still reach
    // the callback.
    return _withClickAnimation && !(_foreground && _foreground->gameObject().isActiveSelf());
}

void ModalWindowItem::OnPointerDown(const PointerEvent&) {
    if (isPressFeedbackOn()) {
        // Stops a bounce left from the last release, which would otherwise pull the row away from
        // its pressed size.
        Tween::Kill(transform());
        transform().SetLocalScale(_originalScale * _clickAnimationScale);
    }
    // The overload without arguments runs on every press, with the feedback on or off.
    OnPointerDown();
}

void ModalWindowItem::OnPointerClick(const PointerEvent&) {
    // A copy, since the call may prepare this row anew.
    if (const auto onClick = _onClick) onClick();
}

void ModalWindowItem::OnPointerUp(const PointerEvent&) {
    // Returns to the recorded scale rather than to 1, so a row made at another size keeps it.
    if (isPressFeedbackOn()) Tween::Scale(transform(), _originalScale, ReleaseSeconds).SetEase(Ease::OutBounce);
}

ModalWindowItem& ModalWindowItem::SetClickAnimation(bool withClickAnimation) {
    _withClickAnimation = withClickAnimation;
    return *this;
}

ModalWindowItem& ModalWindowItem::ResetColors() {
    for (const auto& [graphic, color] : _originalColors) {
        if (graphic) graphic->SetColor(color);
    }
    return *this;
}

// Leaves the click callback, title, icon, caption, stars and description as they were; the longer
// overload replaces those too.
ModalWindowItem& ModalWindowItem::Prepare() {
    InitIfNeeded();
    ResetColors();
    SetShown(_foreground, false);
    SetShown(_subIcon, false);
    if (_foregroundText.HasInstance()) _foregroundText.gameObject().SetActive(false);
    return *this;
}

ModalWindowItem& ModalWindowItem::Prepare(std::function<void()> onClick, std::string_view title, Ref<Sprite> icon,
                                          std::optional<std::string_view> caption, int stars,
                                          std::string_view description) {
    Prepare();
    // Every one of these is set on each call, so nothing of the last use shows through. An empty
    // title or description, a null icon, no caption and a negative star count each hide their
    // part.
    return SetClickCallback(std::move(onClick))
        .SetTitle(title)
        .SetIcon(icon)
        .SetCaption(caption)
        .SetStars(stars)
        .SetDescription(description);
}

ModalWindowItem& ModalWindowItem::SetClickCallback(std::function<void()> onClick) {
    _onClick = std::move(onClick);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetTitle(std::string_view title) {
    InitIfNeeded();
    // An empty title hides the part and leaves its old text in place, unseen.
    if (_title.HasInstance()) SetHolderShown(transform(), _title.transform(), !title.empty());
    if (!title.empty()) _title.SetText(title);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetIcon(Ref<Sprite> sprite) {
    InitIfNeeded();
    if (!_icon) return *this;
    _icon->SetSprite(sprite);
    // SetHolderShown may switch the parent alone, and an icon that is itself inactive would then
    // stay hidden inside a visible holder.
    _icon->gameObject().SetActive(bool(sprite));
    SetHolderShown(transform(), _icon->transform(), bool(sprite));
    return *this;
}

ModalWindowItem& ModalWindowItem::SetCaption(std::optional<std::string_view> caption) {
    InitIfNeeded();
    if (!_caption.HasInstance()) return *this;
    // Only a missing caption hides the object. An empty string counts as a caption, unlike an
    // empty title.
    _caption.gameObject().SetActive(caption.has_value());
    if (caption) _caption.SetText(*caption);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetCaptionColor(const Color& color) {
    InitIfNeeded();
    if (_caption.HasInstance()) _caption.SetColor(color);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetStars(int stars) {
    InitIfNeeded();
    // A negative count hides the whole group, and zero keeps the group but hides its frames. Above
    // zero every frame shows and the first ones are filled: with three frames, 2 fills indexes 0
    // and 1 and leaves the last empty, and 5 fills all three.
    SetShown(_starLayoutGroup, stars >= 0);
    if (stars < 0) return *this;
    for (int i = 0; i < std::ssize(_starInsides); ++i) {
        const auto& [frame, inside] = _starInsides[i];
        SetShown(frame, stars > 0);
        if (stars > 0) SetShown(inside, i < stars);
    }
    return *this;
}

ModalWindowItem& ModalWindowItem::SetDescription(std::string_view description) {
    InitIfNeeded();
    if (_description.HasInstance()) SetHolderShown(transform(), _description.transform(), !description.empty());
    if (!description.empty()) _description.SetText(description);
    return *this;
}

// Needs _background to be assigned, as SetBackgroundColor does.
ModalWindowItem& ModalWindowItem::SetBackgroundWidth(float width) {
    InitIfNeeded();
    _background->rectTransform().SetSize(0, width);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetBackgroundColor(const Color& color) {
    InitIfNeeded();
    // Lasts until the next Prepare, which brings back the recorded colour.
    _background->SetColor(color);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetHeaderColor(const Color& color) {
    InitIfNeeded();
    if (_titleBackground) _titleBackground->SetColor(color);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetSubIcon(Ref<Sprite> sprite) {
    InitIfNeeded();
    if (!_subIcon) return *this;
    _subIcon->SetSprite(sprite);
    // Switches the sub icon's own object and leaves its parent alone, unlike SetIcon.
    _subIcon->gameObject().SetActive(bool(sprite));
    return *this;
}

ModalWindowItem& ModalWindowItem::DisplayForeground(bool display) {
    SetShown(_foreground, display);
    return *this;
}

ModalWindowItem& ModalWindowItem::SetForegroundText(std::string_view text) {
    // A visible foreground also turns the press feedback off, until DisplayForeground(false) or
    // Prepare hides it again.
    SetShown(_foreground, true);
    if (!_foregroundText.HasInstance()) return *this;
    _foregroundText.gameObject().SetActive(true);
    _foregroundText.SetText(text);
    return *this;
}

} // namespace Quillmoor::Prototype
