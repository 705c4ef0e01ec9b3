// "Flyt posteringer" against the stand-in on Østergård (10001, system 5001): DEMO at "Eje&ndom" picks
// 1010 00 and 1010 05 with F4 and "Fl&yt" moves the postings; an order that would move nothing asks
// "Q27 - Gem flytning" (No keeps nothing, Yes saves); the same account twice is refused; a server that
// keeps reporting waiting orders without moving any stops the run; the read-only LANDMAND sees every cell
// grey; the orders print under the chosen "Flyttet:" view, and "Kontering af prisgruppe..." opens the price-group
// postings.

#include <functional>
#include <memory>

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27RadioGroup.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/prisgrupper/FKonteringPrisGrupper.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/forms/FFlytPosteringer.h"
#include "modules/posteringer/forms/PosteringerModule.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Exception.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FFlytPosteringerTest {

// Runs the dialog for moving postings against a server whose tables the tests also read and fill
// directly with SQL. Orders come from the grid, from the F4 picker, or from VentendeOrdre(), which
// must insert its row before Aabn() reads the list. Aabn() sets FDialog and FGrid, which the other
// helpers use, and Ejendom() then switches to the property level. Message boxes are replaced by a
// hook that records the question in FBeskeder and answers with FSvar, so a test sets the answer
// before the step that asks.
constexpr const char *kPosteringer = "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND konto = ?1";

class FFlytPosteringerTest : public DimensionDialogTest
{
protected:
    void SetUp() override
    {
        RegisterPosteringerModule();
        RegisterOpgoerelseModule();
        DimensionDialogTest::SetUp();
        // A fatal failure in the base only returns from the base function, so it has to be asked
        // for here.
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            // Caption and text are joined with a bar, which lets a test match the caption exactly
            // by including the bar. FSvar is read when the box is asked for, so a later change
            // takes effect.
            FBeskeder.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        // The dialog is destroyed before the base class takes down the surroundings it was opened
        // in. FGrid points into it and must not be used afterwards.
        FDialog.reset();
        DimensionDialogTest::TearDown();
    }

    void Aabn()
    {
        FDialog = std::make_unique<TFrmFlytPosteringer>();
        // The level comes first, as the orders that are loaded next belong to a level.
        FDialog->SaetStandardNiveau();
        FDialog->IndlaesFlytninger();
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        FGrid = FDialog->grFlytninger;
        Vent();
    }

    void Ejendom()
    {
        FDialog->rgNiveau->Button(2)->click();
        Vent();
        // Stops this helper only. A test that called it goes on, and its later checks then fail at
        // the wrong level.
        ASSERT_EQ(FDialog->Niveau(), QLatin1Char('E'));
    }

    // F4 in the cell of that account column of the new line, and the account taken over in the picker.
    void Vaelg(const QString &Egenskab, int Konto)
    {
        // Stays 0 if the picker never opens, so the comparison at the end fails in that case too.
        int taget = 0;
        I<TfrmKontoplanDialog>([&](TfrmKontoplanDialog *Dialog) {
            TFmKontoplan *frame = Dialog->frameKontoplan;
            // The chart of accounts is fetched in the background, and a jump to an account needs
            // the finished tree.
            ASSERT_TRUE(VentPaa([frame] { return frame->faerdig() && !frame->henter(); }, 10000));
            frame->GaaTilKonto(Konto);
            // The jump can start another fetch, so the test waits until nothing is being fetched
            // and the current account is the wanted one.
            ASSERT_TRUE(VentPaa(
                [frame, Konto] {
                    const TKontoStateCO *konto = frame->AktuelKonto();
                    return !frame->henter() && konto && konto->kontonummer()->AsInteger() == Konto;
                },
                10000));
            taget = frame->AktuelKonto()->kontonummer()->AsInteger();
            // Brings the buttons up to date with the new current account, since click() does
            // nothing on a disabled button.
            Dialog->UpdateControlStates();
            Dialog->pbOverfoer->click();
        });
        FGrid->setFocus();
        // The line is fixed to the first one below the headings, so this helper fills in the new
        // line only while the list has no orders.
        FGrid->FocusCell(Kolonne(FGrid, Egenskab), FGrid->FixedRows(), true);
        // The key goes to the editor if the cell has opened one, otherwise to the grid itself.
        QWidget *felt = FGrid->Editor() ? FGrid->Editor() : static_cast<QWidget *>(FGrid);
        QTest::keyClick(felt, Qt::Key_F4);
        Vent();
        EXPECT_EQ(taget, Konto);
    }

