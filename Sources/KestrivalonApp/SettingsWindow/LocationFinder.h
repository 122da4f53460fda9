#pragma once

#include <functional>

#include <QWidget>

#include "Location/Location.h"
#include "Location/LocationServiceError.h"

class QProgressBar;
class QPushButton;

namespace kestrivalon {

class LocationService;
class PlaceSearchRows;
class ToneLabel;

// The two ways of finding a place without typing coordinates: the current location and the
// city search, with one busy flag between them and one message line for their outcome. Shared
// by the Location pane and the onboarding. Every place found goes to `accept`, which outlives
// the widget: a current location that arrives after the window closed is still stored, and only
// the widget's own lines are left alone.
class LocationFinder : public QWidget {
    Q_OBJECT

public:
    // The pane reports progress and success in its message line and shows the progress
    // indicator while anything runs; the onboarding, whose card shows the place, shows only
    // failures, and the indicator only while the current location is asked for.
    enum class Style { pane, failuresOnly };

    // `lifetime` bounds `accept` (the model); the service's answer is dropped once it is gone.
    LocationFinder(LocationService& service, QObject& lifetime, std::function<void(const Location&)> accept,
        QWidget* parent = nullptr, Style style = Style::pane);

    bool isBusy() const { return m_busy; }
    // A current-location request runs.
    bool isLocating() const { return m_locating; }
    QString message() const;
    bool messageIsError() const { return m_messageIsError; }
    void setMessage(const QString& message, bool isError);

    QPushButton& currentLocationButton() const { return *m_button; }
    QProgressBar& progressIndicator() const { return *m_spinner; }
    PlaceSearchRows& searchRows() const { return *m_search; }

    // "Use my current location".
    void useCurrentLocation();
    // A place found or a failure, from either way.
    void handle(const LocationResult& result);

Q_SIGNALS:
    // A place was accepted while the widget was alive.
    void placeSet(const kestrivalon::Location& location);

private:
    void setBusy(bool busy);

    LocationService& m_service;
    QObject& m_lifetime;
    std::function<void(const Location&)> m_accept;
    QPushButton* m_button;
    QProgressBar* m_spinner;
    PlaceSearchRows* m_search;
    ToneLabel* m_message;
    Style m_style;
    bool m_busy = false;
    bool m_locating = false;
    bool m_messageIsError = false;
};

} // namespace kestrivalon
