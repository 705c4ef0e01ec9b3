#pragma once

// Finds and ends running copies of the program's own helper programs (the embedded browser's
// subprocess, the updater) by their executable. Only executables in the program's folder count, so
// that a program of the same name elsewhere, or of another user, is never touched; the calling process
// is never ended.

#include <future>

#include <QString>

class TQ27ProcessController
{
public:
    // Ends every running process of ours, other than the calling one, whose executable is FileName in
    // the program folder (the name compared without case, also without a ".exe" suffix). True when the
    // last of them was ended, false when none runs. A FileName with a folder part matches only when
    // that folder is the program folder.
    static bool KillProcess(const QString &FileName);
    // KillProcess on a thread of its own, for a caller that goes on meanwhile: looking at every process on
    // the machine takes milliseconds. The program folder is read on the calling thread, when called.
    static std::future<bool> StartKillProcess(const QString &FileName);
    // True when such a process runs (the calling one not counted).
    static bool ProcessExists(const QString &FileName);

    // The folder whose programs count: the program's own folder unless one is set here (tests); an
    // empty Folder restores the program's own.
    static QString ProgramFolder();
    static void SetProgramFolder(const QString &Folder);
};
