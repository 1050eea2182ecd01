/*
 * Drives the whole game from a test: it boots the application, puts a saved record and a scene in
 * place, and then moves the player, the items and the buildings while frames run. OpenShop does
 * the actual start; OpenFloor first writes a scene of its own and then goes through it, as Reopen
 * does with the record left on disk. The scene name kept in _scene also names the save file, so
 * Saved reads the record of the scene that was opened last. A stage has to be open before the
 * helpers that look up the stage, the player or a named object can be used.
 */
#include "game/shop_test.h"

#include <sstream>

#include "app/application.h"
#include "engine/content/record.h"
#include "engine/graphics/screen.h"
#include "engine/storage/background_writes.h"
#include "engine/storage/files.h"
#include "game/boot/core.h"
#include "game/resources/resource_receiver.h"
#include "game/resources/resting_items.h"
#include "platform/services/local_services.h"
#include "services/hub/system_service.h"
#include "toolkit/save/save_file.h"

namespace VavuroVero {

using namespace Engine;

void ShopTest::Configure(Runtime& runtime) {
    PictureTest::Configure(runtime);
    App::RegisterAll(runtime.registry());
    Platform::ProvideLocalServices(runtime);
}

void ShopTest::OpenShop(std::string_view save, std::string_view scene) {
    // The old game goes first, because a stage that still ran would save into the same file and
    // replace the record written below.
    Quit();
    // Reopen passes a temporary copy of _scene, so the view does not point into the string that is
    // assigned here.
    _scene = scene;
    // An empty save leaves the file alone, which Reopen relies on. The text "{}" is not empty and
    // replaces the file with a record that sets nothing.
    if (!save.empty()) dataFolder.Write("Stage_" + _scene, save);
    Launch(scene);
    RunFrames(1);
    // The search for the stage comes first, since stage() dereferences its result. A failed
    // assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(FindInScenes<Stage>() && stage().playerCharacter());
}

void ShopTest::OpenFloor(std::string_view objects, std::string_view settings, std::string_view save,
                         std::string_view components) {
    // The floor is a template that holds the defaults, and the scene written after it places that
    // template and lays the caller's JSON over it.
    WriteContent("Test/Floor.json", R"({
        "name": "Stage",
        "components": {"NavSurface": {"layers": ["Default", "Ground"]}, "Stage": {
            "_themeName": "DefaultTheme", "_productName": "Cake", "_initialResources": {"0": 0, "10": 0},
            "_customerPrefabLists": {"Type0": ["@Prefabs/Characters/Customer"], "Type1": ["@Prefabs/Characters/Car"]},
            "_exitPositionLists": {"Type0": [[-15, 0, -15]], "Type1": [[15, 0, -15]]},
            "_staffPrefabs": ["@Prefabs/Characters/Staff"], "_cashierPrefabs": ["@Prefabs/Characters/Cashier"],
            "_staffAppearLocalPosition": [0, 0, 3], "_sleepActionSpot": "SleepSpot",
            "_temporaryRewardAreaPrefab": "@Prefabs/Spots/RewardArea"}},
        "children": [
            {"name": "Ground", "layer": "Ground", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}},
            {"name": "Player", "template": "Prefabs/Characters/Player"},
            {"name": "SleepSpot", "template": "Prefabs/Spots/SleepSpot"}]})");
    // The four slots take the settings, a comma, the components and the objects, in that order.
    // The comma appears only when there are components, so that the JSON stays valid without them.
    // Doubled braces come out as single ones.
    WriteContent("Scenes/Floor.json", fmt::format(R"({{"objects": [
        {{"template": "Test/Floor", "components": {{"Stage": {{{}}}{}{}}}, "children": [{}]}},
        {{"template": "Prefabs/Shop/Camera"}}, {{"template": "Prefabs/Shop/Sun"}}]}})",
                                                  settings, components.empty() ? "" : ",", components, objects));
    // An empty save turns into "{}" here, so a new floor does not pick up the record of an earlier
    // floor under the same scene name.
    OpenShop(save.empty() ? "{}" : save, "Floor");
}

SceneObject& ShopTest::Named(std::string_view name, const Component* root) {
    // Inactive objects are searched too, because sites keep their buildings switched off until
    // they are paid.
    for (const auto& each :
         root ? root->FindAllInChildren<Transform>(Include::Inactive) : FindAllInScenes<Transform>(Include::Inactive)) {
        if (each->name() == name) return each->gameObject();
    }
    // Throwing instead of returning null lets callers use the reference unchecked, and the message
    // names what was misspelt or absent.
    throw std::invalid_argument("Nothing is named " + std::string(name));
}

