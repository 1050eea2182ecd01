/*
 * Passes questions about the system to the desktop device, looked up anew on each call, or to one
 * shared fallback. Version and identifier come from the current project instead, and links are
 * checked before either desktop gets them.
 */
#include "engine/graphics/system_info.h"

#include <algorithm>

#include "engine/content/project.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace Engine::SystemInfo {
namespace {

// Keeps copied text in memory, so copy and paste still work within the game.
class NoDesktop final : public IDesktop {
public:
    Language language() const override { return Language::English; }
    bool isOnline() const override { return true; }
    std::string clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }
    void OpenLink(const std::string& url) override { Log::Info("Would open {}", url); }

private:
    std::string _clipboard;
};

IDesktop& Desktop() {
    IDesktop* desktop = Device<IDesktop>();
    return desktop ? *desktop : Shared<NoDesktop>();
}

} // namespace

Language language() { return Desktop().language(); }
bool isOnline() { return Desktop().isOnline(); }
std::string_view version() { return Project::Current().version; }
std::string_view identifier() { return Project::Current().identifier; }

std::string clipboard() { return Desktop().clipboard(); }
void SetClipboard(const std::string& text) { Desktop().SetClipboard(text); }

void OpenLink(const std::string& url) {
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // Control characters such as a line break are refused. The character is unsigned because UTF-8
    // bytes above 127 could otherwise be negative and count as below a space.
    if (isLink && std::ranges::none_of(url, [](unsigned char each) { return each < ' '; })) {
        Desktop().OpenLink(url);
    } else {
        Log::Warning("Not a link that can be opened: {}", url);
    }
}

} // namespace Engine::SystemInfo
