<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutSettingsPane</name>
    <message>
        <source>Development build</source>
        <translation>Version de développement</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section header</comment>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Nothing is downloaded or installed: a newer version is only shown, with a link to its page. Every announcement is signed, and the app checks the signature.</source>
        <translation>Rien n’est téléchargé ni installé : une version plus récente est seulement signalée, avec un lien vers sa page. Chaque annonce est signée, et l’app vérifie la signature.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Credits</source>
        <comment>Settings section header</comment>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Prayer times are calculated by the app&apos;s own prayer-time library, written for Kestrivalon from the published astronomy and the methods&apos; own definitions.</source>
        <translation>Les horaires de prière sont calculés par la propre bibliothèque de l’app, écrite pour Kestrivalon à partir de l’astronomie publiée et des définitions des méthodes elles-mêmes.</translation>
    </message>
    <message>
        <source>Updates are checked by the app&apos;s own updater; the signature of each announcement is verified with libsodium, Copyright Frank Denis, ISC License.</source>
        <translation>Les mises à jour sont recherchées par le propre outil de mise à jour de l’app ; la signature de chaque annonce est vérifiée avec libsodium, Copyright Frank Denis, licence ISC.</translation>
    </message>
    <message>
        <source>Built with Qt (LGPL 3), ICU (Unicode License), JSON for Modern C++ by Niels Lohmann (MIT License), Howard Hinnant&apos;s date library (MIT License), libgeonames (GPL 3) with GeoNames place names (CC BY 4.0), PulseAudio&apos;s client library, GLib and Evolution Data Server (LGPL 2.1), XCB (MIT License), Bootstrap Icons (MIT License) and the Amiri Quran typeface by Khaled Hosny (SIL Open Font License 1.1).</source>
        <translation>Conçu avec Qt (LGPL 3), ICU (licence Unicode), JSON for Modern C++ de Niels Lohmann (licence MIT), la bibliothèque date de Howard Hinnant (licence MIT), libgeonames (GPL 3) avec les noms de lieux de GeoNames (CC BY 4.0), la bibliothèque cliente de PulseAudio, GLib et Evolution Data Server (LGPL 2.1), XCB (licence MIT), Bootstrap Icons (licence MIT) et la police Amiri Quran de Khaled Hosny (SIL Open Font License 1.1).</translation>
    </message>
    <message>
        <source>Sources &amp; licences</source>
        <comment>Settings section header</comment>
        <translation>Sources et licences</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings section header</comment>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>All prayer times are calculated on this computer. Your location and settings stay on this computer.</source>
        <translation>Tous les horaires de prière sont calculés sur cet ordinateur. Votre position et vos réglages restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The content files are loading.</source>
        <translation>Les fichiers de contenu sont en cours de chargement.</translation>
    </message>
    <message>
        <source>Duas from the Sunnah link to sunnah.com; no hadith text is copied into the app. Every text names its source. No AI-written text.</source>
        <translation>Les douas de la Sunna renvoient à sunnah.com ; aucun texte de hadith n’est copié dans l’app. Chaque texte cite sa source. Aucun texte écrit par une IA.</translation>
    </message>
</context>
<context>
    <name>AdhkarCards</name>
    <message>
        <source>Count</source>
        <translation>Compter</translation>
    </message>
    <message>
        <source>The Prophet’s instruction, not a dua to recite</source>
        <comment>Adhkar: above the Arabic of a hadith that says what to do, e.g. mention Allah&apos;s name before eating</comment>
        <translation>Une instruction du Prophète, pas une doua à réciter</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Commencer le tasbih</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>Repetitions counted of the day&apos;s target</comment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminé pour aujourd’hui</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Repetitions counted of the day&apos;s target, read aloud</comment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Quran %1</source>
        <comment>A Quran reference, e.g. Quran 2:255</comment>
        <translation>Coran %1</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show all %1 verses</source>
        <translation>Afficher les %1 versets</translation>
    </message>
</context>
<context>
    <name>AdhkarView</name>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>Placeholder of the adhkar search field</comment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <translation>Adhkar et douas</translation>
    </message>
    <message>
        <source>Quran adhkar, each with the hadith that recommends it. Counts start again every day.</source>
        <translation>Des adhkar du Coran, chacun avec le hadith qui le recommande. Les compteurs repartent de zéro chaque jour.</translation>
    </message>
    <message>
        <source>Adhkar couldn&apos;t load</source>
        <translation>Impossible de charger les adhkar</translation>
    </message>
    <message>
        <source>Duas from the Sunnah show the Arabic of their hadith. The translation comes after our scholar checks one; the full hadith opens on %1.</source>
        <translation>Les douas de la Sunna montrent le texte arabe de leur hadith. La traduction viendra quand notre savant en aura vérifié une ; le hadith complet s’ouvre sur %1.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1&apos;s prayers</source>
        <comment>After midnight, the prayers of the day before, e.g. Thursday&apos;s prayers</comment>
        <translation>Prières du %1</translation>
    </message>
</context>
<context>
    <name>AppSection</name>
    <message>
        <source>Today</source>
        <comment>App window section</comment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Adhkar &amp; duas</source>
        <comment>App window section</comment>
        <translation>Adhkar et douas</translation>
    </message>
    <message>
        <source>Quran for feelings</source>
        <comment>App window section</comment>
        <translation>Coran et émotions</translation>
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
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>AsrMethod</name>
    <message>
        <source>Standard (Shafi&apos;i, Maliki, Hanbali)</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Standard (chaféite, malikite, hanbalite)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <comment>Asr calculation (madhab)</comment>
        <translation>Hanafite</translation>
    </message>
