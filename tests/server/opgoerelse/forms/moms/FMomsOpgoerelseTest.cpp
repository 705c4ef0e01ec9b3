// "Moms opgørelse" against the stand-in as the demo consultant on Østergård (property 10001, system number
// 5001), whose returns are last year's four quarters, locked and transferred, and this year's four,
// checked. A sales line raised by 150 raises the VAT payable line by 150, is saved when its row is left
// and shows again in a new dialog; letters in an amount change nothing; "N&y" gives a column that cannot
// be left empty, and a save whose warning is cancelled keeps the values and the column; "&Lås" greys the
// column; "Lås overfør SKAT (&x)" runs the steps and the receipt shows; a tax authority that does not
// answer ends the steps with 1003 in the panel and the dialog free.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/forms/FNote.h"
#include "modules/opgoerelse/forms/moms/FMomsKvittering.h"
#include "modules/opgoerelse/forms/moms/FMomsOpgoerelse.h"
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseParameter.h"
#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/opgoerelse/forms/moms/MomsOpgoerelseTastning.h"

namespace StandinTest {
namespace FMomsOpgoerelseTest {

// Tests type into kSalg and expect kTilsvar to follow. Both numbers serve twice: Raekke finds the
// grid row by them, and GemtOere matches them against linienr in the stored JSON, so the dialog
// and the database are compared on the same line.
constexpr int kSalg = 100;
constexpr int kTilsvar = 699;

using MomsOpgoerelseTastning::Tastet;

// Takes the file the desktop would open, so that no viewer starts.
class TFilFanger : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name in the string, so Aabn must stay a slot taking a QUrl.
    // Renaming it without changing the string still compiles, but the file is then no longer
    // caught.
    TFilFanger() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Aabn"); }
    // The registration counts for the whole process, so it ends with this object and later tests
    // get the desktop's own handling of file links back.
    ~TFilFanger() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // The bytes of the one file opened; empty when it was not one.
    QByteArray Indhold() const
    {
        // With no file, or more than one, the name is empty and the open fails. A check on the
        // content therefore also fails when the printout was opened twice.
        QFile fil(Filer.size() == 1 ? Filer.first() : QString());
        return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
    }

