// The produced-documents overview against the stand-in, as DEMO on Østergård: the rows and which cells edit,
// printing a PDF on a test queue (a refused job ticks nothing), the questions before a PDF goes to the
// archive or by mail again, and the transfer to UBX with its print log, questions and the error whose
// property holds an address. Fetching a document into a file and the print log's choice too.

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QUrl>

#include "common/FakePrintKoe.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/FShowMessage.h"
#include "controls/Q27Button.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Label.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/FUdskLog.h"
#include "modules/udskrifter/forms/FUdskrivValgPrinter.h"
#include "modules/udskrifter/forms/FVisUdskrift.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FOversigtDialogueTest {

// Records the addresses the desktop is asked to open instead of opening them.
class TAabnede : public QObject
{
    Q_OBJECT

public:
    QStringList Adresser;

public slots:
    // Must be a slot taking a QUrl, because QDesktopServices calls it by its name. That is also
    // why the class needs Q_OBJECT and the moc include at the end.
    void Aabn(const QUrl &Url) { Adresser.append(Url.toString()); }
};

// A test logs on with Medlem, opens the overview with Aaben, picks a row with GaaTil and then
// sends a shortcut or calls a command; that order matters, since the later helpers read through
// FForm. What would leave the program is caught on the way: message boxes in FBeskeder, opened
// addresses in FAabnede, print jobs in FKoe. Results are read from the grid, the error panel, the
// server's log and the database. Handlers for modal dialogs are set before the step that opens
// them.
class OversigtTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        // Only the text is kept, without the caption. FSvar is read when the box comes, so a test
        // can change its answer between two commands.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return FSvar;
        });
        // The handlers hold for the whole process and not for this fixture alone, which is why
        // TearDown takes them away again.
        for (const char *skema : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(skema), &FAabnede, "Aabn");
        // The returned state is shared with the fake queue: tests write refusals into it and read
        // the accepted jobs from it.
        FKoe = TFakePrintKoe::Installer();
    }

    void TearDown() override
    {
        // The form goes while the handlers, the fake queue and the system it may use are still in
        // place.
        FForm.reset();
        for (const char *skema : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(skema));
        // Takes the fake queue out again, so that later tests do not print into this one's state.
        TUdskrivning::SetPrintKoe(nullptr);
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // Ejendom 0 opens no property, as for an administrator who works without one. The user type is
    // set after the logon and applies to forms opened from then on.
    void Medlem(const char *Bruger, const char *Kode, int Ejendom, int Brugertype = 10)
    {
        LogOn(QLatin1String(Bruger), QLatin1String(Kode));
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(4);
        if (Ejendom > 0)
            FSystem->OpenMember(4, Ejendom, false);
    }

    // ASSERT_TRUE needs a function returning void, so the form is left in FForm and not returned.
    // A failure in here ends only this helper.
    void Aaben(const QString &Id = QStringLiteral("-1"))
    {
        FForm = std::make_unique<TfrmOversigtDialogue>();
        // The id is handed over before the form is shown, so the row is chosen as part of opening.
        FForm->Forbered(Id, nullptr);
        FForm->resize(1280, 800);
        FForm->show();
        FForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
    }

    // Valid only between Aaben and the reset of FForm.
    TQ27Grid *Grid() const { return FForm->fmOversigtDialogue->grOversigt; }

    // Makes the row of the order number current; false when the grid has none.
    bool GaaTil(int Nummer, const char *Type = nullptr)
    {
        for (TObject *o : *Grid()->GetObjectList()) {
            auto *r = static_cast<TOversigtStateCO *>(o);
            // The first match is taken. The type is there to tell rows with the same number apart.
            if (r->udskriftNr() == Nummer && (!Type || r->udskriftsType() == QLatin1String(Type))) {
                Grid()->setFocus();
                // Only the row changes; the column stays where it was.
                Grid()->GotoCell(Grid()->Col(), Grid()->RowOfObject(r));
                QCoreApplication::processEvents();
                // Called directly so the command states belong to the new row when the test reads
                // them.
                FForm->UpdateControlStates();
                return true;
            }
        }
        return false;
    }

    TOversigtStateCO *Aktuel() const { return FForm->fmOversigtDialogue->AktuelRaekke(); }

    // Asks the frame's own rule about the current row, so GaaTil must have succeeded first. The
    // rule answers for a property even when its column is not shown.
    bool Redigerbar(const char *Egenskab) const
    {
        return FForm->fmOversigtDialogue->MaaRedigere(Aktuel(), QLatin1String(Egenskab));
    }

    static void Tryk(QWidget *Modtager, QKeyCombination Taster)
    {
        // A dialog closed before leaves no window active offscreen.
        Modtager->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(Modtager->window());
        // Sent straight to the widget given, so the key arrives even if the wait for the active
        // window ran out.
        QTest::keyClick(Modtager, Taster.key(), Taster.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // Counts over the whole log of the server, so a test that repeats a command compares with a
    // count taken before it.
    int Kald(const char *Operation) const { return int(FServer->Log().count(QLatin1String(Operation))); }

    bool Viser(int Kode) const { return FForm->fmErrorPanel->HarFejlkode(Kode); }

    // Used mainly as the message of a failed check, to show what the form itself complained about.
    QString Panel() const
    {
        QStringList linier;
        for (int i = 0; i < FForm->fmErrorPanel->LinjeAntal(); ++i)
            linier.append(FForm->fmErrorPanel->LinjeTekst(i));
        return linier.join(u'\n');
    }

    std::unique_ptr<TfrmOversigtDialogue> FForm;
    QStringList FBeskeder;
    int FSvar = KOVMessageBox::IDOK;
    // Declared after FForm and thus destroyed before it, which is harmless because TearDown has
    // already reset the form and removed the handlers.
    TAabnede FAabnede;
    std::shared_ptr<TFakePrintKoeTilstand> FKoe;
    // Ties the dialog handlers to an object that lives as long as the fixture, whichever form
    // opens the dialog.
    QObject FKontekst;
};

// One row of each type shows the pattern: the print cells edit only for AFP, the PDF commands are
// on only for PDF, and DLF has neither. The delete date and the viewing are open for all three.
TEST_F(OversigtTest, TheRowsShowWithTheirEditableCellsAndCommands)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    ASSERT_GT(Grid()->GetObjectList()->Count(), 3);
    // DEMO is no district or land administrator: no print columns.
    int kolonne = -1;
    EXPECT_EQ(Grid()->FindColumnByProperty(QStringLiteral("printLok"), false, kolonne), nullptr);
    EXPECT_TRUE(FForm->mniOverfoer->isEnabled());

    struct TTilfaelde
    {
        int Nummer;
        const char *Type;
        bool PrintLok;
        bool Pdf;
    };
    const TTilfaelde tilfaelde[] = {{600, "AFP", true, false}, {501, "PDF", false, true}, {570, "DLF", false, false}};
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Nummer);
        ASSERT_TRUE(GaaTil(t.Nummer, t.Type));
        EXPECT_TRUE(Redigerbar("sletteDato"));
        // These cells are judged editable for the AFP row although DEMO has no such column; the
        // row's type decides here, not the user.
        EXPECT_EQ(Redigerbar("printLok"), t.PrintLok);
        EXPECT_EQ(Redigerbar("fraSide"), t.PrintLok);
        EXPECT_FALSE(Redigerbar("udskriftNavn"));
        EXPECT_EQ(FForm->mniUdskriv->isEnabled(), t.Pdf);
        EXPECT_EQ(FForm->mniPDFPrint->isEnabled(), t.Pdf);
        EXPECT_TRUE(FForm->mniVisUdskrift->isEnabled());
    }
}

