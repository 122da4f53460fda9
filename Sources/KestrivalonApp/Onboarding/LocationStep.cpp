#include "Onboarding/LocationStep.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

#include "Design/Appearance.h"
#include "Design/CrossFade.h"
#include "Design/Ink.h"
#include "Design/SymbolImage.h"
#include "Design/UiFont.h"
#include "Localization/BidiText.h"
#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"
#include "Location/PlaceSearchRows.h"
#include "Model/AppModel.h"
#include "Onboarding/RollingLabel.h"
#include "Prayer/PrayerStatus.h"
#include "Design/AccessibleRole.h"
#include "SettingsWindow/LocationFinder.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

constexpr double iconSize = 28;
constexpr double checkSize = 20;

QPixmap symbol(const QString& name, const QColor& colour, double size, const QWidget& widget)
{
    return SymbolImage::pixmap(name, colour, size, widget.devicePixelRatioF());
}

} // namespace

// The place's name, kept whole and shown in at most two lines of the label's width; a new name
// fades in over the old one.
class LocationStep::PlaceName final : public RollingLabel {
public:
    PlaceName(const QString& text, Tone tone, QWidget* parent)
        : RollingLabel(text, tone, parent)
    {
        alignLeading();
    }

    const QString& name() const { return m_name; }
    void setName(const QString& name, bool animated)
    {
        m_name = name;
        const QString shown = twoLines(inReadingOrder(), font(), contentsRect().width());
        if (animated) {
            setRollingText(shown, true);
        } else {
            setText(shown);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        RollingLabel::resizeEvent(event);
        setText(twoLines(inReadingOrder(), font(), contentsRect().width()));
    }

    void changeEvent(QEvent* event) override
    {
        RollingLabel::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange) {
            alignLeading();
            setText(twoLines(inReadingOrder(), font(), contentsRect().width()));
        }
    }

private:
    // A label aligns by its text's direction: a Latin name on a right-to-left card would stand at
    // the far side from the pin and the countdown. The name keeps to the card's leading side.
    void alignLeading() { setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter)); }
    // The name read in the card's direction: a Latin first word ("Hay، المملكة المتحدة") would
    // otherwise turn the whole line left to right and put the country first.
    QString inReadingOrder() const { return BidiText::followingLayout(m_name, layoutDirection() == Qt::RightToLeft); }

    QString m_name;
};

QLabel& LocationStep::placeName() const
{
    return *m_name;
}

QLabel& LocationStep::countdown() const
{
    return *m_countdown;
}

QString LocationStep::twoLines(const QString& name, const QFont& font, double width)
{
    if (width <= 0) {
        return name;
    }
    QTextLayout layout(name, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int secondStart = -1;
    bool more = false;
    for (int count = 1;; ++count) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        if (count == 2) {
            secondStart = line.textStart();
        } else if (count == 3) {
            more = true;
            break;
        }
    }
    layout.endLayout();
    if (!more) {
        return name;
    }
    const QString rest = name.mid(secondStart).simplified();
    return name.left(secondStart).trimmed() + QLatin1Char('\n')
        + QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
}

bool LocationStep::takesRecommendedSettings(const std::optional<Location>& stored, const Location& chosen)
{
    return stored.has_value() && stored->countryCode != chosen.countryCode;
}

QString LocationStep::nextPrayerText(const PrayerStatus& status)
{
    return QCoreApplication::translate("LocationStep", "%1 in %2", "%1: the next prayer, %2: the time left, spoken")
        .arg(localizedName(status.next.prayer),
            Countdown::string(status.next.date - status.now, CountdownStyle::spoken, CountdownPlace::afterIn));
}

