// The statement-administration facade object against the stand-in, as the national administrator keeps
// the national definitions: the pictures and their account intervals are the statement's own catalogue, so
// the account card's picture of an account and the intervals agree (6010 in "Bank og kasse"); intervals,
// placements and control ranges with their conditions are saved, listed and deleted; refusals store
// nothing, and the demo consultant may only look.

#include <functional>

#include <QString>

#include "StandinFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"

namespace StandinTest {
namespace StandinOpgoerelseAdminFacadeTest {

// Usages 4 and 5 are the two kept in the table opgoerelsesbillede_interval, where 5 is stored as
// primaer = 0. Intervals of other usages, such as 6 and 2 further down, go to admin_raekke
// instead, so the usage decides which table a test has to count.
constexpr int kPrimaer = 4;
constexpr int kSekundaer = 5;

// Owns what the tests create and what the facade hands out: objects go through Ny into FHeld,
// lists through Holdt into FLister, and TearDown frees both. A test therefore never frees anything
// itself, also not after an ASSERT has ended it early.
class StandinOpgoerelseAdminFacadeTest : public StandinTest
{
protected:
    void SetUp() override
    {
        // The classes are registered ahead of the base set-up, and so ahead of the first facade
        // call that has to create one of them.
        RegisterOpgoerelseadminClasses();
        StandinTest::SetUp();
        // An ASSERT that fails in the base set-up only leaves that function, so it has to be
        // looked for here before anyone logs on.
        if (HasFatalFailure())
            return;
        // The national administrator is the user whose saves are accepted; the test of the refused
        // consultant logs on again over this one.
        LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    }

    // Lists and objects go before the base class takes the session down. GoogleTest also runs this
    // after a failed assertion in the test body.
    void TearDown() override
    {
        for (TKOVObjectList *liste : std::as_const(FLister)) {
            // The call gets a local pointer, so the entries of FLister are stale after the loop
            // and must not be read again.
            TKOVObjectList *owned = liste;
            FreeAndNilObjectList(owned);
        }
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            TKOVForretningsKlasse::Free(obj);
        StandinTest::TearDown();
    }

    TOpgoerelseAdminFacadeCO &Facade() { return *FSystem->opgoerelseAdminFacade(); }

    // The object is put into FHeld at once, so a later early return cannot leak it. Deleting it
    // through the facade removes the stored row; the client object stays valid until TearDown.
    template<class T>
    T *Ny()
    {
        T *obj = CreateNew<T>();
        FHeld.append(obj);
        return obj;
    }

    // Returns its argument so that a facade call can be wrapped in place. Give each list to it
    // once only: a list entered twice would be freed twice.
    TKOVObjectList *Holdt(TKOVObjectList *Liste)
    {
        FLister.append(Liste);
        return Liste;
    }

    // The account belongs to the interval and is reached by pointer, so its contents are
    // overwritten with Assign rather than the pointer exchanged. The local account is gone on
    // return.
    static void SaetKonto(TQ27KontoNr *Konto, int Grundkonto, int Specifikation)
    {
        TQ27KontoNr ny(nullptr, QStringLiteral("ny"));
        ny.SetKonto(Grundkonto, Specifikation);
        Konto->Assign(&ny);
    }

    // Fra and Til are six-digit accounts, base account times 100 plus specification. 529999 is
    // split by / 100 and % 100 into 5299 and 99, and 101050 into 1010 and 50. The running number
    // is left unset.
    TIntervalStateCO *NytInterval(const char *Billede, int Anvendelse, int Fra, int Til)
    {
        auto *interval = Ny<TIntervalStateCO>();
        interval->Setbilledid(QString::fromLatin1(Billede));
        interval->Setanvendelseskode(Anvendelse);
        SaetKonto(interval->kontonummerFra(), Fra / 100, Fra % 100);
        SaetKonto(interval->kontonummerTil(), Til / 100, Til % 100);
        return interval;
    }

