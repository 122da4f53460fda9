/*
 * Turns a named SVG resource into a tinted pixmap. A request tries Qt's pixmap cache first; on a
 * miss the name's renderer, parsed once and kept, draws the shape, which is then recoloured and
 * cached. Painting works out the pixel density from the painter and goes through the same pixmap
 * call, so both ways share the cache. The resources are registered before the first lookup in
 * them.
 */
#include "Design/SymbolImage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// The resources live in the application's static library; naming the init function keeps the
// linker from dropping them.
static void initSymbolResources()
{
    Q_INIT_RESOURCE(Symbols);
}

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(symbolsLog, "kestrivalon.symbols")

const QString resourceFolder = QStringLiteral(":/symbols/");

void ensureResources()
{
    static std::once_flag once;
    std::call_once(once, initSymbolResources);
}

QString resourcePath(const QString& name)
{
    return resourceFolder + name + QStringLiteral(".svg");
}

// One renderer per symbol, parsed on first use and kept; main thread only, like all painting.
QSvgRenderer* renderer(const QString& name)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    const auto found = renderers.find(name);
    if (found != renderers.end()) {
        return found->second.get();
    }
    ensureResources();
    std::unique_ptr<QSvgRenderer> made;
    if (QFile::exists(resourcePath(name))) {
        made = std::make_unique<QSvgRenderer>(resourcePath(name));
        if (!made->isValid()) {
            made.reset();
        }
    }
    if (!made) {
        static std::set<QString> reported;
        if (reported.insert(name).second) {
            qCWarning(symbolsLog) << "No symbol image named" << name;
        }
    }
    // A null renderer is stored as well, so an unknown name is looked up among the resources once
    // and later calls return null at once.
    return renderers.emplace(name, std::move(made)).first->second.get();
}

QImage tinted(QSvgRenderer& svg, const QColor& color, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, pixels, pixels));
    // Keep the drawing's coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace

QStringList SymbolImage::names()
{
    ensureResources();
    QStringList result;
    for (const QString& file : QDir(resourceFolder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        // Drops the four characters of ".svg": "sun.max.fill.svg" becomes "sun.max.fill".
        result.append(file.chopped(4));
    }
    return result;
}

bool SymbolImage::contains(const QString& name)
{
    ensureResources();
    return QFile::exists(resourcePath(name));
}

QPixmap SymbolImage::pixmap(const QString& name, const QColor& color, double size, double devicePixelRatio)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // A 15-point square at a ratio of 1.5 needs 22.5 pixels and gets 23; the floor of 1 keeps a
    // tiny size from giving a null image.
    const int pixels = std::max(1, static_cast<int>(std::lround(size * ratio)));
    // The key holds the pixel count and not the ratio, so 20 points at a ratio of 2 and 40 points
    // at 1 share one entry; the ratio is set on the copy handed out.
    const QString key = QStringLiteral("symbol:%1:%2:%3").arg(name).arg(color.rgba(), 0, 16).arg(pixels);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        cached.setDevicePixelRatio(ratio);
        return cached;
    }
    QPixmap result;
    if (QSvgRenderer* svg = renderer(name)) {
        result = QPixmap::fromImage(tinted(*svg, color, pixels));
    } else {
        result = QPixmap(pixels, pixels);
        result.fill(Qt::transparent);
    }
    QPixmapCache::insert(key, result);
    result.setDevicePixelRatio(ratio);
    return result;
}

void SymbolImage::paint(QPainter& painter, const QString& name, const QColor& color, const QRectF& rect)
{
    const double side = std::min(rect.width(), rect.height());
    if (side <= 0) {
        return;
    }
    const QTransform& transform = painter.worldTransform();
    // The length a horizontal unit has after the transform, so a rotation alone leaves it at 1 and
    // a doubling gives 2. The floor keeps the ratio above zero when the transform collapses that
    // axis.
    const double scale = std::max(std::hypot(transform.m11(), transform.m12()), 1e-3);
    const double ratio = (painter.device() ? painter.device()->devicePixelRatioF() : 1.0) * scale;
    const QPixmap image = pixmap(name, color, side, ratio);
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.drawPixmap(square, image, QRectF(image.rect()));
}

QString SymbolImage::chevron(bool towardsEnd, Qt::LayoutDirection direction)
{
    // Points right when both sides agree: going on in left-to-right text, or going back in
    // right-to-left text.
    const bool pointsRight = towardsEnd == (direction != Qt::RightToLeft);
    return pointsRight ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left");
}

} // namespace kestrivalon
