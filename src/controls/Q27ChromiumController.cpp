#include "controls/Q27ChromiumController.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#if __has_include(<QWebEngineView>)
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#define Q27_HAS_WEBENGINE 1
#endif

#include "controls/Q27GrafikValg.h"
#include "controls/WebbrowserController.h"
#include "kovtools/KOVSystemClass.h"

namespace {

const QLatin1String RenderhostName("renderhost");
const QLatin1String FallbackFileName("DownloadedFile");
const char *const DownloadHandlerAttached = "q27GemDownloadAttached";

// A download on its way, by the engine's id: the engine asks again for the target of a download it
// resumes by itself, and the answer must be the same file.
struct TDownloadUnderway
{
    QString Target;
    bool InterruptReported = false;
};

QHash<quint32, TDownloadUnderway> &DownloadsUnderway()
{
    static QHash<quint32, TDownloadUnderway> downloads;
    return downloads;
}

// The engine writes beside the target until the download is whole, so the name is taken before the file
// is there.
bool TargetUnderway(const QString &Path)
{
    for (const TDownloadUnderway &download : std::as_const(DownloadsUnderway()))
        if (download.Target == Path)
            return true;
    return false;
}

QString RunningProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// The engine writes its log to standard error only; in debug mode that stream goes to the log file, for
// the subprocesses too, which inherit it.
void RedirectStandardError(const QString &LogFile)
{
    const int fd = ::open(QFile::encodeName(LogFile).constData(),
        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        qWarning("Q27: the browser engine's log %s cannot be opened: %s", qUtf8Printable(LogFile), strerror(errno));
        return;
    }
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
}

bool FileIn(const QStringList &Folders, const QString &Name)
{
    for (const QString &folder : Folders)
        if (QFileInfo(QDir(folder).filePath(Name)).isFile())
            return true;
    return false;
}

// Types the desktop would run rather than show; most scripts are also derived from
// "application/x-executable" in the shared MIME database.
bool IsProgramType(const QMimeType &Type)
{
    static const char *const programTypes[] = {"application/x-executable", "application/x-sharedlib",
        "application/x-pie-executable", "application/x-shellscript", "application/x-ms-dos-executable",
        "application/x-msdownload", "application/vnd.microsoft.portable-executable", "application/x-msi",
        "application/x-ms-shortcut", "application/x-desktop", "application/x-java-archive",
        "application/x-java-jnlp-file", "application/javascript", "text/javascript", "application/x-perl",
        "text/x-python", "text/x-python3", "application/x-ruby", "application/x-php", "application/x-bat",
        "application/x-powershell", "application/vnd.debian.binary-package", "application/x-rpm",
        "application/x-appimage", "application/vnd.android.package-archive"};
    for (const char *type : programTypes)
        if (Type.inherits(QLatin1String(type)))
            return true;
    return false;
}

bool HasProgramExtension(const QString &Path)
{
    static const char *const extensions[] = {"exe", "com", "bat", "cmd", "msi", "msp", "scr", "pif", "cpl", "hta",
        "jar", "jnlp", "js", "jse", "mjs", "vbs", "vbe", "wsf", "wsh", "ps1", "psm1", "reg", "lnk", "dll", "so", "sh",
        "bash", "zsh", "csh", "ksh", "fish", "command", "run", "bin", "elf", "appimage", "desktop", "deb", "rpm", "apk",
        "py", "pyw", "pl", "rb", "php"};
    const QString suffix = QFileInfo(Path).suffix().toLower();
    return std::any_of(std::begin(extensions), std::end(extensions),
        [&suffix](const char *Extension) { return suffix == QLatin1String(Extension); });
}

const QString &DownloadCaption()
{
    static const QString caption = QStringLiteral("Hentet fil");
    return caption;
}

} // namespace

void TQ27ChromiumController::Initialiser(const QString &ProgramMappe)
{
    // A full path, so that neither the working folder nor the search path chooses the program the engine
    // runs.
    const QString folder = ProgramMappe.isEmpty() ? RunningProgramFolder() : ProgramMappe;
    Q27VaelgGrafik();
    qputenv("QTWEBENGINEPROCESS_PATH", QFile::encodeName(QDir(folder).absoluteFilePath(RenderhostName)));

    if (DebugLogSlaaetTil()) {
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --enable-logging --v=1").trimmed());
        RedirectStandardError(DebugLogfil());
    }
}