    // The code of the error a raised EKOVSaveException carried, or of its object; -1 without failure.
    static int Fejlkode(const std::function<void()> &Kald)
    {
        try {
            // Any other exception type passes through and fails the test, so a code is reported
            // only for a refused save.
            Kald();
        } catch (const EKOVSaveException &E) {
            const TKOVError *error = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
            // 0 stands for a save exception without an error on itself or its object. It differs
            // from both -1 and the codes the tests expect, so such a refusal is not mistaken for
            // the right one.
            return error ? error->Code() : 0;
        }
        return -1;
    }

    QList<TKOVForretningsKlasse *> FHeld;
    QList<TKOVObjectList *> FLister;
};

// The account card's subtype comes from a table of its own; the pictures keep finding their lines through the
// catalogue, where 6010 is bank and cash.
TEST_F(StandinOpgoerelseAdminFacadeTest, TheAccountCardsSubtypeDoesNotFollowThePicturesCatalogue)
{
    // 6010 gives LI here although the pictures' catalogue below places it under FI, which shows
    // that the two lookups are separate. The last two rows have no subtype and expect empty texts.
    const struct
    {
        int Grundkonto, Specifikation;
        const char *Kode, *Navn;
    } konti[] = {
        {6010, 0, "LI", "Fradrag personlig indkomst"},
        {2010, 5, "DO", "Driftsomkostninger"},
        {1010, 5, "", ""},
        {9999, 0, "", ""},
    };
    for (const auto &k : konti) {
        SCOPED_TRACE(k.Grundkonto);
        // Both outputs start with a text that is never expected, so a lookup that leaves them
        // untouched for an unknown account is caught.
        QString kode = QStringLiteral("gammel");
        QString navn = QStringLiteral("gammel");
        Facade().findUndertypeViaKonto(k.Grundkonto, k.Specifikation, kode, navn);
        EXPECT_EQ(kode, QString::fromUtf8(k.Kode));
        EXPECT_EQ(navn, QString::fromUtf8(k.Navn));
    }

    TQ27KontoNr konto(nullptr, QStringLiteral("konto"));
    // 6010-00 is 601000 and lies within 600000 to 619999, the one primary interval of FI. The same
    // account must miss when either the usage or the picture is another.
    konto.SetKonto(6010, 0);
    EXPECT_TRUE(Facade().erKontoIIntervaller(kPrimaer, QStringLiteral("FI"), &konto));
    EXPECT_FALSE(Facade().erKontoIIntervaller(kSekundaer, QStringLiteral("FI"), &konto));
    EXPECT_FALSE(Facade().erKontoIIntervaller(kPrimaer, QStringLiteral("KK"), &konto));
    konto.SetKonto(5010, 0);
    EXPECT_TRUE(Facade().erKontoIIntervaller(kSekundaer, QStringLiteral("FI"), &konto));

    // The count is asserted before the first element is read, because the static_cast checks
    // neither that it exists nor its type.
    TKOVObjectList *billeder = Holdt(Facade().listBilleder());
    ASSERT_GT(billeder->Count(), 0);
    auto *foerste = static_cast<TBilledStateCO *>(billeder->Objects(0));
    EXPECT_EQ(foerste->undertype(), QStringLiteral("FI"));
    EXPECT_EQ(foerste->navn(), QStringLiteral("Bank og kasse"));
    EXPECT_TRUE(foerste->relevans());

    TKOVObjectList *intervaller = Holdt(Facade().listIntervaller(kPrimaer, QStringLiteral("FI")));
    ASSERT_EQ(intervaller->Count(), 1);
    auto *interval = static_cast<TIntervalStateCO *>(intervaller->Objects(0));
    EXPECT_EQ(interval->kontonummerFra()->AsInteger(), 600000);
    EXPECT_EQ(interval->kontonummerTil()->AsInteger(), 619999);
    EXPECT_EQ(interval->loebenr(), 1);
}

TEST_F(StandinOpgoerelseAdminFacadeTest, AnIntervalIsSavedIntoThePicturesCatalogueAndDeleted)
{
    const std::string alle = "SELECT count(*) FROM opgoerelsesbillede_interval";
    // Later counts are compared with this one, so the test does not depend on how many intervals
    // the demo data holds.
    const qint64 foer = Count(alle);
    TIntervalStateCO *interval = NytInterval("FI", kSekundaer, 520000, 529999);
    Facade().gemInterval(interval);
    // The save writes the new row's identity back into the object passed in; the query below uses
    // it as the rowid.
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(interval));
    EXPECT_EQ(Count("SELECT count(*) FROM opgoerelsesbillede_interval WHERE billed_kode = 'FI' AND primaer = 0 AND "
                    "konto_fra = 520000 AND konto_til = 529999 AND rowid = "
                  + interval->ObjectID().toStdString()),
        1);
    // The test set no running number, so the 2 was given by the save. An interval of the notes
    // keeps the number it came with instead.
    EXPECT_EQ(interval->loebenr(), 2);
    TQ27KontoNr konto(nullptr, QStringLiteral("konto"));
    // 5210-00 is 521000, inside the new 520000 to 529999. The subtype looked up for the same
    // account is still RE, not the FI of the interval.
    konto.SetKonto(5210, 0);
    EXPECT_TRUE(Facade().erKontoIIntervaller(kSekundaer, QStringLiteral("FI"), &konto));
    QString kode, navn;
    Facade().findUndertypeViaKonto(5210, 0, kode, navn);
    EXPECT_EQ(kode, QStringLiteral("RE"));

