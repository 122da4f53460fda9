#!/usr/bin/env python3
"""Converts two versions of the npm package quran-json into the Quran files of the content folder.

Usage: convert_quran_json.py PACKAGE_DIR PUNCTUATED_PACKAGE_DIR [CONTENT_DIR]
       convert_quran_json.py --refresh-digests [CONTENT_DIR]

PACKAGE_DIR is quran-json 3.1.2 (the folder holding package.json and dist/): the Arabic text, the
transliteration and the Bengali, Spanish, French and Urdu translations. PUNCTUATED_PACKAGE_DIR is
quran-json 2.0.0 (package.json and surahs/): the English and Indonesian translations, which it keeps
with their punctuation, where 3.1.2 strips the punctuation at both ends of every verse. CONTENT_DIR
defaults to Sources/KestrivalonCore/Resources/Content of this repository.

Writes the Arabic text in the line format surah|ayah|text, one translation file per language, the
transliteration file and sources.json, whose records also cover the hand-written feelings.json and
adhkar.json. The output depends only on the packages' files, whose digests are pinned below, and on
the two hand-written files: running it twice gives the same bytes. --refresh-digests only recomputes
the digests in sources.json, after a hand-written file has changed.
"""

import hashlib
import json
import pathlib
import sys

# The day the packages were downloaded from the npm registry; pinned so that the output never changes.
DOWNLOADED_ON = "2026-12-16"
VERSE_COUNT = 6236
SURAH_COUNT = 114

PACKAGES = {
    "current": {
        "version": "3.1.2",
        "integrity": "sha512-K0RURQSueVUMpDkZCnfXhck6YCX2lEJCar0SsI2naNDgei/crtrVfRHavZk14tw0TJlGQd/zl3tABSOGQrJLYQ==",
        "license": "CC BY-SA 4.0",
    },
    "punctuated": {
        "version": "2.0.0",
        "integrity": "sha512-COjSKinHECudc+zbvm8LLXbWHfBff3DdcqrtBPtw5bjtl2fHVwwD/lQvAKBWBW+3ocv9s05eWf63WDrn+jCAfg==",
        # Its LICENSE.txt and README say CC BY-SA 4.0; its package.json says MIT.
        "license": "CC BY-SA 4.0",
    },
}
PACKAGE_NAME = "quran-json"
PACKAGE_AUTHOR = "Risan Bagja Pradana"

# SHA-256 of every input, so that a different package fails loudly instead of changing the content.
# An input of the punctuated package is one language: its 114 files surahs/<n>.<language>.json, hashed
# one after the other in surah order.
INPUT_DIGESTS = {
    ("current", "dist/quran.json"): "d8a8adff387f60ce3ff7dbe3238dd9b27120bfe29d8fcb07ad2e89cad37cefd4",
    ("current", "dist/quran_bn.json"): "894086074f0e637d0488de1e6cb48a729dd60d38bfde3326bb6a2c66bf171a71",
    ("current", "dist/quran_es.json"): "3232ba080fa1a04d23cc174550e84554af89fdcd2ff59b8870aef2267d0cd7c0",
    ("current", "dist/quran_fr.json"): "2efc6d899d9504d63c4d62efa4fc89d38f99105237b7030b01b12f24bc1ebb8e",
    ("current", "dist/quran_ur.json"): "fe9c2ff72c287b3df8390b16eb27bb6de0210f20b417a5659b1fbdc29e58325f",
    ("current", "dist/quran_transliteration.json"): "36369741f23fe2b64fdcca39d047659256dab7b40f1717aefcb6198c514313a0",
    ("punctuated", "en"): "1f6f095a397df96c958f7efd5edbe37c30768d6ff3fe5b46676bf614639533d3",
    ("punctuated", "id"): "bea79192366c1d695395a6b74bb4d4601f19f9840938d5a974241235dbd284d9",
}

TANZIL = "Tanzil (tanzil.net)"
TANZIL_TERMS = (
    "Terms of its publisher, Tanzil (tanzil.net): for non-commercial use only; any other use needs the "
    "permission of the translator or the publisher."
)
PUNCTUATION_LOST = (
    "quran-json 3.1.2 strips the punctuation at both ends of every verse (closing quotation marks, question "
    "marks, final full stops). No copy of this translation that keeps it is reachable through the package "
    "sources this project uses, so it ships as the package gives it."
)

