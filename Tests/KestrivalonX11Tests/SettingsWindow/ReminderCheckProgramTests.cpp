#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "TestSupport/ProgramSession.h"
#include "TestSupport/X11TestClient.h"
#include "WaitFor.h"

using namespace kestrivalon::testing;
using namespace std::chrono_literals;

namespace {

// A picture of one window, as the X server has it.
QImage windowPicture(const QString& window)
{
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")});
    if (!import.waitForFinished(10000)) {
        return {};
    }
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

// The coloured marks that stand one under the other in a column of the picture, above `bottom`,
// from the top: each as the colour that is strongest in most of its pixels. These are the level
// icons of the health check's rows (the prayers' coloured dots of the next section stand lower in
// the same column). An icon's thin ring fades into the card at a few of its rows, so coloured rows
// less than `gap` apart belong to one mark; the rows' icons stand some 70 pixels apart.
enum class Hue { red, green, blue };

std::vector<Hue> colouredMarksInColumn(const QImage& image, int left, int right, int bottom)
{
    constexpr int gap = 6;
    std::vector<Hue> marks;
    std::array<int, 3> pixels{};
    int lastColouredRow = -gap;
    const auto closeMark = [&] {
        if (pixels != std::array<int, 3>{}) {
            marks.push_back(static_cast<Hue>(std::ranges::max_element(pixels) - pixels.begin()));
            pixels = {};
        }
    };
    for (int y = 0; y < bottom && y < image.height(); ++y) {
        bool coloured = false;
        for (int x = left; x < right && x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            const std::array<int, 3> channels{colour.red(), colour.green(), colour.blue()};
            if (std::ranges::max(channels) - std::ranges::min(channels) > 90) {
                if (y - lastColouredRow >= gap && !coloured) {
                    closeMark();
                }
                coloured = true;
                ++pixels[static_cast<std::size_t>(std::ranges::max_element(channels) - channels.begin())];
            }
        }
        if (coloured) {
            lastColouredRow = y;
        }
    }
    closeMark();
    return marks;
}

} // namespace

TEST(ReminderCheckProgramTest, SettingsRemindersShowsTheHealthCheckWithItsFourRows)
{
    ProgramSession session;
    ASSERT_TRUE(session.isReady());
    // Onboarding done, no place yet: the program opens its settings window at start.
    ASSERT_TRUE(session.finishOnboarding());
    QProcess& program = session.start();
    const QString title = QStringLiteral("Kestrivalon Settings");
    ASSERT_TRUE(waitFor([&] { return ProgramSession::visibleWindows(program, title).size() == 1; }, 60s))
        << program.readAllStandardError().toStdString();
    const QString window = ProgramSession::visibleWindows(program, title).front();

    // Reminders is the third entry of the list at the window's leading side.
    QTest::qWait(500);
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("100"),
        QStringLiteral("82"), QStringLiteral("click"), QStringLiteral("1")}));
    // The run reads off the main thread, then the rows fade in.
    // Reminders on, but no place, no sound server and not opening at login: one ok and three
    // warnings, the green tick and three orange marks.
    const std::vector<Hue> levels = {Hue::green, Hue::red, Hue::red, Hue::red};
    QImage picture;
    std::vector<Hue> marks;
    waitFor(
        [&] {
            QTest::qWait(300);
            picture = windowPicture(window);
            // Where the rows' icons stand: past the list (210 points), the form's margin (20) and
            // the rows' padding (12), 16 points wide.
            marks = colouredMarksInColumn(picture, 236, 262, 400);
            return marks == levels;
        },
        30s);
    if (const QString folder = qEnvironmentVariable("KESTRIVALON_RENDER_DIR"); !folder.isEmpty()) {
        picture.save(QDir(folder).filePath(QStringLiteral("program-settings-reminders.png")));
    }
    EXPECT_EQ(marks, levels) << "one level icon for each of the four checks";
    EXPECT_EQ(program.state(), QProcess::Running);
}
