// A hit of the voucher-archive search: voucher number and amount of 0 read as the nulls and sent as
// such, and the two symbol columns.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVDate.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"

namespace ArkivBilagSoegeStateCOTest {

using namespace statecotests;
using arkiv::TArkivBilagSoegeState;

// The tests load a search hit from a server value and look at what its properties give, what it
// sends back and which symbols it shows. Hit builds the small value most of them start from, with
// a fixed id and archive date, and leaves the voucher number and amount to the caller because 0
// has a special meaning in both. Loading turns such a 0 into the null, and the comment symbol
// depends on whether a number is there.
std::shared_ptr<TArkivBilagSoegeState> Hit(int Bilagsnr, double Belob)
{
    auto value = std::make_shared<TArkivBilagSoegeState>();
    value->setId(QStringLiteral("B1"));
    value->setBilagsnr(Bilagsnr);
    value->setBelob(Belob);
    value->setArkivDato(20240110);
    return value;
}

TEST(ArkivBilagSoegeStateCO, ZeroVoucherAndAmountAreReadAsTheNulls)
{
    auto tom = Loaded<TArkivBilagSoegeStateCO>(Hit(0, 0.0));
    EXPECT_EQ(tom->bilagsnr(), TArkivBilagSoegeStateCO::NullInt);
    EXPECT_EQ(tom->belob(), TArkivBilagSoegeStateCO::NullFloat);
    const auto sent = tom->GetState();
    // The 0 is not restored on the way back: a value loaded with 0 and sent again carries NullInt
    // and NullFloat, so a round trip is unchanged only for values other than 0.
    EXPECT_EQ(sent->bilagsnr(), TArkivBilagSoegeStateCO::NullInt) << "sent as held";
    EXPECT_EQ(sent->belob(), TArkivBilagSoegeStateCO::NullFloat);

    auto hit = Loaded<TArkivBilagSoegeStateCO>(Hit(17, 12.5));
    EXPECT_EQ(hit->bilagsnr(), 17);
    EXPECT_EQ(hit->belob(), 12.5);
    EXPECT_EQ(hit->arkivDato()->AsInteger(), 20240110);

    const std::string text = R"({"id":"B2","linketTidliger":true,"bilagsnr":17,"arkivDato":20240110,)"
                             R"("afsender":"Foderstoffen","afsenderComputed":"FS","betalingsDato":20240201,)"
                             R"("fakturaDato":20240105,"belob":12.5,"tags":"foder","efakturaKode":true,)"
                             R"("url":"https://arkiv/b2","efakturaNote":"Note","arkivkommentar":"Kommentar"})";
    // With number 17 and amount 12.5 no null conversion takes place, so the text sent must equal
    // the text loaded. The two properties read here are spelled otherwise than their JSON keys,
    // arkivkommentar and efakturaNote.
    auto fuld = Loaded<TArkivBilagSoegeStateCO>(FromJson<TArkivBilagSoegeState>(text));
    EXPECT_EQ(fuld->arkivKommentar(), QStringLiteral("Kommentar"));
    EXPECT_EQ(fuld->eFakturaNote(), QStringLiteral("Note"));
    EXPECT_EQ(Json(fuld->GetState()), text);
    ExpectEmptyIdChangesOnlyTheId<TArkivBilagSoegeStateCO, TArkivBilagSoegeState>(text);
}

TEST(ArkivBilagSoegeStateCO, SymbolColumns)
{
    struct TCase
    {
        const char *Kommentar;
        const char *Note;
        const char *Url;
        int Bilagsnr; // as the server sends it
        const char *BilagSymbol;
        const char *KommentarSymbol;
    };
    // The voucher symbol is "i" when the url is more than white space. The comment symbol needs a
    // comment or note that is not blank, and also that url and voucher number are both there or
    // both missing. With "Betalt", a url and 17 it is "3"; with the same url and 0 it is empty;
    // with neither url nor number it is "3" again.
    const TCase cases[] = {
        {"Betalt", "", "https://arkiv/1", 17, "i", "3"},
        {"Betalt", "", "https://arkiv/1", 0, "i", ""},
        {"Betalt", "", "", 0, "", "3"},
        {"Betalt", "", "", 17, "", ""},
        {"", "  ", "", 0, "", ""},
        {"", "Note", " \t", 0, "", "3"},
        {"", "", "https://arkiv/1", 17, "i", ""},
    };
    for (const TCase &c : cases) {
        auto value = Hit(c.Bilagsnr, 10);
        value->setArkivkommentar(QString::fromLatin1(c.Kommentar));
        value->setEfakturaNote(QString::fromLatin1(c.Note));
        value->setUrl(QString::fromLatin1(c.Url));
        auto hit = Loaded<TArkivBilagSoegeStateCO>(value);
        EXPECT_EQ(hit->bilagSymbol(), QString::fromLatin1(c.BilagSymbol)) << c.Url;
        EXPECT_EQ(hit->kommentarSymbol(), QString::fromLatin1(c.KommentarSymbol))
            << c.Kommentar << "/" << c.Note << "/" << c.Url << "/" << c.Bilagsnr;
    }
}

TEST(ArkivBilagSoegeStateCO, IsRegisteredUnderItsServerName)
{
    // There is no fixture here to register the classes, so the test does it before the lookups.
    RegisterArkivClasses();
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.arkiv.server.ArkivBilagSoegeState")),
        TArkivBilagSoegeStateCO::StaticClass());
    EXPECT_EQ(GetClass(QStringLiteral("TArkivBilagSoegeStateCO")), TArkivBilagSoegeStateCO::StaticClass());
}

} // namespace ArkivBilagSoegeStateCOTest
