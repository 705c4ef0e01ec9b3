// The system object's current member: the setter's copies, the area checks, and OpenMember against
// doubles of the master-data fetch and the security facade's lock.

#include <memory>

#include <QHash>
#include <QList>

#include <gtest/gtest.h>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/HentStamoplysningerInterface.h"
#include "modules/main/LaasEjendomInterface.h"
#include "modules/main/SystemKlasse.h"

namespace SystemKlasseMedlemTest {

// Shows nothing; records the codes it was asked to show.
class TVisendeSystemKlasse : public TSystemKlasse
{
public:
    // Adds one entry per call and returns 1 without opening a dialog, so no test waits for a
    // click. A null error is recorded as 0 and still shows up in Viste.
    int ShowError(TKOVError *Error, QWidget *) override
    {
        Viste.append(Error ? Error->Code() : 0);
        return 1;
    }
    QList<int> Viste;

protected:
    // With a protected destructor the tests can neither delete the object nor put it on the stack;
    // it ends through Free(), as in TearDown.
    ~TVisendeSystemKlasse() override = default;
};

// The server's members by property number, handed out through the identity map as the facade does.
class TFakeStamoplysninger : public IHentStamoplysninger
{
public:
    explicit TFakeStamoplysninger(TSystemKlasse *System)
        : FSystem(System)
    { }

    // The id is built from the system number, so 501 gives "M501", the key the tests look up with
    // Find. The hash is keyed by property number instead, so a second call with the same property
    // replaces the first state.
    void Tilfoej(
        int EjendomsNummer, int SystemNummer, int KredsNummer, int KontoplanNummer, bool Fakturering, bool Regnskab)
    {
        auto value = std::make_shared<hovedmodul::TMedlemsoplysningerState>();
        value->setId(QStringLiteral("M%1").arg(SystemNummer));
        value->setEjendomsNummer(EjendomsNummer);
        value->setSystemNummer(SystemNummer);
        value->setKredsNummer(KredsNummer);
        value->setKontoplanNummer(KontoplanNummer);
        value->setAdgangTilFakturering(Fakturering);
        value->setAdgangtilRegnskab(Regnskab);
        FMedlemmer.insert(EjendomsNummer, value);
    }

    // The order matters to the tests: the call is recorded and read access switched on before any
    // outcome is chosen. A fetch that throws or finds nothing has therefore already changed the
    // system object, and OpenMember has something to put back.
    TMedlemsoplysningerStateCO *hentStamoplysninger(int KredsNummer, int EjendomsNummer, bool LaesAdgang) override
    {
        Kald.append({KredsNummer, EjendomsNummer});
        if (LaesAdgang)
            FSystem->SetreadAdgang(true);
        if (Fejl) {
            // 1201099 serves only as a recognisable code:
            // AFailedFetchClearsTheMemberAndGivesItsLockBack expects to find it in Viste.
            const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 1201099, QString()));
            EKOVSaveException fejl(nullptr);
            fejl.SetError(error.get());
            throw fejl;
        }
        if (Genforbundet)
            throw EReconnected(QStringLiteral("ny session"));
        // An unknown property is an ordinary null result, not an exception, and so takes another
        // path through OpenMember than Fejl does.
        if (!FMedlemmer.contains(EjendomsNummer))
            return nullptr;
        std::unique_ptr<TKOVHint> hint(TMedlemsoplysningerStateCO::StaticClass()->CreateHint());
        auto *corbaHint = static_cast<TKOVCorbaHint *>(hint.get());
        corbaHint->SetRefresh(true);
        corbaHint->SetState(FMedlemmer.value(EjendomsNummer));
        std::unique_ptr<TKOVObjectList> list(TMedlemsoplysningerStateCO::StaticClass()->List(hint.get()));
        auto *medlem = static_cast<TMedlemsoplysningerStateCO *>(list->Objects(0));
        // The member pointer is read before this, because Objects(0) no longer exists once the
        // list is cleared.
        list->Clear();
        return medlem;
    }

    // District and property number of each fetch in call order, including fetches that threw or
    // returned null.
    QList<QPair<int, int>> Kald;
    // Tested before Genforbundet, so this one wins if both are set.
    bool Fejl = false;
    bool Genforbundet = false;

