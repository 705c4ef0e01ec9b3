// The ordering screen against the stand-in, as DEMO on Østergård: the open orders with one edition fetch
// after the cursor rests, an edition ticked and transferred with the set-up's periods, the start with
// the server's question (OK sends the confirmed call, Cancel nothing more), the options each ready row
// may change, a ready row the server refuses, and the bad inputs that stop a transfer or a start; the
// commands by level, the detail columns kept per property, the report generator reached from the menu, a
// start held back while a document of its number is saved, and a district's transfer of its periods.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Memo.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/UdgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/FRapportgenTest.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt class stays anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmBestillingTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    // The invokable constructor lets Qt's meta-object system create the form when only its class
    // is given.
    Q_INVOKABLE explicit TfrmBestillingTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace FBestillingTest {

// Serves the screen at two levels. Aaben makes it as a window of its own for the property,
// AabenIKredsen reaches it through the main window's menu for the district, and the helpers work
// on whichever Form() returns.
class BestillingTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = std::nullopt}; }

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinPaaloggetTest::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, so it is asked
        // for before the hook is set.
        if (HasFatalFailure())
            return;
        // Answers each message box with the value FSvar has at that moment. The text goes to
        // FBeskeder, and the whole request to FKasser for the caption and the flags.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            FKasser.append(Request);
            return FSvar;
        });
    }

    void TearDown() override
    {
        FForm.reset();
        // Only the district test builds a main window. FSystem lives longer than the window, so
        // its references to it are cleared first; the global system class is empty while the
        // window is destroyed and is put back before the base teardown. The replaced start module
        // is restored last, when no window is left to use it.
        if (FHoved) {
            TSystemKlasse::SetNoConnectionDialog({});
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
            FStart.Gendan();
        }
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    // The ordering screen at the district level, as the main window's "Best&illing af udskrift Land/Kreds"
    // opens it for the district's administrator.
    void AabenIKredsen()
    {
        // The fixture has already logged DEMO on, so that logon is given up before the
        // administrator's. User type, district and full access are set before the main window is
        // built and its menus are brought up to date.
        FSystem->SetLoggetPaa(false);
        LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(21);
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetFuldAdgang(true);
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmBestillingTestStart>());
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        QCoreApplication::processEvents();
        FHoved->SetStartOp(false);
        FHoved->resize(1280, 800);
        FHoved->show();
        QCoreApplication::processEvents();
        // The menus are brought up to date first, because trigger() on a disabled action does
        // nothing.
        FHoved->OpdaterMenuer();
        QAction *punkt = FHoved->findChild<QAction *>(QStringLiteral("mniBestillingLandKreds"));
        ASSERT_NE(punkt, nullptr);
        punkt->trigger();
        // The cast gives null when the menu opened another screen, or none, and the next check
        // stops there.
        FKredsForm = qobject_cast<TfrmBestilling *>(FHoved->AktueltModul());
        ASSERT_NE(FKredsForm, nullptr);
        ASSERT_EQ(FKredsForm->Niveau(), QLatin1Char('K'));
        FHoved->activateWindow();
        // Key presses go to the focused widget, and Qt has one only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FHoved.get()));
    }

    // Can be called again after FForm.reset() to open a second screen in the same test. A failed
    // wait ends this helper only, not the test that called it.
    void Aaben()
    {
        FForm = std::make_unique<TfrmBestilling>();
        FForm->resize(1280, 800);
        FForm->show();
        FForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
    }

    // The district's screen wins when there is one; in that test FForm stays empty.
    TfrmBestilling *Form() const { return FKredsForm ? FKredsForm : FForm.get(); }

    // Counts the name in the whole log of the server, so a test takes the number before a step and
    // compares afterwards.
    int Kald(const char *Operation) const { return int(FServer->Log().count(QLatin1String(Operation))); }

    // The grid's rows as their order numbers (and editions), in grid order.
    static QStringList Numre(TQ27Grid *Grid)
    {
        QStringList numre;
        for (TObject *o : *Grid->GetObjectList()) {
            const auto *b = static_cast<TBestillingStateCO *>(o);
            // An open order without an edition reads as its bare number, "600", and a ready row
            // with one as "600A".
            numre.append(QString::number(b->bestillingsNummer()) + QString(b->udgave()).trimmed());
        }
        return numre;
    }

    // Moves the open orders' cursor to the order and waits for its editions.
    void GaaTil(int Nummer)
    {
        TQ27Grid *grid = Form()->grBestilling;
        grid->setFocus();
        // Counted before the cursor moves, since the fetch comes only after a delay. An order that
        // is not in the list moves nothing, so the first wait below runs out and fails.
        const int foer = Kald("listUdgaver");
        for (TObject *o : *grid->GetObjectList()) {
            if (static_cast<TBestillingStateCO *>(o)->bestillingsNummer() == Nummer)
                grid->GotoCell(0, grid->RowOfObject(static_cast<TKOVForretningsKlasse *>(o)));
        }
        ASSERT_TRUE(VentPaa([&] { return FServer->Log().count(QStringLiteral("listUdgaver")) > foer; }));

        // The call can stand in the server's log before its answer has filled the grid, so the
        // rows are waited for as well.
        ASSERT_TRUE(VentPaa([&] { return Form()->grUdgaver->GetObjectList()->Count() > 0; }));
    }

    // Sends the key and then handles the waiting events, so that what the key set off has run
    // before the test looks.
    static void Tryk(QWidget *Modtager, QKeyCombination Taster)
    {
        QTest::keyClick(Modtager, Taster.key(), Taster.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // Ticks edition A (the first row) of the current open order with the space bar.
    void TikA()
    {
        // Relies on GaaTil having brought the editions and on A being the first of them. The space
        // bar goes to the widget that took the focus after the move.
        TQ27Grid *grid = Form()->grUdgaver;
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows());
        QCoreApplication::processEvents();
        Tryk(QApplication::focusWidget(), Qt::Key_Space);
    }

    // The error panel as text, one line for each message; the tests print it when a check fails.
    QString Panel() const
    {
        QStringList linier;
        for (int i = 0; i < Form()->fmErrorPanel->LinjeAntal(); ++i)
            linier.append(Form()->fmErrorPanel->LinjeTekst(i));
        return linier.join(u'\n');
    }

    bool Viser(int Kode) const { return Form()->fmErrorPanel->HarFejlkode(Kode); }

    std::unique_ptr<TfrmBestilling> FForm;
    std::unique_ptr<TfrmMainForm> FHoved;
    // The task selection's stand-in, what was there before given back after the test.
    TStedfortraedere FStart;
    // Points to the module inside FHoved and is not freed here; it is of no use once FHoved has
    // been reset.
    TfrmBestilling *FKredsForm = nullptr;
    QStringList FBeskeder;
    QList<TKOVMessageBoxRequest> FKasser;
    int FSvar = KOVMessageBox::IDOK;
    // The context for dialogs that are handled without a screen as their anchor. It lives as long
    // as the fixture.
    QObject FKontekst;
};

