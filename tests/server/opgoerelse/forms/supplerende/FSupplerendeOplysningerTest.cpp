// The supplementary-information frame and dialog against the stand-in, as the demo consultant works on
// Østergård's (10001, system number 5001) statement: the items of picture "FI" at each level with the
// nearest level's value and the own-value colour; the fixed item of "KK" whose change asks "Ret fast
// oplysning" (OK stores, Ann&uller stores nothing), which takes no key of a figure typed on before it was
// seen; undo and delete; last year's locked task refuses with its error and a checked one asks; a farmer
// cannot change the district's value; and the dialog of the main window's and task selection's items.

#include <optional>
#include <string>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Maskinskriver.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/FOm.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVNumEdit.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplVisning.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningHentGemController.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"
#include "platform/Kalender.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FSupplerendeOplysningerTest {

using supplerendeoplysninger::SupplOplNiveau;

// Reference numbers of the items the tests work with: the first two belong to picture "FI", the
// capacity to "KK". One SQL text further down spells 110100 out, so it has to follow if this
// number changes.
constexpr int kAnsatte = 110100;
constexpr int kRenteaftale = 110120;
constexpr int kLagerkapacitet = 110210;

// Both the periods set and the dates expected are reckoned from this year, so the tests hold no
// fixed year.
int Aar()
{
    return Kalender::IDag().year();
}

// Shared ground of the tests here: it logs in, sets the period, hosts one frame at a time in a
// dialog, and reads results both from the grid (Tekst, Farve) and from the database (Vaerdier), so
// that what is shown and what is stored can be checked apart.
class FSupplerendeOplysningerTest : public KasseModulTest
{
protected:
    // The host dialog is a Qt child of the main window but owned by FVaert. It has to go first: a
    // main window deleted before it would take the child along, and the unique_ptr would then
    // delete it a second time.
    void TearDown() override
    {
        FVaert.reset();
        KasseModulTest::TearDown();
    }

    // The assertions in here leave only this helper, not the test. That is why callers follow it
    // with ASSERT_FALSE(HasFatalFailure()) before they use the system object.
    void LogIndSom(const QString &Bruger, const QString &Kode)
    {
        LogInd(Bruger, Kode, QStringLiteral("10001"));
        if (HasFatalFailure())
            return;
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        SaetPeriode(Aar());
    }

    // Dates are whole numbers in the form yyyymmdd: for 2025 the task runs from 20250101 to
    // 20251231 and last year's from 20240101 to 20241231. The parameter hides the function Aar()
    // inside this method.
    void SaetPeriode(int Aar)
    {
        FSystem->SetopgaveValgFradato(Aar * 10000 + 101);
        FSystem->SetopgaveValgTildato(Aar * 10000 + 1231);
        FSystem->SetopgaveValgSidsteFradato((Aar - 1) * 10000 + 101);
        FSystem->SetopgaveValgSidsteTildato((Aar - 1) * 10000 + 1231);
    }

    // The frame of a picture in a dialog of its own, at the level given, read.
    TfmSupplerendeOplysninger *Frame(const QString &Billede, SupplOplNiveau Niveau = SupplOplNiveau::EJENDOMS_NIVEAU)
    {
        // The assignment deletes the host of an earlier call together with its frame and error
        // panel. Pointers from that call are dead from here on, and FPanel is set anew below.
        FVaert = std::make_unique<TfrmQ27Dialog>(FHovedvindue.get());
        auto *layout = new QVBoxLayout(FVaert.get());
        auto *frame = new TfmSupplerendeOplysninger(FVaert.get());
        FPanel = new TfmErrorPanel(FVaert.get());
        layout->addWidget(frame);
        layout->addWidget(FPanel);
        // Picture, work block, own-value colour and level are all in place before Genindlaes,
        // since the read goes by them. Setting the level after it would leave the lines of the
        // level before on the screen.
        TSOArbejdsblok05 blok;
        frame->OpsaetForBillede(Billede, blok.batchStrategi(), FPanel);
        blok.udfyld(frame);
        frame->SetegenFarve(TfmSupplerendeOplysninger::EgenVaerdiFarve);
        frame->parametre()->Setniveau(Niveau);
        FVaert->resize(1100, 500);
        FVaert->show();
        frame->Genindlaes();
        Vent();
        return frame;
    }

    // Gives the grid column whose property has this name, or -1 when the grid has none. A grid
    // column without an object column behind it is passed over.
    static int Kolonne(TQ27Grid *Grid, const QString &Egenskab)
    {
        for (int c = 0; c < Grid->ColCount(); ++c)
            if (const TObjectColumn *k = Grid->GetColumnByGridCol(c); k && k->PropertyName == Egenskab)
                return c;
        return -1;
    }

