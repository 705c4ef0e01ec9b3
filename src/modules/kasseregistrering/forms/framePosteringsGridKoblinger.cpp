// The posting grid's step after a commit for a posting on an account with an active link: the coupled
// postings the user accepts in the coupling dialog take the posting's place and go to the save thread.

#include <QTimer>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kasseregistrering/controlclasses/PosteringSaveThread.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"

namespace {

// The posting keeps the error; it counts as stored only when the server holds it.
[[noreturn]] void Afvis(TEksternposteringStateCO *Postering, TKOVError *Fejl)
{
    Postering->SetError(Fejl);
    if (auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(Postering))
        persistent->SetStored(!TKOVCorbaObject::IsNewID(Postering));
    throw EKOVSaveException(Postering);
}

// The link cannot be applied without the server: the line stays as typed, with the lost connection as
// its error, to be left again.
template<class TKald>
auto UdenForbindelseAfvis(TEksternposteringStateCO *Postering, TKald &&Kald)
{
    try {
        return Kald();
    } catch (const ENoConnection &) {
        Afvis(Postering, TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost));
    }
}

} // namespace

TKontoKoblingController *TfmPosteringsGrid::KoblingsKontroller() const
{
    return FKoblingsKontroller.get();
}

bool TfmPosteringsGrid::Kobl(TEksternposteringStateCO *Postering)
{
    bool flere = false;
    TKontokoblingStateCO *kobling
        = UdenForbindelseAfvis(Postering, [&] { return FKoblingsKontroller->FindKobling(Postering, flere); });
    if (flere)
        Afvis(Postering, TKOVError::CreateFmt(QString(), TKontoKoblingController::ErrFlereKoblinger, QString(), {}));
    if (!kobling)
        return false;
    TKOVObjectList *koblede = nullptr;
    try {
        koblede = UdenForbindelseAfvis(Postering, [&] {
            return MedGenforsoeg(
                [&] { return FKoblingsKontroller->VisKoblinger(Postering, kobling, this, grPosteringer); });
        });
    } catch (const EIngenAdgang &) {
        // A user the dialog does not admit has the posting saved as typed; the hourglass went with the call.
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = E.Object() ? E.Object()->Error() : nullptr;
        Afvis(Postering, fejl ? fejl->Clone() : nullptr);
    }
    if (!koblede)
        return false;
    IndsaetKoblede(Postering, koblede);
    return true;
}

void TfmPosteringsGrid::IndsaetKoblede(TEksternposteringStateCO *Postering, TKOVObjectList *Koblede)
{
    const TEjetObjektListe koblede(Koblede);
    // The grid still finishes leaving the committed row; the posting outlives that.
    Postering->IncRefCount();
    QTimer::singleShot(0, [Postering] { TKOVForretningsKlasse::Free(Postering); });

    grPosteringer->DisablePaint();
    if (FHentekontroller)
        FHentekontroller->Suspender();
    const int index = std::max(grPosteringer->GetObjectList()->IndexOf(Postering), 0);
    SletPostering(Postering);
    // A stored posting the server would not delete stays with its error, and its coupled postings are not
    // saved beside it.
    if (grPosteringer->GetObjectList()->IndexOf(Postering) >= 0) {
        if (FHentekontroller)
            FHentekontroller->Genoptag();
        grPosteringer->EnablePaint();
        return;
    }
    FIGemning = true;
    const int antal = koblede->Count();
    for (int i = 0; i < antal; ++i)
        grPosteringer->InsertObject(koblede->Objects(i), index + i, false, i == antal - 1);
    for (int i = 0; i < antal; ++i) {
        auto *linie = static_cast<TEksternposteringStateCO *>(koblede->Objects(i));
        linie->SaveObject();
        if (FGemmeTraad)
            FGemmeTraad->Enqueue(linie);
    }
    FIGemning = false;
    if (antal > 0) {
        int kolonne = -1;
        grPosteringer->FindColumnByProperty(QStringLiteral("kontonummer"), false, kolonne);
        FFokusKolonne = kolonne;
        FFokusRaekke = index + antal - 1 + grPosteringer->FixedRows();
        reqFocusColRow->PostRequest(nullptr);
    }
    grPosteringer->setFocus();
    reqLeftColNul->PostRequest(nullptr);
    if (FHentekontroller)
        FHentekontroller->Genoptag();
    if (auto *summer = window()->findChild<TKOVRequestHandler *>(QStringLiteral("reqListSummer")))
        summer->PostRequest(nullptr);
    grPosteringer->EnablePaint();
}
