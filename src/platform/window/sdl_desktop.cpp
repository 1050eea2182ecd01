/*
 * Answers questions about the desktop from SDL and the system's list of network interfaces.
 * Nothing is kept between calls, and a failure becomes a default answer or a logged warning, not
 * an exception.
 */
#include "platform/window/sdl_desktop.h"

#include <memory>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"

namespace Platform {
using namespace Engine;
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

} // namespace

Language SdlDesktop::language() const {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return Language::English;

    // Only the first locale, the most preferred, is read. Both views point into the list, so it
    // must outlive them.
    const std::string_view code = locales->language, country = locales->country ? locales->country : "";
    if (code == "en" || code == "C") return Language::English;
    if (code == "ja") return Language::Japanese;
    if (code != "zh") return Language::Other;
    if (country.empty()) return Language::Chinese;
    // So "zh" with "CN" is simplified, "zh" with "TW" is traditional, and "zh" alone stays
    // undecided.
    return country == "CN" || country == "SG" ? Language::ChineseSimplified : Language::ChineseTraditional;
}

bool SdlDesktop::isOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may have no address at all, and then the pointer is null.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOut = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        // One running interface with an IP address is enough. Nothing is sent, so true does not
        // prove that the internet answers.
        if (leadsOut && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

std::string SdlDesktop::clipboard() const {
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlDesktop::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot write to the clipboard: {}", SDL_GetError());
}

void SdlDesktop::OpenLink(const std::string& url) {
    // SDL starts the opener directly, with the address as its one argument.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

} // namespace Platform
