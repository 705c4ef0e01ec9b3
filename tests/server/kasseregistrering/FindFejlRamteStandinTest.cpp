// The searches for flagged postings against the stand-in on Østergård (10001), whose January holds an I/S
// error on the cash withdrawal, a VAT warning on the vet's bill and two invoice postings: what each kind
// finds, the marks attached to the postings found, the invoice question over more than a year answered
// both ways, and a refused period.

#include <memory>

#include <QStringList>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/FindFejlRamteController.h"
#include "modules/main/MultiError.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FindFejlRamteStandinTest {

class FindFejlRamteStandinTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        KasseDialogTest::SetUp();
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption);
            return FSvar;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook({});
        StandinTest::TearDown();
    }

    bool Find(int Fejltype, int Fra, int Til)
    {
        TKOVDate fra;
        TKOVDate til;
        fra.SetAsInteger(Fra);
        til.SetAsInteger(Til);
        FKontroller.Fejltype = Fejltype;
        return FKontroller.Find(FSystem->aktuelKontoplan(), 4, nullptr, &til, &fra, FSystemNummer.toInt());
    }

    // Text and attached codes of each posting found.
    QStringList Fundne()
    {
        QStringList fundne;
        TKOVObjectList *liste = FKontroller.Fundne();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *p = static_cast<TEksternposteringStateCO *>(liste->Items(i));
            QString linie = p->tekstPostering();
            if (const auto *fejl = dynamic_cast<const TMultiError *>(p->Error()))
                for (int j = 0; j < fejl->Count(); ++j)
                    linie += QLatin1Char(' ') + QString::number(fejl->GetError(j)->Code());
            fundne.append(linie);
        }
        return fundne;
    }

    TFindFejlRamteController FKontroller;
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FindFejlRamteStandinTest, EachKindFindsItsPostingsWithTheirMarksAttached)
{
    const struct
    {
        int Fejltype;
        QStringList Fundne;
    } cases[] = {
        {TFindFejlRamteController::ftFejlIS, {QStringLiteral("Kontant hævet 1610410")}},
        {TFindFejlRamteController::ftAdvarsler, {QStringLiteral("Dyrlæge 1610411")}},
        {TFindFejlRamteController::ftFaktura, {QStringLiteral("Foderstof"), QStringLiteral("Foderstof")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Fejltype);
        EXPECT_TRUE(Find(c.Fejltype, DemoDato(0, 101), DemoDato(0, 131)));
        EXPECT_EQ(Fundne(), c.Fundne);
    }
    // Last year holds no flagged posting.
    EXPECT_TRUE(Find(TFindFejlRamteController::ftFejlIS, DemoDato(1, 101), DemoDato(1, 1231)));
    EXPECT_TRUE(Fundne().isEmpty());
    EXPECT_TRUE(FSpurgt.isEmpty());
}

TEST_F(FindFejlRamteStandinTest, TheInvoiceQuestionOverMoreThanAYearWidensTheSearchOnlyWhenConfirmed)
{
    FSvar = KOVMessageBox::IDNO;
    EXPECT_FALSE(Find(TFindFejlRamteController::ftFaktura, DemoDato(1, 101), DemoDato(0, 1231)));
    EXPECT_EQ(FSpurgt, QStringList{QString::fromUtf8("Bekræft")});
    EXPECT_TRUE(Fundne().isEmpty());

    FSvar = KOVMessageBox::IDYES;
    EXPECT_TRUE(Find(TFindFejlRamteController::ftFaktura, DemoDato(1, 101), DemoDato(0, 1231)));
    EXPECT_EQ(Fundne().size(), 2);
}

TEST_F(FindFejlRamteStandinTest, ARefusedPeriodRaisesAndLeavesNothingFound)
{
    EXPECT_TRUE(Find(TFindFejlRamteController::ftAdvarsler, DemoDato(0, 101), DemoDato(0, 131)));
    ASSERT_EQ(Fundne().size(), 1);
    EXPECT_THROW(Find(TFindFejlRamteController::ftAdvarsler, DemoDato(0, 131), DemoDato(0, 101)), EKOVSaveException);
    EXPECT_TRUE(Fundne().isEmpty());
}

} // namespace FindFejlRamteStandinTest
} // namespace StandinTest
