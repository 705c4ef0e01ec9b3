// "Ejendomskalkule" of Vinterhvede (110) on Østergård as DEMO, opened directly as the budget screen opens
// it: a corrected price is saved at once and "Slet udvalgte korrektioner" puts it back, the comment is kept
// on closing, the branches step with F7 and F8 (Slagtesvin's calculation is locked) and Ctrl+D shows the
// detail columns.

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ObjectControls.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleEjendom.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace StandinTest {
namespace FEnhedsKalkuleEjendomTest {

constexpr int kIngenSted = -2147483647;

class FEnhedsKalkuleEjendomTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        FSystem->SetUserName(QStringLiteral("DEMO"));
        const int aar = Kalender::IDag().year();
        FFra.SetAsInteger(aar * 10000 + 101);
        FTil.SetAsInteger(aar * 10000 + 1231);
    }
    void TearDown() override
    {
        FForm.reset();
        BudgetSkaermTest::TearDown();
    }

    TfrmEnhedsKalkuleEjendom *Aabn(int Gren, bool OpgaveLaast = false)
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmEnhedsKalkuleEjendom>(nullptr));
        FForm->Aabn(Gren, 1, kIngenSted, &FFra, &FTil, OpgaveLaast);
        FForm->show();
        FForm->activateWindow();
        QApplication::setActiveWindow(FForm.get());
        Vent();
        return FForm.get();
    }

    static int LinieRaekke(TQ27Grid *Grid, const QString &Tekst)
    {
        TKOVObjectList *viste = Grid->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            if (static_cast<TEnhedsKalkuleLinieStateCO *>(viste->Objects(i))->tekst() == Tekst)
                return i;
        }
        return -1;
    }

    static const TEnhedsKalkuleLinieStateCO *LinieAf(TQ27Grid *Grid, const QString &Tekst)
    {
        const int i = LinieRaekke(Grid, Tekst);
        return i < 0 ? nullptr : static_cast<TEnhedsKalkuleLinieStateCO *>(Grid->GetObjectList()->Objects(i));
    }

    // A column of the stand-in's line "Kerne" of Østergård's calculation of Vinterhvede.
    qint64 Kerne(const char *Felt) const
    {
        return Count(std::string("SELECT ") + Felt
            + " FROM budget_kalkule_linie WHERE tekst = 'Kerne' AND kalkule_id = (SELECT id FROM budget_kalkule "
              "WHERE system_nummer = 5001 AND produktionsgren = 110)");
    }

    TKOVDate FFra;
    TKOVDate FTil;
    std::unique_ptr<TfrmEnhedsKalkuleEjendom> FForm;
};

TEST_F(FEnhedsKalkuleEjendomTest, ACorrectedPriceIsSavedAndItsCorrectionDeletedAgain)
{
    TfrmEnhedsKalkuleEjendom *form = Aabn(110);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ejendomskalkule  110  Vinterhvede, Østergård"));
    EXPECT_EQ(form->lbEnhedsKalkule->text(), QStringLiteral("Enhedskalkule - Ejendom"));
    EXPECT_EQ(form->lbGyldigFra->text(), QStringLiteral("Kalkuleperiode"));
    ASSERT_NE(form->Kalkule(), nullptr);
    EXPECT_DOUBLE_EQ(form->Kalkule()->dbIalt(), 85 * 150 - 810 - 1900 - 1100);
    const int kerne = LinieRaekke(form->grLinier, QStringLiteral("Kerne"));
    ASSERT_GE(kerne, 0);
    EXPECT_EQ(Kerne("tastet"), 0);

    // The amount is the server's: not editable.
    form->grLinier->setFocus();
    form->grLinier->FocusCell(
        Kolonne(form->grLinier, QStringLiteral("beloebIAlt")), form->grLinier->FixedRows() + kerne, true);
    EXPECT_EQ(form->grLinier->Editor(), nullptr);

    Skriv(form->grLinier, Kolonne(form->grLinier, QStringLiteral("pris1")), kerne, QStringLiteral("160"));
    Vent();
    EXPECT_EQ(Kerne("pris"), 16000);
    EXPECT_EQ(Kerne("tastet"), 1);
    const TEnhedsKalkuleLinieStateCO *linie = LinieAf(form->grLinier, QStringLiteral("Kerne"));
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->beloebIAlt(), 85 * 160);
    EXPECT_DOUBLE_EQ(form->Kalkule()->dbIalt(), 85 * 160 - 810 - 1900 - 1100);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    // The corrected price is blue, the amount the server computes grey.
    const auto farver = [form, kerne](const char *Egenskab) {
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        const int kol = Kolonne(form->grLinier, QString::fromLatin1(Egenskab));
        form->grLinier->CellColors(
            kol, form->grLinier->FixedRows() + kerne, form->grLinier->GetColumnByGridCol(kol), baggrund, tekst, skrift);
        return std::pair{baggrund, tekst};
    };
    EXPECT_EQ(farver("pris1").second, QColor(0, 0, 0xFF));
    EXPECT_EQ(farver("beloebIAlt").first, QColor(0xEA, 0xEA, 0xEA));

    // The question is answered No first: nothing is deleted.
    form->grLinier->SetRow(form->grLinier->FixedRows() + kerne);
    FSvar = KOVMessageBox::IDNO;
    QTest::keyClick(form->grLinier, Qt::Key_Delete, Qt::ControlModifier);
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FTitler.value(0), QStringLiteral("Advarsel"));
    EXPECT_EQ(Kerne("pris"), 16000);

    FSvar = KOVMessageBox::IDYES;
    QTest::keyClick(form->grLinier, Qt::Key_Delete, Qt::ControlModifier);
    Vent();
    EXPECT_EQ(FBeskeder.size(), 2);
    // Back to the national calculation's line.
    EXPECT_EQ(Kerne("pris"), 15000);
    EXPECT_EQ(Kerne("maengde"), 8000);
    EXPECT_EQ(Kerne("tastet"), 0);
    linie = LinieAf(form->grLinier, QStringLiteral("Kerne"));
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->pris1(), 150);
    EXPECT_DOUBLE_EQ(linie->beloebIAlt(), 80 * 150);
}

