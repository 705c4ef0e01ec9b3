// The cash-book facade's voucher addresses of postings, the links between postings and the voucher
// archive, the match of payments with sales invoices, and the Control run with its received e-invoices
// and their lines.

#include <algorithm>
#include <memory>
#include <utility>

#include <QList>
#include <QScopeGuard>
#include <QString>

#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCOIntern.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"

using namespace FacadeCalls;
using namespace kasseregistreringfacade;

namespace {

// The step a Control refresh that did not come through leaves the screen on: its reconciliation dialog.
constexpr auto AfstemningsTrin = kasseregistrering::ControlStateType(11);

// Live objects of Class take the server's state from Values; the list made for it is not kept.
void RefreshLive(const TKOVClass *Class, QList<std::shared_ptr<TValueState>> Values)
{
    TKOVObjectList *list = ListFromStates(Class, std::move(Values));
    FreeAndNilObjectList(list);
}

} // namespace

void TKasseregistreringFacadeCO::hentBilagEkstern(
    int SystemNr, const QString &Idfelt1, int Idfelt2, int Dato, int BilagNr, QString &Url)
{
    // Emptied before the call, so that a failed lookup does not leave the address of another
    // voucher in the caller's string.
    Url.clear();
    Guarded(&HandleCallError, true, [&] { Url = Stub().hentBilagEkstern(SystemNr, Idfelt1, Idfelt2, Dato, BilagNr); });
}

void TKasseregistreringFacadeCO::saveUrlPaaPostering(TEksternposteringStateCO *Postering)
{
    Guarded(&HandleObjectSaveError, Postering, [&] {
        // SaveObject comes before GetState, so the state sent is the one the posting has after it.
        // The same state is then written back under the posting's own id, as there is no stored
        // copy to take an id from.
        Postering->SaveObject();
        Stub().saveUrlPaaPostering(Postering->GetState());
        // The answer brings nothing back: the posting holds what was sent.
        UpdateFromSavedState(Postering, Postering->ObjectID(), Postering->GetState());
    });
}

bool TKasseregistreringFacadeCO::fjernUrlPaaPostering(TEksternposteringStateCO *Postering)
{
    return Guarded(&HandleObjectSaveError, Postering, [&] {
        // The local value goes to the server and comes back changed, so the posting itself is
        // untouched until the call has succeeded. It is then updated whether the answer is true or
        // false.
        auto value = Postering->GetState();
        const bool fjernet = Stub().fjernUrlPaaPostering(value);
        UpdateFromSavedState(Postering, StoredId(value, "fjernUrlPaaPostering"), value);
        return fjernet;
    });
}

// Messages do not stop the update: the posting takes over the returned state first, and the
// messages are handed out afterwards. If the call throws, Messages is not touched.
void TKasseregistreringFacadeCO::createUrlOnPost(TEksternposteringStateCO *Postering, TMultiError *&Messages)
{
    generel::InvalidStateStates meddelelser;
    Guarded(&HandleObjectSaveError, Postering, [&] {
        auto value = Postering->GetState();
        Stub().createUrlOnPost(value, meddelelser);
        UpdateFromSavedState(Postering, StoredId(value, "createUrlOnPost"), value);
    });
    SetErrors(Messages, meddelelser, false);
}

// Both lists are input and output. Their states are sent, and the caller's pointers are then set
// to new lists made from the states that came back. The lists passed in are not freed here, so a
// caller that has to release them must keep its own pointers to them.
void TKasseregistreringFacadeCO::findMatchIArkiv(
    int SystemNr, TKOVObjectList *&Posteringer1, TKOVObjectList *&Posteringer2)
{
    auto foerste = StatesOf<TEksternposteringStateCO>(Posteringer1);
    auto anden = StatesOf<TEksternposteringStateCO>(Posteringer2);
    Guarded(&HandleCallError, true, [&] { Stub().findMatchIArkiv(SystemNr, foerste, anden); });
    // The first new list stays in a local variable until the second has been made. If making the
    // second throws, the scope guard frees the first and both of the caller's pointers still hold
    // the old lists. After dismiss nothing can fail, and the two pointers change together.
    TKOVObjectList *nyFoerste = ListFromStates(TEksternposteringStateCO::StaticClass(), ToStates(foerste));
    auto release = qScopeGuard([&nyFoerste] { FreeAndNilObjectList(nyFoerste); });
    Posteringer2 = ListFromStates(TEksternposteringStateCO::StaticClass(), ToStates(anden));
    release.dismiss();
    Posteringer1 = nyFoerste;
}

