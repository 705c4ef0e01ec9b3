// The printout records and templates: a template's level and texts, a document's file extension and size,
// and the bytes of printouts and documents, which come out as they went in.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Exception.h"

namespace UdskriftRecordsCOTest {

using namespace statecotests;
using stubtest::Replaced;

// The registration runs before each test because googletest calls SetUp for each of them, so it
// has to bear being repeated within one process.
class UdskriftRecordsCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterUdskrifterClasses(); }
};

TEST_F(UdskriftRecordsCOTest, ATemplatesLevelAndTexts)
{
    // A system number decides first: {4, 12} is level E although a district is given too. Without
    // one, a district above zero gives K, and 0 or -1 gives L. The kind is matched with its case,
    // so "udsktype_faktura" has no text, and ToString then leaves out the whole "Skabelontype"
    // part.
    const struct
    {
        int Kreds;
        int System;
        const char *Type;
        char16_t Niveau;
        const char16_t *Praesentation;
        const char16_t *Tekst;
    } cases[] = {
        {0, 12, "UDSKTYPE_FAKTURA", u'E', u"Faktura ",
            u"Faktura  Skabelontype: Faktura, kreditnota og kladde  Niveau: Faktura "},
        {-1, 0, "UDSKTYPE_GIRO", u'L', u"Faktura Land", u"Faktura  Skabelontype: Girokort  Niveau: Faktura Land"},
        {4, 0, "UDSKTYPE_KONTOUDTOG", u'K', u"Faktura Kreds",
            u"Faktura  Skabelontype: Kontoudtog  Niveau: Faktura Kreds"},
        {4, 12, "udsktype_faktura", u'E', u"Faktura ", u"Faktura  Niveau: Faktura "},
        {0, 0, "UDSKTYPE_UKENDT", u'L', u"Faktura Land", u"Faktura  Niveau: Faktura Land"},
    };
    // One template goes through all the cases, so each case sets the three fields that decide the
    // result and nothing is left over from the case before.
    auto skabelon = MakeNew<TUdskriftSkabelonStateCO>();
    skabelon->Setnavn(QStringLiteral("Faktura"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Type);
        skabelon->SetkredsNummer(c.Kreds);
        skabelon->SetsystemNummer(c.System);
        skabelon->Setskabelontype(QString::fromLatin1(c.Type));
        EXPECT_EQ(skabelon->niveau(), QChar(c.Niveau));
        // The presentation is the name, a blank and the level's word. Level E has no word, which
        // is why its text ends in a blank: "Faktura ".
        EXPECT_EQ(skabelon->AsPresentation(), QString::fromUtf16(c.Praesentation));
        EXPECT_EQ(skabelon->ToString(), QString::fromUtf16(c.Tekst));
    }
}

TEST_F(UdskriftRecordsCOTest, EveryTemplateKindHasItsDanishName)
{
    // The last two rows show that the kind must match exactly: with a trailing blank, or empty, it
    // gives an empty text and no exception.
    const struct
    {
        QStringView Type;
        const char16_t *Tekst;
    } cases[] = {
        {fakturering::UDSKTYPE_FAKTURA, u"Faktura, kreditnota og kladde"},
        {fakturering::UDSKTYPE_GIRO, u"Girokort"},
        {fakturering::UDSKTYPE_KONTOUDTOG, u"Kontoudtog"},
        {fakturering::UDSKTYPE_KUNDELISTE, u"Kundeliste"},
        {fakturering::UDSKTYPE_VARELISTE, u"Vareliste"},
        {fakturering::UDSKTYPE_TILBUD, u"Tilbud"},
        {fakturering::UDSKTYPE_DEBITORLISTE, u"Debitorliste"},
        {fakturering::UDSKTYPE_ORDRE, u"Ordre"},
        {u"UDSKTYPE_ORDRE ", u""},
        {u"", u""},
    };
    auto skabelon = MakeNew<TUdskriftSkabelonStateCO>();
    for (const auto &c : cases) {
        skabelon->Setskabelontype(c.Type.toString());
        EXPECT_EQ(SkabelontypeTekst(skabelon.get()), QString::fromUtf16(c.Tekst)) << c.Type.toString().toStdString();
    }
}

TEST_F(UdskriftRecordsCOTest, TheFileNameStaysOnTheClient)
{
    auto skabelon = MakeNew<TUdskriftSkabelonStateCO>();
    // The state as it would be sent, taken before the file name is set. Getting the same text
    // afterwards proves that the name is not part of what goes to the server.
    const std::string foer = Saved<udskrifter::TUdskriftSkabelonState>(skabelon.get());
    skabelon->Setfilename(QStringLiteral("C:\\skabeloner\\faktura.fr3"));
    EXPECT_EQ(Saved<udskrifter::TUdskriftSkabelonState>(skabelon.get()), foer);
    auto kopi = MakeNew<TUdskriftSkabelonStateCO>();
    kopi->Assign(skabelon.get());
    // Assign leaves the file name out as well, so a copy has to be given its own.
    EXPECT_TRUE(kopi->filename().isEmpty());
}

