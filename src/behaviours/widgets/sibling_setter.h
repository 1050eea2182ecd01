#pragma once

#include "engine/scene/behaviour.h"

namespace Quillmoor {

/// Holds its object at one place among its siblings.
class SiblingSetter final : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<SiblingSetter>& fields);

private:
    void OnLateUpdate() override { UpdateIndex(); }
    void UpdateIndex();

    /// A negative one means the last place.
    int _index = 0;
    /// For tools; a running game always holds the place.
    bool _runInEditMode = false;
};

} // namespace Quillmoor
