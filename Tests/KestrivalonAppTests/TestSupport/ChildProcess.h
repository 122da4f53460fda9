#pragma once

#include <QProcess>

#include <memory>

namespace kestrivalon {

// A helper program that a test starts: it dies with the test process even when the test crashes
// (the kernel sends it SIGKILL when its parent goes), and is stopped by its PID when the object
// goes, SIGTERM first.
class ChildProcess {
public:
    ChildProcess();
    ~ChildProcess() { stop(); }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    QProcess& process() { return *m_process; }
    bool isRunning() const { return m_process->state() != QProcess::NotRunning; }
    void stop();

private:
    std::unique_ptr<QProcess> m_process;
};

} // namespace kestrivalon
