// The data-transfer stub against golden requests and answers: per slot, the exact request ("args" by
// position, no "args" where an operation has no parameter, structures with every member in order, the
// purchase/sale code and the levels as {"value":n}, placeholders behind the arguments) and what is read back
// from a canned answer (out parameters from "returnOutparameters" in their order, a 64-bit out number as
// [x, n], lists from element [1]). Then the answers that fail, the saves that need the stored value, and the
// passwords that stay out of the debug log.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"

namespace DataoverforselStubTest {

using namespace dataoverforsel;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TDataoverforselFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::List;
using cannedexchange::Value;
using generel::InvalidStateStates;

// The fixture adds nothing of its own; it binds the shared base to this stub. FStub, FExchange,
// FReports, Answer, Run, RunFailures and LogText, which the TEST_F bodies use, come from that
// base. Tests that only read or write structures are plain TEST and need no exchange.
class DataoverforselStubTest : public stubtest::TStubTest<TStub>
{ };

// One value of each structure, every member set, in member order: 8-bit texts hold "ø", wide texts "Ω".
const std::string kTilladelse
    = R"({"id":"tø1","virkid":"vø1","sysNr":5001,"prodgren":0,"sted":0,"kundeLevNr":2512601234,"periodeFra":20260101,)"
      R"("periodeTil":0,"senestAnvendt":20261229,"sletmarkering":false,"suspenderet":true,"ajourInit":"DEø",)"
      R"("ajourforingsdato":20261201,"passiv":false,"virknr":1510,"projnr":0})";
// The log test depends on two pieces of this text: the password member, whose beginning it
// searches for, and the closing "cvr" member, which it swaps for null to make a log-on fail. A
// change to either has to be made there too. No member is an enumeration, so this structure can
// also be read from an answer that holds no value.
const std::string kVirksomhed
    = R"({"id":"vø1","projNr":1502,"virknr":1,"bilagnr":12345,"datoFra":20200101,"datoTil":0,)"
      R"("virksomhedsnavn":"Foderstoffen Øst Ω","tekst":"Kontakt Ω","personANavn":"Anne Ω","personAEmail":"a@f.dk",)"
      R"("personAFastnet":"12345678","personAMobil":"87654321","personBNavn":"Bo Ω","personBEmail":"b@f.dk",)"
      R"("personBFastnet":"","personBMobil":"","adresse1":"Vej 1 Ω","adresse2":"8000 Aarhus","adresse3":"",)"
      R"("adresse4":"","bekraftSamtykkeTekst":"Jeg giver samtykke Ω","sletmarkering":false,"suspenderet":false,)"
      R"("posteringerLaases":true,"brugernavn":"foder Ω","password":"hemmeligt Ω","ajourInit":"DEø",)"
      R"("ajourforingsdato":20261201,"sorteringType":2,"cvr":29384762})";
// The same text is the argument of slot 2 and the row read back in slot 1, so one constant pins
// both directions. tilmeld and passiv are true between flags that are false, so a flag read from
// its neighbour's key changes the text.
const std::string kSupplierConsent
    = R"({"tilmeld":true,"id":"sø1","datoFra":20260101,"datoTil":20261231,"datoAnvendt":0,"sletMarkering":false,)"
      R"("suspenderet":false,"passiv":true,"kundeLevNr":2512601234,"sysNr":5001,"prodgren":0,"sted":1,)"
      R"("ajourInit":"DEø","ajourforingsdato":20261201,"virkId":"vø1","virksomhedsnavn":"Foderstoffen Ω",)"
      R"("samtykke":"Samtykke Ω"})";
// The middle flag differs from the two around it, so reading a neighbour's key in its place shows
// up in the text written back.
const std::string kRettighed
    = R"({"id":"rø1","maaRetteQ27Modtager":true,"maaRetteQ27Afsender":false,"skalBekrafteSamtykke":true})";
// The count is 4294967296, which is 2 to the power 32. Cut to 32 bits it would become 0, so this
// row fails as soon as antalFuldmagter is held in an int anywhere between reading and writing.
const std::string kFuldmagtKreds = R"({"id":"fø1","projNr":1502,"virknr":1,"virksomhedsnavn":"Foderstoffen Ω",)"
                                   R"("refnr":12345,"anvendt":20261229,"antalFuldmagter":4294967296})";
const std::string kFuldmagtAlle
    = R"({"id":"aø1","kredsnr":4,"kredsnavn":"Demo Ω","datoanvendt":20261229,"antalFuldmagter":17})";
// detailnr 2512601234 lies above 2147483647, the largest signed 32-bit number, and so needs 64
// bits. The change stamps are spelt ajourdato and ajourini here, unlike the ajourDato and
// ajourInit of other structures, and the spelling counts.
const std::string kEjendomFuldmagt
    = R"({"id":"eø1","kredsnr":4,"ejendomnr":1,"ejendomnavn":"Østergård Ω","bilagnr":12345,)"
      R"("virksomhedsnavn":"Foderstoffen Ω","detailnr":2512601234,"sted":0,"prodgren":0,"datofra":20260101,)"
      R"("datotil":0,"datoanv":20261229,"suspenderet":false,"slet":true,"ajourdato":20261201,"ajourini":"DEø"})";
// District number and count are texts, not numbers. The leading blank in " 04" and the leading
// zero in "012" would be lost if either were read as a number and written again.
const std::string kAktive = R"({"id":"kø4","kredsnr":" 04","kredsnavn":"Demo Ω","antal":"012"})";
// The two arrays run in parallel, three numbers and three texts. The 0 and the empty text at their
// ends are real elements: dropping them as empty would shorten the arrays and break the
// comparison.
const std::string kOverblik = R"({"id":"oø1","virkid":"vø1","virkNavn":"Foderstoffen Ω","virkSuspenderet":true,)"
                              R"("tals":[5,1,0],"strings":["Ok","Fejl vare Ω",""]})";
// A header row of the same structure as the data rows: texts without numbers. The empty "tals"
// array must be written as [] and not left out.
const std::string kTitler = R"({"id":"","virkid":"","virkNavn":"","virkSuspenderet":false,"tals":[],)"
                            R"("strings":["Ma","Ti","On"]})";
// The second header row carries numbers and texts together. It has the same type as kTitler, so
// the compiler can't tell when the two out parameters of slot 19 are swapped; their differing
// contents do.
const std::string kDatoer = R"({"id":"","virkid":"","virkNavn":"","virkSuspenderet":false,)"
                            R"("tals":[20261228,20261229,20261230],"strings":["28/12","29/12","30/12"]})";
// The base of kLaanLeverance, which is made by replacing pieces of this text. The status has to
// stay the one place where ":1," occurs, since the replacement finds it by that text.
const std::string kLeverance
    = R"({"id":"lø1","leverancedato":20261230,"status":1,"leveret":3,"ajourforingsdato":20261230,"ajourInit":"WSø",)"
      R"("identifikation":"F-1001 Ω","note":"Tjek Ω","leverancetype":{"value":0}})";
// Two changes to kLeverance: the type goes from 0 to 1 and the status from 1 to 5. The new type
// value is followed by a brace, not a comma, so the search for ":1," still hits the status alone.
// Constants built from others, as here, must stand below them, because the strings of one source
// file are initialised in the order of their definition.
const std::string kLaanLeverance
    = Replaced(Replaced(kLeverance, R"("leverancetype":{"value":0})", R"("leverancetype":{"value":1})"), ":1,", ":5,");
const std::string kFejl = R"({"id":"flø1","status":1,"fejlnr":108,"fejldata":"Kalk Ω","ajourforingsdato":20261230,)"
                          R"("ajourInit":"WSø","fejltekst":"Ukendt vare Ω"})";
// Monday and Thursday are true and the other days false, so a shift by one day changes the text.
// frequencyType is 1 because 0 is also what a new value holds and would not show that the member
// was read.
const std::string kFrekvens
    = R"({"id":"frø1","virkid":"vø1","afgiverVirksomhedsnavn":"Foderstoffen Ω","mandag":true,"tirsdag":false,)"
      R"("onsdag":false,"torsdag":true,"fredag":false,"lordag":false,"sondag":false,"intervalStartdato":20261201,)"
      R"("intervalDage":14,"ajourDato":20261201,"ajourInit":"DEø","manedligeDage":0,"frequencyType":{"value":1}})";
// The switches are J and N here and N and J in kNyPostkasse. Between them the two rows show that
// neither switch is fixed and that they are not exchanged.
const std::string kPostkasse = R"({"id":"4-4001","kredsNr":4,"kredsNavn":"Demo Landboforening","postkasse":"4001",)"
                               R"("indlaesKasseRegistrering":"J","indlaesOmRetPosteringer":"N"})";
// The id comes back as objectID in kKredsFejl, and district number 12 as its additional text, so
// the three values belong together. The ø in the name makes this the row that tests letters
// outside ASCII.
const std::string kNyPostkasse = R"({"id":"[NEW]7","kredsNr":12,"kredsNavn":"Sønderjysk","postkasse":"345",)"
                                 R"("indlaesKasseRegistrering":"N","indlaesOmRetPosteringer":"J"})";
// The amount is negative with a fraction, and -1234.5 has an exact binary form, so it must be
// written back digit for digit. The keys end in ajourdato and ajourIni, a mix of spellings that
// KeysAreReadWithTheirOwnCase relies on.
const std::string kMeddelelse
    = R"({"id":"mø1","systemNummer":5001,"koerselsDato":20261230,"koerselsKlok":60000,"kartotek":"k10ø",)"
      R"("dato":20261215,"primoDato":20260101,"regnskabsType":"D","kontoGrund":2010,"kontoSpec":5,)"
      R"("kontoTekst":"Kalk Ω","beloeb":-1234.5,"indberetterKode":"A","ajourkode":"N","bilag":17,)"
      R"("meddelelse":"Konto lukket Ω","ajourdato":20261230,"ajourIni":"WSø"})";
// The content is bytes sent as Base64 text. Slot 58 answers with another content than it was sent,
// so bytes echoed from the request would not pass.
const std::string kBesked = R"({"id":"bø1","besked":"AQID","virkid":"vø1"})";
const std::string kPakke = R"({"scanningId":4711,"cvrnr":29384762,"location":"Scanner Ω","arrivalTime":101500,)"
                           R"("arrivalDate":20261230,"status":"modtagetø"})";
// The company number's key is "virsomhedsnr", without a k, and has to stay so: it is the name on
// the wire, and a test below checks that the ordinary spelling is not read. kundenr needs 64 bits.
const std::string kFaktura
    = R"({"id":"uø1","kredsnr":4,"systemnr":5001,"fakturanr":"F-1001ø","dato":20261215,"projektnr":1502,)"
      R"("virsomhedsnr":1,"virksomhedsnavn":"Foderstoffen Ω","kundenr":2512601234,"kundenavn":"Østergård Ω",)"
      R"("virkAdr1":"Vej 1 Ω","virkAdr2":"8000 Aarhus","virkAdr3":"","virkAdr4":"","cvrNummer":"29384762",)"
      R"("isNemfaktura":true,"isEafregning":false,"bilagsnr":17,"url":"https://f.dk/1"})";
// The amount 123456 is the text that kLinie2 replaces. The delivery date is a text here, not a
// yyyymmdd number as in the invoice head, and is kept as it is written.
const std::string kLinie1
    = R"({"id":"ulø1","tekst":"NPK 21-3-10 Ω","kskode":"K","antal":150,"antal2":0,"beloeb":123456,)"
      R"("varegruppe":"12/3","datolevering":"15-12-2026","hjaelpetekst":"","privat":"N","enskontering":"J"})";
// The second line gets its own id and the amount 3000000000, which is above 2147483647 and would
// turn negative in a signed 32-bit number. Slot 46 reads this amount back by itself as well.
const std::string kLinie2 = Replaced(Replaced(kLinie1, "ulø1", "ulø2"), "123456", "3000000000");
// koebSalgKode travels as its ordinal. The slots below show the three in use: KSKode::KOEB goes as
// 0, SALG as 1 and BLANK as 2, so this row holds BLANK.
const std::string kMangler
    = R"({"id":"mvø1","levstatusId":"lø1","varetekst":"Kalk Ω","koebSalgKode":{"value":2},"antal":3,)"
      R"("virksomhed":"Foderstoffen Ω","varegruppe":"12/3","hjelpeTekstMarkering":true})";
// This structure has no row of its own in the structure test; it is covered as the element of
// kDialog and as the argument of slots 31 and 32. Note "ajourini" beside "ajourDato".
const std::string kDeltekst
    = R"({"id":"dø1","varetekst":"Kalkø","varetekstId":"vtø1","koebSalgKode":{"value":0},"varedeltekst":"Kalkø fin",)"
      R"("sidstanvendt":20261201,"ajourini":"DEø","ajourDato":20261130})";
// The dialog repeats the text, its id and the code outside the array, so the same keys occur on
// two levels. A reader that mixed the levels would still have to reproduce the inner part text,
// which the outer level lacks.
const std::string kDialog = R"({"id":"dlø1","varedeltekstArray":[)" + kDeltekst
    + R"(],"varetekst":"Kalkø","varetekstId":"vtø1","koebSalgKode":{"value":0}})";
const std::string kVareTilGruppe
    = R"({"id":"vgø1","virkId":"v1 Ω","virkNavn":"Foderstoffen Ω","varetekst":"Kalk Ω","deltekst":"fin Ω",)"
      R"("koebSalgKode":{"value":2},"hovedgruppe":12,"undergruppe":3,"cvrLeverandor":"29384762",)"
      R"("huTekst":"Foder Ω","kobling":true,"sidstAnvendt":20261201,"ajourdato":20261130,"ajourInit":"DEø",)"
      R"("slet":false})";
// The supplier's CVR number is a text in this structure. Its last character is a letter on purpose
// of the check: "2938476ø" can't pass through a number, while a value of digits alone could.
const std::string kGruppe
    = R"({"id":"gø1","hovedgruppe":12,"undergruppe":3,"huTekst":"Foder Ω","cvrLeverandor":"2938476ø",)"
      R"("kobling":true,"sidstAnvendt":20261201,"ajourdato":20261130,"ajourInit":"DEø","slet":false})";
const std::string kHjaelp = R"({"id":"hø1","hjelpeTekst":"Fragt Ω","ajourDato":20261130,"ajourIni":"DEø"})";
// The level codes cover the ordinals 0 to 3: 3 for the account, 0 for VAT, 1 and 2 for the two
// quantities and 3 for the sum. Neighbouring levels therefore differ, and one read from the key
// beside it changes the text.
const std::string kRegel
    = R"({"id":"kø1","ejerNiveauKode":{"value":3},"overforselsplanTekst":"Plan 1 Ω","overforselsplanNr":1,)"
      R"("kontoTekst":"Foder Ω","virkId":"vø1","varetekst":"Kalk Ω","varedeltekst":"fin Ω",)"
      R"("koebSalgKode":{"value":2},"kontoGrund":2010,"kontoSpec":5,"kontoNiveauKode":{"value":3},"kontoMoms":1,)"
      R"("kontoMomsNiveauKode":{"value":0},"kontoKvantum1":1,"kontoKvantum1NiveauKode":{"value":1},)"
      R"("kontoKvantum2":0,"kontoKvantum2NiveauKode":{"value":2},"kontoSum":1,"kontoSumNiveauKode":{"value":3},)"
      R"("findesIndividuelKontering":true,"senestAnvendt":20261201,"ajourdato":20261130,"ajourInit":"DEø",)"
      R"("hugruppeid":"gø1","kobling":false,"systemnr":5001,"kredsnr":4,"slet":false})";
// segmentType is the single letter that slot 116 passes as a QChar. The number 669130 stands in
// two members, and kSegment2 is derived by replacing it, so it must not be changed here alone.
const std::string kSegment = R"({"id":"sgø1","kundeSegment":669130,"segmentNavn":"Planteavl Ω","segmentType":"K",)"
                             R"("sortering":2,"referenceNr":669130,"kanIkkeKombineres":false,"ajourDato":20261130,)"
                             R"("ajourIni":"DEø"})";
// A second segment with another number, another id and the opposite flag. It makes the order of a
// two-element list visible, and slot 123 answers with it after kSegment was sent, so the result
// can't be the argument handed back.
const std::string kSegment2 = Replaced(Replaced(Replaced(kSegment, "669130", "669133"), "sgø1", "sgø2"),
    R"("kanIkkeKombineres":false)", R"("kanIkkeKombineres":true)");
// The general and the segment's account share 2010 and differ in the specification, 0 against 5,
// and in the text. Mixing up the two groups of members would show there.
const std::string kSegmentKontering
    = R"({"id":"skø1","generelKontogrund":2010,"generelKontospec":0,"generelKontotekst":"Foder Ω",)"
      R"("kundeSegment":669130,"segmentNavn":"Planteavl Ω","segmentKontogrund":2010,"segmentKontospec":5,)"
      R"("segmentKontotekst":"Foder plante Ω","ajourDato":20261130,"ajourIni":"DEø"})";
// The ids are those of the five setup constants below: rø1, vaø1, pø1, vpø1 and eø1. The id of the
// group itself, lgø1, is the laanRegelId of kLaan and kLaanKonto.
const std::string kLaanGruppe = R"({"id":"lgø1","laanRenteId":"rø1","laanValutaId":"vaø1","laanPrincipId":"pø1",)"
                                R"("laanVirkPrivId":"vpø1","laanEjerId":"eø1"})";
// Several keys start with a capital, such as "Laanenr", "Laantype", "Statstype" and "BudgetDato",
// among keys that don't, and "laanRegelNivauKode" has its own spelling. Keys are matched exactly,
// so tidying a name here or in the structure would lose the member.
const std::string kLaan
    = R"({"id":"laø1","laanRenteId":"rø1","laanValutaId":"vaø1","laanPrincipId":"pø1","laanVirkPrivId":"vpø1",)"
      R"("laanEjerId":"eø1","laanRegelId":"lgø1","ajourInit":"DEø","ajourforingsdato":20261130,"privPct":12.5,)"
      R"("laanRegelNivauKode":{"value":2},"laanId":"liø1","virksomhedsnavn":"Demo Realkredit Ω","systemnr":5001,)"
      R"("Laanenr":"123-456 Ω","isinKode":"DK0009999999","amortisation":"Annuitet Ω","Laantype":"Obligation Ω",)"
      R"("Statstype":"Kontant","Bemaerk":"Ω","BudgetDato":20270101})";
// The marks and codes of one letter include a blank, "modKontoPkode":" ", which must survive as a
// character and not be trimmed away. The failing case below empties virkPrivMark by replacing its
// exact text, so "virkPrivMark":"P" has to stay as written.
const std::string kLaanKonto
    = R"({"id":"ltø1","kreds":4,"systemnr":5001,"loType":{"value":1},"virkPrivMark":"P","oplysningsnr":3,)"
      R"("laanRegelId":"lgø1","laanId":"liø1","kodeSkatDrift":"S","oplysningsTekst":"Restgæld Ω",)"
      R"("kontoGrund":5010,"kontoSpec":0,"kontoNiveauKode":{"value":2},"kontoTekst":"Prioritetsgæld Ω",)"
      R"("kontoVkode":"V","kontoPkode":"P","aktivKode":true,"aktivNiveauKode":{"value":2},"visKode":true,)"
      R"("sletKode":false,"modKontoGrund":6310,"modKontoSpec":0,"modKontoNiveauKode":{"value":1},)"
      R"("modKontoTekst":"Mellemregning Ω","modKontoVkode":"V","modKontoPkode":" ","ajourInit":"DEø",)"
      R"("ajourforingsdato":20261130})";
// The five setup structures from here on have the same three members. Their codes run from 1 to 5
// and their ids differ, so in slot 55 a list read into the wrong out parameter is noticed by its
// content.
const std::string kForrent = R"({"id":"rø1","kode":1,"tekst":"Fast rente Ω"})";
const std::string kValuta = R"({"id":"vaø1","kode":2,"tekst":"DKK Ω"})";
const std::string kPrincip = R"({"id":"pø1","kode":3,"tekst":"Annuitet Ω"})";
const std::string kVirkPriv = R"({"id":"vpø1","kode":4,"tekst":"Virksomhed Ω"})";
const std::string kEjer = R"({"id":"eø1","kode":5,"tekst":"Fælles Ω"})";
// The text equals kSoeg, but it stands for an answer, while kSoeg is the argument of four search
// structures. They are kept apart so that one can change without the other.
const std::string kValidated = R"({"virktilladelseId":"vø1","ejdsysnr":5001})";
// Postal code and phone number are texts although they hold digits, while cvrnr is a number. The
// quotes are part of what is compared.
const std::string kStamdata
    = R"({"cvrnr":29384762,"companyName":"Foderstoffen Øst A/S ø","address":"Vej 1","postalCode":"8000",)"
      R"("city":"Aarhus","phoneNumber":"12345678","emailAddress":"a@f.dk","webAddress":"f.dk"})";
// The kodeord member is a password: the log test expects it whole in the request and empty in the
// log. Its text shares its beginning with the other two passwords, which lets one search cover
// them.
const std::string kCredentials
    = R"({"brugerid":"foderø","kodeord":"hemmeligtø","projnr":1502,"virknr":1,"kundecvr":12345678})";
// Four search structures of different operations have these same two members, so one text serves
// slots 63, 64, 69 and 70, and each type is still tripped by itself in the structure test.
const std::string kSoeg = R"({"virktilladelseId":"vø1","ejdsysnr":5001})";
// The element of the "posteringer" lists. Like kDeltekst it is covered through the structures that
// contain it. The account number is a text, so its digits stay as they are.
const std::string kPostering = R"({"kontonummer":"201000","posteringstekst":"Kalk Ω","beloeb":-1234.5,"kvantum":3})";
// The document and the postings are empty, which is how slot 67 sends them. The structure test
// fills both by replacing the exact text from "dokument" to the closing bracket, so that end must
// keep its form and stay together.
const std::string kModtagFaktura
    = R"({"virktilladelseId":"vø1","cvrnr":29384762,"ejdsysnr":5001,"fakturanr":"F-1001 Ω","fakturadato":20261215,)"
      R"("kreditnota":false,"filnavn":"f1001 Ω.pdf","dokument":"","posteringer":[]})";
const std::string kModtagBetaling
    = R"({"virktilladelseId":"vø1","cvrnr":29384762,"ejdsysnr":5001,"fakturanr":"F-1001 Ω","fakturadato":20261215,)"
      R"("posteringer":[)"
    + kPostering + "]}";
const std::string kDelegation = R"({"dliUserId":"bruger Ω","delegatedCvrNr":12345678})";
// leverandorcvr is a number in this structure, while the list operation of slot 82 takes a
// supplier argument as text. The text key is "vareTekst" with a capital T, and the null-member
// case replaces it by its exact wording.
const std::string kMoms
    = R"({"id":"mmø1","virkId":"vø1","vareTekst":"Fragt Ω","tekstType":"V","koebSalgKode":{"value":2},)"
      R"("leverandorcvr":29384762,"leverandorNavn":"Foderstoffenø","kontoMomsLand":9,"sidstAnvendt":0,)"
      R"("ajourdato":20261130,"ajourIni":"DEø"})";
// The flags and their texts agree: blankKv1 is false with "Nej", blankKv2 true with "Ja". The
// joined account text "201005" is 2010 followed by 05. The last member is a text of nothing but
// blanks, which must come back untrimmed. The failing case removes the koebSalgKode member by its
// exact text, trailing comma included.
const std::string kIndividuel
    = R"({"id":"iø1","virkId":"vø1","vareTekst":"Kalk Ω","tekstType":"V","kontoGrund":2010,"kontoSpec":5,)"
      R"("koebSalgKode":{"value":0},"systemNummer":5001,"sidstAnvendt":20261215,"ajourdato":20261130,)"
      R"("ajourIni":"DEø","ikkeOverskriv":false,"erHjaelpeTekst":true,"blankKv1":false,"blankKv2":true,)"
      R"("blankKvt1JaNej":"Nej","blankKvt2JaNej":"Ja","mlKontoGrundSpec":"201005","ksKontoGrundSpec":"201000",)"
      R"("predktoValue":0.85,"sidstAnvendtPredictionId":"                "})";
// Much like kIndividuel but without a system number, and with the two blank flags the other way
// round. The type is its own, so the members the country rule lacks must not appear in the text.
const std::string kLand
    = R"({"id":"ilø1","virkId":"vø1","vareTekst":"Kalk Ω","tekstType":"D","kontoGrund":2010,"kontoSpec":0,)"
      R"("koebSalgKode":{"value":1},"sidstAnvendt":0,"ajourdato":20261130,"ajourIni":"DEø","blankKv1":true,)"
      R"("blankKv2":false})";
const std::string kKobling
    = R"({"id":"kkø1","virkId":"vø1","vareTekst":"Kalk Ω","tekstType":"N","koebSalgKode":{"value":2},)"
      R"("sidstAnvendt":0,"ajourdato":0,"ajourIni":"DEø"})";
// Here the key is "varetekst" in small letters, against "vareTekst" in the rules above, and the
// change date is "ajourDato". Both differences are checked by KeysAreReadWithTheirOwnCase.
const std::string kDrop = R"({"id":"drø1","varetekst":"Pant Ω","koebSalgKode":{"value":2},"virkId":"v1 Ω",)"
                          R"("sidstAnvendt":20261201,"isMomslinie":true,"ajourIni":"DEø","ajourDato":20261130})";
const std::string kVareMoms
    = R"({"id":"vmø1","varetekstId":"vtø1","virkId":"vø1","kontoMoms":2,"kredsNummer":4,"systemNummer":5001,)"
      R"("niveau":{"value":1},"ajourDato":20261130,"ajourIni":"DEø"})";
// 0.85 and 0.95 have no exact binary form. They compare equal only if the writer uses the short
// decimal form that reads back to the same double, not a long run of digits.
const std::string kLeverandoer
    = R"({"id":"lvø1","navn":"Foderstoffen Ω","bilagsnr":0,"cvr":29384762,"mlAnvendIkke":0.85,"mlAnvendAltid":0.95,)"
      R"("ajourIni":"DEø","ajourDato":20261130})";
// systemnr is -1, so the sign must survive. A failing case cuts out "niveau":{"value":1} with its
// comma to get an answer without the level, which ties the text of that member to the case.
const std::string kMellemregning
    = R"({"id":"mkø1","niveau":{"value":1},"systemnr":-1,"kredsnr":4,"bilagsnr":0,"cvrnr":29384762,)"
      R"("overforselsplan":1,"kontoGrund":6310,"kontoSpec":0,"kontoTekst":"Mellemregning Ω","kontoGrundAfr":0,)"
      R"("kontoSpecAfr":0,"kontoTekstAfr":"","ajourIni":"DEø","ajourDato":20261130})";
// Numbers with and without a fraction stand side by side: 0.85, 0.5, 0.25 and a plain 1. The value
// 1 must be written as 1 and not as 1.0. koebSalgKode 1 is what slot 125 reads as KSKode::SALG.
const std::string kMachineLearning
    = R"({"id":"mlø1","systemNummer":5001,"kontoGrund":2010,"kontoSpec":5,"predictionId":"p123ø",)"
      R"("konteringsType":"M","kundeSegment":669130,"segmentNavn":"Planteavl Ω","koebSalgKode":{"value":1},)"
      R"("segmentKontoGrund":2010,"segmentKontoSpec":0,"predValueKto":0.85,"predValueKv1":0.5,"predValueKv2":0.25,)"
      R"("predValueKbl":1,"ensKontering":true,"hjaelpeTekst":"Ω","buildNumber":"b17 Ω","kodeMoms":1,)"
      R"("rettetBilagskontering":11231,"varetekstAnv":"Kalk Ω","ajourDato":20261130,"ajourIni":"DEø",)"
      R"("mlLeverandorcvr":29384762,"matchNo":3,"matchPredictionId":"p122ø","konteringsTypeTekst":"Machinelearningø",)"
      R"("bilagskonteringRegelId":"bkø1"})";
// The follow-up carries three accounts: the posting's 2010 with 0, the second with 5 and the
// segment's with 0. The differing middle specification shows if the groups are mixed up.
const std::string kOpfolgning
    = R"({"id":"poø1","predictionId":"p123ø","systemNummer":5001,"opfolgningId":"oø1","opfolgningKategori":2,)"
      R"("opfolgningUnderKategori":1,"opfolgningHandling":"Ret konto Ω","opfolgningTidsHorisont":14,)"
      R"("opfolgningLoest":false,"opfolgningLoestDato":0,"posteringsDato":20261215,)"
      R"("posteringsLeverandoer":29384762,"posteringsTekst":"Kalk Ω","posteringsKontoGrund":2010,)"
      R"("posteringsKontoSpec":0,"mlKonteringsType":"M","mlKontoGrund":2010,"mlKontoSpec":5,)"
      R"("segmentKontoGrund":2010,"segmentKontoSpec":0})";
// sted is -1 while prodgren is 0, so a sign lost or two members exchanged would show. The
// structure has no enumeration, which is why slot 131 can read a rule from an answer without a
// value.
const std::string kBilagsregel
    = R"({"id":"bkø1","virkId":"vø1","systemNummer":5001,"prodgren":0,"sted":-1,"tekst":"Kalk Ω","cvrNummer":0,)"
      R"("cvrTekst":"","kontoGrund":2010,"kontoSpec":5,"sidstAnvendt":0,"ajourdato":20261130,"ajourini":"DEø"})";

// The placeholder of an out parameter, an empty and a one-objection error list, and answers of out parameters.
const std::string N = R"({"value":null})";
// The wire form of an empty list: a first element that is not read, then the items. It serves for
// an empty error list and, in the invoice and loan slots, for an empty list of rows.
const std::string kIngen = "[0,[]]";
// The objection that ExpectObjection looks for. That helper compares the code, the property name
// and the one additional text, so those three must be changed in both places. errorOfType has to
// be present, since an objection without it fails the call.
const std::string kIndsigelse
    = R"([0,[{"cName":"VaretekstState","objectID":"iø1","propertyName":"vareTekst","errorCode":1213028,)"
      R"("errorText":"Findes i forvejen","errorTexts":["Kalk"],"errorOfType":{"value":1}}]])";

// Wraps the out parameters, already joined by commas, in an answer without a return value.
// Outs("[0,[]]") gives {"returnOutparameters":[[0,[]]]}, one out parameter that is an empty list.
// Operations that must have a return value fail on such an answer.
std::string Outs(const std::string &Outs)
{
    return R"({"returnOutparameters":[)" + Outs + "]}";
}

// Both arguments are put in as raw JSON, so a list result needs Seq around it and a single value
// does not. OutsAnd("[0,17]", Seq("")) gives
// {"returnOutparameters":[[0,17]],"returnValue":[0,[]]}.
std::string OutsAnd(const std::string &Outs, const std::string &Result)
{
    return R"({"returnOutparameters":[)" + Outs + R"(],"returnValue":)" + Result + "}";
}

// Puts rows into the list form of the wire, with the items in element [1]. Seq("") gives the same
// text as kIngen; two rows must be joined by a comma before the call.
std::string Seq(const std::string &Items)
{
    return "[0,[" + Items + "]]";
}

// Joins the written form of the elements with commas and adds no brackets. A list of one therefore
// compares directly with its constant, a list of two with kSegment + "," + kSegment2, and an empty
// list gives an empty text.
template<class T>
std::string Texts(const QList<T> &Values)
{
    std::string out;
    // The comma is decided by whether anything has been written yet, not by an index. That holds
    // because a structure is never written as an empty text; it has at least its braces.
    for (const T &v : Values)
        out += (out.empty() ? "" : ",") + Text(v);
    return out;
}

// Checks that the list holds kIndsigelse and nothing more. It is used for objections and for
// warnings alike, since both are lists of the same type, and the callers show which of the two
// lists the answer filled.
void ExpectObjection(const InvalidStateStates &Fejl)
{
    // ASSERT leaves this helper at once when the size is wrong, so Fejl[0] is not touched on an
    // empty list. The calling case goes on after it.
    ASSERT_EQ(Fejl.size(), 1);
    EXPECT_EQ(Fejl[0]->errorCode(), 1213028);
    EXPECT_EQ(Fejl[0]->propertyName(), QStringLiteral("vareTekst"));
    EXPECT_EQ(Fejl[0]->additionalText(), QStringList({QStringLiteral("Kalk")}));
}

TEST(DataoverforselStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Each row pairs a structure with the text that must come back unchanged after reading and
    // writing. A member added to a structure has to be added to its constant at the same position,
    // since the order counts. Where a slot below uses the plain constant, the derived one is often
    // taken here: kLaanLeverance, kLinie2 and kSegment2.
    stubtest::ExpectStructuresSurviveTheWire({
        {"TilladelseState", &Trip<TilladelseState>, kTilladelse},
        {"VirksomhedstilladelseState", &Trip<VirksomhedstilladelseState>, kVirksomhed},
        {"SupplierConsentState", &Trip<SupplierConsentState>, kSupplierConsent},
        {"BrugerRettighedForSamtykkeState", &Trip<BrugerRettighedForSamtykkeState>, kRettighed},
        {"FuldmagterPrKredsFordelPaVirksomhederState", &Trip<FuldmagterPrKredsFordelPaVirksomhederState>,
            kFuldmagtKreds},
        {"AntalFuldmagterFordeltPaAlleKredseState", &Trip<AntalFuldmagterFordeltPaAlleKredseState>, kFuldmagtAlle},
        {"EjendomFuldmagterState", &Trip<EjendomFuldmagterState>, kEjendomFuldmagt},
        {"AktiveEjendommeFordeltPaaKredseState", &Trip<AktiveEjendommeFordeltPaaKredseState>, kAktive},
        {"StatusOverblikState", &Trip<StatusOverblikState>, kOverblik},
        {"LeveranceStatusState", &Trip<LeveranceStatusState>, kLaanLeverance},
        {"LeveranceFejllisteState", &Trip<LeveranceFejllisteState>, kFejl},
        {"LeveringsfrekevensState", &Trip<LeveringsfrekevensState>, kFrekvens},
        {"KredsPostkasseState", &Trip<KredsPostkasseState>, kNyPostkasse},
        {"DataOverforselMeddelelseState", &Trip<DataOverforselMeddelelseState>, kMeddelelse},
        {"WebServiceBeskedState", &Trip<WebServiceBeskedState>, kBesked},
        {"WebServicePakkettracerState", &Trip<WebServicePakkettracerState>, kPakke},
        {"UdskDataoverfoerselFakturaState", &Trip<UdskDataoverfoerselFakturaState>, kFaktura},
        {"UdskDataoverfoerselFakturalinieState", &Trip<UdskDataoverfoerselFakturalinieState>, kLinie2},
        {"MangledeVaretekstState", &Trip<MangledeVaretekstState>, kMangler},
        {"VaredeltekstDialogState", &Trip<VaredeltekstDialogState>, kDialog},
        {"VareTilGruppeState", &Trip<VareTilGruppeState>, kVareTilGruppe},
        {"GruppeState", &Trip<GruppeState>, kGruppe},
        {"HjelpeVaretekstState", &Trip<HjelpeVaretekstState>, kHjaelp},
        {"KonteringsreglState", &Trip<KonteringsreglState>, kRegel},
        {"KundesegmentState", &Trip<KundesegmentState>, kSegment2},
        {"KundesegmentKonteringState", &Trip<KundesegmentKonteringState>, kSegmentKontering},
        {"LaanRegelGruppeState", &Trip<LaanRegelGruppeState>, kLaanGruppe},
        {"LaanRegelState", &Trip<LaanRegelState>, kLaan},
        {"LaanTilKontoState", &Trip<LaanTilKontoState>, kLaanKonto},
        {"LaanForrentState", &Trip<LaanForrentState>, kForrent},
        {"LaanValutaState", &Trip<LaanValutaState>, kValuta},
        {"LaanPrincipState", &Trip<LaanPrincipState>, kPrincip},
        {"LaanVirkPrivState", &Trip<LaanVirkPrivState>, kVirkPriv},
        {"LaanEjerState", &Trip<LaanEjerState>, kEjer},
        {"WSValidatedSupplierCredentialsState", &Trip<WSValidatedSupplierCredentialsState>, kValidated},
        {"WSStamdataState", &Trip<WSStamdataState>, kStamdata},
        {"WSSupplierCredentialsState", &Trip<WSSupplierCredentialsState>, kCredentials},
        {"WSKontoPlanSoegeState", &Trip<WSKontoPlanSoegeState>, kSoeg},
        {"WSVareSoegeState", &Trip<WSVareSoegeState>, kSoeg},
        {"WSPeriodeLaasSoegeState", &Trip<WSPeriodeLaasSoegeState>, kSoeg},
        {"WSStamdataSoegeState", &Trip<WSStamdataSoegeState>, kSoeg},
        {"WSModtagFakturaState", &Trip<WSModtagFakturaState>,
            Replaced(kModtagFaktura, R"("dokument":"","posteringer":[])",
                R"("dokument":"JVBERg==","posteringer":[)" + kPostering + "]")},
        {"WSModtagBetalingState", &Trip<WSModtagBetalingState>, kModtagBetaling},
        {"WSKundeSoegeState", &Trip<WSKundeSoegeState>, R"({"ejdsysnr":12345})"},
        {"WSValidateUserDelegationState", &Trip<WSValidateUserDelegationState>, kDelegation},
        {"VaretekstMomsState", &Trip<VaretekstMomsState>, kMoms},
        {"VaretekstIndividuelState", &Trip<VaretekstIndividuelState>, kIndividuel},
        {"LandsVaretekstIndividuelState", &Trip<LandsVaretekstIndividuelState>, kLand},
        {"VaretekstKontokoblingState", &Trip<VaretekstKontokoblingState>, kKobling},
        {"VaretekstDropState", &Trip<VaretekstDropState>, kDrop},
        {"VareMomsState", &Trip<VareMomsState>, kVareMoms},
        {"LeverandoerState", &Trip<LeverandoerState>, kLeverandoer},
        {"MellemregningKontoState", &Trip<MellemregningKontoState>, kMellemregning},
        {"MachineLearningKontoState", &Trip<MachineLearningKontoState>, kMachineLearning},
        {"PosteringOpfolgningState", &Trip<PosteringOpfolgningState>, kOpfolgning},
        {"BilagskonteringRegelState", &Trip<BilagskonteringRegelState>, kBilagsregel},
    });
}

// A new value goes with every member empty, the first ordinal of its enumerations and U+0000 for a character.
TEST(DataoverforselStructures, ANewValueGoesWithEmptyMembers)
{
    // The whole text is compared, so the list of members and their order are fixed here as well.
    // Numbers start at 0, flags at false and the enumeration at {"value":0}.
    EXPECT_EQ(Text(std::make_shared<TLeveringsfrekevensState>()),
        R"({"id":"","virkid":"","afgiverVirksomhedsnavn":"","mandag":false,"tirsdag":false,"onsdag":false,)"
        R"("torsdag":false,"fredag":false,"lordag":false,"sondag":false,"intervalStartdato":0,"intervalDage":0,)"
        R"("ajourDato":0,"ajourInit":"","manedligeDage":0,"frequencyType":{"value":0}})");
    // Zero in a member with a fraction, predktoValue, is written as 0 and not as 0.0, while
    // kIndividuel holds 0.85 in the same place. Members no one has set are written too; none is
    // left out.
    EXPECT_EQ(Text(std::make_shared<TVaretekstIndividuelState>()),
        R"({"id":"","virkId":"","vareTekst":"","tekstType":"","kontoGrund":0,"kontoSpec":0,"koebSalgKode":{"value":0},)"
        R"("systemNummer":0,"sidstAnvendt":0,"ajourdato":0,"ajourIni":"","ikkeOverskriv":false,"erHjaelpeTekst":false,)"
        R"("blankKv1":false,"blankKv2":false,"blankKvt1JaNej":"","blankKvt2JaNej":"","mlKontoGrundSpec":"",)"
        R"("ksKontoGrundSpec":"","predktoValue":0,"sidstAnvendtPredictionId":""})");
    const std::string konto = Text(std::make_shared<TLaanTilKontoState>());
    EXPECT_NE(konto.find(R"("virkPrivMark":"\u0000")"), std::string::npos) << konto;
}

// Keys are compared with their case: a value spelt as another structure spells it leaves the member empty.
TEST(DataoverforselStructures, KeysAreReadWithTheirOwnCase)
{
    // The date is given under "ajourDato", but this structure calls it "ajourdato". The unknown
    // key is passed over without an error and the member keeps its 0.
    EXPECT_EQ(Make<DataOverforselMeddelelseState>(R"({"ajourDato":20261230})")->ajourdato(), 0);
    // The purchase/sale code is given although the check is about the text, because a structure
    // read without its enumeration fails. With it in place the reading succeeds and the text under
    // the foreign key is left out.
    EXPECT_EQ(Make<VaretekstDropState>(R"({"vareTekst":"Pant","ajourdato":1,"koebSalgKode":{"value":0}})")->varetekst(),
        QString());
    // The correctly spelt "virksomhedsnr" is the foreign key here: the structure's own name lacks
    // the k, so the 7 is not taken.
    EXPECT_EQ(Make<UdskDataoverfoerselFakturaState>(R"({"virksomhedsnr":7})")->virsomhedsnr(), 0);
    EXPECT_EQ(Make<BilagskonteringRegelState>(R"({"ajourIni":"AB"})")->ajourini(), QString());
    // Two lenient readings in one: of "PV" the first character is taken, and a level given as the
    // text "2" is accepted as an ordinal. The three other enumerations are there because their
    // absence would make the reading fail; members of other kinds may be missing.
    EXPECT_EQ(Make<LaanTilKontoState>(R"({"virkPrivMark":"PV","loType":{"value":"2"},)"
                                      R"("kontoNiveauKode":{"value":0},"aktivNiveauKode":{"value":0},)"
                                      R"("modKontoNiveauKode":{"value":0}})")
                  ->virkPrivMark(),
        QChar(u'P'));
}

// The three mailbox changes differ only in their operation: the whole row and a placeholder, the server's
// objections read back.
const std::string kUdfyldt = R"(,{"value":null}])";
// The answer of an accepted change: one out parameter, an empty objection list. The operation has
// no return value, so none is given.
const std::string kIngenFejl = R"({"returnOutparameters":[[0,[]]]})";
// The objection refers to kNyPostkasse by its id and repeats district number 12 as additional
// text. Its kind is 0 where kIndsigelse has 1, so both ordinals are read somewhere in this file.
const std::string kKredsFejl
    = R"({"returnOutparameters":[[0,[{"cName":"KredsPostkasseState","objectID":"[NEW]7","propertyName":"kredsNr",)"
      R"("errorCode":1516001,"errorText":"Kredsen findes ikke.","errorTexts":["12"],"errorOfType":{"value":0}}]]]})";

// Makes two cases for one operation, an accepted change and one the server objects to. The
// operation is passed as a member pointer, which works because the three changes have the same
// signature; slot and name come along so that a stub calling the wrong slot is caught.
std::vector<TCase> PostkasseCases(
    int Slot, const char *Operation, void (TStub::*Call)(const KredsPostkasseState &, generel::InvalidStateStates &))
{
    return {
        {Slot, Operation, "[" + kPostkasse + kUdfyldt, kIngenFejl,
            [Call](TStub &S) {
                // The list is created inside the case, and the lambda holds Call by value. The
                // cases run after this function has returned, so a reference to its parameters
                // would no longer be valid.
                generel::InvalidStateStates fejl;
                (S.*Call)(Make<KredsPostkasseState>(kPostkasse), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {Slot, Operation, "[" + kNyPostkasse + kUdfyldt, kKredsFejl,
            [Call](TStub &S) {
                generel::InvalidStateStates fejl;
                (S.*Call)(Make<KredsPostkasseState>(kNyPostkasse), fejl);
                // The size is asserted first because the next lines index the list. On a wrong
                // size the lambda returns and the remaining checks of this case are skipped.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1516001);
                EXPECT_EQ(fejl[0]->propertyName(), QStringLiteral("kredsNr"));
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("12")}));
            }},
    };
}

// Every slot, in slot order; the calls read what their answers hold.
std::vector<TCase> OperationCases()
{
    // These small factories read the constant anew at each call. A case therefore gets its own
    // object, and one that changed its argument would not affect the next.
    const auto tilladelse = [] { return Make<TilladelseState>(kTilladelse); };
    const auto virksomhed = [] { return Make<VirksomhedstilladelseState>(kVirksomhed); };
    const auto leverance = [] { return Make<LeveranceStatusState>(kLeverance); };
    const auto regel = [] { return Make<KonteringsreglState>(kRegel); };
    const auto laan = [] { return Make<LaanRegelState>(kLaan); };
    const auto besked = [] { return Make<WebServiceBeskedState>(kBesked); };
    // A customer as the invoicing interface sends it, needed by slot 71 alone. It is used while
    // the vector is built and not inside a lambda, so a local is enough.
    const auto kunder = std::string(R"({"kundeNr":10001,"kundeNavn":"Østergård Ω","cvrNummer":12345678,)")
        + R"("eanNr":5790000123456,"bType":2,"betalingsdage":30})";
    // A row holds the slot, the operation name, the expected arguments or nullopt when the
    // operation has no parameter, the canned answer and the call. Cases that use the factories
    // capture them with [=]: a reference would dangle once this function returns. A slot may have
    // several rows, as 8, 15, 76 and 119 do.
    std::vector<TCase> cases = {
        // Consents and companies.
        {0, "listTilladelserAfgiver", "[5001]", List(kTilladelse),
            [](TStub &S) { EXPECT_EQ(Texts(S.listTilladelserAfgiver(5001)), kTilladelse); }},
        {1, "listSupplierConsents", "[1,2]", List(kSupplierConsent),
            [](TStub &S) { EXPECT_EQ(Texts(S.listSupplierConsents(1, 2)), kSupplierConsent); }},
        {2, "updateSupplierConsent", "[1,2," + kSupplierConsent + "," + N + "]", Outs(kIngen),
            [](TStub &S) {
                InvalidStateStates fejl;
                S.updateSupplierConsent(1, 2, Make<SupplierConsentState>(kSupplierConsent), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {3, "listTilladelserModtager", "[5001]", R"({"returnValue":["x",[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listTilladelserModtager(5001).isEmpty()); }},
        {4, "gemTilladelser", "[" + kTilladelse + "," + N + "]", Outs(kIndsigelse),
            [=](TStub &S) {
                InvalidStateStates fejl;
                S.gemTilladelser(tilladelse(), fejl);
                ExpectObjection(fejl);
            }},
        {5, "gemTilladelserAgtefalle", "[" + kTilladelse + "," + N + "]", Outs(kIngen),
            [=](TStub &S) {
                InvalidStateStates fejl;
                S.gemTilladelserAgtefalle(tilladelse(), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {6, "skalDerOprettesTilladelseForAgtefalle", "[" + kTilladelse + "]", Value("true"),
            [=](TStub &S) { EXPECT_TRUE(S.skalDerOprettesTilladelseForAgtefalle(tilladelse())); }},
        {7, "hentBrugersRettighedForSamtykke", "[5001]", Value(kRettighed),
            [](TStub &S) { EXPECT_EQ(Text(S.hentBrugersRettighedForSamtykke(5001)), kRettighed); }},
        // The consent check's call sends the SE number with 0 as the date and 1510 as the company.
        {8, "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk", "[12345678,0,0,1510]", Value("5001"),
            [](TStub &S) {
                EXPECT_EQ(S.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(12345678, 0, 0, 1510), 5001);
            }},
        {8, "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk", "[87654321,20261219,3771,4002]", Value("-1"),
            [](TStub &S) {
                // Four different values in the arguments pin their order, and the answer -1 must
                // come back as a negative number rather than as an error or a large unsigned one.
                EXPECT_EQ(S.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(87654321, 20261219, 3771, 4002), -1);
            }},
        {9, "hentEjendomCvrNummerViaSamtykkeForSystemProjVirk", "[5001,1502,1]", Value("2512601234"),
            [](TStub &S) {
                // 2512601234 is beyond a signed 32-bit number, so the result has to be read as 64
                // bits.
                EXPECT_EQ(S.hentEjendomCvrNummerViaSamtykkeForSystemProjVirk(5001, 1502, 1), 2512601234);
            }},
        {10, "gemVirksomhedstilladelse", "[" + kVirksomhed + ",true]", "{}",
            [=](TStub &S) { S.gemVirksomhedstilladelse(virksomhed(), true); }},
        {11, "listVirksomhederModtager", std::nullopt, List(kVirksomhed),
            [](TStub &S) { EXPECT_EQ(Texts(S.listVirksomhederModtager()), kVirksomhed); }},
        {12, "listVirksomhederAfgiver", std::nullopt, List(""),
            [](TStub &S) { EXPECT_TRUE(S.listVirksomhederAfgiver().isEmpty()); }},
        {13, "listVirksomheder", std::nullopt, List(kVirksomhed),
            [](TStub &S) { EXPECT_EQ(Texts(S.listVirksomheder()), kVirksomhed); }},
        {14, "listAktiveVirksomheder", std::nullopt, List(kVirksomhed),
            [](TStub &S) { EXPECT_EQ(Texts(S.listAktiveVirksomheder()), kVirksomhed); }},
        // The district's total comes as [x, n] and keeps its 64 bits.
        {15, "listAntalFuldmagterForEnKredsFordelPaVirksomheder", "[4," + N + "]",
            OutsAnd("[0,17]", Seq(kFuldmagtKreds)),
            [](TStub &S) {
                // The variable starts at -1, which the answer doesn't hold, so the 17 can only
                // have come from the out parameter.
                qint64 antal = -1;
                EXPECT_EQ(Texts(S.listAntalFuldmagterForEnKredsFordelPaVirksomheder(4, antal)), kFuldmagtKreds);
                EXPECT_EQ(antal, 17);
            }},
        {15, "listAntalFuldmagterForEnKredsFordelPaVirksomheder", "[12," + N + "]",
            OutsAnd(R"([null,8589934592])", Seq("")),
            [](TStub &S) {
                // 8589934592 is 2 to the power 33 and its lower 32 bits are 0, so a cut value
                // would equal the starting 0. The null in front of it is accepted because the
                // first element is not read.
                qint64 antal = 0;
                EXPECT_TRUE(S.listAntalFuldmagterForEnKredsFordelPaVirksomheder(12, antal).isEmpty());
                EXPECT_EQ(antal, 8589934592);
            }},
        {16, "listAntalFuldmagterFordeltPaAlleKredse", "[" + kVirksomhed + "]", List(kFuldmagtAlle),
            [=](TStub &S) { EXPECT_EQ(Texts(S.listAntalFuldmagterFordeltPaAlleKredse(virksomhed())), kFuldmagtAlle); }},
        {17, "listEjendomFuldmagter", R"([0,4,1,"vø1",2512601234,1])", List(kEjendomFuldmagt),
            [](TStub &S) {
                EXPECT_EQ(Texts(S.listEjendomFuldmagter(0, 4, 1, QStringLiteral("vø1"), 2512601234, 1)),
                    kEjendomFuldmagt);
            }},
        {18, "listAktiveEjendommeFordeltPaaKredse", std::nullopt, List(kAktive),
            [](TStub &S) { EXPECT_EQ(Texts(S.listAktiveEjendommeFordeltPaaKredse()), kAktive); }},
        // The two header values are the out parameters, the rows the result, wherever the answer puts them.
        {19, "listStatusOverblik", R"([1,20261228,20261230,"Foderstoffen Øst","",0,)" + N + "," + N + "]",
            R"({"returnValue":)" + Seq(kOverblik) + R"(,"returnOutparameters":[)" + kTitler + "," + kDatoer + "]}",
            [](TStub &S) {
                // Both handles start empty and are filled by the call. The answer puts the rows
                // before the out parameters, so the stub has to find the two parts by name and not
                // by their position.
                StatusOverblikState titler;
                StatusOverblikState datoer;
                const StatusOverblikStateArray rows = S.listStatusOverblik(
                    1, 20261228, 20261230, QStringLiteral("Foderstoffen Øst"), QString(), 0, titler, datoer);
                EXPECT_EQ(Texts(rows), kOverblik);
                EXPECT_EQ(Text(titler), kTitler);
                EXPECT_EQ(Text(datoer), kDatoer);
            }},
        {20, "findVirksomhedTilladelse", R"(["vø1"])", Value(kVirksomhed),
            [](TStub &S) { EXPECT_EQ(Text(S.findVirksomhedTilladelse(QStringLiteral("vø1"))), kVirksomhed); }},
        // No company: one with every member empty.
        {21, "findVirksomhedSamtykke", "[3771,4002]", "{}",
            [](TStub &S) {
                // The answer is an empty object, yet the handle must not be empty: callers test
                // the id, not the pointer. ASSERT_TRUE guards the dereference on the next line.
                const VirksomhedstilladelseState found = S.findVirksomhedSamtykke(3771, 4002);
                ASSERT_TRUE(found);
                EXPECT_TRUE(found->id().isEmpty());
            }},

        // Deliveries.
        {22, "listLeveranceStatusVirksomhedDag",
            R"([1,50,"vø1",20261230,)" + N + "," + N + "," + N + "," + N + "," + N + "," + N + "]",
            OutsAnd("2,1,-2147483647,5,20261230,60000", Seq("")),
            [](TStub &S) {
                // The six counters are plain ints and easy to exchange. The answer gives each a
                // different value, so the comparison below fixes their order.
                int vare = 0, data = 0, ikke = 0, ok = 0, dato = 0, klok = 0;
                EXPECT_TRUE(S.listLeveranceStatusVirksomhedDag(
                                 1, 50, QStringLiteral("vø1"), 20261230, vare, data, ikke, ok, dato, klok)
                                .isEmpty());
                // Comparing the six as one vector shows all of them in a failure at once.
                // -2147483647 is one above the lowest 32-bit int, so the sign and the full width
                // must be kept.
                EXPECT_EQ(std::vector<int>({vare, data, ikke, ok, dato, klok}),
                    std::vector<int>({2, 1, -2147483647, 5, 20261230, 60000}));
            }},
        {23, "skiftStatusForLeveranceStatus", "[" + kLeverance + "]", Value(kLaanLeverance),
            [=](TStub &S) { EXPECT_EQ(Text(S.skiftStatusForLeveranceStatus(leverance())), kLaanLeverance); }},
        {24, "gemLeveranceStatus", "[" + kLeverance + "]", "{}", [=](TStub &S) { S.gemLeveranceStatus(leverance()); }},
        {25, "sletLeverance", R"(["lø1","vø1"])", "{}",
            [](TStub &S) { S.sletLeverance(QStringLiteral("lø1"), QStringLiteral("vø1")); }},
        {26, "listLeveranceFejllistePaaStatus", R"(["lø1"])", List(kFejl),
            [](TStub &S) { EXPECT_EQ(Texts(S.listLeveranceFejllistePaaStatus(QStringLiteral("lø1"))), kFejl); }},
        {27, "findLeveringsfrekevens", R"(["vø1"])", List(kFrekvens + "," + kFrekvens),
            [](TStub &S) { EXPECT_EQ(S.findLeveringsfrekevens(QStringLiteral("vø1")).size(), 2); }},
        {28, "gemLeveringsfrekevens", "[" + kFrekvens + "]", "{}",
            [](TStub &S) { S.gemLeveringsfrekevens(Make<LeveringsfrekevensState>(kFrekvens)); }},

        // Goods texts, groups and posting rules.
        {29, "listMangledeVaretekster", std::nullopt, List(kMangler),
            [](TStub &S) { EXPECT_EQ(Texts(S.listMangledeVaretekster()), kMangler); }},
        {30, "listVaredeltekster", R"(["Kalkø","' '",""])", Value(kDialog),
            [](TStub &S) {
                // The quoted blank goes out as three characters, quotes included, and the null
                // QString goes as "" and not as null. Both are visible in the expected arguments.
                const VaredeltekstDialogState dialog
                    = S.listVaredeltekster(QStringLiteral("Kalkø"), QStringLiteral("' '"), QString());
                EXPECT_EQ(Text(dialog), kDialog);
                EXPECT_EQ(dialog->varedeltekstArray().size(), 1);
            }},
        {31, "sletVaredeltekster", "[" + kDeltekst + "]", "{}",
            [](TStub &S) { S.sletVaredeltekster(Make<VaredeltekstState>(kDeltekst)); }},
        {32, "gemVaredeltekster", "[" + kDeltekst + "]", "{}",
            [](TStub &S) { S.gemVaredeltekster(Make<VaredeltekstState>(kDeltekst)); }},
        {33, "findAlleVareTilGruppeSomIndeholderVareTekst", R"(["Kalkø",{"value":2},true,12,-2147483647,""])",
            List(kVareTilGruppe),
            [](TStub &S) {
                // KSKode::BLANK appears in the request as {"value":2}, while the bool and the two
                // ints around it are plain. The order is text, code, flag, the two groups and the
                // last text.
                EXPECT_EQ(Texts(S.findAlleVareTilGruppeSomIndeholderVareTekst(
                              QStringLiteral("Kalkø"), KSKode::BLANK, true, 12, -2147483647, QString())),
                    kVareTilGruppe);
            }},
        {34, "gemVareTilGruppe", "[false," + kVareTilGruppe + "]", Value(kVareTilGruppe),
            [](TStub &S) {
                EXPECT_EQ(Text(S.gemVareTilGruppe(false, Make<VareTilGruppeState>(kVareTilGruppe))), kVareTilGruppe);
            }},
        {35, "sletVirksomhedskoblingForVare", R"(["vgø1"])", "{}",
            [](TStub &S) { S.sletVirksomhedskoblingForVare(QStringLiteral("vgø1")); }},
        {36, "findAlleVirksomhederSomAnvenderVaretekst", R"(["Kalkø"])", List(kVirksomhed),
            [](TStub &S) {
                EXPECT_EQ(Texts(S.findAlleVirksomhederSomAnvenderVaretekst(QStringLiteral("Kalkø"))), kVirksomhed);
            }},
        // Every group, as the goods-group screen fetches them.
        {37, "listGrupper", R"([true,true,-2147483647,-2147483647,"","",-2147483647,-2147483647,-1,-1])",
            List(kGruppe),
            [](TStub &S) {
                // Two flags, two ints, two texts and four more ints: with so many neighbours of
                // the same type the compiler can't notice an exchange. The expected request tells
                // apart the two kinds of numbers, but not equal ones beside each other.
                EXPECT_EQ(Texts(S.listGrupper(true, true, -2147483647, -2147483647, QString(), QString(), -2147483647,
                              -2147483647, -1, -1)),
                    kGruppe);
            }},
        {38, "listKonteringsreglerForOverforselsplan", R"(["gø1",-1,-1])", List(kRegel),
            [](TStub &S) {
                EXPECT_EQ(Texts(S.listKonteringsreglerForOverforselsplan(QStringLiteral("gø1"), -1, -1)), kRegel);
            }},
        {39, "listIndividuelKonteringsregler", R"([5001,"",-2147483647])", List(kRegel),
            [](TStub &S) { EXPECT_EQ(Texts(S.listIndividuelKonteringsregler(5001, QString(), -2147483647)), kRegel); }},
        {40, "opretIndividuelKonteringsregl", R"([1,"Kalkø",{"value":1},2])", Value(kRegel),
            [](TStub &S) {
                // KSKode::SALG goes as ordinal 1. The 1 and the 2 at the ends differ, so the
                // system number and the last argument can't change places unnoticed.
                EXPECT_EQ(Text(S.opretIndividuelKonteringsregl(1, QStringLiteral("Kalkø"), KSKode::SALG, 2)), kRegel);
            }},
        {41, "listKonteringsregler", R"([5001,"Kalkø"])", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listKonteringsregler(5001, QStringLiteral("Kalkø")).isEmpty()); }},
        {42, "gemKonteringsregl", "[true," + kRegel + "]", Value(kRegel),
            [=](TStub &S) { EXPECT_EQ(Text(S.gemKonteringsregl(true, regel())), kRegel); }},
        {43, "sletIndividuelKonteringsregl", "[" + kRegel + "]", "{}",
            [=](TStub &S) { S.sletIndividuelKonteringsregl(regel()); }},
        {44, "gemGruppe", "[" + kGruppe + "]", Value(kGruppe),
            [](TStub &S) { EXPECT_EQ(Text(S.gemGruppe(Make<GruppeState>(kGruppe))), kGruppe); }},
        {45, "sletGruppe", "[" + kGruppe + "]", "{}", [](TStub &S) { S.sletGruppe(Make<GruppeState>(kGruppe)); }},

        // Invoice print data: the head, then its lines.
        {46, "hentUdskDataFaktura", R"(["lø1",)" + N + "," + N + "]", Outs(kFaktura + "," + Seq(kLinie1 + "," + kLinie2)),
            [](TStub &S) {
                // Both variables start empty. The head is the first out parameter and the lines
                // are the second, and the second is in list form while the first is a plain
                // structure.
                UdskDataoverfoerselFakturaState faktura;
                UdskDataoverfoerselFakturalinieStateArray linier;
                S.hentUdskDataFaktura(QStringLiteral("lø1"), faktura, linier);
                EXPECT_EQ(Text(faktura), kFaktura);
                EXPECT_EQ(Texts(linier), kLinie1 + "," + kLinie2);
                // Read as a number and not as text, so that an amount cut to 32 bits in the member
                // itself would show.
                EXPECT_EQ(linier[1]->beloeb(), 3000000000);
            }},
        {47, "hentUdskDataFakturaFraKassereg", R"([5001,"DA",20261215,17,1001,)" + N + "," + N + "]",
            Outs(kFaktura + "," + kIngen),
            [](TStub &S) {
                UdskDataoverfoerselFakturaState faktura;
                // The list starts with one line in it and the answer holds none. It must be empty
                // afterwards: the stub replaces what the caller had and doesn't append to it.
                UdskDataoverfoerselFakturalinieStateArray linier = {Make<UdskDataoverfoerselFakturalinieState>(kLinie1)};
                S.hentUdskDataFakturaFraKassereg(5001, QStringLiteral("DA"), 20261215, 17, 1001, faktura, linier);
                EXPECT_EQ(faktura->kundenr(), 2512601234);
                EXPECT_TRUE(linier.isEmpty());
            }},
        {48, "hentLeveranceSomXML", R"(["lø1"])", Value(R"("<faktura>Ω</faktura>")"),
            [](TStub &S) {
                EXPECT_EQ(S.hentLeveranceSomXML(QStringLiteral("lø1")), QStringLiteral("<faktura>Ω</faktura>"));
            }},

        // Loans.
        {49, "listLaanRegelGruppe", R"([""])", List(kLaanGruppe),
            [](TStub &S) { EXPECT_EQ(Texts(S.listLaanRegelGruppe(QString())), kLaanGruppe); }},
        {50, "listLaanRegler", "[-1,-1]", List(kLaan),
            [](TStub &S) { EXPECT_EQ(Texts(S.listLaanRegler(-1, -1)), kLaan); }},
        {51, "listLaanTilKonto", "[-1,5001," + kLaan + "," + N + "," + N + "," + N + "]",
            Outs(Seq(kLaanKonto) + "," + kIngen + "," + Seq(kLaanKonto)),
            [=](TStub &S) {
                // Three lists of the same type follow each other. The answer leaves the middle one
                // empty, so a shift by one place is noticed.
                LaanTilKontoStateArray omsaetning, status, efterpostering;
                S.listLaanTilKonto(-1, 5001, laan(), omsaetning, status, efterpostering);
                EXPECT_EQ(Texts(omsaetning), kLaanKonto);
                EXPECT_TRUE(status.isEmpty());
                EXPECT_EQ(efterpostering.size(), 1);
            }},
        {52, "gemLaanRegel", "[4,-1," + kLaan + "]", Value(kLaan),
            [=](TStub &S) { EXPECT_EQ(Text(S.gemLaanRegel(4, -1, laan())), kLaan); }},
        {53, "sletLaan", R"(["laø1"])", "{}", [](TStub &S) { S.sletLaan(QStringLiteral("laø1")); }},
        {54, "gemLaanTilKonto", "[-1,5001," + kLaanKonto + "," + kLaan + "," + N + "," + N + "," + N + "]",
            Outs(Seq(kLaanKonto + "," + kLaanKonto) + "," + kIngen + "," + Seq(kLaanKonto)),
            [=](TStub &S) {
                LaanTilKontoStateArray omsaetning, status, efterpostering;
                S.gemLaanTilKonto(-1, 5001, Make<LaanTilKontoState>(kLaanKonto), laan(), omsaetning, status,
                    efterpostering);
                // The three lists come back with two, no and one element. The sizes differ, so
                // each count alone shows that the list landed in its own variable.
                EXPECT_EQ(omsaetning.size(), 2);
                EXPECT_TRUE(status.isEmpty());
                EXPECT_EQ(efterpostering.size(), 1);
            }},
        {55, "listLaanOpsaetning", "[" + N + "," + N + "," + N + "," + N + "," + N + "]",
            Outs(Seq(kForrent) + "," + Seq(kValuta) + "," + Seq(kPrincip) + "," + kIngen + "," + Seq(kEjer)),
            [](TStub &S) {
                LaanForrentStateArray forrent;
                LaanValutaStateArray valuta;
                LaanPrincipStateArray princip;
                // This list alone starts with an element, and its place in the answer is empty, so
                // it checks the replacing, while the four others check the contents.
                LaanVirkPrivStateArray virkPriv = {Make<LaanVirkPrivState>(kVirkPriv)};
                LaanEjerStateArray ejer;
                S.listLaanOpsaetning(forrent, valuta, princip, virkPriv, ejer);
                // The four texts are joined without separators in the order of the parameters.
                // Since their codes and ids differ, a list in the wrong variable changes the
                // joined text.
                EXPECT_EQ(Texts(forrent) + Texts(valuta) + Texts(princip) + Texts(ejer),
                    kForrent + kValuta + kPrincip + kEjer);
                EXPECT_TRUE(virkPriv.isEmpty());
            }},
        // The rule goes in its "value" and comes back plain, as a new value in the caller's variable.
        {56, "vaelgLaanOpsatningUdFraIsin", R"([{"value":)" + kLaan + "}]", Outs(Replaced(kLaan, "vaø1", "vaø2")),
            [=](TStub &S) {
                // The two handles share one object at first. If the stub wrote into that object,
                // sent would change too; the checks below show that regel points to another object
                // and that sent still has vaø1.
                const LaanRegelState sent = laan();
                LaanRegelState regel = sent;
                S.vaelgLaanOpsatningUdFraIsin(regel);
                EXPECT_NE(regel, sent);
                EXPECT_EQ(regel->laanValutaId(), QStringLiteral("vaø2"));
                EXPECT_EQ(sent->laanValutaId(), QStringLiteral("vaø1"));
            }},

        // The web-service entry points.
        {57, "webserviceLogin", R"(["foderø","hemmeligtø"])", Value(kVirksomhed),
            [](TStub &S) {
                EXPECT_EQ(Text(S.webserviceLogin(QStringLiteral("foderø"), QStringLiteral("hemmeligtø"))), kVirksomhed);
            }},
        {58, "webserviceModtagSamtykke", "[" + kBesked + "]", Value(Replaced(kBesked, "AQID", "BAUG")),
            [=](TStub &S) { EXPECT_EQ(S.webserviceModtagSamtykke(besked())->besked(), QByteArray("\x04\x05\x06")); }},
        {59, "webserviceModtagFaktura", "[" + kBesked + "]", "{}", [=](TStub &S) { S.webserviceModtagFaktura(besked()); }},
        {60, "webserviceModtagLaan", "[" + kBesked + "]", "{}", [=](TStub &S) { S.webserviceModtagLaan(besked()); }},
        {61, "webserviceModtagArkivDokument", "[" + kBesked + "]", "{}",
            [=](TStub &S) { S.webserviceModtagArkivDokument(besked()); }},
        {62, "webservicePaperFlowModtagArkivDokument", "[" + kBesked + "]", "{}",
            [=](TStub &S) { S.webservicePaperFlowModtagArkivDokument(besked()); }},
        {63, "webserviceHentKontoPlan", "[" + kSoeg + "]",
            List(R"({"id":"k1","ejerNiveau":"L","kontoGrundkonto":2010,"kontoSpecifikation":5,"tekstKontoplan":"Kalk Ω"})"),
            [](TStub &S) {
                // The rows belong to the chart-of-accounts interface, not to this one, and the
                // answer gives some of their members. The ones given must be read, the missing
                // ones don't stop the reading.
                const kontoplan::KontoStateArray konti
                    = S.webserviceHentKontoPlan(Make<WSKontoPlanSoegeState>(kSoeg));
                ASSERT_EQ(konti.size(), 1);
                // Joins account and specification into one number: 2010 * 100 + 5 = 201005. One
                // check thus covers both members.
                EXPECT_EQ(konti[0]->kontoGrundkonto() * 100 + konti[0]->kontoSpecifikation(), 201005);
                EXPECT_EQ(konti[0]->ejerNiveau(), QChar(u'L'));
                EXPECT_EQ(konti[0]->tekstKontoplan(), QStringLiteral("Kalk Ω"));
            }},
        {64, "webserviceHentVarer", "[" + kSoeg + "]", List(R"({"id":"v1","vareNr":"17","salgsPris":12.5})"),
            [](TStub &S) {
                // The goods rows come from the invoicing interface. 12.5 has an exact binary form,
                // so comparing the doubles with EXPECT_EQ is reliable.
                const fakturering::VareStateArray varer = S.webserviceHentVarer(Make<WSVareSoegeState>(kSoeg));
                ASSERT_EQ(varer.size(), 1);
                EXPECT_EQ(varer[0]->salgsPris(), 12.5);
            }},
        {65, "webserviceValidateSupplierCredentialsAndConsents", "[" + kCredentials + ",7]", Value(kValidated),
            [](TStub &S) {
                EXPECT_EQ(Text(S.webserviceValidateSupplierCredentialsAndConsents(
                              Make<WSSupplierCredentialsState>(kCredentials), 7)),
                    kValidated);
            }},
        {66, "webserviceValidateSupplierCredentials", "[" + kCredentials + ",0]", "{}",
            [](TStub &S) {
                // No return value in the answer gives a structure with its members empty, not a
                // failure. The saves differ from this: they need the value, as
                // SavesNeedTheStoredValue checks.
                EXPECT_EQ(Text(S.webserviceValidateSupplierCredentials(Make<WSSupplierCredentialsState>(kCredentials), 0)),
                    R"({"virktilladelseId":"","ejdsysnr":0})");
            }},
        {67, "webserviceModtagFakturaQiro", "[" + kModtagFaktura + "]", "{}",
            [](TStub &S) { S.webserviceModtagFakturaQiro(Make<WSModtagFakturaState>(kModtagFaktura)); }},
        {68, "webserviceModtagBetalingQiro", "[" + kModtagBetaling + "]", "{}",
            [](TStub &S) { S.webserviceModtagBetalingQiro(Make<WSModtagBetalingState>(kModtagBetaling)); }},
        {69, "webserviceHentNyestePosteringsTilstandQiro", "[" + kSoeg + "]", "{}",
            [](TStub &S) {
                // A text result missing from the answer is read as an empty text.
                EXPECT_TRUE(S.webserviceHentNyestePosteringsTilstandQiro(Make<WSPeriodeLaasSoegeState>(kSoeg)).isEmpty());
            }},
        {70, "webserviceHentStamdataQiro", "[" + kSoeg + "]", Value(kStamdata),
            [](TStub &S) { EXPECT_EQ(Text(S.webserviceHentStamdataQiro(Make<WSStamdataSoegeState>(kSoeg))), kStamdata); }},
        {71, "webserviceHentKunder", R"([{"ejdsysnr":12345}])", List(kunder),
            [](TStub &S) {
                // The EAN number has 13 digits and needs 64 bits. The size is asserted before the
                // members are read, as the list is indexed.
                const fakturering::KundeBetalStateArray found
                    = S.webserviceHentKunder(Make<WSKundeSoegeState>(R"({"ejdsysnr":12345})"));
                ASSERT_EQ(found.size(), 1);
                EXPECT_EQ(found[0]->eanNr(), 5790000123456);
                EXPECT_EQ(found[0]->kundeNavn(), QStringLiteral("Østergård Ω"));
                EXPECT_EQ(found[0]->betalingsdage(), 30);
            }},
        {72, "webserviceValidateUserDelegatedToPelvarSalg", "[" + kDelegation + "]", Value(R"("true")"),
            [](TStub &S) {
                // The answer holds the text "true" in quotes and not the JSON value true. The stub
                // must read it as a bool all the same.
                EXPECT_TRUE(S.webserviceValidateUserDelegatedToPelvarSalg(Make<WSValidateUserDelegationState>(kDelegation)));
            }},
        {73, "listOfApplicationForDelagatedUserAndCVR", R"(["bruger",12345678])", List(R"("Q27 Ω","Salg")"),
            [](TStub &S) {
                // The items are plain texts, not structures, but the list has the usual form. The
                // second one is checked too, so the order counts.
                EXPECT_EQ(S.listOfApplicationForDelagatedUserAndCVR(QStringLiteral("bruger"), 12345678),
                    StringArray({QStringLiteral("Q27 Ω"), QStringLiteral("Salg")}));
            }},

        // Help goods texts, district mailboxes, transfer-plan texts.
        {74, "listHjaelpeVaretekster", "[4711]", List(kHjaelp),
            [](TStub &S) { EXPECT_EQ(Texts(S.listHjaelpeVaretekster(4711)), kHjaelp); }},
        {75, "sletHjaelpeVaretekst", "[" + kHjaelp + "]", "{}",
            [](TStub &S) { S.sletHjaelpeVaretekst(Make<HjelpeVaretekstState>(kHjaelp)); }},
        {76, "ListKredsPostkasser", std::nullopt, List(kPostkasse + "," + kNyPostkasse),
            [](TStub &S) { EXPECT_EQ(Texts(S.ListKredsPostkasser()), kPostkasse + "," + kNyPostkasse); }},
        {76, "ListKredsPostkasser", std::nullopt, R"({"returnValue":["x",[]]})",
            [](TStub &S) { EXPECT_TRUE(S.ListKredsPostkasser().isEmpty()); }},
        {80, "hentOvfPlanTekst", "[1]", Value(R"("Planteavlø")"),
            [](TStub &S) { EXPECT_EQ(S.hentOvfPlanTekst(1), QStringLiteral("Planteavlø")); }},
        {81, "hentOvfPlanTekster", std::nullopt, List(R"("Plan 1ø","Plan 2")"),
            [](TStub &S) {
                EXPECT_EQ(S.hentOvfPlanTekster(), generel::Strings({QStringLiteral("Plan 1ø"), QStringLiteral("Plan 2")}));
            }},

        // Goods-text rules of automatic posting: the objections come first, the rules after them.
        {82, "listVaretekstMoms", R"(["",{"value":2},0,"","","",true,)" + N + "]", OutsAnd(kIngen, Seq(kMoms)),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Texts(S.listVaretekstMoms(QString(), KSKode::BLANK, 0, QString(), QString(), QString(), true, fejl)),
                    kMoms);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {83, "listVaretekstIndividuel", R"(["Kalk ",{"value":2},-1,-1,true,"V","vø1",5001,)" + N + "]",
            OutsAnd(kIndsigelse, Seq(kIndividuel)),
            [](TStub &S) {
                // The search text ends in a blank, and the expected request keeps it, so the stub
                // must not trim. The answer has an objection and a row at once: an objection
                // doesn't suppress the result.
                InvalidStateStates fejl;
                EXPECT_EQ(Texts(S.listVaretekstIndividuel(QStringLiteral("Kalk "), KSKode::BLANK, -1, -1, true,
                              QStringLiteral("V"), QStringLiteral("vø1"), 5001, fejl)),
                    kIndividuel);
                ExpectObjection(fejl);
            }},
        {84, "listVaretekstIndividuelLand", R"(["Kalk",{"value":0},2010,5,false,"D","",)" + N + "]",
            OutsAnd(kIngen, Seq(kLand)),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Texts(S.listVaretekstIndividuelLand(QStringLiteral("Kalk"), KSKode::KOEB, 2010, 5, false,
                              QStringLiteral("D"), QString(), fejl)),
                    kLand);
            }},
        {85, "listVaretekstIndividuelPeriode", R"(["",{"value":1},-1,-1,false,"","",5001,20261201,0,)" + N + "]",
            OutsAnd(kIngen, Seq("")),
            [](TStub &S) {
                // This list takes two more arguments than slot 83 before the objections, 20261201
                // and 0. The result is empty and still has to be a list in the answer.
                InvalidStateStates fejl;
                EXPECT_TRUE(S.listVaretekstIndividuelPeriode(QString(), KSKode::SALG, -1, -1, false, QString(),
                                 QString(), 5001, 20261201, 0, fejl)
                                .isEmpty());
            }},
        {86, "listVaretekstDrop", R"(["Pant",{"value":2},"",)" + N + "]", OutsAnd(kIngen, Seq(kDrop)),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Texts(S.listVaretekstDrop(QStringLiteral("Pant"), KSKode::BLANK, QString(), fejl)), kDrop);
            }},
        {87, "listDataoverforselMeddelelse", "[5001,20261201,20261231," + N + "]", OutsAnd(kIndsigelse, Seq(kMeddelelse)),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Texts(S.listDataoverforselMeddelelse(5001, 20261201, 20261231, fejl)), kMeddelelse);
                ExpectObjection(fejl);
            }},
        // The finds: the key of the rule edited; the list sends the supplier's CVR number as text, the find as a number.
        {88, "findVaretekstMoms", R"(["Fragtø",{"value":2},9,"V","vø1",29384762,)" + N + "]", OutsAnd(kIngen, kMoms),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Text(S.findVaretekstMoms(QStringLiteral("Fragtø"), KSKode::BLANK, 9, QStringLiteral("V"),
                              QStringLiteral("vø1"), 29384762, fejl)),
                    kMoms);
            }},
        {89, "findVaretekstIndividuel", R"([5001,"Kalkø",{"value":0},"V","vø1",)" + N + "]",
            OutsAnd(kIngen, Replaced(kIndividuel, R"("id":"iø1")", R"("id":"")")),
            [](TStub &S) {
                // The answer is a full rule whose id alone has been emptied. The find must return
                // it as it stands, with an empty id, and not treat it as an error.
                InvalidStateStates fejl;
                EXPECT_TRUE(S.findVaretekstIndividuel(5001, QStringLiteral("Kalkø"), KSKode::KOEB, QStringLiteral("V"),
                                 QStringLiteral("vø1"), fejl)
                                ->id()
                                .isEmpty());
            }},
        {90, "findVaretekstIndividuelLand", R"(["Kalkø",{"value":1},"D","vø1",)" + N + "]", OutsAnd(kIngen, kLand),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Text(S.findVaretekstIndividuelLand(
                              QStringLiteral("Kalkø"), KSKode::SALG, QStringLiteral("D"), QStringLiteral("vø1"), fejl)),
                    kLand);
            }},
        {91, "findVaretekstIndividuelOnId", R"(["iø1",)" + N + "]", OutsAnd(kIngen, kIndividuel),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Text(S.findVaretekstIndividuelOnId(QStringLiteral("iø1"), fejl)), kIndividuel);
            }},
        {92, "findVaretekstKontokobling", R"(["",{"value":2},"","",)" + N + "]", OutsAnd(kIngen, kKobling),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Text(S.findVaretekstKontokobling(QString(), KSKode::BLANK, QString(), QString(), fejl)), kKobling);
            }},
        {93, "findVaretekstDrop", R"(["Pant",{"value":2},"v1",)" + N + "]", OutsAnd(kIngen, kDrop),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Text(S.findVaretekstDrop(QStringLiteral("Pant"), KSKode::BLANK, QStringLiteral("v1"), fejl)), kDrop);
            }},
        {94, "findLeverandoer", "[0,29384762," + N + "]", OutsAnd(kIngen, kLeverandoer),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Text(S.findLeverandoer(0, 29384762, fejl)), kLeverandoer);
            }},
        // The saves: the objections, the warnings, and the rule as stored.
        {95, "saveVaretekstMoms", "[" + kMoms + "," + N + "," + N + "]", OutsAnd(kIngen + "," + kIndsigelse, kMoms),
            [](TStub &S) {
                // The first out parameter is the objections and the second the warnings. The
                // answer fills the second one only, so reading them the other way round would fail
                // both checks.
                InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.saveVaretekstMoms(Make<VaretekstMomsState>(kMoms), fejl, advarsler)), kMoms);
                EXPECT_TRUE(fejl.isEmpty());
                ExpectObjection(advarsler);
            }},
        {96, "saveVaretekstIndividuelUdenMoms", "[" + kIndividuel + ",12345678," + N + "," + N + "]",
            OutsAnd(kIngen + "," + kIngen, kIndividuel),
            [](TStub &S) {
                InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.saveVaretekstIndividuelUdenMoms(
                              Make<VaretekstIndividuelState>(kIndividuel), 12345678, fejl, advarsler)),
                    kIndividuel);
            }},
        {97, "saveVaretekstIndividuelMedMoms", "[" + kIndividuel + ",12345678," + N + "," + N + "]",
            OutsAnd(kIndsigelse + "," + kIngen, kIndividuel),
            [](TStub &S) {
                // The counterpart of slot 95: here the objections are filled and the warnings
                // empty. The stored value is read even though there is an objection.
                InvalidStateStates fejl, advarsler;
                const VaretekstIndividuelState sent = Make<VaretekstIndividuelState>(kIndividuel);
                // The handles are compared, not their contents: the stored rule must be a new
                // object, built from the answer, although its text equals that of the rule sent.
                const VaretekstIndividuelState stored = S.saveVaretekstIndividuelMedMoms(sent, 12345678, fejl, advarsler);
                EXPECT_NE(stored, sent);
                EXPECT_EQ(Text(stored), kIndividuel);
                ExpectObjection(fejl);
                EXPECT_TRUE(advarsler.isEmpty());
            }},
        {98, "saveVaretekstIndividuelLand", "[" + kLand + "," + N + "," + N + "]", OutsAnd(kIngen + "," + kIngen, kLand),
            [](TStub &S) {
                InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.saveVaretekstIndividuelLand(Make<LandsVaretekstIndividuelState>(kLand), fejl, advarsler)),
                    kLand);
            }},
        {99, "saveVaretekstDrop", "[" + kDrop + "," + N + "," + N + "]", OutsAnd(kIngen + "," + kIngen, kDrop),
            [](TStub &S) {
                InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.saveVaretekstDrop(Make<VaretekstDropState>(kDrop), fejl, advarsler)), kDrop);
            }},
        // The deletes read their objections alone.
        {100, "deleteVaretekstMoms", "[" + kMoms + "," + N + "]", OutsAnd(kIndsigelse, R"({"ignored":1})"),
            [](TStub &S) {
                InvalidStateStates fejl;
                S.deleteVaretekstMoms(Make<VaretekstMomsState>(kMoms), fejl);
                ExpectObjection(fejl);
            }},
        {101, "deleteVaretekstIndividuel", "[" + kIndividuel + "," + N + "]", Outs(kIngen),
            [](TStub &S) {
                InvalidStateStates fejl;
                S.deleteVaretekstIndividuel(Make<VaretekstIndividuelState>(kIndividuel), fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {102, "deleteVaretekstIndividuelLand", "[" + kLand + "," + N + "]", Outs(kIngen),
            [](TStub &S) {
                // The checks are the request and that the call goes through; the empty list needs
                // no check of its own here.
                InvalidStateStates fejl;
                S.deleteVaretekstIndividuelLand(Make<LandsVaretekstIndividuelState>(kLand), fejl);
            }},
        {103, "deleteVaretekstDrop", "[" + kDrop + "," + N + "]", Outs(kIngen),
            [](TStub &S) {
                InvalidStateStates fejl;
                S.deleteVaretekstDrop(Make<VaretekstDropState>(kDrop), fejl);
            }},
        {104, "saveVaretekstKontokobling", "[" + kKobling + "," + N + "," + N + "]",
            OutsAnd(kIngen + "," + kIngen, kKobling),
            [](TStub &S) {
                InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.saveVaretekstKontokobling(Make<VaretekstKontokoblingState>(kKobling), fejl, advarsler)),
                    kKobling);
            }},
        {105, "deleteVaretekstKontokobling", "[" + kKobling + "," + N + "]", Outs(kIngen),
            [](TStub &S) {
                InvalidStateStates fejl;
                S.deleteVaretekstKontokobling(Make<VaretekstKontokoblingState>(kKobling), fejl);
            }},
        {106, "listVaretekstKontokobling", R"(["",{"value":2},"N","vø1",)" + N + "]",
            OutsAnd(kIngen, Seq(kKobling + "," + kKobling)),
            [](TStub &S) {
                // Two equal rows are enough, since the content is covered by slot 92 and only the
                // number is of interest.
                InvalidStateStates fejl;
                EXPECT_EQ(S.listVaretekstKontokobling(QString(), KSKode::BLANK, QStringLiteral("N"), QStringLiteral("vø1"), fejl)
                              .size(),
                    2);
            }},

        // Suppliers, clearing accounts, document status.
        {107, "listLeverandoer", R"(["",0,0,)" + N + "]", OutsAnd(kIngen, Seq(kLeverandoer)),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Texts(S.listLeverandoer(QString(), 0, 0, fejl)), kLeverandoer);
            }},
        {108, "saveLeverandoer", "[" + kLeverandoer + "," + N + "," + N + "]",
            OutsAnd(kIngen + "," + kIngen, Replaced(kLeverandoer, "lvø1", "")),
            [](TStub &S) {
                InvalidStateStates fejl, advarsler;
                // A stored value with an empty id says the supplier was removed: it is read as it stands.
                EXPECT_TRUE(S.saveLeverandoer(Make<LeverandoerState>(kLeverandoer), fejl, advarsler)->id().isEmpty());
            }},
        {109, "deleteLeverandoer", "[" + kLeverandoer + "," + N + "]", Outs(kIngen),
            [](TStub &S) {
                InvalidStateStates fejl;
                S.deleteLeverandoer(Make<LeverandoerState>(kLeverandoer), fejl);
            }},
        {110, "saveMellemregningKonto", "[" + kMellemregning + "," + N + "," + N + "]",
            OutsAnd(kIngen + "," + kIngen, kMellemregning),
            [](TStub &S) {
                InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.saveMellemregningKonto(Make<MellemregningKontoState>(kMellemregning), fejl, advarsler)),
                    kMellemregning);
            }},
        {111, "deleteMellemregningKonto", "[" + kMellemregning + "," + N + "]", Outs(kIngen),
            [](TStub &S) {
                InvalidStateStates fejl;
                S.deleteMellemregningKonto(Make<MellemregningKontoState>(kMellemregning), fejl);
            }},
        {112, "listMellemregningKonto", "[4,-1,0,29384762,1," + N + "]", OutsAnd(kIngen, Seq(kMellemregning)),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Texts(S.listMellemregningKonto(4, -1, 0, 29384762, 1, fejl)), kMellemregning);
            }},
        {113, "listDocumentStatus", "[" + kPakke + "]", Value(kPakke),
            [](TStub &S) { EXPECT_EQ(Text(S.listDocumentStatus(Make<WebServicePakkettracerState>(kPakke))), kPakke); }},
        {114, "listDocumentStatusInEFaktura", "[" + kPakke + "]", Value(kPakke),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listDocumentStatusInEFaktura(Make<WebServicePakkettracerState>(kPakke))), kPakke);
            }},
        {115, "listDocumentStatusInEArkiv", "[" + kPakke + "]", "{}",
            [](TStub &S) {
                // The answer is empty although a filled value was sent. The scanning id is 0 and
                // not 4711, so the result doesn't come from the argument.
                EXPECT_EQ(S.listDocumentStatusInEArkiv(Make<WebServicePakkettracerState>(kPakke))->scanningId(), 0);
            }},

        // Customer segments: the segments go as a plain array.
        {116, "listKundesegmenterMedType", R"(["K"])", List(kSegment + "," + kSegment2),
            [](TStub &S) { EXPECT_EQ(Texts(S.listKundesegmenterMedType(QChar(u'K'))), kSegment + "," + kSegment2); }},
        {117, "listAlleKundesegmenter", std::nullopt, List(kSegment),
            [](TStub &S) { EXPECT_EQ(Texts(S.listAlleKundesegmenter()), kSegment); }},
        {118, "listValgteKundesegmenter", "[5001]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listValgteKundesegmenter(5001).isEmpty()); }},
        {119, "listKundeSegmenterOgKontering", "[-1,-1,2010,5,[" + kSegment + "," + kSegment2 + "]]",
            List(kSegmentKontering),
            [](TStub &S) {
                // An argument list goes as [a,b], while lists in an answer have the form
                // [0,[a,b]]. The row after this one shows that an empty list goes as [] in the
                // same place.
                const KundesegmentStateArray segmenter
                    = {Make<KundesegmentState>(kSegment), Make<KundesegmentState>(kSegment2)};
                EXPECT_EQ(Texts(S.listKundeSegmenterOgKontering(-1, -1, 2010, 5, segmenter)), kSegmentKontering);
            }},
        {119, "listKundeSegmenterOgKontering", "[-1,-1,-1,-1,[]]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listKundeSegmenterOgKontering(-1, -1, -1, -1, {}).isEmpty()); }},
        {120, "deleteKundesegmentKontering", "[" + kSegmentKontering + "]", "{}",
            [](TStub &S) { S.deleteKundesegmentKontering(Make<KundesegmentKonteringState>(kSegmentKontering)); }},
        {121, "deleteKundesegment", "[" + kSegment + "]", Value(kSegment),
            [](TStub &S) { S.deleteKundesegment(Make<KundesegmentState>(kSegment)); }},
        {122, "saveKundesegmentKontering", "[" + kSegmentKontering + "]", Value(kSegmentKontering),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveKundesegmentKontering(Make<KundesegmentKonteringState>(kSegmentKontering))),
                    kSegmentKontering);
            }},
        {123, "saveKundesegment", "[" + kSegment + "]", Value(kSegment2),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKundesegment(Make<KundesegmentState>(kSegment))), kSegment2); }},

        // Predictions, follow-ups and voucher posting rules.
        {124, "danVaretekstIndividuelPelvar", R"([1,"aø",2,3,4,true,""])", Value("true"),
            [](TStub &S) {
                // The five numbers and the flag are different from each other or of different
                // types, so the expected arguments fix their order. The null text at the end goes
                // as "".
                EXPECT_TRUE(S.danVaretekstIndividuelPelvar(1, QStringLiteral("aø"), 2, 3, 4, true, QString()));
            }},
        {125, "findMachineLearningKontoOnPredId", R"(["123",)" + N + "]", OutsAnd(kIngen, kMachineLearning),
            [](TStub &S) {
                InvalidStateStates fejl;
                const MachineLearningKontoState found = S.findMachineLearningKontoOnPredId(QStringLiteral("123"), fejl);
                EXPECT_EQ(Text(found), kMachineLearning);
                // Ordinal 1 in the answer has to become KSKode::SALG, which checks the enumeration
                // by its name and not just by the text written back.
                EXPECT_EQ(found->koebSalgKode(), KSKode::SALG);
            }},
        {126, "savePosteringOpfolgning", "[" + kOpfolgning + ",true,false," + N + "," + N + "]",
            OutsAnd(kIngen + "," + kIndsigelse, kOpfolgning),
            [](TStub &S) {
                InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.savePosteringOpfolgning(
                              Make<PosteringOpfolgningState>(kOpfolgning), true, false, fejl, advarsler)),
                    kOpfolgning);
                // The warnings are the second list, after the objections, as in the other saves.
                // The two flags in the request are true and false, so their order shows too.
                ExpectObjection(advarsler);
            }},
        {127, "landsVaretekstIndividelExists", R"(["Kalkø",1001,"p123",)" + N + "]", OutsAnd(kIndsigelse, "false"),
            [](TStub &S) {
                // The result is false and there is an objection as well. Both must be delivered;
                // the caller can then tell a plain no from one with a reason.
                InvalidStateStates fejl;
                EXPECT_FALSE(S.landsVaretekstIndividelExists(QStringLiteral("Kalkø"), 1001, QStringLiteral("p123"), fejl));
                ExpectObjection(fejl);
            }},
        {128, "listBilagskonteringRegler", R"([5001,"","",-2147483647,-1,-1,-2147483647,-2147483647])",
            List(kBilagsregel),
            [](TStub &S) {
                // Two texts and six numbers besides the system number. The expected request
                // repeats -2147483647 and -1 at fixed places, which pins the pattern between them.
                EXPECT_EQ(Texts(S.listBilagskonteringRegler(
                              5001, QString(), QString(), -2147483647, -1, -1, -2147483647, -2147483647)),
                    kBilagsregel);
            }},
        {129, "listBilagskonteringReglerWithSysNr", "[5001]", List(kBilagsregel),
            [](TStub &S) { EXPECT_EQ(Texts(S.listBilagskonteringReglerWithSysNr(5001)), kBilagsregel); }},
        {130, "listBilagskonteringReglerWithCvrNr", "[29384762]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listBilagskonteringReglerWithCvrNr(29384762).isEmpty()); }},
        // No rule of that key: a rule with an empty id.
        {131, "findBilagskonteringRegel", R"([5001,"Kalkø","vø1",0])", "{}",
            [](TStub &S) {
                EXPECT_TRUE(
                    S.findBilagskonteringRegel(5001, QStringLiteral("Kalkø"), QStringLiteral("vø1"), 0)->id().isEmpty());
            }},
        {132, "saveBilagskonteringRegel", "[" + kBilagsregel + "," + N + "]", OutsAnd(kIngen, kBilagsregel),
            [](TStub &S) {
                InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveBilagskonteringRegel(Make<BilagskonteringRegelState>(kBilagsregel), fejl)),
                    kBilagsregel);
            }},
        {133, "deleteBilagskonteringRegel", "[" + kBilagsregel + "," + N + "]", Outs(kIndsigelse),
            [](TStub &S) {
                // The operation has no return value, so what the server thinks of the delete can
                // be seen in this list alone.
                InvalidStateStates fejl;
                S.deleteBilagskonteringRegel(Make<BilagskonteringRegelState>(kBilagsregel), fejl);
                ExpectObjection(fejl);
            }},
        {134, "isOldDataoverfoersel", R"([""])", "{}", [](TStub &S) { EXPECT_FALSE(S.isOldDataoverfoersel(QString())); }},
    };
    // The three mailbox changes are added at the end, although their slots lie between 76 and 80
    // above. The tuples must have one common type for the loop, which holds since the member
    // pointers share a signature; a change with another signature needs rows of its own.
    for (const auto &[slot, operation, call] : {std::tuple(77, "GemKredsPostkasse", &TStub::GemKredsPostkasse),
             std::tuple(78, "SletKredsPostkasse", &TStub::SletKredsPostkasse),
             std::tuple(79, "OpretKredsPostkasse", &TStub::OpretKredsPostkasse)})
        for (TCase &c : PostkasseCases(slot, operation, call))
            cases.push_back(std::move(c));
    return cases;
}

