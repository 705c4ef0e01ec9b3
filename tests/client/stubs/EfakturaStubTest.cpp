// The e-invoice stub against golden requests and answers, one case or more per slot: each record sent as one
// object with every key in member order (the empty CVR number as the integer null, the receipt search's
// invoice id always empty, an entry's accounts as [] when it has none), lists of ids and codes as plain
// arrays, out parameters as placeholders read from "returnOutparameters" in their order, the lists read
// from the sequence form and single records bare; the activation code masked in the log and the report; and
// the answers that must fail the call, naming the operation and the member, with the caller's out
// parameters left as they were.

#include <string>
#include <string_view>
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"

namespace EfakturaStubTest {

using namespace efaktura;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TEFakturaFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// "<Invoice/>" in Base64.
const std::string kBytes = "PEludm9pY2UvPg==";
// The document bytes travel as Base64 text inside the record. kBytes has to stand above this
// constant, because strings at namespace scope are set up in the order they are defined in the
// file. The malformed answers swap the exact pieces "fejlkode":4001 and "ajourDato":20260302 in
// this text, so a change to either value must be made there too.
const std::string kFejl = R"({"id":"F-1001","modtagetDato":20260302,"cvrLeverandor":12345678,"fejlkode":4001,)"
                          R"("forsogtGensendt":2,"faktura":"A-5501 Ω","fakturaBytes":")"
    + kBytes + R"(","regningstype":1,"ajourKlok":80000,"ajourDato":20260302,"ajourIni":"EFAKø"})";
// mailadvissendt is a flag here, while the key of the same name in kRykker holds the number 1. The
// golden text is compared character by character, so the two cannot be written alike.
const std::string kOversigt
    = R"({"id":"M-2001","modtagetDato":20260302,"cvrLeverandor":12345678,"navnLeverandor":"Foderstoffen Ω",)"
      R"("cvr":11223344,"fakturanr":"A-5490","fakturaDato":20260301,"mailadvissendt":true,"betalingsDato":20260316,)"
      R"("fakturaBelob":12500.5,"fakturaStatusTekst":"Modtaget","urlTilFaktura":"https://efaktura.example/M-2001",)"
      R"("faktura":"A-5490","fakturaBytes":")"
    + kBytes + R"(","ajourKlok":81500,"ajourDato":20260302,"ajourIni":"EFAKø"})";
// modtagerKontoNr 3456789012 is above 2147483647, the largest signed 32-bit number, so a member
// narrowed to 32 bits would come back as another number. The empty urlTilFaktura shows that an
// empty text keeps its key instead of being left out.
const std::string kKvittering
    = R"({"id":"K-3003","cvrNr":99887766,"modtagetDato":20260302,"fakturaNr":"D-33","q27Fejlkode":1210,)"
      R"("q27Fejltekst":"Betalingen er afvist Ω","nyDispositionsDato":20260302,"tilbageFoertBelob":870,)"
      R"("maxBelob":500,"modtagerRegNr":1551,"modtagerKontoNr":3456789012,"urlTilFaktura":"",)"
      R"("ajourKlok":90000,"ajourDato":20260302,"ajourIni":"EFAKø"})";

// Several numbers here need more than 32 bits: cvr 12345678901, betalerKontonr 9876543210 and
// scanningid 4294967296, which is 2 to the power of 32 and would turn into 0 if cut. Unlike
// fakturaBytes in kFejl, faktura holds the document as plain text, not Base64.
// konteringTilMellemregning is a number and konteringTilMellemregningDB a flag; they are two
// separate members.
const std::string kEFaktura
    = R"({"id":"E-1001","cvr":12345678901,"fakturanr":"A-5501","fakturaDato":20261201,)"
      R"("afsenderVirksomhed":"Foderstoffen Ω A/S","afsenderCvrNr":29384762,"betalesSenest":20261215,)"
      R"("beloeb":12500.5,"status":2,"laest":1,"modtagelseDato":20261202,"privatErhverv":1,"note":"Note Ω",)"
      R"("urlTilFaktura":"https://efaktura.example/E-1001","faktura":"<Invoice/>","ajourKlok":81500,)"
      R"("ajourDato":20261202,"ajourIni":"EFAKø","messageIdentifier":"MSG-1","konteringTilMellemregning":1,)"
      R"("konteringTilMellemregningDB":true,"betaling":3,"bankOplID":"B-1","betalingsMaade":4,"modtagerRegnr":6010,)"
      R"("modtagerKontonr":3456789012,"nemLogID":"N-1","dispositionsDato":20261214,"betalerRegnr":1551,)"
      R"("betalerKontonr":9876543210,"overfortArt":5,"osFilID":"OS-1","osRecords":"R1","bogfortDato":0,)"
      R"("uuid":"0f3c-11","betalingsmetode":6,"betalingsDato":20261215,"modtagerNavn":"Foderstoffen Ω",)"
      R"("betalingString":"+71<000012345+87654321<","kommentar":"","sted":1,"prodgren":2,"embeddedPdf":false,)"
      R"("scanningid":4294967296,"konvertering":"","approvalStatus":7,"modtagetKlok":93000,"approvalNote":"",)"
      R"("bankClosed":false,"eafregning":true,"godkendStatus":8})";
// Slots 0 and 1 take the same search type, so this one text is the expected request of both
// listEFakturaer and listRykkere.
const std::string kEFakturaSoeg
    = R"({"id":"[NEW]1","eFakturaIdx":"","cvrnr":12345678,"fraDato":20261101,"tilDato":20261231,)"
      R"("medtagCLOB":true,"medtagKonteringTilMellemregning":false,"medtagEmbeddedPdfCheck":true})";
const std::string kBetalingSoeg
    = R"({"id":"[NEW]2","cvrnr":12345678,"fraDato":20261101,"tilDato":20261231,"bankOplID":"B-1",)"
      R"("medtagCLOB":false,"batalingsmetode":6,"medtagModtaget":true})";
// The case of the null reminder amount swaps the exact piece "betalesBelob":250.25 for null, so
// the two must change together. 250.25 has an exact binary form and is written back with the same
// digits; an amount chosen anew should have that property too.
const std::string kRykker
    = R"({"id":"R-1","messageIdentifier":"MSG-2","modtagetDato":20261210,"leverandorNavn":"Foderstoffen Ω",)"
      R"("rykker":"Rykker Ω","cvr":12345678,"rykkernr":"RY-1","rykkerDato":20261209,"betalingsDato":20261220,)"
      R"("betalesBelob":250.25,"rykkerStatus":1,"laest":0,"mailadvissendt":1,"modtagernavn":"Ωstergård",)"
      R"("cvrleverandor":29384762,"uuid":"u-2","ajourDato":20261210,"ajourKlok":101500,"ajourIni":"EFAKø"})";
// embeddedDocument looks like the Base64 of fakturaBytes but is a text member: it is not decoded,
// and slot 49 expects the very characters that were sent.
const std::string kAttachment = R"({"id":"A-1","documenTypeCode":"Faktura","mimeCode":"application/pdf",)"
                                R"("encodingCode":"base64","embeddedDocument":"JVBERi0xLjQ="})";
// The numbers fit together, 2.5 times 165 being 412.5, but nothing here calculates them: pris is
// read as sent. The three flags go as true and false, while slot 2 also feeds konteringReadOnly as
// text.
const std::string kLinie
    = R"({"id":"L-1","linie":"1","vareNr":"V-10","beskrivelse":"Byg Ω","antal":2.5,"enhed":"hkg",)"
      R"("enhedsPris":165,"pris":412.5,"konteringReadOnly":false,"hjaelpeTekst":"Foder","privat":false,)"
      R"("ensKontering":true,"findesIndividuelKontering":false})";
const std::string kLinieKontering = R"({"id":"K-1","efakturaId":"E-1001","linie":"1","hjaelpeTekst":"Foder Ω",)"
                                    R"("privat":true,"ensKontering":false})";
// maxBeloeb 5000000000 and kontoNr 3456789012 both pass the signed 32-bit range. The failure cases
// swap "bcaftalecertifikatID":"C-9" for null in this text to get an answer that must be refused.
const std::string kBankOpl
    = R"({"id":"B-1","defaultBank":true,"kaldeNavn":"Drift Ω","regNr":6010,"cvr":12345678901,)"
      R"("kontoNr":3456789012,"maxBeloeb":5000000000,"mandatFra":20260101,"mandatTil":99991231,"aendring":"",)"
      R"("betalLosning":9,"efakturaBetaling":true,"kontoudtog":true,"kontoudtogGyldigFra":20260101,)"
      R"("kontoudtogKontogrund":6010,"kontoudtogKontospec":0,"bcaftalecertifikatID":"C-9","ajourDato":20261201,)"
      R"("ajourIni":"DEMø"})";