TEST_F(BestillingTest, MovingOverTheOpenOrdersFetchesTheEditionsOnceTheCursorRests)
{
    Aaben();
    EXPECT_EQ(Numre(FForm->grBestilling), QStringList({"134", "420", "501", "545", "560", "600", "620"}));
    EXPECT_EQ(FForm->lbNavn->text(), QStringLiteral("Bestilling af udskrift Ejendom"));
    EXPECT_TRUE(Viser(TfrmBestilling::IngenKlarListe)) << Panel().toStdString();
    ASSERT_TRUE(VentPaa([&] { return FForm->grUdgaver->GetObjectList()->Count() > 0; }));
    // The set-up's start number puts the cursor on the first order from 500 on.
    EXPECT_EQ(static_cast<TBestillingStateCO *>(FForm->pocBestilling->CurrentObject())->bestillingsNummer(), 501);
    // Taken once the first editions have arrived, so the fetch made on opening is not counted.
    const int foer = Kald("listUdgaver");

    FForm->grBestilling->setFocus();
    Tryk(FForm->grBestilling, Qt::Key_Down);
    EXPECT_TRUE(Viser(TfrmBestilling::IngenKlarListe)) << "the empty ready list's message survives a move";
    // With the key before and the key after, the cursor moves eleven times: from 501 to 545, then
    // back and forth between 560 and 545 until it stands on 560, and last to 600. Only the rest on
    // 600 may fetch.
    for (int i = 0; i < 9; ++i)
        Tryk(FForm->grBestilling, i % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    Tryk(FForm->grBestilling, Qt::Key_Down);
    ASSERT_TRUE(VentPaa([&] { return Kald("listUdgaver") == foer + 1; }));
    // Twice the delay gives a second, late fetch time to turn up before the count is checked
    // again.
    QTest::qWait(2 * TfrmBestilling::UdgaveForsinkelse);
    EXPECT_EQ(Kald("listUdgaver"), foer + 1);
}

TEST_F(BestillingTest, ATickedEditionIsTransferredAndStartedOnceTheQuestionIsAccepted)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"})) << Panel().toStdString();
    // The row still belongs to the grid's list and is only read here, before the start.
    const auto *klar = static_cast<TBestillingStateCO *>(FForm->grValgteUdskrifter->GetObjectList()->Items(0));
    EXPECT_EQ(klar->periodeFra()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(klar->periodeTil()->AsInteger(), DemoDato(0, 1231));
    EXPECT_EQ(klar->sidsteAarFra()->AsInteger(), DemoDato(1, 101));
    EXPECT_EQ(klar->sidsteAarTil()->AsInteger(), DemoDato(1, 1231));
    // A look at the screen under a virtual display.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FForm->grab().save(sti);

    // The demo produced 600 A for the period already: the server asks first, a question under "Bekræft".
    const qint64 raekker = Count("SELECT count(*) FROM udskrift_oversigt");
    FSvar = KOVMessageBox::IDNO;
    // The number of calls before the start; the round answered with No may add just one, the call
    // that brought the question.
    const int starter = Kald("startBestillinger");
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder[0].endsWith(QStringLiteral("Vil du danne den igen?"))) << FBeskeder[0].toStdString();
    EXPECT_EQ(FKasser[0].Caption.toStdString(), "Bekræft");
    // The mask keeps the lowest byte of the flags, so higher bits do not disturb the comparison of
    // buttons and icon.
    EXPECT_EQ(FKasser[0].Flags & 0xFF, KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION);
    // Waits until the call stands in the log and then checks the exact number, so a second call
    // already logged would fail the test.
    EXPECT_EQ(
        FServer->WaitForLog([&](const QString &L) { return L.count(QStringLiteral("startBestillinger")) > starter; })
            .count(QStringLiteral("startBestillinger")),
        starter + 1)
        << "No sends nothing more";
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt"), raekker);

    FSvar = KOVMessageBox::IDYES;
    // The hook only adds texts, so the list is emptied to count this round's question by itself.
    FBeskeder.clear();
    // The overview opens with the message and the new printout current.
    bool besked = false;
    QString type;
    // Prepared before Ctrl+B, which leads to the overview. What the test needs is copied to locals
    // while the dialog exists; the reject then closes it.
    VedDialog<TfrmOversigtDialogue>(&FKontekst, [&](TfrmOversigtDialogue *D) {
        besked = D->fmErrorPanel->HarFejlkode(TfrmBestilling::OversigtEfterStart);
        const TKOVObjectList *raekker = D->fmOversigtDialogue->grOversigt->GetObjectList();
        // An empty overview leaves type empty, and the comparison with "AFP" then fails instead of
        // reading a row that is not there.
        if (raekker->Count() > 0)
            type = static_cast<TOversigtStateCO *>(raekker->Items(0))->udskriftsType();
        D->reject();
    });
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt"), raekker + 1);
    // The overview may come after the key press has returned, so its handling is waited for before
    // type is looked at.
    ASSERT_TRUE(VentPaa([&] { return besked; }));
    EXPECT_EQ(type, QStringLiteral("AFP"));
    // The message about the start belongs to the overview; the ordering screen's own panel must
    // stay without errors.
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());
}

