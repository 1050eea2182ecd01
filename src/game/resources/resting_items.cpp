#include "game/resources/resting_items.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/content/type_info.h"
#include "engine/graphics/model_instances.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/scene_object.h"
#include "game/resources/resource_object.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

namespace {

/// The side of the square cells of floor in which places are filed.
constexpr float CellSize = 1;
/// An item turned further than this from flat is left whole.
constexpr float FlatCosine = 0.99995f;
/// How near, in metres and degrees, two places are that cannot be told apart.
constexpr float SameSpot = 0.005f;
constexpr float SameTurn = 1;

/// More than a square of floor can gather in play: a save that claims more is damaged or hostile.
constexpr int MostInASavedCell = 1'000'000;

float YawOf(const Quaternion& rotation) {
    const Vector3 forward = rotation * Axis::Forward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

/// To so many parts of a unit: the float nearest to a short decimal, which prints as one.
float RoundedTo(float value, float parts) { return std::round(value * parts) / parts + 0.0f; }

std::array<float, 4> Saved(const RestingItems::Place& place) {
    return {RoundedTo(place.position.x, 1000), RoundedTo(place.position.y, 1000), RoundedTo(place.position.z, 1000),
            RoundedTo(place.yaw, 10)};
}

} // namespace

void RestingItems::Init(Stage& stage) {
    _stage = stage;
    Physics::sceneryChanged().Add(this, [this](const Collider&, const Bounds& bounds) {
        if (!_kinds.empty()) _sceneryChanges.push_back(bounds);
    });
}

void RestingItems::Watch(ResourceObject& item) { _watched.push_back({item, item.gameObject().deactivationCount()}); }

void RestingItems::Lay(std::span<const RestingCellData> cells) { _saved.assign(cells.begin(), cells.end()); }

std::vector<RestingCellData> RestingItems::Record() const {
    // By id and square, so that a floor that has not changed gives the same text.
    using Square = std::pair<std::pair<int, CellKey>, RestingCellData>;
    std::vector<Square> squares;
    for (const auto& [id, kind] : _kinds) {
        const std::size_t first = squares.size();
        for (const auto& [key, cell] : kind.cells) {
            auto& [at, saved] = squares.emplace_back(std::pair(id, key), RestingCellData{.id = id});
            saved.places.reserve(MostShownInACell);
            std::ranges::transform(cell.shown, std::back_inserter(saved.places), Saved);
            saved.count =
                Math::Saturate(static_cast<long long>(cell.shown.size()) + static_cast<long long>(cell.hidden));
        }
        std::ranges::sort(squares.begin() + static_cast<std::ptrdiff_t>(first), squares.end(), {}, &Square::first);
    }
    const auto laid = std::ssize(squares);
    std::unordered_set<const ResourceObject*> seen;
    for (const Watched& watched : _watched) {
        const ResourceObject* item = watched.item.get();
        if (!IsLoose(watched) || !seen.insert(item).second) continue;
        const Place place = WhereItWillLie(*item);
        const std::pair at(item->id(), KeyOf(CellOf(place.position.x), CellOf(place.position.z)));
        auto found = std::ranges::lower_bound(squares.begin(), squares.begin() + laid, at, {}, &Square::first);
        if (found == squares.begin() + laid || found->first != at) {
            found = std::ranges::find(squares.begin() + laid, squares.end(), at, &Square::first);
            if (found == squares.end()) found = squares.insert(found, {at, RestingCellData{.id = at.first}});
        }
        RestingCellData& saved = found->second;
        if (saved.places.size() < MostShownInACell) saved.places.push_back(Saved(place));
        saved.count = SaturatingSum(saved.count, 1);
    }
    if (std::ssize(squares) > laid) std::ranges::sort(squares, {}, &Square::first);

    std::vector<RestingCellData> record = _saved;
    record.reserve(record.size() + squares.size());
    for (auto& [at, saved] : squares) record.push_back(std::move(saved));
    return record;
}

RestingItems::Place RestingItems::WhereItWillLie(const ResourceObject& item) {
    Place here{item.transform().position(), YawOf(item.transform().rotation())};
    const auto body = item.Find<Body>();
    if (!body || body->isKinematic() || body->isSleeping()) return here;
    // It comes down on the first solid without a body below it, as it would land: on its lowest point.
    LayerMask meets{0};
    float lowest = here.position.y;
    for (const auto& collider : item.FindAllInChildren<Collider>()) {
        if (collider->isTrigger()) continue;
        meets.bits |= PhysicsSettings::Current().LayersMeeting(collider->gameObject().layer()).bits;
        lowest = std::min(lowest, collider->bounds().min().y);
    }
    for (const RaycastHit& hit :
         Physics::RaycastAll({here.position, -Axis::Up}, Math::Infinity, meets, TriggerRule::Ignore)) {
        if (!hit.collider->body())
            return {{here.position.x, hit.point.y + here.position.y - lowest, here.position.z}, here.yaw};
    }
    return here;
}

bool RestingItems::IsLoose(const Watched& watched) {
    const ResourceObject* item = watched.item.get();
    return item && item->gameObject().deactivationCount() == watched.deactivationCount &&
           item->gameObject().isActiveInHierarchy() && item->isLoose();
}

std::size_t RestingItems::Count() const {
    std::size_t count = 0;
    for (const auto& [id, kind] : _kinds) count += kind.count;
    return count;
}

std::size_t RestingItems::Count(int id) const {
    const auto found = _kinds.find(id);
    return found == _kinds.end() ? 0 : found->second.count;
}

void RestingItems::ForEach(const std::function<void(int id, const Vector3& position)>& visit) const {
    ForEachCell([&](int id, std::span<const Place> shown, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) visit(id, shown[i % shown.size()].position);
    });
}

