// The statement pictures' registry, menu, opening and history against a canned server, with the real main
// window and small pictures registered under real codes: the menu of the task's pictures, the refusal of a
// code outside it, the activation and its warnings, the next picture, the history and the in-use mark.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "client/ShellDialogTestFixture.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/forms/FKasseregistreringControl.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledeUnderOpdatering.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBilledeSuper.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "platform/KOVMessages.h"

// Qt's class name of a class in a named namespace carries that namespace, and screens are told apart by
// their class names: the Qt classes stay in the anonymous namespace.
namespace {

// A picture with an error panel, a "N&æste" that follows the activation, and the help contexts it got.
class TfrmBilledTestBillede : public TfrmOpgorelseBilledeSuper
{
    Q_OBJECT

public:
    // The button is a child of the form, so Qt deletes it with the form and the pointer needs no
    // release.
    explicit TfrmBilledTestBillede(QWidget *Owner)
        : TfrmOpgorelseBilledeSuper(Owner)
        , Panel(new TfmErrorPanel(this))
        , pbNaeste(new QPushButton(QStringLiteral("N&æste"), this))
    { }

    // Hands over the panel on which the tests look for the error of a refused activation.
    TfmErrorPanel *FejlPanel() override { return Panel; }
    // Records the values instead of using them, so a test can compare them with the controller's
    // table.
    void SaetHjaelpKontekster(int Base, const std::array<int, 6> &Offsets) override
    {
        HjaelpBase = Base;
        HjaelpOffsets = Offsets;
    }
    // The base class updates its own controls first; the button is then set from the activation,
    // so a picture whose activation was refused keeps it disabled.
    void UpdateControlStates() override
    {
        TfrmOpgorelseBilledeSuper::UpdateControlStates();
        pbNaeste->setEnabled(BilledeAktiveret());
    }

    TfmErrorPanel *Panel;
    QPushButton *pbNaeste;
    // Stays 0 when no help contexts are handed over, which is how the test of "SO" tells that the
    // code has no row.
    int HjaelpBase = 0;
    std::array<int, 6> HjaelpOffsets{};
};

// The subclasses differ in class name and code alone. The class info "BilledKode" gives the key
// under which SetUp registers the class, and Q_INVOKABLE lets Qt's meta object create the form
// from its class.
class TfrmBilledTestIndlaan : public TfrmBilledTestBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmBilledTestIndlaan(QWidget *Owner = nullptr)
        : TfrmBilledTestBillede(Owner)
    { }
};

// Its code ends in a Danish letter, so its menu item is named "mniK_AE".
class TfrmBilledTestBaelgplanter : public TfrmBilledTestBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "KÆ")

public:
    Q_INVOKABLE explicit TfrmBilledTestBaelgplanter(QWidget *Owner = nullptr)
        : TfrmBilledTestBillede(Owner)
    { }
};

// The menu test opens this one by its item, and its code has a row in the help-context table.
class TfrmBilledTestFradrag : public TfrmBilledTestBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "LÆ")

public:
    Q_INVOKABLE explicit TfrmBilledTestFradrag(QWidget *Owner = nullptr)
        : TfrmBilledTestBillede(Owner)
    { }
};

// Registered and named to the menu after "KÆ", yet its item comes before that one.
class TfrmBilledTestKorn : public TfrmBilledTestBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "KK")

public:
    Q_INVOKABLE explicit TfrmBilledTestKorn(QWidget *Owner = nullptr)
        : TfrmBilledTestBillede(Owner)
    { }
};

// Its code is not among those given to the menu, but as an analysis code it may be opened all the
// same.
class TfrmBilledTestFordelingskontroller : public TfrmBilledTestBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SO")

public:
    Q_INVOKABLE explicit TfrmBilledTestFordelingskontroller(QWidget *Owner = nullptr)
        : TfrmBilledTestBillede(Owner)
    { }
};

// Has a registered form but is not among the task's codes, so it gets no menu item and is refused
// when asked for.
class TfrmBilledTestSelskabskapital : public TfrmBilledTestBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FS")

public:
    Q_INVOKABLE explicit TfrmBilledTestSelskabskapital(QWidget *Owner = nullptr)
        : TfrmBilledTestBillede(Owner)
    { }
};

