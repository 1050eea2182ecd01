#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Canvas;
class GraphicMesh;

/// Something that a canvas draws in its object's rectangle. An object shows one.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    RectTransform& rectTransform() const;
    /// The nearest one at or above its object.
    Ref<Canvas> canvas() const;

    /// Adds what it shows. It is called in each frame that is drawn, and in no other.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;

    /// Whether pointers hit its rectangle, however transparent it is.
    bool raycastTarget = true;
    /// Multiplies its colours; a control shows its state with it.
    Color tint = Colors::White;

protected:
    /// An override must call it.
    void OnCreate() override;

private:
    Color _color = Colors::White;
    mutable Ref<RectTransform> _rectTransform;
};

/// Fades, and takes out of play, everything at and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha = 1;
    /// Whether its controls respond.
    bool interactable = true;
    /// Without it, pointers pass through.
    bool blocksPointers = true;
};

/// Confines the drawing and the pointer hits below its object: to the shape of its graphic if it has one, else to its
/// rectangle.
class Mask final : public Component {
public:
    static void Describe(Fields<Mask>& fields);

    bool showsGraphic = true;

private:
    void OnCreate() override;
};

} // namespace Engine