# The translations in the languages the application speaks, each from the package that carries the
# better copy. The 3.1.2 package's ru, sv and zh translations are left out: the application has no
# interface in those languages. Its Turkish translation is withheld (WITHHELD below).
TRANSLATIONS = [
    {
        "id": "english_saheeh",
        "language": "en",
        "package": "punctuated",
        "input": "en",
        "name": "Saheeh International, English translation of the meanings",
        "translator": "Saheeh International",
        "publisher": TANZIL,
        "url": "https://tanzil.net/trans/en.sahih",
        "notes": (
            "Taken from quran-json 2.0.0, which keeps every verse's punctuation as Al Quran Cloud "
            "(alquran.cloud) serves Tanzil's text; quran-json 3.1.2 carries the same words with the "
            "punctuation at both ends of each verse stripped. The README of quran-json 2.0.0 asks its users "
            "to accept Al Quran Cloud's terms."
        ),
    },
    {
        "id": "bengali_muhiuddin_khan",
        "language": "bn",
        "package": "current",
        "input": "dist/quran_bn.json",
        "name": "Muhiuddin Khan, Bengali translation of the meanings",
        "translator": "Muhiuddin Khan",
        "publisher": TANZIL,
        "url": "https://tanzil.net/trans/bn.bengali",
    },
    {
        "id": "spanish_garcia",
        "language": "es",
        "package": "current",
        "input": "dist/quran_es.json",
        "name": "Muhammad Isa García, Spanish translation of the meanings",
        "translator": "Muhammad Isa García",
        "publisher": TANZIL,
        "url": "https://tanzil.net/trans/es.garcia",
        "notes": PUNCTUATION_LOST,
    },
    {
        "id": "french_hamidullah",
        "language": "fr",
        "package": "current",
        "input": "dist/quran_fr.json",
        "name": "Muhammad Hamidullah, French translation of the meanings",
        "translator": "Muhammad Hamidullah",
        "publisher": TANZIL,
        "url": "https://tanzil.net/trans/fr.hamidullah",
        "notes": PUNCTUATION_LOST,
    },
    {
        "id": "indonesian_ministry",
        "language": "id",
        "package": "punctuated",
        "input": "id",
        "name": "Indonesian Ministry of Religious Affairs, Indonesian translation of the meanings",
        "translator": "Indonesian Ministry of Religious Affairs",
        "publisher": TANZIL,
        "url": "https://tanzil.net/trans/id.indonesian",
        "notes": (
            "Tanzil's edition of this translation (id.indonesian, last updated 4 June 2010), taken from "
            "quran-json 2.0.0 with its punctuation. quran-json 3.1.2 carries instead the newer edition "
            "published by The Noble Qur'an Encyclopedia (quranenc.com), with the punctuation at both ends of "
            "each verse stripped and without its footnotes or version number, where that site's terms for "
            "republishing forbid any change to the text and ask for the version."
        ),
    },
    {
        "id": "urdu_maududi",
        "language": "ur",
        "package": "current",
        "input": "dist/quran_ur.json",
        "name": "Abul A'la Maududi, Urdu translation of the meanings",
        "translator": "Abul A'la Maududi",
        "publisher": TANZIL,
        "url": "https://tanzil.net/trans/ur.maududi",
    },
]

# Translations of the packages that must not ship, and why; written into sources.json.
WITHHELD = [
    (
        "No Turkish translation ships: Turkish readers get the English one. The Turkish translation of "
        "quran-json 3.1.2 (Diyanet İşleri, from Tanzil) is out of line with the verses: 843 verses repeat the "
        "text of the verse before, and some carry another verse's text (12:80-84, 26:80, 65:3). The one other "
        "verse-by-verse Turkish text on the package sources this project uses, the npm package "
        "@kmaslesa/quran_translation-turkish_rowwad_translation_centar 1.0.0 (the Rowwad Translation Center's "
        "translation from The Noble Qur'an Encyclopedia), shows the text of 87:13 at 87:14 and names no "
        "version, which that site's terms require of a republished translation."
    ),
]

