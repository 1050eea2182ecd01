#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velmora::HyperCasual {

/// Reads the members of a JSON object as texts; a number keeps its digits. `find` gives the place for a key's value, or
/// null to skip it. A member that is no plain value adds an error and reading goes on. False when the text is not an
/// object. No depth of nesting uses any stack.
bool ReadTextMembers(std::string_view json, const std::function<std::string*(std::string_view key)>& find,
                     std::vector<std::string>& errors);

} // namespace Velmora::HyperCasual
