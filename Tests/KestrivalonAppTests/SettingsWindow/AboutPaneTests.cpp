#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include <QImage>
#include <QPushButton>
#include <QTest>

#include "Content/ContentCredits.h"
#include "Localization/Localization.h"
#include "SettingsWindow/AboutSettingsPane.h"
#include "SettingsWindow/ToneLabel.h"
#include "TestSupport/DevotionalFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;

namespace {

// The first and last columns of the label where its text left ink.
std::pair<int, int> textInkColumns(QLabel& label)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

// The sources and their licences stay as written, in Latin script, but each row follows the pane:
// in Arabic the source's name stands at the right with its site's link to its left, both lines
// aligned to the right edge; in English to the left. A row's title is in the body font, medium.
TEST(AboutPaneTest, TheSourcesAndLicencesFollowThePanesDirection)
{
    const auto library = devotionalFixtures::shippedLibrary("en");
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        const bool rightToLeft = QGuiApplication::isRightToLeft();
        SettingsHarness harness;
        AppServices services = harness.model.services();
        services.contentLoader = [library](std::string) -> ContentStore::LoadResult { return *library; };
        harness.model.model = std::make_unique<AppModel>(harness.model.store, services);
        harness.model.model->content().loadIfNeeded();
        ASSERT_TRUE(waitUntil([&] {
            return harness.model.model->content().state().kind() == ContentStore::State::Kind::loaded;
        }));
        auto context = harness.context();
        AboutSettingsPane pane(context);
        pane.resize(599, 900);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));

        int rows = 0;
        for (const ContentSourceFile& source : AboutSettingsPane::listedSources(*library)) {
            QWidget* row = pane.findChild<QWidget*>(QString::fromStdString(source.id));
            ASSERT_NE(row, nullptr) << source.id;
            ++rows;
            const QList<ToneLabel*> lines = row->findChildren<ToneLabel*>();
            ASSERT_EQ(lines.size(), 2) << source.id;
            // The title, in the body font with medium weight, then the licence.
            const ToneLabel& title = *lines.front();
            EXPECT_TRUE(title.text().contains(ContentCredits::title(source))) << source.id;
            EXPECT_EQ(title.font().weight(), QFont::Medium) << source.id;
            EXPECT_DOUBLE_EQ(title.font().pointSizeF(), FormFonts::body().pointSizeF()) << source.id;
            for (ToneLabel* line : lines) {
                const auto [first, last] = textInkColumns(*line);
                ASSERT_GE(last, first) << line->text().toStdString();
                const int leading = rightToLeft ? line->width() - 1 - last : first;
                const int trailing = rightToLeft ? first : line->width() - 1 - last;
                EXPECT_LE(leading, 3) << source.id << ": " << line->text().toStdString();
                EXPECT_GT(trailing, leading) << source.id << ": " << line->text().toStdString();
            }
            const QWidget* link = row->findChild<QPushButton*>();
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->x() < lines.front()->x(), rightToLeft) << source.id;
        }
        EXPECT_GE(rows, 3);
        notchFixtures::saveRender(pane.grab().toImage(), std::string("settings/about-") + language);
    }
}
