// "Feltoverspring" against the stand-in as DEMO with Østergård (10001) open: one row per entry field and
// one column per entry context; "x" is refused with 1610128, "j" is stored as "J" and shown green, a field
// a context lacks cannot be edited; "L&uk" saves and makes the entry screens read the settings again,
// while a cancelled dialog keeps them. Through the main window, the cash book applies them at once, a
// calling screen is told too, and "&Generelt..." opens the general setup.

#include <functional>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontoplan/forms/opsaetning/FFeltOverspring.h"
#include "modules/kontoplan/forms/opsaetning/FGenerelOpsaetning.h"
#include "modules/kontoplan/forms/opsaetning/OverspringSelectionController.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"
#include "server/kontoplan/forms/OpsaetningDialogFixture.h"

namespace StandinTest {
namespace FFeltOverspringTest {

const QColor kGroen(0x00, 0x80, 0x00);

// The rows of the demo fields of cash-book entry.
constexpr int kIdfelt1 = 0;
constexpr int kBetalingsart = 3;
constexpr int kPosteringstekst = 4;

// Types Tekst into the grid's cell of field Raekke and context Kontekst (from 0) and leaves the cell.
void Skriv(TfrmFeltOverspring *Dialog, int Raekke, int Kontekst, const QString &Tekst)
{
    TQ27Grid *grid = Dialog->grOverspring;
    QApplication::setActiveWindow(Dialog);
    grid->setFocus();
    grid->GotoCell(Kontekst + 1, grid->FixedRows() + Raekke);
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), Tekst);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}

TFeltOverspringStateCO *Felt(TfrmFeltOverspring *Dialog, int Raekke)
{
    return static_cast<TFeltOverspringStateCO *>(Dialog->grOverspring->GetObjectList()->Objects(Raekke));
}

int PanelKode(const TfmErrorPanel *Panel)
{
    const TKOVError *fejl = Panel->HarLinier() ? Panel->LinjeFejl(0) : nullptr;
    return fejl ? fejl->Code() : 0;
}

// How many times the server was asked for field-skip settings, once its log has at least Mindst of them.
int Laesninger(const TStandinProcess &Server, int Mindst = 0)
{
    const QString log = Server.WaitForLog(
        [Mindst](const QString &Log) { return Log.count(QStringLiteral("hentOverspringsOplysninger")) >= Mindst; });
    return int(log.count(QStringLiteral("hentOverspringsOplysninger")));
}

bool ListeVist(TfrmFeltOverspring *Dialog)
{
    return Dialog->grOverspring->GetObjectList()->Count() > 0;
}

class FeltOverspringTest : public OpsaetningDialogTest<TfrmFeltOverspring>
{
protected:
    bool Vis(const std::function<void(TfrmFeltOverspring *)> &Action)
    {
        return VisDialog(VisOverspringKasseregistrering, ListeVist, Action);
    }
};

