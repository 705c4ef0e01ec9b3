// The master-data stub against golden requests and answers: per operation, in its slot, the exact
// request text ("args" by position, out parameters as {"value":null}, in-out ones inside "value",
// sequences as plain arrays, no "args" without parameters) and what is read back from a canned answer
// (results, out parameters, sequences as two-element arrays, nested structures). Every structure keeps
// its keys, their order and their types through a trip over the wire; the read policies of the first 38
// operations differ from the others'.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"

namespace StamoplysningerStubTest {

using hovedmodul::TStamoplysningerFacadeStub;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TStamoplysningerFacadeStub;
using TOperationCase = stubtest::TOperationCase<TStub>;
using cannedexchange::List;
using cannedexchange::Value;

// One value of each structure, every member set, in member order. Text members of 8-bit strings hold
// "ø" (in the code page), those of wide strings "Ω" (not in it).
const std::string kMedlem
    = R"({"id":"mø1","systemNummer":4711,"kredsNummer":4,"ejendomsNummer":10001,)"
      R"("kontoplanNummer":1,"medlemSupAdresse":"c/o Søren","medlemNavn":"Søndergård","erIS":true,)"
      R"("seNrSted0":12345678,"adgangTilFakturering":true,"adgangTilBogholderi":false,)"
      R"("adgangtilRegnskab":true,"adgangtilOkonomi":true})";
// The id and "gadeNr" hold "ø" because they are 8-bit strings, while the other text members are
// wide and hold "Ω". "altGadeNr" and "altPostNr" are numbers, so they stand without quotes
// although "gadeNr" and "postNr" are texts.
const std::string kFasteDel
    = R"({"id":"fø1","titel":"ΩGårdejer","navn":"ΩHans","supAdr":"Ωc/o","gade":"ΩBygaden","gadeNr":"12ø",)"
      R"("landsByNavn":"ΩLilleby","postNr":"Ω8000","byNavn":"ΩAarhus","aegtefaeldeTitel":"ΩLærer",)"
      R"("aegtefaeldeNavn":"ΩGrete","altNavn":"ΩAlt","altGade":"ΩVejen","altGadeNr":7,"altLandsByNavn":"ΩMark",)"
      R"("altPostNr":8200,"altByNavn":"ΩAarhus N","opretDato":20200101,"opretInit":"ΩAB","ajourDato":20240131,)"
      R"("ajourInit":"ΩCD"})";
// The same keys, every text 8-bit and the house number a number.
const std::string kFasteDelB64 = Replaced(Replaced(kFasteDel, "Ω", "ø"), R"("gadeNr":"12ø")", R"("gadeNr":12)");
// A mix of both string kinds: the id and "gadeNr" are 8-bit, the remaining texts wide. "seNr" is a
// number, but "telefonNr1" is text, and the quotes have to survive the trip.
const std::string kWeb = R"({"id":"wø1","navn":"ΩNavn","gade":"ΩGade","gadeNr":"12ø","postNr":"Ω8000",)"
                         R"("byNavn":"ΩBy","landsByNavn":"ΩLandsby","seNr":12345678,"telefonNr1":"Ω12345678",)"
                         R"("emailAdresse1":"Ωpost@x.dk"})";
// Two numbers need more than a 32-bit integer: "prodNr" has a fraction and "eannr", 5790001234567,
// is far above 2147483647. The id is the one 8-bit text here; the others, "sysNr" included, are
// wide.
const std::string kEjendomsopl
    = R"({"id":"eø1","seNr":12345678,"seNrSted0":87654321,"prodNr":123456.5,"dagPrimoDrift":1,)"
      R"("maanedPrimoDrift":7,"dagPrimoSkat":2,"maanedPrimoSkat":1,"dagUltimoDrift":30,"maanedUltimoDrift":6,)"
      R"("dagUltimoSkat":31,"maanedUltimoSkat":12,"telefonNr1":"Ω1","traeffesBedst1":"Ωmorgen","telefonNr2":"Ω2",)"
      R"("traeffesBedst2":"Ωaften","telefonNr3":"Ω3","traeffesBedst3":"Ωnat","emailAdresse1":"Ωa@x.dk",)"
      R"("emailAdresse2":"Ωb@x.dk","antalOprettedeStedkoder":3,"deltagerIIS":1,"erIS":true,"kontoplanNummer":5,)"
      R"("overfoerselsPlanNr":9,"sysNr":"Ω4711","arkivMail":"Ωarkiv@x.dk","legaliseringMail":"Ωlegal@x.dk",)"
      R"("eannr":5790001234567})";
// The same keys and numbers with 8-bit texts throughout, so "Ω4711" becomes "ø4711". The letter
// has to change because an 8-bit member cannot carry "Ω" through the trip. No number changes type
// here, unlike in the B64 variant of the fixed part.
const std::string kEjendomsoplB64 = Replaced(kEjendomsopl, "Ω", "ø");
// The "tillad" members are texts that hold "-1" or "0", not booleans or numbers. They must keep
// their quotes, and the two values alternate so that neighbouring members read in the wrong order
// show up.
const std::string kKontorAftaler
    = R"({"id":"kø1","kodeForsendelsesAdresse":2,"holdNr":"H1ø","okonomiKonsulentSkat":"Søren",)"
      R"("emailOkonomiKonsulentSkat":"sø@x.dk","okonomiKonsulentDrift":"Jørgen","emailOkonomiKonsulentDrift":"jø@x.dk",)"
      R"("regnskabsAssistent":"Bøje","emailRegnskabsAssistent":"bø@x.dk","tilladMomsOpgoerelse":"-1",)"
      R"("tilladSkatteRegnskab":"0","tilladDriftsRegnskab":"-1","tilladBudgetKontrol":"0",)"
      R"("statusSeddelIndsendesAfLandmand":"-1ø"})";
// Both numbers are texts, which keeps the leading zero and leaves room for the "ø" at the end.
const std::string kCpr = R"({"id":"cø1","personnummerEjer":"0101011234ø","personnummerAagtefaalle":"0202021234ø"})";
// The two text rows differ in both members, so a sequence of them also shows whether the order of
// its items is kept.
const std::string kTekst1 = R"({"id":"tø1","tekst":"ΩEn tekst"})";
const std::string kTekst2 = R"({"id":"tø2","tekst":"ΩAnden"})";
const std::string kOpsaetning
    = R"({"id":"oø1","emailAdresse1":"ø@x.dk","emailRegnskabsAssistent":"rø@x.dk","emailEkstern":"eø@x.dk",)"
      R"("emailArkivMailKode":"kø","adviseringsFrekvens":2,"adviseringsTidspunkt":8,"advarselPaaFolvang":true,)"
      R"("startDaKonto":5800,"overfoeresTil":3,"overfoerselsService":1,"passivPelvar":true})";
// Here even the id is wide, unlike in the other structures, whose ids hold "ø". An id read through
// the code page would lose the "Ω"; ReadingFillsTheTypedMembers checks this member by itself.
const std::string kBeskatning
    = R"({"id":"Ω7","aegteFaelleStatus":2,"virksomhedsType":3,"erVirOrdning":true,"erKapitalOrdning":true})";
const std::string kSidepanel = R"({"id":"sø1","ejendomsNummer":10001,"senesteArkivDato":20240131})";
// The id "kø4" is the value that the department below carries as "kredsId", and both have 4 as
// "kredsNr", so the two fit together in the answer of listKreds.
const std::string kKreds
    = R"({"id":"kø4","kredsNr":4,"navn":"Landboforening ø","adresse1":"Vej 1 ø","adresse2":"a2ø","adresse3":"a3ø",)"
      R"("adresse4":"a4ø","cvrNr":12345678,"tlfNr":87654321,"faxNr":87654322,"mailAdresse":"kø@x.dk",)"
      R"("ajourfoertDato":20240131,"ajourfoertInitialer":"ABø"})";
// The text "hemmeligø" under "tastselvAdgang" is what the masking test looks for. It searches for
// "hemmelig", so no other member may contain that word, and a change here has to be made in that
// test as well.
const std::string kAfd = R"({"id":"aø1","kredsNr":4,"afdNr":2,"navn":"Afd ø","seNr":11223344,"tastselvId":"TSø",)"
                         R"("tastselvAdgang":"hemmeligø","ajourfoertDato":20240131,"ajourfoertInitialer":"ABø",)"
                         R"("kredsId":"kø4","arkivMail":"arkivø@x.dk"})";
// A second department that differs from the first in id and number only, aø2 and 3 instead of aø1
// and 2. A list of both therefore reveals swapped or repeated items.
const std::string kAfd2 = Replaced(Replaced(kAfd, "aø1", "aø2"), R"("afdNr":2)", R"("afdNr":3)");
// The contact belongs to the first department: "afdNr" is 2 and "kredsAfdId" is aø1, as in kAfd.
const std::string kKontakt = R"({"id":"pø1","kredsNr":4,"navn":"Søren","funktion":"Konsulent ø","noter":"nø",)"
                             R"("tlfNr":12345678,"mailAdresse":"sø@x.dk","ajourfoertDato":20240131,)"
                             R"("ajourfoertInitialer":"ABø","afdNr":2,"kredsAfdId":"aø1"})";

// Builds one partnership line from the four members that vary between the lines; the rest is
// fixed. The id goes into the text without escaping, so it must hold no quote or backslash.
// IsOpl("iø2", 10001, 1, true) gives "ejendom":10001, "kontospec":1 and "isPartner":true.
std::string IsOpl(const std::string &Id, int Ejendom, int Kontospec, bool Partner)
{
    // The fractions 50.5, 3.5 and 0.25 have exact binary values. They come back from a double with
    // the same digits, and a test can compare them with plain equality.
    return R"({"id":")" + Id + R"(","kreds":4,"kredsISEjendom":10005,"ejendom":)" + std::to_string(Ejendom)
        + R"(,"kontoplannr":1,"ejendomNavn":"I/S Søholm","kontospec":)" + std::to_string(Kontospec)
        + R"(,"pctAndel":50.5,"antalDele":3.5,"andel":0.25,"datoFra":20240101,"datoTil":20241231,"isPartner":)"
        + (Partner ? "true" : "false") + R"(,"ajourDato":20240131,"ajourKlok":1230,"ajourIni":"ABø"})";
}
// The line of the partnership itself: its "ejendom" equals "kredsISEjendom", 10005, the account
// specification is 0 and it is not a partner.
const std::string kIsSelv = IsOpl("iø1", 10005, 0, false);
// The partner lines carry their own farm numbers and the account specifications 1 and 2, so each
// can be told from the other and from the partnership's line.
const std::string kIsPartner1 = IsOpl("iø2", 10001, 1, true);
const std::string kIsPartner2 = IsOpl("iø3", 10002, 2, true);
// Joined at start-up from the three lines above. Constants of one source file are initialised in
// the order they are defined, so this one has to stay below them. Inside a structure the partners
// are a plain array, without the leading 0 that a sequence has as a result or out parameter.
const std::string kSammensaetning = R"({"id":"sø9","newPartnership":false,"partnerShip":)" + kIsSelv + R"(,"partner":[)"
    + kIsPartner1 + "," + kIsPartner2 + "]}";
// The key "partner" stays with an empty array; leaving the key out would be another text and fail
// the comparison.
const std::string kSammensaetningUdenPartnere
    = R"({"id":"sø8","newPartnership":true,"partnerShip":)" + kIsSelv + R"(,"partner":[]})";

const std::string kNedlagt = R"({"id":"nø1","systemNummer":4711,"kredsNummer":4,"ejendomsNummer":10001,)"
                             R"("datoSlet":20231231})";
const std::string kFlytNedlaeg = R"({"id":"fnø1","systemNummer":4711,"kredsNummer":4,"ejendomFraNummer":10001,)"
                                 R"("ejendomFraNavn":"Søndergård","ejendomTilNummer":10003,"kodeFlytSlet":"Fø"})";
// The district numbers 4, 5 and 6 and the farm numbers 10001, 20001 and 30001 are all different,
// so a value that lands in the member of another place is visible.
const std::string kFlytningKopi
    = R"({"id":"fkø1","kredsFra":4,"kredsFraNavn":"Fra ø","ejendomFra":10001,"ejendomFraNavn":"Søndergård",)"
      R"("flytningKopi":"Kø","kredsTil":5,"kredsTilNavn":"Til ø","ejendomTil":20001,"ejendomTilNavn":"Nørregård",)"
      R"("kopiTilMedio":"Kø","kredsTilMedio":6,"ejendomTilMedio":30001})";
// "overfort" is true and "fejl" is filled at the same time. The combination serves to set every
// member, since a default value would not show that a member was read.
const std::string kKvittering = R"({"id":"rø1","kredsFra":4,"ejendomFra":10001,"kredsTil":5,"ejendomTil":20001,)"
                                R"("flytningKopi":"Fø","datoKoersel":20240201,"fejl":"Fejl ø","overfort":true})";
// The text is wide and the id 8-bit. "delopgaveNummer" is 201, the number that the calls of
// saveFejltekst and listFejltekster pass as their argument.
const std::string kFejltekst = R"({"id":"ftø1","fejlNummer":1201038,"tekst":"ΩEjendommen findes ikke",)"
                               R"("linieNummer":1,"delopgaveNummer":201})";
const std::string kDelopgave = R"({"id":"dø1","delopgaveNummer":201,"navn":"Stamdata ø"})";
const std::string kOmraade = R"({"id":"hø1","omraadeNr":3,"omraadeNavn":"Kasse ø"})";
const std::string kSammenhaeng = R"({"id":"hsø1","omraadenr":3,"ident":1200,"hyperlink":"https://hjælp/ø",)"
                                 R"("ajourdato":20240131,"ajourIni":"ABø"})";
const std::string kDriftsgren = R"({"id":"dgø1","kontoplan":1,"loebenr":7,"driftsgrenTekst":"Svin ø",)"
                                R"("basisEjendom":10001,"brancheKode":1234,"ajourfoertDato":20240131,)"
                                R"("ajourfoertInitialer":"ABø"})";
// The production line as the server returns it, with the running number 8 instead of 7. Because
// answer and argument differ, a call that handed back its own argument, or left an in-out
// parameter untouched, would fail its case.
const std::string kDriftsgrenGemt = Replaced(kDriftsgren, R"("loebenr":7)", R"("loebenr":8)");
const std::string kAnvendtKonto = R"({"id":"akø1","kontogrund":1000,"kontospec":2})";
const std::string kAnvendtPgren = R"({"id":"apø1","pgren":120})";
// Twelve booleans, with the last one true, so that a list cut short or padded with false is
// noticed. As a member, the list is a plain array in the request and in the answer alike.
const std::string kModtaget
    = R"({"id":"mkø1","systemNummer":4711,"modtagetType":1,"aar":2024,"ejendomsNummer":10001,)"
      R"("ejendomsEjerNavn":"Søren","hold":"Hø","modtaget":[true,false,true,false,false,false,false,false,false,)"
      R"(false,false,true],"ajourfoertDato":20240131,"ajourfoertInitialer":"ABø"})";
const std::string kModtagetParam = R"({"id":"lpø1","kredsNummer":4,"aar":2024,"holdNrFra":"Aø","holdNrTil":"Zø",)"
                                   R"("modtagetType":1})";
const std::string kNyhed = R"({"id":"nyø1","nyhedsdato":20240131,"overskrift":"Nyt ø","beskrivelse":"Tekst ø",)"
                           R"("urlTekst":"Læs ø","urlLink":"https://x.dk/ø","ajourfoertDato":20240131,)"
                           R"("ajourfoertInitialer":"ABø"})";
// The times and sizes need 64 bits. "tatmsec" is above 2147483647, and "memsize" and "pagingsize"
// are 2 to the power of 33 and 32, which would both become 0 if cut to 32 bits.
const std::string kLogning
    = R"({"id":"lø1","sysnr":4711,"ejdNr":10001,"krsNr":4,"client":"pc-ø","q27user":"DEMOø","q27method":"listKredsø",)"
      R"("serveralias":"prodø","winVersion":"10ø","clientBefore":1700000000001,"serverBefore":1700000000002,)"
      R"("clientAfter":1700000000003,"serverAfter":1700000000004,"tatmsec":3000000000,"memsize":8589934592,)"
      R"("pagingsize":4294967296})";
// "status" is a single character and travels as a text of length one, while "idx" is text although
// it begins with a digit.
const std::string kJob
    = R"({"id":"jø1","idx":"7ø","jobName":"Flytø","shortDescription":"Flyt ø","startDate":20240131,)"
      R"("startTime":1200,"endDate":20240131,"endTime":1230,"status":"E","dependensesStatus":"Ok ø",)"
      R"("errorDescription":"Fejl ø","serverName":"srvø","ajourInit":"ABø","ajourDate":20240131})";
// The five check flags alternate between true and false, so two neighbours that change places are
// seen. The start time is 0, which must be written as a number and not be left out.
const std::string kJobFilter
    = R"({"id":"jfø1","idx":"7ø","jobName":"Flytø","shortDescription":"Flyt ø","startDate":20240101,"startTime":0,)"
      R"("endDate":20240131,"endTime":2359,"dependensesStatus":"ø","ajourInit":"ABø","ajourDate":20240131,)"
      R"("checkForErrorStatus":true,"checkForCompleteStatus":false,"checkForInfomationStatus":true,)"
      R"("checkForRunningStatus":false,"checkForWaitingStatus":true,"errorCode":"E1ø","errorText":"Tekst ø"})";
// "cvr", "kontoNr" and "maxBeloeb" are above 4294967295 and therefore do not fit even an unsigned
// 32-bit integer. Wide texts such as "kaldeNavn" stand beside 8-bit ones such as
// "bcaftalecertifikatID".
const std::string kBankOpl
    = R"({"id":"bkø1","defaultBank":true,"kaldeNavn":"ΩDriftskonto","regNr":1234,"cvr":12345678901,)"
      R"("kontoNr":4400123456,"maxBeloeb":9000000000,"mandatFra":20240101,"mandatTil":20241231,"aendring":"ΩÆndret",)"
      R"("betalLosning":2,"efakturaBetaling":true,"kontoudtog":true,"kontoudtogGyldigFra":20240201,)"
      R"("kontoudtogKontogrund":5800,"kontoudtogKontospec":1,"bcaftalecertifikatID":"certø","ajourDato":20240131,)"
      R"("ajourIni":"ABø"})";
// A validation error as the server sends it ("errorTexts", the kind as its ordinal).
const std::string kFejl = R"({"cName":"Ejendom","objectID":"17","propertyName":"seNr","errorCode":1100042,)"
                          R"("errorText":"%s mangler","errorTexts":["SE-nr","ø"],"errorOfType":{"value":2}})";
// One error in the shape that a sequence has in an answer: a two-element array with the items in
// its second element. It is ready to be placed as one element of "returnOutparameters".
const std::string kFejlListe = "[0,[" + kFejl + "]]";

TEST(StamoplysningerStructures, KeysOrderAndTypesSurviveTheWire)
{
    using namespace hovedmodul;
    // Each row gives a label for the failure message, the trip for one structure type and the
    // golden text. The text serves as input and as expected output, so a key that is dropped,
    // renamed, moved or written with another type makes the two differ. A new structure needs its
    // own row here.
    ExpectStructuresSurviveTheWire({
        {"MedlemsoplysningerState", &Trip<MedlemsoplysningerState>, kMedlem},
        {"StamdataFasteDelState", &Trip<StamdataFasteDelState>, kFasteDel},
        {"StamdataFasteDelB64State", &Trip<StamdataFasteDelB64State>, kFasteDelB64},
        {"StamdataWebState", &Trip<StamdataWebState>, kWeb},
        {"StamdataEjendomsoplysningerState", &Trip<StamdataEjendomsoplysningerState>, kEjendomsopl},
        {"StamdataEjendomsoplysningerB64State", &Trip<StamdataEjendomsoplysningerB64State>, kEjendomsoplB64},
        {"StamdataKontorAftalerState", &Trip<StamdataKontorAftalerState>, kKontorAftaler},
        {"StamdataCprNumreState", &Trip<StamdataCprNumreState>, kCpr},
        {"StamdataTekstState", &Trip<StamdataTekstState>, kTekst1},
        {"StamdataOpsaetninge_fakturaState", &Trip<StamdataOpsaetninge_fakturaState>, kOpsaetning},
        {"BeskatningsformState", &Trip<BeskatningsformState>, kBeskatning},
        {"TalendeQ27SidepanelState", &Trip<TalendeQ27SidepanelState>, kSidepanel},
        {"KredsState", &Trip<KredsState>, kKreds},
        {"KredsAfdState", &Trip<KredsAfdState>, kAfd},
        {"KredsAfdKontaktState", &Trip<KredsAfdKontaktState>, kKontakt},
        {"ISOplState", &Trip<ISOplState>, kIsPartner1},
        {"ISSammensaetningState", &Trip<ISSammensaetningState>, kSammensaetning},
        {"ISSammensaetningState without partners", &Trip<ISSammensaetningState>, kSammensaetningUdenPartnere},
        {"NedlagtEjendomState", &Trip<NedlagtEjendomState>, kNedlagt},
        {"FlytNedlaegEjendomState", &Trip<FlytNedlaegEjendomState>, kFlytNedlaeg},
        {"FlytningKopiEjendomState", &Trip<FlytningKopiEjendomState>, kFlytningKopi},
        {"FlytEjendomOgEjendomSletningArkivState", &Trip<FlytEjendomOgEjendomSletningArkivState>, kKvittering},
        {"FejltekstState", &Trip<FejltekstState>, kFejltekst},
        {"FejltekstDelopgaveState", &Trip<FejltekstDelopgaveState>, kDelopgave},
        {"HjaelpeOmraadeState", &Trip<HjaelpeOmraadeState>, kOmraade},
        {"HjaelpesammenhaengState", &Trip<HjaelpesammenhaengState>, kSammenhaeng},
        {"DriftsgrenState", &Trip<DriftsgrenState>, kDriftsgren},
        {"DriftsgrenAnvendtKontoState", &Trip<DriftsgrenAnvendtKontoState>, kAnvendtKonto},
        {"DriftsgrenAnvendtPgrenState", &Trip<DriftsgrenAnvendtPgrenState>, kAnvendtPgren},
        {"ModtagetKasseStatusState", &Trip<ModtagetKasseStatusState>, kModtaget},
        {"ListModtagetKassebogParamState", &Trip<ListModtagetKassebogParamState>, kModtagetParam},
        {"NyhedsdataState", &Trip<NyhedsdataState>, kNyhed},
        {"ClientLoggingState", &Trip<ClientLoggingState>, kLogning},
        {"JobHistoryState", &Trip<JobHistoryState>, kJob},
        {"JobsHistoryFilterParamState", &Trip<JobsHistoryFilterParamState>, kJobFilter},
        {"efaktura.BankOplState", &Trip<efaktura::BankOplState>, kBankOpl},
    });
}

TEST(StamoplysningerStructures, ReadingFillsTheTypedMembers)
{
    using namespace hovedmodul;
    // The trip above would not notice two mistakes that cancel out, such as a pair of members
    // exchanged both on reading and on writing. This test therefore reads through the accessors
    // and compares with typed values.
    const StamdataEjendomsoplysningerState ejendom = Make<StamdataEjendomsoplysningerState>(kEjendomsopl);
    EXPECT_EQ(ejendom->eannr(), Q_INT64_C(5790001234567));
    // Exact comparison of doubles works here because 123456.5 has an exact binary value.
    EXPECT_EQ(ejendom->prodNr(), 123456.5);
    EXPECT_EQ(ejendom->sysNr(), QStringLiteral("Ω4711"));
    const JobHistoryState job = Make<JobHistoryState>(kJob);
    // The one-letter text "E" arrives as a character, not as a string.
    EXPECT_EQ(job->status(), QChar(u'E'));
    const ModtagetKasseStatusState modtaget = Make<ModtagetKasseStatusState>(kModtaget);
    EXPECT_EQ(modtaget->modtaget().size(), 12);
    // Index 11 is the last of the twelve entries and is true, while the six before index 10 and
    // index 10 itself are false, so a shift by one position would be seen.
    EXPECT_TRUE(modtaget->modtaget().at(11));
    const ISSammensaetningState sammensaetning = Make<ISSammensaetningState>(kSammensaetning);
    // The nested structure is held by pointer, so the test stops here if it is null instead of
    // reading through it in the next line.
    ASSERT_TRUE(sammensaetning->partnerShip());
    EXPECT_EQ(sammensaetning->partnerShip()->andel(), 0.25);
    // The size is asserted because the next line reaches for the second partner. That one has the
    // account specification 2, the first has 1, which shows that the order is kept.
    ASSERT_EQ(sammensaetning->partner().size(), 2);
    EXPECT_EQ(sammensaetning->partner().at(1)->kontospec(), 2);
    // A value of 2 to the power of 33: cut to 32 bits it would read as 0.
    EXPECT_EQ(Make<ClientLoggingState>(kLogning)->memsize(), Q_INT64_C(8589934592));
    // The id of this structure is wide, so the "Ω" has to arrive intact rather than as a
    // replacement character.
    EXPECT_EQ(Make<BeskatningsformState>(kBeskatning)->id(), QStringLiteral("Ω7"));
    EXPECT_EQ(Make<efaktura::BankOplState>(kBankOpl)->cvr(), Q_INT64_C(12345678901));
}

// The base class brings the stub, the canned exchange that records the requests, and the collected
// reports. The test framework builds a new fixture for each test, so requests, answers and reports
// do not carry over from one test to the next.
class StamoplysningerStubTest : public stubtest::TStubTest<TStub>
{
protected:
    // The request of the last call.
    std::string LastRequest() const { return FExchange.Requests.empty() ? std::string() : FExchange.Requests.back(); }
};

using namespace hovedmodul;

// The operations whose result is a single structure. The table is a function because two tests
// need it: one runs the cases, the other counts the slots they cover.
std::vector<TOperationCase> StructureResultCases()
{
    // A row holds the slot, the operation name, the expected "args" text, the canned answer and
    // the call with its checks. Arguments that are structures are spliced in from the golden
    // texts, so the request is compared character by character, including the order of the keys.
    // The two cases of slot 12 share one operation.
    return {
        {1, "hentStamoplysninger", "[4,10001]", Value(kMedlem),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamoplysninger(4, 10001)), kMedlem); }},
        {3, "findMedlemsoplysningerState", "[4711]", Value(kMedlem),
            [](TStub &S) { EXPECT_EQ(Text(S.findMedlemsoplysningerState(4711)), kMedlem); }},
        {4, "hentBeskatningsform", "[4711,true]", Value(kBeskatning),
            [](TStub &S) { EXPECT_EQ(Text(S.hentBeskatningsform(4711, true)), kBeskatning); }},
        {5, "hentStamdataFasteDel", "[4,4711]", Value(kFasteDel),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataFasteDel(4, 4711)), kFasteDel); }},
        {6, "hentStamdataFasteDelB64", "[1,2]", Value(kFasteDelB64),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataFasteDelB64(1, 2)), kFasteDelB64); }},
        {7, "saveStamdataFasteDel", "[4,4711," + kFasteDel + ",20240101,20241231]", Value(kFasteDel),
            [](TStub &S) {
                // The structure sits between the numbers in the request: 4 and 4711 before it, the
                // two dates after it. Different dates make an exchange of the last two arguments
                // visible.
                EXPECT_EQ(
                    Text(S.saveStamdataFasteDel(4, 4711, Make<StamdataFasteDelState>(kFasteDel), 20240101, 20241231)),
                    kFasteDel);
            }},
        {8, "hentStamdataEjendomsoplysninger", "[4,4711,20241231]", Value(kEjendomsopl),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataEjendomsoplysninger(4, 4711, 20241231)), kEjendomsopl); }},
        {9, "hentStamdataEjendomsoplysningerB64", "[1,2,3]", Value(kEjendomsoplB64),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataEjendomsoplysningerB64(1, 2, 3)), kEjendomsoplB64); }},
        {11, "hentStamdataOpsaetninge_faktura", "[4711]", Value(kOpsaetning),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataOpsaetninge_faktura(4711)), kOpsaetning); }},
        // As the client sends it: the number 0 and no bank accounts; then with one account.
        {12, "saveStamdataOpsaetninge_faktura", "[4711," + kOpsaetning + ",0,[]]", Value(kOpsaetning),
            [](TStub &S) {
                // The empty braces become an empty array in the request, not null and not a
                // missing argument.
                EXPECT_EQ(Text(S.saveStamdataOpsaetninge_faktura(
                              4711, Make<StamdataOpsaetninge_fakturaState>(kOpsaetning), 0, {})),
                    kOpsaetning);
            }},
        {12, "saveStamdataOpsaetninge_faktura", "[4711," + kOpsaetning + ",8589934592,[" + kBankOpl + "]]",
            Value(kOpsaetning),
            [](TStub &S) {
                // The number is 2 to the power of 33 and would be sent as 0 if it passed through
                // 32 bits. The account list goes out as a plain array with one structure. The
                // result is not compared again, since the case above does so with the same answer.
                S.saveStamdataOpsaetninge_faktura(4711, Make<StamdataOpsaetninge_fakturaState>(kOpsaetning),
                    Q_INT64_C(8589934592), {Make<efaktura::BankOplState>(kBankOpl)});
            }},
        {13, "hentStamdataKontorAftaler", "[4,4711]", Value(kKontorAftaler),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataKontorAftaler(4, 4711)), kKontorAftaler); }},
        {14, "saveStamdataKontorAftaler", "[4,4711," + kKontorAftaler + ",20240101,20241231]", Value(kKontorAftaler),
            [](TStub &S) {
                // The flag texts "-1" and "0" must keep their quotes inside the argument too, as
                // the request is compared with the same golden text.
                EXPECT_EQ(Text(S.saveStamdataKontorAftaler(
                              4, 4711, Make<StamdataKontorAftalerState>(kKontorAftaler), 20240101, 20241231)),
                    kKontorAftaler);
            }},
        {15, "hentStamdataCprNumre", "[4,4711]", Value(kCpr),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataCprNumre(4, 4711)), kCpr); }},
        {23, "saveFejltekst", "[201," + kFejltekst + "]", Value(kFejltekst),
            [](TStub &S) { EXPECT_EQ(Text(S.saveFejltekst(201, Make<FejltekstState>(kFejltekst))), kFejltekst); }},
        {38, "saveModtagetKassebog", "[" + kModtaget + "]", Value(kModtaget),
            [](TStub &S) {
                // The twelve booleans stay a plain array inside the structure in both directions;
                // the two-element form applies to sequences that are themselves a result or an out
                // parameter.
                EXPECT_EQ(Text(S.saveModtagetKassebog(Make<ModtagetKasseStatusState>(kModtaget))), kModtaget);
            }},
        {40, "saveKreds", "[" + kKreds + "]", Value(kKreds),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKreds(Make<KredsState>(kKreds))), kKreds); }},
        {41, "saveKredsAfd", "[4," + kAfd + "]", Value(kAfd),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKredsAfd(4, Make<KredsAfdState>(kAfd))), kAfd); }},
        {42, "saveKredsAfdKontakt", "[4," + kKontakt + "]", Value(kKontakt),
            [](TStub &S) {
                // The district number is passed separately and also stands inside the structure as
                // "kredsNr"; both appear in the request.
                EXPECT_EQ(Text(S.saveKredsAfdKontakt(4, Make<KredsAfdKontaktState>(kKontakt))), kKontakt);
            }},
        {50, "saveHjaelpeSammenhaeng", "[" + kSammenhaeng + "]", Value(kSammenhaeng),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveHjaelpeSammenhaeng(Make<HjaelpesammenhaengState>(kSammenhaeng))), kSammenhaeng);
            }},
        {53, "saveHjaelpeOmraade", "[" + kOmraade + "]", Value(kOmraade),
            [](TStub &S) { EXPECT_EQ(Text(S.saveHjaelpeOmraade(Make<HjaelpeOmraadeState>(kOmraade))), kOmraade); }},
        {58, "saveFlytNedlaegEjendom", "[" + kFlytNedlaeg + "]", Value(kFlytNedlaeg),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveFlytNedlaegEjendom(Make<FlytNedlaegEjendomState>(kFlytNedlaeg))), kFlytNedlaeg);
            }},
        {59, "saveFlytningKopiEjendom", "[" + kFlytningKopi + "]", Value(kFlytningKopi),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.saveFlytningKopiEjendom(Make<FlytningKopiEjendomState>(kFlytningKopi))), kFlytningKopi);
            }},
        {75, "saveDriftsgren", "[" + kDriftsgren + "]", Value(kDriftsgrenGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.saveDriftsgren(Make<DriftsgrenState>(kDriftsgren))), kDriftsgrenGemt); }},
        {88, "saveClientLogging", "[" + kLogning + "]", Value(kLogning),
            [](TStub &S) { EXPECT_EQ(Text(S.saveClientLogging(Make<ClientLoggingState>(kLogning))), kLogning); }},
        {94, "newPartnerShip", "[1,2,3]", Value(kSammensaetning),
            [](TStub &S) { EXPECT_EQ(Text(S.newPartnerShip(1, 2, 3)), kSammensaetning); }},
        {103, "getTalendeQ27SidepanelData", "[10001]", Value(kSidepanel),
            [](TStub &S) { EXPECT_EQ(Text(S.getTalendeQ27SidepanelData(10001)), kSidepanel); }},
        {106, "getStamdataWebState", "[4711]", Value(kWeb),
            [](TStub &S) { EXPECT_EQ(Text(S.getStamdataWebState(4711)), kWeb); }},
    };
}

