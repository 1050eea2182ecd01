/*
 * Keeps a pile of items in two lists. An item enters the reserved list first, which counts against
 * the capacity at once, and the landed list when its hop ends, or straight away if it does not
 * hop. Each list has its own column tops in the carry root's local space: the reserved ones tell a
 * hop where to end, the landed ones place the items. Ids and score follow the reserved list and
 * resources the landed one, so a change to either list has to carry them along. Landed items can
 * also be handed to instance drawers, one for each id.
 */
#include "game/resources/stack_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/shared.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/model_instances.h"
#include "engine/ui/canvas.h"
#include "game/characters/character.h"
#include "game/resources/resource_object.h"
#include "game/stage/extensions.h"
#include "game/stage/stage.h"

namespace VavuroVero {

using namespace Engine;

namespace {

/// How many items of a column are drawn together as one block, which is culled as one.
constexpr int LayersInABlock = 16;

} // namespace

void StackController::Describe(Fields<StackController>& fields) {
    fields.Add("_carryRoot", &StackController::_carryRoot);
    fields.Add("_carryBasePoint", &StackController::_carryBasePoint);
    fields.Add("_carryBasePoints", &StackController::_carryBasePoints);
    fields.Add("_maxStack", &StackController::_maxStack);
    fields.Add("_stackSound", &StackController::_stackSound);
    fields.Add("_pitchPerStack", &StackController::_pitchPerStack);
    fields.Add("_maxText", &StackController::_maxText);
}

// Without a stack sound no audio source is prepared, which is why TryWillStack tests for both
// before it plays.
void StackController::OnCreate() {
    if (_stackSound) Extensions::PrepareAudioSource(*this, _audioSource);
}

void StackController::OnUpdate() {
    // Fullness goes by reservations, so the text can show while the last items are still in the
    // air. The instance test comes first because IsMaxTextUnderPlayers reaches into the text's
    // object.
    if (_maxText.HasInstance()) _maxText.gameObject().SetActive(IsMaxStack() && !IsMaxTextUnderPlayers());
}

// Compares the screen rectangles of the two canvases, not of the texts. The player's own stack
// never yields, and with no player, no full player stack or no canvas the answer is false, so the
// text stays visible.
bool StackController::IsMaxTextUnderPlayers() const {
    const auto player = _stage && !IsPlayer() ? _stage->playerCharacter() : nullptr;
    const auto players = player ? player->TryGetStackController() : nullptr;
    if (!players || !players->IsMaxStack() || !players->_maxText.HasInstance()) return false;
    const auto own = _maxText.gameObject().FindInParents<Canvas>();
    const auto theirs = players->_maxText.gameObject().FindInParents<Canvas>();
    return own && theirs && ScreenRectOf(own->rectTransform()).Overlaps(ScreenRectOf(theirs->rectTransform()));
}

// Fullness is tested before the item's own score is added: with a limit of 10 and 9 reserved, an
// item of score 3 still gets in and brings the total to 12.
bool StackController::TryWillStack(StackableObject& stacked, Capacity capacity) {
    if (capacity == Capacity::Respect && IsMaxStack()) return false;
    if (_customStackCheck && !_customStackCheck(*this, stacked)) return false;
    // An item that already has a place here is refused. Its id is pushed right after it, empty for
    // an item without a resource, so that one index serves both lists.
    if (!_reservedList.TryAdd(stacked)) return false;
    const auto item = stacked.TryGetResourceObject();
    _reservedIds.push_back(item ? std::optional(item->id()) : std::nullopt);

    stacked.WillStack(*this);
    AlignNewest(true);
    if (_soundEnable && _audioSource && _stackSound) {
        // The count includes this item: at 0.05 a step, the third plays at a pitch of 1.15.
        _audioSource->SetPitch(_pitchPerStack * static_cast<float>(_reservedList.Count()) + 1);
        _audioSource->PlayOneShot(_stackSound);
    }
    onWillStackEvent(*this, stacked);
    return true;
}

// Aims at the column reserved last, so call it after the item's own reservation and before another
// one. That top already includes the item's height.
Tween::Sequence StackController::PlayStack(StackableObject& stacked) {
    const auto hop = stacked.PlayStack(GetSimulatedStackTopPosition(), 2, 0.1f);
    // The landing is a step of the sequence itself, so it has run by the time a caller's
    // OnComplete does, as TryOfferWithHop needs.
    return hop.Append(Tween::Delay(0, [this, item = Ref(stacked)] { CompleteStack(*item); }).SetTarget(this));
}

void StackController::CompleteStack(StackableObject& stacked) {
    // A second landing of the same item stops here, before resources or listeners hear of it.
    if (!_stackedList.TryAdd(stacked)) return;
    if (const auto resource = stacked.TryGetResourceObject()) _resources.emplace_back(resource);
    // The parent is set before aligning, because the tops are positions local to the carry root.
    stacked.transform().SetParent(carryRoot());
    stacked.Stack();
    AlignNewest(false);
    DrawTogetherFrom(Count() - 1);
    onStackEvent(*this, stacked);
}

bool StackController::TryStack(StackableObject& stacked, Capacity capacity) {
    if (!TryWillStack(stacked, capacity)) return false;
    CompleteStack(stacked);
    return true;
}

bool StackController::TryStack(ResourceObject& item, Capacity capacity) {
    const auto stackable = item.TryGetStackableObject();
    return stackable && TryStack(*stackable, capacity);
}

Tween::Sequence StackController::TryStackWithHop(StackableObject& stacked, Capacity capacity) {
    return TryWillStack(stacked, capacity) ? PlayStack(stacked) : Tween::Sequence();
}

Tween::Sequence StackController::TryStackWithHop(ResourceObject& item, Capacity capacity) {
    const auto stackable = item.TryGetStackableObject();
    return stackable ? TryStackWithHop(*stackable, capacity) : Tween::Sequence();
}

bool StackController::TryOfferWithHop(ResourceObject& item, Capacity capacity, float pickableDelay) {
    const Tween::Sequence hop = TryStackWithHop(item, capacity);
    hop.OnComplete([this, landed = Ref(item), pickableDelay] { landed->ToPickableAfterStacked(this, pickableDelay); });
    return hop.isActive();
}

// Ids that yield no item do not make the result false; a refused item or a full stack does. Under
// Respect a full stack ends the loop before another item is requested.
bool StackController::Restore(std::span<const int> ids, const std::function<void(ResourceObject&)>& onStacked,
                              Capacity capacity) {
    const Muted muted(this);
    bool isWhole = true;
    for (const int id : ids) {
        if (capacity == Capacity::Respect && IsMaxStack()) return false;
        const auto item = _stage->GetResourceObject(id);
        if (!item) continue;
        if (!TryStack(*item, capacity)) {
            isWhole = false;
            item->Hide();
            continue;
        }
        item->ToFinishedProduct(*_stage);
        if (onStacked) onStacked(*item);
    }
    return isWhole;
}

bool StackController::RestoreAndOffer(std::span<const int> ids, Capacity capacity) {
    return Restore(
        ids, [this](ResourceObject& item) { item.ToPickableAfterStacked(this); }, capacity);
}

void StackController::Remove(StackableObject& carriableObject, bool withoutAlign) {
    // Those above it move down into new places.
    const int landed = _stackedList.IndexOf(carriableObject);
    if (!_stackedList.Remove(carriableObject)) return;
    // Both are erased at the same index, or every later id would belong to the wrong item.
    if (const int reserved = _reservedList.IndexOf(carriableObject); reserved >= 0) {
        _reservedList.RemoveAt(reserved);
        _reservedIds.erase(_reservedIds.begin() + reserved);
    }
    std::erase(_resources, Ref<IResource>(carriableObject.TryGetResourceObject()));
    if (const auto renderer = carriableObject.renderer(); renderer && renderer->shownBy())
        renderer->shownBy()->LetGo(*renderer);
    carriableObject.Remove();
    carriableObject.transform().SetParent(_stage ? &_stage->transform() : nullptr);
    // Reservations are measured anew even without the landed alignment, since this also recomputes
    // the score that IsMaxStack reads.
    Align(true);
    if (!withoutAlign) {
        Align(false);
        // Every later item has moved down one index, and so perhaps to another column or block:
        // with two columns, index 5 becomes 4 and goes from column 1 to column 0.
        DrawTogetherFrom(landed);
    }
    onRemoveStackEvent(*this, carriableObject);
}

void StackController::Consume(IResource& resource) {
    const auto* item = dynamic_cast<ResourceObject*>(&resource);
    if (item && item->TryGetStackableObject()) Remove(*item->TryGetStackableObject());
}

void StackController::OnRemoveFromStage() {
    // Each pass shortens the landed list, and TryGetLast gives null once it is empty, which ends
    // the loop.
    while (const auto top = TryGetLast()) {
        Remove(*top, true);
        top->gameObject().SetActive(false);
    }
}

Ref<StackableObject> StackController::TryGetStack(int index) const {
    return index >= 0 && index < Count() ? _stackedList[index] : nullptr;
}

// Searches back from the newest landing, which with several columns need not be the highest item.
// The index found is one that TryGetStack accepts.
std::optional<StackController::Found> StackController::TryGetResourceFromTop(int resourceId) const {
    for (int index = Count() - 1; index >= 0; --index) {
        const auto item = _stackedList[index]->TryGetResourceObject();
        if (item && item->id() == resourceId) return Found{item, index};
    }
    return std::nullopt;
}

std::vector<int> StackController::GetReservedResourceIds() const {
    std::vector<int> ids;
    ids.reserve(_reservedIds.size());
    for (const std::optional<int> id : _reservedIds) {
        if (id) ids.push_back(*id);
    }
    return ids;
}

Vector3 StackController::GetSimulatedStackTopPosition() const {
    if (_reservedList.empty()) return carryRoot().TransformPoint(basePoints().front());
    // The last of five items over two columns is in column (5 - 1) % 2 = 0.
    return carryRoot().TransformPoint(_simuletedLocalStackTops[(_reservedList.size() - 1) % basePoints().size()]);
}

Vector3 StackController::CalculateStackPointsCenter() const {
    Vector3 sum;
    for (const Vector3& point : basePoints()) sum += point;
    return transform().position() + sum / static_cast<float>(basePoints().size());
}

void StackController::DrawGizmos() const {
    DebugLines& lines = Shared<DebugLines>();
    lines.gizmoColor = Colors::Red;
    for (const Vector3& point : basePoints()) lines.DrawGizmoSphere(carryRoot().TransformPoint(point), 0.1f);
}

// Never empty, so callers may divide by its size, take a remainder by it or read its front.
std::span<const Vector3> StackController::basePoints() const {
    return _carryBasePoints.empty() ? std::span(&_carryBasePoint, 1) : std::span(_carryBasePoints);
}

// Rebuilds the tops from the base points, dealing items to the columns in turn. Each item is
// placed at its column's top before its height raises it: with two columns, the third item stands
// on the first.
void StackController::Align(bool isSimulate) {
    std::vector<Vector3>& tops = isSimulate ? _simuletedLocalStackTops : _currentLocalStackTops;
    tops.assign(basePoints().begin(), basePoints().end());
    float score = 0;
    size_t column = 0;
    for (const auto& item : isSimulate ? GetReservedStacks() : GetStacks()) {
        // An item that is in its place is left alone, so that physics sees it rest.
        Transform& place = item->transform();
        if (!isSimulate && place.localPosition() != tops[column]) place.SetLocalPosition(tops[column]);
        tops[column].y += item->stackedBounds().size.y;
        score += item->stackScore();
        if (++column == tops.size()) column = 0;
    }
    if (isSimulate) _reservedScore = score;
}

void StackController::AlignNewest(bool isSimulate) {
    std::vector<Vector3>& tops = isSimulate ? _simuletedLocalStackTops : _currentLocalStackTops;
    const auto& items = isSimulate ? GetReservedStacks() : GetStacks();
    // Tops not yet measured for these columns cannot be extended. Align then counts the newest
    // item too, so going on would add its height twice.
    if (tops.size() != basePoints().size() || items.empty()) {
        Align(isSimulate);
        return;
    }
    const size_t column = (items.size() - 1) % tops.size();
    const auto& item = items.back();
    if (!isSimulate) {
        Transform& place = item->transform();
        if (place.localPosition() != tops[column]) place.SetLocalPosition(tops[column]);
    }
    tops[column].y += item->stackedBounds().size.y;
    if (isSimulate) _reservedScore += item->stackScore();
}

void StackController::DrawTogetherFrom(int first) {
    if (!_isDrawnTogether) return;
    const auto columns = static_cast<int>(basePoints().size());
    for (int index = std::max(first, 0); index < Count(); ++index) {
        const Ref<StackableObject>& item = _stackedList[index];
        const auto resource = item->TryGetResourceObject();
        const auto renderer = item->renderer();
        // Skipped items stay with their own renderer.
        if (!resource || !renderer || !renderer->isRunning()) continue;
        Ref<ModelInstances>& drawer = _drawers[resource->id()];
        // A drawer is made when the first item of its id is handed over, and takes its layer and
        // look from that item's renderer.
        if (!drawer) {
            const auto drawn = SceneObject::Create(fmt::format("Drawn {}", resource->id()), transform());
            // Cameras that leave the items out leave these out too.
            drawn->SetLayer(renderer->gameObject().layer());
            drawn->Add<ModelRenderer>([&](ModelRenderer& look) { look.ShowAs(*renderer); });
            drawer = drawn->Add<ModelInstances>();
            drawer->SetLook(drawn->Find<ModelRenderer>());
        }
        const int column = index % columns;
        const int layers = index / columns / LayersInABlock;
        // The column fills the high 32 bits and the block the low ones. With two columns, index 37
        // is in column 1 at layer 18, so in block 18 / 16 = 1.
        drawer->Take(static_cast<ModelInstances::BlockKey>(column) << 32 | layers, *renderer);
    }
}

} // namespace VavuroVero
