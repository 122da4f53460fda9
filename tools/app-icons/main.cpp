// Draws the application icon at every hicolor size into <folder>/<size>x<size>/apps/<name>.png.
// Run at build time, so the installed icons always match the mark the windows draw.

#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include "Design/AppIcon.h"

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: kestrivalon-app-icons <hicolor folder>\n");
        return 2;
    }
    const QString root = arguments.at(1);
    for (const int size : kestrivalon::AppIcon::sizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, QString::fromLatin1(kestrivalon::AppIcon::name));
        if (!QDir().mkpath(folder) || !kestrivalon::AppIcon::image(size).save(file)) {
            std::fprintf(stderr, "kestrivalon-app-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
