#pragma once

#include <QString>

namespace kestrivalon {

// Latin-script pieces inside right-to-left text. A reference ("112:1-4"), a version ("1.4 (27)"),
// a key ("Ctrl+Alt+T") or a name ("JSON for Modern C++") holds neutral marks (":", "-", "+",
// brackets) that the bidirectional algorithm would otherwise give to the Arabic around them, so
// that "112:1-4" reads "4-112:1" and "C++" reads "++C". Each such piece is set between
// left-to-right isolate marks, which keep it whole and in its own order and leave the order of the
// pieces to the sentence.
namespace BidiText {

// The text as one left-to-right island, whatever surrounds it.
QString isolated(const QString& text);
// The text with each run of Latin letters and ASCII digits (with the blanks, brackets and marks
// between them: "Qt (LGPL 3)", "Ctrl+Alt+T", "112:1-4") isolated, when the text holds any
// right-to-left letter or is shown in a right-to-left line (`inRightToLeft`, where even an all-Latin
// "ICU (Unicode License)" would lose its closing bracket to the line's start); any other text is
// returned as it is. A list mark (" · ", "،") ends a
// run, so a list of references keeps the sentence's order between them. Isolated runs already in
// the text are left alone, so applying it twice changes nothing.
QString isolatingLatinRuns(const QString& text, bool inRightToLeft = false);
// A paragraph that reads in the layout's direction whatever its letters. Right to left, a text with
// right-to-left letters gets its Latin runs isolated, and a text of Latin script only is isolated
// whole (so an English sentence keeps its order); either way a right-to-left mark goes before a
// text that would otherwise start left to right. A label takes its direction, and with it the side
// it aligns to, from its text's first letter outside an isolate, so an all-Latin name ("Tanzil Quran
// Text") would stand at the left of a right-to-left pane. Left to right, as `isolatingLatinRuns`, with
// a left-to-right mark before a text that would start right to left. Every text of data shown in a
// view of the other direction goes through it: a stored place name ("Hay، المملكة المتحدة") keeps the
// interface's reading order, place first, whatever its first letter.
QString followingLayout(const QString& text, bool inRightToLeft);
// The text without the isolate marks.
QString withoutIsolates(QString text);

} // namespace BidiText

} // namespace kestrivalon