void TKasseregistreringFacadeCO::linkArkiveToPosteringMatch2(int SystemNr)
{
    Guarded(&HandleCallError, true, [&] { Stub().linkArkiveToPosteringMatch2(SystemNr); });
}

void TKasseregistreringFacadeCO::linkArkivTilPostering(
    int SystemNr, TEksternposteringStateCO *Postering, TArkivBilagSoegeStateCO *Bilag)
{
    // The voucher is the object being saved here; the posting only supplies its state. Nothing in
    // this method updates the posting, so a caller that shows its link has to refresh it.
    SaveOne(Bilag, [&](const arkiv::ArkivBilagSoegeState &BilagValue) {
        return Stub().linkArkivTilPostering(SystemNr, Postering->GetState(), BilagValue);
    });
}

TEksternposteringStateCO *TKasseregistreringFacadeCO::matchQiroPaymentPostWithQiroInvoicePost(
    TEksternposteringStateCO *Postering, const std::shared_ptr<fakturering::TFakturaSalgListeState> &Faktura)
{
    // The pointer returned is the posting passed in, updated with the stored state, and not a new
    // object. Failures are handled as those of an ordinary call, whereas
    // linkMatchedFakturaToPosteringAndArkiv handles them as a failed save of the posting.
    return Guarded(&HandleCallError, true, [&] {
        const auto gemt = Stub().matchQiroPaymentPostWithQiroInvoicePost(Postering->GetState(), Faktura);
        UpdateFromSavedState(Postering, StoredId(gemt, "matchQiroPaymentPostWithQiroInvoicePost"), gemt);
        return Postering;
    });
}

TEksternposteringStateCO *TKasseregistreringFacadeCO::linkMatchedFakturaToPosteringAndArkiv(
    TEksternposteringStateCO *Postering, const QString &FakturaID)
{
    return Guarded(&HandleObjectSaveError, Postering, [&] {
        const auto gemt = Stub().linkMatchedFakturaToPosteringAndArkiv(Postering->GetState(), FakturaID);
        UpdateFromSavedState(Postering, StoredId(gemt, "linkMatchedFakturaToPosteringAndArkiv"), gemt);
        return Postering;
    });
}

kasseregistrering::ControlStateType TKasseregistreringFacadeCO::controlRefreshPosteringer(int SystemNr,
    kasseregistrering::ControlStateType Step, bool Flag, const TKOVDate *FraDato, const TKOVDate *TilDato,
    bool EFakturaFlag, const TKOVDate *EFakturaDato, int KontoNr, TKOVObjectList *&Posteringer,
    TPosteringError *&Errors, TFindSumStateCO *&Sum)
{
    // Starts as the step for a refresh that did not come through and is replaced only at the end
    // of the guarded call.
    auto resultat = AfstemningsTrin;
    kasseregistrering::EksternposteringStateArray posteringer;
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] {
        kasseregistrering::FindSumState sum;
        const auto naeste = Stub().controlRefreshPosteringer(SystemNr, Step, Flag, DatoTal(FraDato), DatoTal(TilDato),
            EFakturaFlag, DatoTal(EFakturaDato), KontoNr, posteringer, sum, fejl);
        // A missing sum gives a null pointer. The next step is kept in naeste until the sum object
        // has been made, so a failure in making it also leaves the result at step 11.
        Sum = sum ? GetObjectFromState<TFindSumStateCO>(sum->id(), sum) : nullptr;
        resultat = naeste;
    });
    Posteringer = ListFromStates(TEksternposteringStateCO::StaticClass(), ToStates(posteringer));
    // Errors is written only when the server has remarks, so the caller should set it to null
    // beforehand. The remarks can be distributed only now, because they are placed on the objects
    // of the list made just above.
    if (!fejl.isEmpty()) {
        Errors = lavPosteringError(fejl, true);
        // What is left concerns no listed posting.
        Errors->DistributeToObjects(Posteringer, true);
    }
    return resultat;
}