// Stands in for the task selection as a module window.
class TfrmBilledTestOpgavevalg : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmBilledTestOpgavevalg(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace BilledControllerTest {

// An answer with a result and one out list of server messages of the codes.
std::string Svar(const std::string &Vaerdi, std::initializer_list<int> Advarsler = {})
{
    // Vaerdi goes into the answer as raw JSON, so a text must bring its own quotes, as in
    // R"("KK")". Without codes the out list is still there but empty:
    // {"returnValue":true,"returnOutparameters":[[0,[]]]}.
    std::string items;
    for (const int kode : Advarsler)
        items += std::string(items.empty() ? "" : ",") + R"({"cName":"c","objectID":"","propertyName":"",)"
            + R"("errorCode":)" + std::to_string(kode)
            + R"(,"errorText":"","errorTexts":[],"errorOfType":{"value":0}})";
    return R"({"returnValue":)" + Vaerdi + R"(,"returnOutparameters":[[0,[)" + items + "]]]}";
}

// The controller's registry and history are shared by the whole process, so each test swaps in its
// own pictures and start form, clears the history, and puts everything back at the end.
class BilledControllerTest : public ShellDialogTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the lines below use the FSystem it provides.
        ShellDialogTest::SetUp();
        // The test's own pictures in place of the statement's.
        const std::pair<TfrmQ27Class, const char *> billeder[] = {
            {FormClass<TfrmBilledTestIndlaan>(), "&Indlån og andre tilgodehavender"},
            {FormClass<TfrmBilledTestBaelgplanter>(), "Olie- og b&ælgplanter (Ærter, Raps)"},
            {FormClass<TfrmBilledTestFradrag>(), "Fradrag ligningsm&æssige"},
            {FormClass<TfrmBilledTestKorn>(), "&Korn"},
            {FormClass<TfrmBilledTestFordelingskontroller>(), "&Fordelingskontroller"},
            {FormClass<TfrmBilledTestSelskabskapital>(), "&Selskabskapital"},
        };
        for (const auto &[klasse, caption] : billeder) {
            const QString kode = TBilledController::BilledKodeAf(klasse);
            // ErstatBillede hands back the entry it replaces; it is kept with its code so that
            // TearDown can restore it.
            FTidligere.append({kode, TBilledController::ErstatBillede(kode, klasse, QString::fromUtf8(caption))});
        }
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmBilledTestOpgavevalg>());
        TBilledController::RydHistorik();
        // Without full access the menu's groups and items would be disabled.
        FSystem->SetFuldAdgang(true);
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        KoerUdskudte();
        FHoved->SetStartOp(false);
        // Comes last, because the menu belongs to the main window. "XX" is a code without a form,
        // and "FS" and "SO" are left out on purpose for the tests of codes outside the menu.
        TBilledController::OpbygOpgoerelsesMenu({"FI", "KÆ", "LÆ", "KK", "XX"});
    }

    // The window is taken apart first, while the test's pictures are still registered, and the
    // base class comes last because it releases the system object.
    void TearDown() override
    {
        // The main window would release the system object that the fixture releases.
        FSystem->SetHovedvindue(nullptr);
        FSystem->SetTitelOpdatering(nullptr);
        SetSystemKlasse(nullptr);
        FHoved.reset();
        // Forms waiting to be deleted go here, while no system object is set; after that it is set
        // again for the calls below and for the base class.
        KoerUdskudte();
        SetSystemKlasse(FSystem);
        TBilledController::RydHistorik();
        // Also restores entries that a test added itself, such as the one for "FT".
        for (const auto &[kode, tidligere] : FTidligere)
            TBilledController::GendanBillede(tidligere, kode);
        FStart.Gendan();
        ShellDialogTest::TearDown();
    }

    // processEvents does not carry out deleteLater calls made outside a running event loop, so
    // those events are sent by hand. Several rounds are run because handling one event can post
    // another.
    static void KoerUdskudte()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Adds answers at the end of the queue, one for each expected activation; "false" as the value
    // makes the server refuse.
    void Aktiveringer(int Antal, const char *Vaerdi = "true")
    {
        for (int i = 0; i < Antal; ++i)
            FExchange.Answers["aktiverBillede"].push_back(Svar(Vaerdi));
    }

    // Shows the picture as the task selection does and lets it open.
    TfrmBilledTestBillede *Vis(const QString &Kode)
    {
        // The opening is put off, so the current module is read only after the deferred work has
        // run. The result is null when the module then shown is not one of the test's pictures.
        TBilledController::VisBilledform(Kode, nullptr);
        KoerUdskudte();
        return Aktuel();
    }
    TfrmBilledTestBillede *Aktuel() const { return qobject_cast<TfrmBilledTestBillede *>(FHoved->AktueltModul()); }
    QString AktuelKode() const { return Aktuel() ? Aktuel()->BilledKode() : QString(); }

    QMenu *Menu() const { return FHoved->findChild<QMenu *>(QStringLiteral("mniOpgoerelse")); }
    // The caption must match exactly, including its "&"; null means that there is no such group.
    QMenu *Gruppe(const QString &Caption) const
    {
        for (QAction *punkt : Menu()->actions())
            if (punkt->menu() && punkt->text() == Caption)
                return punkt->menu();
        return nullptr;
    }
    QAction *Hovedpunkt(const char *Navn) const { return FHoved->findChild<QAction *>(QString::fromLatin1(Navn)); }

    // Released by hand in TearDown, since the base class's TearDown runs before the members are
    // destroyed and releases the system object.
    std::unique_ptr<TfrmMainForm> FHoved;
    QList<std::pair<QString, TBilledInfo>> FTidligere;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(BilledControllerTest, TheMenuHoldsTheTasksRegisteredPicturesAndDummiesInEmptyGroups)
{
    // The placeholder must be gone once the menu has been built.
    EXPECT_EQ(Menu()->findChild<QAction *>(QStringLiteral("mniOpgoerelsePladsholder")), nullptr);
    QMenu *finans = Gruppe(QStringLiteral("&Finansielle aktiver og passiver"));
    ASSERT_NE(finans, nullptr);
    ASSERT_EQ(finans->actions().size(), 1);
    EXPECT_EQ(finans->actions().at(0)->objectName(), QStringLiteral("mniFI"));
    EXPECT_EQ(finans->actions().at(0)->text(), QStringLiteral("&Indlån og andre tilgodehavender"));
    EXPECT_TRUE(finans->menuAction()->isEnabled());
    QMenu *mark = Gruppe(QStringLiteral("Mar&kbrug/Foder"));
    ASSERT_NE(mark, nullptr);
    QStringList navne;
    for (QAction *punkt : mark->actions())
        navne.append(punkt->objectName());
    // The menu follows its own order, not that of the codes given to it: "KÆ" was named before
    // "KK".
    EXPECT_EQ(navne, (QStringList{QStringLiteral("mniKK"), QStringLiteral("mniK_AE")}));
    // A code of the task no form shows and a form of no task code get nothing; an empty group one "dummy".
    QMenu *mellem = Gruppe(QStringLiteral("&Mellemregninger frie"));
    ASSERT_NE(mellem, nullptr);
    ASSERT_EQ(mellem->actions().size(), 1);
    EXPECT_EQ(mellem->actions().at(0)->text(), QStringLiteral("dummy"));
    EXPECT_FALSE(mellem->menuAction()->isEnabled());
    EXPECT_EQ(Menu()->findChildren<QAction *>(QStringLiteral("mniFS")).size(), 0);
    // "SÆ" is a code that the menu knows, as the next check shows, but the task does not have it
    // and so it gets no item.
    EXPECT_EQ(Menu()->findChildren<QAction *>(QStringLiteral("mniS_AE")).size(), 0);
    EXPECT_TRUE(TBilledController::MenuKoder().contains(QStringLiteral("SÆ")));

    // Rebuilt for a user without access to the accounts area: every group and item is disabled.
    FSystem->SetFuldAdgang(false);
    TBilledController::OpbygOpgoerelsesMenu({"FI", "KÆ"});
    for (QAction *punkt : Menu()->findChildren<QAction *>()) {
        // The dummies are passed over here; what counts for them is that their group is disabled,
        // as checked above.
        if (punkt->text() != QLatin1String("dummy")) {
            EXPECT_FALSE(punkt->isEnabled()) << punkt->text().toStdString();
        }
    }
    EXPECT_EQ(Menu()->findChildren<QAction *>(QStringLiteral("mniLL")).size(), 0);
}

