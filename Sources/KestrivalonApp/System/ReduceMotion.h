#pragma once

#include <functional>

#include <QObject>

typedef struct _GSettings GSettings;

namespace kestrivalon {

// The program's one answer to "is motion reduced?": whether the desktop asks applications to
// keep motion down (GNOME's, and its derivatives', "enable-animations" switched off; false where
// the desktop has no such setting), read once and then followed through the settings' change notification while the program runs, so asking is free
// and every window, page and card asks the same source. Views take it as a query
// (`std::function<bool()>`), which tests replace with their own.
class ReduceMotion : public QObject {
    Q_OBJECT

public:
    explicit ReduceMotion(QObject* parent = nullptr);
    ~ReduceMotion() override;

    bool reduces() const { return m_reduces; }
    // A query that answers from this source; it must not outlive the source.
    std::function<bool()> query() const;

private:
    static void settingChanged(GSettings* settings, const char* key, void* self);

    GSettings* m_settings = nullptr;
    unsigned long m_handler = 0;
    bool m_reduces = false;
};

} // namespace kestrivalon
