/*
 * Draws the player's A/B groups and reads them back. A draw is stored in the save as the prefix,
 * an underscore and the value, in the slot of the test's index. The typed getters find that slot,
 * check and strip the prefix and convert the rest; a slot that does not match leads to the
 * fallback.
 */
#include "engine/math/random.h"
#include "services/common.h"
#include "services/hub/ab_test.h"
#include "services/hub/parse_number.h"
#include "services/hub/system_service.h"

namespace Velmora::HyperCasual {

using namespace Engine;

namespace {

template <class T>
std::optional<T> ReadGroup(const std::string& group) {
    if constexpr (std::is_same_v<T, std::string>) {
        return group;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string word = ToLower(group);
        // Any other word, "true" and "1" included, counts as unreadable.
        if (word != "on" && word != "off") return std::nullopt;
        return word == "on";
    } else {
        return ParseNumber<T>(group);
    }
}

} // namespace

void SystemService::InitializeAbTests(std::span<const AbTestEntry> entries) {
    for (const AbTestEntry& entry : entries) InitializeAbTest(entry);
    _saveData.testGroupAssigned = true;
    Save();
}

void SystemService::InitializeAbTest(const AbTestEntry& entry) {
    if (entry.values.empty()) {
        Log::Error("SystemService.InitializeAbTest(): Entry has no value. index={} prefix={}", entry.index,
                   entry.prefix);
        return;
    }
    auto& groups = _saveData.testGroupValues;
    // Index 3 on an empty list makes four slots, the first three empty until their own tests are
    // drawn. A negative index is left to `at`, which throws.
    if (entry.index >= std::ssize(groups)) groups.resize(static_cast<size_t>(entry.index) + 1);
    const int drawn = Random::Range(0, static_cast<int>(entry.values.size()));
    groups.at(entry.index) = fmt::format("{}_{}", entry.prefix, entry.values[drawn]);
}

void SystemService::DebugResetAbTestEntries(std::span<const AbTestEntry> entries) {
    _saveData.testGroupValues.clear();
    InitializeAbTests(entries);
    VavuroVero::AbTest::GroupAssigned(*this);
}

std::optional<std::string> SystemService::GetTestGroupRawValue(int index) const {
    if (index < 0 || index >= std::ssize(_saveData.testGroupValues)) return std::nullopt;
    return _saveData.testGroupValues[index];
}

std::optional<std::string> SystemService::FindGroup(int index, std::string_view prefix) const {
    const auto value = GetTestGroupRawValue(index);
    // With the prefix "ad", "ad_on" gives "on". The underscore is part of the comparison, so that
    // "ads_on" does not match.
    if (!value || !value->starts_with(fmt::format("{}_", prefix))) return std::nullopt;
    return value->substr(prefix.size() + 1);
}

template <class T>
T SystemService::GroupAs(int index, std::string_view prefix, T fallback) const {
    const auto group = FindGroup(index, prefix);
    return group ? ReadGroup<T>(*group).value_or(fallback) : fallback;
}

template <class T>
T SystemService::GroupAs(const AbTestEntry& entry) const {
    const std::string first = entry.values.empty() ? "" : entry.values.front();
    // The first value stands in only for a missing group. One that is there but cannot be read as
    // T gives T{}, such as false or 0.
    return ReadGroup<T>(FindGroup(entry.index, entry.prefix).value_or(first)).value_or(T{});
}

// The templates are defined in this file while the header's getters use them elsewhere, so each
// type needs both its instantiations here or those callers fail to link.
template std::string SystemService::GroupAs(int, std::string_view, std::string) const;
template bool SystemService::GroupAs(int, std::string_view, bool) const;
template int SystemService::GroupAs(int, std::string_view, int) const;
template float SystemService::GroupAs(int, std::string_view, float) const;
template std::string SystemService::GroupAs(const AbTestEntry&) const;
template bool SystemService::GroupAs(const AbTestEntry&) const;
template int SystemService::GroupAs(const AbTestEntry&) const;
template float SystemService::GroupAs(const AbTestEntry&) const;

} // namespace Velmora::HyperCasual
