/*
 * Saves a posting so that an answer lost on the way does not lead to a second copy on the server.
 * The object must be made before the save, because its constructor lists the ids of like postings
 * already there. Gem sends the save and hands over Gemt as the test of whether it got through;
 * Gemt reads the account again and looks for a like posting outside the list. One that is found
 * gives its id and state to the local posting. The postings are kept as plain pointers, so they
 * must outlive the object.
 */
#include "modules/opgoerelse/forms/billeder/PosteringGem.h"

#include <cmath>

#include <QScopeGuard>

#include "kovtools/KOVDate.h"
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

// Compares by content, since the local posting has no server id to compare by. A field left out
// here would let a different posting pass as this one.
bool SomPostering(const TPosteringStateCO *Gemt, const TPosteringStateCO *Sendt)
{
    // A branch or place left out is stored as none.
    const auto kode = [](int Kode) { return Kode < 0 ? 0 : Kode; };
    // Amounts are compared in whole hundredths, as doubles can differ in their last bits: 0.29 *
    // 100 comes out just below 29 and is rounded to 29.
    const auto oere = [](double Beloeb) { return std::llround(Beloeb * 100); };
    // A missing date counts as 0, so two postings without a date agree on it.
    const auto dag = [](const TKOVDate *Dato) { return Dato ? Dato->AsInteger() : 0; };
    return dag(Gemt->dato()) == dag(Sendt->dato()) && Gemt->posteringsTypeKode() == Sendt->posteringsTypeKode()
        && Gemt->tekstPostering() == Sendt->tekstPostering()
        && TQ27CorbaObject::IntFromNull(Gemt->bilagPostering()) == TQ27CorbaObject::IntFromNull(Sendt->bilagPostering())
        && oere(Gemt->belob()) == oere(Sendt->belob()) && Gemt->regnskabsType() == Sendt->regnskabsType()
        && kode(Gemt->kodeProduktionsgren()) == kode(Sendt->kodeProduktionsgren())
        && kode(Gemt->kodeSted()) == kode(Sendt->kodeSted());
}

// The postings of Postering's account that the server holds; the caller frees the list.
TKOVObjectList *KontoensPosteringer(const TPosteringStateCO *Postering)
{
    // The last two digits are split off for the call: 123456 is sent as 1234 and 56. Without an
    // account number both parts are 0.
    const int konto = Postering->kontonummer() ? Postering->kontonummer()->AsInteger() : 0;
    return MedGenforsoeg([&] {
        TSystemKlasse *system = SystemKlasse();
        const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
        return system->opgoerelseBillederFacade()->udtraekKontoPosteringer(konto / 100, konto % 100, systemNummer);
    });
}

// Ids of the postings like Postering that the server holds.
QStringList SomDenne(const TPosteringStateCO *Postering)
{
    TKOVObjectList *liste = KontoensPosteringer(Postering);
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    QStringList ider;
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *p = dynamic_cast<const TPosteringStateCO *>(liste->Objects(i));
        if (p && !TKOVCorbaObject::IsNewID(p) && SomPostering(p, Postering))
            ider.append(p->ObjectID());
    }
    return ider;
}

// Postering takes in the newest posting like it that the server holds beyond Foer; false when there is none.
bool TagGemtPostering(TPosteringStateCO *Postering, const QStringList &Foer)
{
    // Read afresh, so that the list shows the server as it is after the attempted save.
    TKOVObjectList *liste = KontoensPosteringer(Postering);
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // If Foer holds A and the server now has A and B, both like the posting, A is turned away and
    // B can be taken.
    TPosteringStateCO *kopi = GemtKopi<TPosteringStateCO>(
        liste, [&](TPosteringStateCO *P) { return !Foer.contains(P->ObjectID()) && SomPostering(P, Postering); });
    if (!kopi)
        return false;
    // Id and state are taken out while the copy exists; the shared pointer keeps the state alive
    // after the copy is freed.
    const QString id = kopi->ObjectID();
    const std::shared_ptr<TValueState> state = kopi->GetState();
    // The copy goes before the posting takes its id.
    kopi->Free();
    FreeAndNilObjectList(liste);
    TQ27CorbaFacade::UpdateFromSavedState(Postering, id, state);
    // Removes an error left on the posting, which now stands as stored.
    TQ27CorbaObject::ClearError(Postering);
    return true;
}

} // namespace

TPosteringGem::TPosteringGem(TPosteringStateCO *Postering, TPosteringStateCO *Mod)
    : FPostering(Postering)
    , FMod(Mod)
{
    // A posting with a server id needs no list, since Gemt answers false for it before reading
    // anything.
    if (!TKOVCorbaObject::IsNewID(FPostering))
        return;
    FFoer = SomDenne(FPostering);
    // A counter-posting that is already stored gets no list and is left alone by Gemt as well.
    if (FMod && TKOVCorbaObject::IsNewID(FMod))
        FModFoer = SomDenne(FMod);
}

void TPosteringGem::Gem(int Niveau, TMultiError *&Spoergsmaal)
{
    GemEnGang(
        [&] {
            TPosteringerFacadeCO *facade = SystemKlasse()->posteringerFacade();
            if (FMod)
                facade->savePostering(Niveau, FMod, FPostering, Spoergsmaal);
            else
                facade->saveStatuspostering(Niveau, FPostering, Spoergsmaal);
        },
        [this] { return Gemt(); });
}

bool TPosteringGem::Gemt()
{
    // The id test comes first and spares a stored posting the read of its account.
    if (!TKOVCorbaObject::IsNewID(FPostering) || !TagGemtPostering(FPostering, FFoer))
        return false;
    // A pair is stored in one: the counter-posting is there too.
    if (FMod && TKOVCorbaObject::IsNewID(FMod))
        TagGemtPostering(FMod, FModFoer);
    return true;
}
