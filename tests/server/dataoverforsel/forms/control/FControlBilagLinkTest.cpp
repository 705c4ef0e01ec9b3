// "Klar til link" and the posting search of the Control screens against the stand-in on Østergård (10001), on the
// lines of June without a link (the June invoice's "Gødning NS 27" and "Planteværn") and the run's documents
// 9101 and 9102: no document leaves the window unshown, "&Link" links only the lines marked with the current
// document's number, the sum counts the marked lines, "&Opfrisk" takes linked rows off without the server; the
// search's result dialog, its preset text, and the found posting's account saved when the row is left.

#include <functional>
#include <memory>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "common/VentPaa.h"
#include "controls/FShowMessage.h"
#include "controls/Q27Button.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Label.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/control/FControlBilagLink.h"
#include "modules/dataoverforsel/forms/control/FControlSoegResultat.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/forms/FChromiumViewer.h"
#include "modules/main/forms/Modules.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FControlBilagLinkTest {

// Runs Handling once on each modal dialog of class T that opens while it lives.
template<class T>
class TVedDialog
{
public:
    // The timer is polled from whichever event loop is running, also the nested one of a modal
    // dialog. The object must therefore exist before the call that opens the dialog, since that
    // call does not return until the dialog is closed.
    explicit TVedDialog(std::function<void(T *)> Handling)
        : FHandling(std::move(Handling))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            // A dialog stays the active modal widget over many ticks, so the one handled last is
            // passed over. With two helpers alive at once, the cast lets each pass over dialogs
            // that are not of its own T.
            if (!dialog || dialog == FSidste)
                return;
            // Noted and counted before the handler runs: a handler that spins the event loop lets
            // the timer fire again, and that tick must find the dialog already taken.
            FSidste = dialog;
            ++FAntal;
            FHandling(dialog);
        });
        FTimer.start(5);
    }
    int Antal() const { return FAntal; }

private:
    std::function<void(T *)> FHandling;
    QTimer FTimer;
    // The pointer turns null when the dialog is deleted, so a later dialog that happens to get the
    // same address still counts as new and is handled.
    QPointer<T> FSidste;
    int FAntal = 0;
};

// The chart's picker choosing 2110 00 with its codes, noting the prefix it was given.
class TKontoplan : public IKontoplanVaelger
{
public:
    // The string is borrowed and written when the picker is asked, so it must live for as long as
    // the picker can be called.
    explicit TKontoplan(QString *Prefix)
        : FPrefix(Prefix)
    { }
    TKOVForretningsKlasse *VaelgKonto(const QString &, bool) override { return nullptr; }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &, bool) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummer(const QString &, bool) override { return nullptr; }
    // The one choice that gives an answer; the others return null. A screen that asks through one
    // of those gets no account and leaves the noted prefix empty. No pointer to the new account is
    // kept here.
    TQ27KontoNr *VaelgKontonummerRec(const QString &Prefix, bool, TKontoplanRec &Rec) override
    {
        *FPrefix = Prefix;
        Rec.momsKode = 1;
        Rec.kodeSted = 3;
        Rec.kodeProduktionsgren = 120;
        auto *konto = new TQ27KontoNr();
        // An account as an integer is the four-digit account followed by two digits of
        // specification: 2110 and 00 give 211000.
        konto->SetAsInteger(211000);
        return konto;
    }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }

private:
    QString *FPrefix;
};

// A document viewer that loads nothing, in place of the browser engine.
class TStilleBrowser : public TChromiumViewerBrowser
{
public:
    using TChromiumViewerBrowser::TChromiumViewerBrowser;
    void Load(const QUrl &) override { }
    void Stop() override { }
};