TEST_F(BestillingTest, EachReadyRowChangesOnlyTheOptionsItsPrintoutTakes)
{
    Aaben();
    const QStringList valg = {"maerke", "overfoer", "kunIntern", "udenKontonr", "sidsteAarsSpec", "kunLogninger",
        "udenBundl", "fortlNoter", "passiv", "landmandKode"};
    // The options each number may change, written in the order of valg. The loop collects them in
    // that order and the lists are compared as wholes, so a row here in another order would fail.
    const struct
    {
        int Nummer;
        QStringList Redigerbare;
    } tilfaelde[] = {
        {420, {"passiv", "landmandKode"}},
        {545, valg},
        {560, {"udenKontonr", "udenBundl", "passiv", "landmandKode"}},
        {570, {"passiv", "landmandKode"}},
        {750, {"passiv", "landmandKode"}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Nummer);
        // Only the number is set on a new object, so the differences between the cases come from
        // the number alone.
        TBestillingStateCO *b = CreateNew<TBestillingStateCO>();
        b->SetbestillingsNummer(t.Nummer);
        QStringList redigerbare;
        for (const QString &egenskab : valg) {
            if (FForm->MaaRedigereValgt(b, egenskab))
                redigerbare.append(egenskab);
        }
        EXPECT_EQ(redigerbare, t.Redigerbare);
        for (const char *aldrig : {"bestillingsNummer", "udgave", "periodeFra", "sidsteAarTil"})
            EXPECT_FALSE(FForm->MaaRedigereValgt(b, QLatin1String(aldrig))) << aldrig;
        // No list holds the object, so the test frees it itself.
        TKOVForretningsKlasse::Free(b);
    }
}

