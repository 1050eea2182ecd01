/*
 * Walks scene objects for components that convert to a wanted type and hands the matches back as
 * untyped pointers. FindFirst and FindEvery run the same Search and differ only in the callback,
 * whose true ends the walk. Caster does the conversion and remembers its result by component type,
 * so the dynamic cast runs once per type.
 */
#include "engine/scene/lookup.h"

#include <limits>

#include "engine/content/type_info.h"
#include "engine/core/shared.h"
#include "engine/scene/world.h"

namespace Engine::Detail {
namespace {

// The two largest values serve as marks, since no real offset inside an object comes near them.
constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::max();
constexpr std::ptrdiff_t Unrelated = Unknown - 1;

/// Offers each match to `accept`, until that returns true.
template <class Accept>
class Search {
public:
    Search(Include include, Caster& caster, Accept accept) : _include(include), _caster(caster), _accept(accept) {}

    // `start` may be null only for Reach::Scenes, which does not read it. Whether the start object
    // is active is not asked.
    bool From(const SceneObject* start, Reach reach) {
        switch (reach) {
            case Reach::Own: return On(*start);
            case Reach::Children: return On(*start) || Below(start->transform().children());
            case Reach::Parents: {
                const auto parent = start->transform().parent();
                return On(*start) || (parent && From(&parent->gameObject(), reach));
            }
            case Reach::Scenes: break;
        }
        World& world = Shared<World>();
        for (const auto& scene : world.scenes()) {
            if (Below(scene->roots())) return true;
        }
        return Below(world.keptScene().roots());
    }

private:
    bool On(const SceneObject& object) {
        for (const auto& component : object.components()) {
            void* match = component->isAlive() ? _caster(*component) : nullptr;
            if (match && _accept(match)) return true;
        }
        return false;
    }

    bool Below(const std::vector<Transform*>& siblings) {
        for (const Transform* sibling : siblings) {
            const SceneObject& object = sibling->gameObject();
            // An object that is switched off is passed over with everything below it, so checking
            // its own flag is enough on the way down.
            if ((object.isActiveSelf() || _include == Include::Inactive) && From(&object, Reach::Children)) return true;
        }
        return false;
    }

    Include _include;
    Caster& _caster;
    Accept _accept;
};

} // namespace

void* Caster::operator()(Component& component) {
    const size_t type = component.type().index;
    if (type >= _offsetByType.size()) _offsetByType.resize(type + 1, Unknown);
    std::ptrdiff_t& offset = _offsetByType[type];
    char* address = reinterpret_cast<char*>(&component);
    if (offset == Unknown) {
        void* converted = _cast(component);
        // If the wanted part lies 16 bytes into the object, 16 is kept, and later components of
        // that type just get their address plus 16.
        offset = converted ? static_cast<char*>(converted) - address : Unrelated;
    }
    return offset == Unrelated ? nullptr : address + offset;
}

void* FindFirst(const SceneObject* start, Reach reach, Include include, Caster& caster) {
    void* first = nullptr;
    Search(include, caster, [&](void* match) { return (first = match) != nullptr; }).From(start, reach);
    return first;
}

std::vector<void*> FindEvery(const SceneObject* start, Reach reach, Include include, Caster& caster) {
    std::vector<void*> every;
    Search(include, caster, [&](void* match) {
        every.push_back(match);
        return false;
    }).From(start, reach);
    return every;
}

} // namespace Engine::Detail
