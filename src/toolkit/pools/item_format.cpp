#include "toolkit/pools/item_format.h"

#include "toolkit/components/prs.h"

namespace Quillmoor {
using namespace Engine;

void ItemFormat::Enrol(const Component&, Component&) {}

void ItemFormat::Apply(const Component& prefab, Component& item) const {
    PRSExtensions::GetLocalPRS(prefab.transform()).SetLocal(item.transform());
}

} // namespace Quillmoor
