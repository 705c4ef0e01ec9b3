#include <functional>
#include <vector>

#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>

#include "FMainFormTestFixture.h"
#include "common/Mnemonikker.h"

namespace FMainFormMenuTest {

using namespace FMainFormTestFixture;
using FMainFormTestFixture::FMainFormTest;

} // namespace FMainFormMenuTest

// Qt's class name of a class in a named namespace carries that namespace, and screens are told apart by
// their class names: the Qt classes stay in the anonymous namespace.
namespace {

// A screen opened modally: it records that it was shown and answers at once.
class TfrmMenuTestDialog : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMenuTestDialog(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }

    int exec() override
    {
        ++Vist;
        return Resultat;
    }

    inline static int Vist = 0;
    inline static int Resultat = QDialog::Accepted;
};

// A dialog that the main window opens with the kind of table and a top edge: it records both.
class TfrmMenuTestTabelDialog : public TfrmQ27
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMenuTestTabelDialog(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }

    Q_INVOKABLE int VisModalt(int TabelType, int Top)
    {
        Kald.append({TabelType, Top});
        return QDialog::Accepted;
    }

    inline static QList<QPair<int, int>> Kald;
};

// A module that answers the question whether the general settings may change.
class TfrmMenuTestModul : public TfrmTestModul
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMenuTestModul(QWidget *Owner = nullptr)
        : TfrmTestModul(Owner)
    { }

    inline static qintptr SvarGenerelt = 0;

protected:
    bool event(QEvent *Event) override
    {
        if (IsKOVMessage(Event, MainFormMsg::GenereltMaaAendres)) {
            TfrmTestModul::Beskeder.append(MainFormMsg::GenereltMaaAendres);
            static_cast<TMessageEvent *>(Event)->Result = SvarGenerelt;
            return true;
        }
        return TfrmTestModul::event(Event);
    }
};

// A module that user types above 11 may not open.
class TfrmMenuLukketModul : public TfrmTestModul
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMenuLukketModul(QWidget *Owner = nullptr)
        : TfrmTestModul(Owner)
    { }
};

} // namespace

namespace FMainFormMenuTest {

// The rights the selected property opens, or the log-on's full access.
enum TRettighed : unsigned {
    Ingen = 0,
    Fak = 1,
    Bog = 2,
    Oko = 4,
    Regn = 8,
    Fuld = 16,
};

// The screens the tests stand in for; the items behind them follow their rules.
const char *const kModuler[] = {"TfrmOpgavevalg", "TfrmKontoplan", "TfrmUpdateJobHistoryTable", "TfrmBudgetKontrol",
    "TfrmRaabalance", "TfrmKasseregistrering", "TfrmOpsaetningBankdata", "TfrmBestilling", "TfrmKontrolGraenser",
    "TFrmStamdataKreds", "TfrmFejltekster", "TfrmKalkuleoversigt", "TfrmOpsaetningFaktura", "TfrmKontrolDefinition"};
const char *const kDialoger[] = {"TfrmPrisGrupper", "TFrmFlytPosteringer", "TfrmDataoverforselGruppeTilKonto",
    "TfrmBilagskonteringAK", "TfrmGenerelOpsaetning"};
const char *const kTabelDialoger[] = {"TfrmIgangKontrolProd", "TfrmUdskrivKontroldef"};

class FMainFormMenuTest : public FMainFormTest
{
protected:
    // The access registration of the main window's tests is theirs.
    static void SetUpTestSuite() { }

    void SetUp() override
    {
        FMainFormTest::SetUp();
        for (const char *navn : kModuler)
            FSkaerme.Erstat(QString::fromLatin1(navn), FormClass<TfrmMenuTestModul>());
        // A class of its own: the general settings ask the invoicing module with other messages.
        FSkaerme.Erstat(QStringLiteral("TfrmFakturering"), FormClass<TfrmAndetTestModul>());
        for (const char *navn : kDialoger)
            FSkaerme.Erstat(QString::fromLatin1(navn), FormClass<TfrmMenuTestDialog>());
        for (const char *navn : kTabelDialoger)
            FSkaerme.Erstat(QString::fromLatin1(navn), FormClass<TfrmMenuTestTabelDialog>());
        TfrmMenuTestTabelDialog::Kald.clear();
        TfrmMenuTestDialog::Vist = 0;
        TfrmMenuTestDialog::Resultat = QDialog::Accepted;
        TfrmMenuTestModul::SvarGenerelt = 0;
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
        FSystem->SetopgaveValgValgtOpgave(2);
    }

    void TearDown() override
    {
        FMainFormTest::TearDown();
        FSkaerme.Gendan();
    }

    // The screens the test stands in for, given back as they were after it.
    TStedfortraedere FSkaerme;

    // The user, the mask and the selected property with its rights.
    void Saet(int Brugertype, quint16 Maske, bool Ejendom, unsigned Rettigheder)
    {
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetFuldAdgang((Rettigheder & Fuld) != 0);
        FStamoplysninger->Fakturering = (Rettigheder & Fak) != 0;
        FStamoplysninger->Bogholderi = (Rettigheder & Bog) != 0;
        FStamoplysninger->Okonomi = (Rettigheder & Oko) != 0;
        FStamoplysninger->Regnskab = (Rettigheder & Regn) != 0;
        // Without a property the rights stay those of the last one.
        FSystem->OpenMember(4, 1234, false);
        if (!Ejendom) {
            FSystem->SetaktueltMedlem(nullptr);
            FSystem->SetAktuelKredsnr(-1);
        }
        Form()->SaetMenuMaske(Maske);
        Form()->OpdaterMenuer();
    }

