// TBudgetFacadeCO: the follow-up's lists and line saves, and the corrections deleted from the follow-up's, the
// raw trial balance's and the balance's lines.

#include "interfaces/budget/c/BudgetFacadeStub.h"
#include "interfaces/budget/co/BalanceKontrolLinieStateCO.h"
#include "interfaces/budget/co/BalanceRaabalanceLinieStateCO.h"
#include "interfaces/budget/co/MaengdePrisLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatControlLinieStateCO.h"
#include "interfaces/budget/co/ResultatKontrolLinieStateCO.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "interfaces/budget/i/BalanceKontrolLinieState.h"
#include "interfaces/budget/i/BalanceRaabalanceLinieState.h"
#include "interfaces/budget/i/EnhedsKalkuleLinieState.h"
#include "interfaces/budget/i/KolonneOpstillingState.h"
#include "interfaces/budget/i/MaengdePrisLinieState.h"
#include "interfaces/budget/i/ResultatBudgetLinieState.h"
#include "interfaces/budget/i/ResultatControlLinieState.h"
#include "interfaces/budget/i/ResultatKontrolLinieState.h"
#include "interfaces/budget/i/ResultatRaabalanceLinieState.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"

using namespace FacadeCalls;
using namespace budgetfacade;

// Forwards the follow-up's screen lists, line saves and deletions of corrections to matching
// server methods. Much of the work lies in shared templates: ScreenList for columns and lines,
// LineSave for a changed line, and CorrectionDelete for corrections. Each gets a lambda that makes
// the one stub call, with the facade's own parameters captured and the state arguments supplied by
// the template. Calls that do not fit those shapes keep their own local arrays and pass messages
// on with SetErrors. Lines and columns obtained from the lists are what the saves and deletions
// take as input.
void TBudgetFacadeCO::listResultatKontrol(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
    bool VisForventetResultat, bool VisRealiseret, bool VisRegnskab, const QString &Opsaetning, bool FoersteKald,
    bool FuldBeregning)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatKontrolLinieStateCO,
        budget::ResultatKontrolLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listResultatKontrol(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, KasseOmsaetning,
            InternOpstilling, VisForventetResultat, VisRealiseret, VisRegnskab, Opsaetning, FoersteKald, FuldBeregning);
    });
}

void TBudgetFacadeCO::listInvesteringFinansKontrol(int SystemNummer, int AktuelBudgetVersionNr,
    TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning,
    bool InternOpstilling, bool VisForventetResultat, bool VisRealiseret, bool VisRegnskab, const QString &Opsaetning,
    bool FoersteKald, bool FuldBeregning)
{
    // The template arguments come in pairs: column object with column array, then line object with
    // line array. Investment and finance use the same line type as the result follow-up, so only
    // the stub method named in the lambda separates the two lists. A wrong method name between
    // them would still compile.
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatKontrolLinieStateCO,
        budget::ResultatKontrolLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listInvesteringFinansKontrol(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte,
            KasseOmsaetning, InternOpstilling, VisForventetResultat, VisRealiseret, VisRegnskab, Opsaetning,
            FoersteKald, FuldBeregning);
    });
}

// Takes the same switches as the two lists above but returns balance lines, which need their own
// object and array types. The switches are neighbouring bools, so the order must be kept by hand:
// exchanging VisRealiseret and VisRegnskab, for instance, gives no compiler error.
void TBudgetFacadeCO::listBalanceKontrol(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
    bool VisForventetResultat, bool VisRealiseret, bool VisRegnskab, const QString &Opsaetning, bool FoersteKald,
    bool FuldBeregning)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TBalanceKontrolLinieStateCO,
        budget::BalanceKontrolLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listBalanceKontrol(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, KasseOmsaetning,
            InternOpstilling, VisForventetResultat, VisRealiseret, VisRegnskab, Opsaetning, FoersteKald, FuldBeregning);
    });
}

// Sends one changed line and receives lines, errors and questions from the same call. Nothing here
// asks the user or tries again: when Spoergsmaal holds questions, it is up to the caller to put
// them and make a new call with Bekraeftet set accordingly.
void TBudgetFacadeCO::saveResultatKontrolLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatKontrolLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte,
    bool KasseOmsaetning, bool InternOpstilling, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveResultatKontrolLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte, KasseOmsaetning,
            InternOpstilling, Bekraeftet, Spg);
    });
}

