<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Ishlab chiqish versiyasi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiya</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Yangilanishlar</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Hech narsa yuklab olinmaydi va oʻrnatilmaydi: yangi versiya faqat sahifasiga havola bilan koʻrsatiladi. Har bir eʼlon imzolangan va ilova imzoni tekshiradi.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Yangilanishlarni avtomatik tekshirish</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Yangilanishlarni tekshirish…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Minnatdorchilik</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Namoz vaqtlari ilovaning Kestrivalon uchun eʼlon qilingan astronomik maʼlumotlar va usullarning oʻz taʼriflari asosida yozilgan oʻz namoz vaqtlari kutubxonasi bilan hisoblanadi.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Yangilanishlarni ilovaning oʻz yangilovchisi tekshiradi; har bir eʼlon imzosi libsodium bilan tasdiqlanadi, Mualliflik huquqi Frank Denis, ISC litsenziyasi.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Qt (LGPL 3), ICU (Unicode License), Niels Lohmannning JSON for Modern C++ kutubxonasi (MIT License), Howard Hinnantning date kutubxonasi (MIT License), GeoNames joy nomlari (CC BY 4.0) bilan libgeonames (GPL 3), PulseAudio mijoz kutubxonasi, GLib va Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) hamda Khaled Hosnyning Amiri Quran shrifti (SIL Open Font License 1.1) yordamida yaratilgan.</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Manbalar va litsenziyalar</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Maxfiylik</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Barcha namoz vaqtlari shu kompyuterda hisoblanadi. Joylashuvingiz va sozlamalaringiz shu kompyuterda qoladi.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Kontent fayllari yuklanmoqda.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Sunnatdagi duolar sunnah.com saytiga havola qiladi; ilovaga hech qanday hadis matni koʻchirilmagan. Har bir matn oʻz manbasini koʻrsatadi. Sunʼiy intellekt yozgan matn yoʻq.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Sanash</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Paygʻambarning koʻrsatmasi, oʻqiladigan duo emas</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Tasbehni boshlash</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Qaytadan boshlash</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Bugun uchun bajarildi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bajarildi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Qurʼon %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Sevimlilardan olib tashlash</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Sevimlilarga qoʻshish</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Kamroq koʻrsatish</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Barcha %1 oyatni koʻrsatish</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Sevimlilar</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Qidirish</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Zikrlar va duolar</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Qurʼondagi zikrlar, har biri uni tavsiya qilgan hadis bilan. Hisob har kuni qaytadan boshlanadi.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Zikrlar yuklanmadi</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Sunnatdagi duolar hadisining arabcha matnini koʻrsatadi. Tarjima olimimiz uni tekshirgach qoʻshiladi; hadisning toʻliq matni %1 saytida ochiladi.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Tanlangan</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>%1 kungi namozlar</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Bugun</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Zikrlar va duolar</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>His-tuygʻular uchun Qurʼon</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>Tasbeh</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>Sozlamalar</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standart (shofeʼiy, molikiy, hanbaliy)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanafiy</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Butunjahon musulmonlar ligasi</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Hilolni kuzatish qoʻmitasi</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Shimoliy Amerika)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Misr bosh boshqarmasi</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karachi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Ummul Quro (Makka)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Dubay</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Quvayt</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Singapur / Malayziya / Indoneziya</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Tehron</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Turkiya (Diyonat)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Oʻzbekiston (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Qozogʻiston (Muftiyat)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Qirgʻiziston (Muftiyat)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malayziya (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Iordaniya (Avqof)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Marokash (Hubus)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunis (Diniy ishlar)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Jazoir (Diniy ishlar)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Bomdod uchun standart 18° burchak va xufton uchun ertaroq 17° burchak.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Mavsumiy tuzatishlar bilan 18° burchaklar; Shimoliy Amerika va Buyuk Britaniya uchun tavsiya etiladi.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>15° burchakli ISNA usuli: kechroq bomdod va ertaroq xufton.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>19,5° da erta bomdod va 17,5° da biroz ertaroq xufton.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Bomdod va xufton uchun 18° burchakli, umumiy qoʻllaniladigan usul.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Bomdod 18,5° da, xufton esa shomdan roppa-rosa 90 daqiqa keyin.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>BAAda qoʻllaniladi: 18,2° burchaklar va baʼzi namozlar uchun kichik tuzatishlar.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>18° da standart bomdod va 17,5° da biroz ertaroq xufton.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Bomdod 18° da, xufton shomdan 90 daqiqa keyin, Ummul Quro kabi.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Singapur, Malayziya va Indoneziyada qoʻllaniladi: 20° da erta bomdod va 18° da xufton.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Bomdod 17,7° da, xufton 14° da, shom esa quyosh ufqdan 4,5° pastda boʻlganda.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Diyonat usulining taxminiy varianti; Turkiyadan tashqarida kamroq aniq.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>muslim.uz jadvaliga mos: bomdod va xufton 15,5° da, shom quyosh botgandan 4 daqiqa keyin.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Muftiyat jadvaliga mos: 15° burchaklar va 3 daqiqa ehtiyot (48° dan shimolda 5).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Muftiyat jadvaliga mos: bomdod 18° da, xufton 16° da, shom quyosh botgandan 6 daqiqa keyin.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>JAKIMning e-Solat jadvaliga mos: 18° burchaklar (2020-yildan) va 1–2 daqiqa ehtiyot.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Avqof vazirligi jadvaliga mos: 18° burchaklar, quyosh chiqishi 7 daqiqa ertaroq, shom 7 daqiqa kechroq.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Hubus vazirligi jadvaliga mos: bomdod 19° da, xufton 17° da, peshin 5 va shom 4 daqiqa kechroq.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Diniy ishlar vazirligi jadvaliga mos: 18° burchaklar, peshin 7 va shom 2 daqiqa kechroq.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Diniy ishlar vazirligi jadvaliga mos: bomdod 18° da, xufton 17° da, shom quyosh botgandan 3 daqiqa keyin.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Usul</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Butun dunyo</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Mamlakat boʻyicha</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 daq</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 daq</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 daq</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Bugun bu yerda Bomdod va Xufton vaqtini quyosh belgilaydi; bu qoida ularni oʻzgartirmaydi.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Bugun bu yerda bu qoida quyidagilarni belgilaydi: %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Masjidingiz jadvali (%1) oʻzi qamrab olgan kunlarda vaqtlarni belgilaydi, shuning uchun quyidagi usul faqat boshqa kunlarni oʻzgartiradi. Hisob-kitobga amal qilish uchun Masjid boʻlimida jadvalni oʻchiring.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Hisoblash</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Yuqori kenglik qoidasi Buyuk Britaniya, Kanada va Shimoliy Yevropa kabi joylarda muhim, u yerlarda yozda osmon yetarlicha qorongʻi boʻlmasligi mumkin.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Usul</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Asr</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Yuqori kengliklar</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Tavsiya etilgan</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Tavsiya etilgan sozlamalardan foydalanish</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Tuzatishlar</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Mahalladagi masjidingizga moslash uchun vaqtni bir necha daqiqa oldinga yoki orqaga suring.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Tuzatishlarni asliga qaytarish</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Bugun</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Namoz vaqtlari hisoblangan. Mahalladagi masjidingiz bilan solishtiring.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>%1 uchun</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Joylashuvingiz uchun</translation>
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
        <translation>Usul</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Bugun</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Joyida</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Izoh</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Eʼtibor talab qiladi</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Yoqish</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Ovoz sozlamalari…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Saharlik</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Iftor</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Vaqtlar yoʻq</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tasbeh: %1, %2 / %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Joylashuvni belgilang.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>%1 vaqti %2 dan keyin tugaydi</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Saharlik %1 dan keyin tugaydi</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Iftorgacha %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Keyingi namoz: %1, %2 dan keyin</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Namoz vaqtlari mavjud emas.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Joylashuvni belgilang</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Oʻqildi</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 qoldi</translation>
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
        <translation>Bugun</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Ertaga</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>%n kundan keyin</numerusform>
            <numerusform>%n kundan keyin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Juma namozi</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Sunnat roʻza</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>hilolga bogʻliq</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Yaqin haftalarda hech narsa yoʻq.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Yaqinda</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Tarjima: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Tarjimon izohlari</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Ertalab va kechqurun</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Namozdan keyin</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Uxlashdan oldin</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Kundalik duolar</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazon</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Gʻamgin</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Xavotirda</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Minnatdor</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Yolgʻiz</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Jahli chiqqan</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Umidvor</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Pushaymon</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Bosim ostida</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Qoʻrqqan</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Sabrsiz</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Yoʻlini yoʻqotgan</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Charchagan</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Xursand</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Hasad qilayotgan</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Shubhada</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>Motamda</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Betob</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Pul tashvishida</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Koʻngli ogʻrigan</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Yuragingiz siqilganda</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Xavotir tinchlik bermaganda</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Neʼmatlaringizni sanaganda</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Oʻzingizni yolgʻiz his qilganingizda</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Jahlingiz chiqqanda</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Allohning rahmatiga umid bilan</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Qilgan ishingizdan pushaymon boʻlganingizda</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Hammasi ogʻirlik qilganda</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Qoʻrquv sizni qamrab olganda</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Kutish qiyin boʻlganda</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Qaysi yoʻldan borishni bilmaganingizda</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Holdan toyganingizda</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Qalbingiz quvonchga toʻlganda</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Oʻzingizni boshqalar bilan solishtirganingizda</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Imoningiz zaiflashganda</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Yaqiningizdan ayrilganingizda</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Betob boʻlganingizda yoki ogʻriq qiynaganda</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Rizqingiz torayganda</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Kimdir sizga nohaqlik qilganda</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>Ixlos, Falaq va Nos</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Sayyidul istigʻfor</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Ismi bilan hech narsa zarar yetkaza olmaydigan Alloh nomi bilan</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Alloh pokdir va hamd Unga xosdir</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Yolgʻiz Allohdan oʻzga ibodatga loyiq zot yoʻq</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Allohning mukammal kalimalari bilan panoh soʻrash</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Allohdan magʻfirat soʻrash</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Salomdan keyin istigʻfor va salom duosi</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Sen bergan narsani toʻsuvchi yoʻq</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Subhanalloh, Alhamdulillah, Allohu akbar</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Oyatal Kursiy</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Baqara surasining soʻnggi ikki oyati</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Oʻzimni Senga topshirdim</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>Sening isming bilan oʻlaman va tirilaman</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Uygʻonganda</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Taomdan oldin</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Uydan chiqishda</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Hojatxonaga kirishda</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Masjidga kirishda</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Masjiddan chiqishda</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Aksa urganda</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Mushkul holatda</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Gʻam va qaygʻudan panoh soʻrash</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istixora: Allohdan yaxshisini tanlab berishni soʻrash</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Sizlarga roʻza farz qilindi</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Men yaqinman</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Qadr surasi</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Qadr kechasi duosi</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Iftor qilganda</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Saharlik qilinglar</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Ertalab uch marta va kechqurun uch marta</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Ertalab va kechqurun</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Ertalab yuz marta va kechqurun yuz marta</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Kuniga yuz marta</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Kechqurun</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Farz namozining salomidan soʻng darhol</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Har bir farz namozidan keyin</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>Har bir farz namozidan keyin 33, 33 va 34 marta</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Toʻshakka yotganda</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Kechasi</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Toʻshakda: kaftlarni juftlab, ularga puflab oʻqish va badanga surtish, uch marta</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>Toʻshakka yotganda 33, 33 va 34 marta</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Tahoratdan soʻng, oʻng yonbosh bilan yotib, uyqudan oldingi soʻnggi soʻz sifatida</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Uxlash uchun yotganda</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Uyqudan uygʻonganda</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Ovqatdan oldin</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Uydan chiqayotganda</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Kirishdan oldin</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Masjidga kirayotganda</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Masjiddan chiqayotganda</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Aksa urgandan keyin va unga javoban</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>Qiyin paytda</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Tashvish yoki gʻamda</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Qaror oldidan, ikki rakat nafl namozidan keyin</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Soʻnggi oʻn kechada</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Iftordan keyin</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Tong otishidan oldin</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Yunusning baliq qornidagi duosi</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Musoning duosi: koʻksimni keng qil</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Sulaymonning shukr duosi</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Zakariyoning duosi: meni yolgʻiz qoldirma</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Shaytonlarning vasvasalaridan panoh soʻrash</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Dunyoda ham, oxiratda ham yaxshilik</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Odam va Havvoning magʻfirat soʻrab qilgan duosi</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Tolut qoʻshinining Jolut qarshisidagi duosi: ustimizga sabr yogʻdir</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Menga Allohning Oʻzi kifoya</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Firʼavn sehrgarlarining iymon keltirgandan keyingi duosi: ustimizga sabr yogʻdir</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Gʻor yigitlarining toʻgʻri yoʻl soʻrab qilgan duosi</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Robbimiz, bizga toqatimiz yetmagan narsani yuklama</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Qalblarimizda adovat qoldirma</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Qalblarimizni ogʻdirma</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Musibat yetganda: Albatta, biz Allohnikimiz va albatta, Unga qaytguvchimiz</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Ayyubning balo ichidagi duosi</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Musoning duosi: Sen menga tushiradigan har bir yaxshilikka muhtojman</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Firʼavn xotinining duosi</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunani Abu Dovud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahihi Buxoriy</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Sahihi Muslim</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Bulugʻul marom</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Sunani Termiziy</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunani Ibn Moja</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 soat</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>hozir</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 daq</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>bir daqiqadan kam</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 daq</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 soat %2 daq</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n soat</numerusform>
            <numerusform>%n soat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n daqiqa</numerusform>
            <numerusform>%n daqiqa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n soat</numerusform>
            <numerusform>%n soat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n daqiqa</numerusform>
            <numerusform>%n daqiqa</numerusform>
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
        <translation>Alloh pokdir</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Barcha hamdlar Allohga xosdir</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Alloh eng buyukdir</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Allohdan magʻfirat soʻrayman</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Oʻrnatilgan ekran</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Asosiy ekran</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Faol ekranga ergashish</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Ovozsiz puls</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Ohanglar</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Ovozni chalish</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>%1 vaqtida ovozni chalish</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Faqat vaqtida</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 daq oldin</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Har bir namoz</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Oldin eslatma, vaqtida ovoz</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Barcha namozlar</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Barcha namozlar uchun ovoz</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Turli ovozlar</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>%1 dan oldin eslatma</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>%1 vaqtida ovoz</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Eslatma yoʻq</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>%1 dan keyin</translation>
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
        <translation>bu ekranni doim yopadi</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape bu ekranni doim yopadi</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Bugun</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbeh</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Zikrlar</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Ilovani ochish</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sozlamalar</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bugun bu joy uchun namoz vaqtlarini hisoblab boʻlmaydi. Sozlamalarda boshqa yuqori kenglik qoidasini sinab koʻring.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Oʻqildi</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Yangilanish maʼlumotini tasdiqlab boʻlmadi.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Yangilanish maʼlumotini oʻqib boʻlmadi.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Yangilanish serveri javob berishga juda uzoq vaqt sarfladi.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Bu oʻrnatma tarmoqqa ulana olmaydi: uning bir qismi yetishmaydi.</translation>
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
        <translation>Oʻzingizni qanday his qilyapsiz?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Bir tuygʻuni tanlang va u haqidagi oyatlarni belgilangan tartibda oʻqing.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Oyatlar yuklanmadi</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Yoki oʻz soʻzlaringiz bilan ayting, masalan, “imtihonlardan xavotirdaman”</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Bu soʻzlarga mos tuygʻu topilmadi. Quyidan birini tanlang.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Eng yaqini</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Yuqorida qanday his qilayotganingizni tanlang. Oyatlar birma-bir keladi, shunda sekin oʻqiy olasiz.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Oldingi</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Keyingi oyat</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Kontekstda oʻqish</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Parchani %1 saytida ochadi</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Bu tuygʻu uchun hali oyatlar yoʻq.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Shu toʻplamda</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Duo</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Gʻusl</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Buxoriy 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Eng yaxshi kiyimingiz va xushboʻylik</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dovud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Masjidga erta boring</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Buxoriy 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Xutbani jim tinglang</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Buxoriy 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Kahf surasini oʻqing</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkot 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Paygʻambarimizga koʻp salavot ayting</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dovud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Asrdan keyingi soʻnggi soatda duo qiling</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dovud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Bugun Juma</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Jumaga tayyorgarlik</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Jumaning soʻnggi soati</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 soat %2 da</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Juma soat %1 da</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>%1 dan keyin</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Tizimdagidek</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Yangi til qayta ishga tushirilgandan keyin koʻrinadi.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Hozir qayta ishga tushirish</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Tizimga kirishda ochish</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Ilovaning bu nusxasi uchun sozlab boʻlmaydi</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Bu sozlamani oʻzgartirib boʻlmadi: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Oʻchirilgan</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>%1 tugmalaridan boshqa ilova allaqachon foydalanmoqda. Boshqa tugmalarni tanlang.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tasbeh</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Boshqa ilovada ishlayotganingizda bu tugmalar bitta tasbeh donasini sanaydi. Tasbeh boshlanmagan boʻlsa, birinchi bosish oʻyiqda namozdan keyingi tasbehni ochadi.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Istalgan ilovadan sanash</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Ilova</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Dastlabki sozlashni qayta boshlash…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Bu ish stolida umumiy klaviatura yorliqlari mavjud emas.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 bu ish stolida sozlanmadi. Boshqa tugmalarni tanlang.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>joylashuv xizmati toʻxtadi</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>joylashuv oʻz vaqtida kelmadi</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>joylashuv xizmati xatolik haqida xabar berdi</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Avtomatik</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Tunning yarmi</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Tunning yettidan biri</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Shafaq burchagi</translation>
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
        <translation>0 kun</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 kun</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 kun</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Bomdodda</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>Bomdoddan %1 daq oldin</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Oʻchirilgan</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 daq oldin</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Hijriy sana</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Sana Ummul-Quro taqvimiga asoslanadi. Mahalliy hilol koʻrinishi bir-ikki kunga farq qilishi mumkin; moslash uchun siljitishdan foydalaning.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Kun siljishi</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Yangi hijriy kun Shomda boshlanadi</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Bugun</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Ramazon</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Ramazonda oʻyiq kunduzi iftorgacha, kechasi saharlik tugashigacha teskari sanaydi. Avtomatik rejim yuqoridagi hijriy sanaga amal qiladi, shuning uchun siljitish Ramazonning birinchi kunini ham suradi. Saharlik qachon tugashini mahalladagi masjidingizdan soʻrang. Soʻnggi oʻn kecha eslatmasi Xuftondan keyin jimgina keladi va Ramazon zikrlarini ochadi.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Ramazon rejimi</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Saharlik tugashi</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Saharlik eslatmasi</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Soʻnggi oʻn kechada eslatma</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Saharlik tugashi</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>Iftor</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Juma</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Dushanba roʻzasi</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Payshanba roʻzasi</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Oq kunlar boshlanadi</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramazon %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Ramazon hayiti</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Arafa kuni</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Qurbon hayiti</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Hijriy yangi yil %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Ashuro</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Dastur joylashuvini avtoishga tushirish yozuviga yozib boʻlmaydi.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Yorqinlik</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Ovoz oʻchirilgan</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Ovoz</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Joylashuvingizni aniqlab boʻlmadi (%1). Shahringiz yoki koordinatalarni qoʻlda kiriting.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Joylashuvga ruxsat oʻchirilgan. Ish stolingizning maxfiylik sozlamalarida joylashuv xizmatlarini yoqing yoki shahringizni qoʻlda kiriting.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Joylashuvingizni aniqlab boʻlmadi. Shahringiz yoki koordinatalarni qoʻlda kiriting.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Hech qanday joy topilmadi. Imloni tekshiring yoki koordinatalarni qoʻlda kiriting.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Iltimos, kuting, joylashuv soʻrovi allaqachon bajarilmoqda.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Joriy joylashuvimdan foydalanish</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Joylashuvingiz aniqlanmoqda…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Joylashuv belgilandi: %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Vaqt mintaqasini tanlang.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Mamlakat kodi ikki harfdan iborat, masalan GB, US yoki UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Joriy joylashuv</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Avtomatik topish</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Joylashuvga ruxsat ixtiyoriy. Shahar qidiruvi va joy nomlari shu kompyuterdagi joylar roʻyxatidan foydalanadi; hech narsa yuborilmaydi.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Qoʻlda kiritish</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>masalan, London, United Kingdom</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Kenglik</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>masalan, 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Uzunlik</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>masalan, -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Vaqt mintaqasi</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Mamlakat kodi</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>ixtiyoriy, masalan, GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Joylashuvni saqlash</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Hali joylashuv yoʻq. Namoz vaqtlari uchun joylashuvingiz kerak.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Joy</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinatalar</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Mamlakat</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Joylashuv saqlandi.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Kenglik −90 dan 90 gacha boʻlgan son boʻlishi kerak.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Uzunlik −180 dan 180 gacha boʻlgan son boʻlishi kerak.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Kenglik −90…90 oraligʻida (shimol musbat). Uzunlik −180…180 oraligʻida (sharq musbat).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1, %2 dan keyin</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Hali joylashuv yoʻq. Namoz vaqtlari uchun joylashuvingiz kerak.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Joylashuvga ruxsat ixtiyoriy. Shahar qidiruvi va joy nomlari shu kompyuterdagi joylar roʻyxatidan foydalanadi; hech narsa yuborilmaydi.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Oʻz vaqtida</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Kechikib</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Qazo</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Uzrli</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Oʻqilmagan</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Belgi yoʻq</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Masjid jadvali</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Har bir kun uchun bitta qator va quyidagi ustunlar boʻlgan CSV fayl: Date, Fajr, Sunrise (ixtiyoriy), Dhuhr, Asr, Maghrib, Isha. “Fajr Iqamah” yoki “Zuhr Jamaat” kabi iqomat ustunlari va “Jumuah” ustuni ham oʻqiladi. Sanalar 2026-11-19 yoki 19/11/2026 kabi; vaqtlar 05:53, 1:00 yoki 5:05 PM kabi. Elektron jadvalda varaqni CSV sifatida saqlang yoki eksport qiling.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Jamoat bilan oʻqing: masjidingiz jadvalini import qiling, oʻyiq va eslatmalar uning vaqtlariga amal qiladi.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>CSV faylni import qilish…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Jadvalni qoʻyish</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Jadval</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Jadval qamrab olmagan kunlarda hisob-kitob ishlatiladi. Fayl shu kompyuterda qoladi.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Masjid vaqtlaridan foydalanish</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Masjid</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Qamrovi</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Iqomatdan oldin eslatish</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Oʻchirilgan</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 daq</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Bugungi kun bu jadvalda yoʻq, shuning uchun bugungi vaqtlar hisoblanadi.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Bugun</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>%1 bilan hisoblangan. Musbat farq masjid kechroq ekanini bildiradi.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Bu jadvalda bugun uchun qator yoʻq.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Namoz</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Masjid</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Iqomat</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Hisoblangan</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Farq</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Juma</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Boshqa faylni import qilish…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Jadvalni olib tashlash</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Almashish buferida matn yoʻq. Avval jadvalni sarlavha qatori bilan birga elektron jadvalingizdan nusxalang.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Masjidim</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Bu faylni oʻqib boʻlmaydi: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Masjid jadvali olib tashlansinmi?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Namoz vaqtlari yana hisob-kitobga qaytadi. Faylni istalgan vaqtda qayta import qilishingiz mumkin.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Olib tashlash</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Jadval olib tashlandi; vaqtlar yana hisoblanadi.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Bu faylni matn sifatida oʻqib boʻlmaydi. Uni elektron jadvalingizdan CSV sifatida eksport qiling.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Bu fayl jadval uchun juda katta. Elektron jadvalingizdan faqat jadvalni CSV sifatida eksport qiling.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Fayl boʻsh.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Hech bir qatorni oʻqib boʻlmadi. Sanalarni (2026-11-19 yoki 19/11/2026) va vaqtlarni (05:53) tekshiring.</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Yetishmayotgan ustunlar: %1. Birinchi qatorda ustun nomlari boʻlishi kerak: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%n kun import qilindi.</numerusform>
            <numerusform>%n kun import qilindi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n qatorni oʻqib boʻlmadi va u oʻtkazib yuborildi.</numerusform>
            <numerusform>%n qatorni oʻqib boʻlmadi va ular oʻtkazib yuborildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Kunlar yoʻq</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n kun</numerusform>
            <numerusform>%n kun</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>bir xil</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 daq</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 daq</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Birinchi xutba</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Ikkinchi xutba</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Xutba %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Masjidingiz jadvalini tanlang (CSV fayl)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Nusxalangan matn jadval uchun juda katta. Faqat jadvalni sarlavha qatori bilan birga nusxalang.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Bu jadvalda %n kun bor, bu saqlash mumkin boʻlgan %1 kundan koʻp. Uning bir qismini, masalan, bir yilni import qiling.</numerusform>
            <numerusform>Bu jadvalda %n kun bor, bu saqlash mumkin boʻlgan %1 kundan koʻp. Uning bir qismini, masalan, bir yilni import qiling.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Jadvalni saqlab bo‘lmadi, shuning uchun u import qilinmadi. Vaqtlar avvalgidek qoladi.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Jadvalni saqlab bo‘lmadi. U hozir ishlatilmoqda, lekin Kestrivalon yopilganda yo‘qoladi.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Koʻrsatkichni bir lahza oʻyiq ustida ushlab turing. Sudrayotganda emas.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Oʻyiqni bosganda ochiladi.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Silliq ochilib-yopiladi; ish stoli sozlamalarida animatsiyalar oʻchirilgan boʻlsa, darhol.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Oʻyiq darhol ochilib-yopiladi.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Videolar va toʻliq ekranli ilovalar ustida yashiriladi. Namoz vaqti ogohlantirishlari baribir koʻrinadi.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Videolar va toʻliq ekranli ilovalar ustida koʻrinib turadi.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Faqat nuqta va qolgan vaqt, yuqori paneldagi belgilarga joy qolsin.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Hozirgi namoz va uning qolgan vaqti.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Oʻyiqni ochish</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Ustiga kelganda</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Bosganda</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animatsiya</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Sokin</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Yoʻq</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Qaysi ekran</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Oʻyiq koʻrinadigan joy. Ekranlarning oʻz oʻyigʻi yoʻq: u ekranning yuqorisida chiziladi.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Toʻliq ekranli ilovalar ustida</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Yashirish</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Koʻrsatish</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Ekran ulashilayotganda yashirish</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Oʻyiq yonida</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Ixcham</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Koʻzga tashlanmaydigan nomlar</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Namoz nomlari oʻrniga: Tong, Tush, Tushdan keyin, Kun botishi, Tun.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Oʻyiqda ovoz va yorqinlik</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Ovoz yoki yorqinlik tugmalarini bosganingizda daraja oʻyiqda koʻrinadi.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Bu ish stolida ekran ulashilganda oʻyiq doim koʻrinadi.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Qadam %1 / %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Joylashuv</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Hisoblash</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Eslatmalar</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Tayyor</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Sozlashni oʻtkazib yuborish</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Orqaga</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Davom etish</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tugatish</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Qayerda namoz oʻqiysiz?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Shu kompyuterda namoz vaqtlarini hisoblash uchun ishlatiladi. Hech qachon bizga yuborilmaydi; shahar darajasi yetarli.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Vaqtlar qanday hisoblansin?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Mamlakatingiz uchun odatiy sozlamalarni tanladik. Masjidingiz boshqacha boʻlsa, ularni shu yerda oʻzgartiring yoki keyinroq Sozlamalar → Masjid boʻlimida uning jadvalini import qiling.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Sizga qanday eslataylik?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Namoz vaqtida oʻyiqda yumshoq ogohlantirish. Qoʻngʻiroqlar paytida ovozsiz; xohlasangiz, faqat quloqchinda.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Namoz vaqtida ogohlantirish</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Qoʻngʻiroqlar paytida ovozsiz</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Boshqa ilova mikrofon yoki kameradan foydalanayotganda ovoz yoʻq. Hech narsa yozib olinmaydi.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Ovoz faqat quloqchinda</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Quloqchinsiz oʻyiq ovozsiz pulslanadi.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Bismilloh</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Namoz vaqtlarini oʻyiqda koʻrish uchun Sozlamalarda joylashuvingizni qoʻshing.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Shoshilmang. Bundan buyon har bir namoz vaqtida siz bilanmiz.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Namoz vaqtlaringiz oʻyiqda. Koʻz tashlash uchun ustiga olib boring, ochish uchun bosing.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Kestrivalonga xush kelibsiz</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rakatlar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Shom</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sunnatlar</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>sunnat</translation>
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
        <translation>Gʻusl</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Kahf surasi</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Erta borish</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Namoz uyqudan yaxshiroqdir</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Namozga shoshiling</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Najotga shoshiling</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Namozlarni va oʻrta namozni muhofaza qiling · Baqara 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Namozlarida xushuʼli boʻlgan moʻminlar najot topdilar · Moʻminun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Allohning zikriga shoshiling · Juma 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Chanqoq ketdi, tomirlar hoʻl boʻldi va ajr, inshaalloh, sobit boʻldi · Abu Dovud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Kim namozni unutsa yoki uxlab qolsa, esiga tushganda uni oʻqisin · Muslim 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Azon</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Xutba soat %1 da</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 qoldi</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Iftor</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Juma</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Vaqti oʻtdi, lekin hali ham oʻqishingiz mumkin.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Vaqt boʻldi.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Juma namozi vaqti.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Quyosh botdi. Ogʻzingizni oching.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Namoz vaqti, quyosh chiqishidan oldin.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Namoz vaqti. Bir necha daqiqaga ish stolingizdan turing.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Namoz vaqti. Oʻrta namoz: uni muhofaza qiling.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Namoz vaqti. Quyosh botdi.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Namoz vaqti. Kunning soʻnggi namozi.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Ovqatlandingiz, endi %1 namozini oʻqish vaqti.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Eslatishni soʻragan edingiz. Hali vaqt bor.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>%1 vaqti soat %2 da tugaydi.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>Namoz uchun %1</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>Shom namozi uchun %1 · avval ogʻzingizni oching</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>Namoz uchun %1 · iloji boʻlsa, avval ikki rakat sunnat</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>Namoz uchun %1 · kunning eng qisqa vaqti</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>Namoz uchun %1 · undan keyin vitr</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 qoldi</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>%1 uchun soʻnggi eslatma</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Soat %1 da tugadi</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>%1 daqiqadan keyin eslat</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Oʻqidim</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Hozir oʻqiyman</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Oʻz vaqtida oʻqidim</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Hozir chiqyapman</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Ogʻzimni ochyapman</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Namozga ketyapman</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Hozir ketyapman</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Hozir emas</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Iftoringiz muborak boʻlsin</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Jumangiz muborak</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Shoshilmang</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Bu oldindan koʻrish, shuning uchun hech narsa oʻrnatilmadi.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Kompyuterga qaytganingizda %1 haqida soʻraymiz.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Soat %2 da sizga %1 namozini eslatamiz.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Bu ekran birozdan keyin yopiladi.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Soat %1 da eslatamiz</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Bu oldindan koʻrish, shuning uchun eslatma oʻrnatilmadi. Bu ekran birozdan keyin yopiladi.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>%1 vaqti soat %2 da tugaydi. Bu ekran birozdan keyin yopiladi.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Oʻqilgan deb belgilandi</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Bu oldindan koʻrish, shuning uchun hech narsa saqlanmadi.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 qaydlaringizda saqlandi, faqat shu kompyuterda.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Namozdan keyingi tasbeh</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Yopish</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Oldindan koʻrish · hech narsa saqlanmaydi</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 qoldi</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 vaqti %2 dan keyin tugaydi</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Keyingi namoz: %1, %2 dan keyin, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Oʻqildi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 ni oʻqilgan deb belgilash</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bugun bu joy uchun namoz vaqtlarini hisoblab boʻlmaydi. Sozlamalarda boshqa yuqori kenglik qoidasini sinab koʻring.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Saharlik</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Iftor</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Keyingi: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1gacha</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>soat</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>daq</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Quyosh chiqishi: %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Hozir %1, %2 gacha</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Hozir %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Keyingi namoz: %1, %2 dan keyin</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Bomdod</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Quyosh</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Peshin</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Shom</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Xufton</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Tong</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Tush</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Tushdan keyin</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Kun botishi</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Tun</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Oʻqilgan deb belgilandi</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Namozdan keyingi tasbeh?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Tasbehni boshlash</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Hozir emas</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>%1 namozini oʻqidingizmi?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Oʻqidim</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Hali emas</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Oʻqimadim</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 / %2 belgilandi</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>“%1” %2 %3 (%4) bilan toʻqnashadi</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Band tadbir %1 %2 (%3) bilan toʻqnashadi</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Yuqori kenglik qoidasi bilan belgilangan: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Yuqori kenglik qoidasi bilan belgilangan, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Namozdan keyingi tasbeh</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Oʻqidim</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 ni oʻqilgan deb belgilash</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Bu yerda yilning shu paytida %1 vaqti faqat quyosh burchagi bilan emas, yuqori kenglik qoidasi (%2) bilan belgilanadi. Qoidani Sozlamalar → Hisoblash boʻlimida oʻzgartirishingiz mumkin.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Bu yerda yilning shu paytida %1 vaqtlari faqat quyosh burchagi bilan emas, yuqori kenglik qoidasi (%2) bilan belgilanadi. Qoidani Sozlamalar → Hisoblash boʻlimida oʻzgartirishingiz mumkin.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Keyingi</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>iqomat %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Shu kompyuterda hisoblangan. Vaqtlarni masjidingiz bilan solishtiring yoki [uning jadvalidan foydalaning](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Namozlar</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Ish stolingizning joylashuv xizmati (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Ruxsat bersangiz, joriy joylashuvingiz. Ish stoli uni sozlanishiga koʻra tarmoq xizmatidan soʻrashi mumkin. Keyin vaqtlar shu kompyuterda hisoblanadi.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Faqat Sozlamalarda joriy joylashuvingizdan foydalanganingizda.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — yangilanishni tekshirish (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Yangiroq versiya bor-yoʻqligini soʻraydi. Faqat ilova nomi va versiyasini yuboradi, siz haqingizda hech narsa yubormaydi.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Avtomatik tekshirishga ruxsat bersangiz kuniga bir marta, hamda Yangilanishlarni tekshirishni tanlaganingizda.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Shu kompyuterda qoladi</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Joylashuvingiz</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Shu kompyuterda namoz vaqtlarini hisoblash uchun ishlatiladi. Hech qachon bizga yuborilmaydi; shahar darajasi yetarli.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Shahar qidiruvi va joy nomlari</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Shu kompyuterga oʻrnatilgan joylar roʻyxatidan topiladi. Siz yozgan hech narsa yuborilmaydi.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Namoz belgilari, tasbeh va sozlamalar</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Faqat shu kompyuterda saqlanadi. Hisob yoʻq, sinxronlash yoʻq.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Masjidingiz jadvali</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Faylingizdan oʻqiladi va shu kompyuterda saqlanadi.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Ilova oʻrnatadigan har bir ulanish</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Boshqa hech narsa</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Analitika yoʻq, nosozlik hisobotchisi yoʻq, reklama SDK yoʻq</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Bunga ishonishingiz shart emas: OpenSnitch kabi ilova xavfsizlik devori har bir ilova oʻrnatgan har bir ulanishni koʻrsatadi.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Jild</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Yorliq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Noma’lum</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Joy:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fayl &amp;nomi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fayl turi:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Orqaga</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Orqaga qaytish</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Oldinga</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Oldinga o‘tish</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Yuqori jild</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Yuqori jildga o‘tish</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yangi jild yaratish</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yangi jild yaratish</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Ro‘yxat ko‘rinishi</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Ro‘yxat ko‘rinishiga o‘tish</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Batafsil ko‘rinish</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Batafsil ko‘rinishga o‘tish</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Yon panel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Joylar va xatcho‘plar ro‘yxati</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fayllar</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Yaqindagi joylar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Olib tashlash</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Nomini o‘zgartirish</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;O‘chirish</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Yashirin fayllarni ko‘rsatish</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Yangi &amp;jild</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Ustunni ko‘rsatish: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Jild topilmadi.
Jild nomi to‘g‘ri ekanini tekshiring.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fayl topilmadi.
Fayl nomi to‘g‘ri ekanini tekshiring.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Hajmi</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Turi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>O‘zgartirilgan sana</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompyuter</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Xo‘p</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Avtomatik</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Doim yoqilgan</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Oʻchirilgan</translation>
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
        <translation>Qurʼon %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Nusxalandi</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Matn sifatida nusxalash</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>%1 saytida oʻqish</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Olimimiz hali koʻrib chiqmagan · Sunʼiy intellekt yozgan matn yoʻq</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Imloni tekshiring yoki yangidan qidiring.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Natija yoʻq</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1” boʻyicha natija yoʻq</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Arabcha: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Eslatmalar: hammasi joyida</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Eslatmalar: %n narsani tekshirish kerak</numerusform>
            <numerusform>Eslatmalar: %n narsani tekshirish kerak</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Hozirgina tekshirildi.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Tekshirildi: %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Har uygʻonishdan keyin yana tekshiramiz.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Eslatmalar yoqilgan</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Besh vaqt namozning barchasi uchun</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Besh vaqtdan %1 tasi uchun</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Eslatmalar oʻchirilgan</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Quyida namoz vaqtidagi ogohlantirishni yoki undan oldingi eslatmani yoqing.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>%1 uchun vaqtlar</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Shu kompyuterda hisoblanadi; joylashuvingiz hech qachon bizga yuborilmaydi.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Joylashuv yoʻq</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Joylashuvsiz na namoz vaqtlari, na eslatmalar boʻladi.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Tizimga kirishda ochish</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Mavjud emas: dastur joylashuvini avtoishga tushirish yozuviga yozib boʻlmaydi.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Tizimga kirishda ochiladi</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Eslatmalar qayta ishga tushirilgandan keyin ham ishlaydi.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Tizimga kirishda ochilmaydi</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Qayta ishga tushirilgandan keyin eslatmalar siz Kestrivalonni ochguningizcha kutadi.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Ovoz oʻchirilgan</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Eslatmalar oʻyiqni ovozsiz ochadi.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Ovoz chiqishi yoʻq</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Bu kompyuterda hozir ovoz chiqishi yoʻq, shuning uchun eslatmalar ovozsiz.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Kompyuteringiz ovozi oʻchirilgan</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Eslatmalarni oʻyiqda koʻrasiz, lekin eshitmaysiz.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Quloqchin ulanmagan</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Ovoz faqat quloqchinda chalinadi, shuning uchun quloqchinni ulamaguningizcha eslatmalar ovozsiz.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Eslatmalarni eshitasiz</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Quloqchinda, %1% balandlikda</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Tizim ovozining %1% balandligida</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 daq</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>Namoz vaqtida</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Agar namoz vaqtida kompyuteringiz uyqu rejimida boʻlsa, eslatma u uygʻonganda jimgina koʻrsatiladi. Vaqt tugashidan oldingi eslatma jim boʻladi va qaydlarda allaqachon belgilagan namozlaringizni oʻtkazib yuboradi.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Namoz vaqtida ogohlantirish</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Qayta eslatish muddati</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Namoz vaqti tugashidan oldin</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Oʻchirilgan</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Ovoz</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Ish stolining media boshqaruvida ishtirok etadigan pleyerlar pauza qilinadi; faqat Kestrivalon toʻxtatganlari davom ettiriladi.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Ovoz chalinayotganda musiqa pleyerlarini pauza qilish</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Zikrlar</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Quyosh chiqishidan va Shomdan oldin oʻyiqda ovozsiz, sokin eslatma. Zikrlarni ochish uchun uni bosing. Uzrli kunlarda ham davom etadi.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Ertalabki va kechki zikrlar</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Bomdod va Asrdan keyin</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Darhol</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Sunnat roʻza</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Yakshanba va chorshanba oqshomi, Shomdan yarim soat keyin oʻyiqda ovozsiz, sokin eslatma: ertaga sunnat roʻza, niyat qiling va saharlikka turing. Ramazonda va hayitda emas. Uzrli kunlarda toʻxtatiladi.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Dushanba va payshanba roʻzasi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Juma</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Juma kuni oʻyiq kunning sunnatlari bilan, har biri oʻz hadisi bilan pastga tushadi: hammasi quyosh chiqqandan yarim soat keyin; gʻusl, toza kiyim va Jumadan oldin erta borish (jadvalida boʻlsa masjid vaqti, aks holda Peshin); Shomdan oldingi soʻnggi soatdagi duo. Ovoz yoʻq; qoʻngʻiroq yoki toʻliq ekranli ilova paytida kutib turadi. Uzrli kunlarda Juma oldidagi eslatma toʻxtatiladi.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Juma sunnatlari</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Ertalab</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Jumadan oldin</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Qancha oldin</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Shomdan oldingi soʻnggi soat</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Taqvim</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Qisqa karta band tadbir namoz bilan toʻqnashganda buni aytadi, masalan “Band tadbir 12:00–13:00 Peshin (12:15) bilan toʻqnashadi”. Kestrivalon bugungi tadbirlarni shu kompyuterda faqat shu maqsadda oʻqiydi; hech narsa saqlanmaydi va yuborilmaydi. Ekraningiz ulashilayotgan boʻlishi mumkinligi uchun, siz yoqmaguningizcha sarlavhalar yashirin qoladi.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Ish stolining taqvim xizmati (Evolution Data Server) kerak, u oʻrnatilmagan.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Uchrashuv namoz vaqtiga toʻgʻri kelsa ogohlantirish</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Tadbir sarlavhalarini koʻrsatish</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Oʻz vaqtida</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Kechikib</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Qazo</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Uzrli</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Oʻqilmagan</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Belgi yoʻq</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Jadvallar (*.csv *.tsv *.txt);;Barcha fayllar (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Ochish</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Umumiy</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Oʻyiq</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Eslatmalar</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Ogohlantirish va qaydlar</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Joylashuv</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Hisoblash</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Masjid</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hijriy va Ramazon</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Maxfiylik</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Dastur haqida</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Sozlamalar</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Namoz vaqtlari</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Kestrivalon sozlamalari</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Hech qanday ovoz serveri ishlamayapti.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Ovoz topilmadi.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Ovoz serveri ovozni ijro etmadi.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Eslatma ovozi balandligi</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Ovozni chalish</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ovoz balandligi</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 foiz</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Ovoz</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Yumshoq boshlanish</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Azon kabi uzun ovoz 3 soniya davomida asta-sekin balandlashadi.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Ovoz faqat quloqchinda</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Quloqchinsiz oʻyiq ovozsiz pulslanadi.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Qoʻngʻiroqlar paytida ovozsiz</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Boshqa ilova mikrofon yoki kameradan foydalanayotganda ovoz yoʻq. Hech narsa yozib olinmaydi.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Namoz vaqtida tanaffus ekrani</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Har bir ekran ustida sokin ekran namozga borasizmi deb soʻraydi. Esc uni yopadi. Qoʻngʻiroqlar paytida hech qachon.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Oldindan koʻrish</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Doim toʻq</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Ish stoli yorugʻ boʻlganda ham tanaffus ekrani toʻq qoladi.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Saqlangan sozlamalar</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Saqlangan sozlamalarning bir qismini o‘qib bo‘lmadi.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Qolgan hammasi yuklandi. O‘qib bo‘lmagan qismi nusxada saqlanadi, shuning uchun yo‘qolmaydi.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Ba’zi o‘zgarishlarni saqlab bo‘lmadi.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon saqlay olganlari bilan ishlashda davom etadi. Saqlanmagan o‘zgarishlar dastur yopilganda yo‘qoladi.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Bu sozlamalar standart qiymatlariga qaytdi: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, “%2” kaliti ostida</translation>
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
        <translation>Sanash uchun doirani bosing yoki Space tugmasini bosing</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>Istalgan ilovada %1</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Sanash uchun istalgan ilovada %1 tugmalarini bosing.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sanoq</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 / %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbeh</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Sanoq oʻyiqda ham koʻrinadi va ilovani yopganingizda saqlanib qoladi.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Qaytadan</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Oʻzgartirish</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Namozdan keyin · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istigʻfor · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Tugadi. Alloh qabul qilsin.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Namozdan keyin</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Subhanalloh 33 · Alhamdulillah 33 · Allohu akbar 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istigʻfor</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Astagʻfirulloh, kuniga 100 marta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Boshlash</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Oʻz sanogʻingiz</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Bitta zikr, xohlagancha</translation>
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
        <translation>Keyingisi: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Sanash uchun istalgan joyni bosing</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Istalgan joyni bosing yoki %1 tugmalarini bosing</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Namoz vaqtlarini koʻrsatish</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Qaytadan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Yopish</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Yana</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tasbeh tugadi</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n zikr</numerusform>
            <numerusform>%n zikr</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Saharlik tugashi: %1 · %2 dan keyin</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Iftor: %1 · %2 dan keyin</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Jadval: %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Hanafiy asr</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Standart asr</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Joylashuvingizni belgilang</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon namoz vaqtlarini shu kompyuterda hisoblaydi. Boshlash uchun shahringizni tanlang.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Bugun namoz vaqtlari yoʻq</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bugun bu joy uchun vaqtlarni hisoblab boʻlmaydi. Sozlamalarda boshqa yuqori kenglik qoidasini sinab koʻring.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Joylashuvni Sozlamalarda oʻzgartiring</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Hisoblash usulini Sozlamalarda oʻzgartiring</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Sozlamalarni ochish</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Dasturni yangilash</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 mavjud. Sizdagi versiya: %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Uni qanday oʻrnatish sahifasida yozilgan.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Sahifani ochish</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Keyinroq</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Sizda eng soʻnggi versiya.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 eng yangi versiya.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Yangilanishlarni tekshirib boʻlmadi.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 oʻz vaqtida</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 kechikib</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 oʻqilmagan</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Bu hafta hali belgilar yoʻq</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Uzrli kunlar</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Namoz eslatmalari va belgilar toʻxtaydi; zikrlar va duolar davom etadi.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Namoz eslatmalari va belgilarni toʻxtatadi.</translation>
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
        <translation>Toʻxtatish</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Iftor duosi</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1, %2 dan keyin</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>%1 iqomati %2 dan keyin</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Saharlik %1 dan keyin tugaydi</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Ertalabki zikrlar vaqti</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Kechki zikrlar vaqti</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Ramazonning soʻnggi oʻn kechasi</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Zikrlar vaqti</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 vaqti %2 dan keyin tugaydi</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Ertaga dushanba, sunnat roʻza</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Ertaga payshanba, sunnat roʻza</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Niyat qiling va saharlikka turing</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>soat %1 da tugaydi</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Zikrlarni ochish</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>soat %1 da</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>%1 vaqti boʻldi</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Iftor · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>%1 oldin boshlandi · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Keyinroq · %1 daq</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Keyingi namoz</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Kestrivalonni ochish</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Sozlamalar…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Kestrivalondan chiqish</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Yangilanishlarni tekshirish…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Tahrirlash</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Oyna</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Sozlamalarda joylashuvingizni belgilang</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Namoz vaqtlari mavjud emas</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Keyingi: %1, %2 dan keyin</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Joylashuv yoʻq</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Bugun soat %1 da</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Ertaga soat %1 da</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>Soat %1 da</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Shahar yoki tumaningizni qidiring</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Shahar</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Hozir qidirib boʻlmaydi. Joylar roʻyxatini oʻqib boʻlmadi.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Bu nomli shahar hali yoʻq. Yozishda davom eting yoki qidirish uchun Enter tugmasini bosing.</translation>
    </message>
</context>
</TS>
