/*
 * Decides what the client may do when a server call gets no answer: repeat it, read back what the
 * server holds, or say that the change may have been stored. A constant sorted table gives each
 * listed changing operation a rule, and the lookups and the questions about repeating build on it.
 * The rest is state per thread: the last lost call, the lost call of a save, running counts, and
 * the start of the outermost save. A failure is noted first and asked about afterwards on the same
 * thread, and taking a noted call also clears it.
 */
#include "modules/main/TabtSvar.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "controls/Q27ErrorList.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"

namespace TabtSvar {
namespace {

using enum TRegel;
using enum TArt;

// Each changing operation of the server that the client calls, and how its lost answer is settled. A save
// or deletion whose repeat could store twice, and a step whose repeat the state it reached refuses, is not
// repeated on its own: where its screen reads back what the server holds, the rule says how; everywhere else
// the user is told (KanIkkeAfgoeres).
constexpr TOperation kOperationer[] = {
    {"BankdataFacade", "gemBankdataKontoTekst", MatchIListe, Opretter},
    {"BankdataFacade", "gemBankdataKontoTekster", MatchIListe, Opretter},
    {"BankdataFacade", "gemBankdataSammenhaeng", MatchIListe, Opretter},
    {"BankdataFacade", "kopierBankdataKontoTeksterTilAndenEjendom", KanIkkeAfgoeres, Opretter},
    {"BankdataFacade", "kopierKontorelationer", KanIkkeAfgoeres, Opretter},
    {"BankdataFacade", "overfoerIndlaesDataZipped", KanIkkeAfgoeres, Opretter},
    {"BankdataFacade", "saveImportfilter", MatchIListe, Opretter},
    {"BankdataFacade", "saveKontorelation", MatchIListe, Opretter},
    {"BankdataFacade", "saveKontorelationerListe", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BankdataFacade", "saveOpsaetIndlaesData", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BankdataFacade", "sletBankdataKontoTekst", KanIkkeAfgoeres, Sletter},
    {"BankdataFacade", "sletBankdataSammenhaeng", KanIkkeAfgoeres, Sletter},
    {"BankdataFacade", "sletImportfilter", KanIkkeAfgoeres, Sletter},
    {"BankdataFacade", "sletKontorelation", KanIkkeAfgoeres, Sletter},
    {"BankdataFacade", "sletOpsaetIndlaesData", KanIkkeAfgoeres, Sletter},
    {"Bemerkninger2Facade", "deleteBemOversigt", KanIkkeAfgoeres, Sletter},
    {"Bemerkninger2Facade", "deleteLandsBemerkningerKopi", KanIkkeAfgoeres, Sletter},
    {"Bemerkninger2Facade", "kopier", KanIkkeAfgoeres, Opretter},
    {"Bemerkninger2Facade", "saveBemOversigt", MatchIListe, Opretter},
    {"Bemerkninger2Facade", "saveLandsBemerkningerKopi", MatchIListe, Opretter},
    {"BemerkningerFacade", "deleteBemOversigt", KanIkkeAfgoeres, Sletter},
    {"BemerkningerFacade", "deleteLandsBemerkningerKopi", KanIkkeAfgoeres, Sletter},
    {"BemerkningerFacade", "kopier", KanIkkeAfgoeres, Opretter},
    {"BemerkningerFacade", "saveBemOversigt", MatchIListe, Opretter},
    {"BemerkningerFacade", "saveBemerkningerIdent", MatchIListe, Opretter},
    {"BemerkningerFacade", "saveLandsBemerkningerKopi", MatchIListe, Opretter},
    {"BemerkningerFacade", "sletBemerkningerIdent", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "acceptRegnskabVirkdk", LaesTilbage, SkifterTilstand},
    {"BestillingsModulFacade", "bestilKoersel", MatchIListe, Sender},
    {"BestillingsModulFacade", "deleteAfsnit", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "deleteBestillingsnummerLand", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "deleteNote", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "deleteSamlebestillingsnummer", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "deleteTekstSumLinieLand", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "deleteUdgavenavn", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "gemOverfoertRegnskab", Gentag, AendrerVedNoegle},
    {"BestillingsModulFacade", "hentKontrolOplysningerFraSkat", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BestillingsModulFacade", "nulstilStatusPaaKoersler", Gentag, Laaser},
    {"BestillingsModulFacade", "opdaterValgtUdskrift", Gentag, Beregner},
    {"BestillingsModulFacade", "overfoerBestillinger", KanIkkeAfgoeres, Sender},
    {"BestillingsModulFacade", "overfoerTilUBX", KanIkkeAfgoeres, Opretter},
    {"BestillingsModulFacade", "saveAfsnit", MatchIListe, Opretter},
    {"BestillingsModulFacade", "saveBestillingsnummerLand", KanIkkeAfgoeres, Opretter},
    {"BestillingsModulFacade", "saveKoerselsType", MatchIListe, Opretter},
    {"BestillingsModulFacade", "saveNote", MatchIListe, Opretter},
    {"BestillingsModulFacade", "saveRegnskab", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BestillingsModulFacade", "saveSamlebestillingsnummer", MatchIListe, Opretter},
    {"BestillingsModulFacade", "saveTekstSumLinieEjendom", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BestillingsModulFacade", "saveTekstSumLinieKreds", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BestillingsModulFacade", "saveTekstSumLinieLand", MatchIListe, Opretter},
    {"BestillingsModulFacade", "saveUdgavenavn", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BestillingsModulFacade", "sletKoerselBestilling", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "sletKoerselsType", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "sletValgtUdskrift", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "sletValgteUdskrifter", KanIkkeAfgoeres, Sletter},
    {"BestillingsModulFacade", "startBestillinger", KanIkkeAfgoeres, Sender},
    {"BestillingsModulFacade", "startEksternBestilling", KanIkkeAfgoeres, Sender},
    {"BestillingsModulFacade", "startLandmandBestillinger", KanIkkeAfgoeres, Sender},
    {"BudgetFacade", "aktiverAutomatiskBeregning", Gentag, Laaser},
    {"BudgetFacade", "annullereSenesteKalkuleKopiBestilling", KanIkkeAfgoeres, SkifterTilstand},
    {"BudgetFacade", "beregnSolgtAndel", Gentag, Beregner},
    {"BudgetFacade", "danBudgetOpgaverSomFindesIRegnskabet", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "deleteAlleDBKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteAlternativ", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBalanceKontrolLinieKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBalanceLinieKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBalanceRaabalanceLinieKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudget5SupLinier", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetDefLinie", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetDefLinieIntv", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetDetailKtoKobl", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetKontering", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetKonteringVerion", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetKopiTilAndenEjendom", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetOpgave", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetSup", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteBudgetVersion", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteInvesteringFinansRaabalanceLinieKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteKalkuleDB", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteKalkuleDefinitionPaaDato", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteKalkuleDefinitioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteKalkuleKontoInterval", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteKalkuleLinie", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteKolonneOpsaetning", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteKonteringKontoInterval", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteMaanedsfordelingStatus", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteMaanedsfordelingsKorrektion", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteProdOmfangKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteProdukt", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteResultatBudgetLinieKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteResultatKontrolLinieKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteResultatRaabalanceLinieKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteUdskriftsBestil", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteUdvalgteKorrektioner", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteUdvalgteKorrektionerType", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteValgmulighed", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "deleteVersionBudgetDefLinier", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "genberegnRuderMedSupplerende", Gentag, Beregner},
    {"BudgetFacade", "importerEjendomsKalkuler", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "inaktiverAutomatiskBeregning", Gentag, Laaser},
    {"BudgetFacade", "initRaabalance", KanIkkeAfgoeres, Beregner},
    {"BudgetFacade", "kopierAlternativOgSted", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierBalanceUdvalgteUltimoTilPrimo", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierBalanceUltimoTilPrimo", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierBudgetAndenEjendom", MatchIListe, Opretter},
    {"BudgetFacade", "kopierBudgetKontoSammenhaengVersioner", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierBudgetOpgave", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierBudgetOpgaveForventetResultat", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierBudgetOpgaveFremITiden", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierBudgetVersion", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierForventetStatusUltimoTilBudgetopgave", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierKalkuleLinier", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierKalkuler", MatchIListe, Opretter},
    {"BudgetFacade", "kopierOgIndsaetFinansieringBudget", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierOgIndsaetKontokoblingerMasterKontoVis", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierOgIndsaetResultatBudget", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierRegistreringTilBudgetopgave", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierStatusUltimoTilBudgetopgave", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "kopierUdvalgteKalkuler", MatchIListe, Opretter},
    {"BudgetFacade", "markerKontoAnvendtHvisIndenforBudgetdefinition", Gentag, Laaser},
    {"BudgetFacade", "opdaterMaanedsfordeling", Gentag, Beregner},
    {"BudgetFacade", "opretKalkuleKopiBestillingDefault", LaesTilbage, Opretter},
    {"BudgetFacade", "overfoerBudgetDetailKtoKobl", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "overfoerEnhedsKalkuleLandTilEjendom", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "overfoerXMLTilFaggrene", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "resetVirksomhedsform", Gentag, Beregner},
    {"BudgetFacade", "saveAfskrivningSpecifikationer", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveAfskrivningVariable", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveAfstemInternLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveAlternativ", MatchIListe, Opretter},
    {"BudgetFacade", "saveBalanceKontrolLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveBalanceLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveBalanceRaabalanceLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveBudget5SupLinier", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveBudgetBemerkning", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveBudgetDefLinie", MatchIListe, Opretter},
    {"BudgetFacade", "saveBudgetDefLinieIntv", MatchIListe, Opretter},
    {"BudgetFacade", "saveBudgetDefLinieUpdateInterval", MatchIListe, Opretter},
    {"BudgetFacade", "saveBudgetDetailKtoKobl", MatchIListe, Opretter},
    {"BudgetFacade", "saveBudgetKontering", MatchIListe, Opretter},
    {"BudgetFacade", "saveBudgetKopiTilAndenEjendom", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveBudgetMasterKtoKobl", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveBudgetOpfolgningTimeStampTilDato", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveBudgetOpgave", MatchIListe, Opretter},
    {"BudgetFacade", "saveBudgetSup", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveBudgetVersion", MatchIListe, Opretter},
    {"BudgetFacade", "saveDBKorrektion", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveEjendomKalkuleKommentar", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveEnhedsKalkuleEjendom", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveInvesteringFinansKontrolLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveInvesteringFinansLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveInvesteringFinansRaabalanceLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveKalkuleDefinition", MatchIListe, Opretter},
    {"BudgetFacade", "saveKalkuleKommentar", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveKalkuleKontoInterval", MatchIListe, Opretter},
    {"BudgetFacade", "saveKalkuleLinie", MatchIListe, Opretter},
    {"BudgetFacade", "saveKolonneOpsaetning", KanIkkeAfgoeres, Opretter},
    {"BudgetFacade", "saveKolonneOpsaetningMedOpstilling", MatchIListe, Opretter},
    {"BudgetFacade", "saveKonteringKontoInterval", MatchIListe, Opretter},
    {"BudgetFacade", "saveMaanedsfordeling", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveMaanedsfordelingSaldo", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveProdukt", MatchIListe, Opretter},
    {"BudgetFacade", "saveProduktionsOmfang", KanIkkeAfgoeres, AendrerVedNoegle},
    {"BudgetFacade", "saveResultatBudgetLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveResultatKontrolLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveResultatRaabalanceLinie", Gentag, AendrerVedNoegle},
    {"BudgetFacade", "saveUdskriftsBestil", MatchIListe, Opretter},
    {"BudgetFacade", "saveValgmulighed", MatchIListe, Opretter},
    {"BudgetFacade", "setPrimoFraRealiseret", Gentag, Beregner},
    {"BudgetFacade", "setPrimoFraUltimoRegnskab", Gentag, Beregner},
    {"BudgetFacade", "sletBudgetBemerkning", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "sletEjendomsKalkuleBundter", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "sletKorrektionEfterpostering", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "sletKorrektionPrimo", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "sletKorrektionSolgtAndelOgScrapVardiMaaned", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "sletStoppedeFelter", KanIkkeAfgoeres, Sletter},
    {"BudgetFacade", "udskrivBudgetUdskrift", KanIkkeAfgoeres, Sender},
    {"DataoverforselFacade", "GemKredsPostkasse", Gentag, AendrerVedNoegle},
    {"DataoverforselFacade", "OpretKredsPostkasse", KanIkkeAfgoeres, Opretter},
    {"DataoverforselFacade", "SletKredsPostkasse", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteBilagskonteringRegel", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteKundesegment", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteKundesegmentKontering", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteLeverandoer", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteMellemregningKonto", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteVaretekstDrop", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteVaretekstIndividuel", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteVaretekstIndividuelLand", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteVaretekstKontokobling", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "deleteVaretekstMoms", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "gemGruppe", MatchIListe, Opretter},
    {"DataoverforselFacade", "gemKonteringsregl", Gentag, AendrerVedNoegle},
    {"DataoverforselFacade", "gemLaanRegel", LaesTilbage, Opretter},
    {"DataoverforselFacade", "gemLaanTilKonto", KanIkkeAfgoeres, AendrerVedNoegle},
    {"DataoverforselFacade", "gemLeveranceStatus", KanIkkeAfgoeres, AendrerVedNoegle},
    {"DataoverforselFacade", "gemLeveringsfrekevens", KanIkkeAfgoeres, AendrerVedNoegle},
    {"DataoverforselFacade", "gemTilladelser", Gentag, AendrerVedNoegle},
    {"DataoverforselFacade", "gemTilladelserAgtefalle", Gentag, AendrerVedNoegle},
    {"DataoverforselFacade", "gemVareTilGruppe", MatchIListe, Opretter},
    {"DataoverforselFacade", "gemVaredeltekster", KanIkkeAfgoeres, Opretter},
    {"DataoverforselFacade", "gemVirksomhedstilladelse", Gentag, AendrerVedNoegle},
    {"DataoverforselFacade", "saveBilagskonteringRegel", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveKundesegment", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveKundesegmentKontering", KanIkkeAfgoeres, AendrerVedNoegle},
    {"DataoverforselFacade", "saveLeverandoer", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveMellemregningKonto", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveVaretekstDrop", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveVaretekstIndividuelLand", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveVaretekstIndividuelMedMoms", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveVaretekstIndividuelUdenMoms", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveVaretekstKontokobling", MatchIListe, Opretter},
    {"DataoverforselFacade", "saveVaretekstMoms", MatchIListe, Opretter},
    {"DataoverforselFacade", "skiftStatusForLeveranceStatus", Gentag, AendrerVedNoegle},
    {"DataoverforselFacade", "sletHjaelpeVaretekst", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "sletIndividuelKonteringsregl", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "sletLaan", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "sletLeverance", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "sletVaredeltekster", KanIkkeAfgoeres, Sletter},
    {"DataoverforselFacade", "sletVirksomhedskoblingForVare", KanIkkeAfgoeres, Sletter},
    {"EFakturaFacade", "activateServiceAgreement", KanIkkeAfgoeres, SkifterTilstand},
    {"EFakturaFacade", "activateServiceAgreementWithCheck", KanIkkeAfgoeres, SkifterTilstand},
    {"EFakturaFacade", "deleteBankAftale", KanIkkeAfgoeres, Sletter},
    {"EFakturaFacade", "saveKredsBankOpl", KanIkkeAfgoeres, AendrerVedNoegle},
    {"EFakturaFacade", "sletKonto", KanIkkeAfgoeres, Sletter},
    {"FaktureringFacade", "beregnTillaeg", Gentag, Beregner},
    {"FaktureringFacade", "bogfoer", LaesTilbage, Bogfoerer},
    {"FaktureringFacade", "deleteBetalBeting", KanIkkeAfgoeres, Sletter},
    {"FaktureringFacade", "deleteBlanketLinier", KanIkkeAfgoeres, Sletter},
    {"FaktureringFacade", "deleteBlanketter", KanIkkeAfgoeres, Sletter},
    {"FaktureringFacade", "deleteIndbetalMaade", KanIkkeAfgoeres, Sletter},
    {"FaktureringFacade", "deleteKunde", KanIkkeAfgoeres, Sletter},
    {"FaktureringFacade", "deleteVare", KanIkkeAfgoeres, Sletter},
    {"FaktureringFacade", "kopiBlanket", MatchIListe, Opretter},
    {"FaktureringFacade", "laasOrdre", Gentag, Laaser},
    {"FaktureringFacade", "opbygOgAfsendFakturaer", KanIkkeAfgoeres, AendrerVedNoegle},
    {"FaktureringFacade", "opdaterNotat", Gentag, AendrerVedNoegle},
    {"FaktureringFacade", "opdaterUdskType", Gentag, AendrerVedNoegle},
    {"FaktureringFacade", "opdaterUdskrevet", Gentag, AendrerVedNoegle},
    {"FaktureringFacade", "renummererBlanket", KanIkkeAfgoeres, AendrerVedNoegle},
    {"FaktureringFacade", "saveBetalBeting", MatchIListe, Opretter},
    {"FaktureringFacade", "saveBlanket", MatchIListe, Opretter},
    {"FaktureringFacade", "saveBlanketLinie", MatchIListe, Opretter},
    {"FaktureringFacade", "saveIndbetalMaade", MatchIListe, Opretter},
    {"FaktureringFacade", "saveKunde", MatchIListe, Opretter},
    {"FaktureringFacade", "saveKundeListe", KanIkkeAfgoeres, Opretter},
    {"FaktureringFacade", "saveLogoer", KanIkkeAfgoeres, AendrerVedNoegle},
    {"FaktureringFacade", "saveStamdataFakturering", Gentag, AendrerVedNoegle},
    {"FaktureringFacade", "saveVare", MatchIListe, Opretter},
    {"FaktureringFacade", "saveVareListe", KanIkkeAfgoeres, AendrerVedNoegle},
    {"FaktureringFacade", "saveVareListeRetKonto", KanIkkeAfgoeres, AendrerVedNoegle},
    {"FaktureringFacade", "setDefaultStamdataFakturering", Gentag, AendrerVedNoegle},
    {"FaktureringFacade", "setbetalt", Gentag, AendrerVedNoegle},
    {"FaktureringFacade", "tilfojOrdrerTilBlanket", LaesTilbage, Opretter},
    {"KasseregistreringFacade", "changePosteringDetail", KanIkkeAfgoeres, Opretter},
    {"KasseregistreringFacade", "createUrlOnPost", KanIkkeAfgoeres, AendrerVedNoegle},
    {"KasseregistreringFacade", "deleteControlFakturaDetailPostering", LaesTilbage, Sletter},
    {"KasseregistreringFacade", "deletePostering", LaesTilbage, Sletter},
    {"KasseregistreringFacade", "findMatchIArkiv", KanIkkeAfgoeres, Beregner},
    {"KasseregistreringFacade", "fjernArkivLinkPaaControlFakturaDetailPostering", KanIkkeAfgoeres, Sletter},
    {"KasseregistreringFacade", "fjernUrlPaaPostering", KanIkkeAfgoeres, Sletter},
    {"KasseregistreringFacade", "linkArkivTilControlFakturaDetailPosteringer", Gentag, AendrerVedNoegle},
    {"KasseregistreringFacade", "linkArkivTilPostering", Gentag, AendrerVedNoegle},
    {"KasseregistreringFacade", "linkArkiveToPosteringMatch2", Gentag, AendrerVedNoegle},
    {"KasseregistreringFacade", "linkMatchedFakturaToPosteringAndArkiv", KanIkkeAfgoeres, AendrerVedNoegle},
    {"KasseregistreringFacade", "listAfstemningsSaldi", KanIkkeAfgoeres, AendrerVedNoegle},
    {"KasseregistreringFacade", "matchQiroPaymentPostWithQiroInvoicePost", KanIkkeAfgoeres, Beregner},
    {"KasseregistreringFacade", "ophaevAfstemOgTjek", KanIkkeAfgoeres, SkifterTilstand},
    {"KasseregistreringFacade", "saveControlFakturaDetailPostering", Posteringspar, Bogfoerer},
    {"KasseregistreringFacade", "saveOpsplittedePosteringerDelphi", Posteringspar, Bogfoerer},
    {"KasseregistreringFacade", "savePostering", Posteringspar, Bogfoerer},
    {"KasseregistreringFacade", "savePrimoSaldi", KanIkkeAfgoeres, Bogfoerer},
    {"KasseregistreringFacade", "saveUrlPaaPostering", KanIkkeAfgoeres, AendrerVedNoegle},
    // A check or a lock; the facade repeats no undone lock, which a second undo refuses (GentagesTjek).
    {"KasseregistreringFacade", "tjekPosteringTilstand", Gentag, Laaser},
    {"KasseregistreringFacade", "udfoerAfstemning", KanIkkeAfgoeres, Beregner},
    {"KontoKoblingerFacade", "deleteEjendomDetailKobling", KanIkkeAfgoeres, Sletter},
    {"KontoKoblingerFacade", "deleteEjendomKobling", KanIkkeAfgoeres, Sletter},
    {"KontoKoblingerFacade", "deleteKredsDetailKobling", KanIkkeAfgoeres, Sletter},
    {"KontoKoblingerFacade", "deleteKredsKobling", KanIkkeAfgoeres, Sletter},
    {"KontoKoblingerFacade", "deleteLandDetailKobling", KanIkkeAfgoeres, Sletter},
    {"KontoKoblingerFacade", "deleteLandKobling", KanIkkeAfgoeres, Sletter},
    {"KontoKoblingerFacade", "saveEjendomDetailKobling", MatchIListe, Opretter},
    {"KontoKoblingerFacade", "saveEjendomKobling", MatchIListe, AendrerVedNoegle},
    {"KontoKoblingerFacade", "saveKredsDetailKobling", MatchIListe, Opretter},
    {"KontoKoblingerFacade", "saveKredsKobling", MatchIListe, AendrerVedNoegle},
    {"KontoKoblingerFacade", "saveLandDetailKobling", MatchIListe, Opretter},
    {"KontoKoblingerFacade", "saveLandKobling", MatchIListe, AendrerVedNoegle},
    {"KontoplanFacade", "deleteEjendomskonto", KanIkkeAfgoeres, Sletter},
    {"KontoplanFacade", "deleteKontoOverskrift", KanIkkeAfgoeres, Sletter},
    {"KontoplanFacade", "deleteKredskonto", KanIkkeAfgoeres, Sletter},
    {"KontoplanFacade", "deleteLandskonto", KanIkkeAfgoeres, Sletter},
    {"KontoplanFacade", "saetEjendomsKontoAnvendtMarkering", Gentag, Laaser},
    {"KontoplanFacade", "saveEjendomskonto", MatchIListe, AendrerVedNoegle},
    {"KontoplanFacade", "saveKontoOverskrift", MatchIListe, AendrerVedNoegle},
    {"KontoplanFacade", "saveKredskonto", MatchIListe, AendrerVedNoegle},
    {"KontoplanFacade", "saveLandskonto", MatchIListe, AendrerVedNoegle},
    {"KontoplanFacade", "sletAlleEjendomsKontoAnvendtMarkering", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteEjendomsBetalingsArt", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteEjendomsProduktionsgren", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteEjendomsSted", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteKredsBetalingsArt", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteKredsProduktionsgren", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteKredsSted", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteLandsProduktionsgren", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteLandsSted", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteMomsSats", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteProduktionsgrenOverskrift", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "deleteSamleProduktionsgrenInterval", KanIkkeAfgoeres, Sletter},
    {"KontoplanOvrigeFacade", "saveEjendomsBetalingsArt", MatchIListe, Opretter},
    {"KontoplanOvrigeFacade", "saveEjendomsProduktionsgren", MatchIListe, AendrerVedNoegle},
    {"KontoplanOvrigeFacade", "saveEjendomsSted", MatchIListe, Opretter},
    {"KontoplanOvrigeFacade", "saveKredsBetalingsArt", MatchIListe, Opretter},
    {"KontoplanOvrigeFacade", "saveKredsProduktionsgren", MatchIListe, AendrerVedNoegle},
    {"KontoplanOvrigeFacade", "saveKredsSted", MatchIListe, Opretter},
    {"KontoplanOvrigeFacade", "saveLandsProduktionsgren", MatchIListe, AendrerVedNoegle},
    {"KontoplanOvrigeFacade", "saveLandsSted", MatchIListe, Opretter},
    {"KontoplanOvrigeFacade", "saveMomsSats", KanIkkeAfgoeres, AendrerVedNoegle},
    {"KontoplanOvrigeFacade", "saveProduktionsgrenOverskrift", MatchIListe, AendrerVedNoegle},
    {"KontoplanOvrigeFacade", "saveSamleProduktionsgrenInterval", MatchIListe, AendrerVedNoegle},
    {"KontrolFacade", "accepterKontroludfald", KanIkkeAfgoeres, SkifterTilstand},
    {"KontrolFacade", "flytAcceptAfKontroludfald", KanIkkeAfgoeres, SkifterTilstand},
    {"KontrolFacade", "gemKontrolDefinition", KanIkkeAfgoeres, AendrerVedNoegle},
    {"KontrolFacade", "gemKontrolKopi", MatchIListe, Opretter},
    {"KontrolFacade", "gemKontrolOplysning", KanIkkeAfgoeres, AendrerVedNoegle},
    {"KontrolFacade", "gemKontrolUdfald", KanIkkeAfgoeres, AendrerVedNoegle},
    {"KontrolFacade", "ophaevAcceptAfKontroludfald", KanIkkeAfgoeres, SkifterTilstand},
    {"KontrolFacade", "sletAccepteretKontroludfald", KanIkkeAfgoeres, Sletter},
    {"KontrolFacade", "sletAltKontrolOplysning", KanIkkeAfgoeres, Sletter},
    {"KontrolFacade", "sletKontrolDefinition", KanIkkeAfgoeres, Sletter},
    {"KontrolFacade", "sletKontrolKopi", KanIkkeAfgoeres, Sletter},
    {"KontrolFacade", "sletKontrolOplysning", KanIkkeAfgoeres, Sletter},
    {"KontrolFacade", "stopKontrolOplysning", KanIkkeAfgoeres, Laaser},
    {"KontrolFacade", "udforKontroller", KanIkkeAfgoeres, Beregner},
    {"LagerEksportFacade", "saveInventoriesBudgetKontrol", KanIkkeAfgoeres, AendrerVedNoegle},
    {"MomsOpgoerelseFacade", "deleteMomsAngivelse", KanIkkeAfgoeres, Sletter},
    {"MomsOpgoerelseFacade", "deleteMomsTerminer", KanIkkeAfgoeres, Sletter},
    {"MomsOpgoerelseFacade", "laasMomsAngivelse", Gentag, Laaser},
    {"MomsOpgoerelseFacade", "laasOgOverfoerMomsTilSkat", LaesTilbage, SkifterTilstand},
    {"MomsOpgoerelseFacade", "saveMomsAngivelse", MatchIListe, Opretter},
    {"MomsOpgoerelseFacade", "saveMomsTekst", KanIkkeAfgoeres, AendrerVedNoegle},
    {"MomsOpgoerelseFacade", "saveMomsTerminer", MatchIListe, Opretter},
    {"NotaterFacade", "gemNotat", MatchIListe, Opretter},
    {"NotaterFacade", "ophaevAccepterNotat", LaesTilbage, SkifterTilstand},
    {"NotaterFacade", "sletNotat", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseAdminFacade", "gemBilledPlacering", MatchIListe, Opretter},
    {"OpgoerelseAdminFacade", "gemInterval", MatchIListe, Opretter},
    {"OpgoerelseAdminFacade", "gemKontrol", MatchIListe, Opretter},
    {"OpgoerelseAdminFacade", "gemOpsamlingsnummer", MatchIListe, Opretter},
    {"OpgoerelseAdminFacade", "gemReferenceNummer", MatchIListe, Opretter},
    {"OpgoerelseAdminFacade", "sletBilledPlacering", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseAdminFacade", "sletInterval", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseAdminFacade", "sletKontrol", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseAdminFacade", "sletOpsamlingsnummer", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseAdminFacade", "sletReferenceNummer", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "DoBundledCalls", Posteringspar, Bogfoerer},
    {"OpgoerelseBillederFacade", "ajourUdskrivLinie", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseBillederFacade", "aktiverBillede", Gentag, Laaser},
    {"OpgoerelseBillederFacade", "behandlIndkomstDisponering", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseBillederFacade", "behandlOpgoerelseMoms", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseBillederFacade", "behandlPreview", KanIkkeAfgoeres, Opretter},
    {"OpgoerelseBillederFacade", "beregnAfskrivningsObjekt", Gentag, Beregner},
    {"OpgoerelseBillederFacade", "beregnBillede", Gentag, Beregner},
    {"OpgoerelseBillederFacade", "deleteAnalyseBillede", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "deleteAnalyseBilledeLinie", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "deleteAnalyseFordeling", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "deleteAnalyseInterval", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "deleteAnalyseLinie", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "deleteBemPreview", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "deleteKolonneOverskrift", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseBillederFacade", "gemForskelsBeloeb", KanIkkeAfgoeres, Bogfoerer},
    {"OpgoerelseBillederFacade", "markerOpgoerelseIBrug", Gentag, Laaser},
    {"OpgoerelseBillederFacade", "opretPrimoForskelsBelob", KanIkkeAfgoeres, Bogfoerer},
    {"OpgoerelseBillederFacade", "saveAnalyseBilleder", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseBillederFacade", "saveAnalyseBillederListe", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseBillederFacade", "saveAnalyseFordeling", MatchIListe, Opretter},
    {"OpgoerelseBillederFacade", "saveAnalyseInterval", MatchIListe, Opretter},
    {"OpgoerelseBillederFacade", "saveAnalyseLinie", MatchIListe, Opretter},
    {"OpgoerelseBillederFacade", "saveBemPreview", MatchIListe, Opretter},
    {"OpgoerelseBillederFacade", "saveKolonneOverskrift", KanIkkeAfgoeres, Opretter},
    {"OpgoerelseBillederFacade", "savePreviewLinie", KanIkkeAfgoeres, Opretter},
    {"OpgoerelseFacade", "afslutFaerdiggoerelse", Gentag, Laaser},
    {"OpgoerelseFacade", "afslutOpgoerelse", Gentag, Laaser},
    {"OpgoerelseFacade", "afvisStatusSeddel", KanIkkeAfgoeres, SkifterTilstand},
    {"OpgoerelseFacade", "annullerOpfriskBerortEksterneData", LaesTilbage, SkifterTilstand},
    {"OpgoerelseFacade", "annullerStatusSeddel", KanIkkeAfgoeres, Laaser},
    {"OpgoerelseFacade", "fortrydBeregning", KanIkkeAfgoeres, Beregner},
    {"OpgoerelseFacade", "gemOpgave", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseFacade", "gemStatusSeddel", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseFacade", "gemSupplerendeOpgoerelseTilvalg", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseFacade", "laasFaerdiggoerelse", LaesTilbage, SkifterTilstand},
    {"OpgoerelseFacade", "laasOpgoerelse", LaesTilbage, SkifterTilstand},
    {"OpgoerelseFacade", "laasStatusSeddel", LaesTilbage, SkifterTilstand},
    {"OpgoerelseFacade", "naeste", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpgoerelseFacade", "opfriskBeroertEksterneData", LaesTilbage, SkifterTilstand},
    {"OpgoerelseFacade", "ophaevAfsluttet", KanIkkeAfgoeres, SkifterTilstand},
    {"OpgoerelseFacade", "ophaevLaasPaaOpgoerelser", KanIkkeAfgoeres, SkifterTilstand},
    {"OpgoerelseFacade", "ophaevLaasPaaStatusSedler", KanIkkeAfgoeres, SkifterTilstand},
    {"OpgoerelseFacade", "overfoerStatusSeddel", LaesTilbage, Opretter},
    {"OpgoerelseFacade", "retOpgave", KanIkkeAfgoeres, Beregner},
    {"OpgoerelseFacade", "setBrugerBekraeftBeregningPassiv", Gentag, Laaser},
    {"OpgoerelseFacade", "skiftOpgoerelsesopgave", Gentag, Beregner},
    {"OpgoerelseFacade", "sletBilledindhold", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseFacade", "sletOpgoerelsesopgave", KanIkkeAfgoeres, Sletter},
    {"OpgoerelseFacade", "startOpgorelse", KanIkkeAfgoeres, Beregner},
    {"OpgoerelseFacade", "startOpgorelseMSletStatus", KanIkkeAfgoeres, Beregner},
    {"OpgoerelseFacade", "tjekBillede", Gentag, Beregner},
    {"OpgoerelseFacade", "tjekFaerdiggoerelse", Gentag, Beregner},
    {"OpgoerelseFacade", "tjekLinie", Gentag, Beregner},
    {"OpgoerelseFacade", "tjekOpgoerelse", Gentag, Beregner},
    {"OpgoerelseFacade", "toggleOnlineKode", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpsaetningFacade", "gemForvalgsLinie", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpsaetningFacade", "gemGenerelOpsaetning", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpsaetningFacade", "gemOverspringsOplysninger", KanIkkeAfgoeres, AendrerVedNoegle},
    {"OpsaetningFacade", "gemVisToolbar", KanIkkeAfgoeres, AendrerVedNoegle},
    {"PosteringerFacade", "autoGenererEfterpostering", Posteringspar, Bogfoerer},
    {"PosteringerFacade", "autoGenererStatuspostering", Posteringspar, Bogfoerer},
    {"PosteringerFacade", "createUrlOnPost", KanIkkeAfgoeres, AendrerVedNoegle},
    {"PosteringerFacade", "deletePostering", KanIkkeAfgoeres, Sletter},
    {"PosteringerFacade", "deleteStatusPostering", KanIkkeAfgoeres, Sletter},
    {"PosteringerFacade", "fjernUrlPaaPostering", KanIkkeAfgoeres, Sletter},
    {"PosteringerFacade", "flytPosteringerFraEenKonto", KanIkkeAfgoeres, Bogfoerer},
    {"PosteringerFacade", "gemFlytning", MatchIListe, Opretter},
    {"PosteringerFacade", "genererStatusposteringSkatOgDrift", Posteringspar, Bogfoerer},
    {"PosteringerFacade", "savePostering", Posteringspar, Bogfoerer},
    {"PosteringerFacade", "saveStatuspostering", Posteringspar, Bogfoerer},
    {"PosteringerFacade", "saveStatusposteringPrimo", Posteringspar, Bogfoerer},
    {"PosteringerFacade", "sletFlytning", KanIkkeAfgoeres, Sletter},
    {"PrisgruppeFacade", "saveKontering", KanIkkeAfgoeres, AendrerVedNoegle},
    {"PrisgruppeFacade", "savePrisgruppe", Gentag, AendrerVedNoegle},
    {"PrisgruppeFacade", "sletKontering", KanIkkeAfgoeres, Sletter},
    {"PrisgruppeFacade", "sletKonteringGrundkonto", KanIkkeAfgoeres, Sletter},
    {"PrisgruppeFacade", "sletKonteringVersion", KanIkkeAfgoeres, Sletter},
    {"PrisgruppeFacade", "sletPrisgruppe", KanIkkeAfgoeres, Sletter},
    {"PrisgruppeFacade", "sletPrisgruppeVersion", KanIkkeAfgoeres, Sletter},
    {"PrisgruppeFacade", "stopKontering", KanIkkeAfgoeres, Laaser},
    {"PrisgruppeFacade", "stopPrisgruppe", KanIkkeAfgoeres, Laaser},
    {"ReportGeneratorFacade", "generateReportInTest", KanIkkeAfgoeres, Beregner},
    {"SikkerhedFacade", "frigivEjendom", Gentag, Laaser},
    {"SikkerhedFacade", "gemBruger", MatchIListe, Opretter},
    {"SikkerhedFacade", "gemKredsoplysninger", MatchIListe, Opretter},
    {"SikkerhedFacade", "gemLandmandsbrugertype", KanIkkeAfgoeres, AendrerVedNoegle},
    {"SikkerhedFacade", "gemLegalisering", MatchIListe, Opretter},
    {"SikkerhedFacade", "laasEjendom", Gentag, Laaser},
    {"SikkerhedFacade", "landmandLogDownload", KanIkkeAfgoeres, Opretter},
    {"SikkerhedFacade", "landmandUpdateDownloadLog", KanIkkeAfgoeres, AendrerVedNoegle},
    {"SikkerhedFacade", "logAf", KanIkkeAfgoeres, SkifterTilstand},
    {"SikkerhedFacade", "logPaa", Gentag, Laaser},
    {"SikkerhedFacade", "opretNyEjendom", MatchIListe, Opretter},
    {"SikkerhedFacade", "skiftPassword", KanIkkeAfgoeres, AendrerVedNoegle},
    {"SikkerhedFacade", "sletBruger", KanIkkeAfgoeres, Sletter},
    {"SikkerhedFacade", "sletKredsoplysninger", KanIkkeAfgoeres, Sletter},
    {"SikkerhedFacade", "sletLandmandsbrugertype", KanIkkeAfgoeres, Sletter},
    {"SikkerhedFacade", "sletLegalisering", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "copyPartnerShipPeriode", LaesTilbage, Opretter},
    {"StamoplysningerFacade", "deleteDriftsgren", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteFejltekst", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteFejltekstDelopgave", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteFlytNedlaegEjendom", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteFlytningKopiEjendom", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteHjaelpeOmraade", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteHjaelpeSammenhaeng", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteKredsAfd", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteKredsAfdArkivMail", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deleteKredsAfdKontakt", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deletePartner", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "deletePartnerShipPeriode", KanIkkeAfgoeres, Sletter},
    {"StamoplysningerFacade", "logKlientFejl", KanIkkeAfgoeres, Opretter},
    {"StamoplysningerFacade", "logMirtaKlientFejl", KanIkkeAfgoeres, Opretter},
    {"StamoplysningerFacade", "saveDriftsgren", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveDriftsgrenKontotilknytning", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveDriftsgrenPgrentilknytning", KanIkkeAfgoeres, Opretter},
    {"StamoplysningerFacade", "saveFejltekst", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveFejltekstDelopgave", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveFlytNedlaegEjendom", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveFlytningKopiEjendom", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveHjaelpeOmraade", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveHjaelpeSammenhaeng", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveJobHistory", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveKreds", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveKredsAfd", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveKredsAfdKontakt", MatchIListe, Opretter},
    {"StamoplysningerFacade", "saveModtagetKassebog", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveNedlagtEjendom", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "savePartner", MatchIListe, Opretter},
    {"StamoplysningerFacade", "savePartnerShip", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveStamdataCprNumre", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveStamdataEjendomsoplysninger", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveStamdataFasteDel", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveStamdataKontorAftaler", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveStamdataOpgavestyring", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveStamdataOpsaetninge_faktura", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveStamdataTekst", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "saveUserConfig", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "triggerFlytningKopiJob", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "triggerNedlaegEjendomJob", KanIkkeAfgoeres, AendrerVedNoegle},
    {"StamoplysningerFacade", "writeIntegerConfig", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "writeIntegerLConfig", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "writeStringConfig", Gentag, AendrerVedNoegle},
    {"StamoplysningerFacade", "writeStringLConfig", Gentag, AendrerVedNoegle},
    {"SupplerendeOplysningerFacade", "deleteMaster", KanIkkeAfgoeres, Sletter},
    {"SupplerendeOplysningerFacade", "deleteSupplerendeOplysning", KanIkkeAfgoeres, Sletter},
    {"SupplerendeOplysningerFacade", "gemLandSupplerendeOplysning", MatchIListe, Opretter},
    {"SupplerendeOplysningerFacade", "gemLandslog", MatchIListe, Opretter},
    {"SupplerendeOplysningerFacade", "saveMaster", KanIkkeAfgoeres, AendrerVedNoegle},
    {"SupplerendeOplysningerFacade", "saveSupplerendeOplysning", LaesTilbage, AendrerVedNoegle},
    {"SupplerendeOplysningerFacade", "sletLandSupplerendeOplysning", KanIkkeAfgoeres, Sletter},
    {"SupplerendeOplysningerFacade", "sletLandslog", KanIkkeAfgoeres, Sletter},
    {"UdlaesDebetKreditFacade", "deleteUdlaesInterval", KanIkkeAfgoeres, Sletter},
    {"UdlaesDebetKreditFacade", "saveUdlaesInterval", MatchIListe, Opretter},
    {"UdlaesDebetKreditFacade", "udlaesDebetKreditViaMail", KanIkkeAfgoeres, Sender},
    {"UdlaesFacade", "deleteExportFilter", KanIkkeAfgoeres, Sletter},
    {"UdlaesFacade", "deleteUdlaesSkabelon", KanIkkeAfgoeres, Sletter},
    {"UdlaesFacade", "saveExportFilter", MatchIListe, Opretter},
    {"UdlaesFacade", "saveUdlaesData", KanIkkeAfgoeres, AendrerVedNoegle},
    {"UdlaesFacade", "saveUdlaesSkabelon", MatchIListe, Opretter},
    {"UdlaesFacade", "udlaesViaMail", KanIkkeAfgoeres, Sender},
    {"UdskrifterFacade", "anfPDFPrint", KanIkkeAfgoeres, Sender},
    {"UdskrifterFacade", "deleteOversigt", KanIkkeAfgoeres, Sletter},
    {"UdskrifterFacade", "deleteUdskriftSkabelon", KanIkkeAfgoeres, Sletter},
    {"UdskrifterFacade", "saveDialogueDeploy", KanIkkeAfgoeres, AendrerVedNoegle},
    {"UdskrifterFacade", "saveDialogueUdskrift", KanIkkeAfgoeres, AendrerVedNoegle},
    {"UdskrifterFacade", "saveDlfExport", KanIkkeAfgoeres, AendrerVedNoegle},
    {"UdskrifterFacade", "saveOversigt", KanIkkeAfgoeres, AendrerVedNoegle},
    {"UdskrifterFacade", "saveUdskriftSkabelon", MatchIListe, Opretter},
    {"UdskrifterFacade", "sendPDFTilArkiv", KanIkkeAfgoeres, Sender},
    {"UdskrifterFacade", "sletDLFUdskrifter", KanIkkeAfgoeres, Sletter},
    {"UdskrifterFacade", "udskrivKredsUdskrift", KanIkkeAfgoeres, Sender},
};

// A lookup by facade and name needs the table in that order.
static_assert(std::ranges::is_sorted(
    kOperationer, {}, [](const TOperation &Operation) { return std::pair(Operation.Facade, Operation.Navn); }));

// The last call whose answer was lost, kept until TagTabt takes it or a later NoterTabt replaces
// it. Like the rest of the changeable state here it exists once per thread, so a loss noted on one
// thread can be neither seen nor taken from another.
thread_local TTabt tTabt;
// The registrations of the identity map as the outermost save of this thread began; none while no save runs.
thread_local std::optional<quint64> tGemningBegyndt;
// Kept apart from tTabt because the two are emptied by different functions: TagTabt clears only
// tTabt, and GentagesGem clears only this one. A save can therefore still be judged after the lost
// call itself has been taken.
thread_local TTabt tTabtGem;
// Counts timeouts of operations that have a row in the table, and only those noted while no
// TGenforbindelse is alive. It is never lowered or reset, so a single value says little; what
// matters is whether it moved between two readings.
thread_local std::uint64_t tTidsudloeb = 0;
// Besides being a count, this serves as a position in the thread's sequence of calls: two moments
// with the same value had no answer reported between them. ErNySession builds on that.
thread_local std::uint64_t tBesvarede = 0;
// The count of answered calls at the start of the last call that got a new session; -1 for none.
thread_local std::int64_t tNySessionVed = -1;
// Counts reports that a change was sent, not that it succeeded, so a rise means the server may
// have been changed even if no answer followed.
thread_local std::uint64_t tAendringerSendt = 0;
// The number of TGenforbindelse objects alive on this thread. While it is above zero, NoterTabt
// still records a lost call, but neither the count of timeouts nor the count of sent changes
// moves.
thread_local int tGenforbinder = 0;

} // namespace

// Hands out a view of the table without copying it. The table is constant and lives as long as the
// program, so the view, and the pointers that OperationFor and RegelFor return, stay valid and may
// be read from several threads at once.
std::span<const TOperation> Operationer()
{
    return kOperationer;
}

// Builds the name under which a call is noted and looked up: facade, a dot, operation.
// OperationFor splits at the first dot, so the facade must not contain one, or the two halves come
// out differently from what was put in.
std::string Kald(std::string_view Facade, std::string_view Operation)
{
    std::string kald;
    // Reserves the exact final length, so the text is allocated at most once. For BudgetFacade and
    // saveProdukt that is 12 + 1 + 11 = 24 characters, giving BudgetFacade.saveProdukt.
    kald.reserve(Facade.size() + 1 + Operation.size());
    kald.append(Facade).append(1, '.').append(Operation);
    return kald;
}

// Finds the row of a call by binary search, or returns null if the table has none. Null covers two
// cases that the callers treat alike: a name without a dot, and an operation that is not listed.
// The row belongs to the table and must not be freed. As an example,
// PosteringerFacade.savePostering gives the row with Posteringspar and Bogfoerer.
const TOperation *OperationFor(std::string_view Kald)
{
    // In here Kald is the parameter, which hides the function of the same name that joins the two
    // parts. The same goes for the other functions that take a parameter called Kald.
    const std::size_t punktum = Kald.find('.');
    // A TTabt that has been reset carries no facade and operation, so it ends here and is treated
    // as a call without a row.
    if (punktum == std::string_view::npos)
        return nullptr;
    // Both halves are views into the caller's text and are used only during this search. The row
    // that is returned does not refer to them, so the caller's text may go away afterwards.
    const std::pair noegle(Kald.substr(0, punktum), Kald.substr(punktum + 1));
    // The search relies on rows sorted by facade and then by name, which the compile-time check
    // above enforces. The order is by character code, so capitals come before small letters:
    // GemKredsPostkasse stands before deleteBilagskonteringRegel, and Bemerkninger2Facade before
    // BemerkningerFacade because 2 sorts before F. A new row placed in dictionary order can
    // therefore stop the build. Two equal rows would pass the check, and this search would then
    // find the first of them.
    const auto *fundet = std::lower_bound(std::begin(kOperationer), std::end(kOperationer), noegle,
        [](const TOperation &A, const std::pair<std::string_view, std::string_view> &B) {
            // Must compare the same fields in the same order as the compile-time check, because a
            // binary search only works on a table sorted by the comparison it uses. Pairs compare
            // the facade first and look at the name only when the facades are equal.
            return std::pair(A.Facade, A.Navn) < B;
        });
    // The search gives the first row that is not less than the key, which may be a neighbour or
    // the end, so equality has to be tested too. BudgetFacade.saveProdukter would land on
    // saveProduktionsOmfang, since e sorts before i, and must give null. The test for the end
    // comes first because the end cannot be read; a facade that sorts after UdskrifterFacade lands
    // there.
    return fundet != std::end(kOperationer) && std::pair(fundet->Facade, fundet->Navn) == noegle ? fundet : nullptr;
}

// Gives only the rule of a call, as a pointer so that having no row stays distinct from every
// rule. The functions below must therefore test for null before they read it.
const TRegel *RegelFor(std::string_view Kald)
{
    const TOperation *operation = OperationFor(Kald);
    // Points into the constant table itself and not at a local copy, so the result outlives this
    // function.
    return operation ? &operation->Regel : nullptr;
}

// Judges by the rule alone and knows nothing of how the answer was lost. When a TTabt is at hand,
// the overload that takes it is the one to ask, since it also weighs a timeout.
bool MaaGentages(std::string_view Kald)
{
    const TRegel *regel = RegelFor(Kald);
    // A call without a row counts as repeatable, because the table is meant to hold the operations
    // that change something. A new changing operation must therefore get a row, or its repeat is
    // allowed by default. BudgetFacade.saveBalanceLinie has Gentag and gives true,
    // BudgetFacade.saveProdukt has MatchIListe and gives false, and an unlisted call gives true.
    return !regel || *regel == Gentag;
}

// Records the loss of one call, replacing an earlier one that nobody took. Calls that only read
// are recorded as well; whether the operation has a row matters only for the count of timeouts.
void NoterTabt(std::string_view Facade, std::string_view Operation, bool Tidsudloeb)
{
    // Stored before the test below, which looks up the rule by the name just built. It is also
    // stored during a reconnect, when the count is left alone.
    tTabt = {Kald(Facade, Operation), Tidsudloeb};
    // All three conditions must hold for the count to rise. A timeout of BudgetFacade.saveProdukt
    // outside a reconnect raises it by one; the same timeout inside a TGenforbindelse, a lost
    // connection without a timeout, or a timeout of an unlisted call leaves it unchanged.
    if (Tidsudloeb && tGenforbinder == 0 && RegelFor(tTabt.Kald))
        ++tTidsudloeb;
}

// Hands over the last lost call and forgets it in one step, so that one loss is not dealt with
// twice or mistaken for the cause of a later failure. A caller that needs it more than once must
// keep the returned value.
TTabt TagTabt()
{
    // The exchange puts a fresh TTabt in place of the old one, so a second take without a new
    // NoterTabt returns one that names no call. For that one Uafgjort says false and MaaGentages
    // says true, just as for an unlisted call, so neither answer proves that a loss was noted.
    return std::exchange(tTabt, {});
}

// Judges a particular loss rather than an operation in general. A timeout does not tell whether
// the server has carried out the change or still will, so a listed operation that timed out is not
// repeated whatever its rule.
bool MaaGentages(const TTabt &Tabt)
{
    // The timeout overrides even Gentag. BudgetFacade.saveBalanceLinie gives true if the
    // connection broke without a timeout, and false if the call timed out. An unlisted call that
    // timed out still gives true, because the first part applies only to calls with a row and the
    // overload for names accepts the unlisted ones.
    return !(Tabt.Tidsudloeb && RegelFor(Tabt.Kald)) && MaaGentages(Tabt.Kald);
}

// Tells whether the outcome of a lost change has to be left open. This is not the opposite of
// MaaGentages: a change whose rule is MatchIListe, LaesTilbage or Posteringspar, lost without a
// timeout, gives false in both, and is then neither to be repeated nor given up but settled by its
// rule.
bool Uafgjort(const TTabt &Tabt)
{
    const TRegel *regel = RegelFor(Tabt.Kald);
    // An unlisted call is never undecided, not even after a timeout. FaktureringFacade.deleteKunde
    // has KanIkkeAfgoeres and gives true however it was lost. FaktureringFacade.saveKunde has
    // MatchIListe and gives true only after a timeout, and the same goes for
    // FaktureringFacade.saveStamdataFakturering, which has Gentag.
    return regel && (*regel == TRegel::KanIkkeAfgoeres || Tabt.Tidsudloeb);
}

// Meant to be read before and after a piece of work on the same thread; a difference means that a
// listed operation timed out in between. Two such timeouts take the value from 3 to 5, for
// example.
std::uint64_t Tidsudloeb()
{
    return tTidsudloeb;
}

// Keeps a copy of the loss that made a save fail, so that GentagesGem can judge it later. Only one
// is held, and a newer one replaces it.
void NoterTabtGem(const TTabt &Tabt)
{
    tTabtGem = Tabt;
}

// Answers whether the failed save may be sent again, and uses up the noted loss in doing so. A
// second question without a new NoterTabtGem gives false, so the answer must be kept by a caller
// that needs it twice.
bool GentagesGem()
{
    // Cleared before the judgement, whatever the answer turns out to be, so that a loss from one
    // save cannot permit the repeat of another.
    const TTabt tabt = std::exchange(tTabtGem, {});
    const TRegel *regel = RegelFor(tabt.Kald);
    // Stricter than MaaGentages, which accepts an unlisted call: here a missing row gives false,
    // so a save is repeated only on the strength of a noted loss with Gentag and no timeout.
    // PrisgruppeFacade.savePrisgruppe passes unless it timed out, whereas
    // PrisgruppeFacade.saveKontering has KanIkkeAfgoeres and never does.
    return regel && *regel == Gentag && !tabt.Tidsudloeb;
}

// Has to be called once for each answered call, whatever the operation. A missed report would make
// a later call look like the first one of its step to ErNySession. Unlike the other two counts,
// this one also moves during a reconnect.
void NoterBesvaret()
{
    ++tBesvarede;
}

// A step reads this before its first call and later passes the value to ErNySession as Foer. The
// reading must be taken on the thread that makes the calls.
std::uint64_t Besvarede()
{
    return tBesvarede;
}

// Marks that a call got a new session. Foer must be the count of answered calls from when that
// call started, not from now, since answers that arrive during the reconnect raise the count and
// the mark would then match no step.
void NoterNySession(std::uint64_t Foer)
{
    // Signed so that -1 can stand for none, as 0 is a real value: it is the count when the very
    // first call of the thread gets a new session. The mark is not cleared later, only replaced by
    // the next new session.
    tNySessionVed = std::int64_t(Foer);
}

// Tells whether a step failed merely because its first call met a new session, with nothing of the
// step answered before that. Say the step read 7 at its start: if its first call got the new
// session, the mark is 7 and the answer is true. If one call was answered first, the next started
// at 8, the mark is 8, and the answer is false.
bool ErNySession(const std::exception &E, std::uint64_t Foer)
{
    // Both tests are needed. The type of the exception shows that this failure is about a
    // reconnect, which the mark alone cannot show because an old mark stays in place. An exception
    // that is also an ETabtSvar is excluded, since there an answer was lost and the call may have
    // taken effect. The comparison then ties the new session to this step.
    return dynamic_cast<const EReconnected *>(&E) && !dynamic_cast<const ETabtSvar *>(&E)
        && tNySessionVed == std::int64_t(Foer);
}

// To be called when a changing operation is sent, without waiting for its answer, because a change
// with a lost answer may still have been carried out.
void NoterAendringSendt()
{
    // What is sent as part of a reconnect is left out, so that a caller comparing two readings
    // sees only the changes of its own work.
    if (tGenforbinder == 0)
        ++tAendringerSendt;
}

// Equal readings before and after a piece of work mean that no change was reported as sent on this
// thread in between, apart from those sent inside a TGenforbindelse.
std::uint64_t AendringerSendt()
{
    return tAendringerSendt;
}

// Marks the time from here until the object is destroyed as a reconnect for this thread. It works
// by scope, so the mark is also lifted when an exception leaves the block.
TGenforbindelse::TGenforbindelse()
{
    // A depth and not a flag, so that reconnects may be nested: two objects take it from 0 to 2,
    // and destroying the inner one leaves 1, which still counts as reconnecting.
    ++tGenforbinder;
}

// Must run on the thread that created the object, because each thread has its own depth; otherwise
// one thread would stay marked as reconnecting and the other would fall below zero.
TGenforbindelse::~TGenforbindelse()
{
    --tGenforbinder;
}

// Opens a save for this thread and remembers whether it is the outermost. FYderst is decided
// before the body sets the mark, so the first object sees none and gets true, while one created
// inside it sees the mark and gets false.
TGemningBegynder::TGemningBegynder()
    : FYderst(!tGemningBegyndt)
{
    // An inner save leaves the mark alone. Moving it forward would make objects registered earlier
    // in the same outermost save look as if they had been known before it.
    if (!FYderst)
        return;
    // Takes the position of the identity map before anything in the save can register objects, so
    // the object must be created before the first call of the save. KendtFoerGemningen later
    // measures against this position.
    tGemningBegyndt = TaskBroker()->Mark();
    // The broker is given the same mark that is stored, so that questions put to it with
    // tGemningBegyndt concern the very state it was asked to keep.
    TaskBroker()->KeepFrom(*tGemningBegyndt);
}

// Ends the save only for the outermost object. The objects must be destroyed in the reverse order
// of their creation, as nested scopes ensure, or the mark would disappear while an inner save is
// still running.
TGemningBegynder::~TGemningBegynder()
{
    // Without this test the end of an inner save would drop the mark, and the rest of the outer
    // save would be judged by the current state of the identity map.
    if (!FYderst)
        return;
    TaskBroker()->StopKeeping();
    // With the mark gone, KendtFoerGemningen goes back to the current state, and the next
    // TGemningBegynder on this thread becomes the outermost.
    tGemningBegyndt.reset();
}

// Answers whether the client already knew an object before the running save began. Something
// registered by the save itself must not count as known, or a row that the save had just created
// could not be told from one that was there before.
bool KendtFoerGemningen(const TKOVClass *Class, const QString &ObjectID)
{
    // Outside a save there is no earlier moment to compare with, so what is held now decides.
    if (!tGemningBegyndt)
        return TKOVCorbaObject::IsHeld(Class, ObjectID);
    // Uses the mark of the outermost save even when asked from an inner one. An object registered
    // between the start of the outer save and the start of the inner one is therefore new, not
    // known.
    return TaskBroker()->HeldAt(Class, ObjectID, *tGemningBegyndt);
}

// Recognises a save that failed because the connection was lost. It goes by the code alone, so it
// also accepts the errors made by MuligvisGemtFejl; ErMuligvisGemt is the one that tells those
// apart.
bool ErTabt(const EKOVSaveException &E)
{
    // The error of the exception itself takes precedence, and that of the object is read only if
    // the exception has none. If the exception carries an error with another code, the object is
    // not consulted, and the answer is false even if the object holds a lost connection.
    const TKOVError *fejl = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
    // With neither an error on the exception nor one on an object there is nothing to judge, and
    // the answer is false. Only the code of the error found is compared; a list of errors is not
    // searched here, unlike in ErMuligvisGemt.
    return fejl && fejl->Code() == TQ27CorbaFacade::ErrConnectionLost;
}

// Serves as both message and identifying mark, since ErMuligvisGemt compares the text of an error
// with it. Both sides must take it from here, and an error whose text has been altered or extended
// on the way is no longer recognised.
QString MuligvisGemtTekst()
{
    // Decoded explicitly as UTF-8 because the text has Danish letters outside ASCII. It tells the
    // user that the connection was broken, that the change may have been stored, and to check what
    // is there before trying again.
    return QString::fromUtf8("Forbindelsen til serveren har været afbrudt - ændringen kan være gemt. Se efter, hvad "
                             "der nu står, før du prøver igen.");
}

// Looks for the error that says a change may have been stored, also inside lists and in lists
// within lists. Null is allowed and gives false, because the cast of a null pointer gives null and
// the last line tests for it.
bool ErMuligvisGemt(const TKOVError *Fejl)
{
    // Lists are handled first and judged only by their contents; the list's own code and text are
    // not looked at.
    if (const auto *liste = dynamic_cast<const IQ27ErrorList *>(Fejl)) {
        // Stops at the first match: in a list of three where the second one matches, the third is
        // not examined. One match is enough, since a single doubtful change among other errors
        // still has to be checked by the user.
        for (int i = 0; i < liste->Count(); ++i)
            if (ErMuligvisGemt(liste->GetError(i)))
                return true;
        // Reached when nothing in the list matched, which includes an empty list.
        return false;
    }
    // The code alone is not enough, because an ordinary lost connection has the same one; the text
    // makes the difference. The order matters too: the test for null protects the two calls after
    // it.
    return Fejl && Fejl->Code() == TQ27CorbaFacade::ErrConnectionLost && Fejl->Text() == MuligvisGemtTekst();
}

// Creates a new error for each call and returns it as a raw pointer without keeping it, so it is
// up to the caller to see that it gets an owner, as both branches of RaiseMuligvisGemt do.
TKOVError *MuligvisGemtFejl()
{
    // Uses the code of a lost connection, so that checks by code such as ErTabt treat it as one,
    // while the text from MuligvisGemtTekst lets ErMuligvisGemt pick it out.
    return TKOVError::CreateCode(QString(), TQ27CorbaFacade::ErrConnectionLost, MuligvisGemtTekst());
}

// Reports an undecided change as a failed save and never returns normally. Obj may be null when no
// business object stands behind the change; the error then travels on the exception instead.
void RaiseMuligvisGemt(TKOVForretningsKlasse *Obj)
{
    // Made before Obj gets its error, which is enough because ErTabt asks the object for its error
    // at the time of the check if the exception has none of its own.
    EKOVSaveException undtagelse(Obj);
    // The two branches differ in who owns the new error. With an object the raw pointer is passed
    // to it and nothing is freed here. Without one, a temporary unique_ptr owns the error and
    // frees it at the end of that statement, so the pointer must not be used after it.
    if (Obj)
        Obj->SetError(MuligvisGemtFejl());
    else
        undtagelse.SetError(std::unique_ptr<TKOVError>(MuligvisGemtFejl()).get());
    throw undtagelse;
}

} // namespace TabtSvar
