// Account links in the cash book against the stand-in, with the posting grid hosted as the cash-book
// screen hosts it: Østergård (10001) couples electricity and water (3310-00) by 80 % to itself and 20 % to
// private use (7110-00). A line typed on that account opens the coupling dialog "Kontokoblinger" with the
// server's lines and sums; what the user accepts is stored instead of the line, each line once; a
// cancelled dialog stores the line as typed.

#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/kontokoblinger/forms/FRegKontoKobling.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FRegKontoKoblingTest {

// District number used both for the selected district and for looking up the member in SetUp.
constexpr int kKreds = 4;
// Upper limit in milliseconds for one call of Vent, which looks at its condition about every 10 ms
// and so normally returns long before this.
constexpr int kVentMs = 20000;
// Voucher numbers the demo data do not use.
constexpr int kBilag = 78001;

// Minimal host window: the posting grid takes all spare height and the error panel sits below it.
// Errors reported to the form and errors from the grid end up in the same panel, so a test has one
// place to look.
class TKoblingsVaert : public TfrmQ27
{
public:
    TKoblingsVaert()
    {
        using namespace Q27Layout;
        Build(this, Column({Q27_CONTROL(fmPosteringsGrid).Stretch(1), Q27_CONTROL(fmErrorPanel)}));
        // Has to follow Build, which fills in both pointers; before it they are null.
        fmPosteringsGrid->SetFejlpanel(fmErrorPanel);
        resize(1100, 600);
    }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override
    {
        return VisFejlIPanel(fmErrorPanel, Error, Control);
    }

    TfmPosteringsGrid *fmPosteringsGrid = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
};

// What the dialog showed when it opened.
struct TVist
{
    // Stays false when the dialog never opens, which is how the tests for refused or unlinked
    // lines tell that nothing was shown. The other fields then keep their defaults too.
    bool Aabnet = false;
    QStringList Konti;
    QList<double> Beloeb;
    QList<double> Moms;
    double SumBeloeb = 0;
    double SumMoms = 0;
    double SumEksklMoms = 0;
    // Counted from the first data row, the grid's fixed rows taken off, so 0 is the first line; -1
    // means that nothing was recorded.
    int Raekke = -1;
    QString Kolonne;
};

