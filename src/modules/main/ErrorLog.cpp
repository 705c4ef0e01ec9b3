#include "modules/main/ErrorLog.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "platform/Kalender.h"

namespace {

constexpr int FejlIngenAdgang = 1001011;

const QString kLinjeskift = QStringLiteral("\r\n");
const QString kSkillelinie = QString(52, QLatin1Char('='));

QString &LokalLogStiOverride()
{
    static QString sti;
    return sti;
}

QString KlasseOgMeddelelse(const std::exception &E)
{
    if (const auto *own = dynamic_cast<const Exception *>(&E))
        return own->ClassName() + QStringLiteral(": ") + own->Message();
    return QStringLiteral("std::exception: ") + QString::fromUtf8(E.what());
}

QString Meddelelse(const std::exception &E)
{
    if (const auto *own = dynamic_cast<const Exception *>(&E))
        return own->Message();
    return QString::fromUtf8(E.what());
}

// The code of a save exception's own error, else of its object's current error; 0 without either.
int GemmefejlKode(const std::exception &E)
{
    const auto *gem = dynamic_cast<const EKOVSaveException *>(&E);
    if (!gem)
        return 0;
    if (const TKOVError *fejl = gem->Error())
        return fejl->Code();
    if (gem->Object() && gem->Object()->Error())
        return gem->Object()->Error()->Code();
    return 0;
}

// A report the server did not get, kept with why, so that nothing of it is lost.
void SkrivLokalt(const QString &Rapport, const QString &Aarsag)
{
    const QString sti = TErrorLog::LokalLogSti();
    QDir().mkpath(QFileInfo(sti).absolutePath());
    QFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning().noquote() << "The error report could not be sent (" << Aarsag << ") nor written to" << sti << ":"
                             << Rapport;
        return;
    }
    const QString tekst = Kalender::Nu().toString(Qt::ISODate) + QStringLiteral(" Fejlrapporten kunne ikke sendes: ")
        + Aarsag + kLinjeskift + Rapport;
    fil.write(tekst.toUtf8());
    qWarning().noquote() << "The error report could not be sent:" << Aarsag << "- written to" << sti;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TErrorLog

TErrorLog::TErrorLog(QObject *Owner)
    : QObject(Owner)
{
    setObjectName(QStringLiteral("ErrorLog"));
}

void TErrorLog::SetTickSource(TTickSource Source)
{
    FTickSource = std::move(Source);
}

quint32 TErrorLog::Nu() const
{
    return FTickSource ? FTickSource() : GetTickCount();
}

void TErrorLog::MinutterSiden(quint32 StartTick, int &Minutter, int &Sekunder) const
{
    // Unsigned, so that a wrapped counter still measures right.
    const quint32 sekunder = (Nu() - StartTick) / 1000;
    Minutter = int(sekunder / 60);
    Sekunder = int(sekunder % 60);
}

bool TErrorLog::Gate(qint32 &Antal, quint32 &Start, int Max, int Minutter) const
{
    int minutter = 0;
    int sekunder = 0;
    MinutterSiden(Start, minutter, sekunder);
    if (Antal == 0) {
        Antal = 1;
        Start = Nu();
        return true;
    }
    if (Antal < Max) {
        ++Antal;
        return true;
    }
    if (minutter < Minutter)
        return false;
    // The event that passes after the pause starts counting again from 0, so the next one opens a
    // new window.
    Start = Nu();
    Antal = 0;
    return true;
}

void TErrorLog::LogUndtagelse(const std::exception &E)
{
    try {
        TSystemKlasse *system = SystemKlasse();
        if (!system || system->opdateringStartet() || system->vedAtAfslutte())
            return;
        const bool vis = Gate(FMeddelelsesAntal, FMeddelelsesStart, MaxMeddelelser, MeddelelsesMinutter);
        const bool rapport = Gate(FRapportAntal, FRapportStart, MaxRapporter, RapportMinutter);
        if (rapport)
            SendRapport(E);
        if (vis) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
                QString(), 0, QStringLiteral("Der opstod en ukendt fejl (") + Meddelelse(E) + QStringLiteral(")")));
            system->ShowError(fejl.get(), nullptr);
        }
    } catch (const std::exception &Fejl) {
        // The log cannot show or count any more; a program that goes on would meet the next failure
        // unreported.
        SkrivLokalt(TQ27ExceptionFilter::RapportTekst(E, QStringLiteral("<ingen>") + kLinjeskift),
            QStringLiteral("fejl i fejlloggen: ") + KlasseOgMeddelelse(Fejl));
        std::_Exit(1);
    }
}