TEST_F(FEnhedsKalkuleEjendomTest, ARefusedSaveShowsTheReasonAndKeepsTheServersFigures)
{
    TfrmEnhedsKalkuleEjendom *form = Aabn(110);
    // Locked by another user meanwhile.
    Execute("UPDATE budget_kalkule SET laast = 1 WHERE system_nummer = 5001 AND produktionsgren = 110");
    const int kerne = LinieRaekke(form->grLinier, QStringLiteral("Kerne"));
    Skriv(form->grLinier, Kolonne(form->grLinier, QStringLiteral("pris1")), kerne, QStringLiteral("160"));
    Vent();
    EXPECT_TRUE(form->fmErrorPanel->HarFejl());
    EXPECT_FALSE(PanelTekst(form->fmErrorPanel).isEmpty());
    EXPECT_EQ(Kerne("pris"), 15000);
    const TEnhedsKalkuleLinieStateCO *linie = LinieAf(form->grLinier, QStringLiteral("Kerne"));
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->pris1(), 150);
    // The details stay as they are while the error shows.
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->btnDetaljerVis->text(), QStringLiteral("Vis detaljer"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FEnhedsKalkuleEjendomTest, TheCommentIsKeptOnClosing)
{
    TfrmEnhedsKalkuleEjendom *form = Aabn(110);
    ASSERT_TRUE(form->obmMemo->isEnabled());
    form->obmMemo->setFocus();
    QTest::keyClicks(form->obmMemo, QStringLiteral("Sået tidligt"));
    // At most 1000 characters are taken.
    const QString lang(995, QLatin1Char('x'));
    form->obmMemo->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->obmMemo, lang);
    EXPECT_EQ(form->obmMemo->toPlainText().size(), 1000);
    QTest::keyClick(form->obmMemo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form->obmMemo, QStringLiteral("Sået tidligt"));
    QTest::keyClick(form->pbLuk, Qt::Key_Space);
    Vent();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = 110 "
                    "AND kommentar = ?1",
                  QString::fromUtf8("Sået tidligt")),
        1);
}

