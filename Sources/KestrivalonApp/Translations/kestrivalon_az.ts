<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Tərtibat versiyası</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiya</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Yeniləmələr</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Heç nə endirilmir və quraşdırılmır: yeni versiya yalnız göstərilir, səhifəsinə keçidlə birlikdə. Hər elan imzalanır və tətbiq imzanı yoxlayır.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Yeniləmələri avtomatik yoxla</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Yeniləmələri yoxla…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Təşəkkürlər</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Namaz vaxtları tətbiqin Kestrivalon üçün dərc olunmuş astronomiya məlumatları və üsulların öz təriflərinə əsasən yazılmış öz namaz vaxtı kitabxanası ilə hesablanır.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Yeniləmələri tətbiqin öz yeniləyicisi yoxlayır; hər elanın imzası libsodium ilə təsdiqlənir, Müəllif hüququ Frank Denis, ISC Lisenziyası.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Qt (LGPL 3), ICU (Unicode License), Niels Lohmann-ın JSON for Modern C++ kitabxanası (MIT License), Howard Hinnant-ın date kitabxanası (MIT License), GeoNames yer adları (CC BY 4.0) ilə libgeonames (GPL 3), PulseAudio-nun müştəri kitabxanası, GLib və Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) və Khaled Hosny-nin Amiri Quran şrifti (SIL Open Font License 1.1) ilə hazırlanıb.</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Mənbələr və lisenziyalar</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Məxfilik</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Bütün namaz vaxtları bu kompüterdə hesablanır. Məkanınız və ayarlarınız bu kompüterdə qalır.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Məzmun faylları yüklənir.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Sünnədən olan dualar sunnah.com-a keçid verir; tətbiqə heç bir hədis mətni köçürülməyib. Hər mətn öz mənbəyini göstərir. Süni intellektlə yazılmış mətn yoxdur.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Say</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Peyğəmbərin tövsiyəsi, oxunacaq dua deyil</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Təsbehə başla</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Yenidən başla</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Bu gün üçün tamamlandı</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Qur’an %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Seçilmişlərdən çıxar</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Seçilmişlərə əlavə et</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Daha az göstər</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Bütün %1 ayəni göstər</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Seçilmişlər</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Axtarış</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Zikrlər və dualar</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Qur’an zikrləri, hər biri onu tövsiyə edən hədislə birlikdə. Saylar hər gün yenidən başlayır.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Zikrlər yüklənmədi</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Sünnədən olan dualar hədislərinin ərəbcə mətnini göstərir. Tərcümə alimimiz onu yoxladıqdan sonra əlavə olunacaq; hədisin tam mətni %1 saytında açılır.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçilib</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>%1 gününün namazları</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Zikrlər və dualar</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Hisslərə görə Qur’an</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>Təsbeh</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standart (Şafii, Maliki, Hənbəli)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hənəfi</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Müsəlman Dünya Liqası</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Hilal Müşahidə Komitəsi</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Şimali Amerika)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Misir Baş İdarəsi</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karaçi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Ümmül-Qura (Məkkə)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Dubay</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Küveyt</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Qətər</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Sinqapur / Malayziya / İndoneziya</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Tehran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Türkiyə (Diyanət)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Özbəkistan (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Qazaxıstan (Müftilik)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Qırğızıstan (Müftilik)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malayziya (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>İordaniya (Övqaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Mərakeş (Hubus)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunis (Din İşləri)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Əlcəzair (Din İşləri)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Sübh üçün standart 18° bucaq, işa üçün daha erkən 17° bucaq.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Mövsümi düzəlişlərlə 18° bucaqlar; Şimali Amerika və Böyük Britaniya üçün tövsiyə olunur.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>15° bucaqlarla ISNA üsulu: daha gec sübh və daha erkən işa.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>19,5° ilə erkən sübh və 17,5° ilə bir az daha erkən işa.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Sübh və işa üçün 18° bucaqlarla ümumi tətbiq olunan üsul.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Sübh 18,5° ilə, işa isə məğribdən sabit 90 dəqiqə sonra.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>BƏƏ-də istifadə olunur: 18,2° bucaqlar və bəzi namazlar üçün kiçik düzəlişlər.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Standart 18° ilə sübh və 17,5° ilə bir az daha erkən işa.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Sübh 18° ilə, işa məğribdən 90 dəqiqə sonra, Ümmül-Qura kimi.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Sinqapur, Malayziya və İndoneziyada istifadə olunur: 20° ilə erkən sübh və 18° ilə işa.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Sübh 17,7°, işa 14° ilə, məğrib isə günəş üfüqdən 4,5° aşağıda olanda.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Diyanət üsulunun təqribi variantı; Türkiyədən kənarda daha az dəqiqdir.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>muslim.uz cədvəlinə uyğundur: sübh və işa 15,5° ilə, məğrib gün batandan 4 dəqiqə sonra.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Müftiliyin cədvəlinə uyğundur: 15° bucaqlar və 3 dəqiqə ehtiyat (48°-dən şimalda 5).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Müftiliyin cədvəlinə uyğundur: sübh 18°, işa 16° ilə, məğrib gün batandan 6 dəqiqə sonra.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>JAKIM-in e-Solat cədvəlinə uyğundur: 18° bucaqlar (2020-ci ildən) və 1–2 dəqiqə ehtiyat.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Övqaf Nazirliyinin cədvəlinə uyğundur: 18° bucaqlar, günəşin doğuşu 7 dəqiqə tez, məğrib 7 dəqiqə gec.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Hubus Nazirliyinin cədvəlinə uyğundur: sübh 19°, işa 17° ilə; zöhr 5, məğrib 4 dəqiqə gec.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Din İşləri Nazirliyinin cədvəlinə uyğundur: 18° bucaqlar; zöhr 7, məğrib 2 dəqiqə gec.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Din İşləri Nazirliyinin cədvəlinə uyğundur: sübh 18°, işa 17° ilə, məğrib gün batandan 3 dəqiqə sonra.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Üsul</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Dünya üzrə</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Ölkəyə görə</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 dəq</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 dəq</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 dəq</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Bu gün burada Sübh və İşa vaxtlarını günəş müəyyən edir; bu qayda onları dəyişmir.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Bu gün burada bu qayda bunları müəyyən edir: %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Məscidinizin vaxt cədvəli (%1) əhatə etdiyi günlərdə vaxtları müəyyən edir, ona görə aşağıdakı üsul yalnız digər günləri dəyişir. Hesablamaya əməl etmək üçün Məscid bölməsində cədvəli söndürün.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Hesablama</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Yüksək enlik qaydası Böyük Britaniya, Kanada və Şimali Avropa kimi yerlərdə önəmlidir; orada yayda səma kifayət qədər qaralmaya bilər.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Üsul</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Əsr</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Yüksək enliklər</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Tövsiyə olunan</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Tövsiyə olunan ayarlardan istifadə et</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Düzəlişlər</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Yerli məscidinizə uyğunlaşdırmaq üçün vaxtı bir neçə dəqiqə irəli və ya geri çəkin.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Düzəlişləri sıfırla</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Namaz vaxtları hesablanıb. Yerli məscidinizlə tutuşdurun.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>%1 üçün</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Məkanınız üçün</translation>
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
        <translation>Üsul</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Əsr</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Bu gün</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Qaydasındadır</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Diqqət tələb edir</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Səs ayarları…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Sahur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>İftar</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Vaxt yoxdur</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Təsbeh: %1, %2 / %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Məkanı təyin edin.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>%1 vaxtının bitməsinə %2 qalıb</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Sahurun bitməsinə %1 qalıb</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>İftara %1 qalıb</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Növbəti namaz: %1, %2 sonra</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Namaz vaxtları əlçatan deyil.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Məkanı təyin et</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Qılınıb</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 qaldı</translation>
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
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Sabah</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>%n gün sonra</numerusform>
            <numerusform>%n gün sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Cümə namazı</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Sünnə orucu</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>hilala bağlıdır</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Yaxın həftələrdə heç nə yoxdur.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Qarşıda</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Tərcümə: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Tərcüməçinin qeydləri</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Səhər və axşam</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Namazdan sonra</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Yatmazdan əvvəl</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Gündəlik dualar</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Kədərli</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Narahat</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Minnətdar</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Tənha</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Qəzəbli</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Ümidli</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Peşman</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Təzyiq altında</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Qorxmuş</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Səbirsiz</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Yolunu itirmiş</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Yorğun</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Xoşbəxt</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Paxıl</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Şübhə içində</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>Yaslı</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Xəstə</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Pul üçün narahat</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Başqalarından incimiş</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Ürəyiniz sıxılanda</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Narahatlıq əl çəkməyəndə</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Nemətlərinizi sayarkən</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Özünüzü tənha hiss edəndə</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Qəzəb coşanda</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Allahın rəhmətinə ümidlə</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Etdiyinizə peşman olanda</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Hər şey çox ağır gələndə</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Qorxu sizi bürüyəndə</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Gözləmək çətin olanda</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Hansı yolla gedəcəyinizi bilməyəndə</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Yorulub əldən düşəndə</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Ürəyiniz sevinclə dolanda</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Özünüzü başqaları ilə müqayisə edəndə</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>İmanınız zəifləyəndə</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Bir yaxınınızı itirəndə</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Xəstə olanda və ya ağrı çəkəndə</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Ruziniz daralanda</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Kimsə sizə haqsızlıq edəndə</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>İxlas, Fələq və Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Seyyidül-istiğfar</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Adı ilə heç bir şeyin zərər verə bilmədiyi Allahın adı ilə</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Allah pakdır və həmd Onadır</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Tək Allahdan başqa ibadətə layiq məbud yoxdur</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Allahın kamil kəlmələrinə sığınmaq</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Allahdan bağışlanma diləmək</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Salamdan sonra istiğfar və salam duası</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Sənin verdiyinə heç kim mane ola bilməz</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Sübhanallah, Əlhəmdulillah, Allahu Əkbər</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Ayətül-Kürsi</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Bəqərə surəsinin son iki ayəsi</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Özümü Sənə təslim etdim</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>Sənin adınla ölür və dirilirəm</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Oyananda</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Yeməkdən əvvəl</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Evdən çıxarkən</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Tualetə girərkən</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Məscidə girərkən</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Məsciddən çıxarkən</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Asqıranda</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Sıxıntı anında</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Qəm və kədərdən sığınmaq</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>İstixarə: Allahdan xeyirlisini seçməyi diləmək</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Oruc sizə fərz edildi</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Mən yaxınam</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Qədr surəsi</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Qədr gecəsinin duası</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>İftar edərkən</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Sahur yeməyi yeyin</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Səhər üç dəfə və axşam üç dəfə</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Səhər və axşam</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Səhər yüz dəfə və axşam yüz dəfə</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Gündə yüz dəfə</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Axşam</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Fərz namazın salamından dərhal sonra</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Hər fərz namazdan sonra</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>Hər fərz namazdan sonra 33, 33 və 34 dəfə</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Yatağa girərkən</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Gecə</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Yataqda: ovuclara üfürüb oxumaq və bədənə çəkmək, üç dəfə</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>Yatağa girərkən 33, 33 və 34 dəfə</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Dəstəmazdan sonra, sağ böyrü üstə uzanaraq, yuxudan əvvəl son söz kimi</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Yatmaq üçün uzanarkən</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Yuxudan oyananda</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Yeməkdən öncə</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Evdən çıxanda</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Girməzdən əvvəl</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Məscidə girəndə</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Məsciddən çıxanda</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Asqırdıqdan sonra və cavab olaraq</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>Sıxıntılı vaxtda</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Narahat və ya kədərli olanda</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Qərardan əvvəl, iki rükət nafilə namazdan sonra</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Son on gecədə</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>İftardan sonra</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Dan yeri sökülməzdən əvvəl</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Yunusun balığın qarnındakı duası</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Musanın duası: sinəmi genişlət</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Süleymanın şükür duası</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Zəkəriyyanın duası: məni tək qoyma</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Şeytanların vəsvəsələrindən sığınmaq</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Dünyada və axirətdə yaxşılıq</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Adəm və Həvvanın bağışlanma duası</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Talutun ordusunun Calut qarşısındakı duası: üzərimizə səbir yağdır</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Allah mənə kifayətdir</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Fironun sehrbazlarının iman gətirdikdən sonrakı duası: üzərimizə səbir yağdır</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Mağara gənclərinin doğru yol duası</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Rəbbimiz, gücümüz çatmayanı bizə yükləmə</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Qəlblərimizdə kin qoyma</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Qəlblərimizi haqdan döndərmə</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Müsibət anında: Biz Allaha məxsusuq və Ona qayıdacağıq</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Əyyubun bəla içindəki duası</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Musanın duası: mənə endirəcəyin hər xeyrə möhtacam</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Fironun həyat yoldaşının duası</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sünən Əbu Davud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Səhih əl-Buxari</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Səhih Müslim</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Buluğul-Məram</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Cami ət-Tirmizi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sünən İbn Macə</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 saat</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>indi</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 dəq</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>bir dəqiqədən az</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 dəq</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 saat %2 dəq</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n saat</numerusform>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n dəqiqə</numerusform>
            <numerusform>%n dəqiqə</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n saat</numerusform>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n dəqiqə</numerusform>
            <numerusform>%n dəqiqə</numerusform>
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
        <translation>Allah pak və müqəddəsdir</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Həmd Allaha məxsusdur</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah ən böyükdür</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Allahdan bağışlanma diləyirəm</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Daxili ekran</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Əsas ekran</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Aktiv ekranı izlə</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Səssiz döyüntü</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Səslər</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Səsi çal</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>%1 vaxtı səsi çal</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Yalnız vaxtında</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 dəq əvvəl</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Hər namaz</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Əvvəlcə xatırlatma, vaxtında səs</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Bütün namazlar</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Bütün namazlar üçün səs</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Fərqli səslər</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>%1 öncəsi xatırlatma</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>%1 vaxtı səs</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Xatırlatma yoxdur</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>%1 sonra</translation>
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
        <translation>bu ekranı həmişə bağlayır</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape bu ekranı həmişə bağlayır</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Təsbeh</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Zikrlər</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Tətbiqi aç</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bu gün bu yer üçün namaz vaxtlarını hesablamaq mümkün deyil. Ayarlarda başqa yüksək enlik qaydasını sınayın.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Qılınıb</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Yeniləmə məlumatı təsdiqlənə bilmədi.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Yeniləmə məlumatı oxuna bilmədi.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Yeniləmə serveri cavab verməyə çox uzun vaxt sərf etdi.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Bu quraşdırma şəbəkəyə qoşula bilmir: onun bir hissəsi çatışmır.</translation>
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
        <translation>Özünüzü necə hiss edirsiniz?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Bir hiss seçin və onun haqqında ayələri sabit ardıcıllıqla oxuyun.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Ayələr yüklənmədi</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Və ya öz sözlərinizlə deyin, məs. “imtahanlardan narahatam”</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Bu sözlərə uyğun hiss tapılmadı. Aşağıdan birini seçin.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Ən yaxın</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Yuxarıda necə hiss etdiyinizi seçin. Ayələr bir-bir gəlir ki, yavaş-yavaş oxuya biləsiniz.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Əvvəlki</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Növbəti ayə</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Kontekstdə oxu</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Hissəni %1 saytında açır</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Bu hiss üçün hələ ayə yoxdur.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Bu dəstdə</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Bir dua</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Qüsl</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Buxari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Ən gözəl paltarınız və ətir</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Əbu Davud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Məscidə tez gedin</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Buxari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Xütbəyə səssizcə qulaq asın</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Buxari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Kəhf surəsini oxuyun</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mişkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Peyğəmbərə çoxlu salavat göndərin</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Əbu Davud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Əsrdən sonrakı son saatda dua edin</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Əbu Davud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Bu gün Cümədir</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Cüməyə hazırlıq</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Cümənin son saatı</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 vaxtı: %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Cümə vaxtı: %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>%1 sonra</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Sistemdəki kimi</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Yeni dil yenidən başladıqdan sonra görünəcək.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>İndi yenidən başlat</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Sistemə girişdə aç</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Tətbiqin bu nüsxəsi üçün qurula bilmir</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Bu ayarı dəyişmək mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Söndürülüb</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>%1 düymələrini artıq başqa tətbiq istifadə edir. Başqa düymələr seçin.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Təsbeh</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Başqa tətbiqdə işləyərkən bu düymələr bir təsbeh dənəsi sayır. Gedən təsbeh yoxdursa, ilk basış kəsikdə namazdan sonra təsbehi açır.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>İstənilən tətbiqdən say</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Tətbiq</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Quraşdırmanı yenidən başlat…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Bu iş masasında qlobal klaviatura qısayolları mövcud deyil.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 bu iş masasında qurula bilmədi. Başqa düymələr seçin.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>məkan xidməti dayandı</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>vaxtında mövqe gəlmədi</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>məkan xidməti xəta bildirdi</translation>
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
        <translation>Gecənin ortası</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Gecənin yeddidə biri</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Alaqaranlıq bucağı</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1 %2 %3 h.q.</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 gün</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 gün</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 gün</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Sübh vaxtı</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>Sübhdən %1 dəq əvvəl</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Söndürülüb</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 dəq əvvəl</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Hicri tarix</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Tarix Ümmül-Qura təqviminə əsaslanır. Yerli hilal müşahidəsi bir-iki gün fərqlənə bilər; uyğunlaşdırmaq üçün sürüşdürmədən istifadə edin.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Gün sürüşdürməsi</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Yeni hicri gün Məğribdə başlayır</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Ramazanda kəsik gündüz iftara, gecə isə sahurun sonuna qədər geri sayır. Avtomatik rejim yuxarıdakı hicri tarixə əsaslanır, ona görə sürüşdürmə Ramazanın ilk gününü də dəyişir. Sahurun nə vaxt bitdiyini yerli məscidinizdən soruşun. Son on gecənin qeydi İşadan sonra sakitcə gəlir və Ramazan zikrlərini açır.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Ramazan rejimi</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Sahurun sonu</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Sahur xatırlatması</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Son on gecədə qeyd</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Sahurun sonu</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>İftar</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Cümə</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Bazar ertəsi orucu</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Cümə axşamı orucu</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Ağ günlər başlayır</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramazan %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Ramazan bayramı</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Ərəfə günü</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Qurban bayramı</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Hicri yeni il %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Aşura</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Proqramın yeri avtomatik başlatma qeydinə yazıla bilmir.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Parlaqlıq</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Səs söndürülüb</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Səs</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Məkanınızı müəyyən etmək mümkün olmadı (%1). Şəhərinizi və ya koordinatları əl ilə daxil edin.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Məkana giriş söndürülüb. Masaüstünüzün məxfilik ayarlarında məkan xidmətlərini yandırın və ya şəhərinizi əl ilə daxil edin.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Məkanınızı müəyyən etmək mümkün olmadı. Şəhərinizi və ya koordinatları əl ilə daxil edin.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Yer tapılmadı. Yazılışı yoxlayın və ya koordinatları əl ilə daxil edin.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Zəhmət olmasa gözləyin, məkan sorğusu artıq icra olunur.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Cari məkanımdan istifadə et</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Məkanınız müəyyən edilir…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Məkan təyin edildi: %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Saat qurşağı seçin.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Ölkə kodu iki hərfdən ibarətdir, məsələn GB, US və ya UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Cari məkan</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Avtomatik tap</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Məkan icazəsi könüllüdür. Şəhər axtarışı və yer adları bu kompüterdəki yerlər siyahısından istifadə edir; heç nə göndərilmir.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Əl ilə daxil et</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>məs. London, United Kingdom</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlik</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>məs. 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Uzunluq</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>məs. -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Saat qurşağı</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Ölkə kodu</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>könüllü, məs. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Məkanı saxla</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Hələ məkan yoxdur. Namaz vaxtları üçün məkanınız lazımdır.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinatlar</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ölkə</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Məkan saxlanıldı.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Enlik −90 ilə 90 arasında ədəd olmalıdır.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Uzunluq −180 ilə 180 arasında ədəd olmalıdır.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Enlik −90…90 arasındadır (şimal müsbətdir). Uzunluq −180…180 arasındadır (şərq müsbətdir).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 vaxtına %2 qalıb</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Hələ məkan yoxdur. Namaz vaxtları üçün məkanınız lazımdır.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Məkan icazəsi könüllüdür. Şəhər axtarışı və yer adları bu kompüterdəki yerlər siyahısından istifadə edir; heç nə göndərilmir.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Vaxtında</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Gec</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Qəza</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Üzürlü</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Qılınmayıb</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Qeyd yoxdur</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Məscidin vaxt cədvəli</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Hər gün üçün bir sətir və bu sütunlar olan CSV faylı: Date, Fajr, Sunrise (könüllü), Dhuhr, Asr, Maghrib, Isha. “Fajr Iqamah” və ya “Zuhr Jamaat” kimi iqamə sütunları və “Jumuah” sütunu da oxunur. Tarixlər 2026-11-19 və ya 19/11/2026 kimi; vaxtlar 05:53, 1:00 və ya 5:05 PM kimi. Cədvəl proqramında vərəqi CSV kimi saxlayın və ya ixrac edin.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Camaatınızla qılın: məscidinizin vaxt cədvəlini idxal edin, kəsik və xatırlatmalar onun vaxtlarına uyğun olsun.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>CSV faylını idxal et…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Cədvəli yapışdır</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Vaxt cədvəli</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Cədvəlin əhatə etmədiyi günlərdə hesablamadan istifadə olunur. Fayl bu kompüterdə qalır.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Məscidin vaxtlarından istifadə et</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Məscid</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Əhatə</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>İqamədən əvvəl xatırlat</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Söndürülüb</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 dəq</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Bu gün bu cədvəldə yoxdur, ona görə bugünkü vaxtlar hesablanır.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Bu gün</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>%1 ilə hesablanıb. Müsbət fərq məscidin daha gec olduğunu bildirir.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Bu cədvəldə bu gün üçün sətir yoxdur.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Namaz</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Məscid</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>İqamə</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Hesablanmış</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Fərq</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Cümə</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Başqa fayl idxal et…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Cədvəli sil</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Mübadilə buferində mətn yoxdur. Əvvəlcə cədvəli başlıq sətri ilə birlikdə cədvəl proqramınızdan kopyalayın.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Məscidim</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Bu faylı oxumaq mümkün deyil: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Məscidin vaxt cədvəli silinsin?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Namaz vaxtları yenidən hesablamaya qayıdır. Faylı istənilən vaxt yenidən idxal edə bilərsiniz.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Cədvəl silindi; vaxtlar yenidən hesablanır.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Bu faylı mətn kimi oxumaq mümkün deyil. Onu cədvəl proqramınızdan CSV kimi ixrac edin.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Bu fayl vaxt cədvəli üçün çox böyükdür. Cədvəl proqramınızdan yalnız vaxt cədvəlini CSV kimi ixrac edin.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Fayl boşdur.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Heç bir sətir oxunmadı. Tarixləri (2026-11-19 və ya 19/11/2026) və vaxtları (05:53) yoxlayın.</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Çatışmayan sütunlar: %1. Birinci sətirdə sütun adları olmalıdır: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%n gün idxal edildi.</numerusform>
            <numerusform>%n gün idxal edildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n sətir oxunmadı və ötürüldü.</numerusform>
            <numerusform>%n sətir oxunmadı və ötürüldü.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Gün yoxdur</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n gün</numerusform>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>eyni</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 dəq</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 dəq</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Birinci xütbə</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>İkinci xütbə</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Xütbə %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Məscidinizin vaxt cədvəlini seçin (CSV faylı)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Kopyalanan mətn vaxt cədvəli üçün çox böyükdür. Yalnız vaxt cədvəlini başlıq sətri ilə birlikdə kopyalayın.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Bu vaxt cədvəlində %n gün var, saxlanıla bilən %1 gündən çoxdur. Onun bir hissəsini, məsələn, bir ili idxal edin.</numerusform>
            <numerusform>Bu vaxt cədvəlində %n gün var, saxlanıla bilən %1 gündən çoxdur. Onun bir hissəsini, məsələn, bir ili idxal edin.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Cədvəl saxlanıla bilmədi, ona görə də idxal edilmədi. Vaxtlar əvvəlki kimi qalır.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Cədvəl saxlanıla bilmədi. O, indi istifadə olunur, amma Kestrivalon bağlananda itəcək.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Göstəricini bir anlıq kəsiyin üzərində saxlayın. Sürüşdürərkən yox.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Kəsiyə kliklədikdə açılır.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Rəvan açılıb-bağlanır; masaüstü ayarlarında animasiyalar söndürülübsə, dərhal.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Kəsik dərhal açılıb-bağlanır.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Videoların və tam ekran tətbiqlərin üzərində gizlənir. Namaz vaxtı xəbərdarlıqları yenə göstərilir.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Videoların və tam ekran tətbiqlərin üzərində görünən qalır.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Yalnız nöqtə və qalan vaxt, ki, üst panelin ikonları yerini saxlasın.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Cari namaz və onun qalan vaxtı.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Kəsiyi aç</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Üzərinə gələndə</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Kliklədikdə</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animasiya</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Sakit</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Yoxdur</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Hansı ekran</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Kəsiyin göründüyü yer. Ekranların öz kəsiyi yoxdur: o, ekranın yuxarısında çəkilir.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Tam ekran tətbiqlərin üzərində</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Gizlət</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Göstər</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Ekran paylaşılarkən gizlət</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Kəsiyin yanında</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Yığcam</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Diqqət çəkməyən adlar</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Namaz adları əvəzinə: Dan yeri, Günorta, İkindi, Gün batımı, Gecə.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Kəsikdə səs və parlaqlıq</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Səs və ya parlaqlıq düymələrini basdıqda səviyyə kəsikdə görünür.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Bu iş masasında ekran paylaşımına kəsik həmişə daxildir.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Addım %1 / %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Məkan</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Hesablama</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Xatırlatmalar</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Quraşdırmanı ötür</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Davam et</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitdi</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Harada namaz qılırsınız?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Bu kompüterdə namaz vaxtlarını hesablamaq üçün istifadə olunur. Heç vaxt bizə göndərilmir; şəhər səviyyəsi kifayətdir.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Vaxtlar necə hesablansın?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Ölkəniz üçün adi ayarları seçdik. Məscidiniz fərqlidirsə, onları burada dəyişin və ya vaxt cədvəlini sonra Ayarlar → Məscid bölməsindən idxal edin.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Sizə necə xatırladaq?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Namaz vaxtı kəsikdə yumşaq xəbərdarlıq. Zənglər zamanı səssiz; istəsəniz, yalnız qulaqlıqda.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Namaz vaxtında xəbərdar et</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Zənglər zamanı səssiz</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Başqa tətbiq mikrofon və ya kameradan istifadə edərkən səs yoxdur. Heç nə yazılmır.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Səs yalnız qulaqlıqda</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Qulaqlıq olmadan kəsik səssizcə döyünür.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Bismillahir-rəhmanir-rəhim</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Namaz vaxtlarını kəsikdə görmək üçün Ayarlarda məkanınızı əlavə edin.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Tələsməyin. Bundan sonra hər namaz vaxtında sizinləyik.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Namaz vaxtlarınız kəsikdədir. Baxmaq üçün üzərinə gətirin, açmaq üçün klikləyin.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Kestrivalon-a xoş gəlmisiniz</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rükətlər</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Məğrib</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sünnət</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>sünnət</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>fərz</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>vitr</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Qüsl</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Kəhf surəsi</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Tez gəlmək</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Namaz yuxudan xeyirlidir</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Namaza tələsin</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Qurtuluşa tələsin</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Namazları və orta namazı qoruyun · Bəqərə 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Namazlarında xüşu içində olan möminlər nicat tapmışlar · Muminun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Allahın zikrinə tələsin · Cümə 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Susuzluq getdi, damarlar islandı və inşallah savab qazanıldı · Əbu Davud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Kim bir namazı unudarsa və ya yatıb qaçırarsa, yadına düşəndə onu qılsın · Müslim 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Azan</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Xütbə vaxtı: %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 qaldı</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>İftar</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Cümə</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Vaxtı keçdi, amma hələ də qıla bilərsiniz.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Vaxtdır.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Cümə namazı vaxtıdır.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Günəş batdı. Orucunuzu açın.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Namaz vaxtıdır, günəş doğmazdan əvvəl.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Namaz vaxtıdır. Bir neçə dəqiqəlik masanızdan aralanın.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Namaz vaxtıdır. Orta namaz: onu qoruyun.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Namaz vaxtıdır. Günəş batdı.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Namaz vaxtıdır. Günün son namazı.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Yeməyinizi yediniz; indi %1 namazı vaxtıdır.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Xatırlatmaq istəmişdiniz. Hələ vaxt var.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>%1 vaxtının sonu: %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>Qılmaq üçün %1</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>Məğribi qılmaq üçün %1 · əvvəlcə orucunuzu açın</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>Qılmaq üçün %1 · imkanınız varsa, əvvəlcə iki rükət sünnət</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>Qılmaq üçün %1 · günün ən qısa vaxtı</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>Qılmaq üçün %1 · ardınca vitr</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 qaldı</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>%1 üçün son xatırlatma</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Bitdi: %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>%1 dəq sonra xatırlat</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Qıldım</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>İndi qılacağam</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Vaxtında qıldım</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>İndi çıxıram</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Orucumu açıram</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Namaza gedirəm</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>İndi gedirəm</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>İndi yox</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>İftarınız mübarək</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Cüməniz mübarək</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Tələsməyin</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Bu, önizləmədir, ona görə heç nə təyin edilmədi.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Kompüterə qayıdanda %1 barədə soruşacağıq.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>%1 üçün xatırlatma vaxtı: %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Bu ekran bir azdan bağlanacaq.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Xatırlatma vaxtı: %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Bu, önizləmədir, ona görə xatırlatma qurulmadı. Bu ekran bir azdan bağlanacaq.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>%1 vaxtının sonu: %2. Bu ekran bir azdan bağlanacaq.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Qılınmış kimi qeyd edildi</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Bu, önizləmədir, ona görə heç nə saxlanmadı.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 izləmə qeydlərinizdə saxlandı, yalnız bu kompüterdə.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Namazdan sonra təsbeh</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Önizləmə · heç nə saxlanmır</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 qaldı</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 vaxtının bitməsinə %2 qalıb</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Növbəti namaz: %1, %2 sonra, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Qılınıb</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 qılınmış kimi qeyd et</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bu gün bu yer üçün namaz vaxtlarını hesablamaq mümkün deyil. Ayarlarda başqa yüksək enlik qaydasını sınayın.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Sahur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>İftar</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Növbəti: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 vaxtına</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>saat</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>dəq</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Günəşin doğuşu: %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>İndi %1, sonu: %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>İndi %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Növbəti namaz: %1, %2 sonra</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Sübh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Günəş</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Zöhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Əsr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Məğrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>İşa</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Dan yeri</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Günorta</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Gün batımı</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Gecə</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Qılınmış kimi qeyd edildi</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Namazdan sonra təsbeh?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Təsbehə başla</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>İndi yox</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>%1 namazını qıldınızmı?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Qıldım</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Hələ yox</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Qılmadım</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 / %2 qeyd edilib</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>“%1” %2, %3 (%4) ilə üst-üstə düşür</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Məşğul tədbir %1, %2 (%3) ilə üst-üstə düşür</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Yüksək enlik qaydası ilə təyin edilib: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Yüksək enlik qaydası ilə təyin edilib, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Namazdan sonra təsbeh</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Qıldım</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 qılınmış kimi qeyd et</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Burada ilin bu vaxtında %1 vaxtını təkcə günəşin bucağı deyil, yüksək enlik qaydası (%2) müəyyən edir. Qaydanı Ayarlar → Hesablama bölməsində dəyişə bilərsiniz.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Burada ilin bu vaxtında %1 vaxtlarını təkcə günəşin bucağı deyil, yüksək enlik qaydası (%2) müəyyən edir. Qaydanı Ayarlar → Hesablama bölməsində dəyişə bilərsiniz.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Növbəti</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>iqamə %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Bu kompüterdə hesablanıb. Vaxtları məscidinizlə tutuşdurun və ya [onun vaxt cədvəlindən istifadə edin](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Namazlar</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Masaüstünüzün məkan xidməti (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>İcazə versəniz, cari mövqeyiniz. Masaüstü bunu qurulduğu kimi şəbəkə xidmətindən soruşa bilər. Vaxtlar sonra bu kompüterdə hesablanır.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Yalnız Ayarlarda cari məkanınızdan istifadə etdikdə.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — yeniləmə yoxlanışı (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Daha yeni versiyanın olub-olmadığını soruşur. Yalnız tətbiqin adını və versiyasını göndərir, sizin haqqınızda heç nə.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Avtomatik yoxlamaya icazə versəniz gündə bir dəfə, bir də Yeniləmələri yoxla seçdikdə.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Bu kompüterdə qalır</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Məkanınız</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Bu kompüterdə namaz vaxtlarını hesablamaq üçün istifadə olunur. Heç vaxt bizə göndərilmir; şəhər səviyyəsi kifayətdir.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Şəhər axtarışı və yer adları</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Bu kompüterdə quraşdırılmış yerlər siyahısında tapılır. Yazdığınız heç nə göndərilmir.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Namaz qeydləri, təsbeh və ayarlar</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Yalnız bu kompüterdə saxlanılır. Hesab yoxdur, sinxronlaşdırma yoxdur.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Məscidinizin vaxt cədvəli</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Faylınızdan oxunur və bu kompüterdə saxlanılır.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Tətbiqin qurduğu hər bağlantı</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Başqa heç nə</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Analitika yoxdur, qəza hesabatçısı yoxdur, reklam SDK-sı yoxdur</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Buna inanmaq məcburiyyətində deyilsiniz: OpenSnitch kimi tətbiq təhlükəsizlik divarı tətbiqin qurduğu hər bağlantını göstərir.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Qovluq</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Qısayol</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Naməlum</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Yer:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fayl &amp;adı:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fayl növü:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri qayıt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İrəli</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>İrəli get</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst qovluq</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Üst qovluğa keç</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni qovluq yarat</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yeni bir qovluq yarat</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Siyahı görünüşü</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Siyahı görünüşünə keç</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ətraflı görünüş</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ətraflı görünüşə keç</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Yan panel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Yerlər və əlfəcinlər siyahısı</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fayllar</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Son yerlər</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Çıxar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Adını dəyiş</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Gizli faylları göstər</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Yeni &amp;qovluq</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Sütunu göstər: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Qovluq tapılmadı.
Qovluğun adının düzgün olduğunu yoxlayın.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fayl tapılmadı.
Faylın adının düzgün olduğunu yoxlayın.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ölçü</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Növ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Dəyişdirilmə tarixi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompüter</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Oldu</translation>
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
        <translation>Həmişə açıq</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Söndürülüb</translation>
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
        <translation>Qur’an %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Mətn kimi kopyala</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>%1 saytında oxu</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Hələ alimimiz tərəfindən yoxlanılmayıb · Süni intellektlə yazılmış mətn yoxdur</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Yazılışı yoxlayın və ya yeni axtarış edin.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nəticə yoxdur</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1” üçün nəticə yoxdur</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Ərəbcə: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Xatırlatmalar: hər şey qaydasındadır</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Xatırlatmalar: yoxlanılacaq %n şey</numerusform>
            <numerusform>Xatırlatmalar: yoxlanılacaq %n şey</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>İndicə yoxlanıldı.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Yoxlanıldı: %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Hər oyanışdan sonra yenidən yoxlayırıq.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Xatırlatmalar açıqdır</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Beş vaxt namazın hamısı üçün</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Beş vaxtdan %1 namaz üçün</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Xatırlatmalar söndürülüb</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Aşağıda namaz vaxtı xəbərdarlığını və ya ondan əvvəlki xatırlatmanı yandırın.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>%1 üçün vaxtlar</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Bu kompüterdə hesablanır; məkanınız heç vaxt bizə göndərilmir.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Məkan yoxdur</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Məkan olmadan nə namaz vaxtları, nə də xatırlatmalar olur.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Sistemə girişdə aç</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Mümkün deyil: proqramın yeri avtomatik başlatma qeydinə yazıla bilmir.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Sistemə girişdə açılır</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Xatırlatmalar yenidən başladıqdan sonra da işləyir.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Sistemə girişdə açılmır</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Yenidən başladıqdan sonra xatırlatmalar siz Kestrivalon-u açana qədər gözləyir.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Səs söndürülüb</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Xatırlatmalar kəsiyi səssiz açır.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Səs çıxışı yoxdur</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Bu kompüterdə hazırda səs çıxışı yoxdur, ona görə xatırlatmalar səssizdir.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Kompüterinizin səsi söndürülüb</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Xatırlatmaları kəsikdə görəcəksiniz, amma eşitməyəcəksiniz.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Qulaqlıq qoşulmayıb</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Səs yalnız qulaqlıqda səslənir, ona görə qulaqlıq qoşana qədər xatırlatmalar səssizdir.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Xatırlatmaları eşidəcəksiniz</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Qulaqlığınızda, %1% səviyyədə</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Sistem səs həcminin %1%-i ilə</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 dəq</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>Namaz vaxtında</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Namaz vaxtı kompüteriniz yuxu rejimində idisə, xatırlatma oyananda sakitcə göstərilir. Vaxt bitməzdən əvvəlki qeyd sakitdir və izləmə qeydlərində artıq qeyd etdiyiniz namazları ötürür.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Namaz vaxtında xəbərdar et</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Yenidən xatırlatma müddəti</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Namaz vaxtı bitməzdən əvvəl</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Söndürülüb</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Səs</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Masaüstünün media idarəetməsində iştirak edən pleyerlər fasilə verilir; yalnız Kestrivalon-un dayandırdıqları davam etdirilir.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Səs çalarkən musiqi pleyerlərini dayandır</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Zikrlər</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Günəş çıxmazdan və Məğribdən əvvəl kəsikdə səssiz sakit qeyd. Zikrləri açmaq üçün üzərinə klikləyin. Üzürlü günlərdə də davam edir.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Səhər və axşam zikrləri</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Sübh və Əsrdən sonra</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Dərhal</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Sünnə orucu</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Bazar və çərşənbə günləri axşam, Məğribdən yarım saat sonra kəsikdə səssiz sakit qeyd: sabah sünnə orucudur, niyyət edin və sahura qalxın. Ramazanda və bayramda yox. Üzürlü günlər onu dayandırır.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Bazar ertəsi və cümə axşamı orucu</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Cümə</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Cümə günü kəsik günün sünnələri ilə, hər biri öz hədisi ilə aşağı enir: hamısı günəş çıxandan yarım saat sonra; qüsl, təmiz paltar və Cümədən əvvəl tez getmək (cədvəli varsa məscidin vaxtı, yoxsa Zöhr); Məğribdən əvvəlki son saatda dua. Səs yoxdur; zəng və ya tam ekran tətbiq zamanı gözləyir. Üzürlü günlər Cümədən əvvəlki qeydi dayandırır.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Cümə sünnələri</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Səhər</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Cümədən əvvəl</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Nə qədər əvvəl</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Məğribdən əvvəlki son saat</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Təqvim</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Baxış kartı məşğul tədbir namazla üst-üstə düşəndə bunu bildirir, məsələn “Məşğul tədbir 12:00–13:00, Zöhr (12:15) ilə üst-üstə düşür”. Kestrivalon bugünkü tədbirləri bu kompüterdə yalnız bunun üçün oxuyur; heç nə saxlanmır və göndərilmir. Ekranınız paylaşıla bilər deyə, siz açmasanız başlıqlar gizli qalır.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Masaüstünün təqvim xidməti (Evolution Data Server) lazımdır, o isə quraşdırılmayıb.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Görüş namaz vaxtına düşəndə xəbərdar et</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Tədbir başlıqlarını göstər</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Vaxtında</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Gec</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Qəza</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Üzürlü</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Qılınmayıb</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Qeyd yoxdur</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Vaxt cədvəlləri (*.csv *.tsv *.txt);;Bütün fayllar (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Ümumi</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Xatırlatmalar</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Xəbərdarlıqlar və qeydlər</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Məkan</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Hesablama</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Məscid</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hicri və Ramazan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Məxfilik</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Haqqında</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Namaz vaxtları</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Kestrivalon ayarları</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>İşləyən səs serveri yoxdur.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Səs tapılmadı.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Səs serveri səsi səsləndirmədi.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Xatırlatma səsinin həcmi</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Səsi çal</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Səs həcmi</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 faiz</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Səs</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Yumşaq başlanğıc</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Azan kimi uzun səs 3 saniyə ərzində tədricən yüksəlir.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Səs yalnız qulaqlıqda</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Qulaqlıq olmadan kəsik səssizcə döyünür.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Zənglər zamanı səssiz</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Başqa tətbiq mikrofon və ya kameradan istifadə edərkən səs yoxdur. Heç nə yazılmır.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Namaz vaxtı fasilə ekranı</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Bütün ekranların üzərində sakit ekran namaza gedib-getməyəcəyinizi soruşur. Esc onu bağlayır. Zənglər zamanı heç vaxt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Önizləmə</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Həmişə tünd</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Masaüstü açıq rəngdə olanda da fasilə ekranı tünd qalır.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Saxlanmış ayarlar</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Saxlanmış ayarların bəziləri oxuna bilmədi.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Qalan hər şey yükləndi. Oxuna bilməyənlər bir nüsxədə saxlanılır, ona görə itmir.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Bəzi dəyişikliklər saxlanıla bilmədi.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon saxlaya bildikləri ilə işləməyə davam edir. Saxlanılmayan dəyişikliklər proqram bağlananda itir.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Bu ayarlar standart dəyərlərinə qayıtdı: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, “%2” açarı altında</translation>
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
        <translation>Saymaq üçün dairəyə klikləyin və ya Space düyməsini basın</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>İstənilən tətbiqdə %1</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Saymaq üçün istənilən tətbiqdə %1 basın.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayğac</translation>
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
        <translation>Təsbeh</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Say kəsikdə də görünür və tətbiqi bağladıqda qalır.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Dəyiş</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Namazdan sonra · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>İstiğfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Tamamlandı. Allah qəbul etsin.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Namazdan sonra</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Sübhanallah 33 · Əlhəmdulillah 33 · Allahu Əkbər 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>İstiğfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Əstəğfirullah, gündə 100 dəfə</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Öz sayınız</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Bir zikr, istədiyiniz qədər</translation>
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
        <translation>Növbəti: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Saymaq üçün istənilən yerə klikləyin</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>İstənilən yerə klikləyin və ya %1 basın</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Namaz vaxtlarını göstər</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Yenidən</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Təsbeh tamamlandı</translation>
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
        <translation>Sahurun sonu: %1 · %2 sonra</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>İftar: %1 · %2 sonra</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Vaxt cədvəli: %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Hənəfi əsri</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Standart əsr</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Məkanınızı təyin edin</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon namaz vaxtlarını bu kompüterdə hesablayır. Başlamaq üçün şəhərinizi seçin.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Bu gün namaz vaxtları yoxdur</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bu gün bu yer üçün vaxtları hesablamaq mümkün deyil. Ayarlarda başqa yüksək enlik qaydasını sınayın.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Məkanı Ayarlarda dəyişin</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Hesablama üsulunu Ayarlarda dəyişin</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları aç</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Proqram yeniləməsi</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 mövcuddur. Sizdəki versiya: %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Onun necə quraşdırılacağı səhifəsində izah olunur.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Səhifəni aç</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Ən son versiyadan istifadə edirsiniz.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 ən yeni versiyadır.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Yeniləmə yoxlanışı alınmadı.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 vaxtında</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 gec</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 qılınmayıb</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Bu həftə hələ qeyd yoxdur</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu həftə</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Üzürlü günlər</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Namaz xatırlatmaları və qeydlər dayanır; zikrlər və dualar davam edir.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Namaz xatırlatmalarını və qeydləri dayandırır.</translation>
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
        <translation>Dayandır</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>İftar duası</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 vaxtına %2 qalıb</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>%1 iqaməsinə %2 qalıb</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Sahurun bitməsinə %1 qalıb</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Səhər zikrləri vaxtıdır</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Axşam zikrləri vaxtıdır</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Ramazanın son on gecəsi</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Zikr vaxtıdır</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 vaxtının bitməsinə %2 qalıb</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Sabah bazar ertəsidir, sünnə orucu</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Sabah cümə axşamıdır, sünnə orucu</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Niyyət edin və sahura qalxın</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>bitir: %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Zikrləri aç</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>saat %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>%1 vaxtıdır</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>İftar · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>%1 əvvəl başladı · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Sonra · %1 dəq</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Növbəti namaz</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Kestrivalon-u aç</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Kestrivalon-dan çıx</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Yeniləmələri yoxla…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Redaktə</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Pəncərə</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Məkanınızı Ayarlarda təyin edin</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Namaz vaxtları əlçatan deyil</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Növbəti: %1, %2 sonra</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Məkan yoxdur</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Bu gün saat %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Sabah saat %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>Saat %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Şəhərinizi və ya qəsəbənizi axtarın</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Şəhər</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Hazırda axtarmaq mümkün deyil. Yerlər siyahısı oxuna bilmədi.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Hələ bu adda yer yoxdur. Yazmağa davam edin və ya axtarmaq üçün Enter düyməsini basın.</translation>
    </message>
</context>
</TS>
