/*
 * Times two repeated jobs: handing out a pooled item and saving a dictionary as encrypted JSON.
 * The setup stays before each timed loop, and PoolHandOut also reports allocations per iteration
 * from the difference of a running count.
 */
#include "engine/content/type_info.h"
#include "harness.h"
#include "toolkit/collections/serializable_dictionary.h"
#include "toolkit/pools/active_pooling_container_prefab_bundle.h"
#include "toolkit/save/save_file.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Quillmoor;

/// The worst case: the one free item is the pool's last, and has been lent to another parent.
void PoolHandOut(benchmark::State& state) {
    EmptyWorld world;
    const Ref<Transform> prefab = SceneObject::Create("Item")->transform();
    const Ref<Transform> stack = SceneObject::Create("Stack")->transform();
    ActivePoolingContainerPrefabBundle pools(SceneObject::Create("Stage")->transform());
    const auto borrow = [&] {
        const Ref<Transform> item = pools.GetOrInstantiate(prefab);
        item->SetParent(stack);
        item->gameObject().SetActive(false);
    };
    // These items are not switched off again, so with Arg(1000) a thousand busy ones come before
    // the borrowed one; with Arg(0) it is alone.
    for (int i = 0; i < state.range(); ++i) pools.GetOrInstantiate(prefab);
    // One round goes uncounted, so that creating the item stays out of the figures.
    borrow();

    const std::size_t before = AllocationCount();
    for (auto _ : state) borrow();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(PoolHandOut)->Arg(0)->Arg(1000);

void EncryptedSave(benchmark::State& state) {
    EmptyWorld world;
    SerializableDictionary<int, int> record;
    for (int i = 0; i < state.range(); ++i) record.Add(i, i);
    const std::string path = SaveFile::GeneratePathByPersistent("Stage");
    for (auto _ : state) SaveFile::Save(SaveFile::ToJson(record), path, true);
}
// Real time also covers waiting, which the CPU time of the main thread would leave out.
BENCHMARK(EncryptedSave)->Arg(200)->UseRealTime();

} // namespace
} // namespace Bench
