// The consents against the stand-in: a property's consents in both directions, the user's rights on them,
// a consent given and withdrawn, the suppliers' own view and change of them, the spouse question and the
// number a property is known by; the overviews over districts 4 and 12 and the search for properties; the
// company's password by user type, the warning before a company with consents is deleted and the property of a
// CVR number.

#include <set>

#include <sqlite3.h>

#include "interfaces/dataoverforsel/co/AktiveEjendommeFordeltPaaKredseStateCO.h"
#include "interfaces/dataoverforsel/co/AntalFuldmagterFordeltPaAlleKredseStateCO.h"
#include "interfaces/dataoverforsel/co/BrugerRettighedForSamtykkeStateCO.h"
#include "interfaces/dataoverforsel/co/EjendomFuldmagterStateCO.h"
#include "interfaces/dataoverforsel/co/FuldmagterPrKredsFordelPaVirksomhederStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "interfaces/hovedmodul/c/StamoplysningerFacadeStub.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/TilladelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinSamtykkerTest {

// Gives the error code of a refused call, or 0 when it went through. It sees only what is thrown
// as EInvalidStateException: the calls that save consents report their business errors in a list
// instead, and for those a 0 here would not mean that anything was stored.
int Afvist(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    }
    return 0;
}

// Copies the pointers of an untyped list into a typed vector, so that tests can loop over, index
// and count them. The cast is unchecked, so T must be the type the list really holds. Only
// pointers are copied: the vector owns nothing, and the objects must be kept alive elsewhere while
// it is used.
template<class T>
std::vector<T *> Elementer(TKOVObjectList *Liste)
{
    std::vector<T *> elementer;
    // A null list ends the loop before its count is read, and so gives an empty vector.
    for (int i = 0; Liste && i < Liste->Count(); ++i)
        elementer.push_back(static_cast<T *>(Liste->Items(i)));
    return elementer;
}

// The consents are reached by two routes: the business class, which answers raw pointers and
// lists, and the stub, which takes and gives shared states. Several tests write through the one
// and read back through the other, so that what they check has been through the database.
class StandinSamtykkerTest : public FacadeStandinTest
{
protected:
    // Asked of the system at each use and not kept, so a call made after a change of user does not
    // rest on a facade fetched before it.
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    // Reduces a list of consents to the ids of their companies. Being a set, it drops order and
    // repetitions, so a comparison tells which companies are there but not how many consents. It
    // passes the list to Held itself; callers hand over the facade's result as it is.
    std::set<QString> Virksomheder(TKOVObjectList *Tilladelser)
    {
        std::set<QString> virkIds;
        for (TTilladelseStateCO *t : Elementer<TTilladelseStateCO>(Held(Tilladelser)))
            virkIds.insert(t->virkid());
        return virkIds;
    }

    // Fills in only the property and the company's id. Project number, company number, dates and
    // user are left for the save to work out.
    static dataoverforsel::TilladelseState Ny(int SysNr, const char *VirkId)
    {
        auto t = std::make_shared<dataoverforsel::TTilladelseState>();
        t->setSysNr(SysNr);
        t->setVirkid(QString::fromLatin1(VirkId));
        return t;
    }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

// Østergård receives Foderstoffen's invoices, Demo Realkredit's loans and the e-invoices of the district's
// mailbox 4001 and gives its accounts to the national registration, SKAT, the VAT office and Demo
// Realkredit; Vestergård receives the machine station's invoices.
TEST_F(StandinSamtykkerTest, APropertysConsentsAreListedInTheirDirection)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Company 1550-1 is expected in this list and in the next one, since the property both
    // receives from it and gives to it; the direction belongs to the consent and not to the
    // company.
    EXPECT_EQ(Virksomheder(Facade()->listTilladelserModtager(5001)),
        (std::set<QString>{QStringLiteral("1502-1"), QStringLiteral("1550-1"), QStringLiteral("3771-4001")}));
    EXPECT_EQ(Virksomheder(Facade()->listTilladelserAfgiver(5001)),
        (std::set<QString>{
            QStringLiteral("1510-0"), QStringLiteral("1530-1"), QStringLiteral("1539-1"), QStringLiteral("1550-1")}));
    EXPECT_EQ(Virksomheder(Facade()->listTilladelserModtager(5002)), (std::set<QString>{QStringLiteral("1502-2")}));
    EXPECT_TRUE(Virksomheder(Facade()->listTilladelserAfgiver(5002)).empty());

