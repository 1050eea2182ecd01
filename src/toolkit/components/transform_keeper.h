#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "toolkit/components/prs.h"
#include "utils/sequence.h"

namespace Quillmoor {

/// Remembers the local poses of the objects below it, and tweens them back on request.
class TransformKeeper : public Engine::Behaviour {
public:
    static void Describe(Engine::Fields<TransformKeeper>& fields);

    /// The edit-time command "子改装を保存": replaces the records with the poses of the active objects below.
    void SaveChildren();

    /// One tween for each record whose object still exists, in record order.
    std::vector<Tween::Handle> Back(float duration, Ease ease);

    Utils::Sequence<Engine::Ref<Engine::Transform>> GetTransforms() const;

protected:
    class Record {
    public:
        static void Describe(Engine::Fields<Record>& fields);

        Record() = default;
        explicit Record(Engine::Transform& transform) : Record(transform, PRSExtensions::GetLocalPRS(transform)) {}
        Record(Engine::Ref<Engine::Transform> transform, const PRS& prs) : _transform(transform), _prs(prs) {}

        Engine::Ref<Engine::Transform> transform() const { return _transform; }
        const PRS& prs() const { return _prs; }

    private:
        Engine::Ref<Engine::Transform> _transform;
        PRS _prs;
    };

    std::vector<Record> _records;
};

} // namespace Quillmoor
