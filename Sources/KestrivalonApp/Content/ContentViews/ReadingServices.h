#pragma once

#include <QUrl>

#include "Content/Pasteboard.h"

namespace kestrivalon {

// Hands a web address to the system, which opens it in the default browser. The reading views
// call `LinkOpener::shared()`; tests put a fake in its place.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl& url) = 0;

    static LinkOpener& shared();
    // Puts `opener` in place of the system's (null restores it). The caller keeps it alive.
    static void setShared(LinkOpener* opener);
};

// The desktop's opener (xdg-open through Qt).
class DesktopLinkOpener final : public LinkOpener {
public:
    void open(const QUrl& url) override;
};

// Where the reading views copy verses to: the session's clipboard, or a test's stand-in.
namespace ReadingPasteboard {
Pasteboard& shared();
// Puts `pasteboard` in place of the clipboard (null restores it). The caller keeps it alive.
void setShared(Pasteboard* pasteboard);
} // namespace ReadingPasteboard

} // namespace kestrivalon