bool TQ27ChromiumController::StartHovedproces()
{
    const QString missing = ManglendeRuntime();
    if (!missing.isEmpty()) {
        const QString text
            = QStringLiteral("Q27 kan ikke starte, fordi den indbyggede browser ikke er installeret helt:\n%1")
                  .arg(missing);
        qCritical("%s", qUtf8Printable(text));
        ShowKOVMessageBox(text, QStringLiteral("Q27"), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
        return false;
    }
#ifdef Q27_HAS_WEBENGINE
    // The default profile brings up the engine's context in this process, and with it the subprocesses.
    QWebEngineProfile::defaultProfile();
#endif
    return true;
}

QString TQ27ChromiumController::ManglendeRuntime()
{
#ifndef Q27_HAS_WEBENGINE
    return QStringLiteral("Denne udgave af Q27 er bygget uden den indbyggede browser (Qt WebEngine).");
#else
    QStringList missing;
    const QString subprocess = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QFileInfo subprocessInfo(subprocess);
    if (subprocess.isEmpty())
        missing << QStringLiteral("Browserens underproces er ikke angivet.");
    else if (!subprocessInfo.isFile() || !subprocessInfo.isExecutable())
        missing << QStringLiteral("Browserens underproces %1 findes ikke eller kan ikke køres.").arg(subprocess);

    // The places where the engine looks for its resources and its language files, in its own order.
    const QString appFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = QLibraryInfo::path(QLibraryInfo::DataPath);
    QStringList resourceFolders;
    if (qEnvironmentVariableIsSet("QTWEBENGINE_RESOURCES_PATH"))
        resourceFolders << qEnvironmentVariable("QTWEBENGINE_RESOURCES_PATH");
    resourceFolders << dataFolder + QStringLiteral("/resources") << dataFolder << appFolder;
    if (!FileIn(resourceFolders, QStringLiteral("qtwebengine_resources.pak")))
        missing << QStringLiteral("Browserens ressourcer (qtwebengine_resources.pak) findes ikke i %1.")
                       .arg(resourceFolders.join(QStringLiteral(", ")));

    QStringList localeFolders;
    if (qEnvironmentVariableIsSet("QTWEBENGINE_LOCALES_PATH"))
        localeFolders << qEnvironmentVariable("QTWEBENGINE_LOCALES_PATH");
    localeFolders << QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtwebengine_locales")
                  << appFolder + QStringLiteral("/qtwebengine_locales");
    if (!FileIn(localeFolders, QStringLiteral("en-US.pak")))
        missing << QStringLiteral("Browserens sprogfiler (qtwebengine_locales) findes ikke i %1.")
                       .arg(localeFolders.join(QStringLiteral(", ")));
    return missing.join(QLatin1Char('\n'));
#endif
}

bool TQ27ChromiumController::DebugLogSlaaetTil()
{
    return qgetenv("CHROMIUM_DEBUG") == "YES";
}

QString TQ27ChromiumController::DebugLogfil()
{
    // One file per user: the temporary folder may be shared by the users of a terminal server.
    return QDir::temp().filePath(QStringLiteral("q27browser-%1.log").arg(::getuid()));
}

QString TQ27ChromiumController::GetDokumentMappe()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TQ27ChromiumController::UnikSti(const QString &Folder, const QString &Name)
{
    const QDir folder(Folder);
    const auto taken = [](const QString &Path) { return QFileInfo::exists(Path) || TargetUnderway(Path); };
    QString path = folder.absoluteFilePath(Name);
    const QFileInfo info(Name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = info.suffix().isEmpty() ? Name : info.completeBaseName();
    for (int n = 1; taken(path); ++n)
        path = folder.absoluteFilePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return path;
}

bool TQ27ChromiumController::ErProgram(const QString &Sti)
{
    const QFileInfo info(Sti);
    if (info.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))
        return true;
    if (HasProgramExtension(Sti))
        return true;

    // The name and the content each decide what the desktop does with the file; a script starts with "#!".
    const QMimeDatabase types;
    if (IsProgramType(types.mimeTypeForFile(info, QMimeDatabase::MatchExtension))
        || IsProgramType(types.mimeTypeForFile(info, QMimeDatabase::MatchContent)))
        return true;
    QFile file(Sti);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
}

void TQ27ChromiumController::AabnDownload(const QString &Sti)
{
    const QFileInfo info(Sti);
    if (!info.isFile())
        return;
    if (ErProgram(Sti)) {
        ShowKOVMessageBox(
            QStringLiteral("\"%1\" er gemt i %2.\nFilen er et program eller et script og åbnes derfor ikke.")
                .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
            DownloadCaption(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
        return;
    }
    const int answer = ShowKOVMessageBox(QStringLiteral("\"%1\" er hentet og gemt i %2.\nVil du åbne filen?")
                                             .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
        DownloadCaption(), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION);
    if (answer == KOVMessageBox::IDYES)
        Q27WebbrowserController::OpenUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

#ifdef Q27_HAS_WEBENGINE

void TQ27ChromiumController::GemDownload(QWebEngineDownloadRequest *Download)
{
    if (!Download || Download->state() != QWebEngineDownloadRequest::DownloadRequested)
        return;

    const quint32 id = Download->id();
    if (!DownloadsUnderway().contains(id)) {
        QString folder = GetDokumentMappe();
        if (folder.isEmpty() || !QDir().mkpath(folder))
            folder = QDir::currentPath();
        // Only the last part of the page's suggestion names the file: the page chooses no folder.
        QString name = QFileInfo(Download->suggestedFileName()).fileName();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            name = FallbackFileName;
        DownloadsUnderway().insert(id, {UnikSti(folder, name), false});
    }
    const QString target = DownloadsUnderway().value(id).Target;

    // Questions and messages wait until the engine's notification has returned.
    QObject::connect(Download, &QWebEngineDownloadRequest::isFinishedChanged, Download, [Download, id, target] {
        if (!Download->isFinished())
            return;
        DownloadsUnderway().remove(id);
        if (Download->state() == QWebEngineDownloadRequest::DownloadCompleted)
            QTimer::singleShot(0, QCoreApplication::instance(), [target] { AabnDownload(target); });
    });
    // A broken-off download may be resumed by the engine and so need not finish; the user hears of it
    // once, when it is still broken off by the time the message comes.
    QObject::connect(Download, &QWebEngineDownloadRequest::stateChanged, Download,
        [Download, id, target](QWebEngineDownloadRequest::DownloadState State) {
            if (State != QWebEngineDownloadRequest::DownloadInterrupted)
                return;
            QTimer::singleShot(0, Download, [Download, id, target] {
                auto underway = DownloadsUnderway().find(id);
                if (Download->state() != QWebEngineDownloadRequest::DownloadInterrupted
                    || underway == DownloadsUnderway().end() || underway->InterruptReported)
                    return;
                underway->InterruptReported = true;
                ShowKOVMessageBox(QStringLiteral("Hentningen af \"%1\" blev afbrudt, og filen er ikke hentet helt.")
                                      .arg(QFileInfo(target).fileName()),
                    DownloadCaption(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
            });
        });
    // The name first: a folder alone would let the engine pick a name of its own.
    Download->setDownloadFileName(QFileInfo(target).fileName());
    Download->setDownloadDirectory(QFileInfo(target).absolutePath());
    Download->accept();
}

void TQ27ChromiumController::TomKontekstmenu(QWebEngineView *Browser)
{
    if (Browser)
        Browser->setContextMenuPolicy(Qt::NoContextMenu);
}

void TQ27ChromiumController::TilknytBrowser(QWebEngineView *Browser)
{
    if (!Browser)
        return;
    TomKontekstmenu(Browser);
    // One connection per profile, however many browsers share it.
    QWebEngineProfile *profile = Browser->page()->profile();
    if (profile->property(DownloadHandlerAttached).toBool())
        return;
    profile->setProperty(DownloadHandlerAttached, true);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, &TQ27ChromiumController::GemDownload);
}

#endif
