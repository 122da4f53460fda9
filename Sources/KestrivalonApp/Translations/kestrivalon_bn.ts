<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>ডেভেলপমেন্ট বিল্ড</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>সংস্করণ</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>আপডেট</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>কিছুই ডাউনলোড বা ইনস্টল করা হয় না: নতুন সংস্করণ শুধু দেখানো হয়, সেটির পৃষ্ঠার লিংকসহ। প্রতিটি ঘোষণা স্বাক্ষরিত, আর অ্যাপ স্বাক্ষরটি যাচাই করে।</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>স্বয়ংক্রিয়ভাবে আপডেট দেখুন</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>আপডেট দেখুন…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>কৃতজ্ঞতা</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>নামাজের সময় হিসাব করা হয় অ্যাপের নিজস্ব নামাজের সময়ের লাইব্রেরি দিয়ে, যা Kestrivalon-এর জন্য প্রকাশিত জ্যোতির্বিজ্ঞান ও পদ্ধতিগুলোর নিজস্ব সংজ্ঞা থেকে লেখা।</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>আপডেট দেখে অ্যাপের নিজস্ব আপডেটার; প্রতিটি ঘোষণার স্বাক্ষর libsodium দিয়ে যাচাই করা হয়, কপিরাইট Frank Denis, ISC লাইসেন্স।</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>তৈরি হয়েছে Qt (LGPL 3), ICU (Unicode License), Niels Lohmann-এর JSON for Modern C++ (MIT License), Howard Hinnant-এর date লাইব্রেরি (MIT License), GeoNames স্থাননামসহ libgeonames (GPL 3; স্থাননাম CC BY 4.0), PulseAudio-র ক্লায়েন্ট লাইব্রেরি, GLib ও Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) এবং Khaled Hosny-র Amiri Quran টাইপফেস (SIL Open Font License 1.1) দিয়ে।</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>উৎস ও লাইসেন্স</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>গোপনীয়তা</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>নামাজের সব সময় এই কম্পিউটারেই হিসাব করা হয়। আপনার অবস্থান ও সেটিংস এই কম্পিউটারেই থাকে।</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>কনটেন্ট ফাইলগুলো লোড হচ্ছে।</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>সুন্নাহর দোয়াগুলো sunnah.com-এর সাথে লিংক করা; অ্যাপে কোনো হাদিসের পাঠ কপি করা হয়নি। প্রতিটি পাঠ তার উৎস উল্লেখ করে। কোনো পাঠ AI দিয়ে লেখা নয়।</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>গুনুন</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>নবীজির নির্দেশনা; এটি পাঠ করার দোয়া নয়</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>তাসবিহ শুরু করুন</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>আবার শুরু করুন</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%L1/%L2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>আজকের মতো সম্পন্ন</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%L2-এর মধ্যে %L1</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>কুরআন %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>প্রিয় থেকে সরান</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>প্রিয়তে যোগ করুন</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>কম দেখান</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>সব %L1টি আয়াত দেখান</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>প্রিয়</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>জিকির ও দোয়া</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>কুরআনের জিকির, প্রতিটির সাথে সেই হাদিস, যা এটি পড়তে উৎসাহ দেয়। গণনা প্রতিদিন নতুন করে শুরু হয়।</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>জিকির লোড করা যায়নি</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>সুন্নাহর দোয়াগুলোতে হাদিসের আরবি পাঠ দেখানো হয়। আমাদের আলেম অনুবাদ যাচাই করার পর তা যোগ হবে; পুরো হাদিস %1-এ খোলে।</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>নির্বাচিত</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>%1-এর নামাজ</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>জিকির ও দোয়া</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>অনুভূতি অনুযায়ী কুরআন</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>তাসবিহ</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>স্ট্যান্ডার্ড (শাফেয়ি, মালেকি, হাম্বলি)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>হানাফি</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>মুসলিম ওয়ার্ল্ড লীগ</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>চাঁদ দেখা কমিটি</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (উত্তর আমেরিকা)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>মিশরীয় সাধারণ কর্তৃপক্ষ</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>করাচি</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>উম্মুল কুরা (মক্কা)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>দুবাই</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>কুয়েত</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>কাতার</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>সিঙ্গাপুর / মালয়েশিয়া / ইন্দোনেশিয়া</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>তেহরান</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>তুরস্ক (দিয়ানেত)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>উজবেকিস্তান (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>কাজাখস্তান (মুফতিয়াত)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>কিরগিজস্তান (মুফতিয়াত)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>মালয়েশিয়া (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>জর্ডান (আওকাফ)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>মরক্কো (হাবুস)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>তিউনিসিয়া (ধর্মবিষয়ক)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>আলজেরিয়া (ধর্মবিষয়ক)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>ফজরের জন্য প্রচলিত ১৮° কোণ এবং এশার জন্য একটু আগের ১৭° কোণ।</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>ঋতুভিত্তিক সমন্বয়সহ ১৮° কোণ; উত্তর আমেরিকা ও যুক্তরাজ্যের জন্য প্রস্তাবিত।</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>১৫° কোণসহ ISNA পদ্ধতি: দেরিতে ফজর ও আগে এশা।</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>১৯.৫°-এ আগাম ফজর এবং ১৭.৫°-এ একটু আগে এশা।</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>ফজর ও এশার জন্য ১৮° কোণসহ একটি সাধারণভাবে প্রযোজ্য পদ্ধতি।</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>ফজর ১৮.৫°-এ এবং এশা মাগরিবের নির্দিষ্ট ৯০ মিনিট পরে।</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>সংযুক্ত আরব আমিরাতে ব্যবহৃত: ১৮.২° কোণ এবং কিছু নামাজের জন্য সামান্য সমন্বয়।</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>১৮°-এ প্রচলিত ফজর এবং ১৭.৫°-এ একটু আগে এশা।</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>ফজর ১৮°-এ এবং এশা মাগরিবের ৯০ মিনিট পরে, উম্মুল কুরার মতো।</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>সিঙ্গাপুর, মালয়েশিয়া ও ইন্দোনেশিয়ায় ব্যবহৃত: ২০°-এ আগাম ফজর এবং ১৮°-এ এশা।</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>ফজর ১৭.৭°-এ, এশা ১৪°-এ, এবং মাগরিব যখন সূর্য দিগন্তের ৪.৫° নিচে।</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>দিয়ানেত পদ্ধতির একটি আনুমানিক রূপ; তুরস্কের বাইরে কম নির্ভুল।</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>muslim.uz-এর সময়সূচির সাথে মেলে: ফজর ও এশা ১৫.৫°-এ, মাগরিব সূর্যাস্তের ৪ মিনিট পরে।</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>মুফতিয়াতের সময়সূচির সাথে মেলে: ১৫° কোণ এবং ৩ মিনিট সতর্কতা (৪৮°-এর উত্তরে ৫)।</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>মুফতিয়াতের সময়সূচির সাথে মেলে: ফজর ১৮°-এ, এশা ১৬°-এ, মাগরিব সূর্যাস্তের ৬ মিনিট পরে।</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>JAKIM-এর e-Solat সময়সূচির সাথে মেলে: ১৮° কোণ (২০২০ থেকে) এবং ১–২ মিনিট সতর্কতা।</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>আওকাফ মন্ত্রণালয়ের সময়সূচির সাথে মেলে: ১৮° কোণ, সূর্যোদয় ৭ মিনিট আগে, মাগরিব ৭ মিনিট পরে।</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>হাবুস মন্ত্রণালয়ের সময়সূচির সাথে মেলে: ফজর ১৯°-এ, এশা ১৭°-এ, যোহর ৫ ও মাগরিব ৪ মিনিট পরে।</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>ধর্মবিষয়ক মন্ত্রণালয়ের সময়সূচির সাথে মেলে: ১৮° কোণ, যোহর ৭ ও মাগরিব ২ মিনিট পরে।</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>ধর্মবিষয়ক মন্ত্রণালয়ের সময়সূচির সাথে মেলে: ফজর ১৮°-এ, এশা ১৭°-এ, মাগরিব সূর্যাস্তের ৩ মিনিট পরে।</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>পদ্ধতি</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>বিশ্বজুড়ে</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>দেশ অনুযায়ী</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>০ মি.</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%L1 মি.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%L1 মি.</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>আজ এখানে ফজর ও এশার সময় সূর্যই নির্ধারণ করে; এই নিয়ম সেগুলো বদলায় না।</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>আজ এখানে এই নিয়ম %1-এর সময় নির্ধারণ করে।</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>আপনার মসজিদের সময়সূচি, %1, যে দিনগুলো অন্তর্ভুক্ত করে সেগুলোর সময় নির্ধারণ করে, তাই নিচের পদ্ধতি শুধু বাকি দিনগুলো বদলায়। হিসাব অনুসরণ করতে মসজিদ অংশে সময়সূচি বন্ধ করুন।</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>হিসাব</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>উচ্চ অক্ষাংশের নিয়ম যুক্তরাজ্য, কানাডা ও উত্তর ইউরোপের মতো জায়গায় গুরুত্বপূর্ণ, যেখানে গ্রীষ্মে আকাশ যথেষ্ট অন্ধকার না-ও হতে পারে।</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>পদ্ধতি</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>আসর</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>উচ্চ অক্ষাংশ</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>প্রস্তাবিত</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>প্রস্তাবিত সেটিংস ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>সমন্বয়</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>আপনার স্থানীয় মসজিদের সাথে মেলাতে কোনো সময় কয়েক মিনিট আগে বা পরে সরান।</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>সমন্বয় রিসেট করুন</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>নামাজের সময় হিসাব করা। আপনার স্থানীয় মসজিদের সাথে মিলিয়ে নিন।</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>%1-এর জন্য</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>আপনার অবস্থানের জন্য</translation>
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
        <translation>পদ্ধতি</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>আজ</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>নোট</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>মনোযোগ প্রয়োজন</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>চালু করুন</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>শব্দ সেটিংস…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>সাহরি</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>ইফতার</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>সময় নেই</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>তাসবিহ: %1, %L3-এর মধ্যে %L2</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon। অবস্থান সেট করুন।</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>%1-এর সময় শেষ হবে %2 পরে</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>সাহরি শেষ হবে %1 পরে</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>ইফতার %1 পরে</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>পরবর্তী নামাজ: %1, %2 পরে</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon। নামাজের সময় পাওয়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>অবস্থান সেট করুন</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>আদায় করা হয়েছে</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 বাকি</translation>
    </message>
</context>
<context>
    <name>ComingUpSection</name>
    <message>
        <source>%1 %2</source>
        <comment>A Hijri day and month, e.g. 1 Shawwal</comment>
        <translation>%L1 %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>আগামীকাল</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>%Ln দিন পরে</numerusform>
            <numerusform>%Ln দিন পরে</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>জুমার নামাজ</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>সুন্নত রোজা</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>১৩–১৫ %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>চাঁদ দেখার ওপর নির্ভরশীল</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>আগামী কয়েক সপ্তাহে কিছু নেই।</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>আসন্ন</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>অনুবাদ: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>অনুবাদকের টীকা</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>সকাল-সন্ধ্যা</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>নামাজের পর</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>ঘুমানোর আগে</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>দৈনন্দিন দোয়া</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>রমজান</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>মন খারাপ</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>উদ্বিগ্ন</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>কৃতজ্ঞ</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>নিঃসঙ্গ</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>রাগান্বিত</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>আশাবাদী</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>অনুতপ্ত</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>ভারাক্রান্ত</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>ভীত</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>অধৈর্য</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>দিশেহারা</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>ক্লান্ত</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>খুশি</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>ঈর্ষান্বিত</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>সংশয়গ্রস্ত</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>শোকাহত</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>অসুস্থ</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>টাকাপয়সা নিয়ে চিন্তিত</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>অন্যের আচরণে মর্মাহত</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>যখন আপনার মন ভারী লাগে</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>যখন দুশ্চিন্তা পিছু ছাড়ে না</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>আপনার নিয়ামতগুলো গুনে দেখুন</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>যখন নিজেকে একা লাগে</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>যখন রাগ মাথায় চড়ে</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>আল্লাহর রহমতের আশায়</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>যখন নিজের কাজের জন্য অনুশোচনা হয়</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>যখন সবকিছু সাধ্যের বাইরে মনে হয়</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>যখন ভয় চেপে বসে</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>যখন অপেক্ষা করা কঠিন লাগে</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>যখন কোন দিকে যাবেন বুঝতে পারেন না</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>যখন একেবারে ক্লান্ত হয়ে পড়েন</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>যখন মন আনন্দে ভরে ওঠে</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>যখন নিজেকে অন্যের সাথে তুলনা করেন</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>যখন ঈমান দুর্বল মনে হয়</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>যখন প্রিয় কাউকে হারিয়েছেন</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>যখন অসুখে বা ব্যথায় কষ্ট পাচ্ছেন</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>যখন রিজিকে টান পড়ে</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>যখন কেউ আপনার প্রতি অন্যায় করে</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>সূরা ইখলাস, ফালাক ও নাস</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>সাইয়েদুল ইস্তিগফার</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>আল্লাহর নামে, যাঁর নামের সাথে কোনো কিছুই ক্ষতি করতে পারে না</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>আল্লাহর পবিত্রতা ও প্রশংসা</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>এক আল্লাহ ছাড়া কোনো সত্য উপাস্য নেই</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>আল্লাহর পরিপূর্ণ বাণীসমূহের আশ্রয়</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>আল্লাহর কাছে ক্ষমা প্রার্থনা</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>সালামের পর ইস্তিগফার ও শান্তির দোয়া</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>তুমি যা দাও, তা কেউ আটকাতে পারে না</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>সুবহানাল্লাহ, আলহামদুলিল্লাহ, আল্লাহু আকবার</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>আয়াতুল কুরসি</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>সূরা বাকারার শেষ দুই আয়াত</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>আমি নিজেকে তোমার কাছে সমর্পণ করলাম</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>তোমার নামেই আমি মরি ও বাঁচি</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>ঘুম থেকে জেগে</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>খাওয়ার আগে</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>ঘর থেকে বের হওয়া</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>শৌচাগারে প্রবেশ</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>মসজিদে প্রবেশ</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>মসজিদ থেকে বের হওয়া</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>হাঁচি দিলে</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>বিপদে</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>দুশ্চিন্তা ও দুঃখ থেকে আশ্রয়</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>ইস্তিখারা: আল্লাহর কাছে উত্তমটি বেছে দেওয়ার প্রার্থনা</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>তোমাদের ওপর রোজা ফরজ করা হয়েছে</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>আমি নিকটে আছি</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>সূরা কদর</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>লাইলাতুল কদরের দোয়া</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>ইফতারের সময়</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>সাহরি খাও</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>সকালে তিনবার ও সন্ধ্যায় তিনবার</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>সকালে ও সন্ধ্যায়</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>সকালে একশবার ও সন্ধ্যায় একশবার</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>দিনে একশবার</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>সন্ধ্যায়</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>ফরজ নামাজের সালাম ফেরানোর পরপরই</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>প্রতি ফরজ নামাজের পর</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>প্রতি ফরজ নামাজের পর ৩৩, ৩৩ ও ৩৪ বার</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>বিছানায় যাওয়ার সময়</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>রাতে</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>বিছানায়: দুই হাত একত্র করে তাতে ফুঁ দিয়ে পড়ুন, তারপর শরীরে বুলিয়ে দিন, তিনবার</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>বিছানায় যাওয়ার সময় ৩৩, ৩৩ ও ৩৪ বার</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>অজুর পর, ডান কাতে শুয়ে, ঘুমের আগে শেষ কথা হিসেবে</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>ঘুমানোর জন্য শোয়ার সময়</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>ঘুম থেকে ওঠার পর</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>আহারের আগে</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>বাড়ি থেকে বের হওয়ার সময়</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>প্রবেশের আগে</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>মসজিদে প্রবেশের সময়</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>মসজিদ থেকে বের হওয়ার সময়</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>হাঁচির পর, এবং তার উত্তরে</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>বিপদের সময়</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>দুশ্চিন্তা বা দুঃখের সময়</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>কোনো সিদ্ধান্তের আগে, দুই রাকাত নফল নামাজের পর</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>শেষ দশ রাতে</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>ইফতারের পর</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>ভোরের আগে</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>মাছের পেটে ইউনুসের দোয়া</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>মুসার দোয়া: আমার বক্ষ প্রশস্ত করে দাও</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>কৃতজ্ঞতার জন্য সুলাইমানের দোয়া</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>জাকারিয়ার দোয়া: আমাকে একা রেখো না</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>শয়তানদের প্ররোচনা থেকে আশ্রয়</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>দুনিয়া ও আখিরাতের কল্যাণ</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>ক্ষমার জন্য আদম ও হাওয়ার দোয়া</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>জালুতের মুখোমুখি তালুতের বাহিনীর দোয়া: আমাদের ওপর ধৈর্য ঢেলে দাও</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>আল্লাহই আমার জন্য যথেষ্ট</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>ঈমান আনার পর ফেরাউনের জাদুকরদের দোয়া: আমাদের ওপর ধৈর্য ঢেলে দাও</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>সঠিক পথের জন্য গুহার যুবকদের দোয়া</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>হে আমাদের রব, যা বহনের সাধ্য আমাদের নেই, তা আমাদের ওপর চাপিয়ে দিয়ো না</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>আমাদের অন্তরে বিদ্বেষ রেখো না</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>আমাদের অন্তরকে বক্র করো না</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>বিপদে পড়লে: আমরা আল্লাহরই এবং তাঁর দিকেই ফিরে যাব</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>বিপদে আইয়ুবের দোয়া</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>মুসার দোয়া: তুমি আমার প্রতি যে কল্যাণই নাজিল করো, আমি তার মুখাপেক্ষী</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>ফেরাউনের স্ত্রীর দোয়া</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>সুনানে আবু দাউদ</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>সহিহ বুখারি</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>সহিহ মুসলিম</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>বুলুগুল মারাম</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>জামে তিরমিজি</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>সুনানে ইবনে মাজাহ</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%L1 ঘ.</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>এখন</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;১ মি.</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>এক মিনিটের কম</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%L1 মি.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%L1 ঘ. %L2 মি.</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%Ln ঘণ্টা</numerusform>
            <numerusform>%Ln ঘণ্টা</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%Ln মিনিট</numerusform>
            <numerusform>%Ln মিনিট</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%Ln ঘণ্টা</numerusform>
            <numerusform>%Ln ঘণ্টা</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%Ln মিনিট</numerusform>
            <numerusform>%Ln মিনিট</numerusform>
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
        <translation>আল্লাহ মহাপবিত্র</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>সকল প্রশংসা আল্লাহর</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>আল্লাহ সর্বমহান</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>আমি আল্লাহর কাছে ক্ষমা চাই</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>বিল্ট-ইন ডিসপ্লে</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>প্রধান ডিসপ্লে</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>সক্রিয় ডিসপ্লে অনুসরণ করুন</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>নিঃশব্দ স্পন্দন</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>টোন</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>শব্দ বাজান</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>%1-এ শব্দ বাজান</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>শুধু সময় হলে</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%L1 মি. আগে</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>প্রতিটি নামাজ</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>আগে রিমাইন্ডার, সময় হলে শব্দ</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>সব নামাজ</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>সব নামাজের জন্য শব্দ</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>ভিন্ন ভিন্ন শব্দ</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>%1-এর আগে রিমাইন্ডার</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>%1-এ শব্দ</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>কোনো রিমাইন্ডার নেই</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>%1 পরে</translation>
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
        <translation>সবসময় এই স্ক্রিন বন্ধ করে</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape সবসময় এই স্ক্রিন বন্ধ করে</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>তাসবিহ</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>জিকির</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>অ্যাপ খুলুন</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>আজ এই জায়গার জন্য নামাজের সময় হিসাব করা যাচ্ছে না। সেটিংসে উচ্চ অক্ষাংশের অন্য কোনো নিয়ম চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>আদায় করা হয়েছে</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>আপডেটের তথ্য যাচাই করা যায়নি।</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>আপডেটের তথ্য পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>আপডেট সার্ভার উত্তর দিতে অনেক বেশি সময় নিয়েছে।</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>এই ইনস্টলেশন নেটওয়ার্কে পৌঁছাতে পারে না: এর একটি অংশ অনুপস্থিত।</translation>
    </message>
</context>
<context>
    <name>FeelingsView</name>
    <message>
        <source>%1</source>
        <comment>A passage&apos;s number in the set</comment>
        <translation>%L1</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>প্রসঙ্গ</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>আপনি কেমন অনুভব করছেন?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>একটি অনুভূতি বেছে নিন এবং সে সম্পর্কে আয়াতগুলো একটি নির্দিষ্ট ক্রমে পড়ুন।</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>আয়াত লোড করা যায়নি</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>অথবা নিজের ভাষায় বলুন, যেমন “পরীক্ষা নিয়ে দুশ্চিন্তা”</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>এই কথাগুলোর সাথে কোনো অনুভূতি মেলেনি। নিচ থেকে একটি বেছে নিন।</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>সবচেয়ে কাছের</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>ওপর থেকে আপনার অনুভূতি বেছে নিন। আয়াতগুলো একটি একটি করে আসে, যাতে আপনি ধীরে পড়তে পারেন।</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>আগের</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>পরের আয়াত</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>প্রসঙ্গসহ পড়ুন</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>অংশটি %1-এ খোলে</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>এই অনুভূতির জন্য এখনও কোনো আয়াত নেই।</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%L2-এর মধ্যে %L1</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>এই সংকলনে</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>একটি দোয়া</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>গোসল</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>বুখারি ৮৭৭</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>আপনার সবচেয়ে ভালো পোশাক ও সুগন্ধি</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>আবু দাউদ ৩৪৩</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>আগে আগে মসজিদে যান</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>বুখারি ৮৮১</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>চুপ করে খুতবা শুনুন</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>বুখারি ৮৮৩</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>সূরা কাহফ পড়ুন</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>মিশকাত ২১৭৫</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>নবীজির ওপর বেশি বেশি দরুদ পাঠ করুন</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>আবু দাউদ ১০৪৭</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>আসরের পর শেষ প্রহরে দোয়া করুন</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>আবু দাউদ ১০৪৮</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>আজ জুমা</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>জুমার প্রস্তুতি</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>জুমার দিনের শেষ প্রহর</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 %2-এ</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>জুমা %1-এ</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>%1 পরে</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>সিস্টেমের মতো</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>নতুন ভাষা রিস্টার্ট করার পরে দেখা যাবে।</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>এখনই রিস্টার্ট করুন</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>লগইনে খুলুন</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>অ্যাপের এই কপির জন্য সেট করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>এই সেটিং বদলানো যায়নি: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>অন্য একটি অ্যাপ ইতিমধ্যে %1 ব্যবহার করছে। অন্য কী বেছে নিন।</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>তাসবিহ</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>আপনি অন্য অ্যাপে কাজ করার সময় এই কীগুলো তাসবিহের একটি দানা গোনে। কোনো তাসবিহ চালু না থাকলে প্রথম চাপে নচে নামাজের পরের তাসবিহ খোলে।</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>যেকোনো অ্যাপ থেকে গুনুন</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>অ্যাপ</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>আবার সেটআপ চালান…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>এই ডেস্কটপে সর্বজনীন কীবোর্ড শর্টকাট পাওয়া যায় না।</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>এই ডেস্কটপে %1 সেট করা যায়নি। অন্য কী বেছে নিন।</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>লোকেশন পরিষেবা বন্ধ হয়ে গেছে</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>সময়মতো কোনো অবস্থান আসেনি</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>লোকেশন পরিষেবা একটি ত্রুটি জানিয়েছে</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>মধ্যরাত</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>রাতের এক-সপ্তমাংশ</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>গোধূলি কোণ</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%L1 %2 %3 হিজরি</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>০ দিন</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%L1 দিন</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%L1 দিন</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>ফজরের সময়</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>ফজরের %L1 মি. আগে</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%L1 মি. আগে</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>হিজরি তারিখ</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>তারিখটি উম্মুল কুরা ক্যালেন্ডার অনুযায়ী। স্থানীয় চাঁদ দেখা এক-দুই দিন আলাদা হতে পারে; মেলাতে অফসেট ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>দিনের অফসেট</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>নতুন হিজরি দিন মাগরিব থেকে শুরু হয়</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>রমজান</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>রমজানে নচ দিনে ইফতার পর্যন্ত এবং রাতে সাহরি শেষ হওয়া পর্যন্ত কাউন্টডাউন দেখায়। স্বয়ংক্রিয় মোড ওপরের হিজরি তারিখ অনুসরণ করে, তাই অফসেট রমজানের প্রথম দিনও সরিয়ে দেয়। সাহরি কখন শেষ হয় তা আপনার স্থানীয় মসজিদে জিজ্ঞেস করুন। শেষ দশ রাতের নোটটি এশার পরে নিঃশব্দে আসে এবং রমজানের জিকির খোলে।</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>রমজান মোড</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>সাহরি শেষ</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>সাহরির রিমাইন্ডার</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>শেষ দশ রাতে একটি নোট</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>সাহরি শেষ</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>ইফতার</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>জুমা</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>সোমবারের রোজা</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>বৃহস্পতিবারের রোজা</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>আইয়ামে বীজ শুরু</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>রমজান %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>ঈদুল ফিতর</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>আরাফার দিন</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>ঈদুল আজহা</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>ইসলামি নববর্ষ %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>আশুরা</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>প্রোগ্রামের অবস্থান অটোস্টার্ট এন্ট্রিতে লেখা যায় না।</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>উজ্জ্বলতা</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>ভলিউম নিঃশব্দ</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>ভলিউম</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>আপনার অবস্থান পাওয়া যায়নি (%1)। আপনার শহর বা স্থানাঙ্ক নিজে লিখুন।</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>লোকেশন অ্যাক্সেস বন্ধ আছে। আপনার ডেস্কটপের গোপনীয়তা সেটিংসে লোকেশন পরিষেবা চালু করুন, অথবা আপনার শহর নিজে লিখুন।</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>আপনার অবস্থান পাওয়া যায়নি। আপনার শহর বা স্থানাঙ্ক নিজে লিখুন।</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>কোনো স্থান পাওয়া যায়নি। বানান দেখুন অথবা স্থানাঙ্ক নিজে লিখুন।</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>অনুগ্রহ করে অপেক্ষা করুন, একটি অবস্থান অনুরোধ ইতিমধ্যে চলছে।</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>আমার বর্তমান অবস্থান ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>আপনার অবস্থান খোঁজা হচ্ছে…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>অবস্থান %1-এ সেট করা হয়েছে।</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>একটি টাইম জোন বেছে নিন।</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>দেশের কোড দুই অক্ষরের, যেমন GB, US বা UZ।</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>বর্তমান অবস্থান</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>স্বয়ংক্রিয়ভাবে খুঁজুন</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>অবস্থানের অনুমতি ঐচ্ছিক। শহর খোঁজা ও স্থানের নাম এই কম্পিউটারে থাকা স্থানের তালিকা ব্যবহার করে; কিছুই পাঠানো হয় না।</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>নিজে লিখুন</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>নাম</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>যেমন London, United Kingdom</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>যেমন 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>যেমন -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>টাইম জোন</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>দেশের কোড</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>ঐচ্ছিক, যেমন GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>অবস্থান সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>এখনও কোনো অবস্থান নেই। নামাজের সময়ের জন্য আপনার অবস্থান দরকার।</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>স্থান</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>স্থানাঙ্ক</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>দেশ</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>অবস্থান সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>অক্ষাংশ −90 থেকে 90-এর মধ্যে একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>দ্রাঘিমাংশ −180 থেকে 180-এর মধ্যে একটি সংখ্যা হতে হবে।</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>অক্ষাংশ −90…90 (উত্তর ধনাত্মক)। দ্রাঘিমাংশ −180…180 (পূর্ব ধনাত্মক)।</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 %2 পরে</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>এখনও কোনো অবস্থান নেই। নামাজের সময়ের জন্য আপনার অবস্থান দরকার।</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>অবস্থানের অনুমতি ঐচ্ছিক। শহর খোঁজা ও স্থানের নাম এই কম্পিউটারে থাকা স্থানের তালিকা ব্যবহার করে; কিছুই পাঠানো হয় না।</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>সময়মতো</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>দেরিতে</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>কাযা</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>ওজর</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>আদায় হয়নি</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>চিহ্ন নেই</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>মসজিদের সময়সূচি</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>প্রতিদিনের জন্য একটি সারি এবং এই কলামগুলোসহ একটি CSV ফাইল: Date, Fajr, Sunrise (ঐচ্ছিক), Dhuhr, Asr, Maghrib, Isha। “Fajr Iqamah” বা “Zuhr Jamaat”-এর মতো ইকামতের কলাম এবং একটি “Jumuah” কলামও পড়া হয়। তারিখ যেমন 2026-11-19 বা 19/11/2026; সময় যেমন 05:53, 1:00 বা 5:05 PM। স্প্রেডশিটে শিটটি CSV হিসেবে সংরক্ষণ বা এক্সপোর্ট করুন।</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>আপনার জামাতের সাথে নামাজ পড়ুন: আপনার মসজিদের সময়সূচি ইমপোর্ট করুন, তাহলে নচ ও রিমাইন্ডার তার সময় অনুসরণ করবে।</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>CSV ফাইল ইমপোর্ট করুন…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>টেবিল পেস্ট করুন</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>সময়সূচি</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>সময়সূচিতে যে দিনগুলো নেই সেগুলোতে হিসাব ব্যবহার হয়। ফাইলটি এই কম্পিউটারেই থাকে।</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>মসজিদের সময় ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>মসজিদ</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>সময়কাল</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>ইকামতের আগে মনে করিয়ে দিন</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%L1 মি.</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>আজকের দিন এই সময়সূচিতে নেই, তাই আজকের সময় হিসাব করা।</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>%1 দিয়ে হিসাব করা। ধনাত্মক পার্থক্য মানে মসজিদের সময় পরে।</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>এই সময়সূচিতে আজকের কোনো সারি নেই।</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>নামাজ</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>মসজিদ</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>ইকামত</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>হিসাব</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>পার্থক্য</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>জুমা</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>অন্য ফাইল ইমপোর্ট করুন…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>সময়সূচি সরান</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>ক্লিপবোর্ডে কোনো লেখা নেই। আগে আপনার স্প্রেডশিট থেকে হেডার সারিসহ টেবিলটি কপি করুন।</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>আমার মসজিদ</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>এই ফাইলটি পড়া যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>মসজিদের সময়সূচি সরাবেন?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>নামাজের সময় আবার হিসাবে ফিরে যাবে। আপনি যেকোনো সময় ফাইলটি আবার ইমপোর্ট করতে পারেন।</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>সরান</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>সময়সূচি সরানো হয়েছে; সময় আবার হিসাব করা হচ্ছে।</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>এই ফাইলটি লেখা হিসেবে পড়া যাচ্ছে না। আপনার স্প্রেডশিট থেকে এটি CSV হিসেবে এক্সপোর্ট করুন।</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>সময়সূচির জন্য এই ফাইলটি খুব বড়। আপনার স্প্রেডশিট থেকে শুধু সময়সূচিটি CSV হিসেবে এক্সপোর্ট করুন।</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ফাইলটি খালি।</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>কোনো সারি পড়া যায়নি। তারিখ (2026-11-19 বা 19/11/2026) ও সময় (05:53) দেখে নিন।</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>অনুপস্থিত কলাম: %1। প্রথম সারিতে কলামের নাম থাকতে হবে: Date, Fajr, Dhuhr, Asr, Maghrib, Isha।</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%Ln দিন ইমপোর্ট হয়েছে।</numerusform>
            <numerusform>%Ln দিন ইমপোর্ট হয়েছে।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%Ln সারি পড়া যায়নি এবং বাদ দেওয়া হয়েছে।</numerusform>
            <numerusform>%Ln সারি পড়া যায়নি এবং বাদ দেওয়া হয়েছে।</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>কোনো দিন নেই</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%Ln দিন</numerusform>
            <numerusform>%Ln দিন</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>একই</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%L1 মি.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%L1 মি.</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>প্রথম খুতবা</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>দ্বিতীয় খুতবা</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>খুতবা %L1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>আপনার মসজিদের সময়সূচি বেছে নিন (একটি CSV ফাইল)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>কপি করা লেখাটি সময়সূচির জন্য খুব বড়। শুধু সময়সূচিটি হেডার সারিসহ কপি করুন।</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>এই সময়সূচিতে %Ln দিন আছে, যা রাখা যায় এমন %L1 দিনের চেয়ে বেশি। এর একটি অংশ, যেমন এক বছর, ইমপোর্ট করুন।</numerusform>
            <numerusform>এই সময়সূচিতে %Ln দিন আছে, যা রাখা যায় এমন %L1 দিনের চেয়ে বেশি। এর একটি অংশ, যেমন এক বছর, ইমপোর্ট করুন।</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>সময়সূচিটি সংরক্ষণ করা যায়নি, তাই এটি আমদানি করা হয়নি। সময়গুলো আগের মতোই থাকছে।</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>সময়সূচিটি সংরক্ষণ করা যায়নি। এটি এখন ব্যবহার হচ্ছে, তবে Kestrivalon বন্ধ করলে হারিয়ে যাবে।</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>পয়েন্টারটি এক মুহূর্ত নচের ওপর রাখুন। টেনে নেওয়ার সময় নয়।</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>নচে ক্লিক করলে খোলে।</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>মসৃণভাবে খোলে ও বন্ধ হয়; ডেস্কটপের সেটিংসে অ্যানিমেশন বন্ধ থাকলে সঙ্গে সঙ্গে।</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>নচ সঙ্গে সঙ্গে খোলে ও বন্ধ হয়।</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>ভিডিও ও ফুল-স্ক্রিন অ্যাপের ওপর লুকানো থাকে। নামাজের সময়ের সতর্কবার্তা তবুও দেখা যায়।</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>ভিডিও ও ফুল-স্ক্রিন অ্যাপের ওপরেও দেখা যায়।</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>শুধু একটি বিন্দু ও বাকি সময়, যাতে ওপরের বারের আইকনগুলো তাদের জায়গা পায়।</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>এখনকার নামাজ ও তার বাকি সময়।</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>নচ খোলা</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>হোভার করলে</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>ক্লিক করলে</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>অ্যানিমেশন</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>শান্ত</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>নেই</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>কোন স্ক্রিন</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>যেখানে নচ দেখা যায়। স্ক্রিনের নিজস্ব নচ নেই: এটি স্ক্রিনের ওপরে আঁকা হয়।</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>ফুল-স্ক্রিন অ্যাপের ওপর</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>লুকান</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>দেখান</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>স্ক্রিন শেয়ার করার সময় লুকান</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>নচের পাশে</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>সংক্ষিপ্ত</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>সাদামাটা নাম</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>নামাজের নামের বদলে: ভোর, দুপুর, বিকেল, সূর্যাস্ত, রাত।</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>নচে ভলিউম ও উজ্জ্বলতা</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>ভলিউম বা উজ্জ্বলতার কী চাপলে মাত্রাটি নচে দেখা যায়।</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>এই ডেস্কটপে স্ক্রিন শেয়ার করলে নচ সবসময় দেখা যায়।</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>ধাপ %1 / %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>হিসাব</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>রিমাইন্ডার</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>প্রস্তুত</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>সেটআপ বাদ দিন</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পেছনে</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>আপনি কোথায় নামাজ পড়েন?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>এই কম্পিউটারে নামাজের সময় হিসাব করতে ব্যবহার হয়। কখনো আমাদের কাছে পাঠানো হয় না; শহর পর্যায়ই যথেষ্ট।</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>সময় কীভাবে হিসাব করা হবে?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>আমরা আপনার দেশের প্রচলিত সেটিংস বেছে নিয়েছি। আপনার মসজিদের সময় আলাদা হলে এখানে বদলে নিন, অথবা পরে সেটিংস → মসজিদ থেকে এর সময়সূচি ইমপোর্ট করুন।</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>আপনাকে কীভাবে মনে করিয়ে দেব?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>নামাজের সময় নচে একটি কোমল সতর্কবার্তা। কলের সময় নিঃশব্দ; চাইলে শুধু হেডফোনে।</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>নামাজের সময় সতর্কবার্তা</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>কলের সময় নিঃশব্দ</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>অন্য কোনো অ্যাপ মাইক বা ক্যামেরা ব্যবহার করলে কোনো শব্দ নয়। কিছুই রেকর্ড করা হয় না।</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>শুধু হেডফোনে শব্দ</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>হেডফোন না থাকলে নচ নিঃশব্দে স্পন্দিত হয়।</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>বিসমিল্লাহ</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>নচে নামাজের সময় দেখতে সেটিংসে আপনার অবস্থান যোগ করুন।</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>তাড়া নেই। এখন থেকে প্রতিটি নামাজের সময় আমরা আপনার সাথে আছি।</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>আপনার নামাজের সময় নচে আছে। এক নজর দেখতে এর ওপর পয়েন্টার রাখুন, খুলতে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Kestrivalon-এ স্বাগতম</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>রাকাত</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>সুন্নত</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>সুন্নত</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>ফরজ</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>বিতর</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>গোসল</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>সূরা কাহফ</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>আগে আগে যাওয়া</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>ঘুমের চেয়ে নামাজ উত্তম</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>নামাজের দিকে এসো</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>কল্যাণের দিকে এসো</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>তোমরা নামাজসমূহের প্রতি যত্নবান হও, বিশেষ করে মধ্যবর্তী নামাজের · আল-বাকারা ২:২৩৮</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>মুমিনগণ সফল হয়েছে, যারা নিজেদের নামাজে বিনয়ী · আল-মুমিনুন ২৩:১–২</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>আল্লাহর স্মরণের দিকে ধাবিত হও · আল-জুমুআ ৬২:৯</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>পিপাসা দূর হয়েছে, শিরাগুলো সিক্ত হয়েছে, আর ইনশাআল্লাহ প্রতিদান নিশ্চিত হয়েছে · আবু দাউদ ২৩৫৭</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>যে নামাজ ভুলে যায় বা ঘুমিয়ে থাকে, সে যেন মনে পড়লেই তা আদায় করে · মুসলিম ৬৮৪</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>আজান</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>খুতবা %1-এ</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 বাকি</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>ইফতার</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>জুমা</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>এর সময় পেরিয়ে গেছে, তবে আপনি এখনও তা আদায় করতে পারেন।</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>সময় হয়েছে।</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>জুমার নামাজের সময়।</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>সূর্য ডুবে গেছে। ইফতার করুন।</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>নামাজের সময়, সূর্য ওঠার আগে।</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>নামাজের সময়। কয়েক মিনিটের জন্য ডেস্ক থেকে উঠে যান।</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>নামাজের সময়। মধ্যবর্তী নামাজ: এর প্রতি যত্নবান হোন।</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>নামাজের সময়। সূর্য ডুবে গেছে।</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>নামাজের সময়। দিনের শেষ নামাজ।</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>খাওয়া হয়ে গেছে, এবার %1 আদায়ের সময়।</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>আপনি মনে করিয়ে দিতে বলেছিলেন। এখনও সময় আছে।</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>%1-এর সময় শেষ হবে %2-এ।</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>নামাজের জন্য %1</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>মাগরিবের জন্য %1 · আগে ইফতার করুন</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>নামাজের জন্য %1 · পারলে আগে দুই রাকাত সুন্নত</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>নামাজের জন্য %1 · দিনের সবচেয়ে ছোট ওয়াক্ত</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>নামাজের জন্য %1 · এরপর বিতর</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 বাকি</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>%1-এর শেষ রিমাইন্ডার</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>%1-এ শেষ হয়েছে</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>%L1 মিনিট পরে মনে করিয়ে দিন</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>আদায় করেছি</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>এখনই আদায় করব</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>সময়মতো আদায় করেছি</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>এখন বের হচ্ছি</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>ইফতার করছি</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>নামাজে যাচ্ছি</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>এখন যাচ্ছি</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>এখন না</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>ইফতার উপভোগ করুন</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>জুমা মোবারক</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>ধীরেসুস্থে করুন</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>এটি একটি প্রিভিউ, তাই কিছুই সেট করা হয়নি।</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>আপনি কম্পিউটারে ফিরলে আমরা %1 সম্পর্কে জিজ্ঞেস করব।</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>আমরা আপনাকে %2-এ %1 আদায়ের কথা মনে করিয়ে দেব।</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>এই স্ক্রিনটি একটু পরে বন্ধ হবে।</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>আমরা আপনাকে %1-এ মনে করিয়ে দেব</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>এটি একটি প্রিভিউ, তাই কোনো রিমাইন্ডার সেট করা হয়নি। এই স্ক্রিনটি একটু পরে বন্ধ হবে।</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>%1-এর সময় শেষ হবে %2-এ। এই স্ক্রিনটি একটু পরে বন্ধ হবে।</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>আদায় করা হয়েছে বলে চিহ্নিত</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>এটি একটি প্রিভিউ, তাই কিছুই সংরক্ষণ করা হয়নি।</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 আপনার ট্র্যাকারে সংরক্ষিত হয়েছে, শুধু এই কম্পিউটারে।</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>নামাজের পরের তাসবিহ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>প্রিভিউ · কিছুই সংরক্ষণ হয় না</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 বাকি</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1-এর সময় শেষ হবে %2 পরে</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>পরবর্তী নামাজ: %1, %2 পরে, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>আদায় করা হয়েছে</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 আদায় করা হয়েছে বলে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>আজ এই জায়গার জন্য নামাজের সময় হিসাব করা যাচ্ছে না। সেটিংসে উচ্চ অক্ষাংশের অন্য কোনো নিয়ম চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>সাহরি</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>ইফতার</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>পরবর্তী: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 আসতে বাকি</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>ঘ.</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>মি.</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>সূর্যোদয় হয়েছিল %1-এ</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>এখন %1, %2 পর্যন্ত</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>এখন %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>পরবর্তী নামাজ: %1, %2 পরে</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>এশা</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>ভোর</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>দুপুর</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>বিকেল</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>সূর্যাস্ত</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>রাত</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>আদায় করা হয়েছে বলে চিহ্নিত</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>নামাজের পরের তাসবিহ?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>তাসবিহ শুরু করুন</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>এখন না</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>আপনি কি %1 আদায় করেছেন?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>আদায় করেছি</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>এখনও না</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>আদায় করিনি</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%L2-এর মধ্যে %L1টি চিহ্নিত</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>“%1” %2 %3 (%4)-এর সাথে মিলে যাচ্ছে</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>একটি ব্যস্ত ইভেন্ট %1 %2 (%3)-এর সাথে মিলে যাচ্ছে</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>উচ্চ অক্ষাংশের নিয়মে নির্ধারিত: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>উচ্চ অক্ষাংশের নিয়মে নির্ধারিত, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>নামাজের পরের তাসবিহ</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>আদায় করেছি</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 আদায় করা হয়েছে বলে চিহ্নিত করুন</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>এখানে বছরের এই সময়ে %1-এর সময় শুধু সূর্যের কোণ দিয়ে নয়, উচ্চ অক্ষাংশের নিয়ম (%2) দিয়ে নির্ধারিত হয়। নিয়মটি সেটিংস → হিসাব-এ বদলাতে পারেন।</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>এখানে বছরের এই সময়ে %1-এর সময় শুধু সূর্যের কোণ দিয়ে নয়, উচ্চ অক্ষাংশের নিয়ম (%2) দিয়ে নির্ধারিত হয়। নিয়মটি সেটিংস → হিসাব-এ বদলাতে পারেন।</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>পরবর্তী</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>ইকামত %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>এই কম্পিউটারে হিসাব করা। সময়গুলো আপনার মসজিদের সাথে মিলিয়ে নিন, অথবা [এর সময়সূচি ব্যবহার করুন](kestrivalon-settings:mosque)।</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>নামাজ</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>আপনার ডেস্কটপের লোকেশন সার্ভিস (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>আপনার বর্তমান অবস্থান, যদি আপনি অনুমতি দেন। ডেস্কটপ যেভাবে সেট করা আছে সেভাবে এর জন্য কোনো নেটওয়ার্ক সার্ভিসকে জিজ্ঞেস করতে পারে। তারপর সময় এই কম্পিউটারেই হিসাব করা হয়।</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>শুধু যখন আপনি সেটিংসে আপনার বর্তমান অবস্থান ব্যবহার করেন।</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — আপডেট পরীক্ষা (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>নতুন কোনো সংস্করণ আছে কি না জিজ্ঞেস করে। শুধু অ্যাপের নাম ও সংস্করণ পাঠায়, আপনার সম্পর্কে কিছুই নয়।</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>স্বয়ংক্রিয় পরীক্ষার অনুমতি দিলে দিনে একবার, আর যখন আপনি আপডেট দেখুন বেছে নেন।</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>এই কম্পিউটারেই থাকে</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>আপনার অবস্থান</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>এই কম্পিউটারে নামাজের সময় হিসাব করতে ব্যবহার হয়। কখনো আমাদের কাছে পাঠানো হয় না; শহর পর্যায়ই যথেষ্ট।</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>শহর খোঁজা ও স্থানের নাম</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>এই কম্পিউটারে ইনস্টল করা স্থানের একটি তালিকায় খোঁজা হয়। আপনি যা লেখেন তার কিছুই পাঠানো হয় না।</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>নামাজের চিহ্ন, তাসবিহ ও সেটিংস</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>শুধু এই কম্পিউটারে সংরক্ষিত। কোনো অ্যাকাউন্ট নেই, কোনো সিঙ্ক নেই।</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>আপনার মসজিদের সময়সূচি</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>আপনার ফাইল থেকে পড়া হয় এবং এই কম্পিউটারে রাখা হয়।</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>অ্যাপ যত সংযোগ করে</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>আর কিছু নয়</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>কোনো অ্যানালিটিক্স নেই, কোনো ক্র্যাশ রিপোর্টার নেই, কোনো বিজ্ঞাপন SDK নেই</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>এ কথা বিশ্বাস করার দরকার নেই: OpenSnitch-এর মতো অ্যাপ্লিকেশন ফায়ারওয়াল যেকোনো অ্যাপের প্রতিটি সংযোগ দেখায়।</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>ফোল্ডার</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ড্রাইভ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>এখানে দেখুন:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ফাইলের নাম:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ফাইলের ধরন:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>পিছনে যান</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>সামনে যান</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>উপরের ফোল্ডার</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>উপরের ফোল্ডারে যান</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>একটি নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>তালিকা দৃশ্য</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>তালিকা দৃশ্যে যান</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>বিস্তারিত দৃশ্য</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>বিস্তারিত দৃশ্যে যান</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>সাইডবার</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>স্থান ও বুকমার্কের তালিকা</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইলসমূহ</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>সাম্প্রতিক স্থান</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>নাম পরিবর্তন</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>লুকানো ফাইল দেখান</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>কলাম দেখান: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ফোল্ডার পাওয়া যায়নি।
ফোল্ডারের নাম ঠিক আছে কিনা দেখে নিন।</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ফাইল পাওয়া যায়নি।
ফাইলের নাম ঠিক আছে কিনা দেখে নিন।</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>পরিবর্তনের তারিখ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>কম্পিউটার</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>সবসময় চালু</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>বন্ধ</translation>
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
        <translation>কুরআন %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%L1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>কপি হয়েছে</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>লেখা হিসেবে কপি করুন</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>%1-এ পড়ুন</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>আমাদের আলেম এখনও যাচাই করেননি · কোনো পাঠ AI দিয়ে লেখা নয়</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>বানান দেখুন অথবা নতুন করে খুঁজুন।</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>কোনো ফলাফল নেই</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1”-এর জন্য কোনো ফলাফল নেই</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>আরবি: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>রিমাইন্ডার: সব ঠিক আছে</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>রিমাইন্ডার: %Lnটি বিষয় দেখে নিতে হবে</numerusform>
            <numerusform>রিমাইন্ডার: %Lnটি বিষয় দেখে নিতে হবে</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>এইমাত্র পরীক্ষা করা হয়েছে।</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>পরীক্ষা করা হয়েছে %1।</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>প্রতিবার কম্পিউটার জেগে ওঠার পরে আমরা আবার পরীক্ষা করি।</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>রিমাইন্ডার চালু আছে</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>পাঁচ ওয়াক্ত নামাজের সবগুলোর জন্য</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>পাঁচ ওয়াক্তের মধ্যে %L1 ওয়াক্তের জন্য</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>রিমাইন্ডার বন্ধ আছে</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>নিচে নামাজের সময়ের সতর্কবার্তা বা তার আগের রিমাইন্ডার চালু করুন।</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>%1-এর সময়</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>এই কম্পিউটারে হিসাব করা হয়; আপনার অবস্থান কখনো আমাদের কাছে পাঠানো হয় না।</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>কোনো অবস্থান নেই</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>অবস্থান ছাড়া নামাজের সময়ও নেই, রিমাইন্ডারও নেই।</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>লগইনে খুলুন</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>পাওয়া যাচ্ছে না: প্রোগ্রামের অবস্থান অটোস্টার্ট এন্ট্রিতে লেখা যায় না।</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>লগইনে খোলে</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>রিস্টার্টের পরেও রিমাইন্ডার কাজ করে।</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>লগইনে খোলে না</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>রিস্টার্টের পরে আপনি Kestrivalon না খোলা পর্যন্ত রিমাইন্ডার অপেক্ষা করে।</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>শব্দ বন্ধ</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>রিমাইন্ডার শব্দ ছাড়াই নচ খোলে।</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>কোনো সাউন্ড আউটপুট নেই</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>এই কম্পিউটারে এখন কোনো সাউন্ড আউটপুট নেই, তাই রিমাইন্ডার নিঃশব্দ।</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>আপনার কম্পিউটার নিঃশব্দ করা আছে</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>আপনি নচে রিমাইন্ডার দেখবেন, কিন্তু শুনবেন না।</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>কোনো হেডফোন যুক্ত নেই</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>শব্দ শুধু হেডফোনে বাজে, তাই হেডফোন যুক্ত না করা পর্যন্ত রিমাইন্ডার নিঃশব্দ।</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>আপনি রিমাইন্ডার শুনতে পাবেন</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>আপনার হেডফোনে, %L1% ভলিউমে</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>সিস্টেম ভলিউমের %L1%-এ</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%L1 মি.</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>নামাজের সময়</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>নামাজের সময় আপনার কম্পিউটার ঘুমিয়ে থাকলে জেগে ওঠার পর রিমাইন্ডারটি নিঃশব্দে দেখানো হয়। সময় শেষ হওয়ার আগের নোটটি নিঃশব্দ, এবং ট্র্যাকারে আপনি যে নামাজগুলো আগেই চিহ্নিত করেছেন সেগুলো বাদ দেয়।</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>নামাজের সময় সতর্কবার্তা</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>আবার মনে করিয়ে দিন এতক্ষণ পরে</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>নামাজের সময় শেষ হওয়ার আগে</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>ডেস্কটপের মিডিয়া কন্ট্রোলে যুক্ত প্লেয়ারগুলো থামানো হয়; শুধু Kestrivalon যা থামিয়েছিল তা-ই আবার চালু হয়।</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>শব্দ বাজার সময় মিউজিক প্লেয়ার থামান</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>জিকির</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>সূর্যোদয়ের আগে ও মাগরিবের আগে নচে শব্দ ছাড়া একটি শান্ত নোট। জিকির খুলতে এতে ক্লিক করুন। ওজরের দিনগুলোতেও চলতে থাকে।</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>সকাল-সন্ধ্যার জিকির</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>ফজর ও আসরের পরে</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>সঙ্গে সঙ্গে</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>সুন্নত রোজা</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>রবিবার ও বুধবার সন্ধ্যায়, মাগরিবের আধা ঘণ্টা পরে, নচে শব্দ ছাড়া একটি শান্ত নোট: আগামীকাল সুন্নত রোজা, তাই নিয়ত করুন আর সাহরির জন্য উঠুন। রমজানে বা ঈদে নয়। ওজরের দিনগুলোতে এটি বন্ধ থাকে।</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>সোম ও বৃহস্পতিবারের রোজা</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>জুমা</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>জুমার দিনে নচ দিনের সুন্নতগুলো নিয়ে নেমে আসে, প্রতিটির সাথে তার হাদিস: সবগুলো সূর্যোদয়ের আধা ঘণ্টা পরে; গোসল, পরিষ্কার পোশাক ও জুমার আগে আগে যাওয়া (সময়সূচিতে থাকলে মসজিদের সময়, না হলে যোহর); মাগরিবের আগের শেষ প্রহরের দোয়া। শব্দ নেই; কল বা ফুল-স্ক্রিন অ্যাপ চলাকালে অপেক্ষা করে। ওজরের দিনগুলোতে জুমার আগের নোটটি বন্ধ থাকে।</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>জুমার সুন্নত</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>সকালে</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>জুমার আগে</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>কতক্ষণ আগে</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>মাগরিবের আগের শেষ প্রহর</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>ক্যালেন্ডার</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>কোনো ব্যস্ত ইভেন্ট কোনো নামাজের সাথে মিলে গেলে ঝলক কার্ডটি তা জানায়, যেমন “একটি ব্যস্ত ইভেন্ট ১২:০০–১৩:০০ যোহর (১২:১৫)-এর সাথে মিলে যাচ্ছে”। Kestrivalon শুধু এই কাজের জন্য এই কম্পিউটারে আজকের ইভেন্টগুলো পড়ে; কিছুই সংরক্ষণ বা পাঠানো হয় না। আপনার স্ক্রিন শেয়ার হতে পারে বলে, আপনি চালু না করলে শিরোনামগুলো লুকানো থাকে।</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>ডেস্কটপের ক্যালেন্ডার সার্ভিস (Evolution Data Server) দরকার, যা ইনস্টল করা নেই।</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>কোনো মিটিং নামাজের সময়ের সাথে মিলে গেলে সতর্ক করুন</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>ইভেন্টের শিরোনাম দেখান</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>সময়মতো</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>দেরিতে</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>কাযা</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>ওজর</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>আদায় হয়নি</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>চিহ্ন নেই</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>সময়সূচি (*.csv *.tsv *.txt);;সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>খুলুন</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>নচ</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>রিমাইন্ডার</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>সতর্কতা ও নোট</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>হিসাব</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>মসজিদ</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>হিজরি ও রমজান</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>গোপনীয়তা</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>সম্পর্কে</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>নামাজের সময়</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Kestrivalon সেটিংস</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>কোনো সাউন্ড সার্ভার চলছে না।</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>শব্দটি পাওয়া যায়নি।</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>সাউন্ড সার্ভার শব্দটি বাজায়নি।</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>রিমাইন্ডারের ভলিউম</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>শব্দ বাজান</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ভলিউম</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%L1 শতাংশ</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>ধীরে শুরু</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>আজানের মতো দীর্ঘ শব্দ ৩ সেকেন্ডে ধীরে ধীরে বাড়ে।</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>শুধু হেডফোনে শব্দ</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>হেডফোন না থাকলে নচ নিঃশব্দে স্পন্দিত হয়।</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>কলের সময় নিঃশব্দ</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>অন্য কোনো অ্যাপ মাইক বা ক্যামেরা ব্যবহার করলে কোনো শব্দ নয়। কিছুই রেকর্ড করা হয় না।</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>নামাজের সময় বিরতির স্ক্রিন</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>প্রতিটি ডিসপ্লের ওপর একটি শান্ত স্ক্রিন জিজ্ঞেস করে আপনি নামাজে যাচ্ছেন কি না। Esc এটি বন্ধ করে। কলের সময় কখনো নয়।</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>প্রিভিউ</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>সবসময় গাঢ়</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>ডেস্কটপ হালকা থাকলেও বিরতির স্ক্রিন গাঢ় থাকে।</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>সংরক্ষিত সেটিংস</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>কিছু সংরক্ষিত সেটিংস পড়া যায়নি।</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>বাকি সবকিছু লোড হয়েছে। যা পড়া যায়নি তা একটি কপিতে রাখা আছে, তাই তা হারায়নি।</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>কিছু পরিবর্তন সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon যা সংরক্ষণ করতে পেরেছে তা নিয়েই চলছে। যে পরিবর্তনগুলো সংরক্ষিত হয়নি, তা বন্ধ করলে হারিয়ে যাবে।</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>এই সেটিংসগুলো ডিফল্টে ফিরে গেছে: %1।</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, “%2” কী-এর অধীনে</translation>
    </message>
</context>
<context>
    <name>TasbihBadge</name>
    <message>
        <source>%1/%2</source>
        <comment>Notch ear while counting a tasbih: the count and the phrase&apos;s target, e.g. 12/33</comment>
        <translation>%L1/%L2</translation>
    </message>
</context>
<context>
    <name>TasbihPage</name>
    <message>
        <source>Click the circle or press Space to count</source>
        <translation>গুনতে বৃত্তে ক্লিক করুন বা Space চাপুন</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>যেকোনো অ্যাপে %1</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>গুনতে যেকোনো অ্যাপে %1 চাপুন।</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>গণনা</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%L2-এর মধ্যে %L1, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%L1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>%L1-এর মধ্যে</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>তাসবিহ</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>গণনা নচেও দেখা যায়, আর অ্যাপ বন্ধ করলেও থেকে যায়।</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>বদলান</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>নামাজের পরে · ৩৩ + ৩৩ + ৩৪</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>ইস্তিগফার · ১০০</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>সম্পন্ন হয়েছে। আল্লাহ কবুল করুন।</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>নামাজের পরে</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>সুবহানাল্লাহ ৩৩ · আলহামদুলিল্লাহ ৩৩ · আল্লাহু আকবার ৩৪</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>ইস্তিগফার</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>আস্তাগফিরুল্লাহ, দিনে ১০০ বার</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু করুন</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>আপনার নিজের গণনা</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>একটি জিকির, যতবার চান</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>জিকির</translation>
    </message>
</context>
<context>
    <name>TasbihView</name>
    <message>
        <source>%1</source>
        <comment>Tasbih count</comment>
        <translation>%L1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <comment>Tasbih: the phrase after the one just completed</comment>
        <translation>পরবর্তী: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>গুনতে যেকোনো জায়গায় ক্লিক করুন</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>যেকোনো জায়গায় ক্লিক করুন বা %1 চাপুন</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>নামাজের সময় দেখান</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>আবার</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%L2-এর মধ্যে %L1</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>তাসবিহ সম্পূর্ণ</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%Ln বার জিকির</numerusform>
            <numerusform>%Ln বার জিকির</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>সাহরি শেষ %1-এ · %2 পরে</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>ইফতার %1-এ · %2 পরে</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>সময়সূচি: %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>হানাফি আসর</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>সাধারণ আসর</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>আপনার অবস্থান সেট করুন</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon এই কম্পিউটারেই নামাজের সময় হিসাব করে। শুরু করতে আপনার শহর বেছে নিন।</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>আজ কোনো নামাজের সময় নেই</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>আজ এই জায়গার জন্য সময় হিসাব করা যাচ্ছে না। সেটিংসে উচ্চ অক্ষাংশের অন্য কোনো নিয়ম চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>সেটিংসে অবস্থান বদলান</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>সেটিংসে হিসাবের পদ্ধতি বদলান</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>সেটিংস খুলুন</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>সফটওয়্যার আপডেট</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 পাওয়া যাচ্ছে। আপনার কাছে আছে %2।</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>এটি কীভাবে ইনস্টল করবেন, তা এর পৃষ্ঠায় বলা আছে।</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>পৃষ্ঠা খুলুন</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>আপনার সংস্করণটি হালনাগাদ।</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 সর্বশেষ সংস্করণ।</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>আপডেট যাচাই ব্যর্থ হয়েছে।</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%L1টি সময়মতো</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%L1টি দেরিতে</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%L1টি আদায় হয়নি</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>এই সপ্তাহে এখনও কোনো চিহ্ন নেই</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>এই সপ্তাহ</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>ওজরের দিন</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>নামাজের রিমাইন্ডার ও চিহ্ন বিরতিতে থাকে; জিকির ও দোয়া চলতে থাকে।</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>নামাজের রিমাইন্ডার ও চিহ্ন বিরতিতে রাখে।</translation>
    </message>
</context>
<context>
    <name>WindowBar</name>
    <message>
        <source>%1 %2, %3 %4. %5</source>
        <comment>Pause screen, spoken: the time bar&apos;s start label and time, its end label and time, and the note</comment>
        <translation>%1 %2, %3 %4। %5</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AlertView</name>
    <message>
        <source>Stop</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>ইফতারের দোয়া</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 %2 পরে</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>%1-এর ইকামত %2 পরে</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>সাহরি শেষ হবে %1 পরে</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>সকালের জিকিরের সময়</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>সন্ধ্যার জিকিরের সময়</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>রমজানের শেষ দশ রাত</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>জিকিরের সময়</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1-এর সময় শেষ হবে %2 পরে</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>আগামীকাল সোমবার, সুন্নত রোজা</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>আগামীকাল বৃহস্পতিবার, সুন্নত রোজা</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>নিয়ত করুন আর সাহরির জন্য উঠুন</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>%1-এ শেষ</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>জিকির খুলুন</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>%1-এ</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>%1-এর সময় হয়েছে</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>ইফতার · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>%1 আগে শুরু হয়েছে · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>পরে · %L1 মি.</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>পরবর্তী নামাজ</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Kestrivalon খুলুন</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>সেটিংস…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Kestrivalon বন্ধ করুন</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>আপডেট দেখুন…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>উইন্ডো</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>সেটিংসে আপনার অবস্থান নির্ধারণ করুন</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>নামাজের সময় পাওয়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>পরবর্তী: %1, %2 পরে</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>কোনো অবস্থান নেই</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>আজ %1-এ</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>আগামীকাল %1-এ</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>%1-এ</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>আপনার শহর বা নগর খুঁজুন</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>শহর</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>এখন খোঁজা যাচ্ছে না। স্থানের তালিকা পড়া যায়নি।</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>এই নামে এখনও কোনো শহর নেই। লিখতে থাকুন, অথবা খুঁজতে এন্টার চাপুন।</translation>
    </message>
</context>
</TS>
