#pragma once

#include "engine/content/fields.h"
#include "engine/graphics/system_info.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Velmora {

class OpenLinkOnButtonClick final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<OpenLinkOnButtonClick>& fields) {
        fields.Add("linkURL", &OpenLinkOnButtonClick::_linkUrl);
    }

    void OnPointerClick(const Engine::PointerEvent&) override { Engine::SystemInfo::OpenLink(_linkUrl); }

private:
    std::string _linkUrl;
};

} // namespace Velmora