    // Each view's consents name companies of the company list its screen chooses from.
    for (const auto &[tilladelser, virksomheder] :
        {std::pair{Facade()->listTilladelserModtager(5001), Facade()->listVirksomhederModtager()},
            std::pair{Facade()->listTilladelserAfgiver(5001), Facade()->listVirksomhederAfgiver()}}) {
        // A company's object id has the same form as the company id on a consent, such as
        // "1502-1", and that is what lets the two lists be compared.
        std::set<QString> valgbare;
        for (TVirksomhedsTilladelseStateCO *v : Elementer<TVirksomhedsTilladelseStateCO>(Held(virksomheder)))
            valgbare.insert(v->ObjectID());
        // Only the one way is required: the list to choose from may well hold companies that the
        // property has no consent with.
        for (const QString &virkId : Virksomheder(tilladelser))
            EXPECT_TRUE(valgbare.count(virkId)) << virkId.toStdString();
    }

    // Listed anew as full objects, because the helper above keeps only the ids. The checks on the
    // first element rely on this company coming first in the list.
    const auto foder = Elementer<TTilladelseStateCO>(Held(Facade()->listTilladelserModtager(5001)));
    ASSERT_FALSE(foder.empty());
    EXPECT_EQ(foder[0]->kundeLevNr(), 48213);
    EXPECT_EQ(foder[0]->projnr(), 1502);
    EXPECT_EQ(foder[0]->virknr(), 1);
}

// Logs on as each user in turn and asks for the rights on one property. Whether the user must
// confirm follows the user and not the right to edit: the farmer must confirm on both properties
// but may edit only 5001, while the consultant and the administrator need not confirm.
TEST_F(StandinSamtykkerTest, TheRightsOnAPropertysConsentsFollowTheUser)
{
    const struct
    {
        const char *Bruger;
        const char *Kode;
        int SysNr;
        // Compared with both the receiver's and the sender's right, which go together in all these
        // cases.
        bool MaaRette;
        bool SkalBekrafte;
    } tilfaelde[] = {
        {"DEMO", "demo", 5001, true, false},
        {"BONDE", "bonde", 5001, true, true},
        {"BONDE", "bonde", 5002, false, true},
        {"ADMIN", "admin", 5002, true, false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Bruger) + " " + std::to_string(t.SysNr));
        LogOn(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        TBrugerRettighedForSamtykkeStateCO *r = Held(Facade()->hentBrugersRettighedForSamtykke(t.SysNr));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->maaRetteQ27Modtager(), t.MaaRette);
        EXPECT_EQ(r->maaRetteQ27Afsender(), t.MaaRette);
        EXPECT_EQ(r->skalBekrafteSamtykke(), t.SkalBekrafte);
    }
}

// A consent that names its company by id alone is kept under the company's numbers with its terms, a
// customer number beyond 32 bits whole; withdrawn, it is gone; for an unknown company nothing is stored.
TEST_F(StandinSamtykkerTest, AConsentIsGivenAndWithdrawnUnderItsCompany)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const std::string givet = "SELECT count(*) FROM samtykke WHERE system_nummer = 5003";
    generel::InvalidStateStates fejl;
    dataoverforsel::TilladelseState t = Ny(5003, "1502-3");
    // The number is larger than 4294967295, the most that 32 unsigned bits can hold, so a narrower
    // type anywhere on the way to the database and back would change it.
    t->setKundeLevNr(9876543210LL);
    // Errors from the save are added to the list and not thrown, so the list must be looked at
    // after the call.
    FStub.gemTilladelser(t, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    const auto liste = Elementer<TTilladelseStateCO>(Held(Facade()->listTilladelserModtager(5003)));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->virkid(), QStringLiteral("1502-3"));
    // The numbers were never set on the consent; they are taken from its id, "1502-3" giving
    // project 1502 and company 3.
    EXPECT_EQ(liste[0]->projnr(), 1502);
    EXPECT_EQ(liste[0]->virknr(), 3);
    EXPECT_EQ(liste[0]->kundeLevNr(), 9876543210LL);
    // Neither the start of the period nor the initials were given. The save supplies today's date,
    // fixed at 30 December 2026 in these tests, and the user logged on.
    EXPECT_EQ(liste[0]->periodeFra()->AsInteger(), 20261230);
    EXPECT_EQ(liste[0]->ajourInit(), QStringLiteral("DEMO"));

    // There is no separate call for withdrawing: the same consent is saved once more with its
    // deletion mark set. Both the consent and its row of terms must then be gone, or the terms
    // would be left without an owner.
    t->setSletmarkering(true);
    FStub.gemTilladelser(t, fejl);
    EXPECT_EQ(Count(givet), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM samtykke_vilkaar WHERE system_nummer = 5003"), 0);

    FStub.gemTilladelser(Ny(5003, "9999-9"), fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1511005);
    EXPECT_EQ(Count(givet), 0);
}