TEST_F(BilledControllerTest, MenuNamesSpellTheDanishLettersAndClickingActivatesTheCode)
{
    // A Danish letter becomes an underscore and two letters that keep its case, so "KÆ" gives
    // "mniK_AE". The name can be turned back into the code, even when another letter follows
    // directly, as the X after "_OE" does.
    EXPECT_EQ(TBilledController::MenuNavn(QStringLiteral("KÆ")), QStringLiteral("mniK_AE"));
    EXPECT_EQ(TBilledController::MenuNavn(QStringLiteral("åøæÅØ")), QStringLiteral("mni_aa_oe_ae_AA_OE"));
    EXPECT_EQ(TBilledController::KodeAfMenuNavn(QStringLiteral("mni_aa_oe_ae_AA_OEX")), QStringLiteral("åøæÅØX"));

    Aktiveringer(1);
    QAction *punkt = Menu()->findChild<QAction *>(QStringLiteral("mniL_AE"));
    ASSERT_NE(punkt, nullptr);
    punkt->trigger();
    KoerUdskudte();
    // The last argument is the weight of the warnings already accepted, 0 on a first attempt.
    EXPECT_EQ(FExchange.ArgsOf("aktiverBillede"), R"([5001,"LÆ",{"value":null},0])");
    EXPECT_EQ(AktuelKode(), QStringLiteral("LÆ"));
    // Its help contexts come from the table's row of LÆ.
    EXPECT_EQ(Aktuel()->HjaelpBase, 8260000);
    EXPECT_EQ(Aktuel()->HjaelpOffsets, (std::array<int, 6>{100, 110, 120, 130, 140, 150}));
}

