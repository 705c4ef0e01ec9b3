// The voucher-archive stub against golden requests and answers: per operation, in its slot, the exact
// request text and what is read back from a canned answer; the structures with their uneven keys, file
// contents as Base64, the enumerations as {"value": n}, the zip under the empty key, and the answers
// that must fail a call or read as empty.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_c.h"

namespace ArkivStubTest {

using namespace arkiv;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TArkivFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Wide texts carry "Ω", which every member keeps; 8-bit texts carry "ø" (see ExpectStructuresSurviveTheWire).
const std::string kSoegeParam = R"({"id":"sø1","systemNummer":5001,"fraDato":20250101,"tilDato":20251231,)"
                                R"("fraBeloeb":-100.5,"tilBeloeb":2500,"visRegnskabsBilag":1,"friTekst":"Foder Ω",)"
                                R"("tags":"foder,2025","fraDatoArkiv":20250102,"tilDatoArkiv":20250131,)"
                                R"("sortOrder":{"value":1}})";
// The keys differ from kArkiv's even where the content is alike, for instance arkivkommentar here
// and kommentar there, so texts cannot be moved between the two structures.
const std::string kBilag = R"({"id":"bø1","linketTidliger":false,"bilagsnr":33,"arkivDato":20250103,)"
                           R"("afsender":"Foderstof Ω","afsenderComputed":"FS","betalingsDato":20250110,)"
                           R"("fakturaDato":20250102,"belob":125.5,"tags":"foder,2025","efakturaKode":true,)"
                           R"("url":"https://a/1","efakturaNote":"Note Ω","arkivkommentar":"ok"})";
// The server's empty markers pass as they are.
const std::string kArkiv
    = R"({"ajourDato":20250104,"ajourIni":"ÆB Ω","ajourKlok":101500,"arkivDato":20250103,"belob":-1E125,)"
      R"("betalingsDato":20250110,"bilagsnr":-2147483647,"efakturaKode":true,"efakturaNote":"Note Ω",)"
      R"("favorit":true,"filIndhold":"UERGIQ==","filLaengde":4294967300,"filnavn":"faktura Ω.pdf",)"
      R"("genoptagetDato":0,"id":"a1","indholdsType":"application/pdf","kommentar":"Kommentar Ω","laest":false,)"
      R"("leverandorNavn":"Foderstof Ω","afsenderInfo":"FS Ω","mappeKode":3,"maxBelob":999.99,"maxDato":20251231,)"
      R"("mellemkontoGrund":5800,"mellemkontoSpec":1,"posteringTekst":"Foder Ω","status":2,"fakturastatus":4,)"
      R"("tags":"foder","cvrNr":12345678901,"fakturaDato":20250102,"scanningid":77,"konvertering":"OIO",)"
      R"("blankettype":"F1","approvalStatus":1,"appendixRelation":"A","approvalNote":"Godkendt Ω","sted":2,)"
      R"("prodgren":-1,"metadata":"{}","eafregning":false,"godkendStatus":3})";
// Several members look like those of kArkiv but are not: the id is idObject, laest is a number
// instead of a flag, and scanningId and fakturaStatus have another capital letter. filLaengde and
// scanningId are larger than 32 bits can hold, so a narrower type would show.
const std::string kUpload
    = R"({"idObject":"u1","fakturanr":"F-17","mappeKode":3,"leverandorNavn":"Foderstof Ω","fakturaDato":20250102,)"
      R"("betalingsDato":20250110,"efakturaNote":"Note Ω","efakturaBelob":125.5,"status":{"value":2},)"
      R"("efakturaKode":true,"mellemkontoGrund":5800,"mellemkontoSpec":1,"filnavn":"faktura.pdf",)"
      R"("indholdsType":"application/pdf","filLaengde":4294967300,"tags":"foder","tekstIndhold":"Tekst Ω",)"
      R"("filIndhold":"UERGIQ==","fakturaStatus":4,"laest":1,"kommentar":"Kommentar Ω","scanningId":9876543210,)"
      R"("konvertering":"OIO","approvalStatus":1,"approvalNote":"Ω","sted":2,"prodgren":-1,"eafregning":true,)"
      R"("godkendStatus":3})";
const std::string kSoegeArkiv = R"({"cvrNr":12345678,"fraDato":20250101,"tilDato":20251231,"kunFavoritter":true,)"
                                R"("soegeTekst":"Ω","mappeKoder":[1,3,7],"standardSoegning":2})";
// Values and their changed flags are mixed on purpose: laest is true with changedLaest false,
// while favorit is false with changedFavorit true. A flag worked out from the value, or read in
// its place, would not survive.
const std::string kOpdater = R"({"id":"a1","cvrNr":12345678,"mappeKode":3,"changedMappeKode":true,"laest":true,)"
                             R"("changedLaest":false,"favorit":false,"changedFavorit":true,"tags":"foder Ω",)"
                             R"("changedTags":true,"afsenderInfo":"FS Ω","changedAfsenderInfo":false,)"
                             R"("fakturaStatus":4,"changedFakturaStatus":true})";
// ocrOprettetDato needs 64 bits, unlike the eight-digit dates of the other structures.
const std::string kOcr = R"({"idObject":"o1","mappeKode":3,"filnavn":"scan Ω.pdf","indholdsType":"application/pdf",)"
                         R"("tekstIndhold":"Faktura Ω","filIndhold":"UERGIQ==","ocrTidMS":1520,)"
                         R"("ocrOprettetDato":1735776000000})";
const std::string kMappe
    = R"({"id":"m1","mappeKode":3,"mappeNavn":"Indbakke Ω","idxVarNavn":"1","varMappeNavn":"Mine Ω"})";
const std::string kVarMappe = R"({"id":"v1","mappeKode":3,"varMappeNavn":"Mine Ω"})";
const std::string kAntal = R"({"mappeId":3,"antalItemsIMappe":42})";
const std::string kTag = R"({"tag":"foder Ω","antal":7})";
// The key is written with a small i, unlike afsenderInfo in kArkiv, and is only read in that
// spelling.
const std::string kAfsender = R"({"afsenderinfo":"Foderstof Ω"})";
const std::string kNotificeringer = R"({"antalUlaeste":5})";
// fakturaDato is a 64-bit number here and an eight-digit one in kArkiv, although the key is the
// same.
const std::string kIdx = R"({"id":"a1","bilagsnr":33,"fakturaDato":1735776000000})";
const std::string kChild
    = R"({"id":"c1","masterId":"m1","childId":"a2","childOrder":2,"bilagsnr":33,"fakturaDato":1735776000000})";
// documenTypeCode is spelled as it travels; a corrected key would no longer be read.
// embeddedDocument is an ordinary text and not file contents, so it can carry a Ω that Base64
// could not.
const std::string kAttachment = R"({"id":"eø1","documenTypeCode":"Invoice","mimeCode":"application/pdf",)"
                                R"("encodingCode":"base64","embeddedDocument":"JVBERi0x Ω"})";
const std::string kPeriode = R"({"id":"p1","fraDato":20250101,"tilDato":20251231})";

TEST(ArkivStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Each row goes from text to object and back, and the result must equal the golden text in
    // keys, order and number format. The name identifies the row when it fails.
    ExpectStructuresSurviveTheWire({
        {"ArkivBilagSoegeParamState", &Trip<ArkivBilagSoegeParamState>, kSoegeParam},
        {"ArkivBilagSoegeState", &Trip<ArkivBilagSoegeState>, kBilag},
        {"ArkivState", &Trip<ArkivState>, kArkiv},
        {"UploadFilState", &Trip<UploadFilState>, kUpload},
        {"ArkivSoegeParamState", &Trip<ArkivSoegeParamState>, kSoegeArkiv},
        {"OpdaterArkivDokumenterState", &Trip<OpdaterArkivDokumenterState>, kOpdater},
        {"DokumentTilOCRScanningState", &Trip<DokumentTilOCRScanningState>, kOcr},
        {"ArkivMappeElementState", &Trip<ArkivMappeElementState>, kMappe},
        {"ArkivVariabelMappeNavnElementState", &Trip<ArkivVariabelMappeNavnElementState>, kVarMappe},
        {"AntalArkivItemsPrMappeState", &Trip<AntalArkivItemsPrMappeState>, kAntal},
        {"TagAntalState", &Trip<TagAntalState>, kTag},
        {"AfsenderInfoState", &Trip<AfsenderInfoState>, kAfsender},
        {"ArkivNotificeringerState", &Trip<ArkivNotificeringerState>, kNotificeringer},
        {"ArkivItemIdAndBilagsNrState", &Trip<ArkivItemIdAndBilagsNrState>, kIdx},
        {"ArkivChildState", &Trip<ArkivChildState>, kChild},
        {"EArkivAttachmentState", &Trip<EArkivAttachmentState>, kAttachment},
    });
}

// A value sent without any setter call: texts and file contents empty, numbers 0, flags false, the
// character U+0000, the folder codes an empty array and an enumeration ordinal 0.
TEST(ArkivStructures, NewValuesSendEveryMemberEmpty)
{
    EXPECT_EQ(Text(std::make_shared<TArkivBilagSoegeParamState>()),
        R"({"id":"","systemNummer":0,"fraDato":0,"tilDato":0,"fraBeloeb":0,"tilBeloeb":0,"visRegnskabsBilag":0,)"
        R"("friTekst":"","tags":"","fraDatoArkiv":0,"tilDatoArkiv":0,"sortOrder":{"value":0}})");
    EXPECT_EQ(Text(std::make_shared<TArkivSoegeParamState>()),
        R"({"cvrNr":0,"fraDato":0,"tilDato":0,"kunFavoritter":false,"soegeTekst":"","mappeKoder":[],)"
        R"("standardSoegning":0})");

    const boost::json::object upload = boost::json::parse(Text(std::make_shared<TUploadFilState>())).as_object();
    // The count shows that empty members are sent and not left out: kUpload names the same 29
    // keys. A new member of the structure changes both this number and the golden text.
    EXPECT_EQ(upload.size(), 29u);
    EXPECT_EQ(upload.at("filIndhold").as_string(), "");
    EXPECT_EQ(upload.at("status"), boost::json::parse(R"({"value":0})"));
    EXPECT_EQ(upload.at("laest").as_int64(), 0) << "a number here";

    const boost::json::object arkiv = boost::json::parse(Text(std::make_shared<TArkivState>())).as_object();
    EXPECT_EQ(arkiv.size(), 42u);
    // A character that was never set goes as a text of length one holding U+0000, not as an empty
    // text. The expected value is built with an explicit length, since a plain "\0" literal would
    // end at its first character and compare as empty.
    EXPECT_EQ(arkiv.at("appendixRelation").as_string(), std::string(1, '\0'));
    EXPECT_FALSE(arkiv.at("laest").as_bool()) << "a flag here";
    EXPECT_EQ(boost::json::parse(Text(std::make_shared<TOpdaterArkivDokumenterState>())).as_object().size(), 14u);
    EXPECT_EQ(boost::json::parse(Text(std::make_shared<TDokumentTilOCRScanningState>())).as_object().size(), 8u);
}

// Keys are matched exactly: a member under another structure's spelling is not read, and the others still are.
TEST(ArkivStructures, MembersReadOnlyUnderTheirOwnKeys)
{
    EXPECT_TRUE(Make<AfsenderInfoState>(R"({"afsenderInfo":"FS"})")->afsenderinfo().isEmpty());
    // Three keys get the spelling used by another structure. They then count as unknown and their
    // members keep the empty value without any error, while the members checked after them are
    // still read.
    const ArkivState arkiv = Make<ArkivState>(Replaced(
        Replaced(Replaced(kArkiv, "\"scanningid\"", "\"scanningId\""), "\"fakturastatus\"", "\"fakturaStatus\""),
        "\"afsenderInfo\"", "\"afsenderinfo\""));
    EXPECT_EQ(arkiv->scanningid(), 0);
    EXPECT_EQ(arkiv->fakturastatus(), 0);
    EXPECT_TRUE(arkiv->afsenderInfo().isEmpty());
    EXPECT_EQ(arkiv->godkendStatus(), 3);
    EXPECT_EQ(arkiv->cvrNr(), 12345678901);
    // UERGIQ== is the Base64 text of the four bytes PDF! and is decoded while reading.
    EXPECT_EQ(arkiv->filIndhold(), QByteArray("PDF!"));
    EXPECT_EQ(arkiv->appendixRelation(), QChar(u'A'));
    EXPECT_EQ(Make<UploadFilState>(Replaced(kUpload, "\"scanningId\"", "\"scanningid\""))->scanningId(), 0);
    EXPECT_EQ(Make<EArkivAttachmentState>(kAttachment)->documenTypeCode(), QStringLiteral("Invoice"));

    // Null fails the read of any member; the text "true" reads as true.
    for (const std::string member : {R"("mappeKode":3)", R"("belob":-1E125)", R"("filnavn":"faktura Ω.pdf")",
             R"("laest":false)", R"("filIndhold":"UERGIQ==")"}) {
        SCOPED_TRACE(member);
        // The key is cut out with its quotes, so "mappeKode":3 gives "mappeKode" and is put back
        // as "mappeKode":null. The members chosen cover a number, an amount, a text, a flag and
        // file contents.
        const std::string key = member.substr(0, member.find(':'));
        EXPECT_ANY_THROW(Make<ArkivState>(Replaced(kArkiv, member, key + ":null")));
    }
    EXPECT_TRUE(Make<ArkivState>(Replaced(kArkiv, R"("laest":false)", R"("laest":"true")"))->laest());
    // Line breaks in a file's Base64 text are skipped.
    EXPECT_EQ(Make<ArkivState>(Replaced(kArkiv, "UERGIQ==", R"(UERG\r\nIQ==)"))->filIndhold(), QByteArray("PDF!"));
}

// A file's Base64 text breaks with CR LF after every 76 characters.
TEST(ArkivStructures, LongFileContentsBreakTheirBase64Lines)
{
    auto fil = std::make_shared<TUploadFilState>();
    // 60 bytes give 80 Base64 characters, four for every three bytes. That is one full line of 76,
    // the two break characters and a rest of 4, together 82, with no break after the last line.
    fil->setFilIndhold(QByteArray(60, 'x'));
    // The parsed value lives only until the end of this statement, so the text is copied into a
    // string of its own.
    const std::string indhold(boost::json::parse(Text(fil)).at("filIndhold").as_string().c_str());
    ASSERT_EQ(indhold.size(), 82u);
    EXPECT_EQ(indhold.substr(76, 2), "\r\n");
    EXPECT_EQ(Make<UploadFilState>(Text(fil))->filIndhold(), QByteArray(60, 'x'));
}

// What a request carries in the place of an out parameter. It must be present although it says
// nothing, because the arguments are matched by position.
const std::string kVN = R"({"value":null})";
// The answer of an operation whose result is null, as opposed to "{}", which has no result at all.
// Calls that return nothing accept both.
const std::string kNone = R"({"returnValue":null})";
// An empty list of invalid states as an out parameter: a number, then the array of entries.
const std::string kIngen = "[0,[]]";
// One invalid state in the same form. Its kind comes as the text "1" and not as the number 1, and
// must still be read as 1.
const std::string kFejl = R"([0,[{"cName":"c","objectID":"a1","propertyName":"","errorCode":1801001,)"
                          R"("errorText":"Kan ikke slettes","errorTexts":["a1"],"errorOfType":{"value":"1"}}]])";

std::string Outs(const std::string &Outs)
{
    // The answer has no return value, only out parameters. Inside the function the name Outs means
    // the parameter, not the function.
    return R"({"returnOutparameters":[)" + Outs + "]}";
}

QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    // The codes keep the order of the list, so one comparison checks number, order and content.
    QList<int> koder;
    for (const auto &f : Liste)
        koder.append(f->errorCode());
    return koder;
}

