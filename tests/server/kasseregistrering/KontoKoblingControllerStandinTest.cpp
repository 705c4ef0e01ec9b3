// The account-link controller against the stand-in on Østergård (10001), whose demo link couples
// electricity and water (3310-00) from the start of last year on, open-ended: which postings find it,
// two links at once, the reload of the cache, the period question, and the derivation of a posting
// with a statement reference ("KU").

#include <memory>

#include <QString>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace KontoKoblingControllerStandinTest {

// Drives the account-link controller from finding a posting's link to deriving the lines that
// share its amount. The fixture logs on, makes Østergård the current member and replaces two
// things a user would answer: message boxes return FSvar, and the link dialog becomes a
// TAutoDialog that follows FAccepter. Both are read when the box or dialog comes up, so a test can
// change its answer between calls. What was asked and shown is noted in the fixture's fields.
// TearDown must undo both replacements, because they point back into the fixture.
constexpr int kKreds = 4;
constexpr int kElOgVand = 331000;

// A dialog that accepts what it is shown, or closes; it notes the lines and the source's reference.
class TAutoDialog : public IKontoKoblingDialog
{
public:
    TAutoDialog(bool Accepter, QString &ReferenceVist)
        : FAccepter(Accepter)
        , FReferenceVist(ReferenceVist)
    { }
    // Lines are added to those already held, and a text instead of a bool is noted, so that an
    // empty FReference still means that no dialog was shown.
    void VisLinier(TKOVObjectList *Linier, TQ27Grid *, bool ReferenceLaast) override
    {
        for (int i = 0; i < Linier->Count(); ++i) {
            // The dialog's own list needs a reference of its own to each line, since the list
            // passed in holds the same objects.
            Linier->Objects(i)->IncRefCount();
            FLinier->Add(Linier->Objects(i));
        }
        FReferenceVist = ReferenceLaast ? QStringLiteral("laast") : QStringLiteral("aaben");
    }
    bool Udfoer() override { return FAccepter; }
    TKOVObjectList *Linier() const override { return FLinier.get(); }

private:
    bool FAccepter;
    // Refers to the fixture's string, so the note outlives the dialog, which is handed over as a
    // unique_ptr.
    QString &FReferenceVist;
    TEjetObjektListe FLinier{new TKOVObjectList};
};

class KontoKoblingControllerTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterKasseregistreringClasses();
        RegisterKontokoblingerClasses();
        StandinTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it must be checked
        // here before FSystem is used.
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            FStile.append(Request.Flags);
            return FSvar;
        });
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetLoggetPaa(true);
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->SetaktueltMedlem(FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, 10001, false));
        ASSERT_TRUE(FSystem->aktueltMedlem());
        // Registering returns the function registered before, which is kept so that TearDown can
        // put it back.
        FSkaermensDialog = RegistrerTjeneste<TKontoKoblingDialog>([this](TKontoKoblingController &, QWidget *, bool) {
            ++FDialoger;
            return std::make_unique<TAutoDialog>(FAccepter, FReference);
        });
    }

    void TearDown() override
    {
        // The test's function captures this fixture and must not stay registered after the fixture
        // is gone.
        RegistrerTjeneste<TKontoKoblingDialog>(std::move(FSkaermensDialog));
        for (TKOVForretningsKlasse *p : std::as_const(FPosteringer))
            TKOVForretningsKlasse::Free(p);
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // Builds a posting in memory without saving it. FPosteringer keeps it until TearDown, so
    // callers must not free it, and a test may pass it straight into a call. The voucher is always
    // 501, which the derived lines are later checked against.
    TEksternposteringStateCO *Postering(int Dato, int Konto, double Beloeb, const QString &Undertype = {})
    {
        auto *p = CreateNew<TEksternposteringStateCO>();
        FPosteringer.append(p);
        p->posteringsDato()->SetAsInteger(Dato);
        p->kontonummer()->SetAsInteger(Konto);
        p->Setbelob(Beloeb);
        p->SetbilagPostering(501);
        p->Setposteringsundertype(Undertype);
        return p;
    }

    // The screens' dialog, which the test's own stands in for.
    TKontoKoblingDialog::TFunktion FSkaermensDialog;
    // Holds more than postings: whatever business object a test creates goes in here to be freed,
    // such as a link or an invoice line.
    QList<TKOVForretningsKlasse *> FPosteringer;
    QStringList FBeskeder;
    QList<int> FStile;
    int FSvar = KOVMessageBox::IDYES;
    bool FAccepter = true;
    int FDialoger = 0;
    QString FReference;
};