TEST_F(BilledControllerTest, ACodeOutsideTheMenuIsRefusedAndAnAnalysisCodeOpens)
{
    // The exception is caught by hand because its text is compared too; the failure inside the try
    // block reports a call that did not throw.
    try {
        TBilledController::VisBilledform(QStringLiteral("FS"), nullptr);
        ADD_FAILURE() << "FS was shown";
    } catch (const Exception &E) {
        EXPECT_EQ(
            E.Message(), QStringLiteral("Du mangler at tilføje billede FS til Opgørelses-menuen (i BilledController)"));
    }
    // Runs whatever may have been put off, so that a picture opened late in spite of the refusal
    // would show.
    KoerUdskudte();
    EXPECT_EQ(Aktuel(), nullptr);
    EXPECT_EQ(Vis(QStringLiteral("SO")) ? AktuelKode() : QString(), QStringLiteral("SO"));
    // No row of the help-context table holds SO.
    EXPECT_EQ(Aktuel()->HjaelpBase, 0);
}

TEST_F(BilledControllerTest, ACodeNoFormShowsTheServersNextPictureAndOneNamedAgainIsRefused)
{
    // No form shows "FT" here.
    FTidligere.append({QStringLiteral("FT"), TBilledController::ErstatBillede(QStringLiteral("FT"), {}, {})});
    // The server is asked for the next picture in place of "FT", and the one it names is shown.
    FExchange.Answers["naeste"] = {Svar(R"("KK")")};
    EXPECT_EQ(Vis(QStringLiteral("FT")) ? AktuelKode() : QString(), QStringLiteral("KK"));

    // A server that names the same picture again would be asked for ever.
    FExchange.Answers["naeste"] = {Svar(R"("FT")")};
    try {
        TBilledController::VisBilledform(QStringLiteral("FT"), nullptr);
        ADD_FAILURE() << "FT was shown";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Billedet FT findes ikke i denne udgave af Q27"));
    }
    // One call for the opening that led to "KK" and one for the refused one: the repeated name
    // stops the search after a single answer.
    EXPECT_EQ(FExchange.CountOf("naeste"), 2);
    // The next opening asks again.
    FExchange.Answers["naeste"] = {Svar(R"("FI")")};
    EXPECT_EQ(Vis(QStringLiteral("FT")) ? AktuelKode() : QString(), QStringLiteral("FI"));
}

