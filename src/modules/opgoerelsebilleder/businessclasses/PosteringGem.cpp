#include "modules/opgoerelsebilleder/businessclasses/PosteringGem.h"

#include <cmath>

#include <QScopeGuard>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

namespace {

// A branch or place left out is stored as none.
int PosteringKode(int Kode)
{
    return Kode < 0 ? 0 : Kode;
}

int PosteringDag(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

int PosteringKonto(const TPosteringStateCO *Postering)
{
    return Postering->kontonummer() ? Postering->kontonummer()->AsInteger() : 0;
}

// The key of a posting on its account: the account (the account's postings list the counter-postings the server
// made on others beside them), its kind, accounting type, branch and place.
bool SammeNoegle(const TPosteringStateCO *Gemt, const TPosteringStateCO *Sendt)
{
    return PosteringKonto(Gemt) == PosteringKonto(Sendt) && Gemt->posteringsTypeKode() == Sendt->posteringsTypeKode()
        && Gemt->regnskabsType() == Sendt->regnskabsType()
        && PosteringKode(Gemt->kodeProduktionsgren()) == PosteringKode(Sendt->kodeProduktionsgren())
        && PosteringKode(Gemt->kodeSted()) == PosteringKode(Sendt->kodeSted());
}

bool SomPostering(const TPosteringStateCO *Gemt, const TPosteringStateCO *Sendt)
{
    const auto oere = [](double Beloeb) { return std::llround(Beloeb * 100); };
    return SammeNoegle(Gemt, Sendt) && PosteringDag(Gemt->dato()) == PosteringDag(Sendt->dato())
        && Gemt->tekstPostering() == Sendt->tekstPostering()
        && TQ27CorbaObject::IntFromNull(Gemt->bilagPostering()) == TQ27CorbaObject::IntFromNull(Sendt->bilagPostering())
        && oere(Gemt->belob()) == oere(Sendt->belob());
}

// The postings of Postering's account that the server holds; the caller frees the list.
TKOVObjectList *KontoensPosteringer(const TPosteringStateCO *Postering)
{
    const int konto = PosteringKonto(Postering);
    return MedGenforsoeg([&] {
        TSystemKlasse *system = SystemKlasse();
        const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
        return system->opgoerelseBillederFacade()->udtraekKontoPosteringer(konto / 100, konto % 100, systemNummer);
    });
}

// What the server holds on Postering's account before its save.
TabtSvar::TFoerGemning FoerGemning(const TPosteringStateCO *Postering)
{
    TKOVObjectList *liste = KontoensPosteringer(Postering);
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    TabtSvar::TFoerGemning foer;
    for (int i = 0; liste && i < liste->Count(); ++i)
        if (const auto *p = dynamic_cast<const TPosteringStateCO *>(liste->Objects(i));
            p && !TKOVCorbaObject::IsNewID(p))
            foer.Noter(p->ObjectID());
    return foer;
}

// Postering takes in the one posting like it that the server stored after Foer; false when there is none.
bool TagGemtPostering(TPosteringStateCO *Postering, const TabtSvar::TFoerGemning &Foer, bool Alene)
{
    TKOVObjectList *liste = KontoensPosteringer(Postering);
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    TPosteringStateCO *kopi = GemtKopi<TPosteringStateCO>(liste, [&](TPosteringStateCO *P) {
        return Foer.Efter(P->ObjectID()) && (Alene ? SammeNoegle(P, Postering) : SomPostering(P, Postering));
    });
    if (!kopi)
        return false;
    const QString id = kopi->ObjectID();
    const std::shared_ptr<TValueState> state = kopi->GetState();
    // The copy goes before the posting takes its id.
    kopi->Free();
    FreeAndNilObjectList(liste);
    TQ27CorbaFacade::UpdateFromSavedState(Postering, id, state);
    TQ27CorbaObject::ClearError(Postering);
    return true;
}

} // namespace

TPosteringGem::TPosteringGem(TPosteringStateCO *Postering, TPosteringStateCO *Mod)
    : FPostering(Postering)
    , FMod(Mod)
{ }

void TPosteringGem::Gem(int Niveau, TMultiError *&Spoergsmaal)
{
    Gem([&] {
        TPosteringerFacadeCO *facade = SystemKlasse()->posteringerFacade();
        if (FMod)
            facade->savePostering(Niveau, FMod, FPostering, Spoergsmaal);
        else
            facade->saveStatuspostering(Niveau, FPostering, Spoergsmaal);
    });
}

void TPosteringGem::Gem(const std::function<void()> &Send)
{
    NoterFoer();
    GemEnGang(Send, [this] { return Gemt(); });
}

void TPosteringGem::NoterFoer()
{
    if (FNoteret || !TKOVCorbaObject::IsNewID(FPostering))
        return;
    try {
        FFoer = FoerGemning(FPostering);
        if (FMod && TKOVCorbaObject::IsNewID(FMod))
            FModFoer = FoerGemning(FMod);
    } catch (const EKOVSaveException &) {
        throw;
    } catch (const std::exception &) {
        // Nothing was sent: the save fails as one that lost its connection.
        FPostering->SetError(TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost));
        throw EKOVSaveException(FPostering);
    }
    FNoteret = true;
}

bool TPosteringGem::Gemt()
{
    if (!TKOVCorbaObject::IsNewID(FPostering) || !TagGemtPostering(FPostering, FFoer, !FMod))
        return false;
    // A pair is stored in one: the counter-posting is there too.
    if (FMod && TKOVCorbaObject::IsNewID(FMod))
        TagGemtPostering(FMod, FModFoer, false);
    return true;
}
