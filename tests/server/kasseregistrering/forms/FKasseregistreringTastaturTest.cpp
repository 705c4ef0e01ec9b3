// The cash book by keyboard alone: where the focus is on opening and after menus and dialogs, which keys
// reach what while a cell is edited, new lines and their undo, and the account card on the screen and after it.

#include <optional>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/frameForvalg.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/ServerWait.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "server/kasseregistrering/forms/DatoTastning.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FKasseregistreringTastaturTest {

constexpr int kTastVentMs = 30000;
constexpr int kTastBilag = 87001;

class KasseTastaturTest : public KasseModulTest
{
protected:
    // Logs on and opens "Kasseregistrering" by keyboard, until the first page is shown and the grid takes keys.
    void Aabn()
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        for (Qt::Key tast : {Qt::Key_R, Qt::Key_K}) {
            ASSERT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QTest::keyClick(QApplication::activePopupWidget(), tast);
        }
        ASSERT_TRUE(VentPaa([this] { return Form() != nullptr; }, kTastVentMs));
        ASSERT_TRUE(VentPaa([this] { return Frame()->ListeStatus() == 1; }, kTastVentMs));
        ASSERT_TRUE(VentPaaHentning(Frame(), kTastVentMs));
        Vent();
    }

    TfrmKasseregistrering *Form() const { return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()); }
    TfmPosteringsGrid *Frame() const { return Form()->framePosteringsGrid; }
    TQ27Grid *Grid() const { return Frame()->grPosteringer; }
    QLineEdit *Celle() const { return qobject_cast<QLineEdit *>(Grid()->Editor()); }
    int Antal() const { return Grid()->GetObjectList()->Count(); }

    // The window manager gives the main window back its activation once a dialog has closed.
    void Genaktiver()
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(FHovedvindue.get()));
        Vent();
    }

    static void Tryk(Qt::Key Tast, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Tast, Modifiers);
        QApplication::processEvents();
    }
    static void Tast(const QString &Tekst)
    {
        for (const QChar tegn : Tekst) {
            QTest::keyClick(QApplication::focusWidget(), tegn.toLatin1());
            QApplication::processEvents();
        }
    }

    // The column of the cell cursor: its property, or its grid position for one without.
    QString Kolonne() const
    {
        const TObjectColumn *kolonne = Grid()->GetColumnByGridCol(Grid()->Col());
        return kolonne && !kolonne->PropertyName.isEmpty() ? kolonne->PropertyName : QString::number(Grid()->Col());
    }
    void Felt(const QString &Navn, const QString &Vaerdi)
    {
        for (int i = 0; i < 30 && Kolonne() != Navn; ++i)
            Tryk(Qt::Key_Tab);
        ASSERT_EQ(Kolonne(), Navn);
        Tast(Vaerdi);
    }

    // A line typed from where the cursor is, Return at its end.
    void TastLinie(int Bilag, const QString &Konto)
    {
        Felt(QStringLiteral("posteringsDato"), Tastet(DemoDato(0, 310)));
        Felt(QStringLiteral("bilagPostering"), QString::number(Bilag));
        Felt(QStringLiteral("kontonummer"), Konto);
        Felt(QStringLiteral("belob"), QStringLiteral("10"));
        Tryk(Qt::Key_Return);
    }

    TEksternposteringStateCO *Find(int Bilag) const
    {
        TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            auto *postering = static_cast<TEksternposteringStateCO *>(liste->Objects(i));
            if (postering->bilagPostering() == Bilag)
                return postering;
        }
        return nullptr;
    }

    // The cell editor holds the focus, and a key typed lands in it.
    void TastNaarCellen(const char *Hvor)
    {
        ASSERT_NE(Celle(), nullptr) << Hvor;
        EXPECT_EQ(QApplication::focusWidget(), Celle()) << Hvor;
        // The cell may hold its text selected, which the key replaces: a digit unlike the text shows either way.
        const QString foer = Celle()->text();
        Tryk(foer == QLatin1String("1") ? Qt::Key_2 : Qt::Key_1);
        EXPECT_NE(Celle()->text(), foer) << Hvor;
    }
};

