// The least a tray program of this kind must do, for tools/benchmark_app.py to measure the
// application against: a frameless window kept above the others and a tray icon with a menu, on
// Qt's own event loop, and nothing else. Its start, memory and idle minute are the floor.
//
// With --countdown the window also shows the minutes left to the next full hour, repainted at the
// start of each minute: the least a program that keeps a countdown on screen must do.

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Reports the first paint on standard error in the words the application's start-up log uses.
class FloorWindow final : public QWidget {
public:
    FloorWindow(const QElapsedTimer& sinceMain, bool countdown)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
        , m_sinceMain(sinceMain)
        , m_countdown(countdown)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        resize(200, 32);
        if (m_countdown) {
            m_minuteTimer.setSingleShot(true);
            m_minuteTimer.setTimerType(Qt::PreciseTimer);
            connect(&m_minuteTimer, &QTimer::timeout, this, [this] {
                update();
                armMinuteTimer();
            });
            armMinuteTimer();
        }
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
        painter.drawText(rect(), Qt::AlignCenter, m_countdown ? countdownText() : QStringLiteral("Floor"));
        if (!m_painted) {
            m_painted = true;
            std::fprintf(stderr, "first paint %lld ms after main\n", static_cast<long long>(m_sinceMain.elapsed()));
            std::fflush(stderr);
        }
    }

private:
    static QString countdownText()
    {
        return QStringLiteral("%1m").arg(60 - QTime::currentTime().minute());
    }

    // Just after the next minute begins, as the application's own minute tick.
    void armMinuteTimer()
    {
        const int intoMinute = QTime::currentTime().msecsSinceStartOfDay() % 60000;
        m_minuteTimer.start(60000 - intoMinute + 50);
    }

    const QElapsedTimer& m_sinceMain;
    const bool m_countdown;
    QTimer m_minuteTimer;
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

    FloorWindow window(sinceMain, QCoreApplication::arguments().contains(QStringLiteral("--countdown")));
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
