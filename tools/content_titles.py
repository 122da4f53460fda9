#!/usr/bin/env python3
"""Writes Sources/KestrivalonApp/Content/ContentTitles.h from the shipped content: the titles of the
adhkar categories and of the feelings, and the feelings' headings, marked for the translation tools.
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


def main():
    adhkar = json.loads((CONTENT / "adhkar.json").read_text(encoding="utf-8"))
    feelings = json.loads((CONTENT / "feelings.json").read_text(encoding="utf-8"))["feelings"]
    parts = [
        array("adhkarCategories", "The adhkar page's categories.", [c["title"] for c in adhkar["categories"]]),
        array("feelings", "The feelings page's chips.", [f["title"] for f in feelings]),
        array("feelingHeadings", "The heading of each feeling's reading.", [f["heading"] for f in feelings]),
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
