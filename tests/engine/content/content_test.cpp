/*
 * These tests cover the two ways JSON becomes objects, and the writer that prints it. Content
 * files and spawned text are read strictly: an unknown name, a wrong type or a dangling reference
 * ends the run with one error that says where it is. Records are read leniently about keys and
 * ranges, but still refuse text of the wrong shape. Both rest on Describe functions, which list a
 * type's fields by name; the fixture registers its types and writes its files in Configure, before
 * a test body loads them.
 */
#include <cmath>
#include <functional>

#include "engine/content/bound_event.h"
#include "engine/content/record.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Testing::Near;

// The gap before Lemon tells its number from its position in the list: records write 4, while
// content names it.
enum class Flavour { Plain, Lemon = 4 };

struct Recipe final : Asset {
    int eggs = 1;
    static void Describe(Fields<Recipe>& fields) { fields.Add("eggs", &Recipe::eggs); }
};

struct Appliance : Behaviour {
    int heat = 0;
    void SetHeat(int degrees) { heat = degrees; }
    static void Describe(Fields<Appliance>& fields) {
        fields.Add("heat", &Appliance::heat);
        // Only a method listed here can be called by its name from a bound event or a message.
        fields.Method("SetHeat", &Appliance::SetHeat);
    }
};

struct Oven final : Appliance {
    Flavour flavour{};
    Ref<Transform> door;
    std::vector<Ref<Oven>> others;
    Ref<Recipe> recipe;
    BoundEvent<int> onBake;

    static void Describe(Fields<Oven>& fields) {
        // Brings in heat and SetHeat, so that an Oven in content can set the one and be sent the
        // other.
        fields.Inherit<Appliance>();
        fields.Add("flavour", &Oven::flavour);
        fields.Add("door", &Oven::door);
        fields.Add("others", &Oven::others);
        fields.Add("recipe", &Oven::recipe);
        fields.Add("onBake", &Oven::onBake);
    }
};

class ContentTest : public Testing::EngineTest {
protected:
    // The door is a grandchild of the oven, so the tests reach it both by its bare name, as a
    // reference, and by its path Body/Door, as an override. The file also holds a comment, which
    // the content reader has to accept.
    void Configure(Runtime& runtime) override {
        runtime.registry().Add<Oven>("Oven");
        runtime.registry().Add<Recipe>("Recipe");
        WriteContent("Recipes.json", R"({"type": "Recipe", "assets": {"Cake": {"eggs": 4}}})");
        WriteContent("Oven.json", R"({ // A comment.
            "components": {"Oven": {"heat": 180, "flavour": "Lemon", "door": "Door", "recipe": "Recipes/Cake"}},
            "children": [{"name": "Body", "children": [{"name": "Door", "position": [0, 1, 0]}]}]})");
    }
};

TEST_F(ContentTest, NestedTemplatesTakeOverridesAndCopiesRemapOnlyInnerReferences) {
    // Left changes one field, points at its sibling and at the template itself, and moves the door
    // inside its copy. Right replaces the recipe with one written in place and adds a second Oven
    // component, which makes three ovens in all.
    const auto kitchen = Spawn(R"({"children": [
        {"name": "Left", "template": "Oven", "components": {"Oven": {"heat": 220, "others": ["Right", "@Oven"]}},
         "overrides": {"Body/Door": {"position": [0, 3, 0]}}},
        {"name": "Right", "template": "Oven", "components": {"Oven": {"recipe": {"eggs": 9}}, "Oven#2": {}}}]})");
    const auto ovens = kitchen->FindAllInChildren<Oven>();
    ASSERT_EQ(ovens.size(), 3u);
    const auto left = ovens[0];
    const auto right = ovens[1];
    // Heat is overridden, while flavour and recipe still come from the template.
    EXPECT_EQ(left->heat, 220);
    EXPECT_EQ(left->flavour, Flavour::Lemon);
    EXPECT_EQ(left->recipe->eggs, 4);
    EXPECT_EQ(right->recipe->eggs, 9);
    // The override moves the door of Left alone; Right keeps the template's height of 1.
    EXPECT_THAT(left->door->position(), Near({0, 3, 0}));
    EXPECT_THAT(right->door->position(), Near({0, 1, 0}));
    // "@Oven" stands for the loaded template, the same object that Content::Load returns, and not
    // for a spawned copy.
    EXPECT_THAT(left->others, testing::ElementsAre(right, Content::Load<Oven>("Oven")));

    // The door lies inside what is copied, so the copy gets its own. The others lie outside, so
    // the copy points at the same ones as the original.
    const auto copy = Instantiate(left);
    EXPECT_TRUE(copy->door->IsChildOf(copy->transform()));
    EXPECT_EQ(copy->others, left->others);
    // Three spawned ovens and the copy; the loaded template is in no scene and is not counted.
    EXPECT_EQ(FindAllInScenes<Oven>(Include::Inactive).size(), 4u);
}

