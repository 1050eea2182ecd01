#include "engine/graphics/model_instances.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/batcher.h"
#include "engine/graphics/surface.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// How nearly a face must look straight up or down, or level, to count as doing so.
constexpr float Straight = 0.999f;
/// How near a corner must be to the outline to lie on it, and how far inside another slab a wall must be.
constexpr float Tolerance = 0.001f;

Vector3 FaceNormal(const Geometry& geometry, std::size_t first) {
    const Vector3 sum = geometry.vertices[geometry.indices[first]].normal +
                        geometry.vertices[geometry.indices[first + 1]].normal +
                        geometry.vertices[geometry.indices[first + 2]].normal;
    return Math::SqrLength(sum) > 0 ? glm::normalize(sum) : Vector3(0);
}

float FaceArea(const Geometry& geometry, std::size_t first) {
    const Vector3& a = geometry.vertices[geometry.indices[first]].position;
    const Vector3& b = geometry.vertices[geometry.indices[first + 1]].position;
    const Vector3& c = geometry.vertices[geometry.indices[first + 2]].position;
    return glm::length(glm::cross(b - a, c - a)) / 2;
}

/// The sides of a slab's outline that a point lies on, one bit each: x low and high, then z low and high.
unsigned SidesOfOutline(Vector2 low, Vector2 high, const Vector3& point) {
    return unsigned(std::abs(point.x - low.x) < Tolerance) | unsigned(std::abs(point.x - high.x) < Tolerance) << 1 |
           unsigned(std::abs(point.z - low.y) < Tolerance) << 2 | unsigned(std::abs(point.z - high.y) < Tolerance) << 3;
}

/// How far inside the sides of an outline, along x and along z, a face keeps.
Vector2 InsetOf(const Geometry& geometry, std::size_t first, Vector2 low, Vector2 high) {
    Vector2 inset(Math::Infinity);
    for (std::size_t corner = first; corner < first + 3; ++corner) {
        const Vector3& point = geometry.vertices[geometry.indices[corner]].position;
        inset = glm::min(
            inset, Vector2(std::min(point.x - low.x, high.x - point.x), std::min(point.z - low.y, high.y - point.z)));
    }
    return inset;
}

/// Standing upright: turned only about the vertical, and not upside down.
bool IsUpright(const Matrix4& matrix) {
    constexpr float Level = 1e-6f;
    return std::abs(matrix[0].y) < Level && std::abs(matrix[2].y) < Level && std::abs(matrix[1].x) < Level &&
           std::abs(matrix[1].z) < Level && matrix[1].y > 0;
}

/// The part of a segment, from 0 to 1, that lies inside a rectangle on the floor, short of its edges.
struct Rectangle {
    Vector2 center;
    Vector2 axes[2];
    Vector2 extents;
};

/// False when none of it does.
bool PartInside(const Vector2& from, const Vector2& to, const Rectangle& rectangle, std::pair<float, float>& part) {
    float low = 0;
    float high = 1;
    for (int i = 0; i < 2; ++i) {
        const float start = glm::dot(from - rectangle.center, rectangle.axes[i]);
        const float change = glm::dot(to - rectangle.center, rectangle.axes[i]) - start;
        const float reach = rectangle.extents[i] - Tolerance;
        for (const float side : {1.0f, -1.0f}) {
            // side * (start + t * change) < reach
            if (std::abs(change) < 1e-9f) {
                if (side * start >= reach) return false;
                continue;
            }
            const float t = (reach - side * start) / (side * change);
            if (side * change > 0) {
                high = std::min(high, t);
            } else {
                low = std::max(low, t);
            }
        }
    }
    part = {low, high};
    return low < high;
}

} // namespace

