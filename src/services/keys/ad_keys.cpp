/*
 * Holds one shared factory function, set by the first Register call, from which each Instantiate
 * makes a new object.
 */
#include "services/keys/ad_keys.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace Velmora {

using namespace Engine;

namespace {

struct RegisteredKeys {
    std::unique_ptr<AdKeys> (*make)() = nullptr;
};

} // namespace

void AdKeys::Register(std::unique_ptr<AdKeys> (*make)()) {
    auto& registered = Shared<RegisteredKeys>();
    if (!registered.make) registered.make = make;
}

std::unique_ptr<AdKeys> AdKeys::Instantiate() {
    if (const auto make = Shared<RegisteredKeys>().make) return make();
    Log::Error("AdKeys の派生クラスが見当たりません。");
    // The base class answers nullopt for each key, so callers still get an object.
    return std::make_unique<AdKeys>();
}

} // namespace Velmora
