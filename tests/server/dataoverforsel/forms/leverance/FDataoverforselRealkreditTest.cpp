// "Dataoverførsel realkredit" and its posting-rule choice against the stand-in: the level chosen at start
// and the columns each level and kind shows; "Hent konteringsregel" links Østergård's unlinked loan to the
// chosen group, stored when the row is left, and a choice that may not be transferred changes nothing; the
// choice's ISIN limit, F4 to the securities overview and Cancel; a national account line typed in is stored
// at the national level and the cursor goes one line down; an account changed at district level is green
// and undone by Ctrl+Z; a linked loan's codes cannot be typed; "Slet lån" at the property level only;
// letters in "Privat %" are refused, and a refused line shows the server's error and keeps its row, Ok and
// Esc leaving the screen open.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/LaanRegelGruppeStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanTilKontoStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselKonteringsregel.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselRealkredit.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FDataoverforselRealkreditTest {

// A loan without a posting rule: its laanRegelId is empty. It is the one the tests link and
// delete.
const QString kUlinket = QStringLiteral("10001-2026-03");
// A loan linked to the group LRG-1, with two turnover lines; its row in the laan table has the ID
// LR-1.
const QString kFast = QStringLiteral("10001-2015-01");
const QString kRKPrivPctTest = QStringLiteral("privPct");
const QColor kGroen(0x00, 0x80, 0x00);

