#pragma once

#include <QLoggingCategory>
#include <QString>

namespace kestrivalon {

// Texts drawn cut with an ellipsis because even at their smallest size they did not fit. Quiet unless
// "kestrivalon.text.info" is switched on: a translator (or a test) turns it on to learn which texts
// are too long for their place in a language.
Q_DECLARE_LOGGING_CATEGORY(lcCutText)

void reportCutText(const QString& text, double width);

} // namespace kestrivalon