ArkivState Arkiv()
{
    // Each call builds a new object, so no case can see changes that another one made.
    return Make<ArkivState>(kArkiv);
}

// Slots 0-15: upload, the item lists and their updates, folders, the text-recognition queue and flags.
std::vector<TCase> ItemCases()
{
    // A case gives the slot, the operation's name, the exact argument text, the canned answer and
    // the call itself. An operation may have several cases; the slot number must match its
    // position in the interface.
    return {
        {0, "uploadTilArkiv", "[12345678901,[" + kUpload + "]]", "{}",
            [](TStub &S) { S.uploadTilArkiv(12345678901, {Make<UploadFilState>(kUpload)}); }},
        {0, "uploadTilArkiv", "[5001,[]]", "{}", [](TStub &S) { S.uploadTilArkiv(5001, {}); }},
        {1, "listArkivItems", "[" + kSoegeArkiv + "]", List(kArkiv + "," + kArkiv),
            [](TStub &S) {
                const ArkivStateArray liste = S.listArkivItems(Make<ArkivSoegeParamState>(kSoegeArkiv));
                EXPECT_EQ(Text(liste), "[" + kArkiv + "," + kArkiv + "]");
                // Both entries have the same content, yet each must become an object of its own,
                // so that changing one leaves the other alone.
                EXPECT_NE(liste[0], liste[1]);
            }},
        // The folder codes go as an empty array, not as a missing member.
        {1, "listArkivItems",
            R"([{"cvrNr":0,"fraDato":0,"tilDato":0,"kunFavoritter":false,"soegeTekst":"","mappeKoder":[],)"
            R"("standardSoegning":0}])",
            List(""),
            [](TStub &S) { EXPECT_TRUE(S.listArkivItems(std::make_shared<TArkivSoegeParamState>()).isEmpty()); }},
        {2, "sletArkivItems", R"([["a1","a2"],)" + kVN + "]", Outs(kFejl),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.sletArkivItems({QStringLiteral("a1"), QStringLiteral("a2")}, fejl);
                ASSERT_EQ(Koder(fejl), QList<int>({1801001}));
                EXPECT_EQ(fejl[0]->additionalText(), generel::Strings({QStringLiteral("a1")}));
                // The kind was sent as the text "1" and arrives as an ordinal.
                EXPECT_EQ(int(fejl[0]->errorOfType()), 1);
            }},
        {2, "sletArkivItems", "[[]," + kVN + "]", Outs(kIngen),
            [](TStub &S) {
                // The list holds an entry before the call. The empty answer must replace it; if
                // results were appended instead, the old entry would still be there.
                generel::InvalidStateStates fejl = {std::make_shared<generel::TInvalidStateState>()};
                S.sletArkivItems({}, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {3, "opdaterArkivDokumenter", R"([["a1"],)" + kOpdater + "]", "{}",
            [](TStub &S) {
                S.opdaterArkivDokumenter({QStringLiteral("a1")}, Make<OpdaterArkivDokumenterState>(kOpdater));
            }},
        {4, "listArkivItem", R"(["a1"])", Value(kArkiv),
            [](TStub &S) { EXPECT_EQ(Text(S.listArkivItem(QStringLiteral("a1"))), kArkiv); }},
        {5, "listArkivItemWithEncoding", R"(["a1","UTF-8"])", Value(kArkiv),
            [](TStub &S) {
                EXPECT_EQ(S.listArkivItemWithEncoding(QStringLiteral("a1"), QStringLiteral("UTF-8"))->filIndhold(),
                    QByteArray("PDF!"));
            }},
        {6, "listArkivItemWithOutContentClob", R"(["a1"])", Value(Replaced(kArkiv, R"("filIndhold":"UERGIQ==",)", "")),
            [](TStub &S) {
                // The answer leaves filIndhold out. A missing member reads as empty, unlike one
                // that is null, which fails the read.
                const ArkivState arkiv = S.listArkivItemWithOutContentClob(QStringLiteral("a1"));
                EXPECT_TRUE(arkiv->filIndhold().isEmpty());
                // The length still tells the file's real size although no contents came, and it
                // needs more than 32 bits.
                EXPECT_EQ(arkiv->filLaengde(), 4294967300);
            }},
        {7, "gemArkivItem", "[" + kArkiv + "]", "{}", [](TStub &S) { S.gemArkivItem(Arkiv()); }},
        {8, "listArkivMappe", "[12345678901]", List(kMappe),
            [](TStub &S) { EXPECT_EQ(Text(S.listArkivMappe(12345678901)), "[" + kMappe + "]"); }},
        {9, "listVariableMappeNavne", "[12345678901]", List(kVarMappe),
            [](TStub &S) { EXPECT_EQ(Text(S.listVariableMappeNavne(12345678901)), "[" + kVarMappe + "]"); }},
        {10, "listAntalArkivItemsPrMappe", "[12345678901]", List(kAntal + "," + kAntal),
            [](TStub &S) { EXPECT_EQ(S.listAntalArkivItemsPrMappe(12345678901).size(), 2); }},
        // Without parameters the request has no "args" at all.
        {11, "hentDokumenterDerSkalOCRes", std::nullopt, List(kOcr),
            [](TStub &S) { EXPECT_EQ(Text(S.hentDokumenterDerSkalOCRes()), "[" + kOcr + "]"); }},
        {12, "gemDokumenterSomBlevScannet", "[[" + kOcr + "]]", "{}",
            [](TStub &S) { S.gemDokumenterSomBlevScannet({Make<DokumentTilOCRScanningState>(kOcr)}); }},
        {13, "opdaterFavorit", R"(["a1",true])", "{}", [](TStub &S) { S.opdaterFavorit(QStringLiteral("a1"), true); }},
        {14, "opdaterLaest", R"(["a1",false])", "{}", [](TStub &S) { S.opdaterLaest(QStringLiteral("a1"), false); }},
        {15, "sendArkivItems", R"(["bogholder@kov.dk","Bilag Ω",["a1","a2"]])", kNone,
            [](TStub &S) {
                S.sendArkivItems(QStringLiteral("bogholder@kov.dk"), QStringLiteral("Bilag Ω"),
                    {QStringLiteral("a1"), QStringLiteral("a2")});
            }},
    };
}

// Slots 16-31: the voucher search, tags, the zip, sender texts, notifications, attachments, approval,
// index lists, master items and their merges.
std::vector<TCase> BilagCases()
{
    return {
        // Three hits in the server's order; an extra member of a hit is ignored.
        {16, "soegArkivBilag", "[" + kSoegeParam + "]",
            List(kBilag + "," + Replaced(kBilag, R"("id":"bø1")", R"("id":"b2","ekstra":1)") + ","
                + Replaced(kBilag, R"("id":"bø1")", R"("id":"b3")")),
            [](TStub &S) {
                const ArkivBilagSoegeStateArray hits = S.soegArkivBilag(Make<ArkivBilagSoegeParamState>(kSoegeParam));
                ASSERT_EQ(hits.size(), 3);
                // The first hit is compared as a whole text; for the others the id is enough to
                // prove the order.
                EXPECT_EQ(Text(hits[0]), kBilag);
                // This is the hit with the added member "ekstra", so an unknown key must not stop
                // the rest of the hit from being read.
                EXPECT_EQ(hits[1]->id(), QStringLiteral("b2"));
                EXPECT_EQ(hits[2]->id(), QStringLiteral("b3"));
            }},
        {16, "soegArkivBilag",
            "[" + Replaced(kSoegeParam, R"("sortOrder":{"value":1})", R"("sortOrder":{"value":0})") + "]", List(""),
            [](TStub &S) {
                const ArkivBilagSoegeParamState param = Make<ArkivBilagSoegeParamState>(kSoegeParam);
                // The golden text has the ordinal 1, which is ascending. After the change to
                // descending the expected request carries 0, so the enumeration's order is part of
                // what travels.
                ASSERT_EQ(param->sortOrder(), BilagSoegSortOrder::BILAG_ASC);
                param->setSortOrder(BilagSoegSortOrder::BILAG_DESC);
                EXPECT_TRUE(S.soegArkivBilag(param).isEmpty());
            }},
        {17, "listTags", "[5001]", List(kTag), [](TStub &S) { EXPECT_EQ(Text(S.listTags(5001)), "[" + kTag + "]"); }},
        // The zip comes as an object with its Base64 text under the empty key.
        {18, "zipArkivFilerTilLokalDownload", R"([["a1","a2"]])", Value(R"({"":"UEsDBA==\r\n"})"),
            [](TStub &S) {
                // The four bytes come from UEsDBA==. The line break after the padding must be
                // skipped, as it is in other file contents.
                EXPECT_EQ(S.zipArkivFilerTilLokalDownload({QStringLiteral("a1"), QStringLiteral("a2")})->indhold(),
                    QByteArray("PK\x03\x04"));
            }},
        {19, "gemVarArkivMappeNavn", "[" + kVarMappe + ",5001]", "{}",
            [](TStub &S) { S.gemVarArkivMappeNavn(Make<ArkivVariabelMappeNavnElementState>(kVarMappe), 5001); }},
        {20, "listAfsenderInfo", "[12345678901,3]", List(kAfsender + "," + kAfsender),
            [](TStub &S) {
                const AfsenderInfoStateArray liste = S.listAfsenderInfo(12345678901, 3);
                ASSERT_EQ(liste.size(), 2);
                EXPECT_EQ(liste[1]->afsenderinfo(), QStringLiteral("Foderstof Ω"));
            }},
        {21, "hentEarkivNotificeringer", "[4,5001]", Value(kNotificeringer),
            [](TStub &S) { EXPECT_EQ(S.hentEarkivNotificeringer(4, 5001)->antalUlaeste(), 5); }},
        {22, "hentAttachments", R"(["eø1"])", List(kAttachment),
            [](TStub &S) { EXPECT_EQ(Text(S.hentAttachments(QStringLiteral("eø1"))), "[" + kAttachment + "]"); }},
        {23, "markForApproval", "[[" + kArkiv + "],5001]", "{}", [](TStub &S) { S.markForApproval({Arkiv()}, 5001); }},
        {24, "listArkivIdx", "[5001]", List(kIdx),
            [](TStub &S) { EXPECT_EQ(Text(S.listArkivIdx(5001)), "[" + kIdx + "]"); }},
        {25, "listArkivForPeriodeIdx", "[5001," + kPeriode + "]", List(kIdx),
            [](TStub &S) {
                EXPECT_EQ(S.listArkivForPeriodeIdx(5001, Make<generel::PeriodeState>(kPeriode)).size(), 1);
            }},
        {26, "listArkivChilds", R"(["m1"])", List(kChild),
            [](TStub &S) { EXPECT_EQ(Text(S.listArkivChilds(QStringLiteral("m1"))), "[" + kChild + "]"); }},
        {27, "createMaster", "[[" + kChild + "," + kChild + R"(],"m1",-125.5,33])", "{}",
            [](TStub &S) {
                // The same object is passed twice and must be written out in full both times, not
                // as a reference to the first.
                const ArkivChildState child = Make<ArkivChildState>(kChild);
                S.createMaster({child, child}, QStringLiteral("m1"), -125.5, 33);
            }},
        {28, "getArkivMasterIdx", R"(["a2"])", Value(kIdx),
            [](TStub &S) { EXPECT_EQ(Text(S.getArkivMasterIdx(QStringLiteral("a2"))), kIdx); }},
        {29, "recallMerge", R"([["m1"],)" + kVN + "]", Outs(kFejl),
            [](TStub &S) {
                // The invalid states come back the same way as for sletArkivItems, so the same
                // canned entry serves both.
                generel::InvalidStateStates fejl;
                S.recallMerge({QStringLiteral("m1")}, fejl);
                EXPECT_EQ(Koder(fejl), QList<int>({1801001}));
            }},
        {30, "isOIOWithEmbeddedPDF", R"(["a1"])", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.isOIOWithEmbeddedPDF(QStringLiteral("a1"))); }},
        {31, "markArkivItemLinked", R"(["a1"])", "{}", [](TStub &S) { S.markArkivItemLinked(QStringLiteral("a1")); }},
    };
}