// Each test gets its own screen, owned by FForm, and its own parameter object for June. Tests that
// need the screen call Aabn(), move the cursors with VaelgBilag() and VaelgLinie(), and compare
// what the screen holds with what Count() reads from the database.
class FControlBilagLinkTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked for here before anything is created on top of it.
        if (HasFatalFailure())
            return;
        TfrmChromiumViewer::SetBrowserFactory([](QWidget *Parent) { return new TStilleBrowser(Parent); });
        FParametre = CreateNew<TOpfriskParamCO>();
        TKOVDate fra;
        // The second argument is month times 100 plus day: 601 is the first of June and 630 below
        // the thirtieth, the two ends of the period the search tests expect back.
        fra.SetAsInteger(DemoDato(0, 601));
        FParametre->SetopfriskFraDato(&fra);
        TKOVDate til;
        til.SetAsInteger(DemoDato(0, 630));
        FParametre->SetopfriskTilDato(&til);
    }

    void TearDown() override
    {
        // The screen goes first, while the parameters it was started with and the server still
        // exist. The factory is static and would otherwise carry over into later tests, and the
        // base closes down last.
        FForm.reset();
        if (ChromiumViewerAaben())
            LukChromiumViewer();
        TfrmChromiumViewer::SetBrowserFactory(nullptr);
        TKOVForretningsKlasse::Free(FParametre);
        StandinPaaloggetTest::TearDown();
    }

    // The screen as the run shows it, with its lines.
    TfrmControlBilagLink *Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmControlBilagLink>(nullptr));
        FForm->Start(FParametre);
        FForm->HentLinier();
        FForm->show();
        // Without an active window QApplication::focusWidget() is null, and the tests that type
        // send their keys to that widget.
        QApplication::setActiveWindow(FForm.get());
        return FForm.get();
    }

    // Moves the cursor row by row, because AktueltBilag() follows it; the rows on the way become
    // current too. If the number is not listed, the failure is recorded, the test goes on, and the
    // cursor is left on the last row.
    void VaelgBilag(int Bilagsnr)
    {
        TQ27Grid *master = FForm->grMaster;
        for (int r = master->FixedRows(); r < master->RowCount(); ++r) {
            master->GotoCell(master->FixedCols(), r);
            if (FForm->AktueltBilag() && FForm->AktueltBilag()->bilagsnr() == Bilagsnr)
                return;
        }
        ADD_FAILURE() << "document " << Bilagsnr << " is not listed";
    }

    // Looks at each row's object without moving, so only the row found becomes current, and the
    // column is kept. Rows that hold no such object are skipped. Returns null after a recorded
    // failure, so a caller that uses the pointer asserts it first.
    TControlFakturaDetailStateCO *VaelgLinie(const QString &Tekst)
    {
        TQ27Grid *grid = FForm->grDetail;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
            auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(grid->ObjectOfRow(r));
            if (linie && linie->tekstPostering() == Tekst) {
                grid->GotoCell(grid->Col(), r);
                return linie;
            }
        }
        ADD_FAILURE() << "no line " << Tekst.toStdString();
        return nullptr;
    }

    // Kolonne may be any SQL expression, not just a column. "bilag" reads the stored number, "url
    // = ''" gives 1 or 0 for the line, and "count(*)" gives 0 once the line is deleted, where a
    // plain column would have no row to read.
    std::string Linie(const char *Kolonne, const char *Tekst) const
    {
        return std::string("SELECT ") + Kolonne + " FROM eksternpostering WHERE idfelt2 = 70002 AND tekst = '" + Tekst
            + "'";
    }

    std::unique_ptr<TfrmControlBilagLink> FForm;
    TOpfriskParamCO *FParametre = nullptr;
};

TEST_F(FControlBilagLinkTest, WithoutADocumentToLinkTheWindowIsNotShown)
{
    Execute("UPDATE arkiv_bilag SET linket = 1 WHERE system_nummer = 5001");
    // Watches for the window while Vis runs. The handler matters only if the window opens after
    // all; the count staying at 0 is what shows that it did not.
    TVedDialog<TfrmControlBilagLink> vist([](TfrmControlBilagLink *Skaerm) { Skaerm->btnNaeste->click(); });
    EXPECT_EQ(TfrmControlBilagLink::Vis(nullptr, FParametre), TfrmControlBilagLink::IngenBilag);
    EXPECT_EQ(vist.Antal(), 0);
}

TEST_F(FControlBilagLinkTest, TheSilentSearchFindsTheDocumentsNotLinkedOfTheYearBefore)
{
    TfrmControlBilagLink *form = Aabn();
    QList<int> numre;
    // The numbers are collected and looked up one by one rather than compared as a whole list, so
    // further documents in the archive do not disturb the test.
    for (int i = 0; i < form->Bilag()->Count(); ++i)
        numre.append(static_cast<TArkivBilagSoegeStateCO *>(form->Bilag()->Objects(i))->bilagsnr());
    EXPECT_TRUE(numre.contains(9101));
    EXPECT_TRUE(numre.contains(9102));
    EXPECT_FALSE(numre.contains(9103)) << "linked before";
    EXPECT_EQ(form->grDetail->GetObjectList()->Count(), 2);
}

