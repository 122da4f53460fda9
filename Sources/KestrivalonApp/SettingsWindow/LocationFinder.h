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
    // `lifetime` bounds `accept` (the model); the service's answer is dropped once it is gone.
    LocationFinder(LocationService& service, QObject& lifetime, std::function<void(const Location&)> accept,
        QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }
    QString message() const;
    bool messageIsError() const { return m_messageIsError; }
    void setMessage(const QString& message, bool isError);

    QPushButton& currentLocationButton() const { return *m_button; }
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
    bool m_busy = false;
    bool m_messageIsError = false;
};

} // namespace kestrivalon
