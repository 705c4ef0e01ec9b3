// "Dataoverførsel vare gruppe" against the stand-in as the national administrator: opened with the missing
// goods texts of the deliveries, "Kopier. Valgt gruppe" saves one rule per ticked text (and the current one)
// in the chosen group, stops at the first refusal and shows it, and refuses a pair of numbers that names no
// group (1512138); a copy on the original's key is refused; the search panel's group numbers fill in the group's text.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselVareGruppe.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FDataoverforselVareGruppeTest {

// SetUp adds this goods text to the waiting delivery, so the tests have one missing text whose
// name they know in advance.
const QString kBindegarn = QStringLiteral("Bindegarn");

// The helpers fall into three groups: Aabn opens the form, Mangler and Regler read the lists
// behind its two grids, and Koblinger reads the server's table. A test can thus compare what is
// shown with what is stored. The helpers that use FForm need Aabn first, because the pointer is
// null until then.
class VareGruppeTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        // A fatal assertion in the base only returns from the base's SetUp. The check that follows
        // keeps the insert from running on a fixture that was not completed.
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        // Today's delivery of Foderstoffen that is waiting for rules gets a second unplaced line.
        TilfoejLinie(kBindegarn);
    }

    void TearDown() override
    {
        // The form must go before the base tears down. As a member it would otherwise live until
        // the fixture's destructor, which runs after TearDown.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // The user name also appears in the stored rules: Koblinger counts rows whose ajour_ini is
    // LANDSADM, so the two must be changed together.
    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }

    void TilfoejLinie(const QString &Tekst) const
    {
        Execute("INSERT INTO leverance_linie (leverance_id, linie_nr, tekst, kskode, antal, beloeb_oere, varegruppe, "
                "levering, konto) SELECT l.id, (SELECT max(linie_nr) + 1 FROM leverance_linie WHERE leverance_id = "
                "l.id), ?1, 'K', 10, 12345, 'Diverse', '', 0 FROM leverance l WHERE l.virk_id = '1502-1' AND "
                "l.status = 1 AND NOT EXISTS (SELECT 1 FROM leverance_linie x WHERE x.leverance_id = l.id AND x.tekst "
                "= ?1)",
            Tekst);
    }

    // With MedMangler true the form opens with the missing texts; with false their list is empty
    // and the test works from the search panel. A failed assertion in here returns to the test,
    // which then continues.
    void Aabn(bool MedMangler)
    {
        FForm.reset(TfrmDataoverforselVareGruppe::Opret(nullptr, MedMangler));
        FForm->OpsaetMode();
        FForm->show();
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, and the simulated key presses are sent to that widget.
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    }

    // The texts keep the order of the grid's list, so a position found here can be used as a row
    // offset from FixedRows().
    QStringList Mangler() const
    {
        QStringList tekster;
        const TKOVObjectList *liste = FForm->gFejlVarer->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            tekster.append(static_cast<TMangledeVaretekstStateCO *>(liste->Objects(i))->varetekst());
        return tekster;
    }

    // Unsaved and refused rules are included, since this reads the grid's list and not the table.
    // Use Koblinger or Count to see what was stored.
    QStringList Regler() const
    {
        QStringList tekster;
        const TKOVObjectList *liste = FForm->gVarer->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            tekster.append(static_cast<TVareTilGruppeStateCO *>(liste->Objects(i))->varetekst());
        return tekster;
    }

    // Ticks the "Vælg" box of the missing text's row as the keyboard does.
    void Saet(const QString &Tekst)
    {
        // indexOf gives -1 for a text that is not listed, and the assertion stops that from being
        // used as a row.
        const int indeks = Mangler().indexOf(Tekst);
        ASSERT_GE(indeks, 0) << Tekst.toStdString();
        TQ27Grid *grid = FForm->gFejlVarer;
        grid->setFocus();
        // Column 0 holds the tick box. List positions start below the heading rows: with one fixed
        // row, position 2 is grid row 3.
        grid->GotoCell(0, grid->FixedRows() + indeks);
        // The key goes to whatever has the focus after GotoCell, so it reaches the cell's own
        // editor if the grid has opened one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        const auto *mangler = static_cast<TMangledeVaretekstStateCO *>(grid->GetObjectList()->Objects(indeks));
        // The tick is confirmed through the form's own ErValgt rather than by the look of the
        // cell, and may take a while to arrive through the event loop.
        ASSERT_TRUE(VentPaa([&] { return FForm->ErValgt(mangler); }, 3000)) << Tekst.toStdString();
    }

    // Setting the texts moves no focus, so a test that wants the check made on leaving a box must
    // move the focus itself.
    void VaelgGruppe(const char *Hoved, const char *Under)
    {
        FForm->neVaelgHoved->setText(QString::fromLatin1(Hoved));
        FForm->neVaelgUnder->setText(QString::fromLatin1(Under));
    }

    // Counts just the rules that hold for every company (virk_id is null) in group G-12-3, the one
    // the tests choose as 12 and 3. A rule saved in another group or for a single company gives 0.
    qint64 Koblinger(const QString &Tekst) const
    {
        return Count("SELECT count(*) FROM vare_til_gruppe WHERE vare_tekst = ?1 AND gruppe_id = 'G-12-3' AND virk_id "
                     "IS NULL AND ajour_ini = 'LANDSADM'",
            Tekst);
    }

    std::unique_ptr<TfrmDataoverforselVareGruppe> FForm;
};

