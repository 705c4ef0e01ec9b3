/*
 * Checks how callers open the dialogs of other modules through TModulDialoger and get results back
 * through an interface. The fixture registers a small test dialog for each kind; an entry such as
 * VaelgBetalingsart creates it, calls its Initialiser, runs it modally and frees it. The entry
 * blocks while the dialog is open, so Initialiser queues the simulated user through NaarVist
 * before the modal loop starts. Observations are kept in static members, which outlive the dialog
 * but also carry over from test to test and therefore need resetting. The last test covers
 * services, functions that are registered and found by type.
 */
#include <functional>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasse.h"

namespace Q27ModulDialogerTest {

// The notes dialog's call parameters.
class TNotatKaldTestParametre : public TKOVForretningsKlasse
{
    KOV_CLASS(TNotatKaldTestParametre, TKOVForretningsKlasse)

public:
    // Alive counts existing instances, which lets a test see when the last reference has gone.
    TNotatKaldTestParametre() { ++Alive; }
    static inline int Alive = 0;

protected:
    // Protected, so outside code cannot delete an instance directly but has to give up its
    // reference through Free. Alive falls on real destruction, not when one of several references
    // is dropped.
    ~TNotatKaldTestParametre() override { --Alive; }
};

KOV_BEGIN_CLASS(TNotatKaldTestParametre, TKOVForretningsKlasse);
KOV_END_CLASS

// What the user does while a dialog is shown; runs once the modal loop has started.
using TBrugerHandling = std::function<void(QDialog *Dialog)>;

void NaarVist(QDialog *Dialog, TBrugerHandling Handling)
{
    // A zero timer fires on the next pass of an event loop, which here is the modal one. Dialog is
    // the context object, so the call is dropped if the dialog is destroyed first. Handling is
    // captured by copy because the parameter is gone by then, and it must not be empty: calling an
    // empty std::function throws.
    QTimer::singleShot(0, Dialog, [Dialog, Handling] {
        Handling(Dialog);
        // A handler that closed the dialog has hidden it, and its result stands. Otherwise the
        // dialog is rejected here, since an open one would keep the modal loop, and with it the
        // test, running.
        if (Dialog->isVisible())
            Dialog->reject();
    });
}

// The payment-types dialog as its module will build it, reduced to what the entry relies on.
class TdlgTestBetalingsarter : public TfrmQ27Dialog, public IBetalingsarterDialog
{
    Q_OBJECT
public:
    explicit TdlgTestBetalingsarter(QWidget *Owner)
        : TfrmQ27Dialog(Owner)
    {
        setWindowTitle(QStringLiteral("Betalingsarter"));
        pbOverfoer = new QPushButton(QStringLiteral("Ov&erfør"), this);
        pbOverfoer->setObjectName(QStringLiteral("pbOverfoer"));
        pbLuk = new QPushButton(QStringLiteral("L&uk"), this);
        pbLuk->setObjectName(QStringLiteral("pbLuk"));
        // There is no layout, so both buttons start in the top left corner; without the move pbLuk
        // would cover pbOverfoer.
        pbLuk->move(0, 40);
        connect(pbOverfoer, &QPushButton::clicked, this, [this] {
            // Set before accept, so the answer is already in place when the modal loop ends and
            // Overfoert can be asked.
            FOverfoert = true;
            accept();
        });
        connect(pbLuk, &QPushButton::clicked, this, [this] {
            FOverfoert = false;
            reject();
        });
        // Lets a test reach the buttons while the entry is blocking. A QPointer becomes null when
        // its object is destroyed, so the same member later proves that the dialog was freed.
        Live = this;
    }

    void Initialiser(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand) override
    {
        // Recorded before the possible throw below: a null InitOwner after a test means that
        // Initialiser was never reached.
        InitOwner = Owner;
        InitTilstand = Tilstand;
        pbOverfoer->setEnabled(VaelgTilladt);
        if (FejlIInitialiser)
            throw EKOVFrameworkError(QStringLiteral("TfrmBetalingsarter.Initialiser: ingen forbindelse"));
        // Comes after the throw, so a failed Initialiser leaves no user action queued.
        NaarVist(this, Bruger);
    }
    bool Overfoert() const override { return FOverfoert; }
    // Kode is read as well as written. An empty one becomes "17", while "5" would become "517", so
    // a wrongly filled string shows up in the result.
    void ValgtKode(QString &Kode) override { Kode = Kode.isEmpty() ? ValgtBetalingsart : Kode + ValgtBetalingsart; }
    TQ27KontoNr *AktuelKonto() override { return nullptr; }