TEST_F(FeltOverspringTest, XIsRefusedJIsStoredAsCapitalAndCloseMakesTheEntryScreensReadAgain)
{
    TKOVObjectList *foer = FSystem->kasseregistreringOverspringsOplysninger();
    ASSERT_NE(foer, nullptr);
    const int laesninger = Laesninger(*FServer, 1);

    const bool ok = Vis([](TfrmFeltOverspring *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Feltoverspring kasseregistrering indtastning"));
        EXPECT_TRUE(Dialog->rbEjendom->isChecked());
        EXPECT_EQ(Dialog->KolonneNavne(), (QStringList{QStringLiteral("Ny postering"), QStringLiteral("Rettelse")}));
        TQ27Grid *grid = Dialog->grOverspring;
        ASSERT_EQ(grid->KOVColumns()->Count(), 3);
        EXPECT_EQ(grid->KOVColumns()->GetItem(1)->ColName, QStringLiteral("Ny postering"));
        EXPECT_EQ(grid->GetObjectList()->Count(), 5);
        EXPECT_EQ(grid->Cells(0, grid->FixedRows() + kBetalingsart), QStringLiteral("Betalingsart"));
        EXPECT_EQ(grid->Cells(2, grid->FixedRows() + kBetalingsart), QStringLiteral(" "));

        Skriv(Dialog, kIdfelt1, 0, QStringLiteral("x"));
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), TfrmFeltOverspring::UgyldigVaerdi);
        EXPECT_EQ(
            Dialog->fmErrorPanel->LinjeFejl(0)->Text().toStdString(), "Feltet kan kun have værdien J, N eller blank.");
        EXPECT_EQ(Felt(Dialog, kIdfelt1)->vaerdier(), QStringLiteral("NN"));
        Dialog->mniFortrydRettelser->trigger();
        EXPECT_FALSE(Dialog->fmErrorPanel->HarFejl());

        Skriv(Dialog, kIdfelt1, 0, QStringLiteral("j"));
        EXPECT_FALSE(Dialog->fmErrorPanel->HarFejl());
        EXPECT_EQ(Felt(Dialog, kIdfelt1)->vaerdier(), QStringLiteral("JN"));
        EXPECT_EQ(Felt(Dialog, kIdfelt1)->GetMaerke(0), QLatin1Char('*'));
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        const int raekke = grid->FixedRows() + kIdfelt1;
        grid->CellColors(1, raekke, grid->GetColumnByGridCol(1), baggrund, tekst, skrift);
        EXPECT_EQ(tekst, kGroen);

        // The payment type has no value on correction: blank, and nothing typed there is taken.
        Skriv(Dialog, kBetalingsart, 1, QStringLiteral("J"));
        EXPECT_EQ(Felt(Dialog, kBetalingsart)->vaerdier(), QStringLiteral("N-"));

        // The district's value of the field and context.
        grid->GotoCell(1, grid->FixedRows() + kPosteringstekst);
        Dialog->mniVisOvenliggende->trigger();
        ASSERT_NE(Dialog->ovenliggende->HintWindow(), nullptr);
        EXPECT_EQ(Dialog->ovenliggende->OvenliggendeTekst(), QStringLiteral("J"));

        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Count("SELECT 1 FROM overspring WHERE kreds_nr = 4 AND system_nummer = ?1 AND art = 1 AND "
                    "felt_nummer = 1 AND vaerdier = 'JN' AND maerker = '* '",
                  FSystemNummer),
        1);
    // The kept list is gone: the next read goes to the server.
    const int foerNyLaesning = Laesninger(*FServer);
    EXPECT_GE(foerNyLaesning, laesninger + 2);
    TKOVObjectList *efter = FSystem->kasseregistreringOverspringsOplysninger();
    ASSERT_NE(efter, nullptr);
    EXPECT_EQ(Laesninger(*FServer, foerNyLaesning + 1), foerNyLaesning + 1);
    EXPECT_EQ(static_cast<TFeltOverspringStateCO *>(efter->Objects(kIdfelt1))->vaerdier(), QStringLiteral("JN"));
}

