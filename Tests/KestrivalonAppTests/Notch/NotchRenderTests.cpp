// Draws the notch's resting states, the level display, the progress ring, the brand mark and the
// symbol set into PNG files under the build folder, in light and dark and in English and Arabic,
// for a person to compare with the designs. The pictures are not compared by the tests; drawing
// them checks that every state paints.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QPainter>

#include "Design/BrandMark.h"
#include "Design/Ink.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/Localization.h"
#include "Notch/CollapsedView.h"
#include "Notch/LevelHUDView.h"
#include "Notch/NotchTheme.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"
#include "Views/ProgressRing.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;

namespace {

constexpr double ratio = 2;

struct Language {
    const char* code;
    Qt::LayoutDirection direction;
};

const Language languages[] = {{"en", Qt::LeftToRight}, {"ar", Qt::RightToLeft}};
const std::pair<Appearance, const char*> appearances[] = {{Appearance::light, "light"}, {Appearance::dark, "dark"}};

// Runs `draw` once per language, with the language installed (and Arabic texts for Arabic).
void forEachLanguage(const std::function<void(const Language&)>& draw)
{
    for (const Language& language : languages) {
        LocalizationScope scope(storedLanguage(language.code));
        Localization::install();
        FakeTranslator arabic(std::string(language.code) == "ar" ? arabicTexts() : FakeTranslator::Translations{});
        arabic.install();
        draw(language);
    }
}

struct EarsCase {
    const char* name;
    std::function<CollapsedEars::Input()> input;
};

std::vector<EarsCase> earsCases()
{
    return {
        {"next-hours", [] { return inputAt(at(11, 37)); }},
        {"next-minutes", [] { return inputAt(at(12, 37)); }},
        {"running", [] { return inputAt(at(14, 0)); }},
        {"running-prayed",
            [] {
                auto input = inputAt(at(14, 0));
                input.runningPrayed = true;
                return input;
            }},
        {"ending-unmarked",
            [] {
                auto input = inputAt(at(16, 41));
                input.endingUnmarkedPrayer = input.status->current;
                return input;
            }},
        {"ramadan-iftar",
            [] {
                auto input = inputAt(at(20, 18));
                input.ramadan = RamadanCountdown{RamadanCountdown::Target::iftar, at(20, 30), at(20, 18)};
                return input;
            }},
        {"no-location", [] { return CollapsedEars::Input{}; }},
        {"no-times",
            [] {
                CollapsedEars::Input input;
                input.hasLocation = true;
                return input;
            }},
        {"tasbih",
            [] {
                auto input = inputAt(at(14, 0));
                TasbihSession session = TasbihSession::afterSalah();
                for (int bead = 0; bead < 12; ++bead) {
                    session.increment();
                }
                input.tasbih = session;
                return input;
            }},
    };
}

void renderEars(const std::string& name, const CollapsedEars::Input& input, QSizeF size,
    std::optional<double> notchWidth, const Language& language)
{
    for (const auto& [appearance, appearanceName] : appearances) {
        const double radius = notchWidth ? 10 : 13;
        QImage image = notchCanvas(size, ratio, appearance, true, radius);
        QPainter painter(&image);
        CollapsedView::paintEars(painter, QRectF(QPointF(), size), CollapsedEars::choose(input), notchWidth,
            language.direction);
        painter.end();
        saveRender(image, "ears-" + name + "-" + appearanceName + "-" + language.code);
    }
}

} // namespace

TEST(NotchRenderTest, RestingEars)
{
    forEachLanguage([](const Language& language) {
        for (const EarsCase& testCase : earsCases()) {
            renderEars(testCase.name, testCase.input(), {180 + 2 * 76, 24}, 180, language);
        }
        // A deeper housing, compact ears, and the pill without a housing.
        renderEars("housing-200x33", inputAt(at(11, 37)), {200 + 2 * 76, 33}, 200, language);
        auto compact = inputAt(at(11, 37));
        compact.showsName = false;
        renderEars("compact", compact, {180 + 2 * 54, 24}, 180, language);
        renderEars("pill", inputAt(at(11, 37)), {168, 26}, std::nullopt, language);
        renderEars("pill-tasbih", earsCases()[8].input(), {168, 26}, std::nullopt, language);
    });
}

TEST(NotchRenderTest, CollapsedViewBoundToTheModel)
{
    forEachLanguage([](const Language& language) {
        ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
        harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
        AppModel& model = harness.make();
        model.recompute(harness.clock.current);
        for (const auto& [appearance, appearanceName] : appearances) {
            CollapsedView view(model, 180);
            view.setLayoutDirection(language.direction);
            view.resize(332, 24);
            QImage image = notchCanvas(QSizeF(332, 24), ratio, appearance);
            view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            saveRender(image, std::string("collapsed-view-") + appearanceName + "-" + language.code);
        }
    });
}

