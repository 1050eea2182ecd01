/*
 * Ties the toolkit's classes to the names under which the registry knows them.
 */
#include "toolkit/register.h"

#include "engine/content/registry.h"
#include "toolkit/components/transform_keeper.h"
#include "toolkit/ui/button_press_animation.h"
#include "toolkit/ui/label_toasts.h"
#include "toolkit/ui/pointer_scale_animation.h"
#include "toolkit/ui/spread_and_collect_animation.h"

namespace Quillmoor {

void RegisterToolkit(Engine::Registry& registry) {
    registry.Add<TransformKeeper>("TransformKeeper");
    registry.Add<ButtonPressAnimation>("ButtonPressAnimation");
    registry.Add<PointerScaleAnimation>("PointerScaleAnimation");
    registry.Add<SpreadAndCollectAnimation>("SpreadAndCollectAnimation");
    // The names are strings apart from the C++ ones: this one has a prefix and the next has none,
    // though both classes are in `UI`. Changing a string cuts off content that uses it.
    registry.Add<UI::ToastMessage>("Quillmoor.UI.ToastMessage");
    registry.Add<UI::ToastMessageRichText>("ToastMessageRichText");
}

} // namespace Quillmoor