TEST_F(OversigtTest, TheLandAdministratorSeesThePrintColumnsAndAnEmptyListDisablesTheRowCommands)
{
    Medlem("LANDSADM", "landsadm", 0, 12);
    Aaben();
    EXPECT_TRUE(Grid()->KOVColumns()->GetItem(6)->Visible());
    EXPECT_TRUE(Grid()->KOVColumns()->GetItem(10)->Visible());
    // Without a property there is no statement work to look into.
    FForm->UpdateControlStates();
    EXPECT_FALSE(FForm->mniNotater->isEnabled());
    EXPECT_FALSE(FForm->mniKontroller->isEnabled());
    EXPECT_TRUE(FForm->mniRegnemaskine->isEnabled());
    // The row commands are compared only when the list is empty, since a current row could rightly
    // enable them.
    if (Grid()->GetObjectList()->Count() == 0) {
        for (QAction *a : {FForm->mniVisUdskrift, FForm->mniUdskriv, FForm->mniPDFPrint, FForm->mniSletLinie,
                 FForm->mniFortryd, FForm->mniOverfoer})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
}

// The property's statement work: Ctrl+Q shows its control outcomes over the overview.
TEST_F(OversigtTest, TheControlsOverviewOpensForThePropertyOnly)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    FForm->UpdateControlStates();
    EXPECT_TRUE(FForm->mniNotater->isEnabled());
    ASSERT_TRUE(FForm->mniKontroller->isEnabled());
    bool vist = false;
    VedDialog<TfrmKontrolUdfald>(&FKontekst, [&vist](TfrmKontrolUdfald *D) {
        vist = true;
        D->reject();
    });
    Tryk(Grid(), Qt::CTRL | Qt::Key_Q);
    // The overview of outcomes may need time to load, so up to ten seconds are allowed.
    EXPECT_TRUE(VentPaa([&vist] { return vist; }, 10000));
    EXPECT_TRUE(FForm->isVisible()) << "a picture chosen there is not opened";
}

