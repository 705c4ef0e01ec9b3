// Account editing in the chart-of-accounts frame against the stand-in on Østergård (10001) as DEMO:
// the VAT code changed at district level asks its warning, and No restores the row; a save the server
// refuses keeps the change to be saved again; a new account is saved when its row is left, and a number
// already used, loaded or stored by another session, is refused with the number to be typed again; a
// deleted district account gives way to the national one.

#include <algorithm>
#include <memory>

#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "interfaces/runtime/WireOperation.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanMarkerAnvendteKonti.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplan/forms/opsaetning/FSupplerendeTeksterDialog.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kontoplan/forms/kontoplan/KontoplanFrameFixture.h"

namespace StandinTest {
namespace FrameKontoplanRedigeringTest {

// Each test starts with a loaded frame, edits it through key events as a user would, and then
// compares up to three sources: the frame's error panel and edit state, the stored rows in
// konto_niveau, and the server's log of called operations. Leaving a row with Down is what sends
// it to be saved, so the typing helpers end with that key. A save may be followed by further
// loading, so tests wait for the frame to be finished before they read the grid again. Modal
// dialogs are answered by a callback armed before the menu item is triggered.
constexpr int ErrKontonummerBrugt = 1100020;

class FrameKontoplanRedigeringTest : public KontoplanVaertTest
{
protected:
    // An ASSERT that fails in the base SetUp returns from that function alone, so the failure is
    // checked here before the frame is used.
    void SetUp() override
    {
        KontoplanVaertTest::SetUp();
        if (HasFatalFailure())
            return;
        FFrame->Initialiser();
        ASSERT_TRUE(VentPaaLoad());
    }

    // Types Tekst into the cell of the property on the current row, then leaves the row downwards.
    void Skriv(const char *Egenskab, const char *Tekst)
    {
        TQ27Grid *grid = FFrame->grKonti;
        grid->GaaTilKolonne(QString::fromLatin1(Egenskab));
        // The keys go to whichever widget has the focus after the column change. It is looked up
        // again for Down, because typing can move the focus into a cell editor.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(Tekst));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
    }

    // "&Ny konto" at district level, then the number and the text typed and the row left downwards.
    // The new account is left in FNy.
    void NyKreds(const char *Nummer, const char *Tekst)
    {
        QTest::mouseClick(FFrame->rbKreds, Qt::LeftButton);
        ASSERT_TRUE(VentPaaLoad());
        QApplication::setActiveWindow(FVindue.get());
        // 3110 00 is a fixed starting row, so the place where the new account is inserted can be
        // checked below.
        TKontoStateCO *aktuel = Vaelg(311000);
        ASSERT_NE(aktuel, nullptr);
        FFrame->OpdaterKontroller();
        ASSERT_TRUE(FFrame->mniNyKonto->isEnabled());
        QTest::keyClick(FFrame->grKonti, Qt::Key_Y, Qt::ControlModifier);
        TQ27Grid *grid = FFrame->grKonti;
        auto *ny = dynamic_cast<TKontoStateCO *>(grid->ObjectOfRow(grid->Row()));
        ASSERT_NE(ny, nullptr);
        ASSERT_FALSE(ny->Stored());
        // Kept before anything is typed, so a test can still examine the account after its save
        // has been refused.
        FNy = ny;
        // The cast gives null when the row above is a text row, and the comparison is then left
        // out.
        if (auto *foer = dynamic_cast<TKontoStateCO *>(grid->ObjectOfRow(grid->Row() - 1))) {
            EXPECT_EQ(foer, aktuel) << "the new account follows the current one and its text rows";
        }
        grid->GaaTilKolonne(QStringLiteral("kontonummer"));
        QApplication::processEvents();
        // Tab moves on from the number to the text in the same row; Down then leaves the row,
        // which starts the save.
        Tast(QString::fromLatin1(Nummer), Qt::Key_Tab);
        Tast(QString::fromUtf8(Tekst), Qt::Key_Down);
        // Both conditions are needed: the frame must have finished loading and must have no fetch
        // under way, or the checks that follow could read a chart about to be replaced.
        VentTil([this] { return FFrame->faerdig() && !FFrame->henter(); });
        QCoreApplication::processEvents();
    }

