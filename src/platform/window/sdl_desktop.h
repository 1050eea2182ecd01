#pragma once

#include "engine/graphics/system_info.h"

namespace Platform {

/// The clipboard works only while a window is open.
class SdlDesktop final : public Engine::IDesktop {
public:
    Engine::Language language() const override;
    bool isOnline() const override;
    std::string clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenLink(const std::string& url) override;
};

} // namespace Platform
