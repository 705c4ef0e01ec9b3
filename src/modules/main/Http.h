#pragma once

// Plain HTTP downloads of the shell: a URL fetched as text lines (the update's version check) or into
// a file (the outside tools). The client API's own traffic goes through TJson_Controller instead.

#include <functional>

#include <QString>
#include <QStringList>

#include "platform/Exception.h"

class QIODevice;

// A download that did not complete: no connection, a refused or failed answer, or a file that could not
// be written.
class EHttpError : public Exception
{
    Q27_EXCEPTION_CLASS(EHttpError)
public:
    using Exception::Exception;
};

class Http
{
public:
    // GET of Url; the answer's lines, its bytes read as Windows-1252 and split at CR LF, LF or CR.
    // Raises EHttpError when no answer came or its status is not a 2xx one.
    static QStringList Get(const QString &Url);

    // Called while a download runs (each part received, and about once a second while waiting), so
    // that a caller on the GUI thread can keep its windows responsive.
    using TWorkHandler = std::function<void()>;
    // GET of Url with the answer's bytes written to Target as they arrive. Raises EHttpError as Get
    // does, and also when Target refuses a write; what was written until then stays in Target.
    static void GetInto(const QString &Url, QIODevice &Target, const TWorkHandler &OnWork = {});
};