TEST_F(BestillingTest, ARefusedReadyRowStaysCurrentWithItsError)
{
    Aaben();
    GaaTil(545);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"545A"}));
    TQ27Grid *grid = FForm->grValgteUdskrifter;
    // Kept to compare by identity below: the refused row must still be the current one, not a
    // reloaded copy of it.
    auto *raekke = static_cast<TBestillingStateCO *>(grid->GetObjectList()->Items(0));
    int kolonne = 0;
    ASSERT_TRUE(grid->FindColumnByProperty(QStringLiteral("overfoer"), false, kolonne));
    grid->setFocus();
    grid->GotoCell(kolonne, grid->FixedRows());
    QCoreApplication::processEvents();
    // J is typed into the cell and Left moves out of it within the same row. The row is sent only
    // by UpdateCurrentRow, which must answer false.
    Tryk(QApplication::focusWidget(), QKeyCombination(Qt::Key_J));
    Tryk(QApplication::focusWidget(), QKeyCombination(Qt::Key_Left));
    EXPECT_FALSE(grid->UpdateCurrentRow());
    EXPECT_TRUE(Viser(1904509)) << Panel().toStdString();
    EXPECT_EQ(FForm->pocBestillingValgt->CurrentObject(), raekke);
    // The refused value must not have reached the database either: no stored row has overfoer set
    // to J.
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_valgt WHERE medlemmer LIKE '%\"overfoer\":\"J\"%'"), 0);
}

TEST_F(BestillingTest, BadInputsStopBeforeTheServerIsAsked)
{
    Aaben();
    GaaTil(600);
    // Both calls a transfer could make are counted before the first attempt, and neither number
    // may have changed at the end.
    const int overfoersler = Kald("overfoerBestillinger");
    const int aflus = Kald("aflusBestilling");

    // Nothing ticked.
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    EXPECT_TRUE(Viser(TfrmBestilling::IntetValgt)) << Panel().toStdString();

    // An edition is ticked from here on, so the next refusals come from the period and not from an
    // empty choice.
    TikA();
    // Month 13 makes the first end date unreadable. In the second case start and end are the same
    // day, which already counts as ending too early.
    const struct
    {
        const char *Fra;
        const char *Til;
        int Kode;
    } perioder[] = {{"01-01-24", "31-13-99", TfrmBestilling::UlaeseligDato},
        {"01-01-24", "01-01-24", TfrmBestilling::PeriodeSlutterFoerStart}};
    for (const auto &p : perioder) {
        SCOPED_TRACE(p.Kode);
        FForm->edPeriodeFra->setText(QLatin1String(p.Fra));
        FForm->edPeriodeTil->setText(QLatin1String(p.Til));
        Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
        EXPECT_TRUE(Viser(p.Kode)) << Panel().toStdString();
    }
    EXPECT_EQ(Kald("overfoerBestillinger"), overfoersler);
    EXPECT_EQ(Kald("aflusBestilling"), aflus);
    EXPECT_TRUE(FForm->grValgteUdskrifter->GetObjectList()->Count() == 0);
}

TEST_F(BestillingTest, ARefusedLineIsShownAndTheTransferGoesAhead)
{
    Aaben();
    GaaTil(560);
    // Edition J of 560 is closed for ordering; A goes through.
    TQ27Grid *udgaver = FForm->grUdgaver;
    for (TObject *o : *udgaver->GetObjectList()) {
        auto *u = static_cast<TUdgaveStateCO *>(o);
        // Ticks just A and J among the editions of 560, each through its own row in the grid, so
        // one transfer carries a line that passes and a line that is refused.
        if (u->udgave() == QLatin1Char('A') || u->udgave() == QLatin1Char('J')) {
            udgaver->setFocus();
            udgaver->GotoCell(0, udgaver->RowOfObject(u));
            QCoreApplication::processEvents();
            Tryk(QApplication::focusWidget(), Qt::Key_Space);
        }
    }
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    EXPECT_TRUE(Viser(1904505)) << Panel().toStdString();
    // The error for J does not hold A back: the ready list has A and nothing of J.
    EXPECT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"560A"}));
}

