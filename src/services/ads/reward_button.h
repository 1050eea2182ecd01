#pragma once

#include <functional>

#include "engine/input/pointer_handlers.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Velmora {
class SoundManager;
}

namespace Velmora::HyperCasual {

/// A button that asks for a rewarded advertisement, and shows a spinner while none is ready.
class RewardButton final : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerClickHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
public:
    using DragCallback = std::function<void(const Engine::PointerEvent&)>;

    static void Describe(Engine::Fields<RewardButton>& fields);

    /// `onFire` is passed `id`. An empty `textOverride` keeps the label's text.
    void ManualStart(std::function<void(int)> onFire, bool free, std::string_view textOverride, int id,
                     Engine::Ref<SoundManager> soundManager);
    /// Fires on a click rather than on the press, so that the button can sit in something that is dragged.
    void EnableClick(DragCallback onBeginDrag, DragCallback onEndDrag);
    void ManualUpdate(bool rewardedReady, float deltaTime);
    void Fire();
    void Reset() { pressed = false; }
    /// From now on it needs no advertisement.
    void ToFree();
    bool Free() const;
    int Id() const { return _id; }

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnPointerClick(const Engine::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnDrag(const Engine::PointerEvent&) override {}
    void OnEndDrag(const Engine::PointerEvent& pointer) override;

    /// Its owner sets this to keep it from firing again.
    bool pressed = false;

private:
    std::string _soundName;
    Engine::Color _inactiveColorTint{0.5f, 0.5f, 0.5f};
    Engine::Ref<Engine::Image> _baseImage;
    Engine::Ref<Engine::Image> _movieIcon;
    Engine::Ref<Engine::Image> _loadingIcon;
    Engine::Ref<Engine::Label> _text;
    bool _useInactiveColorWhenLocked = false;
    bool _useClick = false;

    int _id = 0;
    bool _isLoading = false;
    bool _isDragging = false;
    std::function<void(int)> _onFire;
    DragCallback _onBeginDrag;
    DragCallback _onEndDrag;
    Engine::Color _movieIconColor;
    Engine::Color _baseImageColor;
    Engine::Ref<SoundManager> _soundManager;
};

} // namespace Velmora::HyperCasual