    // Refusals store nothing.
    const struct
    {
        const char *Navn;
        const char *Billede;
        int Anvendelse, Fra, Til, Kode;
    } afvist[] = {
        {"overlapping", "FI", kSekundaer, 525000, 539999, 1200036},
        {"last below first", "FI", kSekundaer, 539999, 530000, 1200032},
        {"unknown picture", "XX", kPrimaer, 530000, 539999, 1200033},
        {"a usage of no account interval", "FI", 3, 530000, 539999, 1200034},
    };
    for (const auto &a : afvist) {
        SCOPED_TRACE(a.Navn);
        TIntervalStateCO *forkert = NytInterval(a.Billede, a.Anvendelse, a.Fra, a.Til);
        EXPECT_EQ(Fejlkode([&] { Facade().gemInterval(forkert); }), a.Kode);
        // A refused object must still count as new, and the table holds just the one interval
        // saved above, hence foer + 1.
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(forkert));
        EXPECT_EQ(Count(alle), foer + 1);
    }

    // The delete has to reach the lookup as well as the table: the account 5210 found a moment ago
    // is no longer in the picture.
    Facade().sletInterval(interval);
    EXPECT_EQ(Count(alle), foer);
    EXPECT_FALSE(Facade().erKontoIIntervaller(kSekundaer, QStringLiteral("FI"), &konto));
}

