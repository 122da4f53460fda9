#pragma once

#include <functional>
#include <vector>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWidget;

namespace kestrivalon {

// The desktop's own file chooser, asked for through the XDG desktop portal
// (org.freedesktop.portal.FileChooser): it looks like the rest of the desktop, speaks the
// desktop's language and knows its bookmarks. Asynchronous: the call returns a request whose
// Response signal brings the choice, so the main thread never waits for the user or the portal.
class FileChooserPortal {
public:
    struct Filter {
        QString name;
        // Glob patterns such as "*.csv".
        QStringList patterns;
    };
    struct Request {
        QString title;
        // The chooser's accept button ("Open").
        QString acceptLabel;
        std::vector<Filter> filters;
        // The window the chooser stands over, as the portal names one ("x11:1e00007"); may be empty.
        QString parentWindow;
    };
    enum class Outcome {
        chosen,
        // The user closed the chooser without a file, or the chooser ended some other way.
        cancelled,
        // No portal on the bus, or one without a file chooser: the caller shows its own dialog.
        unavailable,
    };
    struct Answer {
        Outcome outcome = Outcome::unavailable;
        // The chosen file's local path (only for `chosen`).
        QString path;
    };

    FileChooserPortal() = delete;

    // Asks the portal on `bus` for one existing file. `answered` runs once, on the thread of
    // `context`, unless `context` is gone by then (the request is its child).
    static void openFile(
        const QDBusConnection& bus, const Request& request, QObject* context, std::function<void(Answer)> answered);

    // The parent-window handle of a top-level window for the portal: "x11:<id>" on X11, empty
    // elsewhere (the portal then places its chooser on its own).
    static QString parentWindowHandle(const QWidget* window);

    // The answer that a request's Response (its code and results) gives.
    static Answer answerOf(uint response, const QVariantMap& results);
};

// One pending request, a child of the caller's context: follows the Response signal of the request
// object the portal makes, answers once and deletes itself.
class FileChooserPortalRequest final : public QObject {
    Q_OBJECT

public:
    FileChooserPortalRequest(
        const QDBusConnection& bus, std::function<void(FileChooserPortal::Answer)> answered, QObject* context);
    ~FileChooserPortalRequest() override;

    // Follows the request object at `path` instead of the one followed so far: the portal names
    // the object it made, which an older portal does not derive from our token.
    bool follow(const QString& path);
    // Hands the answer over (the first time only) and deletes the request.
    void answer(const FileChooserPortal::Answer& answer);

public Q_SLOTS:
    void handleResponse(uint response, const QVariantMap& results);

private:
    void stopFollowing();

    QDBusConnection m_bus;
    QString m_path;
    std::function<void(FileChooserPortal::Answer)> m_answered;
};

} // namespace kestrivalon
