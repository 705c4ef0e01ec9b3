#include "modules/fakturering/controlclasses/FakturaListeGridController.h"

#include <memory>

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TFakturaListeGridController::TFakturaListeGridController(
    TQ27Grid *, TFakturaListeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel)
    : FSoeg(Soeg)
    , FKopi(CreateNew<TFakturaListeSoegeParamStateCO>())
    , FPanel(Panel)
{
    Opdater();
}

TFakturaListeGridController::~TFakturaListeGridController()
{
    TKOVForretningsKlasse::Free(FKopi);
}

void TFakturaListeGridController::Opdater()
{
    const QMutexLocker laas(&FLaas);
    if (!FSoeg)
        return;
    FKopi->Assign(FSoeg);
    FKopi->SetsysNr(SystemKlasse()->aktueltMedlemSystemNummer());
}

int TFakturaListeGridController::NoegleAf(TKOVForretningsKlasse *Obj, qint64 Tidsstempel)
{
    auto fundet = FNoegler.constFind(Obj);
    if (fundet != FNoegler.constEnd())
        return *fundet;
    const int noegle = FNaesteNoegle++;
    FNoegler.insert(Obj, noegle);
    FTidsstempler.insert(noegle, Tidsstempel);
    return noegle;
}

int TFakturaListeGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    const QMutexLocker laas(&FLaas);
    const auto *raekke = dynamic_cast<const TFakturaListeStateCO *>(Obj);
    return NoegleAf(Obj, raekke ? raekke->timestamp_Key() : -1);
}

void TFakturaListeGridController::VisFejl(const TKOVError *Fejl)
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

TKOVObjectList *TFakturaListeGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    TKOVObjectList *liste = nullptr;
    {
        const QMutexLocker laas(&FLaas);
        if (Noegle < -1) {
            FKopi->Setfremad(true);
            liste = new TKOVObjectList;
        } else {
            if (Noegle >= 0) {
                // The fetcher moved the boundary row's key one step on; the row itself is one step back.
                const int graense = Frem ? Noegle - 1 : Noegle + 1;
                FKopi->Setfremad(Frem);
                FKopi->Setoffset(FTidsstempler.value(graense, -1));
            }
            FKopi->Setantal(Antal);
            try {
                liste = MedGenforsoeg([this] {
                    return SystemKlasse()->faktureringFacade()->listFakturaListe(
                        SystemKlasse()->aktueltMedlemSystemNummer(), FKopi);
                });
            } catch (const EKOVSaveException &e) {
                const TKOVError *fejl = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
                if (fejl)
                    VisFejl(fejl);
            } catch (...) {
                const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), FejlUventet, QString(),
                    {QStringLiteral("Uventet fejl i forbindelse med listFakturaListe i FakturaListeGridController")}));
                VisFejl(fejl.get());
            }
            if (!liste)
                liste = new TKOVObjectList;
            for (int i = 0; i < liste->Count(); ++i) {
                auto *raekke = dynamic_cast<TFakturaListeStateCO *>(liste->Objects(i));
                NoegleAf(raekke, raekke ? raekke->timestamp_Key() : -1);
            }
            // Only the first page after opening asks the server to refresh the paid states.
            FKopi->SetopfriskBetalt(false);
        }
    }
    if (FOnListeHentet)
        FOnListeHentet(liste);
    return liste;
}
