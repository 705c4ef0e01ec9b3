// The statement's VAT picture "MX" worked out in rounds against the stand-in, as the demo consultant works on
// Østergård (property 10001), whose VAT picture a posting affected since its last calculation: the question
// answered Yes (and the energy-tax calculation offered chosen) leads on to the VAT returns, answered No ends
// the rounds with the question as the answer.

#include <memory>

#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelsesController.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace OpgoerelsesControllerTest {

class OpgoerelsesControllerTest : public OpgoerelseSkaermTest
{
protected:
    void SetUp() override
    {
        OpgoerelseSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        // The energy-calculation dialog's OK: every calculation offered, as offered.
        TOpgoerelsesController::RegistrerVaelgEnergiBeregninger([this](TOpgoerelseMomsOutStateCO *Ud) {
            ++FEnergiValg;
            return Ud->momsEnergiBeregninger();
        });
        VaelgOpgaveAar();
    }

    void TearDown() override
    {
        TOpgoerelsesController::RegistrerVaelgEnergiBeregninger(nullptr);
        OpgoerelseSkaermTest::TearDown();
    }

    int Svar() override { return FSvar; }

    int FSvar = KOVMessageBox::IDYES;
    int FEnergiValg = 0;
};

TEST_F(OpgoerelsesControllerTest, TheAffectedVatPictureIsWorkedOutOnlyWhenTheUserConfirms)
{
    const struct
    {
        const char *Navn;
        int Svar;
        bool Beregnet;
    } cases[] = {
        {"confirmed", KOVMessageBox::IDYES, true},
        {"refused", KOVMessageBox::IDNO, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FBeskeder.clear();
        FSvar = c.Svar;
        FEnergiValg = 0;
        // The picture is affected again for the second case.
        Execute(
            "UPDATE opgoerelsesbillede_beregning SET beroert = 1 WHERE system_nummer = 5001 AND billed_kode = 'MX'");
        std::unique_ptr<TMultiError> meddelelser;
        std::unique_ptr<TMultiError> fejl;
        TOpgoerelseMomsOutStateCO *ud = TOpgoerelsesController::BehandlOpgoerelseMoms(
            QStringLiteral("MX"), false, false, false, false, meddelelser, fejl);
        ASSERT_NE(ud, nullptr);
        ASSERT_FALSE(FBeskeder.isEmpty());
        EXPECT_TRUE(FBeskeder.front().contains(QString::fromUtf8("berørt"))) << FBeskeder.front().toStdString();
        // Refused, the picture shows as it stands, not worked out again.
        EXPECT_FALSE(ud->momsTilsvar().isEmpty());
        EXPECT_EQ(ud->spoergsmaal().isEmpty(), c.Beregnet);
        EXPECT_EQ(Count("SELECT count(*) FROM opgoerelsesbillede_beregning WHERE system_nummer = 5001 AND "
                        "billed_kode = 'MX' AND beroert = 1"),
            c.Beregnet ? 0 : 1);
        EXPECT_EQ(fejl, nullptr);
        // Last year's locked quarter asks for the energy-tax choice once the question is passed.
        EXPECT_EQ(FEnergiValg, c.Beregnet ? 1 : 0);
        TKOVForretningsKlasse::Free(ud);
    }
}

// The VAT picture's check: open notes are asked about first, No checks nothing; without open notes, or
// after Yes, the picture goes to the server's check.
TEST_F(OpgoerelsesControllerTest, TheVatPictureIsCheckedAfterTheOpenNotesQuestion)
{
    const struct
    {
        const char *Navn;
        int AabneNotater;
        int Svar;
        bool Tjekket;
        int Spurgt;
    } cases[] = {
        {"no open notes", 0, KOVMessageBox::IDNO, true, 0},
        {"open notes, Yes", 2, KOVMessageBox::IDYES, true, 1},
        {"open notes, No", 2, KOVMessageBox::IDNO, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FBeskeder.clear();
        FSvar = c.Svar;
        auto *status = CreateNew<TStatusoplysningerStateCO>();
        const auto frigiv = qScopeGuard([status] { status->Free(); });
        status->SetaabneNotater(c.AabneNotater);
        const int foer = int(FServer->Log().count(QStringLiteral(" OpgoerelseFacade.tjekBillede ")));
        EXPECT_EQ(TOpgoerelsesController::TjekMomsBillede(QStringLiteral("MX"), status), c.Tjekket);
        EXPECT_EQ(FBeskeder.size(), c.Spurgt);
        if (c.Spurgt > 0) {
            EXPECT_TRUE(FBeskeder.front().contains(QString::fromUtf8("åbne notater")));
        }
        if (c.Tjekket) {
            FServer->WaitForLog([foer](const QString &Log) {
                return Log.count(QStringLiteral(" OpgoerelseFacade.tjekBillede ")) > foer;
            });
        }
        EXPECT_EQ(FServer->Log().count(QStringLiteral(" OpgoerelseFacade.tjekBillede ")), foer + (c.Tjekket ? 1 : 0));
    }
}

} // namespace OpgoerelsesControllerTest
} // namespace StandinTest