void ModelInstances::SetLook(Ref<ModelRenderer> look) {
    _look = look;
    _isSlab = false;
    _hasFloor = false;
    _madeFrom = nullptr;
    if (!_look) return;
    _look->SetEnabled(false);

    // A slab: every face looks straight up or down, or is a wall on its outline; the walls go all round it at one
    // height, and a roof at their top covers it.
    const std::span<const ModelPiece::Section> sections = _look->sections();
    if (sections.empty()) return;
    Vector3 low(Math::Infinity);
    Vector3 high(-Math::Infinity);
    for (const ModelPiece::Section& section : sections) {
        for (const Vertex& vertex : section.mesh->geometry.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    bool isSlab = true;
    float wallArea = 0;
    float bottom = Math::Infinity;
    float top = -Math::Infinity;
    // The faces that look up, by the mesh and the first of their corners.
    std::vector<std::pair<const Geometry*, std::size_t>> roofs;
    for (const ModelPiece::Section& section : sections) {
        const Geometry& geometry = section.mesh->geometry;
        for (std::size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
            const Vector3 normal = FaceNormal(geometry, first);
            if (normal.y >= Straight) {
                roofs.emplace_back(&geometry, first);
                continue;
            }
            if (normal.y <= -Straight) {
                _hasFloor = true;
                continue;
            }
            unsigned sides = AllWalls;
            for (std::size_t corner = first; corner < first + 3; ++corner) {
                const Vector3& point = geometry.vertices[geometry.indices[corner]].position;
                sides &= SidesOfOutline({low.x, low.z}, {high.x, high.z}, point);
                bottom = std::min(bottom, point.y);
                top = std::max(top, point.y);
            }
            // A wall stands upright on one side of the outline.
            isSlab = isSlab && std::abs(normal.y) <= 1 - Straight && sides != 0;
            wallArea += FaceArea(geometry, first);
        }
    }
    const Vector2 size(high.x - low.x, high.z - low.z);
    const float height = top - bottom;
    if (!isSlab || !(height > 0) || std::abs(wallArea - 2 * (size.x + size.y) * height) > 0.01f * wallArea) return;
    float roofArea = 0;
    std::vector<Raised> raised;
    for (const auto& [geometry, first] : roofs) {
        const float y = geometry->vertices[geometry->indices[first]].position.y;
        if (std::abs(y - top) < Tolerance) {
            roofArea += FaceArea(*geometry, first);
        } else if (const Vector2 inset = InsetOf(*geometry, first, {low.x, low.z}, {high.x, high.z});
                   y > top && std::min(inset.x, inset.y) > Tolerance) {
            raised.push_back({y - top, inset});
        }
    }
    if (roofArea < 0.99f * size.x * size.y) return;
    _slab = Slab{{(low.x + high.x) / 2, (low.z + high.z) / 2}, size / 2.0f, bottom, top, std::move(raised)};
    _isSlab = true;
}

std::size_t ModelInstances::roofsOnlyCount() const {
    Refresh();
    std::size_t count = 0;
    for (const KeptInstances::Block& block : _kept[Roof].blocks) count += block.instances.size();
    return count;
}

std::size_t ModelInstances::BlockOf(BlockKey key) {
    const auto [found, isNew] = _indexOf.emplace(key, _keys.size());
    if (isNew) {
        _keys.push_back(key);
        for (KeptInstances& kept : _kept) kept.blocks.emplace_back();
        _places.emplace_back();
        _taken.emplace_back();
        _isChanged.push_back(false);
        _columns.emplace_back();
    }
    return found->second;
}

void ModelInstances::DropIfEmpty(std::size_t index) {
    if (!_places[index].empty() || !_taken[index].empty()) return;
    // The last block takes the place of the one that goes.
    _indexOf.erase(_keys[index]);
    if (index + 1 < _keys.size()) {
        for (KeptInstances& kept : _kept) kept.blocks[index] = std::move(kept.blocks.back());
        _places[index] = std::move(_places.back());
        _taken[index] = std::move(_taken.back());
        _isChanged[index] = _isChanged.back();
        _columns[index] = _columns.back();
        _keys[index] = _keys.back();
        _indexOf[_keys[index]] = index;
    }
    for (KeptInstances& kept : _kept) kept.blocks.pop_back();
    _places.pop_back();
    _taken.pop_back();
    _isChanged.pop_back();
    _columns.pop_back();
    _keys.pop_back();
}

void ModelInstances::SetBlock(BlockKey key, std::span<const Matrix4> places) {
    const bool isShown = _look && _look->piece() && !places.empty();
    if (!isShown && !_indexOf.contains(key)) return;
    const std::size_t index = BlockOf(key);
    std::vector<Matrix4>& kept = _places[index];
    _count -= kept.size();
    if (isShown) {
        kept.assign(places.begin(), places.end());
    } else {
        kept.clear();
    }
    _count += kept.size();
    _isChanged[index] = true;
    _isAnyChanged = true;
    DropIfEmpty(index);
}

void ModelInstances::Take(BlockKey key, ModelRenderer& renderer) {
    if (renderer._shownBy == this && renderer._shownIn == key) return;
    if (!_look || !_look->model() || !renderer.isRunning()) return;
    // From another block of its own it moves across, and stays off the list of those drawn one by one.
    if (renderer._shownBy == this) {
        Unlist(renderer);
    } else if (const auto shower = renderer._shownBy) {
        shower->LetGo(renderer);
    }
    const std::size_t index = BlockOf(key);
    _taken[index].emplace_back(renderer);
    ++_count;
    renderer.ShowBy(this, key);
    Moved(key);
}

void ModelInstances::LetGo(ModelRenderer& renderer) {
    if (renderer._shownBy != this) return;
    Unlist(renderer);
    renderer.ShowBy(nullptr, 0);
}

void ModelInstances::Unlist(const ModelRenderer& renderer) {
    const auto found = _indexOf.find(renderer._shownIn);
    if (found == _indexOf.end()) return;
    const std::size_t index = found->second;
    auto& taken = _taken[index];
    if (const auto at = std::ranges::find(taken, &renderer, &Ref<ModelRenderer>::get); at != taken.end()) {
        *at = taken.back();
        taken.pop_back();
        --_count;
    }
    _isChanged[index] = true;
    _isAnyChanged = true;
    DropIfEmpty(index);
}

void ModelInstances::OnDisable() {
    for (std::size_t index = _keys.size(); index-- > 0;) {
        for (const Ref<ModelRenderer>& renderer : std::exchange(_taken[index], {})) {
            renderer->ShowBy(nullptr, 0);
            --_count;
        }
        _isChanged[index] = true;
        _isAnyChanged = true;
        DropIfEmpty(index);
    }
    Renderer::OnDisable();
}

void ModelInstances::Moved(BlockKey key) {
    if (const auto found = _indexOf.find(key); found != _indexOf.end()) {
        _isChanged[found->second] = true;
        _isAnyChanged = true;
    }
}

void ModelInstances::Refresh() const {
    if (!_isAnyChanged) return;
    _isAnyChanged = false;
    const ModelPiece* piece = _look ? _look->piece() : nullptr;
    std::vector<Matrix4> places;
    std::array<std::vector<Matrix4>, PartCount> parts;
    for (std::size_t index = 0; index < _keys.size(); ++index) {
        if (!_isChanged[index]) continue;
        _isChanged[index] = false;
        places = _places[index];
        for (const Ref<ModelRenderer>& renderer : _taken[index]) places.push_back(renderer->transform().localToWorld());
        for (auto& part : parts) part.clear();
        Sort(places, parts);
        _columns[index] = ColumnOf(parts[Upright]);
        if (_columns[index].isColumn) Cover(_columns[index], parts[Upright], parts[Covered]);
        for (std::size_t part = 0; part < PartCount; ++part) {
            KeptInstances::Block& block = _kept[part].blocks[index];
            block.instances.clear();
            if (parts[part].empty() || !piece) continue;
            block.bounds = piece->bounds().Transformed(parts[part].front());
            for (const Matrix4& matrix : parts[part]) {
                block.instances.push_back(Surface{.matrix = matrix}.instance());
                block.bounds.Include(piece->bounds().Transformed(matrix));
            }
        }
    }
}

void ModelInstances::Sort(std::span<const Matrix4> places, std::array<std::vector<Matrix4>, PartCount>& parts) const {
    std::vector<bool> upright;
    upright.reserve(places.size());
    for (const Matrix4& place : places) upright.push_back(IsUpright(place));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Part part = !upright[i]                                 ? Whole
                          : _isSlab && IsWalledIn(i, places, upright) ? Roof
                          : _hasFloor                                 ? Upright
                                                                      : Whole;
        parts[part].push_back(places[i]);
    }
}

bool ModelInstances::IsWalledIn(std::size_t index, std::span<const Matrix4> places,
                                const std::vector<bool>& upright) const {
    const auto rectangleOf = [&](const Matrix4& matrix) {
        const Vector3 center(matrix * Vector4(_slab.center.x, 0, _slab.center.y, 1));
        const Vector2 x(matrix[0].x, matrix[0].z);
        const Vector2 z(matrix[2].x, matrix[2].z);
        return Rectangle{{center.x, center.z},
                         {glm::normalize(x), glm::normalize(z)},
                         {_slab.extents.x * glm::length(x), _slab.extents.y * glm::length(z)}};
    };
    const Matrix4& own = places[index];
    const Rectangle outline = rectangleOf(own);
    const float ownReach = glm::length(outline.extents);
    std::vector<Rectangle> around;
    for (std::size_t other = 0; other < places.size(); ++other) {
        const Matrix4& matrix = places[other];
        // Others whose walls stand at the same height.
        if (other == index || !upright[other] || std::abs(matrix[3].y - own[3].y) > Tolerance ||
            std::abs(matrix[1].y - own[1].y) > Tolerance * own[1].y) {
            continue;
        }
        const Rectangle rectangle = rectangleOf(matrix);
        if (glm::distance(rectangle.center, outline.center) < ownReach + glm::length(rectangle.extents))
            around.push_back(rectangle);
    }
    if (around.empty()) return false;

    std::vector<std::pair<float, float>> covered;
    for (int edge = 0; edge < 4; ++edge) {
        const auto corner = [&](int which) {
            const float along[] = {-1, 1, 1, -1};
            const float across[] = {-1, -1, 1, 1};
            return outline.center + outline.axes[0] * (along[which % 4] * outline.extents.x) +
                   outline.axes[1] * (across[which % 4] * outline.extents.y);
        };
        const Vector2 from = corner(edge);
        const Vector2 to = corner(edge + 1);
        covered.clear();
        for (const Rectangle& rectangle : around) {
            if (std::pair<float, float> part; PartInside(from, to, rectangle, part)) covered.push_back(part);
        }
        std::ranges::sort(covered);
        float reached = 0;
        for (const auto& [start, end] : covered) {
            if (start > reached) break;
            reached = std::max(reached, end);
        }
        if (reached < 1) return false;
    }
    return true;
}

void ModelInstances::MakeParts() {
    const std::span<const ModelPiece::Section> sections = _look->sections();
    if (_madeFrom == sections.data()) return;
    _madeFrom = sections.data();
    _isMadeAgain = true;
    // An upright slab comes in a form for each choice of the walls that are drawn, one bit a side; a covered one also
    // with its faces over the roof or without them.
    const std::size_t uprightForms = _isSlab ? AllWalls + 1 : 1;
    for (std::size_t part = 0; part < PartCount; ++part) {
        _meshes[part].assign(part == Upright ? uprightForms : part == Covered && _isSlab ? 2 * uprightForms : 1, {});
    }
    // Over the roof, and inside the outline all round.
    const auto isRaised = [&](const Geometry& geometry, std::size_t first) {
        const Vector2 inset = InsetOf(geometry, first, _slab.center - _slab.extents, _slab.center + _slab.extents);
        return FaceNormal(geometry, first).y >= Straight &&
               geometry.vertices[geometry.indices[first]].position.y > _slab.top + Tolerance &&
               std::min(inset.x, inset.y) > Tolerance;
    };
    const auto sideOf = [&](const Geometry& geometry, std::size_t first) {
        unsigned sides = AllWalls;
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            const Vector3& point = geometry.vertices[geometry.indices[corner]].position;
            sides &= SidesOfOutline(_slab.center - _slab.extents, _slab.center + _slab.extents, point);
        }
        return sides;
    };
    for (const ModelPiece::Section& section : sections) {
        _meshes[Whole][0].push_back(section.mesh);
        for (const Part part : {Upright, Covered, Roof}) {
            for (std::size_t form = 0; form < _meshes[part].size(); ++form) {
                const Geometry& whole = section.mesh->geometry;
                auto mesh = std::make_shared<Mesh>();
                mesh->shadow = section.mesh->shadow;
                mesh->bounds = section.mesh->bounds;
                std::vector<std::uint32_t> madeOf(whole.vertices.size(), UINT32_MAX);
                for (std::size_t first = 0; first + 2 < whole.indices.size(); first += 3) {
                    const float up = FaceNormal(whole, first).y;
                    if (part == Roof ? up < Straight : up <= -Straight) continue;
                    if (part != Roof && _isSlab && up < Straight && (sideOf(whole, first) & form) == 0) continue;
                    if ((form & WithoutRaised) != 0 && isRaised(whole, first)) continue;
                    for (std::size_t corner = first; corner < first + 3; ++corner) {
                        std::uint32_t& made = madeOf[whole.indices[corner]];
                        if (made == UINT32_MAX) {
                            made = static_cast<std::uint32_t>(mesh->geometry.vertices.size());
                            mesh->geometry.vertices.push_back(whole.vertices[whole.indices[corner]]);
                        }
                        mesh->geometry.indices.push_back(made);
                    }
                }
                _meshes[part][form].push_back(std::move(mesh));
            }
        }
    }
}