// Each test follows one order: VedKoblinger prepares the answer to the dialog, TastLinie types the
// line and commits it, VentPaaGemning lets the saving finish, and Gemte counts what reached the
// table. Preparing the answer after typing would be too late, because the dialog opens during the
// commit.
class KontoKoblingTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterGenerelClasses();
        RegisterHovedmodulClasses();
        RegisterKontoplanClasses();
        RegisterOpsaetningClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
        StandinTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would go on with a set-up that had failed.
        if (HasFatalFailure())
            return;
        // Message boxes are answered here instead of waiting for a user. FSvar is read at each
        // call, so a test can change the answer after SetUp. The hook holds a pointer to the
        // fixture and must therefore be removed in TearDown.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            FStile.append(Request.Flags);
            return FSvar;
        });
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(10);
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, 10001, false));
        ASSERT_TRUE(FSystem->aktueltMedlem());
        FVaert = std::make_unique<TKoblingsVaert>();
        FVaert->show();
        QApplication::setActiveWindow(FVaert.get());
        // The grid gets the focus, and a test begins typing, only after the frame's list has
        // reached status 1. On a timeout the assertion fails here and the test body is not run.
        ASSERT_TRUE(Vent([this] { return Frame()->ListeStatus() == 1; }));
        Grid()->setFocus();
    }

    void TearDown() override
    {
        FVaert.reset();
        FHoldt.reset();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    TfmPosteringsGrid *Frame() const { return FVaert->fmPosteringsGrid; }
    TQ27Grid *Grid() const { return Frame()->grPosteringer; }

    // The grid column of a property, or of the column without one that has the title.
    static int Kolonne(TQ27Grid *Grid, const QString &Navn)
    {
        // The property lookup comes first and the title search runs only if it found nothing. The
        // loop condition also ends the search at the first match. With neither a property nor an
        // unbound column of that name the result is -1.
        int kolonne = -1;
        Grid->FindColumnByProperty(Navn, false, kolonne);
        for (int i = 0; kolonne < 0 && i < Grid->KOVColumns()->Count(); ++i) {
            const TObjectColumn *c = Grid->GetColumnByGridCol(i);
            if (c && c->IsUnbound() && c->ColName == Navn)
                kolonne = i;
        }
        return kolonne;
    }

    // The text colour of the current row's cell in the column as the grid paints it.
    static QColor Tekstfarve(TQ27Grid *Grid, const QString &Navn)
    {
        // CellColors receives these by reference and may change them, so black on white is the
        // answer for a cell to which the grid gives no colours of its own. The column must exist,
        // since its index is used unchecked.
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        const int kolonne = Kolonne(Grid, Navn);
        Grid->CellColors(kolonne, Grid->Row(), Grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return tekst;
    }

    // Types like a user, in the current row. The keys go to whatever widget has the focus, because
    // the cell's editor and not the grid receives them. A missing column ends only this helper:
    // the assertion records the failure, and the caller continues with its next step.
    static void SkrivICelle(TQ27Grid *Grid, const QString &Egenskab, const QString &Tekst)
    {
        const int kolonne = Kolonne(Grid, Egenskab);
        ASSERT_GE(kolonne, 0) << Egenskab.toStdString();
        Grid->GotoCell(kolonne, Grid->Row());
        // Lets pending events run so that the cell's editor can take the focus before it is looked
        // up below.
        QApplication::processEvents();
        // Text already in the cell is selected, so the first key typed replaces it. With an empty
        // Tekst no key would follow, hence the Backspace, which is what makes clearing a cell
        // possible.
        if (auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget()); felt && !felt->text().isEmpty()) {
            QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
            if (Tekst.isEmpty())
                QTest::keyClick(felt, Qt::Key_Backspace);
        }
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        // Tab leaves the cell, ending the entry, so callers can read sums and line values straight
        // afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Types a posting into the grid's empty line, then leaves the row with Enter, which commits it.
    void TastLinie(int Dato, int Bilag, const QString &Konto, const QString &Beloeb, const QString &Moms = {},
        const QString &Reference = {}, const QString &Nr = {})
    {
        // The last row is the empty line for entry; each posting is typed there.
        Grid()->GotoCell(0, Grid()->RowCount() - 1);
        QApplication::processEvents();
        // Turns a yyyymmdd number into the six digits ddmmyy that are typed: 20250115 gives 15, 01
        // and 25, thus "150125". The padding keeps the leading zero of single-digit days and
        // months.
        const QString dato = QStringLiteral("%1%2%3")
                                 .arg(Dato % 100, 2, 10, QLatin1Char('0'))
                                 .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
                                 .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0'));
        SkrivICelle(Grid(), QStringLiteral("posteringsDato"), dato);
        // Nr is typed only together with a Reference; given alone it is ignored.
        if (!Reference.isEmpty()) {
            SkrivICelle(Grid(), QStringLiteral("idfelt1"), Reference);
            SkrivICelle(Grid(), QStringLiteral("idfelt2"), Nr);
        }
        SkrivICelle(Grid(), QStringLiteral("bilagPostering"), QString::number(Bilag));
        SkrivICelle(Grid(), QStringLiteral("kontonummer"), Konto);
        SkrivICelle(Grid(), QStringLiteral("belob"), Beloeb);
        // Without a VAT code the cell is not visited at all, so the line keeps whatever the grid
        // gave it.
        if (!Moms.isEmpty())
            SkrivICelle(Grid(), QStringLiteral("kodeMoms"), Moms);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // Notes what the coupling dialog shows when it opens, then runs Handling on it.
    void VedKoblinger(TVist &Vist, std::function<void(TfrmFRegKontoKobling *)> Handling)
    {
        // Vist is held by reference and must outlive the dialog, whereas Handling is copied. Tests
        // keep both Vist and their result variables as locals in the scope that also calls
        // TastLinie.
        VedDialog<TfrmFRegKontoKobling>(FVaert.get(), [&Vist, Handling](TfrmFRegKontoKobling *D) {
            Vist.Aabnet = true;
            TKOVObjectList *linier = D->Linier();
            for (int i = 0; i < linier->Count(); ++i) {
                auto *linie = static_cast<TEksternposteringStateCO *>(linier->Objects(i));
                Vist.Konti.append(linie->kontonummer()->AsString());
                Vist.Beloeb.append(linie->belob());
                Vist.Moms.append(linie->tmpMoms());
            }
            Vist.SumBeloeb = D->edSumBeloeb->GetKOVValue();
            Vist.SumMoms = D->edMoms->GetKOVValue();
            Vist.SumEksklMoms = D->edEkslMoms->GetKOVValue();
            // Row counts the fixed rows as well; taking them off makes the result comparable with
            // an index into Linier.
            Vist.Raekke = D->grPosteringer->Row() - D->grPosteringer->FixedRows();
            Vist.Kolonne = D->grPosteringer->GetCurrentColumn()->PropertyName;
            // Comes last because Handling usually closes the dialog, and may change its lines
            // first; the values above must be those from the opening.
            Handling(D);
        });
    }

    // Moves the newest posting of the grid, a stored one, to the linked account and accepts the dialog
    // after Foer; the posting, held for the test, or null when the dialog never opened.
    TEksternposteringStateCO *FlytSidsteTilKobletKonto(const std::function<void()> &Foer)
    {
        // The last stored posting: the grid may keep an empty new line below it.
        int sidste = Grid()->GetObjectList()->Count() - 1;
        // Walks back past lines that have only a temporary id. It stops at index 0 without testing
        // that line, which is why the count in the table below must confirm that the chosen
        // posting really is stored.
        while (sidste > 0 && TKOVCorbaObject::IsNewID(Grid()->GetObjectList()->Objects(sidste)))
            --sidste;
        auto *postering = static_cast<TEksternposteringStateCO *>(Grid()->GetObjectList()->Objects(sidste));
        // An own reference keeps the object alive even if the grid drops the posting when its
        // coupled lines replace it. FHoldt gives the reference back in TearDown.
        postering->IncRefCount();
        FHoldt.reset(postering);
        // Id and voucher number are noted before the move, since the tests use them to search the
        // table after the posting may be gone.
        FId = postering->ObjectID();
        FFlyttetBilag = postering->bilagPostering();
        if (Count("SELECT count(*) FROM eksternpostering WHERE id = ?1", FId) != 1)
            return nullptr;
        TVist vist;
        // Foer runs while the dialog is open and just before it is accepted, so a test can change
        // the table between the commit and the saving. An empty function is allowed and skipped.
        VedKoblinger(vist, [Foer](TfrmFRegKontoKobling *D) {
            if (Foer)
                Foer();
            D->btnOverfoer->click();
        });
        // A list index becomes a grid row by adding the fixed rows: with one fixed row, index 4 is
        // row 5.
        Grid()->GotoCell(0, sidste + Grid()->FixedRows());
        QApplication::processEvents();
        SkrivICelle(Grid(), QStringLiteral("kontonummer"), QStringLiteral("3310"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The coupled postings are derived once the commit's own events have run.
        if (!Vent([&vist] { return vist.Aabnet; }) || !Frame()->VentPaaGemning())
            return nullptr;
        return postering;
    }

    // Hvor is put into the statement as SQL, and its default "1" is true for every row. Accounts
    // are stored as one number and amounts in øre: 3310-00 is 331000, and -800 kr. is -80000. Each
    // test uses its own voucher number, so the count is not disturbed by lines from the others.
    qint64 Gemte(int Bilag, const std::string &Hvor = "1") const
    {
        return Count("SELECT count(*) FROM eksternpostering WHERE bilag = ?1 AND " + Hvor, QString::number(Bilag));
    }

    // Checks the condition before waiting, so one that already holds costs no time. qWait keeps
    // the event loop running; a plain sleep would hold up the very events that many conditions
    // wait for.
    static bool Vent(const std::function<bool()> &Ready)
    {
        QElapsedTimer tid;
        tid.start();
        while (!Ready()) {
            if (tid.elapsed() > kVentMs)
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    // Gives back one reference through the class's own Free, the counterpart of IncRefCount. A
    // plain delete would destroy the object while the grid's list may still refer to it.
    struct TFrigiv
    {
        void operator()(TKOVForretningsKlasse *Obj) const { TKOVForretningsKlasse::Free(Obj); }
    };
    std::unique_ptr<TKOVForretningsKlasse, TFrigiv> FHoldt;
    QString FId;
    int FFlyttetBilag = 0;
    std::unique_ptr<TKoblingsVaert> FVaert;
    QStringList FBeskeder;
    QList<int> FStile;
    // The answer the message hook gives unless a test sets another.
    int FSvar = KOVMessageBox::IDOK;
};

TEST_F(KontoKoblingTest, ALineOnALinkedAccountShowsTheServersLinesAndOverfoerStoresEachOnce)
{
    TVist vist;
    VedKoblinger(vist, [](TfrmFRegKontoKobling *D) { D->btnOverfoer->click(); });
    TastLinie(DemoDato(0, 115), kBilag, QStringLiteral("3310"), QStringLiteral("-1000"), QStringLiteral("1"));
    ASSERT_TRUE(vist.Aabnet);
    ASSERT_EQ(vist.Konti.size(), 2);
    // The typed -1000 divided by the link: 80 % is -800 on the posting's own account and 20 % is
    // -200 on private use.
    EXPECT_EQ(vist.Beloeb, (QList<double>{-800, -200}));
    // The line on the posting's own account keeps its VAT: 25 % included in 800 kr.
    EXPECT_EQ(vist.Moms, (QList<double>{-160, 0}));
    EXPECT_EQ(vist.SumBeloeb, -1000);
    EXPECT_EQ(vist.SumMoms, -160);
    // The amount less its VAT: -1000 - (-160) = -840.
    EXPECT_EQ(vist.SumEksklMoms, -840);
    // Two lines: the second is current, in the amount column.
    EXPECT_EQ(vist.Raekke, 1);
    EXPECT_EQ(vist.Kolonne, QStringLiteral("belob"));

    // Saving continues after Enter has been handled, so counting the rows without this wait could
    // come too early.
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag), 2);
    // The subtype 'KB' tells a coupled line from one stored as typed, whose subtype is empty.
    EXPECT_EQ(Gemte(kBilag, "konto = 331000 AND belob_oere = -80000 AND posteringsundertype = 'KB'"), 1);
    EXPECT_EQ(Gemte(kBilag, "konto = 711000 AND belob_oere = -20000 AND posteringsundertype = 'KB'"), 1);
    // The lines took the typed line's place in the grid; none is in error and the screen may be left.
    int koblede = 0;
    for (int i = 0; i < Grid()->GetObjectList()->Count(); ++i) {
        auto *p = static_cast<TEksternposteringStateCO *>(Grid()->GetObjectList()->Objects(i));
        if (p->bilagPostering() == kBilag) {
            ++koblede;
            EXPECT_EQ(p->posteringsundertype(), QStringLiteral("KB"));
            EXPECT_EQ(p->Error(), nullptr);
        }
    }
    EXPECT_EQ(koblede, 2);
    EXPECT_TRUE(Frame()->KanForlade());
    // Counted again after KanForlade, to show that asking to leave the screen does not store the
    // lines a second time.
    EXPECT_EQ(Gemte(kBilag), 2);
}

TEST_F(KontoKoblingTest, ClosingTheDialogStoresTheLineAsTyped)
{
    TVist vist;
    VedKoblinger(vist, [](TfrmFRegKontoKobling *D) { D->btnLuk->click(); });
    TastLinie(DemoDato(0, 116), kBilag + 1, QStringLiteral("3310"), QStringLiteral("-500"));
    ASSERT_TRUE(vist.Aabnet);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    // The total shows that no coupled line was stored beside the typed one; the next check shows
    // that the one row has the typed account and the full amount.
    EXPECT_EQ(Gemte(kBilag + 1), 1);
    EXPECT_EQ(Gemte(kBilag + 1, "konto = 331000 AND belob_oere = -50000 AND posteringsundertype = ''"), 1);
}

TEST_F(KontoKoblingTest, TheDialogOpensWithDateAndAccountInViewAndEscOrLukFromACellClosesIt)
{
    struct TCase
    {
        const char *Navn;
        Qt::Key Tast;
        Qt::KeyboardModifiers Modifiers;
    };
    // Both rounds run in the same fixture, so each takes its own voucher number: 78041 for Esc and
    // 78042 for Alt+U.
    int bilag = kBilag + 40;
    for (const TCase c : {TCase{"Esc", Qt::Key_Escape, Qt::NoModifier}, TCase{"Alt+U", Qt::Key_U, Qt::AltModifier}}) {
        TVist vist;
        bool iSyne = false;
        bool lukket = false;
        VedKoblinger(vist, [&](TfrmFRegKontoKobling *D) {
            // Gives the dialog a moment to lay out and scroll its grid before the columns are
            // measured.
            QTest::qWait(50);
            TQ27Grid *grid = D->grPosteringer;
            // The amount is current and whole in view, with as many of the columns left of it as fit.
            const int belob = Kolonne(grid, QStringLiteral("belob"));
            // Width from the first scrolled column up to and including the amount, each column
            // with its grid line.
            int bredde = 0;
            for (int i = grid->LeftCol(); i <= belob; ++i)
                bredde += grid->ColWidths(i) + grid->GridLineWidth();
            // Width of the nearest column scrolled out on the left, or 0 when none is.
            const int foer = grid->LeftCol() > grid->FixedCols()
                ? grid->ColWidths(grid->LeftCol() - 1) + grid->GridLineWidth()
                : 0;
            // True when the amount fits and one more column on the left would not. In a view of
            // 600, a width of 560 with a hidden column of 80 passes, as 640 is too much; a width
            // of 500 fails, as 580 would have fitted.
            iSyne = bredde <= grid->viewport()->width()
                && (grid->LeftCol() == grid->FixedCols() || bredde + foer > grid->viewport()->width());
            QTest::keyClick(QApplication::focusWidget(), c.Tast, c.Modifiers);
            // A mnemonic clicks its button as the mouse would, a moment later.
            lukket = QTest::qWaitFor([D] { return !D->isVisible(); }, 1000);
            // Closes a dialog that ignored the key, so the test can continue and report the
            // failure; lukket stays false.
            if (!lukket)
                D->btnLuk->click();
        });
        // Typing depends on the focus widget of the active window, and the previous round's dialog
        // had taken over that role.
        QApplication::setActiveWindow(FVaert.get());
        TastLinie(DemoDato(0, 117), bilag++, QStringLiteral("3310"), QStringLiteral("-300"));
        ASSERT_TRUE(vist.Aabnet) << c.Navn;
        EXPECT_EQ(vist.Kolonne, QStringLiteral("belob")) << c.Navn;
        EXPECT_TRUE(iSyne) << c.Navn;
        EXPECT_TRUE(lukket) << c.Navn;
        // The first round's line must be saved before the second round types into the empty line.
        ASSERT_TRUE(Frame()->VentPaaGemning());
    }
}

TEST_F(KontoKoblingTest, AnAmountChangedInTheDialogGetsItsVatFromTheServerAndTheSumsFollow)
{
    TVist vist;
    double sumBeloeb = 0;
    double sumMoms = 0;
    double sumEksklMoms = 0;
    VedKoblinger(vist, [&](TfrmFRegKontoKobling *D) {
        // The dialog opens on the second line, so the test moves to the first, the one that
        // carries VAT.
        D->grPosteringer->GotoCell(-1, D->grPosteringer->FixedRows());
        QApplication::processEvents();
        SkrivICelle(D->grPosteringer, QStringLiteral("belob"), QStringLiteral("-700"));
        // Read before the dialog is accepted, while its fields can still be seen by the test.
        sumBeloeb = D->edSumBeloeb->GetKOVValue();
        sumMoms = D->edMoms->GetKOVValue();
        sumEksklMoms = D->edEkslMoms->GetKOVValue();
        D->btnOverfoer->click();
    });
    TastLinie(DemoDato(0, 117), kBilag + 2, QStringLiteral("3310"), QStringLiteral("-1000"), QStringLiteral("1"));
    ASSERT_TRUE(vist.Aabnet);
    // Only the edited line changes: -700 and the untouched -200 make -900. The VAT is 25/125 of
    // -700, thus -140, and -900 - (-140) = -760. The sum no longer equals the typed -1000, and the
    // lines are stored all the same.
    EXPECT_EQ(sumBeloeb, -900);
    EXPECT_EQ(sumMoms, -140);
    EXPECT_EQ(sumEksklMoms, -760);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag + 2), 2);
    EXPECT_EQ(Gemte(kBilag + 2, "konto = 331000 AND belob_oere = -70000"), 1);
    EXPECT_EQ(Gemte(kBilag + 2, "konto = 711000 AND belob_oere = -20000"), 1);
}

TEST_F(KontoKoblingTest, AUserTheDialogDoesNotAdmitHasTheLineStoredAsTyped)
{
    // The dialog refuses him as its access check does.
    auto skaermens = RegistrerTjeneste<TKontoKoblingDialog>(
        [](TKontoKoblingController &, QWidget *, bool) -> std::unique_ptr<IKontoKoblingDialog> {
            throw EIngenAdgang(QStringLiteral("Du har ikke adgang til dette billede"));
        });
    // Registering returned the previous dialog service, and the guard puts it back even when an
    // assertion leaves the test early. Otherwise later tests in the same run would meet the
    // refusing one.
    const auto tilbage = qScopeGuard([&skaermens] { RegistrerTjeneste<TKontoKoblingDialog>(std::move(skaermens)); });
    TVist vist;
    // Prepared although no dialog is expected: should one open, it is answered and Aabnet reveals
    // it, instead of the test being left waiting.
    VedKoblinger(vist, [](TfrmFRegKontoKobling *D) { D->btnOverfoer->click(); });
    TastLinie(DemoDato(0, 122), kBilag + 7, QStringLiteral("3310"), QStringLiteral("-400"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_FALSE(vist.Aabnet);
    EXPECT_EQ(Gemte(kBilag + 7, "konto = 331000 AND belob_oere = -40000 AND posteringsundertype = ''"), 1);
}

TEST_F(KontoKoblingTest, ALineOnAnAccountWithoutLinkIsStoredAsBefore)
{
    TVist vist;
    VedKoblinger(vist, [](TfrmFRegKontoKobling *D) { D->btnLuk->click(); });
    TastLinie(DemoDato(0, 118), kBilag + 3, QStringLiteral("2010"), QStringLiteral("250"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_FALSE(vist.Aabnet);
    EXPECT_EQ(Gemte(kBilag + 3), 1);
    EXPECT_EQ(Gemte(kBilag + 3, "konto = 201000 AND belob_oere = 25000 AND posteringsundertype = ''"), 1);
}

TEST_F(KontoKoblingTest, TextPaymentTypeAndQuantitiesTypedInTheDialogFollowTheCashBooksRules)
{
    // One step types Tekst into a column, named by property or by title, and then checks the
    // dialog and the line. The steps share one line and build on each other, so their order
    // matters.
    struct TTrin
    {
        const char *Kolonne;
        const char *Tekst;
        std::function<void(TfrmFRegKontoKobling *, TEksternposteringStateCO *)> Kontrol;
    };
    // The colour expected for a text that comes from the chart of accounts and was not typed.
    const QColor graa(128, 128, 128);
    const TTrin trin[] = {
        {"Tekst", "Privat el",
            [](TfrmFRegKontoKobling *, TEksternposteringStateCO *L) {
                EXPECT_EQ(L->tekstPostering(), QStringLiteral("Privat el"));
                EXPECT_FALSE(L->tekstFraKontoplan());
            }},
        {"Tekst", "",
            [&graa](TfrmFRegKontoKobling *D, TEksternposteringStateCO *L) {
                // Clearing the typed text brings back the account's own text from the chart of
                // accounts, shown in grey.
                EXPECT_TRUE(L->tekstFraKontoplan());
                EXPECT_EQ(L->tekstKontoplan(), QStringLiteral("Privat forbrug"));
                EXPECT_EQ(Tekstfarve(D->grPosteringer, QStringLiteral("Tekst")), graa);
            }},
        {"Be", "3",
            [](TfrmFRegKontoKobling *, TEksternposteringStateCO *L) {
                EXPECT_EQ(L->kodeBetalingsart(), 3);
                EXPECT_EQ(L->kodeAjour(), QLatin1Char(' '));
            }},
        {"Be", "x",
            [](TfrmFRegKontoKobling *, TEksternposteringStateCO *L) {
                // The column "Be" serves two fields: a digit sets the payment type and leaves the
                // other code blank, while an x sets that code and empties the payment type left by
                // the step before.
                EXPECT_EQ(L->kodeBetalingsart(), KOVEmptyValue::Integer);
                EXPECT_EQ(L->kodeAjour().toUpper(), QLatin1Char('X'));
            }},
        // A quantity changes the sums only; the VAT stays as the server gave it.
        {"kvantum1Postering", "5",
            [](TfrmFRegKontoKobling *D, TEksternposteringStateCO *) {
                EXPECT_EQ(D->edSumKv1->GetKOVValue(), 5);
                EXPECT_EQ(D->edMoms->GetKOVValue(), -160);
            }},
    };
    TVist vist;
    VedKoblinger(vist, [&](TfrmFRegKontoKobling *D) {
        // Index 1 is the line on 7110-00, which is current when the dialog opens. SkrivICelle
        // stays in the current row, so each step reaches this line. The pointer is borrowed from
        // the dialog's list and used only while the dialog is open.
        auto *linie = static_cast<TEksternposteringStateCO *>(D->Linier()->Objects(1));
        for (const TTrin &t : trin) {
            const QString kolonne = QString::fromLatin1(t.Kolonne);
            SkrivICelle(D->grPosteringer, kolonne, QString::fromUtf8(t.Tekst));
            t.Kontrol(D, linie);
        }
        D->btnLuk->click();
    });
    TastLinie(DemoDato(0, 121), kBilag + 6, QStringLiteral("3310"), QStringLiteral("-1000"), QStringLiteral("1"));
    ASSERT_TRUE(vist.Aabnet);
}

TEST_F(KontoKoblingTest, RedigerKoblingOpensTheLinkEditorOnTheLinkOnShowAndKeepsTheLines)
{
    QString navn;
    int linier = 0;
    TVist vist;
    VedKoblinger(vist, [&](TfrmFRegKontoKobling *D) {
        EXPECT_TRUE(D->mniRedigerKobling->isEnabled());
        // The answer to the inner dialog is prepared before the menu item opens it, just as for
        // the outer one.
        VedDialog<TfrmKoblingDetail>(D, [&navn](TfrmKoblingDetail *E) {
            // Without a link the name is empty, so the comparison at the end fails instead of the
            // test crashing on a null pointer.
            navn = E->Kobling() ? E->Kobling()->koblingNavn() : QString();
            E->pbAnnuller->click();
        });
        D->mniRedigerKobling->trigger();
        // Counted after the editor was cancelled, to show that the visit left both lines in the
        // dialog.
        linier = D->Linier()->Count();
        D->btnLuk->click();
    });
    TastLinie(DemoDato(0, 123), kBilag + 8, QStringLiteral("3310"), QStringLiteral("-100"));
    ASSERT_TRUE(vist.Aabnet);
    EXPECT_EQ(navn, QStringLiteral("El og vand, privat andel"));
    EXPECT_EQ(linier, 2);
}

TEST_F(KontoKoblingTest, OverfoerKeepsTheDialogOpenWhileTheCurrentLineFailsItsCheck)
{
    bool aaben = false;
    bool fejl = false;
    TVist vist;
    VedKoblinger(vist, [&](TfrmFRegKontoKobling *D) {
        // An empty text clears the date of the current line, which then cannot pass its check.
        SkrivICelle(D->grPosteringer, QStringLiteral("posteringsDato"), QString());
        D->btnOverfoer->click();
        aaben = D->isVisible();
        fejl = D->fmErrorPanel1->HarFejl();
        // The refused transfer leaves the dialog open, so it must be closed here for the typing of
        // the line to finish.
        D->btnLuk->click();
    });
    TastLinie(DemoDato(0, 124), kBilag + 9, QStringLiteral("3310"), QStringLiteral("-100"));
    ASSERT_TRUE(vist.Aabnet);
    EXPECT_TRUE(aaben);
    EXPECT_TRUE(fejl);
    // Closed, the line is stored as typed.
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag + 9, "konto = 331000 AND posteringsundertype = ''"), 1);
}

TEST_F(KontoKoblingTest, ALineDeletedInTheDialogLeavesTheSumsAndIsNotStored)
{
    TVist vist;
    double sumBeloeb = 0;
    VedKoblinger(vist, [&](TfrmFRegKontoKobling *D) {
        // Goes to the first line, 3310-00 with -800; the deletion applies to the current line.
        D->grPosteringer->GotoCell(-1, D->grPosteringer->FixedRows());
        QApplication::processEvents();
        D->mniSlet->trigger();
        sumBeloeb = D->edSumBeloeb->GetKOVValue();
        D->btnOverfoer->click();
    });
    TastLinie(DemoDato(0, 120), kBilag + 5, QStringLiteral("3310"), QStringLiteral("-1000"));
    ASSERT_TRUE(vist.Aabnet);
    // Only the -200 on 7110-00 remains; the deleted share is not moved over to it.
    EXPECT_EQ(sumBeloeb, -200);
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_EQ(Gemte(kBilag + 5), 1);
    EXPECT_EQ(Gemte(kBilag + 5, "konto = 711000 AND belob_oere = -20000"), 1);
}

TEST_F(KontoKoblingTest, AStoredPostingMovedToALinkedAccountIsReplacedByItsCoupledPostings)
{
    TEksternposteringStateCO *postering = FlytSidsteTilKobletKonto({});
    ASSERT_TRUE(postering);
    // The store may give a new line the id the posting had.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1 AND posteringsundertype <> 'KB'", FId), 0);
    // The coupled lines take over the voucher number of the posting they replace, so they are
    // found under the number noted before the move.
    EXPECT_EQ(Gemte(FFlyttetBilag, "posteringsundertype = 'KB'"), 2);
}

TEST_F(KontoKoblingTest, APostingTheServerCannotDeleteStaysWithItsErrorAndItsLinesAreNotStored)
{
    // Someone else deletes it while the dialog is open.
    TEksternposteringStateCO *postering
        = FlytSidsteTilKobletKonto([this] { Execute("DELETE FROM eksternpostering WHERE id = ?1", FId); });
    ASSERT_TRUE(postering);
    // The comparison by pointer is possible because the test holds its own reference to the
    // posting.
    EXPECT_GE(Grid()->GetObjectList()->IndexOf(postering), 0);
    EXPECT_TRUE(postering->Error());
    // The lines may be stored only if the posting they replace can be deleted; here neither of
    // them is.
    EXPECT_EQ(Gemte(FFlyttetBilag, "posteringsundertype = 'KB'"), 0);
}

TEST_F(KontoKoblingTest, TwoLinksOnTheAccountRefuseTheLineWithoutADialog)
{
    // A second link on 3310-00, valid from 1 January, beside the demo's own, so that the choice
    // between them is no longer clear.
    auto *anden = CreateNew<TKontokoblingStateCO>();
    anden->kontonummer()->SetAsInteger(331000);
    anden->gyldigFra()->SetAsInteger(DemoDato(0, 101));
    anden->SetkoblingNavn(QStringLiteral("Anden"));
    const auto *medlem = FSystem->aktueltMedlem();
    FSystem->kontokoblingerFacade()->saveKobling(
        anden, 2, medlem->kontoplanNummer(), medlem->kredsNummer(), false, medlem->systemNummer());
    // The outcome is read before the object is released and asserted only afterwards, so a failing
    // assertion does not leave the reference behind.
    const bool gemt = anden->Error() == nullptr;
    anden->Free();
    ASSERT_TRUE(gemt);

    TVist vist;
    VedKoblinger(vist, [](TfrmFRegKontoKobling *D) { D->btnLuk->click(); });
    TastLinie(DemoDato(0, 119), kBilag + 4, QStringLiteral("3310"), QStringLiteral("-300"));
    ASSERT_TRUE(Frame()->VentPaaGemning());
    EXPECT_FALSE(vist.Aabnet);
    // The refused line is still the current one in the grid and carries the error itself; the
    // panel of the host window shows the same code.
    TEksternposteringStateCO *linie = Frame()->AktuelPostering();
    ASSERT_TRUE(linie);
    ASSERT_TRUE(linie->Error());
    EXPECT_EQ(linie->Error()->Code(), TKontoKoblingController::ErrFlereKoblinger);
    EXPECT_TRUE(FVaert->fmErrorPanel->HarFejlkode(TKontoKoblingController::ErrFlereKoblinger));
    // Unlike a cancelled dialog, which stores the line as typed, a refusal stores nothing.
    EXPECT_EQ(Gemte(kBilag + 4), 0);
}

} // namespace FRegKontoKoblingTest
} // namespace StandinTest
