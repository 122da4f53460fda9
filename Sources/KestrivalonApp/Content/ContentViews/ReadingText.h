#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QRect>
#include <QString>
#include <QUrl>

#include "Content/ContentSourceFile.h"
#include "Content/HadithReference.h"
#include "Content/QuranText.h"

namespace kestrivalon {

class Url;

// The texts and numbers of the reading views, as plain functions so that they can be checked
// without drawing anything.
namespace ReadingText {

// The sites the reading views name. Their addresses come from the content itself.
inline constexpr const char* hadithSiteName = "sunnah.com";
inline constexpr const char* quranTextSiteName = "tanzil.net";
inline constexpr const char* quranTextSiteAddress = "https://tanzil.net/";
inline constexpr const char* translationSiteName = "QuranEnc.com";
inline constexpr const char* readingSiteName = "quran.com";

// A text that the content names things with (titles, headings, book names): its entry in the
// "Content" catalogue, or the text itself.
QString contentText(const std::string& key);
// The book in the "Content" catalogue, then a blank and the number when there is a non-empty one.
QString hadithLabel(const HadithReference& reference);

// The ornament after a verse: the ayah in Arabic-Indic digits between ornate parentheses.
QString verseOrnament(std::int64_t ayah);
// Whether a translation needs its verse number put before it: not when it already starts with
// the ayah's digits followed by ".", "," or a blank.
bool translationNeedsNumber(const Verse& verse);
// Whether any verse has a translation (the translation view draws nothing otherwise).
bool hasTranslation(const std::vector<Verse>& verses);
// The footnotes to list, in verse order: with two or more, each starts with "<ayah>. ".
std::vector<QString> translatorNotes(const std::vector<Verse>& verses);
// The basmala line: the first verse's basmala, when it has one.
std::optional<QString> basmala(const std::vector<Verse>& verses);

// Only web addresses are ever handed to the system to open: "http" and "https", any case.
// Anything else (a file, a script, a custom scheme, no scheme) stays text.
std::optional<QUrl> openableLink(const Url& url);
std::optional<QUrl> openableLink(const std::optional<Url>& url);

// The translation credit of the sources footer: "Translation: <translator> · <version>" (with
// "v" before a QuranEnc version); nothing without a translator or a version.
std::optional<QString> translationLine(const ContentSourceFile& source);

// The reference of copied verses: "Quran 2:286".
QString copiedReference(const std::vector<std::string>& descriptions);

// The delay before the entrance of the element at `index` of a list, in seconds: 0.035 s per
// element up to the ninth; none with reduced motion.
double staggerDelay(int index, bool reduceMotion);

// The two columns of the reading area: the main column and the side column side by side from
// `breakpoint` up (the main one at most `mainMaxWidth` wide, the side one right after it), else
// one under the other with `spacing` between.
struct ReadingColumns {
    double sideWidth = 270;
    double spacing = 16;
    double mainMaxWidth = 680;
    double breakpoint = 760;

    bool sideBySide(double width) const { return width >= breakpoint; }
    // The width each column is laid out in.
    double mainWidth(double width) const;
    double sideColumnWidth(double width) const;
    // The rectangles of the two columns in `bounds`, given their heights at their widths.
    std::pair<QRectF, QRectF> place(const QRectF& bounds, double mainHeight, double sideHeight) const;
    // The height the two need.
    double height(double width, double mainHeight, double sideHeight) const;
};

} // namespace ReadingText

} // namespace kestrivalon
