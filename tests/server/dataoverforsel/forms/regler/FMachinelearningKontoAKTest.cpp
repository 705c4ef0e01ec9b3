// "Konteringsdetaljer" against the stand-in as DEMO on Østergård (10001): a prediction's line with its
// purchase-or-sale code as "K", "S" or a blank and its prediction in per cent, two decimals up to 100 and
// none above; an id of blanks asks the server nothing and an unknown one leaves the grid empty without a
// message, while one that fails shows why; no cell can be edited and Esc closes the dialog.

#include <memory>

#include <QApplication>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FMachinelearningKontoAK.h"
#include "modules/main/Q27CorbaFacade.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FMachinelearningKontoAKTest {

class FMachinelearningKontoAKTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *raekke : {"('ML-KOEB', 0.45678, 0)", "('ML-SALG', 1.507, 1)", "('ML-BLANK', 0.5, 2)"}) {
            Execute(std::string("INSERT INTO ml_prediction (prediction_id, system_nummer, konto_grund, konto_spec, "
                                "konterings_type, kunde_segment, segment_navn, kskode, segment_konto_grund, "
                                "segment_konto_spec, pred_kto, pred_kv1, pred_kv2, pred_kbl, ens_kontering, "
                                "hjaelpe_tekst, ajour_dato, ajour_ini) SELECT p, 5001, 2010, 0, 'ML', 2, 'Planteavl', "
                                "k, 2010, 0, v, 0.0, 0.0, 0.0, 1, 'Diesel', 20261201, 'DEMO' FROM (SELECT ")
                + "column1 AS p, column2 AS v, column3 AS k FROM (VALUES " + raekke + "))");
        }
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    bool VentSomProgrammet() const override { return true; }

    void Aabn(const QString &Id)
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmMachinelearningKontoAK>(nullptr));
        FForm->SaetPredictionId(Id);
        FKald = Opslag();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible(); }, 5000));
    }

    qsizetype Opslag() const { return FServer->Log().count(QStringLiteral("findMachineLearningKontoOnPredId")); }

    QString Celle(int Kolonne) const { return FForm->grMaster->Cells(Kolonne, FForm->grMaster->FixedRows()).trimmed(); }

    std::unique_ptr<TfrmMachinelearningKontoAK> FForm;
    qsizetype FKald = 0;
};

TEST_F(FMachinelearningKontoAKTest, ShowsThePredictionsLineWithItsCodeAndPercent)
{
    const struct
    {
        const char *Id;
        const char *KS;
        const char *Procent;
    } tilfaelde[] = {
        {"ML-KOEB", "K", "45,68"},
        {"  ML-SALG  ", "S", "150"},
        {"ML-BLANK", "", "50,00"},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Id);
        Aabn(QString::fromLatin1(t.Id));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(VentPaa([this] { return FForm->grMaster->GetObjectList()->Count() == 1; }, 5000));
        EXPECT_EQ(Celle(1), QString::fromLatin1(t.KS));
        EXPECT_EQ(Celle(3), QString::fromLatin1(t.Procent));
        EXPECT_EQ(Celle(8), QStringLiteral("Diesel"));
        for (int kolonne = 0; kolonne < 9; ++kolonne)
            EXPECT_FALSE(FForm->grMaster->FieldEditAllowed(kolonne, 0)) << kolonne;
    }
    QTest::keyClick(FForm.get(), Qt::Key_Escape);
    EXPECT_FALSE(FForm->isVisible());
}

TEST_F(FMachinelearningKontoAKTest, BlanksAskNothingAndAnUnknownIdLeavesTheGridEmptyWithoutMessage)
{
    Aabn(QStringLiteral("   "));
    ASSERT_FALSE(HasFatalFailure());
    QTest::qWait(200);
    EXPECT_EQ(Opslag(), FKald);
    EXPECT_EQ(FForm->grMaster->GetObjectList()->Count(), 0);

    Aabn(QStringLiteral("ML-UKENDT"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(VentPaa([this] { return Opslag() == FKald + 1; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(FForm->grMaster->GetObjectList()->Count(), 0);
    EXPECT_EQ(FForm->fmErrorPanel->LinjeAntal(), 0);
}

// A lookup the server never answered used to leave the grid empty with nothing said.
TEST_F(FMachinelearningKontoAKTest, ALookupThatFailsShowsItsError)
{
    FServer->Stop();
    Aabn(QStringLiteral("ML-KOEB"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->LinjeAntal() > 0; }, 10000));
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TQ27CorbaFacade::ErrConnectionLost))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(FForm->grMaster->GetObjectList()->Count(), 0);
}

} // namespace FMachinelearningKontoAKTest
} // namespace StandinTest
