// The report-generator stub against golden requests and answers: the four kinds of definition and content
// lines with all their keys, the list, save, delete and paging calls of each kind, the test run, and the
// answers a call cannot read, each failing with the operation and the member named and nothing handed out.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/reportandcalculate/dk_kov_q27_reportandcalculate_c.h"
#include "interfaces/runtime/WireCodec.h"

namespace ReportandcalculateStubTest {

using namespace reportandcalculate;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TReportGeneratorFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// ABadAnswerFailsNamingOperationAndMember derives answers from this text by replacing fragments
// such as [[1,5],[7,9]]. A value changed here has to be changed there too, and in the checks of
// gennemLoebInterval and fontFormat in Cases. linieType "010" and skriftStr "9" are texts, so the
// leading zero is kept.
const std::string kOutDef
    = R"({"id":"11","version":1,"bestillingsNr":600,"bestillingsNrTekst":"Årsrapport","afsnit":10,"delAfsnit":2,)"
      R"("delAfsnitTekst":"Resultatopgørelse","note":"3","alternativ":0,"alternativTekst":"","delNote":1,)"
      R"("delNoteTekst":"Drift","sekvens":40,"sekvensTekst":"Driftsresultat","hentFraBestNr":0,"hentFraAfsnit":0,)"
      R"("hentFraDelAfsnit":0,"dropFormel":0,"linieType":"010","fontFormat":"F","skriftStr":"9",)"
      R"("txtReference":false,"stregFoer":true,"stregEfter":false,"linieSkipFoer":1,"softSkipFoer":false,)"
      R"("linieSkipEfter":0,"softSkipEfter":true,"sideSkift":false,"skrivBetegnelse":true,"specifikation":false,)"
      R"("noteHenvisning":"3","gruppeNr":5,"tekstNr":12,"gruppeTxtSum":false,"udskriv":1,"gennemLoeb":2,)"
      R"("gennemLoebSum":true,"gennemLoebInterval":[[1,5],[7,9]],"kommentar":"ø","ajourIni":"DEMO",)"
      R"("ajourDato":20261229})";
// These lines have keys that the other kinds lack, such as tekstFelt, hentFraDelnote and skriv0,
// and so need a text of their own beside kContent. Later tests replace the fragments
// "feltValg":"A", "feltNavn":"Omsætning" and "felt":3 and depend on their exact spelling.
const std::string kOutContent
    = R"({"id":"21","feltValg":"A","felt":3,"formelLed":"+","loebeNr":1,"formelNummer":2,"kontoGrundFra":1000,)"
      R"("kontoSpecFra":0,"kontoGrundTil":1999,"kontoSpecTil":99,"kodeVirkPrivat":"V","kodePerson":"1",)"
      R"("feltNavn":"Omsætning","feltType":"B","fortegn":"+","vendFortegn":"N","konstant":1.5,"tekstFelt":"ø",)"
      R"("udenGennemLoeb":true,"hentFraDelnote":4,"hentFraSekvens":5,"hentFraFelt":6,"skriv0":"J","decimal":"0",)"
      R"("tusindTalsPunktum":"J"})";
// The empty "gennemLoebInterval":[] is the fragment that sumAnswer replaces with other lists.
const std::string kSumDef
    = R"({"id":"31","version":1,"bestillingsNr":600,"bestillingsNrTekst":"Årsrapport","sumNummer":7,"sekvens":2,)"
      R"("sekvensTekst":"Sum ø","hentFraBestNr":0,"dropFormel":0,"udskriv":1,"gennemLoeb":0,"gennemLoebSum":false,)"
      R"("gennemLoebInterval":[],"kommentar":"","ajourIni":"DEMO","ajourDato":20261229})";
// Sum output, log and sum log share the shape of their content lines.
const std::string kContent
    = R"({"id":"22","feltValg":"B","felt":3,"formelLed":"-","loebeNr":1,"formelNummer":2,"kontoGrundFra":1000,)"
      R"("kontoSpecFra":0,"kontoGrundTil":1999,"kontoSpecTil":99,"kodeVirkPrivat":"P","kodePerson":"2",)"
      R"("feltNavn":"Løn","feltType":"B","fortegn":"-","vendFortegn":"J","konstant":-2.25,"udenGennemLoeb":false,)"
      R"("hentFraSumNummer":7,"hentFraSekvens":8,"hentFraFelt":9})";
// One interval here, two in kOutDef and none in kSumDef, so the list and save calls meet all three
// lengths.
const std::string kLogDef
    = R"({"id":"41","version":2,"logNummer":7,"sekvens":0,"sekvensTekst":"Log ø","gyldigOmraade":"E",)"
      R"("dropFormel":0,"udskriv":0,"gennemLoeb":1,"gennemLoebSum":false,"gennemLoebInterval":[[3,4]],)"
      R"("kommentar":"","ajourIni":"","ajourDato":0})";
// Two changes make the fourth kind: the key logNummer becomes sumNummer, and the id 41 becomes 51.
const std::string kSumLogDef = Replaced(Replaced(kLogDef, "logNummer", "sumNummer"), R"("id":"41")", R"("id":"51")");
// No row of Cases sends or returns this value; the round trip below is its check.
const std::string kEventLog
    = R"({"id":"61","eventType":"DEPLOY","versionFra":1,"versionTil":2,"miljoeTil":"PROD","omraadeFra":"A",)"
      R"("omraadeTil":"Ø","bestillingsNrFra":500,"bestillingsNrTil":699,"afsnitFra":1,"afsnitTil":99,)"
      R"("delafsnitFra":0,"delafsnitTil":9,"natKoersel":2,"ajourIni":"DEMO","ajourDato":20261229,"ajourTid":101500})";

// The keys of a line that was only constructed: the character members as the character with code 0.
const std::string kEmptyLogDef
    = R"({"id":"","version":0,"logNummer":0,"sekvens":0,"sekvensTekst":"","gyldigOmraade":"","dropFormel":0,)"
      R"("udskriv":0,"gennemLoeb":0,"gennemLoebSum":false,"gennemLoebInterval":[],"kommentar":"","ajourIni":"",)"
      R"("ajourDato":0})";

// Eight keys, in the order the request must have them. listReportOutputData and its Next and Prev
// calls all take this parameter.
const std::string kOutParam
    = R"({"version":1,"bestillingsNr":600,"afsnit":10,"delAfsnit":2,"note":"3","alternativ":0,"delNote":1,"sekvens":40})";
const std::string kSumParam = R"({"version":1,"bestillingsNr":600,"sumNummer":7,"sekvens":2})";
const std::string kLogParam = R"({"version":2,"logNummer":7,"sekvens":0})";
// Differs from kLogParam in one key: sumNummer stands where the log has logNummer.
const std::string kSumLogParam = R"({"version":2,"sumNummer":7,"sekvens":0})";
// The keys are spelled delnoteStart and delnoteSlut here, but delNote in kOutParam. Requests are
// compared as text, so the two spellings must not be evened out.
const std::string kOutKfs
    = R"({"version":1,"bestillingsNr":600,"afsnit":10,"delAfsnit":2,"note":"","alternativ":0,"delnoteStart":1,)"
      R"("delnoteSlut":9,"sekvensStart":0,"sekvensSlut":99,"felt":3})";
const std::string kSumKfs
    = R"({"version":1,"bestillingsNr":600,"sumNummerStart":1,"sumNummerSlut":9,"sekvensStart":0,"sekvensSlut":99,"felt":3})";
// All numbers are 0, and the keys have to be sent all the same.
const std::string kLogKfs
    = R"({"version":0,"logNummerStart":0,"logNummerSlut":0,"sekvensStart":0,"sekvensSlut":0,"felt":0})";
// logNummer occurs twice in the text, in logNummerStart and logNummerSlut, and both have to become
// sumNummer for the request to match.
const std::string kSumLogKfs = Replaced(kLogKfs, "logNummer", "sumNummer");

// Stands in the request for both the contents and the errors of a list call, and for the errors of
// a save or delete call.
const std::string kVN = R"({"value":null})";
// A bare object; Items puts the list around it. SaveCase expects this very text when the errors
// are written out again, so the key order matters, and so does the kind being the number 3 and not
// "3".
const std::string kError
    = R"({"cName":"ReportOutputDefinitionState","objectID":"11","propertyName":"sekvens","errorCode":1901290,)"
      R"("errorText":"Findes ikke","errorTexts":["a","b"],"errorOfType":{"value":3}})";

std::string Items(const std::string &Json)
{
    // An empty text gives [0,[]], the list without elements. Several elements come in one text,
    // with the commas already between them.
    return "[0,[" + Json + "]]";
}

// An answer of a list, save or paging call: the contents, the errors and the definition.
std::string LineAnswer(const std::string &Contents, const std::string &Errors, const std::string &Definition)
{
    // The two lists are told apart by position alone: contents at index 0, errors at index 1. With
    // both empty the answer begins {"returnOutparameters":[[0,[]],[0,[]]],"returnValue": and
    // Definition follows as it is.
    return R"({"returnOutparameters":[)" + Items(Contents) + "," + Items(Errors) + R"(],"returnValue":)" + Definition
        + "}";
}

// An answer of a delete call: the errors and the result.
std::string DeleteAnswer(const std::string &Errors, const std::string &Result)
{
    // The errors are the single output here and stand at index 0. Result goes in unquoted, so
    // "true" and "3" become a JSON boolean and a JSON number, not texts.
    return R"({"returnOutparameters":[)" + Items(Errors) + R"(],"returnValue":)" + Result + "}";
}

TEST(ReportandcalculateStructures, KeysOrderAndTypesSurviveTheWire)
{
    // kContent goes through three types, which must give the same keys in the same order. The
    // print parameters have their texts in place, as no operation in Cases uses them.
    ExpectStructuresSurviveTheWire({
        {"ReportOutputDefinitionState", &Trip<ReportOutputDefinitionState>, kOutDef},
        {"ReportOutputContentState", &Trip<ReportOutputContentState>, kOutContent},
        {"ReportSumOutputDefinitionState", &Trip<ReportSumOutputDefinitionState>, kSumDef},
        {"ReportSumOutputContentState", &Trip<ReportSumOutputContentState>, kContent},
        {"ReportLogDefinitionState", &Trip<ReportLogDefinitionState>, kLogDef},
        {"ReportLogContentState", &Trip<ReportLogContentState>, kContent},
        {"ReportSumLogDefinitionState", &Trip<ReportSumLogDefinitionState>, kSumLogDef},
        {"ReportSumLogContentState", &Trip<ReportSumLogContentState>, kContent},
        {"ReportEventLogState", &Trip<ReportEventLogState>, kEventLog},
        {"ReportOutputPrintParamState", &Trip<ReportOutputPrintParamState>,
            R"({"version":1,"bestillingsNr":600,"afsnit":10,"delAfsnit":2})"},
        {"ReportSumOutputPrintParamState", &Trip<ReportSumOutputPrintParamState>,
            R"({"version":1,"bestillingsNr":600,"sumNummerStart":1,"sumNummerSlut":9})"},
        {"ReportLogPrintParamState", &Trip<ReportLogPrintParamState>,
            R"({"version":1,"logNummerStart":1,"logNummerSlut":9})"},
        {"ReportSumLogPrintParamState", &Trip<ReportSumLogPrintParamState>,
            R"({"version":1,"sumNummerStart":1,"sumNummerSlut":9})"},
    });
    // A constructed output line writes its characters as the character with code 0 and no interval.
    const std::string tom = Text(std::make_shared<TReportOutputContentState>());
    EXPECT_NE(tom.find(R"("feltValg":"\u0000")"), std::string::npos) << tom;
    // A floating-point member without a value is written as 0, with no decimal point.
    EXPECT_NE(tom.find(R"("konstant":0,"tekstFelt":"")"), std::string::npos) << tom;
    EXPECT_NE(
        Text(std::make_shared<TReportOutputDefinitionState>()).find(R"("gennemLoebInterval":[],)"), std::string::npos);
}

// The list and paging calls of one kind, by name: the same request but for "methodName".
template<class TParam, class TContents, class TDefinition>
using TLineCall = TDefinition (TStub::*)(const TParam &, TContents &, generel::InvalidStateStates &);

// The three types are deduced from the member pointer, so a row gives just the slot, the name, the
// call and its texts.
template<class TParam, class TContents, class TDefinition>
TCase ListCase(int Slot, const char *Name, TLineCall<TParam, TContents, TDefinition> Call, const std::string &Param,
    const std::string &Content, const std::string &Definition)
{
    // The request has the null wrapper twice although the call below passes filled lists: what
    // they hold must not be sent. The answer carries Content twice, to show that reading goes on
    // past the first element. The lambda captures by copy because it runs after this function has
    // returned, when the strings passed in may be gone.
    return {Slot, Name, "[" + Param + "," + kVN + "," + kVN + "]", LineAnswer(Content + "," + Content, "", Definition),
        [=](TStub &S) {
            // Both lists start with one constructed element, and the answer has to replace it.
            // Appending would give three contents and one error instead of two and none.
            // value_type is a shared pointer, and element_type is the class behind it.
            TContents contents{std::make_shared<typename TContents::value_type::element_type>()};
            generel::InvalidStateStates errors{std::make_shared<generel::TInvalidStateState>()};
            const TDefinition definition = (S.*Call)(Make<TParam>(Param), contents, errors);
            EXPECT_EQ(Text(contents), "[" + Content + "," + Content + "]");
            EXPECT_TRUE(errors.isEmpty());
            EXPECT_EQ(Text(definition), Definition);
        }};
}

template<class TDefinition, class TContents>
using TSaveCall = TDefinition (TStub::*)(const TDefinition &, TContents &, generel::InvalidStateStates &);

// The contents go as {"value": [...]} and come back as the answer has them, in place of those sent.
template<class TDefinition, class TContents>
TCase SaveCase(int Slot, const char *Name, TSaveCall<TDefinition, TContents> Call, const std::string &Definition,
    const std::string &Content)
{
    using TContent = typename TContents::value_type;
    // Two contents are sent, and one comes back with an error beside it, so the size alone tells
    // the list read from the list sent.
    return {Slot, Name, "[" + Definition + R"(,{"value":[)" + Content + "," + Content + "]}," + kVN + "]",
        LineAnswer(Content, kError, Definition), [=](TStub &S) {
            // Kept in a variable of its own, so that its identity can be compared after contents
            // has been replaced.
            const TContent sent = Make<TContent>(Content);
            TContents contents{sent, Make<TContent>(Content)};
            generel::InvalidStateStates errors;
            const TDefinition saved = (S.*Call)(Make<TDefinition>(Definition), contents, errors);
            ASSERT_EQ(contents.size(), 1);
            // Compares pointers, not values: both have the same text, and what counts is that the
            // element is a new object read from the answer.
            EXPECT_NE(contents[0], sent);
            EXPECT_EQ(Text(contents), "[" + Content + "]");
            // The error reaches the caller as data, and the definition is returned all the same.
            EXPECT_EQ(Text(errors), "[" + kError + "]");
            EXPECT_EQ(Text(saved), Definition);
        }};
}

template<class TParam>
using TOnParamCall = int (TStub::*)(const TParam &, bool, generel::InvalidStateStates &);

// The flag goes bare at the second place; the count comes back.
template<class TParam>
TCase OnParamCase(int Slot, const char *Name, TOnParamCall<TParam> Call, const std::string &Param, bool Flag)
{
    // For kLogKfs and true the request is the object, then true, then {"value":null}. The answer's
    // 3 is told apart from 0, which is what a missing result reads as.
    return {Slot, Name, "[" + Param + "," + (Flag ? "true" : "false") + "," + kVN + "]", DeleteAnswer("", "3"),
        [=](TStub &S) {
            generel::InvalidStateStates errors;
            EXPECT_EQ((S.*Call)(Make<TParam>(Param), Flag, errors), 3);
            EXPECT_TRUE(errors.isEmpty());
        }};
}

template<class TValue>
using TDeleteCall = bool (TStub::*)(const TValue &, generel::InvalidStateStates &);

// A line sent whole; the errors raise nothing, whatever the result.
template<class TValue>
TCase DeleteCase(int Slot, const char *Name, TDeleteCall<TValue> Call, const std::string &Value, bool Result)
{
    // Result decides both halves of the answer: true comes without errors, false comes with
    // kError. The expected size below follows the same choice, 0 or 1.
    return {Slot, Name, "[" + Value + "," + kVN + "]", DeleteAnswer(Result ? "" : kError, Result ? "true" : "false"),
        [=](TStub &S) {
            generel::InvalidStateStates errors;
            EXPECT_EQ((S.*Call)(Make<TValue>(Value), errors), Result);
            EXPECT_EQ(errors.size(), Result ? 0 : 1);
        }};
}

// Slots go in blocks of four, in the order output, sum output, log, sum log: list 0 to 3, save 4
// to 7, delete on a parameter 8 to 11, delete of a definition 12 to 15 and of a content 16 to 19,
// next 20 to 23. Slot 24 is the previous page of the output kind, and 25 is the test run. A row
// gives name and member pointer separately, and they have to mean the same operation.
std::vector<TCase> Cases()
{
    // The text a newly constructed parameter must give: the eight keys of kOutParam, with 0 for
    // the numbers and an empty note.
    const std::string zeroParam = R"({"version":0,"bestillingsNr":0,"afsnit":0,"delAfsnit":0,"note":"","alternativ":0,)"
                                  R"("delNote":0,"sekvens":0})";
    return {
        // Every member of the parameter, none left out for being empty.
        {0, "listReportOutputData", "[" + zeroParam + "," + kVN + "," + kVN + "]", LineAnswer("", "", kOutDef),
            [](TStub &S) {
                ReportOutputContentStateArray contents;
                generel::InvalidStateStates errors;
                const auto definition
                    = S.listReportOutputData(std::make_shared<TReportOutputParamState>(), contents, errors);
                EXPECT_TRUE(contents.isEmpty());
                // ASSERT, because the next lines dereference the definition.
                ASSERT_TRUE(definition);
                // The parentheses around the value keep its commas from being taken as separators
                // between macro arguments.
                EXPECT_EQ(definition->gennemLoebInterval(), (Intervals{{1, 5}, {7, 9}}));
                EXPECT_EQ(definition->fontFormat(), QLatin1Char('F'));
            }},
        ListCase(0, "listReportOutputData", &TStub::listReportOutputData, kOutParam, kOutContent, kOutDef),
        ListCase(1, "listReportSumOutputData", &TStub::listReportSumOutputData, kSumParam, kContent, kSumDef),
        ListCase(2, "listReportLogData", &TStub::listReportLogData, kLogParam, kContent, kLogDef),
        ListCase(3, "listReportSumLogData", &TStub::listReportSumLogData, kSumLogParam, kContent, kSumLogDef),
        {6, "saveReportLogData", "[" + kEmptyLogDef + R"(,{"value":[]},)" + kVN + "]", LineAnswer("", "", kEmptyLogDef),
            [](TStub &S) {
                // A save without contents sends {"value":[]}, an empty list, which is not the null
                // wrapper that marks an output.
                ReportLogContentStateArray contents;
                generel::InvalidStateStates errors;
                EXPECT_EQ(Text(S.saveReportLogData(std::make_shared<TReportLogDefinitionState>(), contents, errors)),
                    kEmptyLogDef);
            }},
        SaveCase(4, "saveReportOutputData", &TStub::saveReportOutputData, kOutDef, kOutContent),
        SaveCase(5, "saveReportSumOutputData", &TStub::saveReportSumOutputData, kSumDef, kContent),
        SaveCase(6, "saveReportLogData", &TStub::saveReportLogData, kLogDef, kContent),
        SaveCase(7, "saveReportSumLogData", &TStub::saveReportSumLogData, kSumLogDef, kContent),
        OnParamCase(8, "deleteReportOutputDataOnParam", &TStub::deleteReportOutputDataOnParam, kOutKfs, true),
        OnParamCase(9, "deleteReportSumOutputDataOnParam", &TStub::deleteReportSumOutputDataOnParam, kSumKfs, false),
        OnParamCase(10, "deleteReportLogDataOnParam", &TStub::deleteReportLogDataOnParam, kLogKfs, false),
        OnParamCase(10, "deleteReportLogDataOnParam", &TStub::deleteReportLogDataOnParam, kLogKfs, true),
        OnParamCase(11, "deleteReportSumLogDataOnParam", &TStub::deleteReportSumLogDataOnParam, kSumLogKfs, false),
        DeleteCase(12, "deleteReportOutputData", &TStub::deleteReportOutputData, kOutDef, true),
        DeleteCase(13, "deleteReportSumOutputData", &TStub::deleteReportSumOutputData, kSumDef, false),
        DeleteCase(14, "deleteReportLogData", &TStub::deleteReportLogData, kEmptyLogDef, true),
        DeleteCase(15, "deleteReportSumLogData", &TStub::deleteReportSumLogData, kSumLogDef, false),
        DeleteCase(16, "deleteReportOutputContent", &TStub::deleteReportOutputContent, kOutContent, true),
        DeleteCase(17, "deleteReportSumOutputContent", &TStub::deleteReportSumOutputContent, kContent, false),
        DeleteCase(18, "deleteReportLogContent", &TStub::deleteReportLogContent, kContent, true),
        DeleteCase(19, "deleteReportSumLogContent", &TStub::deleteReportSumLogContent, kContent, false),
        ListCase(20, "listReportOutputDataNext", &TStub::listReportOutputDataNext, kOutParam, kOutContent, kOutDef),
        ListCase(21, "listReportSumOutputDataNext", &TStub::listReportSumOutputDataNext, kSumParam, kContent, kSumDef),
        ListCase(22, "listReportLogDataNext", &TStub::listReportLogDataNext, kLogParam, kContent, kLogDef),
        ListCase(23, "listReportSumLogDataNext", &TStub::listReportSumLogDataNext, kSumLogParam, kContent, kSumLogDef),
        ListCase(24, "listReportOutputDataPrev", &TStub::listReportOutputDataPrev, kOutParam, kOutContent, kOutDef),
        // The request text goes unread; whatever value the answer holds is not read.
        {25, "generateReportInTest", R"([5001,"001;Bestilling;20170101;ø"])", R"({"returnValue":"x"})",
            [](TStub &S) { S.generateReportInTest(5001, QString::fromUtf8("001;Bestilling;20170101;ø")); }},
    };
}

// The base provides FStub, the exchange FExchange with its canned Answers, and FReports;
// WhatTheAnswersGive uses them directly.
class ReportandcalculateStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(ReportandcalculateStubTest, EveryOperation)
{
    Run(Cases());
}

// The suite is named ReportandcalculateStub without the ending Test, as googletest does not accept
// TEST and TEST_F in one suite.
TEST(ReportandcalculateStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(ReportGeneratorFacade::WireInterface.Name, "dk.kov.q27.reportandcalculate.ReportGeneratorFacade");
    // Six blocks of four and the slots 24 and 25: 6 * 4 + 2 = 26.
    EXPECT_EQ(ReportGeneratorFacade::WireInterface.OperationCount, 26u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

// A list call of the sum output, whose definition has no characters; never null.
ReportSumOutputDefinitionState ReadSumOutput(TStub &S, generel::InvalidStateStates &Errors)
{
    // Filled by the call and then dropped; the callers look at the definition and the errors.
    ReportSumOutputContentStateArray contents;
    const auto definition = S.listReportSumOutputData(Make<ReportSumOutputParamState>(kSumParam), contents, Errors);
    // EXPECT and not ASSERT: ASSERT returns without a value and does not compile in a function
    // that has a result.
    EXPECT_TRUE(definition);
    // A null result has been recorded as a failure by now. The empty definition lets callers
    // dereference what they get without a check of their own.
    return definition ? definition : std::make_shared<TReportSumOutputDefinitionState>();
}

TEST_F(ReportandcalculateStubTest, WhatTheAnswersGive)
{
    // Makes the call for a row. The inner lambda copies Json and Expected, as both arguments are
    // temporaries that are gone before the row runs. Json is there for the failure message.
    const auto intervals = [](const std::string &Json, const Intervals &Expected) {
        return [=](TStub &S) {
            generel::InvalidStateStates errors;
            EXPECT_EQ(ReadSumOutput(S, errors)->gennemLoebInterval(), Expected) << Json;
        };
    };
    // Puts Intervaller in place of the empty list in kSumDef: "[[3,4,5]]" gives
    // "gennemLoebInterval":[[3,4,5]], from which the pair 3 and 4 is expected.
    const auto sumAnswer = [](const std::string &Intervaller) {
        return LineAnswer(
            "", "", Replaced(kSumDef, R"("gennemLoebInterval":[])", R"("gennemLoebInterval":)" + Intervaller));
    };
    // Shared by the two rows that send the kind as 3 and as "3"; both must be read as 3.
    const auto errorOfType = [](TStub &S) {
        generel::InvalidStateStates errors;
        ReadSumOutput(S, errors);
        // ASSERT leaves this lambda alone, so the loop below goes on with the next row.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(int(errors[0]->errorOfType()), 3);
        EXPECT_EQ(errors[0]->additionalText(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    };
    const std::vector<TRead> cases = {
        {"one interval", sumAnswer("[[3,4]]"), intervals("[[3,4]]", {{3, 4}})},
        {"a third end ignored", sumAnswer("[[3,4,5]]"), intervals("[[3,4,5]]", {{3, 4}})},
        {"no interval", sumAnswer("[]"), intervals("[]", {})},
        {"the first character of a longer text",
            LineAnswer(Replaced(kOutContent, R"("feltValg":"A")", R"("feltValg":"AB")"), "", kOutDef),
            [](TStub &S) {
                ReportOutputContentStateArray contents;
                generel::InvalidStateStates errors;
                S.listReportOutputData(Make<ReportOutputParamState>(kOutParam), contents, errors);
                ASSERT_EQ(contents.size(), 1);
                EXPECT_EQ(contents[0]->feltValg(), QLatin1Char('A'));
            }},
        {"the kind as a number", LineAnswer("", kError, kSumDef), errorOfType},
        {"the kind as a numeric text", LineAnswer("", Replaced(kError, R"({"value":3})", R"({"value":"3"})"), kSumDef),
            errorOfType},
        // Without characters a missing definition reads as an empty one.
        {"no definition of the sum output", R"({"returnOutparameters":[[0,[]],[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates errors;
                // Compared as text, since the definition read and the constructed one are
                // different objects. The same answer fails listReportOutputData, whose definition
                // has characters.
                EXPECT_EQ(Text(ReadSumOutput(S, errors)), Text(std::make_shared<TReportSumOutputDefinitionState>()));
            }},
        {"no result of a delete", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates errors;
                // Without returnValue the boolean reads as false, and the count below as 0.
                EXPECT_FALSE(S.deleteReportLogData(Make<ReportLogDefinitionState>(kLogDef), errors));
                EXPECT_EQ(S.deleteReportLogDataOnParam(Make<ReportLogKfsParamState>(kLogKfs), false, errors), 0);
            }},
    };
    FExchange.Answers.clear();
    for (const TRead &c : cases) {
        SCOPED_TRACE(c.Name);
        // The last row makes two calls, so an answer is laid out twice. Assigning the list anew
        // for each row keeps an answer left over from a row with one call from reaching the next.
        FExchange.Answers = {c.Answer, c.Answer};
        c.Call(FStub);
    }
    // Odd as some of these answers are, they count as readable, so nothing may have been reported.
    EXPECT_TRUE(FReports.empty());
}

// The output list call on an answer that fails at Place: the caller's contents and errors stay as they were.
std::function<void(TStub &)> OutputListFails(const std::string &Place)
{
    // Place is captured by copy, as the returned function outlives the argument.
    return [Place](TStub &S) {
        // One element in each list, so that a list emptied by the failing call would differ from
        // it, and so would one filled from the answer.
        const ReportOutputContentStateArray before{Make<ReportOutputContentState>(kOutContent)};
        const generel::InvalidStateStates beforeErrors{Make<generel::InvalidStateState>(kError)};
        // The copies share their elements with the originals, and the comparison at the end is by
        // pointer: an element read anew counts as a change even if its text is the same.
        ReportOutputContentStateArray contents = before;
        generel::InvalidStateStates errors = beforeErrors;
        try {
            S.listReportOutputData(Make<ReportOutputParamState>(kOutParam), contents, errors);
            // Reached when the call returns normally; without this line an accepted answer would
            // pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const EWireError &e) {
            // The message is compared whole: facade and operation, a space, the path to the member
            // and the cause, as in "ReportGeneratorFacade.listReportOutputData contents[0].felt:
            // JSON null cannot be read as long".
            EXPECT_EQ(e.Message().toStdString(), "ReportGeneratorFacade.listReportOutputData " + Place);
        }
        // In the rows that fail at errors or returnValue the contents themselves could be read,
        // and they still must not reach the caller. The outputs may therefore be assigned only
        // after the whole answer has been read.
        EXPECT_EQ(contents, before);
        EXPECT_EQ(errors, beforeErrors);
    };
}

TEST_F(ReportandcalculateStubTest, ABadAnswerFailsNamingOperationAndMember)
{
    // In a path the outputs go by parameter name and the result as returnValue, with indexes
    // counted from 0. For [[1,5],[7]] the path ends in gennemLoebInterval[1], the second interval,
    // and the 1 in parentheses is the place of its missing end. A null text or number fails here,
    // while the price-groups stub reads it as empty.
    const std::vector<TRead> cases = {
        {"a null field name",
            LineAnswer(Replaced(kOutContent, R"("feltNavn":"Omsætning")", R"("feltNavn":null)"), "", kOutDef),
            OutputListFails("contents[0].feltNavn: JSON null cannot be read as string")},
        {"a null field", LineAnswer(Replaced(kOutContent, R"("felt":3)", R"("felt":null)"), "", kOutDef),
            OutputListFails("contents[0].felt: JSON null cannot be read as long")},
        {"an empty character", LineAnswer(Replaced(kOutContent, R"("feltValg":"A")", R"("feltValg":"")"), "", kOutDef),
            OutputListFails("contents[0].feltValg: The character is empty")},
        {"no definition, whose characters are required", R"({"returnOutparameters":[[0,[]],[0,[]]]})",
            OutputListFails("returnValue.fontFormat: The character is missing")},
        {"the errors missing", R"({"returnOutparameters":[[0,[]]],"returnValue":)" + kOutDef + "}",
            OutputListFails("errors: List index out of bounds (1)")},
        {"a text for the definition", R"({"returnOutparameters":[[0,[]],[0,[]]],"returnValue":"x"})",
            OutputListFails("returnValue: JSON string cannot be read as ReportOutputDefinitionState")},
        {"an interval of one end", LineAnswer("", "", Replaced(kOutDef, "[[1,5],[7,9]]", "[[1,5],[7]]")),
            OutputListFails("returnValue.gennemLoebInterval[1]: List index out of bounds (1)")},
        {"a null interval list", LineAnswer("", "", Replaced(kOutDef, "[[1,5],[7,9]]", "null")),
            OutputListFails("returnValue.gennemLoebInterval: JSON null cannot be read as sequence<Interval>")},
        {"an error without its kind", LineAnswer("", Replaced(kError, R"(,"errorOfType":{"value":3})", ""), kOutDef),
            OutputListFails("errors[0].errorOfType: The enumeration ErrorType is missing")},
    };
    RunFailures(cases);
}

} // namespace ReportandcalculateStubTest
