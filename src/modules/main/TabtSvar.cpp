#include "modules/main/TabtSvar.h"

#include <algorithm>
#include <memory>

#include "controls/Q27ErrorList.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/Q27CorbaFacade.h"

namespace TabtSvar {
namespace {

using enum TRegel;

// Each changing operation of the server that the client calls, and how its lost answer is settled. A save
// or deletion whose repeat could store twice is not repeated on its own: where its screen reads back what
// the server holds, the rule says how; everywhere else the user is told (KanIkkeAfgoeres).
constexpr TOperation kOperationer[] = {
    {"BankdataFacade", "gemBankdataKontoTekst", MatchIListe},
    {"BankdataFacade", "gemBankdataKontoTekster", KanIkkeAfgoeres},
    {"BankdataFacade", "gemBankdataSammenhaeng", MatchIListe},
    {"BankdataFacade", "kopierBankdataKontoTeksterTilAndenEjendom", KanIkkeAfgoeres},
    {"BankdataFacade", "kopierKontorelationer", KanIkkeAfgoeres},
    {"BankdataFacade", "overfoerIndlaesDataZipped", KanIkkeAfgoeres},
    {"BankdataFacade", "saveImportfilter", KanIkkeAfgoeres},
    {"BankdataFacade", "saveKontorelation", KanIkkeAfgoeres},
    {"BankdataFacade", "saveKontorelationerListe", KanIkkeAfgoeres},
    {"BankdataFacade", "saveOpsaetIndlaesData", KanIkkeAfgoeres},
    {"BankdataFacade", "sletBankdataKontoTekst", KanIkkeAfgoeres},
    {"BankdataFacade", "sletBankdataSammenhaeng", KanIkkeAfgoeres},
    {"BankdataFacade", "sletImportfilter", KanIkkeAfgoeres},
    {"BankdataFacade", "sletKontorelation", KanIkkeAfgoeres},
    {"BankdataFacade", "sletOpsaetIndlaesData", KanIkkeAfgoeres},
    {"Bemerkninger2Facade", "deleteBemOversigt", KanIkkeAfgoeres},
    {"Bemerkninger2Facade", "deleteLandsBemerkningerKopi", KanIkkeAfgoeres},
    {"Bemerkninger2Facade", "kopier", KanIkkeAfgoeres},
    {"Bemerkninger2Facade", "saveBemOversigt", KanIkkeAfgoeres},
    {"Bemerkninger2Facade", "saveLandsBemerkningerKopi", MatchIListe},
    {"BemerkningerFacade", "deleteBemOversigt", KanIkkeAfgoeres},
    {"BemerkningerFacade", "deleteLandsBemerkningerKopi", KanIkkeAfgoeres},
    {"BemerkningerFacade", "kopier", KanIkkeAfgoeres},
    {"BemerkningerFacade", "saveBemOversigt", KanIkkeAfgoeres},
    {"BemerkningerFacade", "saveBemerkningerIdent", KanIkkeAfgoeres},
    {"BemerkningerFacade", "saveLandsBemerkningerKopi", MatchIListe},
    {"BemerkningerFacade", "sletBemerkningerIdent", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "acceptRegnskabVirkdk", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "bestilKoersel", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "deleteAfsnit", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "deleteBestillingsnummerLand", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "deleteNote", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "deleteSamlebestillingsnummer", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "deleteTekstSumLinieLand", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "deleteUdgavenavn", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "gemOverfoertRegnskab", Gentag},
    {"BestillingsModulFacade", "hentKontrolOplysningerFraSkat", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "nulstilStatusPaaKoersler", Gentag},
    {"BestillingsModulFacade", "opdaterValgtUdskrift", Gentag},
    {"BestillingsModulFacade", "overfoerBestillinger", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "overfoerTilUBX", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveAfsnit", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveBestillingsnummerLand", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveKoerselsType", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveNote", MatchIListe},
    {"BestillingsModulFacade", "saveRegnskab", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveSamlebestillingsnummer", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveTekstSumLinieEjendom", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveTekstSumLinieKreds", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveTekstSumLinieLand", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "saveUdgavenavn", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "sletKoerselBestilling", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "sletKoerselsType", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "sletValgtUdskrift", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "sletValgteUdskrifter", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "startBestillinger", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "startEksternBestilling", KanIkkeAfgoeres},
    {"BestillingsModulFacade", "startLandmandBestillinger", KanIkkeAfgoeres},
    {"BudgetFacade", "aktiverAutomatiskBeregning", Gentag},
    {"BudgetFacade", "annullereSenesteKalkuleKopiBestilling", KanIkkeAfgoeres},
    {"BudgetFacade", "beregnSolgtAndel", Gentag},
    {"BudgetFacade", "danBudgetOpgaverSomFindesIRegnskabet", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteAlleDBKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteAlternativ", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBalanceKontrolLinieKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBalanceLinieKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBalanceRaabalanceLinieKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudget5SupLinier", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetDefLinie", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetDefLinieIntv", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetDetailKtoKobl", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetKontering", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetKonteringVerion", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetKopiTilAndenEjendom", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetOpgave", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetSup", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteBudgetVersion", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteInvesteringFinansRaabalanceLinieKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteKalkuleDB", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteKalkuleDefinitionPaaDato", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteKalkuleDefinitioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteKalkuleKontoInterval", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteKalkuleLinie", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteKolonneOpsaetning", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteKonteringKontoInterval", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteMaanedsfordelingStatus", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteMaanedsfordelingsKorrektion", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteProdOmfangKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteProdukt", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteResultatBudgetLinieKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteResultatKontrolLinieKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteResultatRaabalanceLinieKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteUdskriftsBestil", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteUdvalgteKorrektioner", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteUdvalgteKorrektionerType", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteValgmulighed", KanIkkeAfgoeres},
    {"BudgetFacade", "deleteVersionBudgetDefLinier", KanIkkeAfgoeres},
    {"BudgetFacade", "genberegnRuderMedSupplerende", Gentag},
    {"BudgetFacade", "importerEjendomsKalkuler", KanIkkeAfgoeres},
    {"BudgetFacade", "inaktiverAutomatiskBeregning", Gentag},
    {"BudgetFacade", "initRaabalance", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierAlternativOgSted", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBalanceUdvalgteUltimoTilPrimo", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBalanceUltimoTilPrimo", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBudgetAndenEjendom", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBudgetKontoSammenhaengVersioner", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBudgetOpgave", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBudgetOpgaveForventetResultat", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBudgetOpgaveFremITiden", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierBudgetVersion", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierForventetStatusUltimoTilBudgetopgave", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierKalkuleLinier", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierKalkuler", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierOgIndsaetFinansieringBudget", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierOgIndsaetKontokoblingerMasterKontoVis", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierOgIndsaetResultatBudget", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierRegistreringTilBudgetopgave", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierStatusUltimoTilBudgetopgave", KanIkkeAfgoeres},
    {"BudgetFacade", "kopierUdvalgteKalkuler", KanIkkeAfgoeres},
    {"BudgetFacade", "markerKontoAnvendtHvisIndenforBudgetdefinition", Gentag},
    {"BudgetFacade", "opdaterMaanedsfordeling", Gentag},
    {"BudgetFacade", "opretKalkuleKopiBestillingDefault", KanIkkeAfgoeres},
    {"BudgetFacade", "overfoerBudgetDetailKtoKobl", KanIkkeAfgoeres},
    {"BudgetFacade", "overfoerEnhedsKalkuleLandTilEjendom", KanIkkeAfgoeres},
    {"BudgetFacade", "overfoerXMLTilFaggrene", KanIkkeAfgoeres},
    {"BudgetFacade", "resetVirksomhedsform", Gentag},
    {"BudgetFacade", "saveAfskrivningSpecifikationer", KanIkkeAfgoeres},
    {"BudgetFacade", "saveAfskrivningVariable", KanIkkeAfgoeres},
    {"BudgetFacade", "saveAfstemInternLinie", Gentag},
    {"BudgetFacade", "saveAlternativ", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBalanceKontrolLinie", Gentag},
    {"BudgetFacade", "saveBalanceLinie", Gentag},
    {"BudgetFacade", "saveBalanceRaabalanceLinie", Gentag},
    {"BudgetFacade", "saveBudget5SupLinier", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetBemerkning", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetDefLinie", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetDefLinieIntv", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetDefLinieUpdateInterval", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetDetailKtoKobl", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetKontering", MatchIListe},
    {"BudgetFacade", "saveBudgetKopiTilAndenEjendom", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetMasterKtoKobl", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetOpfolgningTimeStampTilDato", KanIkkeAfgoeres},
    {"BudgetFacade", "saveBudgetOpgave", MatchIListe},
    {"BudgetFacade", "saveBudgetSup", Gentag},
    {"BudgetFacade", "saveBudgetVersion", MatchIListe},
    {"BudgetFacade", "saveDBKorrektion", KanIkkeAfgoeres},
    {"BudgetFacade", "saveEjendomKalkuleKommentar", KanIkkeAfgoeres},
    {"BudgetFacade", "saveEnhedsKalkuleEjendom", KanIkkeAfgoeres},
    {"BudgetFacade", "saveInvesteringFinansKontrolLinie", Gentag},
    {"BudgetFacade", "saveInvesteringFinansLinie", Gentag},
    {"BudgetFacade", "saveInvesteringFinansRaabalanceLinie", Gentag},
    {"BudgetFacade", "saveKalkuleDefinition", MatchIListe},
    {"BudgetFacade", "saveKalkuleKommentar", KanIkkeAfgoeres},
    {"BudgetFacade", "saveKalkuleKontoInterval", KanIkkeAfgoeres},
    {"BudgetFacade", "saveKalkuleLinie", KanIkkeAfgoeres},
    {"BudgetFacade", "saveKolonneOpsaetning", KanIkkeAfgoeres},
    {"BudgetFacade", "saveKolonneOpsaetningMedOpstilling", MatchIListe},
    {"BudgetFacade", "saveKonteringKontoInterval", KanIkkeAfgoeres},
    {"BudgetFacade", "saveMaanedsfordeling", KanIkkeAfgoeres},
    {"BudgetFacade", "saveMaanedsfordelingSaldo", KanIkkeAfgoeres},
    {"BudgetFacade", "saveProdukt", KanIkkeAfgoeres},
    {"BudgetFacade", "saveProduktionsOmfang", KanIkkeAfgoeres},
    {"BudgetFacade", "saveResultatBudgetLinie", Gentag},
    {"BudgetFacade", "saveResultatKontrolLinie", Gentag},
    {"BudgetFacade", "saveResultatRaabalanceLinie", Gentag},
    {"BudgetFacade", "saveUdskriftsBestil", MatchIListe},
    {"BudgetFacade", "saveValgmulighed", MatchIListe},
    {"BudgetFacade", "setPrimoFraRealiseret", Gentag},
    {"BudgetFacade", "setPrimoFraUltimoRegnskab", Gentag},
    {"BudgetFacade", "sletBudgetBemerkning", KanIkkeAfgoeres},
    {"BudgetFacade", "sletEjendomsKalkuleBundter", KanIkkeAfgoeres},
    {"BudgetFacade", "sletKorrektionEfterpostering", KanIkkeAfgoeres},
    {"BudgetFacade", "sletKorrektionPrimo", KanIkkeAfgoeres},
    {"BudgetFacade", "sletKorrektionSolgtAndelOgScrapVardiMaaned", KanIkkeAfgoeres},
    {"BudgetFacade", "sletStoppedeFelter", KanIkkeAfgoeres},
    {"BudgetFacade", "udskrivBudgetUdskrift", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteBilagskonteringRegel", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteKundesegment", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteKundesegmentKontering", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteLeverandoer", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteMellemregningKonto", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteVaretekstDrop", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteVaretekstIndividuel", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteVaretekstIndividuelLand", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteVaretekstKontokobling", KanIkkeAfgoeres},
    {"DataoverforselFacade", "deleteVaretekstMoms", KanIkkeAfgoeres},
    {"DataoverforselFacade", "gemGruppe", MatchIListe},
    {"DataoverforselFacade", "gemKonteringsregl", Gentag},
    {"DataoverforselFacade", "gemLaanRegel", LaesTilbage},
    {"DataoverforselFacade", "gemLaanTilKonto", KanIkkeAfgoeres},
    {"DataoverforselFacade", "gemLeveranceStatus", KanIkkeAfgoeres},
    {"DataoverforselFacade", "gemLeveringsfrekevens", KanIkkeAfgoeres},
    {"DataoverforselFacade", "gemTilladelser", Gentag},
    {"DataoverforselFacade", "gemTilladelserAgtefalle", Gentag},
    {"DataoverforselFacade", "gemVareTilGruppe", MatchIListe},
    {"DataoverforselFacade", "gemVaredeltekster", KanIkkeAfgoeres},
    {"DataoverforselFacade", "gemVirksomhedstilladelse", Gentag},
    {"DataoverforselFacade", "saveBilagskonteringRegel", MatchIListe},
    {"DataoverforselFacade", "saveKundesegment", KanIkkeAfgoeres},
    {"DataoverforselFacade", "saveKundesegmentKontering", KanIkkeAfgoeres},
    {"DataoverforselFacade", "saveLeverandoer", MatchIListe},
    {"DataoverforselFacade", "saveMellemregningKonto", MatchIListe},
    {"DataoverforselFacade", "saveVaretekstDrop", MatchIListe},
    {"DataoverforselFacade", "saveVaretekstIndividuelLand", MatchIListe},
    {"DataoverforselFacade", "saveVaretekstIndividuelMedMoms", MatchIListe},
    {"DataoverforselFacade", "saveVaretekstIndividuelUdenMoms", MatchIListe},
    {"DataoverforselFacade", "saveVaretekstKontokobling", MatchIListe},
    {"DataoverforselFacade", "saveVaretekstMoms", MatchIListe},
    {"DataoverforselFacade", "skiftStatusForLeveranceStatus", Gentag},
    {"DataoverforselFacade", "sletHjaelpeVaretekst", KanIkkeAfgoeres},
    {"DataoverforselFacade", "sletIndividuelKonteringsregl", KanIkkeAfgoeres},
    {"DataoverforselFacade", "sletLaan", KanIkkeAfgoeres},
    {"DataoverforselFacade", "sletLeverance", KanIkkeAfgoeres},
    {"DataoverforselFacade", "sletVaredeltekster", KanIkkeAfgoeres},
    {"DataoverforselFacade", "sletVirksomhedskoblingForVare", KanIkkeAfgoeres},
    {"EFakturaFacade", "activateServiceAgreement", Gentag},
    {"EFakturaFacade", "activateServiceAgreementWithCheck", Gentag},
    {"EFakturaFacade", "deleteBankAftale", KanIkkeAfgoeres},
    {"EFakturaFacade", "saveKredsBankOpl", KanIkkeAfgoeres},
    {"EFakturaFacade", "sletKonto", KanIkkeAfgoeres},
    {"FaktureringFacade", "beregnTillaeg", Gentag},
    {"FaktureringFacade", "bogfoer", LaesTilbage},
    {"FaktureringFacade", "deleteBetalBeting", KanIkkeAfgoeres},
    {"FaktureringFacade", "deleteBlanketLinier", KanIkkeAfgoeres},
    {"FaktureringFacade", "deleteBlanketter", KanIkkeAfgoeres},
    {"FaktureringFacade", "deleteIndbetalMaade", KanIkkeAfgoeres},
    {"FaktureringFacade", "deleteKunde", KanIkkeAfgoeres},
    {"FaktureringFacade", "deleteVare", KanIkkeAfgoeres},
    {"FaktureringFacade", "kopiBlanket", MatchIListe},
    {"FaktureringFacade", "laasOrdre", Gentag},
    {"FaktureringFacade", "opbygOgAfsendFakturaer", KanIkkeAfgoeres},
    {"FaktureringFacade", "opdaterNotat", Gentag},
    {"FaktureringFacade", "opdaterUdskType", Gentag},
    {"FaktureringFacade", "opdaterUdskrevet", Gentag},
    {"FaktureringFacade", "renummererBlanket", KanIkkeAfgoeres},
    {"FaktureringFacade", "saveBetalBeting", MatchIListe},
    {"FaktureringFacade", "saveBlanket", MatchIListe},
    {"FaktureringFacade", "saveBlanketLinie", MatchIListe},
    {"FaktureringFacade", "saveIndbetalMaade", MatchIListe},
    {"FaktureringFacade", "saveKunde", MatchIListe},
    {"FaktureringFacade", "saveKundeListe", KanIkkeAfgoeres},
    {"FaktureringFacade", "saveLogoer", KanIkkeAfgoeres},
    {"FaktureringFacade", "saveStamdataFakturering", Gentag},
    {"FaktureringFacade", "saveVare", MatchIListe},
    {"FaktureringFacade", "saveVareListe", KanIkkeAfgoeres},
    {"FaktureringFacade", "saveVareListeRetKonto", KanIkkeAfgoeres},
    {"FaktureringFacade", "setDefaultStamdataFakturering", Gentag},
    {"FaktureringFacade", "setbetalt", Gentag},
    {"FaktureringFacade", "tilfojOrdrerTilBlanket", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "changePosteringDetail", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "createUrlOnPost", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "deleteControlFakturaDetailPostering", LaesTilbage},
    {"KasseregistreringFacade", "deletePostering", LaesTilbage},
    {"KasseregistreringFacade", "findMatchIArkiv", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "fjernArkivLinkPaaControlFakturaDetailPostering", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "fjernUrlPaaPostering", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "linkArkivTilControlFakturaDetailPosteringer", Gentag},
    {"KasseregistreringFacade", "linkArkivTilPostering", Gentag},
    {"KasseregistreringFacade", "linkArkiveToPosteringMatch2", Gentag},
    {"KasseregistreringFacade", "linkMatchedFakturaToPosteringAndArkiv", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "listAfstemningsSaldi", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "matchQiroPaymentPostWithQiroInvoicePost", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "ophaevAfstemOgTjek", Gentag},
    {"KasseregistreringFacade", "saveControlFakturaDetailPostering", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "saveOpsplittedePosteringerDelphi", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "savePostering", Posteringspar},
    {"KasseregistreringFacade", "savePrimoSaldi", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "saveUrlPaaPostering", KanIkkeAfgoeres},
    {"KasseregistreringFacade", "tjekPosteringTilstand", Gentag},
    {"KasseregistreringFacade", "udfoerAfstemning", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "deleteEjendomDetailKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "deleteEjendomKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "deleteKredsDetailKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "deleteKredsKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "deleteLandDetailKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "deleteLandKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "saveEjendomDetailKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "saveEjendomKobling", MatchIListe},
    {"KontoKoblingerFacade", "saveKredsDetailKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "saveKredsKobling", MatchIListe},
    {"KontoKoblingerFacade", "saveLandDetailKobling", KanIkkeAfgoeres},
    {"KontoKoblingerFacade", "saveLandKobling", MatchIListe},
    {"KontoplanFacade", "deleteEjendomskonto", KanIkkeAfgoeres},
    {"KontoplanFacade", "deleteKontoOverskrift", KanIkkeAfgoeres},
    {"KontoplanFacade", "deleteKredskonto", KanIkkeAfgoeres},
    {"KontoplanFacade", "deleteLandskonto", KanIkkeAfgoeres},
    {"KontoplanFacade", "saetEjendomsKontoAnvendtMarkering", Gentag},
    {"KontoplanFacade", "saveEjendomskonto", MatchIListe},
    {"KontoplanFacade", "saveKontoOverskrift", MatchIListe},
    {"KontoplanFacade", "saveKredskonto", MatchIListe},
    {"KontoplanFacade", "saveLandskonto", MatchIListe},
    {"KontoplanFacade", "sletAlleEjendomsKontoAnvendtMarkering", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteEjendomsBetalingsArt", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteEjendomsProduktionsgren", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteEjendomsSted", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteKredsBetalingsArt", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteKredsProduktionsgren", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteKredsSted", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteLandsProduktionsgren", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteLandsSted", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteMomsSats", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteProduktionsgrenOverskrift", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "deleteSamleProduktionsgrenInterval", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "saveEjendomsBetalingsArt", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "saveEjendomsProduktionsgren", MatchIListe},
    {"KontoplanOvrigeFacade", "saveEjendomsSted", MatchIListe},
    {"KontoplanOvrigeFacade", "saveKredsBetalingsArt", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "saveKredsProduktionsgren", MatchIListe},
    {"KontoplanOvrigeFacade", "saveKredsSted", MatchIListe},
    {"KontoplanOvrigeFacade", "saveLandsProduktionsgren", MatchIListe},
    {"KontoplanOvrigeFacade", "saveLandsSted", MatchIListe},
    {"KontoplanOvrigeFacade", "saveMomsSats", KanIkkeAfgoeres},
    {"KontoplanOvrigeFacade", "saveProduktionsgrenOverskrift", MatchIListe},
    {"KontoplanOvrigeFacade", "saveSamleProduktionsgrenInterval", MatchIListe},
    {"KontrolFacade", "accepterKontroludfald", KanIkkeAfgoeres},
    {"KontrolFacade", "flytAcceptAfKontroludfald", KanIkkeAfgoeres},
    {"KontrolFacade", "gemKontrolDefinition", KanIkkeAfgoeres},
    {"KontrolFacade", "gemKontrolKopi", MatchIListe},
    {"KontrolFacade", "gemKontrolOplysning", KanIkkeAfgoeres},
    {"KontrolFacade", "gemKontrolUdfald", KanIkkeAfgoeres},
    {"KontrolFacade", "ophaevAcceptAfKontroludfald", Gentag},
    {"KontrolFacade", "sletAccepteretKontroludfald", KanIkkeAfgoeres},
    {"KontrolFacade", "sletAltKontrolOplysning", KanIkkeAfgoeres},
    {"KontrolFacade", "sletKontrolDefinition", KanIkkeAfgoeres},
    {"KontrolFacade", "sletKontrolKopi", KanIkkeAfgoeres},
    {"KontrolFacade", "sletKontrolOplysning", KanIkkeAfgoeres},
    {"KontrolFacade", "stopKontrolOplysning", KanIkkeAfgoeres},
    {"KontrolFacade", "udforKontroller", KanIkkeAfgoeres},
    {"LagerEksportFacade", "saveInventoriesBudgetKontrol", KanIkkeAfgoeres},
    {"MomsOpgoerelseFacade", "deleteMomsAngivelse", KanIkkeAfgoeres},
    {"MomsOpgoerelseFacade", "deleteMomsTerminer", KanIkkeAfgoeres},
    {"MomsOpgoerelseFacade", "laasMomsAngivelse", Gentag},
    {"MomsOpgoerelseFacade", "laasOgOverfoerMomsTilSkat", KanIkkeAfgoeres},
    {"MomsOpgoerelseFacade", "saveMomsAngivelse", KanIkkeAfgoeres},
    {"MomsOpgoerelseFacade", "saveMomsTekst", KanIkkeAfgoeres},
    {"MomsOpgoerelseFacade", "saveMomsTerminer", KanIkkeAfgoeres},
    {"NotaterFacade", "gemNotat", MatchIListe},
    {"NotaterFacade", "ophaevAccepterNotat", Gentag},
    {"NotaterFacade", "sletNotat", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "gemBilledPlacering", MatchIListe},
    {"OpgoerelseAdminFacade", "gemInterval", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "gemKontrol", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "gemOpsamlingsnummer", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "gemReferenceNummer", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "sletBilledPlacering", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "sletInterval", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "sletKontrol", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "sletOpsamlingsnummer", KanIkkeAfgoeres},
    {"OpgoerelseAdminFacade", "sletReferenceNummer", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "DoBundledCalls", Posteringspar},
    {"OpgoerelseBillederFacade", "ajourUdskrivLinie", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "aktiverBillede", Gentag},
    {"OpgoerelseBillederFacade", "behandlIndkomstDisponering", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "behandlOpgoerelseMoms", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "behandlPreview", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "beregnAfskrivningsObjekt", Gentag},
    {"OpgoerelseBillederFacade", "beregnBillede", Gentag},
    {"OpgoerelseBillederFacade", "deleteAnalyseBillede", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "deleteAnalyseBilledeLinie", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "deleteAnalyseFordeling", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "deleteAnalyseInterval", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "deleteAnalyseLinie", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "deleteBemPreview", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "deleteKolonneOverskrift", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "gemForskelsBeloeb", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "markerOpgoerelseIBrug", Gentag},
    {"OpgoerelseBillederFacade", "opretPrimoForskelsBelob", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "saveAnalyseBilleder", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "saveAnalyseBillederListe", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "saveAnalyseFordeling", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "saveAnalyseInterval", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "saveAnalyseLinie", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "saveBemPreview", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "saveKolonneOverskrift", KanIkkeAfgoeres},
    {"OpgoerelseBillederFacade", "savePreviewLinie", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "afslutFaerdiggoerelse", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "afslutOpgoerelse", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "afvisStatusSeddel", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "annullerOpfriskBerortEksterneData", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "annullerStatusSeddel", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "fortrydBeregning", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "gemOpgave", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "gemStatusSeddel", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "gemSupplerendeOpgoerelseTilvalg", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "laasFaerdiggoerelse", Gentag},
    {"OpgoerelseFacade", "laasOpgoerelse", Gentag},
    {"OpgoerelseFacade", "laasStatusSeddel", Gentag},
    {"OpgoerelseFacade", "naeste", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "opfriskBeroertEksterneData", Gentag},
    {"OpgoerelseFacade", "ophaevAfsluttet", Gentag},
    {"OpgoerelseFacade", "ophaevLaasPaaOpgoerelser", Gentag},
    {"OpgoerelseFacade", "ophaevLaasPaaStatusSedler", Gentag},
    {"OpgoerelseFacade", "overfoerStatusSeddel", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "retOpgave", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "setBrugerBekraeftBeregningPassiv", Gentag},
    {"OpgoerelseFacade", "skiftOpgoerelsesopgave", Gentag},
    {"OpgoerelseFacade", "sletBilledindhold", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "sletOpgoerelsesopgave", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "startOpgorelse", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "startOpgorelseMSletStatus", KanIkkeAfgoeres},
    {"OpgoerelseFacade", "tjekBillede", Gentag},
    {"OpgoerelseFacade", "tjekFaerdiggoerelse", Gentag},
    {"OpgoerelseFacade", "tjekLinie", Gentag},
    {"OpgoerelseFacade", "tjekOpgoerelse", Gentag},
    {"OpgoerelseFacade", "toggleOnlineKode", KanIkkeAfgoeres},
    {"OpsaetningFacade", "gemForvalgsLinie", KanIkkeAfgoeres},
    {"OpsaetningFacade", "gemGenerelOpsaetning", KanIkkeAfgoeres},
    {"OpsaetningFacade", "gemOverspringsOplysninger", KanIkkeAfgoeres},
    {"OpsaetningFacade", "gemVisToolbar", KanIkkeAfgoeres},
    {"PosteringerFacade", "autoGenererEfterpostering", KanIkkeAfgoeres},
    {"PosteringerFacade", "autoGenererStatuspostering", Posteringspar},
    {"PosteringerFacade", "createUrlOnPost", KanIkkeAfgoeres},
    {"PosteringerFacade", "deletePostering", KanIkkeAfgoeres},
    {"PosteringerFacade", "deleteStatusPostering", KanIkkeAfgoeres},
    {"PosteringerFacade", "fjernUrlPaaPostering", KanIkkeAfgoeres},
    {"PosteringerFacade", "flytPosteringerFraEenKonto", KanIkkeAfgoeres},
    {"PosteringerFacade", "gemFlytning", KanIkkeAfgoeres},
    {"PosteringerFacade", "genererStatusposteringSkatOgDrift", KanIkkeAfgoeres},
    {"PosteringerFacade", "savePostering", Posteringspar},
    {"PosteringerFacade", "saveStatuspostering", Posteringspar},
    {"PosteringerFacade", "saveStatusposteringPrimo", KanIkkeAfgoeres},
    {"PosteringerFacade", "sletFlytning", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "saveKontering", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "savePrisgruppe", Gentag},
    {"PrisgruppeFacade", "sletKontering", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "sletKonteringGrundkonto", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "sletKonteringVersion", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "sletPrisgruppe", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "sletPrisgruppeVersion", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "stopKontering", KanIkkeAfgoeres},
    {"PrisgruppeFacade", "stopPrisgruppe", KanIkkeAfgoeres},
    {"ReportGeneratorFacade", "generateReportInTest", KanIkkeAfgoeres},
    {"SikkerhedFacade", "frigivEjendom", Gentag},
    {"SikkerhedFacade", "gemBruger", MatchIListe},
    {"SikkerhedFacade", "gemKredsoplysninger", KanIkkeAfgoeres},
    {"SikkerhedFacade", "gemLandmandsbrugertype", KanIkkeAfgoeres},
    {"SikkerhedFacade", "gemLegalisering", MatchIListe},
    {"SikkerhedFacade", "laasEjendom", Gentag},
    {"SikkerhedFacade", "landmandLogDownload", KanIkkeAfgoeres},
    {"SikkerhedFacade", "landmandUpdateDownloadLog", KanIkkeAfgoeres},
    {"SikkerhedFacade", "logAf", Gentag},
    {"SikkerhedFacade", "logPaa", Gentag},
    {"SikkerhedFacade", "opretNyEjendom", MatchIListe},
    {"SikkerhedFacade", "skiftPassword", KanIkkeAfgoeres},
    {"SikkerhedFacade", "sletBruger", KanIkkeAfgoeres},
    {"SikkerhedFacade", "sletKredsoplysninger", KanIkkeAfgoeres},
    {"SikkerhedFacade", "sletLandmandsbrugertype", KanIkkeAfgoeres},
    {"SikkerhedFacade", "sletLegalisering", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "copyPartnerShipPeriode", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteDriftsgren", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteFejltekst", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteFejltekstDelopgave", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteFlytNedlaegEjendom", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteFlytningKopiEjendom", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteHjaelpeOmraade", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteHjaelpeSammenhaeng", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteKredsAfd", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteKredsAfdArkivMail", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deleteKredsAfdKontakt", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deletePartner", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "deletePartnerShipPeriode", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "logKlientFejl", Gentag},
    {"StamoplysningerFacade", "logMirtaKlientFejl", Gentag},
    {"StamoplysningerFacade", "saveDriftsgren", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveDriftsgrenKontotilknytning", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveDriftsgrenPgrentilknytning", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveFejltekst", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveFejltekstDelopgave", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveFlytNedlaegEjendom", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveFlytningKopiEjendom", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveHjaelpeOmraade", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveHjaelpeSammenhaeng", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveJobHistory", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveKreds", MatchIListe},
    {"StamoplysningerFacade", "saveKredsAfd", MatchIListe},
    {"StamoplysningerFacade", "saveKredsAfdKontakt", MatchIListe},
    {"StamoplysningerFacade", "saveModtagetKassebog", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveNedlagtEjendom", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "savePartner", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "savePartnerShip", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "saveStamdataCprNumre", Gentag},
    {"StamoplysningerFacade", "saveStamdataEjendomsoplysninger", Gentag},
    {"StamoplysningerFacade", "saveStamdataFasteDel", Gentag},
    {"StamoplysningerFacade", "saveStamdataKontorAftaler", Gentag},
    {"StamoplysningerFacade", "saveStamdataOpgavestyring", Gentag},
    {"StamoplysningerFacade", "saveStamdataOpsaetninge_faktura", Gentag},
    {"StamoplysningerFacade", "saveStamdataTekst", Gentag},
    {"StamoplysningerFacade", "saveUserConfig", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "triggerFlytningKopiJob", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "triggerNedlaegEjendomJob", KanIkkeAfgoeres},
    {"StamoplysningerFacade", "writeIntegerConfig", Gentag},
    {"StamoplysningerFacade", "writeIntegerLConfig", Gentag},
    {"StamoplysningerFacade", "writeStringConfig", Gentag},
    {"StamoplysningerFacade", "writeStringLConfig", Gentag},
    {"SupplerendeOplysningerFacade", "deleteMaster", KanIkkeAfgoeres},
    {"SupplerendeOplysningerFacade", "deleteSupplerendeOplysning", KanIkkeAfgoeres},
    {"SupplerendeOplysningerFacade", "gemLandSupplerendeOplysning", MatchIListe},
    {"SupplerendeOplysningerFacade", "gemLandslog", MatchIListe},
    {"SupplerendeOplysningerFacade", "saveMaster", KanIkkeAfgoeres},
    {"SupplerendeOplysningerFacade", "saveSupplerendeOplysning", LaesTilbage},
    {"SupplerendeOplysningerFacade", "sletLandSupplerendeOplysning", KanIkkeAfgoeres},
    {"SupplerendeOplysningerFacade", "sletLandslog", KanIkkeAfgoeres},
    {"UdlaesDebetKreditFacade", "deleteUdlaesInterval", KanIkkeAfgoeres},
    {"UdlaesDebetKreditFacade", "saveUdlaesInterval", MatchIListe},
    {"UdlaesDebetKreditFacade", "udlaesDebetKreditViaMail", KanIkkeAfgoeres},
    {"UdlaesFacade", "deleteExportFilter", KanIkkeAfgoeres},
    {"UdlaesFacade", "deleteUdlaesSkabelon", KanIkkeAfgoeres},
    {"UdlaesFacade", "saveExportFilter", MatchIListe},
    {"UdlaesFacade", "saveUdlaesData", KanIkkeAfgoeres},
    {"UdlaesFacade", "saveUdlaesSkabelon", MatchIListe},
    {"UdlaesFacade", "udlaesViaMail", KanIkkeAfgoeres},
    {"UdskrifterFacade", "anfPDFPrint", KanIkkeAfgoeres},
    {"UdskrifterFacade", "deleteOversigt", KanIkkeAfgoeres},
    {"UdskrifterFacade", "deleteUdskriftSkabelon", KanIkkeAfgoeres},
    {"UdskrifterFacade", "saveDialogueDeploy", KanIkkeAfgoeres},
    {"UdskrifterFacade", "saveDialogueUdskrift", KanIkkeAfgoeres},
    {"UdskrifterFacade", "saveDlfExport", KanIkkeAfgoeres},
    {"UdskrifterFacade", "saveOversigt", KanIkkeAfgoeres},
    {"UdskrifterFacade", "saveUdskriftSkabelon", MatchIListe},
    {"UdskrifterFacade", "sendPDFTilArkiv", KanIkkeAfgoeres},
    {"UdskrifterFacade", "sletDLFUdskrifter", KanIkkeAfgoeres},
    {"UdskrifterFacade", "udskrivKredsUdskrift", KanIkkeAfgoeres},
};

// A lookup by facade and name needs the table in that order.
static_assert(std::ranges::is_sorted(
    kOperationer, {}, [](const TOperation &Operation) { return std::pair(Operation.Facade, Operation.Navn); }));

thread_local std::string tTabt;
thread_local std::string tTabtGem;
thread_local std::uint64_t tBesvarede = 0;
// The count of answered calls at the start of the last call that got a new session; -1 for none.
thread_local std::int64_t tNySessionVed = -1;

} // namespace

std::span<const TOperation> Operationer()
{
    return kOperationer;
}

std::string Kald(std::string_view Facade, std::string_view Operation)
{
    std::string kald;
    kald.reserve(Facade.size() + 1 + Operation.size());
    kald.append(Facade).append(1, '.').append(Operation);
    return kald;
}

const TRegel *RegelFor(std::string_view Kald)
{
    const std::size_t punktum = Kald.find('.');
    if (punktum == std::string_view::npos)
        return nullptr;
    const std::pair noegle(Kald.substr(0, punktum), Kald.substr(punktum + 1));
    const auto *fundet = std::lower_bound(std::begin(kOperationer), std::end(kOperationer), noegle,
        [](const TOperation &A, const std::pair<std::string_view, std::string_view> &B) {
            return std::pair(A.Facade, A.Navn) < B;
        });
    return fundet != std::end(kOperationer) && std::pair(fundet->Facade, fundet->Navn) == noegle ? &fundet->Regel
                                                                                                 : nullptr;
}

bool MaaGentages(std::string_view Kald)
{
    const TRegel *regel = RegelFor(Kald);
    return !regel || *regel == Gentag;
}

void NoterTabt(std::string_view Facade, std::string_view Operation)
{
    tTabt = Kald(Facade, Operation);
}

std::string TagTabt()
{
    std::string tabt;
    tabt.swap(tTabt);
    return tabt;
}

void NoterTabtGem(std::string_view Kald)
{
    tTabtGem.assign(Kald);
}

bool GentagesGem()
{
    std::string tabt;
    tabt.swap(tTabtGem);
    const TRegel *regel = RegelFor(tabt);
    return regel && *regel == Gentag;
}

void NoterBesvaret()
{
    ++tBesvarede;
}

std::uint64_t Besvarede()
{
    return tBesvarede;
}

void NoterNySession(std::uint64_t Foer)
{
    tNySessionVed = std::int64_t(Foer);
}

bool ErNySession(const std::exception &E, std::uint64_t Foer)
{
    return dynamic_cast<const EReconnected *>(&E) && !dynamic_cast<const ETabtSvar *>(&E)
        && tNySessionVed == std::int64_t(Foer);
}

bool ErTabt(const EKOVSaveException &E)
{
    const TKOVError *fejl = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
    return fejl && fejl->Code() == TQ27CorbaFacade::ErrConnectionLost;
}

QString MuligvisGemtTekst()
{
    return QString::fromUtf8("Forbindelsen til serveren har været afbrudt - ændringen kan være gemt. Se efter, hvad "
                             "der nu står, før du prøver igen.");
}

bool ErMuligvisGemt(const TKOVError *Fejl)
{
    if (const auto *liste = dynamic_cast<const IQ27ErrorList *>(Fejl)) {
        for (int i = 0; i < liste->Count(); ++i)
            if (ErMuligvisGemt(liste->GetError(i)))
                return true;
        return false;
    }
    return Fejl && Fejl->Code() == TQ27CorbaFacade::ErrConnectionLost && Fejl->Text() == MuligvisGemtTekst();
}

void RaiseMuligvisGemt()
{
    EKOVSaveException undtagelse(nullptr);
    const std::unique_ptr<TKOVError> fejl(
        TKOVError::CreateCode(QString(), TQ27CorbaFacade::ErrConnectionLost, MuligvisGemtTekst()));
    undtagelse.SetError(fejl.get());
    throw undtagelse;
}

} // namespace TabtSvar
