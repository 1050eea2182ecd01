#pragma once

#include <list>
#include <span>

#include "engine/graphics/surface.h"

namespace Engine {

/// Turns surfaces whose order does not matter into few draws. A mesh that appears often is instanced; all the others
/// of one look are merged into one geometry, which is kept for as long as its members stay as they are.
class Batcher {
public:
    /// From this many copies on, a draw call of their own is cheaper than merging them.
    static constexpr std::ptrdiff_t LeastInstances = 8;

    /// `geometry` picks which form of each mesh is drawn.
    explicit Batcher(Geometry Mesh::*geometry) : _geometry(geometry) {}

    /// The draws stay valid until the next call.
    void Batch(std::span<const Surface*> surfaces, std::vector<Draw>& draws, std::vector<Instance>& instances);

private:
    struct Member {
        std::shared_ptr<const Mesh> mesh;
        Matrix4 matrix;
    };
    struct Merger {
        Look look;
        bool isStill = false;
        std::vector<const Surface*> wanted;
        std::vector<Member> members;
        Geometry geometry;
    };

    Merger& MergerOf(const Surface& surface);
    void Refresh(Merger& merger) const;

    Geometry Mesh::*_geometry;
    std::list<Merger> _mergers;
};

} // namespace Engine
