#pragma once

#include <cstddef>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "Location/LocationServiceError.h"

class QLabel;
class QVBoxLayout;

namespace kestrivalon {

class LocationService;
class PlaceCompleter;
class SuggestionRow;
class SystemSearchField;

// The city search of the location pane and the onboarding: a search field, up to four
// suggestion rows and a status line, stacked. A click on a row, or Return while rows are shown,
// takes that place; Return without rows searches the typed text. Every outcome is reported once
// through `resultReady`, after the busy flag is cleared and, for a place, after the field is
// emptied. Main thread only.
class PlaceSearchRows : public QWidget {
    Q_OBJECT

public:
    PlaceSearchRows(LocationService& service, int focusRequest = 0, QWidget* parent = nullptr);

    // While busy (a place being found, or the embedding view waiting for the current location)
    // Return and the rows do nothing; typing still updates the suggestions.
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    // A changed value puts the keyboard focus into the field.
    void setFocusRequest(int focusRequest);
    // The pin colour of the first and the hovered row.
    void setAccentColor(const QColor& colour);

    SystemSearchField& searchField() const { return *m_field; }
    PlaceCompleter& completer() const { return *m_completer; }
    const std::vector<SuggestionRow*>& rows() const { return m_rows; }
    // The status line's text, empty while it is hidden.
    QString statusText() const;

    // Return in the field.
    void submit();
    // Takes the suggestion at that position.
    void choose(std::size_t position);

Q_SIGNALS:
    void resultReady(const kestrivalon::LocationResult& result);
    // Return on a blank field.
    void emptySubmitted();
    void busyChanged(bool busy);

private:
    void setText(const QString& text);
    void showAnswer();
    void deliver(const LocationResult& result);

    LocationService& m_service;
    SystemSearchField* m_field;
    PlaceCompleter* m_completer;
    QVBoxLayout* m_rowsLayout;
    QLabel* m_status;
    std::vector<SuggestionRow*> m_rows;
    QColor m_accent;
    bool m_busy = false;
};

} // namespace kestrivalon
