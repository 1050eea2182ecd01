/*
 * Gathers the register functions of the engine's modules behind one call, which passes the same
 * registry to each in turn. A new module joins by including its header and adding its call after
 * those of the modules it builds on.
 */
#include "engine/register.h"

#include "engine/animation/register.h"
#include "engine/audio/register.h"
#include "engine/content/register.h"
#include "engine/graphics/register.h"
#include "engine/input/register.h"
#include "engine/navigation/register.h"
#include "engine/particles/register.h"
#include "engine/physics/register.h"
#include "engine/physics2d/register.h"
#include "engine/ui/register.h"

namespace Engine {

void RegisterEngine(Registry& registry) {
    // In the order in which the modules build on each other.
    RegisterContent(registry);
    RegisterGraphics(registry);
    RegisterParticles(registry);
    RegisterInput(registry);
    RegisterInterface(registry);
    RegisterAudio(registry);
    RegisterPhysics(registry);
    RegisterPhysics2D(registry);
    RegisterNavigation(registry);
    RegisterAnimation(registry);
}

} // namespace Engine