// The two accounts differ in id and in kontoudtogKontospec, 0 against 5. Reading 5 at index 1
// therefore proves that the accounts keep their order.
const std::string kKonto1 = R"({"id":"EK-1","sysNr":5001,"kontoudtogKontogrund":6010,"kontoudtogKontospec":0})";
// The last two numbers also serve the failure case of the null account member. It searches for
// sysNr, kontoudtogKontogrund and kontoudtogKontospec in a row with the value 5 at the end, which
// matches this account alone and neither kKonto1 nor the row around them.
const std::string kKonto2 = R"({"id":"EK-2","sysNr":5001,"kontoudtogKontogrund":6010,"kontoudtogKontospec":5})";

// Builds the golden text of a row from its id and the text of its accounts. Konti is pasted
// between the brackets of kontoArray, so it is a list of objects with commas between them and no
// brackets of its own; an empty Konti gives "kontoArray":[]. KredsBankOpl("", "") is thus a row
// with no id and no accounts, as it is sent before the server has completed it.
std::string KredsBankOpl(const std::string &Id, const std::string &Konti)
{
    // Id is pasted in as it stands, without escaping, so a quote or a backslash in it would break
    // the JSON.
    return R"({"id":")" + Id
        + R"(","kredsNr":4,"sysNr":5001,"cvrNr":12345678,"ejendomsNr":10001,"ejendomsNavn":"Østergård",)"
          R"("regNr":6010,"kontoNr":3456789012,"mandatFra":20260101,"mandatTil":99991231,"betalLosning":9,)"
          R"("kontoudtogKontogrund":6010,"kontoudtogKontospec":0,"kontoArray":[)"
        + Konti + R"(],"bcaftalecertifikatID":"C-9","ajourDato":20261201,"ajourIni":"DEMø"})";
}
// The accounts are joined when the program starts, so kKonto1 and kKonto2 must be defined above
// this line; moved below, they would not yet hold their text.
const std::string kKredsBankOpl = KredsBankOpl("KB-1", kKonto1 + "," + kKonto2);
// Expected request of both slots 36 and 37. cvrnr 0 goes as a plain 0, which is not the same as
// the integer null -2147483647 that the searches of slots 29 and 31 send for an empty field.
const std::string kBankOplSoeg = R"({"id":"","bcaftalecertifikatID":"C-9","cvrnr":0,"kredsNr":4,"betalLosning":9,)"
                                 R"("visAktive":false,"visOphoerte":false,"visNye":true})";
// First argument of both payment operations after login, slots 42 and 43. The empty error texts
// and the false flag go with their keys like the filled members.
const std::string kNemLog
    = R"({"id":"N-1","cvr":12345678,"detail":"ok","rid":"RID-1","nemIDCertf":"CERT","fenuBrugerID":"FB-1",)"
      R"("cvrretur":12345678,"nemIDFejlkode":"","nemIDFejlkodeTekst":"","otp":false})";
const std::string kEjendom = R"({"cvrNr":12345678,"sysNr":5001,"ejdNr":10001})";
// q27Fejlkode is 4294967297, one more than 2 to the power of 32: cut to 32 bits it would read as 1
// and still look like a valid code, so the full number is needed to catch a narrowed member.
const std::string kBetalStatus
    = R"({"antalGennemforte":2,"antalFejlede":1,"q27Fejlkode":4294967297,"q27Fejltekst":"En er afvist Ω"})";
// osKvitteringArray is a plain array inside the record. The sequence form with a leading element,
// as Liste builds it, belongs to lists that are themselves the answer or an out parameter.
const std::string kNets = R"({"nemLogDato":20261201,"nemLogKlok":90000,"osFilDato":20261201,"osFilKlok":90500,)"
                          R"("osKvitDato":20261202,"osKvitteringArray":["OK 1","OK ø"]})";
// The digits 2468 occur once in this text, in aktivieringsKode. The masking test searches the log
// and the report for those digits, so no other member may hold them. hregnr is the text "6010",
// while regNr in the bank account records is a number.
const std::string kAktivering = R"({"id":"[NEW]7","cvr":12121212,"kredsNr":4,"aftaleNr":"BC-4711",)"
                                R"("aktivieringsKode":"2468","hregnr":"6010","landeKode":"DK","bicCode":"",)"
                                R"("betalLosning":9,"serviceprovider":false})";
// The base from which kOphoertAftale is made by swapping pieces of text, so the order and the
// values from betalLosning to ophort must match the piece searched for there.
const std::string kAftale
    = R"({"id":"C-9","aftaleNr":"BC-4711","cvr":12121212,"kredsNr":4,"hregnr":"6010","landeKode":"DK",)"
      R"("bicCode":"","betalLosning":9,"gyldigFra":20260101,"gyldigTil":99991231,"ophort":0,"ajourDato":20260101,)"
      R"("ajourKlok":120000,"ajourIni":"DEMø"})";
// Made from kAftale in two steps: the id becomes C-11, then the run from betalLosning to ophort is
// swapped as one piece. Type 11 and the ophort date 20251231 tell it apart from kAftale, which has
// type 9 and ophort 0.
const std::string kOphoertAftale = Replaced(Replaced(kAftale, R"("id":"C-9")", R"("id":"C-11")"),
    R"("betalLosning":9,"gyldigFra":20260101,"gyldigTil":99991231,"ophort":0)",
    R"("betalLosning":11,"gyldigFra":20250101,"gyldigTil":20251231,"ophort":20251231)");
// The record has no id, so two receipts can be equal in every member, which slot 58 makes use of.
// returkode is text with leading zeros: read as a number, "0042" would come back as 42.
const std::string kBcKvittering
    = R"({"cvr":12121212,"servicenavn":"Bank Connect","servicestatus":1,"returkode":"0042",)"
      R"("returtekstDK":"Godkendt Ω","returtekstENG":"Approved","transaktionsdato":20261201,"ajourDato":20261201,)"
      R"("ajourKlok":120000,"ajourIni":"DEMø"})";
// "<html/>" in Base64.
const std::string kHtml = R"({"id":"H-1","hTMLByteArray":"PGh0bWwvPg=="})";
// The change members are keyed in lower case here and in kAdditionalDoc ("ajourklok", "ajourdato",
// "ajourini"), unlike in the other records. The document reference and the two parties are nested
// as objects at their members' places.
const std::string kUts
    = R"({"id":"U-1","utsId":"UTS-1","uuid":"uu-1","messageIdentifier":"MSG-3","utsTypecode":"Reminder",)"
      R"("parentDocumentReference":{"id":"E-1001","uuid":"uu-0"},)"
      R"("senderParty":{"partyName":"Foderstoffen Ω","partyID":"DK29384762"},)"
      R"("receiverParty":{"partyId":"DK12345678","partyName":"Ωstergård"},"utsXML":"<UTS/>",)"
      R"("modtagelseDato":20261210,"ajourklok":101500,"ajourdato":20261210,"ajourini":"EFAKø"})";
// The document's own id, the invoice's and the UUIDs of both are four separate texts with
// different values, so two members read from each other's key would show in the comparison.
const std::string kAdditionalDoc
    = R"({"id":"D-1","efakturaUUID":"uu-0","addDocUUID":"uu-5","efakturaID":"E-1001","addDocID":"AD-1",)"
      R"("senderPartyID":"DK29384762","senderPartyName":"Foderstoffen Ω","modtagetFraParent":true,)"
      R"("modtagetFraChild":false,"ajourklok":101500,"ajourdato":20261210,"ajourini":"EFAKø"})";
// The four counts are all different, so a count read from another's key shows. Slot 59 answers
// without antalRykkere and expects 0 for it.
const std::string kNotificeringer = R"({"antalError":1,"antalWarning":2,"antalInfo":3,"antalRykkere":4})";
// Here the change date is keyed "ajourDato" and the system number "sysnr", in small letters, where
// the account records write "sysNr". Keys are matched with regard to case, so the spelling has to
// follow the record.
const std::string kVimmo
    = R"({"id":"V-1","efakturaId":"E-1001","arkivId":"AR-1","vimmoExpenseId":"X-1","event":"upload",)"
      R"("state":"done","comment":"Ω","ajourDato":20261201,"ajourKlok":100000,"ajourIni":"EFAKø","httpCode":200,)"
      R"("errorText":"","serviceName":"expense","sysnr":5001,"registerDate":20261201,"registerTime":100000})";
