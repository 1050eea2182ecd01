#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_device.h"

namespace Engine {

/// Says which file and line are wrong.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Input events by frame. As text, a line each: `<frame> down|move|up <x> <y>` or `<frame> key <name>`; blank lines and
/// lines that start with # say nothing.
class InputScript {
public:
    struct Entry {
        int frame = 0;
        InputEvent event;
    };

    /// Both throw InputScriptError.
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(std::string_view text, std::string_view fileName);

    /// Events of one frame keep the order in which they were added.
    void Add(int frame, InputEvent event);
    /// The key goes down and up within the frame.
    void AddKeyPress(int frame, Key key);

    /// Sorted by frame.
    const std::vector<Entry>& entries() const { return _entries; }

    /// The text that `Parse` reads back exactly. It has no words for further fingers, held keys and typed text.
    std::string ToText() const;

private:
    std::vector<Entry> _entries;
};

/// Plays a script, on top of the live device if there is one.
class ScriptedInput final : public IInputDevice {
public:
    explicit ScriptedInput(InputScript script = {}, IInputDevice* live = nullptr)
        : _script(std::move(script)), _live(live) {}

    /// Events may be added while it plays, for frames still to come.
    InputScript& script() { return _script; }

    void Poll(int frame, std::vector<InputEvent>& events) override;
    void SetTyping(bool isTyping) override;

private:
    InputScript _script;
    IInputDevice* _live;
    std::size_t _next = 0;
};

} // namespace Engine
