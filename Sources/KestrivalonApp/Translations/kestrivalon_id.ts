<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Versi pengembangan</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Tidak ada yang diunduh atau dipasang: versi yang lebih baru hanya ditampilkan, dengan tautan ke halamannya. Setiap pengumuman ditandatangani, dan aplikasi memeriksa tanda tangannya.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Periksa pembaruan secara otomatis</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Waktu salat dihitung oleh pustaka waktu salat milik aplikasi sendiri, yang ditulis untuk Kestrivalon berdasarkan astronomi yang telah diterbitkan dan definisi metode-metode itu sendiri.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Pembaruan diperiksa oleh pembaru milik aplikasi sendiri; tanda tangan setiap pengumuman diverifikasi dengan libsodium, Hak Cipta Frank Denis, Lisensi ISC.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Dibuat dengan Qt (LGPL 3), ICU (Lisensi Unicode), JSON for Modern C++ karya Niels Lohmann (Lisensi MIT), pustaka date karya Howard Hinnant (Lisensi MIT), libgeonames (GPL 3) dengan nama tempat dari GeoNames (CC BY 4.0), pustaka klien PulseAudio, GLib dan Evolution Data Server (LGPL 2.1), XCB (Lisensi MIT), Bootstrap Icons (Lisensi MIT) serta huruf Amiri Quran karya Khaled Hosny (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Sumber &amp; lisensi</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Privasi</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Semua waktu salat dihitung di komputer ini. Lokasi dan pengaturan Anda tetap di komputer ini.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>File konten sedang dimuat.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Doa dari Sunah ditautkan ke sunnah.com; tidak ada teks hadis yang disalin ke aplikasi. Setiap teks menyebutkan sumbernya. Tidak ada teks yang ditulis AI.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Hitung</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Petunjuk Nabi, bukan doa untuk dibaca</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Mulai tasbih</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Mulai lagi</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Selesai untuk hari ini</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>QS %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Hapus dari favorit</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Tambahkan ke favorit</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Tampilkan lebih sedikit</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Tampilkan semua %1 ayat</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Zikir &amp; doa</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Zikir dari Al-Qur’an, masing-masing dengan hadis yang menganjurkannya. Hitungan dimulai lagi setiap hari.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Zikir tidak dapat dimuat</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Doa dari Sunah menampilkan teks Arab hadisnya. Terjemahannya menyusul setelah diperiksa oleh ulama kami; hadis lengkapnya dibuka di %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Dipilih</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>Salat hari %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Zikir &amp; doa</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Al-Qur’an sesuai perasaan</translation>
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
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standar (Syafi&apos;i, Maliki, Hanbali)</translation>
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
        <translation>Liga Muslim Dunia</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Komite Pengamatan Hilal</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Amerika Utara)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Otoritas Umum Mesir</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karachi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Ummul Qura (Makkah)</translation>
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
        <translation>Singapura / Malaysia / Indonesia</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Teheran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Turki (Diyanet)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Uzbekistan (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kazakhstan (Kemuftian)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kirgizstan (Kemuftian)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malaysia (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Yordania (Awqaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Maroko (Habous)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunisia (Urusan Agama)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Aljazair (Urusan Agama)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Sudut Subuh standar 18° dan sudut Isya lebih awal 17°.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Sudut 18° dengan penyesuaian musiman; dianjurkan untuk Amerika Utara dan Inggris.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Metode ISNA dengan sudut 15°: Subuh lebih lambat dan Isya lebih awal.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Subuh awal pada 19,5° dan Isya sedikit lebih awal pada 17,5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Metode yang berlaku umum dengan sudut 18° untuk Subuh dan Isya.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Subuh pada 18,5° dan Isya tetap 90 menit setelah Magrib.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>Digunakan di UEA: sudut 18,2° ditambah sedikit penyesuaian untuk beberapa salat.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Subuh standar pada 18° dan Isya sedikit lebih awal pada 17,5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Subuh pada 18° dan Isya 90 menit setelah Magrib, seperti Ummul Qura.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Digunakan di Singapura, Malaysia, dan Indonesia: Subuh awal pada 20° dan Isya pada 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Subuh pada 17,7°, Isya pada 14°, dan Magrib saat matahari 4,5° di bawah ufuk.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Perkiraan metode Diyanet; kurang akurat di luar Turki.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal muslim.uz: Subuh dan Isya pada 15,5°, Magrib 4 menit setelah matahari terbenam.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal Kemuftian: sudut 15° dan ihtiyat 3 menit (5 di utara 48°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal Kemuftian: Subuh pada 18°, Isya pada 16°, Magrib 6 menit setelah matahari terbenam.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal e-Solat JAKIM: sudut 18° (sejak 2020) dan ihtiyat 1–2 menit.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal Kementerian Awqaf: sudut 18°, terbit 7 menit lebih awal, Magrib 7 menit lebih lambat.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal Kementerian Habous: Subuh pada 19°, Isya pada 17°, Zuhur 5 dan Magrib 4 menit lebih lambat.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal Kementerian Urusan Agama: sudut 18°, Zuhur 7 dan Magrib 2 menit lebih lambat.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Sesuai jadwal Kementerian Urusan Agama: Subuh pada 18°, Isya pada 17°, Magrib 3 menit setelah matahari terbenam.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Seluruh dunia</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Menurut negara</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 mnt</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 mnt</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 mnt</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Hari ini di sini matahari menentukan Subuh dan Isya; aturan ini tidak mengubahnya.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Hari ini di sini aturan ini menentukan %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Jadwal masjid Anda, %1, menentukan waktu pada hari-hari yang dicakupnya, jadi metode di bawah hanya mengubah hari-hari lainnya. Untuk mengikuti perhitungan, matikan jadwal di Masjid.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Perhitungan</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Aturan lintang tinggi penting di tempat seperti Inggris, Kanada, dan Eropa Utara, tempat langit mungkin tidak cukup gelap di musim panas.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Metode</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Asar</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Lintang tinggi</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Disarankan</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Gunakan pengaturan yang disarankan</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Penyesuaian</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Majukan atau mundurkan waktu beberapa menit agar sesuai dengan masjid setempat.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Atur ulang penyesuaian</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Waktu salat hasil perhitungan. Periksa dengan masjid setempat.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Untuk %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Untuk lokasi Anda</translation>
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
        <translation>Metode</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Hari ini</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Baik</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Perlu perhatian</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Nyalakan</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Pengaturan Suara…</translation>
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
        <translation>Berbuka</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Tak ada waktu</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tasbih: %1, %2 dari %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Atur lokasi.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>Waktu %1 berakhir dalam %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Sahur berakhir dalam %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Berbuka dalam %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Salat berikutnya: %1 dalam %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Waktu salat tidak tersedia.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Atur lokasi</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Sudah salat</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 lagi</translation>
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
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Besok</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>dalam %n hari</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Salat Jumat</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Puasa sunah</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>bergantung pada hilal</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Tidak ada apa-apa dalam beberapa minggu ke depan.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Mendatang</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Terjemahan: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Catatan penerjemah</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Pagi &amp; petang</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Setelah salat</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Sebelum tidur</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Doa sehari-hari</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Sedih</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Cemas</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Bersyukur</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Kesepian</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Marah</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Penuh harapan</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Bersalah</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Kewalahan</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Takut</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Tidak sabar</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Kehilangan arah</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Lelah</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Bahagia</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Iri hati</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Ragu</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>Berduka</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Sakit</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Khawatir soal keuangan</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Disakiti orang lain</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Saat hati Anda terasa berat</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Saat rasa cemas tak kunjung reda</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Menghitung nikmat yang Anda terima</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Saat Anda merasa sendiri</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Saat amarah memuncak</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Berharap pada rahmat Allah</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Saat Anda menyesali perbuatan sendiri</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Saat semuanya terasa terlalu berat</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Saat rasa takut mencengkeram</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Saat penantian terasa panjang</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Saat Anda tidak tahu harus ke mana</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Saat Anda kelelahan</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Saat hati Anda gembira</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Saat Anda membandingkan diri dengan orang lain</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Saat iman terasa lemah</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Saat Anda kehilangan orang tercinta</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Saat Anda sakit atau merasakan nyeri</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Saat rezeki terasa sempit</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Saat seseorang menzalimi Anda</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>Al-Ikhlas, Al-Falaq, dan An-Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Sayyidul Istigfar</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Dengan nama Allah yang bersama nama-Nya tiada sesuatu pun yang membahayakan</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Mahasuci Allah dan segala puji bagi-Nya</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Tiada tuhan yang berhak disembah selain Allah semata</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Berlindung dengan kalimat-kalimat Allah yang sempurna</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Memohon ampun kepada Allah</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Istigfar dan doa keselamatan setelah salam</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Tiada yang dapat menghalangi apa yang Engkau berikan</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Subhanallah, Alhamdulillah, Allahu Akbar</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Ayat Kursi</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Dua ayat terakhir Al-Baqarah</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Aku serahkan diriku kepada-Mu</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>Dengan nama-Mu aku mati dan aku hidup</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Bangun tidur</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Sebelum makan</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Keluar rumah</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Masuk kamar kecil</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Masuk masjid</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Keluar masjid</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Ketika bersin</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Ketika dalam kesulitan</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Berlindung dari rasa cemas dan sedih</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istikharah: memohon Allah memilihkan</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Diwajibkan atas kamu berpuasa</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Aku dekat</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Surah Al-Qadr</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Doa Lailatulqadar</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Berbuka puasa</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Bersahurlah</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Tiga kali di pagi hari dan tiga kali di petang hari</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Di pagi dan petang hari</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Seratus kali di pagi hari dan seratus kali di petang hari</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Seratus kali dalam sehari</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Di petang hari</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Segera setelah salam salat fardu</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Setiap selesai salat fardu</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>33, 33, dan 34 kali setiap selesai salat fardu</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Ketika hendak tidur</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Di malam hari</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Di tempat tidur: tiup kedua telapak tangan yang dirapatkan, baca, lalu usapkan ke tubuh, tiga kali</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>33, 33, dan 34 kali ketika hendak tidur</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Setelah berwudu, berbaring di sisi kanan, sebagai ucapan terakhir sebelum tidur</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Ketika berbaring untuk tidur</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Ketika bangun tidur</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Sebelum bersantap</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Ketika keluar rumah</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Sebelum masuk</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Ketika masuk masjid</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Ketika keluar masjid</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Setelah bersin, dan sebagai jawabannya</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>Saat ditimpa kesulitan</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Ketika cemas atau sedih</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Sebelum mengambil keputusan, setelah salat sunah dua rakaat</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Pada sepuluh malam terakhir</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Setelah berbuka puasa</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Sebelum fajar</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Doa Nabi Yunus di dalam perut ikan paus</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Doa Nabi Musa: lapangkanlah dadaku</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Doa Nabi Sulaiman memohon kemampuan bersyukur</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Doa Nabi Zakaria: janganlah Engkau biarkan aku seorang diri</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Berlindung dari bisikan setan</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Kebaikan di dunia dan di akhirat</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Doa Nabi Adam dan Hawa memohon ampunan</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Doa pasukan Talut menghadapi Jalut: limpahkanlah kesabaran kepada kami</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Cukuplah Allah bagiku</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Doa para penyihir Firaun setelah beriman: limpahkanlah kesabaran kepada kami</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Doa para pemuda Ashabul Kahfi memohon petunjuk yang lurus</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Ya Tuhan kami, janganlah Engkau pikulkan kepada kami apa yang tak sanggup kami pikul</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Jangan biarkan kedengkian dalam hati kami</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Janganlah Engkau condongkan hati kami</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Saat tertimpa musibah: sesungguhnya kami milik Allah dan kepada-Nya kami kembali</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Doa Nabi Ayyub dalam cobaannya</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Doa Nabi Musa: aku sangat memerlukan kebaikan yang Engkau turunkan</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Doa istri Firaun</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunan Abu Dawud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Shahih Bukhari</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Shahih Muslim</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Bulughul Maram</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Jami’ At-Tirmidzi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunan Ibnu Majah</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>sekarang</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 mnt</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>kurang dari semenit</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 j %2 mnt</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n menit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n menit</numerusform>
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
        <translation>Mahasuci Allah</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Segala puji bagi Allah</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah Mahabesar</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Aku memohon ampunan kepada Allah</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Layar bawaan</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Layar utama</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Ikuti layar yang aktif</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Denyut senyap</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Putar suara</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Putar suara saat %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Hanya saat waktunya</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 mnt sebelumnya</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Setiap salat</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Pengingat sebelumnya, suara saat waktunya</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Semua salat</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Suara untuk semua salat</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Suara berbeda-beda</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Pengingat sebelum %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Suara saat %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Tanpa pengingat</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>dalam %1</translation>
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
        <translation>selalu menutup layar ini</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape selalu menutup layar ini</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Zikir</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Buka aplikasi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Waktu salat tidak dapat dihitung untuk tempat ini hari ini. Coba aturan lintang tinggi yang lain di Pengaturan.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Sudah salat</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Informasi pembaruan tidak dapat diverifikasi.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Informasi pembaruan tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Server pembaruan terlalu lama menjawab.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Instalasi ini tidak dapat menjangkau jaringan: sebagian darinya hilang.</translation>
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
        <translation>Konteks</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Bagaimana perasaan Anda?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Pilih satu perasaan dan baca ayat-ayat tentangnya, dalam urutan yang tetap.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Ayat tidak dapat dimuat</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Atau ungkapkan dengan kata-kata Anda sendiri, mis. “cemas menghadapi ujian”</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Tidak ada perasaan yang cocok dengan kata-kata ini. Pilih salah satu di bawah.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Paling cocok</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Pilih perasaan Anda di atas. Ayat-ayatnya muncul satu per satu, agar Anda bisa membaca dengan perlahan.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Ayat berikutnya</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Baca dalam konteks</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Membuka rangkaian ayat ini di %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Belum ada ayat untuk perasaan ini.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Dalam kumpulan ini</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Doa</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Mandi</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Bukhari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Pakaian terbaik dan wewangian</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dawud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Berangkat lebih awal ke masjid</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Bukhari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Dengarkan khotbah dengan diam</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Bukhari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Baca Surah Al-Kahfi</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Perbanyak selawat kepada Nabi</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dawud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Berdoa di jam terakhir setelah Asar</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dawud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Hari ini hari Jumat</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Bersiap untuk Jumat</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Jam terakhir hari Jumat</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 pukul %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Jumat pukul %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>dalam %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Sama dengan sistem</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Bahasa baru tampil setelah aplikasi dimulai ulang.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Mulai ulang sekarang</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Buka saat masuk</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Tidak dapat diatur untuk salinan aplikasi ini</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Pengaturan ini tidak dapat diubah: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Aplikasi lain sudah memakai %1. Pilih tombol lain.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Tombol ini menghitung satu butir tasbih saat Anda bekerja di aplikasi lain. Jika tidak ada tasbih yang berjalan, tekanan pertama membuka tasbih setelah salat di notch.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Hitung dari aplikasi mana pun</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Jalankan penyiapan lagi…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Pintasan keyboard global tidak tersedia di desktop ini.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 tidak dapat disiapkan di desktop ini. Pilih tombol lain.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>layanan lokasi berhenti</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>tidak ada posisi yang masuk tepat waktu</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>layanan lokasi melaporkan kesalahan</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Tengah malam</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Sepertujuh malam</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Sudut senja</translation>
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
        <translation>0 hari</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 hari</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 hari</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Saat Subuh</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%1 mnt sebelum Subuh</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 mnt sebelumnya</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Tanggal Hijriah</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Tanggal memakai kalender Umm al-Qura. Rukyat setempat bisa berbeda satu atau dua hari; gunakan selisih untuk menyesuaikannya.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Selisih hari</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Hari Hijriah baru dimulai saat Magrib</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Bulan Ramadan</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Selama Ramadan, notch menghitung mundur ke waktu berbuka pada siang hari dan ke akhir sahur pada malam hari. Otomatis mengikuti tanggal Hijriah di atas, jadi selisih juga menggeser hari pertama Ramadan. Tanyakan ke masjid setempat kapan sahur berakhir. Catatan pada sepuluh malam terakhir muncul dengan tenang setelah Isya dan membuka zikir Ramadan.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Mode Ramadan</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Sahur berakhir</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Pengingat sahur</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Catatan pada sepuluh malam terakhir</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Sahur berakhir</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>Berbuka</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Puasa Senin</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Puasa Kamis</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Awal Ayyamul Bidh</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramadan %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Idulfitri</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Hari Arafah</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Iduladha</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Tahun Baru Islam %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Asyura</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Lokasi program tidak dapat ditulis ke entri mulai otomatis.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Volume dibisukan</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Volume suara</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Lokasi Anda tidak dapat ditemukan (%1). Masukkan kota atau koordinat Anda secara manual.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Akses lokasi nonaktif. Aktifkan layanan lokasi di pengaturan privasi desktop Anda, atau masukkan kota Anda secara manual.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Lokasi Anda tidak dapat ditemukan. Masukkan kota atau koordinat Anda secara manual.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Tempat tidak ditemukan. Periksa ejaannya atau masukkan koordinat secara manual.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Harap tunggu, permintaan lokasi sedang berjalan.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Gunakan lokasi saya saat ini</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Mencari lokasi Anda…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Lokasi diatur ke %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Pilih zona waktu.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Kode negara terdiri dari dua huruf, mis. GB, US, atau UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Lokasi saat ini</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Temukan otomatis</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Izin lokasi bersifat opsional. Pencarian kota dan nama tempat memakai daftar tempat di komputer ini; tidak ada yang dikirim.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Masukkan manual</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Nama</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>mis. London, Britania Raya</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Lintang</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>mis. 51,5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Bujur</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>mis. -0,1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona waktu</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Kode negara</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>opsional, mis. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Simpan lokasi</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Belum ada lokasi. Waktu salat memerlukan lokasi Anda.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Tempat</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinat</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Lokasi disimpan.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Lintang harus berupa angka dari −90 sampai 90.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Bujur harus berupa angka dari −180 sampai 180.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Lintang −90…90 (utara bernilai positif). Bujur −180…180 (timur bernilai positif).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 dalam %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Belum ada lokasi. Waktu salat memerlukan lokasi Anda.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Izin lokasi bersifat opsional. Pencarian kota dan nama tempat memakai daftar tempat di komputer ini; tidak ada yang dikirim.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Tepat waktu</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Terlambat</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Diqada</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Berhalangan</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Tidak salat</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Tanpa tanda</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Jadwal masjid</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>File CSV dengan satu baris per hari dan kolom-kolom ini: Date, Fajr, Sunrise (opsional), Dhuhr, Asr, Maghrib, Isha. Kolom ikamah seperti &quot;Fajr Iqamah&quot; atau &quot;Zuhr Jamaat&quot; dan kolom &quot;Jumuah&quot; juga dibaca. Tanggal seperti 2026-11-19 atau 19/11/2026; waktu seperti 05:53, 1:00, atau 5:05 PM. Di aplikasi lembar kerja, simpan atau ekspor lembar sebagai CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Salat bersama jamaah Anda: impor jadwal masjid Anda, dan notch serta pengingat mengikuti waktunya.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>Impor file CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Tempel tabel</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Jadwal</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Hari yang tidak dicakup jadwal memakai perhitungan. File tetap di komputer ini.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Gunakan waktu masjid</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Masjid</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Mencakup</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Ingatkan saya sebelum ikamah</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Hari ini tidak ada dalam jadwal ini, jadi waktu hari ini dihitung.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Dihitung dengan %1. Selisih positif berarti masjid lebih lambat.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Jadwal ini tidak punya baris untuk hari ini.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Salat</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Masjid</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Ikamah</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Dihitung</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Selisih</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Impor file lain…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Hapus jadwal</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Papan klip tidak berisi teks. Salin dulu tabel dari lembar kerja Anda, beserta baris judulnya.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Masjid saya</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>File ini tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Hapus jadwal masjid?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Waktu salat kembali ke perhitungan. Anda dapat mengimpor file itu lagi kapan saja.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Jadwal dihapus; waktu dihitung lagi.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>File ini tidak dapat dibaca sebagai teks. Ekspor dari lembar kerja Anda sebagai CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>File ini terlalu besar untuk sebuah jadwal. Ekspor hanya jadwalnya dari lembar kerja Anda sebagai CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>File ini kosong.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Tidak ada baris yang dapat dibaca. Periksa tanggal (2026-11-19 atau 19/11/2026) dan waktu (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Kolom tidak ada: %1. Baris pertama memerlukan nama kolom: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%n hari diimpor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n baris tidak dapat dibaca dan dilewati.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Tanpa hari</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>sama</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 mnt</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 mnt</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Khotbah pertama</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Khotbah kedua</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Khotbah %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Pilih jadwal masjid Anda (file CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Teks yang disalin terlalu besar untuk sebuah jadwal. Salin hanya jadwalnya, beserta baris judulnya.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Jadwal ini berisi %n hari, lebih dari %1 hari yang dapat disimpan. Impor sebagian saja, misalnya satu tahun.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Jadwal tidak dapat disimpan, jadi tidak diimpor. Waktu tetap seperti sebelumnya.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Jadwal tidak dapat disimpan. Jadwal ini dipakai sekarang, tetapi akan hilang saat Kestrivalon ditutup.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Diamkan penunjuk sejenak di atas notch. Tidak saat menyeret.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Terbuka saat Anda mengeklik notch.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Terbuka dan tertutup dengan halus; langsung jika animasi dimatikan di pengaturan desktop.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Notch terbuka dan tertutup seketika.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Disembunyikan di atas video dan aplikasi layar penuh. Peringatan waktu salat tetap muncul.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Tetap terlihat di atas video dan aplikasi layar penuh.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Hanya sebuah titik dan sisa waktu, agar ikon bilah atas tetap punya tempat.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Salat saat ini dan sisa waktunya.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Buka notch</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Saat diarahkan</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Saat diklik</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animasi</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Tenang</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Layar mana</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Tempat notch muncul. Layar tidak punya notch sendiri: notch digambar di bagian atas layar.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Di atas aplikasi layar penuh</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Sembunyikan saat berbagi layar</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Di samping notch</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Standar</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Ringkas</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Nama samaran</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Sebagai ganti nama salat: Fajar, Tengah hari, Sore, Matahari terbenam, Malam.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Volume dan kecerahan di notch</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Saat Anda menekan tombol volume atau kecerahan, levelnya tampil di notch.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Berbagi layar di desktop ini selalu menyertakan notch.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Langkah %1 dari %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Perhitungan</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Lewati penyiapan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjut</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Di mana Anda salat?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Dipakai di komputer ini untuk menghitung waktu salat. Tidak pernah dikirim ke kami; tingkat kota sudah cukup.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Bagaimana waktu salat sebaiknya dihitung?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Kami memilih pengaturan yang lazim di negara Anda. Jika masjid Anda berbeda, ubah di sini, atau impor jadwalnya nanti di Pengaturan → Masjid.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Bagaimana sebaiknya kami mengingatkan Anda?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Peringatan lembut di notch saat waktu salat. Senyap saat panggilan; hanya di headphone jika Anda mau.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Peringatan saat waktu salat</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Senyap saat panggilan</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Tanpa suara saat aplikasi lain memakai mikrofon atau kamera. Tidak ada yang direkam.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Suara hanya di headphone</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Tanpa headphone, notch berdenyut tanpa suara.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Bismillahirrahmanirrahim</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Tambahkan lokasi Anda di Pengaturan untuk melihat waktu salat di notch.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Tidak usah terburu-buru. Mulai sekarang, kami menemani Anda di setiap waktu salat.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Waktu salat Anda ada di notch. Arahkan penunjuk ke sana untuk mengintip, klik untuk membukanya.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Selamat datang di Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rakaat</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Magrib</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Sunah</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>sunah</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>fardu</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>witir</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Mandi</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Surah Al-Kahfi</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Datang lebih awal</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Salat lebih baik daripada tidur</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Marilah salat</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Marilah menuju kemenangan</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Peliharalah semua salat dan salat wustha · Al-Baqarah 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Sungguh beruntung orang-orang beriman, yaitu orang yang khusyuk dalam salatnya · Al-Mu’minun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Bersegeralah mengingat Allah · Al-Jumu‘ah 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Telah hilang rasa haus, urat-urat telah basah, dan pahala telah tetap, insyaallah · Abu Dawud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Barang siapa lupa salat atau tertidur darinya, hendaklah ia salat ketika mengingatnya · Muslim 684</translation>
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
        <translation>Khotbah pukul %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 lagi</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Berbuka</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Waktunya sudah lewat, tetapi Anda masih bisa mengerjakannya.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Sudah waktunya.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Waktunya salat Jumat.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Matahari telah terbenam. Berbukalah.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Waktunya salat, sebelum matahari terbit.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Waktunya salat. Tinggalkan meja Anda sejenak.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Waktunya salat. Salat wustha: jagalah.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Waktunya salat. Matahari telah terbenam.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Waktunya salat. Salat terakhir hari ini.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Anda sudah makan, sekarang waktunya salat %1.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Anda minta diingatkan. Masih ada waktu.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>Waktu %1 berakhir pukul %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>%1 untuk salat</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>%1 untuk salat Magrib · berbukalah dulu</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>%1 untuk salat · dua rakaat sunah dulu, jika bisa</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>%1 untuk salat · waktu tersingkat hari ini</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>%1 untuk salat · witir sesudahnya</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 lagi</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>Pengingat terakhir untuk %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Berakhir pukul %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>Ingatkan %1 mnt lagi</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Sudah salat</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Saya salat sekarang</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Salat tepat waktu</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Saya berangkat sekarang</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Saya berbuka</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Saya mau salat</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Saya pergi sekarang</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nanti saja</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Selamat berbuka</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Jumat berkah</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Tidak usah terburu-buru</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Ini pratinjau, jadi tidak ada yang diatur.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Kami akan menanyakan %1 saat Anda kembali ke komputer.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Kami akan mengingatkan Anda salat %1 pukul %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Layar ini akan segera tertutup.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Kami akan mengingatkan Anda pukul %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Ini pratinjau, jadi tidak ada pengingat yang diatur. Layar ini akan segera tertutup.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>Waktu %1 berakhir pukul %2. Layar ini akan segera tertutup.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Ditandai sudah salat</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Ini pratinjau, jadi tidak ada yang disimpan.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 tersimpan di catatan Anda, hanya di komputer ini.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih setelah salat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Pratinjau · tidak ada yang disimpan</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 lagi</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Waktu %1 berakhir dalam %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Salat berikutnya: %1 dalam %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Sudah salat</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Tandai %1 sudah salat</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Waktu salat tidak dapat dihitung untuk tempat ini hari ini. Coba aturan lintang tinggi yang lain di Pengaturan.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Sahur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Berbuka</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Berikutnya: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>Menuju %1</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>mnt</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Matahari terbit pukul %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Sekarang %1, hingga %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Sekarang %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Salat berikutnya: %1 dalam %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Terbit</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Zuhur</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Magrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Isya</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Fajar</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Tengah hari</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Sore</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Senja</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Malam</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Ditandai sudah salat</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Tasbih setelah salat?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Mulai tasbih</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nanti saja</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>Sudah salat %1?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Sudah salat</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Belum</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Tidak salat</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 dari %2 ditandai</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>“%1” %2 bertabrakan dengan %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Acara sibuk %1 bertabrakan dengan %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Ditentukan oleh aturan lintang tinggi: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Ditentukan oleh aturan lintang tinggi, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih setelah salat</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Sudah salat</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Tandai %1 sudah salat</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Di sini, pada masa ini dalam setahun, %1 ditentukan oleh aturan lintang tinggi (%2), bukan oleh sudut matahari saja. Anda dapat mengubah aturannya di Pengaturan → Perhitungan.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Di sini, pada masa ini dalam setahun, %1 ditentukan oleh aturan lintang tinggi (%2), bukan oleh sudut matahari saja. Anda dapat mengubah aturannya di Pengaturan → Perhitungan.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>ikamah %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Dihitung di komputer ini. Periksa waktunya dengan masjid Anda, atau [gunakan jadwalnya](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Salat</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Layanan lokasi desktop Anda (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Posisi Anda saat ini, jika Anda izinkan. Desktop mungkin menanyakannya ke layanan jaringan, sesuai pengaturannya. Waktu kemudian dihitung di komputer ini.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Hanya saat Anda memakai lokasi saat ini di Pengaturan.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — pemeriksaan pembaruan (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Menanyakan apakah ada versi yang lebih baru. Hanya mengirim nama dan versi aplikasi, tidak ada apa pun tentang Anda.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Sekali sehari jika Anda mengizinkan pemeriksaan otomatis, dan saat Anda memilih Periksa Pembaruan.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Tetap di komputer ini</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Lokasi Anda</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Dipakai di komputer ini untuk menghitung waktu salat. Tidak pernah dikirim ke kami; tingkat kota sudah cukup.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Pencarian kota dan nama tempat</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Dicari dalam daftar tempat yang terpasang di komputer ini. Apa pun yang Anda ketik tidak dikirim.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Tanda salat, tasbih, dan pengaturan</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Hanya disimpan di komputer ini. Tanpa akun, tanpa sinkronisasi.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Jadwal masjid Anda</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Dibaca dari file Anda dan disimpan di komputer ini.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Setiap koneksi yang dibuat aplikasi</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Tidak ada yang lain</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Tanpa analitik, tanpa pelapor kerusakan, tanpa SDK iklan</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Anda tidak perlu percaya begitu saja: firewall aplikasi seperti OpenSnitch menunjukkan setiap koneksi yang dibuat sebuah aplikasi.</translation>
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
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Kandar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Lihat di:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nama berkas:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Jenis berkas:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mundur</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Maju ke depan</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder induk</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Pergi ke folder induk</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Buat folder baru</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Buat sebuah folder baru</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Tampilan daftar</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Beralih ke tampilan daftar</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Tampilan rinci</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Beralih ke tampilan rinci</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bilah sisi</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Daftar tempat dan markah</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Tempat terkini</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus dari daftar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ubah nama</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Tampilkan berkas &amp;tersembunyi</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folder &amp;baru</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Tampilkan kolom: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folder tidak ditemukan.
Pastikan nama folder sudah benar.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Berkas tidak ditemukan.
Pastikan nama berkas sudah benar.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tanggal diubah</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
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
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Selalu aktif</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Nonaktif</translation>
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
        <translation>QS %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Salin sebagai teks</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Baca di %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Belum ditinjau oleh ulama kami · Tidak ada teks yang ditulis AI</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Periksa ejaannya atau coba pencarian baru.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Tidak Ada Hasil</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Tidak Ada Hasil untuk “%1”</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Teks Arab: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Pengingat: semua siap</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Pengingat: %n hal perlu diperiksa</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Baru saja diperiksa.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Diperiksa %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Kami memeriksa lagi setiap kali komputer bangun.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Pengingat aktif</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Untuk kelima salat</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Untuk %1 dari lima salat</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Pengingat nonaktif</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Aktifkan peringatan saat waktu salat atau pengingat sebelumnya, di bawah.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Waktu salat untuk %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Dihitung di komputer ini; lokasi Anda tidak pernah dikirim ke kami.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Tanpa lokasi</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Tanpa lokasi, tidak ada waktu salat dan tidak ada pengingat.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Buka saat masuk</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Tidak tersedia: lokasi program tidak dapat ditulis ke entri mulai otomatis.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Terbuka saat masuk</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Pengingat tetap berjalan setelah komputer dimulai ulang.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Tidak terbuka saat masuk</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Setelah komputer dimulai ulang, pengingat menunggu sampai Anda membuka Kestrivalon.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Suara nonaktif</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Pengingat membuka notch tanpa suara.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Tidak ada keluaran suara</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Komputer ini sedang tidak punya keluaran suara, jadi pengingat tidak bersuara.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Suara komputer Anda dibisukan</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Anda akan melihat pengingat di notch, tetapi tidak akan mendengarnya.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Tidak ada headphone yang tersambung</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Suara hanya diputar di headphone, jadi pengingat tidak bersuara sampai Anda menyambungkannya.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Anda akan mendengar pengingat</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Di headphone Anda, pada %1%</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Pada %1% volume sistem</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>Saat waktu salat</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Jika komputer Anda sedang tidur pada waktu salat, pengingat ditampilkan dengan tenang saat komputer bangun. Catatan sebelum waktu berakhir bersifat tenang dan melewati salat yang sudah Anda tandai di catatan.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Peringatan saat waktu salat</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Ingatkan lagi setelah</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Sebelum waktu salat berakhir</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Nonaktif</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Pemutar yang ikut kontrol media desktop dijeda; hanya yang dijeda Kestrivalon yang dilanjutkan.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Jeda pemutar musik selama suara diputar</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Zikir</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Catatan tenang di notch, tanpa suara, sebelum matahari terbit dan sebelum Magrib. Klik untuk membuka zikir. Tetap berjalan pada hari berhalangan.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Zikir pagi dan petang</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Setelah Subuh dan Asar</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Langsung</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Puasa sunah</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Pada Minggu dan Rabu malam, setengah jam setelah Magrib, catatan tenang di notch, tanpa suara: besok puasa sunah, jadi niatkan dan bangunlah untuk sahur. Tidak selama Ramadan atau saat Id. Hari berhalangan menjedanya.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Puasa Senin dan Kamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Pada hari Jumat, notch turun membawa sunah-sunah hari itu, masing-masing dengan hadisnya: semuanya setengah jam setelah matahari terbit; mandi, pakaian bersih, dan berangkat lebih awal sebelum Jumat (waktu masjid jika jadwalnya memuatnya, jika tidak Zuhur); doa pada jam terakhir sebelum Magrib. Tanpa suara; catatan menunggu selama panggilan atau aplikasi layar penuh. Hari berhalangan menjeda catatan sebelum Jumat.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Sunah hari Jumat</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Pada pagi hari</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Sebelum Jumat</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Berapa lama sebelumnya</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Jam terakhir sebelum Magrib</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Kartu intip memberi tahu saat acara sibuk bertabrakan dengan salat, misalnya “Acara sibuk 12:00–13:00 bertabrakan dengan Zuhur (12:15)”. Kestrivalon membaca acara hari ini di komputer ini hanya untuk itu; tidak ada yang disimpan atau dikirim. Judul tetap tersembunyi kecuali Anda menyalakannya, untuk berjaga-jaga jika layar Anda dibagikan.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Memerlukan layanan kalender desktop (Evolution Data Server), yang tidak terpasang.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Beri tahu saat rapat memakan waktu salat</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Tampilkan judul acara</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Tepat waktu</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Terlambat</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Diqada</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Berhalangan</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Tidak salat</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Tanpa tanda</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Jadwal (*.csv *.tsv *.txt);;Semua file (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Buka</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Notch</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Peringatan &amp; catatan</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Perhitungan</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Masjid</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hijriah &amp; Ramadan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Privasi</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Tentang</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Waktu salat</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Pengaturan Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Tidak ada server suara yang berjalan.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Suara tidak ditemukan.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Server suara tidak mau memutar suara.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Volume pengingat</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Putar suara</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume suara</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 persen</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Mulai lembut</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Suara panjang, seperti azan, membesar perlahan selama 3 detik.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Suara hanya di headphone</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Tanpa headphone, notch berdenyut tanpa suara.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Senyap saat panggilan</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Tanpa suara saat aplikasi lain memakai mikrofon atau kamera. Tidak ada yang direkam.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Layar jeda saat waktu salat</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Layar yang tenang di setiap monitor menanyakan apakah Anda akan salat. Esc menutupnya. Tidak pernah saat panggilan.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Selalu gelap</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Layar jeda tetap gelap saat desktop terang.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Pengaturan Tersimpan</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Beberapa pengaturan tersimpan tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Semua yang lain sudah dimuat. Yang tidak dapat dibaca disimpan dalam salinan, jadi tidak hilang.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Beberapa perubahan tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon tetap berjalan dengan apa yang berhasil disimpan. Perubahan yang tidak tersimpan akan hilang saat aplikasi ditutup.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Pengaturan ini kembali ke nilai bawaannya: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, dengan kunci “%2”</translation>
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
        <translation>Klik lingkaran atau tekan Space untuk menghitung</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 di aplikasi mana pun</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Tekan %1 di aplikasi mana pun untuk menghitung.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Hitungan</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 dari %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>dari %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Hitungan juga tampil di notch dan tetap tersimpan saat Anda menutup aplikasi.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Setelah salat · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istigfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Selesai. Semoga Allah menerimanya.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Setelah salat</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Subhanallah 33 · Alhamdulillah 33 · Allahu Akbar 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istigfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Astagfirullah, 100 kali sehari</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Hitungan sendiri</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Satu bacaan, sebanyak yang Anda mau</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Bacaan</translation>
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
        <translation>Berikutnya: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Klik di mana saja untuk menghitung</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Klik di mana saja atau tekan %1</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Tampilkan waktu salat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tasbih selesai</translation>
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
        <translation>Sahur berakhir pukul %1 · dalam %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Berbuka pukul %1 · dalam %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Jadwal %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asar Hanafi</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Asar standar</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Atur lokasi Anda</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon menghitung waktu salat di komputer ini. Pilih kota Anda untuk memulai.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Tidak ada waktu salat hari ini</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Waktu salat tidak dapat dihitung untuk tempat ini hari ini. Coba aturan lintang tinggi yang lain di Pengaturan.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Ubah lokasi di Pengaturan</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Ubah metode perhitungan di Pengaturan</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Buka Pengaturan</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 tersedia. Versi Anda %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Cara memasangnya dijelaskan di halamannya.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Buka Halaman</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Anda sudah memakai versi terbaru.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 adalah versi terbaru.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Pemeriksaan pembaruan gagal.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 tepat waktu</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 terlambat</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 tidak salat</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Belum ada tanda minggu ini</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Minggu ini</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Hari berhalangan</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Pengingat dan tanda salat dijeda; zikir dan doa tetap berjalan.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Menjeda pengingat dan tanda salat.</translation>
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
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Doa berbuka</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dalam %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Ikamah %1 dalam %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Sahur berakhir dalam %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Waktunya zikir pagi</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Waktunya zikir petang</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Sepuluh malam terakhir Ramadan</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Waktunya berzikir</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Waktu %1 berakhir dalam %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Besok hari Senin, puasa sunah</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Besok hari Kamis, puasa sunah</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Niatkan puasa dan bangunlah untuk sahur</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>berakhir pukul %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Buka zikir</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>pukul %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>Sudah waktunya %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Berbuka · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>Dimulai %1 lalu · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Nanti · %1 mnt</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Salat berikutnya</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Buka Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Keluar dari Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Jendela</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Atur lokasi Anda di Pengaturan</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Waktu salat tidak tersedia</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Berikutnya: %1 dalam %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Tanpa lokasi</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hari ini pukul %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Besok pukul %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>Pukul %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Cari kota Anda</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Kota</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Tidak dapat mencari saat ini. Daftar tempat tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Belum ada kota dengan nama itu. Teruskan mengetik, atau tekan Enter untuk mencari.</translation>
    </message>
</context>
</TS>
