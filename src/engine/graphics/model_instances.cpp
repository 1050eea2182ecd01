#include "engine/graphics/model_instances.h"

#include <algorithm>

#include "engine/graphics/view_builder.h"

namespace Engine {
namespace {

/// The side of the squares of floor whose places are culled together.
constexpr float BlockSize = 1;

} // namespace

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
    if (!_isListed) List();
    // So few would be merged into one mesh, as whole copies of the look would be, which few instances are not.
    if (std::ssize(_matrices) < Batcher::LeastInstances) {
        for (const Matrix4& matrix : _matrices) _look->SubmitAt(view, matrix, true);
        return;
    }
    const bool isMirrored = glm::determinant(glm::mat3(_matrices.front())) < 0;
    _look->ForEachSection([&](const Mesh& mesh, const Look& look) {
        if (look.blending != Blending::Opaque) {
            for (const Matrix4& matrix : _matrices) {
                view.Add({.mesh = &mesh, .look = look, .matrix = matrix, .castsShadow = _look->castsShadows});
            }
            return;
        }
        Look shown = look;
        shown.isMirrored = isMirrored;
        for (const Block& block : _blocks) {
            view.Add(mesh, shown, _look->castsShadows, block.bounds,
                     std::span(_instances).subspan(block.first, block.count));
        }
    });
}

void ModelInstances::List() {
    _isListed = true;
    _matrices.clear();
    places([&](const Matrix4& matrix) { _matrices.push_back(matrix); });
    _instances.clear();
    _blocks.clear();
    const ModelPiece* piece = _look->piece();
    if (!piece) return;

    // Whichever way a place turns the piece, it stays within this reach of the place's origin.
    const Bounds& own = piece->bounds();
    const auto reachAt = [&](const Matrix4& matrix) {
        const float scale = std::max(
            {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])), glm::length(Vector3(matrix[2]))});
        return glm::length(glm::abs(own.center) + own.size / 2.0f) * scale;
    };
    std::pair<int, int> last;
    float reach = 0;
    for (const Matrix4& matrix : _matrices) {
        const Vector3 origin(matrix[3]);
        const std::pair block(Math::FloorToInt(origin.x / BlockSize), Math::FloorToInt(origin.z / BlockSize));
        if (_blocks.empty() || block != last) {
            if (!_blocks.empty()) _blocks.back().bounds.size += 2 * reach;
            _blocks.push_back({{origin, {}}, _instances.size(), 0});
            last = block;
            reach = 0;
        } else {
            _blocks.back().bounds.Include(origin);
        }
        reach = std::max(reach, reachAt(matrix));
        ++_blocks.back().count;
        _instances.push_back(Surface{.matrix = matrix}.instance());
    }
    if (!_blocks.empty()) _blocks.back().bounds.size += 2 * reach;
}

} // namespace Engine
