#include "modules/main/Http.h"

#include <exception>

#include <QBuffer>
#include <QIODevice>

#include <curl/curl.h>

#include "modules/main/CurlHandle.h"
#include "platform/DelayedLibrary.h"
#include "platform/Win1252.h"

namespace {

bool IsSuccess(long Status)
{
    return Status >= 200 && Status <= 299;
}

// What the callbacks of one transfer share.
struct TTransfer
{
    CURL *Curl = nullptr;
    QIODevice *Target = nullptr;
    const Http::TWorkHandler *OnWork = nullptr;
    long RefusedStatus = 0; // the status of an answer whose body was not taken
    bool WriteFailed = false;
    std::exception_ptr WorkFailure;
};

bool RunWork(TTransfer &Transfer)
{
    if (!*Transfer.OnWork || Transfer.WorkFailure)
        return !Transfer.WorkFailure;
    try {
        (*Transfer.OnWork)();
    } catch (...) {
        // An exception must not unwind through the library; the transfer ends and it is raised after.
        Transfer.WorkFailure = std::current_exception();
        return false;
    }
    return true;
}

size_t WriteBody(char *Data, size_t Size, size_t Count, void *User)
{
    auto &transfer = *static_cast<TTransfer *>(User);
    const size_t bytes = Size * Count;
    long status = 0;
    CurlApi().EasyGetinfo(transfer.Curl, CURLINFO_RESPONSE_CODE, &status);
    // The body of a refused answer (an error page) is no content of the file asked for.
    if (!IsSuccess(status)) {
        transfer.RefusedStatus = status;
        return 0;
    }
    if (bytes > 0 && transfer.Target->write(Data, qint64(bytes)) != qint64(bytes)) {
        transfer.WriteFailed = true;
        return 0;
    }
    return RunWork(transfer) ? bytes : 0;
}

int Progress(void *User, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return RunWork(*static_cast<TTransfer *>(User)) ? 0 : 1;
}

QString Failure(const QString &Url, const QString &Reason)
{
    return QStringLiteral("Fejl ved hentning af %1: %2").arg(Url, Reason);
}

} // namespace

QStringList Http::Get(const QString &Url)
{
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    GetInto(Url, buffer);
    buffer.close();

    const QString text = Win1252::ToUnicode(body);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A last line without a line break is a line; a final line break opens none.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void Http::GetInto(const QString &Url, QIODevice &Target, const TWorkHandler &OnWork)
{
    try {
        CurlApi();
    } catch (const EDelayedLibraryError &E) {
        throw EHttpError(Failure(Url, E.Message()));
    }
    TCurlHandle curl(CurlApi().EasyInit());
    if (!curl)
        throw EHttpError(Failure(Url, QStringLiteral("HTTP-klienten kunne ikke oprettes")));

    TTransfer transfer;
    transfer.Curl = curl.get();
    transfer.Target = &Target;
    transfer.OnWork = &OnWork;
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray url = Url.toUtf8();

    CURL *h = curl.get();
    CurlApi().EasySetopt(h, CURLOPT_URL, url.constData());
    // A URL from outside the program must not reach local files or other protocols.
    CurlApi().EasySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    CurlApi().EasySetopt(h, CURLOPT_NOSIGNAL, 1L);
    // A server that takes the connection and then falls silent must not hold the program for good.
    CurlApi().EasySetopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    CurlApi().EasySetopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    CurlApi().EasySetopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
    // Cookies of the exchange are kept for it (the engine is switched on with an empty cookie file).
    CurlApi().EasySetopt(h, CURLOPT_COOKIEFILE, "");
    CurlApi().EasySetopt(h, CURLOPT_ERRORBUFFER, errorText);
    CurlApi().EasySetopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
    CurlApi().EasySetopt(h, CURLOPT_WRITEDATA, &transfer);
    CurlApi().EasySetopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
    CurlApi().EasySetopt(h, CURLOPT_XFERINFODATA, &transfer);
    CurlApi().EasySetopt(h, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = CurlApi().EasyPerform(h);
    if (transfer.WorkFailure)
        std::rethrow_exception(transfer.WorkFailure);
    long status = transfer.RefusedStatus;
    if (status == 0 && code == CURLE_OK)
        CurlApi().EasyGetinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (transfer.WriteFailed)
        throw EHttpError(Failure(Url, Target.errorString()));
    if (status != 0 && !IsSuccess(status))
        throw EHttpError(Failure(Url, QStringLiteral("HTTP-status %1").arg(status)));
    if (code != CURLE_OK) {
        const QString reason
            = errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(CurlApi().EasyStrerror(code));
        throw EHttpError(Failure(Url, reason));
    }
}
