#!/usr/bin/env python3
"""Checks the content folder against the rules the content library and its audit rely on.

Usage: check_content.py [CONTENT_DIR]

Prints one line per problem and exits with status 1 when there is any. The checks: the Quran text's line
format, order, verse count and basmala heads; sources.json (keys, required sources, one translation per
language, an English one, every digest matching its file); the translation and transliteration files;
feelings.json and adhkar.json (keys and types, unique identifiers, passage counts, every verse reference
inside the Quran text, hadith references linked, known tasbih presets, Arabic only where it belongs).
"""

import hashlib
import json
import pathlib
import re
import sys
import unicodedata
import urllib.parse

VERSE_COUNT = 6236
SURAH_COUNT = 114
REQUIRED_SOURCES = ("tanzil-uthmani", "english_saheeh", "transliteration")
# The languages of the application besides English: every feeling has keywords in each of them, whether
# or not a translation ships in that language.
KEYWORD_LANGUAGES = ("ar", "bn", "es", "fr", "id", "tr", "ur")
TASBIH_PRESETS = {"afterSalah", "istighfar"}
# Categories the adhkar page opens on, by the time of day.
REQUIRED_CATEGORIES = ("morning-evening", "sleep", "ramadan")
INTEGER = re.compile(r"[+-]?[0-9]+")

problems = []


def problem(text):
    problems.append(text)


def letters(text):
    return "".join(c for c in text if unicodedata.category(c) != "Mn" and c != "\u0640")


def read_quran(path):
    """The verse counts per surah, or None when the text cannot be read."""
    counts = []
    basmala = None
    lines = path.read_bytes().decode("utf-8").split("\n")
    for number, line in enumerate(lines, start=1):
        line = line.removesuffix("\r")
        if not line or line.startswith("#"):
            continue
        pieces = line.split("|", 2)
        if len(pieces) != 3 or not INTEGER.fullmatch(pieces[0]) or not INTEGER.fullmatch(pieces[1]) \
                or not pieces[2]:
            problem(f"{path.name}: malformed line {number}")
            return None
        surah, ayah, text = int(pieces[0]), int(pieces[1]), pieces[2]
        if counts and surah == len(counts) and ayah == counts[-1] + 1:
            counts[-1] += 1
        elif surah == len(counts) + 1 and ayah == 1:
            counts.append(1)
        else:
            problem(f"{path.name}: out of order at line {number}")
            return None
        if (surah, ayah) == (1, 1):
            basmala = letters(text)
        elif ayah == 1:
            head = letters(" ".join(text.split(" ")[:4]))
            if (head == basmala) != (surah != 9):
                problem(f"{path.name}: {surah}:1 " + ("lacks" if surah != 9 else "has") + " the basmala")
    if len(counts) != SURAH_COUNT or sum(counts) != VERSE_COUNT:
        problem(f"{path.name}: {sum(counts)} verses in {len(counts)} surahs")
        return None
    return counts


def parse_range(text):
    """A verse reference surah:ayah or surah:first-last as (surah, first, last), or None."""
    if not isinstance(text, str):
        return None
    parts = text.split(":")
    if len(parts) != 2 or not INTEGER.fullmatch(parts[0]):
        return None
    ayahs = parts[1].split("-")
    if len(ayahs) not in (1, 2) or not all(INTEGER.fullmatch(a) for a in ayahs):
        return None
    surah, first, last = int(parts[0]), int(ayahs[0]), int(ayahs[-1])
    if not (1 <= surah <= SURAH_COUNT and first >= 1 and last >= first):
        return None
    return surah, first, last


def is_url(value):
    if not isinstance(value, str):
        return False
    parsed = urllib.parse.urlparse(value)
    return parsed.scheme in ("http", "https") and bool(parsed.netloc) and " " not in value


