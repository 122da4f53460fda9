// The least a tray program of this kind must do, for tools/benchmark_app.py to measure the
// application against: a frameless window kept above the others and a tray icon with a menu, on
// Qt's own event loop, and nothing else. Its start, memory and idle minute are the floor.

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdio>

namespace {

// Reports the first paint on standard error in the words the application's start-up log uses.
class FloorWindow final : public QWidget {
public:
    explicit FloorWindow(const QElapsedTimer& sinceMain)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
        , m_sinceMain(sinceMain)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        resize(200, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(rect(), 12, 12);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Floor"));
        if (!m_painted) {
            m_painted = true;
            std::fprintf(stderr, "first paint %lld ms after main\n", static_cast<long long>(m_sinceMain.elapsed()));
            std::fflush(stderr);
        }
    }

private:
    const QElapsedTimer& m_sinceMain;
    bool m_painted = false;
};

QIcon trayIcon()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::darkGray);
    painter.drawEllipse(3, 3, 16, 16);
    return QIcon(pixmap);
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    FloorWindow window(sinceMain);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.center().x() - window.width() / 2, area.top());
    }
    window.show();

    QMenu menu;
    menu.addAction(QStringLiteral("Show"), &window, &QWidget::show);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Quit"), &application, &QCoreApplication::quit);
    QSystemTrayIcon tray(trayIcon());
    tray.setContextMenu(&menu);
    tray.setToolTip(QStringLiteral("Floor"));
    tray.show();

    return QApplication::exec();
}
