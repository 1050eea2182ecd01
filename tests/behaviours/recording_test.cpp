/*
 * Records an object's transform at given times through a manager, plays it back and checks the
 * pose that results. Recorders must be added to the manager before samples are taken, and each
 * sample is read from the transform as it stands when Record is called. The last test covers the
 * helper that throws a physics body afresh for each recording.
 */
#include "behaviours/recording/record_supporter.h"
#include "behaviours/recording/transform_recorder.h"
#include "behaviours_test.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"

namespace Quillmoor {
namespace {

using namespace Engine;
using Testing::Near;

class RecordingTest : public BehavioursTest {
protected:
    /// Records the object at x for each time.
    Ref<TransformRecorder> Recorded(std::initializer_list<std::pair<float, float>> samples) {
        const auto recorder = Spawn<TransformRecorder>(R"({"components": {"TransformRecorder": {}}})");
        manager.AddRecorder(*recorder);
        for (const auto& [time, x] : samples) {
            recorder->transform().SetLocalPosition({x, 0, 0});
            // The scale follows x as 1 + x, so a test can check from one expected number that
            // scale is blended along with position.
            recorder->transform().SetLocalScale(Vector3(1 + x));
            manager.Record(time);
        }
        return recorder;
    }

    float PlayedAt(const TransformRecorder& recorder, float time) {
        // Playing writes the pose into the recorded object, so the result is read from its
        // transform.
        manager.Play(time);
        return recorder.transform().localPosition().x;
    }

    TransformRecorder::Manager manager;
};

TEST_F(RecordingTest, PlaybackBlendsTheSamplesAroundATimeAndHoldsTheEnds) {
    const auto recorder = Recorded({{0, 0}, {1, 10}, {2, 20}});
    manager.StartPlay(false);
    struct Case {
        float time;
        float x;
    };
    // Between samples the blend is linear: at 0.25, a quarter of the way from 0 to 10 is 2.5. The
    // times jump back and forth, so playback must not rely on time moving forward; -1 and 3 fall
    // outside the samples and hold the end values.
    for (const auto [time, x] : {Case{0.25f, 2.5f}, Case{0.75f, 7.5f}, Case{1.5f, 15}, Case{0.5f, 5}, Case{1, 10},
                                 Case{-1, 0}, Case{3, 20}, Case{1.5f, 15}, Case{0, 0}}) {
        SCOPED_TRACE(time);
        EXPECT_NEAR(PlayedAt(*recorder, time), x, 1e-4f);
        EXPECT_NEAR(recorder->transform().localScale().y, 1 + x, 1e-4f);
    }
}

TEST_F(RecordingTest, SamplesOfOneTimeGiveTheEarlierAndASingleSamplePlaysBack) {
    const auto twins = Recorded({{0, 0}, {1, 10}, {1, 20}, {2, 30}});
    EXPECT_NEAR(PlayedAt(*twins, 1), 10, 1e-4f);
    manager.Format();

    const auto single = Recorded({{1, 7}});
    // Moving the object away first means that a 7 can only come from playback.
    single->transform().SetLocalPosition({});
    for (const float time : {1.0f, 0.0f, 5.0f}) EXPECT_NEAR(PlayedAt(*single, time), 7, 1e-4f);
    manager.ClearHistory();
    single->transform().SetLocalPosition({3, 0, 0});
    // With the history cleared, playing leaves the object where it was put.
    EXPECT_NEAR(PlayedAt(*single, 1), 3, 1e-4f);
    EXPECT_TRUE(single->history().empty());
}

TEST_F(RecordingTest, RecordersAreFoundOnceAndAddedToEveryActiveObject) {
    const auto root = Spawn(R"({"components": {"TransformRecorder": {}}, "children": [
        {"components": {"TransformRecorder": {}}}, {"active": false, "components": {"TransformRecorder": {}}}]})");
    // The first search takes the root and the active child, the second finds nothing new, and the
    // third adds the inactive child alone.
    EXPECT_EQ(manager.FindRecorders(root->transform(), false), 2);
    EXPECT_EQ(manager.FindRecorders(root->transform(), false), 0);
    EXPECT_EQ(manager.FindRecorders(root->transform(), true), 1);

    const auto tree = Spawn(R"({"children": [{}, {}, {"active": false}]})");
    // Four recorders come back for three active objects: the root holds two of them, the inactive
    // child none, and the other two are on the active children.
    EXPECT_EQ(TransformRecorder::AddRecorderSelfAndChildren(tree->transform()).size(), 4u);
    EXPECT_EQ(tree->FindAll<TransformRecorder>().size(), 2u);
    EXPECT_TRUE(tree->transform().child(2).FindAll<TransformRecorder>().empty());
}

TEST_F(RecordingTest, ForcedPlaybackHoldsBodiesAndStopsAnimation) {
    const auto recorder = Spawn<TransformRecorder>(R"({"components": {"TransformRecorder": {}, "Body": {},
        "ClipPlayer": {}}})");
    manager.AddRecorder(*recorder);
    // A simulated body or a running clip could move the object against the pose being played, so
    // forcing playback makes the body kinematic and disables the clip player.
    manager.StartPlay(true);
    EXPECT_TRUE(recorder->Find<Body>()->isKinematic());
    EXPECT_FALSE(recorder->Find<ClipPlayer>()->enabled());
}

TEST_F(RecordingTest, EachRecordingThrowsTheBodyFromTheSameStart) {
    // Equal minimum and maximum power leave the throw no random spread.
    const auto supporter = Spawn<PhysicsRecordSupporter>(R"({"position": [0, 5, 0], "components": {"Body": {},
        "PhysicsRecordSupporter": {"_minPower": [0, 4, 0], "_maxPower": [0, 4, 0]}}})");
    const auto body = supporter->Find<Body>();
    // Until recording starts the body is held kinematic, so half a second passes without it
    // falling from y 5.
    RunFor(0.5f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_THAT(body->position(), Near({0, 5, 0}));
    for (int take = 0; take < 2; ++take) {
        // The second take starts while the body is still in flight, so StartRecord itself must
        // bring it back to y 5.
        supporter->StartRecord();
        EXPECT_FALSE(body->isKinematic());
        EXPECT_THAT(supporter->transform().position(), Near({0, 5, 0}));
        RunFor(0.2f);
        EXPECT_GT(supporter->transform().position().y, 5.2f);
    }
    supporter->StopRecord();
    EXPECT_TRUE(body->isKinematic());
    supporter->PlayLastClip();
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre("Last Animation Clip is null"));
}

} // namespace
} // namespace Quillmoor