void RestingItems::ForEachCell(
    const std::function<void(int id, std::span<const Place> shown, std::size_t count)>& visit) const {
    for (const auto& [id, kind] : _kinds) {
        for (const auto& [key, cell] : kind.cells) visit(id, cell.shown, cell.shown.size() + cell.hidden);
    }
}

void RestingItems::OnFixedUpdate() {
    if (!_stage) return;
    if (!_saved.empty()) LaySaved();
    // What moves is looked at where the last step left it, grown by what it can cover in this one.
    // Waking a place makes an awake body, which the walk over the awake ones must not meet: they are gathered first.
    if (Count() > 0) {
        Physics::ForEachAwake(_wakers, [this](Collider&, const Bounds& bounds) { _reached.push_back(bounds); });
        for (const Bounds& reached : _reached) WakeWithin(reached, false);
        _reached.clear();
    }
    for (const Bounds& changed : std::exchange(_sceneryChanges, {})) WakeWithin(changed, true);

    std::erase_if(_watched, [this](const Watched& watched) {
        if (!IsLoose(watched)) return true;
        ResourceObject* item = watched.item.get();
        Kind* kind = KindOf(*item);
        if (!kind) return true;
        if (!CanSetAside(*item, *kind) || IsAnythingNear(item->transform().position(), *kind)) return false;
        SetAside(*item, *kind);
        return true;
    });
}

