#pragma once

// The client's one way to the statement server facade: the task choice of a property, its statement
// tasks, the start of a statement and its pictures, checks, locks and closing, and the status slips.
// Screens ask the system object for it at each use (opgoerelseFacade) and never keep it.
//
// Error outputs (TMultiError) are null unless the server returned messages; then they hold them as
// questions and the caller owns them. A single object result carries one reference for the caller.
// While the program is closing a failed call returns the method's empty result.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace opgoerelse {
class TOpgoerelseFacadeStub;
}

class TKOVObjectList;
class TMedlemsoplysningerStateCO;
class TMultiError;
class TOpgavevalgStateCO;
class TOpgoerelsesopgaveStateCO;
class TStatusoplysningerStateCO;
// The check, lock, closing, status-slip and VAT methods.
class TDatoOgInitialStateCO;
class TPeriodeStateCO;
class TPosteringError;
class TStatusseddelLinieStateCO;
class TStatusseddelStateCO;
// The refresh of outside data and the supplementary-statement options.
class TKOVError;
class TSupplerendeOpgoerelseTilvalgStateCO;
// The status reads that the combined call's cache answers, and the picture states.
class TKOVDate;
class TStatusBilledeSammentaelStateCO;
class TStatusBilledeStateCO;

class TOpgoerelseFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpgoerelseFacadeCO, TQ27CorbaFacade)

