#pragma once

#include <utility>

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace kestrivalon {

// Runs `work` on the thread of `context` (the main thread for the model and its parts): at once
// when called there, otherwise queued to that thread's event loop. A platform callback that
// arrives on another thread is thus handed over, never refused or trapped. The work is dropped
// when `context` is gone by the time its turn comes.
template <class Work>
void runOnThreadOf(QObject* context, Work&& work)
{
    if (QThread::currentThread() == context->thread()) {
        std::forward<Work>(work)();
        return;
    }
    QMetaObject::invokeMethod(context, std::forward<Work>(work), Qt::QueuedConnection);
}

} // namespace kestrivalon