TEST_F(DataoverforselStubTest, EveryOperation)
{
    // Run gets the same table that the coverage check at the end of the file counts, so a slot
    // counted there is one that is exercised here.
    Run(OperationCases());
}

TEST_F(DataoverforselStubTest, AMailboxKeepsItsTwoSwitchesAndLosesWhatTheCodePageLacks)
{
    // Reads and writes the row with the switches N and J and an ø in the district's name. The text
    // must come back unchanged, switches included.
    stubtest::ExpectStructuresSurviveTheWire(
        {{"KredsPostkasseState", &stubtest::Trip<KredsPostkasseState>, kNyPostkasse}});
}

// A faulty answer fails the call, which is reported with it.
TEST_F(DataoverforselStubTest, FaultyMailboxAnswersFail)
{
    // A change fails on its out parameter: it may be missing altogether, be null in place of the
    // items, or hold an objection without its kind. The list starts empty and is not checked
    // afterwards.
    const auto gem = [](TStub &S) {
        generel::InvalidStateStates fejl;
        EXPECT_ANY_THROW(S.GemKredsPostkasse(Make<KredsPostkasseState>(kPostkasse), fejl));
    };
    // A list fails on its return value. [0] has no element [1] to take the rows from, and a null
    // among the rows is not read as an empty mailbox.
    const auto list = [](TStub &S) { EXPECT_ANY_THROW(S.ListKredsPostkasser()); };
    // A row is a name, the faulty answer and the call. The type of the exception is left open
    // here; the cases further down check its message as well.
    const stubtest::TReadCase<TStub> cases[] = {
        {"no out parameters", R"({"returnOutparameters":[]})", gem},
        {"objection without its kind", R"({"returnOutparameters":[[0,[{"errorCode":1516001}]]]})", gem},
        {"null errors", R"({"returnOutparameters":[[0,null]]})", gem},
        {"list without items", R"({"returnValue":[0]})", list},
        {"null row", R"({"returnValue":[0,[null]]})", list},
    };
    RunFailures(cases);
}

