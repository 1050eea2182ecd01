#pragma once

#include <cstdint>

namespace Engine {

template <class T>
class Ref;

/// Anything that a Ref can point at: scene objects, components, assets, tweens. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    /// False once destroyed. What the engine destroys keeps its memory until the frame ends.
    bool isAlive() const { return _generation != nullptr; }

protected:
    Object();
    /// Makes every handle to this object read as empty.
    void Retire();

private:
    template <class T>
    friend class Ref;

    /// A counter that outlives the object and moves on when the object retires.
    std::uint64_t* _generation;
};

} // namespace Engine
