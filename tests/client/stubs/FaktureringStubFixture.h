/*
 * Builds requests and answers as JSON text, so a test can compare exact strings with what the stub
 * sends and reads. Record constants go into Items as the content of a list, Outs sets such lists
 * side by side by position, and Changed derives variants by parsing a record, altering one member
 * and writing it out again. The constants are inline and stand ahead of those of a file that
 * includes this header, so they are already initialised when that file derives its own at startup.
 * ExpectFailure covers the reads that must fail, comparing the whole message.
 */
#pragma once

// What the golden tests of the invoicing stub share: the fixture, the answer forms of out parameters,
// records with one member changed, the check of a failed read, the records of the invoicing structures,
// and the table of the form slots (17-29), which the coverage check of every slot reads beside the others.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"

namespace faktureringstub {

using TStub = fakturering::TFaktureringFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Adds nothing to its base. A test file can alias it under a name of its own, and TEST_F takes the
// suite name from that alias, so each alias gives a separate suite on the same fixture.
class TFaktureringStubTest : public stubtest::TStubTest<TStub>
{ };

// Stands in a request at the place of an out parameter. What the caller's variable holds is not
// sent: slot 25 starts with a refusal in its list and still sends this. The handshake of slot 29
// goes both ways and carries its record inside "value" instead.
inline const std::string kVN = R"({"value":null})";

// A sequence in the answer form: its items at [1].
inline std::string Items(const std::string &Items)
{
    // The caller joins several items with commas beforehand; nothing is escaped or checked here.
    // An empty text gives [0,[]], a list without items, which is not the same as null.
    return "[0,[" + Items + "]]";
}

// An answer with out parameters and maybe a result.
inline std::string Outs(const std::vector<std::string> &Values, const std::string &Result = {})
{
    // Outs({Items("")}, "7") gives {"returnValue":7,"returnOutparameters":[[0,[]]]}. The order of
    // Values must be that of the operation's out parameters, since nothing in the answer names
    // them.
    std::string outs;
    // The comma depends on the text gathered so far, so each value must be a non-empty JSON text;
    // a null out parameter is passed as "null".
    for (const std::string &value : Values)
        outs += (outs.empty() ? "" : ",") + value;
    // An empty Result leaves the returnValue member out, as for an operation that returns nothing;
    // a result that is null has to be given as the text "null".
    return "{" + (Result.empty() ? std::string() : R"("returnValue":)" + Result + ",") + R"("returnOutparameters":[)"
        + outs + "]}";
}

// A record's text with the member Key set to Value, or left out when Value is empty.
inline std::string Changed(const std::string &Json, const char *Key, const std::string &Value = {})
{
    // Works on a parsed copy, so the shared record stays as it is and calls can be nested to
    // change several members. Text that is not valid JSON throws, and for a constant at namespace
    // scope that happens before any test runs.
    boost::json::value record = boost::json::parse(Json);
    // Value is JSON text, so a string brings its own quotes: 6 sets a number, "B2" in quotes a
    // string, and a pair of quotes alone sets an empty string rather than removing the member.
    // Assigning to an existing key keeps its place and a new key goes last, but erase moves the
    // last member into the gap, so a record with a member left out no longer has the wire order.
    if (Value.empty())
        record.as_object().erase(Key);
    else
        record.as_object()[Key] = boost::json::parse(Value);
    // Variants such as kBlanket2 are compared as text with what the stub read, so spacing, member
    // order and number form all count.
    return Wire::CompactText(record);
}

// A failed read names the operation and the place of the value.
template<class TCall>
void ExpectFailure(TCall Call, const std::string &Message)
{
    // Only EWireError is caught; another exception leaves the function and fails the test there.
    // After a caught failure the caller goes on, and can check that its variables kept their
    // values.
    try {
        Call();
        // Not fatal, so the checks that follow the call still run.
        ADD_FAILURE() << "no failure";
    } catch (const EWireError &e) {
        // Message holds operation, place and reason, such as "saveBlanketLinie
        // returnValue.kodeAflusning: The character is empty"; the facade's name is put in front
        // and the whole text must match.
        EXPECT_EQ(e.Message().toStdString(), "FaktureringFacade." + Message);
    }
}

// The records, in the members' wire order: member m holds 100 + m (a 64-bit one 5000000100 + m, beyond 32
// bits; a fraction m.25), a flag true at odd m, 8-bit text "sø" + m, wide text "wΩ" + m (outside the code
// page, so that wide text read as 8-bit shows) and a letter; the id is 8-bit "idø1".
inline const std::string kBlanket
    = R"({"id":"idø1","fakturaNr":102,"fakturaDato":103,"betalesSenestDato":104,"fraDato":105,"tilDato":106,)"
      R"("ordreNr":"wΩ7","kodeSted":108,"kundeNr":5000000109,"kontoGrund":110,"kontoSpec":111,"navn":"wΩ12",)"
      R"("titel":"wΩ13","adresse":"wΩ14","adresse2":"wΩ15","postNummer":"wΩ16","byNavn":"wΩ17","land":"wΩ18",)"
      R"("telefonNummer1":"wΩ19","telefonNummer2":"wΩ20","faxNummer":"wΩ21","emailAdresse1":"wΩ22",)"
      R"("webAdresse":"wΩ23","attention":"wΩ24","rabatProcent":25.25,"cvrNummer":126,"chrNummer":127,)"
      R"("momsnrUdenlandsk":"wΩ28","AnvendeFaktura":true,"eanNr":5000000130,"levAdrNavn":"wΩ31",)"
      R"("levAdrAdresse":"wΩ32","levAdrAdresse2":"wΩ33","levAdrPostnr":"wΩ34","levAdrBy":"wΩ35",)"
      R"("betMaadeType":136,"betmaadeSuppl":"wΩ37","betmaadeRegNr":138,"betmaadeKontoNr":"wΩ39",)"
      R"("betbetingNavn":"wΩ40","betbetingSuppl":"wΩ41","betbetingType":142,"betbetingDage":143,)"
      R"("betbetingRente":44.25,"ejendomNavn":"wΩ45","ejendomAdresse":"wΩ46","ejendomPostNummer":"wΩ47",)"
      R"("ejendomBy":"wΩ48","ejendomTelefon":"wΩ49","ejendomMobil":"wΩ50","ejendomEmail":"wΩ51",)"
      R"("ejendomWebadresse":"wΩ52","ejendomCVRNr":5000000153,"ejendomTitel":"wΩ54","ejendomAegtefTitel":"wΩ55",)"
      R"("ejendomAegteNavn":"wΩ56","ejendomSupAdr":"wΩ57","udskLayoutIdx":"wΩ58","udskLayoutNavn":"wΩ59",)"
      R"("blanketType":160,"betalt":true,"bogfoert":false,"sendt":true,"udskrevet":false,"status":"wΩ65",)"
      R"("ajourDato":166,"ajourIni":"wΩ67","ordreNummer":168,"ordreLaast":true,"ordreFakturaID":"sø70",)"
      R"("valutaBetegnelse":"wΩ71","valutakursIndtast":72.25,"momsfravalg":true,"dialogueUdskLayoutId":"wΩ74",)"
      R"("dialogueUdskLayoutNavn":"wΩ75","bilagsNr":176,"sendByMail":177,"sendByMailDato":178})";
// The blanketId ties a line to its form by the form's id, so variants that belong to kBlanket set
// it to "idø1". The single letter is kodeAflusning, member 15, which the failure cases empty or
// leave out.
inline const std::string kLinie
    = R"({"id":"idø1","loebeNr":5000000102,"leveringsDato":103,"vareNr":"wΩ4","vareBetegnelse":"wΩ5",)"
      R"("antal":6.25,"enhed":"wΩ7","antal2":8.25,"enhed2":"wΩ9","salgsPris":10.25,"rabatPct":11.25,)"
      R"("tillaegPct":12.25,"logNr":"wΩ13","kundeKonto":"wΩ14","kodeAflusning":"P","kodeAflusFejl":"wΩ16",)"
      R"("momsbeloeb":17.25,"momsForvalg":"wΩ18","momsKode":119,"momsSats":20.25,"bSalgsPrisIalt":21.25,)"
      R"("bRabatIalt":22.25,"bPrisIaltExclMoms":23.25,"bPrisIaltInclMoms":24.25,"blanketId":"sø25",)"
      R"("ajourDato":126,"ajourIni":"wΩ27","omrSalgspris":28.25,"omrSalgsprisIalt":29.25})";
// Here blanketType is wide text, as in kOrdre and kListeRaekke, while kBlanket, kStamdata and
// kListeSoeg hold it as a number; a value given to Changed must fit the record.
inline const std::string kKladde
    = R"({"id":"idø1","fakturaDato":102,"blanketType":"wΩ3","momsPligtigIalt":4.25,"ejMomsPligtigIalt":5.25,)"
      R"("rabatIalt":6.25,"momsIalt":7.25,"prisIaltIncloms":8.25,"ajourDato":109,"ajourIni":"wΩ10",)"
      R"("timestamp_Key":5000000111})";
// Slot 24 sends orders as a plain array, without the leading 0 that Items puts before a list in an
// answer.
inline const std::string kOrdre
    = R"({"id":"idø1","vaelg":false,"ordreDato":103,"blanketType":"wΩ4","momsPligtigIalt":5.25,)"
      R"("ejMomsPligtigIalt":6.25,"rabatIalt":7.25,"momsIalt":8.25,"prisIaltIncloms":9.25,"ajourDato":110,)"
      R"("ajourIni":"wΩ11","timestamp_Key":5000000112,"overfoertTilFaktura":true,"overfoertTilFakturaNr":114,)"
      R"("ordreLaast":true,"ordreNummer":116})";
// The numbers 102 to 107 only mark positions and are not answers to the posting questions; the
// cases of slot 29 start from a record with -1 in those six places.
inline const std::string kKontrol
    = R"({"id":"idø1","AccStartBogfoer":102,"AccFakturaDato":103,"AccSamleFaktura":104,)"
      R"("AccAflusKodeKundePostering":105,"AccOphaevTjek":106,"AccOphaevTjekOpgave":107,)"
      R"("aflusningsFejlFundet":false,"momsAfvigelseFejlFundet":true,"kontoCheckFejlFundet":false})";
// From member 5 on, 8-bit index and wide name alternate, "sø5" then "wΩ6" up to "sø19" and "wΩ20",
// so a pair read in the wrong order or with the wrong text type shows.
inline const std::string kStamdata
    = R"({"id":"idø1","summeringAfVarelinier":false,"webAdresse":"wΩ3","blanketType":104,)"
      R"("fakturaUdskLayoutIdx":"sø5","fakturaUdskLayoutNavn":"wΩ6","girokortUdskLayoutIdx":"sø7",)"
      R"("girokortUdskLayoutNavn":"wΩ8","tilbudUdskLayoutIdx":"sø9","tilbudUdskLayoutNavn":"wΩ10",)"
      R"("kontoudtogUdskLayoutIdx":"sø11","kontoudtogUdskLayoutNavn":"wΩ12","varelisteUdskLayoutIdx":"sø13",)"
      R"("varelisteUdskLayoutNavn":"wΩ14","kundelisteUdskLayoutIdx":"sø15","kundelisteUdskLayoutNavn":"wΩ16",)"
      R"("debitorlisteUdskLayoutIdx":"sø17","debitorlisteUdskLayoutNavn":"wΩ18","ordreUdskLayoutIdx":"sø19",)"
      R"("ordreUdskLayoutNavn":"wΩ20"})";
// The offset is a 64-bit number here and in kOpfSoeg, but wide text in kVareSoeg.
inline const std::string kListeSoeg
    = R"({"id":"idø1","sysNr":102,"fakturaNr":103,"kundeNr":5000000104,"navn":"wΩ5","fraDato":106,"tilDato":107,)"
      R"("blanketType":108,"forsendelse":109,"status":110,"opfriskBetalt":true,"offset":5000000112,"fremad":true,)"
      R"("antal":114})";
// Members 15 to 20 are six flags in a row with alternating values, so two swapped neighbours show;
// flags two places apart, such as betalt and sendt, are both true and would not.
inline const std::string kListeRaekke
    = R"({"id":"idø1","timestamp_Key":5000000102,"blanketType":"wΩ3","kundeNr":5000000104,"kundeNavn":"wΩ5",)"
      R"("kundeEmailAdresse1":"wΩ6","fakturaNr":107,"ordreNummer":108,"kontoGrund":109,"kontoSpec":110,)"
      R"("fakturaDato":111,"betalesSenestDato":112,"prisIaltIncloms":13.25,"restSaldo":14.25,"betalt":true,)"
      R"("udskrevet":false,"sendt":true,"sendByMail":false,"eFaktura":true,"bogfoert":false,"ajourDato":121,)"
      R"("ajourIni":"wΩ22","bilagsnr":123})";
// Has no id, so the numbering starts at kundeNr with 5000000101.
inline const std::string kKundeBetal
    = R"({"kundeNr":5000000101,"kundeNavn":"wΩ2","adresse":"wΩ3","adresse2":"wΩ4","postNummer":"wΩ5",)"
      R"("byNavn":"wΩ6","land":"wΩ7","telefonNummer1":"wΩ8","telefonNummer2":"wΩ9","emailAdresse1":"wΩ10",)"
      R"("webAdresse":"wΩ11","attention":"wΩ12","cvrNummer":113,"eanNr":5000000114,"notat":"wΩ15",)"
      R"("levAdr1Navn":"wΩ16","levAdr1Adresse":"wΩ17","levAdr1Adresse2":"wΩ18","levAdr1Postnr":"wΩ19",)"
      R"("levAdr1By":"wΩ20","levAdr2Navn":"wΩ21","levAdr2Adresse":"wΩ22","levAdr2Adresse2":"wΩ23",)"
      R"("levAdr2Postnr":"wΩ24","levAdr2By":"wΩ25","betalbetingNavn":"wΩ26","bType":127,"betalingsdage":128})";
inline const std::string kVareSoeg
    = R"({"id":"idø1","sysNr":102,"vareNr":"wΩ3","vareNrSpecifik":"wΩ4","vareBetegnelse":"wΩ5","salgsPris":6.25,)"
      R"("kontoGrundFra":107,"kontoSpecFra":108,"kontoGrundTil":109,"kontoSpecTil":110,"offset":"wΩ11",)"
      R"("fremad":false,"antal":113})";
// A fraction of .25 is exact in binary, so 12.25 and 13.25 come back without rounding.
inline const std::string kOpfSoeg
    = R"({"id":"idø1","sysNr":102,"kundeId":"sø3","periodeFra":104,"periodeTil":105,"kontoGrundFra":106,)"
      R"("kontoSpecFra":107,"kontoGrundTil":108,"kontoSpecTil":109,"kundeNr":5000000110,"navn":"wΩ11",)"
      R"("saldoFra":12.25,"saldoTil":13.25,"offset":5000000114,"fremad":true,"antal":116,"opfriskBetalt":true})";
inline const std::string kOpf
    = R"({"id":"idø1","kundeNr":5000000102,"kontoGrund":103,"kontoSpec":104,"navn":"wΩ5","saldo":6.25,)"
      R"("primoSaldo":7.25,"saldoUnderEnMd":8.25,"saldoOverEnMd":9.25,"sidstAnvendt":110,"diverseKunde":true,)"
      R"("defaultKunde":false,"fejlKode":113,"fejlKonteringBelob":14.25,"fejlKonteringDato":115})";
inline const std::string kKundeListe
    = R"({"id":"idø1","kundeNr":5000000102,"kontoGrund":103,"kontoSpec":104,"navn":"wΩ5","adresse":"wΩ6",)"
      R"("postNummer":"wΩ7","byNavn":"wΩ8","notat":"wΩ9","diverseKunde":false,"defaultKunde":true})";
// The level niveau, member 11, departs from the numbering: it travels as an object with a "value",
// not as a bare number.
inline const std::string kBetal
    = R"({"id":"idø1","nr":102,"navn":"wΩ3","supplerendeTekst":"wΩ4","betalingsType":105,"betalingsDage":106,)"
      R"("rente":7.25,"aktiv":false,"ajourDato":109,"ajourIni":"wΩ10","niveau":{"value":1}})";
inline const std::string kIndbetal
    = R"({"id":"idø1","nr":102,"indbetalMaadeType":103,"supplerendeTekst":"wΩ4","regNr":105,"kontoNr":"wΩ6",)"
      R"("aktiv":true,"ajourDato":108,"ajourIni":"wΩ9"})";
// Both kontoGrund bounds come before both kontoSpec bounds, whereas kVareSoeg and kOpfSoeg go
// grund, spec, grund, spec. All four are plain numbers, so only the distinct values 114 to 117
// reveal a mix-up.
inline const std::string kBlanketSoeg
    = R"({"id":"idø1","sysNr":102,"kundeNr":5000000103,"blanketId":"sø4","sidstBogfoerte":105,)"
      R"("sidstOpdaterede":106,"medtagBlanketLinier":true,"offsetAjourDato":108,"offsetBogfoert":109,)"
      R"("fremad":false,"antal":111,"datoFra":112,"datoTil":113,"kontoGrundFra":114,"kontoGrundTil":115,)"
      R"("kontoSpecFra":116,"kontoSpecTil":117})";
// The flags ask for the payment ways alone, yet the answer in slot 17 holds a payment term, an
// empty list of ways and a place: the lists are read by position, whatever was asked for.
inline const std::string kComboParam
    = R"({"id":"idø1","sysNr":102,"kreds":103,"medtagBetalbeting":false,"medtagIndbetalMaade":true,)"
      R"("medtagSteder":false,"stederfraDato":107,"stederAktuelKreds":108,"stederListType":109})";

// A problem the server found with what was sent.
inline const std::string kAfvist = R"({"cName":"dk.kov.q27.fakturering.server.BlanketState","objectID":"B1",)"
                                   R"("propertyName":"kundeNr","errorCode":1628101,"errorText":"Angiv en kunde.",)"
                                   R"("errorTexts":[],"errorOfType":{"value":0}})";

// The golden cases of the form slots 17-29: the pick lists and the forms with their lines, saves, copies,
// renumbering, orders, surcharges, deletion, dispatch and posting.
std::vector<TCase> FormCases();

} // namespace faktureringstub