TEST_F(ContentTest, BoundEventsAndMessagesCallMethodsByName) {
    const auto oven = Spawn<Oven>(R"({"components": {"Oven": {"onBake": [
            {"target": "Passed", "method": "SetHeat"}, {"target": "Fixed", "method": "SetHeat", "argument": 7},
            {"target": "Fixed", "method": "SetActive", "argument": false}]}},
        "children": [{"name": "Passed", "template": "Oven"}, {"name": "Fixed", "template": "Oven"}]})");
    // The parent comes first, so 1 is Passed and 2 is Fixed.
    const auto ovens = oven->FindAllInChildren<Oven>();
    int heatSeenByCode = 0;
    // Reads 99 only if the bound calls, which set the heat of Passed, run before this one added in
    // code.
    oven->onBake.Add([&](int) { heatSeenByCode = ovens[1]->heat; });
    // Passed has no argument of its own and gets the 99; Fixed gets its written 7 and is then
    // switched off.
    oven->onBake(99);
    EXPECT_EQ(heatSeenByCode, 99);
    EXPECT_EQ(ovens[2]->heat, 7);
    EXPECT_FALSE(ovens[2]->gameObject().isActiveSelf());

    // A fraction does not fit a whole number parameter, so nothing is called and Send says so.
    EXPECT_FALSE(oven->gameObject().Send("SetHeat", 1.5f));
    EXPECT_TRUE(oven->gameObject().Send("SetHeat", 3));
    EXPECT_EQ(oven->heat, 3);
}

TEST_F(ContentTest, BrokenContentFailsTheRunWithOneLineNamingTheFileAndThePlace) {
    WriteContent("Loop.json", R"({"children": [{"template": "Loop"}]})");
    // Each text is spliced into the Kitchen object of a scene, next to a part of the error it must
    // cause. Places count from there: 33 characters stand before the text and 13 more before the
    // number in the overflow case, which gives column 47. The last case nests 100000 lists, which
    // must be refused by a message and not by running out of stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"("components": {"Stove": {}})", "Broken.json: objects[Kitchen].components.Stove: unknown component"},
        {R"("components": {"Oven": {"colour": 1}})", "Oven.colour: unknown field"},
        {R"("components": {"Oven": {"heat": 1.5}})", "Oven.heat: expected a whole number"},
        {R"("components": {"Oven": {"heat": 1, "heat": 2}})", "Oven.heat: it is written twice"},
        {R"("components": {"Oven": {"flavour": "Mint"}})", "Oven.flavour: expected one of Plain Lemon"},
        {R"("components": {"Oven": {"door": "Hatch"}})", "Oven.door: there is no object \"Hatch\""},
        {R"("components": {"Oven": {"door": "A"}}, "children": [{"name": "A"}, {"name": "A"}])", "several objects"},
        {R"("components": {"Oven": {"others": ["A"]}}, "children": [{"name": "A"}])", "others[0]: \"A\" has no Oven"},
        {R"("components": {"Oven": {"recipe": "Recipes/Pie"}})", "Oven.recipe: there is no Recipe"},
        {R"("components": {"Oven": {"onBake": [{"target": ".", "method": "Burn"}]}})", "onBake[0].method"},
        {R"("components": {"Recipe": {}})", "not a component"},
        {R"("template": "Oven", "overrides": {"Lid": {}})", "overrides.Lid: the template has no such child"},
        {R"("template": "Loop")", "Loop.json: children[0].template: \"Loop\" contains itself"},
        {R"("layer": "Attic")", "layer: there is no layer"},
        {R"("position": [1, 2])", "position: expected a list of 3"},
        {R"("position": )", "Broken.json: parse error at line 1"},
        {R"("position": [1e999, 0, 0])", "Broken.json: parse error at line 1, column 47: number overflow"},
        {R"("children": )" + std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [members, message] : cases) {
        WriteContent("Scenes/Broken.json", R"({"objects": [{"name": "Kitchen", )" + members + "}]}");
        Launch("Broken");
        EXPECT_EQ(runtime().exitCode(), 1) << message;
        // ElementsAre with one matcher demands a single error, so a mistake that sets off further
        // messages fails too.
        EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre(AllOf(HasSubstr(".json: "), HasSubstr(message))));
    }
}