    // Gives the place in the object list, counted from 0 without the heading rows, so callers add
    // FixedRows() to get a grid row. A missing item gives -1, which with one heading row would
    // point at the heading itself.
    static int Linie(TfmSupplerendeOplysninger *Frame, int Reference)
    {
        const TKOVObjectList *linier = Frame->grSupplerendeOplysninger->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i)
            if (static_cast<TSupplerendeOplysningBatchCO *>(linier->Objects(i))->referenceNummer() == Reference)
                return i;
        return -1;
    }

    // Reads the text the grid draws and not the line object, so formatting counts: a capacity of
    // 130 reads "130,0". The item has to be in the list, as neither the column nor the line is
    // checked here.
    static QString Tekst(TfmSupplerendeOplysninger *Frame, int Reference, const QString &Egenskab)
    {
        TQ27Grid *grid = Frame->grSupplerendeOplysninger;
        return grid->Cells(Kolonne(grid, Egenskab), grid->FixedRows() + Linie(Frame, Reference)).trimmed();
    }

    // Asks the grid for the colours it would draw the value cell with. The colours go in as white
    // and black and the grid changes them in place, so black comes back when it has no colour of
    // its own for the text.
    static QColor Farve(TfmSupplerendeOplysninger *Frame, int Reference)
    {
        TQ27Grid *grid = Frame->grSupplerendeOplysninger;
        const int kolonne = Kolonne(grid, QStringLiteral("oplysning01"));
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        grid->CellColors(kolonne, grid->FixedRows() + Linie(Frame, Reference), grid->GetColumnByGridCol(kolonne),
            baggrund, tekst, skrift);
        return tekst;
    }

    // Types Tekst into the item of the reference number, as a user does.
    static void Skriv(TfmSupplerendeOplysninger *Frame, int Reference, const QString &Tekst)
    {
        TQ27Grid *grid = Frame->grSupplerendeOplysninger;
        grid->setFocus();
        // The editor exists only once the cell has focus in editing state; for a cell that cannot
        // be edited the assertion below stops the helper, though not the calling test.
        grid->FocusCell(
            Kolonne(grid, QStringLiteral("oplysning01")), grid->FixedRows() + Linie(Frame, Reference), true);
        QWidget *felt = grid->Editor();
        ASSERT_NE(felt, nullptr) << Reference << " is editable";
        // Selects the old text so that the typing replaces it. Without this a "9" typed at a
        // stored 3 would be joined to the old digit.
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        // Takes the text into the line but does not save it. A test that wants it stored calls
        // UpdateCurrentRow afterwards, and the undo test relies on the row still being unsaved
        // here.
        grid->UpdateCurrentCell();
    }

    // Sums up the stored rows of an item at a level as "count:sum", with 2 for the property's
    // level and 1 for the district's. Amounts are held in hundredths: 1200, 130 and 1500 give
    // 120000 + 13000 + 150000, so "3:283000"; with 1400 in the middle it is "3:410000". Rows of
    // every property and period count, as the query narrows neither. The coalesce turns the null
    // sum of no rows into 0, so an item without values gives "0:0".
    std::string Vaerdier(int Reference, int Niveau = 2)
    {
        return std::to_string(Count("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = "
                   + std::to_string(Reference) + " AND niveau = " + std::to_string(Niveau)))
            + ":"
            + std::to_string(Count("SELECT coalesce(sum(tal), 0) FROM suppl_vaerdi WHERE reference_nummer = "
                + std::to_string(Reference) + " AND niveau = " + std::to_string(Niveau)));
    }

    // Owns the host and, through Qt's parent relation, the frame and the panel in it. FPanel only
    // points into it and is valid until the next call of Frame or the tear-down.
    std::unique_ptr<TfrmQ27Dialog> FVaert;
    TfmErrorPanel *FPanel = nullptr;
};

// A level shows its own value or else the nearest one above it, never one from below. The
// district's "Ja" is therefore black seen from the property and green at the district itself,
// while the property's 3 is not seen from the district at all.
TEST_F(FSupplerendeOplysningerTest, TheItemsOfAPictureShowTheNearestLevelsValueInItsColour)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    const QColor sort(0, 0, 0);
    const struct
    {
        SupplOplNiveau Niveau;
        const char *Ansatte;
        QColor AnsatteFarve;
        const char *Rente;
        QColor RenteFarve;
    } niveauer[] = {
        // The property's own value in green, the district's fixed value in black.
        {SupplOplNiveau::EJENDOMS_NIVEAU, "3", TfmSupplerendeOplysninger::EgenVaerdiFarve, "Ja", sort},
        {SupplOplNiveau::KREDS_NIVEAU, "", sort, "Ja", TfmSupplerendeOplysninger::EgenVaerdiFarve},
        // Nothing at the national level is anyone's own value there.
        {SupplOplNiveau::LANDS_NIVEAU, "", sort, "", sort},
    };
    // Each level gets a newly built and newly read frame, so nothing shown at one level can be
    // left over at the next.
    for (const auto &n : niveauer) {
        SCOPED_TRACE(int(n.Niveau));
        TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("FI"), n.Niveau);
        ASSERT_EQ(frame->grSupplerendeOplysninger->GetObjectList()->Count(), 3) << "the items of FI only";
        EXPECT_EQ(Tekst(frame, kAnsatte, QStringLiteral("tekst")), QStringLiteral("Antal ansatte"));
        EXPECT_EQ(Tekst(frame, kAnsatte, QStringLiteral("oplysning01")), QString::fromLatin1(n.Ansatte));
        EXPECT_EQ(Farve(frame, kAnsatte), n.AnsatteFarve);
        EXPECT_EQ(Tekst(frame, kRenteaftale, QStringLiteral("oplysning01")), QString::fromLatin1(n.Rente));
        EXPECT_EQ(Farve(frame, kRenteaftale), n.RenteFarve);
    }
}