TKOVObjectList *TKasseregistreringFacadeCO::listControlFakturaer(
    int SystemNr, kasseregistrering::ControlFakturaFilter Filter, const TKOVDate *Dato1, const TKOVDate *Dato2)
{
    generel::InvalidStateStates fejl;
    QList<std::shared_ptr<TValueState>> states;
    Guarded(&HandleCallError, true, [&] {
        states = ToStates(Stub().listControlFakturaer(SystemNr, Filter, DatoTal(Dato1), DatoTal(Dato2), fejl));
    });
    TKOVObjectList *fakturaer = ListFromStates(TControlFakturaStateCO::StaticClass(), std::move(states));
    if (fejl.isEmpty())
        return fakturaer;
    // From here the list has no other owner until it is returned. If distributing the questions
    // throws, the guard frees it; dismiss hands it over to the caller.
    auto release = qScopeGuard([&fakturaer] { FreeAndNilObjectList(fakturaer); });
    // The screen shows the questions on the invoices and lines only; the rest is dropped.
    const std::unique_ptr<TPosteringError> spoergsmaal(lavPosteringError(fejl, true));
    spoergsmaal->DistributeToObjects(fakturaer, true);
    // The invoices get their questions first, then the lines of each invoice in turn: three
    // invoices mean one call for the invoices and three for their lines. The cast relies on the
    // list having been made with the class TControlFakturaStateCO above.
    for (int i = 0; i < fakturaer->Count(); ++i)
        spoergsmaal->DistributeToObjects(
            static_cast<TControlFakturaStateCO *>(fakturaer->Objects(i))->GetDetailLinier(), true);
    release.dismiss();
    return fakturaer;
}

// The questions are distributed to the lines as in listControlFakturaer, but the object is handed
// to the caller and not dropped, so questions that fit no line can still be shown. It is null when
// the server has none.
TKOVObjectList *TKasseregistreringFacadeCO::listControlFakturaDetailUdenLink(
    int SystemNr, const TKOVDate *Dato1, const TKOVDate *Dato2, TPosteringError *&Questions)
{
    Questions = nullptr;
    generel::InvalidStateStates fejl;
    QList<std::shared_ptr<TValueState>> states;
    Guarded(&HandleCallError, true, [&] {
        states = ToStates(Stub().listControlFakturaDetailUdenLink(SystemNr, DatoTal(Dato1), DatoTal(Dato2), fejl));
    });
    TKOVObjectList *linier = ListFromStates(TControlFakturaDetailStateCO::StaticClass(), std::move(states));
    if (!fejl.isEmpty()) {
        Questions = lavPosteringError(fejl, true);
        Questions->DistributeToObjects(linier, true);
    }
    return linier;
}

