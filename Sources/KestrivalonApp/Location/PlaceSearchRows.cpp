#include "Location/PlaceSearchRows.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Location/LocationService.h"
#include "Location/PlaceCompleter.h"
#include "Location/SuggestionRow.h"
#include "Views/SystemSearchField.h"

namespace kestrivalon {

PlaceSearchRows::PlaceSearchRows(LocationService& service, int focusRequest, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_field(new SystemSearchField(focusRequest, this))
    , m_completer(new PlaceCompleter(service.gazetteer(), this))
    , m_rowsLayout(new QVBoxLayout)
    , m_status(new QLabel(this))
    , m_accent(palette().color(QPalette::Highlight))
{
    m_field->setPrompt(tr("Search for your city or town", "Placeholder of the place search field"));
    m_field->setAccessibleName(tr("City", "Accessibility label of the place search field"));
    m_field->setControlSize(SystemSearchField::ControlSize::large);

    QFont callout = m_status->font();
    callout.setPointSizeF(callout.pointSizeF() * 0.9);
    m_status->setFont(callout);
    m_status->setWordWrap(true);
    QPalette statusPalette = m_status->palette();
    QColor secondary = statusPalette.color(QPalette::WindowText);
    secondary.setAlphaF(0.6f);
    statusPalette.setColor(QPalette::WindowText, secondary);
    m_status->setPalette(statusPalette);
    m_status->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    m_rowsLayout->setSpacing(0);
    layout->addLayout(m_rowsLayout);
    layout->addWidget(m_status);
    // Taller containers keep the rows together at the top.
    layout->addStretch();

    connect(m_field, &QLineEdit::textEdited, m_completer, &PlaceCompleter::setQuery);
    connect(m_field, &SystemSearchField::submitted, this, &PlaceSearchRows::submit);
    connect(m_completer, &PlaceCompleter::changed, this, &PlaceSearchRows::showAnswer);
}

void PlaceSearchRows::setBusy(bool busy)
{
    if (busy == m_busy) {
        return;
    }
    m_busy = busy;
    for (auto* row : m_rows) {
        row->setEnabled(!busy);
    }
    Q_EMIT busyChanged(busy);
}

void PlaceSearchRows::setFocusRequest(int focusRequest)
{
    m_field->setFocusRequest(focusRequest);
}

void PlaceSearchRows::setAccentColor(const QColor& colour)
{
    m_accent = colour;
    for (auto* row : m_rows) {
        row->setAccentColor(colour);
    }
}

QString PlaceSearchRows::statusText() const
{
    return m_status->isHidden() ? QString() : m_status->text();
}

void PlaceSearchRows::submit()
{
    if (m_busy) {
        return;
    }
    const QString trimmed = m_field->text().trimmed();
    if (trimmed.isEmpty()) {
        Q_EMIT emptySubmitted();
        return;
    }
    if (!m_completer->results().empty()) {
        choose(0);
        return;
    }
    setBusy(true);
    m_service.searchCity(trimmed, this, [this](const LocationResult& result) { deliver(result); });
}

void PlaceSearchRows::choose(std::size_t position)
{
    if (m_busy || position >= m_completer->results().size()) {
        return;
    }
    setBusy(true);
    deliver(PlaceCompleter::resolve(m_completer->results()[position]));
}

void PlaceSearchRows::deliver(const LocationResult& result)
{
    setBusy(false);
    if (result) {
        setText(QString());
    }
    Q_EMIT resultReady(result);
}

void PlaceSearchRows::setText(const QString& text)
{
    m_field->setSearchText(text);
    m_completer->setQuery(text);
}

void PlaceSearchRows::showAnswer()
{
    for (auto* row : m_rows) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    const auto& results = m_completer->results();
    for (std::size_t position = 0; position < results.size(); ++position) {
        auto* row = new SuggestionRow(QString::fromStdString(results[position].name),
            PlaceCompleter::subtitle(results[position]), position == 0, this);
        row->setAccentColor(m_accent);
        row->setEnabled(!m_busy);
        connect(row, &QAbstractButton::clicked, this, [this, position] { choose(position); });
        m_rowsLayout->addWidget(row);
        m_rows.push_back(row);
    }

    const bool showStatus = !m_completer->query().trimmed().isEmpty() && m_completer->hasAnswered() && results.empty();
    if (showStatus) {
        m_status->setText(m_completer->failed()
                ? tr("Can't search right now. The list of places could not be read.",
                      "Status line when the offline place list failed to load")
                : tr("No town by that name yet. Keep typing, or press Return to search.",
                      "Status line when no place matches the typed text"));
    }
    m_status->setVisible(showStatus);
}

} // namespace kestrivalon
