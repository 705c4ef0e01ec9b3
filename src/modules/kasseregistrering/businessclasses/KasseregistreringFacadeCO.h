#pragma once

// The client's one way to the cash-book server facade: saving, re-reading and deleting one posting, the
// posting lists, and the sums, states and VAT of vouchers and posting lines. The background save thread
// and the GUI thread call the same object, which the system object hands out shared: a caller holds it
// for the length of its call, so a reconnect that drops it never frees it under a call.
//
// Error outputs (TPosteringError) are left as they were unless the server returned messages; then the
// caller owns them. A save that fails always raises EKOVSaveException with the reason on the posting,
// also while the program is closing: a queued posting is never dropped as if saved.

#include <memory>

#include <QChar>
#include <QList>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_decl.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/TabtSvar.h"

namespace generel {
class TInvalidStateState;
}

namespace kasseregistrering {
class TEksternposteringState;
class TKasseregistreringFacadeStub;
enum class TjekLaasAktivitet : int;
enum class periodeListTyper : int;
enum class ControlStateType : int;
enum class ControlFakturaFilter : int;
} // namespace kasseregistrering

namespace fakturering {
class TFakturaSalgListeState;
}

class TArkivBilagSoegeStateCO;
class TControlFakturaDetailStateCO;
class TEksternposteringStateCO;
class TFindPosteringerStateCO;
class TFindSumStateCO;
class TKOVDate;
class TKOVObjectList;
class TListEksternposteringSoegeParamStateCO;
class TMultiError;
class TPeriodeStateCO;
class TPosteringError;
class TSumFelterNotaterStateCO;
class TSumFelterStateCO;
struct TPosteringSave;

class TKasseregistreringFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TKasseregistreringFacadeCO, TQ27CorbaFacade)