TEST_F(VareGruppeTest, CopyingTheChosenGroupSavesARuleForEachTickedMissingText)
{
    Aabn(true);
    const QStringList mangler = Mangler();
    // With fewer than two missing texts the test could not tell one rule per ticked text from a
    // single rule for the current one.
    ASSERT_GE(mangler.size(), 2) << mangler.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(mangler.contains(kBindegarn));
    // Picks a text other than Bindegarn: the second when Bindegarn is listed first, otherwise the
    // first.
    const QString anden = mangler.at(mangler.indexOf(kBindegarn) == 0 ? 1 : 0);
    Saet(kBindegarn);
    Saet(anden);
    VaelgGruppe("12", "3");
    FForm->KopierValgtGruppe();

    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(FForm->eVaelgTekst->text(), QString::fromUtf8("Gødning"));
    EXPECT_EQ(Koblinger(kBindegarn), 1);
    EXPECT_EQ(Koblinger(anden), 1);
    // At the top of the result, in the order of the missing texts.
    QStringList forventet = mangler;
    // removeIf keeps the order of what remains, so the expectation follows the list even though
    // Bindegarn was ticked first.
    forventet.removeIf([&](const QString &T) { return T != kBindegarn && T != anden; });
    // Only the first two are compared, so other rules may follow them in the grid.
    EXPECT_EQ(Regler().mid(0, 2), forventet);

    // Placed for every company, they are missing no more.
    FForm->Opfrisk();
    EXPECT_FALSE(Mangler().contains(kBindegarn));
    EXPECT_FALSE(Mangler().contains(anden));
}

TEST_F(VareGruppeTest, OnlyTheCurrentMissingTextIsCopiedWhenNoneIsTicked)
{
    Aabn(true);
    const int indeks = Mangler().indexOf(kBindegarn);
    ASSERT_GE(indeks, 0);
    // Column 1 makes the row current without touching the tick box in column 0.
    FForm->gFejlVarer->GotoCell(1, FForm->gFejlVarer->FixedRows() + indeks);
    ASSERT_EQ(FForm->eVaretekst->text(), kBindegarn) << "the current missing text goes into the search";
    VaelgGruppe("12", "3");
    FForm->KopierValgtGruppe();
    EXPECT_EQ(Regler(), QStringList{kBindegarn});
    // Counts across all texts and groups, which also shows that no rule was saved for the other
    // missing texts. Koblinger would not reveal that.
    EXPECT_EQ(Count("SELECT count(*) FROM vare_til_gruppe WHERE virk_id IS NULL"), 1);
}