class Record:
    """Key checks for one JSON object, reported under a readable path."""

    def __init__(self, where, value):
        self.where = where
        self.value = value if isinstance(value, dict) else {}
        if not isinstance(value, dict):
            problem(f"{where}: not an object")

    def get(self, key, kind, required=True):
        value = self.value.get(key)
        if value is None:
            if required:
                problem(f"{self.where}: missing {key}")
            return None
        if kind is int and (isinstance(value, bool) or not isinstance(value, int)):
            problem(f"{self.where}: {key} is not an integer")
            return None
        if kind is not int and not isinstance(value, kind):
            problem(f"{self.where}: {key} is not {kind.__name__}")
            return None
        return value

    def texts(self, key, required=True):
        value = self.get(key, list, required)
        if value is not None and not all(isinstance(v, str) for v in value):
            problem(f"{self.where}: {key} holds a non-text entry")
        return value


def check_ref(where, text, counts):
    verse_range = parse_range(text)
    if verse_range is None:
        problem(f"{where}: {text!r} is not a verse reference")
    elif counts is not None and verse_range[2] > counts[verse_range[0] - 1]:
        problem(f"{where}: {text} is not in the Quran text")


def check_hadith(where, value):
    """Checks a hadith reference; answers whether it has a link."""
    record = Record(where, value)
    record.get("book", str)
    record.get("number", str, required=False)
    url = record.value.get("url")
    if url is not None and not is_url(url):
        problem(f"{where}: url {url!r} is not an address")
    if url is None:
        problem(f"{where}: has no link")
    return url is not None


def check_sources(folder):
    catalogue = Record("sources.json", json.loads((folder / "sources.json").read_text("utf-8")))
    catalogue.get("version", int)
    catalogue.texts("notes", required=False)
    sources = catalogue.get("sources", list) or []
    ids, languages, records = [], [], {}
    for index, value in enumerate(sources):
        record = Record(f"sources.json: sources[{index}]", value)
        for key in ("id", "file", "kind", "name", "license", "url", "downloaded", "sha256"):
            record.get(key, str)
        for key in ("language", "translator", "version", "publisher", "notes"):
            record.get(key, str, required=False)
        source = record.value
        ids.append(source.get("id"))
        records.setdefault(source.get("id"), source)
        if not is_url(source.get("url")):
            problem(f"{record.where}: url is not an address")
        path = folder / str(source.get("file"))
        if not path.is_file():
            problem(f"{record.where}: {source.get('file')} is missing")
        elif hashlib.sha256(path.read_bytes()).hexdigest() != source.get("sha256"):
            problem(f"{record.where}: the SHA-256 of {source.get('file')} does not match")
        if source.get("kind") == "translation":
            language = source.get("language")
            if not language:
                problem(f"sources.json: {source.get('id')} has no language")
                continue
            if language in languages:
                problem(f"sources.json: two translations for {language}")
            languages.append(language)
            if not source.get("translator") or not source.get("version"):
                problem(f"sources.json: {source.get('id')} needs its translator and version")
    for required in REQUIRED_SOURCES:
        if required not in ids:
            problem(f"sources.json: missing {required}")
    if "en" not in languages:
        problem("sources.json: no English translation to fall back on")
    return records


def check_verse_file(folder, source):
    where = source["file"]
    record = Record(where, json.loads((folder / where).read_text("utf-8")))
    record.get("id", str)
    record.get("version", str, required=False)
    for key, required in (("text", True), ("footnotes", False)):
        entries = record.texts(key, required)
        if entries is not None and len(entries) != VERSE_COUNT:
            problem(f"{where}: {key} has {len(entries)} entries instead of {VERSE_COUNT}")