</context>
<context>
    <name>CalculationMethodOption</name>
    <message>
        <source>Muslim World League</source>
        <comment>Prayer time calculation method</comment>
        <translation>Ligue islamique mondiale</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <comment>Prayer time calculation method</comment>
        <translation>Comité d’observation de la lune</translation>
    </message>
    <message>
        <source>ISNA (North America)</source>
        <comment>Prayer time calculation method</comment>
        <translation>ISNA (Amérique du Nord)</translation>
    </message>
    <message>
        <source>Egyptian General Authority</source>
        <comment>Prayer time calculation method</comment>
        <translation>Autorité générale égyptienne</translation>
    </message>
    <message>
        <source>Karachi</source>
        <comment>Prayer time calculation method (University of Islamic Sciences, Karachi)</comment>
        <translation>Karachi</translation>
    </message>
    <message>
        <source>Umm al-Qura (Makkah)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Umm al-Qura (La Mecque)</translation>
    </message>
    <message>
        <source>Dubai</source>
        <comment>Prayer time calculation method</comment>
        <translation>Dubaï</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <comment>Prayer time calculation method</comment>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Qatar</source>
        <comment>Prayer time calculation method</comment>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Singapore / Malaysia / Indonesia</source>
        <comment>Prayer time calculation method</comment>
        <translation>Singapour / Malaisie / Indonésie</translation>
    </message>
    <message>
        <source>Tehran</source>
        <comment>Prayer time calculation method</comment>
        <translation>Téhéran</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <comment>Prayer time calculation method</comment>
        <translation>Turquie (Diyanet)</translation>
    </message>
    <message>
        <source>Uzbekistan (muslim.uz)</source>
        <comment>Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan</comment>
        <translation>Ouzbékistan (muslim.uz)</translation>
    </message>
    <message>
        <source>Kazakhstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of Kazakhstan</comment>
        <translation>Kazakhstan (Muftiyat)</translation>
    </message>
    <message>
        <source>Kyrgyzstan (Muftiyat)</source>
        <comment>Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan</comment>
        <translation>Kirghizistan (Muftiyat)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <comment>Prayer time calculation method: JAKIM&apos;s official e-Solat timetable</comment>
        <translation>Malaisie (JAKIM)</translation>
    </message>
    <message>
        <source>Jordan (Awqaf)</source>
        <comment>Prayer time calculation method: the official timetable of Jordan&apos;s Ministry of Awqaf</comment>
        <translation>Jordanie (Awqaf)</translation>
    </message>
    <message>
        <source>Morocco (Habous)</source>
        <comment>Prayer time calculation method: the official timetable of Morocco&apos;s Ministry of Habous and Islamic Affairs</comment>
        <translation>Maroc (Habous)</translation>
    </message>
    <message>
        <source>Tunisia (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Tunisia&apos;s Ministry of Religious Affairs</comment>
        <translation>Tunisie (Affaires religieuses)</translation>
    </message>
    <message>
        <source>Algeria (Religious Affairs)</source>
        <comment>Prayer time calculation method: the official timetable of Algeria&apos;s Ministry of Religious Affairs and Wakfs</comment>
        <translation>Algérie (Affaires religieuses)</translation>
    </message>
    <message>
        <source>Standard Fajr angle of 18° and an earlier Isha angle of 17°.</source>
        <comment>Calculation method description</comment>
        <translation>Angle standard de 18° pour Fajr et angle plus précoce de 17° pour Icha.</translation>
    </message>
    <message>
        <source>18° angles with seasonal adjustments; recommended for North America and the UK.</source>
        <comment>Calculation method description</comment>
        <translation>Angles de 18° avec ajustements saisonniers ; recommandée pour l’Amérique du Nord et le Royaume-Uni.</translation>
    </message>
    <message>
        <source>ISNA method with 15° angles: later Fajr and earlier Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Méthode de l’ISNA avec des angles de 15° : Fajr plus tardif et Icha plus précoce.</translation>
    </message>
    <message>
        <source>Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr précoce à 19,5° et Icha un peu plus précoce à 17,5°.</translation>
    </message>
    <message>
        <source>A generally applicable method with 18° angles for Fajr and Isha.</source>
        <comment>Calculation method description</comment>
        <translation>Une méthode d’usage général avec des angles de 18° pour Fajr et Icha.</translation>
    </message>
    <message>
        <source>Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr à 18,5° et Icha 90 minutes fixes après Maghreb.</translation>
    </message>
    <message>
        <source>Used in the UAE: 18.2° angles plus small offsets for some prayers.</source>
        <comment>Calculation method description</comment>
        <translation>Utilisée aux Émirats arabes unis : angles de 18,2° et petits décalages pour certaines prières.</translation>
    </message>
    <message>
        <source>Standard Fajr at 18° and a slightly earlier Isha at 17.5°.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr standard à 18° et Icha un peu plus précoce à 17,5°.</translation>
    </message>
    <message>
        <source>Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr à 18° et Icha 90 minutes après Maghreb, comme Umm al-Qura.</translation>
    </message>
    <message>
        <source>Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.</source>
        <comment>Calculation method description</comment>
        <translation>Utilisée à Singapour, en Malaisie et en Indonésie : Fajr précoce à 20° et Icha à 18°.</translation>
    </message>
    <message>
        <source>Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.</source>
        <comment>Calculation method description</comment>
        <translation>Fajr à 17,7°, Icha à 14° et Maghreb lorsque le soleil est 4,5° sous l’horizon.</translation>
    </message>
    <message>
        <source>An approximation of the Diyanet method; less accurate outside Turkey.</source>
        <comment>Calculation method description</comment>
        <translation>Une approximation de la méthode de la Diyanet ; moins précise hors de Turquie.</translation>
    </message>
    <message>
        <source>Matches muslim.uz&apos;s timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires de muslim.uz : Fajr et Icha à 15,5°, Maghreb 4 minutes après le coucher du soleil.</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: 15° angles, and 3 minutes of caution (5 north of 48°).</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires du Muftiyat : angles de 15° et 3 minutes de précaution (5 au nord du 48e parallèle).</translation>
    </message>
    <message>
        <source>Matches the Muftiyat&apos;s timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires du Muftiyat : Fajr à 18°, Icha à 16°, Maghreb 6 minutes après le coucher du soleil.</translation>
    </message>
    <message>
        <source>Matches JAKIM&apos;s e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires e-Solat de JAKIM : angles de 18° (depuis 2020) et 1 à 2 minutes de précaution.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Awqaf&apos;s timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires du ministère des Awqaf : angles de 18°, lever du soleil 7 minutes plus tôt, Maghreb 7 minutes plus tard.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Habous&apos; timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires du ministère des Habous : Fajr à 19°, Icha à 17°, Dhohr 5 et Maghreb 4 minutes plus tard.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires du ministère des Affaires religieuses : angles de 18°, Dhohr 7 et Maghreb 2 minutes plus tard.</translation>
    </message>
    <message>
        <source>Matches the Ministry of Religious Affairs&apos; timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after sunset.</source>
        <comment>Calculation method description</comment>
        <translation>Suit les horaires du ministère des Affaires religieuses : Fajr à 18°, Icha à 17°, Maghreb 3 minutes après le coucher du soleil.</translation>
    </message>
</context>
<context>
    <name>CalculationMethodPicker</name>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Worldwide</source>
        <comment>The group of methods used in many countries</comment>
        <translation>Internationales</translation>
    </message>
    <message>
        <source>By country</source>
        <comment>The group of methods that follow one country&apos;s authority</comment>
        <translation>Par pays</translation>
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
        <translation>Aujourd’hui, ici, le soleil fixe Fajr et Icha ; cette règle ne les change pas.</translation>
    </message>
    <message>
        <source>Today this rule sets %1 here.</source>
        <comment>%1: prayer names, e.g. Fajr and Isha</comment>
        <translation>Aujourd’hui, ici, cette règle fixe %1.</translation>
    </message>
    <message>
        <source>Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only the other days. To follow the calculation, turn the timetable off in Mosque.</source>
        <comment>%1: the timetable&apos;s name</comment>
        <translation>Les horaires de votre mosquée, %1, fixent les heures des jours qu’ils couvrent ; la méthode ci-dessous ne change donc que les autres jours. Pour suivre le calcul, désactivez les horaires dans Mosquée.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings section header</comment>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not get dark enough in summer.</source>
        <translation>La règle des hautes latitudes compte dans des régions comme le Royaume-Uni, le Canada et l’Europe du Nord, où le ciel peut ne pas devenir assez sombre en été.</translation>
    </message>
    <message>
        <source>Method</source>
        <comment>Calculation method picker</comment>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Méthode de l’Asr</translation>
    </message>
    <message>
        <source>High latitudes</source>
        <translation>Hautes latitudes</translation>
    </message>
    <message>
        <source>Recommended</source>
        <comment>Settings section header</comment>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Use recommended settings</source>
        <translation>Utiliser les réglages recommandés</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <comment>Settings section header</comment>
        <translation>Ajustements</translation>
    </message>
    <message>
        <source>Move a time a few minutes earlier or later to match your local mosque.</source>
        <translation>Avancez ou retardez une heure de quelques minutes pour l’accorder à votre mosquée.</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Réinitialiser les ajustements</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s prayer times</comment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Prayer times are calculated. Check with your local mosque.</source>
        <translation>Les horaires de prière sont calculés. Vérifiez-les auprès de votre mosquée.</translation>
    </message>
    <message>
        <source>For %1</source>
        <comment>Recommended settings for a country code</comment>
        <translation>Pour %1</translation>
    </message>
    <message>
        <source>For your location</source>
        <comment>Recommended settings</comment>
        <translation>Pour votre position</translation>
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
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Asr method picker</comment>
        <translation>Méthode de l’Asr</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Section header: today&apos;s prayer times</comment>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>CheckRow</name>
    <message>
        <source>OK</source>
        <comment>Accessibility value of a reminder check that passed</comment>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>Accessibility value of a reminder check that only informs</comment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <comment>Accessibility value of a reminder check that warns</comment>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Turn on</source>
        <comment>Button: open the app at login</comment>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Sound Settings…</source>
        <comment>Button: open the desktop&apos;s sound settings</comment>
        <translation>Réglages du son…</translation>
    </message>
</context>
<context>
    <name>CollapsedView</name>
    <message>
        <source>Suhoor</source>
        <comment>Notch ear: the Ramadan countdown to the end of suhoor</comment>
        <translation>Suhour</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Notch ear: the Ramadan countdown to iftar</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>No times</source>
        <comment>Notch ear: no prayer times can be computed</comment>
        <translation>Aucun horaire</translation>
    </message>
    <message>
        <source>Tasbih: %1, %2 of %3</source>
        <comment>Notch, for screen readers: the tasbih phrase and its count</comment>
        <translation>Tasbih : %1, %2 sur %3</translation>
    </message>
    <message>
        <source>Kestrivalon. Set location.</source>
        <comment>Notch, for screen readers, when no location is set</comment>
        <translation>Kestrivalon. Définir la position.</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <comment>Notch, for screen readers: a prayer and the time left in it</comment>
        <translation>L’heure de %1 se termine dans %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Le suhour se termine dans %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <comment>Notch, for screen readers: the Ramadan countdown</comment>
        <translation>Iftar dans %1</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>Notch, for screen readers: the next prayer and the time until it</comment>
        <translation>Prochaine prière : %1 dans %2</translation>
    </message>
    <message>
        <source>Kestrivalon. Prayer times unavailable.</source>
        <comment>Notch, for screen readers, when there are no times</comment>
        <translation>Kestrivalon. Horaires de prière indisponibles.</translation>
    </message>
    <message>
        <source>Set location</source>
        <comment>Notch ear: no location is set yet</comment>
        <translation>Définir la position</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>Notch, for screen readers: the running prayer is marked</comment>
        <translation>Priée</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Notch ear in the last minutes of an unmarked prayer, e.g. 9m left</comment>
        <translation>encore %1</translation>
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
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <comment>How far away a day is</comment>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday prayer times at a mosque, e.g. 13:00, 14:00 at My mosque</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Friday prayer</source>
        <translation>Prière du vendredi</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <translation>Jeûne surérogatoire</translation>
    </message>
    <message>
        <source>13–15 %1</source>
        <comment>The white days: the 13th to 15th of a Hijri month</comment>
        <translation>13–15 %1</translation>
    </message>
    <message>
        <source>depends on the moon</source>
        <translation>selon la lune</translation>
    </message>
    <message>
        <source>Nothing in the coming weeks.</source>
        <translation>Rien dans les semaines à venir.</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>À venir</translation>
    </message>
</context>
<context>
    <name>Content</name>
    <message>
        <source>Translation: %1 · %2</source>
        <translation>Traduction : %1 · %2</translation>
    </message>
    <message>
        <source>Translator&apos;s notes</source>
        <translation>Notes du traducteur</translation>
    </message>
    <message>
        <source>Morning &amp; evening</source>
        <translation>Matin et soir</translation>
    </message>
    <message>
        <source>After prayer</source>
        <translation>Après la prière</translation>
    </message>
    <message>
        <source>Before sleep</source>
        <translation>Avant de dormir</translation>
    </message>
    <message>
        <source>Everyday duas</source>
        <translation>Douas du quotidien</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>Anxious</source>
        <translation>Anxieux</translation>
    </message>
    <message>
        <source>Grateful</source>
        <translation>Reconnaissant</translation>
    </message>
    <message>
        <source>Lonely</source>
        <translation>Seul</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>En colère</translation>
    </message>
    <message>
        <source>Hopeful</source>
        <translation>Plein d’espoir</translation>
    </message>
    <message>
        <source>Guilty</source>
        <translation>Coupable</translation>
    </message>
    <message>
        <source>Overwhelmed</source>
        <translation>Submergé</translation>
    </message>
    <message>
        <source>Afraid</source>
        <translation>Effrayé</translation>
    </message>
    <message>
        <source>Impatient</source>
        <translation>Impatient</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Tired</source>
        <translation>Fatigué</translation>
    </message>
    <message>
        <source>Happy</source>
        <translation>Heureux</translation>
    </message>
    <message>
        <source>Envious</source>
        <translation>Jaloux</translation>
    </message>
    <message>
        <source>Doubting</source>
        <translation>Dans le doute</translation>
    </message>
    <message>
        <source>Grieving</source>
        <translation>En deuil</translation>
    </message>
    <message>
        <source>Unwell</source>
        <translation>Malade</translation>
    </message>
    <message>
        <source>Worried about money</source>
        <translation>Soucis d’argent</translation>
    </message>
    <message>
        <source>Hurt by others</source>
        <translation>Blessé par les autres</translation>
    </message>
    <message>
        <source>When your heart feels heavy</source>
        <translation>Quand vous avez le cœur lourd</translation>
    </message>
    <message>
        <source>When worry won&apos;t let go</source>
        <translation>Quand l’inquiétude ne vous lâche pas</translation>
    </message>
    <message>
        <source>Counting your blessings</source>
        <translation>En comptant vos bienfaits</translation>
    </message>
    <message>
        <source>When you feel alone</source>
        <translation>Quand la solitude vous pèse</translation>
    </message>
    <message>
        <source>When anger rises</source>
        <translation>Quand la colère monte</translation>
    </message>
    <message>
        <source>Hoping in Allah&apos;s mercy</source>
        <translation>Espérer en la miséricorde d’Allah</translation>
    </message>
    <message>
        <source>When you regret what you did</source>
        <translation>Quand vous regrettez ce que vous avez fait</translation>
    </message>
    <message>
        <source>When everything feels like too much</source>
        <translation>Quand tout devient trop lourd</translation>
    </message>
    <message>
        <source>When fear takes hold</source>
        <translation>Quand la peur vous saisit</translation>
    </message>
    <message>
        <source>When waiting is hard</source>
        <translation>Quand l’attente est difficile</translation>
    </message>
    <message>
        <source>When you don&apos;t know which way to go</source>
        <translation>Quand vous ne savez plus quel chemin prendre</translation>
    </message>
    <message>
        <source>When you are worn out</source>
        <translation>Quand vous êtes à bout de forces</translation>
    </message>
    <message>
        <source>When your heart is glad</source>
        <translation>Quand votre cœur est en joie</translation>
    </message>
    <message>
        <source>When you compare yourself with others</source>
        <translation>Quand vous vous comparez aux autres</translation>
    </message>
    <message>
        <source>When your faith feels weak</source>
        <translation>Quand votre foi semble faiblir</translation>
    </message>
    <message>
        <source>When you have lost someone</source>
        <translation>Quand vous avez perdu un proche</translation>
    </message>
    <message>
        <source>When you are ill or in pain</source>
        <translation>Quand vous êtes malade ou que vous souffrez</translation>
    </message>
    <message>
        <source>When provision feels tight</source>
        <translation>Quand la subsistance se fait rare</translation>
    </message>
    <message>
        <source>When someone has wronged you</source>
        <translation>Quand quelqu’un vous a fait du tort</translation>
    </message>
    <message>
        <source>Al-Ikhlas, Al-Falaq and An-Nas</source>
        <translation>Al-Ikhlas, Al-Falaq et An-Nas</translation>
    </message>
    <message>
        <source>The best way of asking forgiveness</source>
        <translation>La meilleure façon de demander pardon</translation>
    </message>
    <message>
        <source>In the name of Allah, with whose name nothing can harm</source>
        <translation>Au nom d’Allah, avec le nom duquel rien ne peut nuire</translation>
    </message>
    <message>
        <source>Glory be to Allah and praise be to Him</source>
        <translation>Gloire à Allah et louange à Lui</translation>
    </message>
    <message>
        <source>None has the right to be worshipped but Allah alone</source>
        <translation>Nul ne mérite d’être adoré en dehors d’Allah, Seul</translation>
    </message>
    <message>
        <source>Refuge in the perfect words of Allah</source>
        <translation>Se réfugier dans les paroles parfaites d’Allah</translation>
    </message>
    <message>
        <source>Asking Allah&apos;s forgiveness</source>
        <translation>Demander pardon à Allah</translation>
    </message>
    <message>
        <source>Forgiveness and peace after the salam</source>
        <translation>Pardon et paix après le salam</translation>
    </message>
    <message>
        <source>None can withhold what You give</source>
        <translation>Nul ne peut retenir ce que Tu donnes</translation>
    </message>
    <message>
        <source>SubhanAllah, Alhamdulillah, Allahu Akbar</source>
        <translation>SubhanAllah, Alhamdulillah, Allahu Akbar</translation>
    </message>
    <message>
        <source>Ayat al-Kursi</source>
        <translation>Le verset du Trône</translation>
    </message>
    <message>
        <source>The last two verses of Al-Baqarah</source>
        <translation>Les deux derniers versets d’Al-Baqara</translation>
    </message>
    <message>
        <source>I have submitted myself to You</source>
        <translation>J’ai soumis mon âme à Toi</translation>
    </message>
    <message>
        <source>In Your name I die and I live</source>
        <translation>En Ton nom je meurs et je vis</translation>
    </message>
    <message>
        <source>On waking up</source>
        <translation>Au réveil</translation>
    </message>
    <message>
        <source>Before eating</source>
        <translation>Avant de manger</translation>
    </message>
    <message>
        <source>Leaving home</source>
        <translation>En quittant la maison</translation>
    </message>
    <message>
        <source>Entering the toilet</source>
        <translation>En entrant aux toilettes</translation>
    </message>
    <message>
        <source>Entering the mosque</source>
        <translation>En entrant à la mosquée</translation>
    </message>
    <message>
        <source>Leaving the mosque</source>
        <translation>En sortant de la mosquée</translation>
    </message>
    <message>
        <source>When sneezing</source>
        <translation>En éternuant</translation>
    </message>
    <message>
        <source>In distress</source>
        <translation>Dans la détresse</translation>
    </message>
    <message>
        <source>Refuge from worry and grief</source>
        <translation>Se réfugier contre le souci et la tristesse</translation>
    </message>
    <message>
        <source>Istikhara: asking Allah to choose</source>
        <translation>Istikhara : demander à Allah de choisir</translation>
    </message>
    <message>
        <source>Fasting is prescribed for you</source>
        <translation>Le jeûne vous a été prescrit</translation>
    </message>
    <message>
        <source>I am near</source>
        <translation>Je suis proche</translation>
    </message>
    <message>
        <source>Surah Al-Qadr</source>
        <translation>Sourate Al-Qadr</translation>
    </message>
    <message>
        <source>The supplication for Laylat al-Qadr</source>
        <translation>L’invocation de Laylat al-Qadr</translation>
    </message>
    <message>
        <source>On breaking the fast</source>
        <translation>À la rupture du jeûne</translation>
    </message>
    <message>
        <source>Take the suhoor meal</source>
        <translation>Prenez le repas du suhour</translation>
    </message>
    <message>
        <source>Three times in the morning and three times in the evening</source>
        <translation>Trois fois le matin et trois fois le soir</translation>
    </message>
    <message>
        <source>In the morning and in the evening</source>
        <translation>Le matin et le soir</translation>
    </message>
    <message>
        <source>A hundred times in the morning and a hundred times in the evening</source>
        <translation>Cent fois le matin et cent fois le soir</translation>
    </message>
    <message>
        <source>A hundred times in the day</source>
        <translation>Cent fois dans la journée</translation>
    </message>
    <message>
        <source>In the evening</source>
        <translation>Le soir</translation>
    </message>
    <message>
        <source>Right after the salam of an obligatory prayer</source>
        <translation>Juste après le salam d’une prière obligatoire</translation>
    </message>
    <message>
        <source>After each obligatory prayer</source>
        <translation>Après chaque prière obligatoire</translation>
    </message>
    <message>
        <source>33, 33 and 34 times after each obligatory prayer</source>
        <translation>33, 33 et 34 fois après chaque prière obligatoire</translation>
    </message>
    <message>
        <source>When going to bed</source>
        <translation>Au coucher</translation>
    </message>
    <message>
        <source>At night</source>
        <translation>La nuit</translation>
    </message>
    <message>
        <source>In bed: blow into the cupped hands, recite, and wipe over the body, three times</source>
        <translation>Au lit : souffler dans les mains jointes en coupe, réciter, puis les passer sur le corps, trois fois</translation>
    </message>
    <message>
        <source>33, 33 and 34 times when going to bed</source>
        <translation>33, 33 et 34 fois au coucher</translation>
    </message>
    <message>
        <source>After wudu, lying on the right side, as the last words before sleep</source>
        <translation>Après les ablutions, en s’allongeant sur le côté droit, comme dernières paroles avant de dormir</translation>
    </message>
    <message>
        <source>When lying down to sleep</source>
        <translation>En s’allongeant pour dormir</translation>
    </message>
    <message>
        <source>When waking up</source>
        <translation>En se réveillant</translation>
    </message>
    <message>
        <source>Before a meal</source>
        <translation>Avant un repas</translation>
    </message>
    <message>
        <source>When going out of the house</source>
        <translation>En sortant de la maison</translation>
    </message>
    <message>
        <source>Before entering</source>
        <translation>Avant d’entrer</translation>
    </message>
    <message>
        <source>When entering the mosque</source>
        <translation>En entrant dans la mosquée</translation>
    </message>
    <message>
        <source>When leaving the mosque</source>
        <translation>En quittant la mosquée</translation>
    </message>
    <message>
        <source>After a sneeze, and in reply</source>
        <translation>Après un éternuement, et en réponse</translation>
    </message>
    <message>
        <source>At a time of distress</source>
        <translation>En temps de détresse</translation>
    </message>
    <message>
        <source>When worried or sad</source>
        <translation>En cas de souci ou de tristesse</translation>
    </message>
    <message>
        <source>Before a decision, after two rak&apos;ahs of voluntary prayer</source>
        <translation>Avant une décision, après deux rak’as de prière surérogatoire</translation>
    </message>
    <message>
        <source>In the last ten nights</source>
        <translation>Durant les dix dernières nuits</translation>
    </message>
    <message>
        <source>After breaking the fast</source>
        <translation>Après la rupture du jeûne</translation>
    </message>
    <message>
        <source>Before dawn</source>
        <translation>Avant l’aube</translation>
    </message>
    <message>
        <source>The supplication of Yunus in the belly of the whale</source>
        <translation>L’invocation de Younous dans le ventre de la baleine</translation>
    </message>
    <message>
        <source>The supplication of Moses: expand my chest</source>
        <translation>L’invocation de Moïse : élargis-moi ma poitrine</translation>
    </message>
    <message>
        <source>The supplication of Solomon for gratitude</source>
        <translation>L’invocation de Salomon pour la gratitude</translation>
    </message>
    <message>
        <source>The supplication of Zechariah: do not leave me alone</source>
        <translation>L’invocation de Zacharie : ne me laisse pas seul</translation>
    </message>
    <message>
        <source>Seeking refuge from the incitements of the devils</source>
        <translation>Se réfugier contre les incitations des diables</translation>
    </message>
    <message>
        <source>Good in this world and in the Hereafter</source>
        <translation>Le bien ici-bas et dans l’au-delà</translation>
    </message>
    <message>
        <source>The supplication of Adam and Eve for forgiveness</source>
        <translation>L’invocation d’Adam et Ève pour le pardon</translation>
    </message>
    <message>
        <source>The supplication of Talut&apos;s army facing Goliath: pour patience upon us</source>
        <translation>L’invocation de l’armée de Talut face à Goliath : déverse sur nous l’endurance</translation>
    </message>
    <message>
        <source>Allah is sufficient for me</source>
        <translation>Allah me suffit</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s magicians after they believed: pour patience upon us</source>
        <translation>L’invocation des magiciens de Pharaon après avoir cru : déverse sur nous l’endurance</translation>
    </message>
    <message>
        <source>The supplication of the youths of the cave for right guidance</source>
        <translation>L’invocation des jeunes gens de la caverne pour la droiture</translation>
    </message>
    <message>
        <source>Our Lord, do not burden us beyond what we can bear</source>
        <translation>Notre Seigneur, ne nous charge pas de ce que nous ne pouvons supporter</translation>
    </message>
    <message>
        <source>Put no resentment in our hearts</source>
        <translation>Ne mets dans nos cœurs aucune rancœur</translation>
    </message>
    <message>
        <source>Let not our hearts deviate</source>
        <translation>Ne laisse pas dévier nos cœurs</translation>
    </message>
    <message>
        <source>When afflicted: to Allah we belong and to Him we return</source>
        <translation>Dans l’épreuve : nous sommes à Allah et c’est vers Lui que nous retournerons</translation>
    </message>
    <message>
        <source>The supplication of Job in his affliction</source>
        <translation>L’invocation de Job dans son épreuve</translation>
    </message>
    <message>
        <source>The supplication of Moses: I am in need of any good You send</source>
        <translation>L’invocation de Moïse : j’ai grand besoin du bien que Tu feras descendre vers moi</translation>
    </message>
    <message>
        <source>The supplication of Pharaoh&apos;s wife</source>
        <translation>L’invocation de la femme de Pharaon</translation>
    </message>
    <message>
        <source>Sunan Abi Dawud</source>
        <translation>Sunan Abi Dawud</translation>
    </message>
    <message>
        <source>Sahih al-Bukhari</source>
        <translation>Sahih al-Bukhari</translation>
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
        <translation>Jami’ at-Tirmidhi</translation>
    </message>
    <message>
        <source>Sunan Ibn Majah</source>
        <translation>Sunan Ibn Maja</translation>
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
        <translation>maintenant</translation>
    </message>
    <message>
        <source>&lt;1m</source>
        <comment>Countdown: less than a minute, very short</comment>
        <translation>&lt;1 min</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <comment>Countdown, spoken</comment>
        <translation>moins d’une minute</translation>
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
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken: number of minutes</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 2 hours): number of hours</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <comment>Countdown, spoken, after &quot;in&quot; (Fajr in 5 minutes): number of minutes</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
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
        <translation>Gloire à Allah</translation>
    </message>
    <message>
        <source>All praise is for Allah</source>
        <comment>Meaning of Alhamdulillah</comment>
        <translation>Louange à Allah</translation>
    </message>
    <message>
        <source>Allah is the Greatest</source>
        <comment>Meaning of Allahu Akbar</comment>
        <translation>Allah est le plus grand</translation>
    </message>
    <message>
        <source>I seek Allah&apos;s forgiveness</source>
        <comment>Meaning of Astaghfirullah</comment>
        <translation>Je demande pardon à Allah</translation>
    </message>
