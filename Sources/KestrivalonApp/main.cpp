#include <QApplication>

// The application's entry point. Start-up proper (the delegate, the model and the windows) follows
// as the running application is built; until then the program only brings up Qt and leaves.
int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Kestrivalon"));
    QApplication::setOrganizationName(QStringLiteral("Kestrivalon"));
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    return 0;
}