// The refusal runs before the acceptance on purpose: Ann&uller has to leave the database as it
// was, so the second pass starts from the same stored values and shows the same three lines.
TEST_F(FSupplerendeOplysningerTest, AFixedItemsChangeAsksRetFastOplysningAndOnlyOKStoresIt)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    FVentedeDialoger.append(QStringLiteral("TfrmSORetFastOplysning"));
    const std::string foer = Vaerdier(kLagerkapacitet);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("KK"));
        QStringList linier;
        // The answer is set up before the value is typed, because the question comes up while the
        // row is being saved and would otherwise stand unanswered. The lambda fills locals of this
        // pass, so the dialog has to be done before the pass ends.
        VedDialog<TfrmSORetFastOplysning>(frame, [&](TfrmSORetFastOplysning *Dialog) {
            // The size of the list doubles as the index of the content field belonging to the
            // label. That fits as long as the visible lines are the first ones; a hidden line
            // before a visible one would pair a label with the wrong field.
            for (QLabel *l : Dialog->laLinie)
                if (l->isVisible())
                    linier.append(l->text() + QLatin1Char('|') + Dialog->edIndhold[linier.size()]->text());
            (ok ? Dialog->btnOK : Dialog->btnAnnuller)->click();
        });
        Skriv(frame, kLagerkapacitet, QStringLiteral("130"));
        frame->grSupplerendeOplysninger->UpdateCurrentRow();
        Vent();
        // The dialog lists the value before the period, the new one and the one that applies
        // afterwards. The typed "130" comes out as "130,0", as the number is formatted with one
        // decimal.
        EXPECT_EQ(linier,
            (QStringList{QString::fromUtf8("Tidligere gældende|1200,0"), QStringLiteral("Ny oplysning|130,0"),
                QStringLiteral("Derefter|1500,0")}));
        EXPECT_FALSE(FPanel->HarFejl()) << FPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(Vaerdier(kLagerkapacitet), ok ? "3:283000" : foer);
        // After Ann&uller the grid must not keep the typed 130 but go back to 1200,0; otherwise
        // the screen would show a value that was never stored.
        EXPECT_EQ(Tekst(frame, kLagerkapacitet, QStringLiteral("oplysning01")),
            ok ? QStringLiteral("130,0") : QStringLiteral("1200,0"))
            << "the line as the server holds it";
    }
}

// A fixed item in a single edit: shown green as the property's own value; an unchanged edit writes
// nothing; Ann&uller in "Ret fast oplysning" puts the former value back, OK stores the new one.
TEST_F(FSupplerendeOplysningerTest, AFixedItemInAnEditIsWrittenBackOnlyWhenConfirmed)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    FVentedeDialoger.append(QStringLiteral("TfrmSORetFastOplysning"));
    TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("KK"));
    // A local with the host as its Qt parent: it is destroyed at the end of the test, before
    // TearDown deletes the host. A further call of Frame in this test would delete the host first,
    // and with it an object that lives on the stack.
    TKOVNumEdit edit(FVaert.get());
    TSupplerendeOplysningStateCO *opl
        = TSupplerendeOplysningHentGemController::HentFastOplysning(kLagerkapacitet, &edit);
    ASSERT_NE(opl, nullptr);
    EXPECT_EQ(edit.GetKOVValue(), 1200.0);
    EXPECT_EQ(edit.palette().color(QPalette::Text), TfmSupplerendeOplysninger::EgenVaerdiFarve);
    const std::string foer = Vaerdier(kLagerkapacitet);
    int spurgt = 0;
    // Each call prepares the answer to one question, so it is made anew before each save that
    // should ask. Ok is captured by value because the parameter is gone when the dialog opens; the
    // counter is shared by reference and runs on through the test.
    const auto svar = [&](bool Ok) {
        VedDialog<TfrmSORetFastOplysning>(frame, [&spurgt, Ok](TfrmSORetFastOplysning *Dialog) {
            ++spurgt;
            (Ok ? Dialog->btnOK : Dialog->btnAnnuller)->click();
        });
    };
    // The edit still holds the 1200 it was filled with, so no answer is prepared: a question here
    // would be an error in itself.
    TSupplerendeOplysningHentGemController::GemFastOplysning(opl, &edit, FPanel);
    EXPECT_EQ(spurgt, 0) << "nothing changed, nothing written";

    svar(false);
    edit.SetKOVValue(130);
    // The question is asked and answered within this call, so the results can be checked right
    // after it without running the event loop.
    TSupplerendeOplysningHentGemController::GemFastOplysning(opl, &edit, FPanel);
    EXPECT_EQ(spurgt, 1);
    EXPECT_EQ(edit.GetKOVValue(), 1200.0) << "the former value back in the edit";
    EXPECT_EQ(Vaerdier(kLagerkapacitet), foer);

    svar(true);
    edit.SetKOVValue(130);
    TSupplerendeOplysningHentGemController::GemFastOplysning(opl, &edit, FPanel);
    EXPECT_EQ(spurgt, 2);
    EXPECT_EQ(Vaerdier(kLagerkapacitet), "3:283000");
    // The save also brings the object in step with the edit, so a further save without a change
    // compares with 130 and not with the old 1200.
    EXPECT_EQ(opl->numeriskOplysning(), 130.0);
    EXPECT_FALSE(FPanel->HarFejl()) << FPanel->LinjeTekst(0).toStdString();
    // The object fetched by HentFastOplysning belongs to the caller and is released here.
    opl->Free();
}