// The call fails with the operation and the place of the value in its message.
void ExpectFailure(const std::function<void()> &Call, const std::string &Place)
{
    // Without an exception ADD_FAILURE marks the test as failed but lets it go on. An exception of
    // another type than EWireError is not caught here and leaves the function.
    try {
        Call();
        ADD_FAILURE() << "no failure";
    } catch (const EWireError &e) {
        // The place is followed by ": ", which makes the comparison exact to its end: an expected
        // "returnValue" doesn't match a message about "returnValue.vareTekst". What comes after
        // the colon is free.
        EXPECT_TRUE(e.Message().startsWith(QString::fromStdString("DataoverforselFacade." + Place + ": ")))
            << e.Message().toStdString();
    }
}

// One objection already held: a failed call hands out nothing, so it is still there.
InvalidStateStates Held()
{
    // The objection is a new one with empty members. The tests look at the size only, so its
    // content doesn't matter.
    InvalidStateStates held;
    held.push_back(std::make_shared<generel::TInvalidStateState>());
    return held;
}

TEST_F(DataoverforselStubTest, FaultyAnswersFailNamingOperationAndMemberAndHandOutNothing)
{
    // The removed text includes the comma after the member, so what remains is valid JSON and the
    // failure comes from the missing member and not from the parser.
    const std::string utenEnum = Replaced(kIndividuel, R"("koebSalgKode":{"value":0},)", "");
    const stubtest::TReadCase<TStub> cases[] = {
        {"a null member", OutsAnd(kIngen, Replaced(kMoms, R"("vareTekst":"Fragt Ω")", R"("vareTekst":null)")),
            [](TStub &S) {
                // The objection list in this answer is fine and empty. Were it handed out before
                // the return value is read, the one held here would be gone; size 1 shows that the
                // stub waits until the whole answer has been read.
                InvalidStateStates fejl = Held();
                ExpectFailure([&] { S.findVaretekstMoms(QString(), KSKode::BLANK, 0, QString(), QString(), 0, fejl); },
                    "findVaretekstMoms returnValue.vareTekst");
                EXPECT_EQ(fejl.size(), 1);
            }},
        {"a missing enumeration", OutsAnd(kIngen + "," + kIngen, utenEnum),
            [](TStub &S) {
                // Both lists hold one objection and both are empty in the answer. The sum 2 at the
                // end falls as soon as either has been handed out.
                InvalidStateStates fejl = Held(), advarsler = Held();
                ExpectFailure(
                    [&] {
                        S.saveVaretekstIndividuelMedMoms(
                            Make<VaretekstIndividuelState>(kIndividuel), 1, fejl, advarsler);
                    },
                    "saveVaretekstIndividuelMedMoms returnValue.koebSalgKode");
                EXPECT_EQ(fejl.size() + advarsler.size(), 2);
            }},
        {"a find without its rule", Outs(kIngen),
            [](TStub &S) {
                // The answer has no return value at all, yet the place named is the enumeration
                // inside it: a find reads the missing rule as one without members, and the first
                // thing it can't do without is koebSalgKode. Slot 131 passes with a missing value
                // because its rule has no enumeration.
                InvalidStateStates fejl = Held();
                ExpectFailure([&] { S.findVaretekstDrop(QString(), KSKode::BLANK, QString(), fejl); },
                    "findVaretekstDrop returnValue.koebSalgKode");
                EXPECT_EQ(fejl.size(), 1);
            }},
        {"a clearing account without its level",
            OutsAnd(kIngen, Seq(Replaced(kMellemregning, R"("niveau":{"value":1},)", ""))),
            [](TStub &S) {
                InvalidStateStates fejl = Held();
                // The place names the row as well, counted from 0 within the items: the first rule
                // of the list is returnValue[0].
                ExpectFailure([&] { S.listMellemregningKonto(4, -1, 0, 0, 1, fejl); },
                    "listMellemregningKonto returnValue[0].niveau");
                EXPECT_EQ(fejl.size(), 1);
            }},
        {"too few out parameters", Outs(Seq(kLaanKonto) + "," + kIngen),
            [](TStub &S) {
                LaanTilKontoStateArray omsaetning = {Make<LaanTilKontoState>(kLaanKonto)}, status, efterpostering;
                // The answer has two lists for three out parameters. The first two are read
                // without complaint, and the failure names the third by its parameter name,
                // efterpostering.
                ExpectFailure(
                    [&] {
                        S.listLaanTilKonto(-1, 5001, Make<LaanRegelState>(kLaan), omsaetning, status, efterpostering);
                    },
                    "listLaanTilKonto efterpostering");
                EXPECT_EQ(omsaetning.size(), 1);
            }},
        {"a save without its warnings", OutsAnd(kIngen, kLeverandoer),
            [](TStub &S) {
                // The one list given is taken as the objections, so it is the warnings that are
                // missing. The held objection stays, although the answer's own objection list was
                // complete.
                InvalidStateStates fejl = Held(), advarsler;
                ExpectFailure([&] { S.saveLeverandoer(Make<LeverandoerState>(kLeverandoer), fejl, advarsler); },
                    "saveLeverandoer advarsler");
                EXPECT_EQ(fejl.size(), 1);
            }},
        {"a loan line without its mark",
            Outs(Seq(Replaced(kLaanKonto, R"("virkPrivMark":"P")", R"("virkPrivMark":"")")) + "," + kIngen + ","
                + kIngen),
            [](TStub &S) {
                LaanTilKontoStateArray omsaetning, status, efterpostering;
                // An empty text gives no character, so the mark can't be read. This is stricter
                // than a missing number or text, and the opposite of "PV" above, where the first
                // character is enough.
                ExpectFailure(
                    [&] {
                        S.gemLaanTilKonto(-1, 5001, Make<LaanTilKontoState>(kLaanKonto), Make<LaanRegelState>(kLaan),
                            omsaetning, status, efterpostering);
                    },
                    "gemLaanTilKonto omsaetning[0].virkPrivMark");
            }},
        // The header values are read before the rows: a null one fails there, whatever the rows hold.
        {"a null header value", R"({"returnValue":null,"returnOutparameters":[)" + kTitler + ",null]}",
            [](TStub &S) {
                StatusOverblikState titler, datoer;
                ExpectFailure([&] { S.listStatusOverblik(0, 0, 0, QString(), QString(), 0, titler, datoer); },
                    "listStatusOverblik kolonneDatoer");
                // The titles were complete and were read before the dates failed. The caller's
                // handle is still empty, so nothing is handed out piece by piece.
                EXPECT_FALSE(titler);
            }},
        {"a district's total as a plain number", OutsAnd("17", Seq("")),
            [](TStub &S) {
                // A 64-bit out number must have the form [x, n]. A plain 17 is refused rather than
                // guessed at, and the caller's -1 remains.
                qint64 antal = -1;
                ExpectFailure([&] { S.listAntalFuldmagterForEnKredsFordelPaVirksomheder(4, antal); },
                    "listAntalFuldmagterForEnKredsFordelPaVirksomheder antalIAlt");
                EXPECT_EQ(antal, -1);
            }},
        {"an objection without its kind", Outs(R"([0,[{"errorCode":1511004}]])"),
            [](TStub &S) {
                InvalidStateStates fejl = Held();
                // The kind of an objection is an enumeration like the others and may not be
                // missing. The place is the out parameter's name and the index of the objection,
                // invalidStates[0].
                ExpectFailure([&] { S.gemTilladelser(Make<TilladelseState>(kTilladelse), fejl); },
                    "gemTilladelser invalidStates[0].errorOfType");
                EXPECT_EQ(fejl.size(), 1);
            }},
        {"a null company list", Value("null"),
            [](TStub &S) { ExpectFailure([&] { S.listVirksomheder(); }, "listVirksomheder returnValue"); }},
    };
    RunFailures(cases);
}

