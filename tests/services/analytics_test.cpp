/*
 * Checks what leaves the analytics layer: how texts are cut, which parts of an event each service
 * receives, and in what order. Events added before SetFirebase are kept and go out once the
 * wrapper is there, so several tests add first and connect later. TakeEvents shows the analytics
 * side, while the mirrored list shows the attribution side. The last tests turn attribution
 * results into events and parse the install referrer inside them, including damaged and very deep
 * input.
 */
#include <locale>

#include "engine/storage/preferences.h"
#include "services/analytics/cpi_test_kit.h"
#include "services/analytics/firebase_wrapper.h"
#include "services/attribution/adjust_wrapper.h"
#include "services/hub_fixture.h"
#include "services/register.h"

namespace Testing {
namespace {

using namespace Engine;
using AdjustFbInstallReferrerUtil::TryConvertFbInstallReferrer;

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

// The limit counts UTF-16 units, not bytes: 99 of the three-byte あ remain. The cake takes two
// units, so after 97 letters it just fits, but after 98 it would be split and is dropped whole.
// The custom name keeps the full text.
TEST(ParamTest, TextIsCutToNinetyNineUnitsBetweenCharacters) {
    const std::string x97(97, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {x97 + "ab", x97 + "ab"}, {x97 + "abc", x97 + "ab"}, {Repeated("あ", 100), Repeated("あ", 99)},
        {x97 + "🍰b", x97 + "🍰"},  {x97 + "a🍰", x97 + "a"},
    };
    for (const auto& [given, kept] : cases) {
        const Analytics::Param param(given, given);
        EXPECT_EQ(std::get<std::string>(param.value()), kept);
        EXPECT_EQ(param.customName(), given);
    }
}

/// The kit without the hub, on the same scripted clients.
class KitTest : public HubTest {
protected:
    // Does not call the base version, which is what leaves the hub out; the services and scripted
    // clients are registered here instead.
    void Configure(Runtime& runtime) override {
        Velmora::RegisterServices(runtime.registry());
        ProvideClients(runtime);
    }

