<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Entwicklerversion</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Es wird nichts heruntergeladen oder installiert: Eine neuere Version wird nur angezeigt, mit einem Link zu ihrer Seite. Jede Ankündigung ist signiert, und die App prüft die Signatur.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Die Gebetszeiten berechnet die eigene Gebetszeiten-Bibliothek der App, die für Kestrivalon aus der veröffentlichten Astronomie und den Definitionen der Methoden selbst geschrieben wurde.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Updates prüft der eigene Updater der App; die Signatur jeder Ankündigung wird mit libsodium geprüft, Copyright Frank Denis, ISC-Lizenz.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Erstellt mit Qt (LGPL 3), ICU (Unicode-Lizenz), JSON for Modern C++ von Niels Lohmann (MIT-Lizenz), der date-Bibliothek von Howard Hinnant (MIT-Lizenz), libgeonames (GPL 3) mit Ortsnamen von GeoNames (CC BY 4.0), der Client-Bibliothek von PulseAudio, GLib und Evolution Data Server (LGPL 2.1), XCB (MIT-Lizenz), Bootstrap Icons (MIT-Lizenz) und der Schrift Amiri Quran von Khaled Hosny (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Quellen und Lizenzen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Alle Gebetszeiten werden auf diesem Computer berechnet. Ihr Standort und Ihre Einstellungen bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Die Inhaltsdateien werden geladen.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Duas aus der Sunna verweisen auf sunnah.com; kein Hadithtext wird in die App kopiert. Jeder Text nennt seine Quelle. Kein von KI geschriebener Text.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Eine Anweisung des Propheten, kein Dua zum Aufsagen</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Tasbih beginnen</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Für heute erledigt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Koran %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Alle %1 Verse anzeigen</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Adhkar &amp; Duas</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Adhkar aus dem Koran, jeweils mit dem Hadith, der sie empfiehlt. Die Zählung beginnt jeden Tag von vorn.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Die Adhkar konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Duas aus der Sunna zeigen den arabischen Text ihres Hadith. Die Übersetzung folgt, sobald unser Gelehrter sie geprüft hat; der vollständige Hadith öffnet sich auf %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>Gebete vom %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Adhkar &amp; Duas</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Koran für Gefühle</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>Tasbih</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standard (schafiitisch, malikitisch, hanbalitisch)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanafitisch</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Islamische Weltliga</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Mondsichtungskomitee</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Nordamerika)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Ägyptische Generalbehörde</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karatschi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Umm al-Qura (Mekka)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Dubai</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Singapur / Malaysia / Indonesien</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Teheran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Türkei (Diyanet)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Usbekistan (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kasachstan (Muftiat)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kirgisistan (Muftiat)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malaysia (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Jordanien (Awqaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Marokko (Habous)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunesien (Religiöse Angelegenheiten)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Algerien (Religiöse Angelegenheiten)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Üblicher Fajr-Winkel von 18° und ein früherer Isha-Winkel von 17°.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>18°-Winkel mit jahreszeitlichen Anpassungen; empfohlen für Nordamerika und Großbritannien.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>ISNA-Methode mit 15°-Winkeln: späteres Fajr und früheres Isha.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Frühes Fajr bei 19,5° und ein etwas früheres Isha bei 17,5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Eine allgemein anwendbare Methode mit 18°-Winkeln für Fajr und Isha.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr bei 18,5° und Isha fest 90 Minuten nach Maghrib.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>In den VAE verwendet: 18,2°-Winkel und kleine Zuschläge für einige Gebete.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Übliches Fajr bei 18° und ein etwas früheres Isha bei 17,5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr bei 18° und Isha 90 Minuten nach Maghrib, wie bei Umm al-Qura.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>In Singapur, Malaysia und Indonesien verwendet: frühes Fajr bei 20° und Isha bei 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr bei 17,7°, Isha bei 14° und Maghrib, wenn die Sonne 4,5° unter dem Horizont steht.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Eine Annäherung an die Diyanet-Methode; außerhalb der Türkei weniger genau.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem Gebetsplan von muslim.uz: Fajr und Isha bei 15,5°, Maghrib 4 Minuten nach Sonnenuntergang.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem Gebetsplan des Muftiats: 15°-Winkel und 3 Minuten Sicherheitszuschlag (5 nördlich von 48°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem Gebetsplan des Muftiats: Fajr bei 18°, Isha bei 16°, Maghrib 6 Minuten nach Sonnenuntergang.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem e-Solat-Gebetsplan von JAKIM: 18°-Winkel (seit 2020) und 1–2 Minuten Sicherheitszuschlag.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem Gebetsplan des Awqaf-Ministeriums: 18°-Winkel, Sonnenaufgang 7 Minuten früher, Maghrib 7 Minuten später.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem Gebetsplan des Habous-Ministeriums: Fajr bei 19°, Isha bei 17°, Dhuhr 5 und Maghrib 4 Minuten später.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem Gebetsplan des Ministeriums für religiöse Angelegenheiten: 18°-Winkel, Dhuhr 7 und Maghrib 2 Minuten später.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Entspricht dem Gebetsplan des Ministeriums für religiöse Angelegenheiten: Fajr bei 18°, Isha bei 17°, Maghrib 3 Minuten nach Sonnenuntergang.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Weltweit</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Nach Land</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 Min.</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 Min.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 Min.</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Heute bestimmt hier die Sonne Fajr und Isha; diese Regel ändert sie nicht.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Heute bestimmt diese Regel hier %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Ihr Moschee-Gebetsplan, %1, bestimmt die Zeiten an den Tagen, die er abdeckt; die Methode unten ändert also nur die übrigen Tage. Um der Berechnung zu folgen, schalten Sie den Gebetsplan unter „Moschee“ aus.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Die Regel für hohe Breiten ist an Orten wie Großbritannien, Kanada und Nordeuropa wichtig, wo der Himmel im Sommer eventuell nicht dunkel genug wird.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Asr-Methode</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Hohe Breiten</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Empfohlene Einstellungen verwenden</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Anpassungen</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Verschieben Sie eine Zeit um einige Minuten nach vorn oder hinten, damit sie zu Ihrer Moschee passt.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Anpassungen zurücksetzen</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Die Gebetszeiten sind berechnet. Gleichen Sie sie mit Ihrer Moschee ab.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Für %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Für Ihren Standort</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>A calculation method and an Asr method</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CalculationStep</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Asr-Methode</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Braucht Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Toneinstellungen…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Suhur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Keine Zeiten</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tasbih: %1, %2 von %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Standort festlegen.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>Die Zeit für %1 endet in %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Suhur endet in %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Noch %1 bis zum Iftar</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Nächstes Gebet: %1 in %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Gebetszeiten nicht verfügbar.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Gebetet</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>ComingUpSection</name>
    <message>
        <source>%1 %2</source>
        <comment>A Hijri day and month, e.g. 1 Shawwal</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Freitagsgebet</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Sunna-Fasten</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13.–15. %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>hängt vom Mond ab</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>In den kommenden Wochen steht nichts an.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Demnächst</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Übersetzung: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Anmerkungen des Übersetzers</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Morgen &amp; Abend</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Nach dem Gebet</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Vor dem Schlafen</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Duas für den Alltag</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Traurig</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Besorgt</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Dankbar</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Einsam</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Wütend</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Hoffnungsvoll</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Schuldig</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Überfordert</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Ängstlich</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Ungeduldig</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Orientierungslos</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Müde</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Glücklich</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Neidisch</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Voller Zweifel</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>In Trauer</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Krank</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Geldsorgen</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Von anderen verletzt</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Wenn Ihr Herz schwer ist</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Wenn die Sorge Sie nicht loslässt</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Wenn Sie Ihre Segnungen bedenken</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Wenn Sie sich allein fühlen</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Wenn Wut in Ihnen aufsteigt</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Auf Allahs Barmherzigkeit hoffen</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Wenn Sie bereuen, was Sie getan haben</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Wenn Ihnen alles zu viel wird</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Wenn die Angst Sie ergreift</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Wenn das Warten schwerfällt</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Wenn Sie nicht wissen, welchen Weg Sie gehen sollen</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Wenn Sie erschöpft sind</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Wenn Ihr Herz sich freut</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Wenn Sie sich mit anderen vergleichen</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Wenn sich Ihr Glaube schwach anfühlt</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Wenn Sie jemanden verloren haben</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Wenn Sie krank sind oder Schmerzen haben</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Wenn die Versorgung knapp wird</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Wenn Ihnen jemand Unrecht getan hat</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>Al-Ichlas, Al-Falaq und An-Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Die beste Art, um Vergebung zu bitten</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Im Namen Allahs, mit dessen Namen nichts schaden kann</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Gepriesen sei Allah und Lob sei Ihm</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Niemand hat das Recht, angebetet zu werden, außer Allah allein</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Zuflucht bei den vollkommenen Worten Allahs</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Allah um Vergebung bitten</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Vergebung und Frieden nach dem Salam</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Niemand kann vorenthalten, was Du gibst</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>SubhanAllah, Alhamdulillah, Allahu Akbar</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Der Thronvers</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Die letzten beiden Verse von Al-Baqara</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Ich habe mich Dir ergeben</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>In Deinem Namen sterbe ich und lebe ich</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Beim Aufwachen</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Vor dem Essen</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Beim Verlassen des Hauses</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Beim Betreten der Toilette</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Beim Betreten der Moschee</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Beim Verlassen der Moschee</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Beim Niesen</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>In der Not</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Zuflucht vor Sorge und Kummer</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istichara: Allah um die rechte Wahl bitten</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Das Fasten ist euch vorgeschrieben</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Ich bin nahe</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Sure Al-Qadr</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Das Bittgebet für Lailat al-Qadr</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Beim Fastenbrechen</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Nehmt das Suhur-Mahl ein</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Dreimal am Morgen und dreimal am Abend</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Am Morgen und am Abend</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Hundertmal am Morgen und hundertmal am Abend</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Hundertmal am Tag</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Am Abend</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Gleich nach dem Salam eines Pflichtgebets</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Nach jedem Pflichtgebet</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>33-, 33- und 34-mal nach jedem Pflichtgebet</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Beim Zubettgehen</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>In der Nacht</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Im Bett: in die hohlen Hände hauchen, rezitieren und über den Körper streichen, dreimal</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>33-, 33- und 34-mal beim Zubettgehen</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Nach dem Wudu, auf der rechten Seite liegend, als letzte Worte vor dem Schlaf</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Beim Hinlegen zum Schlafen</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Nach dem Aufwachen</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Vor einer Mahlzeit</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Beim Hinausgehen aus dem Haus</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Vor dem Betreten</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Beim Betreten der Moschee</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Beim Verlassen der Moschee</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Nach dem Niesen und als Antwort darauf</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>In Zeiten der Not</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Bei Sorge oder Traurigkeit</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Vor einer Entscheidung, nach zwei Rakʿa eines freiwilligen Gebets</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>In den letzten zehn Nächten</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Nach dem Fastenbrechen</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Vor der Morgendämmerung</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Das Bittgebet des Yunus im Bauch des Wals</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Das Bittgebet des Mose: Weite mir meine Brust</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Das Bittgebet Salomos um Dankbarkeit</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Das Bittgebet des Zacharias: Lass mich nicht allein</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Zuflucht vor den Einflüsterungen der Teufel</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Gutes im Diesseits und im Jenseits</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Das Bittgebet Adams und Evas um Vergebung</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Das Bittgebet von Taluts Heer vor Goliath: Gieß Geduld über uns aus</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Allah genügt mir</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Das Bittgebet der Zauberer Pharaos, nachdem sie glaubten: Gieß Geduld über uns aus</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Das Bittgebet der Jünglinge der Höhle um rechte Leitung</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Unser Herr, bürde uns nicht auf, wozu wir keine Kraft haben</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Lass in unseren Herzen keinen Groll</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Lass unsere Herzen nicht abschweifen</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Im Unglück: Wir gehören Allah, und zu Ihm kehren wir zurück</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Das Bittgebet Hiobs in seiner Heimsuchung</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Das Bittgebet des Mose: Ich bedarf des Guten, das Du mir herabsendest</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Das Bittgebet der Frau Pharaos</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunan Abi Dawud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahih al-Bukhari</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Sahih Muslim</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Bulugh al-Maram</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Dschamiʿ at-Tirmidhi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunan Ibn Madscha</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 Min.</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>weniger als eine Minute</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>Gepriesen sei Allah</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Alles Lob gebührt Allah</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah ist der Größte</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Ich bitte Allah um Vergebung</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Eingebauter Bildschirm</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Dem aktiven Bildschirm folgen</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Stilles Pulsieren</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Ton um %1 abspielen</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Nur zur Zeit</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 Min. vorher</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Jedes Gebet</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Eine Erinnerung vorher, ein Ton zur Zeit</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Alle Gebete</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Ton für alle Gebete</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Verschiedene Töne</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Erinnerung vor %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Ton zu %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Keine Erinnerung</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>EscHint</name>
    <message>
        <source>esc</source>
        <comment>Pause screen: the Escape key&apos;s cap</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>always closes this screen</source>
        <comment>Pause screen: beside the esc key cap</comment>
        <translation>schließt diesen Bildschirm immer</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape schließt diesen Bildschirm immer</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Adhkar</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Für diesen Ort lassen sich heute keine Gebetszeiten berechnen. Versuchen Sie in den Einstellungen eine andere Regel für hohe Breiten.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Gebetet</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Die Update-Informationen konnten nicht überprüft werden.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Der Update-Server hat zu lange für eine Antwort gebraucht.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Diese Installation kann das Netzwerk nicht erreichen: Ein Teil davon fehlt.</translation>
    </message>
</context>
<context>
    <name>FeelingsView</name>
    <message>
        <source>%1</source>
        <comment>A passage&apos;s number in the set</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Wie fühlen Sie sich?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Wählen Sie ein Gefühl und lesen Sie Verse dazu, in fester Reihenfolge.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Die Verse konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Oder sagen Sie es mit eigenen Worten, z. B. „Angst vor Prüfungen“</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Zu diesen Worten passt kein Gefühl. Wählen Sie unten eines aus.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Am ehesten</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Wählen Sie oben, wie Sie sich fühlen. Die Verse kommen einzeln, damit Sie in Ruhe lesen können.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Nächster Vers</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Im Zusammenhang lesen</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Öffnet die Stelle auf %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Für dieses Gefühl gibt es noch keine Verse.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>In dieser Reihe</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Ein Dua</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Ghusl</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Bukhari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Ihre beste Kleidung und Parfüm</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dawud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Früh zur Moschee gehen</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Bukhari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Der Chutba schweigend zuhören</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Bukhari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Sure al-Kahf lesen</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Viel Salawat auf den Propheten sprechen</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dawud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>In der letzten Stunde nach Asr Dua machen</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dawud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Heute ist Dschumu‘a</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Vorbereitung auf Dschumu‘a</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Die letzte Stunde des Freitags</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Dschumu‘a um %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Die neue Sprache erscheint nach einem Neustart.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Für diese Kopie der App nicht einrichtbar</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Diese Einstellung konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Eine andere App verwendet %1 bereits. Wählen Sie andere Tasten.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Die Tasten zählen eine Tasbih-Perle, während Sie in einer anderen App arbeiten. Läuft kein Tasbih, öffnet der erste Druck das Tasbih nach dem Gebet in der Notch.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Aus jeder App zählen</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Einrichtung erneut ausführen…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Globale Tastenkürzel sind auf diesem Desktop nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 konnte auf diesem Desktop nicht eingerichtet werden. Wählen Sie andere Tasten.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>der Ortungsdienst wurde beendet</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>es kam nicht rechtzeitig eine Position an</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>der Ortungsdienst hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Mitte der Nacht</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Ein Siebtel der Nacht</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Dämmerungswinkel</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1. %2 %3 n. H.</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 Tage</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 Tage</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 Tage</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Bei Fajr</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%1 Min. vor Fajr</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 Min. vorher</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Hidschri-Datum</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Das Datum folgt dem Umm-al-Qura-Kalender. Die örtliche Mondsichtung kann um einen oder zwei Tage abweichen; gleichen Sie sie mit dem Versatz an.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Tagesversatz</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Neuer Hidschri-Tag beginnt bei Maghrib</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Fastenmonat Ramadan</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Im Ramadan zählt die Notch tagsüber bis zum Iftar und nachts bis zum Ende des Suhur herunter. „Automatisch“ folgt dem Hidschri-Datum oben, daher verschiebt der Versatz auch den ersten Ramadantag. Fragen Sie Ihre Moschee, wann der Suhur endet. Der Hinweis in den letzten zehn Nächten kommt leise nach Isha und öffnet die Ramadan-Adhkar.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Ramadan-Modus</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Suhur endet</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Suhur-Erinnerung</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Ein Hinweis in den letzten zehn Nächten</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Suhur endet</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>Iftar</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Dschumu‘a</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Montagsfasten</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Donnerstagsfasten</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Beginn der weißen Tage</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramadan %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Fest des Fastenbrechens</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Tag von Arafat</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Opferfest</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Islamisches Neujahr %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Aschura</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Der Speicherort des Programms kann nicht in einen Autostart-Eintrag geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Ihr Standort konnte nicht ermittelt werden (%1). Geben Sie Ihre Stadt oder die Koordinaten manuell ein.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Der Standortzugriff ist ausgeschaltet. Schalten Sie die Ortungsdienste in den Datenschutzeinstellungen Ihres Desktops ein, oder geben Sie Ihre Stadt manuell ein.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Ihr Standort konnte nicht ermittelt werden. Geben Sie Ihre Stadt oder die Koordinaten manuell ein.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Kein Ort gefunden. Prüfen Sie die Schreibweise, oder geben Sie die Koordinaten manuell ein.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Bitte warten Sie, eine Standortanfrage läuft bereits.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Meinen aktuellen Standort verwenden</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Ihr Standort wird ermittelt…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Standort auf %1 festgelegt.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Wählen Sie eine Zeitzone.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Der Ländercode hat zwei Buchstaben, z. B. GB, US oder UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Aktueller Standort</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Automatisch ermitteln</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Die Standortberechtigung ist freiwillig. Städtesuche und Ortsnamen nutzen eine Ortsliste auf diesem Computer; es wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Manuell eingeben</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Ortsname</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>z. B. London, Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>z. B. 51,5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>z. B. -0,1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>optional, z. B. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Standort speichern</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Noch kein Standort. Für die Gebetszeiten wird Ihr Standort benötigt.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Standort gespeichert.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Der Breitengrad muss eine Zahl von −90 bis 90 sein.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Der Längengrad muss eine Zahl von −180 bis 180 sein.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Breitengrad: −90…90 (Norden ist positiv). Längengrad: −180…180 (Osten ist positiv).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 beginnt in %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Noch kein Standort. Für die Gebetszeiten wird Ihr Standort benötigt.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Die Standortberechtigung ist freiwillig. Städtesuche und Ortsnamen nutzen eine Ortsliste auf diesem Computer; es wird nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Pünktlich</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Verspätet</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Nachgeholt</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Entschuldigt</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Nicht gebetet</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Keine Markierung</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Moschee-Gebetsplan</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Eine CSV-Datei mit einer Zeile pro Tag und diesen Spalten: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqama-Spalten wie „Fajr Iqamah“ oder „Zuhr Jamaat“ und eine Spalte „Jumuah“ werden ebenfalls gelesen. Datumsangaben wie 2026-11-19 oder 19/11/2026; Zeiten wie 05:53, 1:00 oder 5:05 PM. Speichern oder exportieren Sie das Blatt in einer Tabellenkalkulation als CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Beten Sie mit Ihrer Gemeinde: Importieren Sie den Gebetsplan Ihrer Moschee, und die Notch und die Erinnerungen folgen seinen Zeiten.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>CSV-Datei importieren…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Gebetsplan</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Tage, die der Gebetsplan nicht abdeckt, verwenden die Berechnung. Die Datei bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Die Zeiten der Moschee verwenden</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Moschee</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Vor der Iqama erinnern</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Heute ist nicht in diesem Gebetsplan enthalten, daher werden die heutigen Zeiten berechnet.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Berechnet mit %1. Ein positiver Unterschied bedeutet, dass die Moschee später ist.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Dieser Gebetsplan hat keine Zeile für heute.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Gebet</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Moschee</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Iqama</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Dschumu‘a</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Andere Datei importieren…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Gebetsplan entfernen</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Die Zwischenablage enthält keinen Text. Kopieren Sie zuerst die Tabelle aus Ihrer Tabellenkalkulation, mit der Kopfzeile.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Meine Moschee</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Diese Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Den Moschee-Gebetsplan entfernen?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Die Gebetszeiten werden wieder berechnet. Sie können die Datei jederzeit erneut importieren.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Der Gebetsplan ist entfernt; die Zeiten werden wieder berechnet.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Diese Datei kann nicht als Text gelesen werden. Exportieren Sie sie aus Ihrer Tabellenkalkulation als CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Diese Datei ist für einen Gebetsplan zu groß. Exportieren Sie nur den Gebetsplan aus Ihrer Tabellenkalkulation als CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Keine Zeile konnte gelesen werden. Prüfen Sie die Datumsangaben (2026-11-19 oder 19/11/2026) und die Zeiten (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Fehlende Spalten: %1. Die erste Zeile braucht die Spaltennamen: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%n Tag importiert.</numerusform>
            <numerusform>%n Tage importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n Zeile konnte nicht gelesen werden und wurde übersprungen.</numerusform>
            <numerusform>%n Zeilen konnten nicht gelesen werden und wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Keine Tage</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 Min.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 Min.</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Erste Chutba</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Zweite Chutba</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Chutba %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Wählen Sie den Gebetsplan Ihrer Moschee (eine CSV-Datei)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Der kopierte Text ist für einen Gebetsplan zu groß. Kopieren Sie nur den Gebetsplan, mit der Kopfzeile.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Dieser Gebetsplan hat %n Tag, mehr als die %1, die gespeichert werden können. Importieren Sie einen Teil davon, etwa ein Jahr.</numerusform>
            <numerusform>Dieser Gebetsplan hat %n Tage, mehr als die %1, die gespeichert werden können. Importieren Sie einen Teil davon, etwa ein Jahr.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Der Gebetsplan konnte nicht gespeichert werden und wurde daher nicht importiert. Die Zeiten bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Der Gebetsplan konnte nicht gespeichert werden. Er gilt ab jetzt, geht aber beim Beenden von Kestrivalon verloren.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Lassen Sie den Zeiger kurz auf der Notch ruhen. Nicht beim Ziehen.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Öffnet sich, wenn Sie auf die Notch klicken.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Öffnet und schließt sich sanft; sofort, wenn Animationen in den Einstellungen des Desktops ausgeschaltet sind.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Die Notch öffnet und schließt sich sofort.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Über Videos und Vollbild-Apps ausgeblendet. Hinweise zur Gebetszeit erscheinen trotzdem.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Bleibt über Videos und Vollbild-Apps sichtbar.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Nur ein Punkt und die verbleibende Zeit, damit die Symbole der oberen Leiste ihren Platz behalten.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Das aktuelle Gebet und die verbleibende Zeit.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Notch öffnen</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Beim Darüberfahren</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Beim Klicken</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Welcher Bildschirm</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Wo die Notch erscheint. Bildschirme haben keine eigene Notch: Sie wird oben auf den Bildschirm gezeichnet.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Über Vollbild-Apps</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Beim Teilen des Bildschirms ausblenden</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Neben der Notch</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Unauffällige Namen</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Statt der Gebetsnamen: Morgendämmerung, Mittag, Nachmittag, Sonnenuntergang, Nacht.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Lautstärke und Helligkeit in der Notch</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Wenn Sie die Lautstärke- oder Helligkeitstasten drücken, erscheint der Pegel in der Notch.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Beim Teilen des Bildschirms ist die Notch auf diesem Desktop immer zu sehen.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Einrichtung überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Wo beten Sie?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Wird auf diesem Computer zur Berechnung der Gebetszeiten verwendet. Nie an uns gesendet; die Stadt genügt.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Wie sollen die Zeiten berechnet werden?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Wir haben die üblichen Einstellungen für Ihr Land gewählt. Wenn Ihre Moschee abweicht, ändern Sie sie hier, oder importieren Sie ihren Gebetsplan später unter Einstellungen → Moschee.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Wie sollen wir Sie erinnern?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Ein sanfter Hinweis in der Notch zur Gebetszeit. Stumm bei Anrufen; auf Wunsch nur über Kopfhörer.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Hinweis zur Gebetszeit</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Stumm bei Anrufen</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Kein Ton, während eine andere App Mikrofon oder Kamera verwendet. Es wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Ton nur über Kopfhörer</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Ohne Kopfhörer pulsiert die Notch lautlos.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Im Namen Allahs</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Legen Sie Ihren Standort in den Einstellungen fest, um die Gebetszeiten in der Notch zu sehen.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Keine Eile. Von nun an sind wir zu jeder Gebetszeit bei Ihnen.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Ihre Gebetszeiten sind in der Notch. Zeigen Sie darauf für einen kurzen Blick, klicken Sie darauf, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Willkommen bei Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rak‘at</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sunna</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>Sunna</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>Fard</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>Witr</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Ghusl</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Sure al-Kahf</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Früh kommen</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Das Gebet ist besser als der Schlaf</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Kommt zum Gebet</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Kommt zum Erfolg</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Haltet die Gebete ein, und das mittlere Gebet · al-Baqara 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Erfolgreich sind die Gläubigen, die in ihrem Gebet demütig sind · al-Mu’minun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Eilt zum Gedenken Allahs · al-Dschumu‘a 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Der Durst ist gewichen, die Adern sind benetzt, und der Lohn ist gewiss, so Allah will · Abu Dawud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Wer ein Gebet vergisst oder es verschläft, der soll es beten, sobald er sich daran erinnert · Muslim 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Gebetsruf</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Chutba um %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Dschumu‘a</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Die Zeit ist vorüber, aber Sie können es noch beten.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Es ist so weit.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Zeit für das Freitagsgebet.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Die Sonne ist untergegangen. Brechen Sie Ihr Fasten.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Zeit zu beten, bevor die Sonne aufgeht.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Zeit zu beten. Gehen Sie für ein paar Minuten weg vom Schreibtisch.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Zeit zu beten. Das mittlere Gebet: Halten Sie es ein.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Zeit zu beten. Die Sonne ist untergegangen.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Zeit zu beten. Das letzte Gebet des Tages.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Zeit, %1 zu beten, jetzt, da Sie gegessen haben.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Sie wollten erinnert werden. Es ist noch Zeit.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>Die Zeit für %1 endet um %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>%1 Zeit zum Beten</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>%1 Zeit für Maghrib · zuerst das Fasten brechen</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>%1 Zeit zum Beten · wenn möglich zuerst zwei Sunna-Rak‘at</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>%1 Zeit zum Beten · das kürzeste Zeitfenster des Tages</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>%1 Zeit zum Beten · danach Witr</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>Die letzte Erinnerung an %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Endete um %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>In %1 Min. erinnern</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Gebetet</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Ich bete es jetzt</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Pünktlich gebetet</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Ich gehe jetzt los</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Ich breche mein Fasten</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Ich gehe beten</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Ich gehe jetzt</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Gesegnetes Iftar</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Einen gesegneten Freitag</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Lassen Sie sich Zeit</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Dies ist eine Vorschau, daher wurde nichts eingestellt.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Wir fragen nach %1, wenn Sie wieder am Computer sind.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Wir erinnern Sie um %2 daran, %1 zu beten.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Dieser Bildschirm schließt sich gleich.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Wir erinnern Sie um %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Dies ist eine Vorschau, daher wurde keine Erinnerung eingestellt. Dieser Bildschirm schließt sich gleich.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>Die Zeit für %1 endet um %2. Dieser Bildschirm schließt sich gleich.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Als gebetet markiert</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Dies ist eine Vorschau, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 ist in Ihrem Gebetsprotokoll gespeichert, nur auf diesem Computer.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih nach dem Gebet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Vorschau · es wird nichts gespeichert</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Die Zeit für %1 endet in %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Nächstes Gebet: %1 in %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Gebetet</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 als gebetet markieren</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Für diesen Ort lassen sich heute keine Gebetszeiten berechnen. Versuchen Sie in den Einstellungen eine andere Regel für hohe Breiten.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Suhur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Nächstes: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>Std</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Sonnenaufgang war um %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Jetzt %1, bis %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Jetzt %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Nächstes Gebet: %1 in %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Isha</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Morgendämmerung</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Nachmittag</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Nacht</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Als gebetet markiert</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Das Tasbih nach dem Gebet?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Tasbih beginnen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>Haben Sie %1 gebetet?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Gebetet</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Nicht gebetet</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 von %2 markiert</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>„%1“ %2 überschneidet sich mit %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Ein Termin %1 überschneidet sich mit %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Durch die Regel für hohe Breiten bestimmt: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Durch die Regel für hohe Breiten bestimmt, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih nach dem Gebet</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Gebetet</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 als gebetet markieren</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Hier wird %1 zu dieser Jahreszeit durch die Regel für hohe Breiten (%2) bestimmt, nicht allein durch den Sonnenstand. Sie können die Regel unter Einstellungen → Berechnung ändern.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Hier werden %1 zu dieser Jahreszeit durch die Regel für hohe Breiten (%2) bestimmt, nicht allein durch den Sonnenstand. Sie können die Regel unter Einstellungen → Berechnung ändern.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>Iqama %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Auf diesem Computer berechnet. Gleichen Sie die Zeiten mit Ihrer Moschee ab, oder [verwenden Sie ihren Gebetsplan](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Gebete</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Der Ortungsdienst Ihres Desktops (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Ihre aktuelle Position, wenn Sie es erlauben. Der Desktop fragt dafür eventuell einen Netzwerkdienst, so wie er eingerichtet ist. Die Zeiten werden dann auf diesem Computer berechnet.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Nur wenn Sie in den Einstellungen Ihren aktuellen Standort verwenden.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — Suche nach Updates (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Fragt, ob es eine neuere Version gibt. Gesendet werden nur der Name und die Version der App, nichts über Sie.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Einmal am Tag, wenn Sie automatische Prüfungen erlauben, und wenn Sie „Nach Updates suchen“ wählen.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Bleibt auf diesem Computer</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Ihr Standort</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Wird auf diesem Computer zur Berechnung der Gebetszeiten verwendet. Nie an uns gesendet; die Stadt genügt.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Städtesuche und Ortsnamen</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Aus einer Ortsliste, die auf diesem Computer installiert ist. Nichts, was Sie eingeben, wird gesendet.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Gebetsmarkierungen, Tasbih und Einstellungen</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Nur auf diesem Computer gespeichert. Kein Konto, keine Synchronisierung.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Ihr Moschee-Gebetsplan</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Aus Ihrer Datei gelesen und auf diesem Computer aufbewahrt.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Jede Verbindung, die die App herstellt</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Sonst nichts</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Keine Analyse, kein Absturzbericht, kein Werbe-SDK</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Sie müssen uns das nicht glauben: Eine Anwendungs-Firewall wie OpenSnitch zeigt jede Verbindung, die eine App herstellt.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurückgehen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vorwärts gehen</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Zum übergeordneten Ordner wechseln</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Einen neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Zur Listenansicht wechseln</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Zur Detailansicht wechseln</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besuchte Orte</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Spalte anzeigen: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ordner nicht gefunden.
Bitte prüfen Sie, ob der Ordnername richtig ist.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datei nicht gefunden.
Bitte prüfen Sie, ob der Dateiname richtig ist.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>ReadingViews</name>
    <message>
        <source> ﴾%1﴿ </source>
        <comment>The number after a Quran verse</comment>
        <translation> ﴾%1﴿ </translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A copied Quran reference, e.g. Quran 2:286</comment>
        <translation>Koran %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Auf %1 lesen</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Noch nicht von unserem Gelehrten geprüft · Kein von KI geschriebener Text</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Prüfen Sie die Schreibweise, oder versuchen Sie eine neue Suche.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Arabisch: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Erinnerungen: alles bereit</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Erinnerungen: %n Punkt zu prüfen</numerusform>
            <numerusform>Erinnerungen: %n Punkte zu prüfen</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Gerade eben geprüft.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Geprüft %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Wir prüfen nach jedem Aufwachen erneut.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Erinnerungen sind an</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Für alle fünf Gebete</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Für %1 der fünf Gebete</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Erinnerungen sind aus</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Schalten Sie unten den Hinweis zur Gebetszeit oder eine Erinnerung davor ein.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Zeiten für %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Auf diesem Computer berechnet; Ihr Standort wird nie an uns gesendet.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Kein Standort</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Ohne Standort gibt es keine Gebetszeiten und keine Erinnerungen.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Nicht verfügbar: Der Speicherort des Programms kann nicht in einen Autostart-Eintrag geschrieben werden.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Öffnet sich bei der Anmeldung</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Erinnerungen funktionieren auch nach einem Neustart.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Öffnet sich nicht bei der Anmeldung</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Nach einem Neustart warten die Erinnerungen, bis Sie Kestrivalon öffnen.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Ton ist aus</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Erinnerungen öffnen die Notch ohne Ton.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Keine Tonausgabe</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Dieser Computer hat gerade keine Tonausgabe, daher bleiben Erinnerungen stumm.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Ihr Computer ist stummgeschaltet</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Sie sehen Erinnerungen in der Notch, hören sie aber nicht.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Keine Kopfhörer verbunden</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Der Ton kommt nur über Kopfhörer, daher bleiben Erinnerungen stumm, bis Sie welche anschließen.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Sie hören die Erinnerungen</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Über Ihre Kopfhörer, bei %1 %</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Bei %1 % der Systemlautstärke</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>Zur Gebetszeit</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Wenn Ihr Computer zur Gebetszeit im Ruhezustand war, wird die Erinnerung beim Aufwachen leise angezeigt. Der Hinweis vor dem Ende der Zeit ist leise und überspringt Gebete, die Sie im Gebetsprotokoll schon markiert haben.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Hinweis zur Gebetszeit</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Erneut erinnern nach</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Bevor die Gebetszeit endet</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Player, die an den Mediensteuerungen des Desktops teilnehmen, werden angehalten; fortgesetzt wird nur, was Kestrivalon angehalten hat.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Musikplayer anhalten, während er spielt</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Adhkar</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Ein leiser Hinweis in der Notch, ohne Ton, vor Sonnenaufgang und vor Maghrib. Klicken Sie darauf, um die Adhkar zu öffnen. Er kommt auch an entschuldigten Tagen.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Morgen- und Abend-Adhkar</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Nach Fajr und Asr</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Sunna-Fasten</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Am Sonntag- und Mittwochabend, eine halbe Stunde nach Maghrib, ein leiser Hinweis in der Notch, ohne Ton: Morgen ist ein Sunna-Fasten, fassen Sie also Ihre Niyya und stehen Sie zum Suhur auf. Nicht im Ramadan und nicht an Eid. Entschuldigte Tage setzen ihn aus.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Montags- und Donnerstagsfasten</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Am Freitag klappt die Notch mit den Sunna-Handlungen des Tages herunter, jede mit ihrem Hadith: alle eine halbe Stunde nach Sonnenaufgang; Ghusl, saubere Kleidung und frühes Gehen vor Dschumu‘a (zur Zeit der Moschee, wenn ihr Gebetsplan eine hat, sonst zu Dhuhr); die Dua in der letzten Stunde vor Maghrib. Kein Ton; sie wartet während eines Anrufs oder einer Vollbild-App. Entschuldigte Tage setzen den Hinweis vor Dschumu‘a aus.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Sunna-Handlungen am Freitag</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Am Morgen</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Vor Dschumu‘a</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Wie lange vorher</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Die letzte Stunde vor Maghrib</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Die Vorschaukarte zeigt, wenn sich ein Termin mit einem Gebet überschneidet, zum Beispiel „Ein Termin 12:00–13:00 überschneidet sich mit Dhuhr (12:15)“. Kestrivalon liest die heutigen Termine auf diesem Computer nur dafür; nichts wird gespeichert oder gesendet. Titel bleiben verborgen, außer Sie schalten sie ein, falls Ihr Bildschirm geteilt wird.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Benötigt den Kalenderdienst des Desktops (Evolution Data Server), der nicht installiert ist.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Warnen, wenn ein Termin in eine Gebetszeit fällt</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Titel der Termine anzeigen</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Pünktlich</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Verspätet</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Nachgeholt</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Entschuldigt</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Nicht gebetet</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Keine Markierung</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Gebetspläne (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Meldungen &amp; Hinweise</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Moschee</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hidschri &amp; Ramadan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Gebetszeiten</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Kestrivalon-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Es läuft kein Soundserver.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Der Ton wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Der Soundserver hat den Ton nicht abgespielt.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Lautstärke der Erinnerung</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Sanfter Start</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Ein langer Ton wie der Gebetsruf wird über 3 Sekunden eingeblendet.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Ton nur über Kopfhörer</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Ohne Kopfhörer pulsiert die Notch lautlos.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Stumm bei Anrufen</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Kein Ton, während eine andere App Mikrofon oder Kamera verwendet. Es wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Pausenbildschirm zur Gebetszeit</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Ein ruhiger Bildschirm über jedem Display fragt, ob Sie beten gehen. Esc schließt ihn. Nie während Anrufen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Immer dunkel</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Der Pausenbildschirm bleibt dunkel, wenn der Desktop hell ist.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Gespeicherte Einstellungen</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Einige gespeicherte Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Alles andere wurde geladen. Was nicht gelesen werden konnte, bleibt in einer Kopie erhalten und geht nicht verloren.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Einige Änderungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon arbeitet mit dem weiter, was gespeichert werden konnte. Nicht gespeicherte Änderungen gehen beim Beenden verloren.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Diese Einstellungen stehen wieder auf ihren Standardwerten: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, unter dem Schlüssel „%2“</translation>
    </message>
</context>
<context>
    <name>TasbihBadge</name>
    <message>
        <source>%1/%2</source>
        <comment>Notch ear while counting a tasbih: the count and the phrase&apos;s target, e.g. 12/33</comment>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>TasbihPage</name>
    <message>
        <source>Click the circle or press Space to count</source>
        <translation>Klicken Sie auf den Kreis oder drücken Sie Space, um zu zählen</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 in jeder App</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Drücken Sie %1 in jeder App, um zu zählen.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 von %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Der Zählerstand erscheint auch in der Notch und bleibt erhalten, wenn Sie die App schließen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Nach dem Gebet · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istighfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Vollendet. Möge Allah es annehmen.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Nach dem Gebet</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istighfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Astaghfirullah, 100-mal am Tag</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Eigene Zählung</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Ein Dhikr, so oft Sie möchten</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Dhikr</translation>
    </message>
</context>
<context>
    <name>TasbihView</name>
    <message>
        <source>%1</source>
        <comment>Tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <comment>Tasbih: the phrase after the one just completed</comment>
        <translation>Nächstes: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Zum Zählen irgendwo klicken</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Irgendwo klicken oder %1 drücken</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Gebetszeiten anzeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tasbih abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n Dhikr</numerusform>
            <numerusform>%n Dhikr</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Suhur endet um %1 · in %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Iftar um %1 · in %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Gebetsplan %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Hanafitisches Asr</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Standard-Asr</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Standort festlegen</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon berechnet die Gebetszeiten auf diesem Computer. Wählen Sie zu Beginn Ihre Stadt.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Heute keine Gebetszeiten</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Für diesen Ort lassen sich heute keine Zeiten berechnen. Versuchen Sie in den Einstellungen eine andere Regel für hohe Breiten.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Standort in den Einstellungen ändern</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Berechnungsmethode in den Einstellungen ändern</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 ist verfügbar. Sie haben %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Auf seiner Seite steht, wie Sie es installieren.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Sie sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 pünktlich</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 verspätet</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 nicht gebetet</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Diese Woche noch keine Markierungen</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Entschuldigte Tage</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Gebetserinnerungen und Markierungen pausieren; Adhkar und Duas gehen weiter.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Pausiert Gebetserinnerungen und Markierungen.</translation>
    </message>
</context>
<context>
    <name>WindowBar</name>
    <message>
        <source>%1 %2, %3 %4. %5</source>
        <comment>Pause screen, spoken: the time bar&apos;s start label and time, its end label and time, and the note</comment>
        <translation>%1 %2, %3 %4. %5</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AlertView</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Dua zum Iftar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 beginnt in %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Iqama von %1 in %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Suhur endet in %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Zeit für die Morgen-Adhkar</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Zeit für die Abend-Adhkar</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Die letzten zehn Nächte des Ramadan</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Zeit für die Adhkar</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Die Zeit für %1 endet in %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Morgen ist Montag, ein Sunna-Fasten</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Morgen ist Donnerstag, ein Sunna-Fasten</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Fassen Sie Ihre Niyya und stehen Sie zum Suhur auf</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>endet um %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Adhkar öffnen</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>um %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>Es ist Zeit für %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Iftar · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>Vor %1 begonnen · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Später · %1 Min.</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Nächstes Gebet</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Kestrivalon öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Kestrivalon beenden</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Legen Sie Ihren Standort in den Einstellungen fest</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Gebetszeiten nicht verfügbar</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Nächstes: %1 in %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Kein Standort</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Heute um %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Morgen um %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>Um %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Nach Ihrer Stadt oder Ihrem Ort suchen</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Die Suche ist gerade nicht möglich. Die Ortsliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Noch kein Ort mit diesem Namen. Tippen Sie weiter, oder drücken Sie die Eingabetaste, um zu suchen.</translation>
    </message>
</context>
</TS>
