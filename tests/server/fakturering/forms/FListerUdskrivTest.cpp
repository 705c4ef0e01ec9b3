// The print items of the customer and item lists as DEMO on Østergård (10001): Ctrl+P prints the ticked
// customers (else the current one) and every item of the search when none is ticked, through their standard
// templates to the print queue, and tells "Udskrift sendt til printer..."; without a template the panel
// shows 1630520 and nothing goes to the queue. A row typed in the item list is stored before its Find and its
// printouts read the list again; a refused one stops them with its refusal shown.

#include <memory>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/controlclasses/VareGridController.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/fakturering/forms/FaktureringSkaermFixture.h"

namespace StandinTest {
namespace FListerUdskrivTest {

// A print queue that prints nothing. It offers one printer, Kontor, and answers a file with the
// next job number, so a test reads from Job how many files reached the queue since the count was
// last set to 0.
class TListeKoe : public IPrintKoe
{
public:
    QStringList Printere() override { return {QStringLiteral("Kontor")}; }
    QString StandardPrinter() override { return QStringLiteral("Kontor"); }
    // The count goes up before it is returned, so the first job after a reset is number 1, and Job
    // == 1 means that one file was handed over.
    int UdskrivFil(const QString &, const QString &, const QString &) override { return ++Job; }
    // Static, since the queue object itself is handed over to TUdskrivning and the tests keep no
    // pointer to it. The count therefore outlives the queue and has to be set to 0 by hand.
    static inline int Job = 0;
};

// Replaces the two places where a printout would leave the program, the print queue and the print
// dialog, and owns the list window under test. Both replacements are set through static calls and
// so outlast the fixture unless TearDown takes them out.
class FListerUdskrivTest : public FaktureringSkaermTest
{
protected:
    FListerUdskrivTest()
        : FaktureringSkaermTest(false)
    { }

    void SetUp() override
    {
        FaktureringSkaermTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before anything more is set up.
        if (HasFatalFailure())
            return;
        TListeKoe::Job = 0;
        TUdskrivning::SetPrintKoe(std::make_unique<TListeKoe>());
        // Answers in place of the print dialog: it picks Kontor, the printer the queue offers, and
        // returns true, so Ctrl+P runs on to the queue without a user.
        TOpsaetningUdskrifterController::SetPrintDialog([](QWidget *, TPrintValg &Valg) {
            Valg.Printer = QStringLiteral("Kontor");
            return true;
        });
    }

    void TearDown() override
    {
        // The windows go first, while the queue, the dialog function and the base's session they
        // may use are still there. Left to the member destructors they would outlive all three.
        FKunder.reset();
        FVarer.reset();
        // The empty function and the null queue take the test's own replacements out, so that a
        // later test in the same process does not meet them.
        TOpsaetningUdskrifterController::SetPrintDialog({});
        TUdskrivning::SetPrintKoe(nullptr);
        FaktureringSkaermTest::TearDown();
    }

    // Joins the texts of the report the print controller holds, page by page, with a bar after
    // each: a number 10 and a name Hvede give "10|Hvede|". A caller can thus search for "|10|" and
    // match a whole field. The very first text has no bar before it. Call it after the print to be
    // checked and before the next one.
    static QString Tekster()
    {
        QString tekst;
        const TReport &rapport = SystemKlasse()->udskriftController()->Report();
        // The kind is checked before the cast, because static_cast checks nothing itself and a
        // page may hold objects other than texts.
        for (int i = 0; i < rapport.PageCount(); ++i)
            for (const auto &o : rapport.Page(i).Objects())
                if (o->Kind() == TReportObjectKind::Text)
                    tekst += static_cast<const TReportText &>(*o).Text + u'|';
        return tekst;
    }

    // A line counts when it contains the text, so words around it do not matter. An empty panel
    // gives false, which lets VentPaa go on asking until the message has come.
    static bool Viser(const TfmErrorPanel *Panel, const QString &Tekst)
    {
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            if (Panel->LinjeTekst(i).contains(Tekst))
                return true;
        return false;
    }

