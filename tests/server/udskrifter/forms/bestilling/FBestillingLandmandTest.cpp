// "Bestilling Online" against the stand-in, as DEMO on Østergård: the farmer printouts listed, one order
// number ticked at a time, the period of 411 picked in "Vis perioder", a period ending on its start refused,
// 486 checked against the locked statement task first (No orders nothing, Yes orders and tells the owner),
// a second order of the same printout confirmed through the question round without a grid, and a farmer
// on Vestergård refused an order number outside his printouts.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/Modules.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "modules/udskrifter/forms/bestilling/FBestillingLandmand.h"
#include "server/StandinFixture.h"

namespace {

// Stands in for the task selection as the main window's start module.
class TfrmLandmandTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    // Q_INVOKABLE makes the constructor known to Qt's meta-object system, so the form can be
    // created from its class alone.
    Q_INVOKABLE explicit TfrmLandmandTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace FBestillingLandmandTest {

// The owner the dialog tells about the order.
class TEjer : public TfrmQ27Dialog
{
public:
    // Keeps the code of each message in the order told, with 0 for a null Error, so a test can
    // compare the whole list and see that nothing else was reported.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *) override
    {
        Koder.append(Error ? Error->Code() : 0);
        return true;
    }
    QList<int> Koder;
};

class BestillingLandmandTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure is
        // checked here before going on.
        if (HasFatalFailure())
            return;
        // Message boxes are answered here instead of being shown. FSvar is read when the question
        // comes, so a test can change the answer between two steps; the texts pile up in FBeskeder
        // until a test clears them.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        // The dialog is released before the owner it was created with. The hook captures this
        // fixture, so it is removed before the base fixture goes.
        FForm.reset();
        FEjer.reset();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // Logs the user on and opens the property before the dialog is created and initialised, since
    // the rows depend on both. LANDMAND on 10002 gets another list than DEMO on 10001.
    void Aabn(const QString &Bruger = QStringLiteral("DEMO"), int Ejendom = 10001)
    {
        LogOn(Bruger, Bruger.toLower());
        FSystem->SetLoggetPaa(true);
        FSystem->OpenMember(4, Ejendom, false);
        FEjer = std::make_unique<TEjer>();
        FForm.reset(TfrmQ27Dialog::Create<TfrmBestillingLandmand>(FEjer.get()));
        FForm->Initialiser();
        FForm->resize(1280, 800);
        FForm->show();
        // QApplication::focusWidget() answers only for the active window, and the key presses in
        // the tests are sent to that widget.
        QApplication::setActiveWindow(FForm.get());
        QCoreApplication::processEvents();
    }

    TQ27Grid *Grid() const { return FForm->grBestillingLandmand; }
    int Kald(const char *Operation) const { return int(FServer->Log().count(QLatin1String(Operation))); }

    // Index counts the data rows from 0, without the grid's fixed rows. The object still belongs
    // to the grid's list, so a caller that puts it in another list must raise its reference count
    // first.
    TBestillingStateCO *Raekke(int Index) const
    {
        return static_cast<TBestillingStateCO *>(Grid()->GetObjectList()->Items(Index));
    }

    // The rows as order number and edition, with "*" for a ticked one.
    QStringList Raekker() const
    {
        QStringList raekker;
        for (int i = 0; i < Grid()->GetObjectList()->Count(); ++i) {
            const TBestillingStateCO *b = Raekke(i);
            // Edition B of 420 reads "420B", and "420B*" once it is ticked.
            raekker.append(QString::number(b->bestillingsNummer()) + QString(b->udgave())
                + (b->bestilt() ? QStringLiteral("*") : QString()));
        }
        return raekker;
    }

    // Moves to the cell of row Index's property, through the grid as the user does.
    void GaaTil(int Index, const char *Egenskab)
    {
        int kolonne = 0;
        // A failed ASSERT here ends only this helper; the calling test runs on with the cursor
        // where it was.
        ASSERT_TRUE(Grid()->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne));
        Grid()->setFocus();
        // The fixed rows come first in the grid: with one of them, Index 2 is grid row 3.
        Grid()->GotoCell(kolonne, Grid()->FixedRows() + Index);
        QCoreApplication::processEvents();
    }

