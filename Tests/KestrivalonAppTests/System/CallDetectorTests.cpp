#include <gtest/gtest.h>

#include <memory>

#include "TestSupport/FakeCallDetector.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;

TEST(CallDetectorTest, TheCameraIsAskedOnlyWhenTheMicrophoneIsFree)
{
    struct Case {
        bool microphone;
        bool camera;
        bool call;
        int cameraChecks;
    };
    for (const Case& c : {Case{false, false, false, 1}, Case{false, true, true, 1}, Case{true, false, true, 0},
             Case{true, true, true, 0}}) {
        FakeCallDetector detector;
        detector.microphoneInUse = c.microphone;
        detector.cameraInUse = c.camera;
        QObject context;
        std::optional<bool> call;
        detector.checkCall(&context, [&](bool inCall) { call = inCall; });
        EXPECT_EQ(call, std::nullopt) << "never answered inside the call";
        ASSERT_TRUE(waitUntil([&] { return call.has_value(); }));
        EXPECT_EQ(*call, c.call) << c.microphone << c.camera;
        EXPECT_EQ(detector.cameraChecks, c.cameraChecks) << c.microphone << c.camera;
    }
}

TEST(CallDetectorTest, NoAnswerReachesAContextThatIsGone)
{
    FakeCallDetector detector;
    for (bool microphone : {true, false}) {
        detector.microphoneInUse = microphone;
        bool answered = false;
        auto context = std::make_unique<QObject>();
        detector.checkCall(context.get(), [&](bool) { answered = true; });
        context.reset();
        QTest::qWait(50);
        EXPECT_FALSE(answered) << microphone;
    }
}
