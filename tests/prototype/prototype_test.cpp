/*
 * Equips the prototype tests with a runtime that can build their templates, and with helpers that
 * find objects by name, measure labels and spawn a canvas.
 */
#include "prototype_test.h"

#include "behaviours/register.h"
#include "engine/content/registry.h"
#include "engine/ui/rect_transform.h"
#include "prototype/register.h"
#include "toolkit/register.h"

namespace Quillmoor::Prototype {

using namespace Engine;

void PrototypeTest::Configure(Runtime& runtime) {
    // The base sets the runtime up first. The three registrations then add the component types
    // that templates refer to by name.
    PictureTest::Configure(runtime);
    RegisterToolkit(runtime.registry());
    RegisterBehaviours(runtime.registry());
    RegisterPrototype(runtime.registry());
}

SceneObject& PrototypeTest::Named(std::string_view name, const Component* root) {
    for (const auto& each :
         root ? root->FindAllInChildren<Transform>(Include::Inactive) : FindAllInScenes<Transform>(Include::Inactive)) {
        if (each->name() == name) return each->gameObject();
    }
    throw std::runtime_error(fmt::format("There is no object named {}.", name));
}

bool PrototypeTest::FitsItsBox(Label& label) {
    const Vector2 text = label.Arranged().size();
    const Vector2 room = RectTransform::Of(label.gameObject()).rect().size;
    // An empty label counts as not fitting, so a text that was never set fails a test too. The
    // 0.01 allows for rounding.
    return !label.text().empty() && text.x > 0 && text.x <= room.x + 0.01f && text.y <= room.y + 0.01f;
}

Ref<Transform> PrototypeTest::MakeCanvas(std::string_view background) {
    // Doubled braces are fmt's way to write one literal brace; the single pair takes the
    // background colour.
    return Spawn(fmt::format(R"({{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [
        {{"name": "Backdrop", "components": {{"RectTransform": {{"anchor": "Stretch"}}, "Image": {{"color": "{}"}}}}}}]}})",
                             background))
        ->transform();
}

} // namespace Quillmoor::Prototype