TEST_F(BilledControllerTest, ARefusedActivationOpensThePictureWithItsErrorAndNaesteOff)
{
    Aktiveringer(1, "false");
    // A refusal by the server still counts as opened: the call returns true, and the error is
    // shown on the picture itself.
    ASSERT_TRUE(TBilledController::AabnBillede(QStringLiteral("FI")));
    KoerUdskudte();
    TfrmBilledTestBillede *billede = Aktuel();
    ASSERT_NE(billede, nullptr);
    EXPECT_FALSE(billede->BilledeAktiveret());
    ASSERT_EQ(billede->Panel->LinjeAntal(), 1);
    ASSERT_NE(billede->Panel->LinjeFejl(0), nullptr);
    EXPECT_EQ(billede->Panel->LinjeFejl(0)->Code(), 1702104);
    // The button follows the activation only when the states are updated, so this is called before
    // looking at it.
    billede->UpdateControlStates();
    EXPECT_FALSE(billede->pbNaeste->isEnabled());

    // The next picture opened after an activation does not carry it.
    Aktiveringer(1);
    ASSERT_TRUE(TBilledController::AabnBillede(QStringLiteral("KK")));
    KoerUdskudte();
    ASSERT_EQ(AktuelKode(), QStringLiteral("KK"));
    EXPECT_TRUE(Aktuel()->BilledeAktiveret());
    EXPECT_EQ(Aktuel()->Panel->LinjeAntal(), 0);
}

TEST_F(BilledControllerTest, WarningsOfTheActivationAndOfTheNextPictureAreAskedAndARefusalStays)
{
    struct TCase
    {
        int Svar;
        const char *Kode;
        int Kald;
        const char *Aabnet;
    };
    // Yes sends again with the warning's weight; No shows nothing.
    const TCase cases[] = {{KOVMessageBox::IDYES, "FI", 2, "FI"}, {KOVMessageBox::IDNO, "KK", 1, "FI"}};
    for (const TCase &c : cases) {
        FExchange.Calls.clear();
        // Assigned rather than added, so an answer left unused by an earlier round cannot be taken
        // by this one. The calls are cleared for the same reason, and the counts cover one round.
        FExchange.Answers["aktiverBillede"] = {Svar("true", {1701003}), Svar("true")};
        FSvar = c.Svar;
        EXPECT_EQ(TBilledController::AabnBillede(QString::fromUtf8(c.Kode)), c.Svar == KOVMessageBox::IDYES) << c.Kode;
        KoerUdskudte();
        EXPECT_EQ(FExchange.CountOf("aktiverBillede"), c.Kald) << c.Kode;
        if (c.Kald == 2) {
            // The second call carries weight 4 for the accepted warning 1701003.
            EXPECT_EQ(FExchange.ArgsOf("aktiverBillede"), R"([5001,"FI",{"value":null},4])");
        }
        EXPECT_EQ(AktuelKode(), QString::fromUtf8(c.Aabnet)) << c.Kode;
    }

    // "N&æste": a refused warning keeps the picture that is open.
    FExchange.Answers["naeste"] = {Svar(R"("KK")", {1701006})};
    FSvar = KOVMessageBox::IDNO;
    TBilledController::VisNaesteBillede();
    KoerUdskudte();
    EXPECT_EQ(AktuelKode(), QStringLiteral("FI"));
    EXPECT_EQ(FExchange.CountOf("naeste"), 1);
    // The two answers name different pictures to show which one counts: the "KÆ" of the repeated
    // call opens, not the "KK" that came with the warning. The weight of 1701006 is 2.
    FExchange.Answers["naeste"] = {Svar(R"("KK")", {1701006}), Svar(R"("KÆ")")};
    FSvar = KOVMessageBox::IDYES;
    TBilledController::VisNaesteBillede();
    KoerUdskudte();
    EXPECT_EQ(FExchange.ArgsOf("naeste"), R"([5001,{"value":null},2])");
    EXPECT_EQ(AktuelKode(), QStringLiteral("KÆ"));
}

TEST_F(BilledControllerTest, TheEndOfTheStatementLeadsBackToTaskSelectionAndStartsItAgain)
{
    const TGemteBilledDialoger gemt;
    // The guard restores the registered dialogs even when a failed ASSERT leaves the test early.
    // It is declared after the saved copy and so runs before that is destroyed.
    const auto gendan = qScopeGuard([&gemt] { gemt.Gendan(); });
    // An empty function stands for a status overview that is not there.
    RegistrerTjeneste<TBilledTilstandeOversigt>({});
    Aktiveringer(1);
    ASSERT_TRUE(TBilledController::AabnBillede(QStringLiteral("FI")));
    KoerUdskudte();
    // Error 1701002 tells that the statement has ended; the controller answers it by going to the
    // task selection instead of showing an error.
    FExchange.Failures["naeste"] = [] {
        throw EInvalidStateException(QStringLiteral("c"), QStringLiteral("o1"), QString(), 1701002,
            QStringLiteral("Opgørelsen er afsluttet"), {}, generel::ErrorType(0));
    };
    TBilledController::VisNaesteBillede();
    KoerUdskudte();
    EXPECT_TRUE(qobject_cast<TfrmBilledTestOpgavevalg *>(FHoved->AktueltModul()));
    // Without the status overview the user stays there.
    EXPECT_EQ(FExchange.ArgsOf("startOpgorelseMSletStatus"), "[5001,true]");
}