int ShopTest::CountItems(int id) {
    // An item exists either as an object in the scene or as a mere place in the stage's resting
    // items, so the total is the sum of both.
    const auto isOfId = [&](const auto& item) { return item->id() == id; };
    return static_cast<int>(std::ranges::count_if(FindAllInScenes<ResourceObject>(), isOfId) +
                            FindInScenes<Stage>()->restingItems().Count(id));
}

std::vector<Vector3> ShopTest::LyingItems(int id) {
    std::vector<Vector3> lying;
    const auto& stage = *FindInScenes<Stage>();
    for (const auto& item : FindAllInScenes<ResourceObject>()) {
        // The parent test leaves out items that hang below something other than the stage itself,
        // such as those on a stack.
        if (item->id() == id && item->isLoose() && item->transform().parent() == &stage.transform())
            lying.push_back(item->transform().position());
    }
    stage.restingItems().ForEach([&](int placed, const Vector3& position) {
        if (placed == id) lying.push_back(position);
    });
    return lying;
}

void ShopTest::Put(const Vector3& position) {
    player().transform().SetPosition(Math::Flattened(position));
    RunFrames(3);
}

void ShopTest::WalkTo(const Vector3& position) {
    // The finger goes down at half the width and six tenths of the height of the screen, and
    // steers by its offset from there.
    const Vector2 anchor = Vector2(Screen::size()) * Vector2(0.5f, 0.6f);
    const auto way = [&] { return Math::Flattened(position - player().transform().position()); };
    finger.Press(anchor);
    // The remaining way is worked out anew in each pass, so the steering corrects itself. The
    // limit of 600 passes ends a walk that is blocked, and the 0.2 bound also keeps normalize from
    // meeting a zero vector.
    for (int frame = 0; frame < 600 && glm::length(way()) > 0.2f; ++frame) {
        // The wobble keeps drag events coming, so that steering resumes after a camera focus.
        const Vector3 heading = glm::normalize(way()) * (60.0f + static_cast<float>(frame % 2));
        // World x and z become screen x and y, at a distance of 60 or 61 from the anchor in turn.
        finger.Move(anchor + Vector2(heading.x, heading.z));
    }
    finger.Release();
    // The bound is wider than the 0.2 that ends the loop, which leaves room for drift after the
    // release.
    EXPECT_LT(glm::length(way()), 0.5f) << "on the way to " << testing::PrintToString(position);
}

// The first refusal ends this helper only, so a test that needs the full count must check it.
void ShopTest::Fill(StackController& stack, int id, int count) const {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(stack.TryStack(*stage().GetResourceObject(id), Capacity::Ignore));
}

void ShopTest::Deliver(std::string_view building, int id, int count) const {
    auto& receiver = Named<IResourceReceiver>(building);
    // Both halves of a delivery follow each other with no frame between them, so no worker or
    // player takes part.
    for (int i = 0; i < count; ++i) {
        receiver.Receive(id);
        receiver.CompleteReceive(*stage().GetResourceObject(id));
    }
}

void ShopTest::WatchAd(const Component& control) {
    // The tap can only open an advertisement that is ready, so this wait has to come before it.
    ASSERT_TRUE(RunUntil([] { return Core::instance()->systemService()->RewardedReady(); }));
    Tap(control);
    ASSERT_TRUE(Core::instance()->isShowingRewardedAd());
    ASSERT_TRUE(RunUntil([] { return !Core::instance()->isShowingRewardedAd(); }));
}

StageData ShopTest::Saved() const {
    // value() throws when nothing could be loaded, which fails the test at this point.
    return Quillmoor::SaveFile::Load<StageData>(dataFolder / ("Stage_" + _scene)).value();
}

std::vector<std::string> ShopTest::Sent(std::string_view name) {
    // Events wait in a queue, and leave a few at a time.
    RunFor(3);
    // Files are written in the background, so the pending writes must land before the log is read.
    Files::WaitForAll();
    std::vector<std::string> arguments;
    // An absent log counts as empty text and gives an empty result.
    std::istringstream lines(Files::Read(dataFolder / "telemetry/analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const Json json = Json::Parse(line);
        const Reader event(json);
        // An event without params is passed over even when its name matches.
        if (!event.Find("params") || event.Require("name").Text() != name) continue;
        const auto argument = event.Require("params").Find(std::string(name) + "_arg");
        // An event whose params lack the argument still adds an empty string, so the size of the
        // result is the number of matching events that carry params.
        arguments.push_back(!argument            ? ""
                            : argument->isText() ? argument->Text()
                                                 : fmt::format("{}", argument->Number()));
    }
    return arguments;
}

} // namespace VavuroVero
