#pragma once

// A system library opened the first time the program calls into it, not when the program starts.

#include <QByteArray>
#include <QString>

#include "platform/Exception.h"

// The library or one of its functions cannot be had; the text names which.
class EDelayedLibraryError : public Exception
{
    Q27_EXCEPTION_CLASS(EDelayedLibraryError)
public:
    using Exception::Exception;
};

// A library that the first window does not need (the transport's HTTP, the print queues) costs the start
// its own loading and that of every library it brings along; opened here, it costs its first call instead.
// The library stays open until the program ends: its handles and callbacks may live that long.
class TDelayedLibrary
{
public:
    // SoName is the library's name with the version of its interface ("libcurl.so.4"), never a path: the
    // loader looks for it where it looks for the libraries the program is linked with.
    explicit TDelayedLibrary(const char *SoName);
    // A module of the program's own, FileName in the running program's folder, never on the search path.
    static TDelayedLibrary BesideProgram(const QString &FileName);

    // Sets Function to the library's function of that name, declared by the library's own header.
    template<typename TFunction>
    void Resolve(TFunction *&Function, const char *Name) const
    {
        Function = reinterpret_cast<TFunction *>(Symbol(Name));
    }

private:
    TDelayedLibrary() = default;
    void Open(const char *Name);
    void *Symbol(const char *Name) const;

    QByteArray FName;
    void *FHandle = nullptr;
};
