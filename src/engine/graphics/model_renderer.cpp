/*
 * Hands the merged sections of a model, or of one piece of it, to the view builder, each with a
 * look made from its slot's material. The list of sections is held as a pointer that is null
 * whenever the model, the parent or a palette has changed, and the next `sections()` looks it up
 * again. While a `ModelInstances` shows the renderer, moves are passed on to it, and switching the
 * renderer off makes it let go first.
 */
#include "engine/graphics/model_renderer.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/graphics/model_instances.h"
#include "engine/graphics/view_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Long enough that someone who only pauses does not make the still batch be merged again.
constexpr int FramesUntilStill = 120;

} // namespace

void ModelRenderer::Describe(Fields<ModelRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("model", &ModelRenderer::_model);
    fields.Add("piece", &ModelRenderer::_piece);
    fields.Add("colors", &ModelRenderer::_colors);
    fields.Add("castsShadows", &ModelRenderer::castsShadows);
    fields.Add("receivesShadows", &ModelRenderer::receivesShadows);
}

void ModelRenderer::OnCreate() {
    // A misspelt piece must be reported by runs that never draw, too.
    piece();
}

void ModelRenderer::OnDisable() {
    if (const auto shower = _shownBy) shower->LetGo(*this);
    Renderer::OnDisable();
}

void ModelRenderer::ShowBy(Ref<ModelInstances> shower, std::int64_t block) {
    _shownBy = shower;
    _shownIn = block;
    SetDrawnElsewhere(bool(shower));
    if (shower) WatchTransform();
}

void ModelRenderer::OnMoved() {
    if (const auto shower = _shownBy) shower->Moved(_shownIn);
}

const ModelPiece* ModelRenderer::piece() const {
    if (!_model) return nullptr;
    const ModelPiece* piece = _model->FindPiece(_piece);
    if (!piece) throw ContentError(fmt::format("{}: the model {} has no piece \"{}\"", name(), _model->name(), _piece));
    return piece;
}

size_t ModelRenderer::slotCount() const { return _model ? piece()->materials().size() : 1; }

// Slot 0 and slots past the end get the default material. Without a model `slotCount()` is 1, so
// the test fails before `piece()`, which would be null, is read.
Material& ModelRenderer::DefaultMaterial(size_t slot) const {
    return slot > 0 && slot < slotCount() ? *piece()->materials()[slot] : Material::Default();
}

Bounds ModelRenderer::bounds() const {
    return (_model ? piece()->bounds() : Bounds{}).Transformed(transform().localToWorld());
}

// `insert` keeps a name that is already there, so the renderer's own colours win over those of the
// palettes, and a palette found earlier wins over a later one.
NamedColors ModelRenderer::CollectColors() const {
    NamedColors colors = _colors;
    for (const Ref<Palette>& palette : FindAllInParents<Palette>()) {
        if (palette->enabled()) colors.insert(palette->colors().begin(), palette->colors().end());
    }
    return colors;
}

void ModelRenderer::ShowAs(const ModelRenderer& other) {
    _model = other._model;
    _piece = other._piece;
    _colors = other._colors;
    // The old pointer belongs to the former model. The colours must also be collected anew, since
    // the palettes above this renderer may differ from those above the other.
    _sections = nullptr;
    castsShadows = other.castsShadows;
    receivesShadows = other.receivesShadows;
    sortingOrder = other.sortingOrder;
    SetMaterials(other.materials());
}

void ModelRenderer::Submit(ViewBuilder& view) {
    const Matrix4& matrix = transform().localToWorld();
    // The last matrix starts as all zeros, which no world matrix equals, so the first call counts
    // as a move. A renderer that last moved in frame 500 is still from frame 620 on.
    if (matrix != _lastMatrix) _lastMoveFrame = Time::frameCount();
    _lastMatrix = matrix;
    SubmitAt(view, matrix, Time::frameCount() - _lastMoveFrame >= FramesUntilStill);
}

void ModelRenderer::SubmitAt(ViewBuilder& view, const Matrix4& matrix, bool isStill) {
    for (const ModelPiece::Section& section : sections()) {
        view.Add({.mesh = section.mesh.get(),
                  .look = LookOf(section),
                  .matrix = matrix,
                  .sortingOrder = sortingOrder,
                  .castsShadow = castsShadows,
                  .isStill = isStill});
    }
}

std::span<const ModelPiece::Section> ModelRenderer::sections() {
    if (!_model) return {};
    if (!_sections) _sections = &piece()->Merged(CollectColors());
    return *_sections;
}

Look ModelRenderer::LookOf(const ModelPiece::Section& section) const {
    Look look = MaterialAt(section.slot).look();
    look.receivesShadows = receivesShadows;
    // Only an opaque material is changed; one that already blends in some other way keeps its own.
    if (section.isTransparent && look.blending == Blending::Opaque) look.blending = Blending::Transparent;
    return look;
}

void Palette::Describe(Fields<Palette>& fields) { fields.Add("colors", &Palette::_colors); }

void Palette::Repaint() {
    // Inactive renderers are included, or they would come back with the old colours. Nothing is
    // merged here; that waits for the next `sections()`.
    for (const auto& renderer : FindAllInChildren<ModelRenderer>(Include::Inactive)) renderer->_sections = nullptr;
}

} // namespace Engine
