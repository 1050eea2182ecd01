#pragma once

#include <span>

#include "services/hub/ab_test_entry.h"

namespace Velmora::HyperCasual {
class SystemService;
}

/// The game's A/B tests.
namespace VavuroVero::AbTest {

enum class Type { Example };

std::span<const Velmora::HyperCasual::AbTestEntry> entries();
/// False until the groups have been read back.
bool isExample();

int ToIndex(Type type);
std::string ToPrefix(Type type);
Velmora::HyperCasual::AbTestEntry CreateEntry(Type type, std::vector<std::string> values);
/// Reads every test's group back into its flag. The hub calls it whenever it has drawn the groups.
void GroupAssigned(const Velmora::HyperCasual::SystemService& hub);

} // namespace VavuroVero::AbTest