private:
    TSystemKlasse *FSystem;
    QHash<int, std::shared_ptr<hovedmodul::TMedlemsoplysningerState>> FMedlemmer;
};

// The server's locks: a property held by another user is refused and stays open for reading only.
class TFakeSikkerhed : public ILaasEjendom
{
public:
    explicit TFakeSikkerhed(TSystemKlasse *System)
        : FSystem(System)
    { }

    // Read access goes on first and off again only when nobody else holds the property. A missing
    // key gives an empty text: with 502 in AndresLaase, locking 502 leaves read access on, while
    // 501 or -1 turns it off.
    void laasEjendom(int LaasSystemNummer, int FrigivSystemNummer, QString &Tekst) override
    {
        Kald.append({LaasSystemNummer, FrigivSystemNummer});
        FSystem->SetreadAdgang(true);
        Tekst = AndresLaase.value(LaasSystemNummer);
        if (Tekst.isEmpty())
            FSystem->SetreadAdgang(false);
    }

    // Pairs of the system number to lock and the one to release, with -1 for none: {501, -1} is a
    // first opening, {502, 501} a change of property and {-1, 501} a drop.
    QList<QPair<int, int>> Kald;
    // Keyed by system number, not property number: a lock on property 10002 is entered under 502.
    QHash<int, QString> AndresLaase;

private:
    TSystemKlasse *FSystem;
};

class SystemKlasseMedlemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The system object comes first because both doubles keep a pointer to it and change its
        // read access.
        FSystem = new TVisendeSystemKlasse;
        FStamoplysninger = std::make_unique<TFakeStamoplysninger>(FSystem);
        FSikkerhed = std::make_unique<TFakeSikkerhed>(FSystem);
        // The two properties differ in every value, so a copy left over from the wrong one shows:
        // 10001 is system 501, district 4, chart 1 with invoicing; 10002 is system 502, district
        // 5, chart 2 with the statement area.
        FStamoplysninger->Tilfoej(10001, 501, 4, 1, true, false);
        FStamoplysninger->Tilfoej(10002, 502, 5, 2, false, true);
        FSystem->SetMedlemFacader(FStamoplysninger.get(), FSikkerhed.get());
    }
    // The doubles are fixture members and live until after this method, so they still exist while
    // the system object is freed. The lookup comes after Free(), since until then the system
    // object may hold M501 as its current member.
    void TearDown() override
    {
        FSystem->Free();
        EXPECT_EQ(TKOVCorbaObject::Find(TMedlemsoplysningerStateCO::StaticClass(), QStringLiteral("M501")), nullptr)
            << "the system object releases its member";
    }

    // Gives -1 when there is no current member, so a comparison fails with a readable number
    // instead of following a null pointer.
    int AktueltSystemNummer() const { return FSystem->aktueltMedlem() ? FSystem->aktueltMedlem()->systemNummer() : -1; }

    TVisendeSystemKlasse *FSystem = nullptr;
    std::unique_ptr<TFakeStamoplysninger> FStamoplysninger;
    std::unique_ptr<TFakeSikkerhed> FSikkerhed;
};

using Kald = QList<QPair<int, int>>;

TEST_F(SystemKlasseMedlemTest, OpeningAPropertyMakesItCurrentAndLocksIt)
{
    FSystem->OpenMember(4, 10001, true);
    ASSERT_EQ(AktueltSystemNummer(), 501);
    EXPECT_EQ(FStamoplysninger->Kald, (Kald{{4, 10001}}));
    EXPECT_EQ(FSikkerhed->Kald, (Kald{{501, -1}}));
    EXPECT_EQ(FSystem->aktuelKontoplan(), 1);
    EXPECT_EQ(FSystem->aktuelKredsnr(), 4);
    EXPECT_EQ(FSystem->aktueltMedlemSystemNummer(), 501);
    EXPECT_EQ(FSystem->aktuelEjendomsNummer(), 10001);
    // The lock double switched read access on and then off again, since AndresLaase has no entry
    // for 501.
    EXPECT_FALSE(FSystem->readAdgang());
    EXPECT_FALSE(FSystem->first());
    EXPECT_TRUE(FSystem->Viste.isEmpty());
}

