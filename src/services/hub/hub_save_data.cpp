#include "services/hub/hub_save_data.h"

#include "engine/content/fields.h"

namespace Velmora::HyperCasual {

void HubSaveData::Describe(Engine::Fields<HubSaveData>& fields) {
    fields.Add("totalPlayTime", &HubSaveData::totalPlayTime);
    fields.Add("vibrationEnabled", &HubSaveData::vibrationEnabled);
    fields.Add("soundEnabled", &HubSaveData::soundEnabled);
    fields.Add("testGroupAssigned", &HubSaveData::testGroupAssigned);
    fields.Add("reviewRequested", &HubSaveData::reviewRequested);
    fields.Add("testGroupValues", &HubSaveData::testGroupValues);
    fields.Add("urpDpi", &HubSaveData::urpDpi);
    fields.Add("msaa", &HubSaveData::msaa);
    fields.Add("shadowCascadeEnabled", &HubSaveData::shadowCascadeEnabled);
    fields.Add("firstOpenTime", &HubSaveData::firstOpenTime);
    fields.Add("userData", &HubSaveData::userData);
    fields.Add("prevFps", &HubSaveData::prevFps);
    fields.Add("prevUrpDpi", &HubSaveData::prevUrpDpi);
}

void HubSaveData::Verify(float defaultDensity) {
    if (msaa <= 0) msaa = 1;
    if (urpDpi <= 0) urpDpi = defaultDensity;
}

} // namespace Velmora::HyperCasual