TEST_F(BestillingTest, OnlyOrder134ActiveGivesItsMessageAndNoOverview)
{
    Aaben();
    GaaTil(134);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"134A"})) << Panel().toStdString();
    // 134 is the only ready row, so the start ends with its own message in this screen's panel. No
    // dialog is prepared here, as no overview is expected.
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(Viser(TfrmBestilling::Bestilt134)) << Panel().toStdString();
    EXPECT_FALSE(Viser(TfrmBestilling::OversigtEfterStart));
}

TEST_F(BestillingTest, AStartWhileTheServerIsGoneShowsTheConnectionErrorAndKeepsTheReadyList)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
    // The hook for the no-connection dialog is emptied before the server stops; the test reads the
    // failure from the screen's own panel.
    TSystemKlasse::SetNoConnectionDialog({});
    FServer->Stop();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(FForm->fmErrorPanel->HarFejl()) << Panel().toStdString();
    // The failed start must leave the rows in place, so that they can be started again.
    EXPECT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
}

TEST_F(BestillingTest, TheCommandsFollowTheLevel)
{
    Aaben();
    // Brings the actions up to date at once, so their states can be read without waiting for the
    // screen to do it.
    FForm->UpdateControlStates();
    // The commands as they stand at the property level. The last one has no fixed answer: it
    // follows whether the current member has erIS().
    const struct
    {
        QAction *Punkt;
        bool Aktiv;
    } ejendom[] = {
        {FForm->mniBestillingsnumre, false},
        {FForm->mniSamlebestillinger, false},
        {FForm->mniVisDetaljer, true},
        {FForm->mniViskontokort, true},
        {FForm->mniRapportgenerator, true},
        {FForm->mniStartbestilling, true},
        {FForm->pmiStartbestilling, true},
        {FForm->mniISfordeling, FSystem->aktueltMedlem()->erIS()},
    };
    for (const auto &e : ejendom)
        EXPECT_EQ(e.Punkt->isEnabled(), e.Aktiv) << e.Punkt->objectName().toStdString();
    EXPECT_EQ(FForm->pmPopupmenu->actions().size(), 5);
    EXPECT_TRUE(FForm->contolbarMain->isVisible());
    // The first trigger takes the tool bar away, so the command works as a switch that starts out
    // on.
    FForm->mniVaerktoejslinie->trigger();
    EXPECT_FALSE(FForm->contolbarMain->isVisible());
}

// The tool bar's buttons run their commands by their keys: the screen opens in its period bar, and F6 moves
// on to the open orders and the editions.
TEST_F(BestillingTest, TheScreenOpensInItsFieldsAndF6MovesThroughItsPanels)
{
    Aaben();
    // The focus may arrive a little after the window has become active, and focusWidget() is null
    // until then.
    ASSERT_TRUE(VentPaa([] { return QApplication::focusWidget() != nullptr; }));
    EXPECT_EQ(QApplication::focusWidget(), FForm->edPeriodeFra)
        << QApplication::focusWidget()->objectName().toStdString();
    Tryk(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), FForm->grBestilling);
    Tryk(QApplication::focusWidget(), Qt::Key_F6);
    // Within the editions the focus may lie on any widget inside the box, so the box is asked
    // instead of a single widget.
    EXPECT_TRUE(FForm->gbUdgaver->isAncestorOf(QApplication::focusWidget()));
    // With NoFocus a click on a tool button leaves the focus where it was, so the field or cell in
    // use stays the current one.
    for (QWidget *knap : FForm->contolbarMain->findChildren<QToolButton *>())
        EXPECT_EQ(knap->focusPolicy(), Qt::NoFocus) << knap->objectName().toStdString();
}