TEST_F(StamoplysningerStubTest, OperationsWithAStructureResult)
{
    // The calls in the table check what was read from the answer, while the slot, the name and the
    // "args" text of each row describe the request that has to go with it.
    Run(StructureResultCases());
}

// The operations whose result is a sequence. The answer has the items in the second element of a
// two-element array, but Text writes the sequence that was read as a plain array. Expected text
// and canned answer therefore differ in their outer brackets.
std::vector<TOperationCase> SequenceResultCases()
{
    // A row with std::nullopt belongs to an operation without parameters, whose request must have
    // no "args" key at all; an empty array there would not match. Rows with two different items
    // check the order, and List("") stands for a sequence without items.
    return {
        {17, "hentStamdataTekst", "[4,4711]", List(kTekst1 + "," + kTekst2),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataTekst(4, 4711)), "[" + kTekst1 + "," + kTekst2 + "]"); }},
        {22, "listFejltekstDelopgaver", std::nullopt, List(kDelopgave),
            [](TStub &S) { EXPECT_EQ(Text(S.listFejltekstDelopgaver()), "[" + kDelopgave + "]"); }},
        {24, "listFejltekster", "[201]", List(kFejltekst),
            [](TStub &S) { EXPECT_EQ(Text(S.listFejltekster(201)), "[" + kFejltekst + "]"); }},
        {25, "listAlleFejltekster", std::nullopt, List(kFejltekst + "," + kFejltekst),
            [](TStub &S) { EXPECT_EQ(S.listAlleFejltekster().size(), 2); }},
        {37, "listModtagetKassebog", "[" + kModtagetParam + "]", List(kModtaget),
            [](TStub &S) {
                // The parameter structure is an argument like any other and goes out as an object
                // inside "args", while the rows come back as another structure type.
                EXPECT_EQ(Text(S.listModtagetKassebog(Make<ListModtagetKassebogParamState>(kModtagetParam))),
                    "[" + kModtaget + "]");
            }},
        {43, "listLegaleKredse", std::nullopt, List(kKreds),
            [](TStub &S) { EXPECT_EQ(Text(S.listLegaleKredse()), "[" + kKreds + "]"); }},
        {49, "listHjaelpeSammenhaeng", "[3]", List(kSammenhaeng),
            [](TStub &S) { EXPECT_EQ(Text(S.listHjaelpeSammenhaeng(3)), "[" + kSammenhaeng + "]"); }},
        {52, "listHjaelpeOmraade", std::nullopt, List(kOmraade),
            [](TStub &S) { EXPECT_EQ(Text(S.listHjaelpeOmraade()), "[" + kOmraade + "]"); }},
        {55, "listKredsNedlagteEjendomme", "[4]", List(kNedlagt),
            [](TStub &S) { EXPECT_EQ(Text(S.listKredsNedlagteEjendomme(4)), "[" + kNedlagt + "]"); }},
        {57, "listFlytNedlaegEjendomme", "[4]", List(kFlytNedlaeg),
            [](TStub &S) { EXPECT_EQ(Text(S.listFlytNedlaegEjendomme(4)), "[" + kFlytNedlaeg + "]"); }},
        {60, "listFlytningKopiEjendomme", std::nullopt, List(kFlytningKopi),
            [](TStub &S) { EXPECT_EQ(Text(S.listFlytningKopiEjendomme()), "[" + kFlytningKopi + "]"); }},
        {76, "listDriftsgrene", "[5]", List(""), [](TStub &S) { EXPECT_TRUE(S.listDriftsgrene(5).isEmpty()); }},
        {76, "listDriftsgrene", "[1]", List(kDriftsgren + "," + kDriftsgrenGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.listDriftsgrene(1)), "[" + kDriftsgren + "," + kDriftsgrenGemt + "]"); }},
        {78, "listAnvendteKonti", "[" + kDriftsgren + "]", List(kAnvendtKonto),
            [](TStub &S) {
                // The production line is a plain input here, so it stands directly in "args". The
                // two save operations for slots 80 and 81 take it as an in-out parameter and wrap
                // it in "value".
                EXPECT_EQ(Text(S.listAnvendteKonti(Make<DriftsgrenState>(kDriftsgren))), "[" + kAnvendtKonto + "]");
            }},
        {79, "listAnvendtePgrene", "[" + kDriftsgren + "]", List(kAnvendtPgren),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listAnvendtePgrene(Make<DriftsgrenState>(kDriftsgren))), "[" + kAnvendtPgren + "]");
            }},
        {83, "listNyhedsdata", std::nullopt, List(kNyhed),
            [](TStub &S) { EXPECT_EQ(Text(S.listNyhedsdata()), "[" + kNyhed + "]"); }},
        {90, "hentAlleKvitteringerKredsNiveau", "[4]", List(kKvittering),
            [](TStub &S) { EXPECT_EQ(Text(S.hentAlleKvitteringerKredsNiveau(4)), "[" + kKvittering + "]"); }},
        {91, "hentAlleKvitteringerLandsNiveau", std::nullopt, List(kKvittering),
            [](TStub &S) { EXPECT_EQ(Text(S.hentAlleKvitteringerLandsNiveau()), "[" + kKvittering + "]"); }},
        {92, "getPartnerShipForKreds", "[4,20241231]", List(kMedlem),
            [](TStub &S) { EXPECT_EQ(Text(S.getPartnerShipForKreds(4, 20241231)), "[" + kMedlem + "]"); }},
        {101, "listJobsHistory", "[" + kJobFilter + "]", List(kJob),
            [](TStub &S) {
                // The filter is sent whole, including its false flags and the start time 0, since
                // the request has to equal the golden text.
                EXPECT_EQ(Text(S.listJobsHistory(Make<JobsHistoryFilterParamState>(kJobFilter))), "[" + kJob + "]");
            }},
    };
}

