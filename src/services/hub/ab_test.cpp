#include "services/hub/ab_test.h"

#include "engine/core/enum_names.h"
#include "engine/core/shared.h"
#include "services/hub/system_service.h"

namespace VavuroVero::AbTest {

using namespace Engine;
using Velmora::HyperCasual::AbTestEntry;

namespace {

struct Groups {
    bool isExample = false;
};

} // namespace

std::span<const AbTestEntry> entries() {
    static const std::vector abTestEntries{CreateEntry(Type::Example, {"On", "Off"})};
    return abTestEntries;
}

bool isExample() { return Shared<Groups>().isExample; }

int ToIndex(Type type) { return static_cast<int>(type); }

std::string ToPrefix(Type type) { return std::string(EnumName(type)); }

AbTestEntry CreateEntry(Type type, std::vector<std::string> values) {
    return {ToIndex(type), ToPrefix(type), std::move(values)};
}

void GroupAssigned(const Velmora::HyperCasual::SystemService& hub) {
    Shared<Groups>().isExample = hub.GetTestGroupBoolValue(ToIndex(Type::Example), ToPrefix(Type::Example), false);
}

} // namespace VavuroVero::AbTest
