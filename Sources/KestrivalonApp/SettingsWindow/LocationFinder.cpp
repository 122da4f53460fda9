/*
 * Joins a button for the current location and a city search into one widget with a common busy
 * state and message line. Both ways end in handle, which shows a failure or passes the place to
 * the accept callback and then emits placeSet. A location request can outlast the widget, so its
 * answer is bound to a separate lifetime object and checks whether the widget still exists.
 */
#include "SettingsWindow/LocationFinder.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Localization/BidiText.h"
#include "Location/LocationService.h"
#include "Location/PlaceSearchRows.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

LocationFinder::LocationFinder(LocationService& service, QObject& lifetime,
    std::function<void(const Location&)> accept, QWidget* parent, Style style)
    : QWidget(parent)
    , m_service(service)
    , m_lifetime(lifetime)
    , m_accept(std::move(accept))
    , m_button(new QPushButton(QCoreApplication::translate("LocationSettingsPane", "Use my current location"), this))
    , m_spinner(new QProgressBar(this))
    , m_search(new PlaceSearchRows(service, 0, this))
    , m_message(new ToneLabel({}, Tone::secondary, this))
    , m_style(style)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    // A range of 0 to 0 puts QProgressBar into its busy look, which shows activity without a
    // percentage.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setFixedSize(60, 8);
    m_spinner->hide();
    buttonRow->addWidget(m_button);
    buttonRow->addWidget(m_spinner);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);
    m_search->setAccentColor(Ink::accent.color(appearanceOf(*this)));
    layout->addWidget(m_search);
    m_message->setFont(FormFonts::callout());
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);

    connect(m_button, &QPushButton::clicked, this, &LocationFinder::useCurrentLocation);
    // The search reports its own work here, so a running search also disables the location button.
    connect(m_search, &PlaceSearchRows::busyChanged, this, [this](bool busy) { setBusy(busy); });
    connect(m_search, &PlaceSearchRows::resultReady, this, &LocationFinder::handle);
}

QString LocationFinder::message() const
{
    return m_message->isHidden() ? QString() : m_message->text();
}

void LocationFinder::setMessage(const QString& message, bool isError)
{
    m_messageIsError = isError;
    m_message->setText(message);
    m_message->setTone(isError ? Tone::failure : Tone::secondary);
    // An empty text hides the line, so setMessage({}, false) clears an earlier message together
    // with its error flag.
    m_message->setVisible(!message.isEmpty());
}

void LocationFinder::setBusy(bool busy)
{
    m_busy = busy;
    m_button->setEnabled(!busy);
    // Outside the pane style the spinner follows m_locating, so that flag must be up to date
    // before setBusy is called. A city search there sets busy with m_locating false, and the
    // spinner stays hidden.
    m_spinner->setVisible(m_style == Style::pane ? busy : m_locating);
    // The search's own busyChanged leads here, so the state is passed on only when it differs;
    // otherwise the two would keep calling each other.
    if (m_search->isBusy() != busy) {
        m_search->setBusy(busy);
    }
}

void LocationFinder::useCurrentLocation()
{
    if (m_busy) {
        return;
    }
    m_locating = true;
    setBusy(true);
    if (m_style == Style::pane) {
        setMessage(QCoreApplication::translate("LocationSettingsPane", "Getting your location…"), false);
    } else {
        setMessage({}, false);
    }
    // The model, not this widget, receives the answer, so that a place found after the window
    // closed is still stored; the widget is touched only while it exists.
    QPointer<LocationFinder> self(this);
    // The callback is copied into the lambda because m_accept is destroyed with the widget. If the
    // widget is gone, a place is still accepted, and a failure is dropped because there is no line
    // left to show it.
    m_service.requestCurrentLocation(&m_lifetime, [self, accept = m_accept](const LocationResult& result) {
        LocationFinder* finder = self.data();
        if (finder == nullptr) {
            if (result) {
                accept(*result);
            }
            return;
        }
        // m_locating is cleared first because setBusy reads it for the spinner. Busy ends before
        // handle, so whoever receives placeSet can start a new request at once.
        finder->m_locating = false;
        finder->setBusy(false);
        finder->handle(result);
    });
}

void LocationFinder::handle(const LocationResult& result)
{
    if (!result) {
        setMessage(result.error().description(), true);
        return;
    }
    // The place is handed over before the signal, so a receiver of placeSet runs after accept has
    // returned.
    m_accept(*result);
    if (m_style == Style::pane) {
        setMessage(BidiText::followingLayout(
                       QCoreApplication::translate("LocationSettingsPane", "Location set to %1.", "%1: the place's name")
                           .arg(QString::fromStdString(result->name)),
                       layoutDirection() == Qt::RightToLeft),
            false);
    } else {
        setMessage({}, false);
    }
    Q_EMIT placeSet(*result);
}

} // namespace kestrivalon