// A save that answers without the stored value fails: read as a value with an empty id, it would delete the
// object just saved. An explicit empty id still reads.
TEST_F(DataoverforselStubTest, SavesNeedTheStoredValue)
{
    // One list for the save that has objections only, two for the saves with warnings as well.
    // With too few lists a call would fail on the missing out parameter and not on the return
    // value, which is what this test is after.
    const std::string outs1 = kIngen;
    const std::string outs2 = kIngen + "," + kIngen;
    // Shared by the saves below, which capture them by reference. That works because the calls are
    // made within this test, while both lists still exist.
    InvalidStateStates fejl, advarsler;
    // A row of the table: the operation name, the out parameters of its answer and the call. The
    // name serves twice, as the trace in a failure and as the start of the expected message.
    struct TSave
    {
        const char *Operation;
        std::string Outs; // empty: the save has no out parameters
        // The result of the save is dropped, since the call is expected to fail before there is
        // one.
        std::function<void(TStub &)> Call;
    };
    const TSave saves[] = {
        {"skiftStatusForLeveranceStatus", "",
            [](TStub &S) { S.skiftStatusForLeveranceStatus(Make<LeveranceStatusState>(kLeverance)); }},
        {"gemVareTilGruppe", "", [](TStub &S) { S.gemVareTilGruppe(true, Make<VareTilGruppeState>(kVareTilGruppe)); }},
        {"gemKonteringsregl", "", [](TStub &S) { S.gemKonteringsregl(false, Make<KonteringsreglState>(kRegel)); }},
        {"gemGruppe", "", [](TStub &S) { S.gemGruppe(Make<GruppeState>(kGruppe)); }},
        {"gemLaanRegel", "", [](TStub &S) { S.gemLaanRegel(-1, -1, Make<LaanRegelState>(kLaan)); }},
        {"saveVaretekstMoms", outs2,
            [&](TStub &S) { S.saveVaretekstMoms(Make<VaretekstMomsState>(kMoms), fejl, advarsler); }},
        {"saveVaretekstIndividuelUdenMoms", outs2,
            [&](TStub &S) {
                S.saveVaretekstIndividuelUdenMoms(Make<VaretekstIndividuelState>(kIndividuel), 1, fejl, advarsler);
            }},
        {"saveVaretekstIndividuelMedMoms", outs2,
            [&](TStub &S) {
                S.saveVaretekstIndividuelMedMoms(Make<VaretekstIndividuelState>(kIndividuel), 1, fejl, advarsler);
            }},
        {"saveVaretekstIndividuelLand", outs2,
            [&](TStub &S) {
                S.saveVaretekstIndividuelLand(Make<LandsVaretekstIndividuelState>(kLand), fejl, advarsler);
            }},
        {"saveVaretekstDrop", outs2,
            [&](TStub &S) { S.saveVaretekstDrop(Make<VaretekstDropState>(kDrop), fejl, advarsler); }},
        {"saveVaretekstKontokobling", outs2,
            [&](TStub &S) {
                S.saveVaretekstKontokobling(Make<VaretekstKontokoblingState>(kKobling), fejl, advarsler);
            }},
        {"saveLeverandoer", outs2,
            [&](TStub &S) { S.saveLeverandoer(Make<LeverandoerState>(kLeverandoer), fejl, advarsler); }},
        {"saveMellemregningKonto", outs2,
            [&](TStub &S) {
                S.saveMellemregningKonto(Make<MellemregningKontoState>(kMellemregning), fejl, advarsler);
            }},
        {"saveKundesegmentKontering", "",
            [](TStub &S) { S.saveKundesegmentKontering(Make<KundesegmentKonteringState>(kSegmentKontering)); }},
        {"saveKundesegment", "", [](TStub &S) { S.saveKundesegment(Make<KundesegmentState>(kSegment)); }},
        {"savePosteringOpfolgning", outs2,
            [&](TStub &S) {
                S.savePosteringOpfolgning(Make<PosteringOpfolgningState>(kOpfolgning), false, false, fejl, advarsler);
            }},
        {"saveBilagskonteringRegel", outs1,
            [&](TStub &S) { S.saveBilagskonteringRegel(Make<BilagskonteringRegelState>(kBilagsregel), fejl); }},
    };
    for (const TSave &save : saves) {
        // Names the save in the output of a failure; without it the shared lines of this loop
        // would not tell which one it was.
        SCOPED_TRACE(save.Operation);
        // Cleared before each save so that the count at the end of the loop belongs to this call
        // alone.
        FReports.clear();
        // Neither form of the answer has a "returnValue". A save without out parameters gets the
        // empty object, the others get their lists in full, so the missing value is the one thing
        // wrong.
        Answer(save.Outs.empty() ? std::string("{}") : Outs(save.Outs));
        // The place expected is the value itself, not a member in it. A save thus stops before
        // reading members, also where the structure has an enumeration that would have failed
        // later, as in the find above.
        ExpectFailure([&] { save.Call(FStub); }, std::string(save.Operation) + " returnValue");
        // A failed call is reported once, not once per missing part.
        EXPECT_EQ(FReports.size(), 1u);
    }

    FReports.clear();
    // A complete group whose id is empty: the value is there, so the save accepts it and the
    // caller sees the empty id.
    Answer(Value(Replaced(kGruppe, "gø1", "")));
    EXPECT_TRUE(FStub.gemGruppe(Make<GruppeState>(kGruppe))->id().isEmpty());
    // The shortest accepted answer: an object with the empty id and nothing else. What counts is
    // that the value is present, not that its members are.
    Answer(Value(R"({"id":""})"));
    EXPECT_TRUE(FStub.saveKundesegment(Make<KundesegmentState>(kSegment))->id().isEmpty());
    // Covers both calls above, since the list was cleared before them: an empty id is no failure
    // and must not be reported as one.
    EXPECT_TRUE(FReports.empty());
}

