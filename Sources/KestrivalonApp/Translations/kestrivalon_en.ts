<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComingUpSection</name>
    <message>
        <source>%1 %2</source>
        <comment>A Hijri day and month, e.g. 1 Shawwal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic: Tanzil Quran Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeelingsView</name>
    <message>
        <source>%1</source>
        <comment>A passage&apos;s number in the set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dua</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingViews</name>
    <message>
        <source> ﴾%1﴿ </source>
        <comment>The number after a Quran verse</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A copied Quran reference, e.g. Quran 2:286</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TasbihBadge</name>
    <message>
        <source>%1/%2</source>
        <comment>Notch ear while counting a tasbih: the count and the phrase&apos;s target, e.g. 12/33</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TasbihPage</name>
    <message>
        <source>Click the circle or press Space to count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After salah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message numerus="yes">
        <source>%n on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