// The period belongs to the general types and is not in the structure test below; slots 26 and 27
// compare it by its full text, slot 25 by single members.
const std::string kPeriode = R"({"id":"P-1","fraDato":20260101,"tilDato":20261231})";
// The error record that the out lists of errors are checked with. errorText is the message, and
// errorTexts a list of texts beside it, read through additionalText(). errorOfType is a nested
// object whose value must fit in a byte; the failure cases take it out or set it to 256, and both
// must fail the call.
const std::string kServerFejl
    = R"({"cName":"InvalidStateState","objectID":"KB-1","propertyName":"ejendomsNr","errorCode":1005001,)"
      R"("errorText":"Ukendt ejendom","errorTexts":["10009"],"errorOfType":{"value":0}})";
// What goes out in an out parameter's place: an object with a null value, whatever the caller's
// variable holds. A call has one for each out parameter, after the ordinary arguments, so
// validerBetalinger sends four.
const std::string kUd = R"({"value":null})";

// Ties each record type to its golden text, which has to come through unchanged in keys, order and
// kinds of value. A member added to a record needs its key at the same place in the constant. The
// operation cases share these constants, so an edit here also changes what they expect to be sent
// or read.
TEST(EfakturaStructures, KeysOrderAndTypesSurviveTheWire)
{
    ExpectStructuresSurviveTheWire({
        {"EFakturaFejlState", &Trip<EFakturaFejlState>, kFejl},
        {"EFakturaOversigtState", &Trip<EFakturaOversigtState>, kOversigt},
        {"EFakturaKvitteringState", &Trip<EFakturaKvitteringState>, kKvittering},
        {"EFakturaState", &Trip<EFakturaState>, kEFaktura},
        {"EFakturaSoegeParamState", &Trip<EFakturaSoegeParamState>, kEFakturaSoeg},
        {"BetalingSoegeParamState", &Trip<BetalingSoegeParamState>, kBetalingSoeg},
        {"RykkerState", &Trip<RykkerState>, kRykker},
        {"EFakturaAttachmentState", &Trip<EFakturaAttachmentState>, kAttachment},
        {"EFakturaLinieState", &Trip<EFakturaLinieState>, kLinie},
        {"EFakturaLinieKonteringState", &Trip<EFakturaLinieKonteringState>, kLinieKontering},
        {"BankOplState", &Trip<BankOplState>, kBankOpl},
        {"KredsBankOplState", &Trip<KredsBankOplState>, kKredsBankOpl},
        {"BankOplSoegeParamState", &Trip<BankOplSoegeParamState>, kBankOplSoeg},
        {"NemIDLogState", &Trip<NemIDLogState>, kNemLog},
        {"EjdIDContextState", &Trip<EjdIDContextState>, kEjendom},
        {"BcBetalStatusState", &Trip<BcBetalStatusState>, kBetalStatus},
        {"NetsOSdetailOplState", &Trip<NetsOSdetailOplState>, kNets},
        {"BcAftaleCertifikatState", &Trip<BcAftaleCertifikatState>, kAftale},
        {"BcKvitteringState", &Trip<BcKvitteringState>, kBcKvittering},
        {"HTMLByteArrayState", &Trip<HTMLByteArrayState>, kHtml},
        {"UTSState", &Trip<UTSState>, kUts},
        {"EfakturaAdditionalDocState", &Trip<EfakturaAdditionalDocState>, kAdditionalDoc},
        {"EfakturaNotificeringerState", &Trip<EfakturaNotificeringerState>, kNotificeringer},
        {"VimmoEventLogState", &Trip<VimmoEventLogState>, kVimmo},
    });
}

// Wraps items in the sequence form: an array of two elements, where the second holds the items.
// Items are objects with commas between them, without brackets, so Liste("{}") gives
// {"returnValue":[0,[{}]]}. The leading 0 is not looked at, as slots 4 and 29 show by sending "x"
// in its place, but it must be there: an array of one element fails the call.
std::string Liste(const std::string &Items)
{
    return R"({"returnValue":[0,[)" + Items + "]]}";
}

// Gives a single value bare, without the sequence form. Value is JSON text, so a text value would
// have to bring its own quotes.
std::string Vaerdi(const std::string &Value)
{
    return R"({"returnValue":)" + Value + "}";
}

// Builds an answer with out parameters and no return value. Outs holds the values in parameter
// order with commas between them; a list among them needs its own sequence form, so two empty
// lists are written [0,[]],[0,[]]. Cases that also return a value write both keys out by hand.
std::string Ud(const std::string &Outs)
{
    return R"({"returnOutparameters":[)" + Outs + "]}";
}