    // A property order from 1010 00 to 1010 05 that waits, as the server stores it.
    void VentendeOrdre() const
    {
        // flyttet_dato is left out of the column list, and the dialog takes the order as one not
        // yet moved.
        Execute("INSERT INTO flytning (niveau, systemnr, kredsnr, indtastningsnr, konto_fra, konto_fra_tekst, "
                "konto_til, konto_til_tekst, start_dato, regnskab, okonomi_styring, kontoplan1, kontoplan5, "
                "bestil_flyt, bestil_udskrift, alle_spec, ajour_dato, ajour_klok, ajour_ini) VALUES ('E', 5001, 4, "
                "1, 101000, '', 101005, '', 0, 0, 0, 0, 0, 0, 0, 0, 20240115, 1200, 'DEMO')");
    }

    qint64 Poster(int Konto) const { return Count(kPosteringer, QString::number(Konto)); }
    // Counts moved and waiting orders alike, so a run does not change the number.
    qint64 Ordrer() const { return Count("SELECT count(*) FROM flytning WHERE niveau = 'E' AND systemnr = 5001"); }

    TFlytningAfPosterStateCO *Ordre(int Index) const
    {
        // The cast is unchecked: the index counts from 0 and must be that of an order in the grid.
        return static_cast<TFlytningAfPosterStateCO *>(Linie(FGrid, Index));
    }

    std::unique_ptr<TFrmFlytPosteringer> FDialog;
    TQ27Grid *FGrid = nullptr;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FFlytPosteringerTest, APropertysOrderPickedWithF4MovesThePostings)
{
    const qint64 fra = Poster(101000);
    const qint64 til = Poster(101005);
    // Without postings on the source account the sums below would hold even if nothing was moved.
    ASSERT_GT(fra, 0);
    Aabn();
    EXPECT_EQ(FDialog->Niveau(), QLatin1Char('L')) << "DEMO is a consultant";
    // Kolonne() gives a negative number for a property that has no column at the current level,
    // which is how the tests tell shown columns from absent ones.
    EXPECT_GE(Kolonne(FGrid, QStringLiteral("bestilFlyt")), 0);
    Ejendom();
    EXPECT_LT(Kolonne(FGrid, QStringLiteral("bestilFlyt")), 0) << "a property's order has no national choices";
    EXPECT_LT(Kolonne(FGrid, QStringLiteral("startDato")), 0);
    EXPECT_FALSE(FDialog->mniFlyt->isEnabled()) << "nothing waits";

    Vaelg(QStringLiteral("KontonummerFra"), 101000);
    Vaelg(QStringLiteral("KontonummerTil"), 101005);
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FDialog->fmMeddelelsespanel).toStdString();
    // The source account has postings, so the question about an order that moves nothing must not
    // come up.
    EXPECT_TRUE(FBeskeder.isEmpty());
    EXPECT_EQ(Ordrer(), 1);
    // The menu state is refreshed by hand, so that the check does not depend on when the
    // application is next idle.
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniFlyt->isEnabled());

    FDialog->mniFlyt->trigger();
    Vent();
    EXPECT_EQ(Poster(101000), 0);
    // Compared with the counts taken before: with 3 postings on the source and 5 on the target,
    // the target must end at 8 and the source at 0.
    EXPECT_EQ(Poster(101005), til + fra);
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 1);
    EXPECT_TRUE(Ordre(0)->ErFlyttet());
    // The text carries the number of moved postings, so it must agree with the count read from the
    // table at the start.
    EXPECT_EQ(Ordre(0)->flyttetOk(), QStringLiteral("%1 posteringer flyttet").arg(fra));
    EXPECT_FALSE(FDialog->mniFlyt->isEnabled());
    EXPECT_FALSE(FDialog->FlytningVenter());
}