    // Two launchers are made on purpose, since only one kit may come of them.
    Ref<CpiTestKit> LaunchKit() {
        Launch();
        Make<CpiTestKitLauncher>();
        Make<CpiTestKitLauncher>();
        RunFrames(2);
        EXPECT_THAT(FindAllInScenes<CpiTestKit>(), SizeIs(1));
        return FindInScenes<CpiTestKit>();
    }
};

TEST_F(KitTest, AloneItSendsEngagementCountsLevelsAndSavesOnAPause) {
    const auto kit = LaunchKit();
    RunFor(61);
    EXPECT_THAT(services->mirrored, ElementsAre("n2x6j5", "n2x6j5"));
    // The pause is what writes the record, so it has to come before the preferences are read. The
    // second launch goes on from that record, which is why its level_start carries a play time of
    // 61.
    runtime().NotifyPause(true);
    EXPECT_NEAR(Record::FromJson<CpiTestKit::SaveData>(Preferences::GetString(CpiTestKit::SaveKey)).totalPlayTime, 61,
                0.1);
    kit->OnLevelEnd(false);

    const auto again = LaunchKit();
    again->OnLevelStart();
    // Releasing hands the analytics object over to the caller, and a second release finds it
    // empty. The kit's events were still waiting for a Firebase wrapper, so they appear only after
    // the two calls below.
    const auto analytics = again->ReleaseInnerServices().analytics;
    analytics->SetFirebase(std::make_unique<FirebaseWrapper>(false));
    analytics->TrySend();
    EXPECT_THAT(TakeEvents(), ElementsAre("zq_session_start version=1.0.0",
                                          StartsWith("level_start level_index=1 total_play_time=61")));
    EXPECT_FALSE(again->ReleaseInnerServices().analytics);
}

TEST_F(KitTest, EachServiceGetsWhatItCanNameAndOneSetOfProperties) {
    struct Comma final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    Launch();
    Analytics analytics(Make<AdjustWrapper>());
    // Of the properties set before the connection only the latest set is sent; the one set after
    // it is not sent either.
    analytics.SetUserProperty({{{"superseded", "1"}}});
    analytics.SetUserProperty({{{"sent", "2"}}});
    analytics.SetFirebase(std::make_unique<FirebaseWrapper>(false));

    using enum Analytics::ParamType;
    // The locale owns its facets.
    const std::locale before = std::locale::global(std::locale(std::locale(), std::make_unique<Comma>().release()));
    // A known event type wins over the custom name, and the parameter without a name is left out.
    // Attribution gets no value parameter here. The event with an empty name reaches attribution
    // alone.
    analytics.AddEvent(Analytics::EventType::AppOpen, "dropped", {{Index, 3}, {LevelName, "A"}, {Value, 2}, {"", 1}});
    analytics.AddEvent("", {{"share", 1.5}});
    analytics.SetUserProperty({{{"late", "3"}}});
    std::locale::global(before);

    EXPECT_THAT(TakeEvents(), ElementsAre("property sent=2", "app_open index=3 level_name=A value=2"));
    EXPECT_THAT(services->mirrored, ElementsAre("- event_name=user_properties adid=D sent=2",
                                                "- event_name=app_open adid=D index=3 level_name=A",
                                                "- event_name= adid=D share=1.500000000000000000"));
}

TEST_F(KitTest, EachEventGoesToAppAnalyticsAndThenToAttributionBeforeTheNextOne) {
    Launch();
    Analytics analytics(Make<AdjustWrapper>());
    // The first two events wait for the wrapper. When it arrives they must not go out service by
    // service: each one reaches both services before the next begins.
    analytics.AddEvent("first", {});
    analytics.AddEvent("second", {{"n", 2}});
    analytics.SetFirebase(std::make_unique<FirebaseWrapper>(false));
    analytics.AddEvent("third", {});
    EXPECT_THAT(services->arrivals, ElementsAre("analytics first", "attribution first", "analytics second",
                                                "attribution second", "analytics third", "attribution third"));
}

TEST_F(HubTest, AttributionResultsBecomeOneEventAFrame) {
    LaunchAndSettle();
    hub->FindInChildren<AdjustWrapper>()->TestOnAttributionChanged();
    // This second result arrives in the same frame as the first, so its event has to wait for the
    // next frame. It carries no referrer, and the attr_fb_ fields that follow a parsed one are
    // missing.
    services->config.onAttributionChanged({.network = "Organic"});
    RunFrames(1);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(testing::AllOf(
            StartsWith("zq_attribution attr_ad_id=adid attr_network=network attr_ad_group=adgroup "
                       "attr_campaign=campaign attr_creative=creative attr_click_label=clickLabel "
                       "attr_tracker_name=trackerName attr_tracker_token=trackerToken attr_cost_type=costType "
                       "attr_cost_amount=100 attr_cost_currency=JPY attr_fb_install_referrer={"),
            testing::EndsWith(" attr_fb_ad_id=120207696347340767 attr_fb_ad_objective_name=APP_INSTALLS "
                              "attr_fb_adgroup_id=123456789 attr_fb_adgroup_name=AdGroupName "
                              "attr_fb_campaign_id=123456789 attr_fb_campaign_name=CampaignName "
                              "attr_fb_campaign_group_id=123456789 attr_fb_campaign_group_name=CampaignGroupName "
                              "attr_fb_account_id=123456789 attr_fb_publisher_platform=PLATFORM"))));
    RunFrames(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(testing::EndsWith("attr_cost_amount=0 attr_cost_currency= attr_fb_install_referrer=")));
}

using ReferrerTest = EngineTest;

TEST_F(ReferrerTest, TakesTheFirstFormThatGivesARecordAndLogsWhatWasWrong) {
    struct Case {
        std::string payload;
        std::optional<std::string> adId;
        std::string complaint;
    };
    // The fb form is tried before the meta form whatever their order in the payload, and an empty
    // or broken one gives way to the next. Separate fields come last and need an ad group name.
    // Numbers are kept digit by digit, as the 24-digit id shows, and an ad_id nested deeper is
    // ignored. The last case shows that a complaint breaks the payload into lines of 95
    // characters.
    for (const Case& each : {
             Case{""},
             Case{R"({"meta_install_referrer": "{\"ad_id\": \"M\"}", "fb_install_referrer": "{\"ad_id\": \"F\"}"})",
                  "F"},
             Case{R"({"fb_install_referrer": "", "meta_install_referrer": "{\"ad_id\": 123456789012345678901234}"})",
                  "123456789012345678901234"},
             Case{R"({"fb_install_referrer": "{", "meta_install_referrer": "{\"ad_id\": \"M\"}"})", "M", "parse error"},
             Case{R"({"fb_install_referrer": "{\"adgroup_id\": [1], \"ad_id\": 5, \"x\": {\"ad_id\": 6}}"})", "5",
                  "\"adgroup_id\" is not a text"},
             Case{R"({"meta_install_referrer_adgroup_name": "G", "meta_install_referrer_ad_id": 9})", "9"},
             Case{R"({"fb_install_referrer_ad_id": 9})", {}, "MetaAdgroupNameが空"},
             Case{"null", {}, "パースできなかった"},
             Case{"[]", {}, "not a JSON object"},
             Case{std::string(100, 'x'), {}, '\n' + std::string(95, 'x') + "\nxxxxx\n"},
         }) {
        SCOPED_TRACE(each.payload);
        const auto record = TryConvertFbInstallReferrer(each.payload);
        EXPECT_EQ(record ? std::optional(record->adId) : std::nullopt, each.adId);
        const Lines exceptions = TakeLog(Log::Level::Exception);
        // The bool serves as a count: one logged exception if a complaint is expected, otherwise
        // none.
        EXPECT_THAT(exceptions, SizeIs(!each.complaint.empty()));
        EXPECT_THAT(exceptions, Each(HasSubstr(each.complaint)));
    }
}

