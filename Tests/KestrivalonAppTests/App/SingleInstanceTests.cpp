#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "App/SingleInstance.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/ChildProcess.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;
using namespace std::chrono_literals;

namespace {

enum class Answer { none, claimed, alreadyRunning, cannotClaim };

// Claims and records the one answer.
class Claim {
public:
    // Without a session bus: the lock file is the claim.
    explicit Claim(const QString& path, std::chrono::milliseconds timeout = SingleInstance::predecessorTimeout)
        : Claim(QDBusConnection(QStringLiteral("no bus")), path, timeout)
    {
    }

    Claim(const QDBusConnection& bus, const QString& path,
        std::chrono::milliseconds timeout = SingleInstance::predecessorTimeout)
        : instance(bus, path, timeout)
    {
        QObject::connect(&instance, &SingleInstance::activationRequested, [this] { ++activations; });
        QObject::connect(&instance, &SingleInstance::claimed, [this] { answers.push_back(Answer::claimed); });
        QObject::connect(&instance, &SingleInstance::alreadyRunning, [this] { answers.push_back(Answer::alreadyRunning); });
        QObject::connect(&instance, &SingleInstance::cannotClaim, [this] { answers.push_back(Answer::cannotClaim); });
    }

    Answer waitForAnswer(std::chrono::milliseconds limit = 5s)
    {
        waitUntil([this] { return !answers.empty(); }, limit);
        return answers.empty() ? Answer::none : answers.front();
    }

    SingleInstance instance;
    std::vector<Answer> answers;
    // How often another start asked this one to come forward.
    int activations = 0;
};

// Another process that holds the claim (the lock file's flock) for the given time, then ends.
void holdInOtherProcess(ChildProcess& child, const QString& path, const QString& seconds)
{
    child.process().start(QStringLiteral("flock"),
        {path, QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo held; exec sleep ") + seconds});
    ASSERT_TRUE(child.process().waitForReadyRead(5000));
}

} // namespace

TEST(SingleInstanceTest, OneProcessHoldsTheClaimUntilItGoes)
{
    QTemporaryDir folder;
    // The folder is made when missing, as on a first run.
    const QString path = folder.filePath(QStringLiteral("config/Kestrivalon/instance.lock"));
    auto first = std::make_unique<Claim>(path);
    first->instance.claim();
    EXPECT_TRUE(first->answers.empty()) << "the answer comes from the event loop";
    EXPECT_EQ(first->waitForAnswer(), Answer::claimed);

    Claim second(path);
    second.instance.claim();
    EXPECT_EQ(second.waitForAnswer(), Answer::alreadyRunning);
    EXPECT_FALSE(second.instance.isClaimed());

    first.reset();
    Claim third(path);
    third.instance.claim();
    EXPECT_EQ(third.waitForAnswer(), Answer::claimed);
    QTest::qWait(50);
    EXPECT_EQ(third.answers.size(), 1U) << "one answer only";
}

TEST(SingleInstanceTest, ALockFileThatCannotBeUsedNeverLetsASecondWriterRun)
{
    QTemporaryDir folder;
    // Something else stands where the lock file belongs: the folder that holds it is the claim.
    const QString path = folder.filePath(QStringLiteral("instance.lock"));
    ASSERT_TRUE(QDir().mkpath(path));
    auto first = std::make_unique<Claim>(path);
    first->instance.claim();
    EXPECT_EQ(first->waitForAnswer(), Answer::claimed);
    Claim second(path);
    second.instance.claim();
    EXPECT_EQ(second.waitForAnswer(), Answer::alreadyRunning);
    first.reset();
    Claim third(path);
    third.instance.claim();
    EXPECT_EQ(third.waitForAnswer(), Answer::claimed);

    // Neither the file nor its folder can be had: no claim, and the start is told so.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    Claim nowhere(blocker.fileName() + QStringLiteral("/instance.lock"));
    nowhere.instance.claim();
    EXPECT_EQ(nowhere.waitForAnswer(), Answer::cannotClaim);
    EXPECT_FALSE(nowhere.instance.isClaimed());
}

TEST(SingleInstanceTest, ARelaunchWaitsForThePreviousProcessToEndThenTakesOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance.lock"));
    ChildProcess previous;
    holdInOtherProcess(previous, path, QStringLiteral("0.8"));

    Claim relaunched(path);
    relaunched.instance.claim(static_cast<pid_t>(previous.process().processId()));
    EXPECT_EQ(relaunched.waitForAnswer(300ms), Answer::none) << "still waiting while the other process runs";
    EXPECT_EQ(relaunched.waitForAnswer(), Answer::claimed);
    EXPECT_TRUE(relaunched.instance.isClaimed());
}

TEST(SingleInstanceTest, APredecessorThatIsGoneOrTooSlowLeavesTheClaimWithWhoeverHoldsIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance.lock"));
    ChildProcess holder;
    holdInOtherProcess(holder, path, QStringLiteral("30"));

    // It never ends within the time given.
    Claim waiting(path, 300ms);
    waiting.instance.claim(static_cast<pid_t>(holder.process().processId()));
    EXPECT_EQ(waiting.waitForAnswer(), Answer::alreadyRunning);

    // It has ended already, and someone else runs.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted(5000));
    const auto endedId = static_cast<pid_t>(ended.processId());
    ASSERT_TRUE(ended.waitForFinished(5000));
    Claim late(path);
    late.instance.claim(endedId);
    EXPECT_EQ(late.waitForAnswer(), Answer::alreadyRunning);
}

TEST(SingleInstanceTest, TheRelaunchArgumentsNameThisProcess)
{
    EXPECT_EQ(SingleInstance::predecessor(SingleInstance::relaunchArguments()), ::getpid());
    EXPECT_EQ(SingleInstance::predecessor({"kestrivalon", "-platform", "xcb", "--after-pid=4242"}), 4242);
    for (const char* argument : {"--after-pid=", "--after-pid=abc", "--after-pid=1", "--after-pid=0",
             "--after-pid=-5", "--after-pid=+5", "--after-pid= 12", "--after-pid=99999999999", "--after-pid"}) {
        EXPECT_EQ(SingleInstance::predecessor({"kestrivalon", argument}), std::nullopt) << argument;
    }
    EXPECT_EQ(SingleInstance::predecessor({"kestrivalon"}), std::nullopt);
}

TEST(SingleInstanceTest, OnTheSessionBusNoFileOperationLetsASecondWriterRun)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("config/Kestrivalon"));
    const QString path = folder + QStringLiteral("/instance.lock");
    auto running = std::make_unique<Claim>(bus.connect(QStringLiteral("running")), path);
    running->instance.claim();
    ASSERT_EQ(running->waitForAnswer(), Answer::claimed);
    EXPECT_TRUE(running->instance.isClaimedOnBus());
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the claim touches no file";