TEST_F(FeltOverspringTest, ACancelledDialogKeepsTheSettingsAndTheDistrictLevelHasNoOverlyingLevelAndNeedsItsRight)
{
    TKOVObjectList *foer = FSystem->kasseregistreringOverspringsOplysninger();
    ASSERT_NE(foer, nullptr);
    const bool ok = Vis([](TfrmFeltOverspring *Dialog) {
        EXPECT_TRUE(Dialog->mniVisOvenliggende->isEnabled());
        QTest::mouseClick(Dialog->rbKreds, Qt::LeftButton);
        EXPECT_EQ(Dialog->Kriterier()->Niveau(), QLatin1Char('K'));
        EXPECT_FALSE(Dialog->mniVisOvenliggende->isEnabled());
        EXPECT_EQ(Dialog->grOverspring->GetObjectList()->Count(), 5);
        EXPECT_EQ(Dialog->grOverspring->KOVColumns()->Count(), 3);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(FSystem->kasseregistreringOverspringsOplysninger(), foer);

    // A district employee may not change the district's settings.
    FSystem->SetaktuelBrugertype(20);
    Vis([](TfrmFeltOverspring *Dialog) {
        QTest::mouseClick(Dialog->rbKreds, Qt::LeftButton);
        Skriv(Dialog, kIdfelt1, 0, QStringLiteral("J"));
        EXPECT_EQ(Felt(Dialog, kIdfelt1)->vaerdier(), QStringLiteral("NN"));
    });
    EXPECT_EQ(FSystem->kasseregistreringOverspringsOplysninger(), foer);
}

// Escape in the cell being typed closes the dialog as "L&uk" does: the rows committed are stored and the entry
// screens read them again, the cell being typed is thrown away.
TEST_F(FeltOverspringTest, EscapeInTheEditingGridClosesLikeLukWithoutTheCellBeingTyped)
{
    bool lukket = false;
    const bool ok = Vis([&lukket](TfrmFeltOverspring *Dialog) {
        Skriv(Dialog, kIdfelt1, 0, QStringLiteral("j"));
        TQ27Grid *grid = Dialog->grOverspring;
        grid->GotoCell(2, grid->FixedRows() + kPosteringstekst);
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("j"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        lukket = QTest::qWaitFor([Dialog] { return !Dialog->isVisible(); }, 5000);
    });
    EXPECT_TRUE(lukket);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Count("SELECT 1 FROM overspring WHERE kreds_nr = 4 AND system_nummer = ?1 AND art = 1 AND "
                    "felt_nummer = 1 AND vaerdier = 'JN'",
                  FSystemNummer),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM overspring o JOIN overspring_felt f ON f.kreds_nr = o.kreds_nr AND f.art = "
                    "o.art AND f.felt_nummer = o.felt_nummer WHERE o.system_nummer = ?1 AND o.art = 1 AND "
                    "f.felt_navn_vis = 'Posteringstekst' AND substr(o.vaerdier, 2, 1) = 'J'",
                  FSystemNummer),
        0);
}

// A screen that runs the cash book's field skip through the main window and counts what it is told.
class TKaldendeForm : public TfrmQ27
{
public:
    using TfrmQ27::TfrmQ27;

    int Lukket = 0;

protected:
    bool event(QEvent *Event) override
    {
        if (IsKOVMessage(Event, MainFormMsg::KasseOverspringLukket)) {
            ++Lukket;
            return true;
        }
        return TfrmQ27::event(Event);
    }
};

// The cash book open in the main window, as the user has it.
class FeltOverspringKassebogTest : public KasseModulTest
{
protected:
    void TearDown() override
    {
        FVenter.Stop();
        KasseModulTest::TearDown();
    }

    TModalDialogVenter<TfrmFeltOverspring> FVenter;
};

TEST_F(FeltOverspringKassebogTest, TheMainWindowsItemsWorkOnceRegisteredAndCloseMakesTheCashBookApplyTheSettings)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FVentedeDialoger.append(QStringLiteral("TfrmFeltOverspring"));
    QAction *kassebog = FHovedvindue->findChild<QAction *>(QStringLiteral("mniKasseregistrering"));
    ASSERT_NE(kassebog, nullptr);
    kassebog->trigger();
    ASSERT_TRUE(VentPaa(
        [this] { return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()) != nullptr; }, 10000));
    Vent();
    auto *kasse = qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul());
    const auto tekstKolonne = [kasse]() -> TObjectColumn * {
        TObjectListColumns *kolonner = kasse->framePosteringsGrid->grPosteringer->KOVColumns();
        for (int i = 0; i < kolonner->Count(); ++i) {
            if (kolonner->GetItem(i)->DesignIndex == TfmPosteringsGrid::TekstKolonneDesign)
                return kolonner->GetItem(i);
        }
        return nullptr;
    };
    ASSERT_NE(tekstKolonne(), nullptr);
    // The demo district skips the posting text on a new posting.
    EXPECT_TRUE(tekstKolonne()->Omit);

    Vent();
    for (const char *navn : {"mniGenerelt", "mniOverspringKasseregistrering", "mniOverspringFakturering"}) {
        QAction *a = FHovedvindue->findChild<QAction *>(QString::fromLatin1(navn));
        ASSERT_NE(a, nullptr) << navn;
        EXPECT_TRUE(a->isEnabled()) << navn;
    }
    QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniOverspringKasseregistrering"));
    const int laesninger = Laesninger(*FServer, 1);
    FVenter.Ved([](TfrmFeltOverspring *Dialog) {
        EXPECT_TRUE(VentPaa([Dialog] { return ListeVist(Dialog); }, 5000));
        Skriv(Dialog, kPosteringstekst, 0, QStringLiteral("n"));
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    punkt->trigger();
    FVenter.Stop();
    // The dialog's read, then the cash book's.
    EXPECT_GE(Laesninger(*FServer, laesninger + 2), laesninger + 2);
    EXPECT_FALSE(tekstKolonne()->Omit);

    // "&Generelt..." opens the general setup by its registered name.
    FVentedeDialoger.append(QStringLiteral("TfrmGenerelOpsaetning"));
    bool generelt = false;
    TModalDialogVenter<TfrmGenerelOpsaetning> generelVenter;
    generelVenter.Ved([&generelt](TfrmGenerelOpsaetning *Dialog) {
        generelt = QTest::qWaitFor([Dialog] { return Dialog->Opsaetning() != nullptr; }, 5000);
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
    });
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniGenerelt"))->trigger();
    generelVenter.Stop();
    EXPECT_TRUE(generelt);

    // A screen that calls for the dialog is told too, also when the dialog is cancelled.
    TKaldendeForm kaldende;
    FVenter.Ved([](TfrmFeltOverspring *Dialog) { Dialog->reject(); });
    FHovedvindue->OverspringKasseregistrering(&kaldende);
    FVenter.Stop();
    EXPECT_EQ(kaldende.Lukket, 1);
}

} // namespace FFeltOverspringTest
} // namespace StandinTest
