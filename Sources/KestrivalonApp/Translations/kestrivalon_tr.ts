<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Geliştirme sürümü</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Hiçbir şey indirilmez veya kurulmaz: yeni bir sürüm yalnızca sayfasının bağlantısıyla birlikte gösterilir. Her duyuru imzalıdır ve uygulama imzayı denetler.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Emeği geçenler</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Namaz vakitleri, uygulamanın Kestrivalon için yayımlanmış astronomi verilerinden ve yöntemlerin kendi tanımlarından yazılmış kendi namaz vakti kitaplığıyla hesaplanır.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Güncellemeler uygulamanın kendi güncelleyicisiyle denetlenir; her duyurunun imzası libsodium ile doğrulanır, Telif Hakkı Frank Denis, ISC Lisansı.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Qt (LGPL 3), ICU (Unicode License), Niels Lohmann’ın JSON for Modern C++ kitaplığı (MIT License), Howard Hinnant’ın date kitaplığı (MIT License), GeoNames yer adlarıyla libgeonames (GPL 3; yer adları CC BY 4.0), PulseAudio’nun istemci kitaplığı, GLib ve Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) ve Khaled Hosny’nin Amiri Quran yazı tipi (SIL Open Font License 1.1) ile yapılmıştır.</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Kaynaklar ve lisanslar</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Tüm namaz vakitleri bu bilgisayarda hesaplanır. Konumunuz ve ayarlarınız bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>İçerik dosyaları yükleniyor.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Sünnetteki dualar sunnah.com’a bağlantı verir; uygulamaya hiçbir hadis metni kopyalanmaz. Her metin kaynağını belirtir. Yapay zekâyla yazılmış metin yoktur.</translation>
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
        <translation>Peygamber’in tavsiyesi; okunacak bir dua değil</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Tesbihe başla</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Yeniden başla</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Bugünlük tamam</translation>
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
        <translation>Kur’an %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Daha az göster</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>%1 ayetin tümünü göster</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Zikirler ve dualar</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Kur’an’dan zikirler, her biri onu tavsiye eden hadisle birlikte. Sayımlar her gün yeniden başlar.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Zikirler yüklenemedi</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Sünnetteki dualar hadislerinin Arapçasını gösterir. Çeviri, âlimimiz bir çeviriyi denetledikten sonra eklenecek; hadisin tamamı %1 sitesinde açılır.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>%1 günü namazları</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Zikirler ve dualar</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Duygulara göre Kur’an</translation>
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
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standart (Şâfiî, Mâlikî, Hanbelî)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanefî</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Müslüman Dünya Birliği</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Hilal Gözlem Komitesi</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Kuzey Amerika)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Mısır Genel Kurumu</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karaçi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Ümmü’l-Kurâ (Mekke)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Dubai</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Kuveyt</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Singapur / Malezya / Endonezya</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Tahran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Türkiye (Diyanet)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Özbekistan (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kazakistan (Müftülük)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kırgızistan (Müftülük)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malezya (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Ürdün (Evkaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Fas (Habous)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunus (Din İşleri)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Cezayir (Din İşleri)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah için standart 18° açı, yatsı için daha erken 17° açı.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Mevsimsel düzeltmelerle 18° açılar; Kuzey Amerika ve Birleşik Krallık için önerilir.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>15° açılarla ISNA yöntemi: daha geç sabah ve daha erken yatsı.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>19,5° ile erken sabah ve 17,5° ile biraz daha erken yatsı.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah ve yatsı için 18° açılarla genel olarak uygulanabilir bir yöntem.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah 18,5° ile, yatsı ise akşamdan sabit 90 dakika sonra.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>BAE’de kullanılır: 18,2° açılar ve bazı namazlar için küçük düzeltmeler.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Standart 18° ile sabah ve 17,5° ile biraz daha erken yatsı.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah 18° ile, yatsı akşamdan 90 dakika sonra; Ümmü’l-Kurâ gibi.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Singapur, Malezya ve Endonezya’da kullanılır: 20° ile erken sabah ve 18° ile yatsı.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Sabah 17,7°, yatsı 14° ile; akşam, güneş ufkun 4,5° altındayken.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Diyanet yönteminin bir yaklaşımı; Türkiye dışında daha az isabetli.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>muslim.uz takvimine uyar: sabah ve yatsı 15,5° ile, akşam gün batımından 4 dakika sonra.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Müftülüğün takvimine uyar: 15° açılar ve 3 dakika temkin (48° kuzeyinde 5).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Müftülüğün takvimine uyar: sabah 18°, yatsı 16° ile, akşam gün batımından 6 dakika sonra.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>JAKIM’in e-Solat takvimine uyar: 18° açılar (2020’den beri) ve 1–2 dakika temkin.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Evkaf Bakanlığının takvimine uyar: 18° açılar, güneş 7 dakika erken, akşam 7 dakika geç.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Habous Bakanlığının takvimine uyar: sabah 19°, yatsı 17° ile; öğle 5, akşam 4 dakika geç.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Din İşleri Bakanlığının takvimine uyar: 18° açılar; öğle 7, akşam 2 dakika geç.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Din İşleri Bakanlığının takvimine uyar: sabah 18°, yatsı 17° ile, akşam gün batımından 3 dakika sonra.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Dünya geneli</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Ülkeye göre</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 dk</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 dk</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 dk</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Bugün burada Sabah ve Yatsı vakitlerini güneş belirliyor; bu kural onları değiştirmez.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Bugün burada bu kural şu vakitleri belirliyor: %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Caminizin vakit çizelgesi (%1) kapsadığı günlerde vakitleri belirler, bu yüzden aşağıdaki yöntem yalnızca diğer günleri değiştirir. Hesaplamayı izlemek için Cami bölümünde çizelgeyi kapatın.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Hesaplama</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Yüksek enlem kuralı, yazın gökyüzünün yeterince kararmayabildiği Birleşik Krallık, Kanada ve Kuzey Avrupa gibi yerlerde önemlidir.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Yüksek enlemler</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Önerilen</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Önerilen ayarları kullan</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Düzeltmeler</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Yerel caminize uyması için bir vakti birkaç dakika öne veya geriye alın.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Düzeltmeleri sıfırla</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Namaz vakitleri hesaplanmıştır. Yerel caminizle karşılaştırın.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>%1 için</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Konumunuz için</translation>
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
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Bugün</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Not</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>İlgi gerekiyor</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Ses Ayarları…</translation>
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
        <translation>Vakit yok</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tesbih: %1, %2 / %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Konum belirleyin.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>%1 vaktinin çıkmasına %2 var</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Sahurun bitmesine %1 var</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>İftara %1 var</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Sıradaki namaz: %2 sonra %1</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Namaz vakitleri alınamıyor.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Konum belirle</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Kılındı</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 kaldı</translation>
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
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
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
        <translation>Cuma namazı</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Sünnet oruç</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>hilale bağlı</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Önümüzdeki haftalarda bir şey yok.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Yaklaşanlar</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Çeviri: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Çevirmenin notları</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Sabah ve akşam</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Namaz sonrası</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Uyumadan önce</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Günlük dualar</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Üzgün</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Kaygılı</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Minnettar</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Yalnız</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Öfkeli</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Umutlu</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Pişman</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Bunalmış</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Korkmuş</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Sabırsız</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Yolunu kaybetmiş</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Yorgun</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Mutlu</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Kıskanç</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Şüphe içinde</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>Yasta</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Para konusunda endişeli</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Kırgın</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Kalbinize hüzün çöktüğünde</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Endişe peşinizi bırakmadığında</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Nimetlerinizi sayarken</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Kendinizi yalnız hissettiğinizde</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Öfke kabardığında</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Allah’ın rahmetini umarak</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Yaptığınıza pişman olduğunuzda</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Her şey üst üste geldiğinde</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Korku içinizi sardığında</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Beklemek zor geldiğinde</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Hangi yöne gideceğinizi bilemediğinizde</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Yorgun düştüğünüzde</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Kalbiniz sevinçle dolduğunda</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Kendinizi başkalarıyla kıyasladığınızda</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>İmanınız zayıf düştüğünde</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Bir yakınınızı kaybettiğinizde</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Hastalandığınızda ya da acı çektiğinizde</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Rızkınız daraldığında</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Biri size haksızlık ettiğinde</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>İhlas, Felak ve Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Seyyidü’l-istiğfar</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Allah’ın adıyla ki O’nun adı anılınca hiçbir şey zarar veremez</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Allah’ı hamdiyle tesbih ederim</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Allah’tan başka ibadete layık ilah yoktur, O tektir</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Allah’ın eksiksiz kelimelerine sığınmak</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Allah’tan bağışlanma dilemek</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Selamdan sonra istiğfar ve selam duası</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Senin verdiğine engel olacak yoktur</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Sübhanallah, Elhamdülillah, Allahu ekber</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Âyetü’l-Kürsî</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Bakara sûresinin son iki âyeti</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Kendimi Sana teslim ettim</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>Senin adınla ölür ve dirilirim</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Uyanınca</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Yemekten önce</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Evden çıkarken</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Tuvalete girerken</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Camiye girerken</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Camiden çıkarken</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Hapşırınca</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Sıkıntı anında</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Kaygı ve üzüntüden Allah’a sığınmak</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>İstihare: Allah’tan hayırlısını dilemek</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Oruç size farz kılındı</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Ben yakınım</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Kadir sûresi</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Kadir gecesi duası</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>İftar ederken</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Sahura kalkın</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Sabah üç, akşam üç defa</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Sabah ve akşam</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Sabah yüz, akşam yüz defa</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Günde yüz defa</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Farz namazın selamından hemen sonra</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Her farz namazdan sonra</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>Her farz namazdan sonra 33, 33 ve 34 defa</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Yatağa girerken</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Gece</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Yatakta: avuçlara üfleyip okumak ve bedeni meshetmek, üç defa</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>Yatağa girerken 33, 33 ve 34 defa</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Abdestten sonra, sağ yanına uzanarak, uyumadan önceki son söz olarak</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Uyumak için uzanırken</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Uyanırken</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Yemekten evvel</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Evden dışarı çıkarken</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Girmeden önce</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Mescide girerken</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Mescitten çıkarken</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Hapşırınca ve cevap verirken</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>Sıkıntılı bir anda</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Kaygılı ya da üzgünken</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Bir karardan önce, iki rekât nafile namazdan sonra</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Son on gecede</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>İftardan sonra</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Tan ağarmadan önce</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Yunus’un balığın karnındaki duası</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Musa’nın duası: göğsümü genişlet</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Süleyman’ın şükür duası</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Zekeriya’nın duası: beni yalnız bırakma</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Şeytanların kışkırtmalarından Allah’a sığınmak</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Dünyada da ahirette de iyilik</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Âdem ile Havva’nın bağışlanma duası</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Tâlût’un ordusunun Câlût karşısındaki duası: üzerimize sabır yağdır</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Allah bana yeter</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Firavun’un sihirbazlarının iman ettikten sonraki duası: üzerimize sabır yağdır</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Ashâb-ı Kehf’in doğru yol duası</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Rabbimiz, bize gücümüzün yetmediği yükü yükleme</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Kalplerimizde kin bırakma</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Kalplerimizi eğriltme</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Musibet anında: Biz Allah’a aidiz ve O’na döneceğiz</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Eyyûb’un derdi içindeki duası</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Musa’nın duası: bana indireceğin her hayra muhtacım</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Firavun’un hanımının duası</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sünen-i Ebû Dâvûd</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahîh-i Buhârî</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Sahîh-i Müslim</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Bulûğu’l-Merâm</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Câmiu’t-Tirmizî</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sünen-i İbn Mâce</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>şimdi</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 dk</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>bir dakikadan az</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n dakika</numerusform>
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
        <translation>Allah her türlü eksiklikten münezzehtir</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Hamd Allah’a mahsustur</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah en büyüktür</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Allah’tan bağışlanma dilerim</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Dahili ekran</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Ana ekran</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Etkin ekranı izle</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Sessiz nabız</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Sesi çal</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>%1 vaktinde sesi çal</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Yalnızca vaktinde</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 dk önce</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Her namaz</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Önce hatırlatma, vaktinde ses</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Tüm namazlar</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Tüm namazlar için ses</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Farklı sesler</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>%1 öncesi hatırlatma</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>%1 vaktinde ses</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Hatırlatma yok</translation>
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
        <translation>bu ekranı her zaman kapatır</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape bu ekranı her zaman kapatır</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tesbih</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Zikirler</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Uygulamayı aç</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bugün bu yer için namaz vakitleri hesaplanamıyor. Ayarlar’da başka bir yüksek enlem kuralı deneyin.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Kılındı</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Güncelleme bilgisi doğrulanamadı.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Güncelleme bilgisi okunamadı.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Güncelleme sunucusunun yanıt vermesi çok uzun sürdü.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Bu kurulum ağa erişemiyor: bir parçası eksik.</translation>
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
        <translation>Bağlam</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Nasıl hissediyorsunuz?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Bir duygu seçin ve onunla ilgili ayetleri sabit bir sırayla okuyun.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Ayetler yüklenemedi</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Ya da kendi sözlerinizle söyleyin, örn. “sınavlar için endişeliyim”</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Bu sözlere uyan bir duygu bulunamadı. Aşağıdan birini seçin.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>En yakın</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Yukarıdan nasıl hissettiğinizi seçin. Ayetler birer birer gelir, böylece yavaşça okuyabilirsiniz.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Sonraki ayet</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Bağlamında oku</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Bölümü %1 sitesinde açar</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Bu duygu için henüz ayet yok.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Bu sette</translation>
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
        <translation>Gusül</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Buhârî 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>En güzel elbiseniz ve güzel koku</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Ebû Dâvûd 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Camiye erken gidin</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Buhârî 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Hutbeyi sessizce dinleyin</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Buhârî 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Kehf Suresi’ni okuyun</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mişkât 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Peygamber’e bolca salavat getirin</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Ebû Dâvûd 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>İkindiden sonraki son saatte dua edin</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Ebû Dâvûd 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Bugün Cuma</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Cumaya hazırlık</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Cumanın son saati</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 saati: %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Cuma saati: %1</translation>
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
        <translation>Sistemle aynı</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Yeni dil yeniden başlatmadan sonra görünür.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Uygulamanın bu kopyası için ayarlanamıyor</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Bu ayar değiştirilemedi: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>%1 tuşlarını başka bir uygulama kullanıyor. Başka tuşlar seçin.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tesbih</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Başka bir uygulamada çalışırken bu tuşlar bir tesbih tanesi sayar. Süren bir tesbih yoksa ilk basış çentikte namaz sonrası tesbihatı açar.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Her uygulamadan say</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Kurulumu yeniden çalıştır…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Genel klavye kısayolları bu masaüstünde kullanılamıyor.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 bu masaüstünde ayarlanamadı. Başka tuşlar seçin.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>konum hizmeti durdu</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>zamanında konum gelmedi</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>konum hizmeti bir hata bildirdi</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Gecenin ortası</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Gecenin yedide biri</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Alacakaranlık açısı</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1 %2 %3 H.</translation>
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
        <translation>Sabah vaktinde</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>Sabah vaktinden %1 dk önce</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 dk önce</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Hicri tarih</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Tarih Ümmülkura takvimine göredir. Yerel hilal gözlemi bir iki gün farklı olabilir; eşitlemek için kaydırmayı kullanın.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Gün kaydırma</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Yeni hicri gün akşam vaktinde başlar</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Ramazan’da çentik gündüz iftara, gece sahurun bitişine geri sayar. Otomatik, yukarıdaki hicri tarihi izler; bu yüzden kaydırma Ramazan’ın ilk gününü de kaydırır. Sahurun ne zaman bittiğini yerel caminize sorun. Son on gecenin notu yatsıdan sonra sessizce gelir ve Ramazan zikirlerini açar.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Ramazan modu</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Sahurun bitişi</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Sahur hatırlatması</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Son on gecede bir not</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Sahurun bitişi</translation>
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
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Pazartesi orucu</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Perşembe orucu</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Beyaz günler başlıyor</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramazan %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Ramazan Bayramı</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Arefe Günü</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Kurban Bayramı</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Hicri Yılbaşı %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Aşure Günü</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Programın konumu bir otomatik başlatma kaydına yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Ses</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Konumunuz alınamadı (%1). Şehrinizi veya koordinatlarınızı elle girin.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Konum erişimi kapalı. Masaüstünüzün gizlilik ayarlarından konum hizmetlerini açın veya şehrinizi elle girin.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Konumunuz alınamadı. Şehrinizi veya koordinatlarınızı elle girin.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Yer bulunamadı. Yazımı kontrol edin veya koordinatları elle girin.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Lütfen bekleyin, bir konum isteği zaten sürüyor.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Şu anki konumumu kullan</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Konumunuz alınıyor…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Konum ayarlandı: %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Bir saat dilimi seçin.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Ülke kodu iki harflidir, örneğin GB, US veya UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Şu anki konum</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Otomatik bul</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Konum izni isteğe bağlıdır. Şehir araması ve yer adları bu bilgisayardaki bir yer listesini kullanır; hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Elle gir</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>örn. London, United Kingdom</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>örn. 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>örn. -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Ülke kodu</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>isteğe bağlı, örn. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Konumu kaydet</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Henüz konum yok. Namaz vakitleri için konumunuz gerekir.</translation>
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
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Konum kaydedildi.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Enlem −90 ile 90 arasında bir sayı olmalıdır.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Boylam −180 ile 180 arasında bir sayı olmalıdır.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Enlem −90…90 arasındadır (kuzey pozitiftir). Boylam −180…180 arasındadır (doğu pozitiftir).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 vaktine %2 var</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Henüz konum yok. Namaz vakitleri için konumunuz gerekir.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Konum izni isteğe bağlıdır. Şehir araması ve yer adları bu bilgisayardaki bir yer listesini kullanır; hiçbir şey gönderilmez.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Vaktinde</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Geç</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Kaza</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Özürlü</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Kılınmadı</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>İşaret yok</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Cami vakit çizelgesi</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Her gün için bir satır ve şu sütunları içeren bir CSV dosyası: Date, Fajr, Sunrise (isteğe bağlı), Dhuhr, Asr, Maghrib, Isha. “Fajr Iqamah” veya “Zuhr Jamaat” gibi kamet sütunları ve bir “Jumuah” sütunu da okunur. Tarihler 2026-11-19 veya 19/11/2026 gibi; saatler 05:53, 1:00 veya 5:05 PM gibi. Bir elektronik tabloda sayfayı CSV olarak kaydedin veya dışa aktarın.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Cemaatinizle kılın: caminizin vakit çizelgesini içe aktarın, çentik ve hatırlatmalar onun vakitlerini izlesin.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>CSV dosyası içe aktar…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Tablo yapıştır</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Çizelge</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Çizelgenin kapsamadığı günlerde hesaplama kullanılır. Dosya bu bilgisayarda kalır.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Caminin vakitlerini kullan</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Cami</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Kapsam</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Kametten önce hatırlat</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Bugün bu çizelgede yok, bu yüzden bugünün vakitleri hesaplanıyor.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Hesaplama yöntemi: %1. Pozitif fark, caminin daha geç olduğu anlamına gelir.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Bu çizelgede bugün için satır yok.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Namaz</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Cami</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Kamet</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Hesaplanan</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Başka bir dosya içe aktar…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Çizelgeyi kaldır</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Panoda metin yok. Önce tabloyu başlık satırıyla birlikte elektronik tablonuzdan kopyalayın.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Camim</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Bu dosya okunamıyor: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Cami vakit çizelgesi kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Namaz vakitleri hesaplamaya döner. Dosyayı istediğiniz zaman yeniden içe aktarabilirsiniz.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Çizelge kaldırıldı; vakitler yeniden hesaplanıyor.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Bu dosya metin olarak okunamıyor. Elektronik tablonuzdan CSV olarak dışa aktarın.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Bu dosya bir vakit çizelgesi için çok büyük. Elektronik tablonuzdan yalnızca çizelgeyi CSV olarak dışa aktarın.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Hiçbir satır okunamadı. Tarihleri (2026-11-19 veya 19/11/2026) ve saatleri (05:53) kontrol edin.</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Eksik sütunlar: %1. İlk satırda sütun adları olmalıdır: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%n gün içe aktarıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n satır okunamadı ve atlandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Gün yok</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>aynı</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 dk</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 dk</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>İlk hutbe</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>İkinci hutbe</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Hutbe %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Caminizin vakit çizelgesini seçin (CSV dosyası)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Kopyalanan metin bir vakit çizelgesi için çok büyük. Yalnızca çizelgeyi başlık satırıyla birlikte kopyalayın.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Bu çizelgede %n gün var; saklanabilecek %1 günden fazla. Bir bölümünü, örneğin bir yılı içe aktarın.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Çizelge kaydedilemedi, bu yüzden içe aktarılmadı. Vakitler olduğu gibi kalıyor.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Çizelge kaydedilemedi. Şu anda kullanılıyor, ancak Kestrivalon kapanınca kaybolacak.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>İmleci bir an çentiğin üzerinde tutun. Sürüklerken değil.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Çentiğe tıklayınca açılır.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Yumuşakça açılıp kapanır; masaüstü ayarlarında animasyonlar kapalıysa hemen.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Çentik hemen açılıp kapanır.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Videoların ve tam ekran uygulamaların üzerinde gizlenir. Namaz vakti uyarıları yine görünür.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Videoların ve tam ekran uygulamaların üzerinde görünür kalır.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Yalnızca bir nokta ve kalan süre; böylece üst çubuğun simgeleri yerini korur.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Şu anki namaz ve ondan kalan süre.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Çentiği aç</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Üzerine gelince</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Tıklayınca</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Sakin</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Hangi ekran</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Çentiğin göründüğü yer. Ekranların kendi çentiği yoktur: çentik ekranın üstüne çizilir.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Tam ekran uygulamaların üzerinde</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Ekran paylaşılırken gizle</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Çentiğin yanında</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Göze çarpmayan adlar</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Namaz adları yerine: Şafak, Öğlen, İkindi vakti, Gün batımı, Gece.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Çentikte ses ve parlaklık</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Ses veya parlaklık tuşlarına bastığınızda düzey çentikte görünür.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Bu masaüstünde ekran paylaşımı çentiği her zaman içerir.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Adım %1 / %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Hesaplama</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Hatırlatmalar</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Kurulumu atla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Nerede namaz kılıyorsunuz?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Bu bilgisayarda namaz vakitlerini hesaplamak için kullanılır. Bize asla gönderilmez; şehir düzeyi yeterlidir.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Vakitler nasıl hesaplansın?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Ülkeniz için yaygın ayarları seçtik. Caminiz farklıysa bunları burada değiştirin ya da vakit çizelgesini daha sonra Ayarlar → Cami bölümünden içe aktarın.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Size nasıl hatırlatalım?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Namaz vaktinde çentikte nazik bir uyarı. Görüşmelerde sessiz; isterseniz yalnızca kulaklıkta.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Namaz vaktinde uyar</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Görüşmelerde sessiz</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Başka bir uygulama mikrofonu veya kamerayı kullanırken ses yok. Hiçbir şey kaydedilmez.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Ses yalnızca kulaklıkta</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Kulaklık yoksa çentik sessizce yanıp söner.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Bismillâh</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Namaz vakitlerini çentikte görmek için Ayarlar’dan konumunuzu ekleyin.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Acele yok. Bundan sonra her namaz vaktinde yanınızdayız.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Namaz vakitleriniz çentikte. Göz atmak için üzerine gelin, açmak için tıklayın.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Kestrivalon’a hoş geldiniz</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rekâtlar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sünnet</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>sünnet</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>farz</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>vitir</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Gusül</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Kehf Suresi</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Erken gitmek</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Namaz uykudan hayırlıdır</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Haydin namaza</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Haydin kurtuluşa</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Namazlara ve orta namaza devam edin · Bakara 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Namazlarında huşû içinde olan müminler kurtuluşa ermiştir · Mü’minûn 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Allah’ı anmaya koşun · Cuma 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Susuzluk gitti, damarlar ıslandı, ecir de inşallah sabit oldu · Ebû Dâvûd 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Kim bir namazı unutur veya uyuyup kaçırırsa, hatırladığında onu kılsın · Müslim 684</translation>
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
        <translation>Hutbe saati: %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>İftar</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Vakti geçti, ama hâlâ kılabilirsiniz.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Vakit geldi.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Cuma namazı vakti.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Güneş battı. Orucunuzu açın.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Namaz vakti, güneş doğmadan önce.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Namaz vakti. Birkaç dakikalığına masanızdan kalkın.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Namaz vakti. Orta namaz: ona devam edin.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Namaz vakti. Güneş battı.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Namaz vakti. Günün son namazı.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Yemeğinizi yediniz; şimdi %1 namazı vakti.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Hatırlatılmak istediniz. Hâlâ vakit var.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>%1 vaktinin çıkışı: %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>Kılmak için %1</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>Akşamı kılmak için %1 · önce orucunuzu açın</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>Kılmak için %1 · imkânınız varsa önce iki rekât sünnet</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>Kılmak için %1 · günün en kısa vakti</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>Kılmak için %1 · ardından vitir</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>%1 için son hatırlatma</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Bitiş: %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>%1 dk sonra hatırlat</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Kıldım</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Şimdi kılacağım</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Vaktinde kıldım</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Şimdi çıkıyorum</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Orucumu açıyorum</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Namaza gidiyorum</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Şimdi gidiyorum</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Hayırlı iftarlar</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Hayırlı Cumalar</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Acele etmeyin</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Bu bir önizleme, bu yüzden hiçbir şey ayarlanmadı.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Bilgisayarınıza döndüğünüzde %1 için soracağız.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>%1 için hatırlatma saati: %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Bu ekran birazdan kapanacak.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Hatırlatma saati: %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Bu bir önizleme, bu yüzden hatırlatma kurulmadı. Bu ekran birazdan kapanacak.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>%1 vaktinin çıkışı: %2. Bu ekran birazdan kapanacak.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Kılındı olarak işaretlendi</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Bu bir önizleme, bu yüzden hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 takibinize kaydedildi, yalnızca bu bilgisayarda.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Namaz sonrası tesbihat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Önizleme · hiçbir şey kaydedilmez</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 vaktinin çıkmasına %2 var</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Sıradaki namaz: %2 sonra %1, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Kılındı</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 kılındı olarak işaretle</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bugün bu yer için namaz vakitleri hesaplanamıyor. Ayarlar’da başka bir yüksek enlem kuralı deneyin.</translation>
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
        <translation>Sıradaki: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 vaktine</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>sa</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>dk</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Güneşin doğuşu: %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Şimdi %1, bitiş: %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Şimdi %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Sıradaki namaz: %2 sonra %1</translation>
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
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Şafak</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Öğlen</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>İkindi vakti</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Gün batımı</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Gece</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Kılındı olarak işaretlendi</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Namaz sonrası tesbihat?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Tesbihe başla</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>%1 namazını kıldınız mı?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Kıldım</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Henüz değil</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Kılmadım</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 / %2 işaretlendi</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>“%1” %2, %3 (%4) ile çakışıyor</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Meşgul bir etkinlik %1, %2 (%3) ile çakışıyor</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Yüksek enlem kuralıyla belirlendi: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Yüksek enlem kuralıyla belirlendi, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Namaz sonrası tesbihat</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Kıldım</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 kılındı olarak işaretle</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Burada, yılın bu döneminde %1 vakti yalnızca güneşin açısıyla değil, yüksek enlem kuralıyla (%2) belirlenir. Kuralı Ayarlar → Hesaplama bölümünden değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Burada, yılın bu döneminde %1 vakitleri yalnızca güneşin açısıyla değil, yüksek enlem kuralıyla (%2) belirlenir. Kuralı Ayarlar → Hesaplama bölümünden değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Sıradaki</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>kamet %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Bu bilgisayarda hesaplandı. Vakitleri caminizle karşılaştırın veya [vakit çizelgesini kullanın](kestrivalon-settings:mosque).</translation>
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
        <translation>Masaüstünüzün konum hizmeti (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>İzin verirseniz şu anki konumunuz. Masaüstü, ayarlandığı gibi bunu bir ağ hizmetine sorabilir. Vakitler sonra bu bilgisayarda hesaplanır.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Yalnızca Ayarlar’da şu anki konumunuzu kullandığınızda.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — güncelleme denetimi (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Daha yeni bir sürüm olup olmadığını sorar. Yalnızca uygulamanın adını ve sürümünü gönderir, sizinle ilgili hiçbir şey göndermez.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Otomatik denetime izin verirseniz günde bir kez ve Güncellemeleri Denetle’yi seçtiğinizde.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Bu bilgisayarda kalır</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Konumunuz</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Bu bilgisayarda namaz vakitlerini hesaplamak için kullanılır. Bize asla gönderilmez; şehir düzeyi yeterlidir.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Şehir araması ve yer adları</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Bu bilgisayarda kurulu bir yer listesinde bulunur. Yazdığınız hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Namaz işaretleri, tesbih ve ayarlar</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Yalnızca bu bilgisayarda kaydedilir. Hesap yok, eşitleme yok.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Caminizin vakit çizelgesi</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Dosyanızdan okunur ve bu bilgisayarda tutulur.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Uygulamanın kurduğu her bağlantı</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Başka hiçbir şey</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Analiz yok, çökme raporlayıcı yok, reklam SDK’sı yok</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Buna güvenmeniz gerekmez: OpenSnitch gibi bir uygulama güvenlik duvarı, bir uygulamanın kurduğu her bağlantıyı gösterir.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Dosya &amp;adı:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri git</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>İleri git</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Üst klasör</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Üst klasöre git</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Yeni bir klasör oluştur</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste görünümü</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Liste görünümüne geç</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ayrıntılı görünüm</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Ayrıntılı görünüme geç</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Yerler ve yer imleri listesi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Son yerler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden adlandır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Yeni &amp;klasör</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Sütunu göster: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Klasör bulunamadı.
Klasör adının doğru olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Dosya bulunamadı.
Dosya adının doğru olduğunu denetleyin.</translation>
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
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Her zaman açık</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Kapalı</translation>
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
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Metin olarak kopyala</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>%1 sitesinde oku</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Henüz âlimimiz tarafından incelenmedi · Yapay zekâyla yazılmış metin yok</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Yazımı kontrol edin veya yeni bir arama deneyin.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Sonuç Yok</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1” için Sonuç Yok</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Arapça: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Hatırlatmalar: her şey hazır</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Hatırlatmalar: kontrol edilecek %n şey</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Az önce denetlendi.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Denetlendi: %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Her uyanıştan sonra yeniden denetliyoruz.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Hatırlatmalar açık</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Beş vakit namazın tümü için</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Beş vakitten %1 tanesi için</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Hatırlatmalar kapalı</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Aşağıdan namaz vaktindeki uyarıyı veya öncesindeki bir hatırlatmayı açın.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>%1 için vakitler</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Bu bilgisayarda hesaplanır; konumunuz bize asla gönderilmez.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Konum yok</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Konum olmadan ne namaz vakti ne de hatırlatma olur.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Kullanılamıyor: programın konumu bir otomatik başlatma kaydına yazılamıyor.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Oturum açılınca başlar</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Hatırlatmalar yeniden başlatmadan sonra da çalışır.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Oturum açılınca başlamaz</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Yeniden başlatmadan sonra hatırlatmalar, siz Kestrivalon’u açana kadar bekler.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Hatırlatmalar çentiği sessizce açar.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Ses çıkışı yok</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Bu bilgisayarın şu anda ses çıkışı yok, bu yüzden hatırlatmalar sessiz.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Bilgisayarınızın sesi kapalı</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Hatırlatmaları çentikte göreceksiniz ama duymayacaksınız.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Bağlı kulaklık yok</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Ses yalnızca kulaklıkta çalar, bu yüzden kulaklık bağlayana kadar hatırlatmalar sessizdir.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Hatırlatmaları duyacaksınız</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Kulaklığınızda, yüzde %1 ses düzeyinde</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Sistem ses düzeyinin yüzde %1 oranında</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>Namaz vaktinde</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Namaz vaktinde bilgisayarınız uykudaysa hatırlatma uyandığında sessizce gösterilir. Vakit çıkmadan önceki not sessizdir ve takipte zaten işaretlediğiniz namazları atlar.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Namaz vaktinde uyar</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Yeniden hatırlatma süresi</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Namaz vakti çıkmadan önce</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Masaüstünün medya denetimlerine katılan oynatıcılar duraklatılır; yalnızca Kestrivalon’un duraklattıkları sürdürülür.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Ses çalarken müzik oynatıcıları duraklat</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Zikirler</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Güneş doğmadan ve akşamdan önce çentikte sessiz bir not. Zikirleri açmak için tıklayın. Özürlü günlerde de sürer.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Sabah ve akşam zikirleri</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Sabah ve ikindiden sonra</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Hemen</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Sünnet oruç</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Pazar ve çarşamba akşamları, akşam ezanından yarım saat sonra çentikte sessiz bir not: yarın sünnet oruç günü, niyetinizi edin ve sahura kalkın. Ramazan’da ve bayramda değil. Özürlü günlerde durur.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Pazartesi ve perşembe orucu</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Cuma günü çentik, günün sünnetleriyle, her biri hadisiyle birlikte aşağı iner: hepsi güneş doğduktan yarım saat sonra; gusül, temiz elbise ve cumadan önce erken gitmek (çizelgesi varsa caminin saati, yoksa öğle); akşamdan önceki son saatte dua. Ses yok; görüşme veya tam ekran uygulama sırasında bekler. Özürlü günlerde cuma öncesi not durur.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Cuma sünnetleri</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Sabah</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Cumadan önce</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Ne kadar önce</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Akşamdan önceki son saat</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Göz atma kartı, meşgul bir etkinlik bir namazla çakıştığında bunu söyler; örneğin “Meşgul bir etkinlik 12:00–13:00, Öğle (12:15) ile çakışıyor”. Kestrivalon bugünün etkinliklerini bu bilgisayarda yalnızca bunun için okur; hiçbir şey saklanmaz veya gönderilmez. Ekranınız paylaşılıyor olabilir diye, siz açmadıkça başlıklar gizli kalır.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Masaüstünün takvim hizmeti (Evolution Data Server) gerekir; bu hizmet kurulu değil.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Bir toplantı namaz vaktine denk gelirse uyar</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Etkinlik başlıklarını göster</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Vaktinde</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Geç</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Kaza</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Özürlü</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Kılınmadı</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>İşaret yok</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Vakit çizelgeleri (*.csv *.tsv *.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>İptal</translation>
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
        <translation>Genel</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Çentik</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Hatırlatmalar</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Uyarılar ve notlar</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Hesaplama</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Cami</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hicri ve Ramazan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Hakkında</translation>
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
        <translation>Namaz vakitleri</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Kestrivalon Ayarları</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Çalışan bir ses sunucusu yok.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Ses bulunamadı.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Ses sunucusu sesi çalmadı.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Hatırlatma ses düzeyi</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Sesi çal</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>yüzde %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Yumuşak başlangıç</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Ezan gibi uzun bir ses 3 saniyede yavaşça yükselir.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Ses yalnızca kulaklıkta</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Kulaklık yoksa çentik sessizce yanıp söner.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Görüşmelerde sessiz</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Başka bir uygulama mikrofonu veya kamerayı kullanırken ses yok. Hiçbir şey kaydedilmez.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Namaz vaktinde mola ekranı</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Her ekranın üzerinde sakin bir ekran namaza gidip gitmediğinizi sorar. Esc onu kapatır. Görüşmeler sırasında asla.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Her zaman koyu</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Masaüstü açık renkliyken de mola ekranı koyu kalır.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Kayıtlı Ayarlar</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Kayıtlı ayarların bir kısmı okunamadı.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Geri kalan her şey yüklendi. Okunamayanlar bir kopyada saklanıyor, yani kaybolmadı.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Bazı değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon kaydedebildikleriyle çalışmaya devam ediyor. Kaydedilemeyen değişiklikler uygulama kapanınca kaybolur.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Bu ayarlar varsayılan değerlerine döndü: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, “%2” anahtarı altında</translation>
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
        <translation>Saymak için daireye tıklayın veya Space tuşuna basın</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>Her uygulamada %1</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Saymak için herhangi bir uygulamada %1 tuşlarına basın.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayaç</translation>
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
        <translation>Tesbih</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Sayı çentikte de görünür ve uygulamayı kapattığınızda korunur.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Namaz sonrası · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>İstiğfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Tamamlandı. Allah kabul etsin.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Namaz sonrası</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Sübhanallah 33 · Elhamdülillah 33 · Allahu ekber 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>İstiğfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Estağfirullah, günde 100 kez</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Kendi sayınız</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Tek bir zikir, dilediğiniz kadar</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Zikir</translation>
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
        <translation>Sıradaki: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Saymak için herhangi bir yere tıklayın</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Herhangi bir yere tıklayın veya %1 tuşlarına basın</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Namaz vakitlerini göster</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Yeniden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tesbih tamamlandı</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n zikir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Sahurun bitişi: %1 · %2 sonra</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>İftar: %1 · %2 sonra</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Vakit çizelgesi: %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Hanefî ikindi</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Standart ikindi</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Konumunuzu belirleyin</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon namaz vakitlerini bu bilgisayarda hesaplar. Başlamak için şehrinizi seçin.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Bugün namaz vakti yok</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Bugün bu yer için vakitler hesaplanamıyor. Ayarlar’da başka bir yüksek enlem kuralı deneyin.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Konumu Ayarlar’dan değiştirin</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Hesaplama yöntemini Ayarlar’dan değiştirin</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Yazılım Güncellemesi</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 kullanıma sunuldu. Sizdeki sürüm %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Nasıl kurulacağı sayfasında anlatılıyor.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Sayfayı Aç</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonra</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Güncelsiniz.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 en yeni sürüm.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Güncelleme denetimi başarısız oldu.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 vaktinde</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 geç</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 kılınmadı</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Bu hafta henüz işaret yok</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Özürlü günler</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Namaz hatırlatmaları ve işaretler durur; zikirler ve dualar sürer.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Namaz hatırlatmalarını ve işaretleri durdurur.</translation>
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
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>İftar duası</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 vaktine %2 var</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>%1 kametine %2 var</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Sahurun bitmesine %1 var</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Sabah zikirleri vakti</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Akşam zikirleri vakti</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Ramazan’ın son on gecesi</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Zikir vakti</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 vaktinin çıkmasına %2 var</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Yarın pazartesi, sünnet oruç</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Yarın perşembe, sünnet oruç</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Niyetinizi edin ve sahura kalkın</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>bitiş: %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Zikirleri aç</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>saat %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>%1 vakti geldi</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>İftar · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>%1 önce başladı · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Sonra · %1 dk</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Sıradaki namaz</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Kestrivalon’u Aç</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Kestrivalon’dan Çık</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Pencere</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Konumunuzu Ayarlar’dan belirleyin</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Namaz vakitleri alınamıyor</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Sıradaki: %2 sonra %1</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Konum yok</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Bugün saat %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Yarın saat %1</translation>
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
        <translation>Şehrinizi veya kasabanızı arayın</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Şu anda arama yapılamıyor. Yer listesi okunamadı.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Henüz bu adla bir yer yok. Yazmaya devam edin veya aramak için Enter’a basın.</translation>
    </message>
</context>
</TS>
