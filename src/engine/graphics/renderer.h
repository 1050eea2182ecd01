#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace Engine {

class ViewBuilder;

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// One for each slot, none of them empty.
    std::vector<Ref<Material>> materials() const;
    /// An empty or missing entry gives the slot its default back.
    void SetMaterials(std::vector<Ref<Material>> materials);
    /// The first slot's, which other renderers may use too.
    Ref<Material> sharedMaterial() const { return MaterialAt(0); }
    void SetMaterial(Ref<Material> material);
    /// This renderer's own copy of the first slot's material, made on first use. It costs a draw call.
    Ref<Material> material();

    /// In the world.
    virtual Bounds bounds() const = 0;
    /// Hands in what it shows. It must change nothing that the game can read: undrawn frames skip it.
    virtual void Submit(ViewBuilder& view) = 0;

    /// Among blended things, higher ones are drawn later.
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    /// Leaves it out of the renderers that cameras visit while another draws it for it. Switching it off ends that.
    void SetDrawnElsewhere(bool isDrawnElsewhere);

    Material& MaterialAt(size_t slot) const;
    /// The first slot's look, as flat pictures take it: unlit, blended and seen from both sides.
    Look FlatLook() const;

private:
    virtual size_t slotCount() const { return 1; }
    virtual Material& DefaultMaterial(size_t /*slot*/) const { return Material::Default(); }

    Ref<Material> _first;
    std::vector<Ref<Material>> _materials;
    std::unique_ptr<Material> _own;
    bool _usesOwn = false;
    bool _isDrawnElsewhere = false;
    bool _isListed = false;
    size_t _runningIndex = 0;

    void List(bool isListed);
};

} // namespace Engine