TEST_F(BilledControllerTest, AfterTheEndOfTheStatementTheStatusOverviewOpensThePicturePickedThere)
{
    const TGemteBilledDialoger gemt;
    const auto gendan = qScopeGuard([&gemt] { gemt.Gendan(); });
    bool vist = false;
    bool gaaTil = false;
    // The overview ends with Cancel when a picture is picked: the code alone tells.
    RegistrerTjeneste<TBilledTilstandeOversigt>(
        [&](QWidget *, const TKOVDate &, const TKOVDate &, bool GaaTilTilladt, QString &Valgt) {
            // Both flags are set inside the function, so the test can tell that the overview was
            // shown and that going to a picture was allowed.
            vist = true;
            gaaTil = GaaTilTilladt;
            Valgt = QStringLiteral("KK");
            return false;
        });
    // One answer for "FI" and one for the picture picked in the overview.
    Aktiveringer(2);
    ASSERT_TRUE(TBilledController::AabnBillede(QStringLiteral("FI")));
    KoerUdskudte();
    FExchange.Failures["naeste"] = [] {
        throw EInvalidStateException(QStringLiteral("c"), QStringLiteral("o1"), QString(), 1701002,
            QStringLiteral("Opgørelsen er afsluttet"), {}, generel::ErrorType(0));
    };
    TBilledController::VisNaesteBillede();
    KoerUdskudte();
    // A further run for the picture picked in the overview, which opens after the task selection
    // has come up.
    KoerUdskudte();
    EXPECT_TRUE(vist);
    EXPECT_TRUE(gaaTil);
    EXPECT_EQ(AktuelKode(), QStringLiteral("KK"));
}

TEST_F(BilledControllerTest, TheHistoryGoesBackAndForthAndANewPictureCutsItsFuture)
{
    // More answers than needed, since the steps back and forth activate pictures too.
    Aktiveringer(10);
    for (const char *kode : {"FI", "KÆ", "LÆ"})
        Vis(QString::fromUtf8(kode));
    ASSERT_EQ(TBilledController::Historik().size(), 3);
    EXPECT_TRUE(TBilledController::KanGaaTilbage());
    EXPECT_FALSE(TBilledController::KanGaaFrem());

    // Back by the main window's item, then by Alt+Left's message.
    FHoved->OpdaterMenuer();
    // The items get their state in OpdaterMenuer, so that is called before they are read or
    // triggered.
    ASSERT_TRUE(Hovedpunkt("mniForrigeBillede")->isEnabled());
    EXPECT_FALSE(Hovedpunkt("mniNaesteBillede")->isEnabled());
    Hovedpunkt("mniForrigeBillede")->trigger();
    KoerUdskudte();
    EXPECT_EQ(AktuelKode(), QStringLiteral("KÆ"));
    SendKOVMessage(FHoved.get(), KOVMsg::PreviousPicture);
    KoerUdskudte();
    EXPECT_EQ(AktuelKode(), QStringLiteral("FI"));
    EXPECT_FALSE(TBilledController::KanGaaTilbage());
    EXPECT_TRUE(TBilledController::KanGaaFrem());
    // The step activated the picture it went to.
    EXPECT_EQ(FExchange.ArgsOf("aktiverBillede"), R"([5001,"FI",{"value":null},0])");

    // The position is at "FI", the first of three. Opening "KK" from there drops "KÆ" and "LÆ" and
    // leaves the two entries below.
    Vis(QStringLiteral("KK"));
    EXPECT_EQ(TBilledController::Historik(),
        (QList<TfrmQ27Class>{FormClass<TfrmBilledTestIndlaan>(), FormClass<TfrmBilledTestKorn>()}));
    EXPECT_FALSE(TBilledController::KanGaaFrem());
    FHoved->OpdaterMenuer();
    EXPECT_FALSE(Hovedpunkt("mniNaesteBillede")->isEnabled());
    EXPECT_TRUE(Hovedpunkt("mniForrigeBillede")->isEnabled());

    // Back while a dialog is the active form does nothing.
    auto *dialog = new TfrmQ27Dialog(FHoved.get());
    // Closing also deletes the dialog, which takes place in the KoerUdskudte after close. open()
    // returns at once, so the test goes on while the dialog is active.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    TBilledController::ForrigeBillede();
    KoerUdskudte();
    EXPECT_EQ(AktuelKode(), QStringLiteral("KK"));
    dialog->close();
    KoerUdskudte();

    // Task selection keeps only the current picture.
    TBilledController::NulstilHistorik();
    EXPECT_EQ(TBilledController::Historik(), (QList<TfrmQ27Class>{FormClass<TfrmBilledTestKorn>()}));
    EXPECT_FALSE(TBilledController::KanGaaTilbage());
}