</context>
<context>
    <name>DisplayPreference</name>
    <message>
        <source>Built-in display</source>
        <comment>Which display shows the notch</comment>
        <translation>Écran intégré</translation>
    </message>
    <message>
        <source>Main display</source>
        <comment>Which display shows the notch</comment>
        <translation>Écran principal</translation>
    </message>
    <message>
        <source>Follow the active display</source>
        <comment>Which display shows the notch</comment>
        <translation>Suivre l’écran actif</translation>
    </message>
</context>
<context>
    <name>EachPrayerSection</name>
    <message>
        <source>Silent pulse</source>
        <comment>A reminder without sound</comment>
        <translation>Pulsation silencieuse</translation>
    </message>
    <message>
        <source>Tones</source>
        <comment>Group of alert tones in a sound picker</comment>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Jouer le son</translation>
    </message>
    <message>
        <source>Play the sound at %1</source>
        <translation>Jouer le son à %1</translation>
    </message>
    <message>
        <source>Only at the time</source>
        <comment>Reminder before a prayer: none, only the alert at its time</comment>
        <translation>Seulement à l’heure</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Reminder before a prayer; min is minutes</comment>
        <translation>%1 min avant</translation>
    </message>
    <message>
        <source>Each prayer</source>
        <comment>Settings section header</comment>
        <translation>Chaque prière</translation>
    </message>
    <message>
        <source>A reminder before, a sound at the time</source>
        <translation>Un rappel avant, un son à l’heure</translation>
    </message>
    <message>
        <source>All prayers</source>
        <translation>Toutes les prières</translation>
    </message>
    <message>
        <source>Sound for all prayers</source>
        <translation>Son pour toutes les prières</translation>
    </message>
    <message>
        <source>Different sounds</source>
        <comment>Prayers have different sounds</comment>
        <translation>Sons différents</translation>
    </message>
    <message>
        <source>Reminder before %1</source>
        <translation>Rappel avant %1</translation>
    </message>
    <message>
        <source>Sound at %1</source>
        <translation>Son à %1</translation>
    </message>
    <message>
        <source>No reminder</source>
        <comment>This prayer is not reminded</comment>
        <translation>Aucun rappel</translation>
    </message>
</context>
<context>
    <name>EarCountdown</name>
    <message>
        <source>in %1</source>
        <comment>Notch ear: the time until the next prayer, e.g. in 23m or in 23 minutes</comment>
        <translation>dans %1</translation>
    </message>
</context>
<context>
    <name>EscHint</name>
    <message>
        <source>esc</source>
        <comment>Pause screen: the Escape key&apos;s cap</comment>
        <translation>échap</translation>
    </message>
    <message>
        <source>always closes this screen</source>
        <comment>Pause screen: beside the esc key cap</comment>
        <translation>ferme toujours cet écran</translation>
    </message>
    <message>
        <source>Escape always closes this screen</source>
        <translation>Échap ferme toujours cet écran</translation>
    </message>
</context>
<context>
    <name>ExpandedPanel</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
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
        <translation>Ouvrir l’app</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Les horaires de prière ne peuvent pas être calculés pour ce lieu aujourd’hui. Essayez une autre règle des hautes latitudes dans les Réglages.</translation>
    </message>
    <message>
        <source>Prayed</source>
        <comment>A marked prayer&apos;s column</comment>
        <translation>Priée</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>The update information could not be verified.</source>
        <translation>Les informations de mise à jour n’ont pas pu être vérifiées.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The update server took too long to answer.</source>
        <translation>Le serveur de mise à jour a mis trop de temps à répondre.</translation>
    </message>
    <message>
        <source>This installation cannot reach the network: a part of it is missing.</source>
        <translation>Cette installation ne peut pas accéder au réseau : il lui manque une partie.</translation>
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
        <translation>Contexte</translation>
    </message>
    <message>
        <source>How do you feel?</source>
        <translation>Comment vous sentez-vous ?</translation>
    </message>
    <message>
        <source>Choose a feeling and read verses about it, in a fixed order.</source>
        <translation>Choisissez une émotion et lisez des versets qui en parlent, dans un ordre fixe.</translation>
    </message>
    <message>
        <source>Verses couldn&apos;t load</source>
        <translation>Impossible de charger les versets</translation>
    </message>
    <message>
        <source>Or say it in your words, e.g. “worried about exams”</source>
        <translation>Ou dites-le avec vos mots, par ex. « inquiet pour mes examens »</translation>
    </message>
    <message>
        <source>No feeling matched these words. Choose one below.</source>
        <translation>Aucune émotion ne correspond à ces mots. Choisissez-en une ci-dessous.</translation>
    </message>
    <message>
        <source>Closest</source>
        <translation>Les plus proches</translation>
    </message>
    <message>
        <source>Choose how you feel above. The verses come one at a time, so you can read slowly.</source>
        <translation>Choisissez ci-dessus ce que vous ressentez. Les versets viennent un par un, pour que vous puissiez lire lentement.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Verset suivant</translation>
    </message>
    <message>
        <source>Read in context</source>
        <translation>Lire dans son contexte</translation>
    </message>
    <message>
        <source>Opens the passage on %1</source>
        <translation>Ouvre le passage sur %1</translation>
    </message>
    <message>
        <source>There are no verses for this feeling yet.</source>
        <translation>Il n’y a pas encore de versets pour cette émotion.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>The passage shown of the feeling&apos;s passages</comment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>In this set</source>
        <translation>Dans cette série</translation>
    </message>
    <message>
        <source>A dua</source>
        <translation>Une doua</translation>
    </message>
</context>
<context>
    <name>FridayNote</name>
    <message>
        <source>Ghusl</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 877)</comment>
        <translation>Ghousl</translation>
    </message>
    <message>
        <source>Bukhari 877</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 877</comment>
        <translation>Bukhari 877</translation>
    </message>
    <message>
        <source>Your best clothes and perfume</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Abu Dawud 343)</comment>
        <translation>Vos plus beaux habits et du parfum</translation>
    </message>
    <message>
        <source>Abu Dawud 343</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 343</comment>
        <translation>Abu Dawud 343</translation>
    </message>
    <message>
        <source>Go to the mosque early</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 881)</comment>
        <translation>Aller tôt à la mosquée</translation>
    </message>
    <message>
        <source>Bukhari 881</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 881</comment>
        <translation>Bukhari 881</translation>
    </message>
    <message>
        <source>Listen to the khutbah in silence</source>
        <comment>Friday note in the notch: a sunnah of Jumu&apos;ah (Bukhari 883)</comment>
        <translation>Écouter la khoutba en silence</translation>
    </message>
    <message>
        <source>Bukhari 883</source>
        <comment>Hadith source: Sahih al-Bukhari, hadith 883</comment>
        <translation>Bukhari 883</translation>
    </message>
    <message>
        <source>Read Surah al-Kahf</source>
        <comment>Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)</comment>
        <translation>Lire la sourate al-Kahf</translation>
    </message>
    <message>
        <source>Mishkat 2175</source>
        <comment>Hadith source: Mishkat al-Masabih, hadith 2175</comment>
        <translation>Mishkat 2175</translation>
    </message>
    <message>
        <source>Send much salawat on the Prophet</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)</comment>
        <translation>Prier abondamment sur le Prophète</translation>
    </message>
    <message>
        <source>Abu Dawud 1047</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1047</comment>
        <translation>Abu Dawud 1047</translation>
    </message>
    <message>
        <source>Make dua in the last hour after Asr</source>
        <comment>Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)</comment>
        <translation>Faire des douas dans la dernière heure après l’Asr</translation>
    </message>
    <message>
        <source>Abu Dawud 1048</source>
        <comment>Hadith source: Sunan Abi Dawud, hadith 1048</comment>
        <translation>Abu Dawud 1048</translation>
    </message>
    <message>
        <source>Today is Jumu&apos;ah</source>
        <comment>Friday note in the notch, in the morning</comment>
        <translation>Aujourd’hui, c’est Joumou‘a</translation>
    </message>
    <message>
        <source>Getting ready for Jumu&apos;ah</source>
        <comment>Friday note in the notch, before the Friday prayer</comment>
        <translation>Se préparer pour Joumou‘a</translation>
    </message>
    <message>
        <source>The last hour of Friday</source>
        <comment>Friday note in the notch, the last hour before Maghrib</comment>
        <translation>La dernière heure du vendredi</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer&apos;s name, then the time)</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Jumu&apos;ah at %1</source>
        <comment>Friday note: when the Friday prayer starts, e.g. Jumu&apos;ah at 12:31</comment>
        <translation>Joumou‘a à %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>Friday note: time left, e.g. in 4h 10m</comment>
        <translation>dans %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPane</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Same as the system</source>
        <comment>Language picker: follow the desktop&apos;s languages</comment>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>The new language shows after a restart.</source>
        <translation>La nouvelle langue s’affiche après un redémarrage.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Can&apos;t be set up for this copy of the app</source>
        <comment>Open at login: the program&apos;s path cannot be started at login</comment>
        <translation>Impossible à configurer pour cette copie de l’app</translation>
    </message>
    <message>
        <source>Could not change this setting: %1</source>
        <translation>Impossible de modifier ce réglage : %1</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Tasbih keys: none</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Another app already uses %1. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T</comment>
        <translation>Une autre app utilise déjà %1. Choisissez d’autres touches.</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <comment>Settings section header</comment>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The keys count one tasbih bead while you work in another app. With no tasbih running, the first press opens the after-salah tasbih in the notch.</source>
        <translation>Les touches comptent un grain de tasbih pendant que vous travaillez dans une autre app. Si aucun tasbih n’est en cours, la première pression ouvre le tasbih d’après la prière dans l’encoche.</translation>
    </message>
    <message>
        <source>Count from any app</source>
        <translation>Compter depuis n’importe quelle app</translation>
    </message>
    <message>
        <source>App</source>
        <comment>Settings section header</comment>
        <translation>Application</translation>
    </message>
    <message>
        <source>Run setup again…</source>
        <translation>Relancer la configuration…</translation>
    </message>
    <message>
        <source>Global keyboard shortcuts aren&apos;t available on this desktop.</source>
        <comment>Under a Wayland session a program cannot listen to keys pressed in other apps</comment>
        <translation>Les raccourcis clavier globaux ne sont pas disponibles sur ce bureau.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be set up on this desktop. Choose other keys.</source>
        <comment>%1: keys such as Ctrl+Alt+T; the keyboard lacks a key or the display server refused them</comment>
        <translation>Impossible de configurer %1 sur ce bureau. Choisissez d’autres touches.</translation>
    </message>