// The screen has two grids: the loans, and the account lines of the current loan. The lines are
// fetched by request, so the helpers wait for the answer before a test reads them. Columns are
// found by property name, because their visibility changes with level and kind; rows are positions
// in the list, to which FixedRows() is added.
class RealkreditTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    void Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmDataoverforselRealkredit>(nullptr));
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        ASSERT_TRUE(VentPaa([this] { return Laan()->GetObjectList()->Count() > 0; }, 10000));
    }

    TQ27Grid *Laan() const { return FForm->gLaan; }
    TQ27Grid *Konto() const { return FForm->gKonto; }

    // Gives the position in the list and not the grid row, or -1 when the loan is not listed. It
    // is searched for at each call, so it stays right after a row has gone.
    int LaanRaekke(const QString &Laanenr) const
    {
        const TKOVObjectList *liste = Laan()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            if (static_cast<TLaanRegelStateCO *>(liste->Objects(i))->Laanenr() == Laanenr)
                return i;
        }
        return -1;
    }

    // Makes the loan current and waits for its lines.
    TLaanRegelStateCO *VaelgLaan(const QString &Laanenr)
    {
        const int raekke = LaanRaekke(Laanenr);
        // The function returns a value, and GoogleTest's ASSERT macros need a void function.
        // Therefore it is an EXPECT followed by a null return, which the tests check with
        // ASSERT_TRUE.
        EXPECT_GE(raekke, 0) << Laanenr.toStdString();
        if (raekke < 0)
            return nullptr;
        // Makes this form the active window again, so that setFocus takes effect and typed keys
        // reach it.
        QApplication::setActiveWindow(FForm.get());
        Laan()->setFocus();
        // The cursor is put in laanRenteId and not in the loan number, because the latter is
        // hidden at the national level and would give column -1.
        Laan()->GotoCell(Kolonne(Laan(), QStringLiteral("laanRenteId")), Laan()->FixedRows() + raekke);
        // Two things must hold: no request for the lines is waiting, and the form has a current
        // loan.
        EXPECT_TRUE(VentPaa([this] { return !FForm->reqKonti->HasWaitingRequest() && FForm->AktueltLaan(); }, 5000));
        QCoreApplication::processEvents();
        return FForm->AktueltLaan();
    }

    // The grid column that shows the property; -1 when it is hidden.
    static int Kolonne(TQ27Grid *Grid, const QString &Egenskab)
    {
        // Starts at -1 and is given back only when the column is found, so whatever a failed
        // search leaves in it is not used.
        int kolonne = -1;
        return Grid->FindColumnByProperty(Egenskab, false, kolonne) ? kolonne : -1;
    }

    // Here the search takes in hidden columns as well, and Visible() decides. A property without a
    // column also counts as not visible.
    bool Synlig(TQ27Grid *Grid, const char *Egenskab) const
    {
        int kolonne = -1;
        const TObjectColumn *c = Grid->FindColumnByProperty(QLatin1String(Egenskab), true, kolonne);
        return c && c->Visible();
    }

    // Runs Handling while a timer acts in the posting-rule choice once it is the modal window.
    void IValget(
        const std::function<void(TfrmDataoverforselKonteringsregel *)> &Handling, const std::function<void()> &Aabner)
    {
        // Ticks go on coming while the choice is open, so this flag makes sure that Handling runs
        // once only.
        bool set = false;
        QTimer timer;
        // Aabner does not return until the modal choice is closed, so the work has to be done from
        // a timer, which the dialog's own event loop serves. Handling must therefore close the
        // choice itself.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *valg = qobject_cast<TfrmDataoverforselKonteringsregel *>(QApplication::activeModalWidget());
            // Early ticks come before the choice is the active modal window; they are passed over
            // and the next one tries again.
            if (!valg || set)
                return;
            // Set before the call, since Handling may itself run events and let another tick in.
            set = true;
            Handling(valg);
        });
        timer.start(20);
        Aabner();
        timer.stop();
        EXPECT_TRUE(set) << "the choice was not shown";
    }

    QColor Tekstfarve(TQ27Grid *Grid, int Raekke, const QString &Egenskab) const
    {
        // The column must be visible in the grid as it is now; a hidden one gives -1, which is no
        // cell.
        const int kolonne = Kolonne(Grid, Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid->CellColors(
            kolonne, Grid->FixedRows() + Raekke, Grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return tekst;
    }

    void GaaTil(TQ27Grid *Grid, int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FForm.get());
        Grid->setFocus();
        Grid->GotoCell(Kolonne(Grid, Egenskab), Grid->FixedRows() + Raekke);
        // Lets the events that the move has queued run, so that the cell is ready for keys.
        QCoreApplication::processEvents();
    }

    // Types Tekst into the cell and goes on with Tab.
    void Skriv(TQ27Grid *Grid, int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        // The Tab ends the cell but stays in the row, so several cells can be filled before the
        // row is left and stored.
        GaaTil(Grid, Raekke, Egenskab);
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Finds the line by its number, since its place can change when the lines are fetched again.
    // Gives -1 when there is none.
    int LinieRaekke(int Oplysningsnr) const
    {
        const TKOVObjectList *liste = Konto()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            if (static_cast<TLaanTilKontoStateCO *>(liste->Objects(i))->oplysningsnr() == Oplysningsnr)
                return i;
        }
        return -1;
    }

    // Every line of the error panel, for the message of a test that expected none.
    QStringList Fejllinier() const
    {
        QStringList linier;
        for (int i = 0; i < FForm->fmErrorPanel->LinjeAntal(); ++i)
            linier << FForm->fmErrorPanel->LinjeTekst(i);
        return linier;
    }

    std::unique_ptr<TfrmDataoverforselRealkredit> FForm;
};

// The same screen for the national administrator, who may add lines at the national level; the
// base fixture's user may not.
class RealkreditLandsadmTest : public RealkreditTest
{
protected:
    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }
};