// The answer is yes only when the property has a spouse, the company is known and the spouse lacks
// a consent with it; each of the other rows fails one of these. The question is put with a consent
// that has not been saved, as it comes before the saving.
TEST_F(StandinSamtykkerTest, TheSpouseIsAskedForWhenItLacksTheConsent)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const struct
    {
        int SysNr;
        const char *VirkId;
        bool Spoerg;
    } tilfaelde[] = {
        {5001, "1502-3", true}, // Vestergård has no consent with Demo Grovvarer
        {5002, "1502-1", false}, // Østergård has Foderstoffen's already
        {5003, "1502-1", false}, // Søndergård has no spouse
        {5001, "9999-9", false},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::to_string(t.SysNr) + " " + t.VirkId);
        EXPECT_EQ(FStub.skalDerOprettesTilladelseForAgtefalle(Ny(t.SysNr, t.VirkId)), t.Spoerg);
    }
    // The CVR number is given out only by way of a consent. Property 5001 has one with 1530-1 and
    // one with 1510-0, but none with 1502-3, and the last call therefore answers 0 and not an
    // error.
    EXPECT_EQ(FStub.hentEjendomCvrNummerViaSamtykkeForSystemProjVirk(5001, 1530, 1), 12345678);
    EXPECT_EQ(FStub.hentEjendomCvrNummerViaSamtykkeForSystemProjVirk(5001, 1510, 0), 12345678);
    EXPECT_EQ(FStub.hentEjendomCvrNummerViaSamtykkeForSystemProjVirk(5001, 1502, 3), 0);
}

// The supplier's view is the web service's: the system administrator lists Foderstoffen's consents and
// signs Østergård off; a consultant is refused both, and an unknown property changes nothing.
TEST_F(StandinSamtykkerTest, ASupplierSeesAndChangesItsConsentsThroughTheWebService)
{
    const std::string foder = "SELECT count(*) FROM samtykke WHERE proj_nr = 1502 AND virk_nr = 1";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    generel::InvalidStateStates fejl;
    // The mark for signing up is left unset, and that makes this state a sign-off.
    auto afmeld = std::make_shared<dataoverforsel::TSupplierConsentState>();
    afmeld->setSysNr(5001);
    EXPECT_EQ(Afvist([&] { FStub.listSupplierConsents(1502, 1); }), 1005001);
    EXPECT_EQ(Afvist([&] { FStub.updateSupplierConsent(1502, 1, afmeld, fejl); }), 1005001);
    EXPECT_EQ(Count(foder), 2);

    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const dataoverforsel::SupplierConsentStateArray samtykker = FStub.listSupplierConsents(1502, 1);
    // The two properties found here are the same two consents that the count above finds in the
    // table, so the supplier's list leaves none out.
    std::set<int> ejendomme;
    for (const dataoverforsel::SupplierConsentState &s : samtykker) {
        EXPECT_TRUE(s->tilmeld());
        EXPECT_EQ(s->virkId(), QStringLiteral("1502-1"));
        EXPECT_FALSE(s->samtykke().isEmpty());
        ejendomme.insert(s->sysNr());
    }
    EXPECT_EQ(ejendomme, (std::set<int>{5001, 5101}));

    // A copy, so that the sign-off prepared for property 5001 stays as it was for the last call.
    auto ukendt = std::make_shared<dataoverforsel::TSupplierConsentState>(*afmeld);
    ukendt->setSysNr(999);
    ukendt->setTilmeld(true);
    // A wrong user is refused with an exception, but an unknown property is reported in the list
    // while the call returns normally. A caller has to handle both.
    FStub.updateSupplierConsent(1502, 1, ukendt, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1511006);
    EXPECT_EQ(Count(foder), 2);

    // Cleared so that the error about the unknown property is not taken for one from the next
    // call.
    fejl.clear();
    FStub.updateSupplierConsent(1502, 1, afmeld, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Count(foder + " AND system_nummer = 5001"), 0);
}

