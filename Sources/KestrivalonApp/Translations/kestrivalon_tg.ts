<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tg" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Версияи таҳиявӣ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Навсозиҳо</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Ҳеҷ чиз боргирӣ ё насб намешавад: версияи нав танҳо бо пайванд ба саҳифааш нишон дода мешавад. Ҳар эълон имзо дорад ва барнома имзоро месанҷад.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Навсозиҳоро худкор санҷидан</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Санҷиши навсозиҳо…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Миннатдорӣ</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Вақтҳои намоз бо китобхонаи вақтҳои намози худи барнома ҳисоб карда мешаванд, ки барои Kestrivalon дар асоси маълумоти нашршудаи нуҷумӣ ва таърифҳои худи усулҳо навишта шудааст.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Навсозиҳоро навсозкунандаи худи барнома месанҷад; имзои ҳар эълон бо libsodium тасдиқ карда мешавад, ҳуқуқи муаллиф Frank Denis, иҷозатномаи ISC.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Бо истифодаи Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++-и Niels Lohmann (MIT License), китобхонаи date-и Howard Hinnant (MIT License), libgeonames (GPL 3) бо номҳои ҷойҳои GeoNames (CC BY 4.0), китобхонаи муштарии PulseAudio, GLib ва Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) ва ҳарфи Amiri Quran-и Khaled Hosny (SIL Open Font License 1.1) сохта шудааст.</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Манбаъҳо ва иҷозатномаҳо</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Махфият</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Ҳамаи вақтҳои намоз дар ҳамин компютер ҳисоб карда мешаванд. Макон ва танзимоти шумо дар ҳамин компютер мемонанд.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Файлҳои мундариҷа бор карда мешаванд.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Дуоҳои суннат ба sunnah.com пайванд доранд; ба барнома ягон матни ҳадис нусхабардорӣ нашудааст. Ҳар матн манбаъи худро мегӯяд. Матни навиштаи зеҳни сунъӣ нест.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Шумурдан</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Дастури Паёмбар, на дуо барои хондан</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Оғози тасбеҳ</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Аз нав оғоз кардан</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Барои имрӯз тамом</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Тамом</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 аз %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Қуръон %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Хориҷ кардан аз баргузидаҳо</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Илова ба баргузидаҳо</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Камтар нишон додан</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Ҳамаи %1 оятро нишон додан</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Баргузидаҳо</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Ҷустуҷӯ</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Зикрҳо ва дуоҳо</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Зикрҳои Қуръон, ҳар яке бо ҳадисе, ки онро тавсия медиҳад. Шумориш ҳар рӯз аз нав оғоз мешавад.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Зикрҳо бор нашуданд</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Дуоҳои суннат матни арабии ҳадисашонро нишон медиҳанд. Тарҷума пас аз он меояд, ки олими мо онро санҷад; ҳадиси пурра дар %1 кушода мешавад.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Интихобшуда</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>Намозҳои %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Имрӯз</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Зикрҳо ва дуоҳо</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Қуръон барои ҳолати дил</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>App window section</comment>
        <translation>Тасбеҳ</translation>
    </message>