// Two forms of id are tried: the printout's own number for the AFP row and the object id for the
// PDF row. Both must be found again by a newly opened form.
TEST_F(OversigtTest, AnIdMakesItsRowCurrentAndAnUnknownOneLeavesTheFirst)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    ASSERT_TRUE(GaaTil(600, "AFP"));
    const QString afp = QString::number(Aktuel()->udskriftID());
    ASSERT_TRUE(GaaTil(501, "PDF"));
    const QString pdf = Aktuel()->ObjectID();
    // Closed before it is opened again, so the row found comes from the id and not from where the
    // cursor was left.
    FForm.reset();

    for (const QString &id : {afp, pdf}) {
        Aaben(id);
        EXPECT_EQ(FForm->fmOversigtDialogue->HentValgtId(), id);
        FForm.reset();
    }
    Aaben(QStringLiteral("x-ukendt"));
    // FixedRows() is the first data row, so an id that matches nothing still leaves a current row.
    EXPECT_EQ(Grid()->Row(), Grid()->FixedRows());
}

TEST_F(OversigtTest, APdfPrintedOnTheQueueIsTickedAndARefusedJobTicksNothing)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    ASSERT_TRUE(GaaTil(501, "PDF"));
    const QString id = Aktuel()->ObjectID();
    const std::string printet = "SELECT pdf_udskrevet FROM udskrift_oversigt WHERE id = CAST(?1 AS INTEGER)";

    // The refusal is bound to one printer name. The first dialog is printed from without choosing
    // a printer, so "Kontor" has to be the one preselected.
    FKoe->Afviser[QStringLiteral("Kontor")] = QStringLiteral("Printeren er stoppet");
    QString besked;
    VedDialog<TfrmUdskrivValgPrinter>(&FKontekst, [&](TfrmUdskrivValgPrinter *D) {
        // Set inside the outer handler and before the click, because the message appears while the
        // click is still being handled.
        VedDialog<TfrmShowMessage>(&FKontekst, [&](TfrmShowMessage *M) {
            besked = M->lblErrorTekst->text();
            M->btnKnap1->click();
        });
        D->btnUdskriv->click();
        // After a refused job the print dialog is still open, so the test has to cancel it for the
        // key press below to return.
        D->btnAnnuller->click();
    });
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_P);
    EXPECT_EQ(besked, QStringLiteral("Printeren er stoppet"));
    EXPECT_FALSE(Aktuel()->pdfUdskrevet());
    // Checked in the database as well as on the row, so a tick that was saved and then taken back
    // would show too.
    EXPECT_EQ(Count(printet, id), 0);

    VedDialog<TfrmUdskrivValgPrinter>(&FKontekst, [](TfrmUdskrivValgPrinter *D) {
        // This printer has no refusal set, so the job goes through and the dialog needs no closing
        // by hand.
        D->cboPrinters->setCurrentText(QStringLiteral("Lager"));
        D->btnUdskriv->click();
    });
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_P);
    // One job and not two: the refused one was never accepted by the queue.
    ASSERT_EQ(FKoe->Udskrifter.size(), 1U);
    EXPECT_TRUE(FKoe->Udskrifter[0].Indhold.startsWith("%PDF"));
    EXPECT_TRUE(Aktuel()->pdfUdskrevet()) << Panel().toStdString();
    // The row is ticked in the grid before the save is certain to have arrived, so the log is
    // waited for before the database is counted.
    FServer->WaitForLog([](const QString &L) { return L.contains(QLatin1String("saveOversigt")); });
    EXPECT_EQ(Count(printet, id), 1) << FServer->Log().right(600).toStdString();
}