ModelInstances::Column ModelInstances::ColumnOf(std::span<const Matrix4> places) const {
    if (!_isSlab || places.empty()) return {};
    // One above another, each turned and sized as the first, so that each wall stands in one plane for them all.
    const Matrix4& first = places.front();
    for (const Matrix4& place : places) {
        for (int axis = 0; axis < 3; ++axis) {
            if (Math::SqrLength(Vector3(place[axis] - first[axis])) > 1e-10f) return {};
        }
        if (std::abs(place[3].x - first[3].x) > 1e-5f || std::abs(place[3].z - first[3].z) > 1e-5f) return {};
    }
    const Vector3 center(first * Vector4(_slab.center.x, _slab.bottom, _slab.center.y, 1));
    Column column{.isColumn = true};
    for (std::size_t side = 0; side < column.walls.size(); ++side) {
        Vector2 local = _slab.center;
        const float sign = side % 2 == 0 ? -1.0f : 1.0f;
        local[side / 2] += sign * _slab.extents[side / 2];
        const Vector3 point(first * Vector4(local.x, _slab.bottom, local.y, 1));
        column.walls[side] = {point, point - center};
        const Vector2 corner = _slab.center + _slab.extents * Vector2(side % 2 == 0 ? -1 : 1, side < 2 ? -1 : 1);
        const Vector3 cornerPoint(first * Vector4(corner.x, _slab.bottom, corner.y, 1));
        column.corners[side] = {cornerPoint.x, cornerPoint.z};
    }
    return column;
}

