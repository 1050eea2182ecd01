#pragma once

#include <stdexcept>

#include "engine/core/shared.h"
#include "engine/core/type_name.h"

namespace Velmora {

/// The client that was provided for an outside service. Throws when there is none.
template <class Interface>
Interface& Client() {
    Interface* client = Engine::Device<Interface>();
    if (!client) throw std::logic_error("No " + Engine::TypeName(typeid(Interface)) + " has been provided.");
    return *client;
}

} // namespace Velmora
