<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Versión de desarrollo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>No se descarga ni se instala nada: solo se muestra que hay una versión más nueva, con un enlace a su página. Cada anuncio está firmado, y la app comprueba la firma.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Los horarios de oración los calcula la propia biblioteca de la app, escrita para Kestrivalon a partir de la astronomía publicada y de las definiciones de los propios métodos.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Las actualizaciones las comprueba el propio actualizador de la app; la firma de cada anuncio se verifica con libsodium, Copyright Frank Denis, licencia ISC.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Creado con Qt (LGPL 3), ICU (licencia Unicode), JSON for Modern C++ de Niels Lohmann (licencia MIT), la biblioteca date de Howard Hinnant (licencia MIT), libgeonames (GPL 3) con los nombres de lugares de GeoNames (CC BY 4.0), la biblioteca cliente de PulseAudio, GLib y Evolution Data Server (LGPL 2.1), XCB (licencia MIT), Bootstrap Icons (licencia MIT) y la tipografía Amiri Quran de Khaled Hosny (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Fuentes y licencias</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Todos los horarios de oración se calculan en este ordenador. Su ubicación y sus ajustes se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Se están cargando los archivos de contenido.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Las duas de la Sunna enlazan a sunnah.com; no se copia ningún texto de hadiz en la app. Cada texto cita su fuente. Ningún texto escrito por IA.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Una indicación del Profeta, no una dua para recitar</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Empezar el tasbih</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Hecho por hoy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Corán %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Mostrar las %1 aleyas</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Adhkar y duas</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Adhkar del Corán, cada uno con el hadiz que lo recomienda. Los recuentos empiezan de nuevo cada día.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>No se pudieron cargar los adhkar</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Las duas de la Sunna muestran el texto árabe de su hadiz. La traducción llegará cuando nuestro sabio revise una; el hadiz completo se abre en %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>Oraciones del %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Adhkar y duas</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Corán y emociones</translation>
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
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Estándar (shafi‘í, malikí, hanbalí)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanafí</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Liga Mundial Musulmana</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Comité de Avistamiento Lunar</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Norteamérica)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Autoridad General Egipcia</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karachi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Umm al-Qura (La Meca)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Dubái</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Catar</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Singapur / Malasia / Indonesia</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Teherán</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Turquía (Diyanet)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Uzbekistán (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kazajistán (Muftiato)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kirguistán (Muftiato)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malasia (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Jordania (Awqaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Marruecos (Habús)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Túnez (Asuntos Religiosos)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Argelia (Asuntos Religiosos)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Ángulo estándar de 18° para Fayr y un ángulo más temprano de 17° para Isha.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Ángulos de 18° con ajustes estacionales; recomendado para Norteamérica y el Reino Unido.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Método de la ISNA con ángulos de 15°: Fayr más tardío e Isha más temprano.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Fayr temprano a 19,5° e Isha algo más temprano a 17,5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Un método de aplicación general con ángulos de 18° para Fayr e Isha.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Fayr a 18,5° e Isha 90 minutos fijos después de Magrib.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>Usado en los EAU: ángulos de 18,2° y pequeños ajustes para algunas oraciones.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Fayr estándar a 18° e Isha algo más temprano a 17,5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Fayr a 18° e Isha 90 minutos después de Magrib, como Umm al-Qura.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Usado en Singapur, Malasia e Indonesia: Fayr temprano a 20° e Isha a 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Fayr a 17,7°, Isha a 14° y Magrib cuando el sol está 4,5° bajo el horizonte.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Una aproximación al método de la Diyanet; menos precisa fuera de Turquía.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario de muslim.uz: Fayr e Isha a 15,5°, Magrib 4 minutos después de la puesta del sol.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario del Muftiato: ángulos de 15° y 3 minutos de precaución (5 al norte de los 48°).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario del Muftiato: Fayr a 18°, Isha a 16°, Magrib 6 minutos después de la puesta del sol.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario e-Solat de JAKIM: ángulos de 18° (desde 2020) y 1–2 minutos de precaución.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario del Ministerio de Awqaf: ángulos de 18°, salida del sol 7 minutos antes, Magrib 7 minutos después.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario del Ministerio de Habús: Fayr a 19°, Isha a 17°, Duhr 5 y Magrib 4 minutos después.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario del Ministerio de Asuntos Religiosos: ángulos de 18°, Duhr 7 y Magrib 2 minutos después.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Coincide con el horario del Ministerio de Asuntos Religiosos: Fayr a 18°, Isha a 17°, Magrib 3 minutos después de la puesta del sol.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Método</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Internacionales</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Por país</translation>
    </message>
</context>
<context>
    <name>CalculationSettingsPane</name>
    <message>
        <source>0 min</source>
        <comment>No adjustment of a prayer time</comment>
        <translation>0 min</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>A prayer time moved later</comment>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>A prayer time moved earlier, with the minus sign</comment>
        <translation>−%1 min</translation>
    </message>
    <message>
        <source>Today the sun sets Fajr and Isha here; this rule doesn&apos;t change them.</source>
        <translation>Hoy el sol fija aquí Fayr e Isha; esta regla no los cambia.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Hoy esta regla fija aquí %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>El horario de su mezquita, %1, fija las horas de los días que abarca, así que el método de abajo solo cambia los demás días. Para seguir el cálculo, desactive el horario en Mezquita.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>La regla de latitudes altas importa en lugares como el Reino Unido, Canadá y el norte de Europa, donde en verano el cielo puede no oscurecer lo suficiente.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Método</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Método del Asr</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Latitudes altas</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Usar los ajustes recomendados</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Ajustes de horas</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Adelante o retrase una hora unos minutos para que coincida con su mezquita.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Restablecer los ajustes de horas</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Los horarios de oración son calculados. Compruébelos con su mezquita.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Para %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Para su ubicación</translation>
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
        <translation>Método</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Método del Asr</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Ajustes de sonido…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Suhur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Sin horarios</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tasbih: %1, %2 de %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Establezca la ubicación.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>El tiempo de %1 termina en %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>El suhur termina en %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Iftar en %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Próxima oración: %1 en %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Horarios de oración no disponibles.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Establecer ubicación</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Rezada</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>ComingUpSection</name>
    <message>
        <source>%1 %2</source>
        <comment>A Hijri day and month, e.g. 1 Shawwal</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Oración del viernes</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Ayuno de la sunna</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 de %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>según la luna</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Nada en las próximas semanas.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Próximamente</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Traducción: %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Notas del traductor</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Mañana y tarde</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Después de la oración</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Antes de dormir</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Duas del día a día</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadán</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Ansioso</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Agradecido</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>Enfadado</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Esperanzado</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Culpable</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Agobiado</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Asustado</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Impaciente</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Cansado</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Feliz</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Con envidia</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Con dudas</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>De duelo</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Enfermo</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Preocupado por el dinero</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Herido por otros</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Cuando le pesa el corazón</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Cuando la preocupación no le da tregua</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>Contando sus bendiciones</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Cuando la soledad pesa</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Cuando crece la ira</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Esperando en la misericordia de Allah</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Cuando se arrepiente de lo que hizo</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Cuando todo se le hace demasiado</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Cuando el miedo se apodera de usted</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Cuando cuesta esperar</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Cuando no sabe qué camino tomar</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Cuando le faltan las fuerzas</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Cuando su corazón se alegra</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Cuando se compara con los demás</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Cuando su fe flaquea</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Cuando ha perdido a alguien</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Cuando sufre enfermedad o dolor</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Cuando el sustento escasea</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Cuando alguien ha sido injusto con usted</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>Al-Ijlas, Al-Falaq y An-Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>La mejor forma de pedir perdón</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>En el nombre de Allah, con cuyo nombre nada puede dañar</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Gloria a Allah y alabado sea</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Nadie tiene derecho a ser adorado salvo Allah, Único</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Refugio en las palabras perfectas de Allah</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Pedir perdón a Allah</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Perdón y paz después del salam</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Nadie puede retener lo que Tú das</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>SubhanAllah, Alhamdulillah, Allahu Akbar</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>La aleya del Trono</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Las dos últimas aleyas de Al-Baqara</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>Me he sometido a Ti</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>En Tu nombre muero y vivo</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Al despertar</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Antes de comer</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>Al salir de casa</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>Al entrar al baño</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>Al entrar en la mezquita</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>Al salir de la mezquita</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>Al estornudar</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>En la angustia</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Refugio de la preocupación y la tristeza</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istijara: pedir a Allah que elija</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Se os ha prescrito el ayuno</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Estoy cerca</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Sura Al-Qadr</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>La súplica de Laylat al-Qadr</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>Al romper el ayuno</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Tomad el suhur</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Tres veces por la mañana y tres veces por la tarde</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Por la mañana y por la tarde</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Cien veces por la mañana y cien veces por la tarde</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Cien veces al día</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Por la tarde</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Justo después del salam de una oración obligatoria</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Después de cada oración obligatoria</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>33, 33 y 34 veces después de cada oración obligatoria</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Al acostarse</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>Por la noche</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>En la cama: soplar en las manos juntas, recitar y pasarlas por el cuerpo, tres veces</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>33, 33 y 34 veces al acostarse</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Tras el wudu, recostándose sobre el lado derecho, como últimas palabras antes de dormir</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>Al tumbarse para dormir</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>Al despertarse</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Antes de una comida</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>Al salir de la casa</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Antes de entrar</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>Cuando se entra en la mezquita</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>Cuando se sale de la mezquita</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Después de estornudar, y en respuesta</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>En momentos de angustia</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>Ante la preocupación o la tristeza</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Antes de una decisión, tras dos rak’as de oración voluntaria</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>En las últimas diez noches</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Después de romper el ayuno</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Antes del alba</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>La súplica de Yunus en el vientre de la ballena</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>La súplica de Moisés: ensancha mi pecho</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>La súplica de Salomón por la gratitud</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>La súplica de Zacarías: no me dejes solo</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Refugio de las incitaciones de los demonios</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>El bien en esta vida y en la otra</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>La súplica de Adán y Eva pidiendo perdón</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>La súplica del ejército de Talut frente a Goliat: derrama paciencia sobre nosotros</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Allah me basta</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>La súplica de los magos del Faraón tras creer: derrama paciencia sobre nosotros</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>La súplica de los jóvenes de la caverna por la buena guía</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Señor nuestro, no nos cargues con lo que no podemos soportar</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>No pongas rencor en nuestros corazones</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>No desvíes nuestros corazones</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Ante una desgracia: de Allah somos y a Él volveremos</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>La súplica de Job en su aflicción</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>La súplica de Moisés: necesito cualquier bien que me envíes</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>La súplica de la esposa del Faraón</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunan Abi Dawud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahih al-Bujari</translation>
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
        <translation>Yami’ at-Tirmidhi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunan Ibn Mayah</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>%1h</source>
        <comment>Countdown, compact: whole hours with no minutes left over, e.g. 7h (not 7h 0m)</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>now</source>
        <comment>Countdown: the time has come</comment>
        <translation>ahora</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 min</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>menos de un minuto</translation>
    </message>
    <message>
        <source>%1m</source>
        <comment>Countdown, compact: minutes, e.g. 45m</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <comment>Countdown, compact: hours and minutes, e.g. 1h 5m</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken: number of hours</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Countdown, spoken: hours and minutes together, e.g. 2 hours 7 minutes (%1: the hours, %2: the minutes)</comment>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>Dhikr</name>
    <message>
        <source>Glory be to Allah</source>
        <comment>Meaning of SubhanAllah</comment>
        <translation>Gloria a Allah</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Toda alabanza es para Allah</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah es el más grande</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Pido perdón a Allah</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Pantalla integrada</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Seguir la pantalla activa</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Pulso silencioso</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Reproducir el sonido</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Reproducir el sonido en %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Solo a la hora</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 min antes</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Cada oración</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Un recordatorio antes, un sonido a la hora</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Todas las oraciones</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Sonido para todas las oraciones</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Sonidos distintos</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Recordatorio antes de %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Sonido en %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Sin recordatorio</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>en %1</translation>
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
        <translation>siempre cierra esta pantalla</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Escape siempre cierra esta pantalla</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <translation>Adhkar</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Abrir la app</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Hoy no se pueden calcular los horarios de oración para este lugar. Pruebe otra regla de latitudes altas en Ajustes.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Rezada</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>No se pudo verificar la información de actualización.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de actualización.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>El servidor de actualizaciones tardó demasiado en responder.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Esta instalación no puede acceder a la red: le falta una parte.</translation>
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
        <translation>Contexto</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>¿Cómo se siente?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Elija un sentimiento y lea aleyas sobre él, en un orden fijo.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>No se pudieron cargar las aleyas</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>O dígalo con sus palabras, p. ej., «preocupado por los exámenes»</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Ningún sentimiento coincide con estas palabras. Elija uno abajo.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Más cercanos</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Elija arriba cómo se siente. Las aleyas llegan de una en una, para que pueda leer despacio.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Siguiente aleya</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Leer en contexto</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Abre el pasaje en %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Aún no hay aleyas para este sentimiento.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>En esta serie</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Una dua</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Gusl</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Bukhari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Su mejor ropa y perfume</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dawud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Ir temprano a la mezquita</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Bukhari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Escuchar la jutba en silencio</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Bukhari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Leer la sura al-Kahf</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Pedir mucho la bendición sobre el Profeta</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dawud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Hacer dua en la última hora después del Asr</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dawud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Hoy es Yumu‘a</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Preparándose para el Yumu‘a</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>La última hora del viernes</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Yumu‘a a las %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>en %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Igual que el sistema</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>El nuevo idioma aparece tras reiniciar.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>No se puede configurar para esta copia de la app</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>No se pudo cambiar este ajuste: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Desactivadas</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Otra app ya usa %1. Elija otras teclas.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Las teclas cuentan una cuenta del tasbih mientras trabaja en otra app. Si no hay ningún tasbih en marcha, la primera pulsación abre en la muesca el tasbih de después del salat.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Contar desde cualquier app</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Volver a ejecutar la configuración…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Los atajos de teclado globales no están disponibles en este escritorio.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>No se pudo configurar %1 en este escritorio. Elija otras teclas.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>el servicio de ubicación se detuvo</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>no llegó ninguna posición a tiempo</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>el servicio de ubicación informó de un error</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Mitad de la noche</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Séptima parte de la noche</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Ángulo del crepúsculo</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1 de %2 de %3 d. H.</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 días</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 días</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 días</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>Al Fayr</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%1 min antes del Fayr</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 min antes</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Fecha de la Hégira</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>La fecha sigue el calendario Umm al-Qura. El avistamiento local de la luna puede diferir en uno o dos días; use el desfase para ajustarla.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Desfase de días</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>El nuevo día de la Hégira empieza en el Magrib</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Ramadán</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>En Ramadán, la muesca cuenta hacia atrás hasta el iftar durante el día y hasta el final del suhur por la noche. «Automático» sigue la fecha de la Hégira de arriba, así que el desfase también mueve el primer día de Ramadán. Pregunte en su mezquita cuándo termina el suhur. El aviso de las diez últimas noches llega discretamente después del Isha y abre los adhkar de Ramadán.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Modo Ramadán</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Fin del suhur</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Recordatorio del suhur</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Un aviso en las diez últimas noches</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Fin del suhur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>The next Ramadan moment</comment>
        <translation>Iftar</translation>
    </message>
</context>
<context>
    <name>IslamicDay</name>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Friday (the day of the Friday prayer)</comment>
        <translation>Yumu‘a</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Ayuno del lunes</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Ayuno del jueves</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Comienzan los días blancos</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramadán %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Eid al-Fitr</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Día de Arafat</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Eid al-Adha</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Año Nuevo islámico %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Ashura</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>La ubicación del programa no se puede escribir en una entrada de inicio automático.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Volumen silenciado</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>No se pudo obtener su ubicación (%1). Introduzca su ciudad o sus coordenadas manualmente.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>El acceso a la ubicación está desactivado. Active los servicios de ubicación en la configuración de privacidad de su escritorio o introduzca su ciudad manualmente.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>No se pudo obtener su ubicación. Introduzca su ciudad o sus coordenadas manualmente.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>No se encontró ningún lugar. Revise la ortografía o introduzca las coordenadas manualmente.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Espere, por favor: ya hay una solicitud de ubicación en curso.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Usar mi ubicación actual</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Obteniendo su ubicación…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Ubicación establecida en %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Elija una zona horaria.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>El código de país tiene dos letras, p. ej. GB, US o UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Ubicación actual</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Buscar automáticamente</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>El permiso de ubicación es opcional. La búsqueda de ciudades y los nombres de lugares usan una lista de lugares de este ordenador; no se envía nada.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Introducir manualmente</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>p. ej. Londres, Reino Unido</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>p. ej. 51,5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>p. ej. -0,1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Código de país</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>opcional, p. ej. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Guardar ubicación</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Aún no hay ubicación. Los horarios de oración necesitan su ubicación.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Ubicación guardada.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>La latitud debe ser un número de −90 a 90.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>La longitud debe ser un número de −180 a 180.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Latitud: −90…90 (positiva al norte). Longitud: −180…180 (positiva al este).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Aún no hay ubicación. Los horarios de oración necesitan su ubicación.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>El permiso de ubicación es opcional. La búsqueda de ciudades y los nombres de lugares usan una lista de lugares de este ordenador; no se envía nada.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>A tiempo</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Recuperada</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Excusada</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>No rezada</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Sin marca</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Horario de la mezquita</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Un archivo CSV con una fila por día y estas columnas: Date, Fajr, Sunrise (opcional), Dhuhr, Asr, Maghrib, Isha. También se leen columnas de iqama como «Fajr Iqamah» o «Zuhr Jamaat» y una columna «Jumuah». Fechas como 2026-11-19 o 19/11/2026; horas como 05:53, 1:00 o 5:05 PM. En una hoja de cálculo, guarde o exporte la hoja como CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Rece con su comunidad: importe el horario de su mezquita, y la muesca y los recordatorios seguirán sus horas.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>Importar archivo CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Pegar tabla</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Los días que el horario no abarca usan el cálculo. El archivo se queda en este ordenador.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Usar las horas de la mezquita</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Mezquita</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Abarca</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Recordarme antes de la iqama</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Hoy no está en este horario, así que las horas de hoy se calculan.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Calculado con %1. Una diferencia positiva significa que la mezquita va más tarde.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Este horario no tiene ninguna fila para hoy.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Oración</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Mezquita</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Iqama</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Yumu‘a</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Importar otro archivo…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Eliminar horario</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>El portapapeles no tiene texto. Copie primero la tabla de su hoja de cálculo, con su fila de encabezado.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Mi mezquita</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>No se puede leer este archivo: %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>¿Eliminar el horario de la mezquita?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Los horarios de oración vuelven al cálculo. Puede importar el archivo de nuevo en cualquier momento.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Se ha eliminado el horario; las horas vuelven a calcularse.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Este archivo no se puede leer como texto. Expórtelo desde su hoja de cálculo como CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Este archivo es demasiado grande para un horario. Exporte solo el horario desde su hoja de cálculo como CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>No se pudo leer ninguna fila. Revise las fechas (2026-11-19 o 19/11/2026) y las horas (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Faltan columnas: %1. La primera fila necesita los nombres de las columnas: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>Se importó %n día.</numerusform>
            <numerusform>Se importaron %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n fila no se pudo leer y se omitió.</numerusform>
            <numerusform>%n filas no se pudieron leer y se omitieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Ningún día</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>igual</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <comment>The mosque&apos;s time is later than the calculated one</comment>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <comment>The mosque&apos;s time is earlier than the calculated one, with the minus sign</comment>
        <translation>−%1 min</translation>
    </message>
    <message>
        <source>First khutbah</source>
        <translation>Primera jutba</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Segunda jutba</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Jutba %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Elija el horario de su mezquita (un archivo CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>El texto copiado es demasiado grande para un horario. Copie solo el horario, con su fila de encabezado.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Este horario tiene %n día, más de los %1 que se pueden guardar. Importe una parte, por ejemplo un año.</numerusform>
            <numerusform>Este horario tiene %n días, más de los %1 que se pueden guardar. Importe una parte, por ejemplo un año.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>No se pudo guardar el horario, así que no se importó. Los horarios siguen como estaban.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>No se pudo guardar el horario. Ya está en uso, pero se pierde al salir de Kestrivalon.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Deje el puntero un momento sobre la muesca. No mientras arrastra.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>Se abre al hacer clic en la muesca.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>Se abre y se cierra con suavidad; al instante si las animaciones están desactivadas en los ajustes del escritorio.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>La muesca se abre y se cierra al instante.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Oculta sobre vídeos y apps a pantalla completa. Los avisos de la hora de oración se muestran igualmente.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Sigue visible sobre vídeos y apps a pantalla completa.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Solo un punto y el tiempo restante, para que los iconos de la barra superior conserven su espacio.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>La oración actual y el tiempo que le queda.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Abrir la muesca</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Al pasar el puntero</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Al hacer clic</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Tranquila</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Qué pantalla</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Dónde aparece la muesca. Las pantallas no tienen muesca propia: se dibuja en la parte superior de la pantalla.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Sobre apps a pantalla completa</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Ocultar al compartir la pantalla</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>Junto a la muesca</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Nombres discretos</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>En lugar de los nombres de las oraciones: Alba, Mediodía, Tarde, Puesta del sol, Noche.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Volumen y brillo en la muesca</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Al pulsar las teclas de volumen o de brillo, el nivel aparece en la muesca.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Al compartir la pantalla en este escritorio, la muesca siempre se ve.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Omitir la configuración</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>¿Dónde reza?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Se usa en este ordenador para calcular los horarios de oración. Nunca se nos envía; basta con la ciudad.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>¿Cómo se calculan los horarios?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Hemos elegido los ajustes habituales de su país. Si su mezquita usa otros, cámbielos aquí o importe su horario más adelante en Ajustes → Mezquita.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>¿Cómo quiere que le avisemos?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Un aviso suave en la muesca a la hora de la oración. En silencio durante las llamadas; solo con auriculares si lo prefiere.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Aviso a la hora de la oración</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Silencio durante las llamadas</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Sin sonido mientras otra app usa el micrófono o la cámara. No se graba nada.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Sonido solo con auriculares</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Sin auriculares, la muesca late en silencio.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>En el nombre de Allah</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Añada su ubicación en Ajustes para ver los horarios de oración en la muesca.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Sin prisa. A partir de ahora, le acompañamos en cada hora de oración.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Sus horarios de oración están en la muesca. Pase el puntero por encima para echar un vistazo y haga clic para abrirla.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Le damos la bienvenida a Kestrivalon</translation>
    </message>
</context>
<context>
    <name>PauseContent</name>
    <message>
        <source>Rak‘ahs</source>
        <comment>Pause screen: title before the rak&apos;ah chips, e.g. Rak&apos;ahs 4 fard 2 sunnah</comment>
        <translation>Rak‘as</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Pause screen at iftar: title before Maghrib&apos;s rak&apos;ah chips</comment>
        <translation>Magrib</translation>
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
        <translation>fard</translation>
    </message>
    <message>
        <source>witr</source>
        <comment>Pause screen chip: 3 witr rak&apos;ahs</comment>
        <translation>witr</translation>
    </message>
    <message>
        <source>Ghusl</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Gusl</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Sura al-Kahf</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Llegar temprano</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>La oración es mejor que el sueño</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Venid a la oración</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Venid al éxito</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Preservad las oraciones, y la oración del medio · al-Baqara 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Triunfan los creyentes, que son humildes en su oración · al-Mu’minun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Acudid al recuerdo de Allah · al-Yumu‘a 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>Se fue la sed, se humedecieron las venas y la recompensa es segura, si Allah quiere · Abu Dawud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Quien olvide una oración o se quede dormido, que la rece cuando la recuerde · Muslim 684</translation>
    </message>
</context>
<context>
    <name>PauseTexts</name>
    <message>
        <source>Adhan</source>
        <comment>Pause screen: label of the start of the time bar</comment>
        <translation>Adhan</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>Pause screen at iftar, above the title: Maghrib and its time</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Khutbah at %1</source>
        <comment>Pause screen on Friday, above Jumu&apos;ah: the mosque&apos;s khutbah time</comment>
        <translation>Jutba a las %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Yumu‘a</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Su tiempo ha pasado, pero aún puede rezarla.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>Es la hora.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>Es la hora de la oración del viernes.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>El sol se ha puesto. Rompa su ayuno.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>Es hora de rezar, antes de que salga el sol.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>Es hora de rezar. Aléjese del escritorio unos minutos.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>Es hora de rezar. La oración del medio: presérvela.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>Es hora de rezar. El sol se ha puesto.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>Es hora de rezar. La última oración del día.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>Es hora de rezar %1, ahora que ha comido.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Pidió que se lo recordáramos. Aún hay tiempo.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>El tiempo de %1 termina a las %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>%1 para rezar</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>%1 para rezar Magrib · primero rompa el ayuno</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>%1 para rezar · primero dos rak‘as de sunna, si puede</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>%1 para rezar · el intervalo más corto del día</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>%1 para rezar · después, el witr</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>El último recordatorio de %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Terminó a las %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>Recordar en %1 min</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Rezada</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>La rezo ahora</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Rezada a tiempo</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Ya me voy</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Rompo mi ayuno</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Voy a rezar</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>Ya voy</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Buen iftar</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Bendito Yumu‘a</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Tómese su tiempo</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Esto es una vista previa, así que no se ha configurado nada.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Le preguntaremos por %1 cuando vuelva al ordenador.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Le recordaremos rezar %1 a las %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Esta pantalla se cerrará en un momento.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Se lo recordaremos a las %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Esto es una vista previa, así que no se ha programado ningún recordatorio. Esta pantalla se cerrará en un momento.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>El tiempo de %1 termina a las %2. Esta pantalla se cerrará en un momento.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Marcada como rezada</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Esto es una vista previa, así que no se ha guardado nada.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 se ha guardado en su registro, solo en este ordenador.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih después del salat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Vista previa · no se guarda nada</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>El tiempo de %1 termina en %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Próxima oración: %1 en %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Rezada</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Marcar %1 como rezada</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Hoy no se pueden calcular los horarios de oración para este lugar. Pruebe otra regla de latitudes altas en Ajustes.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Suhur</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Siguiente: %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 en</translation>
    </message>
    <message>
        <source>h</source>
        <comment>Hours, after the number in the Today dial countdown</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <comment>Minutes, after the number in the Today dial countdown</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>Sunrise was at %1</source>
        <translation>El sol salió a las %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>Ahora %1, hasta las %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>Ahora %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Próxima oración: %1 en %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Fayr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Duhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Magrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Isha</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Alba</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Mediodía</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Noche</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Marcada como rezada</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>¿El tasbih de después del salat?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Empezar el tasbih</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>¿Ha rezado %1?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Rezada</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>No rezada</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 de %2 marcadas</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>«%1» %2 coincide con %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Un evento ocupado %1 coincide con %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Fijada por la regla de latitudes altas: %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Fijada por la regla de latitudes altas, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih después del salat</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Rezada</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Marcar %1 como rezada</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Aquí, en esta época del año, la hora de %1 la fija la regla de latitudes altas (%2), no solo el ángulo del sol. Puede cambiar la regla en Ajustes → Cálculo.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Aquí, en esta época del año, las horas de %1 las fija la regla de latitudes altas (%2), no solo el ángulo del sol. Puede cambiar la regla en Ajustes → Cálculo.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>iqama %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Calculados en este ordenador. Compruebe los horarios con su mezquita o [use su horario](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Oraciones</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>El servicio de ubicación de su escritorio (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Su posición actual, si lo permite. El escritorio puede pedirla a un servicio de red, según cómo esté configurado. Después, las horas se calculan en este ordenador.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Solo cuando usa su ubicación actual en Ajustes.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — búsqueda de actualizaciones (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Pregunta si existe una versión más nueva. Solo envía el nombre y la versión de la app, nada sobre usted.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Una vez al día si permite las búsquedas automáticas, y cuando elige Buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Se queda en este ordenador</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Su ubicación</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Se usa en este ordenador para calcular los horarios de oración. Nunca se nos envía; basta con la ciudad.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Búsqueda de ciudades y nombres de lugares</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Se encuentran en una lista de lugares instalada en este ordenador. No se envía nada de lo que escribe.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Oraciones marcadas, tasbih y ajustes</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Guardados solo en este ordenador. Sin cuenta, sin sincronización.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>El horario de su mezquita</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Se lee de su archivo y se guarda en este ordenador.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Cada conexión que hace la app</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Nada más</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Sin analíticas, sin informes de fallos, sin SDK de anuncios</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>No tiene por qué creernos: un cortafuegos de aplicaciones como OpenSnitch muestra cada conexión que hace una app.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ir atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ir adelante</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Ir a la carpeta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una carpeta nueva</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Cambiar a la vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista de detalles</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Cambiar a la vista de detalles</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de lugares y marcadores</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar archivos &amp;ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Carpeta &amp;nueva</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar columna: </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No se encontró la carpeta.
Compruebe que el nombre de la carpeta es correcto.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No se encontró el archivo.
Compruebe que el nombre del archivo es correcto.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RamadanSettings</name>
    <message>
        <source>Automatic</source>
        <comment>Ramadan mode</comment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Siempre activado</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Desactivado</translation>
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
        <translation>Corán %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Copiar como texto</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Leer en %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Aún sin revisar por nuestro sabio · Ningún texto escrito por IA</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Compruebe la ortografía o pruebe otra búsqueda.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Sin resultados para «%1»</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Árabe: %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Recordatorios: todo listo</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Recordatorios: %n cosa que revisar</numerusform>
            <numerusform>Recordatorios: %n cosas que revisar</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Comprobado hace un momento.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Comprobado %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Volvemos a comprobarlo cada vez que el equipo se reactiva.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Los recordatorios están activados</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Para las cinco oraciones</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Para %1 de las cinco oraciones</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Los recordatorios están desactivados</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Active abajo el aviso a la hora de la oración o un recordatorio previo.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Horarios de %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Calculados en este ordenador; su ubicación nunca se nos envía.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Sin ubicación</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Sin ubicación no hay horarios de oración ni recordatorios.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>No disponible: la ubicación del programa no se puede escribir en una entrada de inicio automático.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>Se abre al iniciar sesión</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Los recordatorios siguen funcionando tras un reinicio.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>No se abre al iniciar sesión</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Tras un reinicio, los recordatorios esperan hasta que abra Kestrivalon.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>El sonido está desactivado</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Los recordatorios abren la muesca sin sonido.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Sin salida de sonido</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Este ordenador no tiene ahora salida de sonido, así que los recordatorios son silenciosos.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Su ordenador está silenciado</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Verá los recordatorios en la muesca, pero no los oirá.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>No hay auriculares conectados</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>El sonido solo suena con auriculares, así que los recordatorios son silenciosos hasta que los conecte.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Oirá los recordatorios</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Con sus auriculares, al %1 %</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>Al %1 % del volumen del sistema</translation>
    </message>
</context>
<context>
    <name>RemindersSettingsPane</name>
    <message>
        <source>%1 min</source>
        <comment>A number of minutes in a settings row</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>At prayer time</source>
        <comment>Settings section header</comment>
        <translation>A la hora de la oración</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Si su ordenador estaba en reposo a la hora de la oración, el recordatorio se muestra discretamente cuando se reactiva. El aviso antes de que termine el tiempo es discreto y omite las oraciones que ya ha marcado en el registro.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Aviso a la hora de la oración</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Recordármelo de nuevo después de</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Antes de que termine el tiempo de la oración</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Se pausan los reproductores que participan en los controles multimedia del escritorio; solo se reanuda lo que Kestrivalon pausó.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Pausar los reproductores de música mientras suena</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Adhkar</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Un aviso discreto en la muesca, sin sonido, antes de la salida del sol y antes del Magrib. Haga clic en él para abrir los adhkar. Continúa en los días de excusa.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Adhkar de la mañana y de la tarde</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Después del Fayr y del Asr</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>En el momento</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Ayuno de la sunna</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>El domingo y el miércoles por la tarde, media hora después del Magrib, un aviso discreto en la muesca, sin sonido: mañana es un ayuno de la sunna, así que haga su niyya y levántese para el suhur. No en Ramadán ni en el Eid. Los días de excusa lo pausan.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Ayuno del lunes y del jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>El viernes, la muesca se despliega con las sunnas del día, cada una con su hadiz: todas media hora después de la salida del sol; el gusl, la ropa limpia e ir temprano antes del Yumu‘a (a la hora de la mezquita si su horario la tiene, si no, al Duhr); la dua en la última hora antes del Magrib. Sin sonido; espera durante una llamada o una app a pantalla completa. Los días de excusa pausan el aviso antes del Yumu‘a.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Sunnas del viernes</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Por la mañana</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Antes del Yumu‘a</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Cuánto antes</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>La última hora antes del Magrib</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>La tarjeta de vistazo avisa cuando un evento ocupado coincide con una oración, por ejemplo «Un evento ocupado 12:00–13:00 coincide con Duhr (12:15)». Kestrivalon lee los eventos de hoy en este ordenador solo para esto; no se guarda ni se envía nada. Los títulos quedan ocultos salvo que los active, por si comparte la pantalla.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Necesita el servicio de calendario del escritorio (Evolution Data Server), que no está instalado.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Avisar cuando una reunión ocupa una hora de oración</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Mostrar los títulos de los eventos</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>A tiempo</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Recuperada</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Excusada</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>No rezada</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Sin marca</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Horarios (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Muesca</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Alertas y notas</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Mezquita</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hégira y Ramadán</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Horarios de oración</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Ajustes de Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>No hay ningún servidor de sonido en ejecución.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>No se encontró el sonido.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>El servidor de sonido no quiso reproducir el sonido.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Volumen del recordatorio</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Reproducir el sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Inicio suave</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Un sonido largo, como el adhan, sube gradualmente durante 3 segundos.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Sonido solo con auriculares</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Sin auriculares, la muesca late en silencio.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Silencio durante las llamadas</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Sin sonido mientras otra app usa el micrófono o la cámara. No se graba nada.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Pantalla de pausa a la hora de la oración</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Una pantalla tranquila sobre cada monitor le pregunta si va a rezar. Esc la cierra. Nunca durante las llamadas.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Siempre oscura</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>La pantalla de pausa sigue oscura cuando el escritorio es claro.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>No se pudieron leer algunos ajustes guardados.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Todo lo demás se cargó. Lo que no se pudo leer se conserva en una copia, así que no se pierde.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>No se pudieron guardar algunos cambios.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon sigue con lo que pudo guardar. Los cambios que no se guardaron se pierden al salir.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Estos ajustes han vuelto a sus valores predeterminados: %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, con la clave «%2»</translation>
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
        <translation>Haga clic en el círculo o pulse Space para contar</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 en cualquier app</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Pulse %1 en cualquier app para contar.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 de %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>El recuento también se muestra en la muesca y se mantiene al cerrar la app.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Después del salat · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istigfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Terminado. Que Allah lo acepte.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Después del salat</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istigfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Astaghfirullah, 100 veces al día</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Su propio recuento</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Una fórmula, tantas veces como quiera</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Fórmula</translation>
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
        <translation>Siguiente: %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Haga clic en cualquier sitio para contar</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Haga clic en cualquier sitio o pulse %1</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Mostrar los horarios de oración</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tasbih completado</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n dikr</numerusform>
            <numerusform>%n dikr</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>El suhur termina a las %1 · en %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Iftar a las %1 · en %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Horario: %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asr hanafí</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Asr estándar</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Establezca su ubicación</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon calcula los horarios de oración en este ordenador. Elija su ciudad para empezar.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Hoy no hay horarios de oración</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Hoy no se pueden calcular los horarios para este lugar. Pruebe otra regla de latitudes altas en Ajustes.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Cambiar la ubicación en Ajustes</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Cambiar el método de cálculo en Ajustes</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 está disponible. Usted tiene la %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Su página explica cómo instalarlo.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Abrir página</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Está al día.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 es la versión más reciente.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>No se pudo comprobar si hay actualizaciones.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 a tiempo</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 tarde</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 no rezadas</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Aún no hay marcas esta semana</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Días de excusa</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Los recordatorios del salat y las marcas se pausan; los adhkar y las duas continúan.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Pausa los recordatorios de oración y las marcas.</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Dua del iftar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Iqama de %1 en %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>El suhur termina en %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>Es hora de los adhkar de la mañana</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>Es hora de los adhkar de la tarde</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Las diez últimas noches de Ramadán</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>Es hora de los adhkar</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>El tiempo de %1 termina en %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Mañana es lunes, un ayuno de la sunna</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Mañana es jueves, un ayuno de la sunna</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Haga su niyya y levántese para el suhur</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>termina a las %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Abrir los adhkar</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a las %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>Es la hora de %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Iftar · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>Empezó hace %1 · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Más tarde · %1 min</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Próxima oración</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Abrir Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Salir de Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Ventana</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Establezca su ubicación en Ajustes</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Horarios de oración no disponibles</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Siguiente: %1 en %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Sin ubicación</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hoy a las %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Mañana a las %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>A las %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Busque su ciudad o localidad</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>No se puede buscar ahora. No se pudo leer la lista de lugares.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Aún no hay ninguna localidad con ese nombre. Siga escribiendo o pulse Intro para buscar.</translation>
    </message>
</context>
</TS>
