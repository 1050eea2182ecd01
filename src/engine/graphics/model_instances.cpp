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

    struct Keyed {
        std::pair<int, int> block;
        size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(_matrices.size());
    for (size_t i = 0; i < _matrices.size(); ++i) {
        const Vector3 origin(_matrices[i][3]);
        keyed.push_back({{Math::FloorToInt(origin.x / BlockSize), Math::FloorToInt(origin.z / BlockSize)}, i});
    }
    std::ranges::sort(keyed, {}, [](const Keyed& each) { return std::pair(each.block, each.index); });
    for (size_t i = 0; i < keyed.size(); ++i) {
        const Matrix4& matrix = _matrices[keyed[i].index];
        const Bounds bounds = piece->bounds().Transformed(matrix);
        if (i == 0 || keyed[i].block != keyed[i - 1].block) {
            _blocks.push_back({bounds, _instances.size(), 0});
        } else {
            _blocks.back().bounds.Include(bounds);
        }
        ++_blocks.back().count;
        _instances.push_back(Surface{.matrix = matrix}.instance());
    }
}

} // namespace Engine
