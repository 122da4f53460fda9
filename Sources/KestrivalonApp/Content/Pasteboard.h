#pragma once

#include <QString>

namespace kestrivalon {

// Where copied text goes. The application's is the system clipboard; tests keep the text.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // Replaces whatever the pasteboard held with plain text.
    virtual void setText(const QString& text) = 0;

protected:
    Pasteboard() = default;
    Pasteboard(const Pasteboard&) = default;
    Pasteboard& operator=(const Pasteboard&) = default;
};

// The clipboard of the session (QClipboard's).
class SystemPasteboard final : public Pasteboard {
public:
    void setText(const QString& text) override;
};

} // namespace kestrivalon
