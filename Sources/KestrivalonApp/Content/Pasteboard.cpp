#include "Content/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestrivalon {

void SystemPasteboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace kestrivalon
