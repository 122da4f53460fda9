#pragma once

#include "Model/AppSettings.h"
#include "SettingsWindow/LocationInput.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrivalon {

class LocationFinder;

// The Location pane: the stored place, the ways to find one, and a place typed by hand. The
// manual fields show the stored place each time the pane comes on screen (also when the window
// is opened again) and after the pane's own changes; what the user types stays until then.
class LocationSettingsPane : public SettingsForm {
    Q_OBJECT

public:
    explicit LocationSettingsPane(SettingsContext& context, QWidget* parent = nullptr);

    LocationFinder& finder() const { return *m_finder; }
    QLineEdit& nameField() const { return *m_name; }
    QLineEdit& latitudeField() const { return *m_latitude; }
    QLineEdit& longitudeField() const { return *m_longitude; }
    QComboBox& timeZonePicker() const { return *m_timeZone; }
    QLineEdit& countryCodeField() const { return *m_countryCode; }
    QPushButton& saveButton() const { return *m_save; }
    FormSection& currentSection() const { return *m_current; }

    // Checks the typed place and stores it, or says what is wrong.
    void saveManualLocation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadFields();
    void showFields(const ManualLocationFields& fields);
    void showStoredPlace(const AppSettings& settings);

    SettingsContext& m_context;
    FormSection* m_current;
    LocationFinder* m_finder;
    QLineEdit* m_name;
    QLineEdit* m_latitude;
    QLineEdit* m_longitude;
    QComboBox* m_timeZone;
    QLineEdit* m_countryCode;
    QPushButton* m_save;
};

} // namespace kestrivalon