void TBudgetFacadeCO::saveInvesteringFinansKontrolLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatKontrolLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte,
    bool KasseOmsaetning, bool InternOpstilling, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    // The generic lambda's parameters get their types from LineSave, with Value standing for the
    // line's state and the other three for outputs. Since the line type equals that of
    // saveResultatKontrolLinie, the stub method alone decides which follow-up is saved.
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveInvesteringFinansKontrolLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte,
            KasseOmsaetning, InternOpstilling, Bekraeftet, Spg);
    });
}

// Balance lines have their own type, so a line from listBalanceKontrol belongs here and cannot be
// passed to the two result saves by mistake.
void TBudgetFacadeCO::saveBalanceKontrolLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TBalanceKontrolLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte,
    bool KasseOmsaetning, bool InternOpstilling, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveBalanceKontrolLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte, KasseOmsaetning,
            InternOpstilling, Bekraeftet, Spg);
    });
}

// Deletes the corrections for one line in one column. No lines come back, so a caller that shows
// the figures has to fetch the list again. Kolonne must not be null, as its state is read inside
// the call.
void TBudgetFacadeCO::deleteResultatKontrolLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatKontrolLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool KasseOmsaetning,
    bool InternOpstilling)
{
    CorrectionDelete(Linie, Fejl, [&](const auto &Value, auto &Fej) {
        Stub().deleteResultatKontrolLinieKorrektioner(
            SystemNummer, AktuelBudgetVersionNr, Value, Fej, Kolonne->GetState(), KasseOmsaetning, InternOpstilling);
    });
}

// The raw trial balance variant also sends Anvendte, Oversigt and Opsaetning, which the follow-up
// variant above does not take. They should match the values the screen was listed with, so that
// the server sees the same view as the user.
void TBudgetFacadeCO::deleteResultatRaabalanceLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatRaabalanceLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool Anvendte,
    bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning)
{
    CorrectionDelete(Linie, Fejl, [&](const auto &Value, auto &Fej) {
        Stub().deleteResultatRaabalanceLinieKorrektioner(SystemNummer, AktuelBudgetVersionNr, Value, Fej,
            Kolonne->GetState(), Anvendte, Oversigt, KasseOmsaetning, InternOpstilling, Opsaetning);
    });
}

void TBudgetFacadeCO::deleteInvesteringFinansRaabalanceLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatRaabalanceLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool Anvendte,
    bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning)
{
    // Differs from deleteResultatRaabalanceLinieKorrektioner only in the stub method called. A new
    // parameter in one of them has to be considered for the other as well.
    CorrectionDelete(Linie, Fejl, [&](const auto &Value, auto &Fej) {
        Stub().deleteInvesteringFinansRaabalanceLinieKorrektioner(SystemNummer, AktuelBudgetVersionNr, Value, Fej,
            Kolonne->GetState(), Anvendte, Oversigt, KasseOmsaetning, InternOpstilling, Opsaetning);
    });
}

// Kolonne stands before Fejl in the two balance deletions, while the result deletions have Fejl
// first. PostType arrives as an int and is cast to the server's enum without a range check, so the
// caller must pass a value that budget::PosteringsType defines.
void TBudgetFacadeCO::deleteBalanceKontrolLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
    TBalanceKontrolLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl, int PostType)
{
    // Declared outside the lambda because SetErrors reads it after BudgetObjectSave has returned.
    // Moving SetErrors into the lambda would leave Fejl unset whenever the stub call throws.
    generel::InvalidStateStates fejl;
    BudgetObjectSave([&] {
        Stub().deleteBalanceKontrolLinieKorrektioner(SystemNummer, AktuelBudgetVersionNr, Linie->GetState(), fejl,
            Kolonne->GetState(), static_cast<budget::PosteringsType>(PostType));
    });
    SetErrors(Fejl, fejl, false);
}

// Combines the posting type of the balance follow-up's deletion with the view switches of the raw
// trial balance. The same rule for PostType applies, since it is cast unchecked here too.
void TBudgetFacadeCO::deleteBalanceRaabalanceLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
    TBalanceRaabalanceLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl, int PostType,
    bool Anvendte, bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning)
{
    CorrectionDelete(Linie, Fejl, [&](const auto &Value, auto &Fej) {
        Stub().deleteBalanceRaabalanceLinieKorrektioner(SystemNummer, AktuelBudgetVersionNr, Value, Fej,
            Kolonne->GetState(), static_cast<budget::PosteringsType>(PostType), Anvendte, Oversigt, KasseOmsaetning,
            InternOpstilling, Opsaetning);
    });
}