</context>
<context>
    <name>GeocluePositionSource</name>
    <message>
        <source>the location service stopped</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>le service de localisation s’est arrêté</translation>
    </message>
    <message>
        <source>no position came in time</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>aucune position n’est arrivée à temps</translation>
    </message>
    <message>
        <source>the location service reported an error</source>
        <comment>Reason inside &apos;Could not get your location (%1)&apos;</comment>
        <translation>le service de localisation a signalé une erreur</translation>
    </message>
</context>
<context>
    <name>HighLatitudeOption</name>
    <message>
        <source>Automatic</source>
        <comment>High-latitude rule</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Middle of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Milieu de la nuit</translation>
    </message>
    <message>
        <source>Seventh of the night</source>
        <comment>High-latitude rule</comment>
        <translation>Septième de la nuit</translation>
    </message>
    <message>
        <source>Twilight angle</source>
        <comment>High-latitude rule</comment>
        <translation>Angle du crépuscule</translation>
    </message>
</context>
<context>
    <name>HijriDate</name>
    <message>
        <source>%1 %2 %3 AH</source>
        <comment>Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH</comment>
        <translation>%1 %2 %3 de l’Hégire</translation>
    </message>
</context>
<context>
    <name>HijriSettingsPane</name>
    <message>
        <source>0 days</source>
        <comment>Hijri day offset of zero</comment>
        <translation>0 jour</translation>
    </message>
    <message>
        <source>+%1 days</source>
        <comment>Hijri day offset later</comment>
        <translation>+%1 jours</translation>
    </message>
    <message>
        <source>−%1 days</source>
        <comment>Hijri day offset earlier, with the minus sign</comment>
        <translation>−%1 jours</translation>
    </message>
    <message>
        <source>At Fajr</source>
        <comment>Suhoor ends at Fajr</comment>
        <translation>À Fajr</translation>
    </message>
    <message>
        <source>%1 min before Fajr</source>
        <comment>Suhoor ends this many minutes before Fajr</comment>
        <translation>%1 min avant Fajr</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No suhoor reminder</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1 min before</source>
        <comment>Suhoor reminder before the end of suhoor</comment>
        <translation>%1 min avant</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <comment>Settings section header</comment>
        <translation>Date de l’Hégire</translation>
    </message>
    <message>
        <source>The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to match it.</source>
        <translation>La date suit le calendrier Umm al-Qura. L’observation locale de la lune peut différer d’un jour ou deux ; utilisez le décalage pour vous y accorder.</translation>
    </message>
    <message>
        <source>Day offset</source>
        <translation>Décalage en jours</translation>
    </message>
    <message>
        <source>New Hijri day starts at Maghrib</source>
        <translation>Le nouveau jour de l’Hégire commence au Maghreb</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Today&apos;s Hijri date</comment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <comment>Settings section header</comment>
        <translation>Mois du Ramadan</translation>
    </message>
    <message>
        <source>In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan adhkar.</source>
        <translation>Pendant le Ramadan, l’encoche décompte le temps jusqu’à l’iftar dans la journée et jusqu’à la fin du suhour la nuit. « Automatique » suit la date de l’Hégire ci-dessus, donc le décalage déplace aussi le premier jour du Ramadan. Demandez à votre mosquée quand le suhour se termine. La note des dix dernières nuits arrive discrètement après Icha et ouvre les adhkar du Ramadan.</translation>
    </message>
    <message>
        <source>Ramadan mode</source>
        <translation>Mode Ramadan</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <translation>Fin du suhour</translation>
    </message>
    <message>
        <source>Suhoor reminder</source>
        <translation>Rappel du suhour</translation>
    </message>
    <message>
        <source>A note in the last ten nights</source>
        <translation>Une note pendant les dix dernières nuits</translation>
    </message>
    <message>
        <source>Suhoor ends</source>
        <comment>The next Ramadan moment: the end of suhoor</comment>
        <translation>Fin du suhour</translation>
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
        <translation>Joumou‘a</translation>
    </message>
    <message>
        <source>Monday fast</source>
        <comment>Sunnah fast on Monday</comment>
        <translation>Jeûne du lundi</translation>
    </message>
    <message>
        <source>Thursday fast</source>
        <comment>Sunnah fast on Thursday</comment>
        <translation>Jeûne du jeudi</translation>
    </message>
    <message>
        <source>White days begin</source>
        <comment>Ayyam al-Bid, the 13th–15th of the Hijri month</comment>
        <translation>Début des jours blancs</translation>
    </message>
    <message>
        <source>Ramadan %1</source>
        <comment>Start of Ramadan; the value is the Hijri year</comment>
        <translation>Ramadan %1</translation>
    </message>
    <message>
        <source>Eid al-Fitr</source>
        <comment>Islamic holiday</comment>
        <translation>Aïd al-Fitr</translation>
    </message>
    <message>
        <source>Day of Arafah</source>
        <comment>Islamic day</comment>
        <translation>Jour d’Arafat</translation>
    </message>
    <message>
        <source>Eid al-Adha</source>
        <comment>Islamic holiday</comment>
        <translation>Aïd al-Adha</translation>
    </message>
    <message>
        <source>Islamic New Year %1</source>
        <comment>1 Muharram; the value is the Hijri year</comment>
        <translation>Nouvel an de l’Hégire %1</translation>
    </message>
    <message>
        <source>Ashura</source>
        <comment>10 Muharram</comment>
        <translation>Achoura</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>The program&apos;s location cannot be written into an autostart entry.</source>
        <comment>Shown after &quot;Could not change this setting: &quot; when the program&apos;s path holds control characters or is not valid UTF-8.</comment>
        <translation>L’emplacement du programme ne peut pas être inscrit dans une entrée de démarrage automatique.</translation>
    </message>
</context>
<context>
    <name>LevelHUDView</name>
    <message>
        <source>Brightness</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Volume muted</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Notch level display: what the bar shows</comment>
        <translation>Volume sonore</translation>
    </message>
</context>
<context>
    <name>LocationServiceError</name>
    <message>
        <source>Could not get your location (%1). Enter your city or coordinates manually.</source>
        <comment>Shown when finding the current location failed; %1 is the reason</comment>
        <translation>Impossible de déterminer votre position (%1). Saisissez votre ville ou vos coordonnées manuellement.</translation>
    </message>
    <message>
        <source>Location access is off. Turn on location services in your desktop&apos;s privacy settings, or enter your city manually.</source>
        <comment>Shown when the desktop&apos;s location service is off, refused or missing</comment>
        <translation>L’accès à la position est désactivé. Activez les services de localisation dans les paramètres de confidentialité de votre bureau, ou saisissez votre ville manuellement.</translation>
    </message>
    <message>
        <source>Could not get your location. Enter your city or coordinates manually.</source>
        <comment>Shown when no position arrived in time</comment>
        <translation>Impossible de déterminer votre position. Saisissez votre ville ou vos coordonnées manuellement.</translation>
    </message>
    <message>
        <source>No place found. Check the spelling or enter the coordinates manually.</source>
        <comment>Shown when no place matches the typed text</comment>
        <translation>Aucun lieu trouvé. Vérifiez l’orthographe ou saisissez les coordonnées manuellement.</translation>
    </message>
    <message>
        <source>Please wait, a location request is already running.</source>
        <comment>Shown when the current location is asked for twice</comment>
        <translation>Veuillez patienter, une demande de position est déjà en cours.</translation>
    </message>
</context>
<context>
    <name>LocationSettingsPane</name>
    <message>
        <source>Use my current location</source>
        <translation>Utiliser ma position actuelle</translation>
    </message>
    <message>
        <source>Getting your location…</source>
        <translation>Recherche de votre position…</translation>
    </message>
    <message>
        <source>Location set to %1.</source>
        <comment>%1: the place&apos;s name</comment>
        <translation>Position définie sur %1.</translation>
    </message>
    <message>
        <source>Choose a time zone.</source>
        <translation>Choisissez un fuseau horaire.</translation>
    </message>
    <message>
        <source>The country code has two letters, e.g. GB, US or UZ.</source>
        <translation>Le code pays comporte deux lettres, par ex. GB, US ou UZ.</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>Settings section header</comment>
        <translation>Position actuelle</translation>
    </message>
    <message>
        <source>Find automatically</source>
        <comment>Settings section header</comment>
        <translation>Trouver automatiquement</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>L’autorisation de localisation est facultative. La recherche de villes et les noms de lieux utilisent une liste de lieux sur cet ordinateur ; rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Enter manually</source>
        <comment>Settings section header</comment>
        <translation>Saisir manuellement</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Place name field</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>e.g. London, United Kingdom</source>
        <translation>par ex. Londres, Royaume-Uni</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>e.g. 51.5074</source>
        <translation>par ex. 51,5074</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>e.g. -0.1278</source>
        <translation>par ex. -0,1278</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Code pays</translation>
    </message>
    <message>
        <source>optional, e.g. GB</source>
        <translation>facultatif, par ex. GB</translation>
    </message>
    <message>
        <source>Save location</source>
        <translation>Enregistrer la position</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Aucune position pour l’instant. Les horaires de prière ont besoin de votre position.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Location saved.</source>
        <translation>Position enregistrée.</translation>
    </message>
    <message>
        <source>Latitude must be a number from −90 to 90.</source>
        <translation>La latitude doit être un nombre de −90 à 90.</translation>
    </message>
    <message>
        <source>Longitude must be a number from −180 to 180.</source>
        <translation>La longitude doit être un nombre de −180 à 180.</translation>
    </message>
    <message>
        <source>Latitude is −90…90 (north is positive). Longitude is −180…180 (east is positive).</source>
        <translation>Latitude : −90…90 (positive au nord). Longitude : −180…180 (positive à l’est).</translation>
    </message>
</context>
<context>
    <name>LocationStep</name>
    <message>
        <source>%1 in %2</source>
        <comment>%1: the next prayer, %2: the time left, spoken</comment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>No location yet. Prayer times need your location.</source>
        <translation>Aucune position pour l’instant. Les horaires de prière ont besoin de votre position.</translation>
    </message>
    <message>
        <source>Location permission is optional. City search and place names use a list of places on this computer; nothing is sent.</source>
        <translation>L’autorisation de localisation est facultative. La recherche de villes et les noms de lieux utilisent une liste de lieux sur cet ordinateur ; rien n’est envoyé.</translation>
    </message>
</context>
<context>
    <name>MarkPopUp</name>
    <message>
        <source>On time</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>À l’heure</translation>
    </message>
    <message>
        <source>Late</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Made up</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Rattrapée</translation>
    </message>
    <message>
        <source>Excused</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Excusée</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <comment>Prayer tracker mark, short</comment>
        <translation>Pas priée</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Aucune marque</translation>
    </message>