// Gives the server's lines as plain values and makes no objects of them, so live lines on the
// screen keep what the user has typed. The result has the type that controlLinieGemt and
// controlLinieSlettet compare with. Filter counts only when UdenLink is false, and the server's
// remarks are not passed on.
kasseregistrering::ControlFakturaDetailStateArray TKasseregistreringFacadeCO::ControlLinierSomVaerdier(int SystemNr,
    bool UdenLink, kasseregistrering::ControlFakturaFilter Filter, const TKOVDate *Dato1, const TKOVDate *Dato2)
{
    generel::InvalidStateStates fejl;
    kasseregistrering::ControlFakturaDetailStateArray linier;
    Guarded(&HandleCallError, true, [&] {
        if (UdenLink) {
            linier = Stub().listControlFakturaDetailUdenLink(SystemNr, DatoTal(Dato1), DatoTal(Dato2), fejl);
            return;
        }
        for (const kasseregistrering::ControlFakturaState &faktura :
            Stub().listControlFakturaer(SystemNr, Filter, DatoTal(Dato1), DatoTal(Dato2), fejl)) {
            // An empty entry among the invoices is skipped, and the lines of the others are joined
            // in one array: two invoices with two and three lines give five. The lines themselves
            // are not tested here, which is why the comparisons check each for null.
            if (faktura)
                linier += faktura->detailListe();
        }
    });
    return linier;
}

// The returned line does not mean that it was stored: a line refused by the server is returned
// too, with the reasons in Errors1 or Errors2. Null means that the guarded call did not finish.
// Questions alone do not count as a refusal, and the line is then updated as saved.
TControlFakturaDetailStateCO *TKasseregistreringFacadeCO::saveControlFakturaDetailPostering(int SystemNr,
    TPosteringError *&Errors1, TPosteringError *&Questions, TPosteringError *&Errors2,
    TControlFakturaDetailStateCO *Linie)
{
    TControlFakturaDetailStateCO *resultat = nullptr;
    generel::InvalidStateStates fejl1;
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates fejl2;
    Guarded(&HandleObjectSaveError, Linie, [&] {
        // Both are read before the call and sent together, because the state alone does not tell
        // the server whether the user changed the account.
        const auto value = Linie->GetState();
        const bool kontoChanged = Linie->kontoChanged();
        const auto gemt
            = Stub().saveControlFakturaDetailPostering(SystemNr, fejl1, spoergsmaal, fejl2, value, kontoChanged);
        // A refused line keeps what the user typed, so that it can be corrected.
        if (fejl1.isEmpty() && fejl2.isEmpty())
            UpdateFromSavedState(Linie, StoredId(gemt, "saveControlFakturaDetailPostering"), gemt);
        resultat = Linie;
    });
    SetPosteringError(Errors1, fejl1, false);
    SetPosteringError(Questions, spoergsmaal, true);
    SetPosteringError(Errors2, fejl2, false);
    return resultat;
}

// Finds out whether a new line reached the server after all, by looking for it among the lines
// read from there. A line that already has a stored id gives false at once, since this comparison
// is made for new lines. On false the line and its error are left as they were.
bool TKasseregistreringFacadeCO::controlLinieGemt(TControlFakturaDetailStateCO *Linie,
    const kasseregistrering::ControlFakturaDetailStateArray &PaaServer, const TabtSvar::TFoerGemning &Foer)
{
    if (!TKOVCorbaObject::IsNewID(Linie))
        return false;
    const auto sendt = Linie->GetState();
    const kasseregistrering::ControlFakturaDetailState gemt = TabtSvar::EnesteGemte(
        PaaServer, [](const kasseregistrering::ControlFakturaDetailState &L) { return L ? L->id() : QString(); },
        [&](const kasseregistrering::ControlFakturaDetailState &L) {
            // The two tests on the id come first because the contents do not identify a line: two
            // postings on the same day, account and voucher with the same amount look alike. A
            // line known from before the save must not be taken for the new one. The amounts are
            // compared in whole hundredths, so 12.3 and 12.3000001 both become 1230 and match,
            // while 12.31 becomes 1231 and does not.
            return Foer.Efter(L->id())
                && !TabtSvar::KendtFoerGemningen(TControlFakturaDetailStateCO::StaticClass(), L->id())
                && L->idfelt2() == sendt->idfelt2() && L->posteringsDato() == sendt->posteringsDato()
                && L->bilagPostering() == sendt->bilagPostering() && L->kontoGrundkonto() == sendt->kontoGrundkonto()
                && L->kontoSpecifikation() == sendt->kontoSpecifikation()
                && qRound64(L->belobPostering() * 100) == qRound64(sendt->belobPostering() * 100);
        });
    if (!gemt)
        return false;
    // The line takes over the stored id and state, so it is no longer new and a later save
    // concerns the stored line instead of adding another. The error is cleared after that, as it
    // belonged to the save now found to have succeeded.
    UpdateFromSavedState(Linie, gemt->id(), gemt);
    Linie->SetError(nullptr);
    return true;
}