    // What a user or a tidy-up can do to the files under a running copy changes nothing.
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the lock file deleted", [&] { QFile::remove(path); }},
        {"a folder where the lock file was", [&] { QDir().mkpath(path); }},
        {"the whole folder reset", [&] { QDir(home.filePath(QStringLiteral("config"))).removeRecursively(); }},
    };
    int started = 0;
    for (const Case& testCase : cases) {
        testCase.change();
        Claim second(bus.connect(QStringLiteral("second %1").arg(++started)), path);
        second.instance.claim();
        EXPECT_EQ(second.waitForAnswer(), Answer::alreadyRunning) << testCase.name;
        EXPECT_FALSE(second.instance.isClaimed()) << testCase.name;
        // Told only once the running copy has been asked to come forward.
        EXPECT_EQ(running->activations, started) << testCase.name;
    }

    // The running copy ends: its connection goes, and with it the name.
    running.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("running"));
    Claim next(bus.connect(QStringLiteral("next")), path);
    next.instance.claim();
    EXPECT_EQ(next.waitForAnswer(), Answer::claimed);
    QTest::qWait(50);
    EXPECT_EQ(next.answers.size(), 1U) << "one answer only";
}

TEST(SingleInstanceTest, OnTheSessionBusARelaunchQueuesForTheNameUntilThePreviousProcessEnds)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance.lock"));
    auto previous = std::make_unique<Claim>(bus.connect(QStringLiteral("previous")), path);
    previous->instance.claim();
    ASSERT_EQ(previous->waitForAnswer(), Answer::claimed);

    // The id is only what the relaunch is told; on the bus it queues for the name.
    const pid_t previousId = ::getpid() + 1;
    Claim relaunched(bus.connect(QStringLiteral("relaunched")), path);
    relaunched.instance.claim(previousId);
    EXPECT_EQ(relaunched.waitForAnswer(300ms), Answer::none) << "still waiting while the other process runs";
    EXPECT_EQ(previous->activations, 0) << "a relaunch brings nothing forward";
    // Its process ends: the bus hands the name over from the queue.
    previous.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("previous"));
    EXPECT_EQ(relaunched.waitForAnswer(), Answer::claimed);
    EXPECT_TRUE(relaunched.instance.isClaimedOnBus());

    // A previous process that does not end in time leaves the claim where it is.
    Claim late(bus.connect(QStringLiteral("late")), path, 300ms);
    late.instance.claim(previousId);
    EXPECT_EQ(late.waitForAnswer(), Answer::alreadyRunning);
    EXPECT_FALSE(late.instance.isClaimed());
}