    int Kredskonti(int Nummer, const char *Tekst) const
    {
        // A district's own account has the district in kreds_nr and -1 in system_nummer. Matching
        // the text as well separates accounts with the same number: a refused "Dublet" on 311000
        // gives 0 even if the district has another account there.
        return int(Count(QStringLiteral("SELECT count(*) FROM konto_niveau WHERE konto_nummer = %1 AND kreds_nr = 4 "
                                        "AND system_nummer = -1 AND json_extract(medlemmer, '$.tekstKontoplan') = ?1")
                             .arg(Nummer)
                             .toStdString(),
            QString::fromUtf8(Tekst)));
    }

    // The keys of Tekst as the user types them, each handled before the next, then the key Derefter.
    static void Tast(const QString &Tekst, Qt::Key Derefter)
    {
        const auto haandter = [] { QApplication::processEvents(); };
        // The focus is looked up for every character, since the first key may open an editor that
        // must receive the rest. toLatin1 turns a character outside Latin-1 into 0, so texts
        // passed here must stay within that set.
        for (const QChar tegn : Tekst) {
            QTest::keyClick(QApplication::focusWidget(), tegn.toLatin1());
            haandter();
        }
        QTest::keyClick(QApplication::focusWidget(), Derefter);
        haandter();
    }

    QString PanelTekst() const { return FFrame->errPanel->HarLinier() ? FFrame->errPanel->LinjeTekst(0) : QString(); }

    // Null until NyKreds has run. It points at the object in the grid's row and is not freed by
    // the fixture.
    TKontoStateCO *FNy = nullptr;

    int Gemt(const char *Operation) const
    {
        // Counts the calls in the log so far. The trailing space makes the operation name match as
        // a whole, not as the start of a longer one.
        return int(FServer->Log().count(QStringLiteral("KontoplanFacade.%1 ").arg(QLatin1String(Operation))));
    }
};

TEST_F(FrameKontoplanRedigeringTest, AVatCodeChangedAtDistrictLevelAsksAndNoRestoresTheRow)
{
    QTest::mouseClick(FFrame->rbKreds, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    TKontoStateCO *konto = Vaelg(311000);
    ASSERT_NE(konto, nullptr);
    const QChar foer = konto->kodeMomsIU();
    // The hook answers No in place of a user and records caption and text with a bar between them,
    // so the check for "Bekræft|" below matches the whole caption.
    SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
        FBeskeder.append(Request.Caption + QLatin1Char('|') + Request.Text);
        return KOVMessageBox::IDNO;
    });
    Skriv("kodeMomsIU", "U");
    ASSERT_EQ(FBeskeder.size(), 1) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FBeskeder.first().startsWith(QStringLiteral("Bekræft|")));
    // No must leave three things untouched: the value in the object, the frame's edit state and
    // the server, which has received no save.
    EXPECT_EQ(konto->kodeMomsIU(), foer);
    EXPECT_FALSE(FFrame->aendret());
    EXPECT_EQ(Gemt("saveKredskonto"), 0);

    SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDYES; });
    // Skriv left the row with Down, so the account has to be selected again before the second
    // attempt.
    Vaelg(311000);
    Skriv("kodeMomsIU", "U");
    EXPECT_EQ(konto->kodeMomsIU(), QLatin1Char('U'));
    EXPECT_EQ(Gemt("saveKredskonto"), 1);
    EXPECT_FALSE(FFrame->aendret());
    // The stored member is spelled kodeMomsiu, unlike the property kodeMomsIU; JSON paths are case
    // sensitive.
    EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 AND kreds_nr = 4 "
                    "AND system_nummer = -1 AND json_extract(medlemmer, '$.kodeMomsiu') = 'U'"),
        1);
}