// District 4 holds Østergård's six consents and Vestergård's one, district 12 four; the suspended
// consent and the consent with the suspended company leave their properties inactive.
TEST_F(StandinSamtykkerTest, TheDistrictOverviewCountsTheConsentsOfEachDistrict)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // Starts at a value that no count can have, so that a total the call failed to set would be
    // noticed.
    qint64 ialt = -1;
    // One entry for each company. Property 10001 has three consents as receiver and four as giver,
    // but company 1550-1 is in both groups and counts once, which gives 6; with the one of 10002
    // the total is 7.
    const auto kreds4 = Elementer<TFuldmagterPrKredsFordelPaVirksomhederStateCO>(
        Held(Facade()->listAntalFuldmagterForEnKredsFordelPaVirksomheder(4, ialt)));
    EXPECT_EQ(ialt, 7);
    EXPECT_EQ(kreds4.size(), 7u);
    const auto kreds12 = Elementer<TFuldmagterPrKredsFordelPaVirksomhederStateCO>(
        Held(Facade()->listAntalFuldmagterForEnKredsFordelPaVirksomheder(12, ialt)));
    EXPECT_EQ(ialt, 4);
    // Gathered by company name, and the size of 4 checked below shows that the four names are
    // different.
    std::map<QString, qint64> prVirksomhed;
    for (auto *f : kreds12)
        prVirksomhed[f->virksomhedsnavn()] = f->antalFuldmagter();
    EXPECT_EQ(prVirksomhed.at(QStringLiteral("Foderstoffen Øst A/S")), 1);
    EXPECT_EQ(prVirksomhed.size(), 4u);
    // Only the total matters here. It still holds 4 from the district before, so a 0 shows that
    // the call sets it even when nothing is found.
    Facade()->listAntalFuldmagterForEnKredsFordelPaVirksomheder(99, ialt);
    EXPECT_EQ(ialt, 0);

    // The next overview takes a whole company and not its id, so the company is fetched first and
    // has to stay alive during that call.
    TVirksomhedsTilladelseStateCO *foder = Held(Facade()->findVirksomhedSamtykke(1502, 1));
    ASSERT_TRUE(foder);
    std::map<int, qint64> prKreds;
    for (auto *k : Elementer<TAntalFuldmagterFordeltPaAlleKredseStateCO>(
             Held(Facade()->listAntalFuldmagterFordeltPaAlleKredse(foder))))
        prKreds[k->kredsnr()] = k->antalFuldmagter();
    EXPECT_EQ(prKreds, (std::map<int, qint64>{{4, 1}, {12, 1}}));

    // In this overview both the district and the count are texts, unlike the whole numbers of the
    // one above.
    std::map<QString, QString> aktive;
    for (auto *a :
        Elementer<TAktiveEjendommeFordeltPaaKredseStateCO>(Held(Facade()->listAktiveEjendommeFordeltPaaKredse())))
        aktive[a->kredsnr()] = a->antal();
    // District 4 has two properties with consents but one active, as the only consent of 10002 is
    // with the suspended company 1502-2. District 12 has three, of which 20003 is left out for its
    // suspended consent.
    EXPECT_EQ(aktive,
        (std::map<QString, QString>{
            {QStringLiteral("4"), QStringLiteral("1")}, {QStringLiteral("12"), QStringLiteral("2")}}));
}