TEST_F(RealkreditTest, APropertyStartsAtItsLevelAndEachLevelAndKindShowsItsColumns)
{
    Aabn();
    ASSERT_EQ(FForm->Niveau(), TfrmDataoverforselRealkredit::Ejendom);
    EXPECT_EQ(Laan()->GetObjectList()->Count(), 3) << "Østergård's loans";
    ASSERT_TRUE(VaelgLaan(kFast));
    // The loan becomes current before its lines are necessarily listed, so the test waits for the
    // two turnover lines.
    ASSERT_TRUE(VentPaa([this] { return Konto()->GetObjectList()->Count() == 2; }, 5000))
        << "the fixed loan's turnover lines";
    for (const char *e : {"virksomhedsnavn", "Laanenr", "isinKode", "privPct", "Bemaerk", "Statstype", "ajourInit"})
        EXPECT_TRUE(Synlig(Laan(), e)) << e;

    // The kinds: the contra account only for adjusting postings, "R" and "Aktiv" but for turnover.
    const struct
    {
        // A pointer to member, so the table can name the radio buttons without a form; it is
        // joined to the form in the loop with ->*.
        QRadioButton *TfrmDataoverforselRealkredit::*Knap;
        bool Modkonto, RogAktiv;
        int Linier;
    } arter[] = {
        {&TfrmDataoverforselRealkredit::rbStatus, false, true, 1},
        {&TfrmDataoverforselRealkredit::rbEfterpostering, true, true, 1},
        {&TfrmDataoverforselRealkredit::rbOmsaetning, false, false, 2},
    };
    // The screen starts on turnover, so that kind comes last and its click is a real change back
    // from another kind.
    for (const auto &a : arter) {
        (FForm.get()->*a.Knap)->click();
        // Read right after the click without waiting: changing the kind has to refill the grid at
        // once. The counts are 1, 1 and 2.
        EXPECT_EQ(Konto()->GetObjectList()->Count(), a.Linier) << (FForm.get()->*a.Knap)->text().toStdString();
        for (const char *e : {"modKontonummer", "modKontoTekst", "modKontoVkode", "modKontoPkode"})
            EXPECT_EQ(Synlig(Konto(), e), a.Modkonto) << e;
        EXPECT_EQ(Synlig(Konto(), "kodeSkatDrift"), a.RogAktiv);
        EXPECT_EQ(Synlig(Konto(), "aktivKode"), a.RogAktiv);
        EXPECT_FALSE(Synlig(Konto(), "oplysningsnr")) << "national only";
    }

    FForm->rbLand->click();
    // A change of level fetches the lines again, so the columns are not judged until no request is
    // waiting.
    ASSERT_TRUE(VentPaa([this] { return !FForm->reqKonti->HasWaitingRequest(); }, 5000));
    EXPECT_EQ(FForm->Niveau(), TfrmDataoverforselRealkredit::Land);
    // These columns describe a single loan, and at the national level none of them may be shown.
    for (const char *e :
        {"virksomhedsnavn", "Laanenr", "isinKode", "privPct", "Bemaerk", "Statstype", "ajourInit", "ajourforingsdato"})
        EXPECT_FALSE(Synlig(Laan(), e)) << e;
    EXPECT_TRUE(Synlig(Laan(), "Laantype"));
    for (const char *e : {"oplysningsnr", "visKode", "sletKode"})
        EXPECT_TRUE(Synlig(Konto(), e)) << e;
    // Being at the national level is not enough; the user must also belong to the national
    // administration.
    EXPECT_FALSE(FForm->NyOplysningTilladt()) << "new lines are the national administration's";
}

TEST_F(RealkreditTest, ADistrictUserStartsAtTheDistrictWithThePropertyLevelClosed)
{
    // Logs in again before the form is opened, because the starting level depends on the user.
    LogInd({.Bruger = QStringLiteral("KREDSADMIN"), .Kode = QStringLiteral("kredsadm"), .Brugertype = 21});
    Aabn();
    EXPECT_EQ(FForm->Niveau(), TfrmDataoverforselRealkredit::Kreds);
    EXPECT_EQ(FForm->KredsNr(), kDemoKreds);
    // No property is chosen. The number -1 is also what a national line has in the systemnr
    // column.
    EXPECT_EQ(FForm->SystemNr(), -1);
    EXPECT_FALSE(FForm->EjendomTilladt());
    EXPECT_TRUE(FForm->KredsTilladt());
    EXPECT_FALSE(FForm->SletLaanTilladt());
}

