// The commands of the account-based statement picture against the stand-in, as the demo consultant works
// on Østergård (property 10001) in its task period, through a small template of the bank picture "FI"
// whose line functions are a recording test double: the menu's captions and short-cuts, the enabling
// rules, the recalculation and its undo, "Sl&et alt", the check marks of a line and of the picture, undo
// and new lines, "Ret Prim&o...", the value choosers writing into the line, the status dialogs that other
// units register and F12 opening the account card.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/controlclasses/PosteringsGruppeFunktioner.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Records what the commands ask of the line functions; the posting of a changed amount is refused while
// Afvis is set.
class TKmdLinieFunktioner : public TAbstraktOpgoerelsesBilledeFunktioner
{
public:
    // The form is kept as a plain pointer and not owned: the form hands itself in when it creates
    // its line functions.
    explicit TKmdLinieFunktioner(TfrmOpgorelseBillede *Form)
        : FForm(Form)
    { }

    bool ErOptaget() override { return Optaget; }
    TfrmOpgorelseBillede *Billedform() override { return FForm; }
    bool KontokortTilstand() override { return false; }
    void SaetKontokortTilstand(bool) override { }
    QString KontokortBilledKode() override { return QString(); }
    void SaetKontokortBilledKode(const QString &) override { }
    // The chosen code is really stored, unlike the account-card state around it, because a test
    // sets it to "XX" and then checks that the control overview has emptied it.
    QString ValgtBilledKode() override { return FValgt; }
    void SaetValgtBilledKode(const QString &Value) override { FValgt = Value; }
    void KonteringAfPrisgrupper() override { Kald.append(QStringLiteral("KonteringAfPrisgrupper")); }
    void KontrollerOversigt() override { Kald.append(QStringLiteral("KontrollerOversigt")); }
    void SupplerendeOplysningerDialog() override { }
    void RetPrimo() override { Kald.append(QStringLiteral("RetPrimo")); }
    void PrisgrupperDialog() override { Kald.append(QStringLiteral("PrisgrupperDialog")); }
    void PrisgruppeFraLinie(TOpgoerelseStateCO *, bool) override { }
    bool DanSkjultStatuspostering(
        TOpgoerelseStateCO *, TKOVError *&, const TStatusposteringUdfyld &, TAbstraktLinievisFunktionskalder *) override
    {
        return false;
    }
    // Stands in for the posting of an amount. It logs its arguments and reports success, unless
    // Afvis is set and Art is 0, the value TKmdFeltKalder passes; then it fails by exception and
    // not by returning false.
    bool ForeslaaEfterposteringer(int Art, bool Streng, bool &Gemt, TPosteringStateCO *) override
    {
        Gemt = false;
        // QString::arg writes the bool as a digit, so a call with Art 0 and Streng false is logged
        // as "Foreslaa 0 0".
        Kald.append(QStringLiteral("Foreslaa %1 %2").arg(Art).arg(Streng));
        if (Art == 0 && Afvis) {
            // The refused line is looked up as the grid's current object, since no line is passed
            // in; a test must therefore have moved to the line it wants refused before it sets
            // Afvis.
            auto *linie = static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetCurrentObject());
            // The error is put on the line before the throw, because the exception carries just
            // the line. The code 1702105 is what the test later looks for in the error panel.
            linie->SetError(TKOVError::CreateCode(QString(), 1702105, QString()));
            throw EKOVSaveException(linie);
        }
        // Success is returned while Gemt stays false: the proposal went well, but the double has
        // stored nothing itself.
        return true;
    }
    void IndtastEfterposteringer(TOpgoerelseStateCO *, TPosteringStateCO *) override
    {
        Kald.append(QStringLiteral("IndtastEfterposteringer"));
    }
    bool GenererEfterpostering(
        TOpgoerelseStateCO *, const QString &, TKOVError *&, TEfterposteringSetterKlasse) override
    {
        return false;
    }
    bool GemKvantum1Statuspostering(TOpgoerelseStateCO *, TKOVError *&) override { return false; }

    TfrmOpgorelseBillede *FForm;
    // The calls in the order they came. It grows for the whole life of the form, so a test that
    // compares it exactly clears it before the command.
    QStringList Kald;
    QString FValgt;
    // Off at first, so that postings succeed until a test turns the refusal on.
    bool Afvis = false;
    // Answered by ErOptaget. While it is set the picture believes its line functions are still
    // working.
    bool Optaget = false;
};

// The link between a changed amount field and the line functions. The picture registers it for
// "ultimoBelob", and it passes the change on as ForeslaaEfterposteringer with Art 0, so the
// refusal there comes out of the field's own posting.
class TKmdFeltKalder : public TAbstraktLinievisFunktionskalder
{
public:
    bool Kald(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner, TOpgoerelseStateCO *, TKOVError *&) override
    {
        bool gemt = false;
        // The saved flag is dropped and no posting is passed. An exception from the call is not
        // caught here, so it reaches whoever asked for the field to be posted.
        return Funktioner->ForeslaaEfterposteringer(0, false, gemt, nullptr);
    }
};

// The columns bind to the line's properties by name. "ultimoBelob" has to keep the same spelling
// as in RegistrerPosteringsfelter below, since the two are matched as text and no compiler check
// would catch a difference.
const TQ27Kolonne kKmdKolonner[] = {
    {"T", "", "tjekKode", tyBoolean, 20, 1, 0, 0, taCenter, true},
    {"Type", "", "regnskabstype", tyString, 30, 1, 0, 0, taLeftJustify, true},
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
    {"Tekst", "", "kontotekst", tyString, 200, 40},
    {"Sted", "", "kodeSted", tyInteger, 40, 3, 0, 0, taRightJustify, true},
    {"Pgren", "", "produktionsgren", tyInteger, 40, 3, 0, 0, taRightJustify, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
};

// The smallest picture the commands can work on: a primary grid, the notes and the recording line
// functions. Its code "FI" must agree with the one written into the fixture's counting queries, or
// those would count another picture's rows.
class TfrmKmdTestBillede : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmKmdTestBillede(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        // The columns are added in the constructor, after the base has made the grid, so they are
        // in place before the form is shown.
        TilfoejKolonner(grPrimaerKonti, kKmdKolonner);
        RegistrerPosteringsfelter<TKmdFeltKalder>({QStringLiteral("ultimoBelob")});
    }

    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    // The primary accounts and the notes are asked for and no supplementary grid, which is why the
    // enabling test expects "Slet" to stay disabled.
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_NOTATER; }
    // The lambda captures nothing and gets its form as an argument. As both test pictures use this
    // factory, the fixture may cast the form's line functions to TKmdLinieFunktioner without a
    // check.
    TOpgoerelsesBilledeFunktionerKlasse FunktionerKlasse() const override
    {
        return [](TfrmOpgorelseBillede *Form) -> TAbstraktOpgoerelsesBilledeFunktioner * {
            return new TKmdLinieFunktioner(Form);
        };
    }
};