    QPushButton *pbOverfoer;
    QPushButton *pbLuk;

    static inline QPointer<TdlgTestBetalingsarter> Live;
    static inline QWidget *InitOwner = nullptr;
    // A quint8 can never give -1, so this value means that no state has been received.
    static inline int InitTilstand = -1;
    static inline bool FejlIInitialiser = false;
    static inline QString ValgtBetalingsart;
    static inline TBrugerHandling Bruger;

private:
    bool FOverfoert = false;
};

class TdlgTestNotater : public TfrmQ27Dialog, public INotaterDialog
{
    Q_OBJECT
public:
    using TfrmQ27Dialog::TfrmQ27Dialog;
    // Gives back the reference taken in Initialiser.
    ~TdlgTestNotater() override { TKOVForretningsKlasse::Free(FParametre); }

    void Initialiser(TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top) override
    {
        FParametre = Parametre;
        // The dialog takes a reference of its own. Without it, the Free in the destructor would
        // use up the caller's, and the caller's later Free would reach a destroyed object.
        FParametre->IncRefCount();
        Panel = ErrorPanel;
        InitLeft = Left;
        InitTop = Top;
        // Cleared here and set only by the queued call, so true proves that the modal loop ran and
        // not merely that Initialiser was called. The handler closes nothing, so NaarVist rejects
        // the dialog.
        Shown = false;
        NaarVist(this, [](QDialog *) { Shown = true; });
    }

    static inline TfmErrorPanel *Panel = nullptr;
    static inline int InitLeft = 0;
    static inline int InitTop = 0;
    static inline bool Shown = false;

private:
    TKOVForretningsKlasse *FParametre = nullptr;
};

class TdlgTestProdgreneResultat : public TfrmQ27Dialog, public IProdgreneResultatDialog
{
    Q_OBJECT
public:
    using TfrmQ27Dialog::TfrmQ27Dialog;
    void Initialiser() override
    {
        ++Initialised;
        // This Initialiser is given no owner, so the parent the dialog was created with is
        // recorded instead.
        Owner = parentWidget();
        NaarVist(this, [](QDialog *Dialog) { Dialog->accept(); });
    }
    static inline int Initialised = 0;
    static inline QWidget *Owner = nullptr;
};

// Registered as the access registry wants: user types up to 12.
static const bool TdlgTestBetalingsarterAdgang = (RegistrerForm<TdlgTestBetalingsarter>(12, 12), true);

// Registers the three test dialogs before each test and withdraws them afterwards. The
// registrations are static and a test may replace them, so SetUp restores the full set each time.
class Q27ModulDialogerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TModulDialoger::RegistrerModulDialog<TdlgTestBetalingsarter>(TModulDialog::Betalingsarter);
        TModulDialoger::RegistrerModulDialog<TdlgTestNotater>(TModulDialog::Notater);
        TModulDialoger::RegistrerModulDialog<TdlgTestProdgreneResultat>(TModulDialog::ProdgreneResultat);
        TdlgTestBetalingsarter::FejlIInitialiser = false;
        TdlgTestBetalingsarter::ValgtBetalingsart = QStringLiteral("17");
        TdlgTestBetalingsarter::InitOwner = nullptr;
        TdlgTestBetalingsarter::Bruger = {};
    }
    void TearDown() override
    {
        // A null factory withdraws a registration.
        for (TModulDialog d : {TModulDialog::Betalingsarter, TModulDialog::Notater, TModulDialog::ProdgreneResultat})
            TModulDialoger::RegistrerModulDialog(d, nullptr);
    }

    // Declared before FKalder: members are destroyed in reverse order, so the test system is there
    // for the form's whole life.
    TQ27TestSystemScope FScope;
    TfrmQ27 FKalder;
};