TEST_F(KontoKoblingControllerTest, ALinkCoversItsAccountFromItsFirstDayOnAndNoPostingWithASubtype)
{
    TKontoKoblingController controller;
    struct TTilfaelde
    {
        int Dato;
        int Konto;
        const char *Undertype;
        bool Fundet;
    };
    // The first two rows sit on either side of the link's first day: 1 January of last year is
    // covered, 31 December of the year before is not. A negative first argument to DemoDato gives
    // a year ahead, and date 0 stands for a posting without a date.
    const TTilfaelde tilfaelde[] = {
        {DemoDato(1, 101), kElOgVand, "", true},
        {DemoDato(2, 1231), kElOgVand, "", false},
        // Open-ended: any later date.
        {DemoDato(-20, 1231), kElOgVand, "", true},
        {DemoDato(0, 115), kElOgVand, "KB", false},
        {DemoDato(0, 115), kElOgVand, "FA", false},
        {DemoDato(0, 115), 331005, "", false},
        {DemoDato(0, 115), 201000, "", false},
        {0, kElOgVand, "", false},
    };
    for (const TTilfaelde &t : tilfaelde) {
        // Starts as true so that the check below proves FindKobling clears it even when it finds
        // no link.
        bool flere = true;
        TKontokoblingStateCO *kobling
            = controller.FindKobling(Postering(t.Dato, t.Konto, 100, QString::fromLatin1(t.Undertype)), flere);
        EXPECT_EQ(kobling != nullptr, t.Fundet) << t.Dato << " " << t.Konto << " " << t.Undertype;
        EXPECT_FALSE(flere);
        if (kobling) {
            EXPECT_EQ(kobling->koblingNavn(), QStringLiteral("El og vand, privat andel"));
            EXPECT_EQ(kobling->gyldigTil()->AsInteger(), 99991231);
        }
    }
}

// The demo's fuel account carries two links at once: the posting's link is ambiguous.
TEST_F(KontoKoblingControllerTest, TheDemosFuelAccountHasTwoLinksAndIsAmbiguous)
{
    TKontoKoblingController controller;
    bool flere = false;
    // Only the flag is checked; which of the two links comes back is left open here.
    controller.FindKobling(Postering(DemoDato(0, 115), 311000, 100), flere);
    EXPECT_TRUE(flere);
}

TEST_F(KontoKoblingControllerTest, ASecondLinkIsSeenAfterTheReloadAndMakesTheFirstAmbiguous)
{
    TKontoKoblingController controller;
    bool flere = false;
    TEksternposteringStateCO *postering = Postering(DemoDato(0, 115), kElOgVand, 100);
    TKontokoblingStateCO *foerste = controller.FindKobling(postering, flere);
    ASSERT_TRUE(foerste);

    auto *anden = CreateNew<TKontokoblingStateCO>();
    // Saving does not hand the object over, so it is still the test's to free.
    FPosteringer.append(anden);
    anden->kontonummer()->SetAsInteger(kElOgVand);
    anden->gyldigFra()->SetAsInteger(DemoDato(0, 101));
    anden->SetkoblingNavn(QStringLiteral("Anden"));
    const auto *medlem = FSystem->aktueltMedlem();
    FSystem->kontokoblingerFacade()->saveKobling(
        anden, 2, medlem->kontoplanNummer(), medlem->kredsNummer(), false, medlem->systemNummer());
    ASSERT_EQ(anden->Error(), nullptr);

    // The cache holds the links it read until it is told to read them again.
    EXPECT_EQ(controller.FindKobling(postering, flere), foerste);
    EXPECT_FALSE(flere);
    controller.GenindlaesKoblinger();
    TKontokoblingStateCO *fundet = controller.FindKobling(postering, flere);
    ASSERT_TRUE(fundet);
    EXPECT_TRUE(flere);
    // With two matches the controller still returns the first link, and only the flag tells that
    // there are more. The name is compared because the reload may have replaced the object behind
    // foerste.
    EXPECT_EQ(fundet->koblingNavn(), QStringLiteral("El og vand, privat andel"));
    // Before the second link's first day the first one is alone again.
    EXPECT_TRUE(controller.FindKobling(Postering(DemoDato(1, 1120), kElOgVand, 100), flere));
    EXPECT_FALSE(flere);
}

