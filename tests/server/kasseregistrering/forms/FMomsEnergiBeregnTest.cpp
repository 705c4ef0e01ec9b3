// The VAT and energy-tax difference choice against the stand-in on Østergård (10001), whose statement
// tasks of last year are locked: the calculation of last year answers the locked SE number, the dialog
// starts it on "Efterangiv", keeps the two choices exclusive, and the choice made reaches the server
// with the next calculation as it was made; a cancel answers 2 and leaves the choice to the caller. The
// cash book's "Moms (&Z)" and "Energiafgifter (&Å)" run the calculation through the dialog and, confirmed,
// go on in the VAT statement.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FMomsEnergiBeregn.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/MultiError.h"
#include "modules/main/forms/Modules.h"
#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/forms/moms/FMomsOpgoerelse.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FMomsEnergiBeregnTest {

// Stands both in the SQL of Valgt and in the check on the line the server answers, so the row
// counted belongs to the same SE number as the line ticked.
constexpr int kSeNr = 12345678;

// The tests take one of two ways to the dialog. Either Beregn fetches the locked lines into
// FLaaste and the test shows the dialog on them itself, or AabnSkaerm opens the cash book and its
// menu items bring the dialog up. In both, the handler must be handed to a venter before the call
// that shows the dialog, because that call does not return until the dialog is closed.
class FMomsEnergiBeregnTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        RegisterModules();
        RegisterOpgoerelseClasses();
        KasseDialogTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the rest is built.
        if (HasFatalFailure())
            return;
        FEjer = std::make_unique<QWidget>();
        FEjer->show();
        // Every message box is answered with yes and its text kept, so none waits for a user; a
        // test can then require that FBeskeder stayed empty.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
    }

    void TearDown() override
    {
        // The screen's grid is waited for before the screen is destroyed, so that work it has
        // under way does not meet a dead window.
        if (FSkaerm) {
            FSkaerm->framePosteringsGrid->VentPaaGemning();
            FSkaerm.reset();
        }
        // The hook holds this fixture's pointer. Left in place, a message box in a later test
        // would append to a destroyed FBeskeder.
        SetMessageBoxHook(nullptr);
        FVenter.Stop();
        FreeAndNilObjectList(FLaaste);
        FEjer.reset();
        StandinTest::TearDown();
    }

    // Last year's calculation with the answers (none on the first call); the locked SE numbers come
    // into FLaaste.
    void Beregn(bool Energi, const TKOVObjectList *Svar)
    {
        TKOVObjectList *laaste = nullptr;
        TMultiError *fejl = nullptr;
        TMultiError *information = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TMultiError *advarsler = nullptr;
        // DemoDato takes the number of years back and the day as month times 100 plus day: (1,
        // 101) is 1 January and (1, 1231) is 31 December of last year.
        FSystem->opgoerelseFacade()->beregnMomsEnergiOpgoerelse(5001, DemoDato(1, 101), DemoDato(1, 1231), Energi,
            false, Svar, laaste, fejl, information, spoergsmaal, advarsler, false, 0);
        // None of the four message lists is expected in any call. A list that does come is
        // reported and deleted here, since nobody else takes it over; deleting a null pointer does
        // nothing.
        for (TMultiError *e : {fejl, information, spoergsmaal, advarsler}) {
            EXPECT_EQ(e, nullptr);
            delete e;
        }
        // The list of the previous call goes before the new one takes its place, so pointers got
        // from Linie do not outlive the next Beregn. A caller that wants to keep the old list must
        // take it out of FLaaste first.
        FreeAndNilObjectList(FLaaste);
        FLaaste = laaste;
    }

    TMomsEnergiBeregnStateCO *Linie(int Index) const
    {
        return static_cast<TMomsEnergiBeregnStateCO *>(FLaaste->Objects(Index));
    }

    // Space in the cell of the property of the grid's first row, as the user ticks it.
    static void Kryds(TfrmMomsEnergiBeregn *Dialog, int Kolonne)
    {
        // Column 1 is the Efterangiv choice and column 2 the next period. Space toggles, so a
        // second call on the same column would take the tick away again.
        TQ27Grid *grid = Dialog->grMomsEnergiBeregn;
        grid->setFocus();
        // The fixed rows are the headings, so their number is also the index of the first data
        // row.
        grid->GotoCell(Kolonne, grid->FixedRows());
        // Focus changes that the move has queued must be carried out before the focus widget is
        // asked for; otherwise the key could go to the wrong control.
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();
    }

    // Ends inside the WHERE clause on purpose: used alone it counts the stored choices of the SE
    // number for one tax, and a test narrows it by appending " AND ...". Energi false gives
    // "energi = 0", the VAT rows.
    std::string Valgt(bool Energi) const
    {
        return "SELECT count(*) FROM moms_energi_valg WHERE system_nummer = 5001 AND se_nr = " + std::to_string(kSeNr)
            + " AND energi = " + (Energi ? "1" : "0");
    }

    // The assertion at the end returns from this helper only, so a caller has to test
    // HasFatalFailure before it uses FSkaerm.
    void AabnSkaerm()
    {
        // The cash book reads the user's own settings under his name.
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmKasseregistrering>();
        FSkaerm->show();
        QApplication::setActiveWindow(FSkaerm.get());
        // The grid fills after the window is shown; a test that went on before status 1 would work
        // on an unfinished list.
        ASSERT_TRUE(VentPaa([this] { return FSkaerm->framePosteringsGrid->ListeStatus() == 1; }, 20000));
    }

    std::unique_ptr<QWidget> FEjer;
    std::unique_ptr<TfrmKasseregistrering> FSkaerm;
    QStringList FBeskeder;
    // Holds the handler for the next choice dialog. It is stopped in TearDown because the handlers
    // refer to the fixture and to locals of the test.
    TModalDialogVenter<TfrmMomsEnergiBeregn> FVenter;
    // Owned by the fixture: Beregn replaces it, TearDown frees what is left, and a test that takes
    // the list over must set this to null.
    TKOVObjectList *FLaaste = nullptr;
};