TEST_F(FFlytPosteringerTest, AnOrderThatMovesNothingAsksAndTheSameAccountTwiceIsRefused)
{
    // An account without postings is what brings up the question, so this is the condition for the
    // whole test.
    ASSERT_EQ(Poster(111005), 0);
    Aabn();
    Ejendom();
    const int fra = Kolonne(FGrid, QStringLiteral("KontonummerFra"));
    const int til = Kolonne(FGrid, QStringLiteral("KontonummerTil"));

    FSvar = KOVMessageBox::IDNO;
    Skriv(FGrid, fra, 0, QStringLiteral("111005"));
    Skriv(FGrid, til, 0, QStringLiteral("101005"));
    FGrid->UpdateCurrentRow();
    Vent();
    // Exactly one question, so the refusal did not make the dialog ask again.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().startsWith(QStringLiteral("Q27 - Gem flytning|"))) << FBeskeder.first().toStdString();
    EXPECT_EQ(Ordrer(), 0) << "No keeps nothing";

    FBeskeder.clear();
    FSvar = KOVMessageBox::IDYES;
    // After No the order is typed into the first line again, now with Yes as the prepared answer.
    Skriv(FGrid, fra, 0, QStringLiteral("111005"));
    Skriv(FGrid, til, 0, QStringLiteral("101005"));
    EXPECT_TRUE(FGrid->UpdateCurrentRow());
    Vent();
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Ordrer(), 1) << "Yes saves it confirmed";

    FBeskeder.clear();
    const int ny = int(FGrid->GetObjectList()->Count()) - 1;
    Skriv(FGrid, fra, ny, QStringLiteral("101000"));
    Skriv(FGrid, til, ny, QStringLiteral("101000"));
    // Refused by a check on the order itself: the error code is shown in the panel, and the count
    // of stored orders stays at 1.
    EXPECT_FALSE(FGrid->UpdateCurrentRow());
    EXPECT_TRUE(FDialog->fmMeddelelsespanel->HarFejlkode(TFlytningAfPosterStateCO::ErrSammeKonto));
    EXPECT_EQ(Ordrer(), 1);
}

TEST_F(FFlytPosteringerTest, ARunThatMovesNothingStopsAndSaysOrdersRemain)
{
    VentendeOrdre();
    // The server answers each run with the order as it was, still waiting.
    Execute("CREATE TRIGGER flytning_igen AFTER UPDATE OF flyttet_dato ON flytning BEGIN "
            "UPDATE flytning SET flyttet_dato = 0 WHERE id = NEW.id; END");
    Aabn();
    Ejendom();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 1);
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniFlyt->isEnabled());
    // The database trigger sets flyttet_dato back to 0 after each update, so the order still waits
    // however often it is run. The call returns only if the dialog gives up when a run makes no
    // progress.
    FDialog->mniFlyt->trigger();
    Vent();
    EXPECT_TRUE(PanelTekst(FDialog->fmMeddelelsespanel).contains(QStringLiteral("ikke gennemført")))
        << PanelTekst(FDialog->fmMeddelelsespanel).toStdString();
    EXPECT_TRUE(FDialog->FlytningVenter());
}

TEST_F(FFlytPosteringerTest, AReadOnlyUserSeesEveryCellGreyAndCannotMove)
{
    VentendeOrdre();
    // The order is stored first, and the dialog is opened only after the new log-on, so that it
    // starts with this user's rights.
    LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 30, 10001);
    Aabn();
    EXPECT_EQ(FDialog->Niveau(), QLatin1Char('E'));
    EXPECT_TRUE(FDialog->Skrivebeskyttet());
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 1);
    // Heading lines plus the one order. A user who may write would get a further line for input.
    EXPECT_EQ(FGrid->RowCount(), FGrid->FixedRows() + 1) << "no empty new line";
    for (int c = 0; c < FGrid->ColCount(); ++c) {
        // The colours start as white and black and are passed by reference, so a cell that the
        // grid leaves uncoloured fails the comparison.
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        FGrid->CellColors(c, FGrid->FixedRows(), FGrid->GetColumnByGridCol(c), baggrund, tekst, skrift);
        EXPECT_EQ(baggrund, QColor(0xeaeaea)) << "column " << c;
    }
    FGrid->setFocus();
    FGrid->FocusCell(Kolonne(FGrid, QStringLiteral("KontonummerTil")), FGrid->FixedRows(), true);
    // Even a cell that is focused for editing gets no editor.
    EXPECT_EQ(FGrid->Editor(), nullptr);
    FDialog->UpdateControlStates();
    EXPECT_FALSE(FDialog->mniFlyt->isEnabled());
    EXPECT_FALSE(FDialog->mniKonteringAfPrisgruppe->isEnabled());
}

TEST_F(FFlytPosteringerTest, TheDefaultLevelFollowsTheUserType)
{
    struct TCase
    {
        int Brugertype;
        bool Medlem;
        char Niveau; // 0: the dialog refuses to open
    };
    // Type 21 shows that the type alone does not decide: without a member it starts at 'K', with
    // one at 'E'. Types 15 and 0 are refused although they have a member.
    const TCase cases[]
        = {{12, true, 'L'}, {21, false, 'K'}, {21, true, 'E'}, {50, true, 'E'}, {15, true, 0}, {0, true, 0}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Brugertype << (c.Medlem ? " with" : " without") << " member");
        // The log-on comes before the dialog is created, because the default level is taken from
        // the current user. Member number 0 stands for no member.
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), c.Brugertype, c.Medlem ? 10001 : 0);
        TFrmFlytPosteringer dialog;
        if (c.Niveau == 0) {
            // The refusal is an exception, so no level is set and the comparison below is skipped
            // for this case.
            EXPECT_THROW(dialog.SaetStandardNiveau(), Exception);
            continue;
        }
        dialog.SaetStandardNiveau();
        EXPECT_EQ(dialog.Niveau(), QLatin1Char(c.Niveau));
    }
}

