// The work files of the document-composition tool (waiting for a result file, cleaning the work folder)
// and the uploads of an edited document: its member XML on the program's session, the document itself on
// a session of its own. A file leaves only once the server has taken what it holds.

#include <memory>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/KOVCorbaSession.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "platform/Exception.h"

namespace {

constexpr int kVenteRunder = 31;
constexpr int kRundeMs = 500;
// Looks at the file within a round, so that a file that comes is taken at once.
constexpr int kKigMs = 50;

bool Bip()
{
    return qEnvironmentVariable("Q27_BEEP") == QLatin1String("YES");
}

// Waits Ms milliseconds; a thread with an event loop (the GUI thread above all) goes on serving its events.
void Vent(int Ms)
{
    if (QAbstractEventDispatcher::instance(QThread::currentThread())) {
        QEventLoop loop;
        QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QThread::msleep(Ms);
    }
}

} // namespace

void TUdskriftsController::VentPaaFil(const QString &Sti)
{
    const bool bip = Bip();
    for (int runde = 0; runde < kVenteRunder && !QFileInfo::exists(Sti); ++runde) {
        if (bip)
            QApplication::beep();
        for (int kig = 0; kig < kRundeMs / kKigMs && !QFileInfo::exists(Sti); ++kig)
            Vent(kKigMs);
    }
    if (bip && QFileInfo::exists(Sti)) {
        for (int i = 0; i < 3; ++i)
            QApplication::beep();
    }
}

void TUdskriftsController::DeleteTempFiles()
{
    try {
        GetDialogueFolder();
        TQ27FileUtils::DeleteOldFiles(QStringLiteral("Dialogue"), QStringLiteral("*"));
        QDir temp(TQ27FileUtils::GetTempDir());
        const QStringList navne
            = temp.entryList({QStringLiteral("DLF*.TMP")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &navn : navne)
            QFile::remove(temp.filePath(navn));
    } catch (const Exception &E) {
        throw Exception(QStringLiteral("Kan ikke slette tempfiler efter brug ") + E.Message());
    }
}

namespace {

// A save's error for the user, shown in a box of style 48 through the system object on the GUI thread;
// a background save hands it over and goes on.
void VisGemFejl(std::unique_ptr<TKOVError> Fejl)
{
    Fejl->SetStyle(48);
    std::shared_ptr<TKOVError> fejl(Fejl.release());
    const auto vis = [fejl] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowMessageBox(fejl.get());
    };
    if (OnGuiThread())
        vis();
    else if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, vis, Qt::QueuedConnection);
}

std::unique_ptr<TKOVError> FejlAf(const EKOVSaveException &E)
{
    if (E.Object() && E.Object()->Error())
        return std::unique_ptr<TKOVError>(E.Object()->Error()->Clone());
    if (E.Error())
        return std::unique_ptr<TKOVError>(E.Error()->Clone());
    return nullptr;
}

// The file's bytes are still those that were uploaded: a newer file the tool wrote meanwhile stays.
void SletHvisUaendret(const QString &Sti, const QByteArray &Sendt)
{
    if (TQ27FileUtils::ReadFileToBytes(Sti, false) == Sendt)
        QFile::remove(Sti);
}

} // namespace

bool TUdskriftsController::GemDialogueUdskrift(
    TDialogueUdskriftStateCO *Udskrift, bool Xml, bool Dlf, const QString &XmlTekst)
{
    const QString liveOutput = GetLiveOutputFile();
    const QString medlemXml = GetMemberXmlFile();
    if (!((Dlf && QFileInfo::exists(liveOutput)) || (Xml && QFileInfo::exists(medlemXml))))
        return false;
    const QByteArray dokument = Dlf ? TQ27FileUtils::ReadFileToBytes(liveOutput, false) : QByteArray("");
    Udskrift->Setudskrift_binaer(dokument);
    QByteArray xmlBytes;
    QString tekst = XmlTekst;
    if (Xml && tekst.isEmpty()) {
        xmlBytes = TQ27FileUtils::ReadFileToBytes(medlemXml, false);
        tekst = QString::fromUtf8(xmlBytes);
    } else if (Xml) {
        xmlBytes = tekst.toUtf8();
    }

    std::unique_ptr<TKOVError> fejl;
    try {
        TMultiError *fejlListe = nullptr;
        MedGenforsoeg([&] { UdskrifterFacade()->saveDialogueUdskrift(Udskrift, tekst, fejlListe); });
        const std::unique_ptr<TMultiError> liste(fejlListe);
        if (liste && liste->Count() > 0)
            fejl.reset(liste->GetError(0)->Clone());
    } catch (const EKOVSaveException &E) {
        fejl = FejlAf(E);
        if (!fejl)
            throw;
    }
    if (fejl) {
        // The files stay for the next attempt.
        VisGemFejl(std::move(fejl));
        return false;
    }
    if (Dlf)
        SletHvisUaendret(liveOutput, dokument);
    if (Xml)
        SletHvisUaendret(medlemXml, xmlBytes);
    return true;
}

