#include <QApplication>

#include "Localization/Localization.h"
#include "Localization/ProcessStarter.h"
#include "Settings/FileUserDefaults.h"

// The application's entry point. Start-up proper (the delegate, the model and the windows) follows
// as the running application is built; until then the program only brings up Qt and leaves.
int main(int argc, char* argv[])
{
    using namespace kestrivalon;
    // The names choose the configuration folder, so they come before the user defaults.
    QApplication::setApplicationName(QStringLiteral("Kestrivalon"));
    QApplication::setOrganizationName(QStringLiteral("Kestrivalon"));
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);

    // The one store of the user defaults for the whole process: everything that keeps settings
    // is handed this object, never a second one on the same file.
    FileUserDefaults defaults(FileUserDefaults::standardFilePath());
    DetachedProcessStarter processStarter;
    // Translators are installed on the application object, so this follows it; it comes before
    // every window so that all of them are built in the chosen language and direction.
    Localization::setEnvironment(LocalizationEnvironment::forApplication(defaults, processStarter));
    Localization::install();
    return 0;
}