public:
    TOpgoerelseFacadeCO();

    void CreateNew() override;
    // From another statement facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The stored task choice of the property SystemNummer (the caller's, also without a current
    // member). Never null: a refusal gives a new task choice carrying the server's error; any other
    // failure reaches the caller unchanged.
    TOpgavevalgStateCO *hentOpgave(TMultiError *&Fejl, int SystemNummer);
    // Which areas' master data changed since the task choice of SystemNummer was saved; true when any
    // did. The flags come in the screen's order, operating first.
    bool erStamdataAendret(bool &Drift, bool &Likviditet, bool &Moms, bool &Skat, int SystemNummer);
    // Saves the task choice of the current property and reloads it from the answer, re-keyed to the
    // server's id. Without a current member nothing is sent.
    TOpgavevalgStateCO *gemOpgave(TMultiError *&Fejl, TOpgavevalgStateCO *Opgave);
    // Amends the task choice: Gammel as last loaded or saved, Opgave as edited; only Opgave is
    // reloaded. Without a current member nothing is sent.
    void retOpgave(TOpgavevalgStateCO *Gammel, TMultiError *&Fejl, TOpgavevalgStateCO *Opgave);

    // The statement tasks of the property SystemNummer, in the server's order; live tasks are reloaded.
    // Never null: after a failure the mapping swallows the list is empty.
    TKOVObjectList *listOpgoerelsesopgaver(int SystemNummer);
    // Its locked tasks.
    TKOVObjectList *listLaasteOpgoerelsesopgaver(int SystemNummer);
    // Its operating-statement tasks.
    TKOVObjectList *listOpgoerelsesDriftopgaver(int SystemNummer);
    // Makes Opgave the current task of the property; the task object is not changed.
    void skiftOpgoerelsesopgave(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    // Deletes the task on the server, then the task object; after a failure the object stays live.
    void sletOpgoerelsesopgave(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);

    // The status information of Medlem (the caller passes the current member) for the period of the
    // task selection; null without a member (nothing is sent) or for an answer without id.
    TStatusoplysningerStateCO *hentStatusoplysningerForStamdata(const TMedlemsoplysningerStateCO *Medlem);
    // Starts the statement of the current task and answers the code of the first picture; empty without
    // a current member or when the server asks first: Fejl then holds its questions, and the caller
    // calls again with the level of the accepted ones (BekraeftNiveau). With SletStatus the statement
    // starts with its status deleted, asks nothing, and the level is not sent.
    QString startOpgorelse(bool SletStatus, TMultiError *&Fejl, int BekraeftNiveau);
    // The code of the next picture of the current task; as startOpgorelse, the server may ask first
    // (Fejl) and the caller calls again with the level of the accepted questions. Empty without a
    // current member, nothing sent.
    QString naeste(TMultiError *&Fejl, int BekraeftNiveau);
    // Deletes the content of a picture, or undoes its calculation, for the property SystemNummer. The
    // three lists receive the server's messages that are not empty (errors, warnings the user may
    // accept with level 64, information); lists without messages are left as they were.
    void sletBilledindhold(const QString &BilledKode, TMultiError *&Fejl, int BekraeftNiveau, TMultiError *&Meddelelser,
        TMultiError *&Advarsler, int SystemNummer);
    void fortrydBeregning(const QString &BilledKode, TMultiError *&Fejl, int BekraeftNiveau, TMultiError *&Meddelelser,
        TMultiError *&Advarsler, int SystemNummer);
    // Whether the user is to confirm a recalculation of the picture; false while the program closes.
    bool skalBrugerBekraefteBeregning(int SystemNummer, const QString &BilledKode);
    // The user asked not to be asked again for the picture.
    void setBrugerBekraeftBeregningPassiv(int SystemNummer, const QString &BilledKode);
    // Starts the supplementary statement of the current property. Raises EKOVFrameworkError, sending
    // nothing, when no property is chosen.
    QString startSupplerendeOpgorelse();

    // Master data, period proposal and task flags. The task-choice methods send the current member's
    // system number and do nothing without one; the task flags send the caller's.
    // Has the server work the task choice out again from the master data for its statement period, and
    // reloads it from the answer (an answer without id deletes it).
    TOpgavevalgStateCO *hentStamopl(TOpgavevalgStateCO *Opgave, bool Flag);
    // The same, with the state of each area; the outputs are set only once the answer is in.
    TOpgavevalgStateCO *hentStamoplOgOpgaveTilstand(
        int &TilstandDrift, int &TilstandLikv, int &TilstandMoms, TOpgavevalgStateCO *Opgave, int &TilstandSkat);
    // How the changed master data were dealt with, per area, and whether the user declined to correct
    // the task. Raises EKOVFrameworkError, sending nothing, when no property is chosen.
    void stamdataAendretUdfald(
        bool Drift, bool Likviditet, bool Moms, TOpgavevalgStateCO *Opgave, bool RettetIkke, bool Skat);
    // Sets the statement period of the task choice and that of the year before to the server's proposal;
    // Fejl holds the server's messages beside it.
    void foreslaaOpgoerelsesPeriode(TMultiError *&Fejl, TOpgavevalgStateCO *Opgave);
    // Switches the online code of the task on the server; the task object is not changed.
    void toggleOnlineKode(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    // Whether the task of the period is the farmer's own; false while the program closes.
    bool erLandmandsOpgave(TPeriodeStateCO *Periode, int SystemNummer);
    // Who last updated the field FeltArt (1 area, 2 statement state, 3 completion state, 4 and 5 the
    // printout numbers) of the task named by area and period, and when; null for an answer without id.
    TDatoOgInitialStateCO *visInitialer(
        const QString &Omraade, TPeriodeStateCO *Periode, int SystemNummer, int FeltArt);

    // Status slips. The period methods send the system number they are given.
    // Transfers the slip of the period. Errors and warnings receive the server's lists that are not
    // empty (the warnings the user may accept with level 64); the others are left as they were.
    void overfoerStatusSeddel(
        TMultiError *&Fejl, int FraDato, int BekraeftNiveau, TMultiError *&Advarsler, int SystemNummer, int TilDato);
    // After a lost answer: whether the server holds the period's slip as transferred.
    bool statusSeddelOverfoert(int FraDato, int SystemNummer, int TilDato);
    // Whether a slip of the period waits; Meddelelser receives the notice to show when there is one.
    bool findesStatusSeddel(int FraDato, TMultiError *&Meddelelser, int SystemNummer, int TilDato);
    void afvisStatusSeddel(int FraDato, int SystemNummer, int TilDato);
    void annullerStatusSeddel(int FraDato, int SystemNummer, int TilDato);
    // The slips of the property SystemNummer in the server's order; a live slip is listed as it is. The
    // caller owns the list; after a failure that goes on Sedler is not set.
    void hentStatusSedler(TKOVObjectList *&Sedler, int SystemNummer);
    // The lines of one slip, as hentStatusSedler.
    void hentStatusSeddelLinier(const QString &SeddelId, TKOVObjectList *&Linier);
    // Saves one line with its slip; the slip as the server now holds it (reloaded when live), null for
    // an answer without id.
    TStatusseddelStateCO *gemStatusSeddel(TStatusseddelStateCO *Seddel, TStatusseddelLinieStateCO *Linie);

    // Checks and locks. A task is named by its area and its period (a period object made for the call).
    // Ticks the accounts (TKontoNummer14CifretStateCO) of a picture.
    void tjekBillede(const TKOVObjectList *Konti, int SystemNummer, const QString &BilledKode);
    // Sets the check mark of a statement line of the current property. Linie is read through its
    // published account parts (kontoGrund, kontoSpecifikation, kodeSted, kodePerson, kodeVirksomhed,
    // produktionsgren) and receives the error of a failure; Fejl the server's questions.
    void tjekLinie(TKOVCorbaObject *Linie, bool Tjekket, QChar Regnskabstype, TMultiError *&Fejl, int BekraeftNiveau,
        const QString &BilledKode);
    void tjekOpgoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    void laasOpgoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    void tjekFaerdiggoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    // MedAdvarsler on a first call; false once the user accepted the warnings.
    void laasFaerdiggoerelse(TMultiError *&Fejl, TOpgoerelsesopgaveStateCO *Opgave, TMultiError *&Advarsler,
        bool MedAdvarsler, int SystemNummer);
    // Whether the server holds the task's statement (or, with Faerdiggoerelse, its completion) locked: a lock
    // whose answer was lost is refused when sent again.
    bool opgaveLaast(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer, bool Faerdiggoerelse);

    // Checks a proposed statement period with the areas to be worked against the property's existing
    // tasks; Advarsler receives the server's warnings as questions (null when none), which the caller
    // owns. Udskrift486 only for the check when printout 486 is ordered. A failure raises
    // EKOVSaveException; while the program closes there are no warnings.
    void checkModEksisterendeOpgaver(TMultiError *&Advarsler, bool Drift, bool Likviditet, bool Moms, bool Skat,
        int SystemNummer, TKOVDate *FoersteDag, TKOVDate *SidsteDag, bool Udskrift486);

    // Closing and unlocking.
    void afslutOpgoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    void afslutFaerdiggoerelse(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    void ophaevAfsluttet(TOpgoerelsesopgaveStateCO *Opgave, int SystemNummer);
    void validerArealOgBonitet(TMultiError *&Fejl, TStatusseddelStateCO *Seddel);
    // Approves the slip; the slip as the server now holds it, null for an answer without id.
    TStatusseddelStateCO *laasStatusSeddel(TStatusseddelStateCO *Seddel);
    // Whether the server holds the slip approved, which refuses a second approval: the slip then takes what the
    // server holds.
    bool statusSeddelGodkendt(TStatusseddelStateCO *Seddel);
    // The server's messages about the periods an unlock touches, the undo questions as Yes/No questions.
    static TPosteringError *lavPosteringError(
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);
    // Lifts the locks the rows are marked for ("laasOpMarkering"), every row of the list sent.
    // Meddelelser: shown after the change; Fejl: errors that stopped it.
    void ophaevLaasPaaStatusSedler(
        int SystemNummer, const TKOVObjectList *Sedler, TPosteringError *&Meddelelser, TPosteringError *&Fejl);
    void ophaevLaasPaaOpgoerelser(int SystemNummer, const TKOVObjectList *Opgaver, TPosteringError *&Fejl);

    // The VAT or energy-duty calculation of a period, one round of its dialogue. Svar holds the user's
    // answers for the locked SE numbers (TMomsEnergiBeregnStateCO; null or empty on a first call);
    // LaasteSeNumre always receives a new list the caller owns. The four message outputs receive the
    // lists that are not empty (only the errors as questions); the others are left as they were.
    void beregnMomsEnergiOpgoerelse(int SystemNummer, int FraDato, int TilDato, bool Energi, bool FraOpgoerelse,
        const TKOVObjectList *Svar, TKOVObjectList *&LaasteSeNumre, TMultiError *&Fejl, TMultiError *&Information,
        TMultiError *&Spoergsmaal, TMultiError *&Advarsler, bool Bekraeftet, int BekraeftNiveau);

    // Outside data that touch statement periods, and the options of the supplementary statement; the
    // property is the caller's SystemNummer, also without a current member.
    // The touched periods (TOpfriskBerortOpgavePeriodeStateCO) in the server's order, live ones
    // reloaded; the caller owns the list. A refusal raises EKOVSaveException; any other failure
    // reconnects and raises EReconnected or ENoConnection; while the program closes the list is empty.
    TKOVObjectList *listOpfriskBerortEksterneData(int SystemNummer);
    // Dismisses the notice of the touched periods; failures as listOpfriskBerortEksterneData.
    void annullerOpfriskBerortEksterneData(int SystemNummer);
    // Refreshes the touched periods, without the tax authority's data when UdenSkat, and answers the
    // success notice (code 1501060) for the caller to show and free; null while the program closes.
    // Failures as listOpfriskBerortEksterneData.
    TKOVError *opfriskBeroertEksterneData(bool UdenSkat, int SystemNummer);
    // Whether the notice is decided on: no touched period is left, and a refresh or a dismissal sent again is
    // refused.
    bool opfriskBerortAfgjort(int SystemNummer);
    // The success notice of a refresh, for the caller to show and free.
    static TKOVError *OpfrisketBesked();
    // The options of the property, never null: a refusal gives a new, unsaved object carrying the
    // server's error; any other failure reaches the caller. Fastlaast receives the server's flag that
    // the stored options are fixed; Advarsler its messages as questions (null when none).
    TSupplerendeOpgoerelseTilvalgStateCO *hentSupplerendeOpgoerelseTilvalg(
        int SystemNummer, bool &Fastlaast, TMultiError *&Advarsler);
    // Saves the options and reloads them from the answer under the server's id; a failure puts its
    // error on Tilvalg and raises EKOVSaveException for it.
    TSupplerendeOpgoerelseTilvalgStateCO *gemSupplerendeOpgoerelseTilvalg(
        int SystemNummer, TSupplerendeOpgoerelseTilvalgStateCO *Tilvalg);

    // Status reads. While the combined call's answer is usable and was made for the same property and
    // picture with that step, hentStatusoplysninger and erBilledeBeroertTidlBeregnet take it from there
    // and send nothing; a failure of either empties that cache before it is mapped.
    // The status information of the picture for Medlem (the caller passes the current member); null
    // without a member (nothing sent) or for an answer without id. Failures as hentStatusoplysningerForStamdata.
    TStatusoplysningerStateCO *hentStatusoplysninger(
        const TMedlemsoplysningerStateCO *Medlem, const QString &BilledKode);
    // Whether the picture was affected since it was last calculated; true while the program closes
    // after a failure. A failure raises EKOVSaveException.
    bool erBilledeBeroertTidlBeregnet(const QString &BilledKode, int SystemNummer);
    // The status picture of the period: Status (made new by the caller) is re-keyed to the server's id
    // and loaded; Liste receives its picture states in the server's order, live ones left as they
    // are (the caller owns the list; empty while the program closes after a failure).
    void listBilledStatusser(
        TKOVObjectList *&Liste, TKOVDate *FraDato, TStatusBilledeStateCO *Status, int SystemNummer, TKOVDate *TilDato);
    // The control totals of the current property's task period over the chosen areas (taken in this
    // order, sent VAT, tax, operating, liquidity); null for an answer without id. Any failure counts as
    // a lost connection (EReconnected or ENoConnection); null while the program closes.
    TStatusBilledeSammentaelStateCO *listKontroludfaldSammentael(bool Drift, bool Likviditet, bool Moms, bool Skat);
    // The states of a picture of the current property over the period, live ones reloaded. Failures as
    // listKontroludfaldSammentael; an empty list while the program closes.
    TKOVObjectList *listBilledTilstande(const QString &BilledKode, TKOVDate *FraDato, TKOVDate *TilDato);

protected:
    ~TOpgoerelseFacadeCO() override;

private:
    opgoerelse::TOpgoerelseFacadeStub &Stub();

    std::unique_ptr<opgoerelse::TOpgoerelseFacadeStub> FStub;
};