QString TUdskriftsController::GetGemtDLFFil(const QString &Id)
{
    QString navn = Id;
    navn.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return TQ27FileUtils::GetTempDir() + QStringLiteral("/LiveOutput-") + navn + QStringLiteral(".dlf");
}

bool TUdskriftsController::TagLiveOutput(const QString &Id)
{
    const QString liveOutput = GetLiveOutputFile();
    if (!QFileInfo::exists(liveOutput))
        return false;
    const QString gemt = GetGemtDLFFil(Id);
    // Edits of an earlier attempt that never reached the server are part of this document already.
    QFile::remove(gemt);
    if (!QFile::rename(liveOutput, gemt))
        throw Exception(QStringLiteral("Det redigerede dokument kan ikke flyttes til %1").arg(gemt));
    return true;
}

bool TUdskriftsController::GemDLFEgenSession(TDialogueUdskriftStateCO *Udskrift)
{
    const QString fil = GetGemtDLFFil(Udskrift->ObjectID());
    if (!QFileInfo::exists(fil))
        return true;
    const QByteArray dokument = TQ27FileUtils::ReadFileToBytes(fil, false);
    Udskrift->Setudskrift_binaer(dokument);
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return false;
    const QString bruger = TSikkerhedFacadeCO::EnCryptString(system->UserName());
    const QString kode = TSikkerhedFacadeCO::EnCryptString(system->PassWord());

    std::unique_ptr<TKOVError> fejl;
    QString aarsag;
    // A session lost on the way is opened anew once; a refusal of the server is not asked again.
    for (int forsoeg = 0; forsoeg < 2 && !fejl; ++forsoeg) {
        try {
            const std::unique_ptr<TKOVCorbaSession> session = TKOVCorbaSession::CreateSeparate(bruger, 0, kode);
            const TKOVCorbaSession::TBinding binding(*session);
            TQ27CorbaFacade *facade
                = TQ27CorbaFacade::CreateOnSession(TUdskrifterFacadeCO::StaticClass(), session.get());
            const auto frigiv = qScopeGuard([facade] { facade->Free(); });
            TMultiError *fejlListe = nullptr;
            static_cast<TUdskrifterFacadeCO *>(facade)->saveDialogueUdskrift(Udskrift, QString(), fejlListe);
            const std::unique_ptr<TMultiError> liste(fejlListe);
            if (liste && liste->Count() > 0) {
                fejl.reset(liste->GetError(0)->Clone());
                break;
            }
            QFile::remove(fil);
            return true;
        } catch (const EKOVSaveException &E) {
            fejl = FejlAf(E);
            aarsag = E.Message();
        } catch (const std::exception &E) {
            aarsag = QString::fromUtf8(E.what());
        }
    }
    if (!fejl)
        fejl.reset(TKOVError::CreateCode(QString(), TQ27CorbaFacade::ErrConnectionLost, aarsag));
    // The user learns that the edits are kept; the next opening of the document sends them again.
    fejl->EnsureAdditionalText();
    fejl->SetText(fejl->Text()
        + QStringLiteral("\n\nDokumentet er ikke gemt på serveren. Rettelserne er gemt i %1 og sendes igen, når "
                         "dokumentet åbnes næste gang.")
              .arg(fil));
    VisGemFejl(std::move(fejl));
    return false;
}