TEST_F(RealkreditTest, TheChosenGroupLinksTheLoanAndIsStoredWhenTheRowIsLeft)
{
    Aabn();
    TLaanRegelStateCO *laan = VaelgLaan(kUlinket);
    ASSERT_TRUE(laan);
    // The starting point has to hold, or the link checked below could have been there from the
    // beginning.
    ASSERT_TRUE(laan->laanRegelId().isEmpty());
    EXPECT_FALSE(laan->erKoblet());

    // Ctrl+R in the loans grid opens the choice, and the first function acts in it. The choice
    // starts with all groups shown, though it has the loan's ISIN code filled in.
    IValget(
        [](TfrmDataoverforselKonteringsregel *Valg) {
            EXPECT_TRUE(Valg->btnOverfoer->isEnabled());
            EXPECT_TRUE(Valg->rbVisAlle->isChecked());
            EXPECT_EQ(Valg->edIsinKode->text(), QStringLiteral("DK0009287650"));
            TQ27Grid *grid = Valg->gLaanType;
            ASSERT_EQ(grid->GetObjectList()->Count(), 2) << "every group";
            // The drop-downs show the code lists' texts.
            EXPECT_EQ(grid->FindColumn(QStringLiteral("laanRenteId"))->ComboItems.value(1),
                QStringLiteral("Rentetilpasning"));
            // The second row is chosen, because a transfer of the row that is current at the start
            // would not show that the selection counts.
            grid->GotoCell(0, grid->FixedRows() + 1);
            ASSERT_EQ(Valg->AktuelGruppe()->ObjectID(), QStringLiteral("LRG-2"));
            Valg->btnOverfoer->click();
        },
        [this] { QTest::keyClick(Laan(), Qt::Key_R, Qt::ControlModifier); });
    // The group's ID and its codes are copied to the loan object at once, while the database is
    // untouched until the row is left.
    EXPECT_EQ(laan->laanRegelId(), QStringLiteral("LRG-2"));
    EXPECT_EQ(laan->laanRenteId(), QStringLiteral("LF-2"));
    EXPECT_EQ(laan->laanPrincipId(), QStringLiteral("LP-3"));
    EXPECT_TRUE(Laan()->IsRowModified());
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE laan_regel_id = 'LRG-2' AND laanenr = ?1", kUlinket), 0)
        << "nothing stored before the row is left";

    // Ok leaves the current row, and that is what stores the link; the query then finds exactly
    // one loan with it.
    FForm->btnOk->click();
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE laan_regel_id = 'LRG-2' AND laan_princip_id = 'LP-3' AND "
                    "isin_kode = 'DK0009287650' AND laanenr = ?1",
                  kUlinket),
        1);
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
}

TEST_F(RealkreditTest, AChoiceThatMayNotBeTransferredChangesNothing)
{
    Aabn();
    FForm->rbLand->click();
    TLaanRegelStateCO *laan = VaelgLaan(kFast);
    ASSERT_TRUE(laan);
    // Opened from the menu item this time, at the national level and on a loan that already has
    // LRG-1.
    IValget(
        [](TfrmDataoverforselKonteringsregel *Valg) {
            EXPECT_FALSE(Valg->btnOverfoer->isEnabled()) << "the national level";
            // In Qt, click() on a disabled button does nothing, so the choice should still be
            // open. It is then closed with its other button, since IValget waits for it to close.
            Valg->btnOverfoer->click();
            if (Valg->isVisible())
                Valg->btnLuk->click();
        },
        [this] { FForm->mniHentKonteringsregel->trigger(); });
    EXPECT_EQ(laan->laanRegelId(), QStringLiteral("LRG-1"));
    // The edit session must be untouched too, not just the rule ID, or the loan would be stored
    // when its row is left.
    EXPECT_FALSE(FForm->esLaan->HasChanges());
}

