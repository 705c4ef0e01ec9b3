/*
 * Reads the settings file over the built-in values and keeps the result in one cache for the
 * process. Q27Config() finds the path, compares the file's state with the cached one and calls
 * Read only on a difference; callers get a copy. The checks of key material are separate calls, so
 * a bad key is not noticed on reading but when CheckTransport or CheckCredentials is called.
 */
#include "platform/Q27Config.h"

#include <algorithm>
#include <mutex>

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/Q27ConfigDefaults.h"

TQ27Config TQ27Config::Defaults()
{
    // DokumentvaerktoejProgram is not set here and stays empty, which stands for no tool
    // installed.
    TQ27Config c;
    c.ProductionEndpoint = QString::fromLatin1(Q27ConfigDefaults::ProductionEndpoint);
    c.TestEndpoint = QString::fromLatin1(Q27ConfigDefaults::TestEndpoint);
    c.LocalEndpoint = QString::fromLatin1(Q27ConfigDefaults::LocalEndpoint);
    c.TransportKey = QByteArray(Q27ConfigDefaults::TransportKey);
    c.TransportIv = QByteArray(Q27ConfigDefaults::TransportIv);
    c.CredentialsKey = QByteArray(Q27ConfigDefaults::CredentialsKey);
    c.ServiceUser = QString::fromLatin1(Q27ConfigDefaults::ServiceUser);
    c.ServicePassword = QString::fromLatin1(Q27ConfigDefaults::ServicePassword);
    c.EfakturaHost = QString::fromLatin1(Q27ConfigDefaults::EfakturaHost);
    c.PelvarWeb = QString::fromLatin1(Q27ConfigDefaults::PelvarWeb);
    c.SkatMomsTastSelv = QString::fromLatin1(Q27ConfigDefaults::SkatMomsTastSelv);
    c.UpdatePublicKey = QByteArray(Q27ConfigDefaults::UpdatePublicKey);
    c.MailProgram = QString::fromLatin1(Q27ConfigDefaults::MailProgram);
    return c;
}

TQ27Config TQ27Config::Read(const QString &Path)
{
    TQ27Config c = Defaults();
    // An empty path means no file, and the built-in values stand alone.
    if (Path.isEmpty() || !QFileInfo::exists(Path))
        return c;
    QSettings ini(Path, QSettings::IniFormat);
    const auto text = [&ini](const char *Key, QString &Target) {
        // Only a missing key keeps the built-in value; a key that is present but empty replaces it
        // with an empty text.
        const QVariant v = ini.value(QLatin1String(Key));
        if (v.isValid())
            Target = v.toString();
    };
    // Key material is taken character for character; anything outside Latin-1 cannot be a key byte.
    const auto bytes = [&ini](const char *Key, QByteArray &Target) {
        const QVariant v = ini.value(QLatin1String(Key));
        if (v.isValid())
            Target = v.toString().toLatin1();
    };
    text("endpoints/production", c.ProductionEndpoint);
    text("endpoints/test", c.TestEndpoint);
    text("endpoints/local", c.LocalEndpoint);
    bytes("transport/key", c.TransportKey);
    bytes("transport/iv", c.TransportIv);
    bytes("credentials/key", c.CredentialsKey);
    text("service/user", c.ServiceUser);
    text("service/password", c.ServicePassword);
    text("efaktura/host", c.EfakturaHost);
    text("pelvar/web", c.PelvarWeb);
    text("skat/momsTastSelv", c.SkatMomsTastSelv);
    bytes("update/publickey", c.UpdatePublicKey);
    text("dokumentvaerktoej/program", c.DokumentvaerktoejProgram);
    text("mail/program", c.MailProgram);
    return c;
}

QString TQ27Config::FilePath()
{
    // An explicit path wins even if no such file exists; Q27Config() then falls back to the
    // built-in values, not to the user's folder. The result is empty when no configuration folder
    // is known, so callers must allow for that.
    const QString explicitPath = qEnvironmentVariable("Q27_CONFIG");
    if (!explicitPath.isEmpty())
        return explicitPath;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/q27/q27.conf");
}

namespace {

[[noreturn]] void RaiseConfigError(const QString &Problem)
{
    const QString path = TQ27Config::FilePath();
    throw EQ27ConfigError(QString::fromUtf8("Fejl i opsætningen: %1. Ret indstillingen i %2, og start Q27 igen.")
                              .arg(Problem, path.isEmpty() ? QStringLiteral("q27.conf") : path));
}

void CheckLength(const QByteArray &Value, const char *Setting, int Length)
{
    // Counts bytes, which for values read from the file is one per character.
    if (Value.size() != Length)
        RaiseConfigError(QString::fromUtf8("%1 i q27.conf skal være på %2 tegn, men er på %3")
                             .arg(QLatin1String(Setting))
                             .arg(Length)
                             .arg(Value.size()));
}

} // namespace

void TQ27Config::CheckTransport() const
{
    CheckLength(TransportKey, "[transport] key", 32);
    CheckLength(TransportIv, "[transport] iv", 16);
}

void TQ27Config::CheckCredentials() const
{
    // all_of is true for an empty key, so it is the length test below that refuses one.
    const bool hex = std::all_of(CredentialsKey.cbegin(), CredentialsKey.cend(),
        [](char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); });
    if (CredentialsKey.size() != 32 || !hex)
        RaiseConfigError(
            QString::fromUtf8("[credentials] key i q27.conf skal være 32 hexadecimale cifre (0-9 og A-F)"));
}

namespace {

struct TConfigCache
{
    // Guards all the fields below. Loaded is needed because an empty path with no file equals the
    // initial Path, Size and Modified, and the first call would otherwise answer an empty Value.
    std::mutex Lock;
    bool Loaded = false;
    QString Path;
    qint64 Size = -1;
    QDateTime Modified;
    TQ27Config Value;
};

TConfigCache &Cache()
{
    // Built at the first call, which C++ makes thread-safe, so it also serves callers that run
    // during static initialisation.
    static TConfigCache cache;
    return cache;
}

} // namespace

TQ27Config Q27Config()
{
    const QString path = TQ27Config::FilePath();
    const QFileInfo info(path);
    const bool exists = !path.isEmpty() && info.exists();
    // A missing file counts as size -1 with no time, so a file that appears or is deleted changes
    // the state and leads to a new read.
    const qint64 size = exists ? info.size() : -1;
    const QDateTime modified = exists ? info.lastModified() : QDateTime();

    TConfigCache &cache = Cache();
    // The file's state is taken before the lock. Reading and storing happen under it, so two
    // threads never fill the cache at once.
    std::lock_guard guard(cache.Lock);
    if (!cache.Loaded || cache.Path != path || cache.Size != size || cache.Modified != modified) {
        cache.Value = TQ27Config::Read(exists ? path : QString());
        cache.Path = path;
        cache.Size = size;
        cache.Modified = modified;
        cache.Loaded = true;
    }
    // The copy is made before the guard is released, so a later reload by another thread does not
    // change what this caller holds.
    return cache.Value;
}