TEST_F(StandinOpgoerelseAdminFacadeTest, AControlRangeGoesWithItsConditionAndNamesItsPicture)
{
    auto *kontrol = Ny<TKontrolStateCO>();
    kontrol->Setbilledid(QStringLiteral("KK"));
    kontrol->SetkontrolNrFra(200);
    kontrol->SetkontrolNrTil(209);
    kontrol->SetprLinie(true);
    // The condition is filled in through the control range, which supplies one before anything is
    // saved. The lower-case d comes back as D after the save.
    kontrol->betingelse()->SetopgaveDrift(QChar(u'd'));
    kontrol->betingelse()->Setpgren(1);
    Facade().gemKontrol(kontrol);
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(kontrol));
    // Fetched again after the save, as the stored condition with its own identity is the one to be
    // examined.
    TBetingelseStateCO *betingelse = kontrol->betingelse();
    ASSERT_NE(betingelse, nullptr);
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(betingelse));
    EXPECT_EQ(betingelse->opgaveDrift(), QChar(u'D'));
    EXPECT_EQ(betingelse->pgren(), 1);
    // A field of the condition that was never set reads back as NullInt, not as 0.
    EXPECT_EQ(betingelse->analyser(), TQ27CorbaObject::NullInt);

    // 205 falls in the new range 200 to 209. The other numbers are answered from the demo data,
    // and 104, which belongs to no picture, must clear the old text.
    const struct
    {
        int Nummer;
        const char *Kode;
    } numre[] = {{205, "KK"}, {101, "FI"}, {103, "EJ"}, {104, ""}};
    for (const auto &n : numre) {
        QString kode = QStringLiteral("gammel");
        Facade().findBilledeUndertypeViaKontrolnummer(n.Nummer, kode);
        EXPECT_EQ(kode, QString::fromLatin1(n.Kode)) << n.Nummer;
    }

    // A second range sharing the condition: the list gives both the same live condition.
    auto *anden = Ny<TKontrolStateCO>();
    // Assign takes the picture and the condition along from the stored range. Moving the numbers
    // to 210 to 219 keeps the two ranges apart, and the save must make a second row.
    anden->Assign(kontrol);
    anden->SetkontrolNrFra(210);
    anden->SetkontrolNrTil(219);
    Facade().gemKontrol(anden);
    EXPECT_EQ(anden->betingelse(), betingelse);
    EXPECT_EQ(Count("SELECT count(*) FROM admin_betingelse WHERE id = " + betingelse->ObjectID().toStdString()), 1);
    TKOVObjectList *kontroller = Holdt(Facade().listKontroller(0, QStringLiteral("KK")));
    ASSERT_EQ(kontroller->Count(), 2);
    EXPECT_EQ(static_cast<TKontrolStateCO *>(kontroller->Objects(0))->betingelse(),
        static_cast<TKontrolStateCO *>(kontroller->Objects(1))->betingelse());

    // The condition lives as long as a range uses it: deleting the first range leaves the count
    // unchanged, deleting the second lowers it by one.
    const qint64 betingelser = Count("SELECT count(*) FROM admin_betingelse");
    Facade().sletKontrol(kontrol);
    EXPECT_EQ(Count("SELECT count(*) FROM admin_betingelse"), betingelser);
    Facade().sletKontrol(anden);
    EXPECT_EQ(Count("SELECT count(*) FROM admin_betingelse"), betingelser - 1);
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'K' AND billed_kode = 'KK'"), 0);
}

TEST_F(StandinOpgoerelseAdminFacadeTest, AReferenceRangeIsListedUnderItsUsage)
{
    auto *raekke = Ny<TReferencenummerStateCO>();
    raekke->Setbilledid(QStringLiteral("FI"));
    raekke->Setanvendelseskode(kSekundaer);
    // One account object serves both ends, which works only because the setters take its value at
    // the call. The row is expected with 650000 and 659999, not with 659999 twice.
    TQ27KontoNr nummer(nullptr, QStringLiteral("nummer"));
    nummer.SetAsInteger(650000);
    raekke->SetkontonummerFra(&nummer);
    nummer.SetAsInteger(659999);
    raekke->SetkontonummerTil(&nummer);
    Facade().gemReferenceNummer(raekke);
    // The reference number was not set by the test; it follows from the account number given as
    // the lower end.
    EXPECT_EQ(raekke->refNrFra(), 650000);
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'R' AND fra = 650000 AND til = 659999 AND "
                    "anvendelseskode = 5"),
        1);
    EXPECT_EQ(Holdt(Facade().listReferenceNummer(kSekundaer, QStringLiteral("FI")))->Count(), 1);
    // The primary range is the demo's own.
    EXPECT_EQ(Holdt(Facade().listReferenceNummer(kPrimaer, QStringLiteral("FI")))->Count(), 1);
}