void ModelInstances::Cover(Column& column, std::vector<Matrix4>& upright, std::vector<Matrix4>& covered) const {
    if (_slab.raised.empty() || upright.size() < 2) return;
    std::ranges::sort(upright, {}, [](const Matrix4& place) { return place[3].y; });
    // Upright and alike, so each is raised by the same scale, and the gap under the next is what its place rises
    // beyond the walls' height.
    const Matrix4& first = upright.front();
    const float scale = first[1].y;
    const Vector2 across(glm::length(Vector3(first[0])), glm::length(Vector3(first[2])));
    float widestGap = 0;
    for (std::size_t i = 0; i + 1 < upright.size(); ++i) {
        const float gap = upright[i + 1][3].y - upright[i][3].y - (_slab.top - _slab.bottom) * scale;
        // Slabs that stand in one another are left as they are.
        if (gap < -Tolerance) return;
        widestGap = std::max(widestGap, gap);
    }
    // A ray into a gap falls from under the slab above; a face over the roof, inside the outline, is missed by every
    // ray that is still above it when it has come as far in as the face keeps from the outline. One that lies as high
    // as the slab above begins is never seen.
    float steepest = 0;
    float highest = 0;
    for (const Raised& face : _slab.raised) {
        const float rise = face.rise * scale;
        highest = std::max(highest, rise);
        if (rise < widestGap) {
            steepest =
                std::max(steepest, (widestGap - rise) / std::min(face.inset.x * across.x, face.inset.y * across.y));
        }
    }
    covered.assign(upright.begin(), upright.end() - 1);
    upright.erase(upright.begin(), upright.end() - 1);
    column.raisedTop = covered.back()[3].y + _slab.top * scale + highest;
    column.steepestSeen = steepest;
}