TEST_F(ContentTest, MissingPathsGiveNothingAndAsynchronousLoadsTakeAFrame) {
    WriteContent("Notes/Hello.txt", "hello");
    EXPECT_FALSE(Content::Load<SceneObject>("Nowhere/Nothing"));
    // The path exists but holds another type, which gives nothing, just as a missing path does.
    EXPECT_FALSE(Content::Load<Recipe>("Oven"));
    // Would lead to the file just written, but a path with ".." in it finds nothing.
    EXPECT_FALSE(Content::Load<TextAsset>("Notes/../Notes/Hello"));

    auto request = Content::LoadAsync<TextAsset>("Notes/Hello");
    EXPECT_FALSE(request.isDone());
    RunFrames(1);
    EXPECT_EQ(request.asset()->text, "hello");
}

struct Order {
    std::string name = "none";
    Flavour flavour{};
    float price = 0;
    std::vector<int> counts;
    Vector2 place;

    // The order of these lines is the order in which the keys are written.
    static void Describe(Fields<Order>& fields) {
        fields.Add("_name", &Order::name);
        fields.Add("_flavour", &Order::flavour);
        fields.Add("_price", &Order::price);
        fields.Add("_counts", &Order::counts);
        fields.Add("_place", &Order::place);
    }
};

TEST(RecordTest, IsWrittenCompactlyInDeclaredOrderAndReadLeniently) {
    const std::string text =
        R"({"_name":"\"é\"","_flavour":4,"_price":0.1,"_counts":[1,2],"_place":{"x":1.0,"y":2.0}})";
    EXPECT_EQ(Record::ToJson(Order{"\"é\"", Flavour::Lemon, 0.1f, {1, 2}, {1, 2}}), text);
    // Reading and writing again must give the same text, down to the short form of 0.1.
    EXPECT_EQ(Record::ToJson(Record::FromJson<Order>(text)), text);

    // Keys unknown or missing, and numbers out of range, are a record of an older or a newer build.
    const auto odd = Record::FromJson<Order>(R"({"_new": {}, "_price": 2, "_counts": [1e30, -99999999999]})");
    EXPECT_EQ(odd.name, "none");
    EXPECT_EQ(odd.price, 2);
    EXPECT_THAT(odd.counts, testing::ElementsAre(INT32_MAX, INT32_MIN));
    EXPECT_THAT(Record::FromJson<Order>(R"({"_counts": [3, -99999999999]})").counts,
                testing::ElementsAre(3, INT32_MIN));
    EXPECT_EQ(Record::FromJson<Order>("{}").name, "none");
    // Text that is no such record, to be kept rather than replaced: it says where it is wrong.
    struct Case {
        const char* text;
        const char* problem;
    };
    // An empty object is accepted above, and so is an unknown key beside a known one. An object
    // that has keys, none of them known, is taken for something else and refused.
    for (const auto [broken, problem] :
         {Case{"", "parse error"}, Case{"[]", "expected an object"}, Case{R"({"_name":)", "parse error"},
          Case{R"({"count": 3, "record": "{}"})", "none of its keys"},
          Case{R"({"_name": 5})", "_name: expected a text"},
          Case{R"({"_counts": [1, "2"]})", "_counts[1]: expected a whole number"},
          Case{R"({"_place": {"x": null}})", "_place.x: expected a number"},
          Case{R"({"_price": 1e999})", "line 1, column 12"}}) {
        SCOPED_TRACE(broken);
        EXPECT_THAT([&] { Record::FromJson<Order>(broken); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(problem)));
    }
}