TEST_F(StandinOpgoerelseAdminFacadeTest, APicturePlacementIsSavedAndSavedAgainInPlace)
{
    const qint64 demo = Count("SELECT count(*) FROM billed_placering");
    auto *placering = Ny<TBilledPlaceringStateCO>();
    placering->Setundertype(QStringLiteral("FI"));
    placering->SetloebeNr(120);
    placering->SetskatLandbrug(true);
    Facade().gemBilledPlacering(placering);
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(placering));
    const std::string id = placering->ObjectID().toStdString();
    // The flags that were not set are stored as 0, here likviditet.
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering WHERE undertype = 'FI' AND loebe_nr = 120 AND "
                    "skat_landbrug = 1 AND likviditet = 0 AND id = "
                  + id),
        1);

    // The object now has an identity, so this save must update its row: same id, and still one row
    // more than the demo.
    placering->SetloebeNr(130);
    placering->Setlikviditet(true);
    Facade().gemBilledPlacering(placering);
    EXPECT_EQ(placering->ObjectID().toStdString(), id);
    EXPECT_EQ(placering->loebeNr(), 130);
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering"), demo + 1);
    // The demo has a placement numbered 130 too, but without likviditet, so the pair of conditions
    // matches the changed row alone.
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering WHERE loebe_nr = 130 AND likviditet = 1"), 1);
    EXPECT_EQ(Holdt(Facade().listBilledPlaceringer())->Count(), demo + 1);

    // A subtype that is no picture is refused and stores nothing.
    auto *ukendt = Ny<TBilledPlaceringStateCO>();
    ukendt->Setundertype(QStringLiteral("ZZ"));
    ukendt->SetloebeNr(140);
    EXPECT_EQ(Fejlkode([&] { Facade().gemBilledPlacering(ukendt); }), 1200033);
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering"), demo + 1);

    Facade().sletBilledPlacering(placering);
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering"), demo);
}

// The demo pictures stand in their order, each in the kinds of statement of its areas.
TEST_F(StandinOpgoerelseAdminFacadeTest, TheDemoPicturesArePlacedInTheirOrder)
{
    TKOVObjectList *placeringer = Holdt(Facade().listBilledPlaceringer());
    QStringList vist;
    for (int i = 0; i < placeringer->Count(); ++i) {
        const auto *p = static_cast<TBilledPlaceringStateCO *>(placeringer->Objects(i));
        // Each set flag adds its letter and an unset one adds nothing, so number 10, FI, with all
        // four becomes "10 FI MSDL". Comparing whole lists then checks order, subtype and kinds
        // together.
        vist << QStringLiteral("%1 %2 %3%4%5%6")
                    .arg(p->loebeNr())
                    .arg(p->undertype())
                    .arg(p->momsAlmindelig() ? "M" : "")
                    .arg(p->skatLandbrug() ? "S" : "")
                    .arg(p->driftLandbrug() ? "D" : "")
                    .arg(p->likviditet() ? "L" : "");
    }
    EXPECT_EQ(vist,
        (QStringList{"10 FI MSDL", "20 KK SD", "30 BS SD", "40 VT SD", "50 VL SD", "60 VM SD", "70 MX M", "80 AOD D",
            "90 AOS S", "100 EJ SDL", "110 BN MSDL", "120 IDS S", "130 GS S", "140 GD D"}));
}

