#!/usr/bin/env python3
"""Writes Sources/KestrivalonApp/Content/ContentTitles.h from the shipped content: every text of it that
names something (the adhkar categories, entries and when each is said, the feelings, their headings
and duas, the hadith books), marked for the translation tools.
The views look these texts up by their English under the context "Content"; lupdate can only find
them written in the code. Run it after changing a title in the content, then `make translations`:

    tools/content_titles.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "Sources" / "KestrivalonCore" / "Resources" / "Content"
HEADER = ROOT / "Sources" / "KestrivalonApp" / "Content" / "ContentTitles.h"


def literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def array(name, note, texts):
    lines = [f"// {note}", f"inline constexpr std::array {name}{{"]
    lines += [f'    QT_TRANSLATE_NOOP("Content", {literal(text)}),' for text in texts]
    lines.append("};")
    return "\n".join(lines)


def unique(texts):
    """The texts in their first order, each once: several entries share a title or a book."""
    return list(dict.fromkeys(text for text in texts if text))


def main():
    adhkar = json.loads((CONTENT / "adhkar.json").read_text(encoding="utf-8"))
    feelings = json.loads((CONTENT / "feelings.json").read_text(encoding="utf-8"))["feelings"]
    items = [item for category in adhkar["categories"] for item in category["items"]]
    duas = [feeling["dua"] for feeling in feelings if feeling.get("dua")]
    sources = [entry["source"] for entry in items + duas if entry.get("source")]
    parts = [
        array("adhkarCategories", "The adhkar page's categories.", [c["title"] for c in adhkar["categories"]]),
        array("adhkarTitles", "The adhkar cards' titles.", unique(item["title"] for item in items)),
        array("adhkarWhen", "When each dhikr is said, under its card's title.",
              unique(item.get("when") for item in items)),
        array("feelings", "The feelings page's chips.", [f["title"] for f in feelings]),
        array("feelingHeadings", "The heading of each feeling's reading.", [f["heading"] for f in feelings]),
        array("duaTitles", "The titles of the feelings' duas.", unique(dua["title"] for dua in duas)),
        array("hadithBooks", "The hadith books the sources name, before the hadith's number.",
              unique(source["book"] for source in sources)),
    ]
    HEADER.write_text(
        "#pragma once\n\n"
        "// Written by tools/content_titles.py from the shipped content; do not edit by hand.\n"
        "// The content's titles, written out so that the translation tools find them: the views look\n"
        "// each one up by its English under \"Content\" (ReadingText::contentText). A test keeps these\n"
        "// lists equal to the content files.\n\n"
        "#include <array>\n\n#include <QtGlobal>\n\n"
        "namespace kestrivalon::ContentTitles {\n\n" + "\n\n".join(parts) + "\n\n} // namespace kestrivalon::ContentTitles\n",
        encoding="utf-8")


if __name__ == "__main__":
    main()