TEST_F(BilledControllerTest, TheHistoryDoesNotOpenTheCashBooksControlVariantAgain)
{
    Aktiveringer(4);
    Vis(QStringLiteral("FI"));
    // Put straight into the history without opening a window, so that it lies between "FI" and
    // "KK".
    TBilledController::TilfoejHistorik(FormClass<TfrmKasseregistreringControl>());
    Vis(QStringLiteral("KK"));
    ASSERT_EQ(TBilledController::Historik().size(), 3);
    // The step back meets the control variant, and "KK" stays on screen. It does not go on to "FI"
    // either, and nothing lies ahead afterwards.
    TBilledController::ForrigeBillede();
    KoerUdskudte();
    EXPECT_EQ(AktuelKode(), QStringLiteral("KK"));
    EXPECT_FALSE(TBilledController::KanGaaFrem());
}

TEST_F(BilledControllerTest, TheStatementStaysInUseUntilTheLastPictureCloses)
{
    Aktiveringer(2);
    Vis(QStringLiteral("FI"));
    Vis(QStringLiteral("KÆ"));
    ASSERT_EQ(AktuelKode(), QStringLiteral("KÆ"));
    // The second picture took the place of the first, so one is open. The mark was sent once, with
    // the first picture, and changing pictures neither cleared nor repeated it.
    EXPECT_EQ(TfrmOpgorelseBilledeSuper::AabneBilleder(), 1);
    EXPECT_EQ(
        FExchange.AllArgsOf("markerOpgoerelseIBrug"), (std::vector<std::string>{"[5001,true,20240101,20241231]"}));
    // A module that is not a picture closes the last one, and only then is the mark taken off,
    // with the same system number and period.
    FHoved->AabnModul(FormClass<TfrmBilledTestOpgavevalg>(), false, false);
    KoerUdskudte();
    EXPECT_EQ(TfrmOpgorelseBilledeSuper::AabneBilleder(), 0);
    EXPECT_EQ(FExchange.AllArgsOf("markerOpgoerelseIBrug"),
        (std::vector<std::string>{"[5001,true,20240101,20241231]", "[5001,false,20240101,20241231]"}));
}

TEST(BilledeUnderOpdateringTest, MarkedGridsTakeNoKeysUntilTheUpdateEnds)
{
    // The list of marked grids is shared, so grids left by an earlier test are cleared first.
    TBilledeUnderOpdatering::AfslutOpdatering();
    // The form owns the grids and deletes those that are left when the test ends.
    QWidget form;
    auto *primaer = new TQ27Grid(&form);
    auto *bortfaldet = new TQ27Grid(&form);
    auto *noter = new TQ27Grid(&form);
    for (TQ27Grid *grid : {primaer, bortfaldet, noter})
        TBilledeUnderOpdatering::MarkerUnderOpdatering(grid);
    EXPECT_FALSE(primaer->tasterAktive());
    EXPECT_FALSE(noter->tasterAktive());
    // A grid that went meanwhile is passed over.
    delete bortfaldet;
    TBilledeUnderOpdatering::AfslutOpdatering();
    EXPECT_TRUE(primaer->tasterAktive());
    EXPECT_TRUE(noter->tasterAktive());
    // The end forgot them: a grid blocked by hand afterwards stays blocked.
    primaer->SettasterAktive(false);
    TBilledeUnderOpdatering::AfslutOpdatering();
    EXPECT_FALSE(primaer->tasterAktive());
}

} // namespace BilledControllerTest

#include "BilledControllerTest.moc"
