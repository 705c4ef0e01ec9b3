#pragma once

// The client's one way to the budget server facade. Every budget screen asks the system object for it
// (BudgetFacade) and passes the property's system number with each call.
//
// Shared rules of the methods:
// - Each method calls the server operation of its name once. Lists belong to the caller (one reference per
//   element); an object handed back carries one reference for the caller; a value without id gives null.
// - Reads: a server refusal raises EKOVSaveException, a lost connection EReconnected or ENoConnection, and
//   while the program closes a read gives an empty list, null, 0 or false.
// - Saves take the object's pending edits first (SaveObject), send its value and take the answer into it,
//   re-keyed under the answer's id. A failed save raises EKOVSaveException with its error on the object.
// - Deletes send an object only when it was stored, then delete the client object; a failure keeps it.
// - A TMultiError output is set only when the server reported invalid states (the caller sets it to null
//   first); questions are severity 1, errors 0.

#include <memory>

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/TabtSvar.h"

namespace budget {
class BudgetFacade;
class TKommasepareretRapportSoegeParamState;
} // namespace budget

class TAfskrivningSpecifikationLinieStateCO;
class TAfskrivningVariableStateCO;
class TAlternativStateCO;
class TBudgetBemerkningStateCO;
class TBudget5SupLinierStateCO;
class TBudgetDetailKtoKoblStateCO;
class TBudgetDefLinieIntervalStateCO;
class TBudgetDefLinieStateCO;
class TBudgetKonteringStateCO;
class TBudgetKopiStateCO;
class TBudgetKopiTilAndenEjendomStateCO;
class TBudgetKopiVersionStateCO;
class TBudgetKtoKoblParamStateCO;
class TBudgetMaanedsfordelingModKontoStateCO;
class TBudgetMaanedsfordelingSaldoStateCO;
class TBudgetMaanedsfordelingStateCO;
class TBudgetMasterKtoKoblStateCO;
class TBemerkningDialogueStateCO;
class TBudgetSupLinieStateCO;
class TDialogueUdskriftStateCO;
class TEnhedsKalkuleEjendomStateCO;
class TEnhedsKalkuleLandStateCO;
class TEnhedsKalkuleStateCO;
class TIndlaesKalkuleEjendomStamdataStateCO;
class TKOVDate;
class TKontoStateCO;
class TKolonneOpsaetningStateCO;
class TKonteringKontoIntervalStateCO;
class TEgenkapitalLinieStateCO;
class TKolonneOpstillingStateCO;
class TBalanceKontrolLinieStateCO;
class TEnhedsKalkuleLinieStateCO;
class TResultatBudgetLinieStateCO;
class TResultatKontrolLinieStateCO;
class TResultatRaabalanceLinieStateCO;
class TBalanceRaabalanceLinieStateCO;
class TBalanceLinieStateCO;
class TBudgetVersionStateCO;
class TKOVObjectList;
class TKalkuleKopiStateCO;
class TKalkuledefinitionKontoIntervalStateCO;
class TKalkuledefinitionStateCO;
class TKalkuledefinitionslinieStateCO;
class TMultiError;
class TProduktStateCO;
class TBudgetOpgaveStateCO;
class TBestilKoerselStateCO;
class TBasisoplysningSoegeParamStateCO;
class TBudgetSOAParamStateCO;
class TStamdataBasisoplStateCO;
class TUdskriftsBestilStateCO;
class TUdskriftsParamStateCO;
class TXMLByteArrayStateCO;
class TValgmulighedStateCO;

class TBudgetFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TBudgetFacadeCO, TQ27CorbaFacade)

