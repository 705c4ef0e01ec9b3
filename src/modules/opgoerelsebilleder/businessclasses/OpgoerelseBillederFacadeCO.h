#pragma once

// Declares TOpgoerelseBillederFacadeCO, the client's way to the statement-pictures server facade, and
// PosteringSaveException, its refusal of a picture's recalculation for one account. Screens ask the system
// object for the facade at each use (opgoerelseBillederFacade).
//
// Shared rules of the methods:
// - Methods without a system number parameter send the current member's; those without a period send the
//   task period (opgaveValgFradato, opgaveValgTildato).
// - Lists, string lists and TMultiError outputs belong to the caller; client objects are released (Free).
//   An error output is set only when its list is not empty (the caller sets it to null first), unless a
//   method says otherwise; severity 1 marks messages, questions and warnings, 0 errors.
// - Confirmation (Bekraeftelse) is 0 on a first call and 64 after the user accepted the questions.
// - A read failure raises EKOVSaveException for a server refusal; "reconnecting" reads treat every other
//   failure as a lost connection (EReconnected or ENoConnection), the others raise it unchanged. While the
//   program closes reads give an empty list or null.
// - A save takes the server's answer into the object it sent, re-keyed under the answer's id. An answer
//   without id is a faulty answer, not a deletion: the save fails with error 1003 on the object, which
//   stays as it was. A failed save raises EKOVSaveException with its error on the object, also while the
//   program closes.
// - Variables the server answers (depreciation-list state, valuation number, the calculated flag) change only
//   after the whole answer was read.

#include <memory>

#include <QChar>
#include <QString>
#include <QStringList>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/Q27CorbaFacade.h"

namespace opgoerelsebilleder {
class TOpgoerelseBillederFacadeStub;
}

class TAnalyseFordelingStateCO;
class TAnalyseIntervalStateCO;
class TAnalyseKolonneOverskriftStateCO;
class TAnalyseLinieStateCO;
class TAnalyseNrDataStateCO;
class TBundledCallsInOutStateCO;
class TBundledCallsInStateCO;
class TBundledCallsOutStateCO;
class TForskelsBeloebStateCO;
class TIndkomstDisponeringInparamStateCO;
class TIndkomstDisponeringOutStateCO;
class TKOVDate;
class TKOVObjectList;
class TKontoNummer14CifretStateCO;
class TMultiError;
class TOpgoerelseMomsInStateCO;
class TOpgoerelseMomsOutStateCO;
class TOpgoerelseStateCO;
class TPreviewBemerkningStateCO;
class TPreviewInStateCO;
class TPreviewLinieStateCO;
class TPreviewOutStateCO;

// The server refused a picture's recalculation for one account: the error carries its code, text,
// property and additional texts, Konto is that account (the exception holds one reference), and there is
// no business object.
class PosteringSaveException : public EKOVSaveException
{
    Q27_EXCEPTION_CLASS(PosteringSaveException)
public:
    explicit PosteringSaveException(TKontoNummer14CifretStateCO *Konto);
    PosteringSaveException(const PosteringSaveException &Other);
    PosteringSaveException &operator=(const PosteringSaveException &Other) = delete;
    ~PosteringSaveException() override;

    TKontoNummer14CifretStateCO *Konto() const { return FKonto; }

private:
    TKontoNummer14CifretStateCO *FKonto;
};

class TOpgoerelseBillederFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpgoerelseBillederFacadeCO, TQ27CorbaFacade)