    QStringList Filer;

public Q_SLOTS:
    void Aabn(const QUrl &Url) { Filer.append(Url.toLocalFile()); }
};

class MomsOpgoerelseTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = std::nullopt}; }

    // The modules are registered before the base fixture starts. A fatal failure there only
    // returns to this method, hence the check before the hook is set.
    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        // Answers the program's questions without showing a box and keeps each text for the tests.
        // The low four bits of the flags give the set of buttons: OK/Cancel follows FAnnuller, any
        // other set is answered yes, also while FAnnuller is true.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            if ((Request.Flags & 0xF) == KOVMessageBox::MB_OKCANCEL)
                return FAnnuller ? KOVMessageBox::IDCANCEL : KOVMessageBox::IDOK;
            return KOVMessageBox::IDYES;
        });
    }

    void TearDown() override
    {
        // The dialog goes first, while the hook can still answer anything it asks on the way out.
        // The hook captures this fixture, so it must be removed before the fixture is gone.
        FDialog.reset();
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    void Aabn()
    {
        // On a second call the new dialog is created before reset deletes the old one, and is
        // initialised after that. Its values then come from what was stored, not from the old
        // dialog's objects.
        FDialog.reset(TfrmQ27Dialog::Create<TfrmMomsOpgoerelse>(nullptr));
        FDialog->Initialiser();
        FDialog->show();
        // The tests depend on focus moving between cells and buttons, and on shortcuts, which need
        // an active window. The events are processed so that the dialog is laid out before the
        // first key.
        QApplication::setActiveWindow(FDialog.get());
        QApplication::processEvents();
    }

    // "Vis &alle momslinier" by its key.
    void VisAlle()
    {
        // An arrow key on a focused radio button moves the choice to the next one in its group, so
        // the key only works after setFocus and while rbVisUdfyldte comes just before rbVisAlle.
        FDialog->rbVisUdfyldte->setFocus();
        QTest::keyClick(FDialog->rbVisUdfyldte, Qt::Key_Right);
        QApplication::processEvents();
    }

    TfmMomsOpgoerelse *Frame() const { return FDialog->fmMomsOpgoerelse1; }
    TQ27Grid *Grid() const { return Frame()->grMomsOpgoerelse; }

    // The column of this year's first quarter.
    int AarsKolonne() const
    {
        // Columns count from 1 and Angivelse from 0, hence k - 1. The date is found by its month
        // and day, 101 being 1 January. A new return put in as the first column shifts the others,
        // so the column must be looked up again after that. The result is -1 when no return starts
        // on that date.
        for (int k = 1; k <= Frame()->AntalKolonner(); ++k)
            if (Frame()->Angivelse(k - 1)->fradato()->AsInteger() == DemoDato(0, 101))
                return k;
        return -1;
    }

    // The result is an index into the grid's object list, without the fixed rows: a caller that
    // addresses a cell adds FixedRows() first. Rows that are not VAT lines are found with line
    // number 0 and a property name, such as "senr".
    int Raekke(int Linienr, const char *PropName = "") const
    {
        return MomsOpgoerelseTastning::Raekke(Frame(), Linienr, PropName);
    }

    double Beloeb(int Kolonne, int Linienr) const
    {
        // The value is asked of the frame and not read from the cell's text, so amounts are
        // compared as numbers whatever their format. The row must exist, as its index goes
        // straight into the object list.
        const auto *r = static_cast<TMomsOpgoerelseParameter *>(Grid()->GetObjectList()->Objects(Raekke(Linienr)));
        return Frame()->Vaerdi(r, Frame()->Angivelse(Kolonne - 1)).toDouble();
    }

    int GridKolonne(int Kolonne) const { return MomsOpgoerelseTastning::GridKolonne(Frame(), Kolonne); }
    void Skriv(int Kolonne, int Raekke, const QString &Tekst)
    {
        MomsOpgoerelseTastning::Skriv(Frame(), Kolonne, Raekke, Tekst);
    }
    void ForladRaekke() { MomsOpgoerelseTastning::ForladRaekke(Frame()); }

    static QString Tal(double Beloeb)
    {
        // Gives the amount as a user would type it: 1234.5 becomes "1.234,50" in Danish form and
        // "1234,50" once the thousands separators are removed.
        return QLocale(QLocale::Danish).toString(Beloeb, 'f', 2).remove(QLatin1Char('.'));
    }

    // The amount of a VAT line of a stored return, as the server keeps it.
    qint64 GemtOere(const QString &Id, int Linienr) const
    {
        // json_each makes a row of each VAT line in the return, and the line number picks one of
        // them. The amount is rounded to whole øre, 150.10 giving 15010, so that the comparison is
        // between integers. Count serves here to fetch that one number, not to count rows. The id
        // is bound as text, hence the CAST.
        const std::string sql = "SELECT CAST(ROUND(json_extract(l.value, '$.momsbelob') * 100) AS INTEGER) FROM "
                                "moms_tilsvar t, json_each(t.vaerdi, '$.momslinier') l WHERE t.id = CAST(?1 AS "
                                "INTEGER) AND json_extract(l.value, '$.linienr') = "
            + std::to_string(Linienr);
        return Count(sql, Id);
    }

    std::unique_ptr<TfrmMomsOpgoerelse> FDialog;
    QStringList FBeskeder;
    // Read by the message box hook at each question, so a test can change the answer between two
    // attempts at the same save.
    bool FAnnuller = false;
};

