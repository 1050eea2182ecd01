#pragma once

#include <string>
#include <vector>

namespace Velmora::HyperCasual {

/// One A/B test. A player's group is stored as `prefix`, an underscore and one of `values`.
struct AbTestEntry {
    static AbTestEntry CreateBool(int index, std::string prefix) { return {index, std::move(prefix), {"on", "off"}}; }

    /// Its slot in the record, and the number of its "test_group_" user property.
    int index = 0;
    std::string prefix;
    std::vector<std::string> values;
};

} // namespace Velmora::HyperCasual