TEST_F(KasseTastaturTest, TheScreenOpensInTheGridOnTheLastLineAndAClickOnTheEmptyLineStartsAPosting)
{
    Aabn();
    if (HasFatalFailure())
        return;
    const int antal = Antal();
    ASSERT_NE(Celle(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Celle());
    EXPECT_EQ(Grid()->Row(), Grid()->FixedRows() + antal - 1);
    EXPECT_EQ(Kolonne(), QStringLiteral("posteringsDato"));

    // From the defaults, a click on the empty line below the postings.
    Tryk(Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), Form()->frameForvalg->cmbDag);
    const QRect tom = Grid()->CellRect(0, Grid()->RowCount() - 1);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, tom.center());
    Vent();
    EXPECT_EQ(Antal(), antal + 1);
    EXPECT_EQ(Grid()->Row(), Grid()->FixedRows() + antal);
    const auto *ny = dynamic_cast<TEksternposteringStateCO *>(Grid()->GetCurrentObject());
    ASSERT_NE(ny, nullptr);
    EXPECT_TRUE(ny->ObjectID().startsWith(QLatin1String("[NEW]")));
    TastNaarCellen("after the click");
}

TEST_F(KasseTastaturTest, AltWithALetterWhileACellIsEditedReachesMenusAndLabelsAndIsNeverTyped)
{
    Aabn();
    if (HasFatalFailure())
        return;
    Tryk(Qt::Key_Down);
    Grid()->GotoCell(Frame()->TekstKolonne(), Grid()->Row());
    Vent();
    Tast(QStringLiteral("ab"));
    ASSERT_NE(Celle(), nullptr);
    ASSERT_EQ(Celle()->text(), QStringLiteral("ab"));

    // A letter that is no mnemonic here is not typed either.
    Tryk(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(Celle()->text(), QStringLiteral("ab"));
    EXPECT_EQ(QApplication::focusWidget(), Celle());

    // "&Funktioner", then "&Vis" beside it; Esc twice leaves the menu bar for the cell.
    Tryk(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), Form()->mniFunktioner);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), Form()->mniVis);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    Tryk(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Celle()->text(), QStringLiteral("ab"));
    TastNaarCellen("after the menus");

    // "Forva&lg:" takes the focus to its box.
    Tryk(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Form()->frameForvalg->cmbDag);
    EXPECT_FALSE(Celle()->text().contains(QLatin1Char('l'), Qt::CaseInsensitive));
}

TEST_F(KasseTastaturTest, CtrlYOnTheLastPostingInsertsTheNewLineBelowIt)
{
    Aabn();
    if (HasFatalFailure())
        return;
    Vent();
    const int sidste = Grid()->Row();
    auto *postering = Grid()->GetCurrentObject();
    ASSERT_NE(postering, nullptr);
    Tryk(Qt::Key_Y, Qt::ControlModifier);
    Vent();
    EXPECT_EQ(Grid()->RowOfObject(postering), sidste);
    EXPECT_EQ(Grid()->Row(), sidste + 1);
    EXPECT_NE(Grid()->GetCurrentObject(), postering);
    EXPECT_EQ(QApplication::focusWidget(), Celle());
}

