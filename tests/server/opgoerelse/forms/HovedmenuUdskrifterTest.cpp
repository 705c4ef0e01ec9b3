// The main window's "&Statusseddel" and "&Tekster/sumlinier" with the statement module registered, as the
// demo consultant and the national administrator meet them: each follows its rule and opens its dialog
// modally; "&Tekster/sumlinier" opens it without an order, at the best level the user has.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "common/VedDialog.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/opgoerelse/forms/status/FStatusSeddel.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "server/StandinFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmUdskrifterTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmUdskrifterTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace HovedmenuUdskrifterTest {

class HovedmenuUdskrifterTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterKontrolClasses();
        RegisterBestillingsmodulClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterOpgoerelseModule();
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmUdskrifterTestStart>());
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDNO; });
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

    // Logs on and shows the main window with the start module open; Østergård (10001) open if MedEjendom.
    void Start(const QString &Bruger, int Brugertype, int Kreds, bool MedEjendom)
    {
        LogOn(Bruger, Bruger.toLower());
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(Kreds);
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

    QAction *Punkt(const char *Navn) const
    {
        QAction *punkt = FHoved->findChild<QAction *>(QString::fromLatin1(Navn));
        EXPECT_NE(punkt, nullptr) << Navn;
        return punkt;
    }

    std::unique_ptr<TfrmMainForm> FHoved;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(HovedmenuUdskrifterTest, TextsAndSumLinesOpenWithoutAnOrderAtTheUsersLevel)
{
    Start(QStringLiteral("LANDSADM"), 12, -1, false);
    QAction *punkt = Punkt("mniTeksterSumlinier");
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    bool vist = false;
    VedDialog<TfrmTekstSumLinier>(FHoved.get(), [&vist](TfrmTekstSumLinier *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->IndlaestBestilling(), -1);
        EXPECT_EQ(Dialog->edBestillingsnr->text(), QString());
        EXPECT_EQ(Dialog->edUdgave->text(), QString());
        EXPECT_EQ(Dialog->edNote->text(), QString());
        EXPECT_TRUE(Dialog->rbLand->isChecked());
        EXPECT_FALSE(Dialog->rbEjendom->isEnabled());
        Dialog->reject();
    });
    punkt->trigger();
    EXPECT_TRUE(vist);

    // A property open: the item follows its rule and stays off.
    FSystem->OpenMember(4, 10001, false);
    FHoved->OpdaterMenuer();
    EXPECT_FALSE(punkt->isEnabled());
}

TEST_F(HovedmenuUdskrifterTest, TheStatusSlipOpensForTheOpenProperty)
{
    Start(QStringLiteral("DEMO"), 10, 4, true);
    QAction *punkt = Punkt("mniStatusSeddel");
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    bool vist = false;
    VedDialog<TfrmStatusseddelListe>(FHoved.get(), [&vist](TfrmStatusseddelListe *Liste) {
        vist = true;
        Liste->reject();
    });
    punkt->trigger();
    EXPECT_TRUE(vist) << "the slip's period list comes first";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace HovedmenuUdskrifterTest
} // namespace StandinTest

#include "HovedmenuUdskrifterTest.moc"
