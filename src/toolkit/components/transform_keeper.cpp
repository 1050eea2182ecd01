/*
 * Takes a snapshot of the local poses of the transforms below an object, and later starts tweens
 * back to it. `SaveChildren` fills the records, which are also described as a field, and `Back`
 * and `GetTransforms` read them without changing them.
 */
#include "toolkit/components/transform_keeper.h"

#include "engine/content/fields.h"

namespace Quillmoor {
using namespace Engine;

void TransformKeeper::Describe(Fields<TransformKeeper>& fields) {
    fields.Add("_records", &TransformKeeper::_records);
    fields.Method("SaveChildren", &TransformKeeper::SaveChildren);
}

void TransformKeeper::Record::Describe(Fields<Record>& fields) {
    fields.Add("_transform", &Record::_transform);
    fields.Add("_prs", &Record::_prs);
}

void TransformKeeper::SaveChildren() {
    _records.clear();
    for (const Ref<Transform>& each : FindAllInChildren<Transform>()) {
        if (each != &transform()) _records.emplace_back(*each);
    }
}

std::vector<Tween::Handle> TransformKeeper::Back(float duration, Ease ease) {
    std::vector<Tween::Handle> tweens;
    for (const Record& record : _records) {
        // A recorded object may be gone by now, so the result can be shorter than the records:
        // five records with two objects gone give three tweens.
        if (!record.transform()) continue;
        tweens.push_back(PRSExtensions::DOLocalPRS(*record.transform(), record.prs(), duration).SetEase(ease));
    }
    return tweens;
}

Utils::Sequence<Ref<Transform>> TransformKeeper::GetTransforms() const {
    return Utils::Sequence<Ref<Transform>>([keeper = Ref(this)]() -> Utils::Walk<Ref<Transform>> {
        // Walks a copy, so that a `SaveChildren` during the walk cannot invalidate the loop.
        // Unlike `Back`, it does not skip records whose object is gone.
        const std::vector<Record> records = keeper->_records;
        for (const Record& record : records) co_yield record.transform();
    });
}

} // namespace Quillmoor