TEST_F(FFlytPosteringerTest, DeletingAWaitingOrderDeletesItOnTheServer)
{
    VentendeOrdre();
    Aabn();
    Ejendom();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 1);
    FDialog->UpdateControlStates();
    EXPECT_TRUE(FDialog->mniFlyt->isEnabled());
    FGrid->setFocus();
    // Deleting works on the current line, so the order is given the focus before the menu item is
    // checked and triggered.
    FGrid->FocusCell(Kolonne(FGrid, QStringLiteral("KontonummerFra")), FGrid->FixedRows(), true);
    ASSERT_TRUE(FDialog->mniSlet->isEnabled());
    FDialog->mniSlet->trigger();
    Vent();
    // The table and the grid are checked separately, as a line removed from the grid alone would
    // come back at the next load.
    EXPECT_EQ(Ordrer(), 0);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 0);
    EXPECT_FALSE(FDialog->FlytningVenter());
    FDialog->UpdateControlStates();
    EXPECT_FALSE(FDialog->mniFlyt->isEnabled());
}

TEST_F(FFlytPosteringerTest, TheOrdersPrintUnderTheChosenViewAndThePriceGroupPostingsOpen)
{
    VentendeOrdre();
    Aabn();
    Ejendom();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 1);
    QTemporaryDir filer;
    const QString pdf = filer.filePath(QStringLiteral("flyt.pdf"));
    bool printer = true;
    // The hooks are static and capture local variables by reference, so they must not outlive this
    // test.
    TUdskrivGridController::SetPrinterFindes([&printer] { return printer; });
    TUdskrivGridController::SetPrinterValg([&pdf](QWidget *, QPrinter &Printer) {
        // Sends the printout to a PDF file in the temporary directory, where its text can be read
        // back without a printer.
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(pdf);
        return true;
    });
    // Declared after the variables the hooks refer to, so it runs before they are destroyed, also
    // when an ASSERT returns early.
    const auto nulstil = qScopeGuard([] {
        TUdskrivGridController::SetPrinterFindes(nullptr);
        TUdskrivGridController::SetPrinterValg(nullptr);
    });
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniUdskriv->isEnabled());
    EXPECT_TRUE(FDialog->mniVisUdskrift->isEnabled());
    EXPECT_TRUE(FDialog->sbUdskriv->isEnabled());
    FDialog->mniUdskriv->trigger();
    // The text is checked only where pdftotext is installed. Elsewhere the test goes on without
    // looking at the content.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess tekst;
        tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(tekst.waitForFinished(30000));
        const QString ud = QString::fromUtf8(tekst.readAllStandardOutput());
        const int fra = Kolonne(FGrid, QStringLiteral("KontonummerFra"));
        // Besides the title and the chosen view, a column heading (row 0) and the first order's
        // account are taken from the grid itself, so the paper is compared with the screen.
        for (const QString &forventet :
            {QStringLiteral("Flyt posteringer"), QStringLiteral("Flyttet:"), QString::fromUtf8("Vis ikke-flyttede"),
                FGrid->Cells(fra, 0).trimmed(), FGrid->Cells(fra, FGrid->FixedRows()).trimmed()})
            EXPECT_TRUE(ud.contains(forventet)) << forventet.toStdString() << "\n" << ud.toStdString();
    }

    // The hook reads the variable when it is called, so the same dialog now finds no printer and
    // must say so in its panel.
    printer = false;
    FDialog->mniUdskriv->trigger();
    ASSERT_GT(FDialog->fmMeddelelsespanel->LinjeAntal(), 0);
    EXPECT_EQ(FDialog->fmMeddelelsespanel->LinjeTekst(0), QStringLiteral("Der er ikke tilknyttet en Windows printer."));

    bool aabnet = false;
    // The handler only notes that the dialog opened; what it shows is not tested here.
    I<TfrmKonteringPrisGrupper>([&](TfrmKonteringPrisGrupper *) { aabnet = true; });
    FDialog->mniKonteringAfPrisgruppe->trigger();
    EXPECT_TRUE(aabnet);
}

} // namespace FFlytPosteringerTest
} // namespace StandinTest