TEST_F(OversigtTest, ADeletedLineGoesFromTheGridAndTheServer)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    ASSERT_TRUE(GaaTil(685, "PDF"));
    // Read now, because the row's object leaves the list with the deletion.
    const QString id = Aktuel()->ObjectID();
    const int foer = Grid()->GetObjectList()->Count();
    ASSERT_TRUE(FForm->mniSletLinie->isEnabled());
    Tryk(Grid(), Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(Grid()->GetObjectList()->Count(), foer - 1) << Panel().toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_oversigt WHERE id = CAST(?1 AS INTEGER)", id), 0);
    // GaaTil searches the grid's list, so false here means the line itself is gone and not merely
    // some other one.
    EXPECT_FALSE(GaaTil(685, "PDF"));
}

// Opened from the printout viewer, a print-line printout chosen closes the overview and the viewer shows it.
TEST_F(OversigtTest, APrintLinePrintoutChosenFromTheViewerGoesBackToIt)
{
    Medlem("DEMO", "demo", 10001);
    // The id comes from the database because the overview that shows it is opened by the viewer,
    // not by the test.
    const int aarsrapport
        = int(Count("SELECT id FROM udskrift_oversigt WHERE system_nummer = 5001 AND udskrift_nr = 600"));
    TfrmVisUdskrift viewer;
    viewer.resize(1280, 800);
    viewer.show();
    QCoreApplication::processEvents();
    bool lukket = false;
    VedDialog<TfrmOversigtDialogue>(&FKontekst, [&](TfrmOversigtDialogue *D) {
        TQ27Grid *grid = D->fmOversigtDialogue->grOversigt;
        // GaaTil works on FForm, which is empty here; this dialog belongs to the viewer, so its
        // grid is searched directly.
        for (TObject *o : *grid->GetObjectList()) {
            auto *r = static_cast<TOversigtStateCO *>(o);
            if (r->udskriftID() == aarsrapport)
                grid->GotoCell(grid->Col(), grid->RowOfObject(r));
        }
        D->UpdateControlStates();
        D->mniVisUdskriftClick();
        // The overview is watched until it hides, still inside the handler. If it stays open, the
        // assertion leaves the handler and lukket remains false, which fails the test below.
        ASSERT_TRUE(VentPaa([&] { return !D->isVisible(); }));
        lukket = true;
    });
    viewer.mniUdskrifteroversigtClick();
    EXPECT_TRUE(lukket);
    EXPECT_EQ(viewer.AktuelId(), aarsrapport);
}

// Each case runs its command twice, first answered No and then Yes. The commands are held as
// member pointers, so both the archive and the mail go through the same steps.
TEST_F(OversigtTest, APdfSentBeforeIsAskedAboutAndNoSendsNothing)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    struct TTilfaelde
    {
        int Nummer;
        const char *Tekst;
        const char *Operation;
        void (TfrmOversigtDialogue::*Kommando)();
    };
    const TTilfaelde tilfaelde[] = {
        {620, "allerede sendt til arkivet", "sendPDFTilArkiv", &TfrmOversigtDialogue::mniPDFPrintClick},
        {685, "allerede bestilt eller sendt med mail", "anfPDFPrint", &TfrmOversigtDialogue::mniPDFMailClick},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Operation);
        ASSERT_TRUE(GaaTil(t.Nummer, "PDF"));
        FBeskeder.clear();
        FSvar = KOVMessageBox::IDNO;
        // The count from before the No is kept for the check after the Yes. A call sent in spite
        // of the No would make the difference two.
        const int foer = Kald(t.Operation);
        (FForm.get()->*t.Kommando)();
        ASSERT_EQ(FBeskeder.size(), 1);
        EXPECT_TRUE(FBeskeder[0].contains(QLatin1String(t.Tekst))) << FBeskeder[0].toStdString();
        FSvar = KOVMessageBox::IDYES;
        (FForm.get()->*t.Kommando)();
        EXPECT_EQ(FServer->WaitForLog([&](const QString &L) { return L.count(QLatin1String(t.Operation)) > foer; })
                      .count(QLatin1String(t.Operation)),
            foer + 1)
            << "No sent nothing, Yes one call";
    }
}