TEST_F(FrameKontoplanRedigeringTest, ARefusedSaveKeepsTheChangeForTheNextSave)
{
    TKontoStateCO *konto = Vaelg(311000);
    ASSERT_NE(konto, nullptr);
    // A blank text is refused by the server; the change stays to be saved.
    FFrame->esMain->Start();
    // The assignment stands between Start and Stop so that the edit session takes it as a change,
    // just as the valid text does further down.
    konto->SettekstKontoplan(QString());
    FFrame->esMain->Stop();
    // GemKonto reports a server refusal by throwing and a completed save by returning true, so a
    // caller has to handle both.
    EXPECT_THROW(FFrame->GemKonto(konto), EKOVSaveException);
    FFrame->esMain->Rollback();
    FFrame->esMain->Start();
    konto->SettekstKontoplan(QStringLiteral("Brændstof, egen tekst"));
    FFrame->esMain->Stop();
    EXPECT_TRUE(FFrame->aendret());
    EXPECT_TRUE(FFrame->GemKonto(konto));
    EXPECT_FALSE(FFrame->aendret());
    EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 AND system_nummer >= 0 "
                    "AND medlemmer LIKE '%egen tekst%'"),
        1);
}

// A text typed in an account's cell and not left, then the text search (Enter in the search field, as F5): the
// account is stored first and the search finds it; a text the server refuses stops the search with its refusal.
TEST_F(FrameKontoplanRedigeringTest, TheTextSearchStoresTheRowBeingTypedFirst)
{
    // The stored round comes first and ends by cancelling its search, so the refused round starts
    // from the full chart again.
    for (const bool gyldig : {true, false}) {
        SCOPED_TRACE(gyldig ? "stored" : "refused");
        TKontoStateCO *konto = Vaelg(311000);
        ASSERT_NE(konto, nullptr);
        FFrame->grKonti->GaaTilKolonne(QStringLiteral("tekstKontoplan"));
        QWidget *felt = QApplication::focusWidget();
        ASSERT_NE(felt, nullptr);
        // With all text selected, Delete empties the field. The refused round types nothing
        // afterwards, and that blank text is what the server turns down.
        if (auto *linje = qobject_cast<QLineEdit *>(felt))
            linje->selectAll();
        QTest::keyClick(felt, Qt::Key_Delete);
        if (gyldig)
            QTest::keyClicks(felt, QString::fromUtf8("Tyttebær egen tekst"));
        FFrame->edFindTekst->setText(QString::fromUtf8("Tyttebær"));
        // Return goes straight to the search field while the account's row is still being edited;
        // no Down has left the row, so the search itself must bring about the save.
        QTest::keyClick(FFrame->edFindTekst, Qt::Key_Return);
        if (gyldig) {
            ASSERT_TRUE(VentPaaLoad());
            EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 AND system_nummer >= 0 "
                            "AND medlemmer LIKE '%Tyttebær egen tekst%'"),
                1);
            // The account is found by a word that existed just in the cell a moment ago, which
            // shows that the save came before the search.
            EXPECT_TRUE(FFrame->findAktiv());
            ASSERT_NE(FFrame->AktuelKonto(), nullptr);
            EXPECT_EQ(FFrame->AktuelKonto()->tekstKontoplan(), QString::fromUtf8("Tyttebær egen tekst"));
            QTest::mouseClick(FFrame->sbOphaevFind, Qt::LeftButton);
            ASSERT_TRUE(VentPaaLoad());
        } else {
            EXPECT_TRUE(VentPaa([this] { return !PanelTekst().isEmpty(); })) << "the refusal is shown";
            EXPECT_FALSE(FFrame->findAktiv()) << "the search went on past the refused row";
        }
    }
}