TEST_F(VareGruppeTest, ARefusedSaveIsShownAndEndsTheCopying)
{
    // A blank goods text, listed before the others, cannot be saved.
    TilfoejLinie(QStringLiteral(" "));
    Aabn(true);
    // The refusal must come before Bindegarn for the test to mean anything. Were the blank text
    // listed last, Bindegarn would already be saved when the copying stopped.
    ASSERT_EQ(Mangler().value(0), QStringLiteral(" "));
    Saet(QStringLiteral(" "));
    Saet(kBindegarn);
    VaelgGruppe("12", "3");
    FForm->KopierValgtGruppe();
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejl());
    EXPECT_EQ(Koblinger(kBindegarn), 0) << "nothing after the refused rule is saved";
    EXPECT_EQ(Regler(), QStringList{QStringLiteral(" ")}) << "the refused rule stays, to be corrected";
}

TEST_F(VareGruppeTest, APairThatNamesNoGroupIsRefused)
{
    Aabn(true);
    Saet(kBindegarn);
    // Main group 12 exists, as 12/3 and 12/4 do, so it is the pair that fails and not the main
    // number.
    VaelgGruppe("12", "9");
    // The box must hold the focus before it can lose it; setText alone gave it none.
    FForm->neVaelgHoved->setFocus();
    // Leaving the box checks the pair.
    FForm->gVarer->setFocus();
    ASSERT_TRUE(VentPaa(
        [&] { return FForm->fmErrorPanel->HarFejlkode(TfrmDataoverforselVareGruppe::FejlGruppeFindesIkke); }, 3000));
    // The focus was moved to the grid, so finding it here shows that the refusal sent it back to
    // the main group's box.
    EXPECT_EQ(QApplication::focusWidget(), FForm->neVaelgHoved);
    // Called directly, without leaving a box, to show that the copying refuses the pair on its own
    // account too.
    FForm->KopierValgtGruppe();
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejlkode(TfrmDataoverforselVareGruppe::FejlGruppeFindesIkke));
    EXPECT_TRUE(Regler().isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM vare_til_gruppe WHERE virk_id IS NULL"), 0);
}

TEST_F(VareGruppeTest, TheDeliverysXmlIsShownReadOnly)
{
    Aabn(true);
    ASSERT_FALSE(Mangler().isEmpty());
    QString vist;
    // Starts as true so that the last expectation fails if the timer's function never gets as far
    // as reading the dialog.
    bool redigerbar = true;
    // VisXML does not return while its dialog is open. The function is therefore queued beforehand
    // and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(
            VentPaa([] { return qobject_cast<TfrmRichTextEditDialog *>(QApplication::activeModalWidget()); }, 10000));
        auto *dialog = qobject_cast<TfrmRichTextEditDialog *>(QApplication::activeModalWidget());
        vist = dialog->windowTitle();
        redigerbar = dialog->Redigerbar();
        // Ends the modal loop, which lets VisXML return to the test.
        dialog->reject();
    });
    FForm->VisXML();
    EXPECT_EQ(vist, QStringLiteral("Viser XML - rettelser gemmes ikke"));
    EXPECT_FALSE(redigerbar);
}

// A print queue with one named printer that answers 1 for a file without printing it, so the
// invoice test does not depend on the printers of the machine.
class TVGPrinter : public IPrintKoe
{
public:
    QStringList Printere() override { return {QStringLiteral("Kontor")}; }
    QString StandardPrinter() override { return QStringLiteral("Kontor"); }
    int UdskrivFil(const QString &, const QString &, const QString &) override { return 1; }
};