TEST(NotchRenderTest, LevelDisplay)
{
    const std::pair<const char*, LevelHUD> huds[] = {
        {"volume", {LevelHUD::Kind::volume, 0.45, false}},
        {"volume-muted", {LevelHUD::Kind::volume, 0.6, true}},
        {"brightness", {LevelHUD::Kind::brightness, 0.8, false}},
    };
    forEachLanguage([&](const Language& language) {
        for (const auto& [name, hud] : huds) {
            for (const auto& [appearance, appearanceName] : appearances) {
                const QSizeF size(180 + 2 * 76, 24);
                QImage image = notchCanvas(size, ratio, appearance);
                QPainter painter(&image);
                LevelHUDView::paint(painter, QRectF(QPointF(), size), hud, 180, LevelHUDView::shownLevel(hud),
                    language.direction);
                painter.end();
                saveRender(image, std::string("level-") + name + "-" + appearanceName + "-" + language.code);
            }
        }
        const QSizeF pill(168, 26);
        QImage image = notchCanvas(pill, ratio, Appearance::dark, true, 13);
        QPainter painter(&image);
        LevelHUDView::paint(painter, QRectF(QPointF(), pill), huds[0].second, std::nullopt, 0.45, language.direction);
        painter.end();
        saveRender(image, std::string("level-pill-") + language.code);
    });
}

TEST(NotchRenderTest, ProgressRings)
{
    for (const auto& [appearance, appearanceName] : appearances) {
        QImage image(QSize(4 * 60, 2 * 60) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(appearance == Appearance::dark ? QColor(0x1E, 0x1E, 0x1E) : Qt::white);
        QPainter painter(&image);
        const double values[] = {0, 0.25, 0.6, 1};
        for (int i = 0; i < 4; ++i) {
            ProgressRing::paint(painter, QRectF(10 + 60 * i, 10, 40, 40), values[i], Ink::accent.color(appearance), 4,
                Ink::track.color(appearance));
        }
        // The notch ear's size, on black.
        painter.fillRect(QRectF(0, 60, 240, 60), Qt::black);
        for (int i = 0; i < 4; ++i) {
            ProgressRing::paint(painter, QRectF(25 + 60 * i, 85, 10, 10), values[i],
                Ink::sacred.color(Appearance::dark), 2, Ink::track.color(Appearance::dark));
        }
        painter.end();
        saveRender(image, std::string("progress-ring-") + appearanceName);
    }
}

TEST(NotchRenderTest, BrandMark)
{
    for (const auto& [appearance, appearanceName] : appearances) {
        const QColor background = appearance == Appearance::dark ? QColor(0x1E, 0x1E, 0x1E) : Qt::white;
        const QColor ink = appearance == Appearance::dark ? Qt::white : Qt::black;
        QImage image(QSize(300, 140) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(background);
        QPainter painter(&image);
        painter.setPen(QColor(128, 128, 128));
        for (const QRectF& box : {QRectF(10, 10, 120, 120), QRectF(140, 10, 64, 32), QRectF(140, 60, 32, 64)}) {
            painter.drawRect(box);
            BrandMark::draw(painter, box, ink);
        }
        const QIcon icon = BrandMark::menuBarIcon(16, ink);
        painter.drawPixmap(QPointF(220, 20), icon.pixmap(QSize(16, 16), 1.0));
        painter.drawPixmap(QPointF(250, 20), icon.pixmap(QSize(16, 16), 2.0));
        painter.fillPath(RubAlHizb::path(QRectF(220, 60, 13, 13)), Ink::accent.color(appearance));
        painter.fillPath(RubAlHizb::path(QRectF(250, 60, 40, 20)), Ink::accent.color(appearance));
        painter.end();
        saveRender(image, std::string("brand-mark-") + appearanceName);
    }
}

TEST(NotchRenderTest, SymbolSet)
{
    const QStringList names = SymbolImage::names();
    ASSERT_FALSE(names.isEmpty());
    const int columns = 8;
    const QSizeF cell(110, 62);
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    QImage image((QSizeF(columns * cell.width(), rows * cell.height()) * ratio).toSize(),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (int i = 0; i < names.size(); ++i) {
        const QPointF origin((i % columns) * cell.width(), (i / columns) * cell.height());
        SymbolImage::paint(painter, names[i], Theme::primaryText, QRectF(origin + QPointF(43, 6), QSizeF(24, 24)));
        SymbolImage::paint(painter, names[i], Theme::accent, QRectF(origin + QPointF(8, 12), QSizeF(12, 12)));
        painter.setPen(QColor(Theme::secondaryText));
        TextLine::fitted(names[i], UiFont::font(9), cell.width() - 4, 0.7)
            .draw(painter, QRectF(origin.x() + 2, origin.y() + 36, cell.width() - 4, 20), Qt::AlignHCenter);
    }
    painter.end();
    saveRender(image, "symbols");
}
