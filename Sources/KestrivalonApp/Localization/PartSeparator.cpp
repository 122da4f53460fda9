#include "Localization/PartSeparator.h"

namespace kestrivalon {

namespace {

const QString middleDot = QStringLiteral(" \u00B7 ");

} // namespace

QString partSeparator(const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    const bool zeroIsADot = zero == QStringLiteral("\u0660") || zero == QStringLiteral("\u06F0");
    return zeroIsADot ? QStringLiteral(" \u2013 ") : middleDot;
}

QString withPartSeparators(QString text, const QLocale& locale)
{
    const QString separator = partSeparator(locale);
    if (separator != middleDot) {
        text.replace(middleDot, separator);
    }
    return text;
}

} // namespace kestrivalon
