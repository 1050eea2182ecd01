/*
 * Checks number texts and colours for powers of two, and the timing of a coin animation. The first
 * two tests call static functions with tables of cases. The last one starts a flight, steps the
 * engine frame by frame and notes when each coin is switched off, which marks its arrival.
 */
#include "behaviours/widgets/coin_fly_animation.h"
#include "behaviours/widgets/power_of_2.h"
#include "behaviours_test.h"
#include "engine/graphics/camera.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using testing::ElementsAre;
using WidgetsTest = BehavioursTest;

TEST(PowerOf2Test, NumbersUpTo2048ShowInFullAndLargerOnesAreCutToTheirThousands) {
    // Above 2048 the number is divided by powers of 1000, not 1024, and cut rather than rounded:
    // 65536 gives 65k, 999999 stays 999k and 1999999999 is 1G. The largest 64-bit value is about
    // 18.4 times 10 to the 18th, so E is the last suffix needed.
    const std::pair<std::uint64_t, std::string_view> cases[] = {
        {0, "0"},        {999, "999"},       {2048, "2048"},      {2049, "2k"},
        {4096, "4k"},    {65536, "65k"},     {131072, "131k"},    {999999, "999k"},
        {1048576, "1M"}, {1ull << 63, "9E"}, {UINT64_MAX, "18E"}, {1999999999, "1G"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(PowerOf2::ToPowerOf2Str(number), text) << number;
}

TEST(PowerOf2Test, EachExponentHasItsColourAndTheyRepeatEveryTen) {
    // Exponents are folded into a cycle of ten, negative ones too: -1 matches 9 and -9 matches 1.
    // A plain C++ remainder would not do, as -1 % 10 is -1.
    const std::pair<int, Color> cases[] = {{1, Color::FromBytes(255, 232, 18)},  {2, Color::FromBytes(15, 184, 217)},
                                           {9, Color::FromBytes(0, 145, 248)},   {10, Color::FromBytes(103, 0, 204)},
                                           {0, Color::FromBytes(103, 0, 204)},   {11, Color::FromBytes(255, 232, 18)},
                                           {-1, Color::FromBytes(0, 145, 248)},  {-9, Color::FromBytes(255, 232, 18)},
                                           {-10, Color::FromBytes(103, 0, 204)}, {25, Color::FromBytes(38, 96, 172)}};
    for (const auto& [pow, color] : cases) EXPECT_EQ(PowerOf2::GetColor(pow).ToHex(), color.ToHex()) << pow;
    // At full brightness the largest channel is 1, and the others keep their share of it.
    const Color glow = PowerOf2::GetEmmisionColor(10);
    EXPECT_NEAR(glow.b, 1, 1e-4f);
    EXPECT_NEAR(glow.r, 103.0f / 204, 1e-3f);
    EXPECT_NEAR(glow.g, 0, 1e-4f);
}

TEST_F(WidgetsTest, CoinsScatterRestAndArriveOneAfterAnotherAtTheirDestination) {
    const auto camera = Spawn<Camera>(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    const auto coins = Spawn<CoinFlyAnimation>(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Wallet", "components": {"RectTransform": {"position": [120, 300]}}},
        {"name": "Coins", "components": {"RectTransform": {}, "CoinFlyAnimation": {
            "_coinPool": {"_prefab": "Coin", "_container": "."}, "_flyDestination": "../Wallet"}},
         "children": [{"name": "Coin", "active": false, "components": {"RectTransform": {"size": 10}, "Image": {}}}]}]})");

    int completions = 0;
    std::vector<double> arrivals;
    const double start = Time::time();
    coins->Play(
        5, {0, 0, 0}, [&] { ++completions; }, camera);
    // A call for no coins must not disturb the flight: the two callbacks together run just once by
    // the end.
    coins->Play(
        0, {0, 0, 0}, [&] { ++completions; }, camera);
    std::vector<Ref<Transform>> flying;
    for (const auto& each : coins->FindAllInChildren<Transform>()) {
        // The search also returns the container itself, left out by name, and the prefab, left out
        // because it is inactive. What remains are the coins in flight.
        if (each->name() != "Coins" && each->gameObject().isActiveSelf()) flying.push_back(each);
    }
    ASSERT_EQ(flying.size(), 5u);
    // -1 marks a coin that has not arrived, so only its first inactive frame is recorded.
    arrivals.assign(flying.size(), -1);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < flying.size(); ++i) {
            if (arrivals[i] < 0 && !flying[i]->gameObject().isActiveSelf()) {
                arrivals[i] = Time::time() - start;
                EXPECT_NEAR(flying[i]->localPosition().x, 120, 0.01f);
                EXPECT_NEAR(flying[i]->localPosition().y, 300, 0.01f);
            }
        }
    }
    // Each coin rests 0.025 s longer than the one before it, and the flight takes 0.25 + 0.5 + 0.25 s.
    for (size_t i = 0; i < arrivals.size(); ++i) {
        // Arrivals are seen only at the end of a frame, hence the tolerance of one frame. The
        // fifth coin is due at 1.1 s.
        EXPECT_NEAR(arrivals[i], 1.0 + 0.025 * static_cast<double>(i), FrameSeconds + 1e-3) << i;
    }
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Quillmoor
