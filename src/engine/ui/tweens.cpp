/*
 * Builds the interface's tweens from a getter, a setter and an end value. Each public function
 * picks the pair for its property, and `Drive` binds it to the component and makes that the
 * tween's target.
 */
#include "engine/ui/tweens.h"

#include "engine/ui/image.h"

namespace Tween {

using namespace Engine;

namespace {

/// `get` and `set` take the target first.
template <class T, class Get, class Set, class End>
Handle Drive(Ref<T> target, Get get, Set set, const End& end, float seconds) {
    // Dereferenced before the tween is made, so an empty target fails here and not in a later
    // frame.
    const Ref<Object> owner = *target;
    return To([=] { return std::invoke(get, *target); }, [=](const End& value) { std::invoke(set, *target, value); },
              end, seconds)
        .SetTarget(owner);
}

} // namespace

Handle Tint(Ref<Graphic> target, const Color& color, float seconds) {
    return Drive(target, &Graphic::color, &Graphic::SetColor, color, seconds);
}

Handle Fade(Ref<Graphic> target, float alpha, float seconds) {
    const auto get = [](const Graphic& graphic) { return graphic.color().a; };
    return Drive(target, get, &Graphic::SetAlpha, alpha, seconds);
}

Handle Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    // `std::invoke` can read through a pointer to a field but not assign through it, hence a
    // setter of its own.
    const auto set = [](CanvasGroup& group, float value) { group.alpha = value; };
    return Drive(target, &CanvasGroup::alpha, set, alpha, seconds);
}

Handle AnchoredMove(Ref<RectTransform> target, const Vector2& position, float seconds) {
    return Drive(target, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Handle AnchoredMoveAxis(Ref<RectTransform> target, int axis, float coordinate, float seconds) {
    if (axis != 0 && axis != 1) throw std::out_of_range("A rectangle's axis must be 0 or 1.");
    const auto get = [axis](const RectTransform& rect) { return rect.anchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& rect, float value) {
        // The position is read afresh at each step, so something else may move the other axis
        // meanwhile.
        Vector2 position = rect.anchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return Drive(target, get, set, coordinate, seconds);
}

} // namespace Tween
