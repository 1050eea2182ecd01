/*
 * Keeps a pool of real buttons behind calls that ask for their button afresh in each frame. Button
 * takes the next slot and reports a click that the slot's handler has recorded for the same area.
 * EndFrame hides the slots left over, starts the count again and drops unclaimed clicks, so it
 * must follow the last Button call of the frame.
 */
#include "engine/ui/immediate.h"

#include "engine/content/type_info.h"
#include "engine/core/shared.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine::Immediate {
namespace {

constexpr int TopmostOrder = 32767;
/// In pixels.
constexpr float Margin = 2;

/// The nth button of each frame is shown by the nth of these.
struct Slot {
    Ref<Image> image;
    Ref<Label> label;
};

struct Board {
    Ref<Canvas> canvas;
    std::vector<Slot> slots;
    size_t usedCount = 0;
    /// By place, so that a click stays with its button when the list changes.
    std::vector<Rect> clickedAreas;

    Slot Take() {
        if (!canvas) MakeCanvas();
        if (usedCount == slots.size()) slots.push_back(MakeSlot());
        return slots[usedCount++];
    }

    void MakeCanvas() {
        canvas = SceneObject::Create("ImmediateButtons")->Add<Canvas>([](Canvas& made) {
            made.sortingOrder = TopmostOrder;
            made.referenceSize = {};
        });
        Scenes::KeepAcrossLoads(canvas->gameObject());
        // The old slots belonged to the lost canvas. The count goes back with them, or Take would
        // index past the empty list.
        slots.clear();
        usedCount = 0;
    }

    Slot MakeSlot() {
        const auto image = SceneObject::Create("Button", canvas->transform())->Add<Image>();
        image->SetRadius(4 * Margin);
        image->rectTransform().SetAnchors({0, 1}, {0, 1});
        image->rectTransform().SetPivot({0, 1});
        // The handler keeps the board's address, so the board must stay where it is while the
        // button lives.
        image->gameObject().Add<Engine::Button>()->onClick.Add(
            [this, image] { clickedAreas.push_back(AreaOf(*image)); });
        return {image, SceneObject::Create("Label", image->transform())->Add<Label>()};
    }

    static Rect AreaOf(const Image& image) {
        return {image.rectTransform().anchoredPosition(), image.rectTransform().sizeDelta()};
    }
};

} // namespace

bool Button(const Rect& area, std::string_view label, const ButtonStyle& style) {
    if (!Math::IsFinite(area.position) || !Math::IsFinite(area.size)) return false;
    Board& board = Shared<Board>();
    const Slot slot = board.Take();
    slot.image->gameObject().SetActive(true);
    slot.image->SetColor(style.color);
    // The area's y runs down and the anchored y up: an area at (10, 20) lands at (12, -22) with
    // its margin.
    slot.image->rectTransform().SetAnchoredPosition((area.position + Margin) * Vector2(1, -1));
    slot.image->rectTransform().SetSizeDelta(area.size - 2 * Margin);
    slot.label->SetText(label);
    slot.label->SetFontSize(static_cast<float>(style.fontSize));
    slot.label->SetColor(style.textColor);
    // Compares the area just set, so it must come after the position and size. Clicks on the same
    // area within a frame count as one.
    return std::erase(board.clickedAreas, Board::AreaOf(*slot.image)) > 0;
}

void EndFrame() {
    Board& board = Shared<Board>();
    // With 3 of 5 slots used, hides 3 and 4.
    for (size_t i = std::exchange(board.usedCount, 0); i < board.slots.size(); ++i) {
        if (board.slots[i].image) board.slots[i].image->gameObject().SetActive(false);
    }
    board.clickedAreas.clear();
}

} // namespace Engine::Immediate