// The sum counts a line marked with the document's number before it is linked; "&Link" links only the
// lines marked with the current document's number, whatever the current line carries.
TEST_F(FControlBilagLinkTest, LinkLinksOnlyTheLinesMarkedWithTheCurrentDocument)
{
    TfrmControlBilagLink *form = Aabn();
    TControlFakturaDetailStateCO *goedning = VaelgLinie(QStringLiteral("Gødning NS 27"));
    TControlFakturaDetailStateCO *plantevaern = VaelgLinie(QStringLiteral("Planteværn"));
    ASSERT_TRUE(goedning && plantevaern);
    // The marks are set on the grid's own objects and nothing is saved, so the sums below come
    // from what the screen holds: -6250.00 is the fertiliser line alone for 9101, -1875.00 the
    // other line alone for 9102.
    goedning->SetlinkToBilagsNr(9101);
    plantevaern->SetlinkToBilagsNr(9102);
    VaelgBilag(9101);
    EXPECT_DOUBLE_EQ(form->Sum(), -6250.00);
    VaelgBilag(9102);
    EXPECT_DOUBLE_EQ(form->Sum(), -1875.00);

    VaelgBilag(9101);
    // The current line is deliberately the one marked with 9102 while the current document is
    // 9101. Had the button acted on the current line, the wrong one would be linked and the 9002
    // expected below would have changed.
    VaelgLinie(QStringLiteral("Planteværn"));
    form->btnLink->click();
    EXPECT_EQ(Count(Linie("bilag", "Gødning NS 27")), 9101);
    EXPECT_EQ(Count(Linie("url_oprindelse = 'B' AND url <> ''", "Gødning NS 27")), 1);
    EXPECT_EQ(Count(Linie("bilag", "Planteværn")), 9002) << "marked with another document";
    EXPECT_EQ(Count(Linie("url = ''", "Planteværn")), 1);
    EXPECT_EQ(Count("SELECT linket FROM arkiv_bilag WHERE system_nummer = 5001 AND bilagsnr = 9101"), 1);
    EXPECT_TRUE(TfrmControlBilagLink::HarLink(goedning));
    ASSERT_NE(form->AktueltBilag(), nullptr);
    EXPECT_EQ(form->AktueltBilag()->bilagsnr(), 9101);
    EXPECT_DOUBLE_EQ(form->Sum(), -6250.00);

    // Removing the link undoes it on the server.
    form->grDetail->setFocus();
    VaelgLinie(QStringLiteral("Gødning NS 27"));
    form->mniFjernLinkClick();
    // A removed link leaves the address empty but the origin as a single blank, not an empty
    // string.
    EXPECT_EQ(Count(Linie("url = '' AND url_oprindelse = ' '", "Gødning NS 27")), 1);
    EXPECT_FALSE(TfrmControlBilagLink::HarLink(goedning));
}

// A line the server links behind the screen's back stays: the refresh reads only what the screen holds.
TEST_F(FControlBilagLinkTest, OpfriskTakesTheLinkedRowsOffWithoutTheServer)
{
    TfrmControlBilagLink *form = Aabn();
    TControlFakturaDetailStateCO *goedning = VaelgLinie(QStringLiteral("Gødning NS 27"));
    ASSERT_TRUE(goedning);
    goedning->SetlinkToBilagsNr(9101);
    VaelgBilag(9101);
    form->btnLink->click();
    ASSERT_TRUE(TfrmControlBilagLink::HarLink(goedning));
    // Changes the other line directly in the database. Had the refresh read from the server, this
    // line would be gone as well and the count below would be 0 instead of 1.
    Execute("UPDATE eksternpostering SET url = 'x', url_oprindelse = 'B', bilag = 9102 WHERE idfelt2 = 70002 AND "
            "tekst = 'Planteværn'");
    // Taken after linking but before the refresh: document 9101 is still in the list at this
    // point, and the refresh is what removes it, hence one fewer.
    const int bilag = form->Bilag()->Count();

    form->btnOpfrisk->click();
    ASSERT_EQ(form->grDetail->GetObjectList()->Count(), 1);
    EXPECT_EQ(
        static_cast<TControlFakturaDetailStateCO *>(form->grDetail->GetObjectList()->Objects(0))->tekstPostering(),
        QStringLiteral("Planteværn"));
    EXPECT_EQ(form->Bilag()->Count(), bilag - 1) << "document 9101, now linked, is gone";
    EXPECT_FALSE(form->esDetail->HasChanges());
}