// The raise is added to whatever amounts the demo data holds, so the test does not depend on them.
// The result is checked in the dialog's objects, in the database and in a second dialog, which
// together tell a recalculation from a save.
TEST_F(MomsOpgoerelseTest, ARaisedSalesLineRaisesThePayableLineIsSavedOnLeavingAndShowsAgain)
{
    Aabn();
    VisAlle();
    ASSERT_TRUE(FDialog->rbVisAlle->isChecked());
    const int k = AarsKolonne();
    ASSERT_GE(k, 1);
    const QString id = Frame()->Angivelse(k - 1)->ObjectID();
    const double salg = Beloeb(k, kSalg);
    const double tilsvar = Beloeb(k, kTilsvar);

    // With sales of 1000 and a payable line of 200, for example, the lines become 1150 and 350,
    // stored as 115000 and 35000 øre.
    Skriv(k, Raekke(kSalg), Tal(salg + 150));
    ForladRaekke();
    EXPECT_DOUBLE_EQ(Beloeb(k, kTilsvar), tilsvar + 150);
    EXPECT_FALSE(Frame()->Aendret());
    EXPECT_EQ(GemtOere(id, kSalg), qRound64((salg + 150) * 100));
    EXPECT_EQ(GemtOere(id, kTilsvar), qRound64((tilsvar + 150) * 100));
    QTest::mouseClick(FDialog->btnLuk, Qt::LeftButton);
    EXPECT_EQ(FDialog->result(), Q27ModalResult::mrOk);

    Aabn();
    VisAlle();
    EXPECT_DOUBLE_EQ(Beloeb(AarsKolonne(), kSalg), salg + 150);
    EXPECT_DOUBLE_EQ(Beloeb(AarsKolonne(), kTilsvar), tilsvar + 150);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('|')).toStdString();
}

