#include <memory>

#include "behaviours/diagnostics/fps.h"
#include "behaviours/diagnostics/im_grid.h"
#include "behaviours/diagnostics/interval_checker.h"
#include "behaviours_test.h"

namespace Quillmoor {
namespace {

using namespace Engine;

class DiagnosticsTest : public BehavioursTest {
protected:
    /// Frames in which the meter is driven, as a frame-rate view drives it.
    void MeasureFor(int frames) {
        const auto meter = Make<MeterDriver>();
        RunFrames(frames);
        DestroyImmediate(meter->gameObject());
    }

    class MeterDriver final : public Behaviour {
        void OnUpdate() override { FPS::Update(); }
    };
};

TEST_F(DiagnosticsTest, TheMeterHasNoValueUntilItsFirstWindowEnds) {
    EXPECT_FALSE(FPS::TryCurrent());
    MeasureFor(30);
    EXPECT_FALSE(FPS::TryCurrent());
    MeasureFor(31);
    ASSERT_TRUE(FPS::TryCurrent());
    EXPECT_NEAR(*FPS::TryCurrent(), 60, 1);
}

TEST_F(DiagnosticsTest, AWatcherAveragesAndStopsListeningWhenItGoes) {
    FPS::SetSeconds(0.5f);
    std::vector<int> averages;
    {
        const auto watcher = std::make_unique<FPSWatcher>(2);
        watcher->onWatchFPS.Add([&](int fps) { averages.push_back(fps); });
        MeasureFor(61);
    }
    EXPECT_THAT(averages, testing::ElementsAre(testing::AllOf(testing::Ge(59), testing::Le(61))));
    EXPECT_TRUE(FPS::onUpdateFPS().empty());
    MeasureFor(61);
    EXPECT_EQ(averages.size(), 1u);
}

TEST_F(DiagnosticsTest, NoWindowAndNoIntervalGiveNumbers) {
    FPS::SetSeconds(0);
    MeasureFor(2);
    ASSERT_TRUE(FPS::TryCurrent());
    EXPECT_NEAR(*FPS::TryCurrent(), 60, 1);

    IntervalChecker checker(0);
    EXPECT_EQ(checker.GetRemainNormalized(), 1);
    EXPECT_TRUE(checker.Update(0.1f));
    IntervalChecker manual(0, true);
    manual.nextRemainTime = 1;
    EXPECT_EQ(manual.GetRemainNormalized(), 0);
}

TEST_F(DiagnosticsTest, AnIntervalIsDueOnTimeAndAManualOneStaysDue) {
    IntervalChecker automatic(2);
    IntervalChecker manual(2, true, 0);
    std::vector<int> dueAutomatic;
    std::vector<int> dueManual;
    for (int step = 1; step <= 8; ++step) {
        if (automatic.Update(0.5f)) dueAutomatic.push_back(step);
        if (manual.Update(0.5f)) dueManual.push_back(step);
    }
    EXPECT_THAT(dueAutomatic, testing::ElementsAre(4, 8));
    EXPECT_THAT(dueManual, testing::ElementsAre(4, 5, 6, 7, 8));
    IntervalChecker jittered(3, false, -1);
    EXPECT_GE(jittered.nextRemainTime, 2);
    EXPECT_LE(jittered.nextRemainTime, 3);
}

TEST_F(DiagnosticsTest, AGridTakesAFontSizeBeforeItIsFirstUsed) {
    IMGrid grid;
    EXPECT_NO_THROW(grid.SetSize(3, 4).SetFontSize(0.1f));
    std::vector<std::pair<int, int>> cells;
    grid.Foreach([&](int x, int y) { cells.emplace_back(x, y); });
    EXPECT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[1], std::pair(0, 1));
}

} // namespace
} // namespace Quillmoor