// It adds nothing of its own; it binds the inherited Run, RunReads, RunFailures and LogText to
// this stub.
class ArkivStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(ArkivStubTest, EveryOperation)
{
    Run(ItemCases());
    Run(BilagCases());
    // The log is read after both lists have run. It must name the interface and the operation of a
    // call that was prepared.
    EXPECT_TRUE(LogText().contains(QStringLiteral("-> prep call ArkivFacade.soegArkivBilag")));
}

// The count of 32 stands for the slots 0 to 31. An operation added to the interface fails here
// until the number is raised and a case is written for its slot.
TEST(ArkivStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(ArkivFacade::WireInterface.Name, "dk.kov.q27.arkiv.ArkivFacade");
    EXPECT_EQ(ArkivFacade::WireInterface.OperationCount, 32u);
    // These are the same two lists that EveryOperation runs. A third list has to be added in both
    // places, or its cases would be counted without being run, or run without being counted.
    stubtest::ExpectEverySlotCovered<TStub>({ItemCases(), BilagCases()});
}

// An absent result where no sequence stands reads as its empty value.
TEST_F(ArkivStubTest, AbsentResultsReadEmpty)
{
    // A read has no expected request, only a label, the canned answer and the checks on what the
    // stub makes of it.
    const std::vector<TRead> cases = {
        {"item", "{}",
            [](TStub &S) {
                const ArkivState arkiv = S.listArkivItem(QStringLiteral("a1"));
                // The stub must return an empty object and not a null pointer, since callers go
                // straight on to its members. The ASSERT ends the case before the lines below
                // would use a null one.
                ASSERT_TRUE(arkiv);
                EXPECT_TRUE(arkiv->id().isEmpty());
                // QChar() is U+0000, the same value that an empty text gives in the last case.
                EXPECT_EQ(arkiv->appendixRelation(), QChar());
            }},
        {"embedded PDF", "{}", [](TStub &S) { EXPECT_FALSE(S.isOIOWithEmbeddedPDF(QStringLiteral("a1"))); }},
        {"zip", "{}", [](TStub &S) { EXPECT_TRUE(S.zipArkivFilerTilLokalDownload({})->indhold().isEmpty()); }},
        {"empty character", Value(Replaced(kArkiv, R"("appendixRelation":"A")", R"("appendixRelation":"")")),
            [](TStub &S) { EXPECT_EQ(S.listArkivItem(QStringLiteral("a1"))->appendixRelation(), QChar()); }},
    };
    RunReads(cases);
}

