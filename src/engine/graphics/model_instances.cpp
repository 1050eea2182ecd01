#include "engine/graphics/model_instances.h"

#include <algorithm>

#include "engine/graphics/batcher.h"
#include "engine/graphics/surface.h"
#include "engine/scene/transform.h"

namespace Engine {

void ModelInstances::SetLook(Ref<ModelRenderer> look) {
    _look = look;
    if (_look) _look->SetEnabled(false);
}

void ModelInstances::SetBlock(BlockKey key, std::span<const Matrix4> places) {
    const ModelPiece* piece = _look ? _look->piece() : nullptr;
    auto found = _indexOf.find(key);
    if (places.empty() || !piece) {
        if (found == _indexOf.end()) return;
        // The last block takes the place of the one that goes.
        const std::size_t index = found->second;
        _count -= _places[index].size();
        _indexOf.erase(found);
        if (index + 1 < _keys.size()) {
            _kept.blocks[index] = std::move(_kept.blocks.back());
            _places[index] = std::move(_places.back());
            _keys[index] = _keys.back();
            _indexOf[_keys[index]] = index;
        }
        _kept.blocks.pop_back();
        _places.pop_back();
        _keys.pop_back();
        return;
    }
    if (found == _indexOf.end()) {
        found = _indexOf.emplace(key, _keys.size()).first;
        _keys.push_back(key);
        _kept.blocks.emplace_back();
        _places.emplace_back();
    }
    KeptInstances::Block& block = _kept.blocks[found->second];
    std::vector<Matrix4>& kept = _places[found->second];
    _count += places.size() - kept.size();
    kept.assign(places.begin(), places.end());
    block.instances.clear();
    block.bounds = piece->bounds().Transformed(places.front());
    for (const Matrix4& matrix : places) {
        block.instances.push_back(Surface{.matrix = matrix}.instance());
        block.bounds.Include(piece->bounds().Transformed(matrix));
    }
}

Bounds ModelInstances::bounds() const {
    if (_kept.blocks.empty()) return {transform().position(), {}};
    Bounds all = _kept.blocks.front().bounds;
    for (const KeptInstances::Block& block : _kept.blocks) all.Include(block.bounds);
    return all;
}

void ModelInstances::Submit(ViewBuilder& view) {
    if (!_look || _count == 0) return;
    const auto sections = _look->sections();
    const bool isBlended = std::ranges::any_of(sections, [&](const ModelPiece::Section& section) {
        return _look->LookOf(section).blending != Blending::Opaque;
    });
    // So few are merged into one mesh, as whole copies of the look would be; and blended ones are sorted one by one.
    if (isBlended || _count < Batcher::LeastInstances) {
        for (const std::vector<Matrix4>& places : _places) {
            for (const Matrix4& matrix : places) _look->SubmitAt(view, matrix, true);
        }
        return;
    }
    const bool isMirrored = Mirrors(_places.front().front());
    _kept.sections.clear();
    for (const ModelPiece::Section& section : sections) {
        Look look = _look->LookOf(section);
        look.isMirrored = isMirrored;
        _kept.sections.push_back({section.mesh.get(), look});
    }
    _kept.castsShadow = _look->castsShadows;
    view.Add(_kept);
}

} // namespace Engine