TEST_F(VareGruppeTest, TheInvoiceOfAMissingTextIsShown)
{
    TUdskrivning::SetPrintKoe(std::make_unique<TVGPrinter>());
    // The guard puts the queue back also when an assertion leaves the test early, so later tests
    // do not inherit this one.
    const auto printer = qScopeGuard([] { TUdskrivning::SetPrintKoe(nullptr); });
    Aabn(true);
    const int indeks = Mangler().indexOf(kBindegarn);
    ASSERT_GE(indeks, 0);
    FForm->gFejlVarer->GotoCell(1, FForm->gFejlVarer->FixedRows() + indeks);
    FForm->VisFaktura();
    QWidget *vindue = nullptr;
    // VisFaktura hands back no window, so the test looks for it by object name among the top-level
    // windows until it is visible. The panel's first line is printed on failure, as a refusal
    // would appear there.
    ASSERT_TRUE(VentPaa(
        [&vindue] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("frmDataovfFakturaUdskrift") && w->isVisible())
                    vindue = w;
            }
            return vindue != nullptr;
        },
        10000))
        << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    const auto *preview = vindue->findChild<TQ27frxPreview *>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Report(), nullptr);
    QStringList tekster;
    // The page holds objects of several kinds. The cast gives null for those that are not texts,
    // and these are skipped.
    for (const auto &o : preview->Report()->Page(0).Objects()) {
        if (const auto *t = dynamic_cast<const TReportText *>(o.get()))
            tekster.append(t->Text);
    }
    // The comparison is with a whole text object, so Bindegarn inside a longer text would not
    // count.
    EXPECT_TRUE(tekster.contains(kBindegarn)) << tekster.join(QLatin1Char('|')).toStdString();
    vindue->close();
}

// The numbers are kept as strings because they are typed key by key, and because an empty box must
// be expressible.
struct TGruppeTekst
{
    const char *Hoved;
    const char *Under;
    const char *Tekst;
};

TEST_F(VareGruppeTest, TheSearchPanelsGroupNumbersFillInTheGroupsText)
{
    Aabn(false);
    // The first two pairs name groups. 12/9 names none and 12 alone is incomplete, and both must
    // give an empty text.
    const TGruppeTekst tilfaelde[] = {{"12", "3", "Gødning"}, {"12", "4", "Foder"}, {"12", "9", ""}, {"12", "", ""}};
    for (const TGruppeTekst &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Hoved) + "/" + t.Under);
        // Without emptying the boxes the digits would pile up: 4 typed after 3 would read as 34.
        FForm->neHoved->clear();
        FForm->neUnder->clear();
        FForm->neHoved->setFocus();
        QTest::keyClicks(FForm->neHoved, QString::fromLatin1(t.Hoved));
        FForm->neUnder->setFocus();
        QTest::keyClicks(FForm->neUnder, QString::fromLatin1(t.Under));
        // The focus is still in the sub-group's box here, so the text must be filled in during
        // typing and not first on leaving the box.
        EXPECT_EQ(FForm->eTekst->text(), QString::fromUtf8(t.Tekst));
    }
}

TEST_F(VareGruppeTest, ASearchFindsTheRulesOfAGoodsText)
{
    Aabn(false);
    EXPECT_TRUE(Mangler().isEmpty()) << "the missing texts are the delivery screen's";
    FForm->eVaretekst->setText(QStringLiteral("svin"));
    FForm->Soeg();
    // The word is found at the end of one text and inside a longer word in the other, so the
    // search matches any part of a text.
    EXPECT_EQ(
        Regler(), (QStringList{QStringLiteral("Mineralblanding svin"), QStringLiteral("Slagtesvinefoder 3-fase")}));
    // By CVR number the groups' numbers are not searched.
    FForm->rbCVR->click();
    EXPECT_FALSE(FForm->neHoved->isEnabled());
    EXPECT_TRUE(FForm->eCVR->isEnabled());
}