TEST_F(FrameKontoplanRedigeringTest, ANewAccountIsSavedAtDistrictLevelWhenItsRowIsLeft)
{
    NyKreds("123400", "Ny kredskonto");
    EXPECT_FALSE(FFrame->errPanel->HarFejl()) << PanelTekst().toStdString();
    EXPECT_EQ(Kredskonti(123400, "Ny kredskonto"), 1);
    // Inserted after 3110 00, it is moved to its place by number.
    ASSERT_TRUE(VentTil([this] {
        // Main account 1234 is the front part of 123400. The wait also requires the frame to be
        // idle, since the list is read row by row below.
        const TKontoStateCO *konto = FFrame->AktuelKonto();
        return konto && konto->kontoGrundkonto() == 1234 && FFrame->faerdig() && !FFrame->henter();
    }));
    QList<int> numre;
    const TKOVObjectList *raekker = FFrame->grKonti->GetObjectList();
    // Supplementary text rows lie in the same list and are skipped by the cast. The number is put
    // together again as 1234 * 100 + 0 = 123400, which makes the order easy to check.
    for (int i = 0; i < raekker->Count(); ++i) {
        if (auto *konto = dynamic_cast<TKontoStateCO *>(raekker->Items(i)))
            numre.append(konto->kontoGrundkonto() * 100 + konto->kontoSpecifikation());
    }
    EXPECT_TRUE(numre.contains(123400));
    EXPECT_TRUE(std::is_sorted(numre.begin(), numre.end()));
    EXPECT_TRUE(FFrame->grKonti->hasFocus());
}

TEST_F(FrameKontoplanRedigeringTest, ANewAccountWithALoadedNumberIsRefusedAndTheNumberStaysEditable)
{
    NyKreds("311000", "Dublet");
    EXPECT_TRUE(FFrame->errPanel->HarFejlkode(ErrKontonummerBrugt)) << PanelTekst().toStdString();
    TQ27Grid *grid = FFrame->grKonti;
    // Asserted because the row is used for the cell check below, and a negative row would mean
    // that the refused account had left the grid.
    ASSERT_GE(grid->RowOfObject(FNy), 0);
    EXPECT_FALSE(FNy->Stored());
    EXPECT_TRUE(grid->CanEditCell(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->RowOfObject(FNy)));
    EXPECT_EQ(Kredskonti(311000, "Dublet"), 0);
}

// The keys undo a refused row as "&Fortryd rettelser" does, also while a cell is being typed in.
class FrameKontoplanFortrydTest : public FrameKontoplanRedigeringTest,
                                  public ::testing::WithParamInterface<std::pair<Qt::Key, Qt::KeyboardModifiers>>
{ };

TEST_P(FrameKontoplanFortrydTest, TheKeyUndoesARefusedRow)
{
    NyKreds("311000", "Dublet");
    ASSERT_TRUE(FFrame->errPanel->HarFejlkode(ErrKontonummerBrugt)) << PanelTekst().toStdString();
    // The key goes to the widget that holds the focus after the refusal, whether that is the grid
    // or a cell editor.
    QTest::keyClick(QApplication::focusWidget(), GetParam().first, GetParam().second);
    QCoreApplication::processEvents();
    EXPECT_FALSE(FFrame->errPanel->HarFejl()) << PanelTekst().toStdString();
    // Undoing must clear the edit session as well as the panel, or the refused account would still
    // count as a change to be saved.
    EXPECT_FALSE(FFrame->esMain->HasChanges());
    EXPECT_EQ(Kredskonti(311000, "Dublet"), 0);
}

// The modifiers are wrapped as KeyboardModifiers so that make_pair gives exactly the pair type the
// fixture takes as its parameter.
INSTANTIATE_TEST_SUITE_P(CtrlZAndEscape, FrameKontoplanFortrydTest,
    ::testing::Values(std::make_pair(Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier)),
        std::make_pair(Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier))));