std::size_t ModelInstances::FormFacing(const Column& column, const Viewpoint& viewpoint) {
    std::size_t form = 0;
    for (std::size_t side = 0; side < column.walls.size(); ++side) {
        const auto& [point, outward] = column.walls[side];
        // A wall whose plane has the eye behind it shows its back, which is not drawn.
        const float facing = viewpoint.isOrthographic ? -glm::dot(viewpoint.forward(), outward)
                                                      : glm::dot(viewpoint.position - point, outward);
        if (facing >= 0) form |= std::size_t{1} << side;
    }
    return form;
}

bool ModelInstances::IsRaisedHidden(const Column& column, const Viewpoint& viewpoint) {
    if (!(column.steepestSeen < Math::Infinity)) return false;
    if (viewpoint.isOrthographic) {
        const Vector3 forward = viewpoint.forward();
        return -forward.y > column.steepestSeen * glm::length(Vector2(forward.x, forward.z));
    }
    // The least steep ray is from the farthest corner of the outline, at the height of the highest face.
    float farthest = 0;
    for (const Vector2& corner : column.corners) {
        farthest = std::max(farthest, glm::distance(Vector2(viewpoint.position.x, viewpoint.position.z), corner));
    }
    return viewpoint.position.y - column.raisedTop > column.steepestSeen * farthest;
}

