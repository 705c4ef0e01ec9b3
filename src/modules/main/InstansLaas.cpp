#include "modules/main/InstansLaas.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

std::unique_ptr<TInstansLaas> TInstansLaas::Tag(const QString &Path)
{
    const QByteArray path = QFile::encodeName(Path);
    // A holder that removes its file as it ends leaves the lock on a file the name no longer names: the
    // lock counts only on the file that the name still names, taken afresh otherwise.
    for (int forsoeg = 0; forsoeg < 3; ++forsoeg) {
        // Not inherited by the programs started from here (the browser's subprocesses, the updater),
        // which would otherwise hold the lock after the program has ended.
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return nullptr;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return nullptr;
        }
        struct stat aaben = {};
        struct stat navngivet = {};
        if (::fstat(fd, &aaben) == 0 && ::stat(path.constData(), &navngivet) == 0 && aaben.st_dev == navngivet.st_dev
            && aaben.st_ino == navngivet.st_ino)
            return std::unique_ptr<TInstansLaas>(new TInstansLaas(fd));
        ::close(fd);
    }
    return nullptr;
}

TInstansLaas::~TInstansLaas()
{
    ::close(FFd);
}
