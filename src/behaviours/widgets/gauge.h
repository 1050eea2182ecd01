#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
}

namespace Quillmoor::UI {

/// A horizontal bar that shows and hides by scaling.
class Gauge final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<Gauge>& fields);

    void Appear();
    Tween::Handle Appear(float duration);
    void Hide();
    void Hide(float duration);

    /// The share is kept within 0..1.
    void UpdateBar(int current, int max) { Fill(static_cast<float>(current) / static_cast<float>(max)); }
    void UpdateBar(unsigned current, unsigned max) { Fill(static_cast<float>(current) / static_cast<float>(max)); }
    void UpdateBar(double current, double max) {
        Fill(static_cast<float>(Engine::Math::Clamp(current / max, 0.0, 1.0)));
    }

    void UpdateBarColor(const Engine::Color& color) { SetColor(color); }
    void SetColor(const Engine::Color& color);

    /// Counts in whole numbers, from the tween's first step on.
    Tween::Handle PlayBar(int from, int to, int max, float duration);
    Tween::Handle PlayColor(const Engine::Color& from, const Engine::Color& to, float duration);

private:
    void Fill(float share);

    /// Give it a pivot on its left edge.
    Engine::Ref<Engine::Image> _bar;
    Tween::Handle _tweener;
};

} // namespace Quillmoor::UI
