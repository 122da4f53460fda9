<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Razvojna verzija</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Ažuriranja</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Ništa se ne preuzima niti instalira: novija verzija se samo prikaže, s linkom na njenu stranicu. Svaka najava je potpisana, a aplikacija provjerava potpis.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatski provjeravaj ažuriranja</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Provjeri ažuriranja…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Zahvale</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Vremena namaza računa vlastita biblioteka aplikacije, napisana za Kestrivalon na osnovu objavljene astronomije i izvornih definicija metoda.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Ažuriranja provjerava vlastiti program za ažuriranje; potpis svake najave provjerava se pomoću libsodium, Copyright Frank Denis, ISC licenca.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Napravljeno pomoću Qt (LGPL 3), ICU (Unicode licenca), JSON for Modern C++ autora Nielsa Lohmanna (MIT licenca), biblioteke date Howarda Hinnanta (MIT licenca), libgeonames (GPL 3) s nazivima mjesta iz GeoNames (CC BY 4.0), klijentske biblioteke PulseAudio, GLib i Evolution Data Server (LGPL 2.1), XCB (MIT licenca), Bootstrap Icons (MIT licenca) i fonta Amiri Quran autora Khaleda Hosnyja (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Izvori i licence</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Privatnost</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Sva vremena namaza računaju se na ovom računaru. Vaša lokacija i postavke ostaju na ovom računaru.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Datoteke sa sadržajem se učitavaju.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Dove iz sunneta vode na sunnah.com; nijedan tekst hadisa nije kopiran u aplikaciju. Svaki tekst navodi svoj izvor. Nijedan tekst nije napisala vještačka inteligencija.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Broji</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Poslanikova uputa, a ne dova koja se uči</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Započni tesbih</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Počni ponovo</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Završeno za danas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Završeno</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Kur’an %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Ukloni iz omiljenih</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Dodaj u omiljene</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Prikaži manje</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Prikaži sve ajete (%1)</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Omiljeno</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Zikr i dove</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Zikr iz Kur’ana, svaki s hadisom koji ga preporučuje. Brojanje svaki dan počinje ispočetka.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Zikr se nije mogao učitati</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Dove iz sunneta prikazuju arapski tekst svog hadisa. Prijevod dolazi nakon što ga naš alim provjeri; cijeli hadis otvara se na %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Odabrano</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>%1 – namazi</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Zikr i dove</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Kur’an za osjećanja</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>Tesbih</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standardni (šafijski, malikijski, hanbelijski)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanefijski</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Muslimanska svjetska liga</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Komitet za posmatranje mlađaka</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Sjeverna Amerika)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Egipatska generalna uprava</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karači</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Ummul-Kura (Mekka)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Dubai</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Kuvajt</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Singapur / Malezija / Indonezija</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Teheran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Turska (Dijanet)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Uzbekistan (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kazahstan (Muftijstvo)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kirgistan (Muftijstvo)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malezija (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Jordan (Evkaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Maroko (Habus)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunis (Vjerski poslovi)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Alžir (Vjerski poslovi)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Standardni ugao od 18° za sabah i raniji ugao od 17° za jaciju.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Uglovi od 18° sa sezonskim prilagođavanjima; preporučeno za Sjevernu Ameriku i Veliku Britaniju.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>ISNA metoda s uglovima od 15°: kasniji sabah i ranija jacija.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Rani sabah na 19,5° i nešto ranija jacija na 17,5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Općenito primjenjiva metoda s uglovima od 18° za sabah i jaciju.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah na 18,5°, a jacija uvijek 90 minuta nakon akšama.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>Koristi se u UAE: uglovi od 18,2° uz mala pomjeranja za neke namaze.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Standardni sabah na 18° i nešto ranija jacija na 17,5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah na 18°, a jacija 90 minuta nakon akšama, kao kod Ummul-Kura.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Koristi se u Singapuru, Maleziji i Indoneziji: rani sabah na 20° i jacija na 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah na 17,7°, jacija na 14°, a akšam kad je sunce 4,5° ispod horizonta.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Približenje metode Dijaneta; manje tačno izvan Turske.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara takvimu muslim.uz: sabah i jacija na 15,5°, akšam 4 minute nakon zalaska sunca.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara takvimu Muftijstva: uglovi od 15° i 3 minute ihtijata (5 sjeverno od 48°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara takvimu Muftijstva: sabah na 18°, jacija na 16°, akšam 6 minuta nakon zalaska sunca.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara JAKIM-ovom e-Solat takvimu: uglovi od 18° (od 2020.) i 1–2 minute ihtijata.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara takvimu Ministarstva evkafa: uglovi od 18°, izlazak sunca 7 minuta ranije, akšam 7 minuta kasnije.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara takvimu Ministarstva habusa: sabah na 19°, jacija na 17°, podne 5 i akšam 4 minute kasnije.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara takvimu Ministarstva za vjerske poslove: uglovi od 18°, podne 7 i akšam 2 minute kasnije.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Odgovara takvimu Ministarstva za vjerske poslove: sabah na 18°, jacija na 17°, akšam 3 minute nakon zalaska sunca.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Svjetske</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Po državi</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 min.</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 min.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 min.</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Danas ovdje sunce određuje sabah i jaciju; ovo pravilo ih ne mijenja.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Danas ovdje ovo pravilo određuje %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Vaktija vaše džamije, %1, određuje vremena za dane koje obuhvata, pa metoda ispod mijenja samo ostale dane. Da biste slijedili proračun, isključite vaktiju u odjeljku Džamija.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Proračun</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Pravilo za visoke geografske širine važno je u mjestima kao što su Velika Britanija, Kanada i sjeverna Evropa, gdje se nebo ljeti možda ne smrači dovoljno.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Ikindija</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Visoke geografske širine</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Preporučeno</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Koristi preporučene postavke</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Podešavanja</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Pomjerite vrijeme nekoliko minuta ranije ili kasnije da se poklopi s vašom džamijom.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Poništi podešavanja</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Vremena namaza su izračunata. Provjerite ih u svojoj džamiji.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Za %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Za vašu lokaciju</translation>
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
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Ikindija</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Danas</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Napomena</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Traži pažnju</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Uključi</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Postavke zvuka…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Sehur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Nema vremena</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tesbih: %1, %2 od %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Postavite lokaciju.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>Vrijeme za %1 ističe za %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Sehur ističe za %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Iftar za %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Sljedeći namaz: %1 za %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Vremena namaza nisu dostupna.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Postavite lokaciju</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Klanjano</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>Još %1</translation>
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
        <translation>Danas</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Sutra</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>za %n dan</numerusform>
            <numerusform>za %n dana</numerusform>
            <numerusform>za %n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Džuma-namaz</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Sunnet-post</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13.–15. %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>zavisi od mlađaka</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Ništa u narednim sedmicama.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Nadolazeće</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Prijevod: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Bilješke prevodioca</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Ujutro i navečer</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Nakon namaza</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Pred spavanje</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Svakodnevne dove</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Tužan</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Uznemiren</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Zahvalan</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Usamljen</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Ljut</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Pun nade</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Kriv</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Preopterećen</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Uplašen</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Nestrpljiv</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Izgubljen</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Umoran</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Sretan</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Zavidan</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>U sumnji</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>U žalosti</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Bolestan</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Zabrinut zbog novca</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Povrijeđen</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Kad vam je teško na srcu</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Kad vas briga ne pušta</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Kad brojite svoje blagodati</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Kad se osjećate usamljeno</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Kad u vama raste ljutnja</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Nadajući se Allahovoj milosti</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Kad žalite zbog onoga što ste učinili</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Kad vam je svega previše</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Kad vas obuzme strah</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Kad je teško čekati</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Kad ne znate kojim putem krenuti</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Kad ste iscrpljeni</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Kad vam je srce radosno</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Kad se poredite s drugima</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Kad vam iman oslabi</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Kad ste izgubili nekog dragog</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Kad ste bolesni ili vas boli</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Kad je nafaka oskudna</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Kad vam je neko nanio nepravdu</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>El-Ihlas, El-Felek i En-Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Sejjidul-istigfar</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>U ime Allaha, uz čije ime ništa ne može naštetiti</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Slavljen neka je Allah i hvala Mu</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Niko nema pravo da bude obožavan osim Allaha Jedinoga</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Utočište u Allahovim savršenim riječima</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Traženje oprosta od Allaha</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Oprost i mir nakon selama</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Niko ne može uskratiti ono što Ti daješ</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Subhanallah, Elhamdulillah, Allahu ekber</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Ajetul-kursijja</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Posljednja dva ajeta sure El-Bekare</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Sebe Tebi predajem</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>S Tvojim imenom umirem i oživljavam</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Pri buđenju</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Prije jela</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Izlazak iz kuće</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Ulazak u toalet</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Ulazak u džamiju</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Izlazak iz džamije</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Pri kihanju</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>U nevolji</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Utočište od brige i tuge</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istihara: traženje od Allaha da odabere</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Propisan vam je post</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Ja sam blizu</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Sura El-Kadr</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Dova za Lejletul-kadr</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Pri iftaru</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Ustajte na sehur</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Tri puta ujutro i tri puta navečer</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Ujutro i navečer</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Stotinu puta ujutro i stotinu puta navečer</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Stotinu puta u toku dana</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Navečer</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Odmah nakon selama farz-namaza</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Nakon svakog farz-namaza</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>33, 33 i 34 puta nakon svakog farz-namaza</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Pri odlasku u postelju</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Noću</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>U postelji: puhnuti u sastavljene dlanove, proučiti i prevući njima preko tijela, tri puta</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>33, 33 i 34 puta pri odlasku u postelju</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Nakon abdesta, ležeći na desnom boku, kao posljednje riječi pred spavanje</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Pri lijeganju na spavanje</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Nakon buđenja</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Prije obroka</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Pri izlasku iz kuće</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Prije ulaska</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Pri ulasku u džamiju</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Pri izlasku iz džamije</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Nakon kihanja, i kao odgovor</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>U vrijeme nevolje</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Kad ste zabrinuti ili tužni</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Prije odluke, nakon dva rekata dobrovoljnog namaza</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>U posljednjih deset noći</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Nakon iftara</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Prije zore</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Dova Junusa u utrobi kita</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Dova Musaa: prostrani mi prsa moja</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Dova Sulejmana za zahvalnost</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Dova Zekerijjaa: ne ostavljaj me samog</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Utočište od šejtanskih došaptavanja</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Dobro na ovome i na budućem svijetu</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Dova Adema i Havve za oprost</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Dova Talutove vojske pred Džalutom: obaspi nas strpljenjem</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Meni je dovoljan Allah</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Dova faraonovih čarobnjaka nakon što su povjerovali: obaspi nas strpljenjem</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Dova mladića iz pećine za pravi put</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Gospodaru naš, ne tovari nam ono što ne možemo podnijeti</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Ne stavljaj u naša srca pakost</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Ne daj da naša srca skrenu</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Kad zadesi nesreća: Mi smo Allahovi i Njemu se vraćamo</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Dova Ejjuba u njegovoj nevolji</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Dova Musaa: potrebno mi je svako dobro koje mi pošalješ</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Dova faraonove žene</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunen Ebu Davud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahih el-Buhari</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Sahih Muslim</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Bulugul-meram</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Sunen et-Tirmizi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunen Ibn Madže</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>sada</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 min</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>manje od minute</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n sat</numerusform>
            <numerusform>%n sata</numerusform>
            <numerusform>%n sati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n sat</numerusform>
            <numerusform>%n sata</numerusform>
            <numerusform>%n sati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n minutu</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 i %2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>Slavljen neka je Allah</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Sva hvala pripada Allahu</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah je najveći</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Tražim oprost od Allaha</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Ugrađeni ekran</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Glavni ekran</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Prati aktivni ekran</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Tihi puls</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Tonovi</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Pusti zvuk</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Pusti zvuk u %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Samo u vrijeme namaza</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 min. prije</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Svaki namaz</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Podsjetnik prije, zvuk u vrijeme namaza</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Svi namazi</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Zvuk za sve namaze</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Različiti zvukovi</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Podsjetnik prije: %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Zvuk za %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Bez podsjetnika</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>za %1</translation>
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
        <translation>uvijek zatvara ovaj ekran</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape uvijek zatvara ovaj ekran</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tesbih</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Zikr</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Otvori aplikaciju</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Vremena namaza danas se ne mogu izračunati za ovo mjesto. Pokušajte drugo pravilo za visoke geografske širine u Postavkama.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Klanjano</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Informacije o ažuriranju nisu mogle biti provjerene.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Informacije o ažuriranju nisu mogle biti pročitane.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Server za ažuriranja je predugo odgovarao.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Ova instalacija ne može pristupiti mreži: nedostaje joj jedan dio.</translation>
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
        <translation>Kontekst</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Kako se osjećate?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Odaberite osjećanje i čitajte ajete o njemu, utvrđenim redom.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Ajeti se nisu mogli učitati</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Ili to recite svojim riječima, npr. „brinem zbog ispita“</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Nijedno osjećanje ne odgovara ovim riječima. Odaberite jedno ispod.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Najbliže</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Iznad odaberite kako se osjećate. Ajeti dolaze jedan po jedan, da možete čitati polahko.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prethodni</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Sljedeći ajet</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Čitaj u kontekstu</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Otvara odlomak na %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Za ovo osjećanje još nema ajeta.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>U ovoj grupi</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Dova</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Gusul</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Bukhari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Najljepša odjeća i miris</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dawud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Poranite u džamiju</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Bukhari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Šutke slušajte hutbu</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Bukhari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Proučite suru el-Kehf</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Donosite mnogo salavata na Poslanika</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dawud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Dovite u posljednjem satu nakon ikindije</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dawud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Danas je džuma</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Priprema za džumu</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Posljednji sat petka</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 u %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Džuma u %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>za %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Kao u sistemu</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Novi jezik se prikazuje nakon ponovnog pokretanja.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Ponovo pokreni sada</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Otvori pri prijavi</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Ne može se postaviti za ovu kopiju aplikacije</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Ova postavka se nije mogla promijeniti: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Druga aplikacija već koristi %1. Odaberite druge tipke.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tesbih</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Tipke broje jedno zrno tesbiha dok radite u drugoj aplikaciji. Ako tesbih nije pokrenut, prvi pritisak otvara tesbih nakon namaza u izrezu.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Brojanje iz bilo koje aplikacije</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Aplikacija</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Ponovo pokreni podešavanje…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Globalne prečice tastature nisu dostupne na ovoj radnoj površini.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 nije moguće postaviti na ovoj radnoj površini. Odaberite druge tipke.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>usluga lokacije je prekinuta</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>pozicija nije stigla na vrijeme</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>usluga lokacije je prijavila grešku</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Polovina noći</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Sedmina noći</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Ugao sumraka</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1. %2 %3. h. g.</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 dana</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 dana</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 dana</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Na sabah</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%1 min. prije sabaha</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 min. prije</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Hidžretski datum</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Datum slijedi kalendar Umm al-Qura. Lokalno viđenje mjeseca može se razlikovati za dan ili dva; uskladite ga pomoću pomaka.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Pomak u danima</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Novi hidžretski dan počinje akšamom</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>U ramazanu izrez danju odbrojava do iftara, a noću do kraja sehura. Automatski način slijedi hidžretski datum iznad, pa pomak pomjera i prvi dan ramazana. Pitajte u svojoj džamiji kada ističe sehur. Obavijest u posljednjih deset noći dolazi tiho nakon jacije i otvara ramazanski zikr.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Ramazanski način</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Kraj sehura</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Podsjetnik za sehur</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Obavijest u posljednjih deset noći</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Kraj sehura</translation>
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
        <translation>Džuma</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Post ponedjeljkom</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Post četvrtkom</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Počinju bijeli dani</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramazan %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Ramazanski bajram</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Dan Arefata</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Kurban-bajram</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Nova hidžretska godina %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Ašura</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Lokacija programa ne može se upisati u stavku automatskog pokretanja.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Osvjetljenje</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Zvuk isključen</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Jačina zvuka</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Vaša lokacija nije mogla biti određena (%1). Unesite svoj grad ili koordinate ručno.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Pristup lokaciji je isključen. Uključite usluge lokacije u postavkama privatnosti svoje radne površine ili unesite svoj grad ručno.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Vaša lokacija nije mogla biti određena. Unesite svoj grad ili koordinate ručno.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Mjesto nije pronađeno. Provjerite pravopis ili unesite koordinate ručno.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Molimo sačekajte, zahtjev za lokaciju je već u toku.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Koristi moju trenutnu lokaciju</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Traženje vaše lokacije…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Lokacija postavljena na %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Odaberite vremensku zonu.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Kod države ima dva slova, npr. GB, US ili UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Trenutna lokacija</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Pronađi automatski</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Dozvola za lokaciju nije obavezna. Pretraga gradova i nazivi mjesta koriste spisak mjesta na ovom računaru; ništa se ne šalje.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Unesi ručno</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>npr. London, Ujedinjeno Kraljevstvo</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Geografska širina</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>npr. 51,5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Geografska dužina</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>npr. -0,1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Vremenska zona</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Kod države</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>neobavezno, npr. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Sačuvaj lokaciju</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Još nema lokacije. Za vremena namaza potrebna je vaša lokacija.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Mjesto</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinate</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Država</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Lokacija je sačuvana.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Geografska širina mora biti broj od −90 do 90.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Geografska dužina mora biti broj od −180 do 180.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Geografska širina je −90…90 (sjever je pozitivan). Geografska dužina je −180…180 (istok je pozitivan).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 za %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Još nema lokacije. Za vremena namaza potrebna je vaša lokacija.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Dozvola za lokaciju nije obavezna. Pretraga gradova i nazivi mjesta koriste spisak mjesta na ovom računaru; ništa se ne šalje.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Na vrijeme</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Kasno</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Naklanjano</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Opravdano</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Nije klanjano</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Bez oznake</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Vaktija džamije</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>CSV datoteka s jednim redom po danu i ovim kolonama: Date, Fajr, Sunrise (neobavezno), Dhuhr, Asr, Maghrib, Isha. Čitaju se i kolone ikameta kao „Fajr Iqamah“ ili „Zuhr Jamaat“ i kolona „Jumuah“. Datumi kao 2026-11-19 ili 19/11/2026; vremena kao 05:53, 1:00 ili 5:05 PM. U tabelarnom programu sačuvajte ili izvezite list kao CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Klanjajte sa svojim džematom: uvezite vaktiju svoje džamije, a izrez i podsjetnici slijede njena vremena.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>Uvezi CSV datoteku…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Zalijepi tabelu</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Vaktija</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Dani koje vaktija ne obuhvata koriste proračun. Datoteka ostaje na ovom računaru.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Koristi vremena džamije</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Džamija</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Obuhvata</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Podsjeti prije ikameta</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Današnji dan nije u ovoj vaktiji, pa se današnja vremena računaju.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Izračunato metodom %1. Pozitivna razlika znači da je džamija kasnije.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Ova vaktija nema red za danas.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Namaz</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Džamija</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Ikamet</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Izračunato</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Razlika</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Džuma</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Uvezi drugu datoteku…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Ukloni vaktiju</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>U međuspremniku nema teksta. Prvo kopirajte tabelu iz tabelarnog programa, zajedno s redom zaglavlja.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Moja džamija</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Ova datoteka se ne može pročitati: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Ukloniti vaktiju džamije?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Vremena namaza se ponovo računaju. Datoteku možete ponovo uvesti u bilo kojem trenutku.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Vaktija je uklonjena; vremena se ponovo računaju.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Ova datoteka se ne može pročitati kao tekst. Izvezite je iz tabelarnog programa kao CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Ova datoteka je prevelika za vaktiju. Iz tabelarnog programa izvezite samo vaktiju kao CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Datoteka je prazna.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Nijedan red nije se mogao pročitati. Provjerite datume (2026-11-19 ili 19/11/2026) i vremena (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Nedostaju kolone: %1. U prvom redu moraju biti nazivi kolona: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>Uvezen je %n dan.</numerusform>
            <numerusform>Uvezena su %n dana.</numerusform>
            <numerusform>Uvezeno je %n dana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n red se nije mogao pročitati i preskočen je.</numerusform>
            <numerusform>%n reda se nisu mogla pročitati i preskočena su.</numerusform>
            <numerusform>%n redova se nije moglo pročitati i preskočeno je.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Nema dana</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n dan</numerusform>
            <numerusform>%n dana</numerusform>
            <numerusform>%n dana</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>isto</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 min.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 min.</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Prva hutba</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Druga hutba</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Hutba %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Odaberite vaktiju svoje džamije (CSV datoteku)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Kopirani tekst je prevelik za vaktiju. Kopirajte samo vaktiju, zajedno s redom zaglavlja.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Ova vaktija ima %n dan, više od %1 koliko se može sačuvati. Uvezite jedan njen dio, na primjer jednu godinu.</numerusform>
            <numerusform>Ova vaktija ima %n dana, više od %1 koliko se može sačuvati. Uvezite jedan njen dio, na primjer jednu godinu.</numerusform>
            <numerusform>Ova vaktija ima %n dana, više od %1 koliko se može sačuvati. Uvezite jedan njen dio, na primjer jednu godinu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Raspored nije bilo moguće sačuvati, pa nije uvezen. Vremena ostaju kakva su bila.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Raspored nije bilo moguće sačuvati. Sada se koristi, ali se gubi kad se Kestrivalon zatvori.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Zadržite pokazivač na izrezu na trenutak. Ne dok prevlačite.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Otvara se kada kliknete na izrez.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Otvara se i zatvara glatko; odmah ako su animacije isključene u postavkama radne površine.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Izrez se otvara i zatvara odmah.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Skriven preko videa i aplikacija preko cijelog ekrana. Upozorenja za vrijeme namaza se ipak prikazuju.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Ostaje vidljiv preko videa i aplikacija preko cijelog ekrana.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Samo tačka i preostalo vrijeme, da ikone gornje trake zadrže svoje mjesto.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Trenutni namaz i preostalo vrijeme za njega.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Otvaranje izreza</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Pri prelasku mišem</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Na klik</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animacija</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Mirna</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Bez animacije</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Koji ekran</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Gdje se izrez prikazuje. Ekrani nemaju vlastiti izrez: on se crta na vrhu ekrana.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Preko aplikacija preko cijelog ekrana</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Sakrij</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Sakrij tokom dijeljenja ekrana</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Pored izreza</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Sažeto</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Diskretni nazivi</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Umjesto naziva namaza: Zora, Podne, Popodne, Zalazak sunca, Noć.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Jačina zvuka i osvjetljenje u izrezu</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Kada pritisnete tipke za jačinu zvuka ili osvjetljenje, nivo se prikazuje u izrezu.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Dijeljenje ekrana na ovoj radnoj površini uvijek uključuje izrez.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Korak %1 od %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Lokacija</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Proračun</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Podsjetnici</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Spremno</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Preskoči podešavanje</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotovo</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Gdje klanjate?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Koristi se na ovom računaru za računanje vremena namaza. Nikad nam se ne šalje; dovoljan je nivo grada.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Kako računati vremena namaza?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Odabrali smo uobičajene postavke za vašu državu. Ako vaša džamija ima drugačija vremena, promijenite ih ovdje ili kasnije uvezite njenu vaktiju u Postavkama → Džamija.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Kako da vas podsjećamo?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Blago upozorenje u izrezu u vrijeme namaza. Tiho tokom poziva; samo u slušalicama, ako želite.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Upozorenje u vrijeme namaza</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Tiho tokom poziva</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Bez zvuka dok druga aplikacija koristi mikrofon ili kameru. Ništa se ne snima.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Zvuk samo u slušalicama</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Bez slušalica izrez tiho pulsira.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Bismillahir-Rahmanir-Rahim</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Dodajte svoju lokaciju u Postavkama da biste vidjeli vremena namaza u izrezu.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Bez žurbe. Od sada smo uz vas u svako vrijeme namaza.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Vaša vremena namaza su u izrezu. Zadržite pokazivač na njemu da zavirite, kliknite da ga otvorite.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Dobro došli u Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rekati</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Akšam</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sunneti</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>sunnet</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>farz</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>vitr</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Gusul</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Sura el-Kehf</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Doći ranije</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Namaz je bolji od sna</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Dođite na namaz</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Dođite spasu</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Čuvajte namaze, i srednji namaz · el-Bekare 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Uspjeli su vjernici, koji su u namazu svome ponizni · el-Mu’minun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Pohitajte na spominjanje Allaha · el-Džumu‘a 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Žeđ je nestala, žile su se navlažile, a nagrada je, ako Allah da, sigurna · Ebu Davud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Ko zaboravi namaz ili ga prespava, neka ga klanja kad se sjeti · Muslim 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Ezan</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Hutba u %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>Još %1</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Džuma</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Vrijeme mu je prošlo, ali ga još možete klanjati.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Vrijeme je.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Vrijeme je za džuma-namaz.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Sunce je zašlo. Vrijeme je za iftar.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Vrijeme je za namaz, prije izlaska sunca.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Vrijeme je za namaz. Odmaknite se od stola na nekoliko minuta.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Vrijeme je za namaz. Srednji namaz: čuvajte ga.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Vrijeme je za namaz. Sunce je zašlo.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Vrijeme je za namaz. Posljednji namaz u danu.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Sada kad ste jeli, vrijeme je da klanjate %1.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Tražili ste podsjetnik. Još ima vremena.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>Vrijeme za %1 ističe u %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>%1 za namaz</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>%1 za akšam · prvo se iftarite</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>%1 za namaz · prvo dva rekata sunneta, ako možete</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>%1 za namaz · najkraće vrijeme u danu</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>%1 za namaz · nakon njega vitr</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>Još %1</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>Posljednji podsjetnik za %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Završilo u %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>Podsjeti me za %1 min</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Klanjano</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Klanjat ću sada</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Klanjano na vrijeme</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Sada krećem</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Prekidam post</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Idem klanjati</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Sada idem</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne sada</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Ugodan iftar</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Hajirli džuma</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Ne žurite</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Ovo je pregled, pa ništa nije postavljeno.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Pitat ćemo vas za %1 kad se vratite za računar.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Podsjetit ćemo vas da klanjate %1 u %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Ovaj ekran će se uskoro zatvoriti.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Podsjetit ćemo vas u %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Ovo je pregled, pa podsjetnik nije postavljen. Ovaj ekran će se uskoro zatvoriti.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>Vrijeme za %1 ističe u %2. Ovaj ekran će se uskoro zatvoriti.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Označeno kao klanjano</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Ovo je pregled, pa ništa nije sačuvano.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1: sačuvano u vašoj evidenciji, samo na ovom računaru.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tesbih nakon namaza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Pregled · ništa se ne sprema</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>Još %1</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Vrijeme za %1 ističe za %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Sljedeći namaz: %1 za %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Klanjano</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Označi %1 kao klanjano</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Vremena namaza danas se ne mogu izračunati za ovo mjesto. Pokušajte drugo pravilo za visoke geografske širine u Postavkama.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Sehur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Sljedeći: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 za</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Izlazak sunca bio je u %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Sada je %1, do %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Sada je %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Sljedeći namaz: %1 za %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Sabah</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Izlazak sunca</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Podne</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Ikindija</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Akšam</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Jacija</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Zora</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Podne</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Popodne</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Zalazak sunca</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Noć</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Označeno kao klanjano</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Tesbih nakon namaza?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Započni tesbih</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne sada</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>Je li %1 klanjan?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Klanjano</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Još nije</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Nije klanjano</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>Označeno %1 od %2</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>„%1“ %2 preklapa se s %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Zauzet termin %1 preklapa se s %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Određeno pravilom za visoke geografske širine: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Određeno pravilom za visoke geografske širine, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tesbih nakon namaza</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Klanjano</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Označi %1 kao klanjano</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Ovdje se u ovo doba godine %1 određuje pravilom za visoke geografske širine (%2), a ne samo uglom sunca. Pravilo možete promijeniti u Postavkama → Proračun.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Ovdje se u ovo doba godine %1 određuju pravilom za visoke geografske širine (%2), a ne samo uglom sunca. Pravilo možete promijeniti u Postavkama → Proračun.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Sljedeći</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>ikamet %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Izračunato na ovom računaru. Provjerite vremena u svojoj džamiji ili [koristite njenu vaktiju](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Namazi</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Usluga lokacije vaše radne površine (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Vaš trenutni položaj, ako to dozvolite. Radna površina ga može zatražiti od mrežne usluge, kako je podešena. Vremena se zatim računaju na ovom računaru.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Samo kada u Postavkama koristite trenutnu lokaciju.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — provjera ažuriranja (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Pita postoji li novija verzija. Šalje samo naziv i verziju aplikacije, ništa o vama.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Jednom dnevno ako dozvolite automatske provjere, i kada odaberete Provjeri ažuriranja.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Ostaje na ovom računaru</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Vaša lokacija</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Koristi se na ovom računaru za računanje vremena namaza. Nikad nam se ne šalje; dovoljan je nivo grada.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Pretraga gradova i nazivi mjesta</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Pronalaze se u spisku mjesta instaliranom na ovom računaru. Ništa što upišete ne šalje se.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Oznake namaza, tesbih i postavke</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Sačuvano samo na ovom računaru. Bez računa, bez sinhronizacije.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Vaktija vaše džamije</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Pročitana iz vaše datoteke i čuva se na ovom računaru.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Sve veze koje aplikacija uspostavlja</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Ništa drugo</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Bez analitike, bez izvještaja o padovima, bez reklamnog SDK-a</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Ne morate nam vjerovati na riječ: aplikacijski vatrozid kao što je OpenSnitch pokazuje svaku vezu koju aplikacija uspostavi.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Prečica</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Naziv datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke vrste:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Idi nazad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Idi naprijed</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređeni folder</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Idi u nadređeni folder</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Napravi novi folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Napravi jedan novi folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Prebaci na prikaz liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljni prikaz</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Prebaci na detaljni prikaz</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočna traka</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista mjesta i zabilješki</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mjesta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Preimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Novi folder</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Prikaži kolonu: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folder nije pronađen.
Provjerite je li naziv foldera tačan.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datoteka nije pronađena.
Provjerite je li naziv datoteke tačan.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum izmjene</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Uvijek uključeno</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Isključeno</translation>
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
        <translation>Kur’an %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopirano</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Kopiraj kao tekst</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Pročitajte na %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Naš alim još nije pregledao · Nijedan tekst nije napisala vještačka inteligencija</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Provjerite pravopis ili pokušajte novu pretragu.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nema rezultata</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Nema rezultata za „%1“</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Arapski tekst: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Podsjetnici: sve je spremno</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Podsjetnici: %n stavka za provjeru</numerusform>
            <numerusform>Podsjetnici: %n stavke za provjeru</numerusform>
            <numerusform>Podsjetnici: %n stavki za provjeru</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Provjereno upravo sada.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Provjereno %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Ponovo provjeravamo nakon svakog buđenja računara.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Podsjetnici su uključeni</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Za svih pet namaza</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Za %1 od pet namaza</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Podsjetnici su isključeni</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Ispod uključite upozorenje u vrijeme namaza ili podsjetnik prije njega.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Vremena za %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Izračunato na ovom računaru; vaša lokacija nam se nikad ne šalje.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Nema lokacije</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Bez lokacije nema vremena namaza ni podsjetnika.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Otvori pri prijavi</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Nije dostupno: lokacija programa ne može se upisati u stavku automatskog pokretanja.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Otvara se pri prijavi</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Podsjetnici rade i nakon ponovnog pokretanja.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Ne otvara se pri prijavi</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Nakon ponovnog pokretanja podsjetnici čekaju dok ne otvorite Kestrivalon.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Zvuk je isključen</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Podsjetnici otvaraju izrez bez zvuka.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Nema izlaza zvuka</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Ovaj računar trenutno nema izlaz zvuka, pa su podsjetnici bez zvuka.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Zvuk na računaru je isključen</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Podsjetnike ćete vidjeti u izrezu, ali ih nećete čuti.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Slušalice nisu priključene</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Zvuk se pušta samo u slušalicama, pa su podsjetnici bez zvuka dok ih ne priključite.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Čut ćete podsjetnike</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>U slušalicama, na %1%</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Na %1% sistemske jačine zvuka</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>U vrijeme namaza</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Ako je računar spavao u vrijeme namaza, podsjetnik se tiho prikaže kada se probudi. Obavijest prije isteka vremena je tiha i preskače namaze koje ste već označili u evidenciji.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Upozorenje u vrijeme namaza</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Ponovo podsjeti nakon</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Prije isteka vremena namaza</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Plejeri koji učestvuju u kontrolama medija radne površine pauziraju se; nastavlja se samo ono što je Kestrivalon pauzirao.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Pauziraj muzičke plejere dok svira</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Zikr</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Tiha obavijest u izrezu, bez zvuka, prije izlaska sunca i prije akšama. Kliknite na nju da otvorite zikr. Nastavlja se i u danima hajza.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Jutarnji i večernji zikr</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Nakon sabaha i ikindije</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Odmah</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Sunnet-post</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>U nedjelju i srijedu navečer, pola sata nakon akšama, tiha obavijest u izrezu, bez zvuka: sutra je sunnet-post, zato zanijetite i ustanite na sehur. Ne u ramazanu ni na Bajram. Dani hajza je pauziraju.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Post ponedjeljkom i četvrtkom</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Petak</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>U petak se izrez spušta sa sunnetima dana, svaki sa svojim hadisom: svi pola sata nakon izlaska sunca; gusul, čista odjeća i poranjanje prije džume (u vrijeme džamije kada ga njena vaktija ima, inače u podne); dova u posljednjem satu prije akšama. Bez zvuka; čeka tokom poziva ili aplikacije preko cijelog ekrana. Dani hajza pauziraju obavijest prije džume.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Petkom sunneti</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Ujutro</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Prije džume</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Koliko ranije</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Posljednji sat prije akšama</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Kartica za brzi pregled kaže kada se zauzet termin preklapa s namazom, na primjer „Zauzet termin 12:00–13:00 preklapa se s Podne (12:15)“. Kestrivalon čita današnje termine na ovom računaru samo za to; ništa se ne čuva niti šalje. Naslovi ostaju skriveni osim ako ih ne uključite, za slučaj da dijelite ekran.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Potrebna je usluga kalendara radne površine (Evolution Data Server), koja nije instalirana.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Upozori kada sastanak zauzme vrijeme namaza</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Prikaži naslove termina</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Na vrijeme</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Kasno</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Naklanjano</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Opravdano</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Nije klanjano</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Bez oznake</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Vaktije (*.csv *.tsv *.txt);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Otvori</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Općenito</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Izrez</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Podsjetnici</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Upozorenja i bilješke</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Lokacija</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Proračun</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Džamija</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hidžra i ramazan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Privatnost</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>O programu</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Vremena namaza</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Kestrivalon postavke</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Nijedan zvučni server nije pokrenut.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Zvuk nije pronađen.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Zvučni server nije htio pustiti zvuk.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Jačina podsjetnika</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Pusti zvuk</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Jačina zvuka</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 posto</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Blagi početak</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Dug zvuk, kao ezan, pojačava se postepeno tokom 3 sekunde.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Zvuk samo u slušalicama</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Bez slušalica izrez tiho pulsira.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Tiho tokom poziva</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Bez zvuka dok druga aplikacija koristi mikrofon ili kameru. Ništa se ne snima.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Ekran za pauzu u vrijeme namaza</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Miran ekran preko svakog monitora pita idete li klanjati. Esc ga zatvara. Nikad tokom poziva.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Uvijek tamno</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Ekran za pauzu ostaje taman kada je radna površina svijetla.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Sačuvane postavke</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Neke sačuvane postavke nije bilo moguće pročitati.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Sve ostalo je učitano. Ono što nije bilo moguće pročitati čuva se u kopiji, pa nije izgubljeno.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Neke promjene nije bilo moguće sačuvati.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon nastavlja s onim što je uspio sačuvati. Promjene koje nisu sačuvane gube se kad se zatvori.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Ove postavke su vraćene na zadane vrijednosti: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, pod ključem „%2“</translation>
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
        <translation>Kliknite krug ili pritisnite Space za brojanje</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 u bilo kojoj aplikaciji</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Pritisnite %1 u bilo kojoj aplikaciji za brojanje.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 od %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>od %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tesbih</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Broj se prikazuje i u izrezu i ostaje kada zatvorite aplikaciju.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poništi brojanje</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Promijeni</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Nakon namaza · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istigfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Završeno. Neka Allah primi.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Nakon namaza</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Subhanallah 33 · Elhamdulillah 33 · Allahu ekber 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istigfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Estagfirullah, 100 puta dnevno</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Počni</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Vlastito brojanje</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Jedan zikr, koliko god puta želite</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Zikr</translation>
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
        <translation>Sljedeće: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Kliknite bilo gdje za brojanje</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Kliknite bilo gdje ili pritisnite %1</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Prikaži vremena namaza</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poništi brojanje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Ponovo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tesbih je završen</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n zikr</numerusform>
            <numerusform>%n zikra</numerusform>
            <numerusform>%n zikrova</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Sehur ističe u %1 · za %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Iftar u %1 · za %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Vaktija: %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Hanefijska ikindija</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Standardna ikindija</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Postavite lokaciju</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon računa vremena namaza na ovom računaru. Za početak odaberite svoj grad.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Danas nema vremena namaza</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Vremena se danas ne mogu izračunati za ovo mjesto. Pokušajte drugo pravilo za visoke geografske širine u Postavkama.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Promijenite lokaciju u Postavkama</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Promijenite metodu proračuna u Postavkama</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otvori postavke</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Ažuriranje softvera</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 je dostupan. Vi imate %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Na njegovoj stranici piše kako ga instalirati.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Otvori stranicu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Kasnije</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Imate najnoviju verziju.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 je najnovija verzija.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Provjera ažuriranja nije uspjela.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>Na vrijeme: %1</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>Kasno: %1</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>Nije klanjano: %1</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Ove sedmice još nema oznaka</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ova sedmica</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Dani hajza</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Podsjetnici za namaz i oznake su pauzirani; zikr i dove se nastavljaju.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Pauzira podsjetnike za namaz i oznake.</translation>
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
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Iftarska dova</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 za %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Ikamet za %1 za %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Sehur ističe za %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Vrijeme je za jutarnji zikr</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Vrijeme je za večernji zikr</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Posljednjih deset noći ramazana</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Vrijeme je za zikr</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Vrijeme za %1 ističe za %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Sutra je ponedjeljak, sunnet-post</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Sutra je četvrtak, sunnet-post</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Zanijetite i ustanite na sehur</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>ističe u %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Otvori zikr</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>u %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>Vrijeme je za %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Iftar · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>Počelo prije %1 · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Kasnije · %1 min.</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Sljedeći namaz</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Otvori Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Postavke…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Zatvori Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Provjeri ažuriranja…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Prozor</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Postavite svoju lokaciju u Postavkama</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Vremena namaza nisu dostupna</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Sljedeći: %1 za %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Nema lokacije</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Danas u %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Sutra u %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>U %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Potražite svoj grad ili mjesto</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Pretraga trenutno nije moguća. Spisak mjesta nije mogao biti pročitan.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Još nema mjesta s tim imenom. Nastavite kucati ili pritisnite Enter za pretragu.</translation>
    </message>
</context>
</TS>