// "Kopier. Samme varetekst" on the last rule inserts the copy below it; a copy the server refuses keeps the
// screen open when it closes, with the refusal shown.
TEST_F(VareGruppeTest, ARefusedCopyKeepsTheScreenOpen)
{
    Aabn(false);
    FForm->eVaretekst->setText(QStringLiteral("svin"));
    FForm->Soeg();
    ASSERT_EQ(Regler().size(), 2);
    TQ27Grid *grid = FForm->gVarer;
    grid->setFocus();
    // FixedRows() + 1 is the second and last of the two rules found, so the copy has no rule below
    // it to push down.
    grid->GotoCell(1, grid->FixedRows() + 1);
    const QString sidste = Regler().at(1);
    FForm->KopierSammeVaretekst();
    ASSERT_EQ(Regler().size(), 3);
    EXPECT_EQ(Regler().at(2), sidste) << "below the last rule";
    EXPECT_EQ(grid->Row(), grid->FixedRows() + 2);
    grid->GotoCell(grid->KolonneIndeks(QStringLiteral("hovedgruppe")), grid->Row());
    // Selects the copied number first, so that 99 replaces it instead of being added to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
    // The row has not been left, so it is the closing itself that has to try to save the copy.
    FForm->reject();
    EXPECT_TRUE(FForm->isVisible());
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejl());
    // Three is the number of stored rules: the two found and one whose text lacks the searched
    // word. The three rows in the grid are another three, as they include the copy.
    EXPECT_EQ(Count("SELECT count(*) FROM vare_til_gruppe"), 3) << "nothing stored";
}

// "Kopier. Samme varetekst" (Ctrl+J) given the original's company and another group holds the original's key: the
// server refuses it when the row is left, the original stays in its group, the copy keeps what was chosen, and the
// list shows the stored rule once.
TEST_F(VareGruppeTest, ACopyOnTheOriginalsKeyIsRefusedAndTheRuleShownOnce)
{
    Aabn(false);
    FForm->eVaretekst->setText(QStringLiteral("svin"));
    FForm->Soeg();
    ASSERT_EQ(Regler().first(), QStringLiteral("Mineralblanding svin"));
    TQ27Grid *grid = FForm->gVarer;
    grid->setFocus();
    grid->GotoCell(1, grid->FixedRows());
    QTest::keyClick(grid, Qt::Key_J, Qt::ControlModifier);
    ASSERT_EQ(Regler().size(), 3);
    // The pointer is kept to show later that the same object is still current, still new and still
    // holds the chosen values.
    auto *kopi = FForm->AktuelRegel();
    ASSERT_TRUE(kopi && TKOVCorbaObject::IsNewID(kopi));
    grid->GotoCell(grid->KolonneIndeks(QStringLiteral("virkId")), grid->Row());
    // Typing the first letter picks the company in the cell, and Tab leaves the cell so that the
    // choice reaches the rule.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("F"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(kopi->virkId(), QStringLiteral("1502-1")) << "the company was not chosen";
    grid->GotoCell(grid->KolonneIndeks(QStringLiteral("undergruppe")), grid->Row());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // The original, VG-2, lies in 12/4. Sub-group 3 puts the copy in 12/3, so text and company
    // agree while the group differs.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    // Moving up leaves the row, and that is what sends the copy to the server.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);

    const TfmErrorPanel *panel = FForm->fmErrorPanel;
    // With no error the comparison uses an empty string, so a missing refusal fails with a
    // readable difference and no absent line is read.
    EXPECT_EQ(panel->HarFejl() ? panel->LinjeTekst(0) : QString(),
        QStringLiteral("Vareteksten findes allerede i en gruppe for virksomheden og delteksten."));
    EXPECT_EQ(Count("SELECT count(*) FROM vare_til_gruppe WHERE vare_tekst = 'Mineralblanding svin'"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM vare_til_gruppe WHERE id = 'VG-2' AND gruppe_id = 'G-12-4'"), 1);
    EXPECT_EQ(FForm->AktuelRegel(), kopi) << "the refused row stays current";
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi));
    EXPECT_EQ(kopi->undergruppe(), 3);
    EXPECT_EQ(kopi->virkId(), QStringLiteral("1502-1"));
    // Collects the identifiers of stored rules and keeps duplicates, so VG-2 listed twice would
    // fail the comparison. Sorting makes the row order irrelevant.
    QStringList gemte;
    const TKOVObjectList *liste = grid->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        if (!TKOVCorbaObject::IsNewID(liste->Objects(i)))
            gemte.append(liste->Objects(i)->ObjectID());
    }
    gemte.sort();
    EXPECT_EQ(gemte, (QStringList{QStringLiteral("VG-1"), QStringLiteral("VG-2")}));
    FForm->Fortryd();
}

