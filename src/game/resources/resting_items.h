#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "game/stage/records.h"

namespace Engine {
class ModelInstances;
} // namespace Engine

namespace VavuroVero {

class ResourceObject;
class Stage;

/// The loose items that lie still on the floor, each kept as no more than its place while nothing that moves is near:
/// a shop left alone for hours can have hundreds of thousands of bills lying. Whatever could touch one, a character, a
/// trigger or scenery that comes or goes, makes it an item again where it lay, a little before it arrives, so that the
/// item meets it as it always would. An item that rests again with nothing near becomes a place again. The places are
/// drawn as instances of the item's model.
class RestingItems final : public Engine::Behaviour {
public:
    /// How near anything that moves may come before the items that it could touch are made again: more than a fast
    /// character covers in a physics step.
    static constexpr float Margin = 0.5f;

    /// For the stage, once, before the first item is watched.
    void Init(Stage& stage);
    /// Lays what a save found lying, as places, at the first physics step: by then the scenery of the stage's start
    /// stands, and comes upon none of them. For the stage's start, with nothing set aside yet.
    void Lay(std::span<const RestingCellData> cells);
    /// What lies loose, for a save, by id and square metre of floor: the places, and the items watched that are whole
    /// (near something that moves, tilted, or in the air) where they will lie, each as a place while its square shows
    /// fewer than it may, or else under those shown. Its size is bounded by the floor and by what moves.
    std::vector<RestingCellData> Record() const;
    /// Sets the item aside as its place once it rests with nothing near. An item that is taken, stacked or hidden first
    /// is let go.
    void Watch(ResourceObject& item);

    /// How many places a square of floor shows. Items that come to rest beyond them lie under them, as a count: so
    /// many on one spot cannot be told apart, and this keeps what the floor holds, draws and saves within its size.
    static constexpr std::size_t MostShownInACell = 64;

    /// Where an item lies, as it rests: flat, turned only about the vertical.
    struct Place {
        Engine::Vector3 position;
        float yaw = 0;
    };

    /// The items kept as places, of all ids or of one.
    std::size_t Count() const;
    std::size_t Count(int id) const;
    /// Visits the id and the place of each of them; those that lie under others at the place that they lie under.
    void ForEach(const std::function<void(int id, const Engine::Vector3& position)>& visit) const;
    /// Visits each square of floor with items of an id on it: the places that it shows, and how many items lie there
    /// in all, at least as many as it shows.
    void ForEachCell(const std::function<void(int id, std::span<const Place> shown, std::size_t count)>& visit) const;

private:
    /// The items of one id on one square of floor.
    struct Cell {
        std::vector<Place> shown;
        /// How many lie under those shown.
        std::size_t hidden = 0;
        /// The shown place that the next to come takes once all are shown: the oldest, as a rule.
        std::size_t next = 0;
    };
    using CellKey = std::int64_t;

    /// The places of one id.
    struct Kind {
        int id = 0;
        /// The world scale of its items.
        Engine::Vector3 scale{1};
        /// How far an item reaches from its place.
        float reach = 0;
        /// The layers of what its items meet.
        Engine::LayerMask wakers;
        std::unordered_map<CellKey, Cell> cells;
        std::size_t count = 0;
        /// Draws each cell as a block.
        Engine::Ref<Engine::ModelInstances> shown;
    };

    struct Watched {
        Engine::Ref<ResourceObject> item;
        unsigned deactivationCount;
    };

    void OnFixedUpdate() override;
    /// The item is still the one watched, and lies loose.
    static bool IsLoose(const Watched& watched);

    /// Null when the item cannot be kept as a place.
    Kind* KindOf(ResourceObject& item);
    /// The same for an id, learnt from a new item of it. Null, too, when the stage cannot make one.
    Kind* KindOf(int id);
    void LaySaved();
    /// Files a place that shows, if its square has room, with those under it, and gives its square.
    CellKey File(Kind& kind, const Place& place, std::size_t under);
    /// Where a watched item will lie: where it is, or, while it moves, on what stands below it.
    static Place WhereItWillLie(const ResourceObject& item);
    bool CanSetAside(const ResourceObject& item, const Kind& kind) const;
    bool IsAnythingNear(const Engine::Vector3& position, const Kind& kind) const;
    void SetAside(ResourceObject& item, Kind& kind);
    /// Makes again the items whose places lie within the box. Those that scenery has come upon are made awake, so that
    /// the physics moves them out of it; the others sleep until they are touched.
    void WakeWithin(const Engine::Bounds& box, bool isAwake);
    /// Makes the item of a shown place whole, and its share of those under it. False, and all kept, when no item can
    /// be had for the place.
    bool Wake(Kind& kind, Cell& cell, std::size_t index, bool isAwake);
    /// False when the stage has no item to give.
    bool MakeWhole(const Kind& kind, const Place& place, bool isAwake);
    /// Draws the cell's places as they are now, and the kind while it has any.
    void Show(Kind& kind, CellKey key);

    static CellKey KeyOf(int x, int z);
    static int CellOf(float coordinate);

    Engine::Ref<Stage> _stage;
    std::map<int, Kind> _kinds;
    /// Of all kinds.
    Engine::LayerMask _wakers{0};
    std::vector<Watched> _watched;
    /// What a save found lying, until it is laid.
    std::vector<RestingCellData> _saved;
    std::vector<Engine::Bounds> _sceneryChanges;
    /// The volumes of the awake bodies of one step, gathered before any place is woken.
    std::vector<Engine::Bounds> _reached;
};

} // namespace VavuroVero
