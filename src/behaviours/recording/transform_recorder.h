#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "toolkit/collections/hash_set_list.h"

namespace Quillmoor {

/// Keeps samples of its object's local position, rotation and scale at times its caller chooses, and plays them back
/// by blending the two samples around a time. A manager drives it.
class TransformRecorder final : public Engine::Behaviour {
public:
    /// One sample.
    struct Param {
        static void Describe(Engine::Fields<Param>& fields);
        /// Position, scale and time straight; the rotation along the shorter way. The share is kept within 0..1.
        static Param Lerp(const Param& from, const Param& to, float normalized);

        float time = 0;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale{1, 1, 1};
    };

    /// Told by a recorder on the same object when it starts to play in force mode.
    class IPlayEvent {
    public:
        virtual ~IPlayEvent() = default;
        virtual void StartPlay() = 0;
    };

    /// Drives many recorders at once.
    class Manager {
    public:
        /// False when it has it already.
        bool AddRecorder(TransformRecorder& recorder) { return _recorders.TryAdd(Engine::Ref(recorder)); }
        /// Takes every recorder on and below the root, and tells how many were new.
        int FindRecorders(const Engine::Transform& root, bool includeInactive);

        void Record(float time);
        /// In force mode, bodies become kinematic and animators, clip players and agents stop, for good.
        void StartPlay(bool forceMode);
        void Play(float time);
        void ClearHistory();
        /// Forgets the recorders; they keep their samples.
        void Format() { _recorders.Clear(); }

        const HashSetList<Engine::Ref<TransformRecorder>>& recorders() const { return _recorders; }

    private:
        HashSetList<Engine::Ref<TransformRecorder>> _recorders;
    };

    /// What a lookup found: the blend of the samples around the time, or the nearest end outside them.
    struct Lookup {
        bool found = false;
        Param param;
        int index = -1;
    };

    static void Describe(Engine::Fields<TransformRecorder>& fields);

    /// A recorder on the object and one on each active object of its tree, the object first: so the object gets two.
    static std::vector<Engine::Ref<TransformRecorder>> AddRecorderSelfAndChildren(Engine::Transform& transform);

    const std::vector<Param>& history() const { return _history; }

private:
    void Record(float time);
    void Clear();
    void StartPlay(bool forceMode);
    void Play(float time);
    void Apply(const Param& param);
    Lookup TryGetParam(float time, int index) const;

    std::vector<Param> _history;
    int _lastPlayIndex = 0;
};

} // namespace Quillmoor
