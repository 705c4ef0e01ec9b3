// The main window's entries to the produced-documents overview: "&Vis udskrift" opens the ordering screen at
// the level of the selection and then the overview with every document; "Udskriftsbestilling" shows it with
// its message once the district's order went through, and not after a cancel.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "modules/udskrifter/forms/bestilling/FKredsBestilling.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"
#include "server/StandinFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmOversigtTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmOversigtTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace HovedmenuOversigtTest {

class HovedmenuOversigtTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmOversigtTestStart>());
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDOK; });
    }

    void TearDown() override
    {
        if (FHoved) {
            TSystemKlasse::SetNoConnectionDialog({});
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
        }
        FStart.Gendan();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    void Start(const QString &Bruger, const QString &Kode, int Brugertype, bool MedEjendom)
    {
        LogOn(Bruger, Kode);
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(4);
        if (MedEjendom)
            FSystem->OpenMember(4, 10001, false);
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
        FSystem->SetFuldAdgang(true);
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        QCoreApplication::processEvents();
        FHoved->SetStartOp(false);
        FHoved->show();
        QCoreApplication::processEvents();
        FHoved->OpdaterMenuer();
    }

    QAction *Punkt(const char *Navn) const { return FHoved->findChild<QAction *>(QString::fromLatin1(Navn)); }

    std::unique_ptr<TfrmMainForm> FHoved;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(HovedmenuOversigtTest, ShowPrintoutOpensTheOrderingScreenAndThenEveryDocument)
{
    Start(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, true);
    QAction *punkt = Punkt("mniVisUdskrift");
    ASSERT_NE(punkt, nullptr);
    punkt->setEnabled(true);
    int raekker = 0;
    bool bestilling = false;
    VedDialog<TfrmOversigtDialogue>(FHoved.get(), [&](TfrmOversigtDialogue *D) {
        bestilling = qobject_cast<TfrmBestilling *>(FHoved->AktueltModul()) != nullptr;
        raekker = D->fmOversigtDialogue->grOversigt->GetObjectList()->Count();
        EXPECT_EQ(D->Id(), QStringLiteral("-1"));
        D->reject();
    });
    punkt->trigger();
    EXPECT_TRUE(bestilling);
    EXPECT_EQ(FHoved->UdskriftNiveau(), QLatin1Char('E'));
    EXPECT_GT(raekker, 3);
}

TEST_F(HovedmenuOversigtTest, TheDistrictOrderShowsTheOverviewWithItsMessageOnlyAfterOK)
{
    Start(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, false);
    QAction *punkt = Punkt("mniUdskriftsbestilling");
    ASSERT_NE(punkt, nullptr);
    punkt->setEnabled(true);
    struct TTilfaelde
    {
        bool Bestil;
        bool Oversigt;
    };
    for (const TTilfaelde t : {TTilfaelde{false, false}, TTilfaelde{true, true}}) {
        SCOPED_TRACE(t.Bestil);
        bool oversigt = false;
        bool besked = false;
        // The watch for an overview that never comes goes with the case.
        QObject kontekst;
        VedDialog<TfrmKredsBestilling>(&kontekst, [&](TfrmKredsBestilling *D) {
            VedDialog<TfrmOversigtDialogue>(&kontekst, [&](TfrmOversigtDialogue *O) {
                oversigt = true;
                besked = O->fmErrorPanel->HarFejlkode(1901200);
                O->reject();
            });
            (t.Bestil ? D->btnUdskriv : D->btnAnnuller)->click();
        });
        punkt->trigger();
        if (!t.Oversigt)
            QTest::qWait(100);
        EXPECT_EQ(oversigt, t.Oversigt);
        EXPECT_EQ(besked, t.Oversigt);
    }
}

} // namespace HovedmenuOversigtTest
} // namespace StandinTest

#include "HovedmenuOversigtTest.moc"
