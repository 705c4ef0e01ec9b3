#include "modules/main/Q27ProcessController.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <mutex>

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The folder set for tests, held in a function static so that it may be set before main.
struct TFolderOverride
{
    std::mutex Lock;
    QString Folder;
};

TFolderOverride &FolderOverride()
{
    static TFolderOverride folder;
    return folder;
}

// What a process must be to match: a file directly in Folder named Name or Stem (both compared
// without case). An empty Folder matches nothing.
struct TTarget
{
    QString Folder;
    QString Name;
    QString Stem;
};

TTarget TargetOf(const QString &FileName)
{
    TTarget target;
    const QString programFolder = QFileInfo(TQ27ProcessController::ProgramFolder()).canonicalFilePath();
    const QFileInfo info(QDir::cleanPath(FileName));
    target.Name = info.fileName();
    if (target.Name.isEmpty())
        return target;
    if (FileName.contains(QLatin1Char('/'))) {
        // A full path names our program only when its folder is the program folder.
        if (QFileInfo(info.path()).canonicalFilePath() != programFolder)
            return target;
    }
    target.Folder = programFolder;
    const QLatin1String exeSuffix(".exe");
    target.Stem
        = target.Name.endsWith(exeSuffix, Qt::CaseInsensitive) ? target.Name.chopped(exeSuffix.size()) : target.Name;
    return target;
}

// The executable of the process; empty when it cannot be read (another user's process, a process that
// has ended) or its file is gone.
QString ExecutableOf(pid_t Pid)
{
    const QString link = QStringLiteral("/proc/%1/exe").arg(Pid);
    const QString path = QFile::symLinkTarget(link);
    if (path.isEmpty() || path.endsWith(QLatin1String(" (deleted)")) || !QFileInfo(link).exists())
        return QString();
    return path;
}

// The file name of the process's executable as the link tells it, without resolving anything: the start-up
// asks it of every process on the machine, and only a match is looked at further.
QString ExecutableNameOf(pid_t Pid)
{
    char link[32];
    std::snprintf(link, sizeof link, "/proc/%d/exe", int(Pid));
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target);
    if (length <= 0 || size_t(length) >= sizeof target)
        return QString();
    const QString path = QFile::decodeName(QByteArray(target, qsizetype(length)));
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool Matches(const TTarget &Target, pid_t Pid)
{
    if (Target.Folder.isEmpty())
        return false;
    const QString quick = ExecutableNameOf(Pid);
    if (!quick.startsWith(Target.Stem, Qt::CaseInsensitive))
        return false;
    const QString exe = ExecutableOf(Pid);
    if (exe.isEmpty())
        return false;
    const QFileInfo info(exe);
    if (info.path() != Target.Folder)
        return false;
    const QString name = info.fileName();
    return name.compare(Target.Name, Qt::CaseInsensitive) == 0 || name.compare(Target.Stem, Qt::CaseInsensitive) == 0;
}

// Runs Visit on every other process that matches until it answers false.
void ForEachMatch(const TTarget &Target, const std::function<bool(pid_t)> &Visit)
{
    if (Target.Folder.isEmpty())
        return;
    const pid_t own = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const pid_t pid = pid_t(entry.toLong(&numeric));
        if (!numeric || pid <= 0 || pid == own)
            continue;
        if (Matches(Target, pid) && !Visit(pid))
            return;
    }
}

// Ends the process when it still is the one matched: the pidfd pins it, so that a number taken over by
// another process in the meantime is not signalled.
// (Called through syscall: the C library's header of these two lacks C linkage for C++.)
bool Terminate(const TTarget &Target, pid_t Pid)
{
    const int pidfd = int(syscall(SYS_pidfd_open, Pid, 0));
    if (pidfd < 0)
        return false;
    const bool ended = Matches(Target, Pid) && syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0;
    close(pidfd);
    return ended;
}

bool TerminateEveryMatch(const TTarget &Target)
{
    bool result = false;
    ForEachMatch(Target, [&](pid_t Pid) {
        result = Terminate(Target, Pid);
        return true;
    });
    return result;
}

} // namespace

bool TQ27ProcessController::KillProcess(const QString &FileName)
{
    return TerminateEveryMatch(TargetOf(FileName));
}

std::future<bool> TQ27ProcessController::StartKillProcess(const QString &FileName)
{
    return std::async(std::launch::async, [target = TargetOf(FileName)] { return TerminateEveryMatch(target); });
}

bool TQ27ProcessController::ProcessExists(const QString &FileName)
{
    bool found = false;
    ForEachMatch(TargetOf(FileName), [&found](pid_t) {
        found = true;
        return false;
    });
    return found;
}

QString TQ27ProcessController::ProgramFolder()
{
    {
        TFolderOverride &override = FolderOverride();
        std::lock_guard guard(override.Lock);
        if (!override.Folder.isEmpty())
            return override.Folder;
    }
    return QCoreApplication::applicationDirPath();
}

void TQ27ProcessController::SetProgramFolder(const QString &Folder)
{
    TFolderOverride &override = FolderOverride();
    std::lock_guard guard(override.Lock);
    override.Folder = Folder;
}