</context>
<context>
    <name>MosqueSettingsPane</name>
    <message>
        <source>Mosque timetable</source>
        <comment>Settings section header</comment>
        <translation>Horaires de la mosquée</translation>
    </message>
    <message>
        <source>A CSV file with one row per day and these columns: Date, Fajr, Sunrise (optional), Dhuhr, Asr, Maghrib, Isha. Iqamah columns such as &quot;Fajr Iqamah&quot; or &quot;Zuhr Jamaat&quot; and a &quot;Jumuah&quot; column are read too. Dates like 2026-11-19 or 19/11/2026; times like 05:53, 1:00 or 5:05 PM. In a spreadsheet, save or export the sheet as CSV.</source>
        <translation>Un fichier CSV avec une ligne par jour et ces colonnes : Date, Fajr, Sunrise (facultative), Dhuhr, Asr, Maghrib, Isha. Les colonnes d’iqama comme « Fajr Iqamah » ou « Zuhr Jamaat » et une colonne « Jumuah » sont lues aussi. Des dates comme 2026-11-19 ou 19/11/2026 ; des heures comme 05:53, 1:00 ou 5:05 PM. Dans un tableur, enregistrez ou exportez la feuille au format CSV.</translation>
    </message>
    <message>
        <source>Pray with your community: import your mosque&apos;s timetable, and the notch and reminders follow its times.</source>
        <translation>Priez avec votre communauté : importez les horaires de votre mosquée, et l’encoche et les rappels suivent ses heures.</translation>
    </message>
    <message>
        <source>Import CSV file…</source>
        <translation>Importer un fichier CSV…</translation>
    </message>
    <message>
        <source>Paste table</source>
        <translation>Coller un tableau</translation>
    </message>
    <message>
        <source>Timetable</source>
        <comment>Settings section header</comment>
        <translation>Horaires</translation>
    </message>
    <message>
        <source>Days the timetable doesn&apos;t cover use the calculation. The file stays on this computer.</source>
        <translation>Les jours que les horaires ne couvrent pas utilisent le calcul. Le fichier reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Use the mosque&apos;s times</source>
        <translation>Utiliser les horaires de la mosquée</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Name field of the timetable</comment>
        <translation>Mosquée</translation>
    </message>
    <message>
        <source>Covers</source>
        <comment>The days a timetable covers</comment>
        <translation>Période</translation>
    </message>
    <message>
        <source>Remind me before iqamah</source>
        <translation>Me rappeler avant l’iqama</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No iqamah reminder</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>Minutes before the iqamah</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Today isn&apos;t in this timetable, so today&apos;s times are calculated.</source>
        <translation>Aujourd’hui ne figure pas dans ces horaires, donc les heures d’aujourd’hui sont calculées.</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>Settings section header: today&apos;s mosque times</comment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Calculated with %1. A positive difference means the mosque is later.</source>
        <comment>%1: a calculation method</comment>
        <translation>Calculé avec %1. Une différence positive signifie que la mosquée est plus tard.</translation>
    </message>
    <message>
        <source>This timetable has no row for today.</source>
        <translation>Ces horaires n’ont pas de ligne pour aujourd’hui.</translation>
    </message>
    <message>
        <source>Prayer</source>
        <comment>Column header</comment>
        <translation>Prière</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Column header</comment>
        <translation>Mosquée</translation>
    </message>
    <message>
        <source>Iqamah</source>
        <comment>Column header</comment>
        <translation>Iqama</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Column header</comment>
        <translation>Calculé</translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>Column header</comment>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <comment>Settings section header</comment>
        <translation>Joumou‘a</translation>
    </message>
    <message>
        <source>Import another file…</source>
        <translation>Importer un autre fichier…</translation>
    </message>
    <message>
        <source>Remove timetable</source>
        <translation>Supprimer les horaires</translation>
    </message>
    <message>
        <source>The clipboard has no text. Copy the table from your spreadsheet first, with its header row.</source>
        <translation>Le presse-papiers ne contient pas de texte. Copiez d’abord le tableau depuis votre tableur, avec sa ligne d’en-tête.</translation>
    </message>
    <message>
        <source>My mosque</source>
        <comment>Name of a pasted timetable</comment>
        <translation>Ma mosquée</translation>
    </message>
    <message>
        <source>This file can&apos;t be read: %1</source>
        <translation>Ce fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Remove the mosque timetable?</source>
        <translation>Supprimer les horaires de la mosquée ?</translation>
    </message>
    <message>
        <source>Prayer times go back to the calculation. You can import the file again at any time.</source>
        <translation>Les horaires de prière reviennent au calcul. Vous pouvez importer le fichier à nouveau à tout moment.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>Removes the mosque timetable</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The timetable is removed; times are calculated again.</source>
        <translation>Les horaires sont supprimés ; les heures sont de nouveau calculées.</translation>
    </message>
    <message>
        <source>This file can&apos;t be read as text. Export it from your spreadsheet as CSV.</source>
        <translation>Ce fichier ne peut pas être lu comme du texte. Exportez-le depuis votre tableur au format CSV.</translation>
    </message>
    <message>
        <source>This file is too large for a timetable. Export only the timetable from your spreadsheet as CSV.</source>
        <translation>Ce fichier est trop volumineux pour des horaires. Exportez uniquement les horaires depuis votre tableur au format CSV.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>No row could be read. Check the dates (2026-11-19 or 19/11/2026) and the times (05:53).</source>
        <translation>Aucune ligne n’a pu être lue. Vérifiez les dates (2026-11-19 ou 19/11/2026) et les heures (05:53).</translation>
    </message>
    <message>
        <source>Missing columns: %1. The first row needs the column names: Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</source>
        <comment>%1: column names such as Fajr, Isha</comment>
        <translation>Colonnes manquantes : %1. La première ligne doit contenir les noms des colonnes : Date, Fajr, Dhuhr, Asr, Maghrib, Isha.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n days.</source>
        <translation>
            <numerusform>%n jour importé.</numerusform>
            <numerusform>%n jours importés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows couldn&apos;t be read and were skipped.</source>
        <translation>
            <numerusform>%n ligne n’a pas pu être lue et a été ignorée.</numerusform>
            <numerusform>%n lignes n’ont pas pu être lues et ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No days</source>
        <comment>A timetable without rows</comment>
        <translation>Aucun jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>Days a timetable covers</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>same</source>
        <comment>The mosque&apos;s time equals the calculated one</comment>
        <translation>identique</translation>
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
        <translation>Première khoutba</translation>
    </message>
    <message>
        <source>Second khutbah</source>
        <translation>Deuxième khoutba</translation>
    </message>
    <message>
        <source>Khutbah %1</source>
        <comment>The third or a later Jumu&apos;ah time</comment>
        <translation>Khoutba %1</translation>
    </message>
    <message>
        <source>Choose your mosque&apos;s timetable (a CSV file)</source>
        <translation>Choisissez les horaires de votre mosquée (un fichier CSV)</translation>
    </message>
    <message>
        <source>The copied text is too large for a timetable. Copy only the timetable, with its header row.</source>
        <translation>Le texte copié est trop volumineux pour des horaires. Copiez uniquement les horaires, avec leur ligne d’en-tête.</translation>
    </message>
    <message numerus="yes">
        <source>This timetable has %n days, more than the %1 that can be kept. Import a part of it, such as one year.</source>
        <comment>%1: the most days a timetable may hold</comment>
        <translation>
            <numerusform>Ces horaires comptent %n jour, plus que les %1 qui peuvent être conservés. Importez-en une partie, par exemple une année.</numerusform>
            <numerusform>Ces horaires comptent %n jours, plus que les %1 qui peuvent être conservés. Importez-en une partie, par exemple une année.</numerusform>
        </translation>
    </message>
    <message>
        <source>The timetable could not be saved, so it was not imported. The times stay as they were.</source>
        <translation>L’horaire n’a pas pu être enregistré, il n’a donc pas été importé. Les heures restent inchangées.</translation>
    </message>
    <message>
        <source>The timetable could not be saved. It is in use now, but it is lost when Kestrivalon quits.</source>
        <translation>L’horaire n’a pas pu être enregistré. Il est utilisé dès maintenant, mais sera perdu à la fermeture de Kestrivalon.</translation>
    </message>
</context>
<context>
    <name>NotchSettingsPage</name>
    <message>
        <source>Rest the pointer on the notch for a moment. Not while dragging.</source>
        <translation>Laissez le pointeur un instant sur l’encoche. Pas pendant un glisser.</translation>
    </message>
    <message>
        <source>Opens when you click the notch.</source>
        <translation>S’ouvre quand vous cliquez sur l’encoche.</translation>
    </message>
    <message>
        <source>Opens and closes smoothly; at once if animations are turned off in the desktop&apos;s settings.</source>
        <translation>S’ouvre et se ferme en douceur ; d’un coup si les animations sont désactivées dans les paramètres du bureau.</translation>
    </message>
    <message>
        <source>The notch opens and closes at once.</source>
        <translation>L’encoche s’ouvre et se ferme d’un coup.</translation>
    </message>
    <message>
        <source>Hidden over videos and full-screen apps. Prayer-time alerts still show.</source>
        <translation>Masquée au-dessus des vidéos et des apps en plein écran. Les alertes des heures de prière s’affichent quand même.</translation>
    </message>
    <message>
        <source>Stays in sight over videos and full-screen apps.</source>
        <translation>Reste visible au-dessus des vidéos et des apps en plein écran.</translation>
    </message>
    <message>
        <source>Just a dot and the time left, so the icons of the top bar keep their room.</source>
        <translation>Juste un point et le temps restant, pour que les icônes de la barre du haut gardent leur place.</translation>
    </message>
    <message>
        <source>The prayer now and the time left in it.</source>
        <translation>La prière en cours et le temps qu’il lui reste.</translation>
    </message>
    <message>
        <source>Open the notch</source>
        <translation>Ouvrir l’encoche</translation>
    </message>
    <message>
        <source>On hover</source>
        <translation>Au survol</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>Au clic</translation>
    </message>
    <message>
        <source>Animation</source>
        <comment>How the notch moves</comment>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Calm</source>
        <comment>Notch animation</comment>
        <translation>Calme</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Notch animation</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Which screen</source>
        <translation>Quel écran</translation>
    </message>
    <message>
        <source>Where the notch shows. Screens have no notch of their own: it is drawn at the top of the screen.</source>
        <translation>Où l’encoche s’affiche. Les écrans n’ont pas d’encoche à eux : elle est dessinée en haut de l’écran.</translation>
    </message>
    <message>
        <source>Over full-screen apps</source>
        <translation>Au-dessus des apps en plein écran</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>Notch over full-screen apps</comment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide while sharing your screen</source>
        <translation>Masquer pendant le partage d’écran</translation>
    </message>
    <message>
        <source>Beside the notch</source>
        <translation>À côté de l’encoche</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>Ear style</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Compact</source>
        <comment>Ear style</comment>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Discreet names</source>
        <translation>Noms discrets</translation>
    </message>
    <message>
        <source>Instead of prayer names: Dawn, Midday, Afternoon, Sunset, Night.</source>
        <translation>Au lieu des noms des prières : Aube, Midi, Après-midi, Coucher du soleil, Nuit.</translation>
    </message>
    <message>
        <source>Volume and brightness in the notch</source>
        <translation>Volume et luminosité dans l’encoche</translation>
    </message>
    <message>
        <source>When you press the volume or brightness keys, the level shows in the notch.</source>
        <translation>Quand vous appuyez sur les touches de volume ou de luminosité, le niveau s’affiche dans l’encoche.</translation>
    </message>
    <message>
        <source>Screen sharing on this desktop always includes the notch.</source>
        <translation>Le partage d’écran sur ce bureau inclut toujours l’encoche.</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <comment>For screen readers: the onboarding&apos;s step number, the number of steps and the step&apos;s name</comment>
        <translation>Étape %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Onboarding step</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Onboarding step</comment>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Onboarding step</comment>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Onboarding step</comment>
        <translation>C’est prêt</translation>
    </message>
    <message>
        <source>Skip setup</source>
        <translation>Passer la configuration</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Where do you pray?</source>
        <translation>Où priez-vous ?</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Utilisée sur cet ordinateur pour calculer les horaires de prière. Jamais envoyée chez nous ; la ville suffit.</translation>
    </message>
    <message>
        <source>How should the times be calculated?</source>
        <translation>Comment calculer les horaires ?</translation>
    </message>
    <message>
        <source>We picked the usual settings for your country. If your mosque differs, change them here, or import its timetable later in Settings → Mosque.</source>
        <translation>Nous avons choisi les réglages habituels de votre pays. Si votre mosquée diffère, modifiez-les ici, ou importez ses horaires plus tard dans Réglages → Mosquée.</translation>
    </message>
    <message>
        <source>How should we remind you?</source>
        <translation>Comment vous rappeler la prière ?</translation>
    </message>
    <message>
        <source>A gentle alert in the notch at prayer time. Silent during calls; only in headphones if you like.</source>
        <translation>Une alerte douce dans l’encoche à l’heure de la prière. Silencieuse pendant les appels ; uniquement dans le casque si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Alerte à l’heure de la prière</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Silencieux pendant les appels</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Aucun son quand une autre app utilise le micro ou la caméra. Rien n’est enregistré.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Son uniquement dans le casque</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Sans casque, l’encoche pulse en silence.</translation>
    </message>
    <message>
        <source>Bismillah</source>
        <comment>The ready page&apos;s title</comment>
        <translation>Au nom d’Allah</translation>
    </message>
    <message>
        <source>Add your location in Settings to see prayer times in the notch.</source>
        <translation>Ajoutez votre position dans les Réglages pour voir les horaires de prière dans l’encoche.</translation>
    </message>
    <message>
        <source>No rush. From here on, we&apos;re with you at every prayer time.</source>
        <translation>Rien ne presse. Désormais, nous sommes avec vous à chaque heure de prière.</translation>
    </message>
    <message>
        <source>Your prayer times are in the notch. Hover it to peek, click it to open.</source>
        <translation>Vos horaires de prière sont dans l’encoche. Survolez-la pour jeter un coup d’œil, cliquez dessus pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Welcome to Kestrivalon</source>
        <translation>Bienvenue dans Kestrivalon</translation>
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
        <translation>Maghreb</translation>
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
        <translation>Ghousl</translation>
    </message>
    <message>
        <source>Surah al-Kahf</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Sourate al-Kahf</translation>
    </message>
    <message>
        <source>Come early</source>
        <comment>Pause screen on Friday: a sunnah of Jumu&apos;ah</comment>
        <translation>Venir tôt</translation>
    </message>
    <message>
        <source>Prayer is better than sleep</source>
        <comment>Pause screen at Fajr: meaning of the Fajr adhan line</comment>
        <translation>La prière est meilleure que le sommeil</translation>
    </message>
    <message>
        <source>Come to prayer</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala s-salah</comment>
        <translation>Venez à la prière</translation>
    </message>
    <message>
        <source>Come to success</source>
        <comment>Pause screen: meaning of the adhan line Hayya ala l-falah</comment>
        <translation>Venez à la réussite</translation>
    </message>
    <message>
        <source>Guard the prayers, and the middle prayer · al-Baqarah 2:238</source>
        <comment>Pause screen at Asr: meaning and source of the verse</comment>
        <translation>Soyez assidus aux prières, et surtout à la prière médiane · al-Baqara 2:238</translation>
    </message>
    <message>
        <source>Successful are the believers, who are humble in their prayer · al-Mu’minun 23:1–2</source>
        <comment>Pause screen at Isha: meaning and source of the verse</comment>
        <translation>Bienheureux sont les croyants, qui sont humbles dans leur prière · al-Mu’minun 23:1–2</translation>
    </message>
    <message>
        <source>Hasten to the remembrance of Allah · al-Jumu‘ah 62:9</source>
        <comment>Pause screen on Friday: meaning and source of the verse</comment>
        <translation>Accourez à l’invocation d’Allah · al-Jumu‘a 62:9</translation>
    </message>
    <message>
        <source>The thirst is gone, the veins are moist, and the reward is sure, if Allah wills · Abu Dawud 2357</source>
        <comment>Pause screen at iftar: meaning and source of the iftar dua</comment>
        <translation>La soif est partie, les veines sont humectées, et la récompense est acquise, si Allah le veut · Abou Dawoud 2357</translation>
    </message>
    <message>
        <source>Whoever forgets a prayer or sleeps through it, let them pray it when they remember · Muslim 684</source>
        <comment>Pause screen after a prayer&apos;s time has passed: meaning and source of the hadith</comment>
        <translation>Celui qui oublie une prière ou s’endort sans l’accomplir, qu’il la prie dès qu’il s’en souvient · Mouslim 684</translation>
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
        <translation>Khoutba à %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen near the end of a prayer&apos;s time, above its name, e.g. 20m left</comment>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>Iftar</source>
        <comment>Pause screen title at Maghrib in Ramadan</comment>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Jumu‘ah</source>
        <comment>Pause screen title on Friday at Dhuhr</comment>
        <translation>Joumou‘a</translation>
    </message>
    <message>
        <source>Its time has passed, but you can still pray it.</source>
        <comment>Pause screen when the computer is opened after a prayer&apos;s time ended (e.g. Fajr after sunrise). Gentle, no guilt</comment>
        <translation>Son heure est passée, mais vous pouvez encore la prier.</translation>
    </message>
    <message>
        <source>It’s time.</source>
        <comment>Pause screen subtitle with discreet names on</comment>
        <translation>C’est l’heure.</translation>
    </message>
    <message>
        <source>Time for the Friday prayer.</source>
        <comment>Pause screen on Friday at Dhuhr</comment>
        <translation>C’est l’heure de la prière du vendredi.</translation>
    </message>
    <message>
        <source>The sun has set. Break your fast.</source>
        <comment>Pause screen at Maghrib in Ramadan</comment>
        <translation>Le soleil s’est couché. Rompez votre jeûne.</translation>
    </message>
    <message>
        <source>Time to pray, before the sun rises.</source>
        <comment>Pause screen at Fajr</comment>
        <translation>C’est l’heure de prier, avant le lever du soleil.</translation>
    </message>
    <message>
        <source>Time to pray. Step away from the desk for a few minutes.</source>
        <comment>Pause screen at Dhuhr</comment>
        <translation>C’est l’heure de prier. Éloignez-vous du bureau quelques minutes.</translation>
    </message>
    <message>
        <source>Time to pray. The middle prayer: guard it.</source>
        <comment>Pause screen at Asr</comment>
        <translation>C’est l’heure de prier. La prière médiane : préservez-la.</translation>
    </message>
    <message>
        <source>Time to pray. The sun has set.</source>
        <comment>Pause screen at Maghrib</comment>
        <translation>C’est l’heure de prier. Le soleil s’est couché.</translation>
    </message>
    <message>
        <source>Time to pray. The last prayer of the day.</source>
        <comment>Pause screen at Isha</comment>
        <translation>C’est l’heure de prier. La dernière prière de la journée.</translation>
    </message>
    <message>
        <source>Time to pray %1, now that you’ve eaten.</source>
        <comment>Pause screen after iftar: Maghrib reminder</comment>
        <translation>C’est l’heure de prier %1, maintenant que vous avez mangé.</translation>
    </message>
    <message>
        <source>You asked to be reminded. There’s still time.</source>
        <comment>Pause screen after a snooze</comment>
        <translation>Vous avez demandé un rappel. Il est encore temps.</translation>
    </message>
    <message>
        <source>%1 time ends at %2.</source>
        <comment>Pause screen near the end of a prayer&apos;s time</comment>
        <translation>L’heure de %1 se termine à %2.</translation>
    </message>
    <message>
        <source>%1 to pray</source>
        <comment>Pause screen, under the time bar</comment>
        <translation>%1 pour prier</translation>
    </message>
    <message>
        <source>%1 to pray Maghrib · break your fast first</source>
        <comment>Pause screen at iftar, under the time bar</comment>
        <translation>%1 pour prier Maghreb · rompez d’abord votre jeûne</translation>
    </message>
    <message>
        <source>%1 to pray · two sunnah rak‘ahs first, if you can</source>
        <comment>Pause screen at Fajr, under the time bar</comment>
        <translation>%1 pour prier · d’abord deux rak‘as de sunna, si vous pouvez</translation>
    </message>
    <message>
        <source>%1 to pray · the shortest window of the day</source>
        <comment>Pause screen at Maghrib, under the time bar</comment>
        <translation>%1 pour prier · la période la plus courte de la journée</translation>
    </message>
    <message>
        <source>%1 to pray · witr after it</source>
        <comment>Pause screen at Isha, under the time bar</comment>
        <translation>%1 pour prier · le witr ensuite</translation>
    </message>
    <message>
        <source>%1 left</source>
        <comment>Pause screen after a snooze, under the time bar</comment>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>The last reminder for %1</source>
        <comment>Pause screen near the end of the time, under the time bar</comment>
        <translation>Le dernier rappel pour %1</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <comment>Pause screen after a prayer&apos;s time has passed, under the full time bar</comment>
        <translation>Terminé à %1</translation>
    </message>
    <message>
        <source>Remind me in %1 min</source>
        <translation>Me le rappeler dans %1 min</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Prié</translation>
    </message>
    <message>
        <source>I’ll pray it now</source>
        <comment>Pause screen main button after the prayer&apos;s time has passed: nothing is marked yet, the notch asks later</comment>
        <translation>Je la prie maintenant</translation>
    </message>
    <message>
        <source>Prayed on time</source>
        <translation>Prié à l’heure</translation>
    </message>
    <message>
        <source>I’m leaving now</source>
        <comment>Pause screen main button on Friday</comment>
        <translation>Je pars maintenant</translation>
    </message>
    <message>
        <source>Breaking my fast</source>
        <comment>Pause screen main button at iftar</comment>
        <translation>Je romps mon jeûne</translation>
    </message>
    <message>
        <source>I’m going to pray</source>
        <comment>Pause screen main button at the adhan</comment>
        <translation>Je vais prier</translation>
    </message>
    <message>
        <source>I’m going now</source>
        <comment>Pause screen main button after a snooze</comment>
        <translation>J’y vais maintenant</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Enjoy your iftar</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;</comment>
        <translation>Bon iftar</translation>
    </message>
    <message>
        <source>Have a blessed Jumu‘ah</source>
        <comment>Pause screen after &apos;I&apos;m leaving now&apos; on Friday</comment>
        <translation>Joumou‘a moubarak</translation>
    </message>
    <message>
        <source>Take your time</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Prenez votre temps</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was set.</source>
        <translation>Ceci est un aperçu, donc rien n’a été réglé.</translation>
    </message>
    <message>
        <source>We’ll ask about %1 when you’re back at your computer.</source>
        <comment>Pause screen after &apos;I&apos;m going to pray&apos;</comment>
        <translation>Nous vous demanderons pour %1 à votre retour devant l’ordinateur.</translation>
    </message>
    <message>
        <source>We’ll remind you to pray %1 at %2.</source>
        <comment>Pause screen after &apos;Breaking my fast&apos;: when the Maghrib reminder comes</comment>
        <translation>Nous vous rappellerons de prier %1 à %2.</translation>
    </message>
    <message>
        <source>This screen closes in a moment.</source>
        <translation>Cet écran va bientôt se fermer.</translation>
    </message>
    <message>
        <source>We&apos;ll remind you at %1</source>
        <translation>Nous vous le rappellerons à %1</translation>
    </message>
    <message>
        <source>This is a preview, so no reminder was set. This screen closes in a moment.</source>
        <translation>Ceci est un aperçu, donc aucun rappel n’a été programmé. Cet écran va bientôt se fermer.</translation>
    </message>
    <message>
        <source>%1 time ends at %2. This screen closes in a moment.</source>
        <translation>L’heure de %1 se termine à %2. Cet écran va bientôt se fermer.</translation>
    </message>
    <message>
        <source>Marked as prayed</source>
        <translation>Marquée comme priée</translation>
    </message>
    <message>
        <source>This is a preview, so nothing was saved.</source>
        <translation>Ceci est un aperçu, donc rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>%1 is saved in your tracker, only on this computer.</source>
        <translation>%1 est enregistrée dans votre suivi, uniquement sur cet ordinateur.</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih après la prière</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PauseTopBar</name>
    <message>
        <source>Preview · nothing is saved</source>
        <translation>Aperçu · rien n’est enregistré</translation>
    </message>
