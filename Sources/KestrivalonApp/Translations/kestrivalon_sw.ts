<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Toleo la majaribio</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Toleo</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Masasisho</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Hakuna kinachopakuliwa wala kusakinishwa: toleo jipya huonyeshwa tu, pamoja na kiungo cha ukurasa wake. Kila tangazo limetiwa sahihi, na programu hukagua sahihi hiyo.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Angalia masasisho kiotomatiki</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Angalia Masasisho…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Shukrani</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Nyakati za sala hukokotolewa na maktaba ya nyakati za sala ya programu yenyewe, iliyoandikwa kwa ajili ya Kestrivalon kutokana na elimu ya falaki iliyochapishwa na fasili za mbinu zenyewe.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Masasisho hukaguliwa na kisasishaji cha programu yenyewe; sahihi ya kila tangazo huthibitishwa kwa libsodium, Hakimiliki Frank Denis, Leseni ya ISC.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Imejengwa kwa Qt (LGPL 3), ICU (Leseni ya Unicode), JSON for Modern C++ ya Niels Lohmann (Leseni ya MIT), maktaba ya date ya Howard Hinnant (Leseni ya MIT), libgeonames (GPL 3) pamoja na majina ya mahali ya GeoNames (CC BY 4.0), maktaba ya mteja ya PulseAudio, GLib na Evolution Data Server (LGPL 2.1), XCB (Leseni ya MIT), Bootstrap Icons (Leseni ya MIT) na chapa ya Amiri Quran ya Khaled Hosny (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Vyanzo na leseni</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Faragha</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Nyakati zote za sala hukokotolewa kwenye kompyuta hii. Mahali ulipo na mipangilio yako hubaki kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Faili za maudhui zinapakiwa.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Dua za Sunna zina viungo vya sunnah.com; hakuna maandishi ya hadithi yanayonakiliwa ndani ya programu. Kila maandishi yanataja chanzo chake. Hakuna maandishi yaliyoandikwa na akili bandia.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Hesabu</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Agizo la Mtume, si dua ya kusoma</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Anza tasbihi</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Anza tena</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Imekamilika kwa leo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Imekamilika</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 kati ya %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Qur’ani %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Ondoa kwenye vipendwa</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Ongeza kwenye vipendwa</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Onyesha machache</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Onyesha aya zote %1</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Vipendwa</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Tafuta</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Adhkari na dua</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Adhkari za Qur’ani, kila moja na hadithi inayoipendekeza. Hesabu huanza upya kila siku.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Adhkari hazikuweza kupakiwa</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Dua za Sunna zinaonyesha Kiarabu cha hadithi zake. Tafsiri itakuja baada ya mwanazuoni wetu kuikagua; hadithi kamili hufunguka kwenye %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Imechaguliwa</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>Sala za %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Adhkari na dua</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Qur’ani kwa hisia</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>Tasbihi</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Kawaida (Shafii, Maliki, Hanbali)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanafi</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Jumuiya ya Kiislamu Duniani</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Kamati ya Kuandama Mwezi</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Amerika Kaskazini)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Mamlaka Kuu ya Misri</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karachi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Umm al-Qura (Makka)</translation>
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
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Singapuri / Malaysia / Indonesia</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Tehran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Uturuki (Diyanet)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Uzbekistani (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kazakhstani (Ofisi ya Mufti)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kirigizistani (Ofisi ya Mufti)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malaysia (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Yordani (Awqaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Moroko (Habous)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunisia (Masuala ya Dini)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Aljeria (Masuala ya Dini)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Pembe ya kawaida ya Alfajiri ya 18° na pembe ya mapema zaidi ya Isha ya 17°.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Pembe za 18° pamoja na marekebisho ya majira; inapendekezwa kwa Amerika Kaskazini na Uingereza.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Mbinu ya ISNA yenye pembe za 15°: Alfajiri ya baadaye na Isha ya mapema.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Alfajiri ya mapema kwa 19.5° na Isha ya mapema kidogo kwa 17.5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Mbinu inayotumika kwa ujumla, yenye pembe za 18° kwa Alfajiri na Isha.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Alfajiri kwa 18.5° na Isha dakika 90 kamili baada ya Magharibi.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>Inatumika Falme za Kiarabu: pembe za 18.2° pamoja na marekebisho madogo kwa baadhi ya sala.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Alfajiri ya kawaida kwa 18° na Isha ya mapema kidogo kwa 17.5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Alfajiri kwa 18° na Isha dakika 90 baada ya Magharibi, kama Umm al-Qura.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Inatumika Singapuri, Malaysia na Indonesia: Alfajiri ya mapema kwa 20° na Isha kwa 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Alfajiri kwa 17.7°, Isha kwa 14°, na Magharibi jua likiwa 4.5° chini ya upeo wa macho.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Makadirio ya mbinu ya Diyanet; si sahihi sana nje ya Uturuki.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya muslim.uz: Alfajiri na Isha kwa 15.5°, Magharibi dakika 4 baada ya jua kuzama.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya Ofisi ya Mufti: pembe za 15°, na dakika 3 za tahadhari (5 kaskazini mwa 48°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya Ofisi ya Mufti: Alfajiri kwa 18°, Isha kwa 16°, Magharibi dakika 6 baada ya jua kuzama.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya e-Solat ya JAKIM: pembe za 18° (tangu 2020) na dakika 1–2 za tahadhari.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya Wizara ya Awqaf: pembe za 18°, macheo dakika 7 mapema, Magharibi dakika 7 baadaye.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya Wizara ya Habous: Alfajiri kwa 19°, Isha kwa 17°, Adhuhuri dakika 5 na Magharibi dakika 4 baadaye.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya Wizara ya Masuala ya Dini: pembe za 18°, Adhuhuri dakika 7 na Magharibi dakika 2 baadaye.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Inalingana na ratiba ya Wizara ya Masuala ya Dini: Alfajiri kwa 18°, Isha kwa 17°, Magharibi dakika 3 baada ya jua kuzama.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Mbinu</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Duniani kote</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Kwa nchi</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>dak 0</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>dak +%1</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>dak −%1</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Leo jua ndilo linaloweka Alfajiri na Isha hapa; kanuni hii haizibadilishi.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Leo kanuni hii inaweka %1 hapa.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Ratiba ya msikiti wako, %1, inaweka nyakati katika siku inazozihusu, kwa hivyo mbinu iliyo hapa chini inabadilisha siku nyingine tu. Ili kufuata ukokotoaji, zima ratiba katika Msikiti.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Ukokotoaji</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Kanuni ya latitudo za juu ni muhimu katika maeneo kama Uingereza, Kanada na Ulaya ya Kaskazini, ambako anga huenda lisiwe na giza la kutosha wakati wa majira ya joto.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Mbinu</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Alasiri</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Latitudo za juu</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Inayopendekezwa</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Tumia mipangilio inayopendekezwa</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Marekebisho</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Sogeza wakati dakika chache mapema au baadaye ili ulingane na msikiti wa mtaani kwako.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Weka upya marekebisho</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Nyakati za sala zimekokotolewa. Hakikisha na msikiti wa mtaani kwako.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Kwa %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Kwa mahali ulipo</translation>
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
        <translation>Mbinu</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Alasiri</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Leo</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Dokezo</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Inahitaji uangalifu</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Washa</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Mipangilio ya Sauti…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Daku</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Futari</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Hakuna nyakati</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tasbihi: %1, %2 kati ya %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Weka mahali.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>Wakati wa %1 unaisha baada ya %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Daku inaisha baada ya %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Futari baada ya %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Sala inayofuata: %1 baada ya %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Nyakati za sala hazipatikani.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Weka mahali</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Imeswaliwa</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>Zimebaki %1</translation>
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
        <translation>Leo</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Kesho</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>baada ya siku %n</numerusform>
            <numerusform>baada ya siku %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 katika %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Sala ya Ijumaa</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Funga ya sunna</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>kutegemea kuandama kwa mwezi</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Hakuna chochote katika wiki zijazo.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Yanayokuja</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Tafsiri: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Maelezo ya mfasiri</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Asubuhi na jioni</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Baada ya sala</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Kabla ya kulala</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Dua za kila siku</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadhani</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Huzuni</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Wasiwasi</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Mwenye shukrani</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Upweke</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Hasira</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Mwenye matumaini</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Hatia</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Kulemewa</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Hofu</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Kukosa subira</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Kuchanganyikiwa</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Uchovu</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Furaha</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Wivu</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Shaka</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>Majonzi</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Mgonjwa</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Wasiwasi wa fedha</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Kuumizwa na wengine</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Moyo wako unapokuwa mzito</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Wasiwasi unapokuandama</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Kuhesabu neema ulizopewa</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Unapojisikia upweke</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Hasira zinapopanda</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Kutarajia rehema za Allah</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Unapojutia ulichofanya</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Mambo yanapokuzidi</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Hofu inapokutawala</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Kusubiri kunapokuwa kugumu</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Usipojua uelekee wapi</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Unapokuwa umechoka kabisa</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Moyo wako unapofurahi</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Unapojilinganisha na wengine</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Imani yako inapodhoofika</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Unapofiwa na mpendwa</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Unapougua au kuhisi maumivu</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Riziki inapokuwa finyu</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Mtu anapokudhulumu</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>Al-Ikhlas, Al-Falaq na An-Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Sayyidul Istighfar</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Kwa jina la Allah ambaye pamoja na jina Lake hakuna kitu kinachodhuru</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Ametakasika Allah na sifa njema ni Zake</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Hakuna anayestahiki kuabudiwa isipokuwa Allah peke Yake</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Kujikinga kwa maneno kamili ya Allah</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Kumwomba Allah msamaha</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Istighfari na amani baada ya salamu</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Hakuna wa kuzuia Unachokitoa</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Subhanallah, Alhamdulillah, Allahu Akbar</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Ayatul Kursiy</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Aya mbili za mwisho za Al-Baqarah</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Nimejisalimisha Kwako</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>Kwa jina Lako ninakufa na ninaishi</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Unapoamka</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Kabla ya kula</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Kutoka nyumbani</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Kuingia chooni</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Kuingia msikitini</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Kutoka msikitini</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Unapopiga chafya</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Katika dhiki</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Kujikinga na wasiwasi na huzuni</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istikhara: kumwomba Allah akuchagulie</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Mmeandikiwa kufunga</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Mimi niko karibu</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Surat Al-Qadr</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Dua ya Laylatul Qadr</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Unapofuturu</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Kuleni daku</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Mara tatu asubuhi na mara tatu jioni</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Asubuhi na jioni</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Mara mia asubuhi na mara mia jioni</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Mara mia kwa siku</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Jioni</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Mara tu baada ya salamu ya sala ya faradhi</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Baada ya kila sala ya faradhi</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>Mara 33, 33 na 34 baada ya kila sala ya faradhi</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Unapokwenda kulala</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Usiku</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Kitandani: pulizia viganja vilivyokutanishwa, soma, kisha pangusa mwili, mara tatu</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>Mara 33, 33 na 34 unapokwenda kulala</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Baada ya udhu, ukilala kwa ubavu wa kulia, yakiwa maneno ya mwisho kabla ya kulala</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Unapojilaza kulala</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Baada ya kuamka</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Kabla ya mlo</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Unapotoka nyumbani</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Kabla ya kuingia</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Unapoingia msikitini</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Unapotoka msikitini</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Baada ya kupiga chafya, na kwa kujibu</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>Wakati wa dhiki</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Ukiwa na wasiwasi au huzuni</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Kabla ya uamuzi, baada ya rakaa mbili za sala ya sunna</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Katika masiku kumi ya mwisho</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Baada ya kufuturu</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Kabla ya alfajiri</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Dua ya Yunus ndani ya tumbo la nyangumi</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Dua ya Musa: nikunjulie kifua changu</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Dua ya Sulaiman ya kushukuru</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Dua ya Zakaria: usiniache peke yangu</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Kujikinga na uchochezi wa mashetani</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Mema duniani na Akhera</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Dua ya Adam na Hawa ya kuomba msamaha</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Dua ya jeshi la Talut mbele ya Jalut: tumiminie subira</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Allah ananitosha</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Dua ya wachawi wa Firauni baada ya kuamini: tumiminie subira</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Dua ya vijana wa pangoni ya kuongozwa sawasawa</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Mola wetu, usitutwike tusiyoyaweza</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Usijaalie chuki nyoyoni mwetu</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Usizipotoe nyoyo zetu</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Unapofikwa na msiba: Sisi ni wa Allah na Kwake tutarejea</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Dua ya Ayubu katika mtihani wake</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Dua ya Musa: hakika mimi ni mhitaji wa kheri yoyote Utakayoniteremshia</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Dua ya mke wa Firauni</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunan Abu Dawud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahih Bukhari</translation>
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
        <translation>Jami’ at-Tirmidhi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunan Ibn Majah</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>saa %1</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>sasa</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;dak 1</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>chini ya dakika moja</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>dak %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>saa %1 dak %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>saa %n</numerusform>
            <numerusform>saa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>dakika %n</numerusform>
            <numerusform>dakika %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>saa %n</numerusform>
            <numerusform>saa %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>dakika %n</numerusform>
            <numerusform>dakika %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 na %2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>Ametakasika Allah</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Sifa zote njema ni za Allah</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah ni Mkubwa kuliko yote</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Namwomba Allah msamaha</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Skrini iliyojengewa ndani</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Skrini kuu</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Fuata skrini inayotumika</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Mdundo bila sauti</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Milio</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Cheza sauti</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Cheza sauti ya %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Wakati wake tu</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>dak %1 kabla</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Kila sala</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Ukumbusho kabla, sauti wakati wake</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Sala zote</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Sauti ya sala zote</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Sauti tofauti</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Ukumbusho kabla ya %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Sauti ya %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Hakuna ukumbusho</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>baada ya %1</translation>
    </message>
</context>
<context>
    <name>EscHint</name>
    <message>
        <source>esc</source>
        <comment>Pause screen: the Escape key&apos;s cap</comment>
        <translation>esc</translation>
    </message>
    <message>
        <source>always closes this screen</source>
        <comment>Pause screen: beside the esc key cap</comment>
        <translation>hufunga skrini hii kila wakati</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape hufunga skrini hii kila wakati</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbihi</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Adhkari</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Fungua programu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Nyakati za sala haziwezi kukokotolewa kwa mahali hapa leo. Jaribu kanuni nyingine ya latitudo za juu katika Mipangilio.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Imeswaliwa</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Taarifa za sasisho hazikuweza kuthibitishwa.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Taarifa za sasisho hazikuweza kusomwa.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Seva ya sasisho ilichukua muda mrefu mno kujibu.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Usakinishaji huu hauwezi kufikia mtandao: sehemu yake haipo.</translation>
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
        <translation>Muktadha</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Unajisikiaje?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Chagua hisia na usome aya zinazoihusu, kwa mpangilio maalum.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Aya hazikuweza kupakiwa</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Au ieleze kwa maneno yako, k.m. “nina wasiwasi kuhusu mitihani”</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Hakuna hisia inayolingana na maneno haya. Chagua mojawapo hapa chini.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Zinazokaribia</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Chagua unavyojisikia hapo juu. Aya huja moja baada ya nyingine, ili uweze kusoma taratibu.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Iliyotangulia</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Aya inayofuata</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Soma katika muktadha</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Hufungua kifungu hiki kwenye %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Bado hakuna aya za hisia hii.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 kati ya %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Katika kundi hili</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Dua</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Ghusli</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Bukhari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Nguo zako bora na manukato</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dawud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Nenda msikitini mapema</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Bukhari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Sikiliza khutba kwa kimya</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Bukhari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Soma Surat al-Kahf</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Mswalie Mtume kwa wingi</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dawud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Omba dua katika saa ya mwisho baada ya Alasiri</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dawud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Leo ni Ijumaa</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Kujiandaa kwa Ijumaa</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Saa ya mwisho ya Ijumaa</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 saa %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Ijumaa saa %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>baada ya %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Sawa na mfumo</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Lugha mpya itaonekana baada ya kuanzisha upya.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Anzisha upya sasa</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Fungua wakati wa kuingia</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Haiwezi kuwekwa kwa nakala hii ya programu</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Haikuwezekana kubadilisha mpangilio huu: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Programu nyingine tayari inatumia %1. Chagua vitufe vingine.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tasbihi</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Vitufe huhesabu punje moja ya tasbihi unapofanya kazi katika programu nyingine. Ikiwa hakuna tasbihi inayoendelea, mbonyezo wa kwanza hufungua tasbihi ya baada ya sala kwenye notch.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Hesabu kutoka programu yoyote</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Programu</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Endesha usanidi tena…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Njia za mkato za kibodi za mfumo mzima hazipatikani kwenye eneo-kazi hili.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 haikuweza kuwekwa kwenye eneo-kazi hili. Chagua vitufe vingine.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>huduma ya mahali ilisimama</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>hakuna eneo lililofika kwa wakati</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>huduma ya mahali iliripoti hitilafu</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Otomatiki</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Katikati ya usiku</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Sehemu ya saba ya usiku</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Pembe ya utusitusi</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1 %2 %3 H</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>siku 0</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>siku +%1</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>siku −%1</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Wakati wa Alfajiri</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>dak %1 kabla ya Alfajiri</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>dak %1 kabla</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Tarehe ya Hijria</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Tarehe inafuata kalenda ya Umm al-Qura. Kuandama kwa mwezi mahali ulipo kunaweza kutofautiana kwa siku moja au mbili; tumia marekebisho ya siku ili tarehe ilingane nako.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Marekebisho ya siku</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Siku mpya ya Hijria huanza wakati wa Magharibi</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Ramadhani</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Katika Ramadhani, notch huhesabu muda uliobaki hadi futari wakati wa mchana na hadi mwisho wa daku wakati wa usiku. Otomatiki hufuata tarehe ya Hijria iliyo hapo juu, kwa hivyo marekebisho ya siku husogeza pia siku ya kwanza ya Ramadhani. Uliza msikiti wa mtaani kwako daku inaisha lini. Ujumbe wa nyusiku kumi za mwisho huja kimya baada ya Isha na hufungua adhkari za Ramadhani.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Hali ya Ramadhani</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Daku inaisha</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Ukumbusho wa daku</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Ujumbe katika nyusiku kumi za mwisho</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Daku inaisha</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>Futari</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Ijumaa</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Funga ya Jumatatu</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Funga ya Alhamisi</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Siku Nyeupe zinaanza</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramadhani %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Idd el-Fitr</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Siku ya Arafa</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Idd el-Hajj</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Mwaka Mpya wa Kiislamu %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Siku ya Ashura</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Mahali pa programu hapawezi kuandikwa kwenye kipengee cha kuanza kiotomatiki.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Mwangaza</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Sauti imenyamazishwa</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Sauti</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Haikuwezekana kupata mahali ulipo (%1). Weka jiji lako au viwianishi mwenyewe.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Ufikiaji wa mahali umezimwa. Washa huduma za mahali katika mipangilio ya faragha ya eneo-kazi lako, au weka jiji lako mwenyewe.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Haikuwezekana kupata mahali ulipo. Weka jiji lako au viwianishi mwenyewe.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Hakuna mahali palipopatikana. Kagua tahajia au weka viwianishi mwenyewe.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Tafadhali subiri, ombi la mahali tayari linaendelea.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Tumia mahali nilipo sasa</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Inatafuta mahali ulipo…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Mahali pamewekwa: %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Chagua saa za eneo.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Msimbo wa nchi una herufi mbili, k.m. GB, US au UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Mahali pa sasa</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Tafuta kiotomatiki</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Ruhusa ya mahali si lazima. Utafutaji wa jiji na majina ya mahali hutumia orodha ya mahali iliyo kwenye kompyuta hii; hakuna kinachotumwa.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Weka mwenyewe</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Jina</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>k.m. London, Uingereza</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudo</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>k.m. 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudo</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>k.m. -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Saa za eneo</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Msimbo wa nchi</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>si lazima, k.m. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Hifadhi mahali</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Bado hakuna mahali. Nyakati za sala zinahitaji mahali ulipo.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Mahali</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Viwianishi</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Nchi</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Mahali pamehifadhiwa.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Latitudo lazima iwe namba kati ya −90 na 90.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Longitudo lazima iwe namba kati ya −180 na 180.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Latitudo ni −90…90 (kaskazini ni chanya). Longitudo ni −180…180 (mashariki ni chanya).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 baada ya %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Bado hakuna mahali. Nyakati za sala zinahitaji mahali ulipo.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Ruhusa ya mahali si lazima. Utafutaji wa jiji na majina ya mahali hutumia orodha ya mahali iliyo kwenye kompyuta hii; hakuna kinachotumwa.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Kwa wakati</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Kwa kuchelewa</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Imelipwa</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Udhuru</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Haikuswaliwa</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Hakuna alama</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Ratiba ya msikiti</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Faili ya CSV yenye mstari mmoja kwa kila siku na safu hizi: Date, Fajr, Sunrise (si lazima), Dhuhr, Asr, Maghrib, Isha. Safu za iqama kama “Fajr Iqamah” au “Zuhr Jamaat” na safu ya “Jumuah” husomwa pia. Tarehe kama 2026-11-19 au 19/11/2026; nyakati kama 05:53, 1:00 au 5:05 PM. Katika lahajedwali, hifadhi au hamisha laha kama CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Swali pamoja na jamii yako: ingiza ratiba ya msikiti wako, na notch pamoja na vikumbusho vitafuata nyakati zake.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>Ingiza faili ya CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Bandika jedwali</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Ratiba</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Siku ambazo ratiba haizihusu hutumia ukokotoaji. Faili hubaki kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Tumia nyakati za msikiti</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Msikiti</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Kipindi</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Nikumbushe kabla ya iqama</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>dak %1</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Leo haimo katika ratiba hii, kwa hivyo nyakati za leo zimekokotolewa.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Leo</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Imekokotolewa kwa %1. Tofauti chanya inamaanisha msikiti uko baadaye.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Ratiba hii haina mstari wa leo.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Msikiti</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Iqama</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Iliyokokotolewa</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Tofauti</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Ijumaa</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Ingiza faili nyingine…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Ondoa ratiba</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Ubao wa kunakili hauna maandishi. Nakili jedwali kutoka lahajedwali yako kwanza, pamoja na mstari wake wa vichwa.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Msikiti wangu</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Faili hii haiwezi kusomwa: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Ungependa kuondoa ratiba ya msikiti?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Nyakati za sala zitarudi kwenye ukokotoaji. Unaweza kuingiza faili tena wakati wowote.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Ratiba imeondolewa; nyakati zinakokotolewa tena.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Faili hii haiwezi kusomwa kama maandishi. Ihamishe kutoka lahajedwali yako kama CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Faili hii ni kubwa mno kwa ratiba. Hamisha ratiba pekee kutoka lahajedwali yako kama CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Faili ni tupu.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Hakuna mstari ulioweza kusomwa. Kagua tarehe (2026-11-19 au 19/11/2026) na nyakati (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Safu zinazokosekana: %1. Mstari wa kwanza unahitaji majina ya safu: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>Siku %n imeingizwa.</numerusform>
            <numerusform>Siku %n zimeingizwa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>Mstari %n haukuweza kusomwa na umerukwa.</numerusform>
            <numerusform>Mistari %n haikuweza kusomwa na imerukwa.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Hakuna siku</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>siku %n</numerusform>
            <numerusform>siku %n</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>sawa</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>dak +%1</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>dak −%1</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Khutba ya kwanza</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Khutba ya pili</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Khutba %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Chagua ratiba ya msikiti wako (faili ya CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Maandishi yaliyonakiliwa ni makubwa mno kwa ratiba. Nakili ratiba pekee, pamoja na mstari wake wa vichwa.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Ratiba hii ina siku %n, zaidi ya %1 zinazoweza kuhifadhiwa. Ingiza sehemu yake, kama mwaka mmoja.</numerusform>
            <numerusform>Ratiba hii ina siku %n, zaidi ya %1 zinazoweza kuhifadhiwa. Ingiza sehemu yake, kama mwaka mmoja.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Ratiba haikuweza kuhifadhiwa, kwa hiyo haikuingizwa. Nyakati zinabaki kama zilivyokuwa.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Ratiba haikuweza kuhifadhiwa. Inatumika sasa, lakini itapotea Kestrivalon ikifungwa.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Tuliza kiashiria juu ya notch kwa muda mfupi. Si wakati wa kuburuta.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Hufunguka unapobofya notch.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Hufunguka na kufungwa kwa ulaini; mara moja ikiwa uhuishaji umezimwa katika mipangilio ya eneo-kazi.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Notch hufunguka na kufungwa mara moja.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Hufichwa juu ya video na programu za skrini nzima. Arifa za nyakati za sala bado huonyeshwa.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Hubaki ikionekana juu ya video na programu za skrini nzima.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Nukta tu na muda uliobaki, ili aikoni za upau wa juu zibaki na nafasi yake.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Sala ya sasa na muda wake uliobaki.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Fungua notch</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Ukielekeza kiashiria</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Ukibofya</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Uhuishaji</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Tulivu</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Hakuna</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Skrini ipi</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Mahali notch inapoonyeshwa. Skrini hazina notch yake yenyewe: huchorwa juu ya skrini.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Juu ya programu za skrini nzima</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Onyesha</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Ficha unaposhiriki skrini yako</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Kando ya notch</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Kawaida</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Fupi</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Majina ya faragha</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Badala ya majina ya sala: Mapambazuko, Mchana, Alasiri, Machweo, Usiku.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Sauti na mwangaza kwenye notch</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Unapobonyeza vitufe vya sauti au mwangaza, kiwango huonyeshwa kwenye notch.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Kushiriki skrini kwenye eneo-kazi hili huonyesha notch kila wakati.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Hatua %1 kati ya %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Mahali</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Ukokotoaji</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Vikumbusho</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Tayari</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Ruka usanidi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Maliza</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Unaswali wapi?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Hutumika kwenye kompyuta hii kukokotoa nyakati za sala. Hapatumwi kwetu kamwe; kiwango cha jiji kinatosha.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Nyakati zikokotolewe vipi?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Tumechagua mipangilio ya kawaida ya nchi yako. Ikiwa msikiti wako unatofautiana, ibadilishe hapa, au ingiza ratiba yake baadaye katika Mipangilio → Msikiti.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Tukukumbushe vipi?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Arifa ya upole kwenye notch wakati wa sala. Kimya wakati wa simu; kwenye vipokea sauti vya masikioni pekee ukipenda.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Arifa wakati wa sala</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Kimya wakati wa simu</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Hakuna sauti wakati programu nyingine inatumia maikrofoni au kamera. Hakuna kinachorekodiwa.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Sauti kwenye vipokea sauti vya masikioni pekee</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Bila vipokea sauti vya masikioni, notch hudunda bila sauti.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Bismillahi</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Weka mahali ulipo katika Mipangilio ili uone nyakati za sala kwenye notch.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Hakuna haraka. Kuanzia sasa, tuko nawe katika kila wakati wa sala.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Nyakati zako za sala ziko kwenye notch. Elekeza kiashiria juu yake ili kuchungulia, ibofye ili kuifungua.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Karibu Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rakaa</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Magharibi</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sunna</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>sunna</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>faradhi</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>witiri</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Ghusli</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Surat al-Kahf</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Kuwahi mapema</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Sala ni bora kuliko usingizi</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Njooni kwenye sala</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Njooni kwenye ufanisi</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Hifadhini sala, na sala ya katikati · al-Baqarah 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Hakika wamefaulu waumini, ambao ni wanyenyekevu katika sala zao · al-Mu’minun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Nendeni upesi kwenye kumtaja Allah · al-Jumu‘ah 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Kiu imeondoka, mishipa imelowa, na ujira umethibiti, Allah akipenda · Abu Dawud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Anayesahau sala au akalala hadi ikapita, aiswali atakapoikumbuka · Muslim 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Adhana</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Khutba saa %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>Zimebaki %1</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Futari</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Ijumaa</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Wakati wake umepita, lakini bado unaweza kuiswali.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Wakati umefika.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Ni wakati wa sala ya Ijumaa.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Jua limezama. Futuru sasa.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Ni wakati wa kuswali, kabla jua halijachomoza.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Ni wakati wa kuswali. Ondoka mezani kwa dakika chache.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Ni wakati wa kuswali. Sala ya katikati: ihifadhi.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Ni wakati wa kuswali. Jua limezama.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Ni wakati wa kuswali. Sala ya mwisho ya siku.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Kwa kuwa umekula, ni wakati wa kuswali %1.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Uliomba ukumbushwe. Bado kuna muda.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>Wakati wa %1 unaisha saa %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>Muda wa kuswali: %1</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>Muda wa kuswali Magharibi: %1 · futari kwanza</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>Muda wa kuswali: %1 · rakaa mbili za sunna kwanza, ukiweza</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>Muda wa kuswali: %1 · muda mfupi zaidi wa siku</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>Muda wa kuswali: %1 · witiri baadaye</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>Zimebaki %1</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>Ukumbusho wa mwisho wa %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Uliisha saa %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>Nikumbushe baada ya dak %1</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Nimeswali</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Nitaiswali sasa</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Nimeswali kwa wakati</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Naondoka sasa</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Nafuturu</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Naenda kuswali</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Naenda sasa</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Si sasa</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Futari njema</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Ijumaa njema yenye baraka</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Usiwe na haraka</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Hili ni onyesho la majaribio, kwa hivyo hakuna kilichowekwa.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Tutakuuliza kuhusu %1 utakaporudi kwenye kompyuta yako.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Tutakukumbusha kuswali %1 saa %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Skrini hii itafungwa baada ya muda mfupi.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Tutakukumbusha saa %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Hili ni onyesho la majaribio, kwa hivyo hakuna ukumbusho uliowekwa. Skrini hii itafungwa baada ya muda mfupi.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>Wakati wa %1 unaisha saa %2. Skrini hii itafungwa baada ya muda mfupi.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Imewekwa alama kuwa imeswaliwa</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Hili ni onyesho la majaribio, kwa hivyo hakuna kilichohifadhiwa.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 imehifadhiwa kwenye kumbukumbu zako, kwenye kompyuta hii pekee.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbihi baada ya sala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Onyesho la majaribio · hakuna kinachohifadhiwa</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>Zimebaki %1</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Wakati wa %1 unaisha baada ya %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Sala inayofuata: %1 baada ya %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Nimeswali</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Tendua</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Weka alama kuwa %1 imeswaliwa</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Nyakati za sala haziwezi kukokotolewa kwa mahali hapa leo. Jaribu kanuni nyingine ya latitudo za juu katika Mipangilio.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Daku</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Futari</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Inayofuata: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>Hadi %1</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>saa</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>dak</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Jua lilichomoza saa %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Sasa ni %1, hadi saa %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Sasa ni %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Sala inayofuata: %1 baada ya %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Alfajiri</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Macheo</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Adhuhuri</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Alasiri</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Magharibi</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Isha</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Mapambazuko</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Mchana</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Alasiri</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Machweo</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Usiku</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Imewekwa alama kuwa imeswaliwa</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Tasbihi ya baada ya sala?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Anza tasbihi</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Si sasa</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>Je, umeswali %1?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Nimeswali</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Bado</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Sikuswali</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 kati ya %2 zimewekwa alama</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>“%1” %2 linaingiliana na %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Tukio lenye shughuli %1 linaingiliana na %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Imewekwa na kanuni ya latitudo za juu: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Imewekwa na kanuni ya latitudo za juu, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbihi baada ya sala</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Nimeswali</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Weka alama kuwa %1 imeswaliwa</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Hapa, katika kipindi hiki cha mwaka, %1 huwekwa na kanuni ya latitudo za juu (%2), si kwa pembe ya jua pekee. Unaweza kubadilisha kanuni katika Mipangilio → Ukokotoaji.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Hapa, katika kipindi hiki cha mwaka, %1 huwekwa na kanuni ya latitudo za juu (%2), si kwa pembe ya jua pekee. Unaweza kubadilisha kanuni katika Mipangilio → Ukokotoaji.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Inayofuata</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>iqama %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Imekokotolewa kwenye kompyuta hii. Hakikisha nyakati na msikiti wako, au [tumia ratiba yake](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Sala</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Huduma ya mahali ya eneo-kazi lako (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Mahali ulipo sasa, ukiruhusu. Eneo-kazi linaweza kuuliza huduma ya mtandao, kulingana na jinsi lilivyowekwa. Kisha nyakati hukokotolewa kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Pale tu unapotumia mahali ulipo sasa katika Mipangilio.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — ukaguzi wa masasisho (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Huuliza kama kuna toleo jipya zaidi. Hutuma jina la programu na toleo lake tu, hakuna chochote kukuhusu.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Mara moja kwa siku ukiruhusu ukaguzi wa kiotomatiki, na unapochagua Angalia Masasisho.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Hubaki kwenye kompyuta hii</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Mahali ulipo</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Hutumika kwenye kompyuta hii kukokotoa nyakati za sala. Hapatumwi kwetu kamwe; kiwango cha jiji kinatosha.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Utafutaji wa jiji na majina ya mahali</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Hupatikana katika orodha ya mahali iliyosakinishwa kwenye kompyuta hii. Hakuna unachoandika kinachotumwa.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Alama za sala, tasbihi na mipangilio</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Huhifadhiwa kwenye kompyuta hii pekee. Hakuna akaunti, hakuna usawazishaji.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Ratiba ya msikiti wako</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Husomwa kutoka kwenye faili yako na kuhifadhiwa kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Kila muunganisho ambao programu hufanya</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Hakuna kingine</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Hakuna takwimu za matumizi, hakuna kiripoti cha hitilafu, hakuna SDK ya matangazo</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Huhitaji kuamini maneno haya: ngome ya programu kama OpenSnitch huonyesha kila muunganisho ambao programu hufanya.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folda</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Njia ya mkato</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Diski</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Haijulikani</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Tafuta katika:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Jina la faili:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Aina ya faili:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Rudi nyuma</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Mbele</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Nenda mbele</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folda ya juu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Nenda kwenye folda ya juu</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Unda folda mpya</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Unda folda moja mpya</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Mwonekano wa orodha</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Badili kwenda mwonekano wa orodha</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Mwonekano wa kina</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Badili kwenda mwonekano wa kina</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Upau wa kando</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Orodha ya mahali na alamisho</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Mahali pa hivi karibuni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Badilisha &amp;jina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Futa</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Onyesha faili &amp;zilizofichwa</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folda &amp;mpya</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Onyesha safu: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folda haikupatikana.
Hakikisha kwamba jina la folda ni sahihi.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Faili haikupatikana.
Hakikisha kwamba jina la faili ni sahihi.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tarehe ya kubadilishwa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompyuta</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Otomatiki</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Imewashwa kila wakati</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Imezimwa</translation>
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
        <translation>Qur’ani %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Imenakiliwa</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Nakili kama maandishi</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Soma kwenye %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Bado haijakaguliwa na mwanazuoni wetu · Hakuna maandishi yaliyoandikwa na akili bandia</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Kagua tahajia au jaribu utafutaji mpya.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Hakuna Matokeo</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Hakuna Matokeo ya “%1”</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Kiarabu: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Vikumbusho: vyote viko tayari</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Vikumbusho: jambo %n la kukagua</numerusform>
            <numerusform>Vikumbusho: mambo %n ya kukagua</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Imekaguliwa sasa hivi.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Imekaguliwa %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Tunakagua tena kila kompyuta inapoamka.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Vikumbusho vimewashwa</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Kwa sala zote tano</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Kwa sala %1 kati ya tano</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Vikumbusho vimezimwa</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Washa arifa wakati wa sala au ukumbusho kabla yake, hapa chini.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Nyakati za %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Zimekokotolewa kwenye kompyuta hii; mahali ulipo hapatumwi kwetu kamwe.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Hakuna mahali</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Bila mahali hakuna nyakati za sala wala vikumbusho.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Fungua wakati wa kuingia</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Haipatikani: mahali pa programu hapawezi kuandikwa kwenye kipengee cha kuanza kiotomatiki.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Hufunguka wakati wa kuingia</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Vikumbusho vinaendelea kufanya kazi baada ya kuanzisha upya.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Haifunguki wakati wa kuingia</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Baada ya kuanzisha upya, vikumbusho husubiri hadi ufungue Kestrivalon.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Sauti imezimwa</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Vikumbusho hufungua notch bila sauti.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Hakuna kifaa cha kutoa sauti</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Kompyuta hii haina kifaa cha kutoa sauti kwa sasa, kwa hivyo vikumbusho havina sauti.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Sauti ya kompyuta yako imenyamazishwa</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Utaona vikumbusho kwenye notch lakini hutavisikia.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Hakuna vipokea sauti vya masikioni vilivyounganishwa</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Sauti hucheza kwenye vipokea sauti vya masikioni pekee, kwa hivyo vikumbusho havina sauti hadi uviunganishe.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Utasikia vikumbusho</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Kwenye vipokea sauti vya masikioni, kwa %1%</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Kwa %1% ya sauti ya mfumo</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>dak %1</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>Wakati wa sala</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Ikiwa kompyuta yako ilikuwa imelala wakati wa sala, ukumbusho huonyeshwa kimya inapoamka. Ujumbe wa kabla ya wakati kuisha ni wa kimya, na huruka sala ambazo tayari umeziwekea alama kwenye kumbukumbu zako.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Arifa wakati wa sala</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Nikumbushe tena baada ya</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Kabla ya wakati wa sala kuisha</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Imezimwa</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Vicheza media vinavyoshiriki katika vidhibiti vya media vya eneo-kazi husitishwa; ni kile tu ambacho Kestrivalon ilisitisha ndicho huendelea.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Sitisha vicheza muziki sauti inapocheza</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Adhkari</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Ujumbe wa kimya kwenye notch, bila sauti, kabla ya macheo na kabla ya Magharibi. Ubofye ili kufungua adhkari. Unaendelea katika siku za udhuru.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Adhkari za asubuhi na jioni</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Baada ya Alfajiri na Alasiri</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Mara moja</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Funga ya sunna</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Jumapili na Jumatano jioni, nusu saa baada ya Magharibi, ujumbe wa kimya kwenye notch, bila sauti: kesho ni funga ya sunna, kwa hivyo tia nia na uamke kwa ajili ya daku. Si katika Ramadhani wala siku ya Idd. Siku za udhuru huusitisha.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Funga ya Jumatatu na Alhamisi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Ijumaa</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Siku ya Ijumaa notch hushuka na sunna za siku hiyo, kila moja na hadithi yake: zote nusu saa baada ya macheo; ghusli, nguo safi na kwenda mapema kabla ya Ijumaa (wakati wa msikiti ikiwa ratiba yake inao, vinginevyo Adhuhuri); dua katika saa ya mwisho kabla ya Magharibi. Hakuna sauti; husubiri wakati wa simu au programu ya skrini nzima. Siku za udhuru husitisha ujumbe wa kabla ya Ijumaa.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Sunna za Ijumaa</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Asubuhi</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Kabla ya Ijumaa</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Muda gani kabla</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Saa ya mwisho kabla ya Magharibi</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Kalenda</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Kadi ya muhtasari husema tukio lenye shughuli linapoingiliana na sala, kwa mfano “Tukio lenye shughuli 12:00–13:00 linaingiliana na Adhuhuri (12:15)”. Kestrivalon husoma matukio ya leo kwenye kompyuta hii kwa ajili hii tu; hakuna kinachohifadhiwa wala kutumwa. Vichwa hubaki vimefichwa usipoviwasha, iwapo skrini yako inashirikiwa.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Inahitaji huduma ya kalenda ya eneo-kazi (Evolution Data Server), ambayo haijasakinishwa.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Onya mkutano unapochukua wakati wa sala</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Onyesha vichwa vya matukio</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Kwa wakati</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Kwa kuchelewa</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Imelipwa</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Udhuru</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Haikuswaliwa</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Hakuna alama</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Ratiba (*.csv *.tsv *.txt);;Faili zote (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Fungua</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Vikumbusho</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Arifa na maelezo</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Mahali</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Ukokotoaji</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Msikiti</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hijria na Ramadhani</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Faragha</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Kuhusu</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Mipangilio</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Nyakati za sala</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Mipangilio ya Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Hakuna seva ya sauti inayoendeshwa.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Sauti haikupatikana.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Seva ya sauti haikucheza sauti.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Kiwango cha sauti ya ukumbusho</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Cheza sauti</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Kiwango cha sauti</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>asilimia %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Sauti</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Kuanza taratibu</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Sauti ndefu, kama adhana, huongezeka taratibu kwa sekunde 3.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Sauti kwenye vipokea sauti vya masikioni pekee</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Bila vipokea sauti vya masikioni, notch hudunda bila sauti.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Kimya wakati wa simu</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Hakuna sauti wakati programu nyingine inatumia maikrofoni au kamera. Hakuna kinachorekodiwa.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Skrini ya mapumziko wakati wa sala</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Skrini tulivu hufunika kila skrini na kukuuliza kama unaenda kuswali. Esc huifunga. Haionekani kamwe wakati wa simu.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Onyesho la majaribio</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Giza kila wakati</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Skrini ya mapumziko hubaki na giza hata eneo-kazi likiwa na mwanga.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Mipangilio Iliyohifadhiwa</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Baadhi ya mipangilio iliyohifadhiwa haikuweza kusomwa.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Kila kitu kingine kimepakiwa. Kisichoweza kusomwa kimewekwa kwenye nakala, kwa hiyo hakipotei.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Baadhi ya mabadiliko hayakuweza kuhifadhiwa.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon inaendelea na kile ilichoweza kuhifadhi. Mabadiliko ambayo hayakuhifadhiwa yatapotea inapofungwa.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Mipangilio hii imerudi kwenye thamani zake za msingi: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, chini ya ufunguo “%2”</translation>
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
        <translation>Bofya duara au bonyeza Space ili kuhesabu</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 katika programu yoyote</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Bonyeza %1 katika programu yoyote ili kuhesabu.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Hesabu</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 kati ya %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>kati ya %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbihi</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Hesabu huonekana pia kwenye notch, na hubaki unapofunga programu.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Badilisha</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Baada ya sala · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istighfari · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Imekamilika. Allah aikubali.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Baada ya sala</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Subhanallah 33 · Alhamdulillah 33 · Allahu Akbar 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istighfari</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Astaghfirullah, mara 100 kwa siku</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anza</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Hesabu yako mwenyewe</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Dhikri moja, mara nyingi kadiri upendavyo</translation>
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
        <translation>Inayofuata: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Bofya popote ili kuhesabu</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Bofya popote au bonyeza %1</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Onyesha nyakati za sala</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka upya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Tena</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 kati ya %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tasbihi imekamilika</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>dhikri %n</numerusform>
            <numerusform>dhikri %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Daku inaisha saa %1 · baada ya %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Futari saa %1 · baada ya %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Ratiba ya %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Alasiri ya Hanafi</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Alasiri ya kawaida</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Weka mahali ulipo</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon hukokotoa nyakati za sala kwenye kompyuta hii. Chagua jiji lako ili kuanza.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Hakuna nyakati za sala leo</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Nyakati haziwezi kukokotolewa kwa mahali hapa leo. Jaribu kanuni nyingine ya latitudo za juu katika Mipangilio.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Badilisha mahali katika Mipangilio</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Badilisha mbinu ya ukokotoaji katika Mipangilio</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Fungua Mipangilio</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Sasisho la Programu</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 inapatikana. Uliyonayo ni %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Ukurasa wake unaeleza jinsi ya kuisakinisha.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Fungua Ukurasa</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Baadaye</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Una toleo jipya zaidi.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 ndilo toleo jipya zaidi.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Ukaguzi wa masasisho umeshindikana.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>Kwa wakati: %1</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>Kwa kuchelewa: %1</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>Hazikuswaliwa: %1</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Bado hakuna alama wiki hii</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Wiki hii</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Siku za udhuru</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Vikumbusho na alama za sala vinasitishwa; adhkari na dua zinaendelea.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Husitisha vikumbusho na alama za sala.</translation>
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
        <translation>Simamisha</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Dua ya kufuturu</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 baada ya %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Iqama ya %1 baada ya %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Daku inaisha baada ya %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Wakati wa adhkari za asubuhi</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Wakati wa adhkari za jioni</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Nyusiku kumi za mwisho za Ramadhani</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Wakati wa adhkari</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Wakati wa %1 unaisha baada ya %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Kesho ni Jumatatu, funga ya sunna</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Kesho ni Alhamisi, funga ya sunna</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Tia nia na uamke kwa ajili ya daku</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>inaisha saa %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Fungua adhkari</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>saa %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>Ni wakati wa %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Futari · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>Ilianza %1 zilizopita · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Baadaye · dak %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Sala inayofuata</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Fungua Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Mipangilio…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Ondoka kwenye Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Angalia Masasisho…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Dirisha</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Weka mahali ulipo katika Mipangilio</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Nyakati za sala hazipatikani</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Inayofuata: %1 baada ya %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Hakuna mahali</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Leo saa %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Kesho saa %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>Saa %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Tafuta jiji au mji wako</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Jiji</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Haiwezekani kutafuta sasa hivi. Orodha ya mahali haikuweza kusomwa.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Bado hakuna mji wenye jina hilo. Endelea kuandika, au bonyeza Enter ili kutafuta.</translation>
    </message>
</context>
</TS>
