/*
 * Picks the material of a slot and keeps the renderer's entry in the shared list that cameras
 * visit. Enabling, disabling and SetDrawnElsewhere all go through List, which keeps _isListed and
 * _runningIndex true to that list.
 */
#include "engine/graphics/renderer.h"

#include "engine/content/fields.h"
#include "engine/graphics/frame_plan.h"
#include "engine/graphics/running.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::_first);
    fields.Add("materials", &Renderer::_materials);
    fields.Add("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::OnEnable() { List(!_isDrawnElsewhere); }

void Renderer::OnDisable() {
    _isDrawnElsewhere = false;
    List(false);
}

void Renderer::SetDrawnElsewhere(bool isDrawnElsewhere) {
    _isDrawnElsewhere = isDrawnElsewhere;
    if (isRunning()) List(!isDrawnElsewhere);
}

void Renderer::List(bool isListed) {
    // Makes repeated calls harmless: OnDisable may ask to leave after SetDrawnElsewhere has
    // already done so.
    if (isListed == _isListed) return;
    _isListed = isListed;
    auto& renderers = Shared<Running>().renderers;
    if (isListed) {
        _runningIndex = renderers.size();
        renderers.push_back({this, gameObject().layer()});
        return;
    }
    // The last entry fills the gap and learns its new index. Leaving from index 1 of 5 moves entry
    // 4 to 1, so the list keeps no order.
    renderers[_runningIndex] = renderers.back();
    renderers.back().renderer->_runningIndex = _runningIndex;
    renderers.pop_back();
}

void Renderer::OnLayerChanged() {
    if (_isListed) Shared<Running>().renderers[_runningIndex].layer = gameObject().layer();
}

Material& Renderer::MaterialAt(size_t slot) const {
    if (slot == 0 && _usesOwn) return *_own;
    if (slot == 0 && _first) return *_first;
    return slot < _materials.size() && _materials[slot] ? *_materials[slot] : DefaultMaterial(slot);
}

std::vector<Ref<Material>> Renderer::materials() const {
    std::vector<Ref<Material>> list;
    for (size_t slot = 0; slot < std::max(slotCount(), _materials.size()); ++slot) list.emplace_back(MaterialAt(slot));
    return list;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
    // Replaces _first too, which would otherwise still hide the new front entry.
    SetMaterial(_materials.empty() ? nullptr : _materials.front());
}

void Renderer::SetMaterial(Ref<Material> material) {
    _first = material;
    if (!_materials.empty()) _materials.front() = material;
    // Handing back the own copy keeps it in use; another material only sets it aside.
    _usesOwn = _own && material == _own.get();
}

Ref<Material> Renderer::material() {
    if (!_usesOwn) {
        if (!_own) _own = std::make_unique<Material>();
        // Copy before setting _usesOwn, or MaterialAt(0) would return the copy itself.
        _own->CopyFrom(MaterialAt(0));
        _usesOwn = true;
    }
    return _own.get();
}

Look Renderer::FlatLook() const {
    Look look = MaterialAt(0).look();
    look.isLit = false;
    look.isTwoSided = true;
    if (look.blending == Blending::Opaque) look.blending = Blending::Transparent;
    return look;
}

} // namespace Engine