TEST_F(FrameKontoplanRedigeringTest, OfTwoSessionsCreatingTheSameAccountTheSecondIsRefused)
{
    // The other DEMO session stores 2345 00 at district level after the frame loaded its page.
    TWireClient anden(FServer->Port());
    // A client of its own with its own log-on makes this a separate session, so the frame is not
    // told of the account it stores.
    anden.LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    auto *foerst = CreateNew<TKontoStateCO>();
    // The business object serves here to build the state that is sent. It belongs to the test, and
    // the guard frees it also when an assertion ends the test early.
    const auto frigiv = qScopeGuard([foerst] { TKOVForretningsKlasse::Free(foerst); });
    TQ27KontoNr nummer;
    nummer.SetAsInteger(234500);
    foerst->Setkontonummer(&nummer);
    foerst->SettekstKontoplan(QStringLiteral("Foerste session"));
    // The call takes its arguments as untyped pointers in the operation's parameter order:
    // district, chart, account number, account and texts. The locals must therefore keep these
    // exact types and live until Call returns.
    int kreds = 4;
    int plan = FFrame->kontoplanNummer();
    int kontoNummer = 234500;
    kontoplan::KontoState konto = foerst->GetState();
    kontoplan::SupplerendeTeksterState tekst = std::make_shared<kontoplan::TSupplerendeTeksterState>();
    kontoplan::KontoState svar;
    void *args[] = {&kreds, &plan, &kontoNummer, &konto, &tekst};
    anden.Call(*Wire::FindOperation(kontoplan::KontoplanFacade::WireInterface, "saveKredskonto"), args, &svar);
    ASSERT_EQ(Kredskonti(234500, "Foerste session"), 1);

    // Same number but another text, so the two counts below can tell whose account is in the
    // database.
    NyKreds("234500", "Anden session");
    EXPECT_TRUE(FFrame->errPanel->HarFejlkode(ErrKontonummerBrugt)) << PanelTekst().toStdString();
    EXPECT_EQ(Kredskonti(234500, "Foerste session"), 1) << "the first session's account stands";
    EXPECT_EQ(Kredskonti(234500, "Anden session"), 0);
    EXPECT_FALSE(FNy->Stored()) << "the refused number is to be typed again";
}