TEST_F(SystemKlasseMedlemTest, AnotherPropertyReleasesTheFirstOnTheServerAndInMemory)
{
    FSystem->OpenMember(4, 10001, true);
    FSystem->OpenMember(5, 10002, true);
    EXPECT_EQ(AktueltSystemNummer(), 502);
    // One call both takes 502 and gives back 501; there is no separate release between the two
    // openings.
    EXPECT_EQ(FSikkerhed->Kald, (Kald{{501, -1}, {502, 501}}));
    EXPECT_EQ(FSystem->aktuelKontoplan(), 2);
    EXPECT_EQ(FSystem->aktuelKredsnr(), 5);
    // The property change alone must let go of M501; the system object is still alive here.
    EXPECT_EQ(TKOVCorbaObject::Find(TMedlemsoplysningerStateCO::StaticClass(), QStringLiteral("M501")), nullptr);
}

TEST_F(SystemKlasseMedlemTest, OpeningTheSameAgainKeepsOneLiveMember)
{
    FSystem->OpenMember(4, 10001, true);
    TMedlemsoplysningerStateCO *first = FSystem->aktueltMedlem();
    FSystem->OpenMember(4, 10001, true);
    // The second fetch finds the same object through the identity map. The new reference has to be
    // taken before the old one is released, or the object could die in between and this pointer
    // would dangle.
    EXPECT_EQ(FSystem->aktueltMedlem(), first);
    EXPECT_EQ(first->systemNummer(), 501) << "still alive after its old reference was released";
}

TEST_F(SystemKlasseMedlemTest, MinusOneDropsThePropertyAndItsLock)
{
    FSystem->OpenMember(4, 10001, true);
    // Opening left read access off, so it is switched on by hand; otherwise the check below would
    // pass even if dropping never reset it.
    FSystem->SetreadAdgang(true);
    FSystem->OpenMember(4, -1, true);
    EXPECT_EQ(FSystem->aktueltMedlem(), nullptr);
    EXPECT_FALSE(FSystem->readAdgang());
    EXPECT_FALSE(FSystem->HarAktueltMedlem());
    EXPECT_EQ(FSikkerhed->Kald, (Kald{{501, -1}, {-1, 501}}));
    EXPECT_EQ(FStamoplysninger->Kald.size(), 1) << "dropping fetches nothing";
    // Dropping copies nothing: the chart, the district and the areas stay.
    EXPECT_EQ(FSystem->aktuelKontoplan(), 1);
    EXPECT_EQ(FSystem->aktuelKredsnr(), 4);
    EXPECT_TRUE(FSystem->HasAccess(true, false, false, false, false));
}

TEST_F(SystemKlasseMedlemTest, APropertyLockedByAnotherUserIsOpenForReadingOnly)
{
    FSikkerhed->AndresLaase.insert(502, QStringLiteral("Ejendommen er låst af KARL"));
    FSystem->OpenMember(5, 10002, true);
    EXPECT_EQ(AktueltSystemNummer(), 502);
    // The fetch and the lock both succeed as calls; the text returned by the lock is what keeps
    // read access on, and the member becomes current all the same.
    EXPECT_TRUE(FSystem->readAdgang());
    EXPECT_EQ(FSystem->laasTekst(), QStringLiteral("Ejendommen er låst af KARL"));
}

TEST_F(SystemKlasseMedlemTest, AnUnknownPropertyLeavesTheCurrentOne)
{
    // Both rounds share one system object, so each starts by clearing the records and opening
    // 10001 again.
    for (const bool visFejl : {true, false}) {
        SCOPED_TRACE(visFejl);
        FSystem->Viste.clear();
        FSystem->OpenMember(4, 10001, true);
        // Removes the lock call of the opening above, so the empty check further down speaks for
        // the unknown property alone.
        FSikkerhed->Kald.clear();
        FSystem->SetreadAdgang(false);
        // Set to true so that the false expected below must come from the failed opening, which
        // clears it even though no member was found.
        FSystem->Setfirst(true);

        FSystem->OpenMember(4, 99999, visFejl);
        EXPECT_EQ(AktueltSystemNummer(), 501);
        EXPECT_FALSE(FSystem->readAdgang()) << "put back as it was before the fetch";
        EXPECT_TRUE(FSikkerhed->Kald.isEmpty());
        EXPECT_FALSE(FSystem->first());
        // The flag decides only whether 1201033 is shown; member, lock and read access end the
        // same way in both rounds.
        if (visFejl)
            EXPECT_EQ(FSystem->Viste, QList<int>{1201033});
        else
            EXPECT_TRUE(FSystem->Viste.isEmpty());
    }
}

