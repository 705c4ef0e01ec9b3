// "Rapportgenerator Test" against the stand-in, keyboard only, as DEMO on Østergård (system number 5001):
// the memo's lines go trimmed and joined, a run of 15 or 17 fields is recorded and told as done, another
// count gives the server's error with the call, the system number and the request, Cancel or an empty
// memo sends nothing, and a user who may only read the property is refused.

#include <memory>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "common/VedDialog.h"
#include "controls/Q27Memo.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/controlclasses/ReportGeneratorFacadeController.h"
#include "modules/udskrifter/forms/FRapportgenTest.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FRapportgenTestTest {

const QString kFoersteLinie = QStringLiteral("001;Bestilling;20250101;20251231;20240101;20241231;600;A;");
const QString kAndenLinie = QStringLiteral("   -1;-1;-1;-1;-1;-1;-1  ");
const QString kRequest
    = QStringLiteral("001;Bestilling;20250101;20251231;20240101;20241231;600;A;-1;-1;-1;-1;-1;-1;-1");

class FRapportgenTestTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetLoggetPaa(true);
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetaktuelBrugertype(10);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Boks) {
            FBokse.append(Boks.Text);
            return KOVMessageBox::IDOK;
        });
        FEjer = std::make_unique<QWidget>();
        FPanel = new TfmErrorPanel(FEjer.get());
    }

    void TearDown() override
    {
        SetMessageBoxHook({});
        FEjer.reset();
        StandinTest::TearDown();
    }

    // "Rapportgenerator ..." with the lines typed into the memo and the dialog left by Tab to a button and
    // Space: "Ok" is the first button after the memo, "Annuller" the second.
    void Koer(const QStringList &Linier, bool Ok = true)
    {
        bool vist = false;
        VedDialog<TfrmRapportgenTest>(FEjer.get(), [&](TfrmRapportgenTest *Dialog) {
            vist = true;
            QApplication::setActiveWindow(Dialog);
            EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Rapportgenerator Test"));
            EXPECT_EQ(QApplication::focusWidget(), Dialog->edRequestParm);
            for (qsizetype i = 0; i < Linier.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(Dialog->edRequestParm, Qt::Key_Return);
                QTest::keyClicks(Dialog->edRequestParm, Linier[i]);
            }
            QTest::keyClick(Dialog->edRequestParm, Qt::Key_Tab);
            if (!Ok)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), Ok ? Dialog->btnOk : Dialog->btnAnnuller);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        VisRapportgenerator(FEjer.get(), FPanel);
        EXPECT_TRUE(vist);
    }

    qint64 Koersler() const { return Count("SELECT COUNT(*) FROM rapportgen_test"); }

    std::unique_ptr<QWidget> FEjer;
    TfmErrorPanel *FPanel = nullptr;
    QStringList FBokse;
};

TEST_F(FRapportgenTestTest, TwoLinesGoJoinedAndTheRunIsDone)
{
    Koer({kFoersteLinie, kAndenLinie});
    EXPECT_EQ(
        FBokse, QStringList{QString::fromUtf8("Kald til rapportgenerator afsluttet, og beregning er gennemført.")});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rapportgen_test WHERE system_nummer = 5001 AND request = ?1 AND "
                    "bestilt_af = 'DEMO'",
                  kRequest),
        1);
    EXPECT_FALSE(FPanel->HarLinier());
}

TEST_F(FRapportgenTestTest, ThreeFieldsGiveTheServersErrorWithTheCallAndTheRequest)
{
    Koer({QStringLiteral("001;Bestilling;20250101")});
    ASSERT_EQ(FBokse.size(), 1);
    EXPECT_EQ(FBokse[0],
        QStringLiteral("Rapport request parameter skal have 15 eller 17 felter adskilt af semikolon.\r\n\r\n"
                       "TReportGeneratorFacadeController.generateReportInTest\r\n Sysnummer [5001]\r\n"
                       " Requestparm [001;Bestilling;20250101]"));
    EXPECT_EQ(Koersler(), 0);
}

TEST_F(FRapportgenTestTest, CancelOrAnEmptyMemoSendsNothing)
{
    Koer({kRequest}, false);
    Koer({QStringLiteral("  ")});
    EXPECT_TRUE(FBokse.isEmpty());
    EXPECT_EQ(Koersler(), 0);
    EXPECT_FALSE(FPanel->HarLinier());
}

TEST_F(FRapportgenTestTest, WithoutAPropertyTheFailureGoesToThePanel)
{
    FSystem->SetaktueltMedlem(nullptr);
    Koer({kRequest});
    EXPECT_TRUE(FBokse.isEmpty());
    ASSERT_EQ(FPanel->LinjeAntal(), 1);
    EXPECT_EQ(FPanel->LinjeTekst(0), QStringLiteral("Fejl i TfrmRapportgenTest.kald"));
    EXPECT_EQ(Koersler(), 0);
}

// The server takes 15 or 17 fields and refuses any other count, recording nothing then.
TEST_F(FRapportgenTestTest, TheServerTakesFifteenOrSeventeenFields)
{
    const struct
    {
        QString Request;
        bool Godtaget;
    } cases[] = {
        {kRequest, true},
        {kRequest + QStringLiteral(";-1"), false},
        {kRequest + QStringLiteral(";-1;1"), true},
        {kRequest + QStringLiteral(";-1;1;1"), false},
    };
    TReportGeneratorFacadeController controller;
    qint64 optaget = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Request.toStdString());
        bool godtaget = true;
        try {
            controller.generateReportInTest(5001, c.Request);
        } catch (const EKOVSaveException &E) {
            godtaget = false;
            ASSERT_NE(E.Error(), nullptr);
            EXPECT_EQ(E.Error()->Code(), 1901290);
        }
        EXPECT_EQ(godtaget, c.Godtaget);
        optaget += c.Godtaget ? 1 : 0;
        EXPECT_EQ(Koersler(), optaget);
    }
}

// A run is work on the property: a legalisation for reading only is refused and nothing is recorded.
TEST_F(FRapportgenTestTest, AReadingLegalisationIsRefused)
{
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    TReportGeneratorFacadeController controller;
    try {
        controller.generateReportInTest(5002, kRequest);
        ADD_FAILURE() << "no refusal";
    } catch (const EKOVSaveException &E) {
        ASSERT_NE(E.Error(), nullptr);
        EXPECT_EQ(E.Error()->Code(), 1005001);
    }
    EXPECT_EQ(Koersler(), 0);
    controller.generateReportInTest(5001, kRequest);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rapportgen_test WHERE system_nummer = 5001 AND bestilt_af = 'LANDMAND'"), 1);
}

} // namespace FRapportgenTestTest
} // namespace StandinTest