TEST_F(KasseTastaturTest, UndoingANewLineRemovesItsRow)
{
    Aabn();
    if (HasFatalFailure())
        return;
    struct TCase
    {
        const char *Navn;
        bool Afvist; // left and refused by the server, else still being typed
    };
    for (const TCase c : {TCase{"refused", true}, TCase{"being typed", false}}) {
        Grid()->GotoCell(0, Grid()->RowCount() - 1);
        Vent();
        TEksternposteringStateCO *ny = nullptr;
        if (c.Afvist) {
            TastLinie(kTastBilag, QStringLiteral("4444"));
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(Frame()->VentPaaGemning());
            Vent();
            ny = Find(kTastBilag);
            ASSERT_NE(ny, nullptr);
            ASSERT_NE(ny->Error(), nullptr);
            Form()->GaaTilPostering(ny);
            Vent();
        } else {
            Tast(Tastet(DemoDato(0, 310)));
            ny = Form()->AktuelPostering();
        }
        ASSERT_EQ(Form()->AktuelPostering(), ny) << c.Navn;

        Tryk(Qt::Key_Z, Qt::ControlModifier);
        Vent();
        EXPECT_EQ(Grid()->GetObjectList()->IndexOf(ny), -1) << c.Navn;
        // The postings and the empty line below them, no blank row between.
        EXPECT_EQ(Grid()->RowCount(), Grid()->FixedRows() + Antal() + 1) << c.Navn;
        for (int raekke = Grid()->FixedRows(); raekke < Grid()->RowCount() - 1; ++raekke)
            EXPECT_NE(Grid()->ObjectOfRow(raekke), nullptr) << c.Navn << " " << raekke;
        // The editor stands on the current cell, not on the row that went.
        ASSERT_NE(Celle(), nullptr) << c.Navn;
        if (Celle()->isVisible()) {
            const QRect celle = Grid()->CellRect(Grid()->Col(), Grid()->Row());
            EXPECT_TRUE(Celle()->geometry().intersects(
                QRect(Grid()->viewport()->mapTo(Celle()->parentWidget(), celle.topLeft()), celle.size())))
                << c.Navn;
        }
    }
}