// The table shared by the run of all operations and by the check that no slot is left out. It is
// built anew on each call, and the lambdas capture nothing, so the rows can be copied and run on
// whichever stub they are handed.
std::vector<TCase> Cases()
{
    // A row holds the slot number, the operation's name, the arguments expected as one JSON array,
    // the server's answer, and a call that also checks what comes back. The slot numbers tie rows
    // to operations, so the rows need not stand in slot order, and a slot may have several rows
    // for its edge cases.
    return {
        // The sender's CVR field left empty goes as the integer null.
        {29, "listFejledeEfakturaer",
            R"([{"id":"[NEW]1","fraDato":20260302,"tilDato":20260305,"afsenderCvrNr":-2147483647}])",
            R"({"returnValue":["x",[)" + kFejl + "]]}",
            [](TStub &S) {
                auto soeg = std::make_shared<TEFakturaFejlSoegeParamState>();
                soeg->setId(QStringLiteral("[NEW]1"));
                soeg->setFraDato(20260302);
                soeg->setTilDato(20260305);
                // The integer null is -2147483647, one above the lowest 32-bit number. It goes out
                // as that number, not as JSON null and not left out, as the expected request
                // shows.
                soeg->setAfsenderCvrNr(-2147483647);
                const EFakturaFejlStateArray fejl = S.listFejledeEfakturaer(soeg);
                EXPECT_EQ(Text(fejl), "[" + kFejl + "]");
                // Stops this case if the list has another length, so that fejl[0] below is not
                // read from an empty list. The same guard stands before the other places that
                // index a list.
                ASSERT_EQ(fejl.size(), 1);
                // The 16 Base64 characters decode to the 10 bytes of the document. The text
                // comparison above would not show this, since it sees the bytes encoded again.
                EXPECT_EQ(fejl[0]->fakturaBytes(), QByteArray("<Invoice/>"));
            }},
        {30, "listEfakturaerOversigt",
            R"([{"id":"[NEW]2","fraDato":20260302,"tilDato":20260305,"afsenderCvrNr":12345678,"cvrNr":11223344}])",
            R"({"returnValue":[0,[)" + kOversigt + "," + kOversigt + "]]}",
            [](TStub &S) {
                // Both CVR numbers are filled, with different values, so a search that mixed up
                // afsenderCvrNr and cvrNr would send a request unlike the expected one.
                auto soeg = std::make_shared<TEFakturaOversigtSoegeParamState>();
                soeg->setId(QStringLiteral("[NEW]2"));
                soeg->setFraDato(20260302);
                soeg->setTilDato(20260305);
                soeg->setAfsenderCvrNr(12345678);
                soeg->setCvrNr(11223344);
                // The answer holds the same invoice twice, and both must come back: the reader
                // does not merge equal entries.
                EXPECT_EQ(Text(S.listEfakturaerOversigt(soeg)), "[" + kOversigt + "," + kOversigt + "]");
            }},
        // Only the failed receipts; the invoice id is always empty.
        {31, "listKvitteringerEfakturaer",
            R"([{"id":"[NEW]3","fraDato":20260225,"tilDato":20260302,"cvrNr":-2147483647,)"
            R"("kunFejlKvitteringer":true,"fakturaId":""}])",
            R"({"returnValue":[0,[)" + kKvittering + "]]}",
            [](TStub &S) {
                auto soeg = std::make_shared<TEFakturaKvitteringSoegeParamState>();
                soeg->setId(QStringLiteral("[NEW]3"));
                soeg->setFraDato(20260225);
                soeg->setTilDato(20260302);
                soeg->setCvrNr(-2147483647);
                soeg->setKunFejlKvitteringer(true);
                EXPECT_EQ(Text(S.listKvitteringerEfakturaer(soeg)), "[" + kKvittering + "]");
            }},
        {33, "listFejletEfaktura", R"(["F-1001"])", R"({"returnValue":)" + kFejl + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.listFejletEfaktura(QStringLiteral("F-1001"))), kFejl); }},
        // A numeric id reads as its digits; an absent document as no bytes.
        {34, "listEfakturaOversigt", R"(["4711"])", R"({"returnValue":{"id":4711,"fakturaBytes":""}})",
            [](TStub &S) {
                const EFakturaOversigtState faktura = S.listEfakturaOversigt(QStringLiteral("4711"));
                EXPECT_EQ(faktura->id(), QStringLiteral("4711"));
                EXPECT_TRUE(faktura->fakturaBytes().isEmpty());
            }},
        // No answer value: an empty record, whose empty id the caller takes as none.
        {34, "listEfakturaOversigt", R"(["M-9"])", "{}",
            [](TStub &S) { EXPECT_TRUE(S.listEfakturaOversigt(QStringLiteral("M-9"))->id().isEmpty()); }},
        {0, "listEFakturaer", "[" + kEFakturaSoeg + "]", Liste(kEFaktura + R"(,{"id":1234,"cvr":12345678901})"),
            [](TStub &S) {
                // Make builds the search record from its golden text, which is why the request can
                // be compared with that same text.
                const EFakturaStateArray fakturaer = S.listEFakturaer(Make<EFakturaSoegeParamState>(kEFakturaSoeg));
                ASSERT_EQ(fakturaer.size(), 2);
                EXPECT_EQ(Text(fakturaer[0]), kEFaktura);
                // The second item has two keys. The id sent as a number reads as the text "1234",
                // and beloeb, which is absent, reads as 0.0. An absent key gives the empty value
                // for members like these, whereas a key sent as null fails the call, as the
                // malformed answers show for codes, amounts and references.
                EXPECT_EQ(fakturaer[1]->id(), QStringLiteral("1234"));
                EXPECT_EQ(fakturaer[1]->cvr(), 12345678901);
                EXPECT_EQ(fakturaer[1]->beloeb(), 0.0);
            }},
        {1, "listRykkere", "[" + kEFakturaSoeg + "]", Liste(kRykker),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listRykkere(Make<EFakturaSoegeParamState>(kEFakturaSoeg))), "[" + kRykker + "]");
            }},
        {2, "listEFakturaLinier", R"([5001,"E-1001"])",
            Liste(kLinie + R"(,{"id":"L-2","konteringReadOnly":"true"},{"id":"L-3","konteringReadOnly":"TRUE"})"),
            [](TStub &S) {
                const EFakturaLinieStateArray linier = S.listEFakturaLinier(5001, QStringLiteral("E-1001"));
                ASSERT_EQ(linier.size(), 3);
                EXPECT_EQ(Text(linier[0]), kLinie);
                // The flag comes as text in these two items. "true" in small letters reads as
                // true; "TRUE" reads as false and does not fail the call, so a server that changed
                // the case would go unnoticed.
                EXPECT_TRUE(linier[1]->konteringReadOnly());
                EXPECT_FALSE(linier[2]->konteringReadOnly());
            }},
        // A 64-bit number beyond 32 bits goes whole; an empty list still goes as [].
        {3, "saveFakturaLinieKonteringListe", "[4294967296,5001,[" + kLinieKontering + "]]", "{}",
            [](TStub &S) {
                // 4294967296 is 2 to the power of 32 and would go out as 0 if it were cut to 32
                // bits. The operation returns nothing, so an answer without a value is enough; the
                // next case answers with a text, and that is passed over.
                S.saveFakturaLinieKonteringListe(
                    4294967296, 5001, {Make<EFakturaLinieKonteringState>(kLinieKontering)});
            }},
        {3, "saveFakturaLinieKonteringListe", "[12345678,5001,[]]", R"({"returnValue":"ignoreret"})",
            [](TStub &S) { S.saveFakturaLinieKonteringListe(12345678, 5001, {}); }},
        {4, "listBetalinger", "[" + kBetalingSoeg + "]", R"({"returnValue":["x",[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listBetalinger(Make<BetalingSoegeParamState>(kBetalingSoeg)).isEmpty()); }},
        {5, "updateEFaktura", "[" + kEFaktura + "]", Vaerdi(kEFaktura),
            [](TStub &S) {
                const EFakturaState sendt = Make<EFakturaState>(kEFaktura);
                const EFakturaState svar = S.updateEFaktura(sendt);
                // This compares the two pointers, the next line the content: the answer equals the
                // record sent but must be another object, so that a caller who keeps the old one
                // does not see it change.
                EXPECT_NE(svar, sendt);
                EXPECT_EQ(Text(svar), kEFaktura);
            }},
        // No answer value: a new empty record, not the one sent.
        {5, "updateEFaktura", "[" + kEFaktura + "]", "{}",
            [](TStub &S) { EXPECT_TRUE(S.updateEFaktura(Make<EFakturaState>(kEFaktura))->id().isEmpty()); }},
        // The row typed so far, completed with the property's name and accounts.
        {6, "updateKredsBankopl", "[" + KredsBankOpl("", "") + "]", Vaerdi(kKredsBankOpl),
            [](TStub &S) {
                // The request has an empty id and no accounts, the answer the id KB-1 and two
                // accounts, so a stub that handed back the record it was given would fail the text
                // comparison.
                const KredsBankOplState svar = S.updateKredsBankopl(Make<KredsBankOplState>(KredsBankOpl("", "")));
                EXPECT_EQ(Text(svar), kKredsBankOpl);
                ASSERT_EQ(svar->kontoArray().size(), 2);
                EXPECT_EQ(svar->kontoArray()[1]->kontoudtogKontospec(), 5);
            }},
        {7, "createOIOUBL", R"(["E-1001","PEludm9pY2UvPg=="])", R"({"returnValue":"<Invoice/>"})",
            [](TStub &S) {
                // The bytes go out as Base64, while the document comes back as plain text and is
                // not decoded. In the next case empty bytes go as an empty text, and the missing
                // answer value reads as an empty text.
                EXPECT_EQ(
                    S.createOIOUBL(QStringLiteral("E-1001"), QByteArray("<Invoice/>")), QStringLiteral("<Invoice/>"));
            }},
        {7, "createOIOUBL", R"(["E-1001",""])", "{}",
            [](TStub &S) { EXPECT_TRUE(S.createOIOUBL(QStringLiteral("E-1001"), {}).isEmpty()); }},
        {8, "markForApproval", "[[],3]", R"({"returnValue":null})", [](TStub &S) { S.markForApproval({}, 3); }},
        {8, "markForApproval", "[[" + kEFaktura + "],1]", "{}",
            [](TStub &S) { S.markForApproval({Make<EFakturaState>(kEFaktura)}, 1); }},
        // "true" is true, the word in capitals is not; a number other than 0 is; no answer value is false.
        {9, "isFullApprovalConsent", "[5001]", R"({"returnValue":"true"})",
            [](TStub &S) { EXPECT_TRUE(S.isFullApprovalConsent(5001)); }},
        {9, "isFullApprovalConsent", "[5001]", R"({"returnValue":"TRUE"})",
            [](TStub &S) { EXPECT_FALSE(S.isFullApprovalConsent(5001)); }},
        {9, "isFullApprovalConsent", "[5001]", R"({"returnValue":2})",
            [](TStub &S) { EXPECT_TRUE(S.isFullApprovalConsent(5001)); }},
        {9, "isFullApprovalConsent", "[5001]", "{}", [](TStub &S) { EXPECT_FALSE(S.isFullApprovalConsent(5001)); }},
        {10, "deleteEFaktura", "[[],false]", R"({"returnValue":0})",
            [](TStub &S) { EXPECT_EQ(S.deleteEFaktura({}, false), 0); }},
        {10, "deleteEFaktura", R"([["E-1001","E-1002"],true])", R"({"returnValue":2})",
            [](TStub &S) {
                // Ids go as a plain array, without the sequence form that answers use, followed by
                // the flag. The result is the server's count, not the length of the list sent; the
                // case before sends no ids and gets 0.
                EXPECT_EQ(S.deleteEFaktura({QStringLiteral("E-1001"), QStringLiteral("E-1002")}, true), 2);
            }},
        {11, "deleteRykker", R"([["R-1","R-2"]])", R"({"returnValue":"2"})",
            [](TStub &S) {
                // The count comes as the text "2" and must read as the number 2.
                EXPECT_EQ(S.deleteRykker({QStringLiteral("R-1"), QStringLiteral("R-2")}), 2);
            }},
        {12, "deleteBankOpl", R"(["B-1"])", R"({"returnValue":{"x":1}})",
            [](TStub &S) { S.deleteBankOpl(QStringLiteral("B-1")); }},
        {13, "sletKonto", R"(["KB-1"])", "{}", [](TStub &S) { S.sletKonto(QStringLiteral("KB-1")); }},
        {14, "deleteBankAftale", R"(["C-11"])", "{}", [](TStub &S) { S.deleteBankAftale(QStringLiteral("C-11")); }},
        // Errors first, then the texts; both start empty whatever the caller held.
        {15, "bogforEFakturaer", "[5001,[]," + kUd + "," + kUd + "]", Ud(R"([0,[]],[0,["E-1001",1002]])"),
            [](TStub &S) {
                // Both lists are filled beforehand to tell replacing from appending. After the
                // call the error must be gone, since the answer's first list is empty, and
                // "gammel" must not stand in front of the two booked ids. The number 1002 in the
                // second list reads as the text "1002".
                generel::InvalidStateStates fejl = {std::make_shared<generel::TInvalidStateState>()};
                generel::Strings bogfoerte = {QStringLiteral("gammel")};
                S.bogforEFakturaer(5001, {}, fejl, bogfoerte);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(bogfoerte, QStringList({QStringLiteral("E-1001"), QStringLiteral("1002")}));
            }},
        {15, "bogforEFakturaer", R"([5001,["E-1003"],)" + kUd + "," + kUd + "]", Ud("[0,[" + kServerFejl + "]],[0,[]]"),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                generel::Strings bogfoerte;
                S.bogforEFakturaer(5001, {QStringLiteral("E-1003")}, fejl, bogfoerte);
                ASSERT_EQ(fejl.size(), 1);
                // Writing the error back to its full golden text checks every member, including
                // the nested kind, which slots 16, 41 and 53 do not look at.
                EXPECT_EQ(Text(fejl[0]), kServerFejl);
            }},
        // Four placeholders; the record stands bare at [2].
        {16, "validerBetalinger", R"([5001,6,"B-1",[],)" + kUd + "," + kUd + "," + kUd + "," + kUd + "]",
            Ud(R"([0,["E-1"]],[0,["E-2",3]],)" + kBankOpl + ",[0,[" + kServerFejl + "]]"),
            [](TStub &S) {
                generel::Strings godkendte, afviste;
                BankOplState bankOpl;
                generel::InvalidStateStates fejl;
                // The out parameters are filled by position: approved ids, rejected ids, the
                // account, the errors. Lists come in the sequence form and the account as a bare
                // object, so the answer mixes both forms, and swapping two positions would either
                // fail the read or put ids in the wrong list.
                S.validerBetalinger(5001, 6, QStringLiteral("B-1"), {}, godkendte, afviste, bankOpl, fejl);
                EXPECT_EQ(godkendte, QStringList({QStringLiteral("E-1")}));
                EXPECT_EQ(afviste, QStringList({QStringLiteral("E-2"), QStringLiteral("3")}));
                EXPECT_EQ(Text(bankOpl), kBankOpl);
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1005001);
                // The key on the wire is "errorTexts", while the member is read through
                // additionalText(); errorText is a separate member.
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("10009")}));
            }},
        {17, "opdaterFakturaLaest", R"([["E-1001"],1])", R"({"returnValue":"ok"})",
            [](TStub &S) { EXPECT_EQ(S.opdaterFakturaLaest({QStringLiteral("E-1001")}, 1), QStringLiteral("ok")); }},
        {18, "opdaterRykkerLaest", R"([["R-1"],0])", R"({"returnValue":17})",
            [](TStub &S) { EXPECT_EQ(S.opdaterRykkerLaest({QStringLiteral("R-1")}, 0), QStringLiteral("17")); }},
        {19, "opdaterRykkerStatus", R"([["R-1"],2])", "{}",
            [](TStub &S) { EXPECT_TRUE(S.opdaterRykkerStatus({QStringLiteral("R-1")}, 2).isEmpty()); }},
        {20, "opdaterFakturaStatus", R"([["E-1001","E-1002"],3])", R"({"returnValue":"ok"})",
            [](TStub &S) {
                EXPECT_EQ(S.opdaterFakturaStatus({QStringLiteral("E-1001"), QStringLiteral("E-1002")}, 3),
                    QStringLiteral("ok"));
            }},
        {21, "opdaterDiverseFelter", R"(["E-1001","x",4])", "{}",
            [](TStub &S) { S.opdaterDiverseFelter(QStringLiteral("E-1001"), QStringLiteral("x"), 4); }},
        {22, "opdaterFakturaKommentar", R"(["E-1001","Betalt kontant"])", "{}",
            [](TStub &S) { S.opdaterFakturaKommentar(QStringLiteral("E-1001"), QStringLiteral("Betalt kontant")); }},
        {23, "danBogforteFakturaerHTML", R"(["10001",[]])", Vaerdi(kHtml),
            [](TStub &S) {
                // The property number is passed as text, so "10001" goes in quotes, although other
                // records hold such a number as a number.
                const HTMLByteArrayState html = S.danBogforteFakturaerHTML(QStringLiteral("10001"), {});
                EXPECT_EQ(html->hTMLByteArray(), QByteArray("<html/>"));
            }},
        {24, "sendBogforteFakturaerHTMLMail", R"(["bonde@example.dk",{"id":"H-1","hTMLByteArray":""}])", "{}",
            [](TStub &S) {
                // No bytes are set on the record, yet the key hTMLByteArray still goes, with an
                // empty text. The record is sent as one object after the mail address.
                const auto html = std::make_shared<THTMLByteArrayState>();
                html->setId(QStringLiteral("H-1"));
                S.sendBogforteFakturaerHTMLMail(QStringLiteral("bonde@example.dk"), html);
            }},
        {25, "hentPeriode", "[2026]", R"({"returnValue":{"id":12,"fraDato":20260101,"tilDato":20261231}})",
            [](TStub &S) {
                const generel::PeriodeState periode = S.hentPeriode(2026);
                // The id comes as the number 12 and reads as its digits, as it does for the
                // records of this interface.
                EXPECT_EQ(periode->id(), QStringLiteral("12"));
                EXPECT_EQ(periode->tilDato(), 20261231);
            }},
        {26, "hentPeriode70", "[2026]", Vaerdi(kPeriode),
            [](TStub &S) { EXPECT_EQ(Text(S.hentPeriode70(2026)), kPeriode); }},
        {27, "hentPeriodeDagsDatoOgXMaanederTilbageITid", "[3]", Vaerdi(kPeriode),
            [](TStub &S) { EXPECT_EQ(Text(S.hentPeriodeDagsDatoOgXMaanederTilbageITid(3)), kPeriode); }},
        {28, "opdaterKonteringTilMellemregning", R"([5001,1,"E-1001","DEM",2])", "{}",
            [](TStub &S) {
                // The two small numbers are 1 and 2, and the two texts differ as well, so
                // arguments sent in the wrong order would not match the expected request.
                S.opdaterKonteringTilMellemregning(5001, 1, QStringLiteral("E-1001"), QStringLiteral("DEM"), 2);
            }},
        {32, "hentNetsOSdetailOpl", R"(["OS-1"])", Vaerdi(kNets),
            [](TStub &S) { EXPECT_EQ(Text(S.hentNetsOSdetailOpl(QStringLiteral("OS-1"))), kNets); }},
        // A receipt line sent as a number reads as its digits; no lines, none.
        {32, "hentNetsOSdetailOpl", R"(["OS-2"])",
            R"({"returnValue":{"osKvitDato":20261202,"osKvitteringArray":[42]}})",
            [](TStub &S) {
                EXPECT_EQ(S.hentNetsOSdetailOpl(QStringLiteral("OS-2"))->osKvitteringArray(),
                    QStringList({QStringLiteral("42")}));
            }},
        {35, "listBankOpl", "[12345678901]", Liste(kBankOpl + R"(,{"id":77})"),
            [](TStub &S) {
                const BankOplStateArray konti = S.listBankOpl(12345678901);
                ASSERT_EQ(konti.size(), 2);
                EXPECT_EQ(Text(konti[0]), kBankOpl);
                EXPECT_EQ(konti[1]->id(), QStringLiteral("77"));
                // The second item has an id and nothing else, and the absent agreement reference
                // reads as an empty text. The same key sent as null must fail the call, which the
                // test of failed reads checks with hentDefaultBankOpl.
                EXPECT_TRUE(konti[1]->bcaftalecertifikatID().isEmpty());
            }},
        {36, "listBankOplWithSoegeParam", "[" + kBankOplSoeg + "]", Liste(kBankOpl),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listBankOplWithSoegeParam(Make<BankOplSoegeParamState>(kBankOplSoeg))),
                    "[" + kBankOpl + "]");
            }},
        // The search keys the CVR number "cvrnr", the entries "cvrNr": an entry keyed otherwise reads 0.
        {37, "listKredsBankOpl", "[" + kBankOplSoeg + "]",
            Liste(kKredsBankOpl + R"(,{"id":"KB-2","cvrnr":12345678,"ejendomsNr":10002})"),
            [](TStub &S) {
                const KredsBankOplStateArray raekker = S.listKredsBankOpl(Make<BankOplSoegeParamState>(kBankOplSoeg));
                ASSERT_EQ(raekker.size(), 2);
                EXPECT_EQ(Text(raekker[0]), kKredsBankOpl);
                EXPECT_EQ(raekker[1]->cvrNr(), 0);
                // An absent kontoArray gives an empty list, but one that is an object, {}, fails
                // the call, as the malformed answers show.
                EXPECT_TRUE(raekker[1]->kontoArray().isEmpty());
                EXPECT_TRUE(raekker[1]->ejendomsNavn().isEmpty());
            }},
        {38, "hentDefaultBankOpl", "[12345678901,9]", Vaerdi(kBankOpl),
            [](TStub &S) { EXPECT_EQ(Text(S.hentDefaultBankOpl(12345678901, 9)), kBankOpl); }},
        {38, "hentDefaultBankOpl", "[12345678901,9]", "{}",
            [](TStub &S) { EXPECT_TRUE(S.hentDefaultBankOpl(12345678901, 9)->id().isEmpty()); }},
        {39, "saveBankOplListe", "[12345678901,[]]", "{}", [](TStub &S) { S.saveBankOplListe(12345678901, {}); }},
        {40, "saveBankOplListeWithCheck", "[12345678901,[" + kBankOpl + "]," + kUd + "]",
            R"({"returnValue":1,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The return value and the out parameter are read from the same answer. The
                // placeholder follows the list of accounts, and the empty error list goes with the
                // returned 1.
                EXPECT_EQ(S.saveBankOplListeWithCheck(12345678901, {Make<BankOplState>(kBankOpl)}, fejl), 1);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // A new row: no accounts go as [], and the placeholder of the errors follows it.
        {41, "saveKredsBankOpl", "[" + KredsBankOpl("", "") + "," + kUd + "]",
            R"({"returnValue":"DEM","returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(
                    S.saveKredsBankOpl(Make<KredsBankOplState>(KredsBankOpl("", "")), fejl), QStringLiteral("DEM"));
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {41, "saveKredsBankOpl", "[" + kKredsBankOpl + "," + kUd + "]",
            R"({"returnOutparameters":[[0,[)" + kServerFejl + "]]]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The answer has errors but no return value: the result is then an empty text and
                // no failure, so a caller has to look at fejl to learn that the row was refused.
                EXPECT_TRUE(S.saveKredsBankOpl(Make<KredsBankOplState>(kKredsBankOpl), fejl).isEmpty());
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->propertyName(), QStringLiteral("ejendomsNr"));
            }},
        {42, "betalViaOverforselsserviceEfterNemIDLogin", "[" + kNemLog + "," + kBankOpl + "," + kEjendom + ",[]]",
            R"({"returnValue":[1,2]})",
            [](TStub &S) {
                // The operation returns nothing, so the array in the answer is passed over. The
                // three records go as bare objects in argument order, and the empty list of ids
                // still goes as [].
                S.betalViaOverforselsserviceEfterNemIDLogin(
                    Make<NemIDLogState>(kNemLog), Make<BankOplState>(kBankOpl), Make<EjdIDContextState>(kEjendom), {});
            }},
        {43, "betalViaBcCallerServiceEfterNemIDLogin",
            "[" + kNemLog + "," + kBankOpl + "," + kEjendom + R"(,["E-1001","E-1002"]])", Vaerdi(kBetalStatus),
            [](TStub &S) {
                // Takes the same four arguments as slot 42 but returns a record with the counts
                // and the error, which is read bare.
                const BcBetalStatusState status = S.betalViaBcCallerServiceEfterNemIDLogin(Make<NemIDLogState>(kNemLog),
                    Make<BankOplState>(kBankOpl), Make<EjdIDContextState>(kEjendom),
                    {QStringLiteral("E-1001"), QStringLiteral("E-1002")});
                EXPECT_EQ(Text(status), kBetalStatus);
            }},
        {44, "laasOpForBetaling", R"([12345678901,"E-1001"])", "{}",
            [](TStub &S) { S.laasOpForBetaling(12345678901, QStringLiteral("E-1001")); }},
        {45, "testMethod", R"(["a","b"])", R"({"returnValue":"ab"})",
            [](TStub &S) { EXPECT_EQ(S.testMethod(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("ab")); }},
        // A numeric id reads as its digits; an absent flag as false.
        {46, "listEFakturaAdditionalDocuments", R"(["uu-0","E-1001","DK29384762","Foderstoffen"])",
            Liste(kAdditionalDoc + R"(,{"id":17,"modtagetFraParent":true})"),
            [](TStub &S) {
                const EfakturaAdditionalDocStateArray docs = S.listEFakturaAdditionalDocuments(QStringLiteral("uu-0"),
                    QStringLiteral("E-1001"), QStringLiteral("DK29384762"), QStringLiteral("Foderstoffen"));
                ASSERT_EQ(docs.size(), 2);
                EXPECT_EQ(Text(docs[0]), kAdditionalDoc);
                EXPECT_EQ(docs[1]->id(), QStringLiteral("17"));
                EXPECT_FALSE(docs[1]->modtagetFraChild());
            }},
        {47, "hentUTS", R"(["uu-0","E-1001","DK29384762","UTS-1"])", Vaerdi(kUts),
            [](TStub &S) {
                EXPECT_EQ(Text(S.hentUTS(QStringLiteral("uu-0"), QStringLiteral("E-1001"), QStringLiteral("DK29384762"),
                              QStringLiteral("UTS-1"))),
                    kUts);
            }},
        // The parties by key: the sender's id is "partyID", the receiver's "partyId", in whatever order they come;
        // an absent party is an empty one.
        {47, "hentUTS", R"(["","","",""])",
            R"({"returnValue":{"id":"U-2","senderParty":{"partyID":"DK29384762","partyName":"Foderstoffen"},)"
            R"("receiverParty":{"partyID":"DK12345678","partyName":"Østergård"}}})",
            [](TStub &S) {
                // The four empty texts go as "", not as null and not left out.
                const UTSState uts = S.hentUTS({}, {}, {}, {});
                EXPECT_EQ(uts->senderParty()->partyName(), QStringLiteral("Foderstoffen"));
                EXPECT_EQ(uts->senderParty()->partyID(), QStringLiteral("DK29384762"));
                // The answer keys the receiver's id "partyID", the sender's spelling, so
                // "DK12345678" is not picked up and the id stays empty. The name beside it is
                // read, which shows that the party as a whole was found.
                EXPECT_TRUE(uts->receiverParty()->partyId().isEmpty());
                EXPECT_EQ(uts->receiverParty()->partyName(), QStringLiteral("Østergård"));
                // An absent nested record is still there as an object with empty members, so
                // callers can reach through it without a null check. The assertion must come
                // first, since the next line follows the pointer.
                ASSERT_TRUE(uts->parentDocumentReference());
                EXPECT_TRUE(uts->parentDocumentReference()->uuid().isEmpty());
            }},
        {48, "hentAttachments", R"(["E-1001"])", Liste(kAttachment),
            [](TStub &S) { EXPECT_EQ(Text(S.hentAttachments(QStringLiteral("E-1001"))), "[" + kAttachment + "]"); }},
        {49, "hentRykkerAttachments", R"(["R-1"])", Liste(kAttachment),
            [](TStub &S) {
                const EFakturaAttachmentStateArray bilag = S.hentRykkerAttachments(QStringLiteral("R-1"));
                ASSERT_EQ(bilag.size(), 1);
                EXPECT_EQ(bilag[0]->embeddedDocument(), QStringLiteral("JVBERi0xLjQ="));
            }},
        {50, "listAntalFakturaAdditionalDocuments", R"(["uu-0","E-1001","DK29384762","Foderstoffen Ω"])",
            R"({"returnValue":2})",
            [](TStub &S) {
                EXPECT_EQ(S.listAntalFakturaAdditionalDocuments(QStringLiteral("uu-0"), QStringLiteral("E-1001"),
                              QStringLiteral("DK29384762"), QStringLiteral("Foderstoffen Ω")),
                    2);
            }},
        {51, "listAntalAttachments", R"(["E-1001"])", "{}",
            [](TStub &S) { EXPECT_EQ(S.listAntalAttachments(QStringLiteral("E-1001")), 0); }},
        // The code goes as typed; only the log masks it.
        {52, "activateServiceAgreement", "[" + kAktivering + "]", R"({"returnValue":[0,[]],"returnOutparameters":7})",
            [](TStub &S) { S.activateServiceAgreement(Make<ActivateServiceAgreementState>(kAktivering)); }},
        {53, "activateServiceAgreementWithCheck", "[" + kAktivering + "," + kUd + "]", Ud("[0,[" + kServerFejl + "]]"),
            [](TStub &S) {
                // Slot 52 sends the same record without a placeholder and has no out parameters,
                // so the 7 in its answer's "returnOutparameters" is passed over. Here the errors
                // are read from that key, and a missing list fails the call.
                generel::InvalidStateStates fejl;
                S.activateServiceAgreementWithCheck(Make<ActivateServiceAgreementState>(kAktivering), fejl);
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorText(), QStringLiteral("Ukendt ejendom"));
            }},
        {54, "listGyldigeBCCAftaler", "[12121212]", Liste(kAftale),
            [](TStub &S) { EXPECT_EQ(Text(S.listGyldigeBCCAftaler(12121212)), "[" + kAftale + "]"); }},
        {55, "listGyldigeBCCAftalerMedType", "[12121212,11]", Liste(kOphoertAftale),
            [](TStub &S) {
                const BcAftaleCertifikatStateArray aftaler = S.listGyldigeBCCAftalerMedType(12121212, 11);
                ASSERT_EQ(aftaler.size(), 1);
                // The date is 20251231 for this agreement and 0 in kAftale, so it shows which of
                // the two was read.
                EXPECT_EQ(aftaler[0]->ophort(), 20251231);
            }},
        {56, "listGyldigeBCCAftalerMedTyper", "[12121212,[9,11]]", Liste(kAftale + "," + kOphoertAftale),
            [](TStub &S) {
                // The types go as a plain array of numbers, [9,11], and the agreements come back
                // in the order of the answer. With no types, the next case sends [] and gets an
                // empty list.
                EXPECT_EQ(Text(S.listGyldigeBCCAftalerMedTyper(12121212, {9, 11})),
                    "[" + kAftale + "," + kOphoertAftale + "]");
            }},
        {56, "listGyldigeBCCAftalerMedTyper", "[12121212,[]]", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listGyldigeBCCAftalerMedTyper(12121212, {}).isEmpty()); }},
        {57, "listKredsCvrNrGyldigeBCCAftaler", "[4,12121212,9]", Liste(kAftale),
            [](TStub &S) { EXPECT_EQ(S.listKredsCvrNrGyldigeBCCAftaler(4, 12121212, 9).size(), 1); }},
        // Two equal receipts are two; a return code of digits stays text.
        {58, "listBCKvitteringsOplysninger", R"(["C-9"])", Liste(kBcKvittering + "," + kBcKvittering),
            [](TStub &S) {
                const BcKvitteringStateArray kvitteringer = S.listBCKvitteringsOplysninger(QStringLiteral("C-9"));
                ASSERT_EQ(kvitteringer.size(), 2);
                EXPECT_EQ(Text(kvitteringer[1]), kBcKvittering);
                EXPECT_EQ(kvitteringer[0]->returkode(), QStringLiteral("0042"));
            }},
        {59, "hentFakturaNotificeringer", "[5001,12345678]",
            R"({"returnValue":{"antalError":1,"antalWarning":2,"antalInfo":3}})",
            [](TStub &S) {
                const EfakturaNotificeringerState antal = S.hentFakturaNotificeringer(5001, 12345678);
                EXPECT_EQ(antal->antalInfo(), 3);
                // The count is absent from the answer and reads as 0; the three that were sent are
                // read as usual.
                EXPECT_EQ(antal->antalRykkere(), 0);
            }},
        {60, "getServiceProviderAftaleNr", "[9]", R"({"returnValue":4711})",
            [](TStub &S) { EXPECT_EQ(S.getServiceProviderAftaleNr(9), QStringLiteral("4711")); }},
        {60, "getServiceProviderAftaleNr", "[9]", "{}",
            [](TStub &S) { EXPECT_TRUE(S.getServiceProviderAftaleNr(9).isEmpty()); }},
        {61, "opdaterBetalingsDato", R"([["E-1001"],20261220])", "{}",
            [](TStub &S) { S.opdaterBetalingsDato({QStringLiteral("E-1001")}, 20261220); }},
        // A holiday's date is the server's 64-bit number, kept whole.
        {62, "getBankHolidays", "[2026]",
            Liste(R"({"date":20261224,"name":"Juleaften"},{"date":1798675200000,"name":"Nytårsdag"})"),
            [](TStub &S) {
                const HolidayArray dage = S.getBankHolidays(2026);
                ASSERT_EQ(dage.size(), 2);
                // One list holds both a date of eight digits and a number of thirteen. The stub
                // hands over either as it came and does not convert, so telling the two forms
                // apart is left to the caller.
                EXPECT_EQ(dage[0]->date(), 20261224);
                EXPECT_EQ(dage[1]->date(), 1798675200000);
                EXPECT_EQ(dage[1]->name(), QStringLiteral("Nytårsdag"));
            }},
        // The change date is keyed "ajourDato" here: the lower-case key of the document records reads as none.
        {63, "listVimmoEventLog", R"(["E-1001"])", Liste(kVimmo + R"(,{"id":"V-2","ajourdato":20261201})"),
            [](TStub &S) {
                const VimmoEventLogStateArray log = S.listVimmoEventLog(QStringLiteral("E-1001"));
                ASSERT_EQ(log.size(), 2);
                EXPECT_EQ(Text(log[0]), kVimmo);
                EXPECT_EQ(log[1]->ajourDato(), 0);
            }},
    };
}

