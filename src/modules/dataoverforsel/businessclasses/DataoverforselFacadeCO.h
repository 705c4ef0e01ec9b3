#pragma once

// The client's way to the data-transfer facade: one method per server operation the client calls, named
// as the operation. Lists come back as new lists of client objects the caller releases (empty, never
// null); single objects with one reference for the caller, null for none. A refusal raises
// EKOVSaveException, a lost connection EReconnected (the caller repeats once) or ENoConnection; while the
// program closes every method returns an empty result. The server's business objections come back in the
// caller's TMultiError (or TPosteringError) out arguments, set only when there are any.

#include <memory>

#include <QList>
#include <QString>

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_decl.h"
#include "modules/main/Q27CorbaFacade.h"

class TGruppeStateCO;
class THjelpeVaretekstStateCO;
class TKOVDate;
class TKOVObjectList;
class TKOVTime;
class TKonteringsreglStateCO;
class TKredsPostkasseStateCO;
class TKundesegmentKonteringStateCO;
class TKundesegmentStateCO;
class TLaanRegelStateCO;
class TLaanTilKontoStateCO;
class TLandsVaretekstIndividuelStateCO;
class TLeveranceStatusStateCO;
class TLeverandoerStateCO;
class TLeveringsfrekevensStateCO;
class TBilagskonteringRegelStateCO;
class TBrugerRettighedForSamtykkeStateCO;
class TMachinelearningKontoStateCO;
class TMellemregningKontoStateCO;
class TMultiError;
class TPosteringError;
class TStatusOverblikStateCO;
class TTilladelseStateCO;
class TUdskDataoverfoerselFakturaStateCO;
class TVaredeltekstDialogStateCO;
class TVaredeltekstStateCO;
class TVareTilGruppeStateCO;
class TVaretekstDropStateCO;
class TVaretekstIndividuelStateCO;
class TVaretekstKontokoblingStateCO;
class TVaretekstMomsStateCO;
class TVirksomhedsTilladelseStateCO;

namespace dataoverforsel {
class TDataoverforselFacadeStub;
}

class TDataoverforselFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TDataoverforselFacadeCO, TQ27CorbaFacade)

