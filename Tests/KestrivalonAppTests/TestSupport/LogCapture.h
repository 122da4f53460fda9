#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace kestrivalon {

// Collects the warnings written through Qt's logging while it lives, as "category: message";
// the informational lines too when asked.
class LogCapture {
public:
    enum class Lowest { warning, info };

    explicit LogCapture(Lowest lowest = Lowest::warning)
        : m_previous(qInstallMessageHandler(&LogCapture::handle))
        , m_includesInfo(lowest == Lowest::info)
    {
        s_current = this;
    }

    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_current
            && (type == QtWarningMsg || type == QtCriticalMsg || (type == QtInfoMsg && s_current->m_includesInfo))) {
            s_current->m_lines.append(QString::fromUtf8(context.category) + QStringLiteral(": ") + message);
        }
    }

    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous;
    bool m_includesInfo;
    QStringList m_lines;
};

} // namespace kestrivalon
