#pragma once

#include <optional>

#include <QString>

#include "Content/ContentLibrary.h"
#include "Content/ContentSourceFile.h"

namespace kestrivalon {

// How the program names the sources of its content. Every place that credits a source (the
// About pane, the reading pages' footer, the copied verses) takes the words from the content's
// own catalogue through these, so that a source is named the same way wherever it is named.
namespace ContentCredits {

// The source of the Arabic Quran text; nothing when the catalogue lacks it.
std::optional<ContentSourceFile> quranText(const ContentLibrary& library);
// A source's title in the About pane: its name, and for a source of the translation site, whose
// versions are part of the credit, " · v" and the version (nothing after the "v" without one).
QString title(const ContentSourceFile& source);
// The label of the source's link: the address's host, else the whole address.
QString siteLabel(const ContentSourceFile& source);

} // namespace ContentCredits

} // namespace kestrivalon