TEST_F(BestillingTest, TheDetailColumnsAreKeptForTheProperty)
{
    Aaben();
    // Tells whether the ready list has a column for the property. It looks FForm up at each call,
    // so it also works for the second screen made further down.
    const auto vist = [this](const char *Egenskab) {
        int kolonne = 0;
        return FForm->grValgteUdskrifter->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne) != nullptr;
    };
    ASSERT_FALSE(FForm->mniVisDetaljer->isChecked());
    EXPECT_FALSE(vist("udenBundl"));
    EXPECT_TRUE(vist("passiv"));
    FForm->mniVisDetaljer->trigger();
    EXPECT_TRUE(vist("udenBundl"));
    // The choice is stored as 1 through the facade, which is where the screen opened next can find
    // it.
    EXPECT_EQ(FSystem->stamoplysningerFacade()->readIntegerConfig(5001, QStringLiteral("BESTILLING_VIS_DETALJER")), 1);

    // A screen opened later starts with the details shown.
    FForm.reset();
    Aaben();
    EXPECT_TRUE(FForm->mniVisDetaljer->isChecked());
    EXPECT_TRUE(vist("udenBundl"));
}

TEST_F(BestillingTest, LeavingThePeriodBarChecksThatThePeriodEndsAfterItStarts)
{
    Aaben();
    // The focus must be inside the period bar first, otherwise moving to the grid would not count
    // as leaving it.
    FForm->edPeriodeFra->setFocus();
    FForm->edPeriodeFra->setText(QStringLiteral("01-01-24"));
    FForm->edPeriodeTil->setText(QStringLiteral("01-01-24"));
    FForm->grBestilling->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Viser(TfrmBestilling::PeriodeSlutterFoerStart)) << Panel().toStdString();
    // The refused period brings the focus back to the start field, although the grid had been
    // given it.
    EXPECT_EQ(QApplication::focusWidget(), FForm->edPeriodeFra);
}

TEST_F(BestillingTest, EnterAndF6LeadToTheReadyPrintoutsPassiv)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
    FForm->grBestilling->setFocus();
    // Enter leads from the open orders to the editions, and the next Enter from there to the ready
    // list, in the column of passiv.
    Tryk(FForm->grBestilling, QKeyCombination(Qt::Key_Return));
    EXPECT_TRUE(FForm->grUdgaver->HarFokus());
    Tryk(QApplication::focusWidget(), QKeyCombination(Qt::Key_Return));
    EXPECT_TRUE(FForm->grValgteUdskrifter->HarFokus());
    int passiv = 0;
    ASSERT_TRUE(FForm->grValgteUdskrifter->FindColumnByProperty(QStringLiteral("passiv"), false, passiv));
    EXPECT_EQ(FForm->grValgteUdskrifter->Col(), passiv);

    // F6 from the editions lands there too.
    FForm->grValgteUdskrifter->SetCol(0);
    // The column was set to 0 just before, so finding passiv again shows that F6 chose it and not
    // that it was left over from Enter.
    FForm->grUdgaver->setFocus();
    Tryk(QApplication::focusWidget(), QKeyCombination(Qt::Key_F6));
    EXPECT_TRUE(FForm->grValgteUdskrifter->HarFokus());
    EXPECT_EQ(FForm->grValgteUdskrifter->Col(), passiv);
}

TEST_F(BestillingTest, TheReadyListIsDeletedAndTheRunsResetWithoutAQuestion)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
    const int aabne = Kald("listAabneBestillingsNumre");
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_E);
    EXPECT_TRUE(Numre(FForm->grValgteUdskrifter).isEmpty());
    // Deleting the ready list also reads the open orders again, exactly once.
    EXPECT_EQ(Kald("listAabneBestillingsNumre"), aabne + 1);
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling_valgt"), 0);
    EXPECT_TRUE(FBeskeder.isEmpty());

    // The warning's only button resets too.
    FSvar = KOVMessageBox::IDCANCEL;
    FForm->mniNulstilstatuspkrsler->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder[0].startsWith(QStringLiteral("Status nulstilles"))) << FBeskeder[0].toStdString();
    // The reset is sent although the box was answered with Cancel. The log is waited for, and the
    // call must stand there just once.
    EXPECT_EQ(
        FServer->WaitForLog([](const QString &L) { return L.contains(QStringLiteral("nulstilStatusPaaKoersler")); })
            .count(QStringLiteral("nulstilStatusPaaKoersler")),
        1);
}