// The same picture without the control outcomes' frame, which a picture may leave out.
class TfrmKmdUdenKontroller : public TfrmKmdTestBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmKmdUdenKontroller(QWidget *Owner = nullptr)
        : TfrmKmdTestBillede(Owner)
    { }

    // A null frame is a legal answer here. The test that opens this picture first asserts that
    // frameKontrolUdfald is null, and then that the account card can be opened all the same.
    QWidget *OpretKontrolFrame() override { return nullptr; }
};

// The chart of accounts hands back the account it was set to, remembering how it was opened.
class TKmdKontoplan : public IKontoplanVaelger
{
public:
    // The call list is borrowed from the test and must live for as long as the chooser can be
    // asked for an account.
    TKmdKontoplan(int Konto, QStringList *Kald)
        : FKonto(Konto)
        , FKald(Kald)
    { }
    TKOVForretningsKlasse *VaelgKonto(const QString &, bool) override { return nullptr; }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &, bool) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &, bool, QString &) override { return nullptr; }
    // The one chooser method that answers; the others return null. Each call makes a new number
    // object and keeps no pointer to it, so a later call never changes an earlier answer.
    TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer) override
    {
        // An empty prefix leaves two spaces in a row: a call with "" and true is logged as
        // "Kontoplan  1", one with "601000" and false as "Kontoplan 601000 0".
        FKald->append(QStringLiteral("Kontoplan %1 %2").arg(Prefix).arg(Overfoer));
        auto *nummer = new TQ27KontoNr();
        nummer->SetAsInteger(FKonto);
        return nummer;
    }
    TQ27KontoNr *VaelgKontonummerRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }

private:
    int FKonto;
    QStringList *FKald;
};

} // namespace

namespace StandinTest {
namespace FOpgorelseBilledeKommandoerTest {

// Opens a test picture on the demo data and gives the tests short ways to lines, toolbar buttons
// and stored rows. Tests usually call Aabn, move with GaaTil, change something, run Koer or
// Opdater, and then look both at the form and at the database.
class FOpgorelseBilledeKommandoerTest : public OpgoerelseBilledeSkaermTest<TfrmOpgorelseBillede>
{
protected:
    bool SidsteAar() const override { return false; }

    // The order matters: the modules register first, then their registrations are saved, and the
    // base starts last. Saved any earlier, the registrations put back after the test would lack
    // those of the modules.
    void SetUp() override
    {
        // The registrations as the module leaves them, before the test replaces some.
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        FDialoger = TGemteBilledDialoger();
        FModulDialoger = TModulDialoger::Registreringer();
        OpgoerelseBilledeSkaermTest::SetUp();
    }

    // The form goes first, while the services and registrations it may use still exist, and the
    // pending events run before the message hook is removed. The registrations are then put back,
    // so a chooser or dialog set by one test does not reach the next.
    void TearDown() override
    {
        FForm.reset();
        Koer();
        SetMessageBoxHook(nullptr);
        FDialoger.Gendan();
        TModulDialoger::Gendan(FModulDialoger);
        OpgoerelseBilledeSkaermTest::TearDown();
    }

    // Takes the picture class as a template argument, so a test can open a variant; without one it
    // opens TfrmKmdTestBillede.
    template<class TBillede = TfrmKmdTestBillede>
    void Aabn()
    {
        FForm = std::make_unique<TBillede>();
        FForm->resize(1200, 800);
        FForm->show();
        Koer();
        // Focus is set after the form is shown and its events have run. Several enabling rules ask
        // which grid has the focus, so every test starts from the primary grid.
        FForm->grPrimaerKonti->setFocus();
        Opdater();
    }

    // Runs the pending events and then evaluates the enabling rules at once. Tests set values
    // straight on the business objects, so they call this before they read an item's state or
    // caption.
    void Opdater()
    {
        Koer();
        FForm->UpdateControlStates();
    }

    // Valid for pictures derived from TfrmKmdTestBillede, whose factory makes this type; a picture
    // with another factory must not be opened through this fixture.
    TKmdLinieFunktioner *Funktioner() const { return static_cast<TKmdLinieFunktioner *>(FForm->Funktioner()); }

    // Finds a line by its full account number, built from the base account and a two-digit
    // specification: base 6010 with specification 0 gives 6010 * 100 + 0 = 601000. The first match
    // wins, and -1 means that the account has no line.
    int Linie(int Konto) const
    {
        TKOVObjectList *linier = FForm->grPrimaerKonti->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *l = static_cast<TOpgoerelseStateCO *>(linier->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpecifikation() == Konto)
                return i;
        }
        return -1;
    }

    // The index is not checked, so a result of Linie must be known to be 0 or more before it is
    // used here.
    TOpgoerelseStateCO *LinieObjekt(int Indeks) const
    {
        return static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetObjectList()->Objects(Indeks));
    }

    // Looked up anew on each call and not kept by the tests, because a reload or a new line can
    // put another object in the current row.
    TOpgoerelseStateCO *Aktuel() const
    {
        return static_cast<TOpgoerelseStateCO *>(FForm->grPrimaerKonti->GetCurrentObject());
    }

    // Turns a list index into a grid row by skipping the fixed rows: with one fixed row, index 0
    // is row 1. A -1 from Linie would end up in the fixed rows, so most tests assert the index
    // first.
    void GaaTil(int Indeks)
    {
        FForm->grPrimaerKonti->setFocus();
        FForm->grPrimaerKonti->SetRow(FForm->grPrimaerKonti->FixedRows() + Indeks);
        Opdater();
    }

    // Finds a toolbar action by its object name. The result is null for an unknown name and the
    // callers use it directly, so a renamed button stops the test at once.
    QAction *Knap(const char *Navn) const
    {
        return FForm->controlbarMain->findChild<QAction *>(QString::fromLatin1(Navn));
    }

    // Counts the stored check marks in the database. Compared with tjekKode on the line, it tells
    // whether a mark was saved or just shown.
    int Tjekmarkeringer()
    {
        return Count("SELECT COUNT(*) FROM opgoerelseslinie_tjek WHERE system_nummer = 5001 AND billed_kode = 'FI'");
    }

    // Counts the stored calculations of the picture: one after a calculation, none once it has
    // been undone.
    int Beregninger()
    {
        return Count(
            "SELECT COUNT(*) FROM opgoerelsesbillede_beregning WHERE system_nummer = 5001 AND billed_kode = 'FI'");
    }