RestingItems::Kind* RestingItems::KindOf(ResourceObject& item) {
    if (const auto known = _kinds.find(item.id()); known != _kinds.end()) return &known->second;
    const auto look = item.Find<ModelRenderer>();
    // A place is made whole again from the stage's own template of its id.
    if (!look || !item.Find<Body>() || item.TryGetStackController() || !_stage->LoadPrefab(item.id())) return nullptr;

    Kind& kind = _kinds[item.id()];
    kind.id = item.id();
    kind.scale = item.transform().lossyScale();
    for (const auto& collider : item.FindAllInChildren<Collider>()) {
        kind.wakers.bits |= PhysicsSettings::Current().LayersMeeting(collider->gameObject().layer()).bits;
        kind.reach = std::max(kind.reach, glm::length(collider->bounds().size) / 2 +
                                              glm::distance(collider->bounds().center, item.transform().position()));
    }
    _wakers.bits |= kind.wakers.bits;

    const auto shown = SceneObject::Create(fmt::format("Resting {}", kind.id), transform());
    // Cameras that leave the items out leave their places out too.
    shown->SetLayer(look->gameObject().layer());
    shown->Add<ModelRenderer>([&](ModelRenderer& renderer) { renderer.ShowAs(*look); });
    kind.shown = shown->Add<ModelInstances>();
    kind.shown->SetLook(shown->Find<ModelRenderer>());
    return &kind;
}

RestingItems::Kind* RestingItems::KindOf(int id) {
    if (const auto known = _kinds.find(id); known != _kinds.end()) return &known->second;
    const auto item = _stage->GetResourceObject(id);
    if (!item) return nullptr;
    Kind* kind = KindOf(*item);
    _stage->ReleaseResourceObject(*item);
    return kind;
}

void RestingItems::LaySaved() {
    // Any query files what has changed since the last step, the scenery of the stage's start among it, while no place
    // can be woken by it.
    Physics::OverlapBox({}, Vector3(Margin), {}, LayerMask{0});
    for (const RestingCellData& saved : std::exchange(_saved, {})) {
        Kind* kind = saved.places.empty() ? nullptr : KindOf(saved.id);
        if (!kind) continue;
        const std::size_t count =
            std::max<std::size_t>(saved.places.size(), std::clamp(saved.count, 0, MostInASavedCell));
        // A saved square's places lie in one square, unless their rounding has moved one over its edge.
        std::vector<CellKey> filed;
        for (std::size_t i = 0; i < saved.places.size(); ++i) {
            const auto& [x, y, z, yaw] = saved.places[i];
            const CellKey key = File(*kind, {{x, y, z}, yaw}, i == 0 ? count - saved.places.size() : 0);
            if (std::ranges::find(filed, key) == filed.end()) filed.push_back(key);
        }
        for (const CellKey key : filed) Show(*kind, key);
    }
}

RestingItems::CellKey RestingItems::File(Kind& kind, const Place& place, std::size_t under) {
    const CellKey key = KeyOf(CellOf(place.position.x), CellOf(place.position.z));
    Cell& cell = kind.cells[key];
    if (cell.shown.size() < MostShownInACell) {
        cell.shown.push_back(place);
    } else {
        ++under;
    }
    cell.hidden += under;
    kind.count += 1 + under;
    return key;
}

bool RestingItems::CanSetAside(const ResourceObject& item, const Kind& kind) const {
    if (!item.isAtRest() || item.transform().parent() != &_stage->transform()) return false;
    if (glm::dot(item.transform().rotation() * Axis::Up, Axis::Up) < FlatCosine) return false;
    // Whatever makes it unlike a fresh copy of its template is lost in a place.
    return glm::all(glm::equal(item.transform().lossyScale(), kind.scale)) && item.onConsumeEvent.empty() &&
           item.TryGetPickableObject()->onPickUpEvent.empty();
}

bool RestingItems::IsAnythingNear(const Vector3& position, const Kind& kind) const {
    const Vector3 reach(kind.reach + Margin);
    for (const auto& collider : Physics::OverlapBox(position, reach, {}, kind.wakers)) {
        if (collider->body()) return true;
    }
    return false;
}