LocationStep::LocationStep(OnboardingContext& context, std::function<void()> onContinue, QWidget* parent)
    : SettingsForm(parent)
    , m_context(context)
{
    AppModel& model = context.model;
    FormSection* places = addSection();

    auto* card = new QWidget;
    m_card = card;
    // Read as one element: the place and the time to the next prayer.
    setAccessibleRole(card, QAccessible::StaticText);
    auto* cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(0, 4, 0, 4);
    cardLayout->setSpacing(12);
    m_icon = new QLabel(card);
    m_icon->setFixedSize(static_cast<int>(iconSize), static_cast<int>(iconSize));
    cardLayout->addWidget(m_icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_name = new PlaceName({}, Tone::primary, card);
    m_name->setFont(UiFont::font(13, QFont::Bold));
    m_name->setWordWrap(true);
    texts->addWidget(m_name);
    m_countdown = new RollingLabel({}, Tone::secondary, card);
    m_countdown->setFont(FormFonts::callout());
    texts->addWidget(m_countdown);
    m_noPlace = new ToneLabel(
        QCoreApplication::translate("LocationStep", "No location yet. Prayer times need your location."),
        Tone::secondary, card);
    m_noPlace->setWordWrap(true);
    texts->addWidget(m_noPlace);
    cardLayout->addLayout(texts, 1);
    cardLayout->addSpacing(8);
    m_check = new QLabel(card);
    m_check->setFixedSize(static_cast<int>(checkSize), static_cast<int>(checkSize));
    cardLayout->addWidget(m_check, 0, Qt::AlignVCenter);
    places->addRow(card);

    // Both ways of finding a place end in the same handler; the place goes to the model, which
    // outlives the step, so a current location that arrives after the window went is kept.
    m_finder = new LocationFinder(
        context.locationService, model,
        [&model](const Location& location) {
            const bool recommend = takesRecommendedSettings(model.settings().location, location);
            model.setLocation(location);
            if (recommend) {
                model.applyRecommendedSettings();
            }
        },
        nullptr, LocationFinder::Style::failuresOnly);
    m_finder->currentLocationButton().setIcon(
        QIcon(symbol(QStringLiteral("location.fill"), palette().color(QPalette::ButtonText), 13, *this)));
    // The search belongs under the card; the finder keeps the button and its failure line.
    places->addRow(&m_finder->searchRows());
    connect(&m_finder->searchRows(), &PlaceSearchRows::emptySubmitted, this, [&model, onContinue] {
        if (model.settings().location) {
            onContinue();
        }
    });

    FormSection* current = addSection({},
        QCoreApplication::translate("LocationStep",
            "Location permission is optional. City search and place names use a list of places on this computer; "
            "nothing is sent."));
    current->addRow(m_finder);

    connect(&model, &AppModel::settingsChanged, this, &LocationStep::refresh);
    connect(&model, &AppModel::statusChanged, this, &LocationStep::refresh);
    connect(&model, &AppModel::nowChanged, this, &LocationStep::refresh);
    refresh();
}

void LocationStep::showEvent(QShowEvent* event)
{
    SettingsForm::showEvent(event);
    // Each time the step shows, typing goes to the city search.
    m_finder->searchRows().setFocusRequest(++m_focusRequest);
}

Movement LocationStep::placeChange()
{
    return Movement::along(Motion::easeOut, 0.2);
}

void LocationStep::refresh()
{
    const AppModel& model = m_context.model;
    const std::optional<Location>& location = model.settings().location;
    const std::optional<QString> name
        = location ? std::optional(QString::fromStdString(location->name)) : std::nullopt;
    const auto show = [this, &model, &location, &name] {
        const Appearance appearance = appearanceOf(*this);
        m_icon->setPixmap(location
                ? symbol(QStringLiteral("mappin.circle.fill"), Ink::accent.color(appearance), iconSize, *this)
                : symbol(QStringLiteral("mappin.slash.circle"), Ink::textTertiary.color(appearance), iconSize, *this));
        m_name->setVisible(location.has_value());
        m_check->setVisible(location.has_value());
        m_noPlace->setVisible(!location);
        m_countdown->setVisible(location && model.status());
        if (name && *name != m_name->name()) {
            m_name->setName(*name, false);
        }
        if (location) {
            m_check->setPixmap(
                symbol(QStringLiteral("checkmark.circle.fill"), Ink::prayed.color(appearance), checkSize, *this));
            if (model.status()) {
                m_countdown->setRollingText(
                    nextPrayerText(*model.status()), m_context.reduceMotion && m_context.reduceMotion());
            }
        }
        QString said = location ? m_name->name() : m_noPlace->text();
        if (!m_countdown->isHidden()) {
            said += listSeparator() + m_countdown->text();
        }
        m_card->setAccessibleName(said);
    };
    // A new place, the first one included, fades in over the card as it was; the countdown of
    // the same place only rolls.
    if (name != m_shownPlace) {
        m_shownPlace = name;
        CrossFade::swap(m_card, show, {.opacity = 0}, {.opacity = 0}, placeChange(), m_card->isVisible());
    } else {
        show();
    }
}

} // namespace kestrivalon