def check_feelings(folder, counts, seen):
    document = Record("feelings.json", json.loads((folder / "feelings.json").read_text("utf-8")))
    document.get("version", int)
    for index, value in enumerate(document.get("feelings", list) or []):
        feeling = Record(f"feelings.json: feelings[{index}]", value)
        fid = feeling.get("id", str) or ""
        if "feeling." + fid in seen:
            problem(f"Duplicate id feeling.{fid}")
        seen.add("feeling." + fid)
        if not feeling.get("title", str) or not feeling.get("heading", str):
            problem(f"{fid}: missing title or heading")
        feeling.get("symbol", str)
        if not feeling.texts("keywords"):
            problem(f"{fid}: no English keywords")
        by_language = feeling.get("keywords_by_language", dict) or {}
        for language in KEYWORD_LANGUAGES:
            if not by_language.get(language):
                problem(f"{fid}: no keywords in {language}")
        passages = feeling.get("passages", list) or []
        if not 5 <= len(passages) <= 10:
            problem(f"{fid}: {len(passages)} passages; 5 to 10 wanted")
        for number, value in enumerate(passages):
            passage = Record(f"{fid}: passages[{number}]", value)
            pid = passage.get("id", str)
            if pid in seen:
                problem(f"Duplicate id {pid}")
            seen.add(pid)
            check_ref(pid, passage.get("ref", str), counts)
            passage.get("note", str, required=False)
            if "reviewed_by" in passage.value:
                problem(f"{pid}: marked reviewed")
        if feeling.value.get("dua") is not None:
            dua = Record(f"{fid}: dua", feeling.value["dua"])
            did = dua.get("id", str)
            dua.get("title", str)
            if did in seen:
                problem(f"Duplicate id {did}")
            seen.add(did)
            linked = "source" in dua.value and check_hadith(f"{did}: source", dua.value["source"])
            if "ref" in dua.value:
                check_ref(did, dua.value["ref"], counts)
            elif not linked:
                problem(f"{did}: a dua needs a verse or a linked hadith")
            if "reviewed_by" in dua.value:
                problem(f"{did}: marked reviewed")


def check_adhkar(folder, counts, seen):
    document = Record("adhkar.json", json.loads((folder / "adhkar.json").read_text("utf-8")))
    document.get("version", int)
    category_ids = []
    for index, value in enumerate(document.get("categories", list) or []):
        category = Record(f"adhkar.json: categories[{index}]", value)
        cid = category.get("id", str) or ""
        category_ids.append(cid)
        if "adhkar." + cid in seen:
            problem(f"Duplicate id adhkar.{cid}")
        seen.add("adhkar." + cid)
        category.get("title", str)
        category.get("symbol", str)
        items = category.get("items", list) or []
        if not items:
            problem(f"{cid}: no items")
        for number, value in enumerate(items):
            item = Record(f"{cid}: items[{number}]", value)
            iid = item.get("id", str)
            item.get("title", str)
            item.get("when", str, required=False)
            if iid in seen:
                problem(f"Duplicate id {iid}")
            seen.add(iid)
            if (item.get("repeat", int) or 0) < 1:
                problem(f"{iid}: repeat must be at least 1")
            refs = item.texts("refs") or []
            for ref in refs:
                check_ref(iid, ref, counts)
            linked = "source" in item.value and check_hadith(f"{iid}: source", item.value["source"])
            if "reviewed_by" in item.value:
                problem(f"{iid}: marked reviewed")
            if "arabic" in item.value:
                arabic = Record(f"{iid}: arabic", item.value["arabic"])
                if not (arabic.get("text", str) or "").strip():
                    problem(f"{iid}: empty Arabic")
                if arabic.get("kind", str) not in ("dua", "words"):
                    problem(f"{iid}: Arabic kind must be dua or words")
                if refs:
                    problem(f"{iid}: Quran items take their Arabic from the Quran text")
                if not linked:
                    problem(f"{iid}: hadith Arabic needs its linked hadith")
            if refs:
                continue
            preset = item.get("tasbih", str, required=False)
            if preset is not None:
                if preset not in TASBIH_PRESETS:
                    problem(f"{iid}: unknown tasbih preset {preset}")
                if "source" not in item.value:
                    problem(f"{iid}: a dhikr needs its hadith source")
            elif not linked:
                problem(f"{iid}: a Sunnah dua needs a linked hadith")
    for required in REQUIRED_CATEGORIES:
        if required not in category_ids:
            problem(f"adhkar.json: no category {required}")


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 \
        else repo / "Sources" / "KestrivalonCore" / "Resources" / "Content"
    records = check_sources(folder)
    counts = None
    if "tanzil-uthmani" in records:
        counts = read_quran(folder / records["tanzil-uthmani"]["file"])
    for source in records.values():
        if source.get("kind") in ("translation", "transliteration") and (folder / source["file"]).is_file():
            check_verse_file(folder, source)
    seen = set()
    check_feelings(folder, counts, seen)
    check_adhkar(folder, counts, seen)
    for line in problems:
        print(line)
    print(f"check_content: {len(problems)} problem(s) in {folder}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
