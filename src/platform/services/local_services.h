#pragma once

namespace Engine {
class Runtime;
}

namespace Platform {

/// Provides every outside service that the hub needs, with clients that open no network connection.
void ProvideLocalServices(Engine::Runtime& runtime);

} // namespace Platform