    QMenu *MenuAf(QAction *Punkt)
    {
        for (QObject *objekt : Punkt->associatedObjects()) {
            if (auto *menu = qobject_cast<QMenu *>(objekt); menu && menu->actions().contains(Punkt))
                return menu;
        }
        return nullptr;
    }

    // Opens the submenu as the user does: the menus above it first.
    void Aabn(QMenu *Menu)
    {
        if (QMenu *over = Menu->menuAction() ? MenuAf(Menu->menuAction()) : nullptr)
            Aabn(over);
        emit Menu->aboutToShow();
    }

    void AabnMenuAf(const char *Navn) { Aabn(MenuAf(Punkt(Navn))); }
};

TEST_F(FMainFormMenuTest, ItemsFollowTheirRulesAndTheRightsCheckedWhenTheirMenuOpens)
{
    struct TCase
    {
        const char *Punkt;
        int Brugertype;
        quint16 Maske;
        bool Ejendom;
        unsigned Rettigheder;
        bool Aktiv;
        bool Synlig;
    };
    constexpr quint16 alt = 0xFFFF;
    constexpr quint16 start = 0x31FF;
    const TCase cases[] = {
        // "&Menu": the rules, then the rights as "&Menu" opens.
        {"mniOpgavevalg", 10, start, false, Fuld, false, true},
        {"mniOpgavevalg", 10, 0x400, false, Ingen, true, true},
        {"mniFakturering", 30, alt, true, Fak, true, true},
        {"mniFakturering", 30, alt, true, Bog, true, true},
        {"mniFakturering", 30, alt, true, Regn, false, true},
        {"mniFakturering", 10, alt, false, Fuld, false, true},
        {"mniFakturering", 30, alt & ~0x2000, true, Fak, false, true},
        {"mniFakturering", 400, alt, true, Fuld, false, true},
        {"mniOpgoerelse", 30, start, true, Fuld, false, true},
        {"mniOpgoerelse", 30, alt, true, Ingen, true, true},
        {"mniFaerdigGorelse", 21, alt, false, Fuld, true, true},
        {"mniFaerdigGorelse", 30, alt, false, Fuld, false, true},
        {"mniFaerdigGorelse", 30, alt, true, Regn, true, true},
        {"mniFaerdigGorelse", 90, alt, true, Oko, false, true},
        {"mniFaerdigGorelse", 10, start, false, Fuld, false, true},
        {"mniKontoplan", 10, start, false, Fuld, true, true},
        {"mniKontoplan", 10, start, false, Ingen, false, true},
        {"mniKontoplan", 21, start, false, Fuld, true, true},
        {"mniKontoplan", 20, start, false, Fuld, false, true},
        {"mniKontoplan", 20, start, true, Oko, true, true},
        {"mniKontoplan", 30, start, false, Fuld, false, true},
        {"mniKontoplan", 90, start, true, Regn, true, true},
        {"mniKontoplan", 90, alt & ~0x1, true, Regn, false, true},
        {"mniEjendom", 30, start, true, Fak, true, true},
        {"mniEjendom", 30, start, true, Ingen, false, true},
        {"mniEjendom", 30, alt & ~0x1000, true, Fak, false, true},
        {"mniKredsniveau", 10, start, false, Fuld, true, true},
        {"mniKredsniveau", 10, start, false, Regn, false, true},
        {"mniKredsniveau", 21, start, false, Fuld, true, true},
        {"mniKredsniveau", 30, start, false, Fuld, true, true},
        {"mniKredsniveau", 20, start, false, Fuld, false, false},
        {"mniKredsniveau", 420, start, false, Fuld, false, false},
        {"mniKredsniveau", 10, alt & ~0x100, false, Fuld, false, false},
        {"mniAdministration", 21, 0, false, Fuld, true, true},
        {"mniAdministration", 30, 0x40, true, Regn, true, true},
        {"mniAdministration", 30, alt & ~0x40, false, Fuld, false, true},
        {"mniAdministration", 90, 0x40, true, Fak, false, true},
        {"mniJobHistory", 10, start, false, Ingen, true, true},
        {"mniJobHistory", 21, start, false, Fuld, false, false},
        // "&Økonomistyring": economy.
        {"mniBudgetKontrol", 90, alt, true, Oko, true, true},
        {"mniBudgetKontrol", 90, alt, true, Fak, false, true},
        {"mniBudgetKontrol", 430, alt, true, Fuld, false, true},
        {"mniBudgetKontrol", 30, alt, false, Fuld, false, true},
        {"mniBudgetKontrol", 30, alt & ~0x10, true, Oko, false, true},
        {"mniOkonomiopfoelg", 90, alt, true, Oko, true, true},
        {"mniOkonomiopfoelg", 91, alt, true, Oko, false, true},
        // "Fakturerin&g" and "&Registrering".
        {"mniFaktura", 30, alt, true, Bog, true, true},
        {"mniFaktura", 30, alt, true, Oko, false, true},
        {"mniKasseregistrering", 30, alt, true, Bog, true, true},
        {"mniKasseregistrering", 30, alt, true, Regn, false, true},
        {"mniKasseregistrering", 30, alt & ~0x2, true, Bog, false, true},
        {"mniOpsaetningBankdata", 30, alt, true, Fuld, true, true},
        {"mniOpsaetningBankdata", 30, alt, true, Bog, false, true},
        {"mniOpsaetningBankdata", 21, alt, true, Fuld, false, false},
        // "Kre&ds": the group, and the items' own rules over it.
        {"mniKontrolGraenser", 10, start, false, Fuld, true, true},
        {"mniKontrolGraenser", 30, start, false, Fuld, false, false},
        {"mniKontrolGraenser", 21, alt & ~0x100, false, Fuld, false, true},
        {"mniStamoplysningerKreds", 30, start, false, Fuld, true, true},
        {"mniStamoplysningerKreds", 90, alt & ~0x100, false, Fuld, false, false},
        {"mniPrisgrupper", 21, start, false, Fuld, true, true},
        // Hidden, so disabled, whatever its own rule gives.
        {"mniPrisgrupper", 30, start, false, Fuld, false, false},
        // "Ad&ministration".
        {"mniFejltekster", 10, start, false, Fuld, true, true},
        {"mniFejltekster", 21, start, false, Fuld, false, false},
        {"mniKontrolDefinition", 12, start, false, Fuld, true, true},
        {"mniKontrolDefinition", 10, start, false, Fuld, true, true},
        {"mniKontrolDefinition", 21, start, false, Fuld, false, false},
        {"mniUdskrivKontroldefinitioner", 12, start, false, Fuld, true, true},
        {"mniUdskrivKontroldefinitioner", 10, start, false, Fuld, true, true},
        {"mniUdskrivKontroldefinitioner", 21, start, false, Fuld, false, false},
        // Hidden for everyone: only its action opens it.
        {"mniIgangsaetKontroldefinitioner", 12, start, false, Fuld, false, false},
        {"mniFlytPosteringer", 90, alt, true, Fuld, true, true},
        {"mniFlytPosteringer", 90, alt, true, Regn, false, true},
        {"mniGruppeTilKonto", 90, alt, true, Fuld, true, true},
        {"mniGruppeTilKonto", 99, alt, true, Fuld, false, false},
        {"mniAKBilagskontering", 30, alt, true, Fuld, true, true},
        {"mniAKBilagskontering", 30, alt, false, Fuld, false, true},
        {"mniAKBilagskontering", 30, alt & ~0x40, true, Fuld, false, true},
        // "&Opsætning" sets its items as it opens.
        {"mniGenerelt", 30, start, true, Ingen, true, true},
        {"mniGenerelt", 10, start, false, Fuld, false, true},
        {"mniGenerelt", 400, start, true, Fuld, false, true},
    };
    for (const TCase &c : cases) {
        Saet(c.Brugertype, c.Maske, c.Ejendom, c.Rettigheder);
        QAction *punkt = Punkt(c.Punkt);
        AabnMenuAf(c.Punkt);
        EXPECT_EQ(punkt->isEnabled(), c.Aktiv) << c.Punkt << " type " << c.Brugertype << " mask " << c.Maske;
        EXPECT_EQ(punkt->isVisible(), c.Synlig) << c.Punkt << " type " << c.Brugertype << " mask " << c.Maske;
    }
}

TEST_F(FMainFormMenuTest, RulesOfItemsWhoseScreensAreMissing)
{
    struct TCase
    {
        const char *Punkt;
        int Brugertype;
        quint16 Maske;
        bool Ejendom;
        bool Opgavevalg;
        bool Aktiv;
        bool Synlig;
    };
    constexpr quint16 alt = 0xFFFF;
    constexpr quint16 start = 0x31FF;
    const TCase cases[] = {
        {"mniVisUdskrift", 12, alt, false, false, true, true},
        {"mniVisUdskrift", 10, alt, false, false, false, true},
        {"mniVisUdskrift", 21, alt, false, false, true, true},
        {"mniVisUdskrift", 30, alt, true, false, true, true},
        {"mniVisUdskrift", 30, alt & ~0x80, true, false, false, true},
        {"mniBudget", 85, alt, true, false, true, true},
        {"mniBudget", 86, alt, true, false, false, true},
        {"mniBudget", 450, alt, true, false, true, true},
        {"mniBudget", 500, alt, true, false, false, true},
        {"mniBudget", 30, alt & ~0x8, true, false, false, true},
        {"mniBudget", 30, alt, false, false, false, true},
        {"mniBemaerkningerOversigt", 30, start, false, false, true, true},
        {"mniBemaerkningerOversigt", 31, start, false, false, false, true},
        {"mniTeksterSumlinier", 20, start, false, false, true, true},
        {"mniTeksterSumlinier", 20, start, true, false, false, true},
        {"mniTeksterSumlinier", 30, start, false, false, false, true},
        {"mniStatusSeddel", 30, start, true, false, true, true},
        {"mniStatusSeddel", 400, start, true, false, false, true},
        {"mniEfaktura", 10, alt, true, false, false, true},
        // "Kre&ds": only from task selection.
        {"mniOphaevLaas", 10, start, false, true, true, true},
        {"mniOphaevLaas", 10, start, false, false, false, true},
        {"mniOpretEjendom", 20, start, false, true, true, true},
        {"mniOpretEjendom", 30, start, false, true, true, false},
        {"mniOpretEjendom", 21, start, false, false, false, true},
        {"mniSkiftKreds", 10, start, false, false, true, true},
        {"mniSkiftKreds", 21, start, false, false, false, false},
    };
    // Missing whatever modules the program's earlier cases registered.
    TStedfortraedere mangler;
    for (const char *klasse :
        {"TfrmOversigtDialogue", "TfrmBudget", "TfrmBem2Oversigt", "TfrmBemOversigt", "TfrmTekstSumLinier",
            "TfrmStatusSeddel", "TfrmOphaevLaasPaaEjendom", "TfrmOpretNyEjendom", "TfrmVaelgKreds"})
        mangler.Erstat(QString::fromLatin1(klasse), TfrmQ27Class());
    TfrmMainForm *form = Form();
    form->SetStartOp(false);
    for (const TCase &c : cases) {
        if (c.Opgavevalg && !form->AktueltModul()) {
            ASSERT_NE(form->AabnModul(FormClass<TfrmMenuTestModul>(), false, false), nullptr);
        }
        if (!c.Opgavevalg)
            SendKOVMessage(form, MainFormMsg::KredsSkiftet);
        Saet(c.Brugertype, c.Maske, c.Ejendom, Fuld);
        EXPECT_EQ(form->RegelAktiv(QString::fromLatin1(c.Punkt)), c.Aktiv) << c.Punkt << " type " << c.Brugertype;
        EXPECT_FALSE(Punkt(c.Punkt)->isEnabled()) << c.Punkt;
        EXPECT_EQ(Punkt(c.Punkt)->isVisible(), c.Synlig) << c.Punkt << " type " << c.Brugertype;
    }
}

TEST_F(FMainFormMenuTest, PeriodAndTaskRules)
{
    Saet(30, 0xFFFF, true, Fak | Regn);
    FSystem->SetopgaveValgSpecifikationDrift(true);
    Form()->OpdaterMenuer();
    EXPECT_TRUE(Punkt("mniEjendom")->isEnabled());
    EXPECT_TRUE(Punkt("mniOpgoerelse")->isEnabled());
    EXPECT_TRUE(Punkt("mniSupplerendeOpgoerelse")->isEnabled());

    FSystem->SetopgaveValgValgtOpgave(1);
    Form()->OpdaterMenuer();
    EXPECT_FALSE(Punkt("mniOpgoerelse")->isEnabled());
    EXPECT_FALSE(Punkt("mniSupplerendeOpgoerelse")->isEnabled());

    FSystem->SetopgaveValgValgtOpgave(6);
    FSystem->SetopgaveValgTildato(0);
    Form()->OpdaterMenuer();
    EXPECT_FALSE(Punkt("mniEjendom")->isEnabled());
    EXPECT_FALSE(Punkt("mniOpgoerelse")->isEnabled());
    // The group gives "&Prisgrupper" to type 21; its own rule takes it away without a period.
    Saet(21, 0x31FF, false, Fuld);
    EXPECT_TRUE(Punkt("mniPrisgrupper")->isVisible());
    EXPECT_FALSE(Punkt("mniPrisgrupper")->isEnabled());
}

TEST_F(FMainFormMenuTest, TheDistrictOrderingItemNamesTheUsersLevel)
{
    struct TCase
    {
        int Brugertype;
        const char *Caption;
    };
    FSystem->SetaktuelBrugertype(30);
    const QString foer = Punkt("mniBestillingLandKreds")->text();
    EXPECT_EQ(foer, QStringLiteral("Best&illing af udskrift Land/Kreds"));
    for (const TCase c : {TCase{30, "Best&illing af udskrift Land/Kreds"}, TCase{21, "Best&illing af udskrift Kreds"},
             TCase{12, "Best&illing af udskrift Land"}, TCase{30, "Best&illing af udskrift Land"}}) {
        Saet(c.Brugertype, 0x31FF, false, Fuld);
        EXPECT_EQ(Punkt("mniBestillingLandKreds")->text(), QString::fromLatin1(c.Caption)) << c.Brugertype;
    }
}

TEST_F(FMainFormMenuTest, AnItemWorksOnlyOnceItsScreenIsRegistered)
{
    Saet(10, 0x31FF, false, Fuld);
    // "&Datatilknytning" is shown to type 10, but its screen is not there.
    EXPECT_TRUE(Punkt("mniDatatilknytning")->isVisible());
    EXPECT_FALSE(Punkt("mniDatatilknytning")->isEnabled());

    {
        const TStedfortraedere datatilknytning(QStringLiteral("TfrmDatatilknytning"), FormClass<TfrmMenuTestModul>());
        Form()->OpdaterMenuer();
        EXPECT_TRUE(Punkt("mniDatatilknytning")->isEnabled());
    }
    Form()->OpdaterMenuer();
    EXPECT_FALSE(Punkt("mniDatatilknytning")->isEnabled());

    // "Ejendom Supplerende oplysninger" follows its rule once its dialog is there: types 10 and 12 with a
    // period. The program's other tests may have registered the dialog; it is put back as it was.
    {
        const TStedfortraedere suppl(QStringLiteral("TfrmSupplerendeOplysninger"), FormClass<TfrmMenuTestModul>());
        for (const auto &[type, aktiv] : {std::pair{12, true}, std::pair{21, false}}) {
            Saet(type, 0x31FF, false, Fuld);
            EXPECT_EQ(Punkt("mniEjendomSupplerendeOplysninger")->isEnabled(), aktiv) << type;
            EXPECT_TRUE(Punkt("mniEjendomSupplerendeOplysninger")->isVisible()) << type;
        }
    }

    // Without a handler an item stays disabled whatever its rule says; quitting and help always work.
    Saet(30, 0xFFFF, true, Fuld);
    EXPECT_FALSE(Punkt("mniBudget")->isEnabled());
    EXPECT_TRUE(Punkt("mniAfslut")->isEnabled());
    EXPECT_TRUE(Punkt("mniOm")->isEnabled());
    EXPECT_TRUE(Punkt("mniHjaelpAktueltOmraade")->isEnabled());
}

// An item whose screen the user's type may not open is disabled, not offered to be refused.
TEST_F(FMainFormMenuTest, AnItemIsDisabledWhenTheUsersTypeMayNotOpenItsScreen)
{
    struct TCase
    {
        TfrmQ27Class Skaerm;
        int Brugertype;
        bool Aktiv;
    };
    static const bool registreret = (RegistrerFormAdgang(FormClass<TfrmMenuLukketModul>(), 11, 11), true);
    ASSERT_TRUE(registreret);
    const TCase cases[] = {
        {FormClass<TfrmMenuTestModul>(), 12, true},
        {FormClass<TfrmMenuLukketModul>(), 10, true},
        {FormClass<TfrmMenuLukketModul>(), 12, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Skaerm.ClassName().toStdString() << " type " << c.Brugertype);
        const TStedfortraedere datatilknytning(QStringLiteral("TfrmDatatilknytning"), c.Skaerm);
        Saet(c.Brugertype, 0x31FF, false, Fuld);
        EXPECT_TRUE(Punkt("mniDatatilknytning")->isVisible());
        EXPECT_EQ(Punkt("mniDatatilknytning")->isEnabled(), c.Aktiv);
    }
}

TEST_F(FMainFormMenuTest, OpeningAMenuOnlyDisablesAndTheMainMenuFirstAppliesTheRules)
{
    // The rights of an opening do not bring back what the rules took away.
    Saet(30, 0xFFFF, false, Fuld);
    AabnMenuAf("mniFakturering");
    EXPECT_FALSE(Punkt("mniFakturering")->isEnabled());

    // "&Menu" applies a mask set since the last update before it checks the rights.
    Saet(30, 0xFFFF, true, Fak);
    Form()->SaetMenuMaske(0x31FF & ~0x2000);
    ASSERT_TRUE(Punkt("mniFakturering")->isEnabled());
    AabnMenuAf("mniFakturering");
    EXPECT_FALSE(Punkt("mniFakturering")->isEnabled());

    // While a menu is shown the idle update leaves what its opening checked; after it the rules hold.
    Saet(30, 0xFFFF, true, Regn);
    QMenu *budget = Punkt("mniBudgettering")->menu();
    Aabn(budget);
    ASSERT_FALSE(Punkt("mniBudgetKontrol")->isEnabled());
    budget->popup(QPoint(0, 0));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Form()->UpdateControlStates();
    EXPECT_FALSE(Punkt("mniBudgetKontrol")->isEnabled());
    budget->close();
    Form()->UpdateControlStates();
    EXPECT_TRUE(Punkt("mniBudgetKontrol")->isEnabled());
}

// An item its menu checks as it opens shows, before that, the state it will open with: "Kundesegmenter" is for
// the national users only, its screen registered or not.
TEST_F(FMainFormMenuTest, AnItemCheckedAsItsMenuOpensShowsThatStateBefore)
{
    const TStedfortraedere segmenter(QStringLiteral("TfrmKundesegmentAK"), FormClass<TfrmMenuTestModul>());
    for (const auto &[type, aktiv] : {std::pair{12, true}, std::pair{30, false}}) {
        Saet(type, 0xFFFF, true, Fuld);
        EXPECT_EQ(Punkt("mniAKKundesegmenter")->isEnabled(), aktiv) << type;
        AabnMenuAf("mniAKKundesegmenter");
        EXPECT_EQ(Punkt("mniAKKundesegmenter")->isEnabled(), aktiv) << type;
    }
}

TEST_F(FMainFormMenuTest, NoTwoItemsOfAMenuShareAMnemonic)
{
    // The district consultant sees the most items.
    Saet(10, 0xFFFF, true, Fuld);
    EXPECT_EQ(DelteMnemonikker(Form()->mainMenu).join(QLatin1Char('\n')).toStdString(), "");
}

// The rules, the rights and the handlers find an item by its name: two items of one name would leave one of
// them to no rule and no handler.
TEST_F(FMainFormMenuTest, EveryItemHasANameOfItsOwn)
{
    QStringList navne;
    QStringList dobbelte;
    std::function<void(const QList<QAction *> &)> saml = [&](const QList<QAction *> &Punkter) {
        for (const QAction *punkt : Punkter) {
            if (punkt->objectName().isEmpty() || navne.contains(punkt->objectName()))
                dobbelte << (punkt->objectName() + QLatin1Char(' ') + punkt->text());
            navne << punkt->objectName();
            if (const QMenu *under = punkt->menu())
                saml(under->actions());
        }
    };
    saml(Form()->mainMenu->actions());
    EXPECT_EQ(dobbelte.join(u'\n').toStdString(), "");
    EXPECT_GT(navne.size(), 150);
}

// The items speak Danish: none that the district consultant sees carries an English word of a menu.
TEST_F(FMainFormMenuTest, TheItemsTheConsultantSeesAreDanish)
{
    Saet(10, 0xFFFF, true, Fuld);
    const QStringList engelske = {QStringLiteral("Update"), QStringLiteral("History"), QStringLiteral("Delete"),
        QStringLiteral("Save"), QStringLiteral("Open"), QStringLiteral("Print"), QStringLiteral("Close"),
        QStringLiteral("Exit"), QStringLiteral("Settings"), QStringLiteral("View"), QStringLiteral("Edit"),
        QStringLiteral("File"), QStringLiteral("Help")};
    // The words of a caption, a word in camel case taken apart.
    const QRegularExpression skel(QStringLiteral("[^\\p{L}]+|(?<=\\p{Ll})(?=\\p{Lu})"));
    QStringList fundne;
    std::function<void(const QList<QAction *> &)> saml = [&](const QList<QAction *> &Punkter) {
        for (const QAction *punkt : Punkter) {
            if (punkt->isSeparator() || !punkt->isVisible())
                continue;
            for (const QString &ord : QString(punkt->text()).remove(u'&').split(skel, Qt::SkipEmptyParts)) {
                if (engelske.contains(ord)) {
                    fundne << punkt->text();
                    break;
                }
            }
            if (const QMenu *under = punkt->menu())
                saml(under->actions());
        }
    };
    saml(Form()->mainMenu->actions());
    EXPECT_EQ(fundne.join(u'\n').toStdString(), "");
}

TEST_F(FMainFormMenuTest, HandlersOpenTheirScreensWithTheirSettings)
{
    TfrmMainForm *form = KlarForm();
    Saet(10, 0xFFFF, true, Fuld);

    Punkt("mniFejltekster")->trigger();
    ASSERT_NE(form->AktueltModul(), nullptr);
    EXPECT_EQ(form->AktueltModul()->Klasse(), FormClass<TfrmMenuTestModul>());

    Punkt("mniGruppeTilKonto")->trigger();
    EXPECT_EQ(TfrmMenuTestDialog::Vist, 1);

    Punkt("mniKredsOpsaetningBankdata")->setEnabled(true);
    Punkt("mniOpsaetningFaktura")->trigger();
    EXPECT_EQ(form->OpsaetningsArt(), 2);
    EXPECT_FALSE(form->KredsniveauOpsaetning());

    // The printout level decides whether the ordering screen is made anew.
    KoerUdskudte();
    Punkt("mniBestillingEjendom")->trigger();
    EXPECT_EQ(form->UdskriftNiveau(), QLatin1Char('E'));
    const QPointer<TfrmQ27> ejendom = form->AktueltModul();
    Punkt("mniBestillingEjendom")->trigger();
    EXPECT_EQ(form->AktueltModul(), ejendom.data());
    Punkt("mniBestillingLandKreds")->trigger();
    EXPECT_EQ(form->UdskriftNiveau(), QLatin1Char('L'));
    EXPECT_NE(form->AktueltModul(), ejendom.data());
    KoerUdskudte();
    EXPECT_TRUE(ejendom.isNull());
}

// The national administration's items: shown and enabled for the national types (10 and 12) as their rules
// say, and each opens its screen, modally or as the module.
TEST_F(FMainFormMenuTest, NationalAdministrationItemsFollowTheirUserTypesAndOpenTheirScreens)
{
    struct TSkaerm
    {
        const char *Punkt;
        const char *Klasse;
        bool Modul;
    };
    const TSkaerm skaerme[] = {
        {"mniLandSupplerendeOplysninger", "TfrmLandSupplerendeOplysninger", true},
        {"mniLandskoersel", "TfrmLandskoersel", true},
        {"mniBestilKoersel", "TfrmBestilKoersel", true},
        {"mniMomstekster", "TfrmMomstekster", false},
        {"mniMomsfrister", "TfrmMomsfrister", false},
        {"mniStandardEjendomme", "TfrmDriftsgrene", false},
        {"mniDialogueKonfiguration", "TfrmDialogueKonfiguration", false},
        {"mniFejllogEfaktura", "TfrmFejllogEfaktura", false},
        {"mniEfakturaOversigt", "TfrmEfakturaOversigt", false},
        {"mniKvitteringEfaktura", "TfrmKvitteringEfaktura", false},
        {"mniUdskriftsbestilling", "TfrmKredsBestilling", false},
    };
    TStedfortraedere stedfortraedere;
    for (const TSkaerm &s : skaerme)
        stedfortraedere.Erstat(
            QString::fromLatin1(s.Klasse), s.Modul ? FormClass<TfrmMenuTestModul>() : FormClass<TfrmMenuTestDialog>());
    // The master's item calls its picker itself, and the district order's item opens the documents overview
    // only after an accepted order: only their rules are looked at here.
    for (const char *klasse : {"TfrmMasterForReferencenumre", "TfrmOversigtDialogue"})
        stedfortraedere.Erstat(QString::fromLatin1(klasse), FormClass<TfrmMenuTestDialog>());
    TfrmMainForm *form = KlarForm();

    struct TCase
    {
        const char *Punkt;
        int Brugertype;
        bool Aktiv;
        bool Synlig;
    };
    const TCase cases[] = {
        // The supplementary-information submenu shows for the national types only.
        {"mniSupplerendeOplysninger", 12, true, true},
        {"mniSupplerendeOplysninger", 21, false, false},
        {"mniLandSupplerendeOplysninger", 12, true, true},
        {"mniMasterForReferencenumre", 10, true, true},
        {"mniLandskoersel", 12, true, true},
        {"mniLandskoersel", 20, false, false},
        {"mniBestilKoersel", 10, true, true},
        {"mniBestilKoersel", 21, false, false},
        {"mniMomstekster", 12, true, true},
        {"mniMomsfrister", 12, true, true},
        {"mniMomsfrister", 21, false, false},
        // Only the national administrator keeps the standard properties.
        {"mniStandardEjendomme", 12, true, true},
        {"mniStandardEjendomme", 10, false, false},
        {"mniDialogueKonfiguration", 12, true, true},
        {"mniDialogueKonfiguration", 30, false, false},
        {"mniFejllogEfaktura", 10, true, true},
        {"mniFejllogEfaktura", 21, false, false},
        {"mniEfakturaOversigt", 12, true, true},
        {"mniKvitteringEfaktura", 12, true, true},
        // The district's turnover printout is ordered by the district too.
        {"mniUdskriftsbestilling", 21, true, true},
        {"mniUdskriftsbestilling", 30, false, false},
    };
    for (const TCase &c : cases) {
        Saet(c.Brugertype, 0x31FF, false, Fuld);
        AabnMenuAf(c.Punkt);
        EXPECT_EQ(Punkt(c.Punkt)->isEnabled(), c.Aktiv) << c.Punkt << " type " << c.Brugertype;
        EXPECT_EQ(Punkt(c.Punkt)->isVisible(), c.Synlig) << c.Punkt << " type " << c.Brugertype;
    }

    // A cancelled district order opens no overview.
    TfrmMenuTestDialog::Resultat = QDialog::Rejected;
    const auto accepter = qScopeGuard([] { TfrmMenuTestDialog::Resultat = QDialog::Accepted; });
    for (const TSkaerm &s : skaerme) {
        SCOPED_TRACE(s.Punkt);
        Saet(12, 0x31FF, false, Fuld);
        AabnMenuAf(s.Punkt);
        ASSERT_TRUE(Punkt(s.Punkt)->isEnabled());
        const int vist = TfrmMenuTestDialog::Vist;
        Punkt(s.Punkt)->trigger();
        if (s.Modul) {
            ASSERT_NE(form->AktueltModul(), nullptr);
            EXPECT_EQ(form->AktueltModul()->Klasse(), FormClass<TfrmMenuTestModul>());
        } else {
            EXPECT_EQ(TfrmMenuTestDialog::Vist, vist + 1);
        }
    }
}

TEST_F(FMainFormMenuTest, TheControlAdministrationDialogsOpenForTheControlDefinitionsCentred)
{
    KlarForm();
    Saet(12, 0x31FF, false, Fuld);
    AabnMenuAf("mniUdskrivKontroldefinitioner");
    ASSERT_TRUE(Punkt("mniUdskrivKontroldefinitioner")->isEnabled());
    Punkt("mniUdskrivKontroldefinitioner")->trigger();
    QAction *igangsaet = Punkt("mniIgangsaetKontroldefinitioner");
    EXPECT_FALSE(igangsaet->isVisible());
    igangsaet->setEnabled(true);
    igangsaet->trigger();
    EXPECT_EQ(TfrmMenuTestTabelDialog::Kald, (QList<QPair<int, int>>{{0, -1}, {0, -1}}));
}

TEST_F(FMainFormMenuTest, ThePeriodChecksShowTheirErrorsInTheOpenModule)
{
    TfrmMainForm *form = KlarForm();
    Saet(10, 0xFFFF, true, Fuld);
    Punkt("mniFejltekster")->trigger();
    auto *modul = static_cast<TfrmTestModul *>(form->AktueltModul());
    ASSERT_NE(modul, nullptr);

    struct TCase
    {
        int Til;
        bool Aabner;
    };
    // The calculation overview takes one year: 364 or 365 days from the first date to the last (2024 is
    // a leap year). Its stand-in is of the open module's class, which so stays open.
    for (const TCase c :
        {TCase{20250101, false}, TCase{20241231, true}, TCase{20241230, true}, TCase{20241229, false}}) {
        modul->VisteFejl.clear();
        FSystem->SetopgaveValgTildato(c.Til);
        Punkt("mniKalkuleoversigt")->trigger();
        EXPECT_EQ(modul->VisteFejl.isEmpty(), c.Aabner) << c.Til;
        if (!c.Aabner) {
            EXPECT_EQ(modul->VisteFejl, QList<int>{1810033}) << c.Til;
        }
        EXPECT_EQ(form->AktueltModul(), modul);
    }

    // The price groups need the period and a module that lets go.
    Saet(21, 0x31FF, false, Fuld);
    FSystem->SetopgaveValgTildato(0);
    Punkt("mniPrisgrupper")->setEnabled(true);
    modul->VisteFejl.clear();
    Punkt("mniPrisgrupper")->trigger();
    EXPECT_EQ(modul->VisteFejl, QList<int>{1501001});
    EXPECT_EQ(TfrmMenuTestDialog::Vist, 0);
    FSystem->SetopgaveValgTildato(20241231);
    TfrmTestModul::NaegterLuk = true;
    Punkt("mniPrisgrupper")->trigger();
    EXPECT_EQ(TfrmMenuTestDialog::Vist, 0);
    TfrmTestModul::NaegterLuk = false;
    Punkt("mniPrisgrupper")->trigger();
    EXPECT_EQ(TfrmMenuTestDialog::Vist, 1);
}

TEST_F(FMainFormMenuTest, AnOpenPictureTakesThePostingRulesItemOverUntilAnotherModuleOpens)
{
    TfrmMainForm *form = KlarForm();
    Saet(10, 0xFFFF, true, Fuld);
    const TStedfortraedere kontering(QStringLiteral("TfrmKonteringPrisGrupper"), FormClass<TfrmMenuTestDialog>());
    Punkt("mniFejltekster")->trigger();
    int overtaget = 0;
    form->OvertagKonteringAfPrisgrupper(form->AktueltModul(), [&overtaget] { ++overtaget; });
    Punkt("mniKonteringPrisgrupper")->setEnabled(true);
    Punkt("mniKonteringPrisgrupper")->trigger();
    EXPECT_EQ(overtaget, 1);
    EXPECT_EQ(TfrmMenuTestDialog::Vist, 0);

    // Another module gives the item its own handler back.
    const QPointer<TfrmQ27> billede = form->AktueltModul();
    Punkt("mniFaktura")->trigger();
    ASSERT_NE(form->AktueltModul(), billede.data());
    Punkt("mniKonteringPrisgrupper")->setEnabled(true);
    Punkt("mniKonteringPrisgrupper")->trigger();
    EXPECT_EQ(overtaget, 1);
    EXPECT_EQ(TfrmMenuTestDialog::Vist, 1);
}

TEST_F(FMainFormMenuTest, GeneralSettingsAskTheModuleAndTellItWhenConfirmed)
{
    TfrmMainForm *form = KlarForm();
    ASSERT_NE(form->AabnModul(FormClass<TfrmMenuTestModul>(), false, false), nullptr);
    struct TCase
    {
        qintptr Svar;
        int Resultat;
        int Vist;
        bool Aendret;
    };
    for (const TCase c : {TCase{1, QDialog::Accepted, 0, false}, TCase{0, QDialog::Rejected, 1, false},
             TCase{0, QDialog::Accepted, 1, true}}) {
        TfrmMenuTestModul::SvarGenerelt = c.Svar;
        TfrmMenuTestDialog::Resultat = c.Resultat;
        TfrmMenuTestDialog::Vist = 0;
        TfrmTestModul::Beskeder.clear();
        form->Generelt();
        EXPECT_EQ(TfrmMenuTestDialog::Vist, c.Vist) << c.Svar << " " << c.Resultat;
        EXPECT_TRUE(TfrmTestModul::Beskeder.contains(MainFormMsg::GenereltMaaAendres));
        EXPECT_EQ(TfrmTestModul::Beskeder.contains(MainFormMsg::GenereltAendret), c.Aendret);
    }
}

TEST_F(FMainFormMenuTest, TaskSelectionItemGivesTheMenusBackAfterwards)
{
    TfrmMainForm *form = KlarForm();
    Saet(10, 0x400, false, Ingen);
    form->AktiverMenuer(true);
    Punkt("mniOpgavevalg")->trigger();
    EXPECT_NE(form->AktueltModul(), nullptr);
    EXPECT_TRUE(Punkt("mniHovedmenu")->isEnabled());
    // Also when the open module keeps its place.
    TfrmTestModul::NaegterLuk = true;
    form->AabnModul(FormClass<TfrmTestModul>(), false, true);
    Punkt("mniOpgavevalg")->trigger();
    EXPECT_TRUE(Punkt("mniHovedmenu")->isEnabled());
    TfrmTestModul::NaegterLuk = false;
}

} // namespace FMainFormMenuTest

#include "FMainFormMenuTest.moc"