    // The picture dialogs' registrations as they were before the test; TearDown puts them back.
    TGemteBilledDialoger FDialoger;
    // The same for the choosers that other modules register, such as the chart of accounts.
    TModulDialoger::TRegistreringer FModulDialoger;
};

// A table of items, captions and keys, so a changed caption or short-cut is reported for its own
// item and the rest are still checked. An empty QKeySequence states that the item must have no
// short-cut, which the comparison checks too.
TEST_F(FOpgorelseBilledeKommandoerTest, TheMenuCarriesEveryItemWithItsCaptionAndShortcut)
{
    Aabn();
    const struct
    {
        QAction *Punkt;
        const char *Tekst;
        QKeySequence Genvej;
    } punkter[] = {
        {FForm->mniNy, "N&y", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {FForm->mniFortryd, "&Fortryd", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {FForm->mniVisKontokort, "Vis &kontokort...", QKeySequence(Qt::Key_F12)},
        {FForm->mniVisResultatProdgrene, "Vis &resultat produktionsgrene", QKeySequence()},
        {FForm->mniVisOvenliggende, "Vis &ovenliggende", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {FForm->mniVaerktoejslinie, "&Værktøjslinie", QKeySequence()},
        {FForm->mniSorterPaaSted, "&Sorter på sted", QKeySequence()},
        {FForm->mniIndtastPosteringer, "&Indtast posteringer...", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {FForm->mniPosteringsforslag, "Posterings&forslag...", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {FForm->mniInternOmsaetning, "Intern omsætning, forslag...", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {FForm->mniRetPrimo, "Ret Prim&o...", QKeySequence()},
        {FForm->mniRegnemaskine, "Re&gnemaskine...", QKeySequence(Qt::CTRL | Qt::Key_Return)},
        {FForm->mniBeregn, "&Beregn", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {FForm->mniFortrydBeregning, "Fortr&yd beregning", QKeySequence()},
        {FForm->mniSletAlt, "Sl&et alt", QKeySequence()},
        {FForm->mniTjekBillede, "&Tjek Billede", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {FForm->mniTilstandeOversigt, "Tilstande o&versigt...", QKeySequence()},
        {FForm->mniBilledtilstand, "Bi&lledtilstand", QKeySequence()},
        {FForm->mniNotaterOversigt, "&Notater oversigt...", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {FForm->mniKontrollerOversigt, "Kontroller oversigt (&Q)...", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {FForm->mniKontoplan, "&Kontoplan...", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {FForm->mniProduktionsgrene, "&Produktionsgrene...", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {FForm->mniSteder, "&Steder...", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {FForm->mniMomssatser, "&Momssatser...", QKeySequence()},
        {FForm->mniPrisgrupper, "&Prisgrupper...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {FForm->mniKonteringAfPrisgrupper, "&Kontering af prisgrupper...", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {FForm->mniFormler, "Formler", QKeySequence()},
        {FForm->mniKursoversigt, "K&ursoversigt…", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {FForm->mniTestSkatteberegning, "Test Skatteberegning...", QKeySequence()},
        {FForm->mniPelvar, "P&elvar...", QKeySequence(Qt::CTRL | Qt::Key_F12)},
    };
    for (const auto &p : punkter) {
        // The expected texts go through fromUtf8 because many hold Danish letters, which Latin-1
        // decoding of these bytes would garble.
        EXPECT_EQ(p.Punkt->text(), QString::fromUtf8(p.Tekst));
        EXPECT_EQ(p.Punkt->shortcut(), p.Genvej) << p.Tekst;
    }
    // The three menus sit in the main window's groups of "&Redigér", "&Vis" and "&Funktioner".
    QStringList menuer;
    // Caption and group number are joined into one text, so "&Vis" in group 2 reads "&Vis2" and
    // one comparison covers names, groups and order.
    for (QAction *menu : FForm->mmOpgorelse->actions())
        menuer.append(menu->text() + QString::number(menu->menu()->property("GroupIndex").toInt()));
    EXPECT_EQ(
        menuer, (QStringList{QString::fromUtf8("&Redigér1"), QStringLiteral("&Vis2"), QStringLiteral("&Funktioner3")}));
    // QMenu::actions() counts separators as well, so adding one to this submenu changes the
    // number.
    EXPECT_EQ(FForm->mniGrundlag->actions().size(), 4);
    // Disabled items that lose their mnemonic.
    EXPECT_FALSE(FForm->mniAccNotat->isEnabled());
    EXPECT_EQ(FForm->mniAccNotat->text(), QStringLiteral("Acc. notat"));
    EXPECT_EQ(FForm->mniAccKontroludslag->text(), QStringLiteral("Acc. kontroludslag"));
    EXPECT_EQ(FForm->mniOphaevAccKontrol->text(), QString::fromUtf8("Ophæv acc."));
    EXPECT_EQ(FForm->mniSletBemaerkning->text(), QString::fromUtf8("Slet bemærkning"));
    EXPECT_EQ(FForm->mniSlet->text(), QStringLiteral("Slet"));
    EXPECT_EQ(FForm->pmiSletBem->text(), QStringLiteral("Slet"));
    // "&Værktøjslinie" hides the toolbar.
    FForm->mniVaerktoejslinie->trigger();
    // isVisible is also false for a child of a window that is not shown. The check has meaning
    // because Aabn has shown the form.
    EXPECT_FALSE(FForm->controlbarMain->isVisible());
}

// Each rule is checked twice, with and without update access, and then the rules that depend on
// the line's state, its codes and the registered dialogs. The parts run on one form, so each puts
// back what it changed where a later part depends on it.
TEST_F(FOpgorelseBilledeKommandoerTest, TheItemsFollowTheirEnablingRules)
{
    // Both services are emptied before the form opens. The module's own registration could
    // otherwise enable the two items that the table expects to be disabled.
    RegistrerTjeneste<TBilledTilstandeOversigt>({});
    RegistrerTjeneste<TBilledTilstand>({});
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    GaaTil(bank);
    const struct
    {
        const char *Navn;
        QAction *Punkt;
        bool MedAdgang;
        bool UdenAdgang;
    } regler[] = {
        {"Beregn", FForm->mniBeregn, true, false},
        {"Tjek Billede", FForm->mniTjekBillede, true, false},
        {"Slet alt", FForm->mniSletAlt, true, false},
        {"Fortryd beregning", FForm->mniFortrydBeregning, true, false},
        {"popup Ny", FForm->pmiNy, true, false},
        {"Ny", FForm->mniNy, true, false},
        {"Indtast posteringer", FForm->mniIndtastPosteringer, true, false},
        {"Tjek Linie", FForm->mniTjekLinie, true, false},
        {"popup Tjek linie", FForm->pmiTjekLinie, true, false},
        {"Fortryd without a change", FForm->mniFortryd, false, false},
        {"Slet without the supplementary grid", FForm->mniSlet, false, false},
        {"Slet bemærkning without the remark", FForm->mniSletBemaerkning, false, false},
        {"Acc. Notat outside the notes", FForm->mniAccNotat, false, false},
        {"Tilstande oversigt unregistered", FForm->mniTilstandeOversigt, false, false},
        {"Billedtilstand unregistered", FForm->mniBilledtilstand, false, false},
    };
    for (const auto &r : regler)
        EXPECT_EQ(r.Punkt->isEnabled(), r.MedAdgang) << r.Navn;
    EXPECT_EQ(Knap("tbBeregn")->isEnabled(), true);
    // User type 21 has no update access here, and type 4 is set back afterwards; without that the
    // rules below would fail for lack of access and not for the reason they test.
    FSystem->SetaktuelBrugertype(21);
    Opdater();
    for (const auto &r : regler)
        EXPECT_EQ(r.Punkt->isEnabled(), r.UdenAdgang) << r.Navn << " without update access";
    EXPECT_EQ(Knap("tbBeregn")->isEnabled(), false);
    FSystem->SetaktuelBrugertype(4);

    // A changed line may be undone.
    FForm->SetLinieAendret(true);
    Opdater();
    EXPECT_TRUE(FForm->mniFortryd->isEnabled());
    EXPECT_TRUE(FForm->pmiFortryd->isEnabled());
    FForm->SetLinieAendret(false);

    // The proposals need a line with its codes and the primary grid in focus.
    TOpgoerelseStateCO *linie = LinieObjekt(bank);
    // Zero is a real location and a real production branch, as the first row shows; a missing one
    // is KOVEmptyValue::Integer. The person and business codes count as missing when they are a
    // space.
    const struct
    {
        const char *Navn;
        QChar Person;
        QChar Virksomhed;
        int Sted;
        int Gren;
        bool Aktiv;
    } forslag[] = {
        {"all codes", u'1', u'V', 0, 0, true},
        {"blank person code", u' ', u'V', 0, 0, false},
        {"blank business code", u'1', u' ', 0, 0, false},
        {"no location", u'1', u'V', KOVEmptyValue::Integer, 0, false},
        {"no production branch", u'1', u'V', 0, KOVEmptyValue::Integer, false},
    };
    // All four codes are set on every pass, so a row does not inherit the blank value of the row
    // before and each failure points to one code.
    for (const auto &f : forslag) {
        linie->SetkodePerson(f.Person);
        linie->SetkodeVirksomhed(f.Virksomhed);
        linie->SetkodeSted(f.Sted);
        linie->Setproduktionsgren(f.Gren);
        Opdater();
        EXPECT_EQ(FForm->mniPosteringsforslag->isEnabled(), f.Aktiv) << f.Navn;
        EXPECT_EQ(FForm->mniInternOmsaetning->isEnabled(), f.Aktiv) << f.Navn;
        EXPECT_EQ(Knap("tbPosteringsforslag")->isEnabled(), f.Aktiv) << f.Navn;
    }

    // The status dialogs come with their registration.
    RegistrerTjeneste<TBilledTilstandeOversigt>(
        [](QWidget *, const TKOVDate &, const TKOVDate &, bool, QString &) { return false; });
    RegistrerTjeneste<TBilledTilstand>([](QWidget *, const TKOVDate &, const TKOVDate &, const QString &,
                                           const QString &, QWidget *) { return true; });
    Opdater();
    EXPECT_TRUE(FForm->mniTilstandeOversigt->isEnabled());
    EXPECT_TRUE(FForm->mniBilledtilstand->isEnabled());
}

// The caption tells what the command would do next, so it changes with the mark on the current
// line. The menu texts carry a mnemonic and the toolbar text does not, so they are compared
// separately.
TEST_F(FOpgorelseBilledeKommandoerTest, TheCheckLineItemFollowsTheLineAndTheAffectedState)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    GaaTil(bank);
    LinieObjekt(bank)->SettjekKode(false);
    Opdater();
    EXPECT_EQ(FForm->mniTjekLinie->text(), QStringLiteral("T&jek Linie"));
    EXPECT_EQ(Knap("tbTjekLinie")->text(), QStringLiteral("Tjek Linie"));
    LinieObjekt(bank)->SettjekKode(true);
    Opdater();
    EXPECT_EQ(FForm->mniTjekLinie->text(), QString::fromUtf8("Oph&æv Tjek Linie"));
    EXPECT_EQ(FForm->pmiTjekLinie->text(), QString::fromUtf8("Oph&æv Tjek Linie"));
    EXPECT_EQ(Knap("tbTjekLinie")->text(), QString::fromUtf8("Ophæv Tjek Linie"));
    EXPECT_TRUE(FForm->mniTjekLinie->isEnabled());

    // An operations statement chosen in the task and affected by an earlier change forbids it.
    FSystem->SetopgaveValgSpecifikationDrift(true);
    FForm->Statusoplysninger()->SettilstandDrift(QString::fromUtf8("Berørt"));
    Opdater();
    EXPECT_FALSE(FForm->mniTjekLinie->isEnabled());
    EXPECT_FALSE(Knap("tbTjekLinie")->isEnabled());
    FSystem->SetopgaveValgSpecifikationDrift(false);
    Opdater();
    EXPECT_TRUE(FForm->mniTjekLinie->isEnabled());

    // A new line has no check mark to change.
    FForm->mniNy->trigger();
    Opdater();
    EXPECT_FALSE(FForm->mniTjekLinie->isEnabled());
}

// The mark is toggled on, off after a reload, and then once more with a posting that is refused.
// Row count and line are compared each time, so a mark that is shown but not stored would be
// noticed.
TEST_F(FOpgorelseBilledeKommandoerTest, TogglingTheCheckMarkStoresItAndARefusedCommitLeavesIt)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    GaaTil(bank);
    ASSERT_FALSE(Aktuel()->tjekKode());
    FForm->mniTjekLinie->trigger();
    Koer();
    EXPECT_TRUE(Aktuel()->tjekKode());
    EXPECT_EQ(Tjekmarkeringer(), 1);
    EXPECT_FALSE(FForm->LinieAendret());

    // The line's closing amount is changed and its posting refused: the commit fails, the mark stays off.
    FForm->GenindlaesData();
    Koer();
    // The position is looked up again, since the reload may have replaced the list of lines.
    GaaTil(Linie(601000));
    FForm->mniTjekLinie->trigger();
    Koer();
    ASSERT_FALSE(Aktuel()->tjekKode());
    EXPECT_EQ(Tjekmarkeringer(), 0);
    Funktioner()->Afvis = true;
    // Five away from the calculated closing amount, so there is a difference to post whatever the
    // demo data holds. Setting the calculated amount itself would leave nothing for the double to
    // refuse.
    Aktuel()->SetultimoBelob(Aktuel()->beregnetUltimoBelob() + 5);
    Funktioner()->Kald.clear();
    FForm->mniTjekLinie->trigger();
    Koer();
    EXPECT_FALSE(Aktuel()->tjekKode());
    EXPECT_TRUE(FForm->LinieAendret());
    // This code is made just by the double's refusal. Finding it in the panel shows that toggling
    // the mark first tried to post the amount and that the failure was reported.
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(1702105));
}

TEST_F(FOpgorelseBilledeKommandoerTest, BeregnWithAFailingAccountSelectsItsLineAndKeepsTheChangedState)
{
    // The picture opens before the postings change, so its lines were loaded without the overdraft
    // and the error can come from the calculation alone.
    Aabn();
    // The bank account 6110 overdrawn by the period's adjusting posting.
    Execute(QStringLiteral("UPDATE postering SET belob_oere = 1000000000 WHERE system_nummer = 5001 AND konto = "
                           "611000 AND posterings_type = 'U' AND dato = %1")
                .arg(DemoDato(1, 1231))
                .toStdString());
    // The date is given once although %1 stands three times: QString::arg replaces every
    // occurrence of the lowest-numbered marker.
    Execute(
        QStringLiteral("INSERT INTO postering (system_nummer, posterings_type, posteringsundertype, dato, "
                       "dato_ultimo, indberetter_kode, loebenummer, debet_kredit, konto, tekst, bilag, "
                       "kvantum1_hundrededele, kvantum2_hundrededele, belob_oere, regnskabs_type, "
                       "kode_produktionsgren, kode_sted, kode_godkend, kode_aflusning, kode_virkprivat, kode_person, "
                       "kode_ajour, kode_moms, idfelt1, idfelt2, ajour_dato, ajour_ini, tekst_fra_kontoplan, "
                       "url_oprindelse, url) VALUES (5001, 'E', '', %1, %1, ' ', 99, 'K', 611000, 'Overtræk', 0, "
                       "0, 0, -2000000000, 'F', -1, -1, ' ', ' ', ' ', ' ', ' ', 0, '', 0, %1, 'DEMO', 0, ' ', '')")
            .arg(DemoDato(0, 1231))
            .toStdString());
    // Run with the line unchanged and changed, because a failing calculation must leave that flag
    // as it found it and not simply set or clear it.
    for (const bool aendret : {false, true}) {
        SCOPED_TRACE(aendret);
        // Starts on the first line, so that a later stop on account 6110 is a move made by the
        // failing calculation.
        GaaTil(0);
        FForm->SetLinieAendret(aendret);
        // Triggering only queues the calculation. Between here and Koer the picture counts as
        // calculating, and that state can be seen only before the events run.
        FForm->mniBeregn->trigger();
        // Posted: nothing ran yet, and "N&æste" waits for it.
        EXPECT_TRUE(FForm->Beregner());
        EXPECT_FALSE(FForm->pbNaeste->isEnabled());
        Koer();
        EXPECT_FALSE(FForm->Beregner());
        const int konto = Linie(611000);
        ASSERT_GE(konto, 0);
        // The failing account's line must be the selected one, not just carry the error, so that
        // the user lands where the correction is needed.
        EXPECT_EQ(FForm->grPrimaerKonti->Row(), FForm->grPrimaerKonti->FixedRows() + konto);
        ASSERT_NE(LinieObjekt(konto)->Error(), nullptr);
        EXPECT_EQ(LinieObjekt(konto)->Error()->Code(), 1702130);
        EXPECT_EQ(FForm->LinieAendret(), aendret);
        FForm->Fortryd();
    }
}

TEST_F(FOpgorelseBilledeKommandoerTest, ALockedStatementTurnsBeregnIntoAnErrorAndAReload)
{
    Aabn();
    FSystem->SetopgaveValgSpecifikationDrift(true);
    // The locked state is written to the form's copy only and the database is left alone. That is
    // why the last check can prove a reload: a fresh status no longer says "Låst".
    FForm->Statusoplysninger()->SettilstandDrift(QString::fromUtf8("Låst"));
    const int foer = Beregninger();
    FForm->mniBeregn->trigger();
    Koer();
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlOpgaveLaast));
    EXPECT_TRUE(FForm->frameErrorPanel->LinjeTekst(0).contains(QString::fromUtf8("låst")))
        << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
    // The count is compared with the one taken before, as the demo data could already hold a
    // calculation; an unchanged number shows that none was stored.
    EXPECT_EQ(Beregninger(), foer);
    // Reloaded: the lines and the status come from the server again.
    EXPECT_GE(Linie(601000), 0);
    EXPECT_NE(FForm->Statusoplysninger()->tilstandDrift(), QString::fromUtf8("Låst"));
}

// There are two questions, one from the form and one from the server, and a No to either must keep
// the check mark. The one mark stored at the start is what makes a deletion visible in the
// database.
TEST_F(FOpgorelseBilledeKommandoerTest, SletAltAsksFirstAndTheServersQuestionThenDeletes)
{
    Aabn();
    GaaTil(Linie(601000));
    FForm->mniTjekLinie->trigger();
    Koer();
    ASSERT_EQ(Tjekmarkeringer(), 1);

    // No to the first question: nothing is sent.
    FSvar = {KOVMessageBox::IDNO};
    FForm->mniSletAlt->trigger();
    Koer();
    // Asserted and not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.front().contains(QStringLiteral("slette alt"))) << FBeskeder.front().toStdString();
    EXPECT_EQ(Tjekmarkeringer(), 1);

    // Yes, then No to the server's warning: nothing is deleted.
    FBeskeder.clear();
    // The answers are used in the order of the questions: the first goes to the form's question,
    // the second to the server's warning.
    FSvar = {KOVMessageBox::IDYES, KOVMessageBox::IDNO};
    FForm->mniSletAlt->trigger();
    Koer();
    EXPECT_EQ(FBeskeder.size(), 2);
    EXPECT_EQ(Tjekmarkeringer(), 1);

    // Yes to both: the check marks go and the picture reloads.
    FBeskeder.clear();
    // No answers are queued this time; the two given above are used up, and the test counts on the
    // message hook then agreeing to both questions.
    FForm->mniSletAlt->trigger();
    Koer();
    EXPECT_EQ(FBeskeder.size(), 2);
    EXPECT_EQ(Tjekmarkeringer(), 0);
    EXPECT_GE(Linie(601000), 0);
    EXPECT_FALSE(LinieObjekt(Linie(601000))->tjekKode());
    FBeskeder.clear();
}

TEST_F(FOpgorelseBilledeKommandoerTest, FortrydBeregningUndoesTheCalculationOnlyWhenTheQuestionIsAnsweredYes)
{
    Aabn();
    FForm->Genberegn(2);
    Koer();
    ASSERT_EQ(Beregninger(), 1);
    // No has to come before Yes. The first pass leaves the one calculation in place, the second
    // removes it, and the step after the loop needs it gone.
    const struct
    {
        int Svar;
        int Beregninger;
    } svar[] = {{KOVMessageBox::IDNO, 1}, {KOVMessageBox::IDYES, 0}};
    for (const auto &s : svar) {
        FBeskeder.clear();
        FSvar = {s.Svar};
        FForm->mniFortrydBeregning->trigger();
        Koer();
        ASSERT_EQ(FBeskeder.size(), 1);
        EXPECT_TRUE(FBeskeder.front().contains(QStringLiteral("fortrydes"))) << FBeskeder.front().toStdString();
        EXPECT_EQ(Beregninger(), s.Beregninger);
    }
    // Nothing left to undo: the server's error stays in the panel.
    FBeskeder.clear();
    FForm->mniFortrydBeregning->trigger();
    Koer();
    // An empty list means that neither the question nor an error box was shown; the refusal
    // appears in the panel alone.
    EXPECT_TRUE(FBeskeder.isEmpty());
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(1702135));
}

TEST_F(FOpgorelseBilledeKommandoerTest, TjekBilledeWithOpenNotesAsksFirst)
{
    Aabn();
    const int linier = FForm->grPrimaerKonti->GetObjectList()->Count();
    ASSERT_GT(linier, 0);
    // Set on the form's status object, so the question does not depend on how many open notes the
    // demo data has.
    FForm->Statusoplysninger()->SetaabneNotater(2);
    FSvar = {KOVMessageBox::IDNO};
    FForm->mniTjekBillede->trigger();
    Koer();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.front().contains(QStringLiteral("notater"))) << FBeskeder.front().toStdString();
    EXPECT_EQ(Tjekmarkeringer(), 0);

    FBeskeder.clear();
    // Set once more, so that the second run asks the question whatever the first run did to the
    // status.
    FForm->Statusoplysninger()->SetaabneNotater(2);
    // The line functions still busy keep the picture where it is after the check.
    Funktioner()->Optaget = true;
    FForm->mniTjekBillede->trigger();
    Koer();
    EXPECT_EQ(FBeskeder.size(), 1);
    // As many marks as there are lines: checking the picture marks each of them, not just the
    // current one.
    EXPECT_EQ(Tjekmarkeringer(), linier);
    FBeskeder.clear();
}

// Tests both sides of the limit: 31 is refused with an error and without a call, 30 is let through
// without an error.
TEST_F(FOpgorelseBilledeKommandoerTest, RetPrimoIsRefusedAboveUserType30)
{
    Aabn();
    const struct
    {
        int Type;
        bool Kaldt;
    } typer[] = {{31, false}, {30, true}};
    for (const auto &t : typer) {
        // The call list and the panel are both emptied on each pass; the error from type 31 would
        // otherwise still be there when type 30 is checked.
        Funktioner()->Kald.clear();
        FForm->frameErrorPanel->RydAlt();
        FSystem->SetaktuelBrugertype(t.Type);
        // Called on the form and not through the menu item, because a disabled QAction does not
        // trigger and the refusal itself would then go untested.
        FForm->RetPrimo();
        EXPECT_EQ(Funktioner()->Kald.contains(QStringLiteral("RetPrimo")), t.Kaldt) << t.Type;
        EXPECT_EQ(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlBrugertype), !t.Kaldt) << t.Type;
    }
}

// Each command has to make exactly one call. The whole list is compared, so an extra call fails as
// well, and as no events run in between, the call must come during the trigger.
TEST_F(FOpgorelseBilledeKommandoerTest, LineFunctionCommandsReachTheLineFunctions)
{
    Aabn();
    GaaTil(Linie(601000));
    const struct
    {
        QAction *Punkt;
        const char *Kald;
    } kommandoer[] = {
        {FForm->mniIndtastPosteringer, "IndtastEfterposteringer"},
        {FForm->mniPrisgrupper, "PrisgrupperDialog"},
        {FForm->mniKonteringAfPrisgrupper, "KonteringAfPrisgrupper"},
        {FForm->mniKontrollerOversigt, "KontrollerOversigt"},
    };
    for (const auto &k : kommandoer) {
        Funktioner()->Kald.clear();
        k.Punkt->trigger();
        EXPECT_EQ(Funktioner()->Kald, QStringList{QString::fromLatin1(k.Kald)});
    }
    // A code that the demo data has no part in, set just so that its removal can be seen.
    FForm->Funktioner()->SaetValgtBilledKode(QStringLiteral("XX"));
    FForm->mniKontrollerOversigt->trigger();
    // The overview starts without a chosen picture.
    EXPECT_TRUE(FForm->Funktioner()->ValgtBilledKode().isEmpty());
}

TEST_F(FOpgorelseBilledeKommandoerTest, NyLinieInsertsAfterTheCurrentLineAndFortrydRemovesIt)
{
    Aabn();
    const int antal = FForm->grPrimaerKonti->GetObjectList()->Count();
    // With two lines or more, a new line after the first one stands between others, so inserting
    // after the current line differs from adding at the end.
    ASSERT_GE(antal, 2);
    GaaTil(0);
    FForm->mniNy->trigger();
    Koer();
    ASSERT_EQ(FForm->grPrimaerKonti->GetObjectList()->Count(), antal + 1);
    // An object that has not been stored yet is recognised by the "[NEW]" at the start of its ID.
    EXPECT_TRUE(Aktuel()->ObjectID().startsWith(QStringLiteral("[NEW]")));
    // The current line was index 0, so the new one is index 1, which is the row FixedRows() + 1,
    // and it has become the current row.
    EXPECT_EQ(FForm->grPrimaerKonti->Row(), FForm->grPrimaerKonti->FixedRows() + 1);
    EXPECT_TRUE(FForm->LinieAendret());
    Opdater();
    EXPECT_TRUE(FForm->mniFortryd->isEnabled());
    FForm->mniFortryd->trigger();
    Koer();
    // Undoing a new line takes it out of the list altogether, where undoing a stored line has
    // values to go back to.
    EXPECT_EQ(FForm->grPrimaerKonti->GetObjectList()->Count(), antal);
    EXPECT_FALSE(FForm->LinieAendret());
}

// The choosers are told through Overfoer whether a choice may be written back. It is 0 for a
// stored line and 1 for a new one, and the call list shows this as the last digit.
TEST_F(FOpgorelseBilledeKommandoerTest, TheValueChoosersWriteIntoANewLineOnly)
{
    QStringList kald;
    int konto = 601000;
    // Always answers branch 7, even when it is told not to transfer, so the first part proves that
    // the form itself leaves a stored line alone.
    TModulDialoger::RegistrerProduktionsgrenVaelger([&](const QString &Nummer, QChar, bool Overfoer, bool &) {
        kald.append(QStringLiteral("Gren %1 %2").arg(Nummer).arg(Overfoer));
        return 7;
    });
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TKmdKontoplan>(konto, &kald));
    Aabn();
    // A stored line: the choosers only show.
    GaaTil(Linie(601000));
    FForm->mniProduktionsgrene->trigger();
    FForm->mniKontoplan->trigger();
    // The stored line's account is passed on as the prefix, so the chart opens at 601000; the new
    // line below has no account yet and passes an empty one.
    EXPECT_EQ(kald, (QStringList{QStringLiteral("Gren 0 0"), QStringLiteral("Kontoplan 601000 0")}));
    EXPECT_NE(Aktuel()->produktionsgren(), 7);

    // A new line takes the chosen branch and account.
    kald.clear();
    FForm->mniNy->trigger();
    Koer();
    FForm->grPrimaerKonti->setFocus();
    FForm->mniProduktionsgrene->trigger();
    FForm->mniKontoplan->trigger();
    EXPECT_EQ(kald, (QStringList{QStringLiteral("Gren 0 1"), QStringLiteral("Kontoplan  1")}));
    EXPECT_EQ(Aktuel()->produktionsgren(), 7);
    EXPECT_EQ(Aktuel()->kontonummer()->AsInteger(), 601000);
    EXPECT_TRUE(FForm->grPrimaerKonti->IsRowModified());
    EXPECT_FALSE(FForm->frameErrorPanel->HarLinier());

    // An account the property's chart does not have is refused and emptied on the line.
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TKmdKontoplan>(999900, &kald));
    FForm->mniKontoplan->trigger();
    EXPECT_TRUE(FForm->frameErrorPanel->HarFejlkode(TfrmOpgorelseBillede::FejlKontoUkendt));
    // Zero or below counts as emptied; the check does not depend on which value stands for no
    // account.
    EXPECT_LE(Aktuel()->kontonummer()->AsInteger(), 0);
    // The unfinished line is undone, so the form is not torn down with a new line still waiting in
    // it.
    FForm->Fortryd();
}

// Walks one control outcome from 'U' to 'A' and back through the menu. Which of the two items is
// enabled always follows the status, and the withdrawal asks first when the outcome has a remark.
TEST_F(FOpgorelseBilledeKommandoerTest, AControlOutcomeIsAcceptedAndItsAcceptanceWithdrawnAfterTheRemarkQuestion)
{
    Aabn();
    FForm->Genberegn(2);
    Koer();
    auto *kontrol = FForm->findChild<TfmKontrolUdfald *>(QStringLiteral("frameKontrolUdfald"));
    ASSERT_NE(kontrol, nullptr);
    FForm->rbKontroller->click();
    Koer();
    int indeks = -1;
    // Stops at the first outcome with status 'U'. The demo data decides which control that is, so
    // it is looked up by status and not by number.
    for (int i = 0; i < kontrol->AntalUdfald() && indeks < 0; ++i) {
        if (kontrol->Udfald(i)->kontrolstatus() == u'U')
            indeks = i;
    }
    ASSERT_GE(indeks, 0) << kontrol->AntalUdfald();
    // The outcomes' grid must have the focus and a chosen outcome, or the accept item stays
    // disabled and the trigger below does nothing.
    kontrol->grKontrolUdfald->setFocus();
    kontrol->GaaTilKontrol(kontrol->Udfald(indeks)->kontrolnr(), true);
    Opdater();
    ASSERT_NE(kontrol->ValgtUdfald(), nullptr);
    EXPECT_TRUE(FForm->mniAccKontroludslag->isEnabled());
    EXPECT_EQ(FForm->mniAccKontroludslag->text(), QStringLiteral("&Acc. kontroludslag"));
    EXPECT_FALSE(FForm->mniOphaevAccKontrol->isEnabled());
    FForm->mniAccKontroludslag->trigger();
    Opdater();
    EXPECT_EQ(kontrol->ValgtUdfald()->kontrolstatus(), u'A');
    EXPECT_FALSE(FForm->mniAccKontroludslag->isEnabled());
    EXPECT_TRUE(FForm->mniOphaevAccKontrol->isEnabled());
    EXPECT_EQ(FForm->pmiOphaevAccKontrol->text(), QString::fromUtf8("Op&hæv acc."));

    // With a remark the user is asked first; Cancel keeps the acceptance.
    kontrol->ValgtUdfald()->Setbemerkning(true);
    FSvar = {KOVMessageBox::IDCANCEL};
    FForm->mniOphaevAccKontrol->trigger();
    Opdater();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.front().contains(QString::fromUtf8("bemærkning"))) << FBeskeder.front().toStdString();
    EXPECT_EQ(kontrol->ValgtUdfald()->kontrolstatus(), u'A');
    FBeskeder.clear();
    FSvar = {KOVMessageBox::IDOK};
    FForm->mniOphaevAccKontrol->trigger();
    Opdater();
    // Only the loss of 'A' is required, not a certain new status; the accept item being enabled
    // again is the other half of the check.
    EXPECT_NE(kontrol->ValgtUdfald()->kontrolstatus(), u'A');
    EXPECT_TRUE(FForm->mniAccKontroludslag->isEnabled());
    FBeskeder.clear();
}

TEST_F(FOpgorelseBilledeKommandoerTest, ANoteIsAcceptedAndItsAcceptanceWithdrawnFromTheNotesTab)
{
    Aabn();
    auto *notater = FForm->findChild<TfmNotatListe *>(QStringLiteral("frameNotater"));
    ASSERT_NE(notater, nullptr);
    FForm->rbNotater->click();
    Koer();
    notater->grNotater->setFocus();
    ASSERT_TRUE(notater->VisKonto(601000));
    Opdater();
    ASSERT_NE(notater->AktuelNotat(), nullptr);
    // Reads the database and not the note in the list: a note counts as accepted when its
    // acceptance date is above zero.
    const auto accepteret = [this] {
        return Count("SELECT COUNT(*) FROM notat WHERE system_nummer = 5001 AND grundkonto = 6010 AND accept_dato > 0");
    };
    // The baseline of zero is what allows the later counts of one and zero to be put down to the
    // two commands.
    ASSERT_EQ(accepteret(), 0);
    EXPECT_TRUE(FForm->mniAccNotat->isEnabled());
    EXPECT_EQ(FForm->mniAccNotat->text(), QStringLiteral("&Acc. Notat"));
    EXPECT_TRUE(FForm->pmiAccNotat->isEnabled());
    FForm->mniAccNotat->trigger();
    Koer();
    EXPECT_EQ(accepteret(), 1);
    // Focus and note are chosen again after the acceptance, because the withdrawal too works on
    // the note that is current in the focused grid.
    notater->grNotater->setFocus();
    ASSERT_TRUE(notater->VisKonto(601000));
    Opdater();
    FForm->mniOphaevAccNotat->trigger();
    Koer();
    EXPECT_EQ(accepteret(), 0);
    // Away from the notes grid both are disabled, without their mnemonic.
    FForm->grPrimaerKonti->setFocus();
    Opdater();
    EXPECT_EQ(FForm->mniAccNotat->text(), QStringLiteral("Acc. notat"));
    EXPECT_EQ(FForm->mniOphaevAccNotat->text(), QString::fromUtf8("Ophæv acc."));
    FBeskeder.clear();
}

TEST_F(FOpgorelseBilledeKommandoerTest, TheStatusOverviewOpensForTheTaskPeriod)
{
    int fra = 0;
    int til = 0;
    QString undertype;
    // The overview ends with Cancel when a picture is chosen in it: the chosen code opens all the same.
    RegistrerTjeneste<TBilledTilstandeOversigt>(
        [&](QWidget *, const TKOVDate &Fra, const TKOVDate &Til, bool, QString &Valgt) {
            // The dates are copied as numbers while the dialog function runs, so they can be
            // compared after the command has ended.
            fra = Fra.AsInteger();
            til = Til.AsInteger();
            Valgt = QStringLiteral("FI");
            return false;
        });
    RegistrerTjeneste<TBilledTilstand>(
        [&](QWidget *, const TKOVDate &, const TKOVDate &, const QString &Undertype, const QString &, QWidget *) {
            undertype = Undertype;
            return true;
        });
    // The picture class is registered and the menu built before the form opens, so that the chosen
    // code "FI" leads to a picture that can be activated.
    TBilledController::RegistrerBillede<TfrmKmdTestBillede>(QStringLiteral("&Bank"));
    TBilledController::OpbygOpgoerelsesMenu(
        FSystem->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave());
    Aabn();
    const auto aktiveringer
        = [](const QString &Log) { return Log.count(QStringLiteral("OpgoerelseBillederFacade.aktiverBillede")); };
    // Counted before the command, because opening the picture or building the menu may already
    // have put activations in the server's log.
    const qsizetype foer = aktiveringer(FServer->Log());
    FForm->mniTilstandeOversigt->trigger();
    Koer();
    // The day is given as month * 100 + day: 101 is 1 January and 1231 is 31 December, so the
    // overview covers the whole year.
    EXPECT_EQ(fra, DemoDato(0, 101));
    EXPECT_EQ(til, DemoDato(0, 1231));
    EXPECT_EQ(
        aktiveringer(FServer->WaitForLog([&](const QString &Log) { return aktiveringer(Log) > foer; })), foer + 1);
    FForm->mniBilledtilstand->trigger();
    EXPECT_EQ(undertype, QStringLiteral("FI"));
}

// Goes through the key and not the menu item, so it also covers the short-cut being reachable from
// the grid. The account shown in the card is read from the open dialog.
TEST_F(FOpgorelseBilledeKommandoerTest, F12OpensTheAccountCardOfTheCurrentLine)
{
    Aabn();
    const int bank = Linie(601000);
    ASSERT_GE(bank, 0);
    GaaTil(bank);
    FForm->activateWindow();
    // Qt gives a window's short-cuts to the active window, so the form must be active before the
    // key is sent.
    QApplication::setActiveWindow(FForm.get());
    int konto = 0;
    bool aabnet = false;
    // Prepared before the key press, since the callback has to be ready when the card appears. It
    // reads the account and then rejects the card, so that the test can go on.
    VedDialog<TfrmKontokort>(FForm.get(), [&](TfrmKontokort *Kort) {
        aabnet = true;
        // If the card shows something other than an account state, konto stays 0 and the last
        // check fails; aabnet tells that case from a card that never opened.
        if (const auto *vist = dynamic_cast<const TKontoStateCO *>(Kort->pocKontoState->CurrentObject()))
            konto = vist->kontoGrundkonto() * 100 + vist->kontoSpecifikation();
        Kort->reject();
    });
    QTest::keyClick(FForm->grPrimaerKonti, Qt::Key_F12);
    Koer();
    EXPECT_TRUE(aabnet);
    EXPECT_EQ(konto, 601000);
}

// A picture without the control outcomes' frame opens the card of the focused note's account.
TEST_F(FOpgorelseBilledeKommandoerTest, F12OnANoteOpensItsAccountCardWithoutAControlsFrame)
{
    Aabn<TfrmKmdUdenKontroller>();
    ASSERT_EQ(FForm->frameKontrolUdfald, nullptr);
    auto *notater = FForm->findChild<TfmNotatListe *>(QStringLiteral("frameNotater"));
    ASSERT_NE(notater, nullptr);
    FForm->rbNotater->click();
    Koer();
    FForm->activateWindow();
    QApplication::setActiveWindow(FForm.get());
    // The note's grid takes the focus after the window is made active, because the command picks
    // its account from the grid in focus and would otherwise use the primary line.
    notater->grNotater->setFocus();
    ASSERT_TRUE(notater->VisKonto(601000));
    Opdater();
    ASSERT_NE(notater->AktuelNotat(), nullptr);
    int konto = 0;
    VedDialog<TfrmKontokort>(FForm.get(), [&](TfrmKontokort *Kort) {
        if (const auto *vist = dynamic_cast<const TKontoStateCO *>(Kort->pocKontoState->CurrentObject()))
            konto = vist->kontoGrundkonto() * 100 + vist->kontoSpecifikation();
        Kort->reject();
    });
    // Triggered through the menu item; the key itself is covered by the test above.
    FForm->mniVisKontokort->trigger();
    Koer();
    EXPECT_EQ(konto, 601000);
}

} // namespace FOpgorelseBilledeKommandoerTest
} // namespace StandinTest

#include "FOpgorelseBilledeKommandoerTest.moc"
