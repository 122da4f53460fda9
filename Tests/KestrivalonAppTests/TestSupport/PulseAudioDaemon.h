#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ChildProcess.h"

namespace kestrivalon {

// A sound server of the test's own: PulseAudio with no configuration of the user's, a private
// HOME, runtime folder and socket, a null sink "speakers" and a null source "microphone" (so
// "speakers.monitor" is a monitor and "microphone" is not). Stopped by its PID when the object
// goes; it can be stopped and started again on the same socket.
class PulseAudioDaemon {
public:
    PulseAudioDaemon();

    static bool isInstalled();

    // Starts it and waits until it answers; false (with failure()) when it does not.
    bool start();
    void stop() { m_daemon.stop(); }

    // The address a client connects to.
    QString server() const;
    QString failure() const { return m_failure; }

    // Runs pactl against this server (the tests' way to change volumes and load modules).
    bool pactl(const QStringList& arguments, QByteArray* output = nullptr) const;
    // Starts a recording from the source, written nowhere; it runs until the process is stopped.
    void record(ChildProcess& recorder, const QString& source) const;
    // Starts "pactl subscribe": the server's events, a line each ("Event 'new' on sink-input #3"),
    // on the process's standard output until it is stopped. A stream too short to be seen by a
    // later "list" still shows here.
    void watchEvents(ChildProcess& watcher) const;

private:
    QTemporaryDir m_folder;
    ChildProcess m_daemon;
    QString m_failure;
};

} // namespace kestrivalon