    void Tik(int Index)
    {
        GaaTil(Index, "bestilt");
        // The key goes to the widget that has the focus after the move, which need not be the grid
        // itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();
    }

    bool Viser(int Kode) const { return FForm->fmErrorPanel->HarFejlkode(Kode); }

    std::unique_ptr<TEjer> FEjer;
    std::unique_ptr<TfrmBestillingLandmand> FForm;
    QStringList FBeskeder;
    int FSvar = KOVMessageBox::IDOK;
};

TEST_F(BestillingLandmandTest, TickingAPrintoutUnticksTheOtherNumbersButNotItsOtherEdition)
{
    Aabn();
    // The other tests address rows by their place in this list: 0 is 411A, 2 is 420A and 4 is
    // 486A.
    ASSERT_EQ(Raekker(), QStringList({"411A", "412A", "420A", "420B", "486A"}));
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Bestilling Online"));
    EXPECT_FALSE(FForm->btnBestil->isEnabled()) << "nothing ticked";
    // Under a virtual display (QT_QPA_PLATFORM=xcb) the dialog can be looked at.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FForm->grab().save(sti);
    Tik(0);
    EXPECT_EQ(Raekker(), QStringList({"411A*", "412A", "420A", "420B", "486A"}));
    // 420A has another number than 411A, so 411A loses its tick. The next tick, on 420B, shares
    // the number 420 and leaves 420A ticked.
    Tik(2);
    EXPECT_EQ(Raekker(), QStringList({"411A", "412A", "420A*", "420B", "486A"}));
    Tik(3);
    EXPECT_EQ(Raekker(), QStringList({"411A", "412A", "420A*", "420B*", "486A"}));
    EXPECT_TRUE(FForm->btnBestil->isEnabled());
    EXPECT_FALSE(FForm->mniVisPerioder->isEnabled()) << "420's period is typed";

    // The period of 411 and 412 is picked; number and name are never edited.
    for (int i : {0, 1, 2}) {
        SCOPED_TRACE(i);
        // Only row 2, printout 420, takes a typed period; rows 0 and 1 are 411 and 412.
        const bool typet = i == 2;
        EXPECT_EQ(FForm->MaaRedigere(Raekke(i), QStringLiteral("periodeFra")), typet);
        EXPECT_EQ(FForm->MaaRedigere(Raekke(i), QStringLiteral("periodeTil")), typet);
        EXPECT_TRUE(FForm->MaaRedigere(Raekke(i), QStringLiteral("bestilt")));
        EXPECT_FALSE(FForm->MaaRedigere(Raekke(i), QStringLiteral("bestillingsNummer")));
        EXPECT_FALSE(FForm->MaaRedigere(Raekke(i), QStringLiteral("udskriftsNavn")));
    }
}

