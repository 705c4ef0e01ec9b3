// "Land Supplerende oplysninger" against the stand-in as LANDSADM: the demo's national values of 200 (open)
// and 300 (locked for national reporting), a new line valid from the task period's end that saves its
// value, the lines a user may not edit, the cells a heading and a line without a value leave empty, the tool bar and
// refresh, and the place picker of a new line.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/hovedmodul/forms/stamdata/FLandSupplerendeOplysninger.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/dimensioner/frameSteder.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "platform/Kalender.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FLandSupplerendeOplysningerTest {

// Runs the window as the national administrator on a task period covering the current calendar
// year. The period must be set before the window is created, since the first test expects the
// lines valid for it without clicking anything. Helpers take an index into the grid's object list,
// counted from 0 without the heading rows, so the grid row is FixedRows() plus the index.
class FLandSupplerendeOplysningerTest : public DimensionDialogTest
{
protected:
    void SetUp() override
    {
        RegisterSupplerendeoplysningerClasses();
        RegisterHovedmodulModule();
        DimensionDialogTest::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so without this
        // check the log-on would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        FAar = Kalender::IDag().year();
        // Dates are whole numbers in the form yyyymmdd: for 2025 the period becomes 20250101 to
        // 20251231.
        FSystem->SetopgaveValgFradato(FAar * 10000 + 101);
        FSystem->SetopgaveValgTildato(FAar * 10000 + 1231);
        FForm = std::make_unique<TfrmLandSupplerendeOplysninger>();
        FForm->show();
        // Qt gives keyboard focus only inside the active window, and the tests check hasFocus()
        // and send keys to the focused editor.
        QApplication::setActiveWindow(FForm.get());
        FGrid = FForm->grLandSupplerendeOplysninger;
    }

    void TearDown() override
    {
        // The window is destroyed before the base fixture takes down what it was opened on. FGrid
        // points into the window and must not be used after this.
        FForm.reset();
        DimensionDialogTest::TearDown();
    }

    TLandSupplerendeOplysningStateCO *Oplysning(int Index) const
    {
        // The cast is unchecked: Index must name an existing line, so callers first assert that
        // IndeksAf did not return -1.
        return static_cast<TLandSupplerendeOplysningStateCO *>(Linie(FGrid, Index));
    }

    // Finds the first line with the reference number, or -1. A new line has the same number as the
    // line it was made from, so Ny decides which of the two is meant: false finds the stored one,
    // true the one that still has a new id.
    int IndeksAf(int Nummer, bool Ny = false) const
    {
        for (int i = 0; i < FGrid->GetObjectList()->Count(); ++i)
            if (Oplysning(i)->referenceNummer() == Nummer && TKOVCorbaObject::IsNewID(Oplysning(i)) == Ny)
                return i;
        return -1;
    }

    // Finds out by trying: it focuses the cell and sees whether the grid opened an editor. This
    // moves the current cell and may leave the editor open, so a test that needs a certain cell
    // must go to it again afterwards.
    bool Redigerbar(int Index, const char *Egenskab)
    {
        FGrid->setFocus();
        FGrid->FocusCell(Kolonne(FGrid, QString::fromLatin1(Egenskab)), FGrid->FixedRows() + Index, true);
        return FGrid->Editor() != nullptr;
    }

    int FAar = 0;
    std::unique_ptr<TfrmLandSupplerendeOplysninger> FForm;
    TQ27Grid *FGrid = nullptr;
};