// A fast typist who does not wait for the screen: the stored capacity typed anew, Enter, and at once the next
// figure and Enter, with the calls waiting on the event loop as in the program.
struct TBlindt
{
    // Becomes the last part of the test's name, so googletest wants it unique and made of letters,
    // digits and underscores only.
    const char *Navn;
    int MsPrTast;
    bool Ok;
};

// Runs the same test for each typing speed and answer, with the wait display in place, so that
// events, and thus further keys, can arrive while a call to the server is under way.
class FSupplerendeOplysningerBlindtTest : public FSupplerendeOplysningerTest,
                                          public ::testing::WithParamInterface<TBlindt>
{
protected:
    void SetUp() override
    {
        FSupplerendeOplysningerTest::SetUp();
        FVentevisning.emplace();
    }

    // The reverse of SetUp: the frame and whatever the base class closes go while the wait display
    // still exists, and the display goes last.
    void TearDown() override
    {
        FSupplerendeOplysningerTest::TearDown();
        FVentevisning.reset();
    }

    std::optional<TServerWaitDisplay> FVentevisning;
};

// "Ret fast oplysning" comes up under the second figure: it takes none of its keys, each beeps, and nothing is
// stored over the value until the user, having seen the question, answers it; then his answer is what is done.
TEST_P(FSupplerendeOplysningerBlindtTest, RetFastOplysningTakesNoKeyTypedBeforeItWasSeen)
{
    const TBlindt &b = GetParam();
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    // Removes the hook on every way out, failed assertions included. It is declared after the
    // counter and so runs before the counter goes; a later beep cannot reach a dead variable.
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    FVentedeDialoger.append(QStringLiteral("TfrmSORetFastOplysning"));
    const std::string foer = Vaerdier(kLagerkapacitet);
    TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("KK"));
    TQ27Grid *grid = frame->grSupplerendeOplysninger;
    QApplication::setActiveWindow(FVaert.get());
    grid->setFocus();
    grid->FocusCell(
        Kolonne(grid, QStringLiteral("oplysning01")), grid->FixedRows() + Linie(frame, kLagerkapacitet), true);
    // Focus is granted by the window system and may come late. Typing waits until the editor has
    // the focus and its window is the focused one, as the first keys would otherwise be lost and
    // the count of beeps be wrong.
    ASSERT_TRUE(VentPaa([&] {
        return grid->Editor() && QApplication::focusWidget() == grid->Editor()
            && QGuiApplication::focusWindow() == FVaert->windowHandle();
    }));
    if (auto *felt = qobject_cast<QLineEdit *>(grid->Editor()))
        felt->selectAll();

    TMaskinskriver skriver;
    int spurgt = 0;
    std::string vedSvar;
    QString fra;
    QTimer svar;
    // Plays the user who looks before he answers. The timer keeps running in the dialog's own
    // event loop and acts only when the question is up, all typing is over and the dialog is ready
    // for a user; the state for that last check lives in the lambda from tick to tick.
    QObject::connect(&svar, &QTimer::timeout, [&, vent = TDialogVent()]() mutable {
        auto *dialog = qobject_cast<TfrmSORetFastOplysning *>(QApplication::activeModalWidget());
        if (!dialog || !skriver.Faerdig() || !DialogKlarTilBrugeren(dialog, vent))
            return;
        // Everything is noted before the key is sent, since the answer closes the dialog and may
        // store the value. The stored rows at this moment show whether anything was written too
        // early.
        ++spurgt;
        vedSvar = Vaerdier(kLagerkapacitet);
        fra = dialog->edDatoStart[0]->text();
        // The key goes to whatever has the focus, as with a real keyboard, so the test also shows
        // that Enter accepts and Esc refuses from where the dialog puts the focus.
        QTest::keyClick(QApplication::focusWidget(), b.Ok ? Qt::Key_Return : Qt::Key_Escape);
    });
    svar.start(20);
    skriver.Start({"1400,0", "1450,0"}, Qt::Key_Return, b.MsPrTast, 0);
    // Done once the question is answered, or once the screen has been still, taking keys, with no question up.
    QElapsedTimer stille;
    std::string sidst;
    ASSERT_TRUE(VentPaa([&] {
        const bool rolig = skriver.Faerdig() && !QApplication::activeModalWidget() && grid->tasterAktive();
        // Once the question has been answered, a calm screen is enough. The wait for stillness
        // below is for a run in which the question never reached the user.
        if (spurgt > 0)
            return rolig;
        // The clock starts over whenever something is still going on or the stored rows have
        // changed, and is started on the first pass, as elapsed() means nothing before that. One
        // second without change ends the wait, so a question answered by the typed keys fails at
        // the count below with its own message instead of as a timeout.
        if (const std::string nu = Vaerdier(kLagerkapacitet); !rolig || nu != sidst || !stille.isValid()) {
            sidst = nu;
            stille.start();
        }
        return stille.elapsed() > 1000;
    }));
    Vent();

    EXPECT_EQ(spurgt, 1) << "the question was answered by the keys typed before it showed";
    // The second figure "1450,0" is six keys and its Enter the seventh. Keys the typist itself
    // counts in Spaerrede() are taken off, as they give no beep.
    EXPECT_EQ(bip, 7 - skriver.Spaerrede()) << "each key of the second figure beeps, the answer none";
    // Without an answered question the two noted values are empty, and comparing them would only
    // bury the real failure under more messages.
    if (spurgt == 1) {
        EXPECT_EQ(vedSvar, foer) << "stored before the question was answered";
        // The first line of the question starts on 1 January two years back, shown with a
        // two-digit year: in 2025 it reads 01-01-23. A key that had slipped into the field would
        // show up here.
        EXPECT_EQ(
            fra.toStdString(), QStringLiteral("01-01-%1").arg((Aar() - 2) % 100, 2, 10, QLatin1Char('0')).toStdString())
            << "the read-only date holds what was typed";
    }
    // OK splits the stored value around this year's; Ann&uller leaves it.
    EXPECT_EQ(Vaerdier(kLagerkapacitet), b.Ok ? "3:410000" : foer);
    // After OK it is the first figure, 1400, that stands; the 1450 typed under the question has
    // left no trace in the grid either.
    EXPECT_EQ(Tekst(frame, kLagerkapacitet, QStringLiteral("oplysning01")).toStdString(), b.Ok ? "1400,0" : "1200,0");
    EXPECT_FALSE(FPanel->HarFejl()) << FPanel->LinjeTekst(0).toStdString();
}

