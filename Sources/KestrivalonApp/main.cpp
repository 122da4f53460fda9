#include <memory>
#include <vector>

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QThreadPool>

#include "App/AppDelegate.h"
#include "App/BuildVersion.h"
#include "App/SingleInstance.h"
#include "App/SystemPlatform.h"
#include "Design/ButtonLabelStyle.h"
#include "Localization/Localization.h"
#include "Localization/ProcessStarter.h"
#include "Settings/FileUserDefaults.h"
#include "SettingsWindow/AboutSettingsPane.h"
#include "System/DisplaySession.h"

namespace {

using namespace kestrivalon;

Q_LOGGING_CATEGORY(lcStartup, "kestrivalon.startup", QtInfoMsg)

// Everything of the running application, made once this process holds the claim: before it,
// nothing may open the user defaults, which have one writer.
struct RunningApplication {
    RunningApplication()
    {
        LocalizationEnvironment environment = LocalizationEnvironment::forApplication(defaults, processStarter);
        // The new process waits for this one to end before it takes over.
        environment.relaunchArguments = SingleInstance::relaunchArguments();
        Localization::setEnvironment(std::move(environment));
        // Translators are installed on the application object, so this follows it; it comes
        // before every window so that all of them are built in the chosen language and direction.
        Localization::install();
        ButtonLabelStyle::install();
        platform = std::make_unique<SystemPlatform>(defaults);
        delegate = std::make_unique<AppDelegate>(platform->appPlatform());
        delegate->applicationDidFinishLaunching();
    }

    // The one store of the user defaults for the whole process: everything that keeps settings
    // is handed this object, never a second one on the same file.
    FileUserDefaults defaults{FileUserDefaults::standardFilePath()};
    DetachedProcessStarter processStarter;
    std::unique_ptr<SystemPlatform> platform;
    std::unique_ptr<AppDelegate> delegate;
};

// For the start-up benchmark: with the rule "kestrivalon.startup.debug=true" the first paint of
// any widget (the status item's icon) is logged once, with the time since `main` began.
class FirstPaintReport final : public QObject {
public:
    explicit FirstPaintReport(const QElapsedTimer& sinceMain)
        : m_sinceMain(sinceMain)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qCDebug(lcStartup) << "first paint" << m_sinceMain.elapsed() << "ms after main";
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    const QElapsedTimer& m_sinceMain;
};

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    // The names choose the configuration folder, so they come before the user defaults.
    QApplication::setApplicationName(QStringLiteral("Kestrivalon"));
    QApplication::setOrganizationName(QStringLiteral("Kestrivalon"));
    QApplication::setApplicationVersion(BuildVersion::shortVersion());
    // Under a Wayland session the program asks for X11 (XWayland), unless the user chose a
    // platform: the arguments Qt reads are rebuilt with it, so no variable leaks to the
    // programs this one starts.
    std::vector<QByteArray> arguments(argv, argv + argc);
    QStringList given;
    for (const QByteArray& argument : arguments) {
        given.append(QString::fromLocal8Bit(argument));
    }
    if (const auto plugin = DisplaySession::platformPlugin(QProcessEnvironment::systemEnvironment(), given)) {
        const auto afterProgram = arguments.begin() + (arguments.empty() ? 0 : 1);
        arguments.insert(afterProgram, {QByteArrayLiteral("-platform"), plugin->toLatin1()});
    }
    std::vector<char*> argumentPointers;
    for (QByteArray& argument : arguments) {
        argumentPointers.push_back(argument.data());
    }
    argumentPointers.push_back(nullptr);
    int argumentCount = static_cast<int>(arguments.size());
    QApplication application(argumentCount, argumentPointers.data());
    // The program's background work comes as single jobs (loading the content at start, a place
    // search, a camera check), never as a stream: a helper thread that has done its job ends within
    // a second, rather than idling for Qt's default half minute and then waking only to end.
    QThreadPool::globalInstance()->setExpiryTimeout(1000);

    // The version as the About pane writes it, for whoever checks an installed build.
    qCDebug(lcStartup).noquote() << "Version" << AboutSettingsPane::currentVersion();
    FirstPaintReport firstPaint(sinceMain);
    if (lcStartup().isDebugEnabled()) {
        application.installEventFilter(&firstPaint);
    }

    SingleInstance instance(QDBusConnection::sessionBus(), SingleInstance::standardLockPath());
    std::unique_ptr<RunningApplication> running;
    QObject::connect(&instance, &SingleInstance::claimed, &application,
        [&running] { running = std::make_unique<RunningApplication>(); });
    QObject::connect(&instance, &SingleInstance::activationRequested, &application, [&running] {
        if (running) {
            running->delegate->comeForward();
        }
    });
    // As a second launch of a running application does elsewhere: the running one comes
    // forward, and this process ends without a word to the user.
    QObject::connect(&instance, &SingleInstance::alreadyRunning, &application, [] {
        qCInfo(lcStartup) << "Kestrivalon is already running.";
        QCoreApplication::exit(0);
    });
    QObject::connect(&instance, &SingleInstance::cannotClaim, &application, [](const QString& reason) {
        qCCritical(lcStartup).noquote() << QStringLiteral(
            "Kestrivalon cannot make sure that it runs only once (%1), so it does not start: two running "
            "at once would overwrite each other's settings.")
                                               .arg(reason);
        QCoreApplication::exit(1);
    });
    instance.claim(SingleInstance::predecessor(QCoreApplication::arguments()));
    const int status = QApplication::exec();
    // Before the claim is given up: a process waiting for this one finds everything closed.
    running.reset();
    return status;
}