TEST_F(FLandSupplerendeOplysningerTest, ShowsTheTaskPeriodsValuesOrAll)
{
    EXPECT_TRUE(FForm->windowTitle().startsWith(QStringLiteral("Land Supplerende oplysninger")));
    EXPECT_TRUE(FForm->rbGyldige->isChecked());
    EXPECT_GE(IndeksAf(200), 0);
    EXPECT_GE(IndeksAf(300), 0);

    // Moves the period one year back. The button is already checked, but the click on it is still
    // needed to make the grid follow the new period.
    FSystem->SetopgaveValgFradato((FAar - 1) * 10000 + 101);
    FSystem->SetopgaveValgTildato((FAar - 1) * 10000 + 1231);
    FForm->rbGyldige->click();
    EXPECT_LT(IndeksAf(200), 0) << "200 is valid from this year";
    EXPECT_GE(IndeksAf(300), 0);
    FForm->rbAlle->click();
    EXPECT_GE(IndeksAf(200), 0);

    FForm->edGaaTilReferenceNummer->setText(QStringLiteral("999"));
    FForm->edGaaTilReferenceNummer->setFocus();
    QTest::keyClick(FForm->edGaaTilReferenceNummer, Qt::Key_Return);
    // A number without a line leaves the focus in the field; the next search, for 300, does find a
    // line and makes it current.
    EXPECT_TRUE(FForm->edGaaTilReferenceNummer->hasFocus()) << "no line has 999";
    FForm->edGaaTilReferenceNummer->setText(QStringLiteral("300"));
    QTest::keyClick(FForm->edGaaTilReferenceNummer, Qt::Key_Return);
    ASSERT_NE(FForm->AktuelOplysning(), nullptr);
    EXPECT_EQ(FForm->AktuelOplysning()->referenceNummer(), 300);
}

TEST_F(FLandSupplerendeOplysningerTest, ANewLineIsValidFromThePeriodsEndAndSavesItsValue)
{
    const int model = IndeksAf(200);
    ASSERT_GE(model, 0);
    FGrid->setFocus();
    // The current line is the model for the new one, so 200 must be current before the menu item
    // is triggered.
    FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("indholdOversat")), FGrid->FixedRows() + model);
    FForm->mniNy->trigger();
    const int ny = IndeksAf(200, true);
    ASSERT_GE(ny, 0);
    EXPECT_EQ(Oplysning(ny)->gyldighedFraDato()->AsInteger(), FAar * 10000 + 1231);
    EXPECT_TRUE(Oplysning(ny)->tomRaekke());
    // Place and reference number differ on a new line: the place can still be chosen, while the
    // number is taken from the model and stays fixed.
    EXPECT_TRUE(Redigerbar(ny, "sted"));
    EXPECT_FALSE(Redigerbar(ny, "referenceNummer"));

    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("indholdOversat")), ny, QStringLiteral("42"));
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FForm->fmErrorPanel).toStdString();
    // Amounts are stored in hundredths, so the typed 42 is looked up as 4200. The start date is
    // the last day of the period, not the first.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200 AND tal = 4200 "
                    "AND dato_start = ?1",
                  QString::number(FAar * 10000 + 1231)),
        1);
}

TEST_F(FLandSupplerendeOplysningerTest, AHeadingShowsNoDateKindAndALineWithoutAValueNoValue)
{
    const int indeks = IndeksAf(200);
    ASSERT_GE(indeks, 0);
    TLandSupplerendeOplysningStateCO *linie = Oplysning(indeks);
    const QString vaerdi = linie->indholdOversat();
    ASSERT_FALSE(vaerdi.isEmpty());
    // Gives the line a date kind, so that the heading case has something to leave out.
    linie->SetdatoKode(u'A');
    // The two rules are independent: text type O hides the date kind but keeps the value, and an
    // empty line hides the value but keeps the date kind.
    const struct
    {
        const char *Navn;
        char16_t TekstType;
        bool Tom;
        QString Datokode;
        QString Oplysning;
    } tilfaelde[] = {
        {"an item with a value", u' ', false, QStringLiteral("A"), vaerdi},
        {"a heading", u'O', false, QString(), vaerdi},
        {"a line without a value yet", u' ', true, QStringLiteral("A"), QString()},
    };
    const int raekke = FGrid->FixedRows() + indeks;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // Both properties are set in each round, so nothing carries over from the case before.
        // They are changed directly on the line object, hence the explicit redraw before the cells
        // are read.
        linie->SettekstType(QChar(t.TekstType));
        linie->SettomRaekke(t.Tom);
        FGrid->RedrawRowCells(linie, raekke);
        EXPECT_EQ(FGrid->Cells(Kolonne(FGrid, QStringLiteral("datoKode")), raekke), t.Datokode);
        // Dots are removed from both texts, so a difference in digit grouping alone does not fail
        // the test. The expected text is copied first because remove() changes the string it is
        // called on.
        EXPECT_EQ(FGrid->Cells(Kolonne(FGrid, QStringLiteral("indholdOversat")), raekke).remove(u'.'),
            QString(t.Oplysning).remove(u'.'));
    }
    EXPECT_EQ(linie->indholdOversat(), vaerdi) << "only the shown text is left out";
}