Bounds ModelInstances::bounds() const {
    Refresh();
    Bounds all{transform().position(), {}};
    bool isEmpty = true;
    for (const KeptInstances& kept : _kept) {
        for (const KeptInstances::Block& block : kept.blocks) {
            if (block.instances.empty()) continue;
            if (isEmpty) {
                all = block.bounds;
            } else {
                all.Include(block.bounds);
            }
            isEmpty = false;
        }
    }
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
        for (const auto& taken : _taken) {
            for (const Ref<ModelRenderer>& renderer : taken) renderer->Submit(view);
        }
        return;
    }
    Refresh();
    MakeParts();
    const bool isMirrored = _places.front().empty() ? Mirrors(_taken.front().front()->transform().localToWorld())
                                                    : Mirrors(_places.front().front());
    // The forms are made again only when the look's meshes or how they are drawn have changed.
    bool isSame = !std::exchange(_isMadeAgain, false) && _looks.size() == sections.size();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Look look = _look->LookOf(sections[i]);
        look.isMirrored = isMirrored;
        if (isSame && _looks[i] == look) continue;
        if (isSame) isSame = false;
        _looks.resize(sections.size());
        _looks[i] = look;
    }
    for (std::size_t part = 0; part < PartCount; ++part) {
        KeptInstances& kept = _kept[part];
        kept.castsShadow = _look->castsShadows;
        if (isSame) continue;
        kept.forms.resize(_meshes[part].size());
        for (std::size_t form = 0; form < kept.forms.size(); ++form) {
            kept.forms[form].clear();
            for (std::size_t i = 0; i < sections.size(); ++i) {
                const Mesh& mesh = *_meshes[part][form][i];
                if (!mesh.geometry.indices.empty() || !mesh.shadow.indices.empty())
                    kept.forms[form].push_back({&mesh, _looks[i]});
            }
        }
    }
    // A column's walls that look away from the eye are left out, and what the gaps hide from it; elsewhere, all walls
    // are drawn.
    if (_isSlab) {
        for (std::size_t index = 0; index < _keys.size(); ++index) {
            const Column& column = _columns[index];
            const std::size_t walls = column.isColumn ? FormFacing(column, view.viewpoint()) : AllWalls;
            _kept[Upright].blocks[index].form = walls;
            KeptInstances::Block& covered = _kept[Covered].blocks[index];
            if (!covered.instances.empty())
                covered.form = walls | (IsRaisedHidden(column, view.viewpoint()) ? WithoutRaised : 0);
        }
    }
    for (const KeptInstances& kept : _kept) view.Add(kept);
}

} // namespace Engine