TEST_F(Q27ModulDialogerTest, TransferHandsTheCodeBack)
{
    // The dialog does not exist yet. Live is read only when the lambda runs, inside the modal
    // loop.
    TdlgTestBetalingsarter::Bruger
        = [](QDialog *) { QTest::mouseClick(TdlgTestBetalingsarter::Live->pbOverfoer, Qt::LeftButton); };
    QString kode;
    EXPECT_TRUE(TModulDialoger::VaelgBetalingsart(&FKalder, true, kode));
    EXPECT_EQ(kode, QStringLiteral("17"));
    EXPECT_EQ(TdlgTestBetalingsarter::InitOwner, &FKalder);
    // The caller passes no state; the 3 comes from the entry itself.
    EXPECT_EQ(TdlgTestBetalingsarter::InitTilstand, 3);
    // Freed before the entry returns.
    EXPECT_TRUE(TdlgTestBetalingsarter::Live.isNull());
}

TEST_F(Q27ModulDialogerTest, CloseLeavesTheCallersCode)
{
    TdlgTestBetalingsarter::Bruger
        = [](QDialog *) { QTest::mouseClick(TdlgTestBetalingsarter::Live->pbLuk, Qt::LeftButton); };
    // ValgtKode appends to a code that is not empty, so asking for it after Luk would give
    // "uændret17".
    QString kode = QStringLiteral("uændret");
    EXPECT_FALSE(TModulDialoger::VaelgBetalingsart(&FKalder, true, kode));
    EXPECT_EQ(kode, QStringLiteral("uændret"));
    EXPECT_TRUE(TdlgTestBetalingsarter::Live.isNull());
}

TEST_F(Q27ModulDialogerTest, WithoutChoiceTheTransferButtonIsDisabled)
{
    bool enabled = true;
    TdlgTestBetalingsarter::Bruger = [&enabled](QDialog *) {
        QPushButton *overfoer = TdlgTestBetalingsarter::Live->pbOverfoer;
        enabled = overfoer->isEnabled();
        // A disabled button emits no clicked, so the dialog stays open and the click on pbLuk is
        // what ends it.
        QTest::mouseClick(overfoer, Qt::LeftButton);
        QTest::mouseClick(TdlgTestBetalingsarter::Live->pbLuk, Qt::LeftButton);
    };
    QString kode;
    EXPECT_FALSE(TModulDialoger::VaelgBetalingsart(&FKalder, false, kode));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(kode, QString());
}

TEST_F(Q27ModulDialogerTest, UserWithoutAccessGetsNoDialog)
{
    // The dialog is registered for user types up to 12, so 20 is refused. InitOwner is still null
    // afterwards: the refusal comes before Initialiser.
    FScope.System->Brugertype = 20;
    QString kode = QStringLiteral("x");
    EXPECT_THROW(TModulDialoger::VaelgBetalingsart(&FKalder, true, kode), EIngenAdgang);
    EXPECT_EQ(kode, QStringLiteral("x"));
    EXPECT_EQ(TdlgTestBetalingsarter::InitOwner, nullptr);
    EXPECT_TRUE(TdlgTestBetalingsarter::Live.isNull());
}

TEST_F(Q27ModulDialogerTest, FailurePassesToTheCallerAndTheDialogGoes)
{
    TdlgTestBetalingsarter::FejlIInitialiser = true;
    QString kode;
    EXPECT_THROW(TModulDialoger::VaelgBetalingsart(&FKalder, true, kode), EKOVFrameworkError);
    // The exception leaves from inside Initialiser, before any modal loop, and the dialog must
    // still be destroyed on that path.
    EXPECT_TRUE(TdlgTestBetalingsarter::Live.isNull());
}