TEST_F(FLandSupplerendeOplysningerTest, ALockedLineCannotBeEdited)
{
    const struct
    {
        int Nummer;
        const char *Egenskab;
        bool Redigerbar;
    } cases[] = {
        {300, "indholdOversat", false},
        {200, "indholdOversat", true},
        {200, "sted", false},
        {200, "gyldighedFraDato", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Egenskab);
        const int linie = IndeksAf(c.Nummer);
        ASSERT_GE(linie, 0);
        EXPECT_EQ(Redigerbar(linie, c.Egenskab), c.Redigerbar);
    }
}

TEST_F(FLandSupplerendeOplysningerTest, TheToolBarRunsTheItemsAndRefreshKeepsTheCurrentLine)
{
    // The bar follows the user's setting; the item turns it.
    TQ27ControlBar *bar = FForm->cbarLandSupplerendeOplysninger;
    const bool vist = bar->isVisible();
    FForm->mniVaerktoejslinie->trigger();
    EXPECT_TRUE(VentPaa([bar, vist] { return bar->isVisible() != vist; }, 2000));
    // The bar must be showing for the button clicks below, whatever the setting was at the start.
    // If it was visible, the first trigger hid it and this one brings it back; if it was hidden,
    // the first trigger was enough.
    if (!bar->isVisible())
        FForm->mniVaerktoejslinie->trigger();
    ASSERT_TRUE(VentPaa([bar] { return bar->isVisible(); }, 2000));

    const int linie = IndeksAf(300);
    // The line must not be the first one, or a refresh that jumped to the top would look the same
    // as one that kept the line.
    ASSERT_GE(linie, 1) << "300 comes after 200";
    FGrid->setFocus();
    FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("indholdOversat")), FGrid->FixedRows() + linie);
    QTest::mouseClick(FForm->tbOpfrisk, Qt::LeftButton);
    ASSERT_NE(FForm->AktuelOplysning(), nullptr);
    EXPECT_EQ(FForm->AktuelOplysning()->referenceNummer(), 300) << "refresh keeps the line";

    QTest::mouseClick(FForm->tbStandardSortering, Qt::LeftButton);
    EXPECT_EQ(FGrid->Row(), FGrid->FixedRows()) << "the standard order starts at the first line";
    EXPECT_EQ(FGrid->Col(), Kolonne(FGrid, QStringLiteral("indholdOversat")));

    // F6 goes from "Gå til nr.:" to the value of the current line and back.
    FForm->edGaaTilReferenceNummer->setFocus();
    QTest::keyClick(FForm->edGaaTilReferenceNummer, Qt::Key_F6);
    EXPECT_EQ(FGrid->Col(), Kolonne(FGrid, QStringLiteral("indholdOversat")));
    EXPECT_NE(FGrid->Editor(), nullptr) << "200's value may change";
    // With a cell open for editing the key has to go to its editor; the grid is the fallback if
    // none opened. The cast gives both branches the same type.
    QTest::keyClick(FGrid->Editor() ? FGrid->Editor() : static_cast<QWidget *>(FGrid), Qt::Key_F6);
    EXPECT_TRUE(FForm->edGaaTilReferenceNummer->hasFocus());

    const int antal = int(FGrid->GetObjectList()->Count());
    QTest::mouseClick(FForm->tbNy, Qt::LeftButton);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), antal + 1);
    QTest::mouseClick(FForm->tbFortryd, Qt::LeftButton);
}