// Binds the shared fixture to this stub and adds nothing of its own. FStub, FExchange, FReports,
// Answer, LogText, Run and RunFailures, used in the tests below, come from the base class.
class EfakturaStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(EfakturaStubTest, EveryOperation)
{
    // The checks on results sit in the rows' lambdas; the expected slot, name and arguments are
    // data in the rows. An operation is therefore added as a row in Cases, not as a new test.
    Run(Cases());
}

// Guards the table against falling behind the interface. The slots are numbered from 0, so 64
// operations mean slots 0 to 63; a new operation changes the count here and needs a row with its
// slot in Cases.
TEST(EfakturaStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(EFakturaFacade::WireInterface.Name, "dk.kov.q27.efaktura.EFakturaFacade");
    EXPECT_EQ(EFakturaFacade::WireInterface.OperationCount, 64u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

TEST_F(EfakturaStubTest, MalformedAnswersFailAndAreReported)
{
    // Two calls shared by several rows, this one for reading a list and the next for reading a
    // single record. The search record is left empty, as only the answer matters. The type of the
    // exception is not checked here; the test after this one looks at type and message.
    const auto liste
        = [](TStub &S) { EXPECT_ANY_THROW(S.listFejledeEfakturaer(std::make_shared<TEFakturaFejlSoegeParamState>())); };
    const auto en = [](TStub &S) { EXPECT_ANY_THROW(S.listFejletEfaktura(QStringLiteral("F-1001"))); };
    // A missing answer value is a failure for a list, while the golden cases show that a single
    // record, a text, a number or a flag then reads as empty, 0 or false. A value that is there
    // but null, or of the wrong kind, fails in these rows whether it is the whole answer or one
    // member.
    const std::vector<TRead> cases = {
        {"no list", "{}", liste},
        {"a list of one element", R"({"returnValue":[[]]})", liste},
        {"an item that is no object", R"({"returnValue":[0,[7]]})", liste},
        {"a null code", R"({"returnValue":[0,[)" + Replaced(kFejl, R"("fejlkode":4001)", R"("fejlkode":null)") + "]]}",
            liste},
        {"a date as text",
            R"({"returnValue":[0,[)" + Replaced(kFejl, R"("ajourDato":20260302)", R"("ajourDato":"2. marts")") + "]]}",
            liste},
        {"an invoice that is null", R"({"returnValue":null})", en},
        {"no agreements", "{}",
            [](TStub &S) {
                // An answer without a value must not pass for a search without hits: that is sent
                // as [0,[]], which slot 56 reads as an empty list.
                EXPECT_ANY_THROW(S.listGyldigeBCCAftalerMedTyper(12121212, {9, 11}));
            }},
        {"a null default account", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_ANY_THROW(S.hentDefaultBankOpl(12345678901, 9)); }},
        {"a null reminder amount", Liste(Replaced(kRykker, R"("betalesBelob":250.25)", R"("betalesBelob":null)")),
            [](TStub &S) { EXPECT_ANY_THROW(S.listRykkere(Make<EFakturaSoegeParamState>(kEFakturaSoeg))); }},
        {"a save's count as null", R"({"returnValue":null,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The out parameter is in order, so the null count alone must fail the call. A
                // count that is absent would read as 0 instead, as in slot 51.
                EXPECT_ANY_THROW(S.saveBankOplListeWithCheck(12345678901, {}, fejl));
            }},
        {"a booking without its texts", Ud("[0,[]]"),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                generel::Strings bogfoerte;
                // The operation has two out parameters and the answer one. The error list can be
                // read, but the missing texts must fail the call rather than read as empty.
                EXPECT_ANY_THROW(S.bogforEFakturaer(5001, {}, fejl, bogfoerte));
            }},
        {"accounts that are no array", Vaerdi(R"({"id":"KB-1","kontoArray":{}})"),
            [](TStub &S) { EXPECT_ANY_THROW(S.updateKredsBankopl(Make<KredsBankOplState>(kKredsBankOpl))); }},
        {"an invoice that is an array", R"({"returnValue":[]})", en},
    };
    RunFailures(cases);
}