TEST_F(ReferrerTest, SurvivesAnyDepthAndAnyDamage) {
    // Nesting this deep, in the outer object and in the inner text, would exhaust the stack of a
    // parser that calls itself for each level.
    constexpr int Depth = 200'000;
    const std::string deep = Repeated("[", Depth) + Repeated("]", Depth);
    EXPECT_TRUE(
        TryConvertFbInstallReferrer(R"({"fb_install_referrer": "{\"x\": )" + deep + R"(}", "y": )" + deep + "}"));
    EXPECT_THAT(TakeLog(Log::Level::Exception), IsEmpty());

    // Printing each complaint would flood the test's output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TryConvertFbInstallReferrer(Repeated("{\"a\":", Depth)));
    // Holds あ both as raw bytes and as an escape, so that some cuts fall inside a character and
    // others inside an escape.
    const std::string sound = R"({"fb_install_referrer": "{\"ad_id\": 1e3, \"adgroup_name\": \"あ\\u3042\"}"})";
    for (size_t i = 1; i < sound.size(); ++i) {
        EXPECT_FALSE(TryConvertFbInstallReferrer(sound.substr(0, i)));
        for (const char damage : {'\0', '"', '\\', '[', '9', '\xFF'}) {
            // The result is not checked, because some replacements leave a valid payload. What
            // counts is that the call returns and that whatever it logs has the usual heading.
            TryConvertFbInstallReferrer(std::string(sound).replace(i, 1, 1, damage));
        }
    }
    // Ends the capture and discards the text; without it stderr would stay redirected.
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(TakeLog(Log::Level::Exception), Each(StartsWith("Failed to convert fbInstallReferrer: \n")));
}

} // namespace
} // namespace Testing