TEST_F(BestillingTest, TextsAndSumLinesOpenForTheCurrentOrderWithTheUsersEdition)
{
    Aaben();
    GaaTil(545);
    QString nummer;
    QString udgave;
    // Prepared before Ctrl+T opens the dialog. The two fields are copied while it exists, and
    // reject closes it. No edition has been ticked, yet the field must show A.
    VedDialog<TfrmTekstSumLinier>(FForm.get(), [&](TfrmTekstSumLinier *Dialog) {
        nummer = Dialog->edBestillingsnr->text();
        udgave = Dialog->edUdgave->text();
        Dialog->reject();
    });
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_T);
    EXPECT_EQ(nummer, QStringLiteral("545"));
    EXPECT_EQ(udgave, QStringLiteral("A"));
}

TEST_F(BestillingTest, TheFarmersOrderReloadsTheReadyListAlone)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
    // The rows are removed behind the screen's back, so the grid can only become empty by reading
    // the list again.
    Execute("DELETE FROM bestilling_valgt");
    const int aabne = Kald("listAabneBestillingsNumre");
    const int valgte = Kald("listValgteUdskrifter");
    FForm->HentValgteUdskrifter();
    EXPECT_TRUE(Numre(FForm->grValgteUdskrifter).isEmpty());
    EXPECT_EQ(Kald("listValgteUdskrifter"), valgte + 1);
    // Unlike a deletion with Ctrl+E, this reload must leave the open orders alone.
    EXPECT_EQ(Kald("listAabneBestillingsNumre"), aabne);
}

TEST_F(BestillingTest, AStartWaitsWhileADocumentOfItsNumberIsBeingSaved)
{
    Aaben();
    GaaTil(600);
    TikA();
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Numre(FForm->grValgteUdskrifter), QStringList({"600A"}));
    const int starter = Kald("startBestillinger");
    // Registers a save for number 600 and keeps the handle that StopTraad needs to end it.
    int gemning = TDialogueSaveThreadController::TilmeldDLFGem(600);
    // Captures the handle by reference, so it ends the save if a check leaves the test early, and
    // otherwise works with what the StopTraad further down returned.
    const auto stop = qScopeGuard([&gemning] { gemning = TDialogueSaveThreadController::StopTraad(gemning); });
    EXPECT_TRUE(TDialogueSaveThreadController::ErDLFGemIGang(600));
    // The hold applies to one number only: a save of 600 does not hold back 620.
    EXPECT_FALSE(TDialogueSaveThreadController::ErDLFGemIGang(620));
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    EXPECT_TRUE(Viser(TfrmBestilling::GemmesStadig)) << Panel().toStdString();
    // The start is stopped in the screen itself, before the server hears of it.
    EXPECT_EQ(Kald("startBestillinger"), starter);

    gemning = TDialogueSaveThreadController::StopTraad(gemning);
    EXPECT_FALSE(TDialogueSaveThreadController::ErDLFGemIGang(600));
    // The demo produced 600 A before: the start asks first, and Yes makes it anew.
    FSvar = KOVMessageBox::IDYES;
    bool oversigt = false;
    VedDialog<TfrmOversigtDialogue>(&FKontekst, [&oversigt](TfrmOversigtDialogue *D) {
        oversigt = true;
        D->reject();
    });
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
    // Only more than before is asked for, since the question and the confirmed start can each make
    // a call.
    EXPECT_GT(Kald("startBestillinger"), starter);
    ASSERT_TRUE(VentPaa([&] { return oversigt; }));
}