void TErrorLog::SendRapport(const std::exception &E)
{
    try {
        TQ27ExceptionFilter::SendRapport(E);
    } catch (const std::exception &Fejl) {
        // Typically the server is down: the report stays here, and the user goes on working.
        SkrivLokalt(TQ27ExceptionFilter::RapportTekst(E, TQ27ExceptionFilter::FejlLinier(QApplication::activeWindow())),
            KlasseOgMeddelelse(Fejl));
    }
}

QString TErrorLog::LokalLogSti()
{
    if (!LokalLogStiOverride().isEmpty())
        return LokalLogStiOverride();
    const QString programMappe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return TJson_Controller::DebugLogFolderFor(programMappe) + QStringLiteral("/Q27Fejllog.txt");
}

void TErrorLog::SetLokalLogSti(const QString &Sti)
{
    LokalLogStiOverride() = Sti;
}

// ---------------------------------------------------------------------------------------------------
// TQ27ExceptionFilter

QString TQ27ExceptionFilter::RapportTekst(const std::exception &E, const QString &FejlLinier)
{
    QString tekst = kSkillelinie + kLinjeskift + QStringLiteral("Uhaandteret klient-exception: ") + kLinjeskift
        + KlasseOgMeddelelse(E) + kLinjeskift;
    if (const int kode = GemmefejlKode(E))
        tekst += QStringLiteral("Modtaget fejlmeddelelse: ") + QString::number(kode) + kLinjeskift;
    tekst += kSkillelinie + kLinjeskift + QStringLiteral("Meddelelsesfelt:") + kLinjeskift + FejlLinier + kSkillelinie
        + kLinjeskift;
    return tekst;
}

QString TQ27ExceptionFilter::FejlLinier(QWidget *AktivForm)
{
    QTreeWidget *liste = qobject_cast<TfrmQ27 *>(AktivForm) ? FindFejlListe(AktivForm) : nullptr;
    if (!liste)
        return QStringLiteral("<ingen>") + kLinjeskift;
    QString linier;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        linier += liste->topLevelItem(i)->text(0) + kLinjeskift;
    return linier;
}

void TQ27ExceptionFilter::SendRapport(const std::exception &E)
{
    const QString rapport = RapportTekst(E, FejlLinier(QApplication::activeWindow()));
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        throw Exception(QStringLiteral("Intet systemobjekt at sende fejlrapporten med"));
    try {
        system->stamoplysningerFacade()->logKlientFejl(rapport);
    } catch (const ETabtSvar &) {
        // The server may have kept the report whose answer was lost: a second would stand beside it.
    } catch (const EReconnected &) {
        // The session was made anew before the report was carried out: it goes once more.
        system->stamoplysningerFacade()->logKlientFejl(rapport);
    }
}

QTreeWidget *FindFejlListe(QObject *Component)
{
    for (QObject *barn : Component->children()) {
        if (auto *liste = qobject_cast<QTreeWidget *>(barn); liste && liste->objectName() == QLatin1String("listFejl"))
            return liste;
        if (QTreeWidget *fundet = FindFejlListe(barn))
            return fundet;
    }
    return nullptr;
}

void HaandterUndtagelse(QWidget *Hovedvindue, const std::exception &E)
{
    TSystemKlasse *system = SystemKlasse();
    // Nothing reaches the user while the program ends, a client update runs or the program closes.
    if (!system || system->programAfsluttes() || system->opdateringStartet() || system->vedAtAfslutte())
        return;
    if (const auto *aktiv = qobject_cast<TKOVForm *>(QApplication::activeWindow()); aktiv && aktiv->IsDestroying())
        return;
    // The user stopped waiting for the server; the command ends there, no fault of the program.
    if (dynamic_cast<const EServerWaitCancelled *>(&E))
        return;
    // Nor is a lost connection: the no-connection box has told the user of it already.
    if (dynamic_cast<const ENoConnection *>(&E))
        return;

    std::unique_ptr<TKOVError> fejl;
    if (const auto *ugyldig = dynamic_cast<const EKOVInvalidValue *>(&E))
        fejl.reset(TKOVError::CreateCode(QString(), ugyldig->Code, QString()));
    else if (dynamic_cast<const EIngenAdgang *>(&E))
        fejl.reset(
            TKOVError::CreateFmt(QString(), FejlIngenAdgang, QString(), {QString::number(system->aktuelBrugertype())}));
    // A change whose answer was lost, raised past its screen: the user is told that it may have been kept (and
    // the screen reads again), no fault of the program.
    else if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E);
             gem && TabtSvar::ErMuligvisGemt(TfrmQ27::KaldetsFejl(*gem)))
        fejl.reset(TfrmQ27::KaldetsFejl(*gem)->Clone());
    if (fejl) {
        system->ShowError(fejl.get(), nullptr);
        return;
    }

    auto *log = Hovedvindue->findChild<TErrorLog *>(QString(), Qt::FindDirectChildrenOnly);
    if (!log)
        log = new TErrorLog(Hovedvindue);
    log->LogUndtagelse(E);
}
