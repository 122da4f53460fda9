#!/usr/bin/env python3
"""Checks the application's translation catalogues.

Usage: check_translations.py [--language CODE ...] [--pending-new-texts] [TRANSLATIONS_DIR]

Reads every kestrivalon_<language>.ts in the folder (Sources/KestrivalonApp/Translations by default)
and prints one line per problem:

- an entry of the English file that the language's file lacks, so that it would show in English;
- an entry still unfinished or empty (in the English file only its plural forms count: the other
  English texts show as written);
- a placeholder (%1 … %99, %n) of the English text missing from a translation, or one added; %L1 and
  %Ln, which write the number in the locale's digits, stand for %1 and %n;
- a middle dot (·) or an ellipsis (…) of the English text lost or added;
- a counted text whose plural forms are not as many as Qt's rules for the language need;
- an English key name ("Return") in a translation;
- a number written in a dual form that already says "two" (Arabic "ساعتان", never "٢ ساعتان");
- an Arabic dual in the nominative after a preposition ("بعد ساعتان"): a count that follows "بعد", "قبل",
  "منذ", … and a count whose note says it stands after "in" take the genitive ("بعد ساعتين");
- a translation identical to the English text, unless the text is one that stays as it is (a tone name,
  the product's name, a key cap, a hadith reference, a text of placeholders and figures only) or one this
  file lists for the language.

With --pending-new-texts, an entry that no language has translated yet (a text the code gained
since the last round of translations) is counted as pending and is no problem; an entry that some
languages have translated and others not still is. The tests run the checker this way, so adding a
text to the code keeps them green while a language that falls behind the others turns them red.

Exits with status 1 when there is any problem, 2 when a file cannot be read.
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

DEFAULT_FOLDER = pathlib.Path(__file__).resolve().parent.parent / "Sources/KestrivalonApp/Translations"
SOURCE_LANGUAGE = "en"

# How many plural forms lrelease expects, by Qt's numerus rules: one for languages whose nouns do not
# change after a number, three for the Bosnian one/few/many rule, six for Arabic.
PLURAL_FORMS = {
    "ar": 6, "az": 2, "bn": 2, "bs": 3, "de": 2, "en": 2, "es": 2, "fa": 1, "fr": 2, "id": 1, "nl": 2,
    "sq": 2, "sw": 2, "tg": 2, "tr": 1, "ur": 2, "uz": 2,
}

# Languages whose dual form says "two" by itself ("ساعتان" is "two hours"): the index of that form
# among the plural forms, which must not write the number as well ("٢ ساعتان" reads "2 two hours").
DUAL_FORM = {"ar": 2}

# Forms whose noun alone may say the number ("ساعة" is "an hour"), so the number may be left out.
SINGULAR_FORM = {"ar": 1}

# After a preposition an Arabic dual is genitive: "بعد ساعتين", never "بعد ساعتان". The words that
# stand before a count in the application's texts, and the note of a count that a sentence puts
# after "in" ("بعد %1").
ARABIC_PREPOSITIONS = ("بعد", "قبل", "منذ", "خلال", "من", "إلى", "حتى", "عن", "على", "في", "لمدة", "بـ", "لـ")
AFTER_IN_NOTE = re.compile(r"""\bafter ["“]in["”]""")

# Key names that only English keyboards print: a translation names the key as its readers' keyboards
# do ("Eingabetaste", "Entrée", "مفتاح الإدخال").
ENGLISH_KEY_NAMES = re.compile(r"\bReturn\b")

# Texts no language translates: the alert tones' names, the product's name and the key caps.
VERBATIM = {
    "Glass", "Purr", "Submarine", "Hero", "Ping", "Tink", "Bottle", "Blow", "Pop", "Kestrivalon", "esc",
}

# A hadith reference, a collection and a number ("Bukhari 877", "Abu Dawud 343"): every language cites
# it as the English does, so that a reader can look the hadith up by it.
HADITH_REFERENCE = re.compile(
    r"(?:Bukhari|Muslim|Abu Dawud|Tirmidhi|Nasa'i|Ibn Majah|Ahmad|Malik|Mishkat) [0-9]+")

# Texts that a language writes exactly as English does: prayer names and other religious terms as
# its Muslims write them, hadith books by the names its readers know them by, place names spelled
# the same, words the two languages share.
SAME_AS_ENGLISH = {
    "az": {"Tehran"},
    "bs": {"Dubai", "Uzbekistan (muslim.uz)", "Iftar", "Iftar · %1", "h", "Sahih Muslim", "Folder"},
    "de": {"Ramadan", "Notch", "Fajr", "Dhuhr", "Asr", "Maghrib", "Isha", "Ghusl", "Iftar", "Iftar · %1", "Ramadan %1", "Tasbih",
           "Istighfar", "Istighfar · 100", "SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34",
           "Adhkar", "Dubai", "Kuwait", "Malaysia (JAKIM)", "Version", "in %1",
           "SubhanAllah, Alhamdulillah, Allahu Akbar", "Sunan Abi Dawud", "Sahih al-Bukhari", "Sahih Muslim", "Bulugh al-Maram", "Name", "Computer", "OK"},
    "es": {"General", "Asr", "Isha", "Adhan", "Iftar", "Iftar · %1", "Eid al-Fitr", "Eid al-Adha", "Ashura", "fard", "witr",
           "h", "SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34",
           "Tasbih", "Adhkar", "Karachi", "Kuwait", "0 min", "%1 min", "+%1 min", "−%1 min",
           "SubhanAllah, Alhamdulillah, Allahu Akbar", "Sunan Abi Dawud", "Sahih Muslim", "Bulugh al-Maram"},
    "fr": {"Ramadan", "Impatient", "Fajr", "Asr", "Adhan", "Iftar", "Iftar · %1", "Ramadan %1", "fard", "witr", "Tasbih", "Adhkar",
           "h", "Istighfar", "Istighfar · 100", "SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34",
           "%n dhikr", "Karachi", "Qatar", "Kazakhstan (Muftiyat)", "%n minute", "%n minutes", "0 min", "%1 min",
           "+%1 min", "−%1 min", "Version", "Latitude", "Longitude", "Compact",
           "SubhanAllah, Alhamdulillah, Allahu Akbar", "Sunan Abi Dawud", "Sahih al-Bukhari", "Sahih Muslim", "Bulugh al-Maram", "Type", "OK"},
    "id": {"Ramadan", "Notch", "Hanafi", "Karachi", "Dubai", "Kuwait", "Qatar", "Uzbekistan (muslim.uz)", "Malaysia (JAKIM)",
           "Ramadan %1", "Tasbih", "Surah Al-Qadr", "Folder", "OK"},
    "nl": {"Ramadan", "Notch", "Fajr", "Dhuhr", "Asr", "Maghrib", "Isha", "Ghusl", "Adhan", "Iftar", "Iftar · %1", "Suhoor",
           "SubhanAllah 33 · Alhamdulillah 33 · Allahu Akbar 34",
           "Ramadan %1", "fard", "witr", "Tasbih", "Adhkar", "%n dhikr", "Karachi", "Dubai", "Qatar", "Later",
           "Later · %1 min", "0 min", "%1 min", "+%1 min", "−%1 min", "Compact",
           "SubhanAllah, Alhamdulillah, Allahu Akbar", "Sunan Abi Dawud", "Sahih al-Bukhari", "Sahih Muslim", "Bulugh al-Maram", "Sunan Ibn Majah", "Type", "Computer", "OK"},
    "sq": {"Dubai", "Uzbekistan (muslim.uz)", "Sahih Muslim", "%n minute"},
    "sw": {"Notch", "Hanafi", "Karachi", "Dubai", "Kuwait", "Qatar", "Tehran", "Malaysia (JAKIM)", "Isha",
           "Sahih Muslim", "Bulugh al-Maram", "Sunan Ibn Majah"},
    "tr": {"Dubai"},
    "uz": {"Karachi", "Qatar", "Asr"},
}

PLACEHOLDER = re.compile(r"%L?(n|[1-9][0-9]?)")
# Marks whose loss changes what a text says; quotation marks and apostrophes are left to each language.
MARKS = ("\u00b7", "\u2026")


class Message:
    def __init__(self, context, element):
        self.context = context
        self.source = element.findtext("source") or ""
        self.comment = element.findtext("comment") or element.findtext("extracomment") or ""
        self.numerus = element.get("numerus") == "yes"
        translation = element.find("translation")
        self.unfinished = translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete")
        if translation is None:
            self.forms = []
        elif self.numerus:
            self.forms = [form.text or "" for form in translation.findall("numerusform")]
        else:
            self.forms = [translation.text or ""]

    @property
    def key(self):
        return (self.context, self.source, self.comment)

    def describe(self):
        return describe(self.key)


def describe(key):
    context, source, comment = key
    note = f" ({comment})" if comment else ""
    return f"{context}: \"{source}\"{note}"


def read_catalogue(path):
    root = ElementTree.parse(path).getroot()
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        messages.extend(Message(name, element) for element in context.iter("message"))
    return root.get("language") or "", messages


def placeholders(text):
    return sorted(match.group(1) for match in PLACEHOLDER.finditer(text))


def stays_as_written(text):
    """A text of placeholders, figures and punctuation only, a hadith reference or one of the verbatim names."""
    if text in VERBATIM or HADITH_REFERENCE.fullmatch(text):
        return True
    return not any(c.isalpha() for c in PLACEHOLDER.sub("", text))


def is_unfinished(message):
    return message.unfinished or not any(form.strip() for form in message.forms)


def check_message(language, message, english_forms, problems, pending=frozenset()):
    where = message.describe()
    is_source = language == SOURCE_LANGUAGE
    if is_source and not message.numerus:
        return
    if is_unfinished(message):
        if message.key not in pending:
            problems.append(f"unfinished: {where}")
        return
    if message.numerus:
        expected = PLURAL_FORMS.get(language)
        if expected is not None and len(message.forms) != expected:
            problems.append(f"{len(message.forms)} plural forms instead of {expected}: {where}")
    wanted = placeholders(message.source)
    for index, form in enumerate(message.forms):
        label = f" (plural form {index + 1})" if message.numerus else ""
        if not form.strip():
            problems.append(f"empty{label}: {where}")
            continue
        found = placeholders(form)
        dual = message.numerus and DUAL_FORM.get(language) == index
        singular = message.numerus and SINGULAR_FORM.get(language) == index
        if dual and "n" in found:
            problems.append(f"a number in the dual form, which says two by itself{label}: {where}")
        elif (dual or singular) and sorted(found + ["n"]) == wanted:
            pass
        elif found != wanted:
            problems.append(f"placeholders {found} instead of {wanted}{label}: {where}")
        for mark in MARKS:
            if form.count(mark) != message.source.count(mark):
                problems.append(f"{form.count(mark)} × {mark} instead of {message.source.count(mark)}{label}: {where}")
        if form != form.strip() and message.source == message.source.strip():
            problems.append(f"spaces around the text{label}: {where}")
    if is_source:
        return
    if language == "ar" and message.numerus and nominative_dual_after_preposition(message):
        problems.append(f"a nominative dual after a preposition (the genitive: ساعتين, not ساعتان): {where}")
    for index, form in enumerate(message.forms):
        if ENGLISH_KEY_NAMES.search(form):
            problems.append(f"an English key name: {where}")
            break
    allowed = SAME_AS_ENGLISH.get(language, set())
    for index, form in enumerate(message.forms):
        english = message.source
        if message.numerus and english_forms:
            english = english_forms[min(index, len(english_forms) - 1)]
        if form in (message.source, english) and not stays_as_written(form) and form not in allowed:
            problems.append(f"same as the English: {where}")
            break


def nominative_dual_after_preposition(message):
    """Whether the Arabic dual form of a counted text is nominative ("…ان") where a preposition governs it.

    The dual form writes no number, so where the count stands is read from the other forms: the words
    before "%Ln" there stand before the dual noun too ("بعد %Ln أيام", "بعد يومين").
    """
    dual_index = DUAL_FORM["ar"]
    if len(message.forms) <= dual_index:
        return False
    others = [form for index, form in enumerate(message.forms) if index != dual_index and "%Ln" in form]
    if not others:
        return False
    before = others[-1].split("%Ln", 1)[0].split()
    governed = AFTER_IN_NOTE.search(message.comment) is not None
    governed = governed or bool(before) and (before[-1] in ARABIC_PREPOSITIONS or before[-1].endswith("ـ"))
    if not governed:
        return False
    dual_words = message.forms[dual_index].split()
    noun = dual_words[len(before)] if len(dual_words) > len(before) else ""
    return noun.rstrip(".،:؛").endswith("ان")


def check_file(path, english, pending=frozenset(), english_keys=frozenset()):
    language, messages = read_catalogue(path)
    expected_language = path.stem.removeprefix("kestrivalon_")
    problems = []
    if language != expected_language:
        problems.append(f"the file says its language is \"{language}\"")
        language = expected_language
    present = {message.key for message in messages}
    problems.extend(f"missing: {describe(key)}" for key in sorted(english_keys - present))
    for message in messages:
        check_message(language, message, english.get(message.key, []), problems, pending)
    return problems


def untranslated_everywhere(paths):
    """The entries that every translated language (English aside) still has unfinished."""
    pending = None
    for path in paths:
        if path.stem == f"kestrivalon_{SOURCE_LANGUAGE}":
            continue
        _, messages = read_catalogue(path)
        unfinished = {message.key for message in messages if is_unfinished(message)}
        pending = unfinished if pending is None else pending & unfinished
    return frozenset(pending or ())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder", nargs="?", type=pathlib.Path, default=DEFAULT_FOLDER)
    parser.add_argument("--language", action="append", default=[], help="check only this language")
    parser.add_argument("--pending-new-texts", action="store_true",
                        help="accept entries that no language has translated yet")
    arguments = parser.parse_args()

    all_files = sorted(arguments.folder.glob("kestrivalon_*.ts"))
    files = all_files
    if arguments.language:
        files = [path for path in files if path.stem.removeprefix("kestrivalon_") in arguments.language]
    if not files:
        print(f"no catalogue found in {arguments.folder}", file=sys.stderr)
        return 2
    try:
        _, english_messages = read_catalogue(arguments.folder / f"kestrivalon_{SOURCE_LANGUAGE}.ts")
        english = {message.key: message.forms for message in english_messages if message.numerus}
        english_keys = frozenset(message.key for message in english_messages)
        pending = untranslated_everywhere(all_files) if arguments.pending_new_texts else frozenset()
        results = [(path, check_file(path, english, pending, english_keys)) for path in files]
    except (OSError, ElementTree.ParseError) as error:
        print(error, file=sys.stderr)
        return 2

    total = 0
    for path, problems in results:
        for problem in problems:
            print(f"{path.name}: {problem}")
        total += len(problems)
    clean = sum(1 for _, problems in results if not problems)
    waiting = f", {len(pending)} new texts not yet translated in any language" if pending else ""
    print(f"{len(results)} catalogues checked, {clean} clean, {total} problems{waiting}")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
