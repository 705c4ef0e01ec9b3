#include "modules/fakturering/controlclasses/KundeOpfoelgningGridController.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

TKundeOpfoelgningGridController::TKundeOpfoelgningGridController(TQ27Grid *Grid,
    TKundeOpfoelgningSoegeParamStateCO *Soeg, const std::atomic<bool> &OpfriskBetalt, TfmErrorPanel *Panel)
    : FGrid(Grid)
    , FSoeg(Soeg)
    , FKopi(CreateNew<TKundeOpfoelgningSoegeParamStateCO>())
    , FOpfriskBetalt(OpfriskBetalt)
    , FPanel(Panel)
{
    Opdater();
}

TKundeOpfoelgningGridController::~TKundeOpfoelgningGridController()
{
    TKOVForretningsKlasse::Free(FKopi);
}

void TKundeOpfoelgningGridController::Opdater()
{
    const QMutexLocker laas(&FLaas);
    if (!FSoeg)
        return;
    FKopi->Assign(FSoeg);
    FKopi->SetkontonummerFra(FSoeg->kontonummerFra());
    FKopi->SetkontonummerTil(FSoeg->kontonummerTil());
    FKopi->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
    FKopi->SetopfriskBetalt(FOpfriskBetalt.load());
}

int TKundeOpfoelgningGridController::OpfoelgningNoegle(TKOVForretningsKlasse *Obj, qint64 KundeNr)
{
    auto fundet = FNoegler.constFind(Obj);
    if (fundet != FNoegler.constEnd())
        return *fundet;
    const int noegle = FNaesteNoegle++;
    FNoegler.insert(Obj, noegle);
    FKundeNumre.insert(noegle, KundeNr);
    return noegle;
}

int TKundeOpfoelgningGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    const QMutexLocker laas(&FLaas);
    const auto *raekke = dynamic_cast<const TKundeOpfoelgningStateCO *>(Obj);
    return OpfoelgningNoegle(Obj, raekke ? raekke->kundeNr() : -1);
}

void TKundeOpfoelgningGridController::VisSidefejl(const TKOVError *Fejl)
{
    std::shared_ptr<TKOVError> kopi(Fejl->Clone());
    QPointer<TfmErrorPanel> panel(FPanel);
    QMetaObject::invokeMethod(
        FPanel,
        [panel, kopi] {
            if (!panel)
                return;
            if (kopi->Text().isEmpty())
                SystemKlasse()->GetErrorText(kopi.get());
            panel->VisFejlOgPanel(kopi.get(), TfmErrorPanel::tyFejl, true);
        },
        Qt::QueuedConnection);
}

TKOVObjectList *TKundeOpfoelgningGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    TKOVObjectList *liste = nullptr;
    {
        const QMutexLocker laas(&FLaas);
        if (Noegle < -1) {
            FKopi->Setfremad(true);
            liste = new TKOVObjectList;
        } else {
            if (FKopi->periodeFra()->AsInteger() == 0)
                FKopi->periodeFra()->SetAsInteger(Kalender::IDag().year() * 10000 + 101);
            if (Noegle >= 0) {
                const int graense = Frem ? Noegle - 1 : Noegle + 1;
                FKopi->Setfremad(Frem);
                FKopi->Setoffset(FKundeNumre.value(graense, -1));
            }
            FKopi->Setantal(Antal);
            try {
                liste = MedGenforsoeg(
                    [this] { return SystemKlasse()->faktureringFacade()->listKundeOpfoelgning(FKopi); });
            } catch (const EKOVSaveException &e) {
                const TKOVError *fejl = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
                if (fejl)
                    VisSidefejl(fejl);
            } catch (...) {
                const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), FejlUventet, QString(),
                    {QStringLiteral(
                        "Uventet fejl i forbindelse med listKundeOpfoelgning i KundeOpfoelgningGridController")}));
                VisSidefejl(fejl.get());
            }
            // Only the first list after the dialog opened brings the paid states up to date.
            FKopi->SetopfriskBetalt(false);
            if (!liste)
                liste = new TKOVObjectList;
            for (int i = 0; i < liste->Count(); ++i) {
                auto *raekke = dynamic_cast<TKundeOpfoelgningStateCO *>(liste->Objects(i));
                OpfoelgningNoegle(raekke, raekke ? raekke->kundeNr() : -1);
            }
        }
    }
    if (FOnListeHentet)
        FOnListeHentet(liste);
    return liste;
}