// Moved to the last return, further right than the dialog is wide, the captions stay in their column at the
// left edge, and the amounts read in the program's number form.
TEST_F(MomsOpgoerelseTest, TheCaptionsStayInViewWhenTheReturnsAreScrolledRight)
{
    Aabn();
    VisAlle();
    TQ27Grid *grid = Grid();
    const int tilsvar = grid->FixedRows() + Raekke(kTilsvar);
    const int sidste = grid->ColCount() - 1;
    // The last column must start out of view, otherwise the keys below would scroll nothing and
    // the test would prove nothing.
    ASSERT_TRUE(grid->CellRect(sidste, tilsvar).isEmpty()) << "every return in view";
    grid->setFocus();
    // Each key goes to the widget that has the focus at that moment, which need not be the grid
    // itself once a cell is current.
    for (int k = 0; k < sidste; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_TRUE(VentPaa([&] { return grid->Col() == sidste && !grid->CellRect(sidste, tilsvar).isEmpty(); }))
        << grid->Col();
    const QRect tekst = grid->CellRect(0, tilsvar);
    EXPECT_FALSE(tekst.isEmpty());
    EXPECT_EQ(tekst.left(), 0);
    EXPECT_LT(tekst.right(), grid->CellRect(sidste, tilsvar).left());
    EXPECT_EQ(grid->Cells(0, tilsvar).toStdString(), "Momstilsvar");
    // Groups of three digits with dots, then a comma and two decimals: "-12.345,00" matches,
    // "12345,00" and "12,345.00" do not.
    const QRegularExpression dansk(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    for (int c = 1; c <= sidste; ++c)
        EXPECT_TRUE(dansk.match(grid->Cells(c, tilsvar)).hasMatch()) << grid->Cells(c, tilsvar).toStdString();
}

// The amount, the changed flag and the stored line are each checked, since a rejected text could
// leave the old amount in view and still mark the return as changed.
TEST_F(MomsOpgoerelseTest, LettersInAnAmountChangeNothing)
{
    Aabn();
    VisAlle();
    const int k = AarsKolonne();
    const QString id = Frame()->Angivelse(k - 1)->ObjectID();
    const double salg = Beloeb(k, kSalg);
    Skriv(k, Raekke(kSalg), QStringLiteral("abc"));
    ForladRaekke();
    EXPECT_DOUBLE_EQ(Beloeb(k, kSalg), salg);
    EXPECT_FALSE(Frame()->Aendret());
    EXPECT_EQ(GemtOere(id, kSalg), qRound64(salg * 100));
}

// Moving the focus to another column is what triggers the save here. The same move is made three
// times: with nothing typed, with the server's warning cancelled and with it confirmed. Only the
// last may let go of the new column, which stands first and so has number 1.
TEST_F(MomsOpgoerelseTest, ANewReturnCannotBeLeftEmptyAndACancelledWarningKeepsItsValuesAndColumn)
{
    Aabn();
    const int antal = Frame()->AntalKolonner();
    ASSERT_TRUE(FDialog->mniNy->isEnabled());
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Frame()->AntalKolonner(), antal + 1);
    ASSERT_TRUE(FDialog->NyVenter());
    EXPECT_EQ(Frame()->AktuelKolonne(), 1);
    // Nothing typed: the column stays.
    Grid()->FocusCell(GridKolonne(2), Grid()->Row(), true);
    EXPECT_EQ(Frame()->AktuelKolonne(), 1);

    // The same SE number and quarter as a stored return: the server asks whether it is a correction.
    const TMomsTilsvarStateCO *gemt = Frame()->Angivelse(AarsKolonne() - 1);
    const int senr = gemt->senr();
    // Each row is left before the next is typed, so that the value reaches the return. SE number
    // and period must equal those of the stored return, as that match brings up the server's
    // question.
    Skriv(1, Raekke(0, "senr"), QString::number(senr));
    ForladRaekke();
    Skriv(1, Raekke(0, "fradato"), Tastet(DemoDato(0, 101)));
    ForladRaekke();
    Skriv(1, Raekke(0, "tildato"), Tastet(DemoDato(0, 331)));
    ForladRaekke();
    TMomsTilsvarStateCO *ny = Frame()->Angivelse(0);
    {
        // These two values are set on the object itself instead of being typed. The session on the
        // frame's esMain ends with the block, before the save is tried.
        const TKOVSessionScope session(Frame()->esMain);
        ny->Setmomsprincip(2);
        ny->Setomfang(2);
    }
    EXPECT_EQ(ny->senr(), senr);
    EXPECT_EQ(ny->fradato()->AsInteger(), DemoDato(0, 101));
    const qint64 foer = Count("SELECT count(*) FROM moms_tilsvar");

    FAnnuller = true;
    Grid()->FocusCell(GridKolonne(2), Grid()->Row(), true);
    QApplication::processEvents();
    EXPECT_EQ(Frame()->AktuelKolonne(), 1);
    ASSERT_FALSE(FBeskeder.isEmpty());
    EXPECT_TRUE(FBeskeder.last().contains(QStringLiteral("rettelse"))) << FBeskeder.last().toStdString();
    EXPECT_EQ(ny->senr(), senr);
    EXPECT_EQ(ny->tildato()->AsInteger(), DemoDato(0, 331));
    EXPECT_TRUE(Frame()->Aendret());
    // A warning the user declined is an answer and not an error, so the panel stays without it
    // although nothing was saved.
    EXPECT_FALSE(FDialog->fmErrorPanel1->HarFejlkode(TfrmMomsOpgoerelse::AdvarselAfvist));
    EXPECT_EQ(Count("SELECT count(*) FROM moms_tilsvar"), foer);

    // Confirmed, it is stored as the next correction.
    FAnnuller = false;
    Grid()->FocusCell(GridKolonne(2), Grid()->Row(), true);
    QApplication::processEvents();
    EXPECT_EQ(Count("SELECT count(*) FROM moms_tilsvar"), foer + 1);
    EXPECT_FALSE(FDialog->NyVenter());
}

// A pending return exists only in the dialog: deleting it asks nothing and leaves the table alone.
// A stored return takes the question and a row from the table.
TEST_F(MomsOpgoerelseTest, DeletingAsksForASavedReturnAndDropsAPendingNewOneWithoutTheServer)
{
    Aabn();
    const int antal = Frame()->AntalKolonner();
    const qint64 gemte = Count("SELECT count(*) FROM moms_tilsvar");
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(FDialog->NyVenter());
    // A disabled action ignores its shortcut, so the states are refreshed by hand before the key
    // is sent, here and after each change of column.
    FDialog->UpdateControlStates();
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Frame()->AntalKolonner(), antal);
    EXPECT_TRUE(FBeskeder.isEmpty());

    // The last column goes after the question; the one to its left becomes current.
    Grid()->setFocus();
    Grid()->FocusCell(GridKolonne(antal), Grid()->FixedRows(), true);
    FDialog->UpdateControlStates();
    // The id is read before the deletion, as the return's object is not to be relied on
    // afterwards. It shows below that the right row went, where the count alone shows that one
    // did.
    const QString id = Frame()->Angivelse(antal - 1)->ObjectID();
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().contains(QStringLiteral("Vil du slette"))) << FBeskeder.first().toStdString();
    EXPECT_EQ(Frame()->AntalKolonner(), antal - 1);
    EXPECT_EQ(Frame()->AktuelKolonne(), antal - 1);
    EXPECT_EQ(Count("SELECT count(*) FROM moms_tilsvar"), gemte - 1);
    EXPECT_EQ(Count("SELECT count(*) FROM moms_tilsvar WHERE id = CAST(?1 AS INTEGER)", id), 0);
}

