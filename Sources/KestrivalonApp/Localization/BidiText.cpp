#include "Localization/BidiText.h"

namespace kestrivalon {

namespace {

constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t popDirectionalIsolate = 0x2069;
constexpr char16_t rightToLeftMark = 0x200F;
constexpr char16_t leftToRightMark = 0x200E;

bool isIsolateMark(QChar character)
{
    return character.unicode() >= 0x2066 && character.unicode() <= 0x2069;
}

// A Latin letter or an ASCII digit: what starts and carries a run.
bool isLatinCore(QChar character)
{
    return (character.unicode() < 0x80 && character.isLetterOrNumber()) || character.script() == QChar::Script_Latin;
}

// Marks that may stand inside a run, between its letters and digits.
bool mayJoin(QChar character)
{
    switch (character.unicode()) {
    case u' ':
    case u'+':
    case u'-':
    case u'.':
    case u':':
    case u'/':
    case u'\'':
    case u'&':
    case u'(':
    case u')':
    case u'_':
    case u',':
    case 0x2013: // en dash, as in "2:1–5"
    case 0x2019: // right single quotation mark, as in "Hinnant’s"
        return true;
    default:
        return false;
    }
}

// The direction of the text's first strong letter, isolates not skipped: a text document takes its
// paragraph's direction so (a selectable label), where a plain label skips what is isolated.
bool startsRightToLeft(const QString& text)
{
    for (const QChar character : text) {
        const QChar::Direction direction = character.direction();
        if (direction == QChar::DirL) {
            return false;
        }
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            return true;
        }
    }
    return false;
}

bool hasRightToLeftLetter(const QString& text)
{
    for (const QChar character : text) {
        const QChar::Direction direction = character.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            return true;
        }
    }
    return false;
}

// Trims the run [start, end) to begin on a letter, a digit or an opening bracket and to end on a
// letter, a digit, a closing bracket or a "+", with its brackets balanced.
std::pair<qsizetype, qsizetype> trimmed(const QString& text, qsizetype start, qsizetype end)
{
    auto mayEnd = [&text](qsizetype index) {
        const QChar character = text[index];
        return isLatinCore(character) || character == u')' || character == u'+';
    };
    auto mayStart = [&text](qsizetype index) { return isLatinCore(text[index]) || text[index] == u'('; };
    for (bool changed = true; changed && start < end;) {
        changed = false;
        while (start < end && !mayStart(start)) {
            ++start;
        }
        while (end > start && !mayEnd(end - 1)) {
            --end;
        }
        int depth = 0;
        int unmatchedClosing = 0;
        for (qsizetype index = start; index < end; ++index) {
            if (text[index] == u'(') {
                ++depth;
            } else if (text[index] == u')') {
                if (depth > 0) {
                    --depth;
                } else {
                    ++unmatchedClosing;
                }
            }
        }
        if (depth > 0 && text[start] == u'(') {
            ++start;
            changed = true;
        } else if (unmatchedClosing > 0 && text[end - 1] == u')') {
            --end;
            changed = true;
        }
    }
    return {start, end};
}

} // namespace

QString BidiText::isolated(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    return QChar(leftToRightIsolate) + text + QChar(popDirectionalIsolate);
}

QString BidiText::isolatingLatinRuns(const QString& text, bool inRightToLeft)
{
    if (!inRightToLeft && !hasRightToLeftLetter(text)) {
        return text;
    }
    QString result;
    result.reserve(text.size() + 8);
    qsizetype index = 0;
    int isolateDepth = 0;
    while (index < text.size()) {
        const QChar character = text[index];
        if (isIsolateMark(character)) {
            isolateDepth += character.unicode() == popDirectionalIsolate ? -1 : 1;
            result += character;
            ++index;
            continue;
        }
        if (isolateDepth > 0 || !(isLatinCore(character) || character == u'(')) {
            result += character;
            ++index;
            continue;
        }
        qsizetype end = index;
        while (end < text.size() && (isLatinCore(text[end]) || mayJoin(text[end]))) {
            // A dash with blanks around it separates parts of a line ("2:1-5 – 3:4"), as the
            // middle dot does, and ends the run.
            const bool dash = text[end] == u'-' || text[end].unicode() == 0x2013;
            if (dash && end > 0 && end + 1 < text.size() && (text[end - 1] == u' ' || text[end + 1] == u' ')) {
                break;
            }
            ++end;
        }
        const auto [runStart, runEnd] = trimmed(text, index, end);
        if (runStart >= runEnd) {
            result += text.mid(index, end - index);
            index = end;
            continue;
        }
        result += text.mid(index, runStart - index);
        result += isolated(text.mid(runStart, runEnd - runStart));
        result += text.mid(runEnd, end - runEnd);
        index = end;
    }
    return result;
}

QString BidiText::followingLayout(const QString& text, bool inRightToLeft)
{
    if (text.isEmpty()) {
        return text;
    }
    if (!inRightToLeft) {
        // An Arabic name kept from an earlier language ("مكة المكرمة، Saudi Arabia") would
        // otherwise read from the right in a left-to-right line.
        QString line = isolatingLatinRuns(text);
        if (line.isRightToLeft() || startsRightToLeft(line)) {
            line.prepend(QChar(leftToRightMark));
        }
        return line;
    }
    if (hasRightToLeftLetter(text)) {
        QString line = isolatingLatinRuns(text, true);
        if (!line.isRightToLeft() || !startsRightToLeft(line)) {
            line.prepend(QChar(rightToLeftMark));
        }
        return line;
    }
    // All of it one left-to-right island: split into runs, an English sentence would have its
    // parts read from the right ("the one change …; As published by …").
    return QChar(rightToLeftMark) + isolated(text);
}

QString BidiText::withoutIsolates(QString text)
{
    text.removeIf([](QChar character) { return isIsolateMark(character); });
    return text;
}

} // namespace kestrivalon