TEST_F(RealkreditTest, TheChoiceIsLimitedByTheIsinCodeAndCancelLeavesTheCallersCode)
{
    Aabn();
    // DK0009398765 gives one group when limited and both when all are shown, so the radio button
    // decides and not the mere presence of a code. A code that no group has gives an empty list.
    const struct
    {
        const char *Isin;
        bool Afgraens;
        int Grupper;
    } tilfaelde[] = {
        {"DK0009398765", true, 1},
        {"DK0009398765", false, 2},
        {"", true, 2}, // an empty field lists with an empty code: every group
        {"DK0000000000", true, 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Isin) + (t.Afgraens ? " limited" : " all"));
        const std::unique_ptr<TfrmDataoverforselKonteringsregel> valg(
            TfrmQ27Dialog::Create<TfrmDataoverforselKonteringsregel>(FForm.get()));
        // Must come before the click, which lists the groups by the code and the code lists handed
        // over here. The dialog is never shown in this loop.
        valg->Forbered(true, QString::fromLatin1(t.Isin), FForm->Koder());
        (t.Afgraens ? valg->rbAfgraens : valg->rbVisAlle)->click();
        EXPECT_EQ(valg->gLaanType->GetObjectList()->Count(), t.Grupper);
    }

    // Passed to Vaelg as both input and output: a transfer writes the field's code back to it, and
    // a cancel leaves it alone.
    QString isin = QStringLiteral("DK0009512345");
    TLaanRegelGruppeStateCO *gruppe = nullptr;
    IValget(
        [](TfrmDataoverforselKonteringsregel *Valg) {
            Valg->edIsinKode->setText(QStringLiteral("DK0009398765"));
            Valg->rbAfgraens->click();
            Valg->btnLuk->click();
        },
        [&] { gruppe = TfrmDataoverforselKonteringsregel::Vaelg(FForm.get(), true, isin, FForm->Koder()); });
    // A cancel gives a null pointer, and the caller's code is the old one although the field was
    // changed and used for limiting.
    EXPECT_EQ(gruppe, nullptr);
    EXPECT_EQ(isin, QStringLiteral("DK0009512345"));

    IValget(
        [](TfrmDataoverforselKonteringsregel *Valg) {
            Valg->edIsinKode->setText(QStringLiteral("DK0009398765"));
            Valg->rbAfgraens->click();
            Valg->btnOverfoer->click();
        },
        [&] { gruppe = TfrmDataoverforselKonteringsregel::Vaelg(FForm.get(), true, isin, FForm->Koder()); });
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->ObjectID(), QStringLiteral("LRG-2"));
    EXPECT_EQ(isin, QStringLiteral("DK0009398765"));
    // Vaelg hands the chosen group over to the caller, who has to free it once the choice is
    // closed.
    TKOVForretningsKlasse::Free(gruppe);
}

TEST_F(RealkreditTest, F4InTheChoicesIsinFieldTakesABondsCodeAndLimitsTheGroupsToIt)
{
    Aabn();
    const std::unique_ptr<TfrmDataoverforselKonteringsregel> valg(
        TfrmQ27Dialog::Create<TfrmDataoverforselKonteringsregel>(FForm.get()));
    // Starts with an empty ISIN code, so the code found in the field afterwards can only come from
    // the overview.
    valg->Forbered(true, QString(), FForm->Koder());
    valg->show();
    QApplication::setActiveWindow(valg.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(valg.get()));
    valg->edIsinKode->setFocus();
    bool valgt = false;
    QTimer timer;
    // The overview is modal, so the key press further down does not return until it is closed.
    // This timer picks the security and closes it, and valgt keeps it from acting twice.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *kurser = qobject_cast<TFrmKursoversigt *>(QApplication::activeModalWidget());
        if (!kurser || valgt)
            return;
        TQ27Grid *liste = kurser->grKursliste;
        const TKOVObjectList *papirer = liste->GetObjectList();
        for (int i = 0; i < papirer->Count(); ++i) {
            if (papirer->Objects(i)->GetPropertyByName(QStringLiteral("Isinkode")).toString()
                != QLatin1String("DK0009700045"))
                continue;
            // Keeps the column and changes only the row, to the security with the wanted code.
            liste->GotoCell(liste->Col(), liste->FixedRows() + i);
            valgt = true;
            kurser->pbOverfoer->click();
            return;
        }
    });
    timer.start(20);
    QTest::keyClick(valg->edIsinKode, Qt::Key_F4);
    timer.stop();
    ASSERT_TRUE(valgt) << "the securities overview was not shown";
    EXPECT_EQ(valg->edIsinKode->text(), QStringLiteral("DK0009700045"));
    // Nobody clicked this button: taking a code from the overview switches to the limited list by
    // itself, which leaves one group.
    EXPECT_TRUE(valg->rbAfgraens->isChecked());
    ASSERT_EQ(valg->gLaanType->GetObjectList()->Count(), 1);
    EXPECT_EQ(valg->gLaanType->GetObjectList()->Objects(0)->ObjectID(), QStringLiteral("LRG-2"));
}