// Nests a record both directly and in a list, for paths such as _order._place.z and _more[1]._tip.
struct Ticket {
    Order order;
    std::vector<Order> more;

    static void Describe(Fields<Ticket>& fields) {
        fields.Add("_order", &Ticket::order);
        fields.Add("_more", &Ticket::more);
    }
};

TEST(RecordTest, TellsWhereItPassedOverKeysThatItDoesNotKnow) {
    struct Case {
        const char* text;
        std::vector<std::string> passedOver;
    };
    for (const auto& [text, passedOver] :
         {Case{R"({"_order": {"_name": "a", "_place": {"x": 1, "y": 2}}, "_more": [{}]})", {}},
          Case{R"({"_order": {}, "_tip": 3})", {"_tip"}},
          Case{R"({"_order": {"_name": "a", "_table": 3}})", {"_order._table"}},
          Case{R"({"_order": {"_place": {"x": 1, "z": 2}}})", {"_order._place.z"}},
          Case{R"({"_more": [{}, {"_name": "b", "_tip": 1, "_seat": 2}]})", {"_more[1]._tip", "_more[1]._seat"}}}) {
        SCOPED_TRACE(text);
        std::vector<std::string> found;
        const auto ticket = Record::FromJson<Ticket>(text, &found);
        EXPECT_EQ(found, passedOver);
        // Reads once more without the list, which must not change the result.
        EXPECT_EQ(Record::FromJson<Ticket>(text).order.place, ticket.order.place) << "what it knows reads the same";
    }
}

TEST(WriterTest, PrintsAsItIsWrittenAndRefusesAValueAfterItsTurn) {
    // A value takes its kind from its first use: Append makes it a list, Member an object.
    const auto print = [](Writer root) {
        Writer list = root.Member("list");
        list.Append().Set(-1);
        // Takes a place and is never set, so it prints as null.
        list.Append();
        Writer inner = list.Append();
        inner.Member("a").MakeList();
        inner.Member("b\n").Set("x");
        root.Member("none").MakeObject();
        // Printed with just enough digits to give the same float back; a whole number keeps its
        // ".0", and a value that is no number becomes null.
        root.Member("third").Set(1 / 3.0f);
        root.Member("whole").Set(2.0);
        root.Member("wrong").Set(std::nan(""));
    };
    EXPECT_EQ(Writer::Print(print),
              R"({"list":[-1,null,{"a":[],"b\n":"x"}],"none":{},"third":0.33333334,"whole":2.0,"wrong":null})");
    EXPECT_EQ(Writer::Print([](Writer) {}), "null");

    // Setting a value after the next has begun, setting one twice, and turning a list into an
    // object or starting it over are all refused.
    for (const auto& misuse : std::vector<std::function<void(Writer)>>{
             [](Writer root) {
                 Writer first = root.Append();
                 root.Append();
                 first.Set(1);
             },
             [](Writer root) {
                 root.Set(1);
                 root.Set(2);
             },
             [](Writer root) {
                 root.Append();
                 root.Member("a");
             },
             [](Writer root) {
                 root.Append();
                 root.MakeList();
             },
         }) {
        EXPECT_THROW(Writer::Print(misuse), std::logic_error);
    }
}

} // namespace
} // namespace Engine
