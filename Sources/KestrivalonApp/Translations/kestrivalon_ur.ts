<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>ڈیولپمنٹ بلڈ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>ورژن</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>اپ ڈیٹس</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>کچھ بھی ڈاؤن لوڈ یا انسٹال نہیں ہوتا: نیا ورژن صرف دکھایا جاتا ہے، اس کے صفحے کے لنک کے ساتھ۔ ہر اعلان پر دستخط ہوتے ہیں، اور ایپ دستخط کی جانچ کرتی ہے۔</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>اپ ڈیٹس خودکار طور پر چیک کریں</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>اعترافات</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>نماز کے اوقات ایپ کی اپنی اوقاتِ نماز لائبریری سے حساب کیے جاتے ہیں، جو Kestrivalon کے لیے شائع شدہ فلکیات اور طریقوں کی اپنی تعریفوں سے لکھی گئی ہے۔</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>اپ ڈیٹس ایپ کا اپنا اپ ڈیٹر چیک کرتا ہے؛ ہر اعلان کے دستخط کی تصدیق libsodium سے ہوتی ہے، کاپی رائٹ Frank Denis، ISC لائسنس۔</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>تیار کردہ بمدد Qt (LGPL 3)، ICU (Unicode License)، JSON for Modern C++ از Niels Lohmann (MIT License)، Howard Hinnant کی date لائبریری (MIT License)، libgeonames (GPL 3) مع GeoNames کے مقامات کے نام (CC BY 4.0)، PulseAudio کی کلائنٹ لائبریری، GLib اور Evolution Data Server (LGPL 2.1)، XCB (MIT License)، Bootstrap Icons (MIT License) اور Amiri Quran فونٹ از خالد حسنی (SIL Open Font License 1.1)۔</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>ماخذ اور لائسنس</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>رازداری</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>نماز کے تمام اوقات اسی کمپیوٹر پر حساب کیے جاتے ہیں۔ آپ کا مقام اور ترتیبات اسی کمپیوٹر پر رہتی ہیں۔</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>مواد کی فائلیں لوڈ ہو رہی ہیں۔</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>سنت کی دعائیں sunnah.com سے منسلک ہیں؛ ایپ میں کسی حدیث کا متن نقل نہیں کیا گیا۔ ہر متن اپنا ماخذ بتاتا ہے۔ کوئی متن AI سے لکھا ہوا نہیں۔</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>گنیں</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>نبی ﷺ کی ہدایت، پڑھنے کی دعا نہیں</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>تسبیح شروع کریں</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%L1/%L2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>آج کے لیے مکمل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>مکمل</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%L2 میں سے %L1</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>قرآن %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>پسندیدہ سے ہٹائیں</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>پسندیدہ میں شامل کریں</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>کم دکھائیں</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>تمام %L1 آیات دکھائیں</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>پسندیدہ</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>تلاش</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>اذکار اور دعائیں</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>قرآنی اذکار، ہر ایک اس حدیث کے ساتھ جس میں اس کی ترغیب دی گئی ہے۔ گنتی ہر روز نئے سرے سے شروع ہوتی ہے۔</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>اذکار لوڈ نہیں ہو سکے</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>سنت کی دعاؤں کے ساتھ ان کی حدیث کا عربی متن دکھایا جاتا ہے۔ ترجمہ ہمارے عالم کی جانچ کے بعد آئے گا؛ مکمل حدیث %1 پر کھلتی ہے۔</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>منتخب</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>%1 کی نمازیں</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>آج</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>اذکار اور دعائیں</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>احساسات کے لیے قرآن</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>تسبیح</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>معیاری (شافعی، مالکی، حنبلی)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>حنفی</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>رابطہ عالم اسلامی</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>رؤیتِ ہلال کمیٹی</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (شمالی امریکا)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>مصری جنرل اتھارٹی</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>کراچی</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ام القریٰ (مکہ مکرمہ)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>دبئی</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>کویت</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>سنگاپور / ملائیشیا / انڈونیشیا</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>تہران</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ترکی (دیانت)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>ازبکستان (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>قازقستان (دارالافتاء)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>کرغزستان (دارالافتاء)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>ملائیشیا (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>اردن (اوقاف)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>مراکش (احباس)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>تیونس (مذہبی امور)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>الجزائر (مذہبی امور)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>فجر کا معیاری زاویہ 18° اور عشاء کا قدرے پہلے کا زاویہ 17°۔</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>موسمی تبدیلیوں کے ساتھ 18° کے زاویے؛ شمالی امریکا اور برطانیہ کے لیے تجویز کردہ۔</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>15° کے زاویوں والا ISNA طریقہ: فجر دیر سے اور عشاء جلدی۔</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>19.5° پر جلد فجر اور 17.5° پر قدرے پہلے عشاء۔</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>فجر اور عشاء کے لیے 18° کے زاویوں والا عام طور پر قابلِ اطلاق طریقہ۔</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>فجر 18.5° پر اور عشاء مغرب کے مقررہ 90 منٹ بعد۔</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>متحدہ عرب امارات میں رائج: 18.2° کے زاویے اور بعض نمازوں کے لیے معمولی فرق۔</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>18° پر معیاری فجر اور 17.5° پر قدرے پہلے عشاء۔</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>فجر 18° پر اور عشاء مغرب کے 90 منٹ بعد، ام القریٰ کی طرح۔</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>سنگاپور، ملائیشیا اور انڈونیشیا میں رائج: 20° پر جلد فجر اور 18° پر عشاء۔</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>فجر 17.7° پر، عشاء 14° پر، اور مغرب جب سورج افق سے 4.5° نیچے ہو۔</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>دیانت کے طریقے کا تخمینہ؛ ترکی سے باہر کم درست۔</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>muslim.uz کے نظام الاوقات کے مطابق: فجر اور عشاء 15.5° پر، مغرب غروبِ آفتاب کے 4 منٹ بعد۔</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>دارالافتاء کے نظام الاوقات کے مطابق: 15° کے زاویے، اور 3 منٹ احتیاط (48° سے شمال میں 5)۔</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>دارالافتاء کے نظام الاوقات کے مطابق: فجر 18° پر، عشاء 16° پر، مغرب غروبِ آفتاب کے 6 منٹ بعد۔</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>JAKIM کے e-Solat نظام الاوقات کے مطابق: 18° کے زاویے (2020 سے) اور 1–2 منٹ احتیاط۔</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>وزارتِ اوقاف کے نظام الاوقات کے مطابق: 18° کے زاویے، طلوعِ آفتاب 7 منٹ پہلے، مغرب 7 منٹ بعد۔</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>وزارتِ احباس کے نظام الاوقات کے مطابق: فجر 19° پر، عشاء 17° پر، ظہر 5 اور مغرب 4 منٹ بعد۔</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>وزارتِ مذہبی امور کے نظام الاوقات کے مطابق: 18° کے زاویے، ظہر 7 اور مغرب 2 منٹ بعد۔</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>وزارتِ مذہبی امور کے نظام الاوقات کے مطابق: فجر 18° پر، عشاء 17° پر، مغرب غروبِ آفتاب کے 3 منٹ بعد۔</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>طریقہ</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>عالمی</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>ملک کے لحاظ سے</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 منٹ</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%L1 منٹ</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%L1 منٹ</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>آج یہاں فجر اور عشاء کا وقت سورج طے کرتا ہے؛ یہ اصول انہیں نہیں بدلتا۔</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>آج یہاں یہ اصول %1 کا وقت طے کرتا ہے۔</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>آپ کی مسجد کا نظام الاوقات، %1، جن دنوں کا احاطہ کرتا ہے ان کے اوقات وہی طے کرتا ہے، اس لیے نیچے کا طریقہ صرف باقی دنوں کو بدلتا ہے۔ حساب پر چلنے کے لیے مسجد والے حصے میں نظام الاوقات بند کریں۔</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>حساب</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>بلند عرض البلد کا اصول برطانیہ، کینیڈا اور شمالی یورپ جیسی جگہوں میں اہم ہے، جہاں گرمیوں میں آسمان شاید پوری طرح تاریک نہ ہو۔</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>طریقہ</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>عصر</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>بلند عرض البلد</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>تجویز کردہ</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>تجویز کردہ ترتیبات استعمال کریں</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>ترامیم</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>اپنی مقامی مسجد سے ملانے کے لیے کسی وقت کو چند منٹ پہلے یا بعد کریں۔</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>ترامیم ری سیٹ کریں</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>آج</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>نماز کے اوقات حساب سے نکالے گئے ہیں۔ اپنی مقامی مسجد سے تصدیق کریں۔</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>%1 کے لیے</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>آپ کے مقام کے لیے</translation>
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
        <translation>طریقہ</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>آج</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>نوٹ</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>توجہ درکار ہے</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>آن کریں</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>آواز کی ترتیبات…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>سحری</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>افطار</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>اوقات نہیں</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>تسبیح: %1، %L3 میں سے %L2</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon۔ مقام سیٹ کریں۔</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>%1 کا وقت %2 میں ختم ہوگا</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>سحری %1 میں ختم ہوگی</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>افطار %1 میں</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>اگلی نماز: %1، %2 میں</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon۔ نماز کے اوقات دستیاب نہیں۔</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>مقام سیٹ کریں</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>پڑھ لی</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 باقی</translation>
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
        <translation>آج</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>کل</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>%Ln دن بعد</numerusform>
            <numerusform>%Ln دن بعد</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%2 میں %1</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>نمازِ جمعہ</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>سنت روزہ</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>چاند پر منحصر</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>آنے والے ہفتوں میں کچھ نہیں۔</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>آنے والے دن</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>ترجمہ: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>مترجم کے حواشی</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>صبح و شام</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>نماز کے بعد</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>سونے سے پہلے</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>روزمرہ کی دعائیں</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>اداس</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>پریشان</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>شکر گزار</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>تنہا</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>غصے میں</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>پُرامید</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>شرمندہ</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>دباؤ میں</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>خوفزدہ</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>بے صبر</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>الجھن میں</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>تھکا ہوا</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>خوش</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>حسد میں مبتلا</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>شک میں مبتلا</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>غمزدہ</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>بیمار</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>پیسوں کی فکر</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>دوسروں سے رنجیدہ</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>جب دل بوجھل ہو</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>جب فکر پیچھا نہ چھوڑے</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>اپنی نعمتیں گنتے ہوئے</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>جب آپ خود کو تنہا محسوس کریں</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>جب غصہ بھڑکنے لگے</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>اللہ کی رحمت کی امید</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>جب آپ اپنے کیے پر پچھتائیں</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>جب سب کچھ برداشت سے باہر لگے</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>جب خوف گھیر لے</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>جب انتظار دشوار ہو</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>جب سمجھ نہ آئے کہ کس راہ پر چلیں</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>جب آپ تھک کر چور ہو جائیں</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>جب دل خوش ہو</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>جب آپ اپنا موازنہ دوسروں سے کریں</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>جب ایمان کمزور محسوس ہو</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>جب کوئی اپنا بچھڑ جائے</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>جب آپ بیمار ہوں یا تکلیف میں ہوں</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>جب رزق میں تنگی ہو</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>جب کسی نے آپ کے ساتھ زیادتی کی ہو</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>سورۂ اخلاص، فلق اور ناس</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>سید الاستغفار</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>اللہ کے نام سے جس کے نام کے ساتھ کوئی چیز نقصان نہیں پہنچاتی</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>سبحان اللہ وبحمدہ</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>اللہ وحدہ کے سوا کوئی معبودِ برحق نہیں</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>اللہ کے کامل کلمات کی پناہ</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>اللہ سے مغفرت طلب کرنا</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>سلام پھیرنے کے بعد استغفار اور سلامتی کی دعا</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>جو تو عطا کرے اسے کوئی روکنے والا نہیں</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>سبحان اللہ، الحمد للہ، اللہ اکبر</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>آیت الکرسی</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>سورۂ بقرہ کی آخری دو آیات</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>میں نے اپنے آپ کو تیرے سپرد کیا</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>تیرے نام کے ساتھ موت اور زندگی</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>جاگنے پر</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>کھانے سے پہلے</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>گھر سے نکلتے وقت</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>بیت الخلا میں داخل ہوتے وقت</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>مسجد میں داخل ہوتے وقت</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>مسجد سے نکلتے وقت</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>چھینک آنے پر</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>پریشانی میں</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>فکر اور غم سے پناہ</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>استخارہ: اللہ سے بہتر کا انتخاب مانگنا</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>تم پر روزے فرض کیے گئے</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>میں قریب ہوں</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>سورۂ قدر</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>شبِ قدر کی دعا</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>روزہ افطار کرتے وقت</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>سحری کھایا کرو</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>صبح تین بار اور شام تین بار</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>صبح اور شام</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>صبح سو بار اور شام سو بار</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>دن میں سو بار</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>شام کو</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>فرض نماز کا سلام پھیرتے ہی</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>ہر فرض نماز کے بعد</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>ہر فرض نماز کے بعد 33، 33 اور 34 بار</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>بستر پر جاتے وقت</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>رات کو</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>بستر پر: دونوں ہتھیلیاں ملا کر ان میں پھونکیں، پڑھیں اور جسم پر پھیریں، تین بار</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>بستر پر جاتے وقت 33، 33 اور 34 بار</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>وضو کے بعد، دائیں کروٹ لیٹ کر، سونے سے پہلے آخری الفاظ کے طور پر</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>سونے کے لیے لیٹتے وقت</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>نیند سے بیدار ہونے پر</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>کھانے سے قبل</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>گھر سے باہر جاتے وقت</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>داخل ہونے سے پہلے</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>مسجد میں داخلے کے وقت</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>مسجد سے نکلنے کے وقت</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>چھینک کے بعد، اور جواب میں</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>مصیبت کے وقت</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>فکر یا غم کی حالت میں</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>کسی فیصلے سے پہلے، دو رکعت نفل نماز کے بعد</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>آخری دس راتوں میں</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>روزہ افطار کرنے کے بعد</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>فجر سے پہلے</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>مچھلی کے پیٹ میں یونس کی دعا</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>موسیٰ کی دعا: میرا سینہ کھول دے</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>سلیمان کی شکر گزاری کی دعا</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>زکریا کی دعا: مجھے اکیلا نہ چھوڑ</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>شیاطین کے وسوسوں سے پناہ</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>دنیا اور آخرت کی بھلائی</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>آدم اور حوا کی مغفرت کی دعا</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>جالوت کے مقابل طالوت کے لشکر کی دعا: ہم پر صبر انڈیل دے</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>اللہ میرے لیے کافی ہے</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>ایمان لانے کے بعد فرعون کے جادوگروں کی دعا: ہم پر صبر انڈیل دے</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>اصحابِ کہف کے نوجوانوں کی ہدایت کی دعا</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>اے ہمارے رب، ہم پر وہ بوجھ نہ ڈال جس کی ہم میں طاقت نہیں</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>ہمارے دلوں میں کینہ نہ رکھ</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>ہمارے دلوں کو ٹیڑھا نہ کر</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>مصیبت کے وقت: ہم اللہ ہی کے ہیں اور اسی کی طرف لوٹنے والے ہیں</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>ایوب کی آزمائش میں دعا</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>موسیٰ کی دعا: جو بھلائی تو مجھ پر اتارے میں اس کا محتاج ہوں</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>فرعون کی بیوی کی دعا</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>سنن ابی داؤد</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>صحیح بخاری</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>صحیح مسلم</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>بلوغ المرام</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>جامع ترمذی</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>سنن ابن ماجہ</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%L1 گھنٹے</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>ابھی</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 منٹ</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>ایک منٹ سے کم</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%L1 منٹ</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%L1 گھنٹے %L2 منٹ</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%Ln گھنٹہ</numerusform>
            <numerusform>%Ln گھنٹے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%Ln منٹ</numerusform>
            <numerusform>%Ln منٹ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%Ln گھنٹے</numerusform>
            <numerusform>%Ln گھنٹے</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%Ln منٹ</numerusform>
            <numerusform>%Ln منٹ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 اور %2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>اللہ ہر عیب سے پاک ہے</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>تمام تعریفیں اللہ کے لیے ہیں</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>اللہ سب سے بڑا ہے</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>میں اللہ سے مغفرت طلب کرتا ہوں</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>اندرونی ڈسپلے</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>مرکزی ڈسپلے</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>فعال ڈسپلے کی پیروی کریں</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>خاموش دھڑکن</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>ٹونز</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>آواز چلائیں</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>%1 پر آواز چلائیں</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>صرف وقت پر</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%L1 منٹ پہلے</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>ہر نماز</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>پہلے یاد دہانی، وقت پر آواز</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>تمام نمازیں</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>تمام نمازوں کے لیے آواز</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>مختلف آوازیں</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>%1 سے پہلے یاد دہانی</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>%1 پر آواز</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>کوئی یاد دہانی نہیں</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>%1 میں</translation>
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
        <translation>یہ اسکرین ہمیشہ بند کرتا ہے</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape ہمیشہ یہ اسکرین بند کرتا ہے</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>تسبیح</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>اذکار</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>ایپ کھولیں</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>آج اس جگہ کے لیے نماز کے اوقات کا حساب نہیں ہو سکتا۔ ترتیبات میں بلند عرض البلد کا کوئی اور اصول آزمائیں۔</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>پڑھ لی</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>اپ ڈیٹ کی معلومات کی تصدیق نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>اپ ڈیٹ کی معلومات پڑھی نہیں جا سکیں۔</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>اپ ڈیٹ سرور نے جواب دینے میں بہت دیر لگائی۔</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>یہ تنصیب نیٹ ورک تک نہیں پہنچ سکتی: اس کا ایک حصہ موجود نہیں۔</translation>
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
        <translation>سیاق و سباق</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>آپ کیسا محسوس کر رہے ہیں؟</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>کوئی کیفیت منتخب کریں اور اس کے بارے میں آیات پڑھیں، ایک مقررہ ترتیب میں۔</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>آیات لوڈ نہیں ہو سکیں</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>یا اپنے الفاظ میں بتائیں، مثلاً “امتحانات کی فکر”</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>ان الفاظ سے کوئی کیفیت نہیں ملی۔ نیچے سے کوئی ایک منتخب کریں۔</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>قریب ترین</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>اوپر منتخب کریں کہ آپ کیسا محسوس کر رہے ہیں۔ آیات ایک ایک کر کے آتی ہیں، تاکہ آپ آہستہ پڑھ سکیں۔</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>پچھلی</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>اگلی آیت</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>سیاق و سباق میں پڑھیں</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>یہ حصہ %1 پر کھولتا ہے</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>اس کیفیت کے لیے ابھی کوئی آیات نہیں۔</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%L2 میں سے %L1</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>اس مجموعے میں</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>ایک دعا</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>غسل</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>بخاری 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>بہترین کپڑے اور خوشبو</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>ابو داؤد 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>مسجد جلدی جائیں</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>بخاری 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>خطبہ خاموشی سے سنیں</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>بخاری 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>سورۃ الکہف پڑھیں</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>مشکوٰۃ 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>نبی ﷺ پر کثرت سے درود بھیجیں</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>ابو داؤد 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>عصر کے بعد آخری گھڑی میں دعا کریں</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>ابو داؤد 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>آج جمعہ ہے</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>جمعہ کی تیاری</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>جمعہ کی آخری گھڑی</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>جمعہ: %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>%1 میں</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>سسٹم جیسی</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>نئی زبان دوبارہ شروع کرنے کے بعد دکھائی دے گی۔</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>ابھی دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>لاگ اِن پر کھولیں</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>ایپ کی اس کاپی کے لیے سیٹ نہیں ہو سکتا</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>یہ ترتیب نہیں بدلی جا سکی: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>بند</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>کوئی اور ایپ پہلے ہی %1 استعمال کر رہی ہے۔ دوسری کلیدیں منتخب کریں۔</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>تسبیح</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>جب آپ کسی اور ایپ میں کام کر رہے ہوں تو یہ کلیدیں تسبیح کا ایک دانہ گنتی ہیں۔ اگر کوئی تسبیح جاری نہ ہو تو پہلا دباؤ نوچ میں نماز کے بعد کی تسبیح کھولتا ہے۔</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>کسی بھی ایپ سے گنیں</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>ایپ</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>سیٹ اپ دوبارہ چلائیں…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>اس ڈیسک ٹاپ پر عمومی کی بورڈ شارٹ کٹ دستیاب نہیں ہیں۔</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>اس ڈیسک ٹاپ پر %1 سیٹ نہیں ہو سکیں۔ دوسری کلیدیں منتخب کریں۔</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>مقام کی سروس رک گئی</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>بروقت کوئی مقام موصول نہیں ہوا</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>مقام کی سروس نے خرابی کی اطلاع دی</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>آدھی رات</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>رات کا ساتواں حصہ</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>شفق کا زاویہ</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%L1 %2 %3ھ</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 دن</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%L1 دن</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%L1 دن</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>فجر پر</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>فجر سے %L1 منٹ پہلے</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>بند</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%L1 منٹ پہلے</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>ہجری تاریخ</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>تاریخ ام القریٰ کیلنڈر کے مطابق ہے۔ مقامی رؤیتِ ہلال ایک دو دن مختلف ہو سکتی ہے؛ اس سے ملانے کے لیے فرق استعمال کریں۔</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>دنوں کا فرق</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>نیا ہجری دن مغرب سے شروع ہوتا ہے</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>آج</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>رمضان میں نوچ دن کے وقت افطار تک اور رات کو سحری کے اختتام تک الٹی گنتی کرتا ہے۔ خودکار اوپر والی ہجری تاریخ کے مطابق چلتا ہے، اس لیے فرق رمضان کا پہلا دن بھی بدل دیتا ہے۔ سحری کب ختم ہوتی ہے، اپنی مقامی مسجد سے پوچھیں۔ آخری عشرے کا نوٹ عشاء کے بعد خاموشی سے آتا ہے اور رمضان کے اذکار کھولتا ہے۔</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>رمضان موڈ</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>سحری کا اختتام</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>سحری کی یاد دہانی</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>آخری عشرے کی راتوں میں ایک نوٹ</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>سحری کا اختتام</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>افطار</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>پیر کا روزہ</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>جمعرات کا روزہ</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>ایامِ بیض کا آغاز</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>رمضان %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>عید الفطر</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>یومِ عرفہ</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>عید الاضحیٰ</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>اسلامی نیا سال %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>عاشورہ</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>پروگرام کا مقام خودکار آغاز کے اندراج میں نہیں لکھا جا سکتا۔</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>چمک</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>آواز خاموش</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>آواز</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>آپ کا مقام معلوم نہیں ہو سکا (%1)۔ اپنا شہر یا کوآرڈینیٹس خود درج کریں۔</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>مقام تک رسائی بند ہے۔ اپنے ڈیسک ٹاپ کی رازداری کی ترتیبات میں مقام کی سروسز آن کریں، یا اپنا شہر خود درج کریں۔</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>آپ کا مقام معلوم نہیں ہو سکا۔ اپنا شہر یا کوآرڈینیٹس خود درج کریں۔</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>کوئی جگہ نہیں ملی۔ ہجے چیک کریں یا کوآرڈینیٹس خود درج کریں۔</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>براہِ کرم انتظار کریں، مقام کی ایک درخواست پہلے سے جاری ہے۔</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>میرا موجودہ مقام استعمال کریں</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>آپ کا مقام معلوم کیا جا رہا ہے…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>مقام %1 پر سیٹ ہو گیا۔</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>کوئی ٹائم زون منتخب کریں۔</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>ملک کا کوڈ دو حروف کا ہوتا ہے، جیسے GB، US یا UZ۔</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>موجودہ مقام</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>خودکار طور پر تلاش کریں</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>مقام کی اجازت اختیاری ہے۔ شہر کی تلاش اور مقامات کے نام اسی کمپیوٹر پر موجود مقامات کی فہرست استعمال کرتے ہیں؛ کچھ بھی بھیجا نہیں جاتا۔</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>خود درج کریں</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>نام</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>مثلاً London, United Kingdom</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض البلد</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>مثلاً 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول البلد</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>مثلاً -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>ملک کا کوڈ</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>اختیاری، مثلاً GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>مقام محفوظ کریں</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>ابھی کوئی مقام نہیں۔ نماز کے اوقات کے لیے آپ کا مقام درکار ہے۔</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>جگہ</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>کوآرڈینیٹس</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>ملک</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>مقام محفوظ ہو گیا۔</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>عرض البلد −90 سے 90 تک کا کوئی عدد ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>طول البلد −180 سے 180 تک کا کوئی عدد ہونا چاہیے۔</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>عرض البلد −90…90 ہے (شمال مثبت)۔ طول البلد −180…180 ہے (مشرق مثبت)۔</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1، %2 میں</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>ابھی کوئی مقام نہیں۔ نماز کے اوقات کے لیے آپ کا مقام درکار ہے۔</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>مقام کی اجازت اختیاری ہے۔ شہر کی تلاش اور مقامات کے نام اسی کمپیوٹر پر موجود مقامات کی فہرست استعمال کرتے ہیں؛ کچھ بھی بھیجا نہیں جاتا۔</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>وقت پر</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>تاخیر سے</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>قضا</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>عذر</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>نہیں پڑھی</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>کوئی نشان نہیں</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>مسجد کا نظام الاوقات</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>ایک CSV فائل جس میں ہر دن کی ایک قطار اور یہ کالم ہوں: Date، Fajr، Sunrise (اختیاری)، Dhuhr، Asr، Maghrib، Isha۔ اقامت کے کالم جیسے “Fajr Iqamah” یا “Zuhr Jamaat” اور “Jumuah” کالم بھی پڑھے جاتے ہیں۔ تاریخیں جیسے 2026-11-19 یا 19/11/2026؛ اوقات جیسے 05:53، 1:00 یا 5:05 PM۔ اسپریڈشیٹ میں شیٹ کو CSV کے طور پر محفوظ یا ایکسپورٹ کریں۔</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>اپنی جماعت کے ساتھ نماز پڑھیں: اپنی مسجد کا نظام الاوقات امپورٹ کریں، اور نوچ اور یاد دہانیاں اس کے اوقات پر چلیں گی۔</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>CSV فائل امپورٹ کریں…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>جدول پیسٹ کریں</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>نظام الاوقات</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>جن دنوں کا نظام الاوقات احاطہ نہیں کرتا وہاں حساب استعمال ہوتا ہے۔ فائل اسی کمپیوٹر پر رہتی ہے۔</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>مسجد کے اوقات استعمال کریں</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>مسجد</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>مدت</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>اقامت سے پہلے یاد دلائیں</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>بند</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%L1 منٹ</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>آج کا دن اس نظام الاوقات میں نہیں، اس لیے آج کے اوقات حساب سے ہیں۔</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>آج</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>%1 سے حساب کیا گیا۔ مثبت فرق کا مطلب ہے کہ مسجد کا وقت بعد میں ہے۔</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>اس نظام الاوقات میں آج کی کوئی قطار نہیں۔</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>نماز</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>مسجد</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>اقامت</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>فرق</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>دوسری فائل امپورٹ کریں…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>نظام الاوقات ہٹائیں</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>کلپ بورڈ میں کوئی متن نہیں۔ پہلے اپنی اسپریڈشیٹ سے جدول اس کی ہیڈر قطار سمیت کاپی کریں۔</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>میری مسجد</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>یہ فائل پڑھی نہیں جا سکتی: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>مسجد کا نظام الاوقات ہٹا دیں؟</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>نماز کے اوقات دوبارہ حساب پر آ جائیں گے۔ آپ کسی بھی وقت فائل دوبارہ امپورٹ کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>نظام الاوقات ہٹا دیا گیا؛ اوقات دوبارہ حساب سے ہیں۔</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>یہ فائل متن کے طور پر نہیں پڑھی جا سکتی۔ اسے اپنی اسپریڈشیٹ سے CSV کے طور پر ایکسپورٹ کریں۔</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>یہ فائل نظام الاوقات کے لیے بہت بڑی ہے۔ اپنی اسپریڈشیٹ سے صرف نظام الاوقات CSV کے طور پر ایکسپورٹ کریں۔</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>فائل خالی ہے۔</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>کوئی قطار نہیں پڑھی جا سکی۔ تاریخیں (2026-11-19 یا 19/11/2026) اور اوقات (05:53) چیک کریں۔</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>غائب کالم: %1۔ پہلی قطار میں کالموں کے نام ہونے چاہئیں: Date، Fajr، Dhuhr، Asr، Maghrib، Isha۔</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%Ln دن امپورٹ ہوا۔</numerusform>
            <numerusform>%Ln دن امپورٹ ہوئے۔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%Ln قطار پڑھی نہیں جا سکی اور چھوڑ دی گئی۔</numerusform>
            <numerusform>%Ln قطاریں پڑھی نہیں جا سکیں اور چھوڑ دی گئیں۔</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>کوئی دن نہیں</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%Ln دن</numerusform>
            <numerusform>%Ln دن</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>یکساں</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%L1 منٹ</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%L1 منٹ</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>پہلا خطبہ</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>دوسرا خطبہ</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>خطبہ %L1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>اپنی مسجد کا نظام الاوقات منتخب کریں (CSV فائل)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>کاپی کیا گیا متن نظام الاوقات کے لیے بہت بڑا ہے۔ صرف نظام الاوقات اس کی ہیڈر قطار سمیت کاپی کریں۔</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>اس نظام الاوقات میں %Ln دن ہیں، جو محفوظ کیے جا سکنے والے %L1 دنوں سے زیادہ ہیں۔ اس کا ایک حصہ، مثلاً ایک سال، امپورٹ کریں۔</numerusform>
            <numerusform>اس نظام الاوقات میں %Ln دن ہیں، جو محفوظ کیے جا سکنے والے %L1 دنوں سے زیادہ ہیں۔ اس کا ایک حصہ، مثلاً ایک سال، امپورٹ کریں۔</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>نظام الاوقات محفوظ نہیں ہو سکا، اس لیے درآمد نہیں کیا گیا۔ اوقات پہلے جیسے ہی ہیں۔</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>نظام الاوقات محفوظ نہیں ہو سکا۔ یہ ابھی استعمال ہو رہا ہے، لیکن Kestrivalon بند کرنے پر ضائع ہو جائے گا۔</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>پوائنٹر کو ایک لمحہ نوچ پر رکھیں۔ گھسیٹتے وقت نہیں۔</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>نوچ پر کلک کرنے سے کھلتا ہے۔</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>نرمی سے کھلتا اور بند ہوتا ہے؛ اگر ڈیسک ٹاپ کی ترتیبات میں اینیمیشن بند ہوں تو فوراً۔</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>نوچ فوراً کھلتا اور بند ہوتا ہے۔</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>ویڈیوز اور فل اسکرین ایپس پر چھپا رہتا ہے۔ نماز کے وقت کے الرٹ پھر بھی دکھائی دیتے ہیں۔</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>ویڈیوز اور فل اسکرین ایپس پر بھی نظر آتا رہتا ہے۔</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>صرف ایک نقطہ اور باقی وقت، تاکہ اوپر والی بار کے آئیکنز کی جگہ باقی رہے۔</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>موجودہ نماز اور اس کا باقی وقت۔</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>نوچ کھولیں</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>ہوور پر</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>کلک پر</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>اینیمیشن</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>پرسکون</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>کون سی اسکرین</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>جہاں نوچ دکھائی دیتا ہے۔ اسکرینوں کا اپنا نوچ نہیں ہوتا: یہ اسکرین کے اوپر بنایا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>فل اسکرین ایپس پر</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>چھپائیں</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>دکھائیں</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>اسکرین شیئر کرتے وقت چھپائیں</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>نوچ کے ساتھ</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>معیاری</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>مختصر</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>غیر نمایاں نام</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>نمازوں کے ناموں کی جگہ: صبح، دوپہر، سہ پہر، غروب، رات۔</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>نوچ میں آواز اور چمک</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>جب آپ آواز یا چمک کی کلیدیں دباتے ہیں تو سطح نوچ میں دکھائی دیتی ہے۔</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>اس ڈیسک ٹاپ پر اسکرین شیئر کرتے وقت نوچ ہمیشہ نظر آتا ہے۔</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>مرحلہ %1 از %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>مقام</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>یاد دہانیاں</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>تیار</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>سیٹ اپ چھوڑیں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>مکمل</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>آپ کہاں نماز پڑھتے ہیں؟</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>اسی کمپیوٹر پر نماز کے اوقات کے حساب کے لیے استعمال ہوتا ہے۔ ہمیں کبھی نہیں بھیجا جاتا؛ شہر کی سطح کافی ہے۔</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>اوقات کا حساب کیسے کیا جائے؟</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>ہم نے آپ کے ملک کی عام ترتیبات منتخب کی ہیں۔ اگر آپ کی مسجد مختلف ہے تو انہیں یہاں بدلیں، یا بعد میں ترتیبات ← مسجد میں اس کا نظام الاوقات امپورٹ کریں۔</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>ہم آپ کو کیسے یاد دلائیں؟</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>نماز کے وقت نوچ میں ایک نرم الرٹ۔ کالز کے دوران خاموش؛ چاہیں تو صرف ہیڈ فونز میں۔</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>نماز کے وقت الرٹ</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>کالز کے دوران خاموش</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>جب کوئی اور ایپ مائیک یا کیمرا استعمال کر رہی ہو تو کوئی آواز نہیں۔ کچھ ریکارڈ نہیں ہوتا۔</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>آواز صرف ہیڈ فونز میں</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>ہیڈ فونز کے بغیر نوچ خاموشی سے دھڑکتا ہے۔</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>بسم اللہ</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>نوچ میں نماز کے اوقات دیکھنے کے لیے ترتیبات میں اپنا مقام شامل کریں۔</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>کوئی جلدی نہیں۔ اب سے ہر نماز کے وقت ہم آپ کے ساتھ ہیں۔</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>آپ کے نماز کے اوقات نوچ میں ہیں۔ جھانکنے کے لیے اس پر پوائنٹر لے جائیں، کھولنے کے لیے کلک کریں۔</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Kestrivalon میں خوش آمدید</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>رکعات</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>سنتیں</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>سنت</translation>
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
        <translation>غسل</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>سورۃ الکہف</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>جلدی جانا</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>نماز نیند سے بہتر ہے</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>آؤ نماز کی طرف</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>آؤ فلاح کی طرف</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>نمازوں کی حفاظت کرو، اور درمیانی نماز کی · البقرہ 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>یقیناً ایمان والے کامیاب ہو گئے، جو اپنی نماز میں خشوع کرتے ہیں · المؤمنون 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>اللہ کے ذکر کی طرف دوڑو · الجمعہ 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>پیاس بجھ گئی، رگیں تر ہو گئیں، اور ان شاء اللہ اجر ثابت ہو گیا · ابو داؤد 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>جو نماز بھول جائے یا اس سے سوتا رہ جائے، تو جب یاد آئے اسے پڑھ لے · مسلم 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>اذان</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>خطبہ: %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 باقی</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>افطار</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>اس کا وقت گزر گیا ہے، لیکن آپ اب بھی اسے پڑھ سکتے ہیں۔</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>وقت ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>جمعہ کی نماز کا وقت ہے۔</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>سورج غروب ہو گیا۔ روزہ افطار کریں۔</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>نماز کا وقت ہے، سورج نکلنے سے پہلے۔</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>نماز کا وقت ہے۔ چند منٹ کے لیے اپنی میز سے اٹھ جائیں۔</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>نماز کا وقت ہے۔ درمیانی نماز: اس کی حفاظت کریں۔</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>نماز کا وقت ہے۔ سورج غروب ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>نماز کا وقت ہے۔ دن کی آخری نماز۔</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>آپ کھانا کھا چکے، اب %1 پڑھنے کا وقت ہے۔</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>آپ نے یاد دہانی مانگی تھی۔ ابھی وقت باقی ہے۔</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>%1 کا وقت %2 پر ختم ہوگا۔</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>نماز کے لیے %1</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>مغرب کے لیے %1 · پہلے روزہ افطار کریں</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>نماز کے لیے %1 · ہو سکے تو پہلے دو سنتیں</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>نماز کے لیے %1 · دن کا سب سے مختصر وقت</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>نماز کے لیے %1 · اس کے بعد وتر</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 باقی</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>%1 کی آخری یاد دہانی</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>%1 پر ختم ہوا</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>%L1 منٹ بعد یاد دلائیں</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>پڑھ لی</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>ابھی پڑھ لیتے ہیں</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>وقت پر پڑھ لی</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>ابھی نکلتے ہیں</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>روزہ افطار کر رہے ہیں</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>نماز پڑھنے جا رہے ہیں</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>ابھی جاتے ہیں</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>افطار مبارک</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>جمعہ مبارک</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>اطمینان سے پڑھیں</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>یہ پیش نظارہ ہے، اس لیے کچھ سیٹ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>جب آپ کمپیوٹر پر واپس آئیں گے تو ہم %1 کے بارے میں پوچھیں گے۔</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>ہم آپ کو %2 پر %1 پڑھنے کی یاد دلائیں گے۔</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>یہ اسکرین ابھی بند ہو جائے گی۔</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>ہم آپ کو %1 پر یاد دلائیں گے</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>یہ پیش نظارہ ہے، اس لیے کوئی یاد دہانی سیٹ نہیں ہوئی۔ یہ اسکرین ابھی بند ہو جائے گی۔</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>%1 کا وقت %2 پر ختم ہوگا۔ یہ اسکرین ابھی بند ہو جائے گی۔</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>پڑھی ہوئی کے طور پر نشان زد</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>یہ پیش نظارہ ہے، اس لیے کچھ محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1: آپ کے ریکارڈ میں محفوظ، صرف اسی کمپیوٹر پر۔</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>نماز کے بعد کی تسبیح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>پیش نظارہ · کچھ محفوظ نہیں ہوتا</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 باقی</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 کا وقت %2 میں ختم ہوگا</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>اگلی نماز: %1، %2 میں، %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>پڑھ لی</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>واپس کریں</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 کو پڑھی ہوئی کے طور پر نشان زد کریں</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>آج اس جگہ کے لیے نماز کے اوقات کا حساب نہیں ہو سکتا۔ ترتیبات میں بلند عرض البلد کا کوئی اور اصول آزمائیں۔</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>سحری</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>افطار</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>اگلی: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 تک</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>گھنٹے</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>منٹ</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>طلوعِ آفتاب %1 پر تھا</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>ابھی %1، %2 تک</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>ابھی %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>اگلی نماز: %1، %2 میں</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>ظہر</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>عشاء</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>دوپہر</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>سہ پہر</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>غروب</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>رات</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>پڑھی ہوئی کے طور پر نشان زد</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>نماز کے بعد کی تسبیح؟</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>تسبیح شروع کریں</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>کیا آپ نے %1 پڑھ لی؟</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>پڑھ لی</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>نہیں پڑھی</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%L2 میں سے %L1 پر نشان</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>“%1” %2، %3 (%4) سے ٹکراتا ہے</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>ایک مصروف ایونٹ %1، %2 (%3) سے ٹکراتا ہے</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>بلند عرض البلد کے اصول سے طے: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>بلند عرض البلد کے اصول سے طے، %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>نماز کے بعد کی تسبیح</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>پڑھ لی</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1 کو پڑھی ہوئی کے طور پر نشان زد کریں</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>یہاں سال کے اس حصے میں %1 کا وقت بلند عرض البلد کا اصول (%2) طے کرتا ہے، صرف سورج کا زاویہ نہیں۔ آپ یہ اصول ترتیبات ← حساب میں بدل سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>یہاں سال کے اس حصے میں %1 کے اوقات بلند عرض البلد کا اصول (%2) طے کرتا ہے، صرف سورج کا زاویہ نہیں۔ آپ یہ اصول ترتیبات ← حساب میں بدل سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>اگلی</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>اقامت %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>اسی کمپیوٹر پر حساب کیا گیا۔ اوقات اپنی مسجد سے ملا لیں، یا [اس کا نظام الاوقات استعمال کریں](kestrivalon-settings:mosque)۔</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>نمازیں</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>آپ کے ڈیسک ٹاپ کی مقام سروس (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>آپ کا موجودہ مقام، اگر آپ اجازت دیں۔ ڈیسک ٹاپ اپنی ترتیب کے مطابق اس کے لیے کسی نیٹ ورک سروس سے پوچھ سکتا ہے۔ پھر اوقات اسی کمپیوٹر پر حساب ہوتے ہیں۔</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>صرف جب آپ ترتیبات میں اپنا موجودہ مقام استعمال کریں۔</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — اپ ڈیٹ کی جانچ (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>پوچھتا ہے کہ کیا کوئی نیا ورژن موجود ہے۔ یہ صرف ایپ کا نام اور ورژن بھیجتا ہے، آپ کے بارے میں کچھ نہیں۔</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>دن میں ایک بار اگر آپ خودکار جانچ کی اجازت دیں، اور جب آپ اپ ڈیٹس چیک کریں منتخب کریں۔</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>اسی کمپیوٹر پر رہتا ہے</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>آپ کا مقام</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>اسی کمپیوٹر پر نماز کے اوقات کے حساب کے لیے استعمال ہوتا ہے۔ ہمیں کبھی نہیں بھیجا جاتا؛ شہر کی سطح کافی ہے۔</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>شہر کی تلاش اور مقامات کے نام</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>اسی کمپیوٹر پر انسٹال مقامات کی فہرست میں تلاش کیے جاتے ہیں۔ آپ جو لکھتے ہیں اس میں سے کچھ نہیں بھیجا جاتا۔</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>نماز کے نشانات، تسبیح اور ترتیبات</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>صرف اسی کمپیوٹر پر محفوظ۔ کوئی اکاؤنٹ نہیں، کوئی سنک نہیں۔</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>آپ کی مسجد کا نظام الاوقات</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>آپ کی فائل سے پڑھا جاتا ہے اور اسی کمپیوٹر پر رکھا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>ایپ کا ہر کنکشن</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>اور کچھ نہیں</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>کوئی اینالیٹکس نہیں، کوئی کریش رپورٹر نہیں، کوئی اشتہاری SDK نہیں</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>آپ کو اس پر بھروسا کرنے کی ضرورت نہیں: OpenSnitch جیسی ایپلیکیشن فائر وال کسی بھی ایپ کا ہر کنکشن دکھاتی ہے۔</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>فولڈر</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>شارٹ کٹ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ڈرائیو</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>نامعلوم</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>یہاں دیکھیں:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>فائل کا نام:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>فائلوں کی قسم:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>پیچھے</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>پیچھے جائیں</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>آگے</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>آگے جائیں</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>اوپر والا فولڈر</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>اوپر والے فولڈر میں جائیں</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>نیا فولڈر بنائیں</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ایک نیا فولڈر بنائیں</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>فہرست کا منظر</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>فہرست کے منظر پر جائیں</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>تفصیلی منظر</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>تفصیلی منظر پر جائیں</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>سائیڈ بار</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>جگہوں اور بُک مارکس کی فہرست</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فائلیں</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>حالیہ جگہیں</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>نام بدلیں</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>چھپی ہوئی فائلیں دکھائیں</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>نیا فولڈر</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>دکھائیں: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
فولڈر نہیں ملا۔
دیکھ لیں کہ فولڈر کا نام درست ہے۔</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
فائل نہیں ملی۔
دیکھ لیں کہ فائل کا نام درست ہے۔</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>سائز</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تبدیلی کی تاریخ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>کمپیوٹر</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>ہمیشہ آن</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>بند</translation>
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
        <translation>قرآن %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%L1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>متن کے طور پر کاپی کریں</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>%1 پر پڑھیں</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>ابھی ہمارے عالم نے جانچ نہیں کی · کوئی متن AI سے لکھا ہوا نہیں</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>ہجے چیک کریں یا نئی تلاش کریں۔</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>کوئی نتیجہ نہیں</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1” کے لیے کوئی نتیجہ نہیں</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>عربی متن: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>یاد دہانیاں: سب ٹھیک ہے</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>یاد دہانیاں: %Ln چیز چیک کرنی ہے</numerusform>
            <numerusform>یاد دہانیاں: %Ln چیزیں چیک کرنی ہیں</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>ابھی چیک کیا گیا۔</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>%1 چیک کیا گیا۔</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>ہم ہر بار کمپیوٹر جاگنے کے بعد دوبارہ چیک کرتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>یاد دہانیاں آن ہیں</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>پانچوں نمازوں کے لیے</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>پانچ میں سے %L1 نمازوں کے لیے</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>یاد دہانیاں بند ہیں</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>نیچے نماز کے وقت الرٹ یا اس سے پہلے یاد دہانی آن کریں۔</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>%1 کے اوقات</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>اسی کمپیوٹر پر حساب کیا جاتا ہے؛ آپ کا مقام کبھی ہمیں نہیں بھیجا جاتا۔</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>کوئی مقام نہیں</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>مقام کے بغیر نہ نماز کے اوقات ہیں نہ یاد دہانیاں۔</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>لاگ اِن پر کھولیں</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>دستیاب نہیں: پروگرام کا مقام خودکار آغاز کے اندراج میں نہیں لکھا جا سکتا۔</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>لاگ اِن پر کھلتا ہے</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>ری اسٹارٹ کے بعد بھی یاد دہانیاں کام کرتی رہتی ہیں۔</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>لاگ اِن پر نہیں کھلتا</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>ری اسٹارٹ کے بعد یاد دہانیاں Kestrivalon کھولنے تک انتظار کرتی ہیں۔</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>آواز بند ہے</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>یاد دہانیاں بغیر آواز کے نوچ کھولتی ہیں۔</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>کوئی ساؤنڈ آؤٹ پٹ نہیں</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>اس کمپیوٹر میں ابھی کوئی ساؤنڈ آؤٹ پٹ نہیں، اس لیے یاد دہانیاں خاموش ہیں۔</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>آپ کا کمپیوٹر میوٹ ہے</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>آپ یاد دہانیاں نوچ میں دیکھیں گے لیکن سنیں گے نہیں۔</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>کوئی ہیڈ فونز منسلک نہیں</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>آواز صرف ہیڈ فونز میں چلتی ہے، اس لیے انہیں جوڑنے تک یاد دہانیاں خاموش ہیں۔</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>آپ یاد دہانیاں سنیں گے</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>آپ کے ہیڈ فونز میں، %L1% پر</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>سسٹم والیوم کے %L1% پر</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%L1 منٹ</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>نماز کے وقت</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>اگر نماز کے وقت آپ کا کمپیوٹر سلیپ میں تھا تو جاگنے پر یاد دہانی خاموشی سے دکھائی جاتی ہے۔ وقت ختم ہونے سے پہلے کا نوٹ خاموش ہوتا ہے، اور ان نمازوں کو چھوڑ دیتا ہے جو آپ ریکارڈ میں پہلے ہی نشان زد کر چکے ہیں۔</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>نماز کے وقت الرٹ</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>دوبارہ یاد دلائیں بعد از</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>نماز کا وقت ختم ہونے سے پہلے</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>بند</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>آواز</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>ڈیسک ٹاپ کے میڈیا کنٹرولز میں شامل پلیئرز روک دیے جاتے ہیں؛ صرف وہی دوبارہ چلتا ہے جسے Kestrivalon نے روکا تھا۔</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>آواز چلنے کے دوران میوزک پلیئرز روکیں</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>اذکار</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>نوچ میں ایک خاموش نوٹ، بغیر آواز کے، طلوعِ آفتاب سے پہلے اور مغرب سے پہلے۔ اذکار کھولنے کے لیے اس پر کلک کریں۔ عذر کے دنوں میں بھی جاری رہتا ہے۔</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>صبح و شام کے اذکار</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>فجر اور عصر کے بعد</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>فوراً</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>سنت روزہ</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>اتوار اور بدھ کی شام، مغرب کے آدھے گھنٹے بعد، نوچ میں ایک خاموش نوٹ، بغیر آواز کے: کل سنت روزہ ہے، اس لیے نیت کر لیں اور سحری کے لیے اٹھیں۔ رمضان یا عید میں نہیں۔ عذر کے دنوں میں رک جاتا ہے۔</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>پیر اور جمعرات کا روزہ</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>جمعہ کے دن نوچ اس دن کی سنتوں کے ساتھ نیچے آتا ہے، ہر ایک اپنی حدیث کے ساتھ: سب طلوعِ آفتاب کے آدھے گھنٹے بعد؛ غسل، صاف کپڑے اور جمعہ سے پہلے جلدی جانا (اگر مسجد کے نظام الاوقات میں جمعہ کا وقت ہو تو وہ، ورنہ ظہر)؛ مغرب سے پہلے آخری گھڑی کی دعا۔ کوئی آواز نہیں؛ کال یا فل اسکرین ایپ کے دوران انتظار کرتا ہے۔ عذر کے دنوں میں جمعہ سے پہلے کا نوٹ رک جاتا ہے۔</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>جمعہ کی سنتیں</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>صبح کو</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>جمعہ سے پہلے</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>کتنی دیر پہلے</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>مغرب سے پہلے آخری گھڑی</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>کیلنڈر</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>جب کوئی مصروف ایونٹ کسی نماز سے ٹکراتا ہے تو جھلک کارڈ بتاتا ہے، مثلاً “ایک مصروف ایونٹ 12:00–13:00، ظہر (12:15) سے ٹکراتا ہے”۔ Kestrivalon صرف اسی مقصد کے لیے اسی کمپیوٹر پر آج کے ایونٹس پڑھتا ہے؛ کچھ محفوظ یا بھیجا نہیں جاتا۔ عنوانات چھپے رہتے ہیں جب تک آپ انہیں آن نہ کریں، اس صورت کے لیے کہ آپ کی اسکرین شیئر ہو۔</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>ڈیسک ٹاپ کی کیلنڈر سروس (Evolution Data Server) درکار ہے، جو انسٹال نہیں ہے۔</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>جب کوئی میٹنگ نماز کے وقت سے ٹکرائے تو خبردار کریں</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>ایونٹس کے عنوانات دکھائیں</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>وقت پر</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>تاخیر سے</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>قضا</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>عذر</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>نہیں پڑھی</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>کوئی نشان نہیں</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>نظام الاوقات (*.csv *.tsv *.txt);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>کھولیں</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>نوچ</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>یاد دہانیاں</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>الرٹس اور نوٹس</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>مقام</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>حساب</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>مسجد</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>ہجری اور رمضان</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>رازداری</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>تعارف</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>نماز کے اوقات</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Kestrivalon کی ترتیبات</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>کوئی ساؤنڈ سرور نہیں چل رہا۔</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>آواز نہیں ملی۔</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>ساؤنڈ سرور نے آواز نہیں چلائی۔</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>یاد دہانی کی آواز کی سطح</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>آواز چلائیں</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>آواز</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%L1 فیصد</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>آواز</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>نرم آغاز</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>لمبی آواز، جیسے اذان، 3 سیکنڈ میں آہستہ آہستہ بلند ہوتی ہے۔</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>آواز صرف ہیڈ فونز میں</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>ہیڈ فونز کے بغیر نوچ خاموشی سے دھڑکتا ہے۔</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>کالز کے دوران خاموش</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>جب کوئی اور ایپ مائیک یا کیمرا استعمال کر رہی ہو تو کوئی آواز نہیں۔ کچھ ریکارڈ نہیں ہوتا۔</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>نماز کے وقت وقفے کی اسکرین</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>ہر ڈسپلے پر ایک پرسکون اسکرین پوچھتی ہے کہ کیا آپ نماز پڑھنے جا رہے ہیں۔ Esc اسے بند کرتا ہے۔ کالز کے دوران کبھی نہیں۔</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>پیش نظارہ</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>ہمیشہ گہرا</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>ڈیسک ٹاپ ہلکا ہو تب بھی وقفے کی اسکرین گہری رہتی ہے۔</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>محفوظ ترتیبات</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>کچھ محفوظ ترتیبات پڑھی نہیں جا سکیں۔</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>باقی سب کچھ لوڈ ہو گیا۔ جو پڑھا نہیں جا سکا وہ ایک نقل میں محفوظ ہے، اس لیے ضائع نہیں ہوا۔</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>کچھ تبدیلیاں محفوظ نہیں ہو سکیں۔</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon جو محفوظ کر سکا اسی کے ساتھ چلتا رہے گا۔ جو تبدیلیاں محفوظ نہیں ہوئیں وہ بند کرنے پر ضائع ہو جائیں گی۔</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>یہ ترتیبات اپنی طے شدہ قدروں پر واپس آ گئی ہیں: %1۔</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1، کلید “%2” کے تحت</translation>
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
        <translation>گننے کے لیے دائرے پر کلک کریں یا Space دبائیں</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>کسی بھی ایپ میں %1</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>گننے کے لیے کسی بھی ایپ میں %1 دبائیں۔</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>گنتی</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%L2 میں سے %L1، %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%L1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>%L1 میں سے</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>تسبیح</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>گنتی نوچ میں بھی دکھائی دیتی ہے، اور ایپ بند کرنے پر بھی برقرار رہتی ہے۔</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ری سیٹ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تبدیل کریں</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>نماز کے بعد · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>استغفار · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>مکمل ہو گیا۔ اللہ قبول فرمائے۔</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>نماز کے بعد</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>سبحان اللہ 33 · الحمد للہ 33 · اللہ اکبر 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>استغفار</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>استغفر اللہ، دن میں 100 بار</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع کریں</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>اپنی گنتی</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>ایک کلمہ، جتنی بار چاہیں</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>کلمہ</translation>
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
        <translation>اگلا: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>گننے کے لیے کہیں بھی کلک کریں</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>کہیں بھی کلک کریں یا %1 دبائیں</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>نماز کے اوقات دکھائیں</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ری سیٹ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>دوبارہ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%L2 میں سے %L1</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>تسبیح مکمل</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%Ln ذکر</numerusform>
            <numerusform>%Ln اذکار</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>سحری %1 پر ختم · %2 میں</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>افطار %1 پر · %2 میں</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>%1 کا نظام الاوقات</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>حنفی عصر</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>معیاری عصر</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>اپنا مقام سیٹ کریں</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon نماز کے اوقات کا حساب اسی کمپیوٹر پر کرتا ہے۔ شروع کرنے کے لیے اپنا شہر منتخب کریں۔</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>آج نماز کے اوقات نہیں</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>آج اس جگہ کے لیے اوقات کا حساب نہیں ہو سکتا۔ ترتیبات میں بلند عرض البلد کا کوئی اور اصول آزمائیں۔</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>ترتیبات میں مقام بدلیں</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>ترتیبات میں حساب کا طریقہ بدلیں</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>ترتیبات کھولیں</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>سافٹ ویئر اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 دستیاب ہے۔ آپ کے پاس %2 ہے۔</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>اسے انسٹال کرنے کا طریقہ اس کے صفحے پر درج ہے۔</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>صفحہ کھولیں</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>بعد میں</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>آپ کے پاس تازہ ترین ورژن ہے۔</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 تازہ ترین ورژن ہے۔</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>اپ ڈیٹ کی جانچ ناکام ہو گئی۔</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%L1 وقت پر</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%L1 تاخیر سے</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%L1 نہیں پڑھی</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>اس ہفتے ابھی کوئی نشان نہیں</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>یہ ہفتہ</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>عذر کے دن</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>نماز کی یاد دہانیاں اور نشانات رک جاتے ہیں؛ اذکار اور دعائیں جاری رہتی ہیں۔</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>نماز کی یاد دہانیاں اور نشانات روک دیتا ہے۔</translation>
    </message>
</context>
<context>
    <name>WindowBar</name>
    <message>
        <source>%1 %2, %3 %4. %5</source>
        <comment>Pause screen, spoken: the time bar&apos;s start label and time, its end label and time, and the note</comment>
        <translation>%1 %2، %3 %4۔ %5</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AlertView</name>
    <message>
        <source>Stop</source>
        <translation>روکیں</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>افطار کی دعا</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1، %2 میں</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>%1 کی اقامت %2 میں</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>سحری %1 میں ختم ہوگی</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>صبح کے اذکار کا وقت</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>شام کے اذکار کا وقت</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>رمضان کا آخری عشرہ</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>اذکار کا وقت</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>%1 کا وقت %2 میں ختم ہوگا</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>کل پیر ہے، سنت روزہ</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>کل جمعرات ہے، سنت روزہ</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>نیت کر لیں اور سحری کے لیے اٹھیں</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>%1 پر ختم</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>اذکار کھولیں</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>%1 پر</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>%1 کا وقت ہو گیا</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>افطار · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>%1 پہلے شروع ہوا · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>بعد میں · %L1 منٹ</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>اگلی نماز</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Kestrivalon کھولیں</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>ترتیبات…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Kestrivalon بند کریں</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس چیک کریں…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>ترمیم</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>ونڈو</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>ترتیبات میں اپنا مقام سیٹ کریں</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>نماز کے اوقات دستیاب نہیں</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>اگلی: %1، %2 میں</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>کوئی مقام نہیں</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>آج، %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>کل، %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>%1 پر</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>اپنا شہر یا قصبہ تلاش کریں</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>شہر</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>ابھی تلاش نہیں ہو سکتی۔ مقامات کی فہرست پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>اس نام کا کوئی قصبہ ابھی نہیں ملا۔ لکھتے رہیں، یا تلاش کے لیے انٹر دبائیں۔</translation>
    </message>
</context>
</TS>