// Two speeds move the moment at which the question appears in relation to the keys, and each is
// run with both answers.
const TBlindt kBlindt[] = {
    {"Ok40ms", 40, true},
    {"Annuller40ms", 40, false},
    {"Ok80ms", 80, true},
    {"Annuller80ms", 80, false},
};

// The name generator replaces the running number, so a failure is listed as ".../Ok40ms" and not
// as ".../0".
INSTANTIATE_TEST_SUITE_P(Farter, FSupplerendeOplysningerBlindtTest, ::testing::ValuesIn(kBlindt),
    [](const ::testing::TestParamInfo<TBlindt> &Info) { return std::string(Info.param.Navn); });

TEST_F(FSupplerendeOplysningerTest, UndoShowsTheStoredValueAndDeleteRemovesTheOwnOne)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("FI"));
    Skriv(frame, kAnsatte, QStringLiteral("9"));
    // The menu items get their state from this call, not from the typing. The assertion matters
    // too: trigger() on a disabled action does nothing, and the test would go on without having
    // undone anything.
    frame->OpdaterMenu();
    ASSERT_TRUE(frame->mniFortryd->isEnabled());
    frame->mniFortryd->trigger();
    Vent();
    EXPECT_EQ(Tekst(frame, kAnsatte, QStringLiteral("oplysning01")), QStringLiteral("3"));
    EXPECT_FALSE(frame->grSupplerendeOplysninger->IsRowModified());
    // One row holding 300, that is 3 in hundredths: the typed 9 never reached the database.
    EXPECT_EQ(Vaerdier(kAnsatte), "1:300");

    frame->OpdaterMenu();
    ASSERT_TRUE(frame->mniSlet->isEnabled());
    frame->mniSlet->trigger();
    Vent();
    EXPECT_EQ(Vaerdier(kAnsatte), "0:0");
    // No level above the property has a value for this item, so nothing takes the place of the
    // deleted 3 and the cell is empty.
    EXPECT_EQ(Tekst(frame, kAnsatte, QStringLiteral("oplysning01")), QString()) << "shown all: the line stays";
    frame->OpdaterMenu();
    EXPECT_FALSE(frame->mniSlet->isEnabled()) << "no own value left to delete";
}

