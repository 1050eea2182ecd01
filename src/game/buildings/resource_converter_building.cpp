/*
 * Turns a recipe's inputs into one product at a time. OnUpdate restores the saved contents once,
 * counts down the interval and then starts CoGenerate, which grows the product, uses up the inputs
 * and offers the result to the output pile. Inputs are either objects on a source stack or,
 * without such a stack, plain counts in _currentResources, and most methods branch on that. Where
 * there is a worker area, production pauses between steps while nobody is in it.
 */
#include "game/buildings/resource_converter_building.h"

#include <utility>

#include "engine/core/log.h"
#include "game/buildings/character_count_area.h"
#include "game/hud/icon_pin.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

namespace {

constexpr std::string_view CannotStack = "なぜかスタックができないです。";
constexpr std::string_view NotStackable = "この分岐に入るのは何かが間違っている気がする。";

} // namespace

void ReplaceableResourceConverterBuilding::Replace(IReplaceableBuilding&) {
    throw std::logic_error("Replacing a converter is not implemented.");
}

void ResourceConverterBuilding::Describe(Fields<ResourceConverterBuilding>& fields) {
    fields.Inherit<Producer>();
    fields.Add("_sourceStackController", &ResourceConverterBuilding::_sourceStackController);
    fields.Add("_generateingPosition", &ResourceConverterBuilding::_generateingPosition);
    fields.Add("_generatedStackController", &ResourceConverterBuilding::_generatedStackController);
    fields.Add("_workerArea", &ResourceConverterBuilding::_workerArea);
}

void ResourceConverterBuilding::Init(Stage& stage) {
    Producer::Init(stage);
    if (_sourceStackController) {
        _sourceStackController->Init(stage, nullptr);
        _iconPin = IconPin::OverStack(*this, *_sourceStackController, _requiredResources);
    }
    _generatedStackController->Init(stage, nullptr);
    // Only kept here; the first OnUpdate puts it on the stacks.
    _initData = stage.TryGetData(*this);
}

void ResourceConverterBuilding::SetUpgradeData(const BuildingOptionData* upgradeData) {
    Producer::SetUpgradeData(upgradeData);
    UpdateOperator(upgradeData, _workerArea, _cashierStaff);
}

ConverterData ResourceConverterBuilding::GetData() const {
    // Until the saved contents are restored the stacks do not hold them, so a save made this early
    // passes the old data on.
    if (_initData) return *_initData;
    return {_sourceStackController ? _sourceStackController->GetResourceIds() : ToIds(_currentResources),
            _generatedStackController->GetReservedResourceIds()};
}

void ResourceConverterBuilding::OnUpdate() {
    if (const auto data = std::exchange(_initData, std::nullopt)) Restore(*data);
    if (_production) return;

    if (_remainNextGenerateTime > 0) {
        _remainNextGenerateTime -= Time::deltaTime();
    } else {
        // Reset before the attempt, so one that ends at once for lack of inputs, room or a worker
        // is repeated only after another full interval. The clock stands still while a production
        // runs.
        _remainNextGenerateTime = _finalInterval;
        _production = Run(CoGenerate());
    }
    UpdateIconPin();
}

void ResourceConverterBuilding::Restore(const Data& data) {
    bool isWhole = true;
    if (_sourceStackController) {
        // Units that were in the air when the stack filled up lie above its capacity.
        constexpr int MostInTheAir = 16;
        const int capacity = _sourceStackController->maxStack();
        // The limit is raised for the restoring only: with a capacity of 20, up to 36 saved inputs
        // fit, and later arrivals meet the limit of 20 again.
        _sourceStackController->SetMaxStack(SaturatingSum(capacity, MostInTheAir));
        // The result is kept and tested last, so the products are restored even if some inputs
        // were not.
        isWhole = _sourceStackController->Restore(data.sourceResourceIds);
        _sourceStackController->SetMaxStack(capacity);
    } else {
        _currentResources.Clear();
        // Counts are saved as repeated ids, so three units of id 5 come back from 5, 5, 5.
        for (const int id : data.sourceResourceIds) AddAmount(_currentResources, id, 1);
    }
    // What staff put back may have piled it beyond its capacity.
    if (!_generatedStackController->RestoreAndOffer(data.generatedResourceIds, Capacity::Ignore) || !isWhole)
        Log::Error(CannotStack);
}

void ResourceConverterBuilding::UpdateIconPin() {
    if (_iconPin) _iconPin->ShowWhileEmpty(*_sourceStackController);
}

bool ResourceConverterBuilding::IsEnoughResource() const {
    // An empty recipe passes, so free production is never short of inputs.
    return std::ranges::all_of(_requiredResources,
                               [&](const auto& required) { return CountResource(required.key) >= required.value; });
}

int ResourceConverterBuilding::CountResource(int id) const {
    if (!_sourceStackController) return AmountOf(_currentResources, id);
    const auto hasId = [id](const auto& resource) { return resource->id() == id; };
    return static_cast<int>(std::ranges::count_if(_sourceStackController->GetResources(), hasId));
}

bool ResourceConverterBuilding::CheckWorker() const { return !_workerArea || _workerArea->IsInCharacters(); }

