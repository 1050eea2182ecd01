/*
 * Declares the step that fills a registry with content types.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterContent(Registry& registry);

} // namespace Engine
