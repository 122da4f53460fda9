#pragma once

#include <QString>
#include <QStringList>

namespace kestrivalon {

// Starts another program that outlives this process (the relaunch after a language change).
// The program and each argument are handed over as they are: no shell reads them, so spaces,
// quotes and other characters in a path mean nothing special.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // False when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

protected:
    ProcessStarter() = default;
    ProcessStarter(const ProcessStarter&) = default;
    ProcessStarter& operator=(const ProcessStarter&) = default;
};

// Starts the program through QProcess, detached, with its input, output and errors on the null
// device: nothing ties it to this process or to the terminal this process may have run in.
class DetachedProcessStarter final : public ProcessStarter {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace kestrivalon
