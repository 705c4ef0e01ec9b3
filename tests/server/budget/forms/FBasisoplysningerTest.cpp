// The basic-information search against the stand-in, driven from the keyboard.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/budget/co/BasisoplysningStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "modules/budget/businessclasses/BasisoplysningSoegeParamStateCO.h"
#include "modules/budget/forms/FBasisoplysninger.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FBasisoplysningerTest {

using StandinTest::BudgetSkaermTest;

// The value kinds are kept as int because Forbered and vaelgBasisnummer are handed them that way.
// With kIngen the plant definition lists items from 1001 to 3001; with kPris the rows expected
// below all lie between 2001 and 2003.
constexpr int kIngen = int(budget::VaerdiType::INGEN);
constexpr int kPris = int(budget::VaerdiType::PRIS);

class FBasisoplysningerTest : public BudgetSkaermTest
{
protected:
    // The plant definition names every item in its lines; the pig definition none.
    QString Definition(bool Planteavl) const
    {
        // min(id) narrows the match to a single id, which becomes a string because the dialog is
        // given its definition as text.
        return QString::number(Count(Planteavl ? "SELECT min(id) FROM budget_kalkuledef WHERE prodgren_fra = 100"
                                               : "SELECT min(id) FROM budget_kalkuledef WHERE prodgren_fra < 100"));
    }

