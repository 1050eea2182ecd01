/*
 * Makes the graphics assets, components and image loaders known to the registry, and hooks two
 * steps into the frame: debug lines age at Input and the shared Graphics draws at Drawing.
 */
#include "engine/graphics/register.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/files.h"

namespace Engine {

void RegisterGraphics(Registry& registry) {
    registry.Add<Material>("Material");
    registry.Add<Model>("Model");
    registry.Add<Quality>("Quality");
    registry.Add<Sprite>("Sprite");
    // Both extensions get a loader per type, so one image file can serve as a Sprite or as a
    // Texture. Only the texture asks to repeat.
    for (const char* extension : {".svg", ".png"}) {
        registry.AddLoader<Sprite>(
            extension, [](const std::string& file) { return Sprite::Decode(Files::Read(file).value_or("")); });
        registry.AddLoader<Texture>(extension, [](const std::string& file) {
            return Texture::Decode(Files::Read(file).value_or(""), {.repeats = true});
        });
    }

    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<ModelRenderer>("ModelRenderer");
    registry.Add<Palette>("Palette");
    registry.Add<SpriteRenderer>("SpriteRenderer");

    // The steps look up their shared objects when they run, so registering does not touch them.
    Runtime::Current().At(FrameStep::Input, [] { Shared<DebugLines>().Age(Time::deltaTime()); });
    Runtime::Current().At(FrameStep::Drawing, [] { Shared<Graphics>().Draw(); });
}

} // namespace Engine