// "Fortryd" after a copy takes the unsaved rule away and searches again; without changes nothing is searched.
TEST_F(VareGruppeTest, UndoRemovesAnUnsavedCopyAndSearchesAgain)
{
    Aabn(false);
    FForm->eVaretekst->setText(QStringLiteral("svin"));
    FForm->Soeg();
    ASSERT_EQ(Regler().size(), 2);
    FForm->gVarer->setFocus();
    FForm->KopierSammeVaretekst();
    ASSERT_EQ(Regler().size(), 3);
    // The log's length serves as a mark: what lies beyond it was written after this point, so the
    // first search is not mistaken for the new one.
    const int foer = int(FServer->Log().size());
    FForm->Fortryd();
    EXPECT_EQ(Regler().size(), 2);
    ASSERT_TRUE(VentPaa(
        [&] { return FServer->Log().mid(foer).contains(QLatin1String("findAlleVareTilGruppeSomIndeholderVareTekst")); },
        5000));
    EXPECT_EQ(Count("SELECT count(*) FROM vare_til_gruppe"), 3);

    const int efter = int(FServer->Log().size());
    FForm->Fortryd();
    // A call that should not come cannot be waited for, so the test gives it 200 ms to turn up
    // before it looks.
    QTest::qWait(200);
    EXPECT_FALSE(FServer->Log().mid(efter).contains(QLatin1String("findAlleVareTilGruppeSomIndeholderVareTekst")));
}

// The stepping window over the found rules: each step puts the next rule's goods text into the search, and
// the step to the last rule is the last one.
TEST_F(VareGruppeTest, TheSteppingWindowStepsToTheLastRule)
{
    Aabn(false);
    FForm->eVaretekst->setText(QStringLiteral("svin"));
    FForm->Soeg();
    const QStringList regler = Regler();
    ASSERT_EQ(regler.size(), 2);
    bool vist = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(VentPaa(
            [&] {
                // The stepping window has the same class as its owner, so the comparison with
                // FForm is needed to tell them apart.
                auto *w = qobject_cast<TfrmDataoverforselVareGruppe *>(QApplication::activeModalWidget());
                return w && w != FForm.get();
            },
            10000));
        auto *trin = qobject_cast<TfrmDataoverforselVareGruppe *>(QApplication::activeModalWidget());
        vist = true;
        EXPECT_TRUE(trin->ErIndlejret());
        EXPECT_EQ(trin->windowTitle(), QString::fromUtf8("Dataoverførsel vare gruppe(2)"));
        EXPECT_EQ(trin->eVaretekst->text(), regler.at(0));
        EXPECT_TRUE(trin->mniOverfoerKontering->isVisible());
        EXPECT_TRUE(trin->mniOverfoerKontering->isEnabled());
        EXPECT_FALSE(trin->rbCVR->isEnabled());
        trin->OverfoerKontering();
        EXPECT_EQ(trin->eVaretekst->text(), regler.at(1));
        EXPECT_FALSE(trin->mniOverfoerKontering->isEnabled()) << "the owner's last rule";
        trin->reject();
    });
    // Blocks until the queued function closes the stepping window with reject.
    TfrmDataoverforselVareGruppe::VisSoegKontering(FForm.get(), false, 0);
    // Shows that the checks in the queued function were reached; otherwise the test could pass
    // without having made them.
    EXPECT_TRUE(vist);
}

} // namespace FDataoverforselVareGruppeTest
} // namespace StandinTest