public:
    TKasseregistreringFacadeCO();

    void CreateNew() override;
    // From another cash-book facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Saves the posting under the session's district and chart of accounts and reloads it from the
    // stored value. Errors raise EKOVSaveException with a TPosteringError on the posting (a new posting
    // stays new); questions only are set on the posting as its error and raise nothing.
    void savePostering(TEksternposteringStateCO *Postering, bool KontoChanged);
    void savePosteringUdenKontoSkift(TEksternposteringStateCO *Postering);
    // savePostering in its steps (KasseregistreringFacadeCOSave.h), for the background save: only
    // SendSave and ReadUnderKey may run off the GUI thread. PrepareSave takes the posting's value as it
    // is now; SendSave makes the server call and lets its failure pass unchanged; ApplySave puts the
    // answer on the posting and ApplySaveFailure a failure of the call, each as savePostering does.
    void PrepareSave(TEksternposteringStateCO *Postering, bool KontoChanged, TPosteringSave &Save);
    void SendSave(TPosteringSave &Save);
    void ApplySave(TEksternposteringStateCO *Postering, const TPosteringSave &Save);
    [[noreturn]] void ApplySaveFailure(TEksternposteringStateCO *Postering, const std::exception &E);
    // How many of the last postings under a key a read-back looks among: a posting stored since the save
    // began is among them, and so is the newest id, which a posting moved into the key need not be the last of.
    static constexpr int SenesteUnderNoegle = 50;
    // The last Count postings stored under the key of the sent posting (its property, date, type,
    // reporter code and subtype), in key order; the failure of the call passes unchanged.
    QList<std::shared_ptr<kasseregistrering::TEksternposteringState>> ReadUnderKey(
        const TPosteringSave &Save, int Count);
    // Reads the posting again under the date the server holds it by, and clears its error.
    void genlaesPostering(TEksternposteringStateCO *Postering);
    // Whether the server still holds the stored Postering (read by its place in the cash book): after a lost
    // answer to its deletion, whether the deletion was kept.
    bool posteringFindes(const TEksternposteringStateCO *Postering);
    // The newest posting under the new Postering's key, noted before its save for posteringGemt.
    TabtSvar::TFoerGemning posteringerFoer(TEksternposteringStateCO *Postering);
    // After a lost answer, whether the server stored the new Postering as its save sent it after Foer
    // (GemtPostering): then the posting takes in the stored one. Where more than one such posting was stored, the
    // change may have been kept and is told so (EFlereGemte): neither is taken, nor is it sent again.
    bool posteringGemt(TEksternposteringStateCO *Postering, const TabtSvar::TFoerGemning &Foer);
    // Deletes the posting on the server, then on the client; a posting of type 'L' is not sent.
    void deletePostering(TEksternposteringStateCO *Postering);

    // A page of postings from the search parameters of Param; live postings are reloaded. Never null.
    TKOVObjectList *listPosteringerFejlOgMedd(
        TListEksternposteringSoegeParamStateCO *Param, TPosteringError *&Errors, TPosteringError *&Messages);
    TKOVObjectList *listPosteringer(TListEksternposteringSoegeParamStateCO *Param);

    // The VAT of the posting line (Flag for a posting with VAT code 9); 0 after a failure the mapping
    // swallows. The posting's nulls become 0 as for a save.
    double beregnPostLinieMoms(TEksternposteringStateCO *Postering, bool Flag);
    // The total of voucher BilagNr on Dato (yyyymmdd); 0 after a failure the mapping swallows.
    double beregnSumAfBilag(int SystemNr, int BilagNr, int Dato);
    // The amount including VAT at the fixed rate of Dato (yyyymmdd) for an amount without VAT.
    double beregnMomsForFastMomsSats(int SystemNr, int Dato, double Beloeb);
    // The state of postings of PosteringsType on Dato; Tilstand stays as it was after a failure.
    void hentPosteringsTilstand(QChar PosteringsType, const TKOVDate *Dato, int SystemNr, QString &Tilstand);

    // Searches, error lists and the save of a split posting.
    // The postings the filter finds, with their sums in Sum (null when the answer names no sums; as it
    // was after a failure). A refusal of the filter raises EKOVSaveException with the reason on it.
    TKOVObjectList *listPosteringerMedFilter(TFindPosteringerStateCO *Filter, TFindSumStateCO *&Sum, int SystemNr);
    // The postings of the period hit by errors or by warnings, the server's two message lists as
    // questions. Any failure but a refusal is taken for a lost connection.
    TKOVObjectList *listFejlramtePosteringer(TPosteringError *&Questions1, const TKOVDate *FraDato, int KontoplanNr,
        int KredsNr, TMultiError *&Questions2, int SystemNr, const TKOVDate *TilDato);
    TKOVObjectList *listAdvarselsramtePosteringer(TPosteringError *&Questions1, const TKOVDate *FraDato,
        int KontoplanNr, int KredsNr, TMultiError *&Questions2, int SystemNr, const TKOVDate *TilDato);
    // The invoice postings of the period; Accepted once the user has accepted the questions of Questions2.
    TKOVObjectList *listFakturaPosteringer(TPosteringError *&Questions1, const TKOVDate *FraDato, bool Accepted,
        int KontoplanNr, int KredsNr, TPosteringError *&Questions2, int SystemNr, const TKOVDate *TilDato);
    // Saves the lines of a split posting (at least one) and returns them as stored; the server's three
    // message lists come back as questions.
    TKOVObjectList *saveOpsplittedePosteringerDelphi(TKOVObjectList *Postings, int SystemNr, int KredsNr,
        int KontoplanNr, TPosteringError *&List1, TPosteringError *&List2, TPosteringError *&List3);
    // After a lost answer: whether the split of Postings (the posting first, then its parts) is stored: the
    // posting is gone, and under its key stands a posting stored after Foer (posteringerFoer of the posting) of
    // each part's account and amount; a coupled part, stored under a key of its own, is not looked for.
    bool opsplitGemt(TKOVObjectList *Postings, const TabtSvar::TFoerGemning &Foer);
    // The server fills in the sums of Sums, which reloads from them; false after a failure the mapping
    // swallows.
    bool findSummerForBilag(TSumFelterStateCO *&Sums);
    void findSummerForNotater(TSumFelterNotaterStateCO *&Sums);

    // Reconciliation, periods and opening balances.
    // A date given as null goes to the server as 0, no date. Error outputs are set only when the server
    // returned messages (listAfstemningsSaldi and listPrimoSaldi first set theirs to null); the caller
    // owns them.

    // The period proposals set FraDato and TilDato from the server's two dates (0 empties a date); a null
    // date is created first and then belongs to the caller.
    void foreslaaAfstemningPeriode(TKOVDate *&FraDato, int SystemNr, TKOVDate *&TilDato);
    void foreslaaISPeriode(TKOVDate *&FraDato, int SystemNr, TKOVDate *&TilDato);
    // Kind 1: the search period of posting dates; 2: of a posting grid sorted by another column.
    void findDefaultSoegePeriode(TKOVDate *&FraDato, int Kind, int SystemNr, TKOVDate *&TilDato);
    // The period the task choice gives for Dato (a live one refreshed), with one reference for the
    // caller; null for an answer without id.
    TPeriodeStateCO *foreslaaPeriodeUdFraOpgavevalg(const TKOVDate *Dato, int SystemNr);

    // The reconciliation lines of the period. Messages holds the server's questions about periods touched
    // by a refresh, as a plain TMultiError without the posting questions' style; the screen repeats the
    // call with Confirmation 64 once the user said Yes to the first, else 0.
    TKOVObjectList *listAfstemningsSaldi(TPosteringError *&Errors, const TKOVDate *FraDato, TPosteringError *&Questions,
        TMultiError *&Messages, int Confirmation, int SystemNr, const TKOVDate *TilDato);
    // The balance lines per payment type.
    TKOVObjectList *listSaldoPrBetArt(int SystemNr);
    // Reconciles the period with Lines as listed; the server's questions and errors come back in
    // Questions and Errors.
    void udfoerAfstemning(const TKOVObjectList *Lines, TPosteringError *&Errors, const TKOVDate *FraDato,
        TPosteringError *&Questions, int SystemNr, const TKOVDate *TilDato);
    // The reconciliation's errors, or only when there are none its questions. A lost connection raises
    // EReconnected or a plain Exception, also while the program closes; other failures pass unchanged.
    void checkAfstemningsStatus(TPosteringError *&Errors, TPosteringError *&Questions, int SystemNr);
    // Lifts reconciliation and check from the period that starts on Dato. A refusal raises
    // EKOVSaveException; other failures pass unchanged.
    void ophaevAfstemOgTjek(const TKOVDate *Dato, int SystemNr);

    // The reconciliation periods with their states for Aktivitet; empty when the server refuses.
    TKOVObjectList *listPosteringsTilstand(kasseregistrering::TjekLaasAktivitet Aktivitet, int SystemNr);
    // Carries out Aktivitet on Periods as the user marked them; Flag locks against new corrections. A lost
    // answer is repeated only where GentagesTjek says so; else it fails with the text that the server may have
    // carried it out.
    void tjekPosteringTilstand(kasseregistrering::TjekLaasAktivitet Aktivitet, TPosteringError *&Errors, bool Flag,
        int SystemNr, const TKOVObjectList *Periods);
    // Whether tjekPosteringTilstand of Aktivitet is sent again after its answer was lost: a check, a lock
    // (set again, it sets the same) and an undone reconciliation (done by ophaevAfstemOgTjek, so this one
    // changes nothing) are; an undone lock is not, as the period then refuses a second undo.
    static bool GentagesTjek(kasseregistrering::TjekLaasAktivitet Aktivitet);
    // Lifts the lock on the detail postings of Posteringstype in Periode.
    void changePosteringDetail(kasseregistrering::TjekLaasAktivitet Aktivitet, int SystemNr, bool Flag,
        TPeriodeStateCO *Periode, const QString &Posteringstype, const TKOVObjectList *Periods,
        TPosteringError *&Errors);
    TKOVObjectList *listPerioderTilstande(int KredsNr, kasseregistrering::periodeListTyper ListType, int SystemNr);

    // The I/S settlement of the period; true when it was carried out. The four code lists answer the
    // questions 1610405 and 1610404 and take what the server returns. Failures as checkAfstemningsStatus.
    bool beregnIS(QList<int> &Accepted1610405, QList<int> &Rejected1610405, QList<int> &Rejected1610404,
        QList<int> &Accepted1610404, TPosteringError *&Errors, const TKOVDate *FraDato, int KredsNr,
        TPosteringError *&Questions, int SystemNr, const TKOVDate *TilDato);
    // The district's I/S shares of the property on Dato.
    TKOVObjectList *listKredsISOplysninger(int KredsNr, const TKOVDate *Dato, int SystemNr);

    // Whether the current member has opening balances; any failure is taken for a lost connection.
    bool findesPrimoSaldi();
    // The proposed opening balances of the current member; PrimoDato (not null) takes the opening date.
    TKOVObjectList *listPrimoSaldi(TPosteringError *&Messages, TKOVDate *PrimoDato);
    // Saves the opening balances; the server's errors raise EKOVSaveException, its questions are the
    // result (null for none), which the caller owns.
    TPosteringError *savePrimoSaldi(const TKOVDate *PrimoDato, const TKOVObjectList *Saldi);

    // Dates yyyymmdd; 0 or less for none, 0 after a failure the mapping swallows.
    int hentSenestAfstemtDatoFoerAktuelDato(int SystemNr, int Dato);
    int findSidsteAfstemningsdato(int SystemNr);
    int findSidsteTjekketdato(int SystemNr);

    // Vouchers, archive links and the Control run.
    // Saves, links and URL changes that fail raise EKOVSaveException with the reason on the object they
    // change; while the program closes they return their default (false or null) instead.

    // The address of the posting's voucher in an outside system, found from its reference fields, its
    // date (yyyymmdd) and voucher number; empty after a failure the mapping swallows.
    void hentBilagEkstern(int SystemNr, const QString &Idfelt1, int Idfelt2, int Dato, int BilagNr, QString &Url);
    // Stores the posting's url and urlOprindelse as the screen set them; the posting holds what was sent.
    void saveUrlPaaPostering(TEksternposteringStateCO *Postering);
    // Removes the posting's archive link and reloads it; true when the server removed it.
    bool fjernUrlPaaPostering(TEksternposteringStateCO *Postering);
    // The server links the posting to its archive document and the posting reloads; the server's
    // messages come back in Messages (errors, owned by the caller), also when the call fails quietly.
    void createUrlOnPost(TEksternposteringStateCO *Postering, TMultiError *&Messages);
    // Matches imported bank postings and their counter-postings with the archive. Both references are
    // replaced by new lists of what the server returned (live postings reloaded); the caller keeps and
    // frees the lists it passed.
    void findMatchIArkiv(int SystemNr, TKOVObjectList *&Posteringer1, TKOVObjectList *&Posteringer2);
    // The server matches the whole archive of the property with its postings.
    void linkArkiveToPosteringMatch2(int SystemNr);
    // Links the archive voucher to the posting; the voucher reloads from the server's answer.
    void linkArkivTilPostering(int SystemNr, TEksternposteringStateCO *Postering, TArkivBilagSoegeStateCO *Bilag);
    // The payment posting matched with a row of the sales-invoice list, reloaded as stored; null after a
    // failure the mapping swallows.
    TEksternposteringStateCO *matchQiroPaymentPostWithQiroInvoicePost(
        TEksternposteringStateCO *Postering, const std::shared_ptr<fakturering::TFakturaSalgListeState> &Faktura);
    // Links the invoice row FakturaID to the posting and the archive; the posting reloads as stored.
    TEksternposteringStateCO *linkMatchedFakturaToPosteringAndArkiv(
        TEksternposteringStateCO *Postering, const QString &FakturaID);

    // One step of the Control run: the next step (11 after a failure the mapping swallows), the step's
    // postings in a new list (empty after such a failure), their sums (null without), and in Errors the
    // server's questions that name no listed posting; the others are set on their postings. Dates given
    // as null go as 0.
    kasseregistrering::ControlStateType controlRefreshPosteringer(int SystemNr,
        kasseregistrering::ControlStateType Step, bool Flag, const TKOVDate *FraDato, const TKOVDate *TilDato,
        bool EFakturaFlag, const TKOVDate *EFakturaDato, int KontoNr, TKOVObjectList *&Posteringer,
        TPosteringError *&Errors, TFindSumStateCO *&Sum);
    // The received e-invoices with their lines; the server's questions are set on the invoices and lines
    // they name, the others dropped.
    TKOVObjectList *listControlFakturaer(
        int SystemNr, kasseregistrering::ControlFakturaFilter Filter, const TKOVDate *Dato1, const TKOVDate *Dato2);
    // The invoice lines of the period without a voucher link; Questions (null first) keeps the server's
    // questions that name no listed line.
    TKOVObjectList *listControlFakturaDetailUdenLink(
        int SystemNr, const TKOVDate *Dato1, const TKOVDate *Dato2, TPosteringError *&Questions);
    // The lines of those invoices (UdenLink false) or the lines without a link (true) as the server holds them
    // now, as values that make no client object: a save whose answer was lost is looked for among them without
    // touching the lines a screen shows.
    kasseregistrering::ControlFakturaDetailStateArray ControlLinierSomVaerdier(int SystemNr, bool UdenLink,
        kasseregistrering::ControlFakturaFilter Filter, const TKOVDate *Dato1, const TKOVDate *Dato2);
    // Saves the line and returns it, reloaded as stored unless the server returned errors (Errors1,
    // Errors2), when it keeps what the user typed; its questions come back in Questions. Null after a
    // failure the mapping swallows.
    TControlFakturaDetailStateCO *saveControlFakturaDetailPostering(int SystemNr, TPosteringError *&Errors1,
        TPosteringError *&Questions, TPosteringError *&Errors2, TControlFakturaDetailStateCO *Linie);
    // After a lost answer: whether the server stored the new Linie, as the one line of PaaServer (the lines it
    // holds) stored after the save began (Foer) and held by no client object, with the line's invoice, date,
    // voucher, account and amount; Linie then takes it. EFlereGemte where two such were stored.
    bool controlLinieGemt(TControlFakturaDetailStateCO *Linie,
        const kasseregistrering::ControlFakturaDetailStateArray &PaaServer, const TabtSvar::TFoerGemning &Foer);
    // Deletes the line on the server, then on the client; a line of type 'L' is not sent. The server's
    // errors raise EKOVSaveException with them on the line.
    void deleteControlFakturaDetailPostering(int SystemNr, TControlFakturaDetailStateCO *Linie);
    // After a lost answer: whether the server deleted Linie, no line of PaaServer (the lines it holds) being
    // Linie's; Linie is then deleted on the client too.
    bool controlLinieSlettet(
        TControlFakturaDetailStateCO *Linie, const kasseregistrering::ControlFakturaDetailStateArray &PaaServer);
    // Links the voucher to the lines; the voucher and the live lines reload from the answer. Returns Bilag.
    TArkivBilagSoegeStateCO *linkArkivTilControlFakturaDetailPosteringer(
        int SystemNr, const TKOVObjectList *Linier, TArkivBilagSoegeStateCO *Bilag);
    // Removes the voucher link of the line; the line and a live voucher object reload from the answer.
    void fjernArkivLinkPaaControlFakturaDetailPostering(int SystemNr, TControlFakturaDetailStateCO *Linie);

    // The caller owns the result.
    static TPosteringError *lavPosteringError(
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);

protected:
    ~TKasseregistreringFacadeCO() override;

private:
    kasseregistrering::TKasseregistreringFacadeStub &Stub();

    std::unique_ptr<kasseregistrering::TKasseregistreringFacadeStub> FStub;
};