// Goes through three states of last year's task in turn: locked, where the save is refused without
// a question; set to 'T' and answered No; and answered Yes. Only the last may store anything, so
// the order cannot be changed.
TEST_F(FSupplerendeOplysningerTest, ALockedTaskRefusesAndACheckedOneAsks)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    const int aar = Aar();
    // Has to come before the frame is made, so that the frame is read for last year and not for
    // the period set at login.
    SaetPeriode(aar - 1);
    const std::string foer = Vaerdier(kAnsatte);
    {
        TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("FI"));
        Skriv(frame, kAnsatte, QStringLiteral("9"));
        EXPECT_FALSE(frame->grSupplerendeOplysninger->UpdateCurrentRow());
        Vent();
        EXPECT_TRUE(FPanel->HarFejlkode(1110040)) << FPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(Vaerdier(kAnsatte), foer);
    }
    // The state is changed straight in the database, behind the program's back. The start date
    // picks last year's task alone, in 2025 the one from 20240101.
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'T' WHERE system_nummer = 5001 AND dato_fra = "
        + std::to_string((aar - 1) * 10000 + 101));
    for (const int svar : {KOVMessageBox::IDNO, KOVMessageBox::IDYES}) {
        SCOPED_TRACE(svar);
        // The answer is set and the list of messages emptied for each pass, so that exactly one
        // question is counted per save and the one from the No pass is not counted again.
        FSvar = svar;
        FBeskeder.clear();
        TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("FI"));
        Skriv(frame, kAnsatte, QStringLiteral("4"));
        frame->grSupplerendeOplysninger->UpdateCurrentRow();
        Vent();
        EXPECT_EQ(FBeskeder.size(), 1);
        EXPECT_FALSE(FPanel->HarFejl()) << FPanel->LinjeTekst(0).toStdString();
        // A 4 is stored as 400, a value the item has nowhere else, so the count tells whether this
        // save was carried out.
        EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = 110100 AND tal = 400"),
            svar == KOVMessageBox::IDYES ? 1 : 0);
        EXPECT_EQ(Tekst(frame, kAnsatte, QStringLiteral("oplysning01")),
            svar == KOVMessageBox::IDYES ? QStringLiteral("4") : QString());
    }
}

// The stand-in ends once it has carried out the first call of a save; the reconnect starts it again on its database,
// connects and opens the property anew, as "Etabler forbindelse" does.
class FSupplerendeOplysningerGenstartTest : public FSupplerendeOplysningerTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FSupplerendeOplysningerTest::ServerArgs()
            << QStringLiteral("--end-after-store") << QStringLiteral("saveSupplerendeOplysning");
    }
};

// A value saved across the restart is there once, and the next one saves in the new session.
TEST_F(FSupplerendeOplysningerGenstartTest, TheNextValueSavesInTheNewSession)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    // Read while the server is running, since the new one has to listen on the same port for the
    // client to find it.
    const int port = FServer->Port();
    bool genstartet = false;
    FSystem->SetReconnectHandler([&](TSystemKlasse *System) {
        // Only the first reconnect restarts the server; exchange sets the flag and tells whether
        // it was set before. Later ones would just renew the connection.
        if (!std::exchange(genstartet, true)) {
            EXPECT_EQ(FServer->Stop(), 3) << "the stand-in ended after storing";
            // The base class is named so that the virtual override is passed by. With the
            // override's arguments the new server would end again at the next save.
            if (!FServer->Start(FSupplerendeOplysningerTest::ServerArgs(), port))
                return false;
        }
        // What belongs to the old session is dropped before connecting, and the property is opened
        // last because that already needs the new connection. Returning true reports the session
        // as restored.
        System->ClearFacades();
        System->SetversionTjekket(false);
        System->Connect(false);
        System->GenaabnEjendom();
        return true;
    });
    TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("FI"));
    for (const char *tal : {"9", "7"}) {
        SCOPED_TRACE(tal);
        Skriv(frame, kAnsatte, QString::fromLatin1(tal));
        frame->grSupplerendeOplysninger->UpdateCurrentRow();
        Vent();
        EXPECT_FALSE(FPanel->HarFejl()) << FPanel->LinjeTekst(0).toStdString();
        // For "9" the text is "1:900": one row with 9 in hundredths. A save that was repeated
        // after the restart and stored twice would give a count of 2.
        EXPECT_EQ(Vaerdier(kAnsatte), "1:" + std::string(tal) + "00");
        EXPECT_EQ(Tekst(frame, kAnsatte, QStringLiteral("oplysning01")), QString::fromLatin1(tal));
    }
    // Without this the test would also pass if the server had never ended and no reconnect had
    // taken place.
    EXPECT_TRUE(genstartet);
}

