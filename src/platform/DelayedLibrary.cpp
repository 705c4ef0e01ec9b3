/*
 * Opens shared libraries with dlopen and looks up their functions, turning each failure into an
 * EDelayedLibraryError that carries the loader's own reason. Both ways in refuse a name with a
 * slash before Open runs, and Symbol relies on the handle Open has set.
 */
#include "platform/DelayedLibrary.h"

#include <cstring>

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

namespace {

QString DelayedLibraryReason()
{
    const char *reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : QString();
}

} // namespace

TDelayedLibrary::TDelayedLibrary(const char *SoName)
{
    // A name with a slash is opened from that path as it stands, where no one has checked what lies there.
    if (!SoName || !*SoName || std::strchr(SoName, '/'))
        throw EDelayedLibraryError(QStringLiteral("TDelayedLibrary: \"%1\" is not the name of a system library")
                                       .arg(QString::fromLocal8Bit(SoName ? SoName : "")));
    Open(SoName);
}

TDelayedLibrary TDelayedLibrary::BesideProgram(const QString &FileName)
{
    if (FileName.isEmpty() || FileName.contains(QLatin1Char('/')))
        throw EDelayedLibraryError(QStringLiteral("TDelayedLibrary: \"%1\" is not the name of a file").arg(FileName));
    TDelayedLibrary library;
    // The full path makes dlopen skip its search path. The encoded name is a temporary that lives
    // until Open returns; Open keeps its own copy.
    library.Open(QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + FileName).constData());
    return library;
}

void TDelayedLibrary::Open(const char *Name)
{
    FName = Name;
    FHandle = dlopen(Name, RTLD_NOW | RTLD_LOCAL);
    if (!FHandle)
        throw EDelayedLibraryError(QStringLiteral("TDelayedLibrary: %1 cannot be loaded: %2")
                                       .arg(QString::fromLocal8Bit(Name), DelayedLibraryReason()));
}

void *TDelayedLibrary::Symbol(const char *Name) const
{
    // Clears an older error, so that the reason reported below belongs to this lookup. A null
    // address counts as a failure.
    dlerror();
    void *symbol = dlsym(FHandle, Name);
    if (!symbol)
        throw EDelayedLibraryError(
            QStringLiteral("TDelayedLibrary: %1 has no function %2: %3")
                .arg(QString::fromLocal8Bit(FName), QString::fromLatin1(Name), DelayedLibraryReason()));
    return symbol;
}
