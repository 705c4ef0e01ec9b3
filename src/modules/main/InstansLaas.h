#pragma once

// The lock that lets one copy of the program run in a user's session.

#include <memory>

#include <QString>

// An advisory lock on a file in the user's runtime folder, which the kernel lets go when its holder ends,
// however it ends: no lock outlives its copy, and nothing is written or synced to take it. The file
// stays when the lock goes (removing it would let a copy that has opened it meanwhile lock a file no
// longer named). A lock file that an older copy holds, and removes when it ends, is respected both ways.
class TInstansLaas
{
public:
    // The lock on the file at Path; null when another copy holds it or the file cannot be opened.
    static std::unique_ptr<TInstansLaas> Tag(const QString &Path);
    ~TInstansLaas();
    TInstansLaas(const TInstansLaas &) = delete;
    TInstansLaas &operator=(const TInstansLaas &) = delete;

private:
    explicit TInstansLaas(int Fd)
        : FFd(Fd)
    { }

    int FFd;
};