// Works on a budget line and not a follow-up or raw trial balance line, and sends no budget
// version number. The line and the column alone tell the server which corrections are meant.
void TBudgetFacadeCO::deleteUdvalgteKorrektionerType(
    int SystemNummer, TResultatBudgetLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    BudgetObjectSave(
        [&] { Stub().deleteUdvalgteKorrektionerType(SystemNummer, Linie->GetState(), fejl, Kolonne->GetState()); });
    SetErrors(Fejl, fejl, false);
}

// Has the server set the opening figures from the realised ones. The periods are plain integers,
// so no DatoTal conversion takes place, and there is no output parameter for errors. With four
// integers in a row, only their order tells place number and periods apart.
void TBudgetFacadeCO::setPrimoFraRealiseret(
    int SystemNummer, int StedNr, int BudgetPeriodeFra, int BudgetOpfolgPeriodeTil)
{
    BudgetObjectSave(
        [&] { Stub().setPrimoFraRealiseret(SystemNummer, StedNr, BudgetPeriodeFra, BudgetOpfolgPeriodeTil); });
}

// Twin of setPrimoFraRealiseret with the closing figures of the accounts as the source. The
// parameters are identical, so choosing the wrong method compiles and simply takes the figures
// from the other source.
void TBudgetFacadeCO::setPrimoFraUltimoRegnskab(
    int SystemNummer, int StedNr, int BudgetPeriodeFra, int BudgetOpfolgPeriodeTil)
{
    BudgetObjectSave(
        [&] { Stub().setPrimoFraUltimoRegnskab(SystemNummer, StedNr, BudgetPeriodeFra, BudgetOpfolgPeriodeTil); });
}

// Control and Kontrol are different things in this class: this list uses
// TResultatControlLinieStateCO, while listResultatKontrol uses TResultatKontrolLinieStateCO. Here
// the caller also chooses the period, which is converted with DatoTal, whereas the Kontrol lists
// take no dates.
void TBudgetFacadeCO::listResultatControl(int SystemNummer, int AktuelBudgetVersionNr, const TKOVDate *PeriodeFra,
    const TKOVDate *PeriodeTil, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte,
    bool Afvigelser, bool InternOpstilling, bool Resultat, const QString &Opsaetning)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatControlLinieStateCO,
        budget::ResultatControlLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listResultatControl(SystemNummer, AktuelBudgetVersionNr, DatoTal(PeriodeFra), DatoTal(PeriodeTil), Kol,
            Lin, Fej, Anvendte, Afvigelser, InternOpstilling, Resultat, Opsaetning);
    });
}

// Shows the quantity and price effect for a single line, named by its id and not by its state.
// There are no columns to return, so the arrays are handled here and not through ScreenList.
void TBudgetFacadeCO::listMaengdePrisVirkning(int SystemNummer, int AktuelBudgetVersionNr, const QString &LinieId,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
    const QString &Opsaetning)
{
    budget::MaengdePrisLinieStateArray linier;
    generel::InvalidStateStates fejl;
    BudgetRead([&] {
        Stub().listMaengdePrisVirkning(SystemNummer, AktuelBudgetVersionNr, LinieId, linier, fejl, Anvendte,
            KasseOmsaetning, InternOpstilling, Opsaetning);
    });
    // Runs after BudgetRead, so Linier and Fejl are built from the local arrays even if the stub
    // call did not complete but BudgetRead returned. An empty list is therefore no proof that the
    // server found no lines.
    Linier = ListFromStates(TMaengdePrisLinieStateCO::StaticClass(), ToStates(linier));
    SetErrors(Fejl, fejl, false);
}

// Concerns lines of the property's unit calculation, found with the same system, alternative,
// branch and period that listEnhedsKalkuleEjendom takes. It goes through BudgetPlainSave, unlike
// the other deletions, and has questions as its only output.
void TBudgetFacadeCO::deleteUdvalgteKorrektioner(int SystemNummer, int AlternativNr, int ProduktionsgrensNr,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TEnhedsKalkuleLinieStateCO *Linie, bool Bekraeftet,
    TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates spoergsmaal;
    BudgetPlainSave([&] {
        Stub().deleteUdvalgteKorrektioner(SystemNummer, AlternativNr, ProduktionsgrensNr, DatoTal(PeriodeFra),
            DatoTal(PeriodeTil), Linie->GetState(), Bekraeftet, spoergsmaal);
    });
    // The true marks the messages as questions, where the error lists pass false. The caller can
    // put them to the user and call again with Bekraeftet set; this method makes just one attempt.
    SetErrors(Spoergsmaal, spoergsmaal, true);
}