TEST_F(FSupplerendeOplysningerTest, AFarmerCannotChangeTheDistrictsValue)
{
    LogIndSom(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    ASSERT_FALSE(HasFatalFailure());
    TfmSupplerendeOplysninger *frame = Frame(QStringLiteral("FI"), SupplOplNiveau::KREDS_NIVEAU);
    TQ27Grid *grid = frame->grSupplerendeOplysninger;
    const int linie = Linie(frame, kRenteaftale);
    // A line of -1 would make the check below look at a heading row, which cannot be edited
    // anyway, and the test would pass for the wrong reason.
    ASSERT_GE(linie, 0);
    EXPECT_FALSE(grid->CanEditCell(Kolonne(grid, QStringLiteral("oplysning01")), grid->FixedRows() + linie));

    // Nor does the server take it when a line reaches it all the same, the consequence accepted.
    const std::string foer = Vaerdier(kRenteaftale, 1);
    FVentedeDialoger.append(QStringLiteral("TfrmSORetFastOplysning"));
    VedDialog<TfrmSORetFastOplysning>(frame, [](TfrmSORetFastOplysning *Dialog) { Dialog->btnOK->click(); });
    // Makes the item's line the current one, which AktuelLinie and GemAktuelLinie work on. The
    // value is then set on the line object itself, past the grid that would not open an editor.
    grid->FocusCell(Kolonne(grid, QStringLiteral("oplysning01")), grid->FixedRows() + linie, true);
    ASSERT_NE(frame->AktuelLinie(), nullptr);
    frame->AktuelLinie()->saetOplysning(0, QStringLiteral("nej"));
    int kode = 0;
    try {
        frame->GemAktuelLinie();
    } catch (const EKOVSaveException &e) {
        // Keeps the outcomes apart: 0 means that nothing was thrown, -1 that the exception carried
        // no error, and any other number is the error's own code.
        kode = e.Object() && e.Object()->Error() ? e.Object()->Error()->Code() : -1;
    }
    EXPECT_EQ(kode, 1110050);
    EXPECT_EQ(Vaerdier(kRenteaftale, 1), foer);
}

TEST_F(FSupplerendeOplysningerTest, TheMenuItemsOpenTheDialogOfTheirDesignation)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    FVentedeDialoger.append(QStringLiteral("TfrmSupplerendeOplysninger"));
    // The main window offers the property's items to the consultants (10) and national administrators: the
    // five of the pictures and the fixed item that chooses the remark version.
    FSystem->SetaktuelBrugertype(10);
    TfrmOpgavevalg *opgavevalg = qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul());
    ASSERT_NE(opgavevalg, nullptr);
    const struct
    {
        // The object the action is looked up under by its object name; the two entries belong to
        // different windows.
        QObject *Vindue;
        const char *Punkt;
        const char *Titel;
        int Linier;
        bool GaaTil;
    } punkter[] = {
        {FHovedvindue.get(), "mniEjendomSupplerendeOplysninger", "Ejendom supplerende oplysninger", 11, true},
        {opgavevalg, "mniPeriodeBerud", "Periodens data - Beregninger og udskrifter", 0, false},
    };
    for (const auto &p : punkter) {
        SCOPED_TRACE(p.Punkt);
        auto *punkt = p.Vindue->findChild<QAction *>(QString::fromLatin1(p.Punkt));
        ASSERT_NE(punkt, nullptr);
        FHovedvindue->OpdaterMenuer();
        Vent();
        ASSERT_TRUE(punkt->isEnabled()) << FHovedvindue->RegelAktiv(QString::fromLatin1(p.Punkt));
        QString titel;
        // Starts at -1 because the second entry expects 0 lines: a dialog that never opened must
        // not look like an empty one.
        int linier = -1;
        bool gaaTil = false;
        bool billede = false;
        VedDialog<TfrmSupplerendeOplysninger>(FHovedvindue.get(), [&](TfrmSupplerendeOplysninger *Dialog) {
            titel = Dialog->windowTitle();
            TQ27Grid *grid = Dialog->fmSupplerendeOplysninger->grSupplerendeOplysninger;
            linier = grid->GetObjectList()->Count();
            gaaTil = Dialog->panGaaTilNummer->isVisible();
            // The picture column goes with the go-to panel: both are there when the lines come
            // from several pictures, and neither in the other entry.
            billede = Kolonne(grid, QStringLiteral("billedKode")) >= 0;
            QTest::mouseClick(Dialog->btnOK, Qt::LeftButton);
        });
        punkt->trigger();
        Vent();
        EXPECT_EQ(titel, QString::fromUtf8(p.Titel));
        EXPECT_EQ(linier, p.Linier);
        EXPECT_EQ(gaaTil, p.GaaTil);
        EXPECT_EQ(billede, p.GaaTil) << "the picture column of every item";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed the dialog";
    }
}

// "&Om Q27..." of the dialog's own "&Hjælp" shows the about box.
TEST_F(FSupplerendeOplysningerTest, TheAboutItemShowsTheAboutBox)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    FVentedeDialoger.append(QStringLiteral("TfrmOm"));
    TfrmSupplerendeOplysninger dialog(FHovedvindue.get());
    dialog.Opsaet(44, -1);
    auto *om = dialog.findChild<QAction *>(QStringLiteral("mniAbout"));
    ASSERT_NE(om, nullptr);
    bool vist = false;
    // Prepared before the trigger, because the about box is answered while trigger() is still
    // running; the flag can therefore be checked straight after it.
    VedDialog<TfrmOm>(&dialog, [&vist](TfrmOm *Om) {
        vist = true;
        Om->reject();
    });
    om->trigger();
    EXPECT_TRUE(vist);
}

