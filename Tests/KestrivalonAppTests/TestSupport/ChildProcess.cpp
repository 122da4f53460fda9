#include "ChildProcess.h"

#include <sys/prctl.h>

#include <csignal>

namespace kestrivalon {

ChildProcess::ChildProcess()
    : m_process(std::make_unique<QProcess>())
{
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void ChildProcess::stop()
{
    if (m_process->state() == QProcess::NotRunning) {
        return;
    }
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

} // namespace kestrivalon