TEST_F(FControlBilagLinkTest, TransferOnAnEmptyResultChangesNothing)
{
    TKOVObjectList tom;
    TVedDialog<TfrmControlSoegResultat> dialog(
        [](TfrmControlSoegResultat *Resultat) { Resultat->btnOverfoer->click(); });
    // An empty result still opens the dialog, once, and transferring from it gives null rather
    // than a posting.
    EXPECT_EQ(TfrmControlSoegResultat::Vis(nullptr, &tom), nullptr);
    EXPECT_EQ(dialog.Antal(), 1);
}

// The search starts on the run's period; only from the text column with the line's text.
TEST_F(FControlBilagLinkTest, TheTextColumnPresetsTheSearchText)
{
    const struct
    {
        const char *Kolonne;
        const char *Tekst;
    } tilfaelde[] = {{"tekstPostering", "Planteværn"}, {"kontonummer", ""}, {"belobPostering", ""}};
    TfrmControlBilagLink *form = Aabn();
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Kolonne);
        form->grDetail->setFocus();
        VaelgLinie(QStringLiteral("Planteværn"));
        form->grDetail->GaaTilKolonne(QLatin1String(t.Kolonne));
        // The dash tells a handler that never ran from a preset text that really is empty, which
        // is what two of the three cases expect.
        QString tekst = QStringLiteral("-");
        int fra = 0;
        int til = 0;
        TVedDialog<TfrmFindPosteringer> find([&](TfrmFindPosteringer *Dialog) {
            tekst = Dialog->Filter()->tekstPostering();
            fra = Dialog->Filter()->anfordringFraDato()->AsInteger();
            til = Dialog->Filter()->anfordringTilDato()->AsInteger();
            Dialog->btnAnnullerClick();
        });
        // Returns only when the dialog has been closed, so the variables captured by reference are
        // filled in when they are checked. The helper is made anew for each case and its count
        // therefore starts from 0.
        form->Kommandoer.mniFind->trigger();
        EXPECT_EQ(find.Antal(), 1);
        EXPECT_EQ(tekst, QString::fromUtf8(t.Tekst));
        EXPECT_EQ(fra, DemoDato(0, 601));
        EXPECT_EQ(til, DemoDato(0, 630));
    }
}

TEST_F(FControlBilagLinkTest, AFoundPostingsAccountGoesIntoTheLineAndIsSavedWhenTheRowIsLeft)
{
    TfrmControlBilagLink *form = Aabn();
    form->grDetail->setFocus();
    TControlFakturaDetailStateCO *plantevaern = VaelgLinie(QStringLiteral("Planteværn"));
    ASSERT_TRUE(plantevaern);
    TVedDialog<TfrmFindPosteringer> find([](TfrmFindPosteringer *Dialog) {
        {
            // The inner block ends the edit session on the filter before the search is started.
            const TKOVSessionScope session(Dialog->esMain);
            Dialog->Filter()->SettekstPostering(QStringLiteral("Gødning NS 27"));
        }
        Dialog->btnFindClick();
    });
    // Must be in place before the search is triggered: the result dialog opens from within the
    // find dialog's search, inside the same trigger() call.
    TVedDialog<TfrmControlSoegResultat> resultat([](TfrmControlSoegResultat *Dialog) {
        ASSERT_GE(Dialog->grPosteringer->GetObjectList()->Count(), 1);
        Dialog->btnOverfoer->click();
    });
    form->Kommandoer.mniFind->trigger();
    ASSERT_EQ(resultat.Antal(), 1);
    // The account is in the line on the screen while the database still has 231000.
    // UpdateCurrentRow() further down stands for leaving the row, and only after it does the
    // database show 211000.
    EXPECT_EQ(plantevaern->kontonummer()->AsInteger(), 211000);
    EXPECT_EQ(Count(Linie("konto", "Planteværn")), 231000) << "not saved before the row is left";
    EXPECT_TRUE(form->grDetail->IsRowModified());

    ASSERT_TRUE(form->grDetail->UpdateCurrentRow());
    EXPECT_EQ(Count(Linie("konto", "Planteværn")), 211000);
}