TEST_F(BestillingLandmandTest, F4InThePeriodOf411PicksThePeriodInVisPerioderAndTicksTheRow)
{
    Aabn();
    // 420A is ticked first, so that the picked period has a tick to move: the row of 411 must gain
    // it and 420A lose it.
    Tik(2);
    GaaTil(0, "periodeFra");
    EXPECT_TRUE(FForm->mniVisPerioder->isEnabled());
    int fra = 0;
    int til = 0;
    QString titel;
    // Set up before F4 is pressed, because that key opens the dialog. The dates are read while the
    // dialog still exists, and a dialog that stays open after the click is rejected so that the
    // test can go on.
    VedDialog<TfrmVisPerioder>(FForm.get(), [&](TfrmVisPerioder *Dialog) {
        titel = Dialog->windowTitle();
        QTest::mouseClick(Dialog->btnOverfoer, Qt::LeftButton);
        fra = Dialog->FraDato();
        til = Dialog->TilDato();
        if (Dialog->isVisible())
            Dialog->reject();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // The title doubles as the sign that the dialog has been handled; it stays empty until then.
    ASSERT_TRUE(VentPaa([&] { return !titel.isEmpty(); }, 5000));
    EXPECT_EQ(titel, QStringLiteral("Vis perioder (Kasseliste)"));
    // Without this check two zero dates would compare equal below and hide that no period was
    // picked.
    ASSERT_GT(fra, 0);
    EXPECT_EQ(Raekker(), QStringList({"411A*", "412A", "420A", "420B", "486A"}));
    EXPECT_EQ(Raekke(0)->periodeFra()->AsInteger(), fra);
    EXPECT_EQ(Raekke(0)->periodeTil()->AsInteger(), til);
}

TEST_F(BestillingLandmandTest, APeriodEndingOnItsStartCannotBeLeft)
{
    Aabn();
    // The date is an integer of the form yyyymmdd. It is typed back as day, month and two-digit
    // year, each padded to two digits: 20250101 becomes "010125". The period then ends on the day
    // it starts.
    const int fra = Raekke(2)->periodeFra()->AsInteger();
    ASSERT_GT(fra, 0);
    GaaTil(2, "periodeTil");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCoreApplication::processEvents();
    QWidget *editor = Grid()->Editor();
    ASSERT_NE(editor, nullptr);
    // Selecting the old text makes the typed digits replace it instead of being added to it.
    if (auto *felt = qobject_cast<QLineEdit *>(editor))
        felt->selectAll();
    QTest::keyClicks(editor,
        QStringLiteral("%1%2%3")
            .arg(fra % 100, 2, 10, QLatin1Char('0'))
            .arg(fra / 100 % 100, 2, 10, QLatin1Char('0'))
            .arg(fra / 10000 % 100, 2, 10, QLatin1Char('0')));
    QTest::keyClick(editor, Qt::Key_Down);
    QCoreApplication::processEvents();
    // The Down key has already tried to leave the row; asking for the update directly must fail as
    // well, and the cursor stays on row 2.
    EXPECT_FALSE(Grid()->UpdateCurrentRow());
    EXPECT_TRUE(Viser(TfrmBestillingLandmand::PeriodeSlutterFoerStart));
    EXPECT_EQ(FForm->pocBestillingLandmand->CurrentObject(), Raekke(2));
}

TEST_F(BestillingLandmandTest, Ordering486AsksAboutTheLockedTaskFirst)
{
    Aabn();
    Tik(4);
    FSvar = KOVMessageBox::IDNO;
    QTest::mouseClick(FForm->btnBestil, Qt::LeftButton);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Kald("checkModEksisterendeOpgaver"), 1);
    EXPECT_EQ(Kald("startLandmandBestillinger"), 0) << "No orders nothing";
    EXPECT_TRUE(FForm->isVisible());

    FSvar = KOVMessageBox::IDYES;
    FBeskeder.clear();
    // Ctrl+B takes the same way as the button, so the question comes again, this time answered
    // with Yes.
    QTest::keyClick(FForm.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(Kald("startLandmandBestillinger"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log WHERE bst_nr = 486"), 1);
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
    // One code in the list also shows that the round answered with No told the owner nothing.
    EXPECT_EQ(FEjer->Koder, QList<int>({TfrmBestillingLandmand::OversigtEfterBestilling}));
}

// Without a grid the round asks each question and sends the confirmed call only after Yes.
TEST_F(BestillingLandmandTest, ASecondOrderOfAPrintoutIsConfirmedWithoutAGrid)
{
    Aabn();
    TKOVObjectList *liste = new TKOVObjectList;
    // The guard frees the list even when an ASSERT leaves the test early.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // The row belongs to the grid's list too. The extra reference lets the temporary list release
    // it without taking it from the grid.
    Raekke(2)->IncRefCount();
    liste->Add(Raekke(2));
    ASSERT_TRUE(TfrmBestillingLandmand::StartBestillinger(liste, nullptr, FForm->fmErrorPanel));
    EXPECT_TRUE(FBeskeder.isEmpty());
    // Counted after the first order, so the final check sees only what the later rounds add.
    const qint64 logget = Count("SELECT count(*) FROM udskrift_log WHERE bst_nr = 420");

    FSvar = KOVMessageBox::IDNO;
    EXPECT_FALSE(TfrmBestillingLandmand::StartBestillinger(liste, nullptr, FForm->fmErrorPanel));
    EXPECT_EQ(FBeskeder.size(), 1);
    // The first order made one call and the round answered with No made one more, the call that
    // brought the question.
    EXPECT_EQ(Kald("startLandmandBestillinger"), 2);

    FSvar = KOVMessageBox::IDYES;
    EXPECT_TRUE(TfrmBestillingLandmand::StartBestillinger(liste, nullptr, FForm->fmErrorPanel));
    EXPECT_EQ(FBeskeder.size(), 2);
    // The round answered with Yes makes two calls, one that brings the question and one confirmed,
    // so 2 becomes 4.
    EXPECT_EQ(Kald("startLandmandBestillinger"), 4);
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log WHERE bst_nr = 420"), logget + 1);
}

TEST_F(BestillingLandmandTest, AFarmerOrderingANumberOutsideHisPrintoutsIsRefused)
{
    Aabn(QStringLiteral("LANDMAND"), 10002);
    ASSERT_GT(Grid()->GetObjectList()->Count(), 0);
    TBestillingStateCO *aarsrapport = CreateNew<TBestillingStateCO>();
    // Copied from a row the farmer may order and changed in its number alone, so the refusal can
    // rest only on 600.
    aarsrapport->Assign(Raekke(0));
    aarsrapport->SetbestillingsNummer(600);
    TKOVObjectList *liste = new TKOVObjectList;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // The new object has no other holder, so it is added without an extra reference and goes with
    // the list.
    liste->Add(aarsrapport);
    // The whole log table is counted, so a row under another number would show as well.
    const qint64 logget = Count("SELECT count(*) FROM udskrift_log");
    EXPECT_FALSE(TfrmBestillingLandmand::StartBestillinger(liste, nullptr, FForm->fmErrorPanel));
    EXPECT_TRUE(Viser(1905120));
    EXPECT_EQ(Count("SELECT count(*) FROM udskrift_log"), logget);
}

// With the ordering screen as the main window's module, its list of printouts ready for ordering is read
// again once the online order has gone.
TEST_F(BestillingLandmandTest, AnOrderReloadsTheReadyListOfTheOrderingScreenInTheMainWindow)
{
    RegistrerOpgavevalg();
    // Replaces the class behind the name before the main window is built. Declared ahead of the
    // window, it also outlives it, as locals are destroyed in reverse order.
    const TStedfortraedere start(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmLandmandTestStart>());
    Aabn();
    FSystem->SetaktuelBrugertype(10);
    auto hoved = std::make_unique<TfrmMainForm>();
    // FSystem outlives the main window, so its links to the window are cut first. The global
    // system class is empty while the window is destroyed and set back to FSystem afterwards, for
    // the fixture's own teardown.
    const auto luk = qScopeGuard([&] {
        TSystemKlasse::SetNoConnectionDialog({});
        FSystem->SetHovedvindue(nullptr);
        FSystem->SetTitelOpdatering(nullptr);
        SetSystemKlasse(nullptr);
        hoved.reset();
        SetSystemKlasse(FSystem);
    });
    hoved->CompleteLoading();
    QCoreApplication::processEvents();
    hoved->SetStartOp(false);
    hoved->show();
    QCoreApplication::processEvents();
    ASSERT_NE(qobject_cast<TfrmBestilling *>(hoved->AabnModul(FormClass<TfrmBestilling>(), true, false)), nullptr);
    // Taken after the module has opened, so that its own first reading of the list is not counted
    // as the reload.
    const int foer = Kald("listValgteUdskrifter");
    // The main window was shown last; the dialog must be active again before Tik sends its key to
    // the focused widget.
    QApplication::setActiveWindow(FForm.get());
    Tik(2);
    QTest::mouseClick(FForm->btnBestil, Qt::LeftButton);
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Kald("listValgteUdskrifter"), foer + 1);
}

} // namespace FBestillingLandmandTest
} // namespace StandinTest

#include "FBestillingLandmandTest.moc"
