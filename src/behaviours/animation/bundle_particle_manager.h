#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "toolkit/components/prs.h"
#include "utils/ordered_map.h"

namespace Quillmoor {

/// The base of the managers that play effects by type.
template <class T>
class ParticleManager {
public:
    virtual ~ParticleManager() = default;
};

/// Plays one effect for each type, from queued requests: at most one request of each type per `ProcessQueues`.
template <class T>
class BundleParticleManager : public ParticleManager<T> {
public:
    /// One type and its effect.
    class Bundle {
    public:
        static void Describe(Engine::Fields<Bundle>& fields) {
            fields.Add("_particleType", &Bundle::_particleType);
            fields.Add("_particle", &Bundle::_particle);
        }

        Bundle() = default;
        Bundle(T particleType, Engine::Ref<Engine::ParticleSystem> particle)
            : _particleType(particleType), _particle(particle) {}

        T particleType() const { return _particleType; }
        Engine::Ref<Engine::ParticleSystem> particle() const { return _particle; }

    private:
        T _particleType{};
        Engine::Ref<Engine::ParticleSystem> _particle;
    };

    static void Describe(Engine::Fields<BundleParticleManager>& fields) {
        fields.Add("_bundles", &BundleParticleManager::_bundles);
    }

    BundleParticleManager() = default;
    explicit BundleParticleManager(std::vector<Bundle> bundles) : _bundles(std::move(bundles)) {}

    /// Once. A bundle without an effect, or for a type that has one already, is logged and skipped.
    void Init() {
        if (_isInit) return;
        for (const Bundle& bundle : _bundles) {
            if (!bundle.particle() || _dict.contains(bundle.particleType())) {
                Engine::Log::Error("設定が不正です");
                continue;
            }
            _dict.emplace(bundle.particleType(), bundle);
            _queues.emplace(bundle.particleType(), {});
        }
        _isInit = true;
    }

    /// A type without an effect, or any before `Init`, is logged and dropped.
    void Play(T type, const Engine::Vector3& position) { Enqueue(type, NullablePRS(position)); }
    void Play(T type, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
        Enqueue(type, NullablePRS(position, rotation));
    }
    void Play(T type, const Engine::Vector3& position, const Engine::Quaternion& rotation,
              const Engine::Vector3& scale) {
        Enqueue(type, NullablePRS(position, rotation, scale));
    }

    /// Plays the oldest request of each type, in the order of the bundles.
    void ProcessQueues() {
        for (const auto& [type, bundle] : _dict) {
            std::deque<NullablePRS>& queue = _queues.at(type);
            if (queue.empty()) continue;
            const NullablePRS request = queue.front();
            queue.pop_front();
            const Engine::Ref<Engine::ParticleSystem> particle = bundle.particle();
            if (!particle) continue;
            request.Set(particle->transform());
            particle->Play(true);
        }
    }

private:
    void Enqueue(T type, const NullablePRS& request) {
        if (!_dict.contains(type)) {
            Engine::Log::Error("設定されていないParticleTypeです:" + NameOf(type));
            return;
        }
        _queues.at(type).push_back(request);
    }

    static std::string NameOf(T type) {
        if constexpr (std::is_enum_v<T>) {
            return std::string(Engine::EnumName(type));
        } else {
            return fmt::format("{}", type);
        }
    }

    std::vector<Bundle> _bundles;
    Utils::OrderedMap<T, Bundle> _dict;
    Utils::OrderedMap<T, std::deque<NullablePRS>> _queues;
    bool _isInit = false;
};

} // namespace Quillmoor
