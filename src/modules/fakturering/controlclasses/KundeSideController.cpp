/*
 * Numbers the rows of a customer list as they are read and remembers the customer number behind
 * each key, so that the next page can continue from a boundary row. LaesSide runs the read it is
 * given, turns a failure into an empty page with the error queued for the panel, and then gives
 * the rows their keys.
 */
#include "modules/fakturering/controlclasses/KundeSideController.h"

#include <memory>

#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>

#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/SystemKlasse.h"

TKundeSideController::TKundeSideController(TfmErrorPanel *Panel)
    : FPanel(Panel)
{ }

TKundeSideController::~TKundeSideController() = default;

int TKundeSideController::Noegle(TKOVForretningsKlasse *Obj)
{
    // A row seen before keeps its key; a new one gets the next, counted from 0.
    auto fundet = FNoegler.constFind(Obj);
    if (fundet != FNoegler.constEnd())
        return *fundet;
    const int noegle = FNaesteNoegle++;
    FNoegler.insert(Obj, noegle);
    FKundeNumre.insert(noegle, KundeNrAf(Obj));
    return noegle;
}

int TKundeSideController::KeyValue(TKOVForretningsKlasse *Obj)
{
    // The lock is taken here and not in Noegle, which LaesSide calls with FLaas already held: a
    // QMutex locked twice by one thread deadlocks.
    const QMutexLocker laas(&FLaas);
    return Noegle(Obj);
}

qint64 TKundeSideController::Graense(int Noegle, bool Frem) const
{
    // With keys 0 to 2 for customers 10, 20 and 30, key 3 forward gives 30 and key -1 backward
    // gives 10.
    return FKundeNumre.value(Frem ? Noegle - 1 : Noegle + 1, -1);
}

void TKundeSideController::VisSidefejl(const TKOVError *Fejl)
{
    // Fejl belongs to an exception or a local that may be gone when the queued call runs, so the
    // lambda keeps a clone.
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

TKOVObjectList *TKundeSideController::LaesSide(
    const std::function<TKOVObjectList *()> &Laes, const QString &UventetTekst)
{
    TKOVObjectList *liste = nullptr;
    try {
        liste = Laes();
    } catch (const EKOVSaveException &e) {
        const TKOVError *fejl = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
        if (fejl)
            VisSidefejl(fejl);
    } catch (...) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), FejlUventet, QString(), {UventetTekst}));
        VisSidefejl(fejl.get());
    }
    // After a failure the caller still gets a list, not null.
    if (!liste)
        liste = new TKOVObjectList;
    for (int i = 0; i < liste->Count(); ++i)
        Noegle(liste->Objects(i));
    return liste;
}