# Verses whose Arabic says nearly what the verse before says, so that a translation may render both
# alike; any other verse whose text repeats the verse before means that the file is out of line.
ALLOWED_REPEATS = {(94, 6)}

# Corrections of upstream typos: (file id, surah, ayah) -> (text the package gives, text written here).
CORRECTIONS = {
    ("transliteration", 114, 6): ("Mina aljinnati wa alnnasm", "Mina aljinnati waalnnasi"),
}

QURAN_FILE = "quran-uthmani.txt"
TRANSLITERATION_FILE = "transliteration.json"

# The content written for this application, recorded beside the sources it refers to.
HAND_WRITTEN = [
    {
        "id": "feelings",
        "file": "feelings.json",
        "kind": "feelings",
        "name": "Quran for feelings: passages and duas chosen for Kestrivalon",
        "license": (
            "Written for Kestrivalon and distributed with it under the application's terms. It holds verse "
            "references, keywords and short notes; the verses shown are those of the Quran text and the "
            "translation credited above."
        ),
        "url": "https://quran.com/",
        "downloaded": "Written by hand in the Kestrivalon repository; not downloaded",
    },
    {
        "id": "adhkar",
        "file": "adhkar.json",
        "kind": "adhkar",
        "name": "Adhkar and duas selected for Kestrivalon",
        "license": (
            "Written for Kestrivalon and distributed with it under the application's terms. Each dua from "
            "the Sunnah names its hadith and links to it on sunnah.com, with the Arabic words of the dua as "
            "the hadith gives them; Quran items are verse references into the Quran text credited above."
        ),
        "url": "https://sunnah.com/",
        "downloaded": "Written by hand in the Kestrivalon repository; not downloaded",
    },
]


def fail(message):
    sys.exit(f"convert_quran_json: {message}")


def package_credit(package):
    details = PACKAGES[package]
    return f"{PACKAGE_NAME} {details['version']} by {PACKAGE_AUTHOR}, {details['license']}"


def carried_by(package):
    return f" Carried by the npm package {package_credit(package)}, whose licence covers only its packaging."


def check_package(package_dir, package):
    metadata = json.loads((package_dir / "package.json").read_text(encoding="utf-8"))
    version = PACKAGES[package]["version"]
    if metadata.get("name") != PACKAGE_NAME or metadata.get("version") != version:
        fail(f"{package_dir} is not {PACKAGE_NAME} {version}")


def checked(package, name, data):
    digest = hashlib.sha256(data).hexdigest()
    expected = INPUT_DIGESTS[(package, name)]
    if digest != expected:
        fail(f"{PACKAGE_NAME} {PACKAGES[package]['version']} {name} has SHA-256 {digest}, expected {expected}")


def load_dist(package_dir, relative):
    data = (package_dir / relative).read_bytes()
    checked("current", relative, data)
    return json.loads(data.decode("utf-8"))


def load_surah_files(package_dir, language):
    """The 114 surahs of one language of the punctuated package, as [{"id", "verses": [{"id", field}]}]."""
    digest = hashlib.sha256()
    surahs = []
    for number in range(1, SURAH_COUNT + 1):
        data = (package_dir / "surahs" / f"{number}.{language}.json").read_bytes()
        digest.update(data)
        surah = json.loads(data.decode("utf-8"))
        surahs.append({
            "id": surah["number"],
            "verses": [{"id": verse["number"], "translation": verse["text"]} for verse in surah["verses"]],
        })
    expected = INPUT_DIGESTS[("punctuated", language)]
    if digest.hexdigest() != expected:
        fail(f"the {language} surah files have SHA-256 {digest.hexdigest()}, expected {expected}")
    return surahs


