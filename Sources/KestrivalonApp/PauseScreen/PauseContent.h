#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "PauseScreen/PauseChip.h"
#include "PauseScreen/PauseVariant.h"
#include "Prayer/PrayerName.h"

namespace kestrivalon {

// What a pause screen says for its variant: the Arabic line with its meaning (and, for the three
// lines of the adhan, its transliteration), the size of the Arabic type, and the chips of the
// rak'ahs or of the Friday sunnahs under their title. The texts are looked up in the application's
// language when the content is made.
struct PauseContent {
    explicit PauseContent(PauseVariant variantValue);
    // What is shown once the prayer's time has passed: the hadith on praying a missed prayer and
    // the prayer's fard rak'ahs.
    static PauseContent passed(PrayerName prayer);

    PauseVariant variant;
    // Fully vowelled; never translated.
    QString arabic;
    std::optional<QString> transliteration;
    // For a verse, a dua or a hadith, ends with " · " and its source.
    QString meaning;
    // Points.
    double arabicSize = 0.0;
    QString chipsTitle;
    QList<PauseChip> chips;

    // The chips as one line after their title, joined by " · ": "Rak‘ahs · 2 sunnah · 2 fard".
    QString summary() const;

    // The prayer whose colour tints the screen (Fajr's for sunrise, Maghrib's for the iftar); none
    // for the Friday prayer, which takes the accent colour.
    std::optional<PrayerName> tintPrayer() const;

    friend bool operator==(const PauseContent&, const PauseContent&) = default;
};

} // namespace kestrivalon