// A new line never reaches the server, so deleting it asks nothing of it; a stored line is deleted there.
TEST_F(FControlBilagLinkTest, ANewLineGoesOnTheClientAndAStoredOneOnTheServer)
{
    TfrmControlBilagLink *form = Aabn();
    form->grDetail->setFocus();
    VaelgLinie(QStringLiteral("Planteværn"));
    form->Kommandoer.mniNyPostering->trigger();
    ASSERT_EQ(form->grDetail->GetObjectList()->Count(), 3);
    ASSERT_TRUE(form->AktuelLinie() && TKOVCorbaObject::IsNewID(form->AktuelLinie()));
    form->Kommandoer.mniSletPostering->trigger();
    EXPECT_EQ(form->grDetail->GetObjectList()->Count(), 2);
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE idfelt2 = 70002"), 2);

    // The same command on a stored line: now the row disappears from the database as well, and the
    // remaining line becomes the current one.
    VaelgLinie(QStringLiteral("Planteværn"));
    form->Kommandoer.mniSletPostering->trigger();
    EXPECT_EQ(Count(Linie("count(*)", "Planteværn")), 0);
    ASSERT_EQ(form->grDetail->GetObjectList()->Count(), 1);
    EXPECT_EQ(form->AktuelLinie()->tekstPostering(), QStringLiteral("Gødning NS 27"));
}

TEST_F(FControlBilagLinkTest, AReadOnlyUserCannotStartANewLine)
{
    FSystem->SetreadAdgang(true);
    // Runs on every way out of the test, also an early return, so the access is back to normal
    // before TearDown.
    const auto tilbage = qScopeGuard([this] { FSystem->SetreadAdgang(false); });
    TfrmControlBilagLink *form = Aabn();
    form->grDetail->setFocus();
    VaelgLinie(QStringLiteral("Planteværn"));
    form->Kommandoer.mniNyPostering->trigger();
    EXPECT_EQ(form->grDetail->GetObjectList()->Count(), 2);
}

TEST_F(FControlBilagLinkTest, EscapeStoresATypedLineBeforeTheWindowGoes)
{
    TfrmControlBilagLink *form = Aabn();
    TQ27Grid *grid = form->grDetail;
    grid->setFocus();
    VaelgLinie(QStringLiteral("Planteværn"));
    grid->GaaTilKolonne(QStringLiteral("kontonummer"));
    // The account is typed without Return, so it is still in the cell when the window is asked to
    // close.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("211000"));
    // QDialog calls reject() on Escape. FForm still owns the screen afterwards, so its edit
    // session can be read below.
    form->reject();
    EXPECT_EQ(Count(Linie("konto", "Planteværn")), 211000);
    EXPECT_FALSE(form->esDetail->HasChanges());
}

// "Vis k&ommentar" from the documents' grid shows the current document's comment, from the lines' grid the line's.
TEST_F(FControlBilagLinkTest, TheCommentOfTheFocusedGridsObjectIsShown)
{
    TfrmControlBilagLink *form = Aabn();
    form->grMaster->setFocus();
    VaelgBilag(9102);
    QString titel;
    QString tekst;
    TVedDialog<TfrmShowMessage> besked([&](TfrmShowMessage *Dialog) {
        titel = Dialog->windowTitle();
        tekst = Dialog->lblErrorTekst->text();
        Dialog->btnKnap1->click();
    });
    form->Kommandoer.mniVisKommentar->trigger();
    ASSERT_EQ(besked.Antal(), 1);
    EXPECT_EQ(titel, QStringLiteral("Kommentar"));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Bilagsnummer: 9102"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Dette er en kommentar fra arkiv:"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Betales over PBS"))) << tekst.toStdString();

    // The line has no comment: nothing is shown.
    form->grDetail->setFocus();
    VaelgLinie(QStringLiteral("Planteværn"));
    form->Kommandoer.mniVisKommentar->trigger();
    // Gives the helper's 5 ms timer several ticks to notice a message box. The count runs over
    // both halves of the test, so 1 means that nothing was added.
    QTest::qWait(50);
    EXPECT_EQ(besked.Antal(), 1);
}