</context>
<context>
    <name>PeekCard</name>
    <message>
        <source>%1 left</source>
        <comment>Peek card: time left in the running prayer, e.g. 1h 5m left</comment>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>L’heure de %1 se termine dans %2</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2, %3</source>
        <translation>Prochaine prière : %1 dans %2, %3</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Priée</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Marquer %1 comme priée</translation>
    </message>
    <message>
        <source>Prayer times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Les horaires de prière ne peuvent pas être calculés pour ce lieu aujourd’hui. Essayez une autre règle des hautes latitudes dans les Réglages.</translation>
    </message>
    <message>
        <source>Suhoor</source>
        <translation>Suhour</translation>
    </message>
    <message>
        <source>Iftar</source>
        <translation>Iftar</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Prochaine : %1</translation>
    </message>
</context>
<context>
    <name>PrayerDial</name>
    <message>
        <source>%1 in</source>
        <comment>Above the countdown in the Today dial, e.g. Maghrib in</comment>
        <translation>%1 dans</translation>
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
        <translation>Le soleil s’est levé à %1</translation>
    </message>
    <message>
        <source>%1 now, until %2</source>
        <comment>Under the Today dial countdown, e.g. Asr now, until 17:03</comment>
        <translation>%1 en cours, jusqu’à %2</translation>
    </message>
    <message>
        <source>%1 now</source>
        <comment>The current prayer time, e.g. Asr now</comment>
        <translation>%1 en cours</translation>
    </message>
    <message>
        <source>Next prayer: %1 in %2</source>
        <comment>VoiceOver, Today dial</comment>
        <translation>Prochaine prière : %1 dans %2</translation>
    </message>
</context>
<context>
    <name>PrayerName</name>
    <message>
        <source>Fajr</source>
        <comment>Prayer name: the dawn prayer</comment>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>Time of sunrise (ends Fajr; not a prayer)</comment>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <comment>Prayer name: the midday prayer</comment>
        <translation>Dhohr</translation>
    </message>
    <message>
        <source>Asr</source>
        <comment>Prayer name: the afternoon prayer</comment>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <comment>Prayer name: the sunset prayer</comment>
        <translation>Maghreb</translation>
    </message>
    <message>
        <source>Isha</source>
        <comment>Prayer name: the night prayer</comment>
        <translation>Icha</translation>
    </message>
    <message>
        <source>Dawn</source>
        <comment>Discreet name for Fajr</comment>
        <translation>Aube</translation>
    </message>
    <message>
        <source>Midday</source>
        <comment>Discreet name for Dhuhr</comment>
        <translation>Midi</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <comment>Discreet name for Asr</comment>
        <translation>Après-midi</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>Discreet name for Maghrib</comment>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Discreet name for Isha</comment>
        <translation>Nuit</translation>
    </message>
</context>
<context>
    <name>PrayerQuestionView</name>
    <message>
        <source>Marked as prayed</source>
        <translation>Marquée comme priée</translation>
    </message>
    <message>
        <source>The after-salah tasbih?</source>
        <translation>Le tasbih d’après la prière ?</translation>
    </message>
    <message>
        <source>Start tasbih</source>
        <translation>Commencer le tasbih</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Did you pray %1?</source>
        <translation>Avez-vous prié %1 ?</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Priée</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Pas priée</translation>
    </message>
</context>
<context>
    <name>PrayerTally</name>
    <message>
        <source>%1 of %2 marked</source>
        <comment>Today: prayers marked out of those whose time has come</comment>
        <translation>%1 sur %2 marquées</translation>
    </message>
</context>
<context>
    <name>PrayerText</name>
    <message>
        <source>“%1” %2 overlaps %3 (%4)</source>
        <comment>Calendar event title, its time span, the prayer and its time</comment>
        <translation>« %1 » %2 chevauche %3 (%4)</translation>
    </message>
    <message>
        <source>A busy event %1 overlaps %2 (%3)</source>
        <comment>Time span of a calendar event, the prayer and its time</comment>
        <translation>Un événement occupé %1 chevauche %2 (%3)</translation>
    </message>
</context>
<context>
    <name>PrayersSection</name>
    <message>
        <source>Set by the high-latitude rule: %1</source>
        <translation>Fixée par la règle des hautes latitudes : %1</translation>
    </message>
    <message>
        <source>Set by the high-latitude rule, %1</source>
        <translation>Fixée par la règle des hautes latitudes, %1</translation>
    </message>
    <message>
        <source>After-salah tasbih</source>
        <translation>Tasbih après la prière</translation>
    </message>
    <message>
        <source>Prayed</source>
        <translation>Priée</translation>
    </message>
    <message>
        <source>Mark %1 as prayed</source>
        <translation>Marquer %1 comme priée</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 is set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>One prayer (Fajr or Isha); the rule name in brackets</comment>
        <translation>Ici, à cette période de l’année, %1 est fixé par la règle des hautes latitudes (%2), et pas seulement par l’angle du soleil. Vous pouvez changer la règle dans Réglages → Calcul.</translation>
    </message>
    <message>
        <source>Here, at this time of year, %1 are set by the high-latitude rule (%2), not by the sun&apos;s angle alone. You can change the rule in Settings → Calculation.</source>
        <comment>Two prayers, e.g. Fajr and Isha; the rule name in brackets</comment>
        <translation>Ici, à cette période de l’année, %1 sont fixés par la règle des hautes latitudes (%2), et pas seulement par l’angle du soleil. Vous pouvez changer la règle dans Réglages → Calcul.</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>The next prayer in the Today list</comment>
        <translation>Prochaine</translation>
    </message>
    <message>
        <source>iqamah %1</source>
        <translation>iqama %1</translation>
    </message>
    <message>
        <source>Calculated on this computer. Check the times with your mosque, or [use its timetable](kestrivalon-settings:mosque).</source>
        <translation>Calculés sur cet ordinateur. Vérifiez les horaires auprès de votre mosquée, ou [utilisez ses horaires](kestrivalon-settings:mosque).</translation>
    </message>
    <message>
        <source>Prayers</source>
        <translation>Prières</translation>
    </message>
