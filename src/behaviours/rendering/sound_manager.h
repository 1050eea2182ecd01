#pragma once

#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/content/type_info.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "utils/ordered_map.h"

namespace Quillmoor {

/// Loads clips by key from a folder of content and plays them on one audio source: the first one found in the loaded
/// scenes, or else one of its own that outlives scene loads. `SoundManager<>` is keyed by the clip's own path.
template <class T = std::string>
class SoundManager {
public:
    explicit SoundManager(std::string resourcesPath = {}) : _resourcesPath(std::move(resourcesPath)) { source(); }

    /// A pitch below 0 plays at 1. The source keeps the pitch, for its looping clip too.
    void PlayOneShot(const T& key, float pitch) { PlayOneShot(Load(key), pitch); }
    void PlayOneShot(Engine::Ref<Engine::AudioClip> clip, float pitch) {
        if (!clip) return;
        const Engine::Ref<Engine::AudioSource> player = source();
        player->SetPitch(pitch >= 0 ? pitch : 1);
        player->PlayOneShot(clip);
    }

    /// Loops the clip on the source, from its start.
    void Play(const T& key) { Play(Load(key)); }
    void Play(Engine::Ref<Engine::AudioClip> clip) {
        if (!clip) return;
        const Engine::Ref<Engine::AudioSource> player = source();
        player->SetClip(clip);
        player->SetLoop(true);
        player->Play();
    }

    /// Found again when the one borrowed from a scene has gone with it.
    Engine::Ref<Engine::AudioSource> source() {
        if (_source) return _source;
        _source = Engine::FindInScenes<Engine::AudioSource>();
        if (_source) return _source;
        const Engine::Ref<Engine::SceneObject> own = Engine::SceneObject::Create("SoundManager" + KeyTypeName());
        Engine::Scenes::KeepAcrossLoads(*own);
        _source = own->Add<Engine::AudioSource>();
        return _source;
    }

private:
    static std::string KeyTypeName() {
        if constexpr (std::is_same_v<T, std::string>) {
            return "String";
        } else {
            return Engine::TypeName(typeid(T));
        }
    }

    static std::string TextOf(const T& key) {
        if constexpr (std::is_enum_v<T>) {
            return std::string(Engine::EnumName(key));
        } else {
            return fmt::format("{}", key);
        }
    }

    /// Empty, and logged, when there is no such clip.
    Engine::Ref<Engine::AudioClip> Load(const T& key) {
        if (_clips.contains(key)) return _clips.at(key);
        const Engine::Ref<Engine::AudioClip> clip =
            Engine::Content::Load<Engine::AudioClip>(_resourcesPath + TextOf(key));
        if (!clip) {
            Engine::Log::Error(TextOf(key) + " is not found.");
            return nullptr;
        }
        _clips.emplace(key, clip);
        return clip;
    }

    Utils::OrderedMap<T, Engine::Ref<Engine::AudioClip>> _clips;
    Engine::Ref<Engine::AudioSource> _source;
    std::string _resourcesPath;
};

} // namespace Quillmoor
