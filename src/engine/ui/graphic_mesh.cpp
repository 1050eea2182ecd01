/*
 * Collects convex faces and trims them with straight cuts. The faces index into one shared corner
 * list: a cut appends the surviving corners at its end and points the face there, leaving the old
 * ones unused until Clear. Faces left with fewer than three corners are removed once the cutting
 * is done.
 */
#include "engine/ui/graphic_mesh.h"

namespace Engine {
namespace {

bool IsEmpty(const GraphicMesh::Face& face) { return face.cornerCount < 3; }

} // namespace

void GraphicMesh::AddFace(std::span<const Corner> corners, const Paint& paint) {
    if (corners.size() < 3) return;
    _faces.push_back({static_cast<int>(_corners.size()), static_cast<int>(corners.size()), paint});
    _corners.insert(_corners.end(), corners.begin(), corners.end());
}

void GraphicMesh::AddRect(const Rect& rect, const Rect& uv, const Paint& paint) {
    const auto at = [&](Vector2 share) -> Corner {
        return {rect.position + rect.size * share, uv.position + uv.size * share};
    };
    const Corner corners[] = {at({0, 1}), at({1, 1}), at({1, 0}), at({0, 0})};
    AddFace(corners, paint);
}

void GraphicMesh::Clear() {
    _faces.clear();
    _corners.clear();
}

void GraphicMesh::Cut(const Vector2& point, const Vector2& inward) {
    for (Face& face : _faces) face = Cut(face, point, inward);
    std::erase_if(_faces, IsEmpty);
}

void GraphicMesh::CutToSector(const Vector2& center, float share) {
    const float angle = share * 2 * Math::Pi;
    // Points to the side the hand has swept: at a share of 0.25 the hand points right and this
    // points up, which leaves the top right quarter.
    const Vector2 behindHand{-std::cos(angle), std::sin(angle)};
    const std::size_t count = _faces.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Face rightHalf = Cut(_faces[i], center, {1, 0});
        // Past half a turn the right half stays whole and the swept part of the left half becomes
        // a face of its own, since the two together would not be convex.
        if (share > 0.5f) _faces.push_back(Cut(Cut(_faces[i], center, {-1, 0}), center, behindHand));
        _faces[i] = share > 0.5f ? rightHalf : Cut(rightHalf, center, behindHand);
    }
    std::erase_if(_faces, IsEmpty);
}

GraphicMesh::Face GraphicMesh::Cut(Face face, const Vector2& point, const Vector2& inward) {
    const int first = static_cast<int>(_corners.size());
    for (int i = 0; i < face.cornerCount; ++i) {
        // A copy, because push_back may move the list.
        const Corner from = _corners[face.firstCorner + i];
        const Corner to = _corners[face.firstCorner + (i + 1) % face.cornerCount];
        const float fromDepth = glm::dot(from.position - point, inward);
        const float toDepth = glm::dot(to.position - point, inward);
        if (fromDepth > 0) _corners.push_back(from);
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        // The depths lie on different sides, so the divisor is not zero; 3 and -1 give 0.75.
        const float t = fromDepth / (fromDepth - toDepth);
        _corners.push_back({Math::Lerp(from.position, to.position, t), Math::Lerp(from.uv, to.uv, t)});
    }
    face.firstCorner = first;
    face.cornerCount = static_cast<int>(_corners.size()) - first;
    return face;
}

} // namespace Engine