// Locking alone and locking with transfer are tried on two neighbouring quarters, because the
// first is locked by then and its lock action disabled.
TEST_F(MomsOpgoerelseTest, LockGreysTheColumnAndLockAndTransferShowsTheReceipt)
{
    Aabn();
    int k = AarsKolonne();
    Grid()->setFocus();
    Grid()->FocusCell(GridKolonne(k), Grid()->FixedRows() + Raekke(kSalg), true);
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniLaas->isEnabled());
    QTest::keyClick(Grid(), Qt::Key_L, Qt::ControlModifier);
    QApplication::processEvents();
    const TMomsTilsvarStateCO *laast = Frame()->Angivelse(k - 1);
    EXPECT_EQ(laast->tilstand(), QLatin1Char('L'));
    // The lock must hold at two levels: the grid column refuses editing, and the frame refuses it
    // for the single amount.
    EXPECT_FALSE(Grid()->GetColumnByGridCol(GridKolonne(k))->Editable);
    const auto *salg = static_cast<TMomsOpgoerelseParameter *>(Grid()->GetObjectList()->Objects(Raekke(kSalg)));
    EXPECT_FALSE(Frame()->MaaRedigeres(salg, Frame()->Angivelse(k - 1)));
    FDialog->UpdateControlStates();
    EXPECT_FALSE(FDialog->mniLaas->isEnabled());

    // The next quarter, locked and transferred in its steps: the question is asked, the receipt follows.
    ++k;
    const QString id = Frame()->Angivelse(k - 1)->ObjectID();
    Grid()->FocusCell(GridKolonne(k), Grid()->Row(), true);
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniLaasOverfoerSkat->isEnabled());
    FBeskeder.clear();
    FDialog->mniLaasOverfoerSkat->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().contains(QStringLiteral("overføres til SKAT")));
    EXPECT_EQ(Frame()->Angivelse(k - 1)->statusTS(), 9);
    EXPECT_EQ(Frame()->Angivelse(k - 1)->tilstand(), QLatin1Char('L'));
    EXPECT_FALSE(FDialog->fmErrorPanel1->HarLinier());

    QString kvittering;
    QString senr;
    // The handler is set up before the action is triggered, since the receipt has to be read and
    // closed while it is open. Its texts are copied out for the checks that follow.
    VedDialog<TfrmMomsKvittering>(FDialog.get(), [&](TfrmMomsKvittering *Dialog) {
        kvittering = Dialog->memKvittering->toPlainText();
        senr = Dialog->edSenr->text();
        Dialog->done(Q27ModalResult::mrOk);
    });
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniVisKvittering->isEnabled());
    FDialog->mniVisKvittering->trigger();
    EXPECT_TRUE(kvittering.contains(QStringLiteral("er modtaget af SKAT"))) << kvittering.toStdString();
    // The receipt shows the SE number with dots between its groups, which are removed before it is
    // compared with the plain number.
    EXPECT_EQ(senr.remove(QLatin1Char('.')), QString::number(Frame()->Angivelse(k - 1)->senr()));
    EXPECT_EQ(Count("SELECT count(*) FROM moms_kvittering WHERE tilsvar_id = CAST(?1 AS INTEGER)", id), 1);
}