TEST_F(RealkreditTest, ALinkedLoansCodesAreClosedAndItsPrivateShareOpen)
{
    Aabn();
    // Being linked closes the ISIN and interest codes but not the private share. Laantype is
    // closed on the unlinked loan as well, so that column does not depend on the link.
    const struct
    {
        // A reference to one of the constants at the top, which outlive the table.
        const QString &Laanenr;
        const char *Egenskab;
        bool Aaben;
    } tilfaelde[] = {
        {kFast, "isinKode", false},
        {kFast, "laanRenteId", false},
        {kFast, "privPct", true},
        {kUlinket, "isinKode", true},
        {kUlinket, "laanEjerId", true},
        {kUlinket, "Laantype", false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Laanenr.toStdString() + " " + t.Egenskab);
        // Asks the grid whether the cell may be edited, so the cursor need not be moved and no key
        // is sent.
        EXPECT_EQ(Laan()->CanEditCell(
                      Kolonne(Laan(), QLatin1String(t.Egenskab)), Laan()->FixedRows() + LaanRaekke(t.Laanenr)),
            t.Aaben);
    }
}

TEST_F(RealkreditLandsadmTest, ANationalLineTypedInIsStoredNationallyAndTheCursorGoesDown)
{
    Aabn();
    FForm->rbLand->click();
    ASSERT_TRUE(VaelgLaan(kFast));
    ASSERT_TRUE(VentPaa([this] { return Konto()->GetObjectList()->Count() == 2; }, 5000));
    ASSERT_TRUE(FForm->NyOplysningTilladt());
    // The cursor is put on the first line, because the new one is placed directly below the
    // current line.
    GaaTil(Konto(), 0, QStringLiteral("oplysningsTekst"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Konto()->GetObjectList()->Count(), 3);
    TLaanTilKontoStateCO *ny = FForm->AktuelLinie();
    ASSERT_TRUE(ny);
    ASSERT_EQ(Konto()->RowOfObject(ny), Konto()->FixedRows() + 1) << "below the current line";
    // The new line takes the current loan's rule and the kind of posting shown, so neither has to
    // be typed.
    EXPECT_EQ(ny->laanRegelId(), QStringLiteral("LRG-1"));
    EXPECT_EQ(ny->loType(), dataoverforsel::LaanOplysningType::OMSAETNING);

    Skriv(Konto(), 1, QStringLiteral("oplysningsnr"), QStringLiteral("105"));
    Skriv(Konto(), 1, QStringLiteral("oplysningsTekst"), QStringLiteral("Rentesikring"));
    // The account is split when it is stored: 501000 has the basic account 5010, which the query
    // below looks for.
    Skriv(Konto(), 1, QStringLiteral("kontonummer"), QStringLiteral("501000"));
    // Down leaves the row, and that starts the save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    // A national line is stored with -1 for both district and property. The table is polled, as
    // the row may come a little after the key press.
    ASSERT_TRUE(VentPaa(
        [this] {
            return Count("SELECT count(*) FROM laan_til_konto WHERE laan_regel_id = 'LRG-1' AND lo_type = 0 AND "
                         "oplysningsnr = 105 AND kreds = -1 AND systemnr = -1 AND konto_grund = 5010 AND "
                         "oplysnings_tekst = 'Rentesikring'")
                == 1;
        },
        5000));
    // After the save the lines are fetched again. Cursor and count are checked only when that
    // request is done and all three lines are listed.
    ASSERT_TRUE(VentPaa(
        [this] { return !FForm->reqVisKonti->HasWaitingRequest() && Konto()->GetObjectList()->Count() == 3; }, 5000))
        << "the lines as the server answers them";
    // The new line was at position 1, so the cursor belongs at 2 even though the list has been
    // refilled.
    EXPECT_EQ(Konto()->Row() - Konto()->FixedRows(), 2) << "one line below the saved one";
    EXPECT_FALSE(FForm->fmErrorPanel->HarLinier()) << Fejllinier().join(QLatin1Char('|')).toStdString();

    // Only a line not yet saved takes its number.
    EXPECT_FALSE(Konto()->CanEditCell(
        Kolonne(Konto(), QStringLiteral("oplysningsnr")), Konto()->FixedRows() + LinieRaekke(105)));
}

TEST_F(RealkreditTest, AnAccountChangedAtDistrictLevelIsGreenAndNationalModeColoursNothing)
{
    Aabn();
    FForm->rbKreds->click();
    ASSERT_TRUE(VaelgLaan(kFast));
    ASSERT_TRUE(VentPaa([this] { return Konto()->GetObjectList()->Count() == 2; }, 5000));
    const int rente = LinieRaekke(101);
    ASSERT_GE(rente, 0);
    const QString konto = QStringLiteral("kontonummer");
    // The account still comes from the national level, so it must not be green at the district
    // level before it is changed.
    EXPECT_NE(Tekstfarve(Konto(), rente, konto), kGroen) << "chosen nationally";
    // Typed and stored in the line, the row not left.
    GaaTil(Konto(), rente, konto);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("511000"));
    // Ends the cell only. The row is not left, so the change is in the object and not in the
    // database, and Ctrl+Z can still take it back.
    ASSERT_TRUE(Konto()->UpdateCurrentCell());
    auto *linie = static_cast<TLaanTilKontoStateCO *>(Konto()->GetObjectList()->Objects(rente));
    EXPECT_EQ(linie->kontoNiveauKode(), dataoverforsel::NiveauKode::KREDSNIVEAU);
    EXPECT_EQ(Tekstfarve(Konto(), rente, konto), kGroen);

    // Undo gives the line its national account back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // Both the number and its level go back, 5110 to 5010 and district to national. If only the
    // number did, the cell would stay green.
    EXPECT_EQ(linie->kontonummer()->GetGrundkonto(), 5010);
    EXPECT_EQ(linie->kontoNiveauKode(), dataoverforsel::NiveauKode::LANDSNIVEAU);
    // The undo must leave nothing waiting to be saved; the query then shows that no district line
    // was stored on the way.
    EXPECT_FALSE(FForm->Afventer());
    EXPECT_EQ(Count("SELECT count(*) FROM laan_til_konto WHERE kreds = 4"), 0) << "nothing was stored";
    FForm->rbLand->click();
    ASSERT_TRUE(VaelgLaan(kFast));
    ASSERT_TRUE(VentPaa([this] { return Konto()->GetObjectList()->Count() == 2; }, 5000));
    // Fetched anew, because the lines were loaded again for the other level and the pointer from
    // before may no longer be in the list.
    auto *national = static_cast<TLaanTilKontoStateCO *>(Konto()->GetObjectList()->Objects(LinieRaekke(101)));
    ASSERT_EQ(national->kontoNiveauKode(), dataoverforsel::NiveauKode::LANDSNIVEAU);
    // The level of the line is now the same as that of the screen, and yet nothing is green: the
    // colour marks a departure from the national choice.
    EXPECT_NE(Tekstfarve(Konto(), LinieRaekke(101), konto), kGroen);
}

