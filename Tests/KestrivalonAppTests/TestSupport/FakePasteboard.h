#pragma once

#include <QStringList>

#include "Content/Pasteboard.h"

namespace kestrivalon {

// Keeps every text put on it.
class FakePasteboard final : public Pasteboard {
public:
    void setText(const QString& text) override { texts.append(text); }

    QStringList texts;
};

} // namespace kestrivalon