TEST_F(OversigtTest, APdfOpensWithTheDesktopsDefault)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    ASSERT_TRUE(GaaTil(501, "PDF"));
    Tryk(FForm.get(), Qt::CTRL | Qt::Key_U);
    // The document is fetched before it is opened, so the address may arrive some time after the
    // key.
    ASSERT_TRUE(VentPaa([&] { return FAabnede.Adresser.size() == 1; }));
    const QString fil = QUrl(FAabnede.Adresser[0]).toLocalFile();
    // The file comes from the program's own naming and not from the document's title: "Dia" at the
    // start and the type as extension.
    EXPECT_TRUE(QFileInfo(fil).fileName().startsWith(QLatin1String("Dia"))) << fil.toStdString();
    EXPECT_TRUE(fil.endsWith(QLatin1String(".PDF"), Qt::CaseInsensitive));
    EXPECT_TRUE(FForm->isVisible());
    // The frame's files go with it.
    FForm.reset();
    EXPECT_FALSE(QFileInfo::exists(fil));
}

// The UBX transfers of the properties the stand-in answers differently.
TEST_F(OversigtTest, TheUBXTransferAsksAndRepeatsAtTheAcceptedLevel)
{
    struct TTilfaelde
    {
        int Ejendom;
        int SystemNummer;
        int Svar;
        int Kald;
        int Niveau; // stored level, 0: nothing stored
        bool LogDialog;
    };
    // The property decides the course. 10002 needs no choice of log, is asked once and is stored
    // at level 4 by its second call. 10001 chooses a log first; with OK the second call stores
    // level 2, with Cancel the one call made stores nothing.
    const TTilfaelde tilfaelde[] = {
        {10002, 5002, KOVMessageBox::IDOK, 2, 4, false},
        {10001, 5001, KOVMessageBox::IDOK, 2, 2, true},
        {10001, 5001, KOVMessageBox::IDCANCEL, 1, 0, true},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Ejendom);
        SCOPED_TRACE(t.Svar);
        // The rounds share one database, so the transfer of the round before has to go or the
        // count would include it.
        Execute("DELETE FROM ubx_overfoersel");
        Medlem("DEMO", "demo", t.Ejendom);
        Aaben();
        bool logDialog = false;
        // The handler is set only where the log dialog is expected; the flag then shows whether it
        // really came.
        if (t.LogDialog) {
            VedDialog<TfrmUdskLog>(&FKontekst, [&](TfrmUdskLog *D) {
                logDialog = true;
                D->grUdskLog->GotoCell(0, D->grUdskLog->FixedRows());
                D->btnOK->click();
            });
        }
        FSvar = t.Svar;
        FBeskeder.clear();
        const int foer = Kald("overfoerTilUBX");
        Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
        EXPECT_EQ(logDialog, t.LogDialog);
        // One question in each round, also when it is accepted: the repeated call does not ask
        // again.
        EXPECT_EQ(FBeskeder.size(), 1);
        EXPECT_EQ(FServer
                      ->WaitForLog(
                          [&](const QString &L) { return L.count(QStringLiteral("overfoerTilUBX")) >= foer + t.Kald; })
                      .count(QStringLiteral("overfoerTilUBX")),
            foer + t.Kald);
        EXPECT_EQ(Count("SELECT count(*) FROM ubx_overfoersel"), t.Niveau ? 1 : 0);
        if (t.Niveau) {
            EXPECT_EQ(Count("SELECT niveau FROM ubx_overfoersel"), t.Niveau);
        }
        EXPECT_TRUE(FAabnede.Adresser.isEmpty());
        FForm.reset();
    }
}

