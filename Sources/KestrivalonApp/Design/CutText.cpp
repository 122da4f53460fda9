/*
 * Logs a cut text with its width at info level, below the category's default warning threshold.
 */
#include "Design/CutText.h"

namespace kestrivalon {

Q_LOGGING_CATEGORY(lcCutText, "kestrivalon.text", QtWarningMsg)

void reportCutText(const QString& text, double width)
{
    qCInfo(lcCutText).noquote() << "Cut to" << width << "points:" << text;
}

} // namespace kestrivalon
