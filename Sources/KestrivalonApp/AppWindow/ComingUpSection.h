#pragma once

#include <QWidget>

#include "Hijri/IslamicDay.h"
#include "Model/AppSettings.h"

class QVBoxLayout;

namespace kestrivalon {

class AppModel;
class ThemedLabel;

// The coming-up list's texts and tile styles.
namespace ComingUp {

// "Today", "Tomorrow", "in 7 days".
QString distance(int days);
// The detail line of a day: the mosque's Friday times, "Sunnah fast", the white days' Hijri
// month, or the Hijri day with the moon note.
QString detail(const IslamicDay& day, const AppSettings& settings, const TimeZone& zone);
// The tile of a day this many days away: near days (at most six) show the weekday, far ones the
// month.
bool isNear(int days);
// The tile's top label: the abbreviated weekday or month without its dots, first letter
// upper-cased.
QString tileLabel(LocalDay day, int days);

} // namespace ComingUp

// "Coming up": the notable Islamic days ahead, each with a date tile, its title, a detail line
// and how far away it is. It only reads the model.
class ComingUpSection : public QWidget {
    Q_OBJECT

public:
    explicit ComingUpSection(AppModel& model, QWidget* parent = nullptr);

private:
    void rebuild();

    AppModel& m_model;
    ThemedLabel* m_empty;
    QVBoxLayout* m_rows;
};

} // namespace kestrivalon