// A district's own users count the consents of their district only; the farmers none, and the companies'
// overviews are the national levels' and the consultants'.
TEST_F(StandinSamtykkerTest, TheOverviewsAreRefusedOutsideTheirUsers)
{
    // Each of these three small functions tries one overview as the current user and gives its
    // error code, so a row of the table needs one log-on and four calls.
    const auto kreds = [this](int KredsNr) {
        return Afvist([&] {
            qint64 ialt = 0;
            FStub.listAntalFuldmagterForEnKredsFordelPaVirksomheder(KredsNr, ialt);
        });
    };
    const auto aktive = [this] { return Afvist([&] { FStub.listAktiveEjendommeFordeltPaaKredse(); }); };
    // The search is put to district 12, which is not the district administrator's own.
    const auto soeg = [this] { return Afvist([&] { FStub.listEjendomFuldmagter(0, 12, 0, QString(), 0, 0); }); };
    const struct
    {
        const char *Bruger;
        const char *Kode;
        int Kreds4;
        int Kreds12;
        // Used for the search as well: in these cases whoever is refused the overview of active
        // properties is also refused the search.
        int Aktive;
    } tilfaelde[] = {
        {"KREDSADMIN", "kredsadm", 0, 1005001, 1005001},
        {"DEMO", "demo", 0, 0, 0},
        {"LANDSADM", "landsadm", 0, 0, 0},
        {"BONDE", "bonde", 1005001, 1005001, 1005001},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        // The log-on belongs inside the loop, since the functions above act for whoever is logged
        // on when they are called.
        LogOn(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        EXPECT_EQ(kreds(4), t.Kreds4);
        EXPECT_EQ(kreds(12), t.Kreds12);
        EXPECT_EQ(aktive(), t.Aktive);
        EXPECT_EQ(soeg(), t.Aktive);
    }
}

// Each argument narrows the search further, and 0 leaves a number open. The result has one entry
// for each consent and not for each property, so 10001 comes three times as receiver and four
// times as giver, the same numbers as in its own two lists.
TEST_F(StandinSamtykkerTest, ThePropertySearchFiltersByEachField)
{
    const struct
    {
        const char *Hvad;
        // 0 asks for the consents to receive and 1 for those to give.
        int Retning;
        int Kreds;
        int Ejendom;
        const char *VirkId;
        // The customer number the property has with the company; 48213 belongs to the consent of
        // 10001 with 1502-1. It is 64 bits wide because customer numbers can exceed 32.
        qint64 Detail;
        // 1 adds the suspended consents to the others instead of showing them alone: the second
        // row is the first one with 20003 at the end.
        int Suspenderet;
        std::vector<int> Ejendomme;
    } tilfaelde[] = {
        {"all received", 0, 0, 0, "", 0, 0, {10001, 10001, 10001, 10002, 20001, 20002}},
        {"with the suspended", 0, 0, 0, "", 0, 1, {10001, 10001, 10001, 10002, 20001, 20002, 20003}},
        {"given in district 12", 1, 12, 0, "", 0, 0, {20001, 20002}},
        {"by company and customer number", 0, 0, 0, "1502-1", 48213, 0, {10001}},
        {"given by one property", 1, 4, 10001, "", 0, 0, {10001, 10001, 10001, 10001}},
        {"an unknown number", 0, 0, 0, "", 11111, 0, {}},
    };
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        std::vector<int> ejendomme;
        for (auto *f : Elementer<TEjendomFuldmagterStateCO>(Held(Facade()->listEjendomFuldmagter(
                 t.Retning, t.Kreds, t.Ejendom, QString::fromLatin1(t.VirkId), t.Detail, t.Suspenderet))))
            ejendomme.push_back(f->ejendomnr());
        // Compared as vectors, so both the order and the repeated numbers must be right.
        EXPECT_EQ(ejendomme, t.Ejendomme);
    }
}

} // namespace StandinSamtykkerTest
} // namespace StandinTest

