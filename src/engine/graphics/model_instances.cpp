#include "engine/graphics/model_instances.h"

namespace Engine {

void ModelInstances::SetLook(Ref<ModelRenderer> look) {
    _look = look;
    if (_look) _look->SetEnabled(false);
}

Bounds ModelInstances::bounds() const {
    const ModelPiece* piece = _look ? _look->piece() : nullptr;
    if (!piece) return {_area.center, {}};
    // Whichever way a place turns the piece, it stays within this reach of the place's origin.
    const Bounds& own = piece->bounds();
    const float reach = glm::length(glm::abs(own.center) + own.size / 2.0f);
    return {_area.center, _area.size + 2 * reach};
}

void ModelInstances::Submit(ViewBuilder& view) {
    if (!_look || !places) return;
    places([&](const Matrix4& matrix) { _look->SubmitAt(view, matrix, true); });
}

} // namespace Engine