    // Shows the dialog without a modal loop, so the test keeps control and can read its widgets
    // between key presses. The caller owns it. Forbered comes before show, so the opening search
    // already has its definition, kind and start number; a BasisNummer of 0 starts from the first
    // item.
    std::unique_ptr<Tfrmbasisoplysninger> Aabn(bool Planteavl, int Vaerdi, int BasisNummer)
    {
        auto dialog = std::make_unique<Tfrmbasisoplysninger>();
        dialog->Forbered(Definition(Planteavl), QStringLiteral("Pris 1"), Vaerdi, BasisNummer);
        dialog->show();
        dialog->activateWindow();
        // EXPECT is used here because ASSERT returns without a value and does not compile in a
        // function that returns one. The wait matters since keyboard focus needs an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    // Reads the numbers in the order the grid shows them. A grid without a list gives an empty
    // result, just as one with no rows does.
    static QList<int> Numre(const Tfrmbasisoplysninger &D)
    {
        QList<int> numre;
        TKOVObjectList *vist = D.grLinier->GetObjectList();
        for (int i = 0; vist && i < vist->Count(); ++i)
            numre.append(static_cast<TBasisoplysningStateCO *>(vist->Objects(i))->basisNummer());
        return numre;
    }
};

TEST_F(FBasisoplysningerTest, OpeningListsTheGroupsOfTheKindAndSearchesFromTheCellsNumber)
{
    auto alle = Aabn(true, kIngen, 0);
    EXPECT_EQ(alle->lbKolnavn->text(), QStringLiteral("Pris 1"));
    EXPECT_EQ(alle->cmbEmnegruppe->Items()->Count(), 4);
    EXPECT_EQ(alle->cmbEmnegruppe->text(), QStringLiteral("Alle"));
    EXPECT_EQ(Numre(*alle), (QList<int>{1001, 1002, 1003, 2001, 2002, 2003, 3001}));
    EXPECT_TRUE(alle->SoegeParam()->alleEmneGrupper());
    EXPECT_TRUE(alle->SoegeParam()->aktuelKalkule());
    EXPECT_TRUE(alle->grLinier->hasFocus());
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        alle->grab().save(sti);

    // The start number is a lower bound, not an exact match: price 2001 falls away, while 2002 and
    // 2003 stay.
    auto priser = Aabn(true, kPris, 2002);
    EXPECT_EQ(priser->cmbEmnegruppe->Items()->Count(), 2);
    EXPECT_EQ(priser->ednBasis->text(), QStringLiteral("2002"));
    EXPECT_EQ(Numre(*priser), (QList<int>{2002, 2003}));
}

TEST_F(FBasisoplysningerTest, TheGroupSubjectAndRadioButtonsNarrowTheSearch)
{
    auto d = Aabn(true, kIngen, 0);
    d->activateWindow();
    d->cmbEmnegruppe->setFocus();
    d->cmbEmnegruppe->SetItemIndex(d->cmbEmnegruppe->Items()->IndexOf(QString::fromUtf8("Mængder, planteavl")));
    QTest::keyClick(d.get(), Qt::Key_F5);
    EXPECT_FALSE(d->SoegeParam()->alleEmneGrupper());
    EXPECT_EQ(Numre(*d), (QList<int>{1001, 1002, 1003}));

    d->edEmne->setFocus();
    QTest::keyClicks(d->edEmne, QStringLiteral("kg"));
    // Group and subject apply together: of 1001, 1002 and 1003 the text "kg" leaves the first two.
    QTest::keyClick(d.get(), Qt::Key_F5);
    // "hkg" holds "kg" as well.
    EXPECT_EQ(Numre(*d), (QList<int>{1001, 1002}));

    // Back to every group: the flag follows the combo.
    d->cmbEmnegruppe->SetItemIndex(0);
    QTest::keyClick(d.get(), Qt::Key_F5);
    EXPECT_TRUE(d->SoegeParam()->alleEmneGrupper());
    // The subject field still holds "kg", so 1003, 2003 and 3001 stay out although every group is
    // searched again.
    EXPECT_EQ(Numre(*d), (QList<int>{1001, 1002, 2001, 2002}));

    // The pig definition names no items: only "Alle" shows them, at once.
    auto gris = Aabn(false, kIngen, 0);
    EXPECT_TRUE(Numre(*gris).isEmpty());
    // No F5 follows, so the click itself has to run the search.
    QTest::mouseClick(gris->rbAlleKalkuler, Qt::LeftButton);
    EXPECT_FALSE(gris->SoegeParam()->aktuelKalkule());
    EXPECT_EQ(Numre(*gris).size(), 7);
    QTest::mouseClick(gris->rbAktuelKalkule, Qt::LeftButton);
    EXPECT_TRUE(Numre(*gris).isEmpty());
}

TEST_F(FBasisoplysningerTest, ClearingKeepsTheRadioButtonAndTheKind)
{
    auto d = Aabn(false, kPris, 2003);
    QTest::mouseClick(d->rbAlleKalkuler, Qt::LeftButton);
    // The start number 2003 still applies after the switch and hides 2001 and 2002.
    EXPECT_EQ(Numre(*d), (QList<int>{2003}));
    d->edEmne->setFocus();
    QTest::keyClicks(d->edEmne, QStringLiteral("zz"));
    // Ctrl+F5 resets the fields and searches again in one step. "zz" was never searched for; it is
    // there to be cleared.
    QTest::keyClick(d.get(), Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(d->rbAlleKalkuler->isChecked());
    EXPECT_EQ(int(d->SoegeParam()->vaerdi()), kPris);
    EXPECT_EQ(d->SoegeParam()->basisNummer(), 0);
    EXPECT_TRUE(d->edEmne->text().isEmpty());
    // 2001 and 2002 return because the start number is back at 0, while 1001 and 3001 stay out
    // because the kind is still price.
    EXPECT_EQ(Numre(*d), (QList<int>{2001, 2002, 2003}));
}

TEST_F(FBasisoplysningerTest, TransferHandsBackTheCurrentRowsNumberAndCloseHandsBackNone)
{
    // The step must be registered before vaelgBasisnummer, which does not return until its dialog
    // closes. A failed ASSERT leaves just this lambda; I() then closes the dialog, so the test
    // cannot hang.
    I<Tfrmbasisoplysninger>([](Tfrmbasisoplysninger *D) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        D->grLinier->setFocus();
        QTest::keyClick(D->grLinier, Qt::Key_Down);
        // The list starts at 2001, so one Down reaches 2002. Without a current object the
        // comparison gets 0 and fails instead of reading through null.
        ASSERT_EQ(D->ocLinier->CurrentObject()
                ? D->ocLinier->CurrentObject()->GetPropertyByName(QStringLiteral("basisNummer")).toInt()
                : 0,
            2002);
        D->pbOverfoer->click();
    });
    EXPECT_EQ(Tfrmbasisoplysninger::vaelgBasisnummer(Definition(true), QStringLiteral("Pris 1"), kPris, 0), 2002);

    // Each call needs its own waiter, since one serves a single dialog; this replaces the one held
    // in FVenter.
    I<Tfrmbasisoplysninger>([](Tfrmbasisoplysninger *D) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    });
    EXPECT_EQ(Tfrmbasisoplysninger::vaelgBasisnummer(Definition(true), QStringLiteral("Pris 1"), kPris, 0), -1);

    // With nothing found the transfer keeps the dialog open.
    auto tom = Aabn(false, kPris, 0);
    ASSERT_TRUE(Numre(*tom).isEmpty());
    tom->pbOverfoer->click();
    EXPECT_TRUE(tom->isVisible());
    // -1 is also what closing without a choice returns, so a refused transfer leaves no number
    // behind.
    EXPECT_EQ(tom->Resultat(), -1);
}

} // namespace FBasisoplysningerTest
