#pragma once

#include <array>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {

/// The running behaviours, listed per phase in the order they were enabled.
class Schedule {
public:
    void Enlist(Behaviour& behaviour);
    void Discharge(Behaviour& behaviour);
    void Discharge(Behaviour& behaviour, Phase phase);

    void StartNew();
    /// A behaviour enabled during the pass waits for the next one.
    void Run(Phase phase);

private:
    struct List {
        /// Leaving makes a gap, which is closed before the next pass.
        std::vector<Behaviour*> behaviours;
        bool hasGaps = false;
    };

    template <void (Behaviour::*Call)()>
    void Pass(Phase phase);

    std::vector<Ref<Behaviour>> _unstarted;
    std::array<List, PhaseCount> _lists;
};

} // namespace Engine