public:
    // The parts of a picture beregnOpgoerelse is asked for.
    static constexpr int DelPrimaerKonti = 1;
    static constexpr int DelSekundaerKonti = 2;
    static constexpr int DelPrimaerSupplerende = 4;
    static constexpr int DelSekundaerSupplerende = 8;
    static constexpr int DelNotater = 16;

    TOpgoerelseBillederFacadeCO();

    void CreateNew() override;
    // From another statement-pictures facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The object-save mapping of the facade's saves, for the combined call's controller too.
    static void HandleObjectSaveError(const std::exception &E, TKOVCorbaObject *Obj);

    // Picture calculation.
    // The content of the picture BilledKode. The combined call's usable answer for the same property,
    // picture and settings (and holding the parts asked) gives it without a call. Each list output whose
    // part is in BilledDele receives its objects, the statement lines, the notes (TNotatStateCO) or the
    // supplementary information (TSupplerendeOplysningStateCO), live ones kept as they are; the others are
    // left alone. Meddelelser receives the messages. A failure empties the combined call's cache.
    void beregnOpgoerelse(const QString &BilledKode, int BilledDele, TKOVError *&Meddelelser, TKOVObjectList *&Notater,
        TKOVObjectList *&PrimaerKonti, TKOVObjectList *&PrimaerSupplerende, bool PrimaerSupplerendeStedOgPgrenKunNul,
        TKOVObjectList *&SekundaerKonti, TKOVObjectList *&SekundaerSupplerende,
        bool SekundaerSupplerendeStedOgPgrenKunNul, bool VisAlle);
    // Recalculates the picture, from the combined call's usable answer for the same property, picture and
    // confirmation when it ran that step. FoersteFejlKonto receives the first account in error (null
    // without id). Questions or errors empty the cache so that the repeat asks the server. The server's
    // posting refusal raises PosteringSaveException and keeps the cache; any other failure empties it.
    void beregnBillede(TMultiError *&Fejl, TKontoNummer14CifretStateCO *&FoersteFejlKonto, int FunkBeregnBillede,
        TMultiError *&Meddelelser, TMultiError *&Spoergsmaal, const QString &BilledKode);
    // The picture codes of the current task in the server's order; empty while the program closes.
    QStringList hentBruttoraekkefolgeForAktuelleOpgave();
    // Whether the picture may go on; Advarsler is set to null, then to the warnings. AccepteredeAdvarsler
    // sums the weights of the warnings the user accepted. False while the program closes.
    bool aktiverBillede(TMultiError *&Advarsler, int AccepteredeAdvarsler, const QString &BilledKode);
    // The statement line of one account for the picture and task period; null without id.
    TOpgoerelseStateCO *danOpgoerelseStateObjekt(int KontoGrund, int KontoSpecifikation, const QString &BilledKode);
    // Checks the reconciliation of the account's opening balance; Meddelelser receives its messages.
    void checkAfstemningPrimo(
        int KontoGrund, int KontoSpecifikation, const QString &BilledKode, TMultiError *&Meddelelser);
    // Sends the three objects' values in one call and replaces each variable by the live client object
    // of the value that comes back (the in value as sent; null for a value without id). The caller
    // holds one reference to each object it gets and gives up the one it passed in; a failure reaches
    // the caller unchanged, with the three variables as they were.
    void DoBundledCalls(
        TBundledCallsInStateCO *&InState, TBundledCallsInOutStateCO *&InOutState, TBundledCallsOutStateCO *&OutState);

    // Postings behind the statement (reconnecting reads; lists of TPosteringStateCO).
    TKOVObjectList *udtraekAllePosteringer(int SystemNummer);
    TKOVObjectList *udtraekBilledPosteringer(int SystemNummer, const QString &BilledKode);
    TKOVObjectList *udtraekKontoPosteringer(int KontoGrund, int KontoSpecifikation, int SystemNummer);
    // The postings the server proposes for the line's account, of kind PosteringsArt ("E" adjusting, "I"
    // internal); a posting not yet stored ("[NEW]" id) is marked as a proposal, every other one not.
    TKOVObjectList *listForslagPosteringer(TOpgoerelseStateCO *Linie, QChar PosteringsArt, int SystemNummer);
    TKOVObjectList *udtraekStatusPosterForrigePeriode(int SystemNummer);

    // Livestock difference amounts; reads null without id.
    TForskelsBeloebStateCO *hentForskelsBeloeb(TKOVDate *Dato, int SystemNummer);
    void gemForskelsBeloeb(TForskelsBeloebStateCO *ForskelsBeloeb, int SystemNummer);
    TForskelsBeloebStateCO *opretPrimoForskelsBelob(int SystemNummer);

    // Depreciation (reconnecting reads). SpecifikationsTilstand goes in and receives the server's state.
    TKOVObjectList *listAfskrivningSpecifikation(int &SpecifikationsTilstand, const QString &Mode, int KontoGrund,
        int KontoSpecifikation, const QString &BilledKode, int Visning);
    // The movement lines of the account's depreciation, always of the picture "AOD".
    TKOVObjectList *listBevUltimoAfskStates(int KontoGrund, int KontoSpecifikation);
    // Recalculates the line's depreciation: the recalculated lines when the server says it calculated
    // (Beregnet), else null. Messages have severity 1, errors and questions 0. Null after a failure the
    // mapping lets pass.
    TKOVObjectList *beregnAfskrivningsObjekt(bool &Beregnet, const QString &Tekst, TMultiError *&Fejl, int Bekraeftelse,
        int SpecifikationsTilstand, TMultiError *&Meddelelser, TOpgoerelseStateCO *Linie, TMultiError *&Spoergsmaal,
        const QString &BilledKode, int Visning);

    // The production-branch results of the area: three new lists, live objects kept as they are.
    void listProdgreneResultat(int Kredsnr, int Omraade, int Kontoplan, TKOVObjectList *&ResultatLinier,
        TKOVObjectList *&Prodgrene, TKOVObjectList *&Vaerdier, int Sted, int SystemNummer);

    // The property valuations after or before VurderingsNummer, which receives the server's number.
    TKOVObjectList *hentNaesteBBRVurdering(int &VurderingsNummer);
    TKOVObjectList *hentForrigeBBRVurdering(int &VurderingsNummer);

    // Analysis set-up. Division code: "P" for analyses 10-19, "S" for 30-39, else a blank; level 0
    // national, 2 property.
    TKOVObjectList *listKolonneOverskrift(int AnalyseNr, QChar Opdeling, int Niveau, int SystemNummer);
    // Fejl receives the server's errors, also after a failure the mapping lets pass.
    void saveKolonneOverskrift(int AnalyseNr, const QString &BilledKode, QChar Opdeling,
        TAnalyseKolonneOverskriftStateCO *Overskrift, int Niveau, int SystemNummer, TMultiError *&Fejl);
    // The heading stays on the client: the dialog lists the headings again.
    void deleteKolonneOverskrift(int AnalyseNr, const QString &BilledKode, TAnalyseKolonneOverskriftStateCO *Overskrift,
        int Niveau, int SystemNummer);
    TKOVObjectList *listAnalyseInterval(
        int AnalyseNr, QChar Opdeling, int Kredsnr, int Niveau, int SystemNummer, int PeriodeSlut, bool KunBrugte);
    // Spoergsmaal is set to null, then to the questions. FoersteForsoeg is false on the repeat.
    void saveAnalyseInterval(int AnalyseNr, const QString &BilledKode, QChar Opdeling,
        TAnalyseIntervalStateCO *Interval, int Kredsnr, int Niveau, int SystemNummer, int PeriodeSlut,
        TMultiError *&Spoergsmaal, bool FoersteForsoeg);
    // After a lost answer: whether the new interval is stored at the level, one not among Kendte (the intervals
    // the screen had read), which the interval then takes.
    bool analyseIntervalGemt(int AnalyseNr, QChar Opdeling, TAnalyseIntervalStateCO *Interval, int Kredsnr, int Niveau,
        int SystemNummer, int PeriodeSlut, const TKOVObjectList *Kendte);
    // Spoergsmaal is set to null; without questions the interval is deleted on the client (one never
    // stored only there), with them it stays.
    void deleteAnalyseInterval(int AnalyseNr, const QString &BilledKode, QChar Opdeling,
        TAnalyseIntervalStateCO *Interval, int Niveau, int SystemNummer, TMultiError *&Spoergsmaal,
        bool FoersteForsoeg);
    TKOVObjectList *listAnalyseLinie(int AnalyseNr, int LinieListe);
    void saveAnalyseLinie(TAnalyseLinieStateCO *Linie, int AnalyseNr);
    // After a lost answer: whether the server holds the new line Linie of the analysis, which then takes it.
    bool analyseLinieGemt(TAnalyseLinieStateCO *Linie, int AnalyseNr);
    // Sent only when stored; then deleted on the client.
    void deleteAnalyseLinie(TAnalyseLinieStateCO *Linie, int AnalyseNr);

    // Analysis pictures of a period (PeriodeFra, PeriodeTil); AktuelOpgave: the period is the current
    // task's; TilstandDrift: the state of the operating statement.
    TKOVObjectList *listAnalyseBillede(int AnalyseNr, QChar Opdeling, TKOVDate *PeriodeFra, int SystemNummer,
        TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &BilledKode);
    TKOVObjectList *beregnAnalyseBillede(int AnalyseNr, QChar Opdeling, TKOVDate *PeriodeFra, int SystemNummer,
        TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &BilledKode);
    // Sends the values of all lines in list order.
    void saveAnalyseBillederListe(TKOVObjectList *Linier, int AnalyseNr, QChar Opdeling, TKOVDate *PeriodeFra,
        int Kredsnr, int SystemNummer, TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &TilstandDrift);
    // Fejl1 and Fejl2 receive the two error lists (severity 1); the caller asks the second and repeats.
    void saveAnalyseBilleder(TAnalyseNrDataStateCO *Linie, int AnalyseNr, int Kredsnr, TMultiError *&Fejl1,
        TKOVDate *PeriodeFra, int Bekraeftelse, int SystemNummer, TMultiError *&Fejl2, TKOVDate *PeriodeTil,
        bool AktuelOpgave, const QString &TilstandDrift, const QString &BilledKode);
    // Saves the print column of the line.
    void ajourUdskrivLinie(TAnalyseNrDataStateCO *Linie, int AnalyseNr, TKOVDate *PeriodeFra, int SystemNummer,
        TKOVDate *PeriodeTil, bool AktuelOpgave);
    void deleteAnalyseBillede(int AnalyseNr, QChar Opdeling, TKOVDate *PeriodeFra, int Kredsnr, int SystemNummer,
        TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &TilstandDrift);
    // LinieNr -1 deletes all lines; the lists as saveAnalyseBilleder's.
    void deleteAnalyseBilledeLinie(int AnalyseNr, const QString &BilledKode, QChar Opdeling, TKOVDate *PeriodeFra,
        TMultiError *&Fejl1, int Bekraeftelse, int Kredsnr, int LinieNr, int SystemNummer, TMultiError *&Fejl2,
        TKOVDate *PeriodeTil, bool AktuelOpgave, const QString &TilstandDrift);

    // Standard columns and unit types.
    TKOVObjectList *listAnalyseFordeling(QChar Opdeling);
    void saveAnalyseFordeling(TAnalyseFordelingStateCO *Fordeling, int PeriodeSlut, QChar Opdeling);
    // After a lost answer: whether the server holds the new standard column of the division, which then takes it.
    bool analyseFordelingGemt(TAnalyseFordelingStateCO *Fordeling, QChar Opdeling);
    // Sent only when stored; then deleted on the client.
    void deleteAnalyseFordeling(TAnalyseFordelingStateCO *Fordeling, QChar Opdeling);
    TKOVObjectList *listAnalyseEnhedsType();

    // Income disposition, the statement's VAT picture and its preview: the in object's value goes out with
    // an empty out value. OutState receives a new reference to the live client object of the answer (the
    // same object reloaded when it is live under that id, never the one passed in, which stays the
    // caller's); the in object reloads from the value it sent. An answer whose out value has no id fails
    // the call. A failure leaves the variables as they were.
    // InState too receives a new reference (to the same object); failures reach the caller unchanged.
    void behandlIndkomstDisponering(
        TIndkomstDisponeringInparamStateCO *&InState, TIndkomstDisponeringOutStateCO *&OutState);
    // Reads that re-raise; while the program closes OutState stays as it was.
    void behandlOpgoerelseMoms(TOpgoerelseMomsInStateCO *InState, TOpgoerelseMomsOutStateCO *&OutState);
    void behandlPreview(TPreviewInStateCO *InState, TPreviewOutStateCO *&OutState);
    // The server's test of the tax calculation for the input Param; failures reach the caller unchanged.
    void HentTestSkatteberegning(const QString &Param, QString &Resultat);
    // The trade information (an XML document) of the district's properties FraEjendomsnr to TilEjendomsnr
    // for the period (yyyymmdd); failures reach the caller unchanged.
    void hentFagoplysninger(
        int Kredsnr, int SystemNummer, int FraDato, int TilDato, int FraEjendomsnr, int TilEjendomsnr, QString &Tekst);
    // Marks the statement of the period as open in a picture (IBrug) or no longer.
    void markerOpgoerelseIBrug(int SystemNummer, bool IBrug, TKOVDate *FraDato, TKOVDate *TilDato);
    // A preview line and remark saved under the preview's order number (bestillingsnummer of its answer).
    void savePreviewLinie(TPreviewLinieStateCO *Linie, int SystemNummer, int Kredsnr, int Bestillingsnummer);
    void saveBemPreview(int Kredsnr, int SystemNummer, int Bestillingsnummer, TPreviewBemerkningStateCO *Bemerkning);
    // After a lost answer: whether the preview of the picture sub-type in the edition, read anew, shows the new
    // remark Bemerkning, one of its place, name, text, text number and choice that is none of Kendte (the remarks
    // the screen shows), which Bemerkning then takes.
    bool bemPreviewGemt(int Kredsnr, int SystemNummer, const QString &BilledUndertype, QChar Udgave,
        TPreviewBemerkningStateCO *Bemerkning, const TKOVObjectList *Kendte);
    // The server answers the remark as it is after the delete: without id it is deleted on the client, with
    // one it stays and reloads.
    void deleteBemPreview(int Kredsnr, int SystemNummer, int Bestillingsnummer, TPreviewBemerkningStateCO *Bemerkning);

protected:
    ~TOpgoerelseBillederFacadeCO() override;

private:
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub &Stub();

    std::unique_ptr<opgoerelsebilleder::TOpgoerelseBillederFacadeStub> FStub;
};
