/*
 * Reads, edits, writes and plays scripts of input. `Load` hands the file's text to `Parse`, which
 * splits each line into words and lets `AddLine` turn them into entries or describe the fault.
 * Entries stay sorted by frame, and `ScriptedInput::Poll` relies on that to play them with a
 * single index that moves only forward.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace Engine {
namespace {

struct PointerVerb {
    std::string_view word;
    InputEvent::Type type;
};

// Serves both directions: `AddLine` looks up the word and `ToText` the type. Cancels are not
// listed, so `ToText` leaves them out.
constexpr PointerVerb PointerVerbs[] = {
    {"down", InputEvent::Type::PointerDown},
    {"move", InputEvent::Type::PointerMove},
    {"up", InputEvent::Type::PointerUp},
};

template <class T>
std::optional<T> ParseNumber(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12x" fails, as does "1.5" for an int. `from_chars`
    // accepts "inf" and "nan" for floats, hence the last test.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Returns what is wrong with the line, or nothing.
std::string AddLine(const std::vector<std::string>& words, InputScript& script) {
    const std::optional<int> frame = ParseNumber<int>(words[0]);
    if (!frame || *frame < 0) return fmt::format("\"{}\" is not a frame number", words[0]);

    if (words.size() == 3 && words[1] == "key") {
        const std::optional<Key> key = ParseKey(words[2]);
        // "None" is itself a name in the enum, so `ParseKey` finds it and it must be turned down
        // here.
        if (!key || key == Key::None) return fmt::format("there is no key \"{}\"", words[2]);
        script.AddKeyPress(*frame, *key);
        return {};
    }
    for (const PointerVerb& verb : PointerVerbs) {
        // A known verb with the wrong number of words matches nothing and ends at the general
        // message below.
        if (words.size() != 4 || words[1] != verb.word) continue;
        const std::optional<float> x = ParseNumber<float>(words[2]);
        const std::optional<float> y = ParseNumber<float>(words[3]);
        if (!x || !y) return fmt::format("\"{} {}\" is not a position", words[2], words[3]);
        script.Add(*frame, {.type = verb.type, .position = {*x, *y}});
        return {};
    }
    return "expected \"<frame> down|move|up <x> <y>\" or \"<frame> key <name>\"";
}

} // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string text;
    for (std::string line; std::getline(stream, line);) text += line + '\n';
    // A file that did not open ends the loop at once without reaching its end, so this one test
    // covers failures to open and to read.
    if (!stream.eof()) throw InputScriptError(fmt::format("{}: the input file cannot be read", file.string()));
    return Parse(text, file.string());
}

InputScript InputScript::Parse(std::string_view text, std::string_view fileName) {
    InputScript script;
    std::istringstream stream{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        const std::string fault = AddLine(words, script);
        if (!fault.empty()) throw InputScriptError(fmt::format("{}:{}: {}", fileName, number, fault));
    }
    return script;
}

void InputScript::Add(int frame, InputEvent event) {
    // The upper bound lies after all entries of the same frame: with frames 1, 2, 2, 3, another 2
    // goes to index 3.
    _entries.insert(std::ranges::upper_bound(_entries, frame, {}, &Entry::frame), {frame, std::move(event)});
}

void InputScript::AddKeyPress(int frame, Key key) {
    Add(frame, {.type = InputEvent::Type::KeyDown, .key = key});
    Add(frame, {.type = InputEvent::Type::KeyUp, .key = key});
}

std::string InputScript::ToText() const {
    std::string text;
    for (const auto& [frame, event] : _entries) {
        const auto verb = std::ranges::find(PointerVerbs, event.type, &PointerVerb::type);
        // Only the down is written, because reading a `key` line adds both the down and the up.
        if (event.type == InputEvent::Type::KeyDown) {
            text += fmt::format("{} key {}\n", frame, EnumName(event.key));
        } else if (verb != std::end(PointerVerbs) && event.pointerId == 0) {
            text += fmt::format("{} {} {} {}\n", frame, verb->word, event.position.x, event.position.y);
        }
    }
    return text;
}

void ScriptedInput::Poll(int frame, std::vector<InputEvent>& events) {
    if (_live) _live->Poll(frame, events);
    // Entries of frames that were never polled are still due, so they play late instead of being
    // lost. Scripted events follow the live ones of the same poll.
    const auto& entries = _script.entries();
    while (_next < entries.size() && entries[_next].frame <= frame) events.push_back(entries[_next++].event);
}

void ScriptedInput::SetTyping(bool isTyping) {
    if (_live) _live->SetTyping(isTyping);
}

} // namespace Engine