// A read that fails names the operation and the member in its message, and the caller's out parameters and
// result stay as they were.
TEST_F(EfakturaStubTest, AFailedReadNamesOperationAndMemberAndChangesNoOutParameter)
{
    // One failing answer and what its message must tell. Operation does two jobs: it picks the
    // call in the loop below, and it must open the message.
    struct TFailure
    {
        const char *Name;
        std::string Answer;
        const char *Operation;
        // Name that must occur in the message: the key of the member that could not be read, or
        // the out parameter's own name when it is missing or null as a whole, as with "fejl" and
        // "bankOpl".
        const char *Member;
    };
    // The first row makes sysNr null in the second account, two levels down, and the message must
    // still name that member. 256 is the first value that does not fit in a byte. In the last two
    // rows the leading out parameters can be read, and the failure comes later in the list.
    const std::vector<TFailure> cases = {
        {"a null account member",
            Liste(Replaced(kKredsBankOpl, R"("sysNr":5001,"kontoudtogKontogrund":6010,"kontoudtogKontospec":5)",
                R"("sysNr":null,"kontoudtogKontogrund":6010,"kontoudtogKontospec":5)")),
            "listKredsBankOpl", "sysNr"},
        {"a null agreement reference",
            Vaerdi(Replaced(kBankOpl, R"("bcaftalecertifikatID":"C-9")", R"("bcaftalecertifikatID":null)")),
            "hentDefaultBankOpl", "bcaftalecertifikatID"},
        {"an error without its kind", Ud("[0,[" + Replaced(kServerFejl, R"(,"errorOfType":{"value":0})", "") + "]]"),
            "activateServiceAgreementWithCheck", "errorOfType"},
        {"a kind above a byte", Ud("[0,[" + Replaced(kServerFejl, R"({"value":0})", R"({"value":256})") + "]]"),
            "activateServiceAgreementWithCheck", "errorOfType"},
        {"three of four out parameters", Ud(R"([0,["E-1"]],[0,[]],)" + kBankOpl), "validerBetalinger", "fejl"},
        {"a null record at [2]", Ud(R"([0,["E-1"]],[0,[]],null,[0,[]])"), "validerBetalinger", "bankOpl"},
    };
    for (const TFailure &c : cases) {
        // Adds the row's name to the message of a failed check, which would otherwise not say
        // which row it came from.
        SCOPED_TRACE(c.Name);
        Answer(c.Answer);
        // The caller's variables start with content that the answers do not hold, so a partly
        // written out parameter would show after the failure. They are made anew for each row.
        generel::Strings godkendte = {QStringLiteral("før")};
        BankOplState bankOpl = Make<BankOplState>(kBankOpl);
        generel::InvalidStateStates fejl = {std::make_shared<generel::TInvalidStateState>()};
        try {
            // The operation is a char pointer, so it is compared as a string_view; == on two
            // pointers would compare addresses, not text.
            if (std::string_view(c.Operation) == "listKredsBankOpl") {
                FStub.listKredsBankOpl(Make<BankOplSoegeParamState>(kBankOplSoeg));
            } else if (std::string_view(c.Operation) == "hentDefaultBankOpl") {
                // The result is assigned when the call returns. As it throws, the assignment does
                // not take place and bankOpl keeps its old record.
                bankOpl = FStub.hentDefaultBankOpl(12345678901, 9);
            } else if (std::string_view(c.Operation) == "activateServiceAgreementWithCheck") {
                FStub.activateServiceAgreementWithCheck(Make<ActivateServiceAgreementState>(kAktivering), fejl);
            } else {
                // Rows for validerBetalinger end here, as would a row for an operation without a
                // branch of its own, so a new operation in the table needs one above. afviste is
                // needed for the call but is not checked afterwards.
                generel::Strings afviste;
                FStub.validerBetalinger(5001, 6, QStringLiteral("B-1"), {}, godkendte, afviste, bankOpl, fejl);
            }
            // Reached when the call did not throw. It marks the test as failed but does not stop
            // it, so the checks on the caller's variables still run for this row.
            ADD_FAILURE() << "no failure";
        } catch (const EWireError &e) {
            const std::string message = e.Message().toStdString();
            // rfind with position 0 tries the start of the text and nothing else, so the message
            // must begin with interface and operation. The space at the end keeps a longer name
            // from passing: "listBankOpl " does not match a message about
            // listBankOplWithSoegeParam.
            EXPECT_EQ(message.rfind("EFakturaFacade." + std::string(c.Operation) + " ", 0), 0u) << message;
            EXPECT_NE(message.find(c.Member), std::string::npos) << message;
        }
        // This is the check that values are handed over after the whole answer has been read. In
        // both validerBetalinger rows the first list, ["E-1"], is readable, so a stub that filled
        // the parameters one at a time would have replaced "før" before it came to the failure.
        EXPECT_EQ(godkendte, QStringList({QStringLiteral("før")}));
        EXPECT_EQ(Text(bankOpl), kBankOpl);
        // Ends the whole test, with the rows still to come, if the list was changed; otherwise the
        // next line could read past its end.
        ASSERT_EQ(fejl.size(), 1);
        // The error put in beforehand has code 0, the one in the answers 1005001, so 0 shows that
        // it is still the caller's own.
        EXPECT_EQ(fejl[0]->errorCode(), 0);
    }
}