TEST_F(FEnhedsKalkuleEjendomTest, StepsToTheLockedCalculationWithF7AndTogglesTheDetails)
{
    TfrmEnhedsKalkuleEjendom *form = Aabn(110);
    EXPECT_EQ(form->btnDetaljerVis->text(), QStringLiteral("Vis detaljer"));
    EXPECT_LT(Kolonne(form->grLinier, QStringLiteral("konto")), 0);
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->btnDetaljerVis->text(), QStringLiteral("Skjul detaljer"));
    EXPECT_EQ(form->mniDetaljer->text(), QStringLiteral("Skjul detaljer"));
    EXPECT_GE(Kolonne(form->grLinier, QStringLiteral("konto")), 0);
    // The property form keeps every column movable: none is fixed.
    EXPECT_EQ(form->grLinier->FixedCols(), 0);
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form->btnDetaljerVis->text(), QStringLiteral("Vis detaljer"));

    // Slagtesvin (20) comes before Vinterhvede and is the last one back.
    EXPECT_TRUE(form->btnNavForrige->isEnabled());
    EXPECT_FALSE(form->btnNavNaeste->isEnabled());
    QTest::keyClick(form, Qt::Key_F7);
    Vent();
    EXPECT_EQ(form->lbNavigerInterval->text(), QStringLiteral("20"));
    EXPECT_EQ(form->lbNavigerName->text(), QStringLiteral("Slagtesvin, Østergård"));
    ASSERT_NE(form->Kalkule(), nullptr);
    EXPECT_TRUE(form->Kalkule()->laast());
    // Locked: nothing is editable, the correction delete and the comment are closed.
    EXPECT_FALSE(form->mniSletUdvKorrektioner->isEnabled());
    EXPECT_FALSE(form->obmMemo->isEnabled());
    form->grLinier->setFocus();
    form->grLinier->FocusCell(Kolonne(form->grLinier, QStringLiteral("pris1")), form->grLinier->FixedRows(), true);
    EXPECT_EQ(form->grLinier->Editor(), nullptr);

    QTest::keyClick(form, Qt::Key_F8);
    Vent();
    EXPECT_EQ(form->lbNavigerInterval->text(), QStringLiteral("110"));
    EXPECT_TRUE(form->mniSletUdvKorrektioner->isEnabled());
    // The line's update stamp in the hint; a move to another line takes it away.
    form->grLinier->SetRow(form->grLinier->FixedRows());
    form->Visinitdato1->trigger();
    ASSERT_NE(form->HintVindue(), nullptr);
    EXPECT_TRUE(form->HintVindue()->HintWindow()->text().startsWith(QString::fromUtf8("Ajourført af:\n")));
    form->grLinier->SetRow(form->grLinier->FixedRows() + 1);
    EXPECT_EQ(form->HintVindue(), nullptr);
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        form->grab().save(sti);
}

TEST_F(FEnhedsKalkuleEjendomTest, AnAccountPickedFromTheChartIsSavedOnTheLine)
{
    const TModulDialoger::TRegistreringer foer = TModulDialoger::Registreringer();
    const auto gendan = qScopeGuard([&foer] { TModulDialoger::Gendan(foer); });
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TTestKontoplanVaelger>(102000, QString()));
    TTestKontoplanVaelger::Kald.clear();
    TfrmEnhedsKalkuleEjendom *form = Aabn(110);
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    const int kerne = LinieRaekke(form->grLinier, QStringLiteral("Kerne"));
    form->grLinier->setFocus();
    form->grLinier->FocusCell(
        Kolonne(form->grLinier, QStringLiteral("konto")), form->grLinier->FixedRows() + kerne, false);
    QTest::keyClick(form, Qt::Key_K, Qt::ControlModifier);
    Vent();
    // Opened at the line's account, with the transfer allowed.
    ASSERT_EQ(TTestKontoplanVaelger::Kald.size(), 1);
    EXPECT_TRUE(TTestKontoplanVaelger::Kald.at(0).startsWith(QStringLiteral("Nummer:1010")))
        << TTestKontoplanVaelger::Kald.at(0).toStdString();
    EXPECT_TRUE(TTestKontoplanVaelger::SidsteOverfoer);
    EXPECT_EQ(Kerne("konto"), 102000);
    EXPECT_EQ(Kerne("tastet"), 1);
}

TEST_F(FEnhedsKalkuleEjendomTest, ALockedBudgetTaskClosesTheLines)
{
    TfrmEnhedsKalkuleEjendom *form = Aabn(110, true);
    EXPECT_FALSE(form->mniSletUdvKorrektioner->isEnabled());
    EXPECT_FALSE(form->obmMemo->isEnabled());
    form->grLinier->setFocus();
    form->grLinier->FocusCell(Kolonne(form->grLinier, QStringLiteral("pris1")), form->grLinier->FixedRows(), true);
    EXPECT_EQ(form->grLinier->Editor(), nullptr);
}

} // namespace FEnhedsKalkuleEjendomTest
} // namespace StandinTest