</context>
<context>
    <name>AppSidebar</name>
    <message>
        <source>Settings</source>
        <translation>Танзимот</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Стандартӣ (шофеӣ, моликӣ, ҳанбалӣ)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Ҳанафӣ</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Лигаи ҷаҳонии исломӣ</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Кумитаи рӯъяти ҳилол</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Амрикои Шимолӣ)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Идораи умумии Миср</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Карочӣ</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Уммулқуро (Макка)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Дубай</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Кувайт</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Қатар</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Сингапур / Малайзия / Индонезия</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Теҳрон</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Туркия (Диёнат)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Ӯзбекистон (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Қазоқистон (Муфтият)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Қирғизистон (Муфтият)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Малайзия (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Урдун (Авқоф)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Марокаш (Ҳубус)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Тунис (Корҳои динӣ)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Алҷазоир (Корҳои динӣ)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Кунҷи стандартии 18° барои бомдод ва кунҷи барвақттари 17° барои хуфтан.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Кунҷҳои 18° бо ислоҳоти мавсимӣ; барои Амрикои Шимолӣ ва Британияи Кабир тавсия мешавад.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Усули ISNA бо кунҷҳои 15°: бомдоди дертар ва хуфтани барвақттар.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Бомдоди барвақт дар 19,5° ва хуфтани каме барвақттар дар 17,5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Усули умумиистифода бо кунҷҳои 18° барои бомдод ва хуфтан.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Бомдод дар 18,5° ва хуфтан маҳз 90 дақиқа баъд аз шом.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>Дар АМА истифода мешавад: кунҷҳои 18,2° ва ислоҳоти хурд барои баъзе намозҳо.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Бомдоди стандартӣ дар 18° ва хуфтани каме барвақттар дар 17,5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Бомдод дар 18° ва хуфтан 90 дақиқа баъд аз шом, мисли Уммулқуро.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Дар Сингапур, Малайзия ва Индонезия истифода мешавад: бомдоди барвақт дар 20° ва хуфтан дар 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Бомдод дар 17,7°, хуфтан дар 14° ва шом вақте ки офтоб 4,5° поёнтар аз уфуқ аст.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Наздиккунии усули Диёнат; берун аз Туркия камдақиқтар аст.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали muslim.uz мувофиқ аст: бомдод ва хуфтан дар 15,5°, шом 4 дақиқа баъд аз ғуруби офтоб.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали Муфтият мувофиқ аст: кунҷҳои 15° ва 3 дақиқа эҳтиёт (дар шимоли 48° — 5).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали Муфтият мувофиқ аст: бомдод дар 18°, хуфтан дар 16°, шом 6 дақиқа баъд аз ғуруби офтоб.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали e-Solat-и JAKIM мувофиқ аст: кунҷҳои 18° (аз соли 2020) ва 1–2 дақиқа эҳтиёт.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали Вазорати авқоф мувофиқ аст: кунҷҳои 18°, тулӯъ 7 дақиқа барвақттар, шом 7 дақиқа дертар.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали Вазорати ҳубус мувофиқ аст: бомдод дар 19°, хуфтан дар 17°, пешин 5 ва шом 4 дақиқа дертар.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали Вазорати корҳои динӣ мувофиқ аст: кунҷҳои 18°, пешин 7 ва шом 2 дақиқа дертар.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Ба ҷадвали Вазорати корҳои динӣ мувофиқ аст: бомдод дар 18°, хуфтан дар 17°, шом 3 дақиқа баъд аз ғуруби офтоб.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Усул</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Дар саросари ҷаҳон</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Аз рӯи кишвар</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 дақ.</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 дақ.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 дақ.</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Имрӯз дар ин ҷо вақти Бомдод ва Хуфтанро офтоб муайян мекунад; ин қоида онҳоро тағйир намедиҳад.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Имрӯз дар ин ҷо ин қоида инҳоро муайян мекунад: %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Ҷадвали масҷиди шумо (%1) вақтҳоро дар рӯзҳое, ки дар бар мегирад, муайян мекунад, бинобар ин усули зер танҳо рӯзҳои дигарро тағйир медиҳад. Барои пайравӣ аз ҳисоб, ҷадвалро дар бахши Масҷид хомӯш кунед.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Ҳисоб</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>Қоидаи арзҳои баланд дар ҷойҳое мисли Британияи Кабир, Канада ва Аврупои Шимолӣ муҳим аст, ки дар он ҷо тобистон осмон шояд ба қадри кофӣ торик нашавад.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Усул</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Аср</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Арзҳои баланд</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Тавсияшуда</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Истифодаи танзимоти тавсияшуда</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Ислоҳҳо</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Барои мувофиқ кардан бо масҷиди маҳаллӣ вақтро чанд дақиқа пеш ё пас гузоред.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Бозгардонии ислоҳҳо</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Имрӯз</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Вақтҳои намоз ҳисобӣ мебошанд. Бо масҷиди маҳаллии худ муқоиса кунед.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Барои %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Барои макони шумо</translation>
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
        <translation>Усул</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Аср</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Имрӯз</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Дуруст</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Эзоҳ</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Диққат лозим</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Фаъол кардан</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Танзимоти садо…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Саҳарӣ</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Ифтор</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Вақтҳо нест</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Тасбеҳ: %1, %2 аз %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Маконро муайян кунед.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>Вақти %1 баъд аз %2 ба охир мерасад</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Саҳарӣ баъд аз %1 ба охир мерасад</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Ифтор баъд аз %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Намози навбатӣ: %1 баъд аз %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Вақтҳои намоз дастрас нестанд.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Муайян кардани макон</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Хонда шуд</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>%1 монд</translation>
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
        <translation>Имрӯз</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Пагоҳ</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>баъд аз %n рӯз</numerusform>
            <numerusform>баъд аз %n рӯз</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 дар %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Намози ҷумъа</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Рӯзаи суннат</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>вобаста ба дидани ҳилол</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Дар ҳафтаҳои наздик чизе нест.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Дар пеш</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Тарҷума: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Эзоҳоти тарҷумон</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Субҳ ва шом</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Пас аз намоз</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Пеш аз хоб</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Дуоҳои ҳаррӯза</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Рамазон</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Ғамгин</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Нигарон</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Шукргузор</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Танҳо</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Хашмгин</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Умедвор</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Пушаймон</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Зери фишор</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Тарсон</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Бесабр</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Саргардон</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Хаста</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Хушҳол</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Гирифтори ҳасад</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Гирифтори шубҳа</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>Сӯгвор</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Бемор</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Ташвиши пул</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Аз дигарон ранҷида</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Вақте ки дилатон гирифта аст</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Вақте ки ташвиш шуморо раҳо намекунад</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Вақте ки неъматҳои Аллоҳро мешуморед</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Вақте ки худро танҳо ҳис мекунед</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Вақте ки хашм аланга мегирад</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Умед ба раҳмати Аллоҳ</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Вақте ки аз кардаи худ пушаймонед</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Вақте ки ҳама чиз аз тоқататон берун аст</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Вақте ки тарс шуморо фаро мегирад</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Вақте ки интизорӣ душвор аст</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Вақте ки намедонед ба кадом роҳ равед</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Вақте ки сахт хаста шудаед</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Вақте ки дилатон шод аст</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Вақте ки худро бо дигарон муқоиса мекунед</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Вақте ки имонатон суст шудааст</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Вақте ки азизеро аз даст додаед</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Вақте ки беморед ё дард доред</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Вақте ки ризқ танг мешавад</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Вақте ки касе ба шумо ситам кардааст</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>Ихлос, Фалақ ва Нос</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>Саййидул-истиғфор</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Ба номи Аллоҳ, ки бо номи Ӯ ҳеҷ чиз зарар намерасонад</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Пок аст Аллоҳ ва ҳамд Ӯрост</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Ҷуз Аллоҳи ягона ҳеҷ маъбуди сазовори ибодат нест</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Паноҳ бурдан ба калимоти комили Аллоҳ</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Аз Аллоҳ омурзиш хостан</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Истиғфор ва дуои салом пас аз салом додан</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Он чиро, ки Ту медиҳӣ, касе боздошта наметавонад</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>Субҳоналлоҳ, Алҳамдулиллоҳ, Аллоҳу акбар</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Оятулкурсӣ</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Ду ояти охири сураи Бақара</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Худро ба Ту супурдам</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>Бо номи Ту мемирам ва зинда мешавам</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Ҳангоми бедор шудан</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Пеш аз хӯрдан</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Баромадан аз хона</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Даромадан ба ҳоҷатхона</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Даромадан ба масҷид</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Баромадан аз масҷид</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Ҳангоми атса задан</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Дар мушкилӣ</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Паноҳ аз ғаму андӯҳ</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Истихора: аз Аллоҳ хостани интихоби беҳтар</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Бар шумо рӯза фарз шуд</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Ман наздикам</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Сураи Қадр</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>Дуои шаби Қадр</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Ҳангоми ифтор</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Саҳарӣ бихӯред</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Субҳ се бор ва шом се бор</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Субҳ ва шом</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Субҳ сад бор ва шом сад бор</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Дар як рӯз сад бор</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Шомгоҳ</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Дарҳол пас аз саломи намози фарз</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Пас аз ҳар намози фарз</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>Пас аз ҳар намози фарз 33, 33 ва 34 бор</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Ҳангоми ба бистар рафтан</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Шабона</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Дар бистар: ба кафҳои ҷуфтшуда дамида, хонед ва ба бадан молед, се бор</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>Ҳангоми ба бистар рафтан 33, 33 ва 34 бор</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Пас аз таҳорат, ба паҳлӯи рост хобида, ҳамчун охирин сухан пеш аз хоб</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Ҳангоми барои хоб дароз кашидан</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Пас аз бедор шудан</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Пеш аз таом</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Ҳангоми аз хона баромадан</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Пеш аз даромадан</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Ҳангоми ба масҷид даромадан</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Ҳангоми аз масҷид баромадан</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Пас аз атса ва дар ҷавоби он</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>Дар вақти душворӣ</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Ҳангоми ғам ё андӯҳ</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Пеш аз қарор, пас аз ду ракъат намози нафл</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Дар даҳ шаби охир</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Пас аз ифтор</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Пеш аз субҳидам</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>Дуои Юнус дар шиками моҳӣ</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>Дуои Мусо: синаамро кушода гардон</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>Дуои Сулаймон барои шукргузорӣ</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>Дуои Закариё: маро танҳо магузор</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Паноҳ аз васвасаҳои шайтонҳо</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Некӣ дар дунё ва охират</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>Дуои Одам ва Ҳавво барои омурзиш</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>Дуои лашкари Толут дар баробари Ҷолут: бар мо сабр фурӯ рез</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Аллоҳ маро басанда аст</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>Дуои ҷодугарони Фиръавн пас аз имон овардан: бар мо сабр фурӯ рез</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>Дуои ҷавонони ғор барои роҳи рост</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Парвардигоро, он чиро, ки тоқаташро надорем, бар мо бор макун</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Дар дилҳоямон кина магузор</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Дилҳоямонро каҷ магардон</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Ҳангоми мусибат: Мо аз они Аллоҳем ва ба сӯи Ӯ бозмегардем</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>Дуои Айюб дар балои худ</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>Дуои Мусо: ба ҳар хайре, ки бар ман фурӯ фиристӣ, ниёзмандам</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>Дуои зани Фиръавн</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Сунани Абӯдовуд</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Саҳеҳи Бухорӣ</translation>
    </message>
    <message>
        <source>Sahih Muslim</source>
        <translation>Саҳеҳи Муслим</translation>
    </message>
    <message>
        <source>Bulugh al-Maram</source>
        <translation>Булуғ-ул-маром</translation>
    </message>
    <message>
        <source>Jami&apos; at-Tirmidhi</source>
        <translation>Ҷомеъи Тирмизӣ</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Сунани Ибни Моҷа</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 соат</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>ҳозир</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 дақ.</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>камтар аз як дақиқа</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 дақ.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 соат %2 дақ.</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n соат</numerusform>
            <numerusform>%n соат</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n дақиқа</numerusform>
            <numerusform>%n дақиқа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n соат</numerusform>
            <numerusform>%n соат</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n дақиқа</numerusform>
            <numerusform>%n дақиқа</numerusform>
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
        <translation>Пок аст Аллоҳ</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Ҳамаи ситоишҳо махсуси Аллоҳ аст</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Аллоҳ бузургтар аст</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Аз Аллоҳ омурзиш металабам</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Экрани дарунсохт</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Экрани асосӣ</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Пайравӣ аз экрани фаъол</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Тапиши бесадо</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Оҳангҳо</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Навохтани садо</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Навохтани садо дар вақти %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Танҳо дар вақташ</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 дақ. пеш</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Ҳар намоз</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Пеш аз вақт ёдраскунӣ, дар вақташ садо</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Ҳамаи намозҳо</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Садо барои ҳамаи намозҳо</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Садоҳои гуногун</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Ёдраскунӣ пеш аз %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Садо дар вақти %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Бе ёдраскунӣ</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>баъд аз %1</translation>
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
        <translation>ин экранро ҳамеша мепӯшад</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape ин экранро ҳамеша мепӯшад</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Имрӯз</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Тасбеҳ</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Зикрҳо</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Кушодани барнома</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Танзимот</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Имрӯз вақтҳои намозро барои ин ҷо ҳисоб кардан ғайриимкон аст. Дар Танзимот қоидаи дигари арзҳои баландро санҷед.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Хонда шуд</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Маълумоти навсозиро тасдиқ кардан нашуд.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Маълумоти навсозиро хондан нашуд.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Сервери навсозӣ барои ҷавоб аз ҳад зиёд вақт сарф кард.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Ин насб ба шабака дастрасӣ надорад: як қисми он намерасад.</translation>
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
        <translation>Сиёқ</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Худро чӣ гуна ҳис мекунед?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Ҳиссеро интихоб кунед ва оятҳоро дар бораи он бо тартиби муайян хонед.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Оятҳо бор нашуданд</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Ё бо суханони худ гӯед, масалан «аз имтиҳонҳо нигаронам»</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Ягон ҳис ба ин суханон мувофиқ наомад. Аз поён яке интихоб кунед.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Наздиктарин</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Дар боло интихоб кунед, ки худро чӣ гуна ҳис мекунед. Оятҳо як-як меоянд, то оҳиста хонед.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Қаблӣ</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Ояти навбатӣ</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Дар сиёқ хондан</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Порчаро дар %1 мекушояд</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Барои ин ҳис ҳоло оят нест.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 аз %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Дар ин маҷмӯа</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Дуо</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Ғусл</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Бухорӣ 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Беҳтарин либос ва атр</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Абӯдовуд 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Ба масҷид барвақт равед</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Бухорӣ 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Хутбаро хомӯшона гӯш кунед</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Бухорӣ 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Сураи Каҳфро хонед</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Мишкот 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Ба Паёмбар бисёр салавот фиристед</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Абӯдовуд 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Дар соати охири баъд аз Аср дуо кунед</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Абӯдовуд 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Имрӯз Ҷумъа аст</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Омодагӣ ба Ҷумъа</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>Соати охири Ҷумъа</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 соати %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Ҷумъа соати %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>баъд аз %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Забон</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Мисли система</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>Забони нав пас аз бозоғозӣ намоён мешавад.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Ҳозир бозоғоз кардан</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Кушодан ҳангоми воридшавӣ</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Барои ин нусхаи барнома танзим карда намешавад</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Ин танзимро тағйир додан нашуд: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Хомӯш</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Барномаи дигар аллакай %1-ро истифода мебарад. Тугмаҳои дигарро интихоб кунед.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Тасбеҳ</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Вақте ки шумо дар барномаи дигар кор мекунед, ин тугмаҳо як донаи тасбеҳро мешуморанд. Агар тасбеҳ ҷараён надошта бошад, пахши аввал тасбеҳи баъд аз намозро дар буриш мекушояд.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Шумурдан аз ҳар барнома</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Барнома</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Аз нав иҷро кардани танзими аввалия…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Миёнбурҳои умумии клавиатура дар ин мизи корӣ дастрас нестанд.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>%1 дар ин мизи корӣ танзим нашуд. Тугмаҳои дигарро интихоб кунед.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>хизмати макон қатъ шуд</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>мавқеъ сари вақт нарасид</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>хизмати макон дар бораи хато хабар дод</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Худкор</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Нимаи шаб</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Ҳафтяки шаб</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Кунҷи шафақ</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1 %2 %3 ҳ.қ.</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 рӯз</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 рӯз</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 рӯз</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Дар вақти Бомдод</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%1 дақ. пеш аз Бомдод</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Хомӯш</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 дақ. пеш</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Санаи ҳиҷрӣ</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>Сана аз рӯи тақвими Уммулқуро аст. Рӯъяти маҳаллии ҳилол метавонад як-ду рӯз фарқ кунад; барои мувофиқ кардан аз ҷобаҷогузорӣ истифода баред.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Ҷобаҷогузории рӯз</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Рӯзи нави ҳиҷрӣ аз Шом оғоз мешавад</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Имрӯз</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Рамазон</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Дар Рамазон буриш рӯзона то ифтор ва шабона то охири саҳарӣ баръакс мешуморад. Реҷаи худкор аз санаи ҳиҷрии боло пайравӣ мекунад, бинобар ин ҷобаҷогузорӣ рӯзи аввали Рамазонро низ ҷобаҷо мекунад. Кай тамом шудани саҳариро аз масҷиди маҳаллии худ пурсед. Ёддошти даҳ шаби охир пас аз Хуфтан оромона меояд ва зикрҳои Рамазонро мекушояд.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Реҷаи Рамазон</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Охири саҳарӣ</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Ёдраскунии саҳарӣ</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Ёддошт дар даҳ шаби охир</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Охири саҳарӣ</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>Ифтор</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Ҷумъа</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Рӯзаи душанбе</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Рӯзаи панҷшанбе</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Оғози рӯзҳои сафед</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Рамазон %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Иди Рамазон</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Рӯзи Арафа</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Иди Қурбон</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Соли нави ҳиҷрӣ %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Ашӯро</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>Ҷойгиршавии барномаро ба сабти худоғозӣ навиштан ғайриимкон аст.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Равшанӣ</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Садо хомӯш</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Садо</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Макони шуморо муайян кардан нашуд (%1). Шаҳр ё координатаҳои худро дастӣ ворид кунед.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>Дастрасӣ ба макон хомӯш аст. Хизматҳои маконро дар танзимоти махфияти мизи кории худ фаъол кунед ё шаҳри худро дастӣ ворид кунед.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Макони шуморо муайян кардан нашуд. Шаҳр ё координатаҳои худро дастӣ ворид кунед.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Ягон ҷой ёфт нашуд. Имлоро санҷед ё координатаҳоро дастӣ ворид кунед.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Лутфан интизор шавед, дархости макон аллакай иҷро мешавад.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Истифодаи макони ҳозираи ман</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Макони шумо муайян карда мешавад…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Макон ба %1 гузошта шуд.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Минтақаи вақтро интихоб кунед.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Рамзи кишвар ду ҳарф дорад, масалан GB, US ё UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Макони ҳозира</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Худкор ёфтан</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Иҷозати макон ихтиёрӣ аст. Ҷустуҷӯи шаҳр ва номҳои ҷойҳо рӯйхати ҷойҳоро дар ҳамин компютер истифода мебаранд; ҳеҷ чиз фиристода намешавад.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Дастӣ ворид кардан</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Ном</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>масалан, London, United Kingdom</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Арз</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>масалан, 51.5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Тӯл</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>масалан, -0.1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Минтақаи вақт</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Рамзи кишвар</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>ихтиёрӣ, масалан GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Нигоҳ доштани макон</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Ҳанӯз макон нест. Барои вақтҳои намоз макони шумо лозим аст.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ҷой</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Координатаҳо</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Кишвар</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Макон нигоҳ дошта шуд.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>Арз бояд адад аз −90 то 90 бошад.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>Тӯл бояд адад аз −180 то 180 бошад.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Арз −90…90 аст (шимол мусбат). Тӯл −180…180 аст (шарқ мусбат).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 баъд аз %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Ҳанӯз макон нест. Барои вақтҳои намоз макони шумо лозим аст.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>Иҷозати макон ихтиёрӣ аст. Ҷустуҷӯи шаҳр ва номҳои ҷойҳо рӯйхати ҷойҳоро дар ҳамин компютер истифода мебаранд; ҳеҷ чиз фиристода намешавад.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Сари вақт</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Бо таъхир</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Қазо</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Узрнок</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Нахонда</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Бе қайд</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Ҷадвали масҷид</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Файли CSV бо як сатр барои ҳар рӯз ва ин сутунҳо: Date, Fajr, Sunrise (ихтиёрӣ), Dhuhr, Asr, Maghrib, Isha. Сутунҳои иқомат мисли «Fajr Iqamah» ё «Zuhr Jamaat» ва сутуни «Jumuah» низ хонда мешаванд. Санаҳо мисли 2026-11-19 ё 19/11/2026; вақтҳо мисли 05:53, 1:00 ё 5:05 PM. Дар ҷадвали электронӣ варақро ҳамчун CSV нигоҳ доред ё содир кунед.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Бо ҷамоати худ намоз хонед: ҷадвали масҷиди худро ворид кунед, ва буриш ва ёдраскуниҳо аз вақтҳои он пайравӣ мекунанд.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>Ворид кардани файли CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Гузоштани ҷадвал</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Ҷадвал</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Рӯзҳое, ки ҷадвал дар бар намегирад, аз ҳисоб истифода мебаранд. Файл дар ҳамин компютер мемонад.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Истифодаи вақтҳои масҷид</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Масҷид</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Фарогирӣ</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Пеш аз иқомат ёдрас кун</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Хомӯш</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 дақ.</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Имрӯз дар ин ҷадвал нест, бинобар ин вақтҳои имрӯз ҳисоб карда мешаванд.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Имрӯз</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Бо %1 ҳисоб шудааст. Фарқи мусбат маънои онро дорад, ки масҷид дертар аст.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Дар ин ҷадвал барои имрӯз сатр нест.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Намоз</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Масҷид</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Иқомат</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Ҳисобшуда</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Фарқ</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Ҷумъа</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Ворид кардани файли дигар…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Нест кардани ҷадвал</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Дар буфер матн нест. Аввал ҷадвалро бо сатри сарлавҳааш аз ҷадвали электронии худ нусха бардоред.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Масҷиди ман</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Ин файлро хондан ғайриимкон аст: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Ҷадвали масҷид нест карда шавад?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Вақтҳои намоз ба ҳисоб бармегарданд. Шумо метавонед файлро ҳар вақт аз нав ворид кунед.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Нест кардан</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Ҷадвал нест карда шуд; вақтҳо боз ҳисоб карда мешаванд.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Ин файлро ҳамчун матн хондан ғайриимкон аст. Онро аз ҷадвали электронии худ ҳамчун CSV содир кунед.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Ин файл барои ҷадвал хеле калон аст. Аз ҷадвали электронии худ танҳо ҷадвалро ҳамчун CSV содир кунед.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл холӣ аст.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Ягон сатр хонда нашуд. Санаҳо (2026-11-19 ё 19/11/2026) ва вақтҳоро (05:53) санҷед.</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Сутунҳои гумшуда: %1. Сатри аввал бояд номҳои сутунҳоро дошта бошад: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%n рӯз ворид карда шуд.</numerusform>
            <numerusform>%n рӯз ворид карда шуд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n сатр хонда нашуд ва гузаронида шуд.</numerusform>
            <numerusform>%n сатр хонда нашуд ва гузаронида шуд.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Рӯз нест</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n рӯз</numerusform>
            <numerusform>%n рӯз</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>баробар</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 дақ.</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 дақ.</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Хутбаи аввал</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Хутбаи дуюм</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Хутбаи %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Ҷадвали масҷиди худро интихоб кунед (файли CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Матни нусхабардошта барои ҷадвал хеле калон аст. Танҳо ҷадвалро бо сатри сарлавҳааш нусха бардоред.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Ин ҷадвал %n рӯз дорад, ки аз %1 рӯзи нигоҳдошташаванда зиёд аст. Қисме аз онро, масалан як солро, ворид кунед.</numerusform>
            <numerusform>Ин ҷадвал %n рӯз дорад, ки аз %1 рӯзи нигоҳдошташаванда зиёд аст. Қисме аз онро, масалан як солро, ворид кунед.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>Ҷадвалро нигоҳ доштан нашуд, бинобар ин ворид карда нашуд. Вақтҳо ҳамон тавре ки буданд, мемонанд.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>Ҷадвалро нигоҳ доштан нашуд. Ҳоло истифода мешавад, аммо ҳангоми пӯшидани Kestrivalon гум мешавад.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Нишондиҳандаро як лаҳза болои буриш нигоҳ доред. На ҳангоми кашидан.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Бо пахш кардани буриш кушода мешавад.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Нарм кушода ва баста мешавад; агар дар танзимоти мизи корӣ аниматсияҳо хомӯш бошанд, фавран.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>Буриш фавран кушода ва баста мешавад.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Болои видеоҳо ва барномаҳои пурраэкран пинҳон мешавад. Огоҳиҳои вақти намоз ба ҳар ҳол нишон дода мешаванд.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Болои видеоҳо ва барномаҳои пурраэкран намоён мемонад.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Танҳо нуқта ва вақти боқимонда, то нишонаҳои панели боло ҷои худро дошта бошанд.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>Намози ҳозира ва вақти боқимондаи он.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Кушодани буриш</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Ҳангоми овардани нишондиҳанда</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Ҳангоми пахш кардан</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Аниматсия</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Ором</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Нест</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Кадом экран</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Ҷое, ки буриш нишон дода мешавад. Экранҳо буриши худро надоранд: он дар болои экран кашида мешавад.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Болои барномаҳои пурраэкран</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Пинҳон кардан</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Нишон додан</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Ҳангоми мубодилаи экран пинҳон кардан</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Дар паҳлӯи буриш</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Стандартӣ</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Фишурда</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Номҳои ноаён</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Ба ҷои номҳои намоз: Субҳидам, Нисфирӯзӣ, Баъдазпешин, Ғуруб, Шаб.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Садо ва равшанӣ дар буриш</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Вақте ки тугмаҳои садо ё равшаниро пахш мекунед, сатҳ дар буриш нишон дода мешавад.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Мубодилаи экран дар ин мизи корӣ ҳамеша буришро дар бар мегирад.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Қадами %1 аз %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Макон</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Ҳисоб</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Ёдраскуниҳо</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Тайёр</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Гузаштан аз танзим</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Бозгашт</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Идома</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Анҷом</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Дар куҷо намоз мехонед?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Дар ҳамин компютер барои ҳисоби вақтҳои намоз истифода мешавад. Ҳеҷ гоҳ ба мо фиристода намешавад; дақиқии сатҳи шаҳр кофист.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Вақтҳо чӣ гуна ҳисоб карда шаванд?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Мо танзимоти маъмули кишвари шуморо интихоб кардем. Агар масҷиди шумо фарқ кунад, онҳоро дар ин ҷо тағйир диҳед ё баъдтар ҷадвали онро дар Танзимот → Масҷид ворид кунед.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Чӣ гуна ба шумо ёдрас кунем?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Огоҳии нарм дар буриш дар вақти намоз. Ҳангоми зангҳо бесадо; агар хоҳед, танҳо дар гӯшмонак.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Огоҳӣ дар вақти намоз</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Бесадо ҳангоми зангҳо</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Вақте ки барномаи дигар микрофон ё камераро истифода мебарад, садо нест. Ҳеҷ чиз сабт намешавад.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Садо танҳо дар гӯшмонак</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Бе гӯшмонак буриш бесадо метапад.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Бисмиллоҳ</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Макони худро дар Танзимот илова кунед, то вақтҳои намозро дар буриш бинед.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Шитоб накунед. Аз ин пас, мо дар ҳар вақти намоз бо шумоем.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Вақтҳои намози шумо дар буриш аст. Барои нигоҳ кардан нишондиҳандаро болояш оред, барои кушодан пахш кунед.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Хуш омадед ба Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Ракатҳо</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Шом</translation>
    </message>
    <message>
        <source>Sunnah</source>
        <comment>Pause screen on Friday: title before the chips Ghusl, Surah al-Kahf, Come early</comment>
        <translation>Суннатҳо</translation>
    </message>
    <message>
        <source>sunnah</source>
        <comment>Pause screen chip after a number: sunnah rak&apos;ahs</comment>
        <translation>суннат</translation>
    </message>
    <message>
        <source>fard</source>
        <comment>Pause screen chip after a number: obligatory rak&apos;ahs</comment>
        <translation>фарз</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>витр</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Ғусл</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Сураи Каҳф</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Барвақт рафтан</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>Намоз аз хоб беҳтар аст</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Биёед ба намоз</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Биёед ба растагорӣ</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Намозҳо ва намози миёнаро нигоҳ доред · Бақара 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Ба таҳқиқ мӯъминон растагор шуданд, онҳое ки дар намозашон фурӯтананд · Мӯъминун 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Ба сӯи зикри Аллоҳ биштобед · Ҷумъа 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Ташнагӣ рафт, рагҳо тар шуданд ва савоб, иншоаллоҳ, собит гашт · Абӯдовуд 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Ҳар кӣ намозеро фаромӯш кунад ё аз он хоб монад, ҳар вақт ёд кард, онро бихонад · Муслим 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Азон</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Хутба соати %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>%1 монд</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Ифтор</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Ҷумъа</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Вақташ гузашт, вале шумо ҳанӯз метавонед онро хонед.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Вақт расид.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Вақти намози ҷумъа.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Офтоб ғуруб кард. Ифтор кунед.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Вақти намоз, пеш аз тулӯи офтоб.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Вақти намоз. Чанд дақиқа аз мизи корӣ дур шавед.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Вақти намоз. Намози миёна: онро нигоҳ доред.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Вақти намоз. Офтоб ғуруб кард.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Вақти намоз. Намози охирини рӯз.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Акнун ки хӯрок хӯрдед, вақти намози %1 аст.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Шумо хоҳиш карда будед, ки ёдрас кунем. Ҳанӯз вақт ҳаст.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>Вақти %1 соати %2 ба охир мерасад.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>Барои намоз %1</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>Барои намози шом %1 · аввал ифтор кунед</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>Барои намоз %1 · агар тавонед, аввал ду ракат суннат</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>Барои намоз %1 · кӯтоҳтарин вақти рӯз</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>Барои намоз %1 · баъд аз он витр</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>%1 монд</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>Ёдраскунии охирин барои %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Соати %1 ба охир расид</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>Баъд аз %1 дақ. ёдрас кун</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Хондам</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Ҳозир мехонам</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Сари вақт хондам</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Ҳозир мебароям</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Ифтор мекунам</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Ба намоз меравам</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Ҳозир меравам</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ҳоло не</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Ифтор муборак</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Ҷумъа муборак</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Шитоб накунед</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Ин пешнамоиш аст, бинобар ин ҳеҷ чиз танзим нашуд.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Вақте ба компютер баргардед, дар бораи %1 мепурсем.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Соати %2 барои намози %1 ёдрас мекунем.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Ин экран ба зудӣ баста мешавад.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Соати %1 ёдрас мекунем</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Ин пешнамоиш аст, бинобар ин ёдраскунӣ танзим нашуд. Ин экран ба зудӣ баста мешавад.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>Вақти %1 соати %2 ба охир мерасад. Ин экран ба зудӣ баста мешавад.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Ҳамчун хондашуда қайд шуд</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Ин пешнамоиш аст, бинобар ин ҳеҷ чиз нигоҳ дошта нашуд.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 дар сабти шумо нигоҳ дошта шуд, танҳо дар ҳамин компютер.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Тасбеҳи баъд аз намоз</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Пӯшидан</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Пешнамоиш · ҳеҷ чиз нигоҳ дошта намешавад</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>%1 монд</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Вақти %1 баъд аз %2 ба охир мерасад</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Намози навбатӣ: %1 баъд аз %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Хонда шуд</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Бекор кардан</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1-ро ҳамчун хондашуда қайд кардан</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Имрӯз вақтҳои намозро барои ин ҷо ҳисоб кардан ғайриимкон аст. Дар Танзимот қоидаи дигари арзҳои баландро санҷед.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Саҳарӣ</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Ифтор</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Навбатӣ: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 баъд аз</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>соат</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>дақ.</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>Тулӯи офтоб соати %1 буд</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Ҳозир %1, то %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Ҳозир %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Намози навбатӣ: %1 баъд аз %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Бомдод</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Тулӯи офтоб</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Пешин</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Аср</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Шом</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Хуфтан</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Субҳидам</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Нисфирӯзӣ</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Баъдазпешин</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Ғуруб</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Шаб</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Ҳамчун хондашуда қайд шуд</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Тасбеҳи баъд аз намоз?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Оғози тасбеҳ</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ҳоло не</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>Намози %1-ро хондед?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Хондам</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ҳанӯз не</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Нахондам</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 аз %2 қайд шуд</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>«%1» %2 бо %3 (%4) рост меояд</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Чорабинии банд %1 бо %2 (%3) рост меояд</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Бо қоидаи арзҳои баланд муайян шуд: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Бо қоидаи арзҳои баланд муайян шуд, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Тасбеҳи баъд аз намоз</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Хонда шуд</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>%1-ро ҳамчун хондашуда қайд кардан</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Дар ин ҷо, дар ин фасли сол, вақти %1-ро қоидаи арзҳои баланд (%2) муайян мекунад, на танҳо кунҷи офтоб. Қоидаро дар Танзимот → Ҳисоб тағйир дода метавонед.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Дар ин ҷо, дар ин фасли сол, вақтҳои %1-ро қоидаи арзҳои баланд (%2) муайян мекунад, на танҳо кунҷи офтоб. Қоидаро дар Танзимот → Ҳисоб тағйир дода метавонед.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Навбатӣ</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>иқомат %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Дар ҳамин компютер ҳисоб шудааст. Вақтҳоро бо масҷиди худ санҷед ё [ҷадвали онро истифода баред](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Намозҳо</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Хизмати макони мизи кории шумо (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Мавқеи ҳозираи шумо, агар иҷозат диҳед. Мизи корӣ метавонад онро мувофиқи танзимаш аз хизмати шабакавӣ пурсад. Сипас вақтҳо дар ҳамин компютер ҳисоб карда мешаванд.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Танҳо вақте ки дар Танзимот макони ҳозираи худро истифода мебаред.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — санҷиши навсозӣ (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Мепурсад, ки оё версияи навтар ҳаст. Танҳо ном ва версияи барномаро мефиристад, дар бораи шумо ҳеҷ чиз.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Агар санҷиши худкорро иҷозат диҳед, рӯзе як бор, ва вақте ки Санҷиши навсозиҳоро интихоб мекунед.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Дар ҳамин компютер мемонад</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Макони шумо</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Дар ҳамин компютер барои ҳисоби вақтҳои намоз истифода мешавад. Ҳеҷ гоҳ ба мо фиристода намешавад; дақиқии сатҳи шаҳр кофист.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Ҷустуҷӯи шаҳр ва номҳои ҷойҳо</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Дар рӯйхати ҷойҳои дар ҳамин компютер насбшуда ёфта мешаванд. Чизе, ки менависед, фиристода намешавад.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Қайдҳои намоз, тасбеҳ ва танзимот</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Танҳо дар ҳамин компютер нигоҳ дошта мешаванд. На ҳисоб, на ҳамоҳангсозӣ.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Ҷадвали масҷиди шумо</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Аз файли шумо хонда ва дар ҳамин компютер нигоҳ дошта мешавад.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Ҳар пайвасте, ки барнома барқарор мекунад</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Дигар ҳеҷ чиз</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>На таҳлилот, на гузоришгари нокомӣ, на SDK-и реклама</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Ба ин бовар кардан шарт нест: девори оташи барномаҳо мисли OpenSnitch ҳар пайвасти барномаро нишон медиҳад.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ҷузвдон</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Миёнбур</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Номаълум</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Ҷустуҷӯ дар:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Номи файл:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Навъи файлҳо:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Ба қафо</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ба қафо гаштан</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Ба пеш</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ба пеш рафтан</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ҷузвдони болоӣ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ба ҷузвдони болоӣ гузаштан</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Эҷоди ҷузвдони нав</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Эҷоди як ҷузвдони нав</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Намуди рӯйхат</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Гузариш ба намуди рӯйхат</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Намуди муфассал</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Гузариш ба намуди муфассал</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Лавҳаи паҳлуӣ</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Рӯйхати ҷойҳо ва хатбаракҳо</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлҳо</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ҷойҳои охирин</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Хориҷ кардан</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Тағйири ном</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Нест кардан</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Намоиши файлҳои &amp;пинҳон</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ҷузвдони нав</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Намоиши сутун: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ҷузвдон ёфт нашуд.
Дурустии номи ҷузвдонро санҷед.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл ёфт нашуд.
Дурустии номи файлро санҷед.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ном</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Андоза</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Навъ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Санаи тағйир</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютер</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Хуб</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Худкор</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Ҳамеша фаъол</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Хомӯш</translation>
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
        <translation>Қуръон %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Нусха бардошта шуд</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Ҳамчун матн нусха бардоштан</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Дар %1 хонед</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Ҳоло олими мо баррасӣ накардааст · Матни навиштаи зеҳни сунъӣ нест</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Имлоро санҷед ё ҷустуҷӯи навро кӯшиш кунед.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Натиҷа нест</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Барои «%1» натиҷа нест</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Матни арабӣ: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Ёдраскуниҳо: ҳама чиз танзим аст</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Ёдраскуниҳо: %n чиз барои санҷиш</numerusform>
            <numerusform>Ёдраскуниҳо: %n чиз барои санҷиш</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Ҳозир санҷида шуд.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Санҷида шуд: %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Пас аз ҳар бедоршавӣ боз месанҷем.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Ёдраскуниҳо фаъоланд</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Барои ҳар панҷ намоз</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Барои %1 намоз аз панҷ</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Ёдраскуниҳо хомӯшанд</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Дар поён огоҳиро дар вақти намоз ё ёдраскуниро пеш аз он фаъол кунед.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Вақтҳо барои %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Дар ҳамин компютер ҳисоб мешавад; макони шумо ҳеҷ гоҳ ба мо фиристода намешавад.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Макон нест</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Бе макон на вақтҳои намоз ҳаст, на ёдраскуниҳо.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Кушодан ҳангоми воридшавӣ</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Дастрас нест: ҷойгиршавии барномаро ба сабти худоғозӣ навиштан ғайриимкон аст.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Ҳангоми воридшавӣ кушода мешавад</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Ёдраскуниҳо пас аз бозоғозӣ ҳам кор мекунанд.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Ҳангоми воридшавӣ кушода намешавад</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Пас аз бозоғозӣ ёдраскуниҳо то кушодани Kestrivalon интизор мешаванд.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Садо хомӯш аст</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Ёдраскуниҳо буришро бесадо мекушоянд.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Баромади садо нест</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Ин компютер ҳоло баромади садо надорад, бинобар ин ёдраскуниҳо бесадоянд.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Садои компютери шумо хомӯш аст</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Ёдраскуниҳоро дар буриш мебинед, вале намешунавед.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Гӯшмонак пайваст нест</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Садо танҳо дар гӯшмонак навохта мешавад, бинобар ин то пайваст кардани он ёдраскуниҳо бесадоянд.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Ёдраскуниҳоро мешунавед</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Дар гӯшмонаки шумо, бо %1%</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Бо %1% баландии садои система</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 дақ.</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>Дар вақти намоз</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Агар дар вақти намоз компютери шумо дар реҷаи хоб бошад, ёдраскунӣ ҳангоми бедоршавӣ оромона нишон дода мешавад. Ёддошти пеш аз тамом шудани вақт ором аст ва намозҳоеро, ки шумо дар сабт аллакай қайд кардаед, мегузарад.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Огоҳӣ дар вақти намоз</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Боз ёдрас кардан пас аз</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Пеш аз тамом шудани вақти намоз</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Хомӯш</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Садо</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Плеерҳое, ки дар идоракунии медиаи мизи корӣ ширкат доранд, таваққуф карда мешаванд; танҳо он чи Kestrivalon таваққуф кардааст, идома меёбад.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Ҳангоми навохтан плеерҳои мусиқиро таваққуф кардан</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Зикрҳо</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Ёддошти ором дар буриш, бесадо, пеш аз тулӯи офтоб ва пеш аз Шом. Барои кушодани зикрҳо онро пахш кунед. Дар рӯзҳои узр низ идома меёбад.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Зикрҳои субҳ ва шом</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Пас аз Бомдод ва Аср</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Фавран</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Рӯзаи суннат</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Шоми якшанбе ва чоршанбе, ним соат пас аз Шом, ёддошти ором дар буриш, бесадо: фардо рӯзаи суннат аст, пас ният кунед ва барои саҳарӣ хезед. На дар Рамазон ва на дар ид. Рӯзҳои узр онро таваққуф мекунанд.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Рӯзаи душанбе ва панҷшанбе</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Ҷумъа</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Рӯзи ҷумъа буриш бо суннатҳои рӯз, ҳар кадом бо ҳадисаш, поён мефарояд: ҳамаашон ним соат пас аз тулӯи офтоб; ғусл, либоси тоза ва барвақт рафтан пеш аз Ҷумъа (вақти масҷид, агар ҷадвалаш дошта бошад, вагарна Пешин); дуо дар соати охири пеш аз Шом. Бесадо; ҳангоми занг ё барномаи пурраэкран интизор мешавад. Рӯзҳои узр ёддошти пеш аз Ҷумъаро таваққуф мекунанд.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Суннатҳои ҷумъа</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Субҳ</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Пеш аз Ҷумъа</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Чӣ қадар пеш</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>Соати охири пеш аз Шом</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Тақвим</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>Корти мухтасар мегӯяд, ки кай чорабинии банд бо намоз рост меояд, масалан «Чорабинии банд 12:00–13:00 бо Пешин (12:15) рост меояд». Kestrivalon чорабиниҳои имрӯзаро дар ҳамин компютер танҳо барои ҳамин мехонад; ҳеҷ чиз нигоҳ дошта ё фиристода намешавад. Сарлавҳаҳо пинҳон мемонанд, то шумо онҳоро фаъол накунед, барои ҳолате ки экрани шумо мубодила шавад.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Хизмати тақвими мизи корӣ (Evolution Data Server) лозим аст, ки насб нашудааст.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Огоҳ кардан, вақте ки вохӯрӣ вақти намозро мегирад</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Нишон додани сарлавҳаи чорабиниҳо</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>Сари вақт</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Бо таъхир</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Қазо</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Узрнок</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Нахонда</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Бе қайд</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Ҷадвалҳо (*.csv *.tsv *.txt);;Ҳамаи файлҳо (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Бекор кардан</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Кушодан</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Умумӣ</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Буриш</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Ёдраскуниҳо</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Огоҳиҳо ва ёддоштҳо</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Макон</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Ҳисоб</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Масҷид</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Ҳиҷрӣ ва Рамазон</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Махфият</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Дар бораи барнома</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Танзимот</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Вақтҳои намоз</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Танзимоти Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Ягон сервери садо кор намекунад.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Садо ёфт нашуд.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Сервери садо садоро пахш накард.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Баландии садои ёдраскунӣ</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Навохтани садо</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Баландии садо</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 фоиз</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Садо</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Оғози нарм</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Садои дароз, мисли азон, дар давоми 3 сония оҳиста баланд мешавад.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Садо танҳо дар гӯшмонак</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Бе гӯшмонак буриш бесадо метапад.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Бесадо ҳангоми зангҳо</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Вақте ки барномаи дигар микрофон ё камераро истифода мебарад, садо нест. Ҳеҷ чиз сабт намешавад.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Экрани таваққуф дар вақти намоз</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Экрани ором болои ҳар дисплей мепурсад, ки оё ба намоз меравед. Esc онро мепӯшад. Ҳеҷ гоҳ ҳангоми зангҳо.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Пешнамоиш</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Ҳамеша торик</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>Экрани таваққуф торик мемонад, ҳатто вақте ки мизи корӣ равшан аст.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Танзимоти захирашуда</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Баъзе танзимоти захирашуда хонда нашуданд.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Ҳамаи дигар бор карда шуд. Он чи хонда нашуд, дар нусха нигоҳ дошта мешавад, бинобар ин гум намешавад.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Баъзе тағйирот захира нашуданд.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon бо он чи захира карда тавонист, кор мекунад. Тағйироте, ки захира нашудаанд, ҳангоми пӯшидани барнома гум мешаванд.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Ин танзимот ба қиматҳои пешфарз баргаштанд: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, зери калиди «%2»</translation>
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
        <translation>Барои шумурдан давраро пахш кунед ё Space-ро зер кунед</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 дар ҳар барнома</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Барои шумурдан дар ҳар барнома %1-ро зер кунед.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Шумориш</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 аз %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>аз %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Тасбеҳ</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Шумориш дар буриш ҳам нишон дода мешавад ва пас аз пӯшидани барнома боқӣ мемонад.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Бозгардонӣ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Иваз кардан</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Баъд аз намоз · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Истиғфор · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Тамом шуд. Аллоҳ қабул кунад.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Баъд аз намоз</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>Субҳоналлоҳ 33 · Алҳамдулиллоҳ 33 · Аллоҳу акбар 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Истиғфор</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Астағфируллоҳ, рӯзе 100 маротиба</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Оғоз</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Шумориши худ</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Як ибора, ҳар чанд маротиба, ки хоҳед</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Ибора</translation>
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
        <translation>Навбатӣ: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Барои шумурдан дар ҳар ҷо пахш кунед</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Дар ҳар ҷо пахш кунед ё тугмаҳои %1-ро зер кунед</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Нишон додани вақтҳои намоз</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Бозгардонӣ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Пӯшидан</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Боз</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 аз %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Тасбеҳ анҷом ёфт</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n зикр</numerusform>
            <numerusform>%n зикр</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Саҳарӣ соати %1 тамом мешавад · баъд аз %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Ифтор соати %1 · баъд аз %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Ҷадвали %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Асри ҳанафӣ</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Асри стандартӣ</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Макони худро муайян кунед</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon вақтҳои намозро дар ҳамин компютер ҳисоб мекунад. Барои оғоз шаҳри худро интихоб кунед.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Имрӯз вақтҳои намоз нест</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Имрӯз вақтҳоро барои ин ҷо ҳисоб кардан ғайриимкон аст. Дар Танзимот қоидаи дигари арзҳои баландро санҷед.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Маконро дар Танзимот тағйир диҳед</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Усули ҳисобро дар Танзимот тағйир диҳед</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Кушодани Танзимот</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Навсозии нармафзор</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 дастрас аст. Версияи шумо %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Тарзи насбаш дар саҳифааш навишта шудааст.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Кушодани саҳифа</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Баъдтар</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Шумо версияи охиринро доред.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 версияи навтарин аст.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Санҷиши навсозӣ ноком шуд.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 сари вақт</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 бо таъхир</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 нахонда</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Дар ин ҳафта ҳоло қайд нест</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ин ҳафта</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Рӯзҳои узр</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Ёдраскуниҳо ва қайдҳои намоз таваққуф мекунанд; зикрҳо ва дуоҳо идома меёбанд.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Ёдраскуниҳо ва қайдҳои намозро таваққуф мекунад.</translation>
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
        <translation>Қатъ кардан</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Дуои ифтор</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 баъд аз %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Иқомати %1 баъд аз %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Саҳарӣ баъд аз %1 ба охир мерасад</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Вақти зикрҳои субҳ</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Вақти зикрҳои шом</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Даҳ шаби охири Рамазон</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Вақти зикрҳо</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>Вақти %1 баъд аз %2 ба охир мерасад</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Фардо душанбе, рӯзаи суннат</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Фардо панҷшанбе, рӯзаи суннат</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Ният кунед ва барои саҳарӣ хезед</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>соати %1 тамом мешавад</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Кушодани зикрҳо</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>соати %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>Вақти %1 расид</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Ифтор · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>%1 пеш оғоз шуд · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Баъдтар · %1 дақ.</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Намози навбатӣ</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Кушодани Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Танзимот…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Баромадан аз Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Санҷиши навсозиҳо…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Таҳрир</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Равзана</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Макони худро дар Танзимот муайян кунед</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Вақтҳои намоз дастрас нестанд</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Навбатӣ: %1 баъд аз %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Макон нест</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Имрӯз соати %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Пагоҳ соати %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>Соати %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Шаҳр ё деҳаи худро ҷустуҷӯ кунед</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Шаҳр</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Ҳоло ҷустуҷӯ ғайриимкон аст. Рӯйхати ҷойҳо хонда нашуд.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Ҳанӯз шаҳре бо ин ном нест. Навиштанро идома диҳед ё барои ҷустуҷӯ тугмаи Enter-ро пахш кунед.</translation>
    </message>
</context>
</TS>