// The activation code is the user's: the log shows it blank, the failure report not at all, and the server
// gets it as typed.
TEST_F(EfakturaStubTest, TheActivationCodeShowsBlankInTheLogAndTheReport)
{
    // The text expected in the log: the whole record with the code emptied. The key stays, so the
    // log shows that a code was part of the request without showing its value.
    const std::string blank = Replaced(kAktivering, R"("aktivieringsKode":"2468")", R"("aktivieringsKode":"")");
    generel::InvalidStateStates fejl;
    // An answer that can be read, so the first call succeeds and writes the log without a failure
    // report.
    Answer(Ud("[0,[]]"));
    FStub.activateServiceAgreementWithCheck(Make<ActivateServiceAgreementState>(kAktivering), fejl);
    ASSERT_EQ(FExchange.Requests.size(), 1u);
    // The masking must work on a copy for the log. If it changed the record or the request, the
    // server would get an empty code, and the log check alone would not show it.
    EXPECT_NE(FExchange.Requests[0].find(R"("aktivieringsKode":"2468")"), std::string::npos);
    EXPECT_TRUE(LogText().contains(QString::fromStdString(blank)));

    // An answer without the out parameter makes the same call fail, which is what brings about a
    // report.
    Answer("{}");
    EXPECT_ANY_THROW(FStub.activateServiceAgreementWithCheck(Make<ActivateServiceAgreementState>(kAktivering), fejl));
    // Exactly one report: the call that succeeded has made none, and FReports[0] below belongs to
    // the failure.
    ASSERT_EQ(FReports.size(), 1u);
    // Checked after both calls, so it covers the log lines of the successful call as well as those
    // of the failed one.
    EXPECT_FALSE(LogText().contains(QLatin1String("2468")));
    EXPECT_FALSE(FReports[0].contains(QLatin1String("2468")));
}

} // namespace EfakturaStubTest