// The server gone during the transfer: the worker may not reconnect, so the GUI thread does after the
// progress dialog and the call is made once more; a reconnect that fails shows 1002.
TEST_F(OversigtTest, ATransferWhoseConnectionIsLostIsRepeatedAfterTheGuiThreadReconnects)
{
    struct TTilfaelde
    {
        const char *Navn;
        bool Genstart;
        int Gemt;
    };
    const TTilfaelde tilfaelde[] = {{"the server comes back", true, 1}, {"it stays away", false, 0}};
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Execute("DELETE FROM ubx_overfoersel");
        Medlem("DEMO", "demo", 10001);
        Aaben();
        // Read while the server runs, because both restarts below must use the port the client
        // already knows.
        const int port = FServer->Port();
        int genforbindelser = 0;
        // Runs in place of the normal reconnect and reports whether it succeeded. With Genstart
        // false the start is not even attempted and the answer is false.
        FSystem->SetReconnectHandler([&](TSystemKlasse *) {
            ++genforbindelser;
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            return t.Genstart && FServer->Start(ServerArgs(), port);
        });
        // The log chosen, the server goes before the transfer's call.
        VedDialog<TfrmUdskLog>(&FKontekst, [&](TfrmUdskLog *D) {
            D->grUdskLog->GotoCell(0, D->grUdskLog->FixedRows());
            // The log has been read by now and only the choice is left, so the first call to meet
            // the missing server is the transfer itself.
            EXPECT_EQ(FServer->Stop(), 0);
            D->btnOK->click();
        });
        FBeskeder.clear();
        Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
        // The handler refers to local variables of this round and must not outlive them.
        FSystem->SetReconnectHandler({});
        // One attempt in both cases: after a failed reconnect the form gives up and does not try
        // again.
        EXPECT_EQ(genforbindelser, 1);
        EXPECT_EQ(Viser(TfrmOversigtDialogue::IngenForbindelse), !t.Genstart) << Panel().toStdString();
        // Back again, the repeated call meets the question and goes through at level 2.
        EXPECT_EQ(FBeskeder.size(), t.Genstart ? 1 : 0);
        // In the second case nobody has started the server yet, so the test does it, to have one
        // running for what follows.
        if (!t.Genstart) {
            ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
        }
        EXPECT_EQ(Count("SELECT count(*) FROM ubx_overfoersel WHERE niveau = 2"), t.Gemt);
        FForm.reset();
    }
}

TEST_F(OversigtTest, AnAddressInTheTransfersErrorOpensTheBrowserAndAFilePathOnlyShows)
{
    struct TTilfaelde
    {
        int Ejendom;
        int Kode;
        const char *Aabnet;
    };
    // Both transfers fail with an error that carries a property. Only the web address may be
    // opened; the path to a program must end as text in the panel.
    const TTilfaelde tilfaelde[] = {{3001, 1904609, "https://ubx.invalid/logon?system=5003"}, {3002, 1904610, nullptr}};
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Ejendom);
        // The recorder belongs to the fixture, so the address of the first round would otherwise
        // still be there.
        FAabnede.Adresser.clear();
        Medlem("DEMO", "demo", t.Ejendom);
        Aaben();
        Tryk(FForm.get(), Qt::CTRL | Qt::Key_B);
        EXPECT_TRUE(Viser(t.Kode)) << Panel().toStdString();
        if (t.Aabnet) {
            EXPECT_EQ(FAabnede.Adresser, QStringList({QLatin1String(t.Aabnet)}));
        } else {
            // File addresses are routed to the same recorder, so an attempt to open the path would
            // be seen here.
            EXPECT_TRUE(FAabnede.Adresser.isEmpty());
            EXPECT_TRUE(Panel().contains(QLatin1String("/usr/bin/xdg-open"))) << Panel().toStdString();
        }
        FForm.reset();
    }
}