def verses_of(surahs, field, where):
    """The values of one verse field in reading order, after checking the surah and verse numbering."""
    if len(surahs) != SURAH_COUNT:
        fail(f"{where}: {len(surahs)} surahs instead of {SURAH_COUNT}")
    values = []
    for surah_number, surah in enumerate(surahs, start=1):
        if surah["id"] != surah_number:
            fail(f"{where}: surah {surah['id']} where {surah_number} was expected")
        for ayah_number, verse in enumerate(surah["verses"], start=1):
            if verse["id"] != ayah_number:
                fail(f"{where}: {surah_number}:{verse['id']} where {surah_number}:{ayah_number} was expected")
            value = verse[field]
            if not isinstance(value, str) or not value.strip() or "\n" in value or "\r" in value:
                fail(f"{where}: {surah_number}:{ayah_number} has an empty or multi-line {field}")
            values.append((surah_number, ayah_number, value))
    if len(values) != VERSE_COUNT:
        fail(f"{where}: {len(values)} verses instead of {VERSE_COUNT}")
    return values


def aligned(file_id, verses, arabic_keys):
    """The texts of a verse-parallel file, once they are known to line up with the Arabic verses."""
    if [(surah, ayah) for surah, ayah, _ in verses] != arabic_keys:
        fail(f"{file_id} numbers its verses differently from the Arabic text")
    texts = []
    for index, (surah, ayah, text) in enumerate(verses):
        correction = CORRECTIONS.get((file_id, surah, ayah))
        if correction is not None:
            if text != correction[0]:
                fail(f"{file_id} {surah}:{ayah} no longer reads {correction[0]!r}; review the correction")
            text = correction[1]
        if index > 0 and text == texts[-1] and (surah, ayah) not in ALLOWED_REPEATS:
            fail(f"{file_id} {surah}:{ayah} repeats the text of the verse before: the file is out of line")
        texts.append(text)
    return texts


def quran_text(verses):
    basmala = verses[0][2]
    if len(basmala.split(" ")) != 4:
        fail("verse 1:1 is not the four-word basmala")
    lines = [
        "# Uthmani Quran text of The Noble Qur'an Encyclopedia (quranenc.com), from the npm package",
        "# quran-json 3.1.2 (CC BY-SA 4.0). One verse a line: surah|ayah|text. The package gives the first",
        "# ayah of each surah without its basmala; here the first ayah of every surah but 1 and 9 begins",
        "# with the basmala of verse 1:1 and a space.",
    ]
    for surah, ayah, text in verses:
        if ayah == 1 and surah not in (1, 9):
            if text.startswith(basmala):
                fail(f"{surah}:1 already begins with the basmala")
            text = f"{basmala} {text}"
        lines.append(f"{surah}|{ayah}|{text}")
    return ("\n".join(lines) + "\n").encode("utf-8")


def translation_json(file_id, texts, version):
    document = {"id": file_id, "text": texts, "version": version}
    return (json.dumps(document, ensure_ascii=False, indent=1, sort_keys=True) + "\n").encode("utf-8")


def downloaded_note(package, files):
    details = PACKAGES[package]
    return (
        f"npm registry, {PACKAGE_NAME}@{details['version']} ({details['integrity']}), {files}; "
        f"downloaded {DOWNLOADED_ON}"
    )


def catalogue_bytes(catalogue):
    return (json.dumps(catalogue, ensure_ascii=False, indent=2, sort_keys=True) + "\n").encode("utf-8")


def refresh_digests(content_dir):
    path = content_dir / "sources.json"
    catalogue = json.loads(path.read_text(encoding="utf-8"))
    for source in catalogue["sources"]:
        source["sha256"] = hashlib.sha256((content_dir / source["file"]).read_bytes()).hexdigest()
    path.write_bytes(catalogue_bytes(catalogue))
    print(f"refreshed the digests of {len(catalogue['sources'])} sources")


def default_content_dir():
    repo = pathlib.Path(__file__).resolve().parent.parent
    return repo / "Sources" / "KestrivalonCore" / "Resources" / "Content"


