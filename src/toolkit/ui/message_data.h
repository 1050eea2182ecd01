#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/graphics/camera.h"

namespace Quillmoor {

/// One toast message, to be shown on a text of class `T`. The setters chain.
template <class T>
struct MessageData {
    MessageData() = default;
    explicit MessageData(std::string text) : message(std::move(text)) {}

    MessageData& SetMessage(std::string text) { return Set(message, std::move(text)); }
    MessageData& SetColor(const Engine::Color& value) { return Set(color, value); }
    MessageData& SetScreenPosition(const Engine::Vector3& value) { return Set(screenPosition, value); }
    MessageData& SetCustomCallback(std::function<void(T&)> callback) {
        return Set(customCallback, std::move(callback));
    }
    MessageData& SetDelay(float seconds) { return Set(delay, seconds); }
    MessageData& SetDuration(float seconds) { return Set(duration, seconds); }
    MessageData& SetMovement(const Engine::Vector3& move) { return Set(movement, move); }
    MessageData& SetScale(const Engine::Vector3& value) { return Set(scale, value); }
    MessageData& SetScale(float value) { return SetScale(Engine::Vector3(value)); }

    /// Sets the screen position at which the camera, or else the main one, sees a world point now.
    MessageData& WorldPosisiton(const Engine::Vector3& worldPosition, Engine::Ref<Engine::Camera> camera = nullptr) {
        return SetScreenPosition((camera ? camera : Engine::Camera::Main())->WorldToScreenPoint(worldPosition));
    }

    std::string message;
    Engine::Color color = Engine::Colors::White;
    /// In pixels; z is not used.
    std::optional<Engine::Vector3> screenPosition;
    /// Called once the text has been prepared.
    std::function<void(T&)> customCallback;
    /// Seconds before the text starts to move and fade.
    float delay = 0;
    /// Seconds; 0 or less means the toast's own.
    float duration = -1;
    /// In the units of the text's parent; without one, the toast's own.
    std::optional<Engine::Vector3> movement;
    /// Without one, the template's.
    std::optional<Engine::Vector3> scale;

private:
    template <class Field, class Value>
    MessageData& Set(Field& field, Value value) {
        field = std::move(value);
        return *this;
    }
};

} // namespace Quillmoor
