#pragma once

#include "game/characters/character.h"
#include "game/hud/ui.h"
#include "game/resources/resource_object.h"
#include "game/resources/stack_controller.h"
#include "game/stage/stage.h"
#include "support/finger.h"
#include "support/picture_test.h"

namespace VavuroVero {

inline constexpr int Money = 0;
inline constexpr int Gem = 10;
inline constexpr int Cake = 201;
inline constexpr int Garbage = 301;
inline constexpr int Box = 401;

/// The whole game, headless, with the local service clients: in a shipped shop, or on a small floor of shipped
/// templates.
class ShopTest : public Testing::PictureTest {
protected:
    void SetUp() override {}
    void Configure(Engine::Runtime& runtime) override;

    /// Starts the game and runs until the stage is assembled. A `save` is the record's JSON, which replaces the file.
    void OpenShop(std::string_view save = {}, std::string_view scene = "IvoryShop");
    /// A bare 40 x 40 floor with the player at the origin. `objects` are further children of the stage, and `settings`
    /// further fields of it, both as JSON without the brackets; `components` go beside the stage's.
    void OpenFloor(std::string_view objects, std::string_view settings = {}, std::string_view save = {},
                   std::string_view components = {});
    /// Quits without saving, and starts again from whatever is on disk.
    void Reopen() { OpenShop({}, std::string(_scene)); }

    Stage& stage() const { return *Engine::FindInScenes<Stage>(); }
    UI& ui() const { return *Engine::FindInScenes<UI>(); }
    Character& player() const { return *stage().playerCharacter(); }
    StackController& carried() const { return *player().TryGetStackController(); }
    int money() const { return player().GetResourceAmount(Money); }
    int gems() const { return player().GetResourceAmount(Gem); }

    /// The first object of that name, active or not, in or below `root` or else anywhere.
    static Engine::SceneObject& Named(std::string_view name, const Engine::Component* root = nullptr);
    template <class T>
    static T& Named(std::string_view name, const Engine::Component* root = nullptr) {
        return *Named(name, root).Find<T>();
    }
    static bool IsShown(const Engine::Component& component) { return component.gameObject().isActiveInHierarchy(); }
    /// The active items of that id, wherever they are, and those that lie still as places.
    static int CountItems(int id);
    /// Where the items of that id lie on the floor, whole or as places.
    static std::vector<Engine::Vector3> LyingItems(int id);

    /// Sets the player down there.
    void Put(const Engine::Vector3& position);
    void PutAt(std::string_view name, const Engine::Component* root = nullptr) {
        Put(Named(name, root).transform().position());
    }
    /// Drags the player there in a straight line, and lets go.
    void WalkTo(const Engine::Vector3& position);
    void Tap(const Engine::Component& control) { finger.Tap(control.gameObject()); }
    /// Piles new items on a stack, whatever its capacity.
    void Fill(StackController& stack, int id, int count) const;
    /// Delivers items to a building's receiving side at once.
    void Deliver(std::string_view building, int id, int count) const;
    /// Waits until an advertisement is loaded, taps the control, and watches to the end.
    void WatchAd(const Engine::Component& control);

    /// The record as it is on disk.
    StageData Saved() const;
    /// The arguments of the analytics events of that name so far.
    std::vector<std::string> Sent(std::string_view name);

    Testing::Finger finger;

private:
    std::string _scene;
};

} // namespace VavuroVero