TEST_F(StamoplysningerStubTest, OperationsWithASequenceResult)
{
    Run(SequenceResultCases());
}

// The operations with out or in-out parameters. In the request such a parameter keeps its position
// in "args"; in the answer "returnOutparameters" counts these parameters alone, in their order.
// The two positions differ as soon as a plain input comes first.
std::vector<TOperationCase> OutParameterCases()
{
    // The answers are spelled out because they need the key "returnOutparameters", with or without
    // a "returnValue". In that array a text or a structure stands directly as an element, while a
    // sequence has its two-element form.
    return {
        {0, "hentProperties", R"([{"value":null},{"value":null}])", R"({"returnOutparameters":[[0,["a","ø"]],[0,[]]]})",
            [](TStub &S) {
                // The second list starts with an old entry to prove that reading replaces the
                // caller's content. If the items were appended, "gammel" would still be there
                // after the call.
                StringArray foerste, anden = {QStringLiteral("gammel")};
                S.hentProperties(foerste, anden);
                // The extra parentheses keep the comma inside the braces from being taken as a
                // separator between macro arguments.
                EXPECT_EQ(foerste, (QStringList{QStringLiteral("a"), QStringLiteral("ø")}));
                EXPECT_TRUE(anden.isEmpty());
            }},
        // The invalid states come from element 0 of "returnOutparameters", not from their "args" position.
        {10, "saveStamdataEjendomsoplysninger", "[4,4711,20240101,20241231," + kEjendomsopl + R"(,{"value":null}])",
            R"({"returnValue":)" + kEjendomsopl + R"(,"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                // The caller supplies the variable that receives the errors. Its old content is
                // not sent: the request has {"value":null} in its place.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveStamdataEjendomsoplysninger(
                              4, 4711, 20240101, 20241231, Make<StamdataEjendomsoplysningerState>(kEjendomsopl), fejl)),
                    kEjendomsopl);
                // The answer wraps the error in the two-element form, and the text of what was
                // read is a plain array with the same error. The kind, the object id and the
                // additional texts are all part of the comparison.
                EXPECT_EQ(Text(fejl), "[" + kFejl + "]");
            }},
        {16, "saveStamdataCprNumre", "[4,4711,20240101,20241231," + kCpr + R"(,{"value":null}])",
            R"({"returnValue":)" + kCpr + R"(,"returnOutparameters":[[0,[)" + kFejl + "," + kFejl + "]]]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(
                    Text(S.saveStamdataCprNumre(4, 4711, 20240101, 20241231, Make<StamdataCprNumreState>(kCpr), fejl)),
                    kCpr);
                // The two errors in the answer are identical and both have to arrive; equal
                // entries are not merged.
                EXPECT_EQ(fejl.size(), 2);
            }},
        {28, "hentVersionsnumre", R"([{"value":null},{"value":null}])",
            R"({"returnOutparameters":["1.0.0.7","1.0.0.0"]})",
            [](TStub &S) {
                // The two version texts differ in their last digit only, 7 and 0, which is enough
                // to show an exchange of the two parameters.
                QString serverVersion, kraevetVersion;
                S.hentVersionsnumre(serverVersion, kraevetVersion);
                EXPECT_EQ(serverVersion, QStringLiteral("1.0.0.7"));
                EXPECT_EQ(kraevetVersion, QStringLiteral("1.0.0.0"));
            }},
        {44, "listKreds", R"([4,{"value":null},{"value":null},{"value":null}])",
            R"({"returnOutparameters":[)" + kKreds + ",[0,[" + kAfd + "," + kAfd2 + "]],[0,[" + kKontakt + "]]]}",
            [](TStub &S) {
                // Three out parameters of different shapes. The structure is element 0 of
                // "returnOutparameters" and the two sequences are elements 1 and 2, although they
                // stand at positions 1, 2 and 3 of "args" behind the district number.
                KredsState kreds;
                KredsAfdStateArray afdelinger;
                KredsAfdKontaktStateArray kontakter;
                S.listKreds(4, kreds, afdelinger, kontakter);
                EXPECT_EQ(Text(kreds), kKreds);
                // Departments 2 and 3 must come back in this order; the texts differ in id and
                // number.
                EXPECT_EQ(Text(afdelinger), "[" + kAfd + "," + kAfd2 + "]");
                EXPECT_EQ(Text(kontakter), "[" + kKontakt + "]");
            }},
        {44, "listKreds", R"([4,{"value":null},{"value":null},{"value":null}])",
            R"({"returnOutparameters":[{"id":""},[0,[]],[0,[]]]})",
            [](TStub &S) {
                KredsState kreds;
                // Filled beforehand, so that an empty list after the call shows that the old
                // department was removed and not merely that nothing was added.
                KredsAfdStateArray afdelinger = {Make<KredsAfdState>(kAfd)};
                KredsAfdKontaktStateArray kontakter;
                S.listKreds(4, kreds, afdelinger, kontakter);
                // An object with a blank id still gives a structure and not a null pointer. The
                // assertion guards the access in the next line. The other keys are absent from the
                // answer, which operation 44 accepts.
                ASSERT_TRUE(kreds);
                EXPECT_TRUE(kreds->id().isEmpty());
                EXPECT_TRUE(afdelinger.isEmpty());
                EXPECT_TRUE(kontakter.isEmpty());
            }},
        // The production line goes inside "value" and comes back from "returnOutparameters".
        {80, "saveDriftsgrenKontotilknytning", R"([{"value":)" + kDriftsgren + "},1000,2,true]",
            R"({"returnValue":)" + kAnvendtKonto + R"(,"returnOutparameters":[)" + kDriftsgrenGemt + "]}",
            [](TStub &S) {
                // An in-out parameter needs a variable, because the call replaces what it holds:
                // the line goes out with the running number 7 and afterwards holds 8.
                DriftsgrenState driftsgren = Make<DriftsgrenState>(kDriftsgren);
                EXPECT_EQ(Text(S.saveDriftsgrenKontotilknytning(driftsgren, 1000, 2, true)), kAnvendtKonto);
                EXPECT_EQ(Text(driftsgren), kDriftsgrenGemt);
            }},
        {81, "saveDriftsgrenPgrentilknytning", R"([{"value":)" + kDriftsgren + "},120,false]",
            R"({"returnValue":)" + kAnvendtPgren + R"(,"returnOutparameters":[)" + kDriftsgrenGemt + "]}",
            [](TStub &S) {
                // The same exchange as in the case before, with two plain arguments after the line
                // instead of three and another structure as the result.
                DriftsgrenState driftsgren = Make<DriftsgrenState>(kDriftsgren);
                EXPECT_EQ(Text(S.saveDriftsgrenPgrentilknytning(driftsgren, 120, false)), kAnvendtPgren);
                EXPECT_EQ(Text(driftsgren), kDriftsgrenGemt);
            }},
        {87, "isClientLoggingEnabled", R"([{"value":null},{"value":null},{"value":null}])",
            R"({"returnValue":false,"returnOutparameters":["en","to","tre"]})",
            [](TStub &S) {
                // This operation has a boolean result besides its three out texts. The result
                // comes from "returnValue" and takes no place in "returnOutparameters".
                QString foerste, anden, tredje;
                EXPECT_FALSE(S.isClientLoggingEnabled(foerste, anden, tredje));
                // Joining the three texts checks their values and their order at once: "en", "to"
                // and "tre" give "entotre", and any exchange gives another text.
                EXPECT_EQ(foerste + anden + tredje, QStringLiteral("entotre"));
            }},
        {93, "getPartnerShip", R"([4,10005,20241231,{"value":null}])",
            R"({"returnValue":)" + kSammensaetning + R"(,"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                // A composition and errors can arrive together; the errors do not make the call
                // throw. The caller has to look at the list to learn about them.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.getPartnerShip(4, 10005, 20241231, fejl)), kSammensaetning);
                EXPECT_EQ(Text(fejl), "[" + kFejl + "]");
            }},
        // A composition without partner lines: the key stays, an empty array.
        {95, "savePartnerShip", "[" + kSammensaetningUdenPartnere + R"(,{"value":null}])",
            R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // The list starts with one default error, so the check for emptiness proves that
                // the empty sequence in the answer has replaced it.
                generel::InvalidStateStates fejl = {std::make_shared<generel::TInvalidStateState>()};
                S.savePartnerShip(Make<ISSammensaetningState>(kSammensaetningUdenPartnere), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {95, "savePartnerShip", "[" + kSammensaetning + R"(,{"value":null}])",
            R"({"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The request carries the partnership's own line as a nested object and the two
                // partners as a plain nested array, in the order of the golden text. The answer
                // has no "returnValue", as the operation returns nothing itself.
                S.savePartnerShip(Make<ISSammensaetningState>(kSammensaetning), fejl);
                EXPECT_EQ(Text(fejl), "[" + kFejl + "]");
            }},
        {96, "savePartner", "[" + kIsPartner1 + R"(,{"value":null}])",
            R"({"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.savePartner(Make<ISOplState>(kIsPartner1), fejl);
                EXPECT_EQ(fejl.size(), 1);
            }},
        {97, "copyPartnerShipPeriode", "[" + kIsSelv + R"(,20250101,{"value":null}])",
            R"({"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The date sits between the structure and the out parameter in "args", yet the
                // errors are still element 0 of "returnOutparameters".
                S.copyPartnerShipPeriode(Make<ISOplState>(kIsSelv), 20250101, fejl);
                EXPECT_EQ(fejl.size(), 1);
            }},
        {98, "deletePartnerShipPeriode", "[" + kIsSelv + R"(,{"value":null}])", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // An answer with an empty error sequence: the list stays empty and nothing is
                // thrown.
                S.deletePartnerShipPeriode(Make<ISOplState>(kIsSelv), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {99, "deletePartner", "[" + kIsPartner2 + R"(,{"value":null}])",
            R"({"returnOutparameters":[)" + kFejlListe + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.deletePartner(Make<ISOplState>(kIsPartner2), fejl);
                // Asserted because the next check reads the first element.
                ASSERT_EQ(fejl.size(), 1);
                // The member additionalText is filled from the key "errorTexts"; the accessor and
                // the key have different names. The order counts: "SE-nr" comes first, then "ø".
                EXPECT_EQ(fejl[0]->additionalText(), (QStringList{QStringLiteral("SE-nr"), QStringLiteral("ø")}));
            }},
        // The errors and the result, both read.
        {107, "updateStammoplysningerWeb", "[" + kWeb + R"(,{"value":null}])",
            R"({"returnValue":)" + kWeb + R"(,"returnOutparameters":[[0,[)" + kFejl + "," + kFejl + "]]]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The result is compared with the structure in "returnValue", and the errors are
                // counted separately below, so reading one must not use up or disturb the other.
                EXPECT_EQ(Text(S.updateStammoplysningerWeb(Make<StamdataWebState>(kWeb), fejl)), kWeb);
                EXPECT_EQ(fejl.size(), 2);
            }},
    };
}