// Runs the full circle for both taxes: calculate, choose, calculate again with the choice, look in
// the database. The VAT round ticks column 2 and must store efter_angiv 0 and naeste_periode 1;
// the energy round ticks nothing, so the starting choice must be stored as 1 and 0.
TEST_F(FMomsEnergiBeregnTest, TheChoiceMadeForTheSeNumberIsSentBackAsMade)
{
    const struct
    {
        const char *Navn;
        bool Energi;
        int Kolonne; // the cell ticked, 0 none
        const char *Overskrift;
        bool EfterAngiv;
    } cases[] = {
        {"VAT carried over", false, 2, "Der er låst momstilsvar for SE-nummer ", false},
        {"energy tax declared afterwards", true, 0, "Der er låst afgiftstilsvar for SE-nummer ", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        Beregn(c.Energi, nullptr);
        ASSERT_EQ(FLaaste->Count(), 1);
        EXPECT_EQ(Linie(0)->seNr(), kSeNr);
        bool vist = false;
        FVenter.Ved([&](TfrmMomsEnergiBeregn *Dialog) {
            vist = true;
            EXPECT_EQ(Dialog->windowTitle(), QStringLiteral(" "));
            EXPECT_EQ(Dialog->lbOverskrift1->text(), QString::fromUtf8(c.Overskrift));
            EXPECT_TRUE(Linie(0)->efterAngiv()) << "every line starts on Efterangiv";
            EXPECT_FALSE(Linie(0)->naestePeriode());
            if (c.Kolonne)
                Kryds(Dialog, c.Kolonne);
            // Unequal booleans mean that one is set and the other is not, so this catches both a
            // double tick and no tick at all.
            EXPECT_NE(Linie(0)->efterAngiv(), Linie(0)->naestePeriode()) << "exactly one choice";
            QTest::mouseClick(Dialog->btnOK, Qt::LeftButton);
        });
        // The last argument tells VAT from energy tax and is true for VAT, hence the negation. 1
        // is the answer to OK.
        EXPECT_EQ(TfrmMomsEnergiBeregn::VisMomsEnergiBeregn(FEjer.get(), FLaaste, !c.Energi), 1);
        // The expectations above sit in the handler and would pass unnoticed if no dialog had come
        // up.
        EXPECT_TRUE(vist);
        EXPECT_EQ(Linie(0)->efterAngiv(), c.EfterAngiv);

        // The answered list changes owner here. Without the null below, Beregn would free it as
        // the previous list and svar would free it a second time.
        const std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> svar(
            FLaaste, [](TKOVObjectList *L) { FreeAndNilObjectList(L); });
        FLaaste = nullptr;
        Beregn(c.Energi, svar.get());
        EXPECT_EQ(FLaaste->Count(), 0) << "answered, nothing is locked any more";
        EXPECT_EQ(Count(Valgt(c.Energi) + " AND efter_angiv = " + (c.EfterAngiv ? "1" : "0")
                      + " AND naeste_periode = " + (c.EfterAngiv ? "0" : "1")),
            1);
    }
}

// The pair (Efterangiv, next period) goes from (1, 0) to (0, 1), back to (1, 0) and to (0, 1)
// again before Escape. The dialog writes each tick straight into the line and Escape does not
// restore it, so a caller that gets 2 has to disregard the lines itself.
TEST_F(FMomsEnergiBeregnTest, CancelAnswers2AndTheLineKeepsWhatTheUserChose)
{
    Beregn(false, nullptr);
    ASSERT_EQ(FLaaste->Count(), 1);
    FVenter.Ved([this](TfrmMomsEnergiBeregn *Dialog) {
        Kryds(Dialog, 1);
        EXPECT_TRUE(Linie(0)->naestePeriode()) << "unticking Efterangiv ticks the other";
        Kryds(Dialog, 2);
        EXPECT_TRUE(Linie(0)->efterAngiv()) << "and the other way round";
        Kryds(Dialog, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(TfrmMomsEnergiBeregn::VisMomsEnergiBeregn(FEjer.get(), FLaaste, true), 2);
    EXPECT_FALSE(Linie(0)->efterAngiv());
    EXPECT_TRUE(Linie(0)->naestePeriode());
    EXPECT_EQ(Count(Valgt(false)), 0) << "nothing is sent by the dialog itself";
}

// One trigger runs three modal dialogs after each other: the period, the choice, and the VAT
// statement. All three handlers are therefore in place before the menu item is triggered, and the
// results are compared after it returns.
TEST_F(FMomsEnergiBeregnTest, TheCashBooksCalculationOfALockedPeriodSendsTheChoiceBack)
{
    AabnSkaerm();
    ASSERT_FALSE(HasFatalFailure());
    // The task selection's period is last year's, whose VAT statement is locked.
    FSystem->SetopgaveValgFradato(DemoDato(1, 101));
    FSystem->SetopgaveValgTildato(DemoDato(1, 1231));
    FSystem->SetopgaveValgSidsteFradato(DemoDato(2, 101));
    FSystem->SetopgaveValgSidsteTildato(DemoDato(2, 1231));
    const struct
    {
        // A pointer to member lets the table name the menu item before the loop applies it to the
        // open screen with ->*.
        QAction *TfrmKasseregistrering::*Punkt;
        bool Energi;
        const char *Titel;
    } cases[] = {
        {&TfrmKasseregistrering::mniMoms, false, "Forslag til moms opgørelsesperiode"},
        {&TfrmKasseregistrering::mniEnergiafgifter, true, "Forslag til energi opgørelsesperiode"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Titel);
        QString titel;
        VedDialog<TfrmPeriode>(FSkaerm.get(), [&titel](TfrmPeriode *Dialog) {
            titel = Dialog->windowTitle();
            EXPECT_FALSE(Dialog->edSidsteFraDato->isVisible()) << "last year's fields are hidden";
            // Sets the period outright, so that the calculation meets the locked year whatever
            // dates the dialog had proposed.
            Dialog->SaetDatoer(DemoDato(1, 101), DemoDato(1, 1231), DemoDato(2, 101), DemoDato(2, 1231));
            QTest::mouseClick(Dialog->btnOk, Qt::LeftButton);
        });
        bool spurgt = false;
        FVenter.Ved([&spurgt](TfrmMomsEnergiBeregn *Dialog) {
            spurgt = true;
            Kryds(Dialog, 2);
            QTest::mouseClick(Dialog->btnOK, Qt::LeftButton);
        });
        // The confirmed run goes on in the VAT statement of the property.
        QString moms;
        VedDialog<TfrmMomsOpgoerelse>(FSkaerm.get(), [&moms](TfrmMomsOpgoerelse *Dialog) {
            moms = Dialog->windowTitle();
            // Closes the statement at once; that it was reached, under its own title, is what
            // counts here.
            Dialog->done(Q27ModalResult::mrOk);
        });
        TKOVIdle::Instance()->Idle();
        // Triggering a disabled action does nothing in Qt, so without this stop the later checks
        // would fail with no hint of the cause.
        ASSERT_TRUE((FSkaerm.get()->*c.Punkt)->isEnabled());
        (FSkaerm.get()->*c.Punkt)->trigger();
        EXPECT_EQ(titel, QString::fromUtf8(c.Titel));
        EXPECT_TRUE(spurgt);
        EXPECT_EQ(moms, QString::fromUtf8("Moms opgørelse"));
        EXPECT_EQ(Count(Valgt(c.Energi) + " AND dato_fra = " + std::to_string(DemoDato(1, 101))
                      + " AND efter_angiv = 0 AND naeste_periode = 1"),
            1);
        // Disarms the handler before the next round, because it refers to this round's spurgt.
        FVenter.Stop();
    }
    // The texts of any message boxes are printed on failure, since they tell which question or
    // error came in between.
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('|')).toStdString();
}

} // namespace FMomsEnergiBeregnTest
} // namespace StandinTest
