// "Landskalkule" of Vinterhvede (110) on Østergård as DEMO, opened directly: the criteria re-read the lines,
// "Ov&erfør" asks before it replaces the property's calculation, the branches step with F7 and F8 and
// Ctrl+D shows the detail columns.

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include "controls/Q27BudgetGrid.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "interfaces/budget/co/EnhedsKalkuleLandStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleLand.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"
#include "platform/Udskrivning.h"
#include "server/budget/forms/BudgetSkaermFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FEnhedsKalkuleLandTest {

constexpr int kIngenSted = -2147483647;

// A print system without printers.
class TIngenPrinter : public IPrintKoe
{
public:
    QStringList Printere() override { return {}; }
    QString StandardPrinter() override { return {}; }
    int UdskrivFil(const QString &, const QString &, const QString &) override { return 0; }
};

class FEnhedsKalkuleLandTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        const int aar = Kalender::IDag().year();
        FFra.SetAsInteger(aar * 10000 + 101);
        FTil.SetAsInteger(aar * 10000 + 1231);
    }
    void TearDown() override
    {
        FForm.reset();
        TUdskrivning::SetPrintKoe(nullptr);
        BudgetSkaermTest::TearDown();
    }

    TfrmEnhedsKalkuleLand *Aabn(int Gren)
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmEnhedsKalkuleLand>(nullptr));
        FForm->Aabn(Gren, 1, kIngenSted, &FFra, &FTil, false);
        FForm->show();
        FForm->activateWindow();
        QApplication::setActiveWindow(FForm.get());
        Vent();
        return FForm.get();
    }

    static double Beloeb(TQ27Grid *Grid, const QString &Tekst)
    {
        TKOVObjectList *viste = Grid->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            const auto *linie = static_cast<TEnhedsKalkuleLinieStateCO *>(viste->Objects(i));
            if (linie->tekst() == Tekst)
                return linie->beloebIAlt();
        }
        return -1;
    }

    // Picks the next value in a criterion's combo, as a choice in its list does.
    static void NaesteVaerdi(TQ27Grid *Grid, int Raekke)
    {
        const int kolonne = Kolonne(Grid, QStringLiteral("aktuelKriterieKode"));
        ASSERT_GE(kolonne, 0);
        Grid->setFocus();
        Grid->FocusCell(kolonne, Grid->FixedRows() + Raekke, true);
        auto *combo = qobject_cast<TGridComboBox *>(Grid->Editor());
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->Items()->Count(), 2);
        combo->SetItemIndex(combo->ItemIndex() + 1);
        Grid->UpdateCurrentCell();
        Vent();
    }

    std::string EgenKalkule(const char *Felt) const
    {
        return std::string("SELECT ") + Felt
            + " FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = 110";
    }

    TKOVDate FFra;
    TKOVDate FTil;
    std::unique_ptr<TfrmEnhedsKalkuleLand> FForm;
};

TEST_F(FEnhedsKalkuleLandTest, ShowsTheCalculationAndReReadsItWhenACriterionChanges)
{
    TfrmEnhedsKalkuleLand *form = Aabn(110);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Landskalkule  110  Vinterhvede"));
    EXPECT_EQ(form->lbNavigerName->text(), QStringLiteral("Vinterhvede"));
    EXPECT_EQ(form->lbNavigerInterval->text(), QStringLiteral("110"));
    ASSERT_NE(form->Kalkule(), nullptr);
    EXPECT_DOUBLE_EQ(form->Kalkule()->dbIalt(), 8190);
    EXPECT_DOUBLE_EQ(Beloeb(form->grLinier, QStringLiteral("Kerne")), 12000);
    ASSERT_EQ(form->grUdvalg->GetObjectList()->Count(), 2);
    TKOVIdle::Instance()->Idle();
    EXPECT_TRUE(form->grLinier->isVisible()) << "the lines show while the panel holds no error";
    EXPECT_TRUE(form->grUdvalg->isVisible());
    EXPECT_FALSE(form->fmErrorPanel->isVisible());

    // "Økologisk": 70 % of the grain at 160 % of the price.
    NaesteVaerdi(form->grUdvalg, 1);
    EXPECT_DOUBLE_EQ(Beloeb(form->grLinier, QStringLiteral("Kerne")), 56 * 240);
    EXPECT_DOUBLE_EQ(form->Kalkule()->dbIalt(), 56 * 240 - 3810);
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        form->grab().save(sti);
}