// F4 in the account column: the picked account and its codes go into the line, saved when the row is left.
TEST_F(FControlBilagLinkTest, TheAccountPickedOnF4IsSavedWithItsCodes)
{
    // The registered dialogs are shared beyond this test, so they are kept here and put back by
    // the guard whatever the outcome.
    const TModulDialoger::TRegistreringer foer = TModulDialoger::Registreringer();
    const auto tilbage = qScopeGuard([&foer] { TModulDialoger::Gendan(foer); });
    QString prefix;
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TKontoplan>(&prefix));
    TfrmControlBilagLink *form = Aabn();
    TQ27Grid *grid = form->grDetail;
    grid->setFocus();
    VaelgLinie(QStringLiteral("Planteværn"));
    grid->GaaTilKolonne(QStringLiteral("kontonummer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // Spaces are removed because the account may come in its spaced form; the digits are those of
    // the line's account before the choice.
    EXPECT_EQ(prefix.trimmed().remove(u' '), QStringLiteral("231000"));
    EXPECT_EQ(Count(Linie("konto", "Planteværn")), 231000) << "not before the row is left";
    ASSERT_TRUE(grid->UpdateCurrentRow());
    EXPECT_EQ(Count(Linie("konto", "Planteværn")), 211000);
    EXPECT_EQ(Count(Linie("kode_moms", "Planteværn")), 1);
    EXPECT_EQ(Count(Linie("kode_produktionsgren", "Planteværn")), 120);
}

// The current document's file beside the screen; a document on paper leaves the viewer as it was.
TEST_F(FControlBilagLinkTest, TheCurrentDocumentIsShownBesideTheScreen)
{
    TfrmControlBilagLink *form = Aabn();
    // An empty string means that no viewer is open.
    const auto vist = [] {
        const TfrmChromiumViewer *viewer = TfrmChromiumViewer::AabenViewer();
        return viewer ? viewer->NyUrl() : QString();
    };
    VaelgBilag(9101);
    // The shown address is bound as ?1 and looked up on document 9101, so the test does not need
    // to know the address itself: 1 means that the viewer is on that document.
    const std::string dokument9101 = "SELECT count(*) FROM arkiv_bilag WHERE bilagsnr = 9101 AND url = ?1";
    EXPECT_EQ(Count(dokument9101, vist()), 1) << vist().toStdString();
    TQ27Grid *master = form->grMaster;
    for (int r = master->FixedRows(); r < master->RowCount(); ++r) {
        const auto *bilag = dynamic_cast<TArkivBilagSoegeStateCO *>(master->ObjectOfRow(r));
        if (bilag && bilag->afsenderComputed() == QStringLiteral("Dyrlægehuset")) {
            master->GotoCell(master->FixedCols(), r);
            break;
        }
    }
    // Makes sure the cursor really reached the document without a file. Had the sender not been
    // found, 9101 would still be current and the next check would pass without testing anything.
    ASSERT_TRUE(form->AktueltBilag() && form->AktueltBilag()->url().isEmpty());
    EXPECT_EQ(Count(dokument9101, vist()), 1) << vist().toStdString();
    // The viewer goes with the screen.
    FForm.reset();
    // The viewer may close a little after the screen, so it is waited for, up to five seconds.
    EXPECT_TRUE(VentPaa([] { return !ChromiumViewerAaben(); }, 5000));
}

// As the screen opens, the sender's and the line's texts give way, so that the amounts after them show whole
// with their decimals without scrolling, and the texts keep a readable width.
TEST_F(FControlBilagLinkTest, TheTextsGiveWaySoThatTheAmountsShowWhole)
{
    TfrmControlBilagLink *form = Aabn();
    struct TTilfaelde
    {
        TQ27Grid *Grid;
        const char *Tekst;
        const char *Beloeb;
    };
    for (const TTilfaelde &t : {TTilfaelde{form->grMaster, "afsenderComputed", "belob"},
             TTilfaelde{form->grDetail, "tekstPostering", "belobPostering"}}) {
        SCOPED_TRACE(t.Beloeb);
        int tekst = -1;
        int beloeb = -1;
        ASSERT_NE(t.Grid->FindColumnByProperty(QString::fromLatin1(t.Tekst), false, tekst), nullptr);
        ASSERT_NE(t.Grid->FindColumnByProperty(QString::fromLatin1(t.Beloeb), false, beloeb), nullptr);
        // The right edge of the amount's column: the widths of all columns up to and including it,
        // with one grid line each. With the amount in column 3 that is four widths and four lines.
        const auto slut = [&] {
            int x = 0;
            for (int c = 0; c <= beloeb; ++c)
                x += t.Grid->ColWidths(c) + t.Grid->GridLineWidth();
            return x;
        };
        // The widths may settle only after the window is shown, so the check is repeated for up to
        // two seconds.
        EXPECT_TRUE(VentPaa([&] { return slut() <= t.Grid->viewport()->width(); }, 2000))
            << "the amount's column ends at " << slut() << " of " << t.Grid->viewport()->width();
        // The edge is summed from column 0, so it matches the place on the screen only while the
        // grid is not scrolled sideways.
        EXPECT_EQ(t.Grid->LeftCol(), t.Grid->FixedCols());
        EXPECT_GE(t.Grid->ColWidths(tekst), 200);
    }
}

} // namespace FControlBilagLinkTest
} // namespace StandinTest
