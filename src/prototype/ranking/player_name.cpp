/*
 * Reads the list of names from a text asset once and serves every later call from shared storage.
 * A failed load stores nothing, so the next call tries again.
 */
#include "prototype/ranking/player_name.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/shared.h"
#include "engine/scene/scene_object.h"

namespace Quillmoor::Prototype::PlayerName {

using namespace Engine;

namespace {

constexpr std::string_view Path = "Prototype/player_names";

struct Names {
    std::optional<std::vector<std::string>> names;
};

// "a\nb\n" gives "a", "b" and an empty piece, and an empty text gives one empty piece, so the
// result has at least one entry.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == text.npos) return pieces;
        start = end + 1;
    }
}

} // namespace

const std::vector<std::string>& names() {
    auto& kept = Shared<Names>().names;
    if (kept) return *kept;
    const auto text = Content::Load<TextAsset>(Path);
    if (!text) throw std::runtime_error(fmt::format("{}.txt is missing, so no opponent can be named.", Path));
    // The pieces are copies, so the asset can be destroyed straight after.
    kept = Split(text->text);
    DestroyImmediate(text);
    return *kept;
}

} // namespace Quillmoor::Prototype::PlayerName