TEST_F(OversigtTest, ThePrintLogOfOneOrderIsTakenAtOnceAndAnEmptyOneAsksForAChoice)
{
    Medlem("DEMO", "demo", 10002);
    // No handler is set for the dialog, since with a single log the id is returned without asking.
    const QString id = TfrmUdskLog::VaelgLog(nullptr);
    EXPECT_FALSE(id.isEmpty());

    Medlem("DEMO", "demo", 3000);
    QStringList panel;
    bool tom = false;
    // OK without a choice must leave the dialog open with its error, so the test can press Cancel
    // in the same handler. Cancel is what then gives the empty id.
    VedDialog<TfrmUdskLog>(&FKontekst, [&](TfrmUdskLog *D) {
        tom = D->grUdskLog->GetObjectList()->Count() == 0;
        D->btnOK->click();
        // An empty string is added when the error is missing, so the comparison below also fails
        // when OK was accepted silently.
        panel.append(D->fmErrorPanel->HarFejlkode(TfrmUdskLog::IngenValgt) ? QStringLiteral("1904611") : QString());
        EXPECT_TRUE(D->isVisible());
        D->btnAnnuller->click();
    });
    EXPECT_TRUE(TfrmUdskLog::VaelgLog(nullptr).isEmpty());
    EXPECT_TRUE(tom);
    EXPECT_EQ(panel, QStringList({QStringLiteral("1904611")}));
}

TEST_F(OversigtTest, ADocumentIsWrittenToANewFileOfItsType)
{
    Medlem("DEMO", "demo", 10001);
    Aaben();
    ASSERT_TRUE(GaaTil(570, "DLF"));
    const QString dlf = Aktuel()->ObjectID();

    // By id the document is fetched and written; the poll interval the server gave is kept.
    QString fil;
    TDialogueUdskriftStateCO *hentet = TUdskriftsController::SaveDialogueUdskriftToFile(dlf, nullptr, fil);
    ASSERT_NE(hentet, nullptr);
    EXPECT_TRUE(fil.startsWith(TUdskriftsController::GetDialogueFolder() + QStringLiteral("Dia"))) << fil.toStdString();
    EXPECT_TRUE(fil.endsWith(QLatin1String(".DLF"), Qt::CaseInsensitive));
    QFile laest(fil);
    ASSERT_TRUE(laest.open(QIODevice::ReadOnly));
    // Compared byte for byte with the document in memory, so a text conversion on the way to the
    // file would be noticed.
    EXPECT_EQ(laest.readAll(), hentet->udskrift_binaer());
    EXPECT_EQ(TUdskriftsController::PollInterval(), 500);

    // A blank id writes the document given, to a file of its own.
    QString andenFil;
    TDialogueUdskriftStateCO *givet
        = TUdskriftsController::SaveDialogueUdskriftToFile(QStringLiteral("  "), hentet, andenFil);
    EXPECT_EQ(givet, hentet);
    // The same document written twice gets two names; the first file is not overwritten.
    EXPECT_NE(andenFil, fil);
    EXPECT_TRUE(QFileInfo::exists(andenFil));

    // A type without an extension is refused before any file is made; nothing at all gives nothing.
    hentet->SetudskriftsType(QStringLiteral("AFP"));
    // Filled beforehand, so the check can see that the name is cleared even when the call ends in
    // an exception.
    QString ingen = QStringLiteral("gammel");
    EXPECT_THROW(TUdskriftsController::SaveDialogueUdskriftToFile(QString(), hentet, ingen), Exception);
    EXPECT_TRUE(ingen.isEmpty());
    // Neither id nor document is not an error: the result is null and the name stays empty.
    EXPECT_EQ(TUdskriftsController::SaveDialogueUdskriftToFile(QString(), nullptr, ingen), nullptr);
    EXPECT_TRUE(ingen.isEmpty());
    TKOVForretningsKlasse::Free(givet);
    TKOVForretningsKlasse::Free(hentet);
    // These files were written without a form to own them, so the test removes them itself.
    QFile::remove(fil);
    QFile::remove(andenFil);

    // The open member's system number, 5001, is padded to five digits in the file name.
    EXPECT_TRUE(TUdskriftsController::GetMemberXmlFile().endsWith(QLatin1String("/05001.xml")));
    EXPECT_TRUE(TUdskriftsController::GetLiveOutputFile().endsWith(QLatin1String("/LiveOutput.dlf")));
    const QString bem = TUdskriftsController::GetBemerkningDlfFile(QStringLiteral("77"));
    EXPECT_TRUE(QFileInfo(bem).fileName().startsWith(QLatin1String("bem77")));
    EXPECT_TRUE(bem.endsWith(QLatin1String(".dlf")));
    // Only a name is made up here; creating the file is left to the caller.
    EXPECT_FALSE(QFileInfo::exists(bem));
}

} // namespace FOversigtDialogueTest
} // namespace StandinTest

#include "FOversigtDialogueTest.moc"
