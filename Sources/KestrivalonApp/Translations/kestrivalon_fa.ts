<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>نسخهٔ توسعه</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نسخه</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>چیزی دانلود یا نصب نمی‌شود: نسخهٔ جدیدتر فقط نشان داده می‌شود، با پیوندی به صفحه‌اش. هر اعلان امضا شده است و برنامه امضا را بررسی می‌کند.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>بررسی خودکار به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>بررسی به‌روزرسانی‌ها…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>سپاس‌گزاری</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>اوقات نماز با کتابخانهٔ اوقات نماز خود برنامه محاسبه می‌شود که برای Kestrivalon بر پایهٔ نجوم منتشرشده و تعریف‌های خود روش‌ها نوشته شده است.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>به‌روزرسانی‌ها را به‌روزرسان خود برنامه بررسی می‌کند؛ امضای هر اعلان با libsodium، حق نشر Frank Denis، مجوز ISC، تأیید می‌شود.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>ساخته‌شده با Qt (LGPL 3)، ICU (Unicode License)، JSON for Modern C++ از Niels Lohmann (MIT License)، کتابخانهٔ date از Howard Hinnant (MIT License)، libgeonames (GPL 3) با نام مکان‌های GeoNames (CC BY 4.0)، کتابخانهٔ کلاینت PulseAudio، GLib و Evolution Data Server (LGPL 2.1)، XCB (MIT License)، Bootstrap Icons (MIT License) و قلم Amiri Quran از خالد حسنی (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>منابع و مجوزها</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>حریم خصوصی</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>همهٔ اوقات نماز روی همین رایانه محاسبه می‌شود. موقعیت و تنظیمات شما روی همین رایانه می‌ماند.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>پرونده‌های محتوا در حال بارگذاری است.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>دعاهای سنت به sunnah.com پیوند دارند؛ هیچ متن حدیثی در برنامه رونویسی نشده است. هر متن منبعش را ذکر می‌کند. بدون متن نوشته‌شده با هوش مصنوعی.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>شمردن</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>دستور پیامبر ﷺ، نه دعایی برای خواندن</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>آغاز تسبیح</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>شروع دوباره</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%L1/%L2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>برای امروز تمام شد</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>انجام شد</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%L1 از %L2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>قرآن %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>حذف از برگزیده‌ها</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>افزودن به برگزیده‌ها</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>نمایش کمتر</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>نمایش همهٔ %L1 آیه</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>برگزیده‌ها</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>جست‌وجو</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>اذکار و دعاها</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>اذکار قرآنی، هر یک با حدیثی که آن را توصیه می‌کند. شمارش هر روز از نو آغاز می‌شود.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>اذکار بارگیری نشد</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>دعاهای سنت متن عربی حدیثشان را نشان می‌دهند. ترجمه پس از آنکه عالم ما آن را بررسی کند می‌آید؛ حدیث کامل در %1 باز می‌شود.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>انتخاب‌شده</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>نمازهای %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>اذکار و دعاها</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>قرآن برای حال دل</translation>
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
        <translation>تنظیمات</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>استاندارد (شافعی، مالکی، حنبلی)</translation>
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
        <translation>رابطهٔ جهان اسلام</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>کمیتهٔ رؤیت هلال</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (آمریکای شمالی)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>سازمان نقشه‌برداری مصر</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>کراچی</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ام‌القری (مکه)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>دبی</translation>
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
        <translation>سنگاپور / مالزی / اندونزی</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>تهران</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ترکیه (دیانت)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>ازبکستان (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>قزاقستان (دارالافتاء)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>قرقیزستان (دارالافتاء)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>مالزی (JAKIM)</translation>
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
        <translation>تونس (امور دینی)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>الجزایر (امور دینی)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>زاویهٔ استاندارد ۱۸° برای صبح و زاویهٔ زودتر ۱۷° برای عشا.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>زاویه‌های ۱۸° با تنظیم‌های فصلی؛ برای آمریکای شمالی و بریتانیا توصیه می‌شود.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>روش ISNA با زاویه‌های ۱۵°: صبحِ دیرتر و عشای زودتر.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>صبحِ زود با ۱۹٫۵° و عشای کمی زودتر با ۱۷٫۵°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>روشی با کاربرد عمومی، با زاویه‌های ۱۸° برای صبح و عشا.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>صبح با ۱۸٫۵° و عشا همیشه ۹۰ دقیقه پس از مغرب.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>در امارات به کار می‌رود: زاویه‌های ۱۸٫۲° به‌همراه جابه‌جایی‌های کوچک برای برخی نمازها.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>صبح استاندارد با ۱۸° و عشای کمی زودتر با ۱۷٫۵°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>صبح با ۱۸° و عشا ۹۰ دقیقه پس از مغرب، مانند ام‌القری.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>در سنگاپور، مالزی و اندونزی به کار می‌رود: صبحِ زود با ۲۰° و عشا با ۱۸°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>صبح با ۱۷٫۷°، عشا با ۱۴° و مغرب هنگامی که خورشید ۴٫۵° زیر افق است.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>تقریبی از روش دیانت؛ بیرون از ترکیه کم‌دقت‌تر است.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول muslim.uz: صبح و عشا با ۱۵٫۵°، مغرب ۴ دقیقه پس از غروب آفتاب.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول دارالافتاء: زاویه‌های ۱۵° و ۳ دقیقه احتیاط (۵ دقیقه در شمال عرض ۴۸°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول دارالافتاء: صبح با ۱۸°، عشا با ۱۶°، مغرب ۶ دقیقه پس از غروب آفتاب.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول e-Solat از JAKIM: زاویه‌های ۱۸° (از ۲۰۲۰) و ۱–۲ دقیقه احتیاط.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول وزارت اوقاف: زاویه‌های ۱۸°، طلوع آفتاب ۷ دقیقه زودتر، مغرب ۷ دقیقه دیرتر.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول وزارت احباس: صبح با ۱۹°، عشا با ۱۷°، ظهر ۵ و مغرب ۴ دقیقه دیرتر.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول وزارت امور دینی: زاویه‌های ۱۸°، ظهر ۷ و مغرب ۲ دقیقه دیرتر.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>مطابق جدول وزارت امور دینی: صبح با ۱۸°، عشا با ۱۷°، مغرب ۳ دقیقه پس از غروب آفتاب.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>روش</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>جهانی</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>بر اساس کشور</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>۰ دقیقه</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%L1 دقیقه</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%L1 دقیقه</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>امروز اینجا خورشید وقت صبح و عشا را تعیین می‌کند؛ این قاعده آن‌ها را تغییر نمی‌دهد.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>امروز این قاعده اینجا وقت %1 را تعیین می‌کند.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>جدول اوقات مسجد شما، %1، اوقات روزهایی را که در بر دارد تعیین می‌کند، پس روش زیر فقط روزهای دیگر را تغییر می‌دهد. برای پیروی از محاسبه، جدول را در بخش مسجد خاموش کنید.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>محاسبه</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>قاعدهٔ عرض‌های بالا در جاهایی مانند بریتانیا، کانادا و شمال اروپا اهمیت دارد، جایی که آسمان در تابستان ممکن است به اندازهٔ کافی تاریک نشود.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>روش</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>عصر</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>عرض‌های بالا</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>پیشنهادی</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>استفاده از تنظیمات پیشنهادی</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>تنظیم‌ها</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>یک وقت را چند دقیقه زودتر یا دیرتر کنید تا با مسجد محلتان یکی شود.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>بازنشانی تنظیم‌ها</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>اوقات نماز محاسبه‌شده است. با مسجد محلتان تطبیق دهید.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>برای %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>برای موقعیت شما</translation>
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
        <translation>روش</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>امروز</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>درست</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>یادداشت</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>نیاز به توجه</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>روشن کردن</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>تنظیمات صدا…</translation>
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
        <translation>بدون اوقات</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>تسبیح: %1، %L2 از %L3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. موقعیت را تعیین کنید.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>وقت %1 تا %2 دیگر تمام می‌شود</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>سحری تا %1 دیگر تمام می‌شود</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>افطار تا %1 دیگر</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>نماز بعدی: %1 تا %2 دیگر</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. اوقات نماز در دسترس نیست.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>تعیین موقعیت</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>خوانده شد</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 مانده</translation>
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
        <translation>امروز</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>فردا</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>%Ln روز دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 در %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>نماز جمعه</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>روزهٔ سنت</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>۱۳–۱۵ %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>بسته به رؤیت هلال</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>در هفته‌های پیش رو چیزی نیست.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>پیش رو</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>ترجمه: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>یادداشت‌های مترجم</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>صبح و شام</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>پس از نماز</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>پیش از خواب</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>دعاهای روزانه</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>غمگین</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>مضطرب</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>شکرگزار</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>تنها</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>عصبانی</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>امیدوار</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>پشیمان</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>تحت فشار</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>ترسیده</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>بی‌تاب</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>سردرگم</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>خسته</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>خوشحال</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>دچار حسادت</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>دچار تردید</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>داغدار</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>بیمار</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>نگران مسائل مالی</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>رنجیده از دیگران</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>وقتی دلتان گرفته است</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>وقتی نگرانی رهایتان نمی‌کند</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>وقتی نعمت‌های خدا را می‌شمارید</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>وقتی احساس تنهایی می‌کنید</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>وقتی خشم شعله‌ور می‌شود</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>امید به رحمت خدا</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>وقتی از کردهٔ خود پشیمانید</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>وقتی همه‌چیز بیش از توانتان است</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>وقتی ترس بر شما چیره می‌شود</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>وقتی انتظار سخت است</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>وقتی نمی‌دانید کدام راه را بروید</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>وقتی خسته و فرسوده‌اید</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>وقتی دلتان شاد است</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>وقتی خود را با دیگران مقایسه می‌کنید</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>وقتی ایمانتان سست شده است</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>وقتی عزیزی را از دست داده‌اید</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>وقتی بیمارید یا درد دارید</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>وقتی روزی‌تان تنگ شده است</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>وقتی کسی به شما ظلم کرده است</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>اخلاص، فلق و ناس</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>سیدالاستغفار</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>به نام خدایی که با نامش هیچ چیز زیان نمی‌رساند</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>سبحان‌الله و بحمده</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>هیچ معبودی به حق جز خدای یگانه نیست</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>پناه بردن به کلمات کامل خدا</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>آمرزش خواستن از خدا</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>استغفار و «اللهم أنت السلام» پس از سلام نماز</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>هیچ کس بازدارندهٔ آنچه تو می‌بخشی نیست</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>سبحان الله، الحمدلله، الله اکبر</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>آیت‌الکرسی</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>دو آیهٔ پایانی سورهٔ بقره</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>خود را به تو سپردم</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>به نام تو می‌میرم و زنده می‌شوم</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>هنگام بیدار شدن</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>پیش از غذا</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>بیرون رفتن از خانه</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>ورود به دستشویی</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>ورود به مسجد</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>خروج از مسجد</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>هنگام عطسه</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>در سختی و گرفتاری</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>پناه بردن از اندوه و غم</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>استخاره: طلب خیر از خدا در انتخاب</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>روزه بر شما مقرر شد</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>من نزدیکم</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>سورهٔ قدر</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>دعای شب قدر</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>هنگام افطار</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>سحری بخورید</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>سه بار در صبح و سه بار در شام</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>در صبح و شام</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>صد بار در صبح و صد بار در شام</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>صد بار در روز</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>شامگاه</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>بلافاصله پس از سلام نماز واجب</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>پس از هر نماز واجب</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>۳۳، ۳۳ و ۳۴ بار پس از هر نماز واجب</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>هنگام رفتن به بستر</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>در شب</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>در بستر: در کف دست‌های به هم چسبیده بدمید، بخوانید و بر بدن بکشید، سه بار</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>۳۳، ۳۳ و ۳۴ بار هنگام رفتن به بستر</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>پس از وضو، خوابیده بر پهلوی راست، به عنوان آخرین سخن پیش از خواب</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>هنگام دراز کشیدن برای خواب</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>پس از بیدار شدن</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>پیش از خوردن غذا</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>هنگام بیرون رفتن از خانه</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>پیش از ورود</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>هنگام ورود به مسجد</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>هنگام خروج از مسجد</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>پس از عطسه، و در پاسخ به آن</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>در هنگام سختی</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>هنگام نگرانی یا اندوه</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>پیش از تصمیم، پس از دو رکعت نماز مستحب</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>در دههٔ آخر</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>پس از افطار</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>پیش از سپیده‌دم</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>دعای یونس در شکم ماهی</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>دعای موسی: سینه‌ام را گشاده کن</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>دعای سلیمان برای شکرگزاری</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>دعای زکریا: مرا تنها مگذار</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>پناه بردن از وسوسه‌های شیاطین</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>نیکی در دنیا و آخرت</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>دعای آدم و حوا برای آمرزش</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>دعای سپاه طالوت در برابر جالوت: بر ما شکیبایی فروریز</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>خدا مرا بس است</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>دعای ساحران فرعون پس از ایمان آوردن: بر ما شکیبایی فروریز</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>دعای جوانان غار برای هدایت</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>پروردگارا، آنچه طاقتش را نداریم بر ما مگذار</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>در دل‌هایمان کینه‌ای قرار مده</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>دل‌هایمان را منحرف مکن</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>هنگام مصیبت: ما از آنِ خداییم و به سوی او بازمی‌گردیم</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>دعای ایوب در گرفتاری‌اش</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>دعای موسی: به هر خیری که بر من فرستی نیازمندم</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>دعای همسر فرعون</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>سنن ابوداوود</translation>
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
        <translation>سنن ابن ماجه</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%L1 ساعت</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>اکنون</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;۱ دقیقه</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>کمتر از یک دقیقه</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%L1 دقیقه</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%L1 ساعت %L2 دقیقه</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%Ln ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%Ln دقیقه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%Ln ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%Ln دقیقه</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 و %2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>پاک و منزه است خدا</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>همهٔ ستایش‌ها از آنِ خداست</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>خدا بزرگ‌تر است</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>از خدا آمرزش می‌خواهم</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>نمایشگر داخلی</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>نمایشگر اصلی</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>پیروی از نمایشگر فعال</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>تپش بی‌صدا</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>آهنگ‌ها</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>پخش صدا</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>پخش صدا هنگام %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>فقط سر وقت</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%L1 دقیقه پیش از آن</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>هر نماز</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>یادآوری پیش از وقت، صدا سر وقت</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>همهٔ نمازها</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>صدا برای همهٔ نمازها</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>صداهای گوناگون</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>یادآوری پیش از %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>صدا هنگام %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>بدون یادآوری</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>تا %1 دیگر</translation>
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
        <translation>همیشه این صفحه را می‌بندد</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>کلید Escape همیشه این صفحه را می‌بندد</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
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
        <translation>باز کردن برنامه</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>امروز اوقات نماز برای این مکان قابل محاسبه نیست. در تنظیمات قاعدهٔ دیگری برای عرض‌های بالا را بیازمایید.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>خوانده شد</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>اطلاعات به‌روزرسانی تأیید نشد.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>اطلاعات به‌روزرسانی خوانده نشد.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>پاسخ سرور به‌روزرسانی بیش از حد طول کشید.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>این نصب نمی‌تواند به شبکه دسترسی پیدا کند: بخشی از آن وجود ندارد.</translation>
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
        <translation>سیاق</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>چه حسی دارید؟</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>حالی را برگزینید و آیه‌هایی دربارهٔ آن بخوانید، به ترتیبی ثابت.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>آیه‌ها بارگیری نشد</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>یا با کلمات خودتان بگویید، مثلاً «نگران امتحان‌ها»</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>هیچ حالی با این کلمات جور نشد. یکی را از پایین برگزینید.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>نزدیک‌ترین</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>در بالا برگزینید چه حسی دارید. آیه‌ها یکی‌یکی می‌آیند تا بتوانید آرام بخوانید.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>آیهٔ بعدی</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>خواندن در سیاق</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>بخش را در %1 باز می‌کند</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>هنوز آیه‌ای برای این حال نیست.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%L1 از %L2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>در این مجموعه</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>یک دعا</translation>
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
        <translation>بخاری ۸۷۷</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>بهترین لباس و عطر</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>ابوداوود ۳۴۳</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>زود به مسجد بروید</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>بخاری ۸۸۱</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>به خطبه در سکوت گوش دهید</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>بخاری ۸۸۳</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>سورهٔ کهف را بخوانید</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>مشکات ۲۱۷۵</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>بر پیامبر بسیار صلوات بفرستید</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>ابوداوود ۱۰۴۷</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>در آخرین ساعت پس از عصر دعا کنید</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>ابوداوود ۱۰۴۸</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>امروز جمعه است</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>آماده شدن برای جمعه</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>آخرین ساعت جمعه</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 ساعت %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>جمعه ساعت %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>تا %1 دیگر</translation>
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
        <translation>همانند سیستم</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>زبان جدید پس از راه‌اندازی دوباره نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>راه‌اندازی دوباره اکنون</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>باز شدن هنگام ورود</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>برای این نسخه از برنامه قابل تنظیم نیست</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>این تنظیم تغییر نکرد: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>برنامهٔ دیگری از %1 استفاده می‌کند. کلیدهای دیگری برگزینید.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>تسبیح</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>وقتی در برنامهٔ دیگری کار می‌کنید، این کلیدها یک دانهٔ تسبیح می‌شمارند. اگر تسبیحی در جریان نباشد، نخستین فشار تسبیحات پس از نماز را در ناچ باز می‌کند.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>شمردن از هر برنامه</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>اجرای دوبارهٔ راه‌اندازی اولیه…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>میان‌برهای سراسری صفحه‌کلید در این میزکار در دسترس نیستند.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 در این میزکار راه‌اندازی نشد. کلیدهای دیگری برگزینید.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>سرویس موقعیت مکانی متوقف شد</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>موقعیتی به‌موقع نرسید</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>سرویس موقعیت مکانی خطا گزارش کرد</translation>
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
        <translation>نیمهٔ شب</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>یک‌هفتم شب</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>زاویهٔ شفق</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%L1 %2 %3 ه‍.ق.</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>۰ روز</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%L1 روز</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%L1 روز</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>هنگام صبح</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%L1 دقیقه پیش از صبح</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%L1 دقیقه پیش از آن</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>تاریخ هجری</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>تاریخ از تقویم ام‌القری استفاده می‌کند. رؤیت محلی ماه ممکن است یک یا دو روز فرق کند؛ برای هماهنگی از جابه‌جایی استفاده کنید.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>جابه‌جایی روز</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>روز هجری تازه از مغرب آغاز می‌شود</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>در رمضان ناچ در روز تا افطار و در شب تا پایان سحری شمارش معکوس می‌کند. حالت خودکار از تاریخ هجری بالا پیروی می‌کند، پس جابه‌جایی روز اول رمضان را هم جابه‌جا می‌کند. از مسجد محلتان بپرسید سحری کی تمام می‌شود. یادداشت ده شب آخر آرام پس از عشا می‌آید و اذکار رمضان را باز می‌کند.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>حالت رمضان</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>پایان سحری</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>یادآوری سحری</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>یادداشتی در ده شب آخر</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>پایان سحری</translation>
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
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>روزهٔ دوشنبه</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>روزهٔ پنجشنبه</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>آغاز ایام البیض</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>رمضان %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>عید فطر</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>روز عرفه</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>عید قربان</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>سال نو هجری %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>عاشورا</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>محل برنامه را نمی‌توان در مدخل اجرای خودکار نوشت.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>روشنایی</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>صدا بی‌صدا شده</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>صدا</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>موقعیت شما به دست نیامد (%1). شهر یا مختصات خود را دستی وارد کنید.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>دسترسی به موقعیت مکانی خاموش است. سرویس‌های موقعیت مکانی را در تنظیمات حریم خصوصی میز کار خود روشن کنید، یا شهر خود را دستی وارد کنید.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>موقعیت شما به دست نیامد. شهر یا مختصات خود را دستی وارد کنید.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>مکانی پیدا نشد. املا را بررسی کنید یا مختصات را دستی وارد کنید.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>لطفاً صبر کنید، یک درخواست موقعیت در حال اجراست.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>استفاده از موقعیت کنونی من</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>در حال یافتن موقعیت شما…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>موقعیت روی %1 تنظیم شد.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>یک منطقهٔ زمانی برگزینید.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>کد کشور دو حرف دارد، مثلاً GB، US یا UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>موقعیت کنونی</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>یافتن خودکار</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>اجازهٔ موقعیت اختیاری است. جست‌وجوی شهر و نام مکان‌ها از فهرست مکان‌های روی همین رایانه استفاده می‌کنند؛ چیزی فرستاده نمی‌شود.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>ورود دستی</translation>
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
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>مثلاً 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>مثلاً -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>کد کشور</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>اختیاری، مثلاً GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>ذخیرهٔ موقعیت</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>هنوز موقعیتی نیست. اوقات نماز به موقعیت شما نیاز دارد.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>مکان</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>مختصات</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>موقعیت ذخیره شد.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>عرض جغرافیایی باید عددی از −90 تا 90 باشد.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>طول جغرافیایی باید عددی از −180 تا 180 باشد.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>عرض جغرافیایی −90…90 است (شمال مثبت). طول جغرافیایی −180…180 است (شرق مثبت).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 تا %2 دیگر</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>هنوز موقعیتی نیست. اوقات نماز به موقعیت شما نیاز دارد.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>اجازهٔ موقعیت اختیاری است. جست‌وجوی شهر و نام مکان‌ها از فهرست مکان‌های روی همین رایانه استفاده می‌کنند؛ چیزی فرستاده نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>سر وقت</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>با تأخیر</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>قضا</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>معذور</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>خوانده نشد</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>بدون علامت</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>جدول اوقات مسجد</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>یک پروندهٔ CSV با یک سطر برای هر روز و این ستون‌ها: Date، Fajr، Sunrise (اختیاری)، Dhuhr، Asr، Maghrib، Isha. ستون‌های اقامه مانند «Fajr Iqamah» یا «Zuhr Jamaat» و ستون «Jumuah» هم خوانده می‌شوند. تاریخ‌ها مانند 2026-11-19 یا 19/11/2026؛ ساعت‌ها مانند 05:53، 1:00 یا 5:05 PM. در صفحه‌گسترده، برگه را به‌صورت CSV ذخیره یا صادر کنید.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>با جماعت خود نماز بخوانید: جدول اوقات مسجدتان را وارد کنید تا ناچ و یادآوری‌ها از اوقات آن پیروی کنند.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>وارد کردن پروندهٔ CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>چسباندن جدول</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>جدول اوقات</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>روزهایی که جدول در بر ندارد از محاسبه استفاده می‌کنند. پرونده روی همین رایانه می‌ماند.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>استفاده از اوقات مسجد</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>مسجد</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>بازه</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>پیش از اقامه یادآوری کن</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%L1 دقیقه</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>امروز در این جدول نیست، پس اوقات امروز محاسبه‌شده است.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>محاسبه با %1. تفاوت مثبت یعنی مسجد دیرتر است.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>این جدول سطری برای امروز ندارد.</translation>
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
        <translation>اقامه</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>محاسبه‌شده</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>تفاوت</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>وارد کردن پروندهٔ دیگر…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>حذف جدول</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>کلیپ‌بورد متنی ندارد. نخست جدول را همراه با سطر سرستون‌ها از صفحه‌گسترده کپی کنید.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>مسجد من</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>این پرونده خوانده نشد: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>جدول اوقات مسجد حذف شود؟</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>اوقات نماز به محاسبه برمی‌گردد. هر وقت بخواهید می‌توانید پرونده را دوباره وارد کنید.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>جدول حذف شد؛ اوقات دوباره محاسبه می‌شود.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>این پرونده به‌صورت متن خوانده نمی‌شود. آن را از صفحه‌گسترده به‌صورت CSV صادر کنید.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>این پرونده برای یک جدول اوقات بیش از حد بزرگ است. فقط جدول را از صفحه‌گسترده به‌صورت CSV صادر کنید.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>پرونده خالی است.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>هیچ سطری خوانده نشد. تاریخ‌ها (2026-11-19 یا 19/11/2026) و ساعت‌ها (05:53) را بررسی کنید.</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>ستون‌های گم‌شده: %1. سطر اول به نام ستون‌ها نیاز دارد: Date، Fajr، Dhuhr، Asr، Maghrib، Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%Ln روز وارد شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%Ln سطر خوانده نشد و کنار گذاشته شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>بدون روز</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%Ln روز</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>یکسان</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%L1 دقیقه</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%L1 دقیقه</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>خطبهٔ اول</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>خطبهٔ دوم</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>خطبهٔ %L1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>جدول اوقات مسجد خود را برگزینید (پروندهٔ CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>متن کپی‌شده برای یک جدول اوقات بیش از حد بزرگ است. فقط جدول را همراه با سطر سرستون‌ها کپی کنید.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>این جدول اوقات %Ln روز دارد، بیش از %L1 روزی که می‌توان نگه داشت. بخشی از آن را، مثلاً یک سال، وارد کنید.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>جدول زمانی ذخیره نشد، پس وارد نشد. زمان‌ها همان‌طور که بودند می‌مانند.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>جدول زمانی ذخیره نشد. اکنون به کار می‌رود، اما با بستن Kestrivalon از دست می‌رود.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>نشانگر را لحظه‌ای روی ناچ نگه دارید. نه هنگام کشیدن.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>با کلیک روی ناچ باز می‌شود.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>نرم باز و بسته می‌شود؛ اگر جلوه‌های حرکتی در تنظیمات میز کار خاموش باشند، بی‌درنگ.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>ناچ بی‌درنگ باز و بسته می‌شود.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>روی ویدیوها و برنامه‌های تمام‌صفحه پنهان است. هشدارهای وقت نماز همچنان نمایش داده می‌شوند.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>روی ویدیوها و برنامه‌های تمام‌صفحه در دید می‌ماند.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>فقط یک نقطه و زمان باقی‌مانده، تا نمادهای نوار بالا جای خود را داشته باشند.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>نماز کنونی و زمان باقی‌مانده از آن.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>باز کردن ناچ</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>با نگه داشتن نشانگر</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>با کلیک</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>جلوهٔ حرکتی</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>آرام</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>کدام صفحه</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>جایی که ناچ نمایش داده می‌شود. صفحه‌ها ناچ خودشان را ندارند: ناچ در بالای صفحه کشیده می‌شود.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>روی برنامه‌های تمام‌صفحه</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>پنهان</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>پنهان هنگام هم‌رسانی صفحه</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>کنار ناچ</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>استاندارد</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>فشرده</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>نام‌های بی‌نشان</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>به جای نام نمازها: سپیده‌دم، نیمروز، بعدازظهر، غروب، شب.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>صدا و روشنایی در ناچ</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>وقتی کلیدهای صدا یا روشنایی را می‌زنید، میزان آن در ناچ نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>هم‌رسانی صفحه در این میزکار همیشه ناچ را هم نشان می‌دهد.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>گام %1 از %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>موقعیت</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>محاسبه</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>یادآوری‌ها</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>آماده</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>رد شدن از راه‌اندازی</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>پایان</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>کجا نماز می‌خوانید؟</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>روی همین رایانه برای محاسبهٔ اوقات نماز به کار می‌رود. هرگز برای ما فرستاده نمی‌شود؛ دقت در حد شهر کافی است.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>اوقات چگونه محاسبه شود؟</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>تنظیمات معمول کشورتان را برگزیدیم. اگر مسجدتان فرق دارد، همین‌جا تغییرشان دهید، یا بعداً در تنظیمات ← مسجد جدول اوقاتش را وارد کنید.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>چگونه یادآوری کنیم؟</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>هشداری ملایم در ناچ سر وقت نماز. هنگام تماس‌ها بی‌صدا؛ اگر بخواهید، فقط در هدفون.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>هشدار سر وقت نماز</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>بی‌صدا هنگام تماس‌ها</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>وقتی برنامهٔ دیگری از میکروفون یا دوربین استفاده می‌کند، صدایی پخش نمی‌شود. چیزی ضبط نمی‌شود.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>صدا فقط در هدفون</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>بدون هدفون، ناچ بی‌صدا می‌تپد.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>بسم الله</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>موقعیت خود را در تنظیمات وارد کنید تا اوقات نماز را در ناچ ببینید.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>عجله‌ای نیست. از این پس، در هر وقت نماز همراه شماییم.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>اوقات نماز شما در ناچ است. نشانگر را رویش نگه دارید تا نگاهی بیندازید، و کلیک کنید تا باز شود.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>به Kestrivalon خوش آمدید</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>رکعت‌ها</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>سنت‌ها</translation>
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
        <translation>سورهٔ کهف</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>زود رفتن</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>نماز از خواب بهتر است</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>بشتابید به سوی نماز</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>بشتابید به سوی رستگاری</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>بر نمازها و نماز میانه مواظبت کنید · بقره ۲:۲۳۸</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>به‌راستی مؤمنان رستگار شدند، همانان که در نمازشان فروتن‌اند · مؤمنون ۲۳:۱–۲</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>به سوی ذکر خدا بشتابید · جمعه ۶۲:۹</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>تشنگی رفت، رگ‌ها تر شد و پاداش، اگر خدا بخواهد، ثابت شد · ابوداوود ۲۳۵۷</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>هر کس نمازی را فراموش کند یا در خواب بماند، هر وقت به یاد آورد آن را بخواند · مسلم ۶۸۴</translation>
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
        <translation>خطبه ساعت %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 مانده</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>افطار</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>وقتش گذشته، اما هنوز می‌توانید آن را بخوانید.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>وقتش رسید.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>وقت نماز جمعه است.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>خورشید غروب کرد. روزه‌تان را افطار کنید.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>وقت نماز است، پیش از طلوع آفتاب.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>وقت نماز است. چند دقیقه از میزتان فاصله بگیرید.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>وقت نماز است. نماز میانه: مواظبش باشید.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>وقت نماز است. خورشید غروب کرد.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>وقت نماز است. آخرین نماز روز.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>حالا که غذا خوردید، وقت نماز %1 است.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>خواسته بودید یادآوری شود. هنوز وقت هست.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>وقت %1 ساعت %2 تمام می‌شود.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>%1 فرصت برای نماز</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>%1 فرصت برای نماز مغرب · اول افطار کنید</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>%1 فرصت برای نماز · اگر می‌توانید، اول دو رکعت سنت</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>%1 فرصت برای نماز · کوتاه‌ترین وقت روز</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>%1 فرصت برای نماز · پس از آن وتر</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 مانده</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>آخرین یادآوری برای %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>ساعت %1 تمام شد</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>%L1 دقیقهٔ دیگر یادآوری کن</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>خواندم</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>الان می‌خوانم</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>سر وقت خواندم</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>الان راه می‌افتم</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>دارم افطار می‌کنم</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>می‌روم نماز بخوانم</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>الان می‌روم</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>الان نه</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>افطارتان گوارا</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>جمعه‌تان مبارک</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>عجله نکنید</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>این یک پیش‌نمایش است، پس چیزی تنظیم نشد.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>وقتی به رایانه برگشتید، دربارهٔ %1 می‌پرسیم.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>ساعت %2 برای نماز %1 یادآوری می‌کنیم.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>این صفحه به‌زودی بسته می‌شود.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>ساعت %1 یادآوری می‌کنیم</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>این یک پیش‌نمایش است، پس یادآوری‌ای تنظیم نشد. این صفحه به‌زودی بسته می‌شود.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>وقت %1 ساعت %2 تمام می‌شود. این صفحه به‌زودی بسته می‌شود.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>به‌عنوان خوانده‌شده علامت خورد</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>این یک پیش‌نمایش است، پس چیزی ذخیره نشد.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 در سابقهٔ نمازهای شما ذخیره شد، فقط روی همین رایانه.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>تسبیحات پس از نماز</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>پیش‌نمایش · چیزی ذخیره نمی‌شود</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 مانده</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>وقت %1 تا %2 دیگر تمام می‌شود</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>نماز بعدی: %1 تا %2 دیگر، %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>خوانده شد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>واگرد</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>علامت زدن %1 به‌عنوان خوانده‌شده</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>امروز اوقات نماز برای این مکان قابل محاسبه نیست. در تنظیمات قاعدهٔ دیگری برای عرض‌های بالا را بیازمایید.</translation>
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
        <translation>بعدی: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>تا %1</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>طلوع آفتاب ساعت %1 بود</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>اکنون %1، تا %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>اکنون %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>نماز بعدی: %1 تا %2 دیگر</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>ظهر</translation>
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
        <translation>عشا</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>سپیده‌دم</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>نیمروز</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>بعدازظهر</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>غروب</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>شب</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>به‌عنوان خوانده‌شده علامت خورد</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>تسبیحات پس از نماز؟</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>آغاز تسبیح</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>الان نه</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>%1 را خواندید؟</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>خواندم</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>هنوز نه</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>نخواندم</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%L1 از %L2 علامت خورده</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>«%1» %2 با %3 (%4) هم‌زمان است</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>یک رویداد مشغول %1 با %2 (%3) هم‌زمان است</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>تعیین‌شده با قاعدهٔ عرض‌های بالا: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>تعیین‌شده با قاعدهٔ عرض‌های بالا، %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>تسبیحات پس از نماز</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>خوانده شد</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>علامت زدن %1 به‌عنوان خوانده‌شده</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>اینجا در این وقت سال، %1 را قاعدهٔ عرض‌های بالا (%2) تعیین می‌کند، نه فقط زاویهٔ خورشید. می‌توانید قاعده را در تنظیمات ← محاسبه تغییر دهید.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>اینجا در این وقت سال، %1 را قاعدهٔ عرض‌های بالا (%2) تعیین می‌کند، نه فقط زاویهٔ خورشید. می‌توانید قاعده را در تنظیمات ← محاسبه تغییر دهید.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>اقامه %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>روی همین رایانه محاسبه شده است. اوقات را با مسجدتان تطبیق دهید، یا [از جدول اوقات آن استفاده کنید](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>نمازها</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>سرویس موقعیت مکانی میز کار شما (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>موقعیت کنونی شما، اگر اجازه دهید. میز کار ممکن است بنا به تنظیماتش آن را از یک سرویس شبکه بپرسد. سپس اوقات روی همین رایانه محاسبه می‌شود.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>فقط وقتی در تنظیمات از موقعیت کنونی خود استفاده می‌کنید.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — بررسی به‌روزرسانی (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>می‌پرسد آیا نسخهٔ جدیدتری هست. فقط نام و نسخهٔ برنامه را می‌فرستد، چیزی دربارهٔ شما نه.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>روزی یک بار اگر بررسی خودکار را اجازه دهید، و هنگامی که بررسی به‌روزرسانی‌ها را برمی‌گزینید.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>روی همین رایانه می‌ماند</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>موقعیت شما</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>روی همین رایانه برای محاسبهٔ اوقات نماز به کار می‌رود. هرگز برای ما فرستاده نمی‌شود؛ دقت در حد شهر کافی است.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>جست‌وجوی شهر و نام مکان‌ها</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>از فهرست مکان‌های نصب‌شده روی همین رایانه. چیزی از آنچه می‌نویسید فرستاده نمی‌شود.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>علامت‌های نماز، تسبیح و تنظیمات</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>فقط روی همین رایانه ذخیره می‌شود. بدون حساب کاربری، بدون همگام‌سازی.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>جدول اوقات مسجد شما</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>از پروندهٔ شما خوانده و روی همین رایانه نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>همهٔ اتصال‌هایی که برنامه برقرار می‌کند</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>دیگر هیچ</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>بدون تحلیل آماری، بدون گزارشگر خرابی، بدون SDK تبلیغاتی</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>لازم نیست به این اعتماد کنید: یک دیوارهٔ آتش برنامه‌ها مانند OpenSnitch هر اتصالی را که برنامه‌ای برقرار می‌کند نشان می‌دهد.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>میان‌بر</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>دیسک</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>جستجو در:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>نام پرونده:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>نوع پرونده‌ها:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>بازگشت به عقب</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>جلو</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>رفتن به جلو</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>رفتن به پوشهٔ بالاتر</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>ساخت پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ساخت یک پوشهٔ جدید</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>نمای فهرستی</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>رفتن به نمای فهرستی</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>نمای جزئیات</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>رفتن به نمای جزئیات</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>نوار کناری</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>فهرست مکان‌ها و نشانک‌ها</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>پرونده‌ها</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>مکان‌های اخیر</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>برداشتن</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>نمایش پرونده‌های پنهان</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>نمایش </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
پوشه پیدا نشد.
درستی نام پوشه را بررسی کنید.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
پرونده پیدا نشد.
درستی نام پرونده را بررسی کنید.</translation>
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
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاریخ تغییر</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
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
        <translation>همیشه روشن</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>خاموش</translation>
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
        <translation>کپی شد</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>کپی به‌صورت متن</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>خواندن در %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>هنوز عالم ما بازبینی نکرده است · بدون متن نوشته‌شده با هوش مصنوعی</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>املا را بررسی کنید یا جست‌وجوی تازه‌ای را بیازمایید.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>نتیجه‌ای نیست</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>نتیجه‌ای برای «%1» نیست</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>متن عربی: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>یادآوری‌ها: همه‌چیز آماده است</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>یادآوری‌ها: %Ln مورد برای بررسی</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>همین حالا بررسی شد.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>%1 بررسی شد.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>پس از هر بیدار شدن دوباره بررسی می‌کنیم.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>یادآوری‌ها روشن است</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>برای هر پنج نماز</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>برای %L1 نماز از پنج نماز</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>یادآوری‌ها خاموش است</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>هشدار سر وقت نماز یا یادآوری پیش از آن را در پایین روشن کنید.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>اوقات برای %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>روی همین رایانه محاسبه می‌شود؛ موقعیت شما هرگز برای ما فرستاده نمی‌شود.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>بدون موقعیت</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>بدون موقعیت، نه اوقات نمازی هست و نه یادآوری‌ای.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>باز شدن هنگام ورود</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>در دسترس نیست: محل برنامه را نمی‌توان در مدخل اجرای خودکار نوشت.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>هنگام ورود باز می‌شود</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>یادآوری‌ها پس از راه‌اندازی دوباره هم کار می‌کنند.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>هنگام ورود باز نمی‌شود</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>پس از راه‌اندازی دوباره، یادآوری‌ها منتظر می‌مانند تا Kestrivalon را باز کنید.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>صدا خاموش است</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>یادآوری‌ها ناچ را بی‌صدا باز می‌کنند.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>خروجی صدا نیست</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>این رایانه اکنون خروجی صدا ندارد، پس یادآوری‌ها بی‌صدا هستند.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>صدای رایانهٔ شما قطع است</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>یادآوری‌ها را در ناچ می‌بینید اما نمی‌شنوید.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>هدفونی وصل نیست</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>صدا فقط در هدفون پخش می‌شود، پس تا هدفون را وصل نکنید یادآوری‌ها بی‌صدا هستند.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>یادآوری‌ها را می‌شنوید</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>در هدفون، با بلندی %L1٪</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>با %L1٪ بلندی صدای سیستم</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%L1 دقیقه</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>سر وقت نماز</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>اگر رایانه‌تان هنگام وقت نماز در خواب بود، یادآوری هنگام بیدار شدن آرام نمایش داده می‌شود. یادداشت پیش از پایان وقت آرام است و نمازهایی را که در سابقهٔ نمازها علامت زده‌اید نادیده می‌گیرد.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>هشدار سر وقت نماز</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>یادآوری دوباره پس از</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>پیش از پایان وقت نماز</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>صدا</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>پخش‌کننده‌هایی که در کنترل‌های رسانهٔ میز کار شرکت دارند موقتاً متوقف می‌شوند؛ فقط آنچه Kestrivalon متوقف کرده از سر گرفته می‌شود.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>توقف پخش‌کننده‌های موسیقی هنگام پخش صدا</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>اذکار</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>یادداشتی آرام در ناچ، بی‌صدا، پیش از طلوع آفتاب و پیش از مغرب. برای باز کردن اذکار روی آن کلیک کنید. در روزهای عذر هم ادامه دارد.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>اذکار صبح و شام</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>پس از صبح و عصر</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>بی‌درنگ</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>روزهٔ سنت</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>عصر یکشنبه و چهارشنبه، نیم ساعت پس از مغرب، یادداشتی آرام در ناچ، بی‌صدا: فردا روزهٔ سنت است، پس نیت کنید و برای سحری برخیزید. نه در رمضان و نه در عید. روزهای عذر آن را متوقف می‌کنند.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>روزهٔ دوشنبه و پنجشنبه</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>روز جمعه ناچ با سنت‌های آن روز پایین می‌آید، هر یک با حدیثش: همهٔ آن‌ها نیم ساعت پس از طلوع آفتاب؛ غسل، لباس پاکیزه و زود رفتن پیش از نماز جمعه (به وقت مسجد اگر جدولش آن را دارد، وگرنه ظهر)؛ دعا در آخرین ساعت پیش از مغرب. بی‌صدا؛ هنگام تماس یا برنامهٔ تمام‌صفحه منتظر می‌ماند. روزهای عذر یادداشت پیش از جمعه را متوقف می‌کنند.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>سنت‌های جمعه</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>پیش از نماز جمعه</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>چه مدت پیش از آن</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>آخرین ساعت پیش از مغرب</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>تقویم</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>کارت نگاه کوتاه می‌گوید کی یک رویداد مشغول با نمازی هم‌زمان است، مثلاً «یک رویداد مشغول ۱۲:۰۰–۱۳:۰۰ با ظهر (۱۲:۱۵) هم‌زمان است». Kestrivalon رویدادهای امروز را روی همین رایانه فقط برای همین کار می‌خواند؛ چیزی ذخیره یا فرستاده نمی‌شود. عنوان‌ها پنهان می‌مانند مگر آن‌ها را روشن کنید، در صورتی که صفحه‌تان هم‌رسانی شود.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>به سرویس تقویم میز کار (Evolution Data Server) نیاز دارد که نصب نیست.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>هشدار وقتی جلسه‌ای وقت نماز را می‌گیرد</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>نمایش عنوان رویدادها</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>سر وقت</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>با تأخیر</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>قضا</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>معذور</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>خوانده نشد</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>بدون علامت</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>جدول‌های اوقات (*.csv *.tsv *.txt);;همهٔ پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>باز کردن</translation>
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
        <translation>ناچ</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>یادآوری‌ها</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>هشدارها و یادداشت‌ها</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>موقعیت</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>محاسبه</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>مسجد</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>هجری و رمضان</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>حریم خصوصی</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>درباره</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>اوقات نماز</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>تنظیمات Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>هیچ سرور صدایی در حال اجرا نیست.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>صدا پیدا نشد.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>سرور صدا این صدا را پخش نکرد.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>بلندی صدای یادآوری</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>پخش صدا</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>بلندی صدا</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%L1 درصد</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>صدا</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>آغاز نرم</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>صدای بلند، مانند اذان، در ۳ ثانیه کم‌کم بلند می‌شود.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>صدا فقط در هدفون</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>بدون هدفون، ناچ بی‌صدا می‌تپد.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>بی‌صدا هنگام تماس‌ها</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>وقتی برنامهٔ دیگری از میکروفون یا دوربین استفاده می‌کند، صدایی پخش نمی‌شود. چیزی ضبط نمی‌شود.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>صفحهٔ مکث هنگام وقت نماز</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>صفحه‌ای آرام روی همهٔ نمایشگرها می‌پرسد آیا به نماز می‌روید. Esc آن را می‌بندد. هرگز هنگام تماس‌ها.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>همیشه تیره</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>صفحهٔ مکث تیره می‌ماند وقتی میز کار روشن است.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>تنظیمات ذخیره‌شده</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>برخی از تنظیمات ذخیره‌شده خوانده نشد.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>همهٔ موارد دیگر بارگذاری شد. آنچه خوانده نشد در یک نسخه نگه داشته شده است، پس از دست نمی‌رود.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>برخی از تغییرات ذخیره نشد.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon با آنچه توانست ذخیره کند ادامه می‌دهد. تغییراتی که ذخیره نشده‌اند با بستن آن از دست می‌روند.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>این تنظیمات به مقدارهای پیش‌فرض برگشته‌اند: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1، زیر کلید «%2»</translation>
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
        <translation>برای شمردن روی دایره کلیک کنید یا Space را بزنید</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 در هر برنامه</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>برای شمردن در هر برنامه %1 را بزنید.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>شمارش</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%L1 از %L2، %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%L1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>از %L1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>تسبیح</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>شمارش در ناچ هم نمایش داده می‌شود و با بستن برنامه باقی می‌ماند.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>پس از نماز · ۳۳ + ۳۳ + ۳۴</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>استغفار · ۱۰۰</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>تمام شد. خدا قبول کند.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>پس از نماز</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>سبحان الله ۳۳ · الحمدلله ۳۳ · الله اکبر ۳۴</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>استغفار</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>استغفرالله، روزی ۱۰۰ بار</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>شمارش دلخواه</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>یک ذکر، هر چند بار که بخواهید</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>ذکر</translation>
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
        <translation>بعدی: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>برای شمردن هر جا کلیک کنید</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>هر جا کلیک کنید یا %1 را بزنید</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>نمایش اوقات نماز</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>دوباره</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%L1 از %L2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>تسبیح کامل شد</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%Ln ذکر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>پایان سحری ساعت %1 · تا %2 دیگر</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>افطار ساعت %1 · تا %2 دیگر</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>جدول اوقات %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>عصر حنفی</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>عصر استاندارد</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>موقعیت خود را تعیین کنید</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon اوقات نماز را روی همین رایانه محاسبه می‌کند. برای شروع شهرتان را برگزینید.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>امروز اوقات نمازی نیست</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>امروز اوقات برای این مکان قابل محاسبه نیست. در تنظیمات قاعدهٔ دیگری برای عرض‌های بالا را بیازمایید.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>موقعیت را در تنظیمات تغییر دهید</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>روش محاسبه را در تنظیمات تغییر دهید</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>باز کردن تنظیمات</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>به‌روزرسانی نرم‌افزار</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 در دسترس است. نسخهٔ شما %2 است.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>صفحهٔ آن توضیح می‌دهد که چگونه نصبش کنید.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>باز کردن صفحه</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>بعداً</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>نسخهٔ شما به‌روز است.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 جدیدترین نسخه است.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>بررسی به‌روزرسانی ناموفق بود.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%L1 سر وقت</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%L1 با تأخیر</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%L1 خوانده نشد</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>هنوز علامتی در این هفته نیست</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>این هفته</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>روزهای عذر</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>یادآوری‌ها و علامت‌های نماز متوقف می‌شوند؛ اذکار و دعاها ادامه دارند.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>یادآوری‌ها و علامت‌های نماز را متوقف می‌کند.</translation>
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
        <translation>توقف</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>دعای افطار</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 تا %2 دیگر</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>اقامهٔ %1 تا %2 دیگر</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>سحری تا %1 دیگر تمام می‌شود</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>وقت اذکار صبح است</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>وقت اذکار شام است</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>ده شب آخر رمضان</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>وقت اذکار است</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>وقت %1 تا %2 دیگر تمام می‌شود</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>فردا دوشنبه است، روزهٔ سنت</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>فردا پنجشنبه است، روزهٔ سنت</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>نیت کنید و برای سحری برخیزید</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>ساعت %1 تمام می‌شود</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>باز کردن اذکار</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>ساعت %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>وقت %1 است</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>افطار · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>%1 پیش آغاز شد · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>بعداً · %L1 دقیقه</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>نماز بعدی</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>باز کردن Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>تنظیمات…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>خروج از Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>بررسی به‌روزرسانی‌ها…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>پنجره</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>موقعیت خود را در تنظیمات تعیین کنید</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>اوقات نماز در دسترس نیست</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>بعدی: %1 تا %2 دیگر</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>بدون موقعیت</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>امروز ساعت %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>فردا ساعت %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>ساعت %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>شهر یا شهرک خود را جست‌وجو کنید</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>شهر</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>اکنون جست‌وجو ممکن نیست. فهرست مکان‌ها خوانده نشد.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>هنوز شهری با این نام نیست. به نوشتن ادامه دهید، یا برای جست‌وجو کلید اینتر را بزنید.</translation>
    </message>
</context>
</TS>