TEST_F(Q27ModulDialogerTest, NotesDialogKeepsItsOwnReferenceToTheParameters)
{
    TfmErrorPanel panel;
    auto *parametre = CreateNew<TNotatKaldTestParametre>();
    // Taken after creation, as a base to compare with: Alive is shared by all tests and need not
    // start at zero.
    const int alive = TNotatKaldTestParametre::Alive;
    TModulDialoger::VisNotater(&FKalder, parametre, &panel, -1, 20);
    EXPECT_TRUE(TdlgTestNotater::Shown);
    EXPECT_EQ(TdlgTestNotater::Panel, &panel);
    EXPECT_EQ(TdlgTestNotater::InitLeft, -1);
    EXPECT_EQ(TdlgTestNotater::InitTop, 20);
    // The dialog gave its reference back; the caller's is still there.
    EXPECT_EQ(TNotatKaldTestParametre::Alive, alive);
    TKOVForretningsKlasse::Free(parametre);
    EXPECT_EQ(TNotatKaldTestParametre::Alive, alive - 1);
}

TEST_F(Q27ModulDialogerTest, ProductionBranchResultIsPreparedAndShown)
{
    // SetUp does not reset this counter, so the test does it itself.
    TdlgTestProdgreneResultat::Initialised = 0;
    TModulDialoger::VisProdgreneResultat(&FKalder);
    EXPECT_EQ(TdlgTestProdgreneResultat::Initialised, 1);
    EXPECT_EQ(TdlgTestProdgreneResultat::Owner, &FKalder);
}

TEST_F(Q27ModulDialogerTest, UnregisteredDialogRaises)
{
    TModulDialoger::RegistrerModulDialog(TModulDialog::ProdgreneResultat, nullptr);
    EXPECT_FALSE(TModulDialoger::ErRegistreret(TModulDialog::ProdgreneResultat));
    EXPECT_THROW(TModulDialoger::VisProdgreneResultat(&FKalder), EKOVFrameworkError);
    // A registered dialog without the entry's interface is refused as well.
    TModulDialoger::RegistrerModulDialog(TModulDialog::Notater,
        [](QWidget *Owner) -> TfrmQ27Dialog * { return TfrmQ27Dialog::Create<TdlgTestProdgreneResultat>(Owner); });
    auto *parametre = CreateNew<TNotatKaldTestParametre>();
    EXPECT_THROW(TModulDialoger::VisNotater(&FKalder, parametre, nullptr, -1, -1), EKOVFrameworkError);
    // The refused call took no ownership, so the caller still has to free its parameters.
    TKOVForretningsKlasse::Free(parametre);
}

// Two services of one signature are told apart by their types.
struct TFoersteTjeneste : TModulTjeneste<int(int Tal)>
{ };
// The same base as the first service. Lookup goes by the derived type, which keeps the two
// functions apart.
struct TAndenTjeneste : TModulTjeneste<int(int Tal)>
{ };

// A service is empty until its module registers it; a caller that holds it sees a later registration, and
// an empty function withdraws it.
TEST(Q27ModulTjenester, ServicesAreFoundByTheirTypeAndRegisteredAnew)
{
    // Held by reference on purpose. A copy of the std::function would stay empty after the
    // registration below.
    const auto &foerste = Tjeneste<TFoersteTjeneste>();
    EXPECT_FALSE(foerste);
    RegistrerTjeneste<TFoersteTjeneste>([](int Tal) { return Tal + 1; });
    RegistrerTjeneste<TAndenTjeneste>([](int Tal) { return Tal * 10; });
    ASSERT_TRUE(foerste);
    EXPECT_EQ(foerste(1), 2);
    EXPECT_EQ(Tjeneste<TAndenTjeneste>()(1), 10);
    RegistrerTjeneste<TFoersteTjeneste>([](int Tal) { return Tal + 2; });
    // The reference taken at the start now gives 1 + 2, so the new function replaced the old one
    // in the same place.
    EXPECT_EQ(foerste(1), 3);
    // Registrations outlive the test, so both are withdrawn again.
    RegistrerTjeneste<TFoersteTjeneste>({});
    RegistrerTjeneste<TAndenTjeneste>({});
    EXPECT_FALSE(foerste);
    EXPECT_FALSE(Tjeneste<TAndenTjeneste>());
}

} // namespace Q27ModulDialogerTest

#include "Q27ModulDialogerTest.moc"
