#pragma once

// A child process that ends with the program that started it, however the program ends (a crash,
// SIGKILL, a time-out): a server a test or a benchmark starts must not run on without it.

#include <csignal>
#include <functional>
#include <stdexcept>

#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QStringList>

// The kernel kills a tied child when the thread that started it ends. So only the main thread, which
// lives as long as the program, may start one: any other raises std::logic_error.
inline void RequireMainThread()
{
    if (::gettid() != ::getpid())
        throw std::logic_error("a child tied to the program is started from its main thread");
}

// Starts Program in Process, tied to the program (RequireMainThread). InChild runs in the child before
// Program is executed (async-signal-safe calls only).
inline void StartTiedToProgram(
    QProcess &Process, const QString &Program, const QStringList &Args, const std::function<void()> &InChild = {})
{
    RequireMainThread();
    const pid_t parent = ::getpid();
    Process.setChildProcessModifier([parent, InChild] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the signal was asked for: then nobody would send it.
        if (::getppid() != parent)
            ::_exit(127);
        if (InChild)
            InChild();
    });
    Process.start(Program, Args);
}
