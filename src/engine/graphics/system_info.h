#pragma once

#include <string>
#include <string_view>

namespace Engine {

enum class Language { English, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// The desktop that the game runs on.
class IDesktop {
public:
    virtual ~IDesktop() = default;

    virtual Language language() const = 0;
    virtual bool isOnline() const = 0;
    virtual std::string clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenLink(const std::string& url) = 0;
};

/// Without a desktop device the language is English, the network is up, the clipboard is the game's own and links
/// are only logged.
namespace SystemInfo {

Language language();
/// Whether some network is connected; nothing is sent to find out.
bool isOnline();
std::string_view version();
/// The application's package name.
std::string_view identifier();

std::string clipboard();
void SetClipboard(const std::string& text);
/// Opens an http, https or mailto address in the user's own program. Any other is refused with a warning.
void OpenLink(const std::string& url);

} // namespace SystemInfo
} // namespace Engine