Routine ResourceConverterBuilding::CoGenerate() {
    // Inputs, room and worker are checked before the product is made, so a refused attempt leaves
    // nothing to clean up.
    if (ShouldAbortOperation() || !CheckWorker()) co_return;
    const auto product = _stage->GetResourceObject(_resourceObjectId);
    if (!product) co_return;

    Transform& growing = product->transform();
    growing.SetPosition(transform().TransformPoint(_generateingPosition));
    product->SetPickable(false);
    co_await Tween::Scale(growing, growing.localScale(), 0.35f).From(Vector3()).SetEase(Ease::OutBack);

    co_await CoWaitForWorker();
    if (_sourceStackController) {
        co_await CoUseStackedInputs(product);
    } else {
        // A negative amount takes the inputs out: 5 held and 3 required leave 2.
        for (const auto& [id, amount] : _requiredResources) AddAmount(_currentResources, id, -amount);
    }

    co_await CoWaitForWorker();
    // It was begun with room on the pile, which a staff member putting back what nobody took may have filled since.
    if (!_generatedStackController->TryOfferWithHop(*product, Capacity::Ignore, 0.25f)) {
        Log::Error(product->TryGetStackableObject() ? CannotStack : NotStackable);
    }
}

Routine ResourceConverterBuilding::CoWaitForWorker() {
    co_await Until([this] { return CheckWorker(); });
}

// The product is taken by value because the coroutine suspends and needs its own handle when it
// resumes.
Routine ResourceConverterBuilding::CoUseStackedInputs(Ref<ResourceObject> product) {
    // A copy of the recipe is counted down to zero. An input is subtracted as soon as it is
    // chosen, and if none is found the search is repeated on the next frame.
    Amounts remaining = _requiredResources;
    while (TotalOf(remaining) > 0) {
        co_await CoWaitForWorker();
        if (const auto input = FindTopmostInput(remaining)) {
            AddAmount(remaining, input->id(), -1);
            _sourceStackController->Consume(*input);
            co_await CoMoveInto(input, product);
        }
        co_await NextFrame();
    }
}

Ref<ResourceObject> ResourceConverterBuilding::FindTopmostInput(const Amounts& remaining) const {
    // Starting at -1 lets an input at index 0 win. If two needed ids are found at 3 and 5, the one
    // at 5 is taken. Ids that are already used up are passed over, and null means that nothing
    // fits.
    StackController::Found topmost{nullptr, -1};
    for (const auto& [id, amount] : remaining) {
        const auto found = _sourceStackController->TryGetResourceFromTop(id);
        if (amount > 0 && found && found->index > topmost.index) topmost = *found;
    }
    return topmost.resourceObject;
}

Routine ResourceConverterBuilding::CoMoveInto(Ref<ResourceObject> input, Ref<ResourceObject> product) {
    if (const auto box = product->TryGetStackController()) {
        box->Init(*_stage, nullptr);
        // Room for the whole recipe: two of one input and one of another make 3.
        box->SetMaxStack(TotalOf(_requiredResources));
        if (const Tween::Sequence hop = box->TryStackWithHop(*input)) {
            co_await hop;
            // Leaves before the input is hidden, since it stays visible in the box. An input that
            // hops into a product without a stack, or that the box refuses, is switched off below.
            co_return;
        }
        Log::Error(CannotStack);
    } else {
        co_await Hop(input->transform(), product->transform().position(), 0.1f, 1);
    }
    input->gameObject().SetActive(false);
}

bool ResourceConverterBuilding::CanReceive(int resourceId) const {
    if (AmountOf(_requiredResources, resourceId) <= 0) return false;
    // An input that the recipe is short of is always welcome, or a stack full of the others would stop it for good.
    return !_sourceStackController || !_sourceStackController->IsMaxStack() ||
           CountResource(resourceId) < AmountOf(_requiredResources, resourceId);
}

Vector3 ResourceConverterBuilding::GetReceivePosition(IResource&) const {
    return _sourceStackController ? _sourceStackController->GetSimulatedStackTopPosition() : transform().position();
}

void ResourceConverterBuilding::CompleteReceive(IResource& resource) {
    if (!_sourceStackController) {
        AddAmount(_currentResources, resource.id(), 1);
        HideIfBehaviour(resource);
        return;
    }
    auto* item = dynamic_cast<ResourceObject*>(&resource);
    // Capacity is ignored because CanReceive may have accepted the item for a stack that was
    // already full.
    if (item && _sourceStackController->TryStack(*item, Capacity::Ignore)) {
        onReceiveResourceEvent(resource);
    } else {
        HideIfBehaviour(resource);
    }
}

bool ResourceConverterBuilding::ShouldOperate(const Character& staff) const {
    // The area must be empty or hold nobody but this staff member, so two do not run the same
    // converter.
    return _workerArea && !ShouldAbortOperation() && _workerArea->IsFreeFor(staff);
}

bool ResourceConverterBuilding::ShouldAbortOperation() const {
    // CoGenerate uses the same test to begin, so staff are not called to a converter that could
    // not start.
    return !IsEnoughResource() || _generatedStackController->IsMaxStack();
}

bool ResourceConverterBuilding::CanTake() const { return _generatedStackController->HasStack(); }

bool ResourceConverterBuilding::TryTakeBack(ResourceObject& item) {
    // Items put back may pile up past the limit; no new production begins while the pile counts as
    // full.
    return _generatedStackController->TryOfferWithHop(item, Capacity::Ignore);
}

Vector3 ResourceConverterBuilding::GetDestination() const {
    return (_sourceStackController ? _sourceStackController->transform() : transform()).position();
}

Vector3 ResourceConverterBuilding::operatePosition() const {
    // A converter without a worker area gives its own position.
    return (_workerArea ? _workerArea->transform() : transform()).position();
}

Vector3 ResourceConverterBuilding::takePosition() const { return _generatedStackController->transform().position(); }

} // namespace VavuroVero
