/*
 * Asks SDL for the user's folder, which it creates when missing, and copies the path before
 * freeing SDL's string.
 */
#include "platform/user_folder.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace Platform {

std::string UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Tarnwick"), SDL_free);
    if (!path) throw std::runtime_error(std::string("Cannot create the data folder: ") + SDL_GetError());
    return path.get();
}

} // namespace Platform
