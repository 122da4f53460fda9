<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>إصدار تطويري</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>لا يُنزَّل أي شيء ولا يُثبَّت: يُعرض الإصدار الأحدث فقط مع رابط إلى صفحته. كل إعلان موقَّع، ويتحقق التطبيق من التوقيع.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>التحقق من التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من التحديثات…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>شكر وتقدير</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>تُحسب أوقات الصلاة بمكتبة أوقات الصلاة الخاصة بالتطبيق، التي كُتبت لـ Kestrivalon انطلاقًا من علم الفلك المنشور ومن تعريفات الطرق نفسها.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>يتحقق مُحدِّث التطبيق الخاص به من التحديثات؛ ويُتحقَّق من توقيع كل إعلان بمكتبة libsodium، حقوق النشر Frank Denis، رخصة ISC.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>بُني باستخدام Qt (LGPL 3)، وICU (Unicode License)، وJSON for Modern C++ من Niels Lohmann (MIT License)، ومكتبة date من Howard Hinnant (MIT License)، وlibgeonames (GPL 3) مع أسماء أماكن GeoNames (CC BY 4.0)، ومكتبة عميل PulseAudio، وGLib وEvolution Data Server (LGPL 2.1)، وXCB (MIT License)، وBootstrap Icons (MIT License)، وخط Amiri Quran من خالد حسني (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>المصادر والتراخيص</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>تُحسب جميع أوقات الصلاة على هذا الحاسوب. يبقى موقعك وإعداداتك على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>ملفات المحتوى قيد التحميل.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>أدعية السنة مرتبطة بموقع sunnah.com؛ ولا يُنسخ أي نص حديث إلى التطبيق. كل نص يذكر مصدره. لا نصوص مكتوبة بالذكاء الاصطناعي.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>عدّ</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>توجيه من النبي ﷺ، لا دعاء يُتلى</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>بدء التسبيح</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%L1/%L2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>اكتمل لليوم</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%L1 من %L2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>القرآن %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>عرض أقل</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>عرض كل الآيات (%L1)</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>الأذكار والأدعية</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>أذكار من القرآن، كلٌّ منها مع الحديث الذي يوصي به. يبدأ العدّ من جديد كل يوم.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>تعذّر تحميل الأذكار</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>تعرض أدعية السنة النص العربي لحديثها. تأتي الترجمة بعد أن يراجعها عالمنا؛ ويُفتح الحديث كاملًا على %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محدَّد</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>صلوات يوم %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>الأذكار والأدعية</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>القرآن لمشاعرك</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>التسبيح</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>قياسي (الشافعي والمالكي والحنبلي)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>الحنفي</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>رابطة العالم الإسلامي</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>لجنة رؤية الهلال</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (أمريكا الشمالية)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>الهيئة المصرية العامة للمساحة</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>كراتشي</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>أم القرى (مكة المكرمة)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>دبي</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>الكويت</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>سنغافورة / ماليزيا / إندونيسيا</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>طهران</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>تركيا (ديانت)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>أوزبكستان (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>كازاخستان (دار الإفتاء)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>قيرغيزستان (دار الإفتاء)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>ماليزيا (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>الأردن (الأوقاف)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>المغرب (الأحباس)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>تونس (الشؤون الدينية)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>الجزائر (الشؤون الدينية)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>زاوية فجر قياسية ١٨° وزاوية عشاء أبكر ١٧°.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>زوايا ١٨° مع تعديلات موسمية؛ يُوصى بها لأمريكا الشمالية والمملكة المتحدة.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>طريقة ISNA بزوايا ١٥°: فجر متأخر وعشاء أبكر.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>فجر مبكر عند ١٩٫٥° وعشاء أبكر قليلًا عند ١٧٫٥°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>طريقة عامة التطبيق بزوايا ١٨° للفجر والعشاء.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>الفجر عند ١٨٫٥° والعشاء بعد المغرب بـ ٩٠ دقيقة ثابتة.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>مستخدمة في الإمارات: زوايا ١٨٫٢° مع فروق صغيرة لبعض الصلوات.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>فجر قياسي عند ١٨° وعشاء أبكر قليلًا عند ١٧٫٥°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>الفجر عند ١٨° والعشاء بعد المغرب بـ ٩٠ دقيقة، مثل أم القرى.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>مستخدمة في سنغافورة وماليزيا وإندونيسيا: فجر مبكر عند ٢٠° وعشاء عند ١٨°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>الفجر عند ١٧٫٧° والعشاء عند ١٤° والمغرب حين تكون الشمس ٤٫٥° تحت الأفق.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>تقريب لطريقة ديانت؛ أقل دقة خارج تركيا.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم muslim.uz: الفجر والعشاء عند ١٥٫٥°، والمغرب بعد الغروب بـ ٤ دقائق.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم دار الإفتاء: زوايا ١٥° واحتياط ٣ دقائق (٥ شمال خط العرض ٤٨°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم دار الإفتاء: الفجر عند ١٨° والعشاء عند ١٦°، والمغرب بعد الغروب بـ ٦ دقائق.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم e-Solat من JAKIM: زوايا ١٨° (منذ ٢٠٢٠) واحتياط ١–٢ دقيقة.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم وزارة الأوقاف: زوايا ١٨°، والشروق مقدَّم ٧ دقائق، والمغرب مؤخَّر ٧ دقائق.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم وزارة الأحباس: الفجر عند ١٩° والعشاء عند ١٧°، والظهر مؤخَّر ٥ دقائق والمغرب ٤ دقائق.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم وزارة الشؤون الدينية: زوايا ١٨°، والظهر مؤخَّر ٧ دقائق والمغرب دقيقتين.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>يوافق تقويم وزارة الشؤون الدينية: الفجر عند ١٨° والعشاء عند ١٧°، والمغرب بعد الغروب بـ ٣ دقائق.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>عالمية</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>حسب البلد</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>٠ د</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%L1 د</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%L1 د</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>اليوم تحدد الشمس وقتَي الفجر والعشاء هنا؛ ولا تغيّرهما هذه القاعدة.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>اليوم تحدد هذه القاعدة وقت %1 هنا.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>جدول مسجدك، %1، يحدد الأوقات في الأيام التي يشملها، فلا تغيّر الطريقة أدناه إلا الأيام الأخرى. لاتباع الحساب، أوقف الجدول في قسم المسجد.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>قاعدة خطوط العرض العليا مهمة في أماكن مثل المملكة المتحدة وكندا وشمال أوروبا، حيث قد لا تُظلم السماء بما يكفي في الصيف.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>العصر</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>خطوط العرض العليا</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>الموصى به</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>استخدام الإعدادات الموصى بها</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>قدّم وقتًا أو أخّره بضع دقائق ليوافق مسجدك المحلي.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>إعادة ضبط التعديلات</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>أوقات الصلاة محسوبة. تحقّق منها مع مسجدك المحلي.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>لـ %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>لموقعك</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>A calculation method and an Asr method</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>CalculationStep</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>سليم</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>يحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>إعدادات الصوت…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>السحور</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>الإفطار</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>لا أوقات</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>التسبيح: %1، %L2 من %L3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. حدّد الموقع.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>ينتهي وقت %1 بعد %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>ينتهي السحور بعد %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>الإفطار بعد %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>الصلاة التالية: %1 بعد %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. أوقات الصلاة غير متاحة.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>حدّد الموقع</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>صُلّيت</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>بقي %1</translation>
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
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>بعد %Ln يوم</numerusform>
            <numerusform>بعد %Ln يوم</numerusform>
            <numerusform>بعد يومين</numerusform>
            <numerusform>بعد %Ln أيام</numerusform>
            <numerusform>بعد %Ln يومًا</numerusform>
            <numerusform>بعد %Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>صلاة الجمعة</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>صيام سنة</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>١٣–١٥ %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>حسب رؤية الهلال</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>لا شيء في الأسابيع القادمة.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>الأيام القادمة</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>الترجمة: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>حواشي المترجم</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>الصباح والمساء</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>بعد الصلاة</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>قبل النوم</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>أدعية يومية</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>حزين</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>قلق</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>ممتن</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>وحيد</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>غاضب</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>متفائل</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>نادم</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>مثقل بالأعباء</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>خائف</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>نافد الصبر</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>تائه</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>متعب</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>سعيد</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>حاسد</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>في شك</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>مكلوم</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>مريض</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>قلق بشأن المال</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>مجروح من الآخرين</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>حين يثقل قلبك</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>حين لا يفارقك القلق</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>حين تعدّ نعم الله عليك</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>حين تشعر بالوحدة</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>حين يثور الغضب</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>الرجاء في رحمة الله</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>حين تندم على ما فعلت</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>حين يبدو كل شيء فوق طاقتك</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>حين يتملكك الخوف</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>حين يصعب عليك الانتظار</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>حين لا تدري أي طريق تسلك</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>حين ينهكك التعب</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>حين يفرح قلبك</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>حين تقارن نفسك بغيرك</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>حين تشعر بضعف إيمانك</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>حين تفقد عزيزًا</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>حين يصيبك مرض أو ألم</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>حين يضيق عليك الرزق</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>حين يظلمك أحد</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>الإخلاص والفلق والناس</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>سيد الاستغفار</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>بسم الله الذي لا يضر مع اسمه شيء</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>سبحان الله وبحمده</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>لا إله إلا الله وحده لا شريك له</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>أعوذ بكلمات الله التامات</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>الاستغفار</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>الاستغفار و«اللهم أنت السلام» بعد التسليم</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>لا مانع لما أعطيت</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>سبحان الله، الحمد لله، الله أكبر</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>آية الكرسي</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>خواتيم سورة البقرة</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>أسلمت نفسي إليك</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>باسمك اللهم أموت وأحيا</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>عند الاستيقاظ من النوم</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>قبل الطعام</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>الخروج من المنزل</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>دخول الخلاء</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>دخول المسجد</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>الخروج من المسجد</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>عند العطاس</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>دعاء الكرب</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>الاستعاذة من الهم والحزن</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>الاستخارة: طلب الخيرة من الله</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>كُتب عليكم الصيام</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>فإني قريب</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>سورة القدر</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>دعاء ليلة القدر</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>دعاء الإفطار</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>تسحّروا</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>ثلاث مرات في الصباح وثلاث مرات في المساء</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>في الصباح والمساء</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>مئة مرة في الصباح ومئة مرة في المساء</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>مئة مرة في اليوم</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>في المساء</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>بعد التسليم من الصلاة المكتوبة مباشرة</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>دبر كل صلاة مكتوبة</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>٣٣ و٣٣ و٣٤ مرة دبر كل صلاة مكتوبة</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>عند الأوي إلى الفراش</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>في الليل</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>في الفراش: اجمع كفيك وانفث فيهما واقرأ، ثم امسح بهما جسدك، ثلاث مرات</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>٣٣ و٣٣ و٣٤ مرة عند الأوي إلى الفراش</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>بعد الوضوء، مضطجعًا على الشق الأيمن، آخرَ ما يُقال قبل النوم</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>عند الاضطجاع للنوم</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>عند الاستيقاظ</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>قبل الأكل</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>عند الخروج من البيت</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>قبل الدخول</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>عند دخول المسجد</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>عند الخروج من المسجد</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>بعد العطاس، وفي الرد عليه</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>عند الكرب</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>عند الهم أو الحزن</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>قبل اتخاذ القرار، بعد ركعتين من غير الفريضة</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>في العشر الأواخر</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>بعد الإفطار</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>قبل الفجر</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>دعاء يونس في بطن الحوت</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>دعاء موسى: رب اشرح لي صدري</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>دعاء سليمان: رب أوزعني أن أشكر نعمتك</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>دعاء زكريا: رب لا تذرني فردًا</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>الاستعاذة من همزات الشياطين</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>ربنا آتنا في الدنيا حسنة وفي الآخرة حسنة</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>دعاء آدم وحواء: ربنا ظلمنا أنفسنا</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>دعاء جيش طالوت أمام جالوت: ربنا أفرغ علينا صبرًا</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>حسبي الله</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>دعاء سحرة فرعون بعد إيمانهم: ربنا أفرغ علينا صبرًا</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>دعاء أصحاب الكهف: وهيئ لنا من أمرنا رشدًا</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>ربنا ولا تحملنا ما لا طاقة لنا به</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>ولا تجعل في قلوبنا غلًّا</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>ربنا لا تزغ قلوبنا</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>عند المصيبة: إنا لله وإنا إليه راجعون</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>دعاء أيوب في بلائه</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>دعاء موسى: رب إني لما أنزلت إليّ من خير فقير</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>دعاء امرأة فرعون</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>سنن أبي داود</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>صحيح البخاري</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>صحيح مسلم</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>بلوغ المرام</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>جامع الترمذي</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>سنن ابن ماجه</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%L1 س</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>الآن</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;١ د</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>أقل من دقيقة</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%L1 د</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%L1 س %L2 د</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%Ln ساعات</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%Ln ساعات</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 و%2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>تنزيه الله عن كل نقص</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>الحمد كله لله</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>الله أكبر من كل شيء</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>أطلب المغفرة من الله</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>الشاشة المدمجة</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>اتباع الشاشة النشطة</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>نبضة صامتة</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>النغمات</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>تشغيل الصوت</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>تشغيل الصوت عند %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>عند الوقت فقط</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>قبل %L1 د</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>كل صلاة</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>تذكير قبلها، وصوت عند وقتها</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>كل الصلوات</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>الصوت لكل الصلوات</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>أصوات مختلفة</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>التذكير قبل %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>الصوت عند %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>بلا تذكير</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>بعد %1</translation>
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
        <translation>يغلق هذه الشاشة دائمًا</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>مفتاح Escape يغلق هذه الشاشة دائمًا</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>التسبيح</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>الأذكار</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>فتح التطبيق</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>لا يمكن حساب أوقات الصلاة لهذا المكان اليوم. جرّب قاعدة أخرى لخطوط العرض العليا في الإعدادات.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>صُلّيت</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>تعذّر التحقق من معلومات التحديث.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>تعذّرت قراءة معلومات التحديث.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>استغرق خادم التحديث وقتًا طويلًا في الرد.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>لا يستطيع هذا التثبيت الوصول إلى الشبكة: ينقصه جزء.</translation>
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
        <translation>السياق</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>بمَ تشعر؟</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>اختر شعورًا واقرأ آيات عنه، بترتيب ثابت.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>تعذّر تحميل الآيات</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>أو عبّر عنه بكلماتك، مثلًا «قلق من الامتحانات»</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>لم يطابق أي شعور هذه الكلمات. اختر واحدًا أدناه.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>الأقرب</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>اختر ما تشعر به أعلاه. تأتي الآيات واحدة تلو الأخرى، لتقرأ على مهل.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابقة</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>الآية التالية</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>اقرأ في السياق</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>يفتح المقطع على %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>لا توجد آيات لهذا الشعور بعد.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%L1 من %L2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>في هذه المجموعة</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>دعاء</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>الغسل</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>البخاري ٨٧٧</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>أحسن ثيابك والطيب</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>أبو داود ٣٤٣</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>بكّر إلى المسجد</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>البخاري ٨٨١</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>أنصت للخطبة</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>البخاري ٨٨٣</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>اقرأ سورة الكهف</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>المشكاة ٢١٧٥</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>أكثر من الصلاة على النبي ﷺ</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>أبو داود ١٠٤٧</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>ادعُ في آخر ساعة بعد العصر</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>أبو داود ١٠٤٨</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>اليوم الجمعة</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>الاستعداد للجمعة</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>آخر ساعة من يوم الجمعة</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 الساعة %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>الجمعة الساعة %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>بعد %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>تظهر اللغة الجديدة بعد إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>الفتح عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>لا يمكن إعداد ذلك لهذه النسخة من التطبيق</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>تعذّر تغيير هذا الإعداد: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>تطبيق آخر يستخدم %1 بالفعل. اختر مفاتيح أخرى.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>التسبيح</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>تعدّ المفاتيح حبة تسبيح واحدة وأنت تعمل في تطبيق آخر. وإن لم يكن هناك تسبيح جارٍ، فأول ضغطة تفتح تسبيح ما بعد الصلاة في النتوء.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>العدّ من أي تطبيق</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>تشغيل الإعداد الأولي مجددًا…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>اختصارات لوحة المفاتيح العامة غير متاحة على سطح المكتب هذا.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>تعذّر إعداد %1 على سطح المكتب هذا. اختر مفاتيح أخرى.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>توقفت خدمة الموقع</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>لم يصل الموقع في الوقت المحدد</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>أبلغت خدمة الموقع عن خطأ</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>سُبع الليل</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>زاوية الشفق</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%L1 %2 %3 هـ</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>٠ أيام</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%L1 أيام</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%L1 أيام</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>عند الفجر</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>قبل الفجر بـ %L1 د</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>قبل %L1 د</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>التاريخ الهجري</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>يستخدم التاريخ تقويم أم القرى. قد تختلف رؤية الهلال المحلية بيوم أو يومين؛ استخدم الفرق لمطابقتها.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>فرق الأيام</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>يبدأ اليوم الهجري الجديد عند المغرب</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>في رمضان يعدّ النتوء تنازليًا إلى الإفطار في النهار وإلى نهاية السحور في الليل. الوضع التلقائي يتبع التاريخ الهجري أعلاه، لذا يُحرّك الفرقُ أولَ يوم من رمضان أيضًا. اسأل مسجدك المحلي متى ينتهي السحور. تأتي تنبيهة العشر الأواخر بهدوء بعد العشاء وتفتح أذكار رمضان.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>وضع رمضان</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>نهاية السحور</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>تذكير السحور</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>تنبيهة في العشر الأواخر</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>نهاية السحور</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>الإفطار</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>صيام الاثنين</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>صيام الخميس</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>بداية الأيام البيض</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>رمضان %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>عيد الفطر</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>يوم عرفة</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>عيد الأضحى</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>رأس السنة الهجرية %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>عاشوراء</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>لا يمكن كتابة موقع البرنامج في مُدخل التشغيل التلقائي.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>الصوت مكتوم</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>الصوت</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>تعذّر تحديد موقعك (%1). أدخل مدينتك أو إحداثياتك يدويًا.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>الوصول إلى الموقع متوقف. شغّل خدمات الموقع من إعدادات الخصوصية في سطح المكتب، أو أدخل مدينتك يدويًا.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>تعذّر تحديد موقعك. أدخل مدينتك أو إحداثياتك يدويًا.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>لم يُعثر على أي مكان. تحقّق من الإملاء أو أدخل الإحداثيات يدويًا.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>يُرجى الانتظار، فهناك طلب موقع قيد التنفيذ.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>استخدام موقعي الحالي</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>جارٍ تحديد موقعك…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>ضُبط الموقع على %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>اختر منطقة زمنية.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>رمز البلد من حرفين، مثل GB أو US أو UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>الموقع الحالي</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>البحث تلقائيًا</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>إذن الموقع اختياري. يستخدم البحث عن المدن وأسماء الأماكن قائمة أماكن على هذا الحاسوب؛ ولا يُرسَل أي شيء.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>الإدخال يدويًا</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>مثلًا: London, United Kingdom</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>مثلًا: 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>مثلًا: -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>رمز البلد</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>اختياري، مثلًا GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>حفظ الموقع</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>لا يوجد موقع بعد. تحتاج أوقات الصلاة إلى موقعك.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>المكان</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>الإحداثيات</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>حُفظ الموقع.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>يجب أن يكون خط العرض رقمًا من −90 إلى 90.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>يجب أن يكون خط الطول رقمًا من −180 إلى 180.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>خط العرض −90…90 (الشمال موجب). خط الطول −180…180 (الشرق موجب).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 بعد %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>لا يوجد موقع بعد. تحتاج أوقات الصلاة إلى موقعك.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>إذن الموقع اختياري. يستخدم البحث عن المدن وأسماء الأماكن قائمة أماكن على هذا الحاسوب؛ ولا يُرسَل أي شيء.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>في الوقت</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>قضاء</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>بعذر</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>لم تُصلَّ</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>بلا علامة</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>جدول المسجد</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>ملف CSV فيه صف لكل يوم وهذه الأعمدة: Date، Fajr، Sunrise (اختياري)، Dhuhr، Asr، Maghrib، Isha. وتُقرأ أيضًا أعمدة الإقامة مثل «Fajr Iqamah» أو «Zuhr Jamaat» وعمود «Jumuah». التواريخ مثل 2026-11-19 أو 19/11/2026؛ والأوقات مثل 05:53 أو 1:00 أو 5:05 PM. في جدول البيانات، احفظ الورقة أو صدّرها بصيغة CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>صلِّ مع جماعتك: استورد جدول مسجدك، فيتبع النتوءُ والتذكيراتُ أوقاتَه.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>استيراد ملف CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>لصق جدول</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>الأيام التي لا يشملها الجدول تستخدم الحساب. يبقى الملف على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>استخدام أوقات المسجد</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>المسجد</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>ذكّرني قبل الإقامة</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%L1 د</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>اليوم ليس في هذا الجدول، لذا فأوقات اليوم محسوبة.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>محسوبة بطريقة %1. الفرق الموجب يعني أن المسجد متأخر.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>ليس في هذا الجدول صف لليوم.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>الصلاة</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>المسجد</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>الإقامة</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>المحسوب</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>استيراد ملف آخر…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>إزالة الجدول</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>الحافظة لا تحتوي نصًا. انسخ الجدول من جدول البيانات أولًا، مع صف العناوين.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>مسجدي</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>تعذّرت قراءة هذا الملف: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>إزالة جدول المسجد؟</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>تعود أوقات الصلاة إلى الحساب. يمكنك استيراد الملف مجددًا في أي وقت.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>أُزيل الجدول؛ الأوقات محسوبة من جديد.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>لا يمكن قراءة هذا الملف كنص. صدّره من جدول البيانات بصيغة CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>هذا الملف أكبر من أن يكون جدولًا. صدّر الجدول وحده من جدول البيانات بصيغة CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>تعذّرت قراءة أي صف. تحقّق من التواريخ (2026-11-19 أو 19/11/2026) والأوقات (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>أعمدة ناقصة: %1. يحتاج الصف الأول إلى أسماء الأعمدة: Date، Fajr، Dhuhr، Asr، Maghrib، Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>استُورد %Ln يوم.</numerusform>
            <numerusform>استُورد %Ln يوم.</numerusform>
            <numerusform>استُورد يومان.</numerusform>
            <numerusform>استُوردت %Ln أيام.</numerusform>
            <numerusform>استُورد %Ln يومًا.</numerusform>
            <numerusform>استُورد %Ln يوم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>تعذّرت قراءة %Ln صف فتُخطّي.</numerusform>
            <numerusform>تعذّرت قراءة %Ln صف فتُخطّي.</numerusform>
            <numerusform>تعذّرت قراءة صفين فتُخطّيا.</numerusform>
            <numerusform>تعذّرت قراءة %Ln صفوف فتُخطّيت.</numerusform>
            <numerusform>تعذّرت قراءة %Ln صفًا فتُخطّيت.</numerusform>
            <numerusform>تعذّرت قراءة %Ln صف فتُخطّيت.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>لا أيام</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>%Ln يوم</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%Ln أيام</numerusform>
            <numerusform>%Ln يومًا</numerusform>
            <numerusform>%Ln يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>مطابق</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%L1 د</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%L1 د</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>الخطبة الأولى</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>الخطبة الثانية</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>الخطبة %L1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>اختر جدول مسجدك (ملف CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>النص المنسوخ أكبر من أن يكون جدولًا. انسخ الجدول وحده، مع صف العناوين.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>عدد أيام هذا الجدول %Ln، وهو أكثر من %L1 يومًا يمكن الاحتفاظ بها. استورد جزءًا منه، كسنة واحدة مثلًا.</numerusform>
            <numerusform>عدد أيام هذا الجدول %Ln، وهو أكثر من %L1 يومًا يمكن الاحتفاظ بها. استورد جزءًا منه، كسنة واحدة مثلًا.</numerusform>
            <numerusform>في هذا الجدول يومان، وهو أكثر من %L1 يومًا يمكن الاحتفاظ بها. استورد جزءًا منه، كسنة واحدة مثلًا.</numerusform>
            <numerusform>عدد أيام هذا الجدول %Ln، وهو أكثر من %L1 يومًا يمكن الاحتفاظ بها. استورد جزءًا منه، كسنة واحدة مثلًا.</numerusform>
            <numerusform>عدد أيام هذا الجدول %Ln، وهو أكثر من %L1 يومًا يمكن الاحتفاظ بها. استورد جزءًا منه، كسنة واحدة مثلًا.</numerusform>
            <numerusform>عدد أيام هذا الجدول %Ln، وهو أكثر من %L1 يومًا يمكن الاحتفاظ بها. استورد جزءًا منه، كسنة واحدة مثلًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>تعذّر حفظ الجدول، فلم يُستورد. تبقى الأوقات كما كانت.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>تعذّر حفظ الجدول. هو مستخدم الآن، لكنه يضيع عند إغلاق Kestrivalon.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>أبقِ المؤشر على النتوء لحظة. لا أثناء السحب.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>يُفتح عند النقر على النتوء.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>يُفتح ويُغلق بسلاسة؛ وفورًا إن كانت الحركات متوقفة في إعدادات سطح المكتب.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>يُفتح النتوء ويُغلق فورًا.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>مخفي فوق مقاطع الفيديو والتطبيقات بملء الشاشة. تظل تنبيهات أوقات الصلاة تظهر.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>يبقى ظاهرًا فوق مقاطع الفيديو والتطبيقات بملء الشاشة.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>نقطة والوقت المتبقي فقط، لتبقى لأيقونات الشريط العلوي مساحتها.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>الصلاة الحالية والوقت المتبقي منها.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>فتح النتوء</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>عند التمرير</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>عند النقر</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>الحركة</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>هادئة</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>بلا حركة</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>أي شاشة</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>حيث يظهر النتوء. ليس للشاشات نتوء خاص بها: يُرسم في أعلى الشاشة.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>فوق التطبيقات بملء الشاشة</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>الإخفاء أثناء مشاركة الشاشة</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>بجانب النتوء</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>أسماء غير لافتة</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>بدلًا من أسماء الصلوات: الصباح الباكر، منتصف النهار، بعد الظهيرة، الغروب، الليل.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>الصوت والسطوع في النتوء</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>عند ضغط مفاتيح الصوت أو السطوع، يظهر المستوى في النتوء.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>مشاركة الشاشة على سطح المكتب هذا تتضمن النتوء دائمًا.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>الخطوة %1 من %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>التذكيرات</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>تخطي الإعداد</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>أين تصلي؟</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>يُستخدم على هذا الحاسوب لحساب أوقات الصلاة. لا يُرسَل إلينا أبدًا؛ ومستوى المدينة يكفي.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>كيف تُحسب الأوقات؟</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>اخترنا الإعدادات المعتادة في بلدك. إن اختلف مسجدك، فغيّرها هنا، أو استورد جدوله لاحقًا من الإعدادات ← المسجد.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>كيف نذكّرك؟</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>تنبيه لطيف في النتوء عند وقت الصلاة. صامت أثناء المكالمات؛ وفي سماعات الرأس فقط إن شئت.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>تنبيه عند وقت الصلاة</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>صامت أثناء المكالمات</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>لا صوت حين يستخدم تطبيق آخر الميكروفون أو الكاميرا. لا يُسجَّل شيء.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>الصوت في سماعات الرأس فقط</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>بدون سماعات الرأس، ينبض النتوء بصمت.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>بسم الله</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>أضف موقعك في الإعدادات لترى أوقات الصلاة في النتوء.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>على مهلك. من الآن فصاعدًا، نحن معك في كل وقت صلاة.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>أوقات صلاتك في النتوء. مرّر المؤشر فوقه لإلقاء نظرة، وانقر عليه لفتحه.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>مرحبًا بك في Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>الركعات</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>السنن</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>سنة</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>فرض</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>وتر</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>الغسل</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>سورة الكهف</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>التبكير</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>الصلاة خير من النوم</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>حيّ على الصلاة</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>حيّ على الفلاح</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>حافظوا على الصلوات والصلاة الوسطى · البقرة ٢:٢٣٨</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>قد أفلح المؤمنون الذين هم في صلاتهم خاشعون · المؤمنون ٢٣:١–٢</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>فاسعوا إلى ذكر الله · الجمعة ٦٢:٩</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>ذهب الظمأ وابتلّت العروق وثبت الأجر إن شاء الله · أبو داود ٢٣٥٧</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>من نسي صلاة أو نام عنها فكفارتها أن يصليها إذا ذكرها · مسلم ٦٨٤</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>الأذان</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>الخطبة الساعة %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>بقي %1</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>الإفطار</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>انتهى وقتها، لكن لا يزال بإمكانك أن تصليها.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>حان الوقت.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>حان وقت صلاة الجمعة.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>غربت الشمس. حان وقت الإفطار.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>حان وقت الصلاة قبل طلوع الشمس.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>حان وقت الصلاة. ابتعد عن مكتبك بضع دقائق.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>حان وقت الصلاة. الصلاة الوسطى: حافظ عليها.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>حان وقت الصلاة. غربت الشمس.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>حان وقت الصلاة. آخر صلاة في اليوم.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>بعد أن أفطرت، حان وقت صلاة %1.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>طلبت أن نذكّرك. لا يزال هناك وقت.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>ينتهي وقت %1 الساعة %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>أمامك %1 للصلاة</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>أمامك %1 لصلاة المغرب · أفطر أولًا</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>أمامك %1 للصلاة · ركعتا السنة أولًا إن استطعت</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>أمامك %1 للصلاة · أقصر وقت في اليوم</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>أمامك %1 للصلاة · والوتر بعدها</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>بقي %1</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>آخر تذكير: %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>انتهى الساعة %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>ذكّرني بعد %L1 د</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>صلّيت</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>سأصليها الآن</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>صلّيت في الوقت</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>سأخرج الآن</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>أُفطر الآن</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>سأذهب للصلاة</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>سأذهب الآن</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>إفطارًا هنيئًا</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>جمعة مباركة</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>خذ وقتك</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>هذه معاينة، لذا لم يُضبط شيء.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>سنسألك عن %1 عندما تعود إلى حاسوبك.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>سنذكّرك بصلاة %1 الساعة %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>ستُغلق هذه الشاشة بعد لحظات.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>سنذكّرك الساعة %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>هذه معاينة، لذا لم يُضبط أي تذكير. ستُغلق هذه الشاشة بعد لحظات.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>ينتهي وقت %1 الساعة %2. ستُغلق هذه الشاشة بعد لحظات.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>سُجّلت كمؤدّاة</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>هذه معاينة، لذا لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>حُفظ %1 في سجل صلواتك، على هذا الحاسوب فقط.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>تسبيح ما بعد الصلاة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>معاينة · لا يُحفظ شيء</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>بقي %1</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>ينتهي وقت %1 بعد %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>الصلاة التالية: %1 بعد %2، %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>صُلّيت</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>تسجيل %1 كمؤدّاة</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>لا يمكن حساب أوقات الصلاة لهذا المكان اليوم. جرّب قاعدة أخرى لخطوط العرض العليا في الإعدادات.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>السحور</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>الإفطار</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>التالية: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 بعد</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>س</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>د</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>كان الشروق الساعة %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>%1 الآن، حتى %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>%1 الآن</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>الصلاة التالية: %1 بعد %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>الصباح الباكر</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>منتصف النهار</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>بعد الظهيرة</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>الغروب</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>الليل</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>سُجّلت كمؤدّاة</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>تسبيح ما بعد الصلاة؟</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>بدء التسبيح</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>هل صلّيت %1؟</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>صلّيت</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>لم أُصلِّ</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>سُجّلت %L1 من %L2</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>«%1» %2 يتداخل مع %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>حدث مشغول %1 يتداخل مع %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>حسب قاعدة خطوط العرض العليا: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>حسب قاعدة خطوط العرض العليا، %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>تسبيح ما بعد الصلاة</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>صُلّيت</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>تسجيل %1 كمؤدّاة</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>هنا، في هذا الوقت من السنة، تحدد قاعدة خطوط العرض العليا (%2) وقت %1، لا زاوية الشمس وحدها. يمكنك تغيير القاعدة من الإعدادات ← الحساب.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>هنا، في هذا الوقت من السنة، تحدد قاعدة خطوط العرض العليا (%2) وقتَي %1، لا زاوية الشمس وحدها. يمكنك تغيير القاعدة من الإعدادات ← الحساب.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>التالية</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>الإقامة %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>محسوبة على هذا الحاسوب. تحقّق من الأوقات مع مسجدك، أو [استخدم جدوله](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>الصلوات</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>خدمة الموقع في سطح المكتب (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>موقعك الحالي، إن سمحت بذلك. قد يطلبه سطح المكتب من خدمة على الشبكة، بحسب إعداده. ثم تُحسب الأوقات على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>فقط عندما تستخدم موقعك الحالي في الإعدادات.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — التحقق من التحديثات (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>يسأل هل يوجد إصدار أحدث. لا يرسل إلا اسم التطبيق وإصداره، ولا شيء عنك.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>مرة في اليوم إن سمحت بالتحقق التلقائي، وعندما تختار التحقق من التحديثات.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>يبقى على هذا الحاسوب</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>موقعك</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>يُستخدم على هذا الحاسوب لحساب أوقات الصلاة. لا يُرسَل إلينا أبدًا؛ ومستوى المدينة يكفي.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>البحث عن المدن وأسماء الأماكن</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>من قائمة أماكن مثبّتة على هذا الحاسوب. لا يُرسَل شيء مما تكتبه.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>سجل الصلوات والتسبيح والإعدادات</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>محفوظة على هذا الحاسوب فقط. لا حساب ولا مزامنة.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>جدول مسجدك</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>يُقرأ من ملفك ويُحفظ على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>كل اتصال يجريه التطبيق</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>لا شيء غير ذلك</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>لا تحليلات، ولا مُبلِّغ أعطال، ولا حزمة إعلانات</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>لا حاجة لأن تثق بكلامنا: جدار حماية للتطبيقات مثل OpenSnitch يعرض كل اتصال يجريه أي تطبيق.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>اختصار</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>قرص</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>البحث في:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>نوع الملفات:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>الرجوع إلى الخلف</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>الانتقال إلى الأمام</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>المجلد الأعلى</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>الانتقال إلى المجلد الأعلى</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>عرض القائمة</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>التبديل إلى عرض القائمة</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>التبديل إلى عرض التفاصيل</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>قائمة الأماكن والعلامات</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>الأماكن الأخيرة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>إظهار الملفات المخفية</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>إظهار </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
المجلد غير موجود.
تحقّق من صحة اسم المجلد.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
الملف غير موجود.
تحقّق من صحة اسم الملف.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>مفعّل دائمًا</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>متوقف</translation>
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
        <translation>القرآن %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%L1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>نسخ كنص</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>اقرأ على %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>لم يراجعه عالمنا بعد · لا نصوص مكتوبة بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>تحقّق من الإملاء أو جرّب بحثًا جديدًا.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>لا نتائج</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>لا نتائج لـ «%1»</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>النص العربي: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>التذكيرات: كل شيء مضبوط</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>التذكيرات: %Ln أمر للتحقق منه</numerusform>
            <numerusform>التذكيرات: %Ln أمر للتحقق منه</numerusform>
            <numerusform>التذكيرات: أمران للتحقق منهما</numerusform>
            <numerusform>التذكيرات: %Ln أمور للتحقق منها</numerusform>
            <numerusform>التذكيرات: %Ln أمرًا للتحقق منها</numerusform>
            <numerusform>التذكيرات: %Ln أمر للتحقق منها</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>فُحص الآن.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>فُحص %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>نفحص مجددًا بعد كل استيقاظ للحاسوب.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>التذكيرات مفعّلة</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>لكل الصلوات الخمس</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>لـ %L1 من الصلوات الخمس</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>التذكيرات متوقفة</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>شغّل التنبيه عند وقت الصلاة أو تذكيرًا قبلها، أدناه.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>أوقات %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>تُحسب على هذا الحاسوب؛ ولا يُرسَل موقعك إلينا أبدًا.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>لا يوجد موقع</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>بدون موقع لا توجد أوقات صلاة ولا تذكيرات.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>الفتح عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>غير متاح: لا يمكن كتابة موقع البرنامج في مُدخل التشغيل التلقائي.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>يُفتح عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>تستمر التذكيرات في العمل بعد إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>لا يُفتح عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>بعد إعادة التشغيل، تنتظر التذكيرات حتى تفتح Kestrivalon.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>الصوت متوقف</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>تفتح التذكيرات النتوء بلا صوت.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>لا مخرج للصوت</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>لا يوجد في هذا الحاسوب مخرج صوت الآن، لذا فالتذكيرات صامتة.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>حاسوبك مكتوم الصوت</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>سترى التذكيرات في النتوء لكنك لن تسمعها.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>لا توجد سماعات رأس موصولة</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>يُشغَّل الصوت في سماعات الرأس فقط، لذا تبقى التذكيرات صامتة حتى توصلها.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>ستسمع التذكيرات</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>في سماعات رأسك، بمستوى %L1٪</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>بمستوى %L1٪ من صوت النظام</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%L1 د</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>عند وقت الصلاة</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>إن كان حاسوبك نائمًا عند وقت الصلاة، يظهر التذكير بهدوء عند استيقاظه. التنبيهة قبل انتهاء الوقت هادئة، وتتخطى الصلوات التي سجّلتها في سجل صلواتك.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>تنبيه عند وقت الصلاة</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>ذكّرني مجددًا بعد</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>قبل انتهاء وقت الصلاة</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>المشغلات المشاركة في عناصر تحكم الوسائط في سطح المكتب تُوقف مؤقتًا؛ ولا يُستأنف إلا ما أوقفه Kestrivalon.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>إيقاف مشغلات الموسيقى مؤقتًا أثناء التشغيل</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>الأذكار</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>تنبيهة هادئة في النتوء، بلا صوت، قبل الشروق وقبل المغرب. انقر عليها لفتح الأذكار. تستمر في أيام العذر.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>أذكار الصباح والمساء</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>بعد الفجر والعصر</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>فورًا</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>صيام السنة</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>مساء الأحد والأربعاء، بعد المغرب بنصف ساعة، تنبيهة هادئة في النتوء بلا صوت: غدًا صيام سنة، فانوِ الصيام وقم للسحور. لا في رمضان ولا في العيد. أيام العذر توقفها.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>صيام الاثنين والخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>يوم الجمعة ينزل النتوء بسنن اليوم، كلٌّ مع حديثه: جميعها بعد الشروق بنصف ساعة؛ والغسل والثياب النظيفة والتبكير قبل الجمعة (بوقت المسجد إن كان في جدوله، وإلا فالظهر)؛ والدعاء في آخر ساعة قبل المغرب. بلا صوت؛ وينتظر أثناء المكالمة أو التطبيق بملء الشاشة. أيام العذر توقف التنبيهة قبل الجمعة.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>سنن الجمعة</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>في الصباح</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>قبل الجمعة</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>كم قبلها</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>آخر ساعة قبل المغرب</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>تُخبرك البطاقة المختصرة حين يتداخل حدث مشغول مع صلاة، مثلًا «حدث مشغول ١٢:٠٠–١٣:٠٠ يتداخل مع الظهر (١٢:١٥)». يقرأ Kestrivalon أحداث اليوم على هذا الحاسوب لهذا الغرض فقط؛ ولا يُخزَّن شيء ولا يُرسَل. تبقى العناوين مخفية ما لم تُظهرها، تحسبًا لمشاركة شاشتك.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>يحتاج إلى خدمة التقويم في سطح المكتب (Evolution Data Server)، وهي غير مثبّتة.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>التحذير حين يأخذ اجتماع وقت صلاة</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>إظهار عناوين الأحداث</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>في الوقت</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>قضاء</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>بعذر</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>لم تُصلَّ</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>بلا علامة</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>الجداول (*.csv *.tsv *.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>عام</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>النتوء</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>التذكيرات</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>التنبيهات والملاحظات</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>المسجد</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>الهجري ورمضان</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>أوقات الصلاة</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>إعدادات Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>لا يعمل أي خادم صوت.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>تعذّر العثور على الصوت.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>رفض خادم الصوت تشغيل الصوت.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>مستوى صوت التذكير</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>تشغيل الصوت</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%L1 بالمئة</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>بداية ناعمة</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>الصوت الطويل، مثل الأذان، يرتفع تدريجيًا خلال ٣ ثوانٍ.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>الصوت في سماعات الرأس فقط</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>بدون سماعات الرأس، ينبض النتوء بصمت.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>صامت أثناء المكالمات</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>لا صوت حين يستخدم تطبيق آخر الميكروفون أو الكاميرا. لا يُسجَّل شيء.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>شاشة التوقف عند وقت الصلاة</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>شاشة هادئة فوق كل الشاشات تسألك هل ستذهب للصلاة. يغلقها مفتاح Esc. لا تظهر أثناء المكالمات أبدًا.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>داكنة دائمًا</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>تبقى شاشة التوقف داكنة حين يكون سطح المكتب فاتحًا.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>الإعدادات المحفوظة</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>تعذّرت قراءة بعض الإعدادات المحفوظة.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>حُمّل كل ما عداها. ما تعذّرت قراءته محفوظ في نسخة، فلا يضيع.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>تعذّر حفظ بعض التغييرات.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>يواصل Kestrivalon العمل بما أمكنه حفظه. التغييرات التي لم تُحفظ تضيع عند إغلاقه.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>عادت هذه الإعدادات إلى قيمها الافتراضية: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1، تحت المفتاح «%2»</translation>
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
        <translation>انقر على الدائرة أو اضغط Space للعدّ</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 في أي تطبيق</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>اضغط %1 في أي تطبيق للعدّ.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدّ</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%L1 من %L2، %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%L1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>من %L1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>التسبيح</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>يظهر العدّ في النتوء أيضًا، ويبقى عند إغلاق التطبيق.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>بعد الصلاة · ٣٣ + ٣٣ + ٣٤</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>الاستغفار · ١٠٠</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>اكتمل. تقبّل الله منك.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>بعد الصلاة</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>سبحان الله ٣٣ · الحمد لله ٣٣ · الله أكبر ٣٤</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>الاستغفار</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>أستغفر الله، ١٠٠ مرة في اليوم</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>عدّ خاص بك</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>ذكر واحد، بقدر ما تشاء من المرات</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>الذكر</translation>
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
        <translation>التالي: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>انقر في أي مكان للعدّ</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>انقر في أي مكان أو اضغط %1</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>إظهار أوقات الصلاة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>مرة أخرى</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%L1 من %L2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>اكتمل التسبيح</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%Ln ذكر</numerusform>
            <numerusform>%Ln ذكر</numerusform>
            <numerusform>ذكران</numerusform>
            <numerusform>%Ln أذكار</numerusform>
            <numerusform>%Ln ذكرًا</numerusform>
            <numerusform>%Ln ذكر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>ينتهي السحور الساعة %1 · بعد %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>الإفطار الساعة %1 · بعد %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>جدول %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>العصر الحنفي</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>العصر القياسي</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>حدّد موقعك</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>يحسب Kestrivalon أوقات الصلاة على هذا الحاسوب. اختر مدينتك للبدء.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>لا أوقات صلاة اليوم</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>لا يمكن حساب الأوقات لهذا المكان اليوم. جرّب قاعدة أخرى لخطوط العرض العليا في الإعدادات.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>غيّر الموقع في الإعدادات</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>غيّر طريقة الحساب في الإعدادات</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>يتوفر Kestrivalon %1. لديك %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>تشرح صفحته طريقة تثبيته.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>فتح الصفحة</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>أنت تستخدم أحدث إصدار.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 هو أحدث إصدار.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>فشل التحقق من التحديثات.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%L1 في الوقت</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%L1 متأخرة</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%L1 لم تُصلَّ</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>لا علامات بعد هذا الأسبوع</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>أيام العذر</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>تتوقف تذكيرات الصلاة وتسجيلها مؤقتًا؛ وتستمر الأذكار والأدعية.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>يوقف تذكيرات الصلاة وتسجيلها مؤقتًا.</translation>
    </message>
</context>
<context>
    <name>WindowBar</name>
    <message>
        <source>%1 %2, %3 %4. %5</source>
        <comment>Pause screen, spoken: the time bar&apos;s start label and time, its end label and time, and the note</comment>
        <translation>%1 %2، %3 %4. %5</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AlertView</name>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>دعاء الإفطار</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 بعد %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>إقامة %1 بعد %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>ينتهي السحور بعد %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>حان وقت أذكار الصباح</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>حان وقت أذكار المساء</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>العشر الأواخر من رمضان</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>حان وقت الأذكار</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>ينتهي وقت %1 بعد %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>غدًا الاثنين، صيام سنة</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>غدًا الخميس، صيام سنة</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>انوِ الصيام وقم للسحور</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>ينتهي الساعة %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>فتح الأذكار</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>الساعة %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>حان وقت %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>الإفطار · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>بدأ منذ %1 · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>لاحقًا · %L1 د</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>الصلاة التالية</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>فتح Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>إنهاء Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من التحديثات…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>نافذة</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>حدّد موقعك في الإعدادات</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>أوقات الصلاة غير متاحة</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>التالية: %1 بعد %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>لا يوجد موقع</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>اليوم الساعة %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>غدًا الساعة %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>الساعة %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>ابحث عن مدينتك أو بلدتك</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>لا يمكن البحث الآن. تعذّرت قراءة قائمة الأماكن.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>لا توجد بلدة بهذا الاسم بعد. تابع الكتابة، أو اضغط مفتاح الإدخال للبحث.</translation>
    </message>
</context>
</TS>