namespace StandinTest {
namespace StandinSamtykkerTest {

// The company's password goes to the system and national administrators alone.
TEST_F(StandinSamtykkerTest, TheWebServicePasswordIsAnsweredToTypes1And12Only)
{
    const struct
    {
        const char *Bruger;
        const char *Kode;
        const char *Adgangskode;
    } tilfaelde[] = {
        {"ADMIN", "admin", "foder2026"},
        {"LANDSADM", "landsadm", "foder2026"},
        {"DEMO", "demo", ""},
        {"BONDE", "bonde", ""},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        LogOn(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        // Every user in the table finds the company itself; what depends on the user type is
        // whether its password is filled in.
        TVirksomhedsTilladelseStateCO *foder = Held(Facade()->findVirksomhedSamtykke(1502, 1));
        ASSERT_TRUE(foder);
        EXPECT_EQ(foder->password(), QString::fromLatin1(t.Adgangskode));
        // Where no password is expected, the list of all companies is checked too, since it could
        // otherwise give out what the single lookup holds back.
        if (*t.Adgangskode != 0)
            continue;
        for (TVirksomhedsTilladelseStateCO *v :
            Elementer<TVirksomhedsTilladelseStateCO>(Held(Facade()->listVirksomheder())))
            EXPECT_TRUE(v->password().isEmpty()) << v->ObjectID().toStdString();
    }
}

// Deleting a company that properties have consents with takes the caller's confirmation; until then nothing
// changes. A company without consents is marked at once.
TEST_F(StandinSamtykkerTest, ACompanyWithConsentsIsMarkedDeletedOnlyOnceConfirmed)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // The id is bound as a parameter, so the same query serves each of the companies below.
    const std::string slettet = "SELECT count(*) FROM dataoverforsel_virksomhed WHERE sletmarkering = 1 AND id = ?1";
    // Fetches the company as stored and sets the mark on that state only; the database is
    // untouched until the state is saved.
    auto virksomhed = [this](int ProjNr, int VirkNr) {
        dataoverforsel::VirksomhedstilladelseState v = FStub.findVirksomhedSamtykke(ProjNr, VirkNr);
        v->setSletmarkering(true);
        return v;
    };
    dataoverforsel::VirksomhedstilladelseState foder = virksomhed(1502, 1);
    // A second change beside the mark, to show that the unconfirmed call stores nothing of the
    // state and does not merely skip the mark.
    foder->setPersonBNavn(QStringLiteral("Ole Bak"));
    EXPECT_EQ(Afvist([&] { FStub.gemVirksomhedstilladelse(foder, false); }), 1511583);
    EXPECT_EQ(Count(slettet, QStringLiteral("1502-1")), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM dataoverforsel_virksomhed WHERE person_b_navn = 'Ole Bak'"), 0);
    // The same state again, now with the confirmation, so the flag is the only difference from the
    // refused call.
    FStub.gemVirksomhedstilladelse(foder, true);
    EXPECT_EQ(Count(slettet, QStringLiteral("1502-1")), 1);

    // The national registration's company is known by its project alone.
    EXPECT_EQ(Afvist([&] { FStub.gemVirksomhedstilladelse(virksomhed(1510, 0), false); }), 1511583);
    // The company's consents are removed straight in the table, which leaves it with none, and the
    // unconfirmed save then goes through. The 5003 here is a project number and has nothing to do
    // with the property of that system number.
    Execute("DELETE FROM samtykke WHERE proj_nr = 5003");
    FStub.gemVirksomhedstilladelse(virksomhed(5003, 1), false);
    EXPECT_EQ(Count(slettet, QStringLiteral("5003-1")), 1);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The confirmation does not stand in for the right: the consultant is refused even with it,
    // and the company stays unmarked.
    EXPECT_EQ(Afvist([&] { FStub.gemVirksomhedstilladelse(virksomhed(1502, 3), true); }), 1005001);
    EXPECT_EQ(Count(slettet, QStringLiteral("1502-3")), 0);
}

// Finds the system number of the property behind a CVR number. When several properties carry the
// number, in either of the two columns searched, the one with the lowest system number is the
// answer.
TEST_F(StandinSamtykkerTest, ACvrNumberNamesItsProperty)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    hovedmodul::TStamoplysningerFacadeStub stamdata;
    // Read from the test data and not written here, so the check follows the data if the number
    // changes.
    const qint64 cvr = Count("SELECT se_nr FROM ejendom_stamdata WHERE system_nummer = 5001");
    // Without a real number the next comparison would only repeat the case of 0 at the end.
    ASSERT_GT(cvr, 0);
    // The conversion to int loses nothing for an eight-digit number: the largest, 99999999, is far
    // below the 2147483647 that 32 bits can hold.
    EXPECT_EQ(stamdata.hentSysnrFromCvrNr(int(cvr)),
        Count("SELECT min(system_nummer) FROM ejendom_stamdata WHERE se_nr = ?1 OR se_nr_sted0 = ?1",
            QString::number(cvr)));
    // An unknown number and a missing one both answer 0 and not an error, so a caller must test
    // for 0 before using the result as a property.
    EXPECT_EQ(stamdata.hentSysnrFromCvrNr(99999999), 0);
    EXPECT_EQ(stamdata.hentSysnrFromCvrNr(0), 0);
}

} // namespace StandinSamtykkerTest
} // namespace StandinTest