    std::unique_ptr<TfrmKundeListe> FKunder;
    std::unique_ptr<TfrmVareListe> FVarer;
};

TEST_F(FListerUdskrivTest, TheCustomerListPrintsTheTickedCustomers)
{
    FKunder = std::make_unique<TfrmKundeListe>(nullptr, true);
    FKunder->show();
    // Qt gives keyboard focus to widgets of the active window, so the window is made active here
    // rather than left to the window system.
    QApplication::setActiveWindow(FKunder.get());
    // Asks the grid anew at each call instead of keeping the pointer, since the list may be null
    // until the rows are read; hence the null test before Count below.
    const auto raekker = [this] { return FKunder->grKundeliste->GetObjectList(); };
    // Three rows are the least the test can do with: rows 1 and 2 are ticked and row 0 stays
    // unticked as the counterexample.
    ASSERT_TRUE(VentPaa([&] { return raekker() && raekker()->Count() >= 3; }));
    const auto *soendergaard = static_cast<TKundeListStateCO *>(raekker()->Objects(1));
    const auto *nordgaard = static_cast<TKundeListStateCO *>(raekker()->Objects(2));
    static_cast<TKundeListStateCO *>(raekker()->Objects(1))->Setchecked(true);
    static_cast<TKundeListStateCO *>(raekker()->Objects(2))->Setchecked(true);
    // The printout is not done when the key click returns, so the message in the panel is waited
    // for before the queue and the report are looked at.
    QTest::keyClick(FKunder->grKundeliste, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(
        VentPaa([this] { return Viser(FKunder->fmErrorPanel, QStringLiteral("Udskrift sendt til printer...")); }));
    // Two ticked customers make one job: they share a printout instead of getting one each.
    EXPECT_EQ(TListeKoe::Job, 1);
    const QString tekst = Tekster();
    EXPECT_TRUE(tekst.contains(soendergaard->navn())) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(nordgaard->navn()));
    // Row 0 was on the list but not ticked. Its name in the report would mean that the ticks had
    // not limited the printout.
    EXPECT_FALSE(tekst.contains(static_cast<TKundeListStateCO *>(raekker()->Objects(0))->navn()));

    // The choice of templates is kept in this JSON, so an empty object leaves the list without
    // one. The second Ctrl+P must then end in 1630520, with Job still at 1 from the first
    // printout.
    Execute("UPDATE faktura_stamdata SET vaerdi = '{}' WHERE system_nummer = 5001");
    QTest::keyClick(FKunder->grKundeliste, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([this] { return FKunder->fmErrorPanel->HarFejlkode(1630520); }));
    EXPECT_EQ(TListeKoe::Job, 1);
}

TEST_F(FListerUdskrivTest, TheItemListPrintsEveryItemOfTheSearchWhenNoneIsTicked)
{
    FVarer.reset(TfrmQ27Dialog::Create<TfrmVareListe>(nullptr));
    FVarer->Forbered(nullptr, true);
    FVarer->show();
    QApplication::setActiveWindow(FVarer.get());
    // An idle fetch could also be one that has not begun, so at least one row is required as well.
    // That also keeps the loop over the shown items below from passing on an empty list.
    ASSERT_TRUE(VentPaa([this] {
        return FVarer->Hentning() && !FVarer->Hentning()->henter() && FVarer->grVareListe->GetObjectList()->Count() > 0;
    }));
    QTest::keyClick(FVarer->grVareListe, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(
        VentPaa([this] { return Viser(FVarer->fmErrorPanel, QStringLiteral("Udskrift sendt til printer...")); }));
    EXPECT_EQ(TListeKoe::Job, 1);
    const QString tekst = Tekster();
    const TKOVObjectList *vist = FVarer->grVareListe->GetObjectList();
    for (int i = 0; i < vist->Count(); ++i) {
        const auto *vare = static_cast<const TVareStateCO *>(vist->Objects(i));
        // The number is searched for with its bars, as 10 would otherwise also be found inside a
        // longer number such as 101005. The name may be part of a longer text.
        EXPECT_TRUE(tekst.contains(u'|' + vare->vareNr() + u'|')) << vare->vareNr().toStdString();
        EXPECT_TRUE(tekst.contains(vare->navn())) << vare->navn().toStdString();
    }
}

// "Find", "V&is udskrift", "&Udskriv..." and "Udlæs data til E&xcel" read the items again: the name typed in the
// row, its cell not yet left, is stored first; a name the server refuses stays in the row with the refusal in the
// panel, and the command does nothing more.
TEST_F(FListerUdskrivTest, TheItemListsFindAndPrintoutsStoreTheTypedRowFirst)
{
    // The exported files land here and disappear with the directory when the test ends.
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const struct
    {
        const char *Navn;
        QKeyCombination Tast;
    } kommandoer[] = {
        {"Find", Qt::Key_F5},
        {"Vis udskrift", Qt::CTRL | Qt::Key_U},
        {"Udskriv", Qt::CTRL | Qt::Key_P},
        {"Udlæs data til Excel", Qt::CTRL | Qt::Key_Ooblique},
    };
    for (const auto &k : kommandoer) {
        // Each of the four commands runs twice, in a new window each time: first with a name the
        // server stores, then with an empty one it refuses.
        for (const bool afvist : {false, true}) {
            SCOPED_TRACE(std::string(k.Navn) + (afvist ? ", refused" : ", stored"));
            // The stored round before this one left the name Rhvede in the database. Without the
            // reset the refused round would not find Hvede there, nor would the next command start
            // from it.
            Execute("UPDATE faktura_vare SET vaerdi = json_set(vaerdi, '$.navn', 'Hvede') WHERE vare_nr = '10'");
            TListeKoe::Job = 0;
            FVarer.reset(TfrmQ27Dialog::Create<TfrmVareListe>(nullptr));
            FVarer->Forbered(nullptr, true);
            FVarer->show();
            QApplication::setActiveWindow(FVarer.get());
            TQ27Grid *grid = FVarer->grVareListe;
            ASSERT_TRUE(VentPaa([&] {
                return FVarer->Hentning() && !FVarer->Hentning()->henter() && grid->GetObjectList()->Count() > 0;
            }));
            TVareStateCO *hvede = nullptr;
            for (int i = 0; i < grid->GetObjectList()->Count() && !hvede; ++i)
                if (auto *vare = static_cast<TVareStateCO *>(grid->GetObjectList()->Objects(i)); vare->vareNr() == "10")
                    hvede = vare;
            ASSERT_NE(hvede, nullptr);
            int kolonne = -1;
            ASSERT_TRUE(grid->FindColumnByProperty(QStringLiteral("navn"), false, kolonne));
            grid->setFocus();
            // The cell has to end up with an open editor, because the test is about a name still
            // being typed when the command comes.
            grid->FocusCell(kolonne, grid->RowOfObject(hvede), true);
            QWidget *felt = grid->Editor();
            ASSERT_NE(felt, nullptr);
            // With the whole name selected, one Delete empties it and typed text replaces it.
            // Nothing leaves the cell afterwards, so the row is still unsaved when the command key
            // is pressed.
            QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
            if (afvist)
                QTest::keyClick(felt, Qt::Key_Delete);
            else
                QTest::keyClicks(felt, QStringLiteral("Rhvede"));

            bool vist = false;
            // Set before the key is sent, since a dialog can open and run inside the key click. A
            // file dialog gets a file name so that the export can finish; another dialog, such as
            // the preview, is closed. Either one marks that the command got as far as opening
            // something.
            VedDialog<QDialog>(FVarer.get(), [&](QDialog *Dialog) {
                vist = true;
                if (auto *fil = qobject_cast<QFileDialog *>(Dialog))
                    VaelgFil(fil, mappe.filePath(QStringLiteral("varer.csv")));
                else
                    Dialog->reject();
            });
            // The key goes to the widget with focus, as a user's would, so the command meets a
            // cell that is still being edited.
            QTest::keyClick(QApplication::focusWidget(), k.Tast.key(), k.Tast.keyboardModifiers());
            // Gives a read that the command starts through the event loop time to begin. Without
            // the pause the next wait could find the fetch idle because it had not yet started.
            QTest::qWait(300);
            ASSERT_TRUE(VentPaa([&] { return !FVarer->Hentning()->henter(); }));
            const QString gemt = afvist ? QStringLiteral("Hvede") : QStringLiteral("Rhvede");
            // Asks the database and not the grid: a stored round must have Rhvede there, a refused
            // one still Hvede.
            EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr = '10' AND json_extract(vaerdi, "
                            "'$.navn') = ?1",
                          gemt),
                1);
            // Compared with afvist itself, so the refusal must show in the refused round and must
            // be absent in the stored one.
            EXPECT_EQ(FVarer->fmErrorPanel->HarFejlkode(1628202), afvist);
            // The commands leave different traces. Find opens no dialog and sends no job, and is
            // recognised by the cursor standing in the KolVaelg column; the other three are
            // recognised by a dialog or a job.
            const bool udfoert = k.Tast.key() == Qt::Key_F5 ? grid->Col() == grid->FixedCols() + TfrmVareListe::KolVaelg
                                                            : vist || TListeKoe::Job > 0;
            EXPECT_EQ(udfoert, !afvist) << "the command ran";
            const TKOVObjectList *raekker = grid->GetObjectList();
            // The item is looked up again because a command that ran has read the list anew, and
            // hvede may then point to a row that is gone. After a refusal the row must hold the
            // empty name, not the stored one.
            bool rettet = false;
            for (int i = 0; i < raekker->Count(); ++i)
                if (const auto *vare = static_cast<const TVareStateCO *>(raekker->Objects(i)); vare->vareNr() == "10")
                    rettet = vare->navn() == (afvist ? QString() : QStringLiteral("Rhvede"));
            EXPECT_TRUE(rettet) << "the row shows what was typed";
            // Closed before the next round resets the stored name, so that each round starts from
            // a freshly read list.
            FVarer.reset();
        }
    }
}

// A row that holds its refusal stops each command that reads the list again, as its first refusal did, with the
// refusal shown: the item's name emptied and refused by "Find", then "Find" again, "V&is udskrift", "&Udskriv..." or
// "Udlæs data til E&xcel": nothing is sent, nothing opens, the row keeps what was typed and the panel says why.
TEST_F(FListerUdskrivTest, AnItemRowThatHoldsItsRefusalStopsEveryCommandWithTheRefusalShown)
{
    const struct
    {
        const char *Navn;
        QKeyCombination Tast;
    } kommandoer[] = {
        {"Find", Qt::Key_F5},
        {"Vis udskrift", Qt::CTRL | Qt::Key_U},
        {"Udskriv", Qt::CTRL | Qt::Key_P},
        {"Udlæs data til Excel", Qt::CTRL | Qt::Key_Ooblique},
    };
    // A round first brings the row into its refused state with Find and then tries the command.
    // Since nothing is stored on the way, the name in the database needs no reset between rounds.
    for (const auto &k : kommandoer) {
        SCOPED_TRACE(k.Navn);
        TListeKoe::Job = 0;
        FVarer.reset(TfrmQ27Dialog::Create<TfrmVareListe>(nullptr));
        FVarer->Forbered(nullptr, true);
        FVarer->show();
        QApplication::setActiveWindow(FVarer.get());
        TQ27Grid *grid = FVarer->grVareListe;
        ASSERT_TRUE(VentPaa(
            [&] { return FVarer->Hentning() && !FVarer->Hentning()->henter() && grid->GetObjectList()->Count() > 0; }));
        int raekke = -1;
        // Turns the place in the list into a grid row by adding the fixed rows: with one fixed
        // row, object 0 stands in row 1. The search ends at the first match, and -1 means the item
        // was not found.
        for (int i = 0; i < grid->GetObjectList()->Count() && raekke < 0; ++i)
            if (static_cast<TVareStateCO *>(grid->GetObjectList()->Objects(i))->vareNr() == "10")
                raekke = grid->FixedRows() + i;
        ASSERT_GE(raekke, 0);
        int kolonne = -1;
        ASSERT_TRUE(grid->FindColumnByProperty(QStringLiteral("navn"), false, kolonne));
        grid->setFocus();
        grid->FocusCell(kolonne, raekke, true);
        ASSERT_NE(grid->Editor(), nullptr);
        // The editor is asked for at each key instead of being kept in a variable, so the keys
        // reach whichever editor the grid has at that moment.
        QTest::keyClicks(grid->Editor(), QStringLiteral("x"));
        QTest::keyClick(grid->Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grid->Editor(), Qt::Key_Delete);
        // This first Find provokes the refusal. The assertion after it secures the starting point;
        // without it the rest could pass on a row that was never refused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_TRUE(FVarer->fmErrorPanel->HarFejlkode(1628202)) << "the emptied name was not refused";

        bool vist = false;
        VedDialog<QDialog>(FVarer.get(), [&](QDialog *Dialog) {
            vist = true;
            Dialog->reject();
        });
        QTest::keyClick(QApplication::focusWidget(), k.Tast.key(), k.Tast.keyboardModifiers());
        ASSERT_TRUE(VentPaa([&] { return !FVarer->Hentning()->henter(); }));
        EXPECT_TRUE(FVarer->fmErrorPanel->HarFejlkode(1628202)) << "the command stopped without a word";
        EXPECT_FALSE(vist) << "a dialog opened";
        EXPECT_EQ(TListeKoe::Job, 0) << "a printout was sent";
        // A Find that ran leaves the cursor in the KolVaelg column, so a cursor elsewhere shows
        // that it stopped.
        EXPECT_NE(grid->Col(), grid->FixedCols() + TfrmVareListe::KolVaelg) << "the find ran";
        EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr = '10' AND json_extract(vaerdi, '$.navn') = "
                        "'Hvede'"),
            1);
        // The cursor is still on the refused row, so the current object is item 10 with its
        // emptied name. A list read again would show Hvede here.
        EXPECT_EQ(static_cast<TVareStateCO *>(grid->GetCurrentObject())->navn(), QString())
            << "the row lost what was typed";
        FVarer.reset();
    }
}

} // namespace FListerUdskrivTest
} // namespace StandinTest