TEST_F(StamoplysningerStubTest, OperationsWithOutAndInOutParameters)
{
    Run(OutParameterCases());
}

// The operations with a number, a text or a boolean as result. Such a value stands directly under
// "returnValue". Texts with "ø" check the conversion on the way in.
std::vector<TOperationCase> ScalarResultCases()
{
    // Several rows pass two different numbers, such as [10001,4] for slot 29, so that exchanged
    // arguments change the request.
    return {
        {2, "hentEjendomsNavn", "[10001]", R"({"returnValue":"Søndergård"})",
            [](TStub &S) { EXPECT_EQ(S.hentEjendomsNavn(10001), QStringLiteral("Søndergård")); }},
        {29, "checkEjendom", "[10001,4]", R"({"returnValue":5})",
            [](TStub &S) { EXPECT_EQ(S.checkEjendom(10001, 4), 5); }},
        {30, "findEjendomDatoSlet", "[1,2]", R"({"returnValue":20231231})",
            [](TStub &S) { EXPECT_EQ(S.findEjendomDatoSlet(1, 2), 20231231); }},
        {31, "checkPersonOpl", "[4711,20241231]", R"({"returnValue":0})",
            [](TStub &S) { EXPECT_EQ(S.checkPersonOpl(4711, 20241231), 0); }},
        {32, "findPostNummerBy", R"(["8000",""])", R"({"returnValue":"Aarhus C"})",
            [](TStub &S) {
                // A null QString is sent as an empty text, giving ["8000",""]. It does not become
                // null and does not drop out of "args".
                EXPECT_EQ(S.findPostNummerBy(QStringLiteral("8000"), QString()), QStringLiteral("Aarhus C"));
            }},
        {33, "erPersonoplAflusningOK", "[4711]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.erPersonoplAflusningOK(4711)); }},
        {39, "getCurrentDate", std::nullopt, R"({"returnValue":20240131})",
            [](TStub &S) { EXPECT_EQ(S.getCurrentDate(), 20240131); }},
        {48, "hentHyperlinkTilHjaelp", "[1200]", R"({"returnValue":"https://hjælp/1200"})",
            [](TStub &S) { EXPECT_EQ(S.hentHyperlinkTilHjaelp(1200), QStringLiteral("https://hjælp/1200")); }},
        {61, "triggerFlytningKopiJob", std::nullopt, R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.triggerFlytningKopiJob()); }},
        {62, "triggerNedlaegEjendomJob", "[4]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.triggerNedlaegEjendomJob(4)); }},
        {63, "triggerSletJob", std::nullopt, R"({"returnValue":false})",
            [](TStub &S) { EXPECT_FALSE(S.triggerSletJob()); }},
        {64, "deleteFlytningKopiEjendom", "[" + kFlytningKopi + "]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.deleteFlytningKopiEjendom(Make<FlytningKopiEjendomState>(kFlytningKopi))); }},
        {65, "deleteFlytNedlaegEjendom", "[" + kFlytNedlaeg + "]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.deleteFlytNedlaegEjendom(Make<FlytNedlaegEjendomState>(kFlytNedlaeg))); }},
        {66, "hentSysnrFromCvrNr", "[12345678]", R"({"returnValue":4711})",
            [](TStub &S) { EXPECT_EQ(S.hentSysnrFromCvrNr(12345678), 4711); }},
        {67, "readStringConfig", R"([4711,"AKT_BETALBETING"])", R"({"returnValue":"91"})",
            [](TStub &S) {
                // The value "91" is text and must be read as such although it looks like a number;
                // the integer variant in slot 69 gets a bare 1.
                EXPECT_EQ(S.readStringConfig(4711, QStringLiteral("AKT_BETALBETING")), QStringLiteral("91"));
            }},
        {69, "readIntegerConfig", R"([4711,"BUDGET_VIS_KONTO"])", R"({"returnValue":1})",
            [](TStub &S) { EXPECT_EQ(S.readIntegerConfig(4711, QStringLiteral("BUDGET_VIS_KONTO")), 1); }},
        {71, "readStringLConfig", R"(["DEMO","BUDGET_ADVARSEL_VIS"])", R"({"returnValue":"-1"})",
            [](TStub &S) {
                // The L variants take a text as their first argument, here "DEMO", where slots 67
                // to 70 take the number 4711.
                EXPECT_EQ(S.readStringLConfig(QStringLiteral("DEMO"), QStringLiteral("BUDGET_ADVARSEL_VIS")),
                    QStringLiteral("-1"));
            }},
        {73, "readIntegerLConfig", R"(["DEMO","HENT_KONTOTEKST"])", R"({"returnValue":1})",
            [](TStub &S) {
                EXPECT_EQ(S.readIntegerLConfig(QStringLiteral("DEMO"), QStringLiteral("HENT_KONTOTEKST")), 1);
            }},
        {82, "getApplicationContext", R"(["q27.client.mirta.timeoutms"])", R"({"returnValue":"30000"})",
            [](TStub &S) {
                // The server answers with the text "30000", and the stub passes it on without
                // turning it into a number.
                EXPECT_EQ(
                    S.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("30000"));
            }},
        {105, "getUserConfigProperties", std::nullopt, R"({"returnValue":"TRUE 30"})",
            [](TStub &S) { EXPECT_EQ(S.getUserConfigProperties(), QStringLiteral("TRUE 30")); }},
        {108, "validSEnrAndDemo", "[4711,12345678,false]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.validSEnrAndDemo(4711, 12345678, false)); }},
    };
}

TEST_F(StamoplysningerStubTest, OperationsWithAScalarResult)
{
    Run(ScalarResultCases());
}

// The operations that return nothing and have no out parameters. Their cases rest on the request
// text and on the call not throwing, so the table checks mainly how arguments are written.
std::vector<TOperationCase> NoResultCases()
{
    // The answer carries nothing these operations read.
    const std::string none = R"({"returnValue":"ignoreret"})";
    return {
        {18, "saveStamdataTekst", "[4,4711,[" + kTekst1 + "," + kTekst2 + "]]", none,
            [](TStub &S) {
                // The sequence is a plain array inside "args", with its structures in the order
                // given. The leading 0 of the answer form does not occur in requests.
                S.saveStamdataTekst(4, 4711, {Make<StamdataTekstState>(kTekst1), Make<StamdataTekstState>(kTekst2)});
            }},
        {18, "saveStamdataTekst", "[4,4711,[]]", none, [](TStub &S) { S.saveStamdataTekst(4, 4711, {}); }},
        {19, "saveStamdataOpgavestyring", "[4,4711,20240101,20241231]", none,
            [](TStub &S) { S.saveStamdataOpgavestyring(4, 4711, 20240101, 20241231); }},
        {20, "afslutStamdata", "[4,4711,20240101,20241231]", none,
            [](TStub &S) { S.afslutStamdata(4, 4711, 20240101, 20241231); }},
        {21, "saveFejltekstDelopgave", "[true," + kDelopgave + "]", none,
            [](TStub &S) { S.saveFejltekstDelopgave(true, Make<FejltekstDelopgaveState>(kDelopgave)); }},
        {26, "deleteFejltekst", R"(["ftø1"])", none, [](TStub &S) { S.deleteFejltekst(QStringLiteral("ftø1")); }},
        {27, "deleteFejltekstDelopgave", "[201]", none, [](TStub &S) { S.deleteFejltekstDelopgave(201); }},
        {34, "opretEjendom", "[1,2]", none, [](TStub &S) { S.opretEjendom(1, 2); }},
        {35, "logKlientFejl", R"(["fejl='' "])", none, [](TStub &S) { S.logKlientFejl(QStringLiteral("fejl='' ")); }},
        {36, "logMirtaKlientFejl", R"(["mirtaFejl='' "])", none,
            [](TStub &S) { S.logMirtaKlientFejl(QStringLiteral("mirtaFejl='' ")); }},
        {45, "deleteKredsAfd", R"(["aø1",false])", none,
            [](TStub &S) { S.deleteKredsAfd(QStringLiteral("aø1"), false); }},
        {46, "deleteKredsAfdArkivMail", R"(["aø1"])", none,
            [](TStub &S) { S.deleteKredsAfdArkivMail(QStringLiteral("aø1")); }},
        {47, "deleteKredsAfdKontakt", R"(["pø1"])", none,
            [](TStub &S) { S.deleteKredsAfdKontakt(QStringLiteral("pø1")); }},
        {51, "deleteHjaelpeSammenhaeng", R"(["hsø1"])", none,
            [](TStub &S) { S.deleteHjaelpeSammenhaeng(QStringLiteral("hsø1")); }},
        {54, "deleteHjaelpeOmraade", R"(["hø1"])", none,
            [](TStub &S) { S.deleteHjaelpeOmraade(QStringLiteral("hø1")); }},
        {56, "saveNedlagtEjendom", "[" + kNedlagt + "]", none,
            [](TStub &S) { S.saveNedlagtEjendom(Make<NedlagtEjendomState>(kNedlagt)); }},
        {68, "writeStringConfig", R"([4711,"AKT_BETALBETING",""])", none,
            [](TStub &S) { S.writeStringConfig(4711, QStringLiteral("AKT_BETALBETING"), QString()); }},
        {70, "writeIntegerConfig", R"([4711,"BUDGET_VIS_MAANEDER",1])", none,
            [](TStub &S) { S.writeIntegerConfig(4711, QStringLiteral("BUDGET_VIS_MAANEDER"), 1); }},
        {72, "writeStringLConfig", R"(["DEMO","BUDGET_ADVARSEL_VIS","0"])", none,
            [](TStub &S) {
                // Three texts in a row, each with its own value, so that the request shows any
                // exchange among user, key and value.
                S.writeStringLConfig(
                    QStringLiteral("DEMO"), QStringLiteral("BUDGET_ADVARSEL_VIS"), QStringLiteral("0"));
            }},
        {74, "writeIntegerLConfig", R"(["DEMO","HENT_KONTOTEKST",1])", none,
            [](TStub &S) { S.writeIntegerLConfig(QStringLiteral("DEMO"), QStringLiteral("HENT_KONTOTEKST"), 1); }},
        {77, "deleteDriftsgren", "[" + kDriftsgren + "]", none,
            [](TStub &S) { S.deleteDriftsgren(Make<DriftsgrenState>(kDriftsgren)); }},
        {84, "gemNyhedsdata", "[" + kNyhed + "]", none,
            [](TStub &S) { S.gemNyhedsdata(Make<NyhedsdataState>(kNyhed)); }},
        {85, "sletNyhedsdata", "[" + kNyhed + "]", none,
            [](TStub &S) { S.sletNyhedsdata(Make<NyhedsdataState>(kNyhed)); }},
        {86, "clearCache", R"([["Opgave","Billedtilstand"],12])", none,
            [](TStub &S) {
                // The names form an array of their own inside "args", followed by the number:
                // [["Opgave","Billedtilstand"],12]. The case below shows that an empty list keeps
                // its place as [] and does not move the 12 forward.
                S.clearCache({QStringLiteral("Opgave"), QStringLiteral("Billedtilstand")}, 12);
            }},
        {86, "clearCache", "[[],12]", none, [](TStub &S) { S.clearCache({}, 12); }},
        {89, "notice", R"(["keepClientSessionAlive user=DEMO"])", none,
            [](TStub &S) { S.notice(QStringLiteral("keepClientSessionAlive user=DEMO")); }},
        {100, "clearEjendomSessionDataAndFlushCache", "[1,2]", none,
            [](TStub &S) { S.clearEjendomSessionDataAndFlushCache(1, 2); }},
        {102, "saveJobHistory", "[" + kJob + "]", none,
            [](TStub &S) { S.saveJobHistory(Make<JobHistoryState>(kJob)); }},
        // The user name is 8-bit text, the report wide.
        {104, "saveUserConfig", R"(["DEMO?","<SETTING>skærm#Ω</SETTING>"])", none,
            [](TStub &S) { S.saveUserConfig(QStringLiteral("DEMOΩ"), QStringLiteral("<SETTING>skærm#Ω</SETTING>")); }},
    };
}

TEST_F(StamoplysningerStubTest, OperationsWithoutAResult)
{
    Run(NoResultCases());
}

// Joins the five tables and checks that no slot is without a case. Slots may occur more than once:
// 12, 18, 44, 76, 86 and 95 have two cases each. The calls in the tables need not be made for
// this, so the test works without the fixture.
TEST(StamoplysningerStub, EverySlotHasItsGoldenCase)
{
    const TWireInterface &iface = StamoplysningerFacade::WireInterface;
    EXPECT_EQ(iface.Name, "dk.kov.q27.hovedmodul.StamoplysningerFacade");
    // The slots run from 0 to 108. An operation added to the interface fails this line first and
    // then needs a row in one of the tables as well as the new number here.
    ASSERT_EQ(iface.OperationCount, 109u);
    stubtest::ExpectEverySlotCovered<TStub>(
        {StructureResultCases(), SequenceResultCases(), OutParameterCases(), ScalarResultCases(), NoResultCases()});
}

// The boundary lies between slots 37 and 38. The lenient half uses slots 1, 3, 22, 37 and 24, the
// strict half slots 40, 39 and 43. The order inside the test matters, because the check for an
// empty report list has to come before the first call that fails.
TEST_F(StamoplysningerStubTest, NullReadsAsEmptyOnlyInTheFirst38Operations)
{
    // A null result of a structure and a null member read as empty.
    Answer(R"({"returnValue":null})");
    // A null "returnValue" gives a structure with empty members, not a null pointer, so callers of
    // slot 1 can read its members without a check.
    const MedlemsoplysningerState tom = FStub.hentStamoplysninger(4, 10001);
    ASSERT_TRUE(tom);
    EXPECT_TRUE(tom->id().isEmpty());
    Answer(R"({"returnValue":{"id":"m1","systemNummer":null,"medlemNavn":null,"erIS":null}})");
    // The member is present but null and reads as 0, as if the key were absent.
    EXPECT_EQ(FStub.findMedlemsoplysningerState(4711)->systemNummer(), 0);
    // A null item array is an empty sequence; a null sequence result has no item array.
    Answer(R"({"returnValue":[0,null]})");
    // The outer array is there and its second element is null, which slot 22 takes as a sequence
    // without items.
    EXPECT_TRUE(FStub.listFejltekstDelopgaver().isEmpty());
    Answer(R"({"returnValue":[0,[{"id":"mk1","modtaget":null}]]})");
    // The same leniency for a list inside a structure, in slot 37, the last of the lenient
    // operations. The outer sequence has one item, so index 0 exists.
    EXPECT_TRUE(
        FStub.listModtagetKassebog(Make<ListModtagetKassebogParamState>(kModtagetParam)).at(0)->modtaget().isEmpty());
    // None of the lenient answers above may have left a report, which shows that null was accepted
    // and not handled as a failure.
    EXPECT_TRUE(FReports.empty());
    Answer(R"({"returnValue":null})");
    // Even a lenient operation fails here: null takes the place of the whole two-element array, so
    // there is no second element to look at. Hence the index error and not the conversion error of
    // the strict operations.
    EXPECT_THROW(FStub.listFejltekster(201), EWireIndexError);

    // From operation 38 on, null fails the call; an absent member still reads as empty.
    Answer(R"({"returnValue":{"id":"k1","navn":null}})");
    // One null member is enough to fail the whole call, even though the id was readable.
    EXPECT_THROW(FStub.saveKreds(Make<KredsState>(kKreds)), EWireConvertError);
    Answer(R"({"returnValue":null})");
    EXPECT_THROW(FStub.getCurrentDate(), EWireConvertError);
    Answer(R"({"returnValue":[0,null]})");
    // The same answer gave an empty sequence for slot 22 above; slot 43 rejects it.
    EXPECT_THROW(FStub.listLegaleKredse(), EWireConvertError);
    Answer("{}");
    // With "{}" the key "returnValue" is absent and not null, and the strict operation then
    // returns an empty structure.
    const KredsState kreds = FStub.saveKreds(Make<KredsState>(kKreds));
    ASSERT_TRUE(kreds);
    // Every key is written even when its member is empty, with "" for texts and 0 for numbers, in
    // the same order as in kKreds.
    EXPECT_EQ(Text(kreds),
        R"({"id":"","kredsNr":0,"navn":"","adresse1":"","adresse2":"","adresse3":"","adresse4":"",)"
        R"("cvrNr":0,"tlfNr":0,"faxNr":0,"mailAdresse":"","ajourfoertDato":0,"ajourfoertInitialer":""})");
    // The answer "{}" is still in effect for this second call, and an absent number reads as 0.
    EXPECT_EQ(FStub.getCurrentDate(), 0);
}

// Four answers that cannot be read, each for another reason. The last check counts the reports, so
// a further failing call in this test changes the expected number.
TEST_F(StamoplysningerStubTest, AnswersThatFailTheCall)
{
    // A sequence result or out parameter without its item array.
    Answer("{}");
    // An absent "returnValue" is tolerated for a structure or a number, but for a sequence it
    // means that the item array is missing, which is an error.
    EXPECT_THROW(FStub.listHjaelpeOmraade(), EWireIndexError);
    Answer(R"({"returnValue":[0]})");
    // The array is present but ends after its first element, so the items are missing just as in
    // the case before.
    EXPECT_THROW(FStub.hentAlleKvitteringerLandsNiveau(), EWireIndexError);
    // The contacts of a district missing from "returnOutparameters".
    Answer(R"({"returnOutparameters":[{"id":"k1"},[0,[]]]})");
    KredsState kreds;
    KredsAfdStateArray afdelinger;
    KredsAfdKontaktStateArray kontakter;
    // The answer has two elements where three are expected: the district and the departments are
    // there, and reading element 2 fails.
    EXPECT_THROW(FStub.listKreds(4, kreds, afdelinger, kontakter), EWireIndexError);
    // A validation error without its kind.
    Answer(R"({"returnOutparameters":[[0,[{"cName":"Ejendom","errorCode":1}]]]})");
    generel::InvalidStateStates fejl;
    // The kind, "errorOfType", has no empty value to fall back on, unlike the text members that
    // are also absent from this error. Its absence therefore fails the conversion.
    EXPECT_THROW(FStub.savePartner(Make<ISOplState>(kIsPartner1), fejl), EWireConvertError);
    // The report of each failure goes out once.
    EXPECT_EQ(FReports.size(), 4u);
}

TEST_F(StamoplysningerStubTest, APartnershipWithoutLinesStillHasItsOwnLine)
{
    Answer(R"({"returnValue":{"id":"s1"},"returnOutparameters":[[0,[]]]})");
    generel::InvalidStateStates fejl;
    // The answer holds just the id of the composition: neither "partnerShip" nor "partner" is
    // present.
    const ISSammensaetningState sammensaetning = FStub.getPartnerShip(4, 10005, 20241231, fejl);
    ASSERT_TRUE(sammensaetning);
    // The nested structure exists even though its key is absent, so code that uses the result can
    // read the partnership's own line without checking for null. The partner list is simply empty.
    EXPECT_TRUE(sammensaetning->partnerShip());
    EXPECT_TRUE(sammensaetning->partner().isEmpty());
    EXPECT_TRUE(fejl.isEmpty());
}

TEST_F(StamoplysningerStubTest, TheAccessCodeOfADepartmentIsMaskedInLogCopiesOnly)
{
    // The index into the table of operations is the slot number used in the cases, 41 for
    // saveKredsAfd and 44 for listKreds. Masking needs the description of the operation to know
    // which members to blank.
    const TWireOperation &saveKredsAfd = StamoplysningerFacade::WireOperations[41];
    const TWireOperation &listKreds = StamoplysningerFacade::WireOperations[44];
    Answer(Value(kAfd));
    // The result is not used; the call is made so that the exchange records a real request.
    FStub.saveKredsAfd(4, Make<KredsAfdState>(kAfd));
    // The request that is sent must hold the real code. The assertion also gives the later
    // searches their meaning: they would succeed on any text that never held the word.
    ASSERT_NE(LastRequest().find(R"("tastselvAdgang":"hemmeligø")"), std::string::npos);

    // The parsed value is a temporary, so the object is taken over into a variable of its own that
    // lives on after this statement.
    const boost::json::object request = boost::json::parse(LastRequest()).as_object();
    const std::string maskedRequest = Wire::CompactText(Wire::MaskedRequest(request, saveKredsAfd));
    // The search leaves out the final "ø", so a code left in place would be found even if that
    // letter were written in another way.
    EXPECT_EQ(maskedRequest.find("hemmelig"), std::string::npos);
    // Masking keeps the key and its position and empties the value. The neighbouring "tastselvId"
    // stays readable.
    EXPECT_NE(maskedRequest.find(R"("tastselvId":"TSø","tastselvAdgang":"")"), std::string::npos);
    const boost::json::object saved = boost::json::parse(Value(kAfd)).as_object();
    // The answer repeats the saved department under "returnValue", so the code has to be blanked
    // on the way back as well.
    EXPECT_EQ(Wire::CompactText(Wire::MaskedAnswer(saved, saveKredsAfd)).find("hemmelig"), std::string::npos);
    // Here the code sits deeper: in a department, inside the item array of the second out
    // parameter. The answer has no "returnValue", so masking has to go through
    // "returnOutparameters".
    const boost::json::object listed
        = boost::json::parse(R"({"returnOutparameters":[)" + kKreds + ",[0,[" + kAfd + "]],[0,[]]]}").as_object();
    EXPECT_EQ(Wire::CompactText(Wire::MaskedAnswer(listed, listKreds)).find("hemmelig"), std::string::npos);
}

} // namespace StamoplysningerStubTest
