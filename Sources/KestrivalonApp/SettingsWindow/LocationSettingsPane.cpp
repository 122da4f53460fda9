/*
 * Puts three ways to see or set a place into one form: the stored place on top, the finder, and
 * fields for typing one by hand. The top section is redrawn through the followSettings callback.
 * The manual fields are filled only at construction, when the pane is shown, when the finder
 * reports a place and after a save, so a settings change from elsewhere leaves half-typed text
 * alone. Saving passes the fields through LocationInput::validate before the model gets the place,
 * and both the failure and the success text go to the finder's message line.
 */
#include "SettingsWindow/LocationSettingsPane.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "Localization/BidiText.h"
#include "Location/LocationService.h"
#include "Support/TimeZone.h"
#include "SettingsWindow/LocationFinder.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

// Adds its row to the section itself, so the order of the calls in the constructor sets the order
// of the rows. The title is also the accessible name, because the label belongs to the row and not
// to the field.
QLineEdit* textField(const QString& title, const QString& prompt, FormSection& section)
{
    auto* row = new FormRow(title);
    auto* field = new QLineEdit(row);
    field->setPlaceholderText(prompt);
    field->setAccessibleName(title);
    field->setFont(FormFonts::body());
    field->setFixedWidth(280);
    row->addControl(field);
    section.addRow(row);
    return field;
}

// Unlike textField, this leaves adding the row to the caller.
FormRow* valueRow(const QString& title, const QString& value)
{
    auto* row = new FormRow(title);
    auto* label = new ToneLabel(value, Tone::secondary, row);
    // Lets the user select and copy a value such as the coordinates with the mouse.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addControl(label);
    return row;
}

} // namespace