void TKasseregistreringFacadeCO::deleteControlFakturaDetailPostering(int SystemNr, TControlFakturaDetailStateCO *Linie)
{
    // The lambda only makes the server call and lets it fill the two error arrays it is given.
    // What happens to the line afterwards is decided in SletMedmindreAfvist.
    SletMedmindreAfvist(Linie, [&](auto &Fejl, auto &YderligereFejl) {
        Stub().deleteControlFakturaDetailPostering(SystemNr, Fejl, YderligereFejl, Linie->GetState());
    });
}

// A line counts as deleted when its id is not in PaaServer. The array must therefore cover the
// place where the line would be: one read for other dates or with a narrower filter, or an empty
// one, makes a line that still exists count as deleted and removes its object.
bool TKasseregistreringFacadeCO::controlLinieSlettet(
    TControlFakturaDetailStateCO *Linie, const kasseregistrering::ControlFakturaDetailStateArray &PaaServer)
{
    const QString id = Linie->ObjectID();
    if (std::any_of(PaaServer.cbegin(), PaaServer.cend(), [&](const auto &L) { return L && L->id() == id; }))
        return false;
    // Reached only when the id was not found. The error of the earlier attempt is cleared before
    // the object is deleted on the client; no server call is made here.
    Linie->SetError(nullptr);
    Linie->DeleteObject(nullptr);
    return true;
}

TArkivBilagSoegeStateCO *TKasseregistreringFacadeCO::linkArkivTilControlFakturaDetailPosteringer(
    int SystemNr, const TKOVObjectList *Linier, TArkivBilagSoegeStateCO *Bilag)
{
    // Declared outside the guarded call because the server changes these states and they are
    // needed after it. The voucher is updated from the answer inside the call, the lines from this
    // array below.
    kasseregistrering::ControlFakturaDetailStateArray linier;
    Guarded(&HandleObjectSaveError, Bilag, [&] {
        linier = StatesOf<TControlFakturaDetailStateCO>(Linier);
        const auto bilag = Bilag->GetState();
        const auto svar = Stub().linkArkivTilControlFakturaDetailPosteringer(SystemNr, linier, bilag);
        UpdateFromSavedState(Bilag, StoredId(svar, "linkArkivTilControlFakturaDetailPosteringer"), svar);
    });
    // Done after the guarded call, so that a failure in refreshing the lines is not reported as a
    // failed save of the voucher.
    RefreshLive(TControlFakturaDetailStateCO::StaticClass(), ToStates(linier));
    return Bilag;
}

void TKasseregistreringFacadeCO::fjernArkivLinkPaaControlFakturaDetailPostering(
    int SystemNr, TControlFakturaDetailStateCO *Linie)
{
    // The call brings back two things: the line's new state through value and the voucher as the
    // answer. The voucher is kept out here for the refresh at the end, which is left out when the
    // server returns none.
    arkiv::ArkivBilagSoegeState bilag;
    Guarded(&HandleObjectSaveError, Linie, [&] {
        auto value = Linie->GetState();
        bilag = Stub().fjernArkivLinkPaaControlFakturaDetailPostering(SystemNr, value);
        UpdateFromSavedState(Linie, StoredId(value, "fjernArkivLinkPaaControlFakturaDetailPostering"), value);
    });
    // The voucher the search screen may hold shows that it is no longer linked.
    if (bilag)
        RefreshLive(TArkivBilagSoegeStateCO::StaticClass(), {bilag});
}
