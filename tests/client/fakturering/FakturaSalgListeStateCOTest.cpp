// The sister sales product's invoice rows and their search: the account number made of its pair as a row is
// read, the voucher symbol of a document link, a row sent back without its account text, and a cleared
// search that sends no invoice number.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"

namespace FakturaSalgListeStateCOTest {

using namespace statecotests;
using fakturering::TFakturaSalgListeSoegeParamState;
using fakturering::TFakturaSalgListeState;

std::string Raekke(int Grund, int Underkonto, const std::string &Url)
{
    return R"({"id":"Q1","fakturaNrIdfelt2":7,"kundeNavn":"Kunde","kontoNr":0,"kontoGrund":)" + std::to_string(Grund)
        + R"(,"kontoSpec":)" + std::to_string(Underkonto)
        + R"(,"bilagNr":7,"fakturaDato":20250102,"prisIaltIncloms":125.5,"betalt":0,"urlOprindelse":"D",)"
          R"("qiroFakturaNr":7,"url":")"
        + Url + R"(","kontoTekst":"Salg"})";
}

TEST(FakturaSalgListeStateCO, TheAccountAndTheVoucherSymbolFollowTheRowRead)
{
    const struct
    {
        int Grund;
        int Underkonto;
        const char *Url;
        int Konto;
        const char *Symbol;
    } tilfaelde[] = {
        {1234, 5, "https://q/7", 123405, "i"},
        {1234, -1, "https://q/7", 0, "i"},
        {-1, -1, "  ", 0, ""},
        {1010, 0, "", 101000, ""},
    };
    for (const auto &t : tilfaelde) {
        const std::string tekst = Raekke(t.Grund, t.Underkonto, t.Url);
        auto raekke = Loaded<TFakturaSalgListeStateCO>(FromJson<TFakturaSalgListeState>(tekst));
        EXPECT_EQ(raekke->kontonummer()->AsInteger(), t.Konto) << tekst;
        EXPECT_EQ(raekke->bilagSymbol(), QString::fromLatin1(t.Symbol)) << tekst;
        // Sent back as read, but without the account text the row does not keep.
        std::string sendt = tekst;
        sendt.replace(sendt.find("Salg"), 4, "");
        EXPECT_EQ(Json(raekke->GetState()), sendt);
    }
}

TEST(FakturaSalgListeSoegeParamStateCO, AClearedSearchSendsNoInvoiceNumberAndKeepsPropertyAndKind)
{
    auto soeg = MakeNew<TFakturaSalgListeSoegeParamStateCO>();
    soeg->SetsysNr(5001);
    soeg->SetfakturaNr(7002);
    soeg->SetkundeNavn(QStringLiteral("Slagteri"));
    soeg->fraDato()->SetAsInteger(20250701);
    soeg->tilDato()->SetAsInteger(99991231);
    soeg->SetfakturaTypeSearch(QStringLiteral("1"));
    soeg->NulstilSoegning();
    EXPECT_EQ(soeg->fakturaNr(), TQ27CorbaObject::NullInt);
    EXPECT_TRUE(soeg->kundeNavn().isEmpty());
    const auto sendt = soeg->GetState();
    EXPECT_EQ(sendt->fakturaNr(), 0);
    EXPECT_EQ(sendt->sysNr(), 5001);
    EXPECT_EQ(sendt->fraDato(), 0);
    EXPECT_EQ(sendt->tilDato(), 0);
    EXPECT_EQ(sendt->fakturaTypeSearch(), QStringLiteral("1"));
}

} // namespace FakturaSalgListeStateCOTest
