<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Version zhvillimi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Përditësimet</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Asgjë nuk shkarkohet e as instalohet: një version më i ri vetëm shfaqet, me një lidhje për te faqja e tij. Çdo njoftim është i nënshkruar dhe aplikacioni e kontrollon nënshkrimin.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Kontrollo automatikisht për përditësime</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kontrollo për përditësime…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Falënderime</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Kohët e namazit llogariten nga biblioteka e vetë aplikacionit, e shkruar për Kestrivalon mbi bazën e astronomisë së botuar dhe të përkufizimeve të vetë metodave.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Përditësimet kontrollohen nga përditësuesi i vetë aplikacionit; nënshkrimi i çdo njoftimi verifikohet me libsodium, Copyright Frank Denis, licenca ISC.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Ndërtuar me Qt (LGPL 3), ICU (licenca Unicode), JSON for Modern C++ nga Niels Lohmann (licenca MIT), bibliotekën date të Howard Hinnant (licenca MIT), libgeonames (GPL 3) me emrat e vendeve nga GeoNames (CC BY 4.0), bibliotekën klient të PulseAudio, GLib dhe Evolution Data Server (LGPL 2.1), XCB (licenca MIT), Bootstrap Icons (licenca MIT) dhe shkronjat Amiri Quran nga Khaled Hosny (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Burimet dhe licencat</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Privatësia</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Të gjitha kohët e namazit llogariten në këtë kompjuter. Vendndodhja dhe cilësimet tuaja mbeten në këtë kompjuter.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Skedarët e përmbajtjes po ngarkohen.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Lutjet nga Suneti lidhen me sunnah.com; asnjë tekst hadithi nuk kopjohet në aplikacion. Çdo tekst e përmend burimin e vet. Asnjë tekst i shkruar nga IA.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Numëro</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Udhëzim i Profetit, jo lutje për t’u lexuar</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Nis tesbihun</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Nis sërish</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Mbaruar për sot</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Mbaruar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 nga %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Kurani %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Hiq nga të preferuarat</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Shto te të preferuarat</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Shfaq më pak</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Shfaq të gjitha %1 ajetet</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Të preferuarat</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Dhikri dhe lutjet</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Dhikri nga Kurani, secili me hadithin që e rekomandon. Numërimi nis nga e para çdo ditë.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Dhikri nuk u ngarkua dot</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Lutjet nga Suneti shfaqin tekstin arab të hadithit të tyre. Përkthimi vjen pasi ta kontrollojë dijetari ynë; hadithi i plotë hapet në %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>E zgjedhur</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>%1 – namazet</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Dhikri dhe lutjet</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Kurani për ndjenjat</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>Tesbihu</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standarde (shafiite, malikite, hanbelite)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanefite</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Lidhja Botërore Myslimane</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Komiteti për Vëzhgimin e Hënës së Re</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Amerika e Veriut)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Autoriteti i Përgjithshëm Egjiptian</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karaçi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Umm el-Kura (Meka)</translation>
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
        <translation>Singapor / Malajzi / Indonezi</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Teheran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Turqi (Dijaneti)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Uzbekistan (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kazakistan (Myftinia)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kirgizistan (Myftinia)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malajzi (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Jordani (Evkafi)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Marok (Habusi)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunizi (Çështjet Fetare)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Algjeri (Çështjet Fetare)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Kënd standard prej 18° për sabahun dhe kënd më i hershëm prej 17° për jacinë.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Kënde prej 18° me rregullime stinore; rekomandohet për Amerikën e Veriut dhe Mbretërinë e Bashkuar.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Metoda ISNA me kënde prej 15°: sabah më vonë dhe jaci më herët.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah i hershëm në 19,5° dhe jaci pak më herët në 17,5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Metodë e zbatueshme përgjithësisht, me kënde prej 18° për sabahun dhe jacinë.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Sabahu në 18,5° dhe jacia fiks 90 minuta pas akshamit.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>Përdoret në EBA: kënde prej 18,2° plus zhvendosje të vogla për disa namaze.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah standard në 18° dhe jaci pak më herët në 17,5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Sabahu në 18° dhe jacia 90 minuta pas akshamit, si te Umm el-Kura.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Përdoret në Singapor, Malajzi dhe Indonezi: sabah i hershëm në 20° dhe jacia në 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Sabahu në 17,7°, jacia në 14° dhe akshami kur dielli është 4,5° nën horizont.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Përafrim i metodës së Dijanetit; më pak e saktë jashtë Turqisë.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e muslim.uz: sabahu dhe jacia në 15,5°, akshami 4 minuta pas perëndimit të diellit.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e Myftinisë: kënde prej 15° dhe 3 minuta ihtijat (5 në veri të 48°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e Myftinisë: sabahu në 18°, jacia në 16°, akshami 6 minuta pas perëndimit të diellit.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e-Solat të JAKIM-it: kënde prej 18° (që nga 2020) dhe 1–2 minuta ihtijat.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e Ministrisë së Evkafit: kënde prej 18°, lindja e diellit 7 minuta më herët, akshami 7 minuta më vonë.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e Ministrisë së Habusit: sabahu në 19°, jacia në 17°, dreka 5 dhe akshami 4 minuta më vonë.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e Ministrisë së Çështjeve Fetare: kënde prej 18°, dreka 7 dhe akshami 2 minuta më vonë.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Përputhet me takvimin e Ministrisë së Çështjeve Fetare: sabahu në 18°, jacia në 17°, akshami 3 minuta pas perëndimit të diellit.</translation>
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
        <translation>Mbarëbotërore</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Sipas vendit</translation>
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
        <translation>Sot këtu dielli cakton Sabahun dhe Jacinë; ky rregull nuk i ndryshon.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Sot këtu ky rregull cakton %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Takvimi i xhamisë suaj, %1, cakton kohët në ditët që mbulon, kështu që metoda më poshtë ndryshon vetëm ditët e tjera. Për të ndjekur llogaritjen, fikeni takvimin te Xhamia.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Llogaritja</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Rregulli për gjerësitë e larta ka rëndësi në vende si Mbretëria e Bashkuar, Kanadaja dhe Evropa Veriore, ku qielli në verë mund të mos errësohet mjaftueshëm.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Ikindia</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Gjerësitë e larta</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Të rekomanduara</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Përdor cilësimet e rekomanduara</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Rregullimet</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Zhvendoseni një kohë disa minuta më herët ose më vonë që të përputhet me xhaminë tuaj.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Rivendos rregullimet</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Kohët e namazit janë të llogaritura. Kontrollojini me xhaminë tuaj.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Për %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Për vendndodhjen tuaj</translation>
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
        <translation>Ikindia</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Sot</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Në rregull</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Kërkon vëmendje</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Aktivizo</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Cilësimet e zërit…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Syfyri</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Iftari</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>S’ka kohë</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tesbih: %1, %2 nga %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Caktoni vendndodhjen.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>Koha e %1 mbaron pas %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Syfyri mbaron pas %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Iftari pas %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Namazi i radhës: %1 pas %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Kohët e namazit nuk janë të disponueshme.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Cakto vendndodhjen</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>U fal</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>Edhe %1</translation>
    </message>
</context>
<context>
    <name>ComingUpSection</name>
    <message>
        <source>%1 %2</source>
        <comment>A Hijri day and month, e.g. 1 Shawwal</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Nesër</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>pas %n dite</numerusform>
            <numerusform>pas %n ditësh</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 te %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Namazi i xhumasë</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Agjërim sunet</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>varet nga hëna</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Asgjë në javët në vijim.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Në vijim</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Përkthimi: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Shënimet e përkthyesit</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Mëngjes dhe mbrëmje</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Pas namazit</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Para gjumit</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Lutjet e përditshme</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazani</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>I trishtuar</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Në ankth</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Mirënjohës</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>I vetmuar</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>I zemëruar</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Plot shpresë</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Fajtor</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>I mbingarkuar</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>I frikësuar</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>I paduruar</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>I humbur</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>I lodhur</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>I lumtur</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Ziliqar</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Në dyshim</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>I pikëlluar</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>I sëmurë</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>I shqetësuar për paratë</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>I lënduar nga të tjerët</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Kur ju rëndon zemra</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Kur shqetësimi nuk ju ndahet</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Duke i numëruar mirësitë që keni</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Kur ndiheni vetëm</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Kur ju ndizet zemërimi</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Duke shpresuar në mëshirën e Allahut</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Kur pendoheni për atë që keni bërë</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Kur gjithçka ju duket tepër</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Kur ju pushton frika</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Kur pritja bëhet e vështirë</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Kur nuk dini nga t’ia mbani</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Kur jeni të rraskapitur</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Kur ju gëzohet zemra</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Kur e krahasoni veten me të tjerët</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Kur imani ju duket i dobët</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Kur keni humbur dikë të dashur</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Kur jeni të sëmurë ose keni dhimbje</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Kur ju ngushtohet rizku</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Kur dikush ju ka bërë padrejtësi</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>El-Ihlas, El-Felek dhe En-Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Sejjidul-istigfar</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Në emër të Allahut, me emrin e të Cilit asgjë nuk dëmton</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>I lartësuar qoftë Allahu dhe falënderimi i takon Atij</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Askush nuk meriton të adhurohet përveç Allahut të Vetëm</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Mbështetje te fjalët e përsosura të Allahut</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Kërkimi i faljes nga Allahu</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Falje dhe paqe pas selamit</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Askush nuk mund të ndalojë atë që Ti jep</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Subhanallah, Elhamdulilah, Allahu Ekber</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Ajetul-Kursij</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Dy ajetet e fundit të El-Bekares</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Iu dorëzova Ty</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>Me emrin Tënd vdes dhe ngjallem</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Pas zgjimit</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Para ngrënies</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Dalja nga shtëpia</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Hyrja në tualet</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Hyrja në xhami</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Dalja nga xhamia</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Kur teshtin</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Në vështirësi</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Mbrojtje nga shqetësimi dhe pikëllimi</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istikhareja: t’i kërkosh Allahut të zgjedhë</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Agjërimi ju është bërë detyrë</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Unë jam afër</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Sureja El-Kadr</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Lutja për Natën e Kadrit</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Kur çelet agjërimi</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Hani syfyr</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Tri herë në mëngjes dhe tri herë në mbrëmje</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Në mëngjes dhe në mbrëmje</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Njëqind herë në mëngjes dhe njëqind herë në mbrëmje</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Njëqind herë në ditë</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Në mbrëmje</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Menjëherë pas selamit të namazit farz</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Pas çdo namazi farz</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>33, 33 dhe 34 herë pas çdo namazi farz</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Kur shkoni në shtrat</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Natën</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Në shtrat: fryni në pëllëmbët e bashkuara, lexoni dhe fërkoni trupin, tri herë</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>33, 33 dhe 34 herë kur shkoni në shtrat</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Pas abdesit, duke u shtrirë në krahun e djathtë, si fjalët e fundit para gjumit</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Kur shtriheni për të fjetur</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Kur zgjoheni</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Para një vakti</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Kur dilni nga shtëpia</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Para se të hyni</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Kur hyni në xhami</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Kur dilni nga xhamia</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Pas teshtitjes, dhe në përgjigje</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>Në kohë vështirësie</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Kur jeni të shqetësuar ose të trishtuar</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Para një vendimi, pas dy rekatesh namaz vullnetar</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Në dhjetë netët e fundit</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Pas iftarit</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Para agimit</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Lutja e Junusit në barkun e balenës</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Lutja e Musait: ma zgjero gjoksin</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Lutja e Sulejmanit për mirënjohje</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Lutja e Zekerijait: mos më lër vetëm</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Mbrojtje nga nxitjet e djajve</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Mirësi në këtë botë dhe në botën tjetër</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Lutja e Ademit dhe Havasë për falje</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Lutja e ushtrisë së Talutit përballë Xhalutit: derdh durim mbi ne</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Mua më mjafton Allahu</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Lutja e magjistarëve të Faraonit pasi besuan: derdh durim mbi ne</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Lutja e të rinjve të shpellës për udhëzim të drejtë</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Zoti ynë, mos na ngarko me atë që s’kemi fuqi ta bartim</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Mos lër urrejtje në zemrat tona</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Mos i devijo zemrat tona</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Kur të godet fatkeqësia: Ne i përkasim Allahut dhe tek Ai do të kthehemi</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Lutja e Ejubit në sprovën e tij</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Lutja e Musait: kam nevojë për çdo të mirë që më dërgon</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Lutja e gruas së Faraonit</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunen Ebu Davud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahih Buhari</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Sahih Muslim</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Bulugul-Meram</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Sunen Tirmidhi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunen Ibn Maxhe</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 orë</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>tani</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 min</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>më pak se një minutë</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 orë %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n orë</numerusform>
            <numerusform>%n orë</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n minutë</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n ore</numerusform>
            <numerusform>%n orësh</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutash</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>I Lartësuar është Allahu</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Çdo falënderim i takon Allahut</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allahu është më i Madhi</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>I kërkoj falje Allahut</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Ekrani i integruar</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Ekrani kryesor</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Ndiq ekranin aktiv</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Pulsim i heshtur</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Tingujt</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Luaj tingullin</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Luaj tingullin në %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Vetëm në kohë</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 min. më parë</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Çdo namaz</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Një kujtesë më parë, një tingull në kohë</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Të gjitha namazet</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Tingull për të gjitha namazet</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Tinguj të ndryshëm</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Kujtesë para %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Tingull në %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Pa kujtesë</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>pas %1</translation>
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
        <translation>e mbyll gjithmonë këtë ekran</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape e mbyll gjithmonë këtë ekran</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tesbihu</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Dhikri</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Hap aplikacionin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Kohët e namazit nuk mund të llogariten sot për këtë vend. Provoni një rregull tjetër për gjerësitë e larta te Cilësimet.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>U fal</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Informacioni i përditësimit nuk mund të verifikohej.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Informacioni i përditësimit nuk mund të lexohej.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Serveri i përditësimit vonoi shumë të përgjigjej.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Ky instalim nuk mund të arrijë rrjetin: i mungon një pjesë.</translation>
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
        <translation>Konteksti</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Si ndiheni?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Zgjidhni një ndjenjë dhe lexoni ajete për të, sipas një radhe të caktuar.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Ajetet nuk u ngarkuan dot</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Ose thuajeni me fjalët tuaja, p.sh. „i shqetësuar për provimet“</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Asnjë ndjenjë nuk përputhet me këto fjalë. Zgjidhni një më poshtë.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Më të afërtat</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Zgjidhni më lart si ndiheni. Ajetet vijnë një nga një, që të lexoni ngadalë.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>I mëparshmi</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Ajeti tjetër</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Lexo në kontekst</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Hap pasazhin në %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Ende nuk ka ajete për këtë ndjenjë.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 nga %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Në këtë grup</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Një lutje</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Gusli</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Bukhari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Rrobat më të mira dhe parfum</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dawud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Shkoni herët në xhami</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Bukhari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Dëgjojeni hutben në heshtje</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Bukhari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Lexoni suren el-Kehf</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Dërgoni shumë salavate për Profetin</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dawud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Bëni lutje në orën e fundit pas Ikindisë</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dawud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Sot është Xhuma</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Përgatitja për Xhuma</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Ora e fundit e së premtes</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 në %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Xhumaja në %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>pas %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Si sistemi</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Gjuha e re shfaqet pas rinisjes.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Rinis tani</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Hape në hyrje</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Nuk mund të caktohet për këtë kopje të aplikacionit</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Ky cilësim nuk u ndryshua dot: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Një aplikacion tjetër e përdor tashmë %1. Zgjidhni taste të tjera.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tesbihu</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Tastet numërojnë një kokërr tesbihu ndërsa punoni në një aplikacion tjetër. Kur s’ka tesbih në punë, shtypja e parë hap tesbihun pas namazit te prerja.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Numëro nga çdo aplikacion</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Aplikacioni</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Ekzekuto sërish konfigurimin…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Shkurtoret globale të tastierës nuk janë të disponueshme në këtë desktop.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 nuk u caktua dot në këtë desktop. Zgjidhni taste të tjera.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>shërbimi i vendndodhjes u ndal</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>asnjë pozicion nuk erdhi në kohë</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>shërbimi i vendndodhjes raportoi një gabim</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Mesi i natës</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Një e shtata e natës</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Këndi i muzgut</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1 %2 %3 h.</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 ditë</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 ditë</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 ditë</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Në Sabah</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%1 min. para Sabahut</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 min. më parë</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Data hixhrije</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Data ndjek kalendarin Umm al-Qura. Shikimi vendor i hënës mund të ndryshojë me një a dy ditë; përdorni zhvendosjen për ta përputhur.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Zhvendosja e ditëve</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Dita e re hixhrije nis në Akshamin</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Ramazani</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Në Ramazan, prerja numëron ditën deri në iftar dhe natën deri në fund të syfyrit. Automatikja ndjek datën hixhrije më sipër, kështu që zhvendosja lëviz edhe ditën e parë të Ramazanit. Pyesni xhaminë tuaj kur mbaron syfyri. Shënimi në dhjetë netët e fundit vjen në heshtje pas Jacisë dhe hap dhikrin e Ramazanit.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Mënyra e Ramazanit</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Syfyri mbaron</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Kujtesa e syfyrit</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Një shënim në dhjetë netët e fundit</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Syfyri mbaron</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>Iftari</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Xhuma</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Agjërimi i së hënës</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Agjërimi i së enjtes</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Fillojnë ditët e bardha</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramazani %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Fitër Bajrami</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Dita e Arafatit</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Kurban Bajrami</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Viti i Ri Hixhri %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Dita e Ashurës</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Vendndodhja e programit nuk mund të shkruhet në një hyrje nisjeje automatike.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Ndriçimi</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Zëri i heshtur</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Volumi</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Vendndodhja juaj nuk u gjet (%1). Shkruani qytetin ose koordinatat tuaja me dorë.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Qasja në vendndodhje është e fikur. Aktivizoni shërbimet e vendndodhjes te cilësimet e privatësisë së desktopit, ose shkruani qytetin tuaj me dorë.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Vendndodhja juaj nuk u gjet. Shkruani qytetin ose koordinatat tuaja me dorë.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Nuk u gjet asnjë vend. Kontrolloni drejtshkrimin ose shkruani koordinatat me dorë.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Ju lutemi prisni, një kërkesë për vendndodhjen është tashmë në proces.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Përdor vendndodhjen time të tanishme</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Po merret vendndodhja juaj…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Vendndodhja u caktua në %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Zgjidhni një brez orar.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Kodi i vendit ka dy shkronja, p.sh. GB, US ose UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Vendndodhja e tanishme</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Gjeje automatikisht</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Leja për vendndodhjen nuk është e detyrueshme. Kërkimi i qyteteve dhe emrat e vendeve përdorin një listë vendesh në këtë kompjuter; nuk dërgohet asgjë.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Fute me dorë</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Emri</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>p.sh. Londër, Mbretëria e Bashkuar</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Gjerësia gjeografike</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>p.sh. 51,5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Gjatësia gjeografike</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>p.sh. -0,1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Brezi orar</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Kodi i vendit</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>opsional, p.sh. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Ruaj vendndodhjen</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Ende pa vendndodhje. Kohët e namazit kanë nevojë për vendndodhjen tuaj.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Vendi</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinatat</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Shteti</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Vendndodhja u ruajt.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Gjerësia gjeografike duhet të jetë një numër nga −90 deri në 90.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Gjatësia gjeografike duhet të jetë një numër nga −180 deri në 180.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Gjerësia gjeografike është −90…90 (veriu është pozitiv). Gjatësia gjeografike është −180…180 (lindja është pozitive).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 pas %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Ende pa vendndodhje. Kohët e namazit kanë nevojë për vendndodhjen tuaj.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Leja për vendndodhjen nuk është e detyrueshme. Kërkimi i qyteteve dhe emrat e vendeve përdorin një listë vendesh në këtë kompjuter; nuk dërgohet asgjë.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Në kohë</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Me vonesë</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Kaza</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>I arsyetuar</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Nuk u fal</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Pa shënim</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Takvimi i xhamisë</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Një skedar CSV me një rresht për çdo ditë dhe këto kolona: Date, Fajr, Sunrise (opsionale), Dhuhr, Asr, Maghrib, Isha. Lexohen edhe kolonat e ikametit si „Fajr Iqamah“ ose „Zuhr Jamaat“ dhe një kolonë „Jumuah“. Data si 2026-11-19 ose 19/11/2026; kohë si 05:53, 1:00 ose 5:05 PM. Në një fletëllogaritëse, ruajeni ose eksportojeni fletën si CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Faluni me xhematin tuaj: importoni takvimin e xhamisë suaj dhe prerja e kujtesat ndjekin kohët e tij.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>Importo skedar CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Ngjit tabelën</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Takvimi</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Ditët që takvimi nuk i mbulon përdorin llogaritjen. Skedari mbetet në këtë kompjuter.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Përdor kohët e xhamisë</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Xhamia</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Mbulon</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Më kujto para ikametit</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Dita e sotme nuk është në këtë takvim, ndaj kohët e sotme llogariten.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Sot</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Llogaritur me %1. Një ndryshim pozitiv do të thotë se xhamia është më vonë.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Ky takvim nuk ka rresht për sot.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Namazi</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Xhamia</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Ikameti</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Llogaritur</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Ndryshimi</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Xhumaja</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Importo një skedar tjetër…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Hiq takvimin</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Kujtesa e fragmenteve nuk ka tekst. Kopjoni së pari tabelën nga fletëllogaritësja juaj, me rreshtin e titujve.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Xhamia ime</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Ky skedar nuk mund të lexohet: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Të hiqet takvimi i xhamisë?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Kohët e namazit kthehen te llogaritja. Mund ta importoni sërish skedarin në çdo kohë.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Hiqe</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Takvimi u hoq; kohët llogariten sërish.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Ky skedar nuk mund të lexohet si tekst. Eksportojeni nga fletëllogaritësja juaj si CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Ky skedar është shumë i madh për një takvim. Eksportoni vetëm takvimin nga fletëllogaritësja juaj si CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Skedari është bosh.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Nuk u lexua dot asnjë rresht. Kontrolloni datat (2026-11-19 ose 19/11/2026) dhe kohët (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Mungojnë kolonat: %1. Rreshti i parë duhet të ketë emrat e kolonave: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>U importua %n ditë.</numerusform>
            <numerusform>U importuan %n ditë.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n rresht nuk u lexua dot dhe u anashkalua.</numerusform>
            <numerusform>%n rreshta nuk u lexuan dot dhe u anashkaluan.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Asnjë ditë</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n ditë</numerusform>
            <numerusform>%n ditë</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>njëlloj</translation>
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
        <translation>Hutbeja e parë</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Hutbeja e dytë</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Hutbeja %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Zgjidhni takvimin e xhamisë suaj (një skedar CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Teksti i kopjuar është shumë i madh për një takvim. Kopjoni vetëm takvimin, me rreshtin e titujve.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Ky takvim ka %n ditë, më shumë se %1 që mund të ruhen. Importoni një pjesë të tij, për shembull një vit.</numerusform>
            <numerusform>Ky takvim ka %n ditë, më shumë se %1 që mund të ruhen. Importoni një pjesë të tij, për shembull një vit.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Orari nuk u ruajt dot, ndaj nuk u importua. Oraret mbeten siç ishin.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Orari nuk u ruajt dot. Tani është në përdorim, por humbet kur mbyllet Kestrivalon.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Mbajeni treguesin për një çast mbi prerjen. Jo gjatë tërheqjes.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Hapet kur klikoni prerjen.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Hapet dhe mbyllet butë; menjëherë nëse animacionet janë fikur te cilësimet e desktopit.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Prerja hapet dhe mbyllet menjëherë.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>E fshehur mbi videot dhe aplikacionet në ekran të plotë. Sinjalizimet e kohës së namazit shfaqen gjithsesi.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Mbetet e dukshme mbi videot dhe aplikacionet në ekran të plotë.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Vetëm një pikë dhe koha e mbetur, që ikonat e shiritit të sipërm të ruajnë vendin e tyre.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Namazi i tanishëm dhe koha që i ka mbetur.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Hap prerjen</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Kur kalon treguesi</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Me klikim</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animacioni</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>E qetë</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Asnjë</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Cili ekran</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Ku shfaqet prerja. Ekranet nuk kanë prerje të tyren: ajo vizatohet në krye të ekranit.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Mbi aplikacionet në ekran të plotë</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Fshihe</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Shfaqe</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Fshihe kur ndani ekranin</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Pranë prerjes</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Standarde</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Kompakte</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Emra të matur</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Në vend të emrave të namazeve: Agimi, Mesdita, Pasditja, Perëndimi, Nata.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Volumi dhe ndriçimi te prerja</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Kur shtypni tastet e volumit ose të ndriçimit, niveli shfaqet te prerja.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Ndarja e ekranit në këtë desktop e përfshin gjithmonë prerjen.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Hapi %1 nga %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Vendndodhja</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Llogaritja</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Kujtesat</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Gati</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Kapërce konfigurimin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Mbrapa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>U krye</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Ku faleni?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Përdoret në këtë kompjuter për të llogaritur kohët e namazit. Nuk na dërgohet kurrë; mjafton niveli i qytetit.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Si të llogariten kohët?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Zgjodhëm cilësimet e zakonshme për vendin tuaj. Nëse xhamia juaj ndryshon, ndryshojini këtu, ose importoni më vonë takvimin e saj te Cilësimet → Xhamia.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Si t’ju kujtojmë?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Një sinjalizim i butë te prerja në kohën e namazit. Heshtje gjatë thirrjeve; vetëm në kufje, nëse dëshironi.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Sinjalizim në kohën e namazit</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Heshtje gjatë thirrjeve</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Pa tingull ndërsa një aplikacion tjetër përdor mikrofonin ose kamerën. Nuk regjistrohet asgjë.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Tingull vetëm në kufje</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Pa kufje, prerja pulson në heshtje.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Bismilah</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Shtoni vendndodhjen tuaj te Cilësimet për të parë kohët e namazit te prerja.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Pa nxitim. Që tani e tutje, jemi me ju në çdo kohë namazi.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Kohët e namazit tuaj janë te prerja. Kaloni treguesin mbi të për një vështrim, klikojeni për ta hapur.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Mirë se vini në Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rekatet</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Akshami</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sunetet</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>sunet</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>farz</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>vitër</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Gusli</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Sureja el-Kehf</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Shkoni herët</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Namazi është më i mirë se gjumi</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Ejani në namaz</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Ejani në shpëtim</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Ruajini namazet, edhe namazin e mesëm · el-Bekare 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Vërtet kanë shpëtuar besimtarët, të cilët janë të përulur në namazin e tyre · el-Muminun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Nxitoni për në përmendjen e Allahut · el-Xhumua 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Etja u shua, damarët u njomën dhe shpërblimi u sigurua, në dashtë Allahu · Ebu Davudi 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Kush harron një namaz ose e zë gjumi, le ta falë kur ta kujtojë · Muslimi 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Ezani</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Hutbeja në %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>Edhe %1</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Iftari</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Xhumaja</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Koha e tij ka kaluar, por ende mund ta falni.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Erdhi koha.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Koha për namazin e xhumasë.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Dielli perëndoi. Çelni agjërimin.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Koha për namaz, para lindjes së diellit.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Koha për namaz. Largohuni nga tavolina për disa minuta.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Koha për namaz. Namazi i mesëm: ruajeni.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Koha për namaz. Dielli perëndoi.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Koha për namaz. Namazi i fundit i ditës.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Tani që hëngrët, është koha ta falni %1.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Kërkuat t&apos;ju kujtojmë. Ka ende kohë.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>Koha e %1 mbaron në %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>%1 për t&apos;u falur</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>%1 për të falur akshamin · së pari çelni agjërimin</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>%1 për t&apos;u falur · së pari dy rekate sunet, nëse mundeni</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>%1 për t&apos;u falur · koha më e shkurtër e ditës</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>%1 për t&apos;u falur · pas tij vitri</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>Edhe %1</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>Kujtesa e fundit për %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Mbaroi në %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>Më kujto pas %1 min</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>U fal</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Do ta fal tani</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>U fal në kohë</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Po nisem tani</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Po çel agjërimin</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Po shkoj të fal namaz</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Po shkoj tani</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jo tani</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Iftar të bekuar</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Xhuma mubarek</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Mos nxitoni</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Kjo është një pamje paraprake, ndaj nuk u caktua asgjë.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Do t&apos;ju pyesim për %1 kur të ktheheni te kompjuteri.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Do t&apos;ju kujtojmë ta falni %1 në %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Ky ekran do të mbyllet pas pak.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Do t&apos;ju kujtojmë në %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Kjo është një pamje paraprake, ndaj nuk u caktua asnjë kujtesë. Ky ekran do të mbyllet pas pak.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>Koha e %1 mbaron në %2. Ky ekran do të mbyllet pas pak.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Shënuar si i falur</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Kjo është një pamje paraprake, ndaj nuk u ruajt asgjë.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 u ruajt në regjistrin tuaj, vetëm në këtë kompjuter.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tesbihu pas namazit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Pamje paraprake · nuk ruhet asgjë</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>Edhe %1</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Koha e %1 mbaron pas %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Namazi i radhës: %1 pas %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>U fal</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zhbëje</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Shëno %1 si të falur</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Kohët e namazit nuk mund të llogariten sot për këtë vend. Provoni një rregull tjetër për gjerësitë e larta te Cilësimet.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Syfyri</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Iftari</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>I radhës: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 pas</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>orë</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Dielli lindi në %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Tani %1, deri në %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Tani %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Namazi i radhës: %1 pas %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Sabahu</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Lindja e diellit</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Dreka</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Ikindia</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Akshami</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Jacia</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Agimi</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Mesdita</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Pasditja</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Perëndimi</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Nata</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Shënuar si i falur</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Tesbihu pas namazit?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Nis tesbihun</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jo tani</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>E falët %1?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>U fal</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Jo ende</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Nuk u fal</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 nga %2 të shënuara</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>„%1“ %2 mbivendoset me %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Një ngjarje e zënë %1 mbivendoset me %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Caktuar nga rregulli për gjerësitë e larta: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Caktuar nga rregulli për gjerësitë e larta, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tesbihu pas namazit</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>U fal</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Shëno %1 si të falur</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Këtu, në këtë kohë të vitit, %1 caktohet nga rregulli për gjerësitë e larta (%2), jo vetëm nga këndi i diellit. Rregullin mund ta ndryshoni te Cilësimet → Llogaritja.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Këtu, në këtë kohë të vitit, %1 caktohen nga rregulli për gjerësitë e larta (%2), jo vetëm nga këndi i diellit. Rregullin mund ta ndryshoni te Cilësimet → Llogaritja.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>I radhës</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>ikameti %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Llogaritur në këtë kompjuter. Kontrolloni kohët me xhaminë tuaj, ose [përdorni takvimin e saj](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Namazet</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Shërbimi i vendndodhjes i desktopit tuaj (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Pozicioni juaj i tanishëm, nëse e lejoni. Desktopi mund t’ia kërkojë një shërbimi rrjeti, sipas konfigurimit të tij. Pastaj kohët llogariten në këtë kompjuter.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Vetëm kur përdorni vendndodhjen e tanishme te Cilësimet.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — kontrolli i përditësimeve (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Pyet nëse ka një version më të ri. Dërgon vetëm emrin dhe versionin e aplikacionit, asgjë për ju.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Një herë në ditë nëse lejoni kontrollet automatike, dhe kur zgjidhni Kontrollo për përditësime.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Mbetet në këtë kompjuter</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Vendndodhja juaj</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Përdoret në këtë kompjuter për të llogaritur kohët e namazit. Nuk na dërgohet kurrë; mjafton niveli i qytetit.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Kërkimi i qyteteve dhe emrat e vendeve</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Gjenden në një listë vendesh të instaluar në këtë kompjuter. Asgjë që shkruani nuk dërgohet.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Shënimet e namazeve, tesbihu dhe cilësimet</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Ruhen vetëm në këtë kompjuter. Pa llogari, pa sinkronizim.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Takvimi i xhamisë suaj</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Lexohet nga skedari juaj dhe mbahet në këtë kompjuter.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Çdo lidhje që bën aplikacioni</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Asgjë tjetër</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Pa analitikë, pa raportues rrëzimesh, pa SDK reklamash</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Nuk keni pse të na besoni: një mur mbrojtës aplikacionesh si OpenSnitch tregon çdo lidhje që bën një aplikacion.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dosje</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Shkurtore</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>I panjohur</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Kërko në:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Emri i skedarit:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Skedarë të llojit:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Kthehu prapa</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Përpara</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Shko përpara</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dosja mëmë</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Shko te dosja mëmë</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Krijo dosje të re</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Krijo një dosje të re</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Pamje liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Kalo te pamja e listës</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Pamje me hollësi</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Kalo te pamja me hollësi</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Anështyllë</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista e vendeve dhe e faqerojtësve</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Skedarë</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Vende së fundi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hiqe</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Riemërtoje</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Fshije</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Shfaq skedarë të &amp;fshehur</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Dosje e &amp;re</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Shfaq shtyllën: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dosja nuk u gjet.
Kontrolloni që emri i dosjes të jetë i saktë.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Skedari nuk u gjet.
Kontrolloni që emri i skedarit të jetë i saktë.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Emri</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Madhësia</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Lloji</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data e ndryshimit</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompjuteri</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Në rregull</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Gjithmonë aktiv</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Joaktiv</translation>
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
        <translation>Kurani %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>U kopjua</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Kopjo si tekst</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Lexoje në %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Ende e pashqyrtuar nga dijetari ynë · Asnjë tekst i shkruar nga IA</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Kontrolloni drejtshkrimin ose provoni një kërkim të ri.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Asnjë rezultat</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Asnjë rezultat për „%1“</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Teksti arab: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Kujtesat: gjithçka gati</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Kujtesat: %n gjë për t’u kontrolluar</numerusform>
            <numerusform>Kujtesat: %n gjëra për t’u kontrolluar</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>U kontrollua tani.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>U kontrollua %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Kontrollojmë sërish pas çdo zgjimi.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Kujtesat janë aktive</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Për të pesë namazet</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Për %1 nga pesë namazet</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Kujtesat janë joaktive</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Aktivizoni më poshtë sinjalizimin në kohën e namazit ose një kujtesë para tij.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Kohët për %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Llogaritur në këtë kompjuter; vendndodhja juaj nuk na dërgohet kurrë.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Pa vendndodhje</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Pa vendndodhje nuk ka as kohë namazi, as kujtesa.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Hape në hyrje</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Nuk është e disponueshme: vendndodhja e programit nuk mund të shkruhet në një hyrje nisjeje automatike.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Hapet në hyrje</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Kujtesat vazhdojnë të punojnë pas një rinisjeje.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Nuk hapet në hyrje</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Pas një rinisjeje, kujtesat presin derisa të hapni Kestrivalon.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Tingulli është i fikur</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Kujtesat e hapin prerjen pa tingull.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Nuk ka dalje zëri</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Ky kompjuter nuk ka dalje zëri tani, ndaj kujtesat janë pa zë.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Kompjuteri juaj është pa zë</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Kujtesat do t’i shihni te prerja, por nuk do t’i dëgjoni.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Nuk ka kufje të lidhura</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Tingulli luhet vetëm në kufje, ndaj kujtesat janë pa zë derisa t’i lidhni.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Kujtesat do t’i dëgjoni</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Në kufjet tuaja, në %1%</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Në %1% të volumit të sistemit</translation>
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
        <translation>Në kohën e namazit</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Nëse kompjuteri juaj flinte në kohën e namazit, kujtesa shfaqet në heshtje kur zgjohet. Shënimi para se të mbarojë koha është i heshtur dhe anashkalon namazet që i keni shënuar tashmë në regjistër.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Sinjalizim në kohën e namazit</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Më kujto sërish pas</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Para se të mbarojë koha e namazit</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Tingulli</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Luajtësit që marrin pjesë në kontrollet e medias së desktopit ndalen përkohësisht; rifillon vetëm ajo që ndali Kestrivalon.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Ndal luajtësit e muzikës ndërsa luhet</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Dhikri</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Një shënim i qetë te prerja, pa tingull, para lindjes së diellit dhe para Akshamit. Klikojeni për të hapur dhikrin. Vazhdon edhe në ditët e arsyetuara.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Dhikri i mëngjesit dhe i mbrëmjes</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Pas Sabahut dhe Ikindisë</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Menjëherë</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Agjërimi sunet</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Të dielën dhe të mërkurën në mbrëmje, gjysmë ore pas Akshamit, një shënim i qetë te prerja, pa tingull: nesër është agjërim sunet, ndaj bëni nijetin dhe çohuni për syfyr. Jo në Ramazan as në Bajram. Ditët e arsyetuara e ndalin.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Agjërimi i së hënës dhe i së enjtes</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>E premtja</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Të premten prerja zbret me sunetet e ditës, secili me hadithin e vet: të gjitha gjysmë ore pas lindjes së diellit; gusli, rrobat e pastra dhe shkuarja herët para Xhumasë (në kohën e xhamisë kur takvimi i saj e ka, përndryshe në Drekë); lutja në orën e fundit para Akshamit. Pa tingull; pret gjatë një thirrjeje ose një aplikacioni në ekran të plotë. Ditët e arsyetuara e ndalin shënimin para Xhumasë.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Sunetet e së premtes</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Në mëngjes</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Para Xhumasë</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Sa kohë më parë</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Ora e fundit para Akshamit</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Kalendari</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Karta e shikimit të shpejtë tregon kur një ngjarje e zënë mbivendoset me një namaz, për shembull „Një ngjarje e zënë 12:00–13:00 mbivendoset me Drekën (12:15)“. Kestrivalon i lexon ngjarjet e sotme në këtë kompjuter vetëm për këtë; asgjë nuk ruhet e as dërgohet. Titujt mbeten të fshehur nëse nuk i aktivizoni, për rastin kur ekrani juaj ndahet.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Kërkon shërbimin e kalendarit të desktopit (Evolution Data Server), i cili nuk është i instaluar.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Paralajmëro kur një takim zë kohën e një namazi</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Shfaq titujt e ngjarjeve</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Në kohë</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Me vonesë</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Kaza</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>I arsyetuar</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Nuk u fal</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Pa shënim</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Takvimet (*.csv *.tsv *.txt);;Të gjithë skedarët (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Hap</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Të përgjithshme</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Prerja</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Kujtesat</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Sinjalizime dhe shënime</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Vendndodhja</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Llogaritja</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Xhamia</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hixhri dhe Ramazan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Privatësia</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Rreth</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Kohët e namazit</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Cilësimet e Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Nuk po punon asnjë server zëri.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Tingulli nuk u gjet.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Serveri i zërit nuk e luajti tingullin.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Volumi i kujtesës</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Luaj tingullin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumi</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 përqind</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Tingulli</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Nisje e butë</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Një tingull i gjatë, si ezani, forcohet gradualisht gjatë 3 sekondave.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Tingull vetëm në kufje</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Pa kufje, prerja pulson në heshtje.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Heshtje gjatë thirrjeve</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Pa tingull ndërsa një aplikacion tjetër përdor mikrofonin ose kamerën. Nuk regjistrohet asgjë.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Ekrani i pushimit në kohën e namazit</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Një ekran i qetë mbi çdo monitor ju pyet nëse do të faleni. Esc e mbyll. Kurrë gjatë thirrjeve.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Pamje paraprake</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Gjithmonë i errët</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Ekrani i pushimit mbetet i errët kur desktopi është i çelët.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Cilësimet e ruajtura</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Disa cilësime të ruajtura nuk mund të lexoheshin.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Gjithçka tjetër u ngarkua. Ajo që nuk mund të lexohej ruhet në një kopje, ndaj nuk humbet.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Disa ndryshime nuk mund të ruheshin.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon vazhdon me atë që arriti të ruajë. Ndryshimet që nuk u ruajtën humbasin kur mbyllet.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Këto cilësime u kthyen në vlerat e parazgjedhura: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, nën çelësin „%2“</translation>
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
        <translation>Klikoni rrethin ose shtypni Space për të numëruar</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 në çdo aplikacion</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Shtypni %1 në çdo aplikacion për të numëruar.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numri</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 nga %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>nga %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tesbihu</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Numërimi shfaqet edhe te prerja dhe mbetet kur mbyllni aplikacionin.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rinis numërimin</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Pas namazit · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istigfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Mbaroi. Allahu e pranoftë.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Pas namazit</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Subhanallah 33 · Elhamdulilah 33 · Allahu Ekber 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istigfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Estagfirullah, 100 herë në ditë</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Nis</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Numërimi juaj</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Një dhikër, sa herë të doni</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Dhikri</translation>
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
        <translation>I radhës: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Klikoni kudo për të numëruar</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Klikoni kudo ose shtypni %1</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Shfaq kohët e namazit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rinis numërimin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Përsëri</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 nga %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tesbihu përfundoi</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n dhikër</numerusform>
            <numerusform>%n dhikra</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Syfyri mbaron në %1 · pas %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Iftari në %1 · pas %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Takvimi: %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Ikindia hanefite</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Ikindia standarde</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Caktoni vendndodhjen tuaj</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon i llogarit kohët e namazit në këtë kompjuter. Zgjidhni qytetin tuaj për të filluar.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Sot nuk ka kohë namazi</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Kohët nuk mund të llogariten sot për këtë vend. Provoni një rregull tjetër për gjerësitë e larta te Cilësimet.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Ndryshoni vendndodhjen te Cilësimet</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Ndryshoni metodën e llogaritjes te Cilësimet</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Hap Cilësimet</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Përditësim i softuerit</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 është i disponueshëm. Ju keni %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Faqja e tij tregon si ta instaloni.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Hap faqen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Më vonë</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Jeni në versionin më të ri.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 është versioni më i ri.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Kontrolli për përditësime dështoi.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>Në kohë: %1</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>Me vonesë: %1</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>Pa u falur: %1</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Ende pa shënime këtë javë</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Kjo javë</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Ditët e arsyetuara</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Kujtesat dhe shënimet e namazit pezullohen; dhikri dhe lutjet vazhdojnë.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Pezullon kujtesat dhe shënimet e namazit.</translation>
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
        <translation>Ndalo</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Lutja e iftarit</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 pas %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Ikameti i %1 pas %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Syfyri mbaron pas %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Koha për dhikrin e mëngjesit</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Koha për dhikrin e mbrëmjes</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Dhjetë netët e fundit të Ramazanit</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Koha për dhikrin</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Koha e %1 mbaron pas %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Nesër është e hënë, agjërim sunet</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Nesër është e enjte, agjërim sunet</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Bëni nijetin dhe çohuni për syfyr</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>mbaron në %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Hap dhikrin</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>në %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>Është koha për %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Iftari · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>Filloi para %1 · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Më vonë · %1 min.</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Namazi i radhës</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Hap Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cilësimet…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Dil nga Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Kontrollo për përditësime…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Redakto</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Dritarja</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Caktoni vendndodhjen tuaj te Cilësimet</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Kohët e namazit nuk janë të disponueshme</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>I radhës: %1 pas %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Pa vendndodhje</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Sot në %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Nesër në %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>Në %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Kërkoni qytetin ose vendin tuaj</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Qyteti</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Kërkimi nuk është i mundur tani. Lista e vendeve nuk mund të lexohej.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Ende nuk ka vend me këtë emër. Vazhdoni të shkruani ose shtypni Enter për të kërkuar.</translation>
    </message>
</context>
</TS>
