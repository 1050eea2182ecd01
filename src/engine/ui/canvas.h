#pragma once

#include <optional>

#include "engine/graphics/canvas_batch.h"
#include "engine/input/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Draws the graphics at and below its object, parents and earlier siblings behind, and lets pointers hit them. A
/// canvas below another stands on its own.
class Canvas final : public Raycaster {
public:
    enum class Mode {
        /// Over everything; its world coordinates are screen pixels.
        Overlay,
        /// Fills the view of its camera, over what that camera draws. Without a camera it is an overlay.
        Camera,
        /// A rectangle in the scene, facing -z.
        World,
    };

    static void Describe(Fields<Canvas>& fields);

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    /// Screen pixels per unit, for a canvas that fills the screen.
    float scaleFactor() const;

    /// Empty for an overlay. A world canvas without a camera of its own uses the main one.
    Ref<Camera> eventCamera() const override;
    void Raycast(const PointerEvent& pointer, std::vector<PointerHit>& hits) override;
    /// A world canvas that nothing in the world hides.
    bool isInFront() const { return mode == Mode::World && _isInFront; }

    /// Follows the screen and the camera; the runtime calls it.
    void Fit();
    /// Builds what it shows now. The result lasts until the next call.
    const CanvasDrawing& Draw();

    Mode mode = Mode::Overlay;
    Ref<Camera> camera;
    /// Higher ones are drawn later and hit first.
    int sortingOrder = 0;
    /// The area that is whole on a screen of any shape. With zero, a unit is a pixel.
    Vector2 referenceSize{1080, 1920};

private:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

    CanvasDrawing::Space space() const;
    float PixelsPerWorldUnit() const;

    /// From the camera, in camera mode.
    float _distance = 10;
    /// In world mode.
    bool _facesCamera = false;
    /// In world mode: drawn over the world, which hides none of it, as a speech balloon is.
    bool _isInFront = false;
    /// Unless given, all but world canvases are.
    std::optional<bool> _isInteractive;
    CanvasDrawing _drawing;
};

/// The running canvases, in the order in which they were enabled.
struct RunningCanvases {
    std::vector<Canvas*> all;
};

/// Where the middle of the object's rectangle, or else its origin, is seen on the screen.
Vector2 ScreenPointOf(const SceneObject& object);
/// The least screen rectangle around where the rectangle is seen.
Rect ScreenRectOf(const RectTransform& rect);

} // namespace Engine