TEST_F(KontoKoblingControllerTest, AReconciledPeriodAsksFirstAndNoDerivesNothing)
{
    TKontoKoblingController controller;
    // Last year's December is reconciled.
    TEksternposteringStateCO *postering = Postering(DemoDato(1, 1215), kElOgVand, -1000);
    postering->Setidfelt1(QStringLiteral("KU"));
    postering->Setidfelt2(17);
    bool flere = false;
    TKontokoblingStateCO *kobling = controller.FindKobling(postering, flere);
    ASSERT_TRUE(kobling);

    FSvar = KOVMessageBox::IDNO;
    // The answer No ends the call before a dialog is made, which the count of 0 below confirms,
    // and the null result is the same as for a closed dialog.
    EXPECT_EQ(controller.VisKoblinger(postering, kobling, nullptr, nullptr), nullptr);
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().contains(QStringLiteral("afstemt"))) << FBeskeder.first().toStdString();
    // Yes and No with the question icon, No the default.
    EXPECT_EQ(FStile.first() & 0xFFF, 0x124);
    EXPECT_EQ(FDialoger, 0);
    EXPECT_EQ(postering->idfelt1(), QStringLiteral("KU"));
    EXPECT_EQ(postering->idfelt2(), 17);
    // An empty old reference shows that the posting's reference was not set aside before the
    // question was answered.
    EXPECT_TRUE(postering->oldIdfelt1().isEmpty());

    // Yes goes on; a January posting asks nothing.
    FSvar = KOVMessageBox::IDYES;
    // The caller owns the returned list, so each result goes straight into an owning wrapper.
    const TEjetObjektListe ja(controller.VisKoblinger(postering, kobling, nullptr, nullptr));
    ASSERT_TRUE(ja);
    EXPECT_EQ(ja->Count(), 2);
    // The call answered with Yes has added its question too; without the clearing the January
    // check would see it.
    FBeskeder.clear();
    // The link found for December can be reused, as it is open-ended and on the same account.
    const TEjetObjektListe januar(
        controller.VisKoblinger(Postering(DemoDato(0, 115), kElOgVand, -1000), kobling, nullptr, nullptr));
    ASSERT_TRUE(januar);
    EXPECT_TRUE(FBeskeder.isEmpty());
}

TEST_F(KontoKoblingControllerTest, AStatementPostingIsDerivedWithoutItsReferenceAndEachLineGetsItBack)
{
    TKontoKoblingController controller;
    TEksternposteringStateCO *postering = Postering(DemoDato(0, 120), kElOgVand, -1000);
    postering->Setidfelt1(QStringLiteral("KU"));
    postering->Setidfelt2(42);
    postering->SettekstPostering(QStringLiteral("Elregning"));
    bool flere = false;
    TKontokoblingStateCO *kobling = controller.FindKobling(postering, flere);
    ASSERT_TRUE(kobling);

    const TEjetObjektListe linier(controller.VisKoblinger(postering, kobling, nullptr, nullptr));
    ASSERT_TRUE(linier);
    ASSERT_EQ(linier->Count(), 2);
    // The statement reference on the posting makes the controller ask the dialog to lock the
    // reference.
    EXPECT_EQ(FReference, QStringLiteral("laast"));
    for (int i = 0; i < linier->Count(); ++i) {
        auto *linie = static_cast<TEksternposteringStateCO *>(linier->Objects(i));
        EXPECT_EQ(linie->idfelt1(), QStringLiteral("KU")) << i;
        EXPECT_EQ(linie->idfelt2(), 42) << i;
        // KB is also a subtype for which FindKobling finds nothing, so a derived line is not
        // derived a second time.
        EXPECT_EQ(linie->posteringsundertype(), QStringLiteral("KB")) << i;
        EXPECT_EQ(linie->bilagPostering(), 501) << i;
    }
    // The first line stands for the posting and keeps its text; the other shows its account's.
    auto *foerste = static_cast<TEksternposteringStateCO *>(linier->Objects(0));
    auto *anden = static_cast<TEksternposteringStateCO *>(linier->Objects(1));
    EXPECT_EQ(foerste->tekstPostering(), QStringLiteral("Elregning"));
    EXPECT_TRUE(anden->tekstPostering().isEmpty());
    // The line's own text stays empty and the flag says to show the chart's text, so
    // tekstKontoplan is the one to read.
    EXPECT_TRUE(anden->tekstFraKontoplan());
    EXPECT_EQ(anden->tekstKontoplan(), QStringLiteral("Privat forbrug"));
    EXPECT_EQ(anden->kontonummer()->AsInteger(), 711000);
    // The posting is derived without its reference, so this checks that the controller puts it
    // back on the source as well.
    EXPECT_EQ(postering->idfelt1(), QStringLiteral("KU"));
    EXPECT_EQ(postering->idfelt2(), 42);

    // Lines without amount and quantities are dropped; accepting none leaves an empty list, not null.
    for (int i = 0; i < linier->Count(); ++i)
        static_cast<TEksternposteringStateCO *>(linier->Objects(i))->Setbelob(0);
    EXPECT_TRUE(TKontoKoblingController::ErTomPostering(foerste));
    // A posting of 0 gives shares of 0, so both derived lines count as empty and are dropped.
    TEksternposteringStateCO *nul = Postering(DemoDato(0, 121), kElOgVand, 0);
    const TEjetObjektListe tomme(controller.VisKoblinger(nul, kobling, nullptr, nullptr));
    ASSERT_TRUE(tomme);
    EXPECT_EQ(tomme->Count(), 0);

    // A closed dialog answers null.
    FAccepter = false;
    // Null therefore means that the user backed out, while an empty list means that the dialog was
    // accepted with nothing to post. Callers must keep the two apart.
    EXPECT_EQ(controller.VisKoblinger(postering, kobling, nullptr, nullptr), nullptr);
}