// Each designation's view gives the dialog its caption, panels, periods and tasks; a split view's task
// switches the designation and reads again, last year's figures start on last year's period.
TEST_F(FSupplerendeOplysningerTest, TheViewOfADesignationSetsTheDialogUp)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        int Betegnelse;
        const char *Titel;
        int Opgaver;
        int Perioder;
        // An index into the list of periods, which also counts the years back: 0 is this year and
        // 1 last year. The check of the start date builds on that, so in 2025 designation 8 has to
        // start on 20240101.
        int ValgtPeriode;
        bool Sted;
        bool StedAktiv;
        bool AlleUdfyldte;
        bool Niveau;
    } visninger[] = {
        {1, "Stamdata - beregninger og udskrifter", 7, 1, 0, true, true, false, true},
        {8, "Sidste års tal - Skatter", 0, 5, 1, true, false, false, false},
        {26, "Periodens data - Selvangivelse og skat", 0, 5, 0, true, true, false, true},
        {39, "Periodens data - Produktionsoplysninger drift", 6, 5, 0, true, true, true, true},
        {44, "Ejendom supplerende oplysninger", 0, 5, 0, true, true, true, true},
    };
    for (const auto &v : visninger) {
        SCOPED_TRACE(v.Betegnelse);
        TfrmSupplerendeOplysninger dialog(FHovedvindue.get());
        dialog.Opsaet(v.Betegnelse, -1);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(v.Titel));
        // The dialog is never shown in this test, so isVisible() would be false throughout.
        // isVisibleTo() tells whether the panel would show together with the dialog.
        EXPECT_EQ(dialog.panOpgave->isVisibleTo(&dialog), v.Opgaver > 0);
        EXPECT_EQ(dialog.cmbOpgave->count(), v.Opgaver);
        EXPECT_EQ(dialog.cmbPeriode->count(), v.Perioder);
        EXPECT_EQ(dialog.cmbPeriode->currentIndex(), v.ValgtPeriode);
        EXPECT_EQ(dialog.panSted->isVisibleTo(&dialog), v.Sted);
        EXPECT_EQ(dialog.edSted->isEnabled(), v.StedAktiv);
        EXPECT_EQ(dialog.panAlleUdfyldte->isVisibleTo(&dialog), v.AlleUdfyldte);
        EXPECT_EQ(dialog.panNiveau->isVisibleTo(&dialog), v.Niveau);
        EXPECT_EQ(dialog.parametre()->datoPrimo()->AsInteger(), (Aar() - v.ValgtPeriode) * 10000 + 101);
        EXPECT_FALSE(dialog.errPanel->HarFejl()) << dialog.errPanel->LinjeTekst(0).toStdString();
        // Only the split views go on. Their tasks are designations in a row, one group from 1 and
        // one from 37, so the chosen index is the distance from the group's first: 1 gives 0 and
        // 39 gives 2.
        if (v.Opgaver == 0)
            continue;
        // The task of the designation is chosen; the last one switches the designation.
        EXPECT_EQ(dialog.cmbOpgave->currentIndex(), v.Betegnelse - (v.Betegnelse == 1 ? 1 : 37));
        // The last task is the end of the group: index 6 from designation 1 gives 7, and index 5
        // from 37 gives 42.
        dialog.visning()->skiftOpgave(v.Opgaver - 1);
        EXPECT_EQ(int(dialog.parametre()->dialogBetegnelse()), v.Betegnelse == 1 ? 7 : 42);
    }
}

// The I/S distribution heads a column for each participant of the composition with its property and share;
// a property without a composition shows no participant's column and no error.
TEST_F(FSupplerendeOplysningerTest, TheISDistributionHeadsAColumnForEachParticipant)
{
    LogIndSom(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        int Ejendom;
        QStringList Deltagere;
    } ejendomme[] = {
        {3000, {QStringLiteral("01: 3001 | 60.00 %"), QStringLiteral("02: 3002 | 40.00 %")}},
        {10001, {}},
    };
    for (const auto &e : ejendomme) {
        SCOPED_TRACE(e.Ejendom);
        // The property is changed before the dialog is made, so each round reads the composition
        // of its own property.
        FSystem->OpenMember(4, e.Ejendom, false);
        TfrmSupplerendeOplysninger dialog(FHovedvindue.get());
        dialog.Opsaet(34, -1);
        dialog.show();
        TQ27Grid *grid = dialog.fmSupplerendeOplysninger->grSupplerendeOplysninger;
        // Joins heading and sub-heading of each value column, so "01: 3001" over "60.00 %" becomes
        // "01: 3001 | 60.00 %". Columns of other properties, such as the item's text, are left
        // out.
        const auto deltagere = [grid] {
            QStringList kolonner;
            for (int c = 0; c < grid->ColCount(); ++c) {
                const TObjectColumn *k = grid->GetColumnByGridCol(c);
                if (k && k->PropertyName.startsWith(QLatin1String("oplysning")))
                    kolonner.append(k->ColName + QStringLiteral(" | ") + k->SubCaption);
            }
            return kolonner;
        };
        // The headings are asked for repeatedly, as the columns may be set up only after the
        // dialog is shown. Comparing whole lists checks the order of the participants and that
        // there is no column too many.
        ASSERT_TRUE(VentPaa([&] { return deltagere() == e.Deltagere; }));
        EXPECT_FALSE(dialog.errPanel->HarFejl()) << dialog.errPanel->LinjeTekst(0).toStdString();
    }
}

} // namespace FSupplerendeOplysningerTest
} // namespace StandinTest