// The chart of accounts opened from an account column leaves the account numbers validated, also when the
// user closes it without a choice.
TEST_F(RealkreditTest, TheChartOfAccountsEndsWithTheValidationOn)
{
    Aabn();
    FForm->rbKreds->click();
    ASSERT_TRUE(VaelgLaan(kFast));
    ASSERT_TRUE(VentPaa([this] { return Konto()->GetObjectList()->Count() == 2; }, 5000));
    GaaTil(Konto(), LinieRaekke(101), QStringLiteral("kontonummer"));
    // The flag is static and shared by all account fields. It is turned on first, so the check at
    // the end holds only if opening the chart turns it off.
    TQ27KontoNr::SetIgnorerValidering(true);
    bool aabnet = false;
    // Queued before the trigger, which does not return while the chart is open. The callback waits
    // for the chart and closes it.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(
            VentPaa([] { return qobject_cast<TfrmKontoplanDialog *>(QApplication::activeModalWidget()); }, 5000));
        aabnet = true;
        qobject_cast<TfrmKontoplanDialog *>(QApplication::activeModalWidget())->done(2);
    });
    FForm->mniKontoplan->trigger();
    EXPECT_TRUE(aabnet);
    EXPECT_FALSE(TQ27KontoNr::GetIgnorerValidering());
}