TEST_F(KontoKoblingControllerTest, AControlInvoiceLineIsDerivedIntoInvoiceLines)
{
    TKontoKoblingController controller;
    TKOVDate dato;
    dato.SetAsInteger(DemoDato(0, 115));
    TQ27KontoNr konto;
    konto.SetAsInteger(kElOgVand);
    bool flere = true;
    EXPECT_EQ(controller.FindKoblingControl(&dato, &konto, QStringLiteral("KB"), flere), nullptr);
    // A subtype of a single blank counts as none, whereas KB just above rules the link out.
    TKontokoblingStateCO *kobling = controller.FindKoblingControl(&dato, &konto, QStringLiteral(" "), flere);
    ASSERT_TRUE(kobling);
    EXPECT_FALSE(flere);

    auto *linie = CreateNew<TControlFakturaDetailStateCO>();
    FPosteringer.append(linie);
    linie->posteringsDato()->SetAsInteger(DemoDato(0, 115));
    linie->kontonummer()->SetAsInteger(kElOgVand);
    linie->SetbelobPostering(-1000);
    linie->SetbilagPostering(601);
    linie->SettekstPostering(QStringLiteral("Elregning"));
    const TEjetObjektListe detaljer(controller.VisKoblingerControl(linie, kobling, nullptr));
    ASSERT_TRUE(detaljer);
    ASSERT_EQ(detaljer->Count(), 2);
    struct TForventet
    {
        int Konto;
        double Beloeb;
        const char *Tekst;
    };
    // The link leaves 80 per cent on the account and moves 20 per cent to private use: -1000
    // becomes -800 and -200. Unlike a derived posting, the second invoice line has the chart's
    // text in its own text field.
    const TForventet forventet[] = {{kElOgVand, -800, "Elregning"}, {711000, -200, "Privat forbrug"}};
    for (int i = 0; i < 2; ++i) {
        auto *d = static_cast<TControlFakturaDetailStateCO *>(detaljer->Objects(i));
        EXPECT_EQ(d->kontonummer()->AsInteger(), forventet[i].Konto) << i;
        EXPECT_EQ(d->belobPostering(), forventet[i].Beloeb) << i;
        EXPECT_EQ(d->tekstPostering(), QString::fromUtf8(forventet[i].Tekst)) << i;
        EXPECT_EQ(d->posteringsUndertype(), QStringLiteral("KB")) << i;
        EXPECT_EQ(d->bilagPostering(), 601) << i;
        // The second line is on another account than its source, yet neither line may count as
        // having had its account changed.
        EXPECT_FALSE(d->kontoChanged()) << i;
    }
}

} // namespace KontoKoblingControllerStandinTest
} // namespace StandinTest
