/*
 * Gives out the link opener and the pasteboard, each as a replacement when one is set, else as a
 * system object that lasts until the program ends.
 */
#include "Content/ContentViews/ReadingServices.h"

#include <QDesktopServices>

namespace kestrivalon {

namespace {

LinkOpener* replacement = nullptr;
Pasteboard* pasteboardReplacement = nullptr;

} // namespace

LinkOpener& LinkOpener::shared()
{
    // Built at the first call, even while a replacement is set.
    static DesktopLinkOpener desktop;
    return replacement ? *replacement : desktop;
}

void LinkOpener::setShared(LinkOpener* opener)
{
    replacement = opener;
}

void DesktopLinkOpener::open(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

Pasteboard& ReadingPasteboard::shared()
{
    static SystemPasteboard clipboard;
    return pasteboardReplacement ? *pasteboardReplacement : clipboard;
}

void ReadingPasteboard::setShared(Pasteboard* pasteboard)
{
    pasteboardReplacement = pasteboard;
}

} // namespace kestrivalon