TEST_F(SystemKlasseMedlemTest, AFailedFetchClearsTheMemberAndGivesItsLockBack)
{
    FSystem->OpenMember(4, 10001, true);
    FStamoplysninger->Fejl = true;
    FSystem->OpenMember(5, 10002, true);
    EXPECT_EQ(FSystem->aktueltMedlem(), nullptr);
    EXPECT_EQ(FSystem->Viste, QList<int>{1201099});
    // The fetch for 10002 failed before any lock on 502 was asked for, so the second pair only
    // gives back 501. An unknown property, by contrast, keeps the current member and its lock.
    EXPECT_EQ(FSikkerhed->Kald, (Kald{{501, -1}, {-1, 501}}));
    EXPECT_FALSE(FSystem->readAdgang());

    FSystem->Viste.clear();
    FSystem->OpenMember(5, 10002, false);
    EXPECT_TRUE(FSystem->Viste.isEmpty());
    EXPECT_EQ(FSikkerhed->Kald.size(), 2) << "no property, no lock to give back";
}

TEST_F(SystemKlasseMedlemTest, ReconnectedPassesToTheCallerWithTheMemberKept)
{
    FSystem->OpenMember(4, 10001, true);
    FStamoplysninger->Genforbundet = true;
    // Unlike a failed fetch, this exception is neither shown nor swallowed, although the last
    // argument asks for errors to be shown, and property 501 stays current.
    EXPECT_THROW(FSystem->OpenMember(5, 10002, true), EReconnected);
    EXPECT_EQ(AktueltSystemNummer(), 501);
}

TEST_F(SystemKlasseMedlemTest, WithoutFacadesNothingOpens)
{
    FSystem->SetMedlemFacader(nullptr, nullptr);
    // The missing facades raise an exception even with errors to be shown, so the caller has to
    // handle it.
    EXPECT_THROW(FSystem->OpenMember(4, 10001, true), EKOVFrameworkError);
    EXPECT_EQ(FSystem->aktueltMedlem(), nullptr);
}

TEST_F(SystemKlasseMedlemTest, HasAccessAnswersForTheRequestedAreas)
{
    FSystem->OpenMember(4, 10001, true); // invoicing only
    // The first five fields follow the argument order of HasAccess; svar is the expected answer.
    struct Case
    {
        bool fakturering, fakturering2, bogholderi, okonomi, regnskab, svar;
    };
    // Either of the first two arguments is answered by the invoicing right. The other three are
    // refused together, and asking for no area at all gives false.
    for (const Case &c : {Case{true, false, false, false, false, true}, Case{false, true, false, false, false, true},
             Case{false, false, true, true, true, false}, Case{false, false, false, false, false, false}}) {
        EXPECT_EQ(FSystem->HasAccess(c.fakturering, c.fakturering2, c.bogholderi, c.okonomi, c.regnskab), c.svar)
            << c.fakturering << c.fakturering2 << c.bogholderi << c.okonomi << c.regnskab;
    }
    FSystem->OpenMember(5, 10002, true); // statement only
    EXPECT_TRUE(FSystem->HasAccess(false, false, false, false, true));
    // Four areas are requested and none of them is the statement area, the only one this member
    // has.
    EXPECT_FALSE(FSystem->HasAccess(true, true, true, true, false));
    // Full access overrides the member's own rights: bookkeeping was refused just above and is now
    // granted.
    FSystem->SetFuldAdgang(true);
    EXPECT_TRUE(FSystem->HasAccess(false, false, true, false, false));
}

} // namespace SystemKlasseMedlemTest