</context>
<context>
    <name>PrivacySettingsPane</name>
    <message>
        <source>Your desktop&apos;s location service (GeoClue)</source>
        <translation>Le service de localisation de votre bureau (GeoClue)</translation>
    </message>
    <message>
        <source>Your current position, if you allow it. The desktop may ask a network service for it, as it is set up to. Times are then calculated on this computer.</source>
        <translation>Votre position actuelle, si vous l’autorisez. Le bureau peut la demander à un service réseau, selon sa configuration. Les heures sont ensuite calculées sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Only when you use your current location in Settings.</source>
        <translation>Uniquement quand vous utilisez votre position actuelle dans les Réglages.</translation>
    </message>
    <message>
        <source>Kestrivalon — update check (%1)</source>
        <comment>%1: the host of the update feed</comment>
        <translation>Kestrivalon — recherche de mises à jour (%1)</translation>
    </message>
    <message>
        <source>Asks whether a newer version exists. It sends only the app&apos;s name and version, nothing about you.</source>
        <translation>Demande si une version plus récente existe. N’envoie que le nom et la version de l’app, rien sur vous.</translation>
    </message>
    <message>
        <source>Once a day if you allow automatic checks, and when you choose Check for Updates.</source>
        <translation>Une fois par jour si vous autorisez les recherches automatiques, et quand vous choisissez Rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <comment>Settings section header</comment>
        <translation>Reste sur cet ordinateur</translation>
    </message>
    <message>
        <source>Your location</source>
        <translation>Votre position</translation>
    </message>
    <message>
        <source>Used on this computer to calculate prayer times. Never sent to us; city level is enough.</source>
        <translation>Utilisée sur cet ordinateur pour calculer les horaires de prière. Jamais envoyée chez nous ; la ville suffit.</translation>
    </message>
    <message>
        <source>City search and place names</source>
        <translation>Recherche de villes et noms de lieux</translation>
    </message>
    <message>
        <source>Found in a list of places installed on this computer. Nothing you type is sent.</source>
        <translation>Trouvés dans une liste de lieux installée sur cet ordinateur. Rien de ce que vous tapez n’est envoyé.</translation>
    </message>
    <message>
        <source>Prayer marks, tasbih and settings</source>
        <translation>Prières marquées, tasbih et réglages</translation>
    </message>
    <message>
        <source>Saved on this computer only. No account, no sync.</source>
        <translation>Enregistrés uniquement sur cet ordinateur. Pas de compte, pas de synchronisation.</translation>
    </message>
    <message>
        <source>Your mosque timetable</source>
        <translation>Les horaires de votre mosquée</translation>
    </message>
    <message>
        <source>Read from your file and kept on this computer.</source>
        <translation>Lus depuis votre fichier et conservés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Every connection the app makes</source>
        <comment>Settings section header</comment>
        <translation>Chaque connexion établie par l’app</translation>
    </message>
    <message>
        <source>Nothing else</source>
        <comment>Settings section header</comment>
        <translation>Rien d’autre</translation>
    </message>
    <message>
        <source>No analytics, no crash reporter, no ads SDK</source>
        <translation>Pas de statistiques d’usage, pas de rapport de plantage, pas de SDK publicitaire</translation>
    </message>
    <message>
        <source>You don&apos;t have to trust this: an application firewall such as OpenSnitch shows every connection an app makes.</source>
        <translation>Inutile de nous croire sur parole : un pare-feu applicatif comme OpenSnitch montre chaque connexion établie par une app.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Regarder dans :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Aller en avant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Aller au dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Affichage en liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Passer à l’affichage en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Affichage détaillé</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Passer à l’affichage détaillé</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste des emplacements et des signets</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Afficher la colonne </translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dossier introuvable.
Vérifiez que le nom du dossier est correct.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Vérifiez que le nom du fichier est correct.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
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
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Always on</source>
        <comment>Ramadan mode</comment>
        <translation>Toujours activé</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Ramadan mode</comment>
        <translation>Désactivé</translation>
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
        <translation>Coran %1</translation>
    </message>
    <message>
        <source>%1 </source>
        <comment>A verse number before its translation</comment>
        <translation>%1 </translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Copier comme texte</translation>
    </message>
    <message>
        <source>Read on %1</source>
        <comment>Help of a hadith link; the site&apos;s name</comment>
        <translation>Lire sur %1</translation>
    </message>
    <message>
        <source>Not reviewed by our scholar yet · No AI-written text</source>
        <translation>Pas encore revu par notre savant · Aucun texte écrit par une IA</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Vérifiez l’orthographe ou essayez une nouvelle recherche.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <source>Arabic: %1</source>
        <comment>The source of the Arabic Quran text, e.g. Arabic: Uthmani Quran text, The Noble Qur&apos;an Encyclopedia</comment>
        <translation>Arabe : %1</translation>
    </message>
</context>
<context>
    <name>ReminderCheckSection</name>
    <message>
        <source>Reminders: all set</source>
        <translation>Rappels : tout est prêt</translation>
    </message>
    <message numerus="yes">
        <source>Reminders: %n things to check</source>
        <translation>
            <numerusform>Rappels : %n point à vérifier</numerusform>
            <numerusform>Rappels : %n points à vérifier</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked just now.</source>
        <translation>Vérifié à l’instant.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <comment>%1: a relative time, 5 minutes ago</comment>
        <translation>Vérifié %1.</translation>
    </message>
    <message>
        <source>We check again after every wake.</source>
        <translation>Nous vérifions à nouveau après chaque sortie de veille.</translation>
    </message>