TEST_F(KasseTastaturTest, TheLinesInErrorBoxGivesTheFocusBackToTheCell)
{
    Aabn();
    if (HasFatalFailure())
        return;
    Tryk(Qt::Key_Down);
    TastLinie(kTastBilag, QStringLiteral("4444"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Frame()->VentPaaGemning());
    Vent();
    // The real box this time, answered as the user does.
    SetMessageBoxHook(nullptr);
    FVentedeDialoger.append(QStringLiteral("QMessageBox"));
    bool boks = false;
    VedDialog<QMessageBox>(FHovedvindue.get(), [&boks](QMessageBox *Boks) {
        boks = true;
        Boks->reject();
    });
    FHovedvindue->mdiArea->subWindowList().first()->close();
    Vent();
    EXPECT_TRUE(boks);
    ASSERT_NE(Form(), nullptr);
    Genaktiver();
    EXPECT_EQ(Grid()->GetCurrentObject(), Find(kTastBilag));
    TastNaarCellen("after the box");
}

TEST_F(KasseTastaturTest, TheAccountCardFitsItsScreenAndEscapeFromItsLinesClosesIt)
{
    Aabn();
    if (HasFatalFailure())
        return;
    FVentedeDialoger.append(QStringLiteral("TfrmKontokort"));
    bool vist = false;
    bool lukket = false;
    VedDialog<TfrmKontokort>(FHovedvindue.get(), [&](TfrmKontokort *Kort) {
        vist = true;
        Vent();
        const QRect frit = Kort->screen()->availableGeometry();
        EXPECT_TRUE(frit.contains(Kort->frameGeometry()))
            << Kort->frameGeometry().width() << "x" << Kort->frameGeometry().height() << " on " << frit.width() << "x"
            << frit.height();
        EXPECT_TRUE(frit.contains(QRect(Kort->btnOk->mapToGlobal(QPoint(0, 0)), Kort->btnOk->size())));
        EXPECT_TRUE(Kort->btnOk->isVisible());
        Kort->gridPosteringer->setFocus();
        Vent();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        Vent();
        lukket = !Kort->isVisible();
        if (!lukket)
            Kort->reject();
    });
    Tryk(Qt::Key_F12);
    ASSERT_TRUE(VentPaa([&] { return vist; }, kTastVentMs));
    Vent();
    EXPECT_TRUE(lukket);
    Genaktiver();
    EXPECT_EQ(QApplication::focusWidget(), Celle());
}

// The card's lines come after its wait has shown, with the program's wait display.
class KasseTastaturVentTest : public KasseTastaturTest
{
protected:
    QStringList ServerArgs() const override
    {
        return KasseTastaturTest::ServerArgs()
            + QStringList{QStringLiteral("--slow-answers"),
                QStringLiteral("udtraekKontokort:%1").arg(TServerWait::MomentMs + 600)};
    }

    void SetUp() override
    {
        KasseTastaturTest::SetUp();
        FVentevisning.emplace();
    }

    void TearDown() override
    {
        KasseTastaturTest::TearDown();
        FVentevisning.reset();
    }

    std::optional<TServerWaitDisplay> FVentevisning;
};

// An Escape typed at the card while its lines load closes it once they have come, just after the wait gave the
// card the focus back: the cash book is the active window again and its cell has the keys, with no window manager
// to choose them.
TEST_F(KasseTastaturVentTest, EscapeTypedWhileTheCardsLinesLoadGivesTheCashBookTheKeysBack)
{
    Aabn();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(QApplication::focusWidget(), Celle());
    FVentedeDialoger.append(QStringLiteral("TfrmKontokort"));
    bool tastet = false;
    bool linier = true;
    QTimer tast;
    QObject::connect(&tast, &QTimer::timeout, [&] {
        auto *kort = qobject_cast<TfrmKontokort *>(QApplication::activeModalWidget());
        const QDialog *vent = FVentevisning->Window();
        if (tastet || !kort || !vent || !vent->isVisible())
            return;
        tastet = true;
        linier = kort->AktuelLinie() != nullptr;
        QTest::keyClick(kort->btnOk, Qt::Key_Escape);
    });
    tast.start(10);
    // A card left open fails the test, not the run.
    bool efterladt = false;
    QTimer::singleShot(kTastVentMs, [&efterladt] {
        if (auto *kort = qobject_cast<TfrmKontokort *>(QApplication::activeModalWidget())) {
            efterladt = true;
            kort->reject();
        }
    });
    Tryk(Qt::Key_F12);
    ASSERT_TRUE(VentPaa([&] { return tastet && !QApplication::activeModalWidget(); }, kTastVentMs));
    EXPECT_FALSE(linier) << "typed once the lines had come";
    EXPECT_FALSE(efterladt) << "the Escape was lost";
    EXPECT_TRUE(VentPaa(
        [this] { return QApplication::activeWindow() == FHovedvindue.get() && QApplication::focusWidget() == Celle(); },
        kTastVentMs));
    EXPECT_EQ(Form()->focusWidget(), Celle());
}

// "Afstem..." (Ctrl+A) and "Notat oversigt..." (Ctrl+N) typed from the new line's date with a digit in it: the command
// cannot run before the date is whole, and the screen says why (the date's error) where the cell editor took the
// key as its own (select all) or the command went without a word; the new line stays the one being typed.
TEST_F(KasseTastaturTest, ACommandsShortCutFromTheNewLinesHalfTypedDateSaysWhyItCannotRun)
{
    Aabn();
    if (HasFatalFailure())
        return;
    for (const Qt::Key tast : {Qt::Key_A, Qt::Key_N}) {
        SCOPED_TRACE(tast == Qt::Key_A ? "Ctrl+A" : "Ctrl+N");
        Tryk(Qt::Key_Y, Qt::ControlModifier);
        Vent();
        const auto *ny = Form()->AktuelPostering();
        ASSERT_NE(ny, nullptr);
        ASSERT_EQ(Kolonne(), QStringLiteral("posteringsDato"));
        Tast(QStringLiteral("3"));
        Form()->frameErrorPanel->RydOgSkjul();
        Tryk(tast, Qt::ControlModifier);
        Vent();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_GT(Form()->frameErrorPanel->LinjeAntal(), 0) << "nothing was said";
        EXPECT_EQ(Form()->AktuelPostering(), ny);
        EXPECT_EQ(QApplication::focusWidget(), Celle());
        Tryk(Qt::Key_Escape);
        Tryk(Qt::Key_Z, Qt::ControlModifier);
        Vent();
    }
}

} // namespace FKasseregistreringTastaturTest
} // namespace StandinTest