TEST_F(FEnhedsKalkuleLandTest, TransferAsksBeforeReplacingThePropertysCalculation)
{
    RapporterTilStandin();
    TfrmEnhedsKalkuleLand *form = Aabn(110);
    NaesteVaerdi(form->grUdvalg, 1);
    ASSERT_TRUE(form->pbOverfoer->isEnabled());

    FSvar = KOVMessageBox::IDNO;
    QTest::keyClick(form->pbOverfoer, Qt::Key_Space);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FTitler.value(0), QStringLiteral("Advarsel"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Count(EgenKalkule("driftsform")), 1);

    FSvar = KOVMessageBox::IDYES;
    QTest::keyClick(form->pbOverfoer, Qt::Key_Space);
    EXPECT_EQ(FBeskeder.size(), 2);
    EXPECT_FALSE(form->isVisible());
    std::unique_ptr<TEnhedsKalkuleEjendomStateCO, void (*)(TEnhedsKalkuleEjendomStateCO *)> egen(
        form->TagOverfoertKalkule(), [](TEnhedsKalkuleEjendomStateCO *K) { TKOVForretningsKlasse::Free(K); });
    ASSERT_NE(egen, nullptr);
    EXPECT_DOUBLE_EQ(egen->dbIalt(), 56 * 240 - 3810);
    EXPECT_EQ(Count(EgenKalkule("count(*)")), 1);
    EXPECT_EQ(Count(EgenKalkule("driftsform")), 2);
    // The question is the server's answer, which the user answered: no fault of the client's.
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

TEST_F(FEnhedsKalkuleLandTest, StepsBranchesWithF7AndF8AndTogglesTheDetails)
{
    TfrmEnhedsKalkuleLand *form = Aabn(110);
    EXPECT_EQ(form->btnDetaljerVis->text(), QStringLiteral("Vis detaljer"));
    EXPECT_TRUE(form->grLinier->GetColumnByGridCol(1) == nullptr
        || form->grLinier->GetColumnByGridCol(1)->PropertyName != QStringLiteral("konto"));
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->btnDetaljerVis->text(), QStringLiteral("Skjul detaljer"));
    EXPECT_GE(Kolonne(form->grLinier, QStringLiteral("konto")), 0);
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->btnDetaljerVis->text(), QStringLiteral("Vis detaljer"));

    const bool naeste = form->btnNavNaeste->isEnabled();
    const bool forrige = form->btnNavForrige->isEnabled();
    ASSERT_TRUE(naeste || forrige) << "the stand-in has more than one branch with a property calculation";
    QTest::keyClick(form, naeste ? Qt::Key_F8 : Qt::Key_F7);
    Vent();
    EXPECT_NE(form->lbNavigerInterval->text(), QStringLiteral("110"));
    QTest::keyClick(form, naeste ? Qt::Key_F7 : Qt::Key_F8);
    Vent();
    EXPECT_EQ(form->lbNavigerInterval->text(), QStringLiteral("110"));
    EXPECT_EQ(form->lbNavigerName->text(), QStringLiteral("Vinterhvede"));
}

TEST_F(FEnhedsKalkuleLandTest, F9SwitchesTheViewAndKeepsTheCurrentLine)
{
    TfrmEnhedsKalkuleLand *form = Aabn(110);
    ASSERT_TRUE(form->rbVisAnvendte->isChecked());
    form->grLinier->setFocus();
    form->grLinier->SetRow(form->grLinier->FixedRows() + 2);
    const auto *foer = static_cast<TEnhedsKalkuleLinieStateCO *>(form->grLinier->GetCurrentObject());
    ASSERT_NE(foer, nullptr);
    const QString tekst = foer->tekst();
    QTest::keyClick(form, Qt::Key_F9);
    Vent();
    EXPECT_TRUE(form->rbVisAlle->isChecked());
    EXPECT_TRUE(form->rbVisAlle->isEnabled() && form->rbVisAnvendte->isEnabled());
    const auto *efter = static_cast<TEnhedsKalkuleLinieStateCO *>(form->grLinier->GetCurrentObject());
    ASSERT_NE(efter, nullptr);
    EXPECT_EQ(efter->tekst(), tekst);
}

TEST_F(FEnhedsKalkuleLandTest, VisIndholdListsTheCriterionsValuesAndTheChartOpensWithoutAPick)
{
    TfrmEnhedsKalkuleLand *form = Aabn(110);
    form->grUdvalg->setFocus();
    form->grUdvalg->SetRow(form->grUdvalg->FixedRows() + 1);
    form->mniVisMuligheder->trigger();
    ASSERT_NE(form->HintVindue(), nullptr);
    ASSERT_NE(form->HintVindue()->HintWindow(), nullptr);
    EXPECT_EQ(form->HintVindue()->HintWindow()->text(), QString::fromUtf8("Konventionel\nØkologisk"));

    const TModulDialoger::TRegistreringer foer = TModulDialoger::Registreringer();
    const auto gendan = qScopeGuard([&foer] { TModulDialoger::Gendan(foer); });
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TTestKontoplanVaelger>(102000, QString()));
    TTestKontoplanVaelger::Kald.clear();
    form->grLinier->setFocus();
    form->grLinier->SetRow(form->grLinier->FixedRows());
    QTest::keyClick(form, Qt::Key_K, Qt::ControlModifier);
    // Not on the account column: unpositioned; the national lines take no account.
    EXPECT_EQ(TTestKontoplanVaelger::Kald, QStringList{QStringLiteral("Nummer:")});
    EXPECT_FALSE(TTestKontoplanVaelger::SidsteOverfoer);
    EXPECT_EQ(static_cast<TEnhedsKalkuleLinieStateCO *>(form->grLinier->GetCurrentObject())->kontoGrund(), 1010);
}

TEST_F(FEnhedsKalkuleLandTest, WithoutAPrinterThePrintoutIsRefused)
{
    TUdskrivning::SetPrintKoe(std::make_unique<TIngenPrinter>());
    TfrmEnhedsKalkuleLand *form = Aabn(110);
    try {
        form->Udskriv1Click();
        ADD_FAILURE() << "printed without a printer";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Der er ikke tilknyttet en Windows printer."));
    }
}

} // namespace FEnhedsKalkuleLandTest
} // namespace StandinTest