public:
    TDataoverforselFacadeCO();

    void CreateNew() override;
    // From another data-transfer facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Consents of a property (TTilladelseStateCO): as giver of data and as receiver.
    TKOVObjectList *listTilladelserAfgiver(int SysNr);
    TKOVObjectList *listTilladelserModtager(int SysNr);
    // The consent, and the spouse's with it; the server's objections in Fejl. Neither reloads the consent.
    void gemTilladelser(TTilladelseStateCO *Tilladelse, TMultiError *&Fejl);
    void gemTilladelserAgtefalle(TTilladelseStateCO *Tilladelse, TMultiError *&Fejl);
    bool skalDerOprettesTilladelseForAgtefalle(TTilladelseStateCO *Tilladelse);
    TBrugerRettighedForSamtykkeStateCO *hentBrugersRettighedForSamtykke(int SysNr);
    void gemVirksomhedstilladelse(TVirksomhedsTilladelseStateCO *Virksomhed, bool Bekraeftet);
    // Companies (TVirksomhedsTilladelseStateCO).
    TKOVObjectList *listVirksomhederModtager();
    TKOVObjectList *listVirksomhederAfgiver();
    TKOVObjectList *listAktiveVirksomheder();
    TKOVObjectList *listVirksomheder();
    TVirksomhedsTilladelseStateCO *findVirksomhedTilladelse(const QString &VirkId);
    TVirksomhedsTilladelseStateCO *findVirksomhedSamtykke(int ProjNr, int Virknr);
    // The system number of the property that holds a consent of the project and company for the CVR or
    // SE number at Dato (yyyymmdd), 0 or less when none.
    int hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(int Cvr, int Dato, int ProjNr, int Virknr);
    // Consents of properties by the search fields (TEjendomFuldmagterStateCO).
    TKOVObjectList *listEjendomFuldmagter(
        int Retning, int KredsNr, int EjendomNr, const QString &VirkId, qint64 DetailNr, int Suspenderet);

    // Consent statistics; AntalIAlt receives the district's total.
    TKOVObjectList *listAntalFuldmagterForEnKredsFordelPaVirksomheder(int KredsNr, qint64 &AntalIAlt);
    TKOVObjectList *listAntalFuldmagterFordeltPaAlleKredse(TVirksomhedsTilladelseStateCO *Virksomhed);
    TKOVObjectList *listAktiveEjendommeFordeltPaaKredse();
    // The status overview's rows (TStatusOverblikStateCO) and its two header objects, null when missing.
    TKOVObjectList *listStatusOverblik(int Visning, const TKOVDate *DatoFra, const TKOVDate *DatoTil,
        const QString &Afgiver, const QString &FakturaNr, int Sortering, TStatusOverblikStateCO *&Overskrift1,
        TStatusOverblikStateCO *&Overskrift2);

    // A company's deliveries of a day (TLeveranceStatusStateCO) with the counts of statuses 1 to 4 and the
    // time the consents were last fetched.
    TKOVObjectList *listLeveranceStatusVirksomhedDag(int Visning, int MaksLinier, const QString &VirkId,
        const TKOVDate *Dag, int &Antal1, int &Antal2, int &Antal3, int &Antal4, TKOVDate *HentetDato,
        TKOVTime *HentetKlok);
    TKOVObjectList *listLeveranceFejllistePaaStatus(const QString &LeveranceId);
    // A list (TLeveringsfrekevensStateCO), though a company has at most one.
    TKOVObjectList *findLeveringsfrekevens(const QString &VirkId);
    // Sent as it stands; the server answers nothing, so the object is not reloaded.
    void gemLeveringsfrekevens(TLeveringsfrekevensStateCO *Frekvens);
    // The server's answer refreshes the live delivery of its id, which comes back with one more reference.
    TLeveranceStatusStateCO *skiftStatusForLeveranceStatus(TLeveranceStatusStateCO *Status);
    void gemLeveranceStatus(TLeveranceStatusStateCO *Status);
    // Deleted on the server, then on the client.
    void sletLeverance(TLeveranceStatusStateCO *Status, const QString &VirkId);
    // The delivery as XML; empty after a failure handled while closing.
    QString hentLeveranceSomXML(const QString &LeveranceId);
    TKOVObjectList *listDataoverforselMeddelelse(int SystemNummer, int DatoFra, int DatoTil, TMultiError *&Fejl);

    // Goods texts, part texts, links to groups, groups, help texts.
    TKOVObjectList *listMangledeVaretekster();
    TVaredeltekstDialogStateCO *listVaredeltekster(
        const QString &Varetekst, const QString &KoebSalgFilter, const QString &Varedeltekst);
    void gemVaredeltekster(TVaredeltekstStateCO *Deltekst);
    void sletVaredeltekster(TVaredeltekstStateCO *Deltekst);
    // The server takes the group search flag before the main group.
    TKOVObjectList *findAlleVareTilGruppeSomIndeholderVareTekst(const QString &Varetekst, dataoverforsel::KSKode Kode,
        int Hovedgruppe, bool PaaGruppe, int Undergruppe, const QString &CvrLeverandor);
    void gemVareTilGruppe(TVareTilGruppeStateCO *Kobling, bool PaaGruppe);
    // After a lost answer: whether the server holds the new link or group, which then takes the stored one.
    bool vareTilGruppeGemt(TVareTilGruppeStateCO *Kobling, bool PaaGruppe);
    void sletVirksomhedskoblingForVare(TVareTilGruppeStateCO *Kobling);
    TKOVObjectList *findAlleVirksomhederSomAnvenderVaretekst(const QString &Varetekst);
    TKOVObjectList *listGrupper(bool PaaGruppe, bool VisAlle, int Hovedgruppe, int Undergruppe,
        const QString &CvrLeverandor, const QString &GruppeTekst, int KontoGrund, int KontoSpec, int KredsNr,
        int SystemNummer);
    void gemGruppe(TGruppeStateCO *Gruppe);
    bool gruppeGemt(TGruppeStateCO *Gruppe);
    // Saves the group with its delete mark, then deletes it on the client; a failure clears the mark.
    void sletGruppe(TGruppeStateCO *Gruppe);
    TKOVObjectList *listHjaelpeVaretekster(int SystemNummer);
    // Deleted on the server when it was stored there, and on the client in any case.
    void sletHjaelpeVaretekst(THjelpeVaretekstStateCO *Tekst);

    // Posting rules (TKonteringsreglStateCO).
    TKOVObjectList *listKonteringsreglerForOverforselsplan(const QString &GruppeId, int KredsNr, int SystemNummer);
    TKOVObjectList *listIndividuelKonteringsregler(int SystemNummer, const QString &Varetekst, int ReferenceNr);
    TKOVObjectList *listKonteringsregler(int SystemNummer, const QString &Varetekst);
    void gemKonteringsregl(bool Individuel, TKonteringsreglStateCO *Regel);
    // Only a property's own rule is deleted; any other returns without a call.
    void sletIndividuelKonteringsregl(TKonteringsreglStateCO *Regel);
    QString hentOvfPlanTekst(int OverforselsplanNr);

    // Loans of a level (KredsNr and SystemNummer -1 where the level has none).
    TKOVObjectList *listLaanRegelGruppe(const QString &IsinKode);
    TKOVObjectList *listLaanRegler(int KredsNr, int SystemNummer);
    // The rule's account lines by kind (TLaanTilKontoStateCO); the three lists are overwritten.
    void listLaanTilKonto(int KredsNr, int SystemNummer, TLaanRegelStateCO *Regel, TKOVObjectList *&Omsaetning,
        TKOVObjectList *&Status, TKOVObjectList *&Efterpostering);
    void gemLaanRegel(int KredsNr, int SystemNummer, TLaanRegelStateCO *Regel);
    // After a lost answer: whether the server holds the loan Regel as it was sent, which then takes it.
    bool laanRegelGemt(int KredsNr, int SystemNummer, TLaanRegelStateCO *Regel);
    // Saves the line and replaces the three lists (their objects released) by the server's.
    void gemLaanTilKonto(int KredsNr, int SystemNummer, TLaanTilKontoStateCO *Linie, TLaanRegelStateCO *Regel,
        TKOVObjectList *&Omsaetning, TKOVObjectList *&Status, TKOVObjectList *&Efterpostering);
    // The five code lists: interest types, currencies, repayment principles, business or private, owners.
    void listLaanOpsaetning(TKOVObjectList *&Forrent, TKOVObjectList *&Valuta, TKOVObjectList *&Princip,
        TKOVObjectList *&VirkPriv, TKOVObjectList *&Ejer);
    void sletLaan(TLaanRegelStateCO *Regel);

    // A delivered invoice's head and lines, by delivery or by the keys of its cash-book posting.
    void hentUdskDataFaktura(
        const QString &LeveranceId, TKOVObjectList *&Linier, TUdskDataoverfoerselFakturaStateCO *&Faktura);
    void hentUdskDataFakturaFraKassereg(int SystemNummer, const QString &Idfelt1, const TKOVDate *PosteringsDato,
        int BilagPostering, int Idfelt2, TKOVObjectList *&Linier, TUdskDataoverfoerselFakturaStateCO *&Faktura);

    // Customer segments (TKundesegmentStateCO) and their postings (TKundesegmentKonteringStateCO).
    TKOVObjectList *listKundesegmenterMedType(QChar SegmentType);
    TKOVObjectList *listAlleKundesegmenter();
    TKOVObjectList *listValgteKundesegmenter(int SystemNummer);
    TKOVObjectList *listKundeSegmenterOgKontering(int GenerelKontogrund, int GenerelKontospec, int SegmentKontogrund,
        int SegmentKontospec, const TKOVObjectList *Kundesegmenter);
    // The object, refreshed from the stored value; null after a failure handled while closing.
    TKundesegmentKonteringStateCO *saveKundesegmentKontering(TKundesegmentKonteringStateCO *Kontering);
    TKundesegmentStateCO *saveKundesegment(TKundesegmentStateCO *Segment);
    // After a lost answer: whether the server holds the new segment, one of its name, type and figures (and number,
    // where one was typed) that is none of Kendte (the segments the screen read before), which Segment then takes.
    bool kundesegmentGemt(TKundesegmentStateCO *Segment, const TKOVObjectList *Kendte);
    // Deleted on the server only: the caller releases the object.
    void deleteKundesegmentKontering(TKundesegmentKonteringStateCO *Kontering);
    void deleteKundesegment(TKundesegmentStateCO *Segment);
    TMachinelearningKontoStateCO *findMachineLearningKontoOnPredId(const QString &PredictionId, TMultiError *&Fejl);

    // The district mailboxes, a new list of TKredsPostkasseStateCO the caller releases. Any failure
    // reconnects: EReconnected or ENoConnection; an empty list while the program is closing.
    TKOVObjectList *ListKredsPostkasser();
    // A stored mailbox's changes, a new mailbox's creation and a mailbox's deletion on the server. The
    // server's objections come back in Fejl (the caller's), null when it had none; the object is neither
    // refreshed nor deleted on the client. Failures as for ListKredsPostkasser.
    void GemKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl);
    void SletKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl);
    void OpretKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl);
    // The server's invalid states as one error list the caller owns.
    static TPosteringError *lavPosteringError(
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);

    // The rules of automatic posting. A list or find hands the server's objections out in Fejl and
    // reconnects after any other failure. A save answers the rule, reloaded from the stored value unless
    // the server asked questions (Spoergsmaal, to be confirmed before the save is repeated), with its
    // objections in Fejl; null after a failure. A delete hands the server's questions out and leaves the
    // object to the caller. A find answers the id of the rule found, empty for none.
    TKOVObjectList *listVaretekstMoms(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoMomsLand,
        const QString &TekstType, const QString &VirkId, const QString &Leverandorcvr, bool FraHovedmenu,
        TMultiError *&Fejl);
    TKOVObjectList *listVaretekstIndividuel(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoGrund,
        int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, int SystemNummer,
        TMultiError *&Fejl);
    TKOVObjectList *listVaretekstIndividuelPeriode(const QString &VareTekst, dataoverforsel::KSKode Kode,
        int KontoGrund, int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId,
        int SystemNummer, int DatoFra, int DatoTil, TMultiError *&Fejl);
    TKOVObjectList *listVaretekstIndividuelLand(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoGrund,
        int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl);
    TKOVObjectList *listVaretekstKontokobling(const QString &VareTekst, dataoverforsel::KSKode Kode,
        const QString &TekstType, const QString &VirkId, TMultiError *&Fejl);
    TKOVObjectList *listVaretekstDrop(
        const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &VirkId, TMultiError *&Fejl);
    TKOVObjectList *listLeverandoer(const QString &Navn, int Bilagsnr, int Cvr, TMultiError *&Fejl);
    // Udvalg is not sent: the server always gets 1 there.
    TKOVObjectList *listMellemregningKonto(
        int KredsNr, int SystemNummer, int Bilagsnr, int Cvr, int Udvalg, TMultiError *&Fejl);
    // Any failure raises as a read's does; no objections come with it.
    TKOVObjectList *listBilagskonteringRegler(int SystemNummer, const QString &Tekst, const QString &VirkId,
        int CvrNummer, int KontoGrund, int KontoSpec, int Sted, int Prodgren);

    TVaretekstMomsStateCO *saveVaretekstMoms(
        TVaretekstMomsStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstIndividuelStateCO *saveVaretekstIndividuelUdenMoms(
        TVaretekstIndividuelStateCO *Regel, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstIndividuelStateCO *saveVaretekstIndividuelMedMoms(
        TVaretekstIndividuelStateCO *Regel, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TLandsVaretekstIndividuelStateCO *saveVaretekstIndividuelLand(
        TLandsVaretekstIndividuelStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstKontokoblingStateCO *saveVaretekstKontokobling(
        TVaretekstKontokoblingStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TVaretekstDropStateCO *saveVaretekstDrop(
        TVaretekstDropStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TLeverandoerStateCO *saveLeverandoer(
        TLeverandoerStateCO *Leverandoer, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TMellemregningKontoStateCO *saveMellemregningKonto(
        TMellemregningKontoStateCO *Konto, TMultiError *&Spoergsmaal, TMultiError *&Fejl);
    TBilagskonteringRegelStateCO *saveBilagskonteringRegel(
        TBilagskonteringRegelStateCO *Regel, TMultiError *&Spoergsmaal);
    // After a lost answer: whether the server holds the new rule (supplier, clearing account), the one of its key
    // that holds every field sent and that this program held no object of as the save began, which it then takes.
    bool varetekstMomsGemt(TVaretekstMomsStateCO *Regel);
    bool varetekstIndividuelGemt(TVaretekstIndividuelStateCO *Regel);
    bool varetekstIndividuelLandGemt(TLandsVaretekstIndividuelStateCO *Regel);
    bool varetekstKontokoblingGemt(TVaretekstKontokoblingStateCO *Regel);
    bool varetekstDropGemt(TVaretekstDropStateCO *Regel);
    bool leverandoerGemt(TLeverandoerStateCO *Leverandoer);
    bool mellemregningKontoGemt(TMellemregningKontoStateCO *Konto);
    bool bilagskonteringRegelGemt(TBilagskonteringRegelStateCO *Regel);

    void deleteVaretekstMoms(TVaretekstMomsStateCO *Regel, TMultiError *&Spoergsmaal);
    void deleteVaretekstIndividuel(TVaretekstIndividuelStateCO *Regel, TMultiError *&Spoergsmaal);
    void deleteVaretekstIndividuelLand(TLandsVaretekstIndividuelStateCO *Regel, TMultiError *&Spoergsmaal);
    void deleteVaretekstKontokobling(TVaretekstKontokoblingStateCO *Regel, TMultiError *&Spoergsmaal);
    void deleteVaretekstDrop(TVaretekstDropStateCO *Regel, TMultiError *&Spoergsmaal);
    void deleteLeverandoer(TLeverandoerStateCO *Leverandoer, TMultiError *&Spoergsmaal);
    void deleteMellemregningKonto(TMellemregningKontoStateCO *Konto, TMultiError *&Spoergsmaal);
    void deleteBilagskonteringRegel(TBilagskonteringRegelStateCO *Regel, TMultiError *&Spoergsmaal);

    QString findVaretekstMoms(const QString &VareTekst, dataoverforsel::KSKode Kode, int KontoMomsLand,
        const QString &TekstType, const QString &VirkId, int Leverandorcvr, TMultiError *&Fejl);
    QString findVaretekstIndividuel(int SystemNummer, const QString &VareTekst, dataoverforsel::KSKode Kode,
        const QString &TekstType, const QString &VirkId, TMultiError *&Fejl);
    QString findVaretekstIndividuelLand(const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &TekstType,
        const QString &VirkId, TMultiError *&Fejl);
    QString findVaretekstKontokobling(const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &TekstType,
        const QString &VirkId, TMultiError *&Fejl);
    QString findVaretekstDrop(
        const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &VirkId, TMultiError *&Fejl);
    QString findLeverandoer(int Bilagsnr, int Cvr, TMultiError *&Fejl);
    // The server hands out no objections here: Fejl is never set.
    QString findBilagskonteringRegel(
        int SystemNummer, const QString &Tekst, const QString &VirkId, int CvrNummer, TMultiError *&Fejl);
    // Reloads the rule by its id (even when objections come with it); null after a failure.
    TVaretekstIndividuelStateCO *findVaretekstIndividuelOnId(TVaretekstIndividuelStateCO *Regel, TMultiError *&Fejl);
    bool landsVaretekstIndividelExists(
        const QString &TekstPostering, int Idfelt2, const QString &PredictionId, TMultiError *&Fejl);

protected:
    ~TDataoverforselFacadeCO() override;

private:
    dataoverforsel::TDataoverforselFacadeStub &Stub();
    template<class TOperation>
    void PostkasseKald(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl, TOperation Operation);

    std::unique_ptr<dataoverforsel::TDataoverforselFacadeStub> FStub;
};