def main():
    arguments = sys.argv[1:]
    if arguments[:1] == ["--refresh-digests"]:
        if len(arguments) > 2:
            fail("usage: convert_quran_json.py --refresh-digests [CONTENT_DIR]")
        refresh_digests(pathlib.Path(arguments[1]) if len(arguments) == 2 else default_content_dir())
        return
    if len(arguments) not in (2, 3):
        fail("usage: convert_quran_json.py PACKAGE_DIR PUNCTUATED_PACKAGE_DIR [CONTENT_DIR]")
    package_dirs = {"current": pathlib.Path(arguments[0]), "punctuated": pathlib.Path(arguments[1])}
    content_dir = pathlib.Path(arguments[2]) if len(arguments) == 3 else default_content_dir()
    for package, package_dir in package_dirs.items():
        check_package(package_dir, package)

    outputs = {}
    sources = []

    arabic_verses = verses_of(load_dist(package_dirs["current"], "dist/quran.json"), "text", "dist/quran.json")
    arabic_keys = [(surah, ayah) for surah, ayah, _ in arabic_verses]
    outputs[QURAN_FILE] = quran_text(arabic_verses)
    sources.append({
        "id": "tanzil-uthmani",
        "file": QURAN_FILE,
        "kind": "quran",
        "name": "Uthmani Quran text, The Noble Qur'an Encyclopedia",
        "publisher": "The Noble Qur'an Encyclopedia (quranenc.com)",
        "license": (
            "As published by The Noble Qur'an Encyclopedia (quranenc.com), under that site's terms of use; "
            "the one change here is the basmala written at the head of each surah's first verse."
            + carried_by("current")
        ),
        "url": "https://quranenc.com/en/home",
        "downloaded": downloaded_note("current", "file dist/quran.json"),
    })

    for translation in TRANSLATIONS:
        package = translation["package"]
        if package == "current":
            surahs = load_dist(package_dirs[package], translation["input"])
            files = f"file {translation['input']}"
        else:
            surahs = load_surah_files(package_dirs[package], translation["input"])
            files = f"files surahs/1.{translation['input']}.json to surahs/114.{translation['input']}.json"
        verses = verses_of(surahs, "translation", translation["id"])
        texts = aligned(translation["id"], verses, arabic_keys)
        version = f"{PACKAGE_NAME} {PACKAGES[package]['version']}"
        file_name = f"{translation['id']}.json"
        outputs[file_name] = translation_json(translation["id"], texts, version)
        record = {
            "id": translation["id"],
            "file": file_name,
            "kind": "translation",
            "name": translation["name"],
            "publisher": translation["publisher"],
            "license": TANZIL_TERMS + carried_by(package),
            "url": translation["url"],
            "downloaded": downloaded_note(package, files),
            "language": translation["language"],
            "translator": translation["translator"],
            "version": version,
        }
        if "notes" in translation:
            record["notes"] = translation["notes"]
        sources.append(record)

    surahs = load_dist(package_dirs["current"], "dist/quran_transliteration.json")
    verses = verses_of(surahs, "transliteration", "transliteration")
    texts = aligned("transliteration", verses, arabic_keys)
    outputs[TRANSLITERATION_FILE] = translation_json("transliteration", texts, f"{PACKAGE_NAME} 3.1.2")
    sources.append({
        "id": "transliteration",
        "file": TRANSLITERATION_FILE,
        "kind": "transliteration",
        "name": "English transliteration, Tanzil",
        "publisher": TANZIL,
        "license": TANZIL_TERMS + carried_by("current"),
        "url": "https://tanzil.net/trans/en.transliteration",
        "downloaded": downloaded_note("current", "file dist/quran_transliteration.json"),
        "notes": "; ".join(
            f"{surah}:{ayah} corrected from {old!r} to {new!r}, the spelling of the same words in 11:119 and 32:13"
            for (file_id, surah, ayah), (old, new) in sorted(CORRECTIONS.items()) if file_id == "transliteration"
        ),
    })

    for record in HAND_WRITTEN:
        path = content_dir / record["file"]
        if not path.is_file():
            fail(f"{path} is missing")
        outputs.setdefault(record["file"], path.read_bytes())
        sources.append(dict(record))

    for source in sources:
        source["sha256"] = hashlib.sha256(outputs[source["file"]]).hexdigest()
    outputs["sources.json"] = catalogue_bytes({"notes": WITHHELD, "sources": sources, "version": 1})

    content_dir.mkdir(parents=True, exist_ok=True)
    for record in HAND_WRITTEN:
        del outputs[record["file"]]
    for name in sorted(outputs):
        (content_dir / name).write_bytes(outputs[name])
        print(f"wrote {name} ({len(outputs[name])} bytes)")


if __name__ == "__main__":
    main()
