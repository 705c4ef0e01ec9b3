#include "modules/fakturering/controlclasses/KundeGridController.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TKundeGridController::TKundeGridController(TQ27Grid *Grid, TKundeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel)
    : FGrid(Grid)
    , FSoeg(Soeg)
    , FKopi(CreateNew<TKundeSoegeParamStateCO>())
    , FPanel(Panel)
{
    Opdater();
}

TKundeGridController::~TKundeGridController()
{
    TKOVForretningsKlasse::Free(FKopi);
}

void TKundeGridController::Opdater()
{
    const QMutexLocker laas(&FLaas);
    if (!FSoeg)
        return;
    FKopi->Assign(FSoeg);
    FKopi->SetkontonummerFra(FSoeg->kontonummerFra());
    FKopi->SetkontonummerTil(FSoeg->kontonummerTil());
    FKopi->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
}

int TKundeGridController::NoegleAf(TKOVForretningsKlasse *Obj, qint64 KundeNr)
{
    auto fundet = FNoegler.constFind(Obj);
    if (fundet != FNoegler.constEnd())
        return *fundet;
    const int noegle = FNaesteNoegle++;
    FNoegler.insert(Obj, noegle);
    FKundeNumre.insert(noegle, KundeNr);
    return noegle;
}

int TKundeGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    const QMutexLocker laas(&FLaas);
    const auto *raekke = dynamic_cast<const TKundeListStateCO *>(Obj);
    return NoegleAf(Obj, raekke ? raekke->kundeNr() : -1);
}

void TKundeGridController::VisFejl(const TKOVError *Fejl)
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

TKOVObjectList *TKundeGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    TKOVObjectList *liste = nullptr;
    {
        const QMutexLocker laas(&FLaas);
        if (Noegle < -1) {
            FKopi->Setfremad(true);
            liste = new TKOVObjectList;
        } else {
            if (Noegle >= 0) {
                const int graense = Frem ? Noegle - 1 : Noegle + 1;
                FKopi->Setfremad(Frem);
                FKopi->Setoffset(FKundeNumre.value(graense, -1));
            }
            FKopi->Setantal(Antal);
            try {
                liste = MedGenforsoeg([this] { return SystemKlasse()->faktureringFacade()->listKunder(FKopi); });
            } catch (const EKOVSaveException &e) {
                const TKOVError *fejl = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
                if (fejl)
                    VisFejl(fejl);
            } catch (...) {
                const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), FejlUventet, QString(),
                    {QStringLiteral("Uventet fejl i forbindelse med listKunde i KundeGridController")}));
                VisFejl(fejl.get());
            }
            if (!liste)
                liste = new TKOVObjectList;
            for (int i = 0; i < liste->Count(); ++i) {
                auto *raekke = dynamic_cast<TKundeListStateCO *>(liste->Objects(i));
                NoegleAf(raekke, raekke ? raekke->kundeNr() : -1);
            }
        }
    }
    if (FOnListeHentet)
        FOnListeHentet(liste);
    return liste;
}
