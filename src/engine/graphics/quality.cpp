/*
 * Lists the settings as content fields and keeps the active quality in a shared slot. SetActive
 * replaces the reference there, so an empty one puts the default values back in force for whoever
 * asks Active.
 */
#include "engine/graphics/quality.h"

#include "engine/content/fields.h"
#include "engine/core/shared.h"

namespace Engine {
namespace {

struct ActiveQuality {
    Ref<Quality> quality;
};

} // namespace

void Quality::Describe(Fields<Quality>& fields) {
    fields.Add("shadowMapSize", &Quality::shadowMapSize);
    fields.Add("samples", &Quality::samples);
    fields.Add("shadowCascades", &Quality::shadowCascades);
    fields.Add("shadowDistance", &Quality::shadowDistance);
    fields.Add("renderScale", &Quality::renderScale);
}

Ref<Quality> Quality::Active() { return Shared<ActiveQuality>().quality; }
void Quality::SetActive(Ref<Quality> quality) { Shared<ActiveQuality>().quality = quality; }

} // namespace Engine
