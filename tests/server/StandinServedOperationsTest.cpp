// What the stand-in serves of each IDL interface. The table is printed on every run; an operation that a
// module starts or stops serving, and an interface or operation that the IDL gains, make the test fail
// until the expected list below says so.

#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "IdlModules.h"
#include "StandinDispatcher.h"
#include "modules/StandinModules.h"

namespace StandinServedOperationsTest {

using TServedTable = std::map<std::string, std::set<std::string>>;

// Served operations by "facadeClassName"; every IDL interface has a row, empty when nothing is served.
const TServedTable kExpected = {
    {"dk.kov.vobel.corbafw.SessionBroker",
        {"createSession", "createTimeOutSession", "createTimeOutSessionFromToken", "getAdmin"}},
    {"dk.kov.vobel.corbafw.Session",
        {"newObject", "release", "releaseNoNotification", "addProperty", "getProperty", "getSessionID"}},
    {"dk.kov.vobel.corbafw.Admin",
        {"getNoOfSessionInUse", "getNoOfSessionsRequested", "getNoOfSessionsRequestRejected", "getDBUseCount",
            "getDBSize", "getCurrentUsers", "getAdditionalInfo", "getDBVerification"}},
    {"dk.kov.q27.arkiv.ArkivFacade", {"soegArkivBilag"}},
    {"dk.kov.q27.bankdata.BankdataFacade",
        {"listImportfiltre", "saveImportfilter", "hentImportfilterPaaFilterNavn", "sletImportfilter",
            "hentOpsaetIndlaesData", "saveOpsaetIndlaesData", "sletOpsaetIndlaesData", "overfoerIndlaesDataZipped",
            "cleanupK432Files", "listKontorelationer", "saveKontorelation", "saveKontorelationerListe",
            "findesKontorelation", "sletKontorelation", "kopierKontorelationer", "listBankdataSammenhaeng",
            "hentAktivBankdataSammenhaeng", "gemBankdataSammenhaeng", "sletBankdataSammenhaeng",
            "listBankdataKontoTekst", "gemBankdataKontoTekst", "gemBankdataKontoTekster", "sletBankdataKontoTekst",
            "kopierBankdataKontoTeksterTilAndenEjendom", "saetAlleBankdataKontoTeksterTilAktive"}},
    {"dk.kov.q27.bemerkninger.BemerkningerFacade",
        {"hentBestillingsTekst", "listBemIdenterAfsnit", "listBemIdenterPaaBestnr", "saveBemerkningerIdent",
            "sletBemerkningerIdent", "listBemIdenterPlaceringer", "listBemBestillinger", "listBemOversigt",
            "saveBemOversigt", "deleteBemOversigt", "listEjendomsBemBinaerDialogue", "listKredsBemBinaerDialogue",
            "listLandsBemBinaerDialogue", "listLandsBemerkningerKopi", "listLandsBemerkningerKopiNotCopied",
            "saveLandsBemerkningerKopi", "kopier", "deleteLandsBemerkningerKopi"}},
    {"dk.kov.q27.bemerkninger2.Bemerkninger2Facade",
        {"listBemBestillinger", "listBemOversigt", "saveBemOversigt", "deleteBemOversigt", "listLandsBemerkningerKopi",
            "listLandsBemerkningerKopiNotCopied", "saveLandsBemerkningerKopi", "kopier",
            "deleteLandsBemerkningerKopi"}},
    {"dk.kov.q27.bestillingsmodul.BestillingsModulFacade",
        {"hentPrimoDrift", "listAarsOpgoerelseLinier", "hentKontrolOplysningerFraSkat", "maaKontrolOplysningerHentes",
            // The accounts delivered to their recipients, served with the data transfer.
            "listRegnskaber", "saveRegnskab", "listSkatSvar", "acceptRegnskabVirkdk", "summerRegnskaber",
            // The transfers to the accounts databases.
            "listOverfoerteRegnskaber", "summerOverfoerteRegnskaber", "listOverfoerselsDatoer", "gemOverfoertRegnskab",
            // The text and sum lines of printout orders with their names and the farmer's printouts.
            "saveTekstSumLinieLand", "saveTekstSumLinieKreds", "saveTekstSumLinieEjendom", "deleteTekstSumLinieLand",
            "listTekstSumLinierLand", "listTekstSumLinierKreds", "listTekstSumLinierEjendom", "hentUdskriftNavn",
            "hentUdgaveNavn", "findLandmandsBestNumre",
            // The run types and the runs ordered of them.
            "listKoerselsTyper", "saveKoerselsType", "sletKoerselsType", "listKoerselsBestillinger", "bestilKoersel",
            "sletKoerselBestilling",
            // The ordering of printouts, its sections and notes, order numbers, edition names and collective
            // orders.
            "opsaetBestilling", "listAabneBestillingsNumre", "listValgteUdskrifter", "listUdgaver",
            "opdaterValgtUdskrift", "sletValgtUdskrift", "sletValgteUdskrifter", "aflusBestilling",
            "overfoerBestillinger", "startBestillinger", "nulstilStatusPaaKoersler", "listLandmandBestillingsNumre",
            "startLandmandBestillinger", "startEksternBestilling", "listNoter", "listAfsnit", "saveAfsnit", "saveNote",
            "listBestillingsnumreLand", "listBestillingsnumreMedUdgavenavne", "saveBestillingsnummerLand",
            "deleteBestillingsnummerLand", "listSamlebestillinger", "saveSamlebestillingsnummer",
            "deleteSamlebestillingsnummer", "listUdgaverLandKreds", "saveUdgavenavn", "deleteUdgavenavn", "deleteNote",
            "deleteAfsnit",
            // The address of the UBX benchmark page, and the transfer of a logged order's figures there.
            "hentUBXURL", "overfoerTilUBX"}},
    {"dk.kov.q27.budget.BudgetFacade",
        {// The line lists of the budget screen, the five-column supplementary lines and the DB corrections.
            "saveBudget5SupLinier", "deleteBudget5SupLinier", "saveDBKorrektion", "deleteKalkuleDB",
            "deleteUdvalgteKorrektioner", "deleteAlleDBKorrektioner", "deleteProdOmfangKorrektioner",
            "listResultatBudget", "listInvesteringFinans", "listBalance", "listEgenkapital", "listAfstemIntern",
            // Calculation definitions, unit calculations, copies, account links, basic information, distribution
            // codes and the definition's panes.
            "listKalkuleDefinition", "listKalkuleDefinitionPaaDato", "saveKalkuleDefinition", "deleteKalkuleDefinition",
            "deleteKalkuleDefinitionPaaDato", "deleteKalkuleDefinitioner", "listKalkulelinieKopiState",
            "listKalkuleKopiState", "listKalkuleLinier", "saveKalkuleLinie", "deleteKalkuleLinie", "listKalkuleLinie",
            "listKalkuleKontoIntervaller", "saveKalkuleKontoInterval", "deleteKalkuleKontoInterval", "kopierKalkuler",
            "kopierUdvalgteKalkuler", "opretKalkuleKopiBestilling", "opretKalkuleKopiBestillingDefault",
            "listSenesteKalkuleKopiBestillingEjUdfort", "listSenesteKalkuleKopiBestillingUdfort",
            "annullereSenesteKalkuleKopiBestilling", "kopierKalkuleLinier", "checkForOverlap",
            "listKonteringKontoIntervaller", "saveKonteringKontoInterval", "deleteKonteringKontoInterval",
            "deleteBudgetKonteringVerion", "listBudgetMasterKtoKobl", "saveBudgetMasterKtoKobl",
            "listBudgetDetailKtoKobl", "saveBudgetDetailKtoKobl", "deleteBudgetDetailKtoKobl",
            "overfoerBudgetDetailKtoKobl", "saveKalkuleKommentar", "listEnhedsKalkule",
            "listEjdProduktionsgreneMedEjendomskalkule", "listEjdAnvendteProduktionsgreneMedEjendomskalkule",
            "listEnhedsKalkuleMedKriterier", "listEnhedsKalkuleLand", "listEnhedsKalkuleLandMedKriterier",
            "overfoerEnhedsKalkuleLandTilEjendom", "listEnhedsKalkuleEjendom", "saveEnhedsKalkuleEjendom",
            "saveEjendomKalkuleKommentar", "listKalkuleDefinitionSimpel", "listMaanedsFordelinger",
            "listBudgetMaanedsFordelinger", "listAktuelMaanedsFordelinger", "listEmneGrupper", "listBasisOplysninger",
            "indlaesBasisoplysninger", "listIndlaesBasisoplysningerLog", "hentKommasepareretRapport",
            "listBudgetDefRuder", "listBudgetDefLinier",
            // Definition lines and intervals, alternatives, tasks with their follow-up and copies, column
            // set-ups, the production budget, options, panes and supplementary lines.
            "saveBudgetDefLinie", "saveBudgetDefLinieUpdateInterval", "deleteBudgetDefLinie",
            "deleteVersionBudgetDefLinier", "saveBudgetDefLinieIntv", "deleteBudgetDefLinieIntv", "listAlternativ",
            "saveAlternativ", "deleteAlternativ", "listBudgetOpgaver", "saveBudgetOpgave", "hentBudgetOpgave",
            "deleteBudgetOpgave", "saveBudgetOpfolgningTimeStampTilDato", "findesAktuelKontrolBudgetOpgave",
            "budgetKontrolBeregning", "hentAktuelKontrolBudgetOpgave", "kopierBudgetOpgave", "kopierBudgetAndenEjendom",
            "kopierBudgetOpgaveFremITiden", "kopierAlternativOgSted", "kopierBudgetOpgaveForventetResultat",
            "listKolonneOpstilling", "listKolonneOpstillingTilKolonneOpsaetning",
            "kolonneOpsaetningIndeholderLaastBudgetOpgave", "deleteKolonneOpsaetning", "listKolonneOpsaetning",
            "saveKolonneOpsaetningMedOpstilling", "saveKolonneOpsaetning", "hentAktuelleKolonneOpsaetning",
            "listProduktionsBudget", "saveProduktionsOmfang", "listValgmuligheder", "saveValgmulighed",
            "deleteValgmulighed", "listBudgetDefRuderTilBilledKode", "listDefRuderOnBilledOmraade",
            "listBudgetSupTilRude", "saveBudgetSup", "deleteBudgetSup", "listBudget5SupLinier", "listBudgetSupLinier",
            // The follow-up, the raw trial balance and the Control review.
            "listResultatKontrol", "listInvesteringFinansKontrol", "listBalanceKontrol", "initRaabalance",
            "resetVirksomhedsform", "listResultatRaabalance", "listInvesteringFinansRaabalance",
            "listBalanceRaabalance", "listResultatControl",
            // Line saves with their corrections, the deletes of a line's corrections, the quantity/price effects,
            // closing to opening.
            "saveResultatBudgetLinie", "saveInvesteringFinansLinie", "saveResultatKontrolLinie",
            "saveInvesteringFinansKontrolLinie", "saveResultatRaabalanceLinie", "saveInvesteringFinansRaabalanceLinie",
            "saveAfstemInternLinie", "deleteResultatBudgetLinieKorrektioner", "deleteResultatKontrolLinieKorrektioner",
            "deleteResultatRaabalanceLinieKorrektioner", "deleteInvesteringFinansRaabalanceLinieKorrektioner",
            "deleteUdvalgteKorrektionerType", "listMaengdePrisVirkning", "saveBalanceLinie", "saveBalanceKontrolLinie",
            "saveBalanceRaabalanceLinie", "deleteBalanceLinieKorrektioner", "deleteBalanceKontrolLinieKorrektioner",
            "deleteBalanceRaabalanceLinieKorrektioner", "kopierBalanceUltimoTilPrimo",
            "kopierBalanceUdvalgteUltimoTilPrimo", "kopierStatusUltimoTilBudgetopgave",
            "kopierForventetStatusUltimoTilBudgetopgave", "setPrimoFraRealiseret", "setPrimoFraUltimoRegnskab",
            "sletKorrektioner",
            // The monthly distribution, the operating credit, the printouts and their orders, products and the
            // filter groups of the internal reconciliation.
            "listMaanedsfordeling", "saveMaanedsfordeling", "fordelMaanedsfordeling", "opdaterMaanedsfordeling",
            "fordelModkonti", "saveMaanedsfordelingSaldo", "deleteMaanedsfordelingsKorrektion",
            "deleteMaanedsfordelingStatus", "listDriftskreditForAktiveOpgaver", "listDriftskreditForAktivKontrolOpgave",
            "udskrivBudgetUdskrift", "saveUdskriftsBestil", "listUdskriftsBestil", "deleteUdskriftsBestil",
            "listProdukter", "saveProdukt", "deleteProdukt", "listAfstemInternGrupper",
            // The account relations, and the versions of the definitions and of the relations.
            "listBudgetVersioner", "listBudgetVersionNumre", "saveBudgetVersion", "deleteBudgetVersion",
            "kopierBudgetVersion", "listBudgetKonteringerVersioner", "listBudgetkontoSammenhaengVersioner",
            "deleteBudgetKontoSammenhaengVersion", "kopierBudgetKontoSammenhaengVersioner", "listBudgetKonteringer",
            "listBudgetKontering", "saveBudgetKontering", "deleteBudgetKontering",
            // The calculation archives, the transfer to the specialist modules and their waiting deliveries.
            "danKalkuledefinitionXML", "overfoerXMLTilFaggrene", "hentEjendomsKalkulerTilIndlaesning",
            "sletEjendomsKalkuleBundter",
            // The asset register, the copies of registrations and of budgets to another property, and the copy
            // and insert of lines between columns.
            "listAfskrivningSpecifikation", "listKonteringIntervaller", "saveAfskrivningVariable", "beregnSolgtAndel",
            "saveAfskrivningSpecifikation", "saveAfskrivningSpecifikationer", "sletKorrektionPrimo",
            "sletStoppedeFelter", "sletKorrektionSolgtAndelOgScrapVardiMaaned", "sletKorrektionEfterpostering",
            "listRegnskabOpgaver", "kopierRegistreringTilBudgetopgave", "listBudgetKopiOpgaver",
            "saveBudgetKopiTilAndenEjendom", "deleteBudgetKopiTilAndenEjendom", "hentBudgetKopiOpgave",
            "findesBudgetKopiOpgave", "findesBudgetOpgaver", "kopierOgIndsaetResultatBudget",
            "kopierOgIndsaetFinansieringBudget", "kopierUdvalgtUltimoTilPrimo",
            "kopierOgIndsaetKontokoblingerMasterKontoVis", "genberegnRuderMedSupplerende",
            "genberegnKontrolRuderMedSupplerende", "genberegnRaabalanceRuderMedSupplerende",
            "aktiverAutomatiskBeregning", "inaktiverAutomatiskBeregning", "isAutomatiskBeregningAktiveret",
            "visBudgetKontrolRealiseret", "visBudgetKontrolForventet", "markerKontoAnvendtHvisIndenforBudgetdefinition",
            "danBudgetOpgaverSomFindesIRegnskabet", "importerEjendomsKalkuler", "findesEjendomsKalkulePaaBudgetopgave",
            "hentBudgetBemerkning", "saveBudgetBemerkning", "sletBudgetBemerkning", "listBudgetBemBinaerDialogue"}},
    {"dk.kov.q27.dataoverforsel.DataoverforselFacade",
        {"hentEjendomSystemNummerViaSamtykkeForCvrProjVirk", "ListKredsPostkasser", "GemKredsPostkasse",
            "SletKredsPostkasse", "OpretKredsPostkasse",
            // The companies and the web-service log-on.
            "listVirksomheder", "listVirksomhederAfgiver", "listVirksomhederModtager", "listAktiveVirksomheder",
            "findVirksomhedSamtykke", "findVirksomhedTilladelse", "gemVirksomhedstilladelse", "webserviceLogin",
            // A delivered invoice's print data.
            "hentUdskDataFaktura", "hentUdskDataFakturaFraKassereg",
            // A property's goods-text rules.
            "saveVaretekstIndividuelMedMoms", "findVaretekstIndividuel",
            // A property's consents, for the spouse's property too.
            "gemTilladelser", "gemTilladelserAgtefalle", "listTilladelserAfgiver", "listTilladelserModtager",
            "skalDerOprettesTilladelseForAgtefalle", "hentBrugersRettighedForSamtykke",
            "hentEjendomCvrNummerViaSamtykkeForSystemProjVirk", "listSupplierConsents", "updateSupplierConsent",
            // The consents over the districts.
            "listAntalFuldmagterForEnKredsFordelPaVirksomheder", "listAntalFuldmagterFordeltPaAlleKredse",
            "listEjendomFuldmagter", "listAktiveEjendommeFordeltPaaKredse",
            // The web-service entry points and the tracking of scanned documents.
            "webserviceModtagSamtykke", "webserviceModtagFaktura", "webserviceModtagLaan",
            "webserviceModtagArkivDokument", "webservicePaperFlowModtagArkivDokument", "webserviceModtagFakturaQiro",
            "webserviceModtagBetalingQiro", "webserviceValidateSupplierCredentials",
            "webserviceValidateSupplierCredentialsAndConsents", "webserviceHentNyestePosteringsTilstandQiro",
            "webserviceHentStamdataQiro", "webserviceValidateUserDelegatedToPelvarSalg",
            "listOfApplicationForDelagatedUserAndCVR", "listDocumentStatus", "listDocumentStatusInEFaktura",
            "listDocumentStatusInEArkiv", "isOldDataoverfoersel",
            // Loans, the goods-text rules of every kind, suppliers, clearing accounts, voucher rules, run messages.
            "listLaanRegelGruppe", "listLaanRegler", "listLaanTilKonto", "gemLaanRegel", "sletLaan", "gemLaanTilKonto",
            "listLaanOpsaetning", "vaelgLaanOpsatningUdFraIsin", "saveVaretekstIndividuelUdenMoms",
            "findVaretekstIndividuelOnId", "listVaretekstIndividuel", "listVaretekstIndividuelPeriode",
            "deleteVaretekstIndividuel", "danVaretekstIndividuelPelvar", "findMachineLearningKontoOnPredId",
            "listVaretekstMoms", "findVaretekstMoms", "saveVaretekstMoms", "deleteVaretekstMoms",
            "listVaretekstIndividuelLand", "findVaretekstIndividuelLand", "saveVaretekstIndividuelLand",
            "deleteVaretekstIndividuelLand", "landsVaretekstIndividelExists", "listVaretekstKontokobling",
            "findVaretekstKontokobling", "saveVaretekstKontokobling", "deleteVaretekstKontokobling",
            "listVaretekstDrop", "findVaretekstDrop", "saveVaretekstDrop", "deleteVaretekstDrop", "listLeverandoer",
            "findLeverandoer", "saveLeverandoer", "deleteLeverandoer", "listMellemregningKonto",
            "saveMellemregningKonto", "deleteMellemregningKonto", "listBilagskonteringRegler",
            "listBilagskonteringReglerWithSysNr", "listBilagskonteringReglerWithCvrNr", "findBilagskonteringRegel",
            "saveBilagskonteringRegel", "deleteBilagskonteringRegel", "listDataoverforselMeddelelse",
            // The customer segments of the master data.
            "listKundesegmenterMedType",
            // The deliveries, their status overview and the companies' frequencies.
            "listStatusOverblik", "listLeveranceStatusVirksomhedDag", "skiftStatusForLeveranceStatus",
            "gemLeveranceStatus", "sletLeverance", "listLeveranceFejllistePaaStatus", "hentLeveranceSomXML",
            "findLeveringsfrekevens", "gemLeveringsfrekevens",
            // Goods texts, part texts, groups and their links.
            "listMangledeVaretekster", "listVaredeltekster", "gemVaredeltekster", "sletVaredeltekster",
            "findAlleVareTilGruppeSomIndeholderVareTekst", "gemVareTilGruppe", "sletVirksomhedskoblingForVare",
            "findAlleVirksomhederSomAnvenderVaretekst", "listGrupper", "gemGruppe", "sletGruppe",
            // The posting rules of the groups' plans and of a property, its help texts, the plans' texts.
            "listKonteringsreglerForOverforselsplan", "listIndividuelKonteringsregler", "opretIndividuelKonteringsregl",
            "listKonteringsregler", "gemKonteringsregl", "sletIndividuelKonteringsregl", "hentOvfPlanTekst",
            "hentOvfPlanTekster", "listHjaelpeVaretekster", "sletHjaelpeVaretekst",
            // The segments of the automatic posting and their postings.
            "listAlleKundesegmenter", "listValgteKundesegmenter", "listKundeSegmenterOgKontering",
            "deleteKundesegmentKontering", "deleteKundesegment", "saveKundesegmentKontering", "saveKundesegment",
            // A predicted posting's follow-up; a consenting property's chart, items and customers for the web service.
            "savePosteringOpfolgning", "webserviceHentKontoPlan", "webserviceHentVarer", "webserviceHentKunder"}},
    {"dk.kov.q27.efaktura.EFakturaFacade",
        {"listFejledeEfakturaer", "listEfakturaerOversigt", "listKvitteringerEfakturaer", "listFejletEfaktura",
            "listEfakturaOversigt",
            // A property's e-invoices.
            "listEFakturaer", "listBetalinger", "updateEFaktura", "opdaterFakturaLaest", "opdaterFakturaStatus",
            "opdaterFakturaKommentar", "hentFakturaNotificeringer", "bogforEFakturaer", "validerBetalinger",
            "betalViaBcCallerServiceEfterNemIDLogin", "betalViaOverforselsserviceEfterNemIDLogin", "listRykkere",
            "hentAttachments", "hentRykkerAttachments", "listAntalAttachments", "listEFakturaLinier", "getBankHolidays",
            "hentPeriode", "hentPeriode70", "hentPeriodeDagsDatoOgXMaanederTilbageITid",
            // The documents of the invoices and the smaller changes.
            "createOIOUBL", "danBogforteFakturaerHTML", "sendBogforteFakturaerHTMLMail", "hentUTS",
            "listEFakturaAdditionalDocuments", "listAntalFakturaAdditionalDocuments", "listVimmoEventLog",
            "hentNetsOSdetailOpl", "testMethod", "isFullApprovalConsent", "deleteEFaktura", "deleteRykker",
            "markForApproval", "opdaterRykkerLaest", "opdaterRykkerStatus", "opdaterDiverseFelter",
            "opdaterBetalingsDato", "opdaterKonteringTilMellemregning", "saveFakturaLinieKonteringListe",
            "laasOpForBetaling",
            // The districts' agreements and bank rows and the properties' bank accounts.
            "listGyldigeBCCAftaler", "listGyldigeBCCAftalerMedType", "listGyldigeBCCAftalerMedTyper",
            "listKredsCvrNrGyldigeBCCAftaler", "listBCKvitteringsOplysninger", "getServiceProviderAftaleNr",
            "activateServiceAgreement", "activateServiceAgreementWithCheck", "deleteBankAftale", "listKredsBankOpl",
            "updateKredsBankopl", "saveKredsBankOpl", "sletKonto", "listBankOpl", "listBankOplWithSoegeParam",
            "hentDefaultBankOpl", "saveBankOplListe", "saveBankOplListeWithCheck", "deleteBankOpl"}},
    {"dk.kov.q27.fakturering.FaktureringFacade",
        {"listBetalBeting", "saveBetalBeting", "deleteBetalBeting", "listIndbetalMaade", "saveIndbetalMaade",
            "deleteIndbetalMaade", "listKunder", "findKunder", "findNaesteKundeKontoNr", "saveKunde", "saveKundeListe",
            "deleteKunde", "listVarer", "saveVare", "saveVareListe", "saveVareListeRetKonto", "deleteVare",
            "hentComboListerFakturaIndtastning", "listBlanketter", "saveBlanket", "kopiBlanket", "saveBlanketLinie",
            "renummererBlanket", "laasOrdre", "tilfojOrdrerTilBlanket", "beregnTillaeg", "deleteBlanketter",
            "deleteBlanketLinier", "opbygOgAfsendFakturaer", "bogfoer", "hentLogoer", "saveLogoer",
            "listKundeOpfoelgning", "beregnSumKundeOpfListe", "listFakturaListe", "beregnSumFakturaListe",
            "listKladder", "listOrdrer", "setbetalt", "hentStamdataFakturering", "saveStamdataFakturering",
            "setDefaultStamdataFakturering", "opdaterNotat", "opdaterUdskrevet", "opdaterUdskType",
            "hentNyesteFakturaPaaFakturaNrIPeriode", "listQiroFakturaSalgsPosterTilBetalingsMatch",
            "isPelvarSalgEnabled"}},
    {"dk.kov.q27.integration.IntegrationFacade",
        {"forsoegLogin", "downloadFileOrOrDirByAbsolutePath", "upload", "hentIntegrationBruger", "ping",
            "isKV7ConnectionAlive", "perf", "testSupportedTypes", "hentBrugerStatusPaaQ27",
            "hentDialogUskriftStatusQ27", "hentBatchJobsInErrorQ27", "hentBatchJobsStartedQ27", "hentJobsHistoryQ27",
            "getUserWorkTime", "getUserWorkTimeDetailed", "getUserWorktimeStatistics", "getUserWorkTimeStatsHelp",
            "getUserDelegations", "getWQSamtykkeOverblik", "getSysNrFromCvrUniqueCheck",
            "checkTermsAndConditionsSigned"}},
    {"dk.kov.q27.hovedmodul.StamoplysningerFacade",
        {"hentStamoplysninger", "findMedlemsoplysningerState", "hentBeskatningsform", "hentStamdataFasteDel",
            "saveStamdataFasteDel", "hentStamdataEjendomsoplysninger", "saveFejltekstDelopgave",
            "listFejltekstDelopgaver", "saveFejltekst", "listFejltekster", "listAlleFejltekster", "deleteFejltekst",
            "deleteFejltekstDelopgave",
            // Whole-number settings per property.
            "readIntegerConfig", "writeIntegerConfig", "hentVersionsnumre", "checkEjendom", "erPersonoplAflusningOK",
            "logKlientFejl", "logMirtaKlientFejl", "getCurrentDate", "saveKreds", "saveKredsAfd", "saveKredsAfdKontakt",
            "listLegaleKredse", "listKreds", "deleteKredsAfd", "deleteKredsAfdKontakt", "deleteKredsAfdArkivMail",
            "getApplicationContext", "notice",
            // The property of a CVR number.
            "hentSysnrFromCvrNr",
            // Closed properties and their restore.
            "listKredsNedlagteEjendomme", "saveNedlagtEjendom",
            // Orders to move, copy and close properties, their runs and receipts.
            "listFlytNedlaegEjendomme", "saveFlytNedlaegEjendom", "deleteFlytNedlaegEjendom",
            "triggerNedlaegEjendomJob", "hentAlleKvitteringerKredsNiveau", "listFlytningKopiEjendomme",
            "saveFlytningKopiEjendom", "deleteFlytningKopiEjendom", "triggerFlytningKopiJob",
            "hentAlleKvitteringerLandsNiveau",
            // The standard properties, also the new-property dialog's operation types, and the client-environment
            // report.
            "listDriftsgrene", "saveDriftsgren", "deleteDriftsgren", "listAnvendteKonti", "listAnvendtePgrene",
            "saveDriftsgrenKontotilknytning", "saveDriftsgrenPgrentilknytning", "getUserConfigProperties",
            "saveUserConfig",
            // The client logging that task selection asks for.
            "isClientLoggingEnabled",
            // The per-property configuration values of the task selection.
            "readStringConfig", "writeStringConfig", "clearCache",
            // The per-user whole-number settings of the cash book, and the per-user texts.
            "readIntegerLConfig", "writeIntegerLConfig", "readStringLConfig", "writeStringLConfig",
            // The help areas and their links, and the link of a help context.
            "hentHyperlinkTilHjaelp", "listHjaelpeOmraade", "saveHjaelpeOmraade", "deleteHjaelpeOmraade",
            "listHjaelpeSammenhaeng", "saveHjaelpeSammenhaeng", "deleteHjaelpeSammenhaeng",
            // The towns of the postal codes that the invoicing customers' addresses take.
            "findPostNummerBy",
            // The received cash books and the job history.
            "listModtagetKassebog", "saveModtagetKassebog", "listJobsHistory", "saveJobHistory",
            // The I/S compositions.
            "getPartnerShipForKreds", "getPartnerShip", "savePartnerShip", "savePartner", "deletePartner",
            "copyPartnerShipPeriode", "deletePartnerShipPeriode",
            // The pages of the property master-data screen.
            "saveStamdataEjendomsoplysninger", "hentStamdataKontorAftaler", "saveStamdataKontorAftaler",
            "hentStamdataCprNumre", "saveStamdataCprNumre", "hentStamdataOpsaetninge_faktura",
            "saveStamdataOpsaetninge_faktura", "hentStamdataTekst", "saveStamdataTekst", "saveStamdataOpgavestyring",
            "checkPersonOpl", "validSEnrAndDemo"}},
    {"dk.kov.q27.kasseregistrering.KasseregistreringFacade",
        {"listPosteringerFejlOgMedd", "listPosteringer", "listPosteringerPeriode",
            // The save and deletion of a posting, its sums and the search by filter.
            "savePostering", "deletePostering", "beregnSumAfBilag", "findSummerForBilag", "findSummerForNotater",
            "listPosteringerMedFilter", "findDefaultSoegePeriode",
            // A payment matched with a sales invoice of the sister product, or linked to an invoice.
            "matchQiroPaymentPostWithQiroInvoicePost", "linkMatchedFakturaToPosteringAndArkiv",
            // Opening balances, balances per payment type and periods.
            "findesPrimoSaldi", "listPrimoSaldi", "savePrimoSaldi", "listSaldoPrBetArt",
            "foreslaaPeriodeUdFraOpgavevalg", "listPerioderTilstande",
            // The state of a date's period, which account links ask before they derive postings.
            "hentPosteringsTilstand",
            // Check, lock and undo of reconciliation periods.
            "listPosteringsTilstand", "tjekPosteringTilstand", "ophaevAfstemOgTjek", "changePosteringDetail",
            // The reconciliation with its proposals and status.
            "foreslaaAfstemningPeriode", "findDefaultSoegePeriode", "listAfstemningsSaldi", "udfoerAfstemning",
            "checkAfstemningsStatus",
            // The I/S distribution and settlement and the searches for flagged postings.
            "listKredsISOplysninger", "foreslaaISPeriode", "beregnIS", "listFejlramtePosteringer",
            "listAdvarselsramtePosteringer", "listFakturaPosteringer",
            // The split of a posting and the VAT of its parts.
            "saveOpsplittedePosteringerDelphi", "beregnPostLinieMoms", "beregnMomsForFastMomsSats",
            // Voucher addresses of postings: typed, from the archive, at the outside source; the link of an
            // archived voucher is served by the archive.
            "saveUrlPaaPostering", "createUrlOnPost", "fjernUrlPaaPostering", "hentBilagEkstern",
            "linkArkiveToPosteringMatch2", "linkArkivTilPostering",
            // The match of new postings with the archive, before bank lines are inserted.
            "findMatchIArkiv",
            // The Control review's checks, its received invoices and their lines, and the last days reconciled
            // and checked that its setup proposes the period from.
            "controlRefreshPosteringer", "listControlFakturaer", "listControlFakturaDetailUdenLink",
            "saveControlFakturaDetailPostering", "deleteControlFakturaDetailPostering",
            "linkArkivTilControlFakturaDetailPosteringer", "fjernArkivLinkPaaControlFakturaDetailPostering",
            "findSidsteAfstemningsdato", "findSidsteTjekketdato",
            // The last day reconciled before a day, from which the budget proposes a year to copy.
            "hentSenestAfstemtDatoFoerAktuelDato"}},
    // The account links at every level with their detail lines and the registrations they derive; not the
    // e-bookkeeping variants.
    {"dk.kov.q27.kontokoblinger.KontoKoblingerFacade",
        {"listLandKoblinger", "listKredsKoblinger", "listEjendomKoblinger", "deleteLandKobling", "deleteKredsKobling",
            "deleteEjendomKobling", "saveLandKobling", "saveKredsKobling", "saveEjendomKobling", "hentKontoKobling",
            "listLandDetail", "listKredsDetail", "listEjendomDetail", "saveLandDetailKobling", "saveKredsDetailKobling",
            "saveEjendomDetailKobling", "deleteLandDetailKobling", "deleteKredsDetailKobling",
            "deleteEjendomDetailKobling", "hentDetailLinie", "listRegistreringer", "genBeregnRegistrering"}},
    {"dk.kov.q27.kontoplan.KontoplanFacade",
        {"listKonti", "listKontiWeb", "listVareSalgKontiWeb", "listKontiUdfraIntervaller", "listNavneKontoMedlemmer",
            "listKontiUdfraNumre", "listKontoOverskrifter", "saveLandskonto", "saveKredskonto", "saveEjendomskonto",
            "sletAlleEjendomsKontoAnvendtMarkering", "hentKontoGennemlaest", "deleteLandskonto", "deleteKredskonto",
            "deleteEjendomskonto", "deleteKontoOverskrift", "saveKontoOverskrift", "listKontoPlanerLand",
            "listKontoPlanerKreds", "hentEjdKonto", "hentEjdKontoEbogf", "saetEjendomsKontoAnvendtMarkering",
            "opdaterAnvendtMarkering", "hentForvalg"}},
    {"dk.kov.q27.kontoplanovrige.KontoplanOvrigeFacade",
        {"listProduktionsgrenOverskrifter", "listProduktionsgrene", "listEjdAnvendteProduktionsgrene",
            "listProduktionsgreneUdfraSamleProduktionsgren", "listProduktionsgreneUdfraIntervaller",
            "listSamleProduktionsgrene", "hentProduktiongrenTekst", "saveProduktionsgrenOverskrift",
            "deleteProduktionsgrenOverskrift", "saveLandsProduktionsgren", "saveKredsProduktionsgren",
            "saveEjendomsProduktionsgren", "deleteLandsProduktionsgren", "deleteKredsProduktionsgren",
            "deleteEjendomsProduktionsgren", "saveSamleProduktionsgrenInterval", "deleteSamleProduktionsgrenInterval",
            "saveKredsBetalingsArt", "saveEjendomsBetalingsArt", "deleteKredsBetalingsArt",
            "deleteEjendomsBetalingsArt", "listBetalingsArter", "naesteSamleProduktionsgrensNummer", "saveLandsSted",
            "saveKredsSted", "saveEjendomsSted", "deleteLandsSted", "deleteKredsSted", "deleteEjendomsSted",
            "listSteder", "hentStedGennemlaest", "saveMomsSats", "deleteMomsSats", "listMomsSatser",
            "listEjendomsBetalingsarter", "hentBetalingsartEjendom"}},
    // The controls: everything but the account accumulations, which no screen calls.
    {"dk.kov.q27.kontrol.KontrolFacade",
        {"listKontrolOplysninger", "gemKontrolOplysning", "sletKontrolOplysning", "sletAltKontrolOplysning",
            "stopKontrolOplysning", "testUdforKontrolDefinition", "gemKontrolDefinition", "hentKontrolDefinition",
            "sletKontrolDefinition", "hentKontroltekst", "hentKontrolUdfaldRelevante", "hentKontrolUdfaldStamdata",
            "hentKontrolUdfaldAlleMedUdslag", "hentKontrolUdfaldAlle", "gemKontrolUdfald", "udforKontroller",
            "accepterKontroludfald", "ophaevAcceptAfKontroludfald", "flytAcceptAfKontroludfald",
            "sletAccepteretKontroludfald", "clearCacheKontroludfald", "hentKontrolKopiList", "sletKontrolKopi",
            "gemKontrolKopi", "startUdskriftKontrolDef", "listKontrolDefinitionOversigt",
            "validerKontrolKopierFormelled"}},
    {"dk.kov.q27.kurser.KursFacade", {"findPapirer"}},
    {"dk.kov.q27.lagereksport.LagerEksportFacade", {"getInventory", "saveInventoriesBudgetKontrol"}},
    {"dk.kov.q27.momsopgoerelse.MomsOpgoerelseFacade",
        {"listMomsTekst", "saveMomsTekst", "listMomsTerminer", "saveMomsTerminer", "deleteMomsTerminer",
            "listMomsOpgoerelse", "listMomsOpgoerelseEmoms", "hentMomsKvittering", "saveMomsAngivelse",
            "deleteMomsAngivelse", "laasMomsAngivelse", "laasMomsAngivelseWeb", "testLaasOgOverfoerMomsTilSkat",
            "laasOgOverfoerMomsTilSkat"}},
    {"dk.kov.q27.opgoerelse.OpgoerelseFacade",
        {"hentOpgave", "erStamdataAendret", "gemOpgave", "retOpgave", "listOpgoerelsesopgaver",
            "listLaasteOpgoerelsesopgaver", "listOpgoerelsesDriftopgaver", "hentOpgaverTilOmraadePaaDato",
            "hentStatusoplysningerForStamdata",
            // The master-data states, the start and the status slips of the task selection.
            "hentStamoplOgOpgaveTilstand", "stamdataAendretUdfald", "startOpgorelse", "startOpgorelseMSletStatus",
            "naeste", "findesStatusSeddel", "overfoerStatusSeddel", "afvisStatusSeddel", "annullerStatusSeddel",
            "hentStatusSedler", "hentStatusSeddelLinier", "gemStatusSeddel", "laasStatusSeddel",
            "validerArealOgBonitet",
            // The refresh of touched periods and the supplementary-statement options.
            "listOpfriskBerortEksterneData", "annullerOpfriskBerortEksterneData", "opfriskBeroertEksterneData",
            "hentSupplerendeOpgoerelseTilvalg", "gemSupplerendeOpgoerelseTilvalg", "startSupplerendeOpgorelse",
            // The period dialog and the account card.
            "hentStamopl", "foreslaaOpgoerelsesPeriode", "erLandmandsOpgave", "checkModEksisterendeOpgaver",
            // The VAT and energy-duty calculation's locked SE numbers.
            "beregnMomsEnergiOpgoerelse",
            // The undoing of the locks of statement tasks and status slips.
            "ophaevLaasPaaOpgoerelser", "ophaevLaasPaaStatusSedler",
            // The state of a statement picture, its checks and undo operations.
            "hentStatusoplysninger", "erBilledeBeroertTidlBeregnet", "tjekBillede", "tjekLinie", "fortrydBeregning",
            "sletBilledindhold", "skalBrugerBekraefteBeregning", "setBrugerBekraeftBeregningPassiv",
            // The task overview's commands.
            "skiftOpgoerelsesopgave", "tjekOpgoerelse", "laasOpgoerelse", "tjekFaerdiggoerelse", "laasFaerdiggoerelse",
            "afslutOpgoerelse", "afslutFaerdiggoerelse", "ophaevAfsluttet", "toggleOnlineKode", "sletOpgoerelsesopgave",
            "visInitialer",
            // The pictures' states, the states of one picture and the control totals.
            "listBilledStatusser", "listKontroludfaldSammentael", "listBilledTilstande"}},
    {"dk.kov.q27.notater.NotaterFacade", {"gemNotat", "sletNotat", "findNotat", "ophaevAccepterNotat", "listNotater"}},
    {"dk.kov.q27.opgoerelseadmin.OpgoerelseAdminFacade",
        {"gemBilledPlacering", "sletBilledPlacering", "listBilledPlaceringer", "listBilleder", "gemInterval",
            "sletInterval", "listIntervaller", "gemReferenceNummer", "sletReferenceNummer", "listReferenceNummer",
            "gemKontrol", "sletKontrol", "listKontroller", "gemOpsamlingsnummer", "sletOpsamlingsnummer",
            "listOpsamlingsnummer", "erKontoIIntervaller", "findUndertypeViaKonto",
            "findBilledeUndertypeViaKontrolnummer"}},
    {"dk.kov.q27.opgoerelsebilleder.OpgoerelseBillederFacade",
        {// The pictures, their statement lines and postings, and the combined call.
            "beregnOpgoerelse", "beregnBillede", "udtraekAllePosteringer", "udtraekBilledPosteringer",
            "udtraekKontoPosteringer", "listForslagPosteringer", "udtraekStatusPosterForrigePeriode",
            "hentBruttoraekkefolgeForAktuelleOpgave", "aktiverBillede", "danOpgoerelseStateObjekt",
            "checkAfstemningPrimo", "DoBundledCalls",
            // Difference amounts, depreciation, production-branch results, valuations and analyses.
            "hentForskelsBeloeb", "gemForskelsBeloeb", "opretPrimoForskelsBelob", "listAfskrivningSpecifikation",
            "listBevUltimoAfskStates", "beregnAfskrivningsObjekt", "listProdgreneResultat", "hentNaesteBBRVurdering",
            "hentForrigeBBRVurdering", "listKolonneOverskrift", "saveKolonneOverskrift", "deleteKolonneOverskrift",
            "listAnalyseInterval", "saveAnalyseInterval", "deleteAnalyseInterval", "listAnalyseLinie",
            "saveAnalyseLinie", "deleteAnalyseLinie", "listAnalyseBillede", "beregnAnalyseBillede",
            "saveAnalyseBillederListe", "saveAnalyseBilleder", "ajourUdskrivLinie", "deleteAnalyseBillede",
            "deleteAnalyseBilledeLinie", "listAnalyseFordeling", "saveAnalyseFordeling", "deleteAnalyseFordeling",
            "listAnalyseEnhedsType",
            // The income disposition, the test of the tax calculation, the trade information, the in-use mark.
            "behandlIndkomstDisponering", "HentTestSkatteberegning", "hentFagoplysninger", "markerOpgoerelseIBrug",
            // The statement's VAT picture, the preview and its lines and remarks.
            "behandlOpgoerelseMoms", "behandlPreview", "savePreviewLinie", "saveBemPreview", "deleteBemPreview"}},
    // A posting with its counter-posting, the account card and the move orders.
    {"dk.kov.q27.posteringer.PosteringerFacade",
        {"savePostering", "saveStatuspostering", "deletePostering", "deleteStatusPostering",
            "autoGenererEfterpostering", "autoGenererStatuspostering", "genererStatusposteringSkatOgDrift",
            "udtraekKontokort", "hentFlytninger", "hentNaesteFlytning", "gemFlytning", "sletFlytning",
            "flytPosteringerFraEenKonto", "saveStatusposteringPrimo",
            // The link of a posting to the archived voucher of its number.
            "createUrlOnPost", "fjernUrlPaaPostering"}},
    {"dk.kov.q27.prisgruppe.PrisgruppeFacade",
        {"listPrisgrupper", "savePrisgruppe", "listKonteringer", "saveKontering", "stopKontering", "stopPrisgruppe",
            "sletPrisgruppe", "hentPrisgruppeOverskrift", "sletPrisgruppeVersion", "sletKonteringVersion",
            "hentKonteringOverskrift", "visMuligeFormler", "sletKontering", "findesFlereKonteringerKontogrund",
            "sletKonteringGrundkonto"}},
    {"dk.kov.q27.opsaetning.OpsaetningFacade",
        {"hentOverspringsOplysninger", "gemOverspringsOplysninger", "hentForvalgsLinie", "gemForvalgsLinie",
            "visToolbar", "gemVisToolbar", "hentGenerelOpsaetning", "gemGenerelOpsaetning"}},
    {"dk.kov.q27.reportandcalculate.ReportGeneratorFacade", {"generateReportInTest"}},
    {"dk.kov.q27.sikkerhed.SikkerhedFacade",
        {"logPaa", "logAf", "frigivEjendom", "skiftPassword", "laasEjendom", "gemKredsoplysninger",
            "sletKredsoplysninger", "listKredsoplysninger", "gemBruger", "sletBruger", "listBrugere",
            "getServiceTilladelser", "hentKredsnavn", "gemLandmandsbrugertype", "sletLandmandsbrugertype",
            "listLandmandsbrugertyper", "landmandLogDownload", "landmandUpdateDownloadLog", "hentLogonInfo",
            "listLegaliseringer", "gemLegalisering", "sletLegalisering", "findBrugerLegalisering",
            "findBrugersLegaliseringer", "findAntalLegaliseringer", "hentValgTilNyEjendom", "opretNyEjendom",
            "ejendomBruger"}},
    {"dk.kov.q27.supplerendeoplysninger.SupplerendeOplysningerFacade",
        {"listSupplerendeOplysninger", "hentSupplerendeOplysning", "saveSupplerendeOplysning",
            "checkOpdateringsKonsekvens", "deleteSupplerendeOplysning", "checkSletningsKonsekvens",
            "checkModOpgaveTilstand", "checkHeleDialogenLaast", "hentLandslog", "sletLandslog", "gemLandslog",
            "listLandSupplerendeOplysninger", "gemLandSupplerendeOplysning", "sletLandSupplerendeOplysning",
            "listMaster", "saveMaster", "deleteMaster"}},
    {"dk.kov.q27.udlaes.UdlaesFacade",
        {"hentUdlaesData", "saveUdlaesData", "saveUdlaesSkabelon", "deleteUdlaesSkabelon", "listUdlaesSkabeloner",
            "saveExportFilter", "deleteExportFilter", "listExportFiltre", "udlaesTilPC", "udlaesViaMail"}},
    {"dk.kov.q27.udlaesdebetkredit.UdlaesDebetKreditFacade",
        {"listIntervaller", "saveUdlaesInterval", "deleteUdlaesInterval", "udlaesDebetKreditTilPC",
            "udlaesDebetKreditViaMail"}},
    {"dk.kov.q27.udskrifter.UdskrifterFacade",
        {"listDialogueDeploy", "saveDialogueDeploy", "listOversigt", "saveOversigt", "deleteOversigt", "listUdskrift",
            "anfPDFPrint", "sendPDFTilArkiv", "listUdskriftSkabelon", "saveUdskriftSkabelon", "deleteUdskriftSkabelon",
            "hentUdskFaktura", "hentUdskKundeliste", "hentUdskKontoudtog", "hentDialogueUdskrift",
            "saveDialogueUdskrift", "saveDlfExport", "sletDLFUdskrifter", "listUdskriftslogningerForBM",
            "udskrivSamtykker", "udskrivKredsUdskrift", "udskrivMomsUdskrift", "udskrivMomsUdskriftSum",
            "udskrivStatusseddel"}},
    {"dk.kov.q27.userassistance.SidepanelFacade", {"getSidepanelData", "getFrontpageSidepanelURL"}},
};

void RegisterModules(TDispatcher &Dispatcher)
{
    for (const TStandinModule *module : StandinModules())
        module->RegisterHandlers(Dispatcher);
}

TEST(StandinServedOperations, EachIdlInterfaceServesTheExpectedOperations)
{
    TDispatcher dispatcher;
    RegisterModules(dispatcher);

    TServedTable served;
    std::ostringstream table;
    for (const TIdlModule &module : IdlModules()) {
        for (std::size_t i = 0; i < module.Count; ++i) {
            const TWireInterface &iface = *module.Interfaces[i];
            const TStandinSkeleton *skeleton = dispatcher.FindSkeleton(iface.Name);
            std::set<std::string> &names = served[std::string(iface.Name)];
            std::string notServed;
            for (std::size_t k = 0; k < iface.OperationCount; ++k) {
                const std::string name(iface.Operations[k].Name);
                if (skeleton && skeleton->Served(k))
                    names.insert(name);
                else
                    notServed += (notServed.empty() ? "" : ", ") + name;
            }
            table << iface.Name << ": " << names.size() << " of " << iface.OperationCount << " served"
                  << (notServed.empty() ? std::string() : "; not served: " + notServed) << "\n";
        }
    }
    std::cout << table.str();
    EXPECT_EQ(served, kExpected) << table.str();
}

TEST(StandinServedOperations, AnOperationServedTwiceStopsTheStart)
{
    TDispatcher dispatcher;
    RegisterModules(dispatcher);
    try {
        RegisterModules(dispatcher);
        ADD_FAILURE() << "no exception";
    } catch (const EKOVFrameworkError &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("has a handler already"))) << e.Message().toStdString();
    }
}

} // namespace StandinServedOperationsTest