LocationSettingsPane::LocationSettingsPane(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
    , m_context(context)
{
    AppModel& model = context.model;
    m_current = addSection(
        QCoreApplication::translate("LocationSettingsPane", "Current location", "Settings section header"));
    // The callback clears and fills m_current, so that section has to exist before the settings
    // are followed.
    followSettings(model, m_current, [this](const AppSettings& settings) { showStoredPlace(settings); });

    FormSection* automatic = addSection(
        QCoreApplication::translate("LocationSettingsPane", "Find automatically", "Settings section header"),
        QCoreApplication::translate("LocationSettingsPane",
            "Location permission is optional. City search and place names use a list of places on this computer; "
            "nothing is sent."));
    m_finder = new LocationFinder(context.locationService, model,
        [&model = context.model](const Location& location) { model.setLocation(location); });
    // loadFields reads the model and not the signal, so the manual fields show the found place
    // only if it is already stored when placeSet arrives.
    connect(m_finder, &LocationFinder::placeSet, this, [this] { loadFields(); });
    automatic->addRow(m_finder);

    FormSection* manual = addSection(
        QCoreApplication::translate("LocationSettingsPane", "Enter manually", "Settings section header"),
        QCoreApplication::translate("LocationSettingsPane",
            "Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive)."));
    m_name = textField(QCoreApplication::translate("LocationSettingsPane", "Name", "Place name field"),
        QCoreApplication::translate("LocationSettingsPane", "e.g. London, United Kingdom"), *manual);
    m_latitude = textField(QCoreApplication::translate("LocationSettingsPane", "Latitude"),
        QCoreApplication::translate("LocationSettingsPane", "e.g. 51.5074"), *manual);
    m_longitude = textField(QCoreApplication::translate("LocationSettingsPane", "Longitude"),
        QCoreApplication::translate("LocationSettingsPane", "e.g. -0.1278"), *manual);
    auto* zoneRow = new FormRow(QCoreApplication::translate("LocationSettingsPane", "Time zone"));
    m_timeZone = makePicker(QCoreApplication::translate("LocationSettingsPane", "Time zone"), zoneRow);
    m_timeZone->setMaxVisibleItems(20);
    zoneRow->addControl(m_timeZone);
    manual->addRow(zoneRow);
    m_countryCode = textField(QCoreApplication::translate("LocationSettingsPane", "Country code"),
        QCoreApplication::translate("LocationSettingsPane", "optional, e.g. GB"), *manual);
    auto* saveRow = new QWidget;
    auto* saveLayout = new QHBoxLayout(saveRow);
    saveLayout->setContentsMargins(0, 0, 0, 0);
    saveLayout->addStretch(1);
    m_save = new QPushButton(QCoreApplication::translate("LocationSettingsPane", "Save location"), saveRow);
    saveLayout->addWidget(m_save);
    manual->addRow(saveRow);
    connect(m_save, &QPushButton::clicked, this, &LocationSettingsPane::saveManualLocation);

    // The computer's own zone goes in first and loadFields then replaces everything if a place is
    // stored. Without a stored place the picker therefore starts on the current zone while the
    // text fields stay empty.
    showFields({.timeZoneIdentifier = QString::fromStdString(TimeZone::current().identifier())});
    loadFields();
}

// With a stored place, coming back to the pane drops typed text that was not saved. With none,
// loadFields changes nothing and the typed text is still there.
void LocationSettingsPane::showEvent(QShowEvent* event)
{
    SettingsForm::showEvent(event);
    // Coming on screen; a window the window manager brings back is no new appearance.
    if (!event->spontaneous()) {
        loadFields();
    }
}

void LocationSettingsPane::showStoredPlace(const AppSettings& settings)
{
    // The rows are made anew on each call because their number varies: one without a place, three
    // with a place, four when it also has a country code.
    m_current->clearRows();
    if (!settings.location) {
        m_current->addRow(new ToneLabel(
            QCoreApplication::translate("LocationSettingsPane", "No location yet. Prayer times need your location."),
            Tone::secondary));
        return;
    }
    const Location& location = *settings.location;
    m_current->addRow(valueRow(QCoreApplication::translate("LocationSettingsPane", "Place"),
        BidiText::followingLayout(QString::fromStdString(location.name), layoutDirection() == Qt::RightToLeft)));
    m_current->addRow(valueRow(QCoreApplication::translate("LocationSettingsPane", "Coordinates"),
        QString::fromStdString(LocationService::coordinateName(location.latitude, location.longitude))));
    m_current->addRow(valueRow(QCoreApplication::translate("LocationSettingsPane", "Time zone"),
        QString::fromStdString(location.timeZoneIdentifier)));
    if (location.countryCode) {
        m_current->addRow(valueRow(QCoreApplication::translate("LocationSettingsPane", "Country"),
            QString::fromStdString(*location.countryCode)));
    }
}

void LocationSettingsPane::showFields(const ManualLocationFields& fields)
{
    m_name->setText(fields.name);
    m_latitude->setText(fields.latitude);
    m_longitude->setText(fields.longitude);
    m_countryCode->setText(fields.countryCode);
    // The list depends on the identifier, since timeZoneOptions puts one the database lacks in
    // front, so it is refilled each time. The items must come before setCurrentText: a combo box
    // that is not editable ignores a text that matches no item.
    m_timeZone->clear();
    m_timeZone->addItems(LocationInput::timeZoneOptions(fields.timeZoneIdentifier));
    m_timeZone->setCurrentText(fields.timeZoneIdentifier);
}

void LocationSettingsPane::loadFields()
{
    if (const std::optional<Location>& location = m_context.model.settings().location) {
        showFields(LocationInput::fieldsOf(*location));
    }
}

void LocationSettingsPane::saveManualLocation()
{
    const std::expected<Location, QString> location = LocationInput::validate({
        .name = m_name->text(),
        .latitude = m_latitude->text(),
        .longitude = m_longitude->text(),
        .timeZoneIdentifier = m_timeZone->currentText(),
        .countryCode = m_countryCode->text(),
    });
    // The fields are left as typed on failure, so the user can correct the one that was refused.
    if (!location) {
        m_finder->setMessage(location.error(), true);
        return;
    }
    m_context.model.setLocation(*location);
    // Reads the place back after storing it, so the fields show the stored form. A name left
    // blank, for example, comes back as the coordinates that validate put in its place.
    loadFields();
    m_finder->setMessage(QCoreApplication::translate("LocationSettingsPane", "Location saved."), false);
}

} // namespace kestrivalon
