// The statement pictures as the main window opens them for the demo consultant on Østergård (10001): the
// first picture marks the statement in use on the server while it is being built, and that call's wait
// runs the event loop, as every call of the program does. The picture still completes its set-up as
// itself and shows its lines, with nothing reported to the server as a client error.

#include <memory>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27Grid.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseIndkomstDispSkat.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmBilledeFraHovedvindueStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmBilledeFraHovedvindueStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace BilledeFraHovedvindueTest {

class BilledeFraHovedvindueTest : public OpgoerelseSkaermTest
{
protected:
    bool VentSomProgrammet() const override { return true; }

    void SetUp() override
    {
        RegisterOpgoerelsebillederClasses();
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmBilledeFraHovedvindueStart>());
        OpgoerelseSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar(true);
        FSystem->SetFuldAdgang(true);
        TBilledController::RydHistorik();
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->SetStartOp(false);
        FHoved->show();
        ASSERT_TRUE(VentPaa([this] { return !FHoved->IsLoading(); }));
        TBilledController::OpbygOpgoerelsesMenu(
            FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave());
    }

    void TearDown() override
    {
        if (FHoved) {
            FHoved->AabnModul(FormClass<TfrmBilledeFraHovedvindueStart>(), false, false);
            EXPECT_TRUE(VentPaa([] { return TfrmOpgorelseBilledeSuper::AabneBilleder() == 0; }));
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
        }
        TBilledController::RydHistorik();
        FStart.Gendan();
        OpgoerelseSkaermTest::TearDown();
    }

    std::unique_ptr<TfrmMainForm> FHoved;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(BilledeFraHovedvindueTest, TheFirstPictureOpenedCompletesItsSetUpAndShowsItsLines)
{
    ASSERT_EQ(TfrmOpgorelseBilledeSuper::AabneBilleder(), 0);
    TBilledController::VisBilledform(QStringLiteral("FI"), nullptr);

    TfrmOpgorelseBillede *billede = nullptr;
    ASSERT_TRUE(
        VentPaa([&] { return (billede = qobject_cast<TfrmOpgorelseBillede *>(FHoved->AktueltModul())) != nullptr; }));
    EXPECT_EQ(billede->windowTitle(), QString::fromUtf8("Indlån og andre tilgodehavender"));
    TQ27Grid *grid = billede->findChild<TQ27Grid *>(QStringLiteral("grPrimaerKonti"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(VentPaa([grid] { return grid->RowCount() > grid->FixedRows() + 1; }));
    EXPECT_EQ(grid->Cells(3, grid->FixedRows()).trimmed(), QStringLiteral("6010 00"));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

// The income disposition from the statement menu merges its menus where the main window's of the same kind
// stand: "&Menu" stays.
TEST_F(BilledeFraHovedvindueTest, TheIncomeDispositionKeepsTheMainMenu)
{
    TBilledController::VisBilledform(QStringLiteral("IDS"), nullptr);
    TfrmOpgorelseIndkomstDispSkat *billede = nullptr;
    ASSERT_TRUE(VentPaa([&] {
        billede = qobject_cast<TfrmOpgorelseIndkomstDispSkat *>(FHoved->AktueltModul());
        return billede && FHoved->mainMenu->actions().contains(billede->mniFunktioner->menuAction());
    }));
    QStringList menuer;
    for (const QAction *menu : FHoved->mainMenu->actions()) {
        if (menu->isVisible())
            menuer.append(menu->text());
    }
    EXPECT_EQ(menuer,
        (QStringList{QStringLiteral("&Menu"), QString::fromUtf8("&Redigér"), QStringLiteral("&Vis"),
            QStringLiteral("&Funktioner"), QString::fromUtf8("&Opsætning"), QString::fromUtf8("&Hjælp")}))
        << menuer.join(u' ').toStdString();
}

// Opened and left untouched, a picture lets the user go (here back to the task selection): the depreciation
// overviews open with the cursor in their "Saldo" code, which the user has not changed.
TEST_F(BilledeFraHovedvindueTest, APictureOpenedAndLeftUntouchedLetsTheUserGo)
{
    for (const char *kode : {"FI", "AOD", "AOS"}) {
        SCOPED_TRACE(kode);
        TBilledController::VisBilledform(QString::fromLatin1(kode), nullptr);
        TfrmOpgorelseBillede *billede = nullptr;
        ASSERT_TRUE(VentPaa([&] {
            billede = qobject_cast<TfrmOpgorelseBillede *>(FHoved->AktueltModul());
            return billede && billede->BilledKode() == QLatin1String(kode);
        }));
        TQ27Grid *grid = billede->findChild<TQ27Grid *>(QStringLiteral("grPrimaerKonti"));
        ASSERT_TRUE(VentPaa([grid] { return grid->RowCount() > grid->FixedRows() + 1; }));
        ASSERT_TRUE(VentPaa([billede] { return !billede->IsLoading(); }));
        grid->setFocus();
        ASSERT_TRUE(VentPaa([billede] { return billede->isAncestorOf(QApplication::focusWidget()); }));

        FHoved->AabnModul(FormClass<TfrmBilledeFraHovedvindueStart>(), false, false);
        EXPECT_TRUE(qobject_cast<TfrmBilledeFraHovedvindueStart *>(FHoved->AktueltModul()));
        EXPECT_TRUE(VentPaa([] { return TfrmOpgorelseBilledeSuper::AabneBilleder() == 0; }));
    }
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
}

} // namespace BilledeFraHovedvindueTest
} // namespace StandinTest

#include "BilledeFraHovedvindueTest.moc"
