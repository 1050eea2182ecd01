#pragma once

#include <string>
#include <vector>

/// The names that made-up opponents go by: the lines of "Prototype/player_names", read on first use and kept for the
/// rest of the run. Every line counts, so a final line feed gives an empty name.
namespace Quillmoor::Prototype::PlayerName {

/// Throws when the text is missing.
const std::vector<std::string>& names();

} // namespace Quillmoor::Prototype::PlayerName