// The notes' and the affected accounts' intervals are the module's own: listed under their usage only, with
// the running number they were given, and refused where they overlap one of their usage.
TEST_F(StandinOpgoerelseAdminFacadeTest, AnIntervalOfTheNotesIsKeptUnderItsUsage)
{
    constexpr int kNotater = 6;
    constexpr int kBeroertKonti = 2;
    const std::string katalog = "SELECT count(*) FROM opgoerelsesbillede_interval";
    const qint64 foer = Count(katalog);
    TIntervalStateCO *interval = NytInterval("KK", kNotater, 101000, 101099);
    // For usages outside the catalogue the caller's running number is kept: 7 is expected both in
    // the row and in the list.
    interval->Setloebenr(7);
    Facade().gemInterval(interval);
    ASSERT_FALSE(TKOVCorbaObject::IsNewID(interval));
    EXPECT_EQ(Count(katalog), foer) << "the catalogue keeps usages 4 and 5 only";
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'I' AND billed_kode = 'KK' AND fra = 101000 AND "
                    "til = 101099 AND anvendelseskode = 6 AND loebenr = 7"),
        1);
    TKOVObjectList *notater = Holdt(Facade().listIntervaller(kNotater, QStringLiteral("KK")));
    ASSERT_EQ(notater->Count(), 1);
    const auto *listet = static_cast<TIntervalStateCO *>(notater->Objects(0));
    EXPECT_EQ(listet->ObjectID(), interval->ObjectID());
    EXPECT_EQ(listet->kontonummerTil()->GetGrundkonto(), 1010);
    EXPECT_EQ(listet->loebenr(), 7);
    // Empty at this point, since the accounts are stored for usage 6 only; the same range is saved
    // for usage 2 next.
    EXPECT_EQ(Holdt(Facade().listIntervaller(kBeroertKonti, QStringLiteral("KK")))->Count(), 0);

    // The same accounts affect the picture: another usage, no overlap.
    TIntervalStateCO *beroert = NytInterval("KK", kBeroertKonti, 101000, 101099);
    Facade().gemInterval(beroert);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(beroert));
    // Shares 101050 to 101099 with the stored interval of the same usage, which is enough to be
    // refused.
    TIntervalStateCO *overlap = NytInterval("KK", kNotater, 101050, 101199);
    EXPECT_EQ(Fejlkode([&] { Facade().gemInterval(overlap); }), 1200036);
    // A stored interval of the notes cannot move into the catalogue.
    interval->Setanvendelseskode(kPrimaer);
    EXPECT_EQ(Fejlkode([&] { Facade().gemInterval(interval); }), 1200034);
    EXPECT_EQ(Count(katalog), foer);

    // Set back before the delete, so that the object again names the usage its row is stored
    // under. The one row left afterwards is the interval of usage 2.
    interval->Setanvendelseskode(kNotater);
    Facade().sletInterval(interval);
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke WHERE art = 'I' AND billed_kode = 'KK'"), 1);
    EXPECT_EQ(Count(katalog), foer);
}

// A consultant may look at the national definitions but not change them.
TEST_F(StandinOpgoerelseAdminFacadeTest, TheConsultantMayOnlyLook)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_GT(Holdt(Facade().listIntervaller(kPrimaer, QStringLiteral("FI")))->Count(), 0);
    const qint64 intervaller = Count("SELECT count(*) FROM opgoerelsesbillede_interval");
    const qint64 raekker = Count("SELECT count(*) FROM admin_raekke");
    const qint64 placeringer = Count("SELECT count(*) FROM billed_placering");
    // The very interval the administrator saves without trouble in another test, so the refusal
    // can only come from the user's rights.
    TIntervalStateCO *interval = NytInterval("FI", kSekundaer, 520000, 529999);
    EXPECT_EQ(Fejlkode([&] { Facade().gemInterval(interval); }), 1005001);
    // No control numbers are set, yet the code for missing rights is expected: that refusal has to
    // come ahead of any complaint about the contents.
    auto *kontrol = Ny<TKontrolStateCO>();
    kontrol->Setbilledid(QStringLiteral("KK"));
    EXPECT_EQ(Fejlkode([&] { Facade().gemKontrol(kontrol); }), 1005001);
    auto *placering = Ny<TBilledPlaceringStateCO>();
    EXPECT_EQ(Fejlkode([&] { Facade().gemBilledPlacering(placering); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM opgoerelsesbillede_interval"), intervaller);
    EXPECT_EQ(Count("SELECT count(*) FROM admin_raekke"), raekker);
    EXPECT_EQ(Count("SELECT count(*) FROM billed_placering"), placeringer);
}

} // namespace StandinOpgoerelseAdminFacadeTest
} // namespace StandinTest