void RestingItems::SetAside(ResourceObject& item, Kind& kind) {
    const Place place{item.transform().position(), YawOf(item.transform().rotation())};
    const CellKey key = KeyOf(CellOf(place.position.x), CellOf(place.position.z));
    Cell& cell = kind.cells[key];
    // One that lies where a shown one does, as those made whole together do, cannot be seen apart from it.
    const auto isOnIt = [&](const Place& shown) {
        return glm::distance(shown.position, place.position) < SameSpot && std::abs(shown.yaw - place.yaw) < SameTurn;
    };
    if (std::ranges::any_of(cell.shown, isOnIt)) {
        ++cell.hidden;
    } else if (cell.shown.size() < MostShownInACell) {
        cell.shown.push_back(place);
    } else {
        cell.shown[cell.next] = place;
        cell.next = (cell.next + 1) % cell.shown.size();
        ++cell.hidden;
    }
    ++kind.count;
    Show(kind, key);
    _stage->ReleaseResourceObject(item);
}

void RestingItems::WakeWithin(const Bounds& box, bool isAwake) {
    for (auto& [id, kind] : _kinds) {
        if (kind.count == 0) continue;
        const Bounds reached{box.center, box.size + 2 * (Margin + kind.reach)};
        const Vector3 low = reached.min();
        const Vector3 high = reached.max();
        for (int x = CellOf(low.x); x <= CellOf(high.x); ++x) {
            for (int z = CellOf(low.z); z <= CellOf(high.z); ++z) {
                const auto found = kind.cells.find(KeyOf(x, z));
                if (found == kind.cells.end()) continue;
                Cell& cell = found->second;
                const std::size_t shown = cell.shown.size();
                for (std::size_t i = cell.shown.size(); i-- > 0;) {
                    if (reached.Contains(cell.shown[i].position) && !Wake(kind, cell, i, isAwake)) break;
                }
                if (cell.shown.size() != shown) Show(kind, found->first);
                if (cell.shown.empty()) kind.cells.erase(found);
            }
        }
    }
}

bool RestingItems::Wake(Kind& kind, Cell& cell, std::size_t index, bool isAwake) {
    const Place place = cell.shown[index];
    // A place stays one until there is an item to take it up.
    if (!MakeWhole(kind, place, isAwake)) return false;
    // Those under the shown ones come out with them, spread evenly, the last with the last.
    const std::size_t share = (cell.hidden + cell.shown.size() - 1) / cell.shown.size();
    std::size_t under = 0;
    while (under < share && MakeWhole(kind, place, isAwake)) ++under;
    if (under < share) {
        // The stage ran out of items: the place stays, standing for one of those still under it.
        cell.hidden -= under + 1;
    } else {
        cell.hidden -= under;
        cell.shown[index] = cell.shown.back();
        cell.shown.pop_back();
    }
    cell.next = 0;
    kind.count -= 1 + under;
    return true;
}

bool RestingItems::MakeWhole(const Kind& kind, const Place& place, bool isAwake) {
    const auto item = _stage->GetResourceObject(kind.id);
    if (!item) return false;
    item->transform().SetPosition(place.position);
    item->transform().SetRotation(Math::AngleAxis(place.yaw, Axis::Up));
    // It was asleep where it lay, and stays so until something touches it.
    if (const auto body = item->Find<Body>(); body && !isAwake) body->Sleep();
    Watch(*item);
    return true;
}

void RestingItems::Show(Kind& kind, CellKey key) {
    std::vector<Matrix4> places;
    if (const auto found = kind.cells.find(key); found != kind.cells.end()) {
        for (const Place& place : found->second.shown) {
            places.push_back(Math::Compose(place.position, Math::AngleAxis(place.yaw, Axis::Up), kind.scale));
        }
    }
    kind.shown->SetBlock(key, places);
    kind.shown->SetEnabled(kind.count > 0);
}

RestingItems::CellKey RestingItems::KeyOf(int x, int z) {
    return static_cast<CellKey>(x) << 32 | static_cast<std::uint32_t>(z);
}

int RestingItems::CellOf(float coordinate) { return Math::FloorToInt(coordinate / CellSize); }

} // namespace VavuroVero
