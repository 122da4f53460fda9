/*
 * Checks the landmark drawings of the pause screen from their table down to the pixels.
 * landmarkDrawings holds each landmark's layers as path text and style; the tests shorten the
 * styles to words, parse the paths to measure them, and look at the ready layers in
 * LandmarkLayer::all. PauseScenery then picks a landmark for a variant, places the art in the band
 * and paints it, and single pixels are compared with the plain background. The order of the layers
 * matters, because a later one can cover an earlier one and some tests take a layer by its index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>

#include "Design/Ink.h"
#include "Drawing/SVGPathParser.h"
#include "PauseScreen/LandmarkLayer.h"
#include "PauseScreen/PauseScenery.h"
#include "PauseScreen/SVGPath.h"

using namespace kestrivalon;

namespace {

// A layer's style in a word: "fill .16", "lit .95", "outline", "detail", "detail [5,3]+4",
// "tint 1.5 .85 [3,5]", "backdrop 1.5".
std::string styleWord(const LandmarkLayer::Source& source)
{
    // Drops the zero before the point, so 0.16 becomes ".16", while 1.5 stays as it is.
    const auto number = [](double value) {
        std::string text = QString::number(value).toStdString();
        return text.starts_with("0.") ? text.substr(1) : text;
    };
    // Writes the dash lengths in brackets and adds the phase only when it isn't 0: lengths 5 and 3
    // with phase 4 give "[5,3]+4". Text longer than the opening bracket means that a length is
    // already there, so a comma is due.
    const auto dash = [&](const LandmarkLayer::Stroke& stroke) {
        std::string text = "[";
        for (const double length : stroke.dash) {
            text += (text.size() > 1 ? "," : "") + number(length);
        }
        return text + "]" + (stroke.phase != 0.0 ? "+" + number(stroke.phase) : "");
    };
    if (const auto* fill = std::get_if<LandmarkLayer::Fill>(&source.style)) {
        const bool tint = fill->ink == LandmarkLayer::Ink::tint;
        // The ink is named only when it isn't the tint, so an expected string without "(line ink)"
        // also proves that the fill is tinted.
        return std::string(source.lit ? "lit " : "fill ") + number(fill->opacity) + (tint ? "" : " (line ink)");
    }
    if (const auto* backdrop = std::get_if<LandmarkLayer::Backdrop>(&source.style)) {
        return "backdrop " + number(backdrop->width);
    }
    // Fill and Backdrop are dealt with above, so what is left has to be a Stroke; std::get would
    // throw on any other kind.
    const auto& stroke = std::get<LandmarkLayer::Stroke>(source.style);
    if (stroke.ink == LandmarkLayer::Ink::tint) {
        return "tint " + number(stroke.width) + " " + number(stroke.opacity) + " " + dash(stroke);
    }
    // The two line weights are told by width and opacity together. Any other pair gives "stroke?",
    // which no expected string contains, so a layer with a stray weight fails the test.
    const std::string weight = stroke.width == 1.5 && stroke.opacity == 1.0 ? "outline"
        : stroke.width == 1.0 && stroke.opacity == 0.5                     ? "detail"
                                                                            : "stroke?";
    return weight + (stroke.dash.empty() ? "" : " " + dash(stroke));
}

// "3 × fill .16" runs, in table order.
std::string summarize(const std::vector<LandmarkLayer::Source>& sources)
{
    std::string summary;
    std::string previous;
    int run = 0;
    // Writes out the run so far. On the first layer the run is still 0 and nothing is written, so
    // the summary doesn't begin with an empty entry.
    const auto flush = [&] {
        if (run > 0) {
            summary += (summary.empty() ? "" : "; ") + std::to_string(run) + " × " + previous;
        }
    };
    for (const auto& source : sources) {
        const std::string word = styleWord(source);
        // Only neighbours with the same word are counted together, which keeps the order visible:
        // fill, fill, outline, fill gives three runs and not two.
        if (word != previous) {
            flush();
            previous = word;
            run = 0;
        }
        ++run;
    }
    // The loop writes a run only when the next one begins, so the last run has to be written here.
    flush();
    return summary;
}

QImage renderBand(Landmark site, Appearance appearance, QSize size = {1440, 250})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The background is painted first, so a pixel the scenery leaves alone keeps exactly this
    // colour and isBackground can recognise it.
    image.fill(Ink::Pause::background.color(appearance));
    QPainter painter(&image);
    PauseScenery::paintBand(painter, QRectF(QPointF(0, 0), QSizeF(size)), site, appearance);
    return image;
}

bool isBackground(const QImage& image, int x, int y, Appearance appearance)
{
    // rgb() leaves the alpha out, so only the three colour channels are compared.
    return image.pixelColor(x, y).rgb() == Ink::Pause::background.color(appearance).rgb();
}

} // namespace

TEST(LandmarkSceneryTest, EachDrawingHasItsLayersInOrder)
{
    const std::map<Landmark, std::string> expected{
        {Landmark::registon, "4 × fill .16; 8 × outline; 10 × detail"},
        {Landmark::ulugbek, "1 × fill .16; 5 × fill .7; 2 × outline; 1 × tint 1.5 .85 [3,5]; 5 × detail"},
        {Landmark::kalon, "4 × fill .16; 8 × outline; 5 × detail; 1 × lit .16; 1 × lit .22; 1 × lit .95"},
        {Landmark::xiva, "4 × outline; 3 × fill .18; 3 × detail; 6 × backdrop 1.5"},
        {Landmark::imom, "3 × fill .16; 6 × outline; 3 × detail"},
        {Landmark::somoniy, "3 × outline; 2 × detail; 1 × detail [5,3]; 1 × detail [5,3]+4"},
        {Landmark::chorminor, "2 × fill .2; 7 × outline; 3 × detail"},
    };
    const auto& drawings = landmarkDrawings();
    ASSERT_EQ(drawings.size(), allCases<Landmark>().size());
    std::size_t layers = 0;
    for (const auto landmark : allCases<Landmark>()) {
        EXPECT_EQ(summarize(drawings.at(landmark)), expected.at(landmark)) << rawValue(landmark);
        layers += drawings.at(landmark).size();
        // The ready layers have to match the table one for one, so a layer lost on the way from
        // text to path shows up here.
        EXPECT_EQ(LandmarkLayer::all().at(landmark).size(), drawings.at(landmark).size());
    }
    // The sum over the strings above: 22 + 14 + 20 + 16 + 12 + 7 + 12 = 103.
    EXPECT_EQ(layers, 103U);
}

// Every layer is read to its end and stands on the board: within it, on or above the ground,
// and the buildings centred near the middle.
TEST(LandmarkSceneryTest, EveryLayerIsReadWholeAndStandsOnTheBoard)
{
    for (const auto& [landmark, sources] : landmarkDrawings()) {
        QRectF extent;
        for (std::size_t index = 0; index < sources.size(); ++index) {
            const auto parsed = SVGPathParser::parse(sources[index].data);
            EXPECT_TRUE(parsed.isComplete()) << rawValue(landmark) << " layer " << index << " stops at "
                                             << parsed.stoppedAt.value_or(0);
            const QRectF bounds = SVGPath::path(parsed).boundingRect();
            // A straight level or upright line has a box without area, which Qt calls empty, but
            // it still draws. Only a box with neither width nor height counts as nothing.
            EXPECT_FALSE(bounds.isEmpty() && bounds.width() == 0 && bounds.height() == 0)
                << rawValue(landmark) << " layer " << index << " draws nothing";
            EXPECT_GE(bounds.left(), 0.0) << rawValue(landmark) << " layer " << index;
            EXPECT_LE(bounds.right(), LandmarkLayer::boardWidth) << rawValue(landmark) << " layer " << index;
            EXPECT_GE(bounds.top(), 0.0) << rawValue(landmark) << " layer " << index;
            EXPECT_LE(bounds.bottom(), LandmarkLayer::groundY + 0.01) << rawValue(landmark) << " layer " << index;
            // Starts as a null rectangle, which united ignores, so the first layer's box becomes
            // the extent and (0, 0) isn't drawn into it.
            extent = extent.united(bounds);
        }
        EXPECT_NEAR(extent.center().x(), 760.0, 70.0) << rawValue(landmark);
        // Staying above the ground isn't enough: the lowest layer has to reach the ground line, or
        // the building would float.
        EXPECT_DOUBLE_EQ(extent.bottom(), LandmarkLayer::groundY) << rawValue(landmark);
    }
}

TEST(LandmarkSceneryTest, TheArcAndTheLanternAreWhereTheyBelong)
{
    // The observatory's graduated arc: radius 250, from the ground at x = 650 to near the top.
    const auto& ulugbek = LandmarkLayer::all().at(Landmark::ulugbek);
    // The arc is found by its tint stroke, of which this drawing has just one, so the lookup
    // doesn't depend on its index.
    const auto scale = std::find_if(ulugbek.begin(), ulugbek.end(), [](const LandmarkLayer& layer) {
        const auto* stroke = std::get_if<LandmarkLayer::Stroke>(&layer.style);
        return stroke && stroke->ink == LandmarkLayer::Ink::tint;
    });
    ASSERT_NE(scale, ulugbek.end());
    const QPointF foot = scale->path.elementAt(0);
    EXPECT_NEAR(foot.x(), 650.0, 1.5);
    EXPECT_NEAR(foot.y(), LandmarkLayer::groundY, 1.5);
    EXPECT_LT(scale->path.boundingRect().top(), 40.0);
    const QPointF end = scale->path.currentPosition();
    // With a radius of 250 and 247.7 across, the foot lies √(250² − 247.7²) ≈ 33.8 above the
    // centre, so a centre at y = 260 puts it near y = 226. The far end is then measured from the
    // same centre.
    const QPointF centre(foot.x() + 247.7, 260.0);
    EXPECT_NEAR(std::hypot(end.x() - centre.x(), end.y() - centre.y()), 250.0, 0.5);

    // The lantern's glow: two circles about one point at the top of the tower, then its windows.
    const auto& kalon = LandmarkLayer::all().at(Landmark::kalon);
    // The count guards the indexes below: 4 fills, 8 outlines and 5 details come first, so the
    // three lit layers are 17, 18 and 19.
    ASSERT_EQ(kalon.size(), 20U);
    const QRectF outer = kalon[17].path.boundingRect();
    const QRectF inner = kalon[18].path.boundingRect();
    EXPECT_NEAR(outer.width(), 60.0, 0.5);
    EXPECT_NEAR(inner.width(), 28.0, 0.5);
    EXPECT_NEAR(outer.center().x(), inner.center().x(), 0.1);
    EXPECT_NEAR(outer.center().y(), inner.center().y(), 0.1);
    EXPECT_TRUE(outer.contains(kalon[19].path.boundingRect()));
    EXPECT_LT(outer.center().y(), 60.0);
}

TEST(LandmarkSceneryTest, EachVariantHasItsLandmark)
{
    // Seven landmarks exist but only six appear here: sunrise shares the drawing of Fajr, and
    // iftar that of Maghrib.
    const std::pair<PauseVariant, Landmark> cases[] = {
        {PauseVariant::prayer(PrayerName::fajr), Landmark::somoniy},
        {PauseVariant::prayer(PrayerName::sunrise), Landmark::somoniy},
        {PauseVariant::prayer(PrayerName::dhuhr), Landmark::registon},
        {PauseVariant::prayer(PrayerName::asr), Landmark::ulugbek},
        {PauseVariant::prayer(PrayerName::maghrib), Landmark::xiva},
        {PauseVariant::prayer(PrayerName::isha), Landmark::kalon},
        {PauseVariant::jumuah(), Landmark::imom},
        {PauseVariant::iftar(), Landmark::xiva},
    };
    for (const auto& [variant, landmark] : cases) {
        EXPECT_EQ(PauseScenery::landmark(variant), landmark) << rawValue(landmark);
    }
}

TEST(LandmarkSceneryTest, TheArtKeepsItsSizeAndShrinksOnNarrowScreens)
{
    struct Case {
        double width;
        double scale;
        QRectF drawing;
        QRectF ground;
    };
    // On the 2560 wide screen the art is centred, (2560 − 1440) / 2 = 560 from the left, while the
    // ground line spans the full width. At 1280 the scale is 8/9: the art is 250 × 8/9 ≈ 222.2
    // high and keeps to the bottom edge, and the ground rises 24 × 8/9 ≈ 21.3 above it. The line
    // stays 1 thick at each scale.
    const Case cases[] = {
        {1440, 1.0, {0, 0, 1440, 250}, {0, 226, 1440, 1}},
        {2560, 1.0, {560, 0, 1440, 250}, {0, 226, 2560, 1}},
        {1280, 1280.0 / 1440.0, {0, 250 - 2000.0 / 9.0, 1280, 2000.0 / 9.0}, {0, 250 - 64.0 / 3.0, 1280, 1}},
    };
    for (const auto& [width, scale, drawing, ground] : cases) {
        const auto placed = PauseScenery::geometry({width, 250});
        EXPECT_DOUBLE_EQ(placed.scale, scale) << width;
        EXPECT_EQ(placed.drawing, drawing) << width;
        EXPECT_EQ(placed.ground, ground) << width;
    }
}

// Pictures of every landmark in both appearances go to renders/pause-scenery under the build
// folder for a look by eye; the probes check what a picture can prove.
TEST(LandmarkSceneryTest, PicturesOfEachLandmark)
{
    const QString folder = QStringLiteral(KESTRIVALON_RENDER_DIR "/pause-scenery");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::pair<const char*, Appearance> appearances[] = {
        {"light", Appearance::light}, {"dark", Appearance::dark}};
    for (const auto& [name, appearance] : appearances) {
        for (const auto landmark : allCases<Landmark>()) {
            const QImage image = renderBand(landmark, appearance);
            EXPECT_TRUE(image.save(folder + QStringLiteral("/%1-%2.png").arg(QString::fromUtf8(rawValue(landmark)),
                QString::fromUtf8(name))));
            // The ground line spans the width, one row, its top edge 24 above the bottom.
            EXPECT_FALSE(isBackground(image, 2, 226, appearance)) << rawValue(landmark);
            // Columns 2 and 1437 lie close to the two edges, so together they show that the line
            // runs the whole way across.
            EXPECT_FALSE(isBackground(image, 1437, 226, appearance)) << rawValue(landmark);
            EXPECT_TRUE(isBackground(image, 2, 225, appearance)) << rawValue(landmark);
            EXPECT_TRUE(isBackground(image, 2, 227, appearance)) << rawValue(landmark);
        }
        // The tower's glow is a lit layer and is not drawn: inside its circles but off the
        // tower, the picture is bare.
        const QImage kalon = renderBand(Landmark::kalon, appearance);
        // The circles are 60 and 28 wide, so a point 26 from the middle is past the inner radius
        // of 14 and within the outer one of 30.
        EXPECT_TRUE(isBackground(kalon, 760 - 26, 43, appearance));
        EXPECT_TRUE(isBackground(kalon, 760 + 26, 43, appearance));
        // The city wall hides the foot of the short minaret behind it; above the wall the
        // minaret's edge shows.
        QPainterPathStroker stroker;
        stroker.setWidth(1.5);
        // At 1440 by 250 the art is drawn at scale 1 from the corner, so path coordinates are
        // pixel coordinates. Widening the path to its stroke proves that the minaret's edge does
        // cross the probed point; without that, a bare pixel there would say nothing about the
        // wall.
        const QPainterPath kaltaMinor = stroker.createStroke(LandmarkLayer::all().at(Landmark::xiva).front().path);
        ASSERT_TRUE(kaltaMinor.contains(QPointF(592, 200.5)));
        const QImage xiva = renderBand(Landmark::xiva, appearance);
        EXPECT_TRUE(isBackground(xiva, 592, 200, appearance));
        // The edge may fall on either of two neighbouring columns, so ink in one of them is
        // enough.
        EXPECT_FALSE(isBackground(xiva, 594, 150, appearance) && isBackground(xiva, 595, 150, appearance));
    }
}