TEST_F(ArkivStubTest, MalformedAnswersFailAndAreReported)
{
    // These calls expect an exception and catch it themselves, so the run can go on to the next
    // case. They are shared because several broken answers belong to the same operation.
    const auto soeg
        = [](TStub &S) { EXPECT_ANY_THROW(S.soegArkivBilag(std::make_shared<TArkivBilagSoegeParamState>())); };
    const auto slet = [](TStub &S) {
        generel::InvalidStateStates fejl;
        EXPECT_ANY_THROW(S.sletArkivItems({}, fejl));
    };
    // The first row shows the limit of the rule in AbsentResultsReadEmpty: "{}" reads as empty for
    // a single item, but fails where a list of hits or of invalid states is expected. An empty
    // list must be sent as one.
    const std::vector<TRead> cases = {
        {"search without result", "{}", soeg},
        {"search without its item array", Value("[0]"), soeg},
        {"hit with a null member", List(Replaced(kBilag, R"("belob":125.5)", R"("belob":null)")), soeg},
        {"deletion without its messages", "{}", slet},
        {"message without its kind", Outs(Replaced(kFejl, R"(,"errorOfType":{"value":"1"})", "")), slet},
        {"message of a kind that is no whole number", Outs(Replaced(kFejl, R"({"value":"1"})", R"({"value":"x"})")),
            slet},
        {"zip as a bare text", Value(R"("UEsDBA==")"),
            [](TStub &S) { EXPECT_ANY_THROW(S.zipArkivFilerTilLokalDownload({})); }},
    };
    // The broken parts lie at different depths: the answer itself, its list, a member of a hit,
    // and the kind inside an invalid state. Each has to fail the whole call instead of giving back
    // a half-read result.
    RunFailures(cases);
}

} // namespace ArkivStubTest