TEST_F(UdskriftRecordsCOTest, ADocumentsFileExtensionFollowsItsType)
{
    auto dokument = MakeNew<TDialogueUdskriftStateCO>();
    // The type is recognised whatever its case and the extension comes back in capitals without a
    // dot: "Txt" gives "TXT".
    for (const auto &[type, udvidelse] :
        {std::pair{u"pdf", u"PDF"}, {u"DLF", u"DLF"}, {u"Txt", u"TXT"}, {u"html", u"HTML"}}) {
        dokument->SetudskriftsType(QString::fromUtf16(type));
        EXPECT_EQ(dokument->getFileExtension(), QString::fromUtf16(udvidelse));
    }
    for (const char16_t *type : {u"CSV", u"AFP", u""}) {
        dokument->SetudskriftsType(QString::fromUtf16(type));
        try {
            // The result does not matter. The next line is reached only when no exception came,
            // and it turns that silence into a failure.
            dokument->getFileExtension();
            ADD_FAILURE() << "no exception for " << QString::fromUtf16(type).toStdString();
        } catch (const Exception &e) {
            // The refused type ends the message, so for the empty type the text stops after the
            // last colon and blank.
            EXPECT_EQ(e.Message(),
                QStringLiteral("TDialogueUdskriftStateCO.getFileExtension : illegal udskriftstype : ")
                    + QString::fromUtf16(type));
        }
    }
}

// The fields stand in the order in which the object writes them, because the saved state is
// compared with this text character by character. A field moved here would fail the test though
// nothing was lost.
const std::string kDokument
    = R"({"id":"DU5","systemNr":10001,"kredsNummer":4,"bstNr":570,"antalSider":3,"udgave":"A","udgaveNavn":"Alm",)"
      R"("sted":1,"taxaNr":12,"maerke":"","fejl":" ","overfoer":"J","periodeStart":20250101,"periodeSlut":20251231,)"
      R"("brugerId":"DEMO","dannetDato":20261230,"dannetKlok":90000,"sletteDato":0,"kodeLandmand":0,"version":"1",)"
      R"("udskriftsType":"PDF","kiloBytes":12,"ajourDato":20261230,"ajourIni":"DEMO","udskrift_binaer":"JVBERi0AAP8="})";

TEST_F(UdskriftRecordsCOTest, ADocumentsSizeIsItsLow32BitsAndItsBytesTravelUnchanged)
{
    using udskrifter::TDialogueUdskriftState;
    // The size on the wire, as read and as sent again. It is cut to a signed 32-bit number:
    // 4294967298 is 2^32 + 2 and reads as 2, 4294967295 has all 32 bits set and reads as -1, and
    // 2147483648 is 2^31 and becomes the lowest negative value.
    const struct
    {
        const char *Paa;
        qint64 Laest;
        const char *Sendt;
    } cases[] = {
        {"12", 12, "12"},
        {"4294967298", 2, "2"},
        {"4294967295", -1, "-1"},
        {"2147483648", -2147483648LL, "-2147483648"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Paa);
        auto dokument = Loaded<TDialogueUdskriftStateCO>(FromJson<TDialogueUdskriftState>(
            Replaced(kDokument, R"("kiloBytes":12)", std::string(R"("kiloBytes":)") + c.Paa)));
        EXPECT_EQ(dokument->kiloBytes(), c.Laest);
        // What is sent is the cut number and not the one received. As the rest of the text must
        // match too, this also shows that the other fields come back unchanged.
        EXPECT_EQ(Saved<TDialogueUdskriftState>(dokument.get()),
            Replaced(kDokument, R"("kiloBytes":12)", std::string(R"("kiloBytes":)") + c.Sendt));
    }
    auto dokument = Loaded<TDialogueUdskriftStateCO>(FromJson<TDialogueUdskriftState>(kDokument));
    // The length is given because the data hold zero bytes; without it QByteArray would stop at
    // the first one. Five characters, two zeros and 0xff make 8.
    EXPECT_EQ(dokument->udskrift_binaer(), QByteArray("%PDF-\0\0\xff", 8));

    auto udskrift = Loaded<TUdskriftStateCO>(FromJson<udskrifter::TUdskriftState>(
        R"({"id":"U1","udskriftID":9001,"fraSide":1,"fraLinie":1,"tilSide":2,"tilLinie":120,"linier":"UEsDBAAA/w=="})"));
    // The lines of a printout part are raw bytes too: two letters, 3, 4, two zeros and 0xff make
    // 7, and nothing may be cut at a zero.
    EXPECT_EQ(udskrift->linier(), QByteArray("PK\3\4\0\0\xff", 7));
}

} // namespace UdskriftRecordsCOTest