// An adviser's test of the transfer shows the server's report on the current return in "Testresultat" and
// sends nothing to SKAT.
TEST_F(MomsOpgoerelseTest, TheTestOfTheTransferShowsTheServersReportInANote)
{
    // The user type is set before the dialog opens, so that the dialog is built and its actions
    // enabled for an adviser.
    FSystem->SetaktuelBrugertype(10);
    Aabn();
    const int k = AarsKolonne();
    Grid()->setFocus();
    Grid()->FocusCell(GridKolonne(k), Grid()->FixedRows() + Raekke(kSalg), true);
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniTestOverfoer->isEnabled());
    const int status = Frame()->Angivelse(k - 1)->statusTS();
    QString titel;
    QString rapport;
    VedDialog<TfmNote>(FDialog.get(), [&](TfmNote *Note) {
        titel = Note->windowTitle();
        rapport = Note->reText->toPlainText();
        Note->accept();
    });
    FDialog->mniTestOverfoer->trigger();
    // The note need not have been shown when trigger returns, so the test waits for its title
    // before it reads the report.
    ASSERT_TRUE(VentPaa([&] { return titel == QStringLiteral("Testresultat"); }));
    EXPECT_TRUE(rapport.startsWith(
        QStringLiteral("Test af overførsel til SKAT: SE-nr. %1,").arg(Frame()->Angivelse(k - 1)->senr())))
        << rapport.toStdString();
    EXPECT_TRUE(FBeskeder.isEmpty());
    EXPECT_FALSE(FDialog->fmErrorPanel1->HarLinier());
    EXPECT_EQ(Frame()->Angivelse(k - 1)->statusTS(), status);
}

// Ctrl+U shows the current return's VAT printout as a PDF; a run whose server stays away shows 1002.
TEST_F(MomsOpgoerelseTest, VisUdskriftShowsTheReturnsPrintoutAsAPdf)
{
    const TFilFanger fanger;
    Aabn();
    Grid()->setFocus();
    Grid()->FocusCell(GridKolonne(AarsKolonne()), Grid()->FixedRows() + Raekke(kSalg), true);
    FDialog->UpdateControlStates();
    ASSERT_TRUE(FDialog->mniVisUdskrift->isEnabled());
    QTest::keyClick(Grid(), Qt::Key_U, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(fanger.Indhold().startsWith("%PDF"));
    EXPECT_EQ(FServer->Log().count(QStringLiteral("udskrivMomsUdskrift")), 1);
    EXPECT_FALSE(FDialog->fmErrorPanel1->HarLinier());

    // The port is kept so that the server can be started again on it, where the session that is
    // logged on expects it.
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    // Returning false makes the program give up on the connection at once, which brings the error
    // to the panel. The empty handler afterwards removes the test's own.
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    FDialog->mniVisUdskrift->trigger();
    FSystem->SetReconnectHandler({});
    EXPECT_TRUE(FDialog->fmErrorPanel1->HarFejlkode(1002));
    // Still the one file from the first run: the failed run opened nothing.
    EXPECT_EQ(fanger.Filer.size(), 1);
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
}

// The tax authority is set not to answer before the dialog opens. The transfer must then end by
// itself, leave no receipt and not reach status 9, the status the successful transfer ends with.
TEST_F(MomsOpgoerelseTest, ATransferStepAnsweredTwiceEndsWith1003AndTheDialogIsFree)
{
    Execute("UPDATE moms_skat_modtagelse SET svarer = 0");
    Aabn();
    const int k = AarsKolonne();
    const QString id = Frame()->Angivelse(k - 1)->ObjectID();
    Grid()->setFocus();
    Grid()->FocusCell(GridKolonne(k), Grid()->FixedRows(), true);
    FDialog->UpdateControlStates();
    FDialog->mniLaasOverfoerSkat->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(FDialog->fmErrorPanel1->HarFejlkode(1003));
    EXPECT_NE(Frame()->Angivelse(k - 1)->statusTS(), 9);
    EXPECT_EQ(Count("SELECT count(*) FROM moms_kvittering WHERE tilsvar_id = CAST(?1 AS INTEGER)", id), 0);
    // Free: the user works on and closes the dialog.
    FDialog->UpdateControlStates();
    // The lock action is enabled again, so the failed transfer left the return unlocked and the
    // dialog ready for another attempt.
    EXPECT_TRUE(FDialog->mniLaas->isEnabled());
    QTest::mouseClick(FDialog->btnLuk, Qt::LeftButton);
    EXPECT_EQ(FDialog->result(), Q27ModalResult::mrOk);
}

} // namespace FMomsOpgoerelseTest
} // namespace StandinTest

#include "FMomsOpgoerelseTest.moc"
