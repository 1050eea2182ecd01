#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/model_renderer.h"
#include "engine/graphics/view_builder.h"

namespace Engine {

/// Shows the look of a model renderer at many places, as one renderer: for many like things that lie still on
/// something. Its owner hands the places in block by block, such as a square of floor each, and hands a block in again
/// when its places change; or it hands over renderers of the same look, each into a block, and this draws them at
/// their own places, wherever they move, until they are let go. A block is culled as one, and its instances are made
/// when it is next drawn after a change, and kept until the next.
///
/// What lies on something is seen from above. So of a place that stands upright (turned only about the vertical), the
/// faces that look straight down are not drawn. When the look is a slab, walled all round its outline and roofed, such
/// as a box, an upright place whose walls lie inside the slabs of others of its block at its own height is seen only
/// by its faces that look up. And in a block of upright slabs that stand one above another, a place with another above
/// it shows what lies over its roof only through the gap between the two: when the eye looks down on them more steeply
/// than that gap lets it see in, those faces are not drawn.
class ModelInstances final : public Renderer {
public:
    using BlockKey = std::int64_t;

    /// The renderer whose look it shows; it switches that one off, so that it is not drawn at its own place too.
    void SetLook(Ref<ModelRenderer> look);
    /// Shows the look at these world matrices in place of what the block showed; no matrices take the block away. All
    /// the places of all blocks must turn the look's triangles the same way, mirrored or not.
    void SetBlock(BlockKey key, std::span<const Matrix4> places);
    /// Draws the renderer, which must be running and show the same look, in the block, in place of its drawing itself.
    /// It leaves any other block that it was in.
    void Take(BlockKey key, ModelRenderer& renderer);
    /// The renderer draws itself again. It is let go by itself when it is switched off.
    void LetGo(ModelRenderer& renderer);
    /// Of all blocks, renderers taken included.
    std::size_t count() const { return _count; }
    /// Of all blocks, those seen only by the faces that look up.
    std::size_t roofsOnlyCount() const;

    Bounds bounds() const override;
    void Submit(ViewBuilder& view) override;

private:
    friend class ModelRenderer;

    /// Which faces of the look a place shows. `Covered` is an upright slab with another of its column right above it.
    enum Part : std::size_t { Whole, Upright, Covered, Roof, PartCount };
    /// The bits of the forms of an upright slab that draw all four walls.
    static constexpr std::size_t AllWalls = 0b1111;
    /// The bit of the forms of a covered slab that leaves out its faces over the roof that keep inside the outline.
    static constexpr std::size_t WithoutRaised = 0b10000;

    /// A face of a slab that looks up from over its roof and keeps inside its outline: how far over the roof, and how
    /// far inside the outline's sides along x and along z, in the look's own space.
    struct Raised {
        float rise = 0;
        Vector2 inset;
    };
    /// The outline and the height of the walls of a look that is a slab, in its own space.
    struct Slab {
        Vector2 center;
        Vector2 extents;
        float bottom = 0;
        float top = 0;
        std::vector<Raised> raised;
    };

    /// Lets every renderer taken go.
    void OnDisable() override;
    /// The block's index, made if need be.
    std::size_t BlockOf(BlockKey key);
    /// Takes away the block if it has nothing left.
    void DropIfEmpty(std::size_t index);
    /// Takes the renderer out of the block that it is drawn in.
    void Unlist(const ModelRenderer& renderer);
    /// A renderer in the block has moved.
    void Moved(BlockKey key);
    /// Makes the instances of the blocks that have changed.
    void Refresh() const;
    /// The walls of upright slabs that stand one above another: a point on each, and the way out of it.
    struct Column {
        /// Whether the places stand one above another at all.
        bool isColumn = false;
        std::array<std::pair<Vector3, Vector3>, 4> walls;
        /// The corners of the outline, on the floor.
        std::array<Vector2, 4> corners;
        /// Of the covered places: the height of the highest face over a roof, and how steeply the eye must look down
        /// on them (height over distance) so as not to see any such face through a gap.
        float raisedTop = 0;
        float steepestSeen = Math::Infinity;
    };
    Column ColumnOf(std::span<const Matrix4> places) const;
    /// Moves the places of a column that have another above them from `upright` to `covered`, and gives how steeply
    /// the eye must look down on them to see none of their faces over their roofs.
    void Cover(Column& column, std::vector<Matrix4>& upright, std::vector<Matrix4>& covered) const;
    /// The form that draws the walls which look towards the eye.
    static std::size_t FormFacing(const Column& column, const Viewpoint& viewpoint);
    /// Whether the eye looks down on the covered places of a column more steeply than any gap lets it see in.
    static bool IsRaisedHidden(const Column& column, const Viewpoint& viewpoint);
    /// Sorts the places of a block by the faces that they show.
    void Sort(std::span<const Matrix4> places, std::array<std::vector<Matrix4>, PartCount>& parts) const;
    /// Whether the place's walls lie inside the slabs of the others at its height.
    bool IsWalledIn(std::size_t index, std::span<const Matrix4> places, const std::vector<bool>& upright) const;
    /// The look's meshes with only the faces of each part, made again when its meshes change.
    void MakeParts();

    Ref<ModelRenderer> _look;
    Slab _slab;
    bool _isSlab = false;
    /// Whether any of its faces looks straight down.
    bool _hasFloor = false;
    /// What the meshes of the parts were made from.
    const ModelPiece::Section* _madeFrom = nullptr;
    /// Of each part, of each of its forms, a mesh for each section of the look.
    std::array<std::vector<std::vector<std::shared_ptr<Mesh>>>, PartCount> _meshes;
    /// Made when drawn.
    mutable std::array<KeptInstances, PartCount> _kept;
    /// Of each section of the look, as its forms draw it.
    std::vector<Look> _looks;
    /// Whether the meshes of the parts have been made since the forms were.
    bool _isMadeAgain = false;
    /// Of each block, in the order of the blocks of each part: the places as given, and the renderers taken.
    std::vector<std::vector<Matrix4>> _places;
    std::vector<std::vector<Ref<ModelRenderer>>> _taken;
    mutable std::vector<bool> _isChanged;
    /// Of each block, the upright places that stand one above another.
    mutable std::vector<Column> _columns;
    mutable bool _isAnyChanged = false;
    std::unordered_map<BlockKey, std::size_t> _indexOf;
    std::vector<BlockKey> _keys;
    std::size_t _count = 0;
};

} // namespace Engine
