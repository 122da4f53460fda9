#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QThread>

#include "Support/MainThread.h"

using namespace kestrivalon;

TEST(MainThreadTest, WorkFromAnotherThreadIsQueuedToTheContextsThreadAndWorkThereRunsAtOnce)
{
    QObject context;
    QThread* ranOn = nullptr;
    runOnThreadOf(&context, [&ranOn] { ranOn = QThread::currentThread(); });
    EXPECT_EQ(ranOn, QThread::currentThread()) << "on the main thread already: at once";

    ranOn = nullptr;
    std::thread platform([&] { runOnThreadOf(&context, [&ranOn] { ranOn = QThread::currentThread(); }); });
    platform.join();
    EXPECT_EQ(ranOn, nullptr) << "not on the calling thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(ranOn, QThread::currentThread());
}

TEST(MainThreadTest, QueuedWorkIsDroppedWhenItsContextIsGone)
{
    auto context = std::make_unique<QObject>();
    bool ran = false;
    std::thread platform([&] { runOnThreadOf(context.get(), [&ran] { ran = true; }); });
    platform.join();
    context.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}