TEST_F(RealkreditTest, LettersInThePrivateShareAreRefusedAndNothingIsLost)
{
    Aabn();
    TLaanRegelStateCO *fast = VaelgLaan(kFast);
    ASSERT_TRUE(fast);
    Skriv(Laan(), LaanRaekke(kFast), kRKPrivPctTest, QStringLiteral("abc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    // The letters leave the old share in place, in the object as 20.0 and in the table as 2000:
    // the column holds hundredths of a percent.
    EXPECT_DOUBLE_EQ(fast->privPct(), 20.0);
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE id = 'LR-1' AND priv_pct = 2000"), 1);

    // The same cell must still take a valid number after the refusal; 25 is stored as 2500.
    Skriv(Laan(), LaanRaekke(kFast), kRKPrivPctTest, QStringLiteral("25"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_TRUE(VentPaa(
        [this] { return Count("SELECT count(*) FROM laan WHERE id = 'LR-1' AND priv_pct = 2500") == 1; }, 5000));
}

TEST_F(RealkreditTest, ARefusedLineShowsTheServersErrorAndKeepsWhatWasTyped)
{
    Aabn();
    ASSERT_TRUE(VaelgLaan(kFast));
    ASSERT_TRUE(VentPaa([this] { return Konto()->GetObjectList()->Count() == 2; }, 5000));
    const int rente = LinieRaekke(101);
    // 444400 has the basic account 4444, which the server refuses when the row is left.
    Skriv(Konto(), rente, QStringLiteral("kontonummer"), QStringLiteral("444400"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FForm->fmErrorPanel->HarLinier());
    // No line was stored for the property, while the object in the grid keeps the refused number.
    EXPECT_EQ(Count("SELECT count(*) FROM laan_til_konto WHERE systemnr = 5001"), 0);
    auto *linie = static_cast<TLaanTilKontoStateCO *>(Konto()->GetObjectList()->Objects(rente));
    EXPECT_EQ(linie->kontonummer()->GetGrundkonto(), 4444);

    // Ok and Esc keep the form open on a refused row: what was typed stays to be mended.
    for (const bool ok : {true, false}) {
        GaaTil(Konto(), rente, QStringLiteral("kontonummer"));
        // Marks the row as changed in each round, so that both Ok and Esc have to try to store it
        // and meet the refusal again.
        Konto()->SetRowModified();
        if (ok)
            FForm->btnOk->click();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // A close that had only been queued would be carried out here, so the visibility is
        // checked afterwards.
        QCoreApplication::processEvents();
        EXPECT_TRUE(FForm->isVisible()) << (ok ? "Ok" : "Esc");
    }
}

TEST_F(RealkreditTest, SletLaanDeletesTheCurrentLoanAtThePropertyLevelOnly)
{
    Aabn();
    ASSERT_TRUE(VaelgLaan(kUlinket));
    ASSERT_TRUE(FForm->SletLaanTilladt());
    // Ctrl+Delete, with the cursor in the loans grid, must remove the loan from both the table and
    // the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE laanenr = ?1", kUlinket), 0);
    EXPECT_EQ(LaanRaekke(kUlinket), -1) << "its row goes";

    FForm->rbKreds->click();
    ASSERT_TRUE(VaelgLaan(kFast));
    EXPECT_FALSE(FForm->SletLaanTilladt());
    // Called directly although it is not allowed at this level: the method itself must hold back,
    // and the loan stays in the table.
    FForm->SletLaan();
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE laanenr = ?1", kFast), 1);
}

} // namespace FDataoverforselRealkreditTest
} // namespace StandinTest
