/*
 * Turns the scenery that physics knows into a navigation mesh and hands it to the navigation
 * world. Bake drops the old mesh, settles the area and gives the mesh a callback that gathers
 * triangles, which is called again whenever tiles are baked later. The surface is registered only
 * while it has ground.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

template <class Visit>
void ForEachShape(const NavSurface& surface, const Bounds& box, Visit visit) {
    for (const Volume* volume : Shared<PhysicsWorld>().Find(box)) {
        if (volume->isScenery() && surface.Heeds(volume->collider)) visit(volume->shape);
    }
}

} // namespace

void NavSurface::Describe(Fields<NavSurface>& fields) {
    fields.Add("agentRadius", &NavSurface::agentRadius);
    fields.Add("agentHeight", &NavSurface::agentHeight);
    fields.Add("stepHeight", &NavSurface::stepHeight);
    fields.Add("maxSlope", &NavSurface::maxSlope);
    fields.Add("cellSize", &NavSurface::cellSize);
    fields.Add("layers", &NavSurface::layers);
    fields.Add("center", &NavSurface::center);
    fields.Add("size", &NavSurface::size);
}

// Defined here because the header only declares NavGround, and unique_ptr needs the whole type to
// delete it.
NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

bool NavSurface::Heeds(const Collider& collider) const {
    // An agent's own collider would otherwise cut a hole in the mesh where it stands.
    return layers.Contains(collider.gameObject().layer()) && !collider.FindInParents<NavAgent>();
}

void NavSurface::Bake() {
    OnDisable();
    if (!isRunning()) return;
    std::optional<Bounds> area;
    if (size != Vector3()) {
        area = {transform().position() + center, glm::abs(size)};
    } else {
        ForEachShape(*this, {{}, Vector3(1e6f)}, [&](const Shape& shape) {
            // Starting from the first shape keeps the world's origin out of the area unless
            // scenery covers it.
            if (!area) area = shape.bounds();
            area->Include(shape.bounds());
        });
    }
    // The mesh keeps this callback and its pointer to the surface, which is sound because the
    // surface owns the mesh.
    const auto gather = [this](const Bounds& box) {
        std::vector<Solid> solids;
        ForEachShape(*this, box, [&](const Shape& shape) { solids.push_back(shape.Triangles()); });
        return solids;
    };
    Shared<PhysicsWorld>().Refresh();
    try {
        _ground = std::make_unique<NavGround>(*this, area.value_or(Bounds()), gather);
    } catch (const std::invalid_argument& error) {
        // _ground is still null here, so a failed bake leaves the surface without a mesh.
        Log::Error("The navigation surface {} cannot be baked: {}.", name(), error.what());
        return;
    }
    Shared<NavWorld>().Add(*this);
}

void NavSurface::OnDisable() {
    // The world must let go first: it compares agents with this ground, and their walkers are
    // removed from its crowd.
    if (_ground) Shared<NavWorld>().Remove(*this);
    _ground.reset();
}

} // namespace Engine