public:
    TBudgetFacadeCO();

    void CreateNew() override;
    // From another budget facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Calculation definitions, their lines and account intervals.
    TKOVObjectList *listKalkuleDefinition();
    TKOVObjectList *listKalkuleDefinitionPaaDato(int Dato);
    TKalkuledefinitionStateCO *saveKalkuleDefinition(TKalkuledefinitionStateCO *Obj, const QString &KopiFraId);
    // The ids of the definitions beginning on the first day of Obj, read as its save begins.
    QSet<QString> kalkuleDefinitionerFoer(const TKalkuledefinitionStateCO *Obj);
    // After a lost answer: whether the server holds the new definition Obj, one of none of the ids Foer
    // (kalkuleDefinitionerFoer), which then takes it.
    bool kalkuleDefinitionGemt(TKalkuledefinitionStateCO *Obj, const QSet<QString> &Foer);
    void deleteKalkuleDefinitionPaaDato(int Dato);
    void deleteKalkuleDefinitioner(const QStringList &Ids);
    TKOVObjectList *listKalkulelinieKopiState(
        const QString &KalkuledefinitionId, const QString &KalkulelinieId, int Dato);
    TKOVObjectList *listKalkuleKopiState(const QString &KalkuledefinitionId, int KopiType);
    TKOVObjectList *listKalkuleLinier(const QString &KalkuledefinitionId);
    TKalkuledefinitionslinieStateCO *saveKalkuleLinie(
        const QString &KalkuledefinitionId, TKalkuledefinitionslinieStateCO *Obj);
    // After a lost answer: whether the definition holds the new line Obj, which then takes it.
    bool kalkuleLinieGemt(const QString &KalkuledefinitionId, TKalkuledefinitionslinieStateCO *Obj);
    void deleteKalkuleLinie(TKalkuledefinitionslinieStateCO *Obj);
    // Reloads the one line from the server.
    TKalkuledefinitionslinieStateCO *listKalkuleLinie(TKalkuledefinitionslinieStateCO *Obj);
    TKOVObjectList *listKalkuleKontoIntervaller(const QString &KalkuledefinitionId, const QString &KalkulelinieId);
    TKalkuledefinitionKontoIntervalStateCO *saveKalkuleKontoInterval(
        TKalkuledefinitionKontoIntervalStateCO *Obj, const QString &KalkuledefinitionId, const QString &KalkulelinieId);
    // After a lost answer: whether the line holds the new interval Obj, an interval of its accounts that is not
    // among Kendte (the intervals the screen had read), which Obj then takes.
    bool kalkuleKontoIntervalGemt(TKalkuledefinitionKontoIntervalStateCO *Obj, const QString &KalkuledefinitionId,
        const QString &KalkulelinieId, const TKOVObjectList *Kendte);
    void deleteKalkuleKontoInterval(TKalkuledefinitionKontoIntervalStateCO *Obj);
    // Copy counts; 0 after a failure swallowed while the program closes.
    int kopierKalkuler(TKalkuleKopiStateCO *Fra, TKalkuleKopiStateCO *Til);
    int kopierKalkuleLinier(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Til);
    int checkForOverlap(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Til);
    // Copies the chosen definitions (TKalkuledefinitionStateCO each) by Til; one copy order per definition,
    // carrying its id and period, is sent.
    int kopierUdvalgteKalkuler(const TKOVObjectList *Definitioner, TKalkuleKopiStateCO *Til);
    // Before a copy of definitions: the newest of the definitions of its target Til's first day.
    TabtSvar::TFoerGemning kalkulerFoerKopi(TKalkuleKopiStateCO *Til);
    // After a lost answer: whether the server holds copies of Til's first day stored after Foer, and how many (Antal),
    // of the definitions copied: Udvalgte (TKalkuledefinitionStateCO each) where given, else every one of Fra's
    // first day.
    bool kalkulerKopieret(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Udvalgte, TKalkuleKopiStateCO *Til,
        const TabtSvar::TFoerGemning &Foer, int &Antal);
    void opretKalkuleKopiBestillingDefault();
    // After a lost answer: whether a copy order waits to be run.
    bool kalkuleKopiBestillingGemt();
    TBestilKoerselStateCO *listSenesteKalkuleKopiBestillingEjUdfort();
    TBestilKoerselStateCO *listSenesteKalkuleKopiBestillingUdfort();
    void annullereSenesteKalkuleKopiBestilling();
    void saveKalkuleKommentar(const QString &KalkuledefinitionId, const QString &Kommentar);
    void saveEjendomKalkuleKommentar(const QString &Id, const QString &Kommentar);
    TKOVObjectList *listKalkuleDefinitionSimpel();
    bool findesEjendomsKalkulePaaBudgetopgave(int SystemNummer, int AlternativNr, int FraDato, int TilDato);

    // Unit calculations of a definition, of the nation-wide catalogue and of the property. Linier and
    // Kriterier receive the answer's lines and criteria as first read; with MedKriterier the criteria are
    // sent instead. The calculation is null without id.
    TEnhedsKalkuleStateCO *listEnhedsKalkule(TKOVObjectList *&Linier, const TKOVDate *PeriodeFra,
        const TKOVDate *PeriodeTil, const QString &KalkuledefinitionId, TKOVObjectList *&Kriterier, bool AlleLinier);
    TEnhedsKalkuleStateCO *listEnhedsKalkuleMedKriterier(TKOVObjectList *&Linier, const TKOVDate *PeriodeFra,
        const TKOVDate *PeriodeTil, const QString &KalkuledefinitionId, const TKOVObjectList *Kriterier,
        bool AlleLinier);
    TEnhedsKalkuleLandStateCO *listEnhedsKalkuleLand(int SystemNummer, int ProduktionsgrensNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TKOVObjectList *&Linier, TKOVObjectList *&Kriterier,
        bool AlleLinier, int AlternativNr);
    TEnhedsKalkuleLandStateCO *listEnhedsKalkuleLandMedKriterier(int SystemNummer, int ProduktionsgrensNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TKOVObjectList *&Linier,
        const TKOVObjectList *Kriterier, bool AlleLinier, int AlternativNr);
    // Copies a catalogue calculation to the property; null after a failure swallowed while closing.
    TEnhedsKalkuleEjendomStateCO *overfoerEnhedsKalkuleLandTilEjendom(int SystemNummer, int AlternativNr, int StedNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TEnhedsKalkuleLandStateCO *LandsKalkule,
        const TKOVObjectList *Kriterier, bool Overskriv);
    TEnhedsKalkuleEjendomStateCO *listEnhedsKalkuleEjendom(int SystemNummer, int AlternativNr, int ProduktionsgrensNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TKOVObjectList *&Linier, bool AlleLinier);
    // Saves one line; Linier receives the changed lines.
    TEnhedsKalkuleEjendomStateCO *saveEnhedsKalkuleEjendom(int SystemNummer, int VersionNr, int AlternativNr,
        int StedNr, int ProduktionsgrensNr, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil,
        TEnhedsKalkuleLinieStateCO *Linie, TKOVObjectList *&Linier, bool AlleLinier);
    // The production branches (TProduktionsgrenStateCO) with a property calculation, and those of them in use.
    TKOVObjectList *listEjdProduktionsgreneMedEjendomskalkule(
        int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);
    TKOVObjectList *listEjdAnvendteProduktionsgreneMedEjendomskalkule(
        int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);

    // Basis information, the XML export of the definitions and the hand-over to the specialist modules.
    TKOVObjectList *listEmneGrupper(int Vaerdi);
    TKOVObjectList *listBasisOplysninger(TBasisoplysningSoegeParamStateCO *SoegeParam);
    // The import log; Stamdata takes the answer's folders and environment, also with an empty log.
    TKOVObjectList *listIndlaesBasisoplysningerLog(TStamdataBasisoplStateCO *Stamdata);
    // The comma-separated report of kind RapportType (1 or 2); Rapport receives its bytes.
    void hentKommasepareretRapport(int RapportType,
        const std::shared_ptr<budget::TKommasepareretRapportSoegeParamState> &SoegeParam, QByteArray &Rapport);
    // The four parts of the export, each null without id.
    void danKalkuledefinitionXML(TXMLByteArrayStateCO *&Xml1, TXMLByteArrayStateCO *&Xml2, TXMLByteArrayStateCO *&Xml3,
        TXMLByteArrayStateCO *&Xml4);
    void overfoerXMLTilFaggrene(TBudgetSOAParamStateCO *Param);

    // The calculations the specialist modules delivered for a property (TSOAFagmodulStateCO each, listed as
    // first read) and its master data; Stamdata is null without one.
    void hentEjendomsKalkulerTilIndlaesning(int SystemNummer, int KredsNummer, const QString &BudgetOpgaveId,
        TIndlaesKalkuleEjendomStamdataStateCO *&Stamdata, TKOVObjectList *&Fagmoduler);
    // Takes the chosen deliveries into the budget task; the deliveries as they then stand, Fejl the errors.
    TKOVObjectList *importerEjendomsKalkuler(int SystemNummer, int AlternativNr, const QString &BudgetOpgaveId,
        const TKOVObjectList *Fagmoduler, TMultiError *&Fejl, int AktuelBudgetVersionNr);
    // Deletes the deliveries on the server (by area and time of receipt), then on the client, the last
    // first; a failure keeps them all.
    void sletEjendomsKalkuleBundter(int SystemNummer, const QString &BudgetOpgaveId, TKOVObjectList *Fagmoduler);

    // Products.
    TKOVObjectList *listProdukter();
    TProduktStateCO *saveProdukt(TProduktStateCO *Obj);
    // After a lost answer: whether the server holds the new product Obj, which then takes it.
    bool produktGemt(TProduktStateCO *Obj);
    void deleteProdukt(TProduktStateCO *Obj);

    // Budget-definition versions.
    TKOVObjectList *listBudgetVersioner();
    TBudgetVersionStateCO *saveBudgetVersion(TBudgetVersionStateCO *Obj);
    // After a lost answer: whether the server holds the new version Obj, which then takes it.
    bool budgetVersionGemt(TBudgetVersionStateCO *Obj);
    void deleteBudgetVersion(TBudgetVersionStateCO *Obj);
    TKOVObjectList *listBudgetkontoSammenhaengVersioner();

    // Options of the supplementary lines.
    TKOVObjectList *listValgmuligheder();
    TValgmulighedStateCO *saveValgmulighed(TValgmulighedStateCO *Obj, const QString &Id);
    // After a lost answer: whether the server holds the new value Obj, which then takes it.
    bool valgmulighedGemt(TValgmulighedStateCO *Obj);
    void deleteValgmulighed(TValgmulighedStateCO *Obj);

    // Alternatives and budget tasks.
    TKOVObjectList *listAlternativ(int SystemNummer);
    TAlternativStateCO *saveAlternativ(TAlternativStateCO *Obj, int SystemNummer);
    // After a lost answer: whether the property holds the new alternative Obj, which then takes it.
    bool alternativGemt(TAlternativStateCO *Obj, int SystemNummer);
    void deleteAlternativ(const QString &Id);
    // The tasks of the current budget version, read from the system object at the call.
    void listBudgetOpgaver(int SystemNummer, TKOVObjectList *&Opgaver, bool Alle);
    TBudgetOpgaveStateCO *hentBudgetOpgave(int SystemNummer, const QString &Id);
    TKOVObjectList *listRegnskabOpgaver(int SystemNummer, int OpgType);
    bool findesBudgetOpgaver(int SystemNummer);
    // Copy the (expected) status at year end into a budget task. Balancelinier may be null (no lines).
    // Fejl and Advarsler receive the two lists of refusals the server answers with, as questions.
    void kopierStatusUltimoTilBudgetopgave(int SystemNummer, int AlternativNr, int StedNr, int UltimoRegnskab,
        int PrimoBudget, bool SummerAnlaegsaktiver, const TKOVObjectList *BalanceLinier, TMultiError *&Fejl,
        TMultiError *&Advarsler, int AktuelBudgetVersionNr);
    void kopierForventetStatusUltimoTilBudgetopgave(int SystemNummer, int AlternativNr, int StedNr, int UltimoRegnskab,
        int PrimoBudget, bool SummerAnlaegsaktiver, const TKOVObjectList *BalanceLinier, TMultiError *&Fejl,
        TMultiError *&Advarsler, int AktuelBudgetVersionNr);

    // Distribution codes: one code or all (-1), those of one task kind, those the month lines use.
    TKOVObjectList *listMaanedsFordelinger(int FordelingsKode, int EjerKode);
    TKOVObjectList *listBudgetMaanedsFordelinger(int OpgType);
    TKOVObjectList *listAktuelMaanedsFordelinger(const TKOVObjectList *Linier);
    // The operating credit of the budget screen's columns (in the current budget version, read at the
    // call) and of the follow-up's task; TDriftskreditStateCO each.
    TKOVObjectList *listDriftskreditForAktiveOpgaver(int SystemNummer);
    TKOVObjectList *listDriftskreditForAktivKontrolOpgave(int SystemNummer);
    // A line's distribution in the current budget version (read at the call). Saldi, ModKonti and, with
    // GenopbygLinier, Linier give back the lists they held, with their objects, and receive the answer's;
    // without GenopbygLinier Linier stays as it was. Konto and ModKonto give back the objects they held and
    // receive the answer's accounts (null for none).
    TBudgetMaanedsfordelingStateCO *listMaanedsfordeling(int SystemNummer, int KontoGrund, int KontoSpec,
        TKolonneOpstillingStateCO *Kolonne, int Modul, TKOVObjectList *&Linier, bool EksternOpstilling,
        TKOVObjectList *&Saldi, TKOVObjectList *&ModKonti, int ModKontoGrund, int ModKontoSpec, bool KasseOmsaetning,
        bool Opfoelgning, TKontoStateCO *&Konto, TKontoStateCO *&ModKonto, int KontoKilde, bool GenopbygLinier);

    // Monthly distribution of a line. The month lines (Linier) and month balances (Saldi) are sent and
    // receive the lists of the answer's values; where such a list holds as many objects as values, each
    // object takes its value. The counter accounts (ModKonti) are sent and take the answer's values
    // under the same rule, in their own list. The lists held before stay the caller's. The result is the
    // distribution the answer holds (null without id).
    TBudgetMaanedsfordelingStateCO *fordelMaanedsfordeling(int PostType, int FordelingsKode, int Metode, double Kvantum,
        double Pris, double Beloeb, TKOVObjectList *&Linier, TBudgetMaanedsfordelingStateCO *Fordeling,
        bool EksternOpstilling, TKOVObjectList *&Saldi);
    TBudgetMaanedsfordelingStateCO *opdaterMaanedsfordeling(TKOVObjectList *&Linier,
        TBudgetMaanedsfordelingStateCO *Fordeling, bool EksternOpstilling, TKOVObjectList *&Saldi,
        TKOVObjectList *ModKonti, int KontoGrund, int KontoSpec);
    TBudgetMaanedsfordelingStateCO *saveMaanedsfordeling(int SystemNummer, int KontoGrund, int KontoSpec,
        TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *&Linier, TBudgetMaanedsfordelingStateCO *Fordeling,
        bool EksternOpstilling, TKOVObjectList *&Saldi, TKOVObjectList *ModKonti, int ModKontoGrund, int ModKontoSpec,
        int KontoKilde, int AktuelBudgetVersionNr);
    void fordelModkonti(
        TBudgetMaanedsfordelingModKontoStateCO *ModKonto, TKOVObjectList *&Linier, TKOVObjectList *&Saldi);
    void saveMaanedsfordelingSaldo(int SystemNummer, int KontoGrund, int KontoSpec, int Kode,
        TKolonneOpstillingStateCO *Kolonne, TBudgetMaanedsfordelingSaldoStateCO *Saldo, int AktuelBudgetVersionNr);
    void deleteMaanedsfordelingsKorrektion(int SystemNummer, int KontoGrund, int KontoSpec,
        TKolonneOpstillingStateCO *Kolonne, const QString &MaanedTekst, bool Saldo, int PostType, int ModKontoGrund,
        int ModKontoSpec);
    void deleteMaanedsfordelingStatus(
        int SystemNummer, int KontoGrund, int KontoSpec, TKolonneOpstillingStateCO *Kolonne);

    // The asset register of a balance account. The list read gives back the objects the three variables
    // held and sets them to the answer's (null without id); Spoergsmaal receives the questions.
    TKOVObjectList *listAfskrivningSpecifikation(int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund,
        int KontoSpec, int AktuelBudgetVersionNr, int Modul, TAfskrivningSpecifikationLinieStateCO *&Linie1,
        TAfskrivningSpecifikationLinieStateCO *&Linie2, TAfskrivningVariableStateCO *&Variable,
        TMultiError *&Spoergsmaal);
    void saveAfskrivningVariable(int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund, int KontoSpec,
        int AktuelBudgetVersionNr, TMultiError *&Spoergsmaal, bool Bekraeftet, TAfskrivningVariableStateCO *Variable);
    void beregnSolgtAndel(
        int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr);
    void saveAfskrivningSpecifikationer(int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund,
        int KontoSpec, int AktuelBudgetVersionNr, const TKOVObjectList *Linier, TMultiError *&Spoergsmaal,
        bool Bekraeftet);
    void sletKorrektionPrimo(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
        TAfskrivningSpecifikationLinieStateCO *Linie, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr);
    void sletKorrektionEfterpostering(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
        TAfskrivningSpecifikationLinieStateCO *Linie, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr);
    void sletStoppedeFelter(int SystemNummer, TKolonneOpstillingStateCO *Kolonne, int KontoGrund, int KontoSpec,
        bool SletRestlevetid, bool SletErhvervsandel, bool SletErhvervstype, bool SletScrapKostpris,
        bool SletScrapOpskrivning, bool SletInvesteringAktiv, int AktuelBudgetVersionNr);
    void sletKorrektionSolgtAndelOgScrapVardiMaaned(int SystemNummer, TKolonneOpstillingStateCO *Kolonne,
        int KontoGrund, int KontoSpec, TAfskrivningSpecifikationLinieStateCO *Linie, int AktuelBudgetVersionNr);

    // Remarks of a budget printout.
    void sletBudgetBemerkning(int SystemNummer, int BstNr, const QString &BudgetOpgaveId,
        const QString &KolonneOpsaetningId, int Afsnit, int Ekstra1, int Ekstra2, TMultiError *&Fejl);
    TBudgetBemerkningStateCO *hentBudgetBemerkning(int SystemNummer, int BstNr, const QString &BudgetOpgaveId,
        const QString &KolonneOpsaetningId, int Afsnit, int Ekstra1, int Ekstra2);
    void saveBudgetBemerkning(TBudgetBemerkningStateCO *Bemerkning);
    // The remark as a document, written to the document editor's remark file; null without id.
    TBemerkningDialogueStateCO *listBudgetBemBinaerDialogue(int SystemNummer, int BstNr, const QString &BudgetOpgaveId,
        const QString &KolonneOpsaetningId, int Afsnit, int Ekstra1, int Ekstra2, bool Laast);

    // Printout orders of the current budget version. Valg and Kolonner give back the lists they held and
    // receive the answer's; Fejl receives the server's invalid states as errors.
    TKOVObjectList *listUdskriftsBestil(
        int SystemNummer, int BstNr, TKOVObjectList *&Valg, TKOVObjectList *&Kolonner, TMultiError *&Fejl);
    // Saves an order with its choices (TUdskriftsBestilValgStateCO) for Kolonne; the saved order, Fejl the
    // errors. A done save gives back the caller's reference to Bestilling and to Kolonne and frees Valg
    // with its objects (Valg is then null); the answer's choices refresh those alive.
    TUdskriftsBestilStateCO *saveUdskriftsBestil(int SystemNummer, TUdskriftsBestilStateCO *Bestilling,
        TKOVObjectList *&Valg, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne);
    // After a lost answer: the new edition Bestilling as the server holds it (the caller's), null when it holds
    // none or Bestilling is a stored edition saved under its own name.
    TUdskriftsBestilStateCO *udskriftsBestilGemt(int SystemNummer, const TUdskriftsBestilStateCO *Bestilling);
    // The printout of an order with its choices; null without id.
    TDialogueUdskriftStateCO *udskrivBudgetUdskrift(
        TUdskriftsParamStateCO *Param, TUdskriftsBestilStateCO *Bestilling, const TKOVObjectList *Valg);

    // Budget postings, account links and their account intervals.
    TKOVObjectList *listKonteringKontoIntervaller(const QString &BudgetKonteringId);
    TKonteringKontoIntervalStateCO *saveKonteringKontoInterval(
        TKonteringKontoIntervalStateCO *Obj, const QString &BudgetKonteringId);
    // After a lost answer: whether the link holds the new interval Obj, an interval of its accounts that is not
    // among Kendte (the intervals the screen had read), which Obj then takes.
    bool konteringKontoIntervalGemt(
        TKonteringKontoIntervalStateCO *Obj, const QString &BudgetKonteringId, const TKOVObjectList *Kendte);
    void deleteKonteringKontoInterval(TKonteringKontoIntervalStateCO *Obj);
    void deleteBudgetKonteringVerion(int VersionNr);
    TKOVObjectList *listBudgetMasterKtoKobl(TBudgetKtoKoblParamStateCO *Param);
    TBudgetMasterKtoKoblStateCO *saveBudgetMasterKtoKobl(
        TBudgetKtoKoblParamStateCO *Param, TBudgetMasterKtoKoblStateCO *Obj);
    TBudgetDetailKtoKoblStateCO *saveBudgetDetailKtoKobl(
        TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Obj, int AktuelBudgetVersionNr);
    // After a lost answer: whether the property's links of the main account of Param hold the new link Obj, one of
    // its account and start that is not among Kendte (the links the screen had read), which Obj then takes.
    bool budgetDetailKtoKoblGemt(
        TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Obj, const TKOVObjectList *Kendte);
    void deleteBudgetDetailKtoKobl(TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Obj);
    void overfoerBudgetDetailKtoKobl(
        TBudgetKtoKoblParamStateCO *Param, TMultiError *&Spoergsmaal, int AktuelBudgetVersionNr);
    TKOVObjectList *listBudgetKonteringer(int VersionNr);
    // Reloads the one posting from the server.
    void listBudgetKontering(TBudgetKonteringStateCO *Obj);
    TBudgetKonteringStateCO *saveBudgetKontering(TBudgetKonteringStateCO *Obj);
    // After a lost answer: whether the server holds the new link Obj, which then takes it.
    bool budgetKonteringGemt(TBudgetKonteringStateCO *Obj);
    void deleteBudgetKontering(TBudgetKonteringStateCO *Obj);
    void kopierBudgetKontoSammenhaengVersioner(
        TBudgetKopiVersionStateCO *Fra, TBudgetKopiVersionStateCO *Til, bool Bekraeftet, TMultiError *&Spoergsmaal);
    TKOVObjectList *listKonteringIntervaller(
        int SystemNummer, int KontoGrund, int KontoSpec, int AktuelBudgetVersionNr);
    void markerKontoAnvendtHvisIndenforBudgetdefinition(
        int SystemNummer, const QString &OmraadeKode, int AktuelBudgetVersionNr, int KontoNr);
    // Version numbers; a failure other than a refusal reconnects.
    void listBudgetKonteringerVersioner(QList<int> &Versioner);
    void listBudgetVersionNumre(QList<int> &Versioner);

    // Budget definitions: panes, lines and supplementary lines.
    TKOVObjectList *listBudgetDefRuder();
    TKOVObjectList *listBudgetDefRuderTilBilledKode(int BilledKode);
    TKOVObjectList *listDefRuderOnBilledOmraade(int BilledOmraade);
    // Linier and Intervaller receive the pane's lines and their intervals.
    void listBudgetDefLinier(
        const QString &RudeId, int AktuelBudgetVersionNr, TKOVObjectList *&Linier, TKOVObjectList *&Intervaller);
    TBudgetDefLinieStateCO *saveBudgetDefLinie(
        const QString &RudeId, int AktuelBudgetVersionNr, TBudgetDefLinieStateCO *Obj);
    // After a lost answer: whether the pane and version hold the new line Obj, one of its number that is not among
    // Kendte (the lines the screen had read), which then takes it; Intervaller, given, then receives the stored
    // line's intervals.
    bool budgetDefLinieGemt(const QString &RudeId, int AktuelBudgetVersionNr, TBudgetDefLinieStateCO *Obj,
        const TKOVObjectList *Kendte, TKOVObjectList **Intervaller = nullptr);
    void deleteBudgetDefLinie(const QString &RudeId, const QString &LinieId);
    void deleteVersionBudgetDefLinier(const QString &RudeId, int VersionNr);
    TKOVObjectList *listBudgetSupTilRude(const QString &RudeId, int AktuelBudgetVersionNr, int SystemNummer,
        int AlternativNr, int StedNr, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, int Niveau);
    TBudgetSupLinieStateCO *saveBudgetSup(int SystemNummer, int Niveau, TBudgetSupLinieStateCO *Obj);
    // The line as it stands after the delete; an answer without one deletes the client object.
    TBudgetSupLinieStateCO *deleteBudgetSup(int SystemNummer, int Niveau, TBudgetSupLinieStateCO *Obj);
    TKOVObjectList *listBudget5SupLinier(const QString &RudeId, int SystemNummer, int AktuelBudgetVersionNr);
    TKOVObjectList *listBudgetSupLinier(const QString &RudeId, int SystemNummer, int AktuelBudgetVersionNr, int Modul);
    TBudget5SupLinierStateCO *saveBudget5SupLinier(
        const QString &RudeId, int SystemNummer, TBudget5SupLinierStateCO *Obj);
    TBudget5SupLinierStateCO *deleteBudget5SupLinier(
        const QString &RudeId, int SystemNummer, TBudget5SupLinierStateCO *Obj);

    // Budget tasks (continued) and column set-ups.
    // The tasks after the save, the first taken into Obj; Spoergsmaal receives the questions.
    TKOVObjectList *saveBudgetOpgave(
        int SystemNummer, int VersionNr, TBudgetOpgaveStateCO *Obj, bool Bekraeftet, TMultiError *&Spoergsmaal);
    // After a lost answer: the new task Obj as the server holds it (matched by kind, alternative, site,
    // headings and first day), which Obj then takes; null when it is not there or Obj was stored already
    // (the repeat of a stored task stores nothing twice).
    TKOVObjectList *budgetOpgaveGemt(int SystemNummer, TBudgetOpgaveStateCO *Obj);
    // The tasks after the delete.
    TKOVObjectList *deleteBudgetOpgave(int SystemNummer, int AktuelBudgetVersionNr, const QString &Id);
    void budgetKontrolBeregning(int SystemNummer, bool InternOpstilling, bool KasseOmsaetning);
    TBudgetOpgaveStateCO *hentAktuelKontrolBudgetOpgave(int SystemNummer);
    TKOVObjectList *listKolonneOpstillingTilKolonneOpsaetning(
        int SystemNummer, int KolonneOpsType, const QString &KolonneOpsaetningId);
    bool kolonneOpsaetningIndeholderLaastBudgetOpgave(int SystemNummer, const QString &KolonneOpsaetningId);
    void deleteKolonneOpsaetning(int SystemNummer, const QString &KolonneOpsaetningId);
    // The set-ups of the current budget version, read from the system object at the call.
    TKOVObjectList *listKolonneOpsaetning(int SystemNummer, int KolonneOpsType);
    TKolonneOpsaetningStateCO *hentAktuelleKolonneOpsaetning(int SystemNummer, int KolonneOpsType);
    void danBudgetOpgaverSomFindesIRegnskabet(int SystemNummer, bool Bekraeftet, TMultiError *&Spoergsmaal);
    bool visBudgetKontrolForventet(int SystemNummer);
    bool visBudgetKontrolRealiseret(int SystemNummer);
    void listBudgetKopiOpgaver(int SystemNummer, TKOVObjectList *&Opgaver);
    void deleteBudgetKopiTilAndenEjendom(int SystemNummer);
    TBudgetKopiTilAndenEjendomStateCO *hentBudgetKopiOpgave(int SystemNummer);
    bool findesBudgetKopiOpgave(int SystemNummer);
    void aktiverAutomatiskBeregning(int SystemNummer, int AktuelBudgetVersionNr, int Modul, TMultiError *&Fejl,
        bool Flag1, bool InternResultat, bool KasseOmsaetning, bool Flag4);
    void inaktiverAutomatiskBeregning(int SystemNummer);
    bool isAutomatiskBeregningAktiveret(int SystemNummer);

    // Copies of tasks. A refusal goes onto Til, the copy made; Spoergsmaal receives the questions.
    void kopierBudgetOpgave(int SystemNummer, int AktuelBudgetVersionNr, TBudgetKopiStateCO *Fra,
        TBudgetKopiStateCO *Til, bool Samtykke, TMultiError *&Spoergsmaal);
    void kopierBudgetAndenEjendom(int FraSystemNummer, int SystemNummer, int AktuelBudgetVersionNr,
        const TKOVObjectList *Kopier, bool Samtykke, TMultiError *&Spoergsmaal);
    // After a lost answer: whether the property holds the task of one of the copies Kopier that is none of
    // the tasks it had before (their ids Foer).
    bool budgetAndenEjendomGemt(int SystemNummer, const TKOVObjectList *Kopier, const QStringList &Foer);
    void kopierBudgetOpgaveFremITiden(int SystemNummer, int AktuelBudgetVersionNr, TBudgetKopiStateCO *Fra,
        TBudgetKopiStateCO *Til, bool Samtykke, TMultiError *&Spoergsmaal);
    void kopierAlternativOgSted(int SystemNummer, int AktuelBudgetVersionNr, TBudgetKopiStateCO *Fra,
        TBudgetKopiStateCO *Til, bool AlleBudgetter, bool Samtykke, TMultiError *&Spoergsmaal);
    void kopierBudgetOpgaveForventetResultat(int SystemNummer, int AktuelBudgetVersionNr, TBudgetKopiStateCO *Fra,
        TBudgetKopiStateCO *Til, bool BudgetBemaerkninger, bool ForventetResultat, bool SummerAnlaegsaktiver,
        bool Samtykke, TMultiError *&Spoergsmaal);
    void saveBudgetKopiTilAndenEjendom(TBudgetKopiTilAndenEjendomStateCO *Kopi);
    // Copies registrations into a task; the three question lists in the server's order.
    void kopierRegistreringTilBudgetopgave(int SystemNummer, int AlternativNr, int StedNr, int BudgetPeriodeFra,
        int BudgetPeriodeTil, int KopieringFra, int KopieringTil, TMultiError *&Fejl, TMultiError *&Advarsler,
        TMultiError *&Spoergsmaal, bool Bekraeftet, int AktuelBudgetVersionNr);
    void kopierOgIndsaetKontokoblingerMasterKontoVis(int KopiSystemNummer, int IndsaetSystemNummer,
        int KopiAlternativNr, int KopiStedNr, int KopiBudgetPeriodeFra, int KopiBudgetPeriodeTil, int KopiKontoGrund,
        int KopiKontoSpec, int IndsaetAlternativNr, int IndsaetStedNr, int IndsaetBudgetPeriodeFra,
        int IndsaetBudgetPeriodeTil, int IndsaetKontoGrund, int IndsaetKontoSpec, bool Bekraeftet, TMultiError *&Fejl,
        int AktuelBudgetVersionNr);
    void saveBudgetOpfolgningTimeStampTilDato(int SystemNummer, const QString &Id, TMultiError *&Spoergsmaal,
        bool Bekraeftet, bool FoersteForsoeg, TMultiError *&Fejl, int AktuelBudgetVersionNr);
    // Whether the follow-up has a current task; NyTilDato and OpgaveId receive the server's.
    bool findesAktuelKontrolBudgetOpgave(int SystemNummer, int &NyTilDato, QString &OpgaveId, TMultiError *&Fejl,
        bool InternOpstilling, bool KasseOmsaetning, int AktuelBudgetVersionNr);
    void saveKolonneOpsaetningMedOpstilling(int SystemNummer, TMultiError *&Spoergsmaal, bool Bekraeftet,
        int KolonneOpsType, TKolonneOpsaetningStateCO *Opsaetning, const TKOVObjectList *Kolonner,
        int AktuelBudgetVersionNr);
    // The set-up is sent; the server's answer is not taken into it.
    void saveKolonneOpsaetning(int SystemNummer, int KolonneOpsType, TKolonneOpsaetningStateCO *Opsaetning);
    // The ids of the kind's set-ups, read as the save of a new one begins.
    QSet<QString> kolonneOpsaetningerFoer(int SystemNummer, int KolonneOpsType);
    // After a lost answer: whether the server holds the new set-up Opsaetning, known by its name, one of none of the
    // ids Foer (kolonneOpsaetningerFoer), which then takes it.
    bool kolonneOpsaetningGemt(
        int SystemNummer, int KolonneOpsType, TKolonneOpsaetningStateCO *Opsaetning, const QSet<QString> &Foer);

    // Definition lines with their intervals and the copy of versions.
    // Intervaller receives the line's intervals.
    TBudgetDefLinieStateCO *saveBudgetDefLinieUpdateInterval(
        const QString &RudeId, int AktuelBudgetVersionNr, TBudgetDefLinieStateCO *Obj, TKOVObjectList *&Intervaller);
    // Saves Interval; Linie gives back the line it held and receives the line of the answer.
    TBudgetDefLinieIntervalStateCO *saveBudgetDefLinieIntv(const QString &RudeObjektId, const QString &LinieId,
        TBudgetDefLinieIntervalStateCO *Interval, TBudgetDefLinieStateCO *&Linie);
    // After a lost answer: whether the line LinieId of the pane and version holds the new interval Interval, one of
    // its kind and range that is not among Kendte (the intervals the screen had read), which Interval then takes.
    bool budgetDefLinieIntvGemt(const QString &RudeId, int AktuelBudgetVersionNr, const QString &LinieId,
        TBudgetDefLinieIntervalStateCO *Interval, const TKOVObjectList *Kendte);
    TBudgetDefLinieStateCO *deleteBudgetDefLinieIntv(
        const QString &RudeId, TBudgetDefLinieStateCO *Linie, const QString &IntervalId);
    // The answer's first copy value goes into Fra, the second into Til; a refusal onto Til.
    void kopierBudgetVersion(
        TBudgetKopiVersionStateCO *Fra, TBudgetKopiVersionStateCO *Til, bool Bekraeftet, TMultiError *&Spoergsmaal);
    // The detail links; Master receives the master link of the answer, Fejl the errors.
    TKOVObjectList *listBudgetDetailKtoKobl(
        TBudgetKtoKoblParamStateCO *Param, TBudgetMasterKtoKoblStateCO *&Master, TMultiError *&Fejl);

    // The budget entry screen's tabs. Each list sets Kolonner (up to five columns), Linier and, when the
    // server reported any, Fejl. The flags: used lines only, overview, cash turnover, internal set-up;
    // Opsaetning the configuration text ("BRUG_CONFIG").
    void listResultatBudget(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret);
    void listInvesteringFinans(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret);
    void listBalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier,
        TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning, bool InternOpstilling,
        const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret);
    void listEgenkapital(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret);
    // A typed line: with questions only Spoergsmaal is set (ask, then save again with Bekraeftet);
    // otherwise Linier receives the recalculated lines and Fejl the errors, when there are any.
    void saveResultatBudgetLinie(int SystemNummer, int AktuelBudgetVersionNr, TResultatBudgetLinieStateCO *Linie,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal);
    void saveInvesteringFinansLinie(int SystemNummer, int AktuelBudgetVersionNr, TResultatBudgetLinieStateCO *Linie,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal);
    void saveBalanceLinie(int SystemNummer, int AktuelBudgetVersionNr, TBalanceLinieStateCO *Linie,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal);
    // Deletes the line's corrections in one column.
    void deleteResultatBudgetLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
        TResultatBudgetLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool Alle,
        bool InternOpstilling);
    // The production tab: columns, lines and errors as the other tabs.
    void listProduktionsBudget(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool AlleLinier);
    void saveProduktionsOmfang(int SystemNummer, int AlternativNr, int StedNr, const TKOVDate *PeriodeFra,
        const TKOVDate *PeriodeTil, int ProduktionsgrensNr, int ReferenceNr, double Omfang);
    void saveDBKorrektion(int SystemNummer, int AktuelBudgetVersionNr, int AlternativNr, int StedNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, int ProduktionsgrensNr, double Db);
    void deleteAlleDBKorrektioner(int SystemNummer, int AlternativNr, int ProduktionsgrensNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);
    void deleteProdOmfangKorrektioner(int SystemNummer, int AlternativNr, int ProduktionsgrensNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, int ReferenceNr, int StedNr);
    void deleteKalkuleDB(int SystemNummer, int AlternativNr, int StedNr, const TKOVDate *PeriodeFra,
        const TKOVDate *PeriodeTil, int ProduktionsgrensNr, int ReferenceNr, bool Bekraeftet, bool Underliggende,
        TMultiError *&Spoergsmaal);

    // The raw trial balance's tabs, as the budget's.
    void initRaabalance(
        int SystemNummer, TMultiError *&Fejl, bool InternOpstilling, bool KasseOmsaetning, int AktuelBudgetVersionNr);
    void resetVirksomhedsform(int SystemNummer);
    void listResultatRaabalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool FuldBeregning, bool MedSum);
    void listInvesteringFinansRaabalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool FuldBeregning, bool MedSum);
    void listBalanceRaabalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool FuldBeregning, bool MedSum);
    void saveResultatRaabalanceLinie(int SystemNummer, int AktuelBudgetVersionNr,
        TResultatRaabalanceLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte,
        bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet,
        TMultiError *&Spoergsmaal);
    void saveInvesteringFinansRaabalanceLinie(int SystemNummer, int AktuelBudgetVersionNr,
        TResultatRaabalanceLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte,
        bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet,
        TMultiError *&Spoergsmaal);
    void saveBalanceRaabalanceLinie(int SystemNummer, int AktuelBudgetVersionNr, TBalanceRaabalanceLinieStateCO *Linie,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
        bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal);

    // Corrections and copies of the balance; PostType a posting type of the server.
    void deleteBalanceLinieKorrektioner(int SystemNummer, TBalanceLinieStateCO *Linie,
        TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl, int PostType);
    void kopierBalanceUltimoTilPrimo(
        int SystemNummer, int AktuelBudgetVersionNr, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl);
    void kopierBalanceUdvalgteUltimoTilPrimo(int SystemNummer, int AktuelBudgetVersionNr,
        TKolonneOpstillingStateCO *Kolonne, const TKOVObjectList *Linier, bool Bekraeftet, TMultiError *&Spoergsmaal,
        TMultiError *&Fejl);
    TKOVObjectList *listAfstemInternGrupper(int AktuelBudgetVersionNr);
    // The internal reconciliation: Linier is sent and receives the answer's lines, each object taking the
    // value of its place when the counts match; Kolonner and SumLinier receive theirs, Fejl the errors.
    void listAfstemIntern(int SystemNummer, int AktuelBudgetVersionNr, int Dialog, int Gruppe, bool Alle,
        TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TKOVObjectList *&SumLinier, TMultiError *&Fejl,
        bool MedSum);
    // A reconciliation line's save: with questions only Spoergsmaal is set; otherwise Linier and SumLinier
    // as in listAfstemIntern, Fejl the errors.
    void saveAfstemInternLinie(int SystemNummer, int AktuelBudgetVersionNr, int Dialog, TKOVObjectList *&Linier,
        TKOVObjectList *&SumLinier, int Gruppe, bool Alle, TResultatBudgetLinieStateCO *Linie, TMultiError *&Fejl,
        bool Bekraeftet, TMultiError *&Spoergsmaal);
    // Pastes copied lines (TKopiOgIndsaetStateCO); Fejl and Advarsler receive the server's two lists.
    void kopierOgIndsaetResultatBudget(int SystemNummer, int AktuelBudgetVersionNr, const TKOVObjectList *Liste,
        TMultiError *&Fejl, TMultiError *&Advarsler, bool Bekraeftet, const QString &Opstilling,
        bool IsKontokoblingKopi);
    void kopierOgIndsaetFinansieringBudget(int SystemNummer, int AktuelBudgetVersionNr, const TKOVObjectList *Liste,
        TMultiError *&Fejl, TMultiError *&Advarsler, bool Bekraeftet, const QString &Opstilling,
        bool IsKontokoblingKopi);
    void genberegnKontrolRuderMedSupplerende(
        int SystemNummer, int AktuelBudgetVersionNr, bool VisIntern, bool KasseOmsaetning);
    void genberegnRaabalanceRuderMedSupplerende(int SystemNummer, int AktuelBudgetVersionNr, bool VisAnvendte,
        bool VisOversigt, bool KasseOmsaetning, bool VisIntern);
    // The follow-up's tabs: columns, lines and errors as the budget's. The flags: used lines only, cash
    // turnover, internal set-up, expected result, realised figures, accounts.
    void listResultatKontrol(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
        bool VisForventetResultat, bool VisRealiseret, bool VisRegnskab, const QString &Opsaetning, bool FoersteKald,
        bool FuldBeregning);
    void listInvesteringFinansKontrol(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
        bool VisForventetResultat, bool VisRealiseret, bool VisRegnskab, const QString &Opsaetning, bool FoersteKald,
        bool FuldBeregning);
    void listBalanceKontrol(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
        bool VisForventetResultat, bool VisRealiseret, bool VisRegnskab, const QString &Opsaetning, bool FoersteKald,
        bool FuldBeregning);
    void saveResultatKontrolLinie(int SystemNummer, int AktuelBudgetVersionNr, TResultatKontrolLinieStateCO *Linie,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
        bool Bekraeftet, TMultiError *&Spoergsmaal);
    void saveInvesteringFinansKontrolLinie(int SystemNummer, int AktuelBudgetVersionNr,
        TResultatKontrolLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte,
        bool KasseOmsaetning, bool InternOpstilling, bool Bekraeftet, TMultiError *&Spoergsmaal);
    void saveBalanceKontrolLinie(int SystemNummer, int AktuelBudgetVersionNr, TBalanceKontrolLinieStateCO *Linie,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
        bool Bekraeftet, TMultiError *&Spoergsmaal);
    void deleteResultatKontrolLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
        TResultatKontrolLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne,
        bool KasseOmsaetning, bool InternOpstilling);
    void deleteResultatRaabalanceLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
        TResultatRaabalanceLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool Anvendte,
        bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning);
    void deleteInvesteringFinansRaabalanceLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
        TResultatRaabalanceLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool Anvendte,
        bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning);
    // The column goes after the error list, as the server takes them.
    void deleteBalanceKontrolLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
        TBalanceKontrolLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl, int PostType);
    void deleteBalanceRaabalanceLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
        TBalanceRaabalanceLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl, int PostType,
        bool Anvendte, bool Oversigt, bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning);
    void deleteUdvalgteKorrektionerType(
        int SystemNummer, TResultatBudgetLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl);
    // The control screen's list between two dates.
    void listResultatControl(int SystemNummer, int AktuelBudgetVersionNr, const TKOVDate *PeriodeFra,
        const TKOVDate *PeriodeTil, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl,
        bool Anvendte, bool Afvigelser, bool InternOpstilling, bool Resultat, const QString &Opsaetning);
    // The quantity/price effect lines of one line; Fejl receives the errors.
    void listMaengdePrisVirkning(int SystemNummer, int AktuelBudgetVersionNr, const QString &LinieId,
        TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool KasseOmsaetning, bool InternOpstilling,
        const QString &Opsaetning);
    void deleteUdvalgteKorrektioner(int SystemNummer, int AlternativNr, int ProduktionsgrensNr,
        const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TEnhedsKalkuleLinieStateCO *Linie, bool Bekraeftet,
        TMultiError *&Spoergsmaal);
    void setPrimoFraRealiseret(int SystemNummer, int StedNr, int BudgetPeriodeFra, int BudgetOpfolgPeriodeTil);
    void setPrimoFraUltimoRegnskab(int SystemNummer, int StedNr, int BudgetPeriodeFra, int BudgetOpfolgPeriodeTil);
    void genberegnRuderMedSupplerende(int SystemNummer, int AktuelBudgetVersionNr, bool VisAnvendte, bool VisOversigt,
        bool KasseOmsaetning, bool VisIntern, bool Beregn);

    // Sends the order's id, stored or not; the client object stays.
    void deleteUdskriftsBestil(TUdskriftsBestilStateCO *Bestilling, const QString &Niveau);

protected:
    ~TBudgetFacadeCO() override;

private:
    budget::BudgetFacade &Stub();

    std::unique_ptr<budget::BudgetFacade> FStub;
};