TEST_F(BestillingTest, TheReportGeneratorRunsForThePropertyFromTheMenu)
{
    Aaben();
    // The first case enters two complete lines and gets the message that the calculation is done.
    // The second breaks off after the first date, and its message names the system number.
    const struct
    {
        QStringList Linier;
        QString Besked;
    } tilfaelde[] = {
        {{QStringLiteral("001;Bestilling;20250101;20251231;20240101;20241231;600;A;"),
             QStringLiteral("   -1;-1;-1;-1;-1;-1;-1  ")},
            QString::fromUtf8("Kald til rapportgenerator afsluttet, og beregning er gennemført.")},
        {{QStringLiteral("001;Bestilling;20250101")}, QStringLiteral(" Sysnummer [5001]")},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Linier.join(u'|').toStdString());
        FBeskeder.clear();
        VedDialog<TfrmRapportgenTest>(FForm.get(), [&](TfrmRapportgenTest *Dialog) {
            // The dialog must be the active window, because the space bar is sent to the focused
            // widget below.
            QApplication::setActiveWindow(Dialog);
            for (qsizetype i = 0; i < t.Linier.size(); ++i) {
                // Return goes between the lines only, so no empty line follows the last one.
                if (i > 0)
                    QTest::keyClick(Dialog->edRequestParm, Qt::Key_Return);
                QTest::keyClicks(Dialog->edRequestParm, t.Linier[i]);
            }
            // Tab leaves the text field for the next widget, and Space presses it to run the
            // request.
            QTest::keyClick(Dialog->edRequestParm, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        FForm->mniRapportgenerator->trigger();
        ASSERT_EQ(FBeskeder.size(), 1);
        EXPECT_TRUE(FBeskeder[0].contains(t.Besked)) << FBeskeder[0].toStdString();
    }
    // Two runs were made but only one row was stored.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM rapportgen_test WHERE system_nummer = 5001"), 1);
}

TEST_F(BestillingTest, ADistrictTransferTakesTheBarsPeriodAsItsOrderNumberAllows)
{
    AabenIKredsen();
    TfrmBestilling *form = FKredsForm;
    // At this level the commands turn round: the two that were off for the property are on, and
    // details, account card and report generator are off.
    form->UpdateControlStates();
    for (QAction *punkt : {form->mniBestillingsnumre, form->mniSamlebestillinger})
        EXPECT_TRUE(punkt->isEnabled()) << punkt->objectName().toStdString();
    for (QAction *punkt :
        {form->mniVisDetaljer, form->mniViskontokort, form->mniOpgaveoversigt, form->mniRapportgenerator})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    QStringList kolonner;
    // Tries twelve properties and keeps those that have a column. The result follows the order of
    // this list, not that of the grid, and the six expected names are written the same way.
    for (const char *egenskab : {"bestillingsNummer", "udskriftsNavn", "udgave", "maerke", "overfoer", "udenKontonr",
             "kunLogninger", "periodeFra", "periodeTil", "sidsteAarFra", "passiv", "landmandKode"}) {
        int kolonne = 0;
        if (form->grValgteUdskrifter->FindColumnByProperty(QLatin1String(egenskab), false, kolonne))
            kolonner.append(QLatin1String(egenskab));
    }
    EXPECT_EQ(
        kolonner, QStringList({"bestillingsNummer", "udskriftsNavn", "udgave", "periodeFra", "periodeTil", "passiv"}));

    // The bar holds February to November of this year; the open orders carry their own periods.
    const int aar = Kalender::IDag().year();
    // The same period in the bar gives three results. If this year is 2025, 140 keeps the end but
    // starts on 1 January, 20250101 to 20251130; 501 takes the bar as it is, 20250201 to 20251130;
    // 110 takes the whole year before, 20240101 to 20241231.
    const struct
    {
        int Nummer;
        int Fra;
        int Til;
    } tilfaelde[] = {
        {140, aar * 10000 + 101, aar * 10000 + 1130},
        {501, aar * 10000 + 201, aar * 10000 + 1130},
        {110, (aar - 1) * 10000 + 101, (aar - 1) * 10000 + 1231},
    };
    // The year as the two digits the fields are given, padded with a zero: 2025 gives "25" and
    // 2005 would give "05".
    const QString yy = QString::number(aar % 100).rightJustified(2, u'0');
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Nummer);
        GaaTil(t.Nummer);
        TikA();
        // The bar is filled again in each round and after the cursor has moved, so every transfer
        // starts from the same period.
        form->edPeriodeFra->setText(QStringLiteral("01-02-") + yy);
        form->edPeriodeTil->setText(QStringLiteral("30-11-") + yy);
        Tryk(form, Qt::CTRL | Qt::Key_F);
        const TBestillingStateCO *klar = nullptr;
        // The row is looked up by its number, because rows from earlier rounds may stand in the
        // ready list too.
        for (TObject *o : *form->grValgteUdskrifter->GetObjectList()) {
            if (static_cast<TBestillingStateCO *>(o)->bestillingsNummer() == t.Nummer)
                klar = static_cast<TBestillingStateCO *>(o);
        }
        ASSERT_NE(klar, nullptr) << Panel().toStdString();
        EXPECT_EQ(klar->periodeFra()->AsInteger(), t.Fra);
        EXPECT_EQ(klar->periodeTil()->AsInteger(), t.Til);
    }
}

} // namespace FBestillingTest
} // namespace StandinTest

#include "FBestillingTest.moc"