</context>
<context>
    <name>ReminderHealth</name>
    <message>
        <source>Reminders are on</source>
        <translation>Les rappels sont activés</translation>
    </message>
    <message>
        <source>For all five prayers</source>
        <translation>Pour les cinq prières</translation>
    </message>
    <message>
        <source>For %1 of the five prayers</source>
        <translation>Pour %1 des cinq prières</translation>
    </message>
    <message>
        <source>Reminders are off</source>
        <translation>Les rappels sont désactivés</translation>
    </message>
    <message>
        <source>Turn on the alert at prayer time or a reminder before it, below.</source>
        <translation>Activez ci-dessous l’alerte à l’heure de la prière ou un rappel avant.</translation>
    </message>
    <message>
        <source>Times for %1</source>
        <translation>Horaires pour %1</translation>
    </message>
    <message>
        <source>Calculated on this computer; your location is never sent to us.</source>
        <comment>Reminder check: where prayer times come from. The desktop&apos;s location service may ask a network service for the position, so not &apos;anywhere&apos;.</comment>
        <translation>Calculés sur cet ordinateur ; votre position ne nous est jamais envoyée.</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Aucune position</translation>
    </message>
    <message>
        <source>Without a location there are no prayer times and no reminders.</source>
        <translation>Sans position, il n’y a ni horaires de prière ni rappels.</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Not available: the program&apos;s location cannot be written into an autostart entry.</source>
        <translation>Indisponible : l’emplacement du programme ne peut pas être écrit dans une entrée de démarrage automatique.</translation>
    </message>
    <message>
        <source>Opens at login</source>
        <translation>S’ouvre à la connexion</translation>
    </message>
    <message>
        <source>Reminders keep working after a restart.</source>
        <translation>Les rappels continuent après un redémarrage.</translation>
    </message>
    <message>
        <source>Doesn&apos;t open at login</source>
        <translation>Ne s’ouvre pas à la connexion</translation>
    </message>
    <message>
        <source>After a restart, reminders wait until you open Kestrivalon.</source>
        <translation>Après un redémarrage, les rappels attendent que vous ouvriez Kestrivalon.</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Le son est désactivé</translation>
    </message>
    <message>
        <source>Reminders open the notch without a sound.</source>
        <translation>Les rappels ouvrent l’encoche sans son.</translation>
    </message>
    <message>
        <source>No sound output</source>
        <translation>Aucune sortie audio</translation>
    </message>
    <message>
        <source>This computer has no sound output right now, so reminders are silent.</source>
        <translation>Cet ordinateur n’a pas de sortie audio pour le moment, les rappels sont donc silencieux.</translation>
    </message>
    <message>
        <source>Your computer is muted</source>
        <translation>Votre ordinateur est en sourdine</translation>
    </message>
    <message>
        <source>You&apos;ll see reminders in the notch but won&apos;t hear them.</source>
        <translation>Vous verrez les rappels dans l’encoche, mais ne les entendrez pas.</translation>
    </message>
    <message>
        <source>No headphones connected</source>
        <translation>Aucun casque branché</translation>
    </message>
    <message>
        <source>The sound plays only in headphones, so reminders are silent until you connect them.</source>
        <translation>Le son ne joue que dans le casque, les rappels restent donc silencieux tant que vous n’en branchez pas.</translation>
    </message>
    <message>
        <source>You&apos;ll hear reminders</source>
        <translation>Vous entendrez les rappels</translation>
    </message>
    <message>
        <source>In your headphones, at %1%</source>
        <translation>Dans votre casque, à %1 %</translation>
    </message>
    <message>
        <source>At %1% of the system volume</source>
        <translation>À %1 % du volume du système</translation>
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
        <translation>À l’heure de la prière</translation>
    </message>
    <message>
        <source>If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before the time ends is quiet, and skips prayers you have already marked in the tracker.</source>
        <translation>Si votre ordinateur était en veille à l’heure de la prière, le rappel s’affiche discrètement à son réveil. La note avant la fin de l’heure est discrète et saute les prières que vous avez déjà marquées dans le suivi.</translation>
    </message>
    <message>
        <source>Alert at prayer time</source>
        <translation>Alerte à l’heure de la prière</translation>
    </message>
    <message>
        <source>Remind me again after</source>
        <translation>Me le rappeler à nouveau après</translation>
    </message>
    <message>
        <source>Before the prayer time ends</source>
        <translation>Avant la fin de l’heure de la prière</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>No note before the time ends</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Players that take part in the desktop&apos;s media controls are paused; only what Kestrivalon paused is resumed.</source>
        <translation>Les lecteurs qui participent aux commandes multimédias du bureau sont mis en pause ; seul ce que Kestrivalon a mis en pause reprend.</translation>
    </message>
    <message>
        <source>Pause music players while it plays</source>
        <translation>Mettre en pause les lecteurs de musique pendant la lecture</translation>
    </message>
    <message>
        <source>Adhkar</source>
        <comment>Settings section header</comment>
        <translation>Adhkar</translation>
    </message>
    <message>
        <source>A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. It continues on excused days.</source>
        <translation>Une note discrète dans l’encoche, sans son, avant le lever du soleil et avant le Maghreb. Cliquez dessus pour ouvrir les adhkar. Elle continue pendant les jours d’excuse.</translation>
    </message>
    <message>
        <source>Morning and evening adhkar</source>
        <translation>Adhkar du matin et du soir</translation>
    </message>
    <message>
        <source>After Fajr and Asr</source>
        <translation>Après Fajr et Asr</translation>
    </message>
    <message>
        <source>At once</source>
        <comment>Adhkar note right at the prayer time</comment>
        <translation>Tout de suite</translation>
    </message>
    <message>
        <source>Sunnah fast</source>
        <comment>Settings section header</comment>
        <translation>Jeûne surérogatoire</translation>
    </message>
    <message>
        <source>On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused days pause it.</source>
        <translation>Le dimanche et le mercredi soir, une demi-heure après le Maghreb, une note discrète dans l’encoche, sans son : demain est un jour de jeûne de la sunna, alors formulez votre niyya et levez-vous pour le suhour. Pas pendant le Ramadan ni le jour de l’Aïd. Les jours d’excuse la suspendent.</translation>
    </message>
    <message>
        <source>Monday and Thursday fast</source>
        <translation>Jeûne du lundi et du jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Settings section header</comment>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an hour after sunrise; ghusl, clean clothes and going early before Jumu&apos;ah (the mosque&apos;s time when its timetable has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a full-screen app. Excused days pause the note before Jumu&apos;ah.</source>
        <translation>Le vendredi, l’encoche descend avec les sunnas du jour, chacune avec son hadith : toutes une demi-heure après le lever du soleil ; le ghousl, des vêtements propres et partir tôt avant Joumou‘a (à l’heure de la mosquée si ses horaires en donnent une, sinon au Dhohr) ; la doua de la dernière heure avant le Maghreb. Sans son ; elle attend pendant un appel ou une app en plein écran. Les jours d’excuse suspendent la note d’avant Joumou‘a.</translation>
    </message>
    <message>
        <source>Friday sunnahs</source>
        <translation>Sunnas du vendredi</translation>
    </message>
    <message>
        <source>In the morning</source>
        <translation>Le matin</translation>
    </message>
    <message>
        <source>Before Jumu&apos;ah</source>
        <translation>Avant Joumou‘a</translation>
    </message>
    <message>
        <source>How long before</source>
        <translation>Combien de temps avant</translation>
    </message>
    <message>
        <source>The last hour before Maghrib</source>
        <translation>La dernière heure avant le Maghreb</translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>Settings section header</comment>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps Dhuhr (12:15)”. Kestrivalon reads today&apos;s events on this computer only for this; nothing is stored or sent. Titles stay hidden unless you turn them on, in case your screen is shared.</source>
        <translation>La carte d’aperçu signale quand un événement occupé chevauche une prière, par exemple « Un événement occupé 12:00–13:00 chevauche Dhohr (12:15) ». Kestrivalon lit les événements du jour sur cet ordinateur uniquement pour cela ; rien n’est conservé ni envoyé. Les titres restent masqués sauf si vous les activez, au cas où votre écran serait partagé.</translation>
    </message>
    <message>
        <source>Needs the desktop&apos;s calendar service (Evolution Data Server), which is not installed.</source>
        <translation>Nécessite le service d’agenda du bureau (Evolution Data Server), qui n’est pas installé.</translation>
    </message>
    <message>
        <source>Warn when a meeting takes a prayer time</source>
        <translation>Avertir quand une réunion prend une heure de prière</translation>
    </message>
    <message>
        <source>Show event titles</source>
        <translation>Afficher les titres des événements</translation>
    </message>
</context>
<context>
    <name>RingLegend</name>
    <message>
        <source>On time</source>
        <translation>À l’heure</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Made up</source>
        <translation>Rattrapée</translation>
    </message>
    <message>
        <source>Excused</source>
        <translation>Excusée</translation>
    </message>
    <message>
        <source>Not prayed</source>
        <translation>Pas priée</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>Aucune marque</translation>
    </message>
</context>
<context>
    <name>SettingsDesktop</name>
    <message>
        <source>Timetables (*.csv *.tsv *.txt);;All files (*)</source>
        <comment>File dialog filter of the mosque timetable import</comment>
        <translation>Horaires (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Dialog button: close without doing anything</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>File dialog button: open the chosen timetable</comment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>General</source>
        <comment>Settings pane title</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Notch</source>
        <comment>Settings pane title</comment>
        <translation>Encoche</translation>
    </message>
    <message>
        <source>Reminders</source>
        <comment>Settings pane title</comment>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Alerts &amp; notes</source>
        <comment>Settings pane title</comment>
        <translation>Alertes et notes</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>Settings pane title</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>Calculation</source>
        <comment>Settings pane title</comment>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Mosque</source>
        <comment>Settings pane title</comment>
        <translation>Mosquée</translation>
    </message>
    <message>
        <source>Hijri &amp; Ramadan</source>
        <comment>Settings pane title</comment>
        <translation>Hégire et Ramadan</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>Settings pane title</comment>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings pane title</comment>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <comment>Accessibility name of the pane list</comment>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <comment>Sidebar group header of the settings window</comment>
        <translation>Horaires de prière</translation>
    </message>
    <message>
        <source>Kestrivalon Settings</source>
        <comment>Window title</comment>
        <translation>Réglages de Kestrivalon</translation>
    </message>
</context>
<context>
    <name>SoundPlayerError</name>
    <message>
        <source>No sound server is running.</source>
        <translation>Aucun serveur de son n’est en cours d’exécution.</translation>
    </message>
    <message>
        <source>The sound could not be found.</source>
        <translation>Le son est introuvable.</translation>
    </message>
    <message>
        <source>The sound server would not play the sound.</source>
        <translation>Le serveur de son n’a pas voulu lire le son.</translation>
    </message>
</context>
<context>
    <name>SoundSettingsSection</name>
    <message>
        <source>Reminder volume</source>
        <translation>Volume des rappels</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Jouer le son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume sonore</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <comment>Accessibility value of the volume slider</comment>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Settings section header</comment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Soft start</source>
        <translation>Début en douceur</translation>
    </message>
    <message>
        <source>A long sound, like the adhan, fades in over 3 seconds.</source>
        <translation>Un son long, comme l’adhan, monte progressivement sur 3 secondes.</translation>
    </message>
    <message>
        <source>Sound only in headphones</source>
        <translation>Son uniquement dans le casque</translation>
    </message>
    <message>
        <source>Without headphones, the notch pulses silently.</source>
        <translation>Sans casque, l’encoche pulse en silence.</translation>
    </message>
    <message>
        <source>Silent during calls</source>
        <translation>Silencieux pendant les appels</translation>
    </message>
    <message>
        <source>No sound while another app uses the mic or camera. Nothing is recorded.</source>
        <translation>Aucun son quand une autre app utilise le micro ou la caméra. Rien n’est enregistré.</translation>
    </message>
    <message>
        <source>Pause screen at prayer time</source>
        <translation>Écran de pause à l’heure de la prière</translation>
    </message>
    <message>
        <source>A calm screen over every display asks if you&apos;re going to pray. Esc closes it. Never during calls.</source>
        <translation>Un écran apaisé sur chaque moniteur vous demande si vous allez prier. Échap le ferme. Jamais pendant les appels.</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Shows the pause screen as a preview</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Always dark</source>
        <translation>Toujours sombre</translation>
    </message>
    <message>
        <source>The pause screen stays dark when the desktop is light.</source>
        <translation>L’écran de pause reste sombre quand le bureau est clair.</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>Saved Settings</source>
        <translation>Réglages enregistrés</translation>
    </message>
    <message>
        <source>Some saved settings could not be read.</source>
        <translation>Certains réglages enregistrés n’ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Everything else was loaded. What could not be read is kept in a copy, so it is not lost.</source>
        <translation>Tout le reste a été chargé. Ce qui n’a pas pu être lu est conservé dans une copie : rien n’est perdu.</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Certaines modifications n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Kestrivalon goes on with what it could save. Changes that were not saved are lost when it quits.</source>
        <translation>Kestrivalon continue avec ce qu’il a pu enregistrer. Les modifications non enregistrées seront perdues à sa fermeture.</translation>
    </message>
    <message>
        <source>These settings are back at their defaults: %1.</source>
        <comment>%1: titles of settings panes and app window sections, such as Location, Mosque</comment>
        <translation>Ces réglages sont revenus à leurs valeurs par défaut : %1.</translation>
    </message>
    <message>
        <source>%1, under the key “%2”</source>
        <comment>Where a copy of saved settings is: %1 a file, %2 the name of an entry in it</comment>
        <translation>%1, sous la clé « %2 »</translation>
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
        <translation>Cliquez sur le cercle ou appuyez sur Space pour compter</translation>
    </message>
    <message>
        <source>%1 in any app</source>
        <comment>A keyboard shortcut, e.g. Ctrl+Alt+T in any app</comment>
        <translation>%1 dans n’importe quelle app</translation>
    </message>
    <message>
        <source>Press %1 in any app to count.</source>
        <translation>Appuyez sur %1 dans n’importe quelle app pour compter.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 of %2, %3</source>
        <translation>%1 sur %2, %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>The tasbih count</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>of %1</source>
        <comment>Under the tasbih count: the phrase&apos;s target</comment>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Tasbih</source>
        <translation>Tasbih</translation>
    </message>
    <message>
        <source>The count also shows in the notch, and stays when you close the app.</source>
        <translation>Le compte s’affiche aussi dans l’encoche, et reste quand vous fermez l’app.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>After salah · 33 + 33 + 34</source>
        <translation>Après la prière · 33 + 33 + 34</translation>
    </message>
    <message>
        <source>Istighfar · 100</source>
        <translation>Istighfar · 100</translation>
    </message>
    <message>
        <source>Finished. May Allah accept it.</source>
        <translation>Terminé. Qu’Allah l’accepte.</translation>
    </message>
    <message>
        <source>After salah</source>
        <translation>Après la prière</translation>
    </message>
    <message>
        <source>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</source>
        <translation>SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34</translation>
    </message>
    <message>
        <source>Istighfar</source>
        <translation>Istighfar</translation>
    </message>
    <message>
        <source>Astaghfirullah, 100 times a day</source>
        <translation>Astaghfirullah, 100 fois par jour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Your own count</source>
        <translation>Votre propre compte</translation>
    </message>
    <message>
        <source>One phrase, as many times as you like</source>
        <translation>Une formule, autant de fois que vous voulez</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Formule</translation>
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
        <translation>Suivante : %1</translation>
    </message>
    <message>
        <source>Click anywhere to count</source>
        <translation>Cliquez n’importe où pour compter</translation>
    </message>
    <message>
        <source>Click anywhere or press %1</source>
        <comment>Tasbih counter hint; the value is a keyboard shortcut such as Ctrl+Alt+T</comment>
        <translation>Cliquez n’importe où ou appuyez sur %1</translation>
    </message>
    <message>
        <source>Show prayer times</source>
        <translation>Afficher les horaires de prière</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Encore</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>Tasbih count of its target</comment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Tasbih complete</source>
        <translation>Tasbih terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n dhikr</source>
        <comment>Tasbih complete: how many dhikr were counted</comment>
        <translation>
            <numerusform>%n dhikr</numerusform>
            <numerusform>%n dhikrs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TodayView</name>
    <message>
        <source>Suhoor ends at %1 · in %2</source>
        <translation>Le suhour se termine à %1 · dans %2</translation>
    </message>
    <message>
        <source>Iftar at %1 · in %2</source>
        <translation>Iftar à %1 · dans %2</translation>
    </message>
    <message>
        <source>%1 timetable</source>
        <comment>The mosque timetable in use; the value is its name</comment>
        <translation>Horaires : %1</translation>
    </message>
    <message>
        <source>Hanafi Asr</source>
        <translation>Asr hanafite</translation>
    </message>
    <message>
        <source>Standard Asr</source>
        <translation>Asr standard</translation>
    </message>
    <message>
        <source>Set your location</source>
        <translation>Définissez votre position</translation>
    </message>
    <message>
        <source>Kestrivalon calculates prayer times on this computer. Choose your city to start.</source>
        <translation>Kestrivalon calcule les horaires de prière sur cet ordinateur. Choisissez votre ville pour commencer.</translation>
    </message>
    <message>
        <source>No prayer times today</source>
        <translation>Pas d’horaires de prière aujourd’hui</translation>
    </message>
    <message>
        <source>The times can&apos;t be calculated for this place today. Try another high-latitude rule in Settings.</source>
        <translation>Les horaires ne peuvent pas être calculés pour ce lieu aujourd’hui. Essayez une autre règle des hautes latitudes dans les Réglages.</translation>
    </message>
    <message>
        <source>Change the location in Settings</source>
        <translation>Changer la position dans les Réglages</translation>
    </message>
    <message>
        <source>Change the calculation method in Settings</source>
        <translation>Changer la méthode de calcul dans les Réglages</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Réglages</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Software Update</source>
        <comment>Title of the update window</comment>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is available. You have %2.</source>
        <comment>%1 is the new version, %2 the running one</comment>
        <translation>Kestrivalon %1 est disponible. Vous avez la version %2.</translation>
    </message>
    <message>
        <source>Its page tells how to install it.</source>
        <translation>Sa page explique comment l’installer.</translation>
    </message>
    <message>
        <source>Open Page</source>
        <comment>Opens the new version&apos;s page in the browser</comment>
        <translation>Ouvrir la page</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message>
        <source>Kestrivalon %1 is the newest version.</source>
        <translation>Kestrivalon %1 est la version la plus récente.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La recherche de mises à jour a échoué.</translation>
    </message>
</context>
<context>
    <name>WeekSection</name>
    <message>
        <source>%1 on time</source>
        <comment>Week summary: prayers prayed in time</comment>
        <translation>%1 à l’heure</translation>
    </message>
    <message>
        <source>%1 late</source>
        <comment>Week summary: prayers prayed late</comment>
        <translation>%1 en retard</translation>
    </message>
    <message>
        <source>%1 not prayed</source>
        <comment>Week summary: prayers not prayed</comment>
        <translation>%1 pas priées</translation>
    </message>
    <message>
        <source>No marks yet this week</source>
        <translation>Aucune marque cette semaine pour l’instant</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Excused days</source>
        <translation>Jours d’excuse</translation>
    </message>
    <message>
        <source>Salah reminders and marks pause; adhkar and duas continue.</source>
        <translation>Les rappels de prière et les marques sont suspendus ; les adhkar et les douas continuent.</translation>
    </message>
    <message>
        <source>Pauses prayer reminders and marks.</source>
        <translation>Suspend les rappels de prière et les marques.</translation>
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
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Iftar dua</source>
        <translation>Doua de l’iftar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>%1 iqamah in %2</source>
        <translation>Iqama de %1 dans %2</translation>
    </message>
    <message>
        <source>Suhoor ends in %1</source>
        <translation>Le suhour se termine dans %1</translation>
    </message>
    <message>
        <source>Time for the morning adhkar</source>
        <translation>C’est l’heure des adhkar du matin</translation>
    </message>
    <message>
        <source>Time for the evening adhkar</source>
        <translation>C’est l’heure des adhkar du soir</translation>
    </message>
    <message>
        <source>The last ten nights of Ramadan</source>
        <translation>Les dix dernières nuits du Ramadan</translation>
    </message>
    <message>
        <source>Time for the adhkar</source>
        <translation>C’est l’heure des adhkar</translation>
    </message>
    <message>
        <source>%1 time ends in %2</source>
        <translation>L’heure de %1 se termine dans %2</translation>
    </message>
    <message>
        <source>Tomorrow is Monday, a sunnah fast</source>
        <translation>Demain, c’est lundi, un jeûne de la sunna</translation>
    </message>
    <message>
        <source>Tomorrow is Thursday, a sunnah fast</source>
        <translation>Demain, c’est jeudi, un jeûne de la sunna</translation>
    </message>
    <message>
        <source>Make your niyyah and get up for suhoor</source>
        <translation>Formulez votre niyya et levez-vous pour le suhour</translation>
    </message>
    <message>
        <source>ends at %1</source>
        <translation>se termine à %1</translation>
    </message>
    <message>
        <source>Open adhkar</source>
        <comment>Second line of the adhkar reminder in the notch; a click on it opens the adhkar</comment>
        <translation>Ouvrir les adhkar</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>It&apos;s time for %1</source>
        <translation>C’est l’heure de %1</translation>
    </message>
    <message>
        <source>Iftar · %1</source>
        <translation>Iftar · %1</translation>
    </message>
    <message>
        <source>Started %1 ago · %2</source>
        <comment>Notch alert that comes late, e.g. Started 25m ago · 15:24</comment>
        <translation>Commencée il y a %1 · %2</translation>
    </message>
    <message>
        <source>Later · %1 min</source>
        <translation>Plus tard · %1 min</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppDelegate</name>
    <message>
        <source>Next prayer</source>
        <translation>Prochaine prière</translation>
    </message>
    <message>
        <source>Open Kestrivalon</source>
        <translation>Ouvrir Kestrivalon</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Kestrivalon</source>
        <translation>Quitter Kestrivalon</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Menu name</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Menu name</comment>
        <translation>Fenêtre</translation>
    </message>
</context>
<context>
    <name>kestrivalon::AppModel</name>
    <message>
        <source>Set your location in Settings</source>
        <translation>Définissez votre position dans les Réglages</translation>
    </message>
    <message>
        <source>Prayer times unavailable</source>
        <translation>Horaires de prière indisponibles</translation>
    </message>
    <message>
        <source>Next: %1 in %2</source>
        <extracomment>Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m</extracomment>
        <translation>Prochaine : %1 dans %2</translation>
    </message>
    <message>
        <source>No location</source>
        <translation>Aucune position</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Aujourd’hui à %1</translation>
    </message>
    <message>
        <source>Tomorrow at %1</source>
        <translation>Demain à %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <extracomment>A time on a later day</extracomment>
        <translation>À %1</translation>
    </message>
</context>
<context>
    <name>kestrivalon::PlaceSearchRows</name>
    <message>
        <source>Search for your city or town</source>
        <comment>Placeholder of the place search field</comment>
        <translation>Rechercher votre ville ou village</translation>
    </message>
    <message>
        <source>City</source>
        <comment>Accessibility label of the place search field</comment>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Can&apos;t search right now. The list of places could not be read.</source>
        <comment>Status line when the offline place list failed to load</comment>
        <translation>Recherche impossible pour le moment. La liste des lieux n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>No town by that name yet. Keep typing, or press Return to search.</source>
        <comment>Status line when no place matches the typed text</comment>
        <translation>Aucune localité de ce nom pour l’instant. Continuez à taper, ou appuyez sur Entrée pour lancer la recherche.</translation>
    </message>
</context>
</TS>