TEST_F(FLandSupplerendeOplysningerTest, ThePlacePickerSetsThePlaceOfANewLineOnly)
{
    const int model = IndeksAf(200);
    ASSERT_GE(model, 0);
    FGrid->setFocus();
    FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("indholdOversat")), FGrid->FixedRows() + model);
    FForm->mniNy->trigger();
    const int ny = IndeksAf(200, true);
    ASSERT_GE(ny, 0);
    EXPECT_LE(Oplysning(ny)->sted(), 0) << "a new line has no place";

    // Also serves as the "nothing found yet" mark: the loop in the dialog stops at the first place
    // with a code above 0.
    int valgt = -1;
    I<TfrmSteder>([&valgt](TfrmSteder *D) {
        Vent();
        TQ27Grid *g = D->fmSteder->grSteder;
        for (int i = 0; i < g->GetObjectList()->Count() && valgt < 0; ++i) {
            if (const int kode = static_cast<TStederStateCO *>(Linie(g, i))->kodeSted(); kode > 0) {
                valgt = kode;
                g->setFocus();
                g->GotoCell(g->Col(), g->FixedRows() + i);
            }
        }
        // A failed ASSERT here leaves only the lambda, not the test, which is why valgt is checked
        // again after the dialog.
        ASSERT_GT(valgt, 0) << "the demo has national places";
        QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
    });
    FGrid->setFocus();
    FGrid->FocusCell(Kolonne(FGrid, QStringLiteral("sted")), FGrid->FixedRows() + ny, true);
    ASSERT_NE(FGrid->Editor(), nullptr) << "a new line's place is typed";
    QTest::keyClick(FGrid->Editor(), Qt::Key_F4);
    FVenter.reset();
    ASSERT_GT(valgt, 0);
    EXPECT_EQ(Oplysning(ny)->sted(), valgt);
    EXPECT_EQ(FGrid->Col(), Kolonne(FGrid, QStringLiteral("sted")));

    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("indholdOversat")), ny, QStringLiteral("7"));
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FForm->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200 AND sted = ?1",
                  QString::number(valgt)),
        1);

    // A saved line keeps its place: the picker only shows the places.
    const int gemt = IndeksAf(300);
    // IndeksAf(300) without Ny finds the stored line, whose place must be the same before and
    // after the picker has been open.
    ASSERT_GE(gemt, 0);
    const int foer = Oplysning(gemt)->sted();
    I<TfrmSteder>([](TfrmSteder *D) {
        EXPECT_FALSE(D->pbOverfoer->isEnabled());
        D->done(Q27ModalResult::mrCancel);
    });
    FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("indholdOversat")), FGrid->FixedRows() + gemt);
    FForm->mniSteder->trigger();
    FVenter.reset();
    EXPECT_EQ(Oplysning(gemt)->sted(), foer);
}

TEST_F(FLandSupplerendeOplysningerTest, TheCalculatorStartsAtTheValueAndItsResultIsSaved)
{
    const int linie = IndeksAf(200);
    ASSERT_GE(linie, 0);
    FGrid->setFocus();
    FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("indholdOversat")), FGrid->FixedRows() + linie);
    FGrid->CancelCellEdit();
    // A start value that cannot be mistaken for the expected 12, should the lambda never run.
    double start = -1;
    bool medOverfoer = false;
    I<TQ27Lommeregner>([&](TQ27Lommeregner *L) {
        start = L->DisplayValueNow();
        // isHidden() tells whether the button itself was hidden, regardless of whether the dialog
        // is on the screen.
        medOverfoer = !L->pbOverfoer->isHidden();
        QTest::keyClicks(L, QStringLiteral("+1000="));
        L->pbOverfoer->click();
    });
    FForm->mniRegnemaskine->trigger();
    FVenter.reset();
    EXPECT_DOUBLE_EQ(start, 12.0) << "200's value is 12,00";
    EXPECT_TRUE(medOverfoer);
    // 12,00 + 1000 gives 1012,00, held as 101200 hundredths. The line has the result before it is
    // saved; UpdateCurrentRow then writes it to the database.
    EXPECT_EQ(Oplysning(linie)->indhold(), 101200);
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FForm->fmErrorPanel).toStdString();
    // The query selects the amount itself, so Count returns tal here and not a number of rows.
    EXPECT_EQ(Count("SELECT tal FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200"), 101200);

    // On a column that is not a number the calculator opens free and changes nothing.
    FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("referenceTekst")), FGrid->FixedRows() + linie);
    I<TQ27Lommeregner>([&](TQ27Lommeregner *L) {
        // medOverfoer is still true from the first dialog, so the check below passes only if this
        // lambda ran and found the transfer button hidden.
        medOverfoer = !L->pbOverfoer->isHidden();
        L->pbAnnuller->click();
    });
    FForm->mniRegnemaskine->trigger();
    FVenter.reset();
    EXPECT_FALSE(medOverfoer);
    EXPECT_EQ(Oplysning(linie)->indhold(), 101200);
}

} // namespace FLandSupplerendeOplysningerTest
} // namespace StandinTest