// The company's web-service password, the log-on's and the supplier's go to the server but not to the log.
TEST_F(DataoverforselStubTest, PasswordsStayOutOfTheLog)
{
    Answer(Value(kVirksomhed));
    // The password in the answer must reach the caller whole. It is blanked in what is logged, not
    // in the structure that is returned.
    EXPECT_EQ(FStub.webserviceLogin(QStringLiteral("foderø"), QStringLiteral("hemmeligtø"))->password(),
        QStringLiteral("hemmeligt Ω"));
    Answer(Value(kValidated));
    FStub.webserviceValidateSupplierCredentials(Make<WSSupplierCredentialsState>(kCredentials), 7);
    Answer("{}");
    FStub.gemVirksomhedstilladelse(Make<VirksomhedstilladelseState>(kVirksomhed), false);
    // A failed log-on is reported with its request and answer.
    Answer(Value(Replaced(kVirksomhed, R"("cvr":29384762)", R"("cvr":null)")));
    // The null number in the answer makes the reading fail after the server has replied, so both
    // the request and the answer, each with a password, are at hand for the report.
    EXPECT_ANY_THROW(FStub.webserviceLogin(QStringLiteral("foderø"), QStringLiteral("hemmeligtø")));

    // Four calls were made, the failed one included, as its request was sent before the answer was
    // read. The size is asserted because the next lines index the requests.
    ASSERT_EQ(FExchange.Requests.size(), 4u);
    // The requests are checked first: a stub that blanked the password before sending would pass
    // the log checks but could not log on.
    EXPECT_NE(FExchange.Requests[0].find("hemmeligtø"), std::string::npos);
    EXPECT_NE(FExchange.Requests[1].find(R"("kodeord":"hemmeligtø")"), std::string::npos);
    EXPECT_NE(FExchange.Requests[2].find(R"("password":"hemmeligt Ω")"), std::string::npos);
    // The one report comes from the last call; the three before it succeeded and add none.
    ASSERT_EQ(FReports.size(), 1u);
    // Searches for the beginning shared by the three password texts, so one search covers the
    // log-on's, the supplier's and the company's. A constant changed to another beginning would no
    // longer be looked for.
    EXPECT_FALSE(FReports[0].contains(QStringLiteral("hemmeligt"))) << FReports[0].toStdString();
    const QString log = LogText();
    // The user name stays readable and the second argument is emptied in place. The log thus keeps
    // the shape of the request, with both arguments at their positions.
    EXPECT_TRUE(log.contains(QStringLiteral(R"(["foderø",""])"))) << log.toStdString();
    // In a structure the key remains and its value becomes empty, here and for "kodeord" on the
    // next line. Finding the keys also shows that the structures were logged at all, which the
    // search for the absent text alone would not.
    EXPECT_TRUE(log.contains(QStringLiteral(R"("password":"")")));
    EXPECT_TRUE(log.contains(QStringLiteral(R"("kodeord":"")")));
    EXPECT_FALSE(log.contains(QStringLiteral("hemmeligt")));
}

TEST(DataoverforselStub, EverySlotHasItsGoldenCase)
{
    // The name is the one under which the server knows the interface, so it is compared as a
    // whole, with its case.
    EXPECT_EQ(DataoverforselFacade::WireInterface.Name, "dk.kov.q27.dataoverforsel.DataoverforselFacade");
    // Slots run from 0 to 134, which makes 135 operations. An operation added to the interface
    // changes this number and needs a row in OperationCases.
    EXPECT_EQ(DataoverforselFacade::WireInterface.OperationCount, 135u);
    // Builds the table again and checks it against the interface without making a call, which is
    // why no fixture is needed here.
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

} // namespace DataoverforselStubTest