TEST_F(FrameKontoplanRedigeringTest, DeletingADistrictAccountWhileAllAreShownPutsTheNationalAccountInItsPlace)
{
    NyKreds("234500", "Kredsens konto");
    ASSERT_TRUE(VentTil([this] {
        const TKontoStateCO *konto = FFrame->AktuelKonto();
        return konto && konto->kontoGrundkonto() == 2345 && FFrame->faerdig() && !FFrame->henter();
    }));
    ASSERT_EQ(Kredskonti(234500, "Kredsens konto"), 1);
    // The national chart gets the number meanwhile.
    Execute(
        "INSERT INTO konto_niveau (kontoplan_nr, kreds_nr, system_nummer, konto_nummer, medlemmer, ajour_dato, "
        "ajour_init) SELECT kontoplan_nr, -1, -1, 234500, json_set(medlemmer, '$.tekstKontoplan', 'Landets konto'), "
        "ajour_dato, ajour_init FROM konto_niveau WHERE konto_nummer = 711000 AND kreds_nr = -1");
    // With all accounts shown, a number the district no longer has must fall back to the national
    // account and not vanish from the chart.
    ASSERT_TRUE(FFrame->rbVisAlle->isChecked());
    FFrame->OpdaterKontroller();
    ASSERT_TRUE(FFrame->mniSletKonto->isEnabled());
    // The new account's save read its number once before it went; the delete reads the account in its place.
    const int laest = Gemt("hentKontoGennemlaest");
    QTest::keyClick(FFrame->grKonti, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_FALSE(FFrame->errPanel->HarFejl()) << PanelTekst().toStdString();
    EXPECT_EQ(Kredskonti(234500, "Kredsens konto"), 0);
    EXPECT_EQ(Gemt("hentKontoGennemlaest"), laest + 1);
    // The account is selected afresh because the district's object has been replaced. Text and
    // owner level together show that the row now comes from the national chart.
    TKontoStateCO *konto = Vaelg(234500);
    ASSERT_NE(konto, nullptr);
    EXPECT_EQ(konto->tekstKontoplan(), QStringLiteral("Landets konto"));
    EXPECT_EQ(konto->ejerNiveau(), QLatin1Char('L'));
}

TEST_F(FrameKontoplanRedigeringTest, TheAccountsSupplementaryTextsAreShownAsRowsBelowItOnOk)
{
    TKontoStateCO *konto = Vaelg(311000);
    ASSERT_NE(konto, nullptr);
    FFrame->OpdaterKontroller();
    ASSERT_TRUE(FFrame->mniKontotekst->isEnabled());
    TModalDialogVenter<TdlgSupplerendeTekster> venter;
    // Armed before the menu item is triggered, because a modal dialog keeps control until it
    // closes and the test could not reach it afterwards.
    venter.Ved([](TdlgSupplerendeTekster *Dialog) {
        QCoreApplication::processEvents();
        TQ27Grid *grid = Dialog->grSupplerendeTekster;
        for (int i = 0; i < 2; ++i) {
            QApplication::setActiveWindow(Dialog);
            grid->setFocus();
            // The first text goes in row FixedRows() + 0 and the second in the row below; Tab ends
            // the typing in each cell.
            grid->GotoCell(0, grid->FixedRows() + i);
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), i ? QStringLiteral("Linie to") : QStringLiteral("Linie en"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        Dialog->pbLuk->click();
        // If the dialog is still open after OK it is rejected, so that a refusal ends in a failed
        // check and not in a test that hangs.
        if (Dialog->isVisible())
            Dialog->reject();
    });
    FFrame->mniKontotekst->trigger();
    venter.Stop();
    TQ27Grid *grid = FFrame->grKonti;
    // The row is looked up from the object, since adding text rows can shift positions in the
    // grid.
    const int raekke = grid->RowOfObject(konto);
    ASSERT_GE(raekke, 0);
    EXPECT_EQ(grid->Row(), raekke);
    QStringList linier;
    for (int r = raekke + 1; auto *linie = dynamic_cast<TSupplerendeTekstLinieCO *>(grid->ObjectOfRow(r)); ++r)
        linier.append(QString::number(linie->linieNummer()) + QLatin1Char(' ') + linie->tekst());
    // The collecting loop stops at the first row that is not a text line, so the comparison covers
    // the lines directly below the account, numbered from 1.
    EXPECT_EQ(linier, QStringList({QStringLiteral("1 Linie en"), QStringLiteral("2 Linie to")}));
}

TEST_F(FrameKontoplanRedigeringTest, MarkingTheUsedAccountsReloadsTheFrameOnOkOnly)
{
    // Cancel is tried first, while the frame is idle, so a load seen after it could not be left
    // over from the OK round.
    for (const bool ok : {false, true}) {
        TModalDialogVenter<TfrmKontoplanMarkerAnvendteKonti> venter;
        QString fejl;
        venter.Ved([ok, &fejl](TfrmKontoplanMarkerAnvendteKonti *Dialog) {
            // The date is set in the value object first, and ShowValue then brings it into the
            // visible field.
            Dialog->deFradato->GetDate()->SetAsInteger(DemoDato(1, 101));
            Dialog->deFradato->ShowValue();
            Dialog->cbOmsaetning->setChecked(true);
            (ok ? Dialog->btnOk : Dialog->btnAnnuller)->click();
            // A dialog still open after the click has refused the input. Its first error line, or
            // "?" if it shows none, is kept for the failure message before the dialog is closed.
            if (Dialog->isVisible()) {
                fejl = Dialog->fmErrorPanel->HarLinier() ? Dialog->fmErrorPanel->LinjeTekst(0) : QStringLiteral("?");
                Dialog->reject();
            }
        });
        FFrame->OpdaterKontroller();
        ASSERT_TRUE(FFrame->mniMarkerAnvendte->isEnabled());
        FFrame->mniMarkerAnvendte->trigger();
        venter.Stop();
        EXPECT_TRUE(fejl.isEmpty()) << fejl.toStdString();
        // Read straight after the dialog has closed, before the wait below lets a new load finish.
        EXPECT_EQ(!FFrame->faerdig(), ok) << "a new load runs after OK only";
        ASSERT_TRUE(VentPaaLoad());
    }
}

} // namespace FrameKontoplanRedigeringTest
} // namespace StandinTest
