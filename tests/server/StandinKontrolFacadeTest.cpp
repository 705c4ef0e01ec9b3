// The controls facade object against the stand-in, as the demo consultant works on Østergård (property
// 10001, system number 5001, district 4) with the current year's task choice: the bank picture's outcomes
// against SQL over the cash book, with district 4's own limit; accepting, withdrawing with its question,
// moving and deleting an acceptance; the combined call's outcomes served without a request; a district
// limit its correction code forbids; a definition line's refusal in the server's words; definitions
// stepped through and test-run.

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StandinFacadeFixture.h"
#include "StandinKasseFixture.h"
#include "common/FejlKoder.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace StandinTest {
namespace StandinKontrolFacadeTest {

// Drives the controls facade as a client would and holds each answer against SQL on the server's
// tables, the server's log or a known refusal code. The set-up fixes the task period, and the SQL
// helpers read the same period, so facade and database are asked about the same days. Outcome
// tests run the controls first and then fetch the outcomes, because the fetch shows what the last
// run left. Lists are handed to the fixture, which frees them after the test; single objects and
// returned questions are freed by the test itself. Repeated fetches refresh objects already held,
// and several tests rely on that.
constexpr int kSystemNummer = 5001;

// Keeps the lists a test has fetched and supplies the SQL side of the comparisons. The period in
// FSystem is shared state: Kassebog and KontiMedPosteringer read it at each call, so a test that
// changes it also changes what they count.
class StandinKontrolFacadeTest : public StandinKasseTest
{
protected:
    // Ends with the period of the property's task stored in FSystem. The checks are ASSERTs
    // because a test with another property or period would compare the wrong postings.
    void SetUp() override
    {
        RegisterPosteringerClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterKontrolClasses();
        StandinKasseTest::SetUp();
        // A failed ASSERT in the base set-up only returns from that function, so without this
        // check the lines below would go on with a session that may not be there.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(FSystem->aktueltMedlem()->systemNummer(), kSystemNummer);
        TMultiError *fejl = nullptr;
        TOpgavevalgStateCO *opgave = FSystem->opgoerelseFacade()->hentOpgave(fejl, kSystemNummer);
        // Deleted ahead of the ASSERT, which leaves the function when it fails and would skip the
        // delete.
        delete fejl;
        ASSERT_NE(opgave, nullptr);
        // The dates are copied out as whole numbers, year first, such as 20260101, before the task
        // object is given back.
        FSystem->SetopgaveValgFradato(opgave->opgoerelseFradato()->AsInteger());
        FSystem->SetopgaveValgTildato(opgave->opgoerelseTildato()->AsInteger());
        TKOVForretningsKlasse::Free(opgave);
        ASSERT_EQ(FSystem->opgaveValgFradato(), DemoDato(0, 101));
    }

    // The lists go before the base class takes down what it set up. FreeAndNilObjectList clears
    // the pointer it is given, so it gets a local copy and not the constant element of the loop.
    void TearDown() override
    {
        for (TKOVObjectList *liste : std::as_const(FLister)) {
            TKOVObjectList *owned = liste;
            FreeAndNilObjectList(owned);
        }
        StandinKasseTest::TearDown();
    }

    TKontrolFacadeCO &Facade() { return *FSystem->kontrolFacade(); }

    // Hands the list to TearDown and returns it, so that a fetch can be wrapped in place. A held
    // list must not be freed by the test as well, and pointers taken from it are borrowed: they
    // need no Free of their own.
    TKOVObjectList *Held(TKOVObjectList *Liste)
    {
        FLister.append(Liste);
        return Liste;
    }

    // The outcomes of a list by control and account (basic account * 100 + sub-account).
    static std::map<std::pair<int, int>, TKontrolUdfaldStateCO *> Udfald(TKOVObjectList *Liste)
    {
        std::map<std::pair<int, int>, TKontrolUdfaldStateCO *> result;
        for (int i = 0; i < Liste->Count(); ++i) {
            auto *u = static_cast<TKontrolUdfaldStateCO *>(Liste->Objects(i));
            // Basic account 1010 with sub-account 5 gives 1010 * 100 + 5 = 101005, the form the
            // SQL helpers use for konto. A second outcome with the same control and account would
            // replace the first in the map.
            result[{u->kontrolnr(), u->kontonrGrund() * 100 + u->kontonrSpec()}] = u;
        }
        return result;
    }

    TKOVObjectList *Relevante()
    {
        return Held(Facade().hentKontrolUdfaldRelevante(QStringLiteral("FI"), kSystemNummer));
    }

    // The cash book's amount in øre of an account over the task period, by SQL.
    qint64 Kassebog(int Konto) const
    {
        // COALESCE turns the NULL that SUM gives for no rows into 0. BETWEEN includes both the
        // first and the last day of the period.
        return Count("SELECT COALESCE(SUM(belob_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 AND konto = "
            + std::to_string(Konto) + " AND posterings_dato BETWEEN " + std::to_string(FSystem->opgaveValgFradato())
            + " AND " + std::to_string(FSystem->opgaveValgTildato()));
    }

    // The accounts from Fra to Til with cash-book postings in the task period, by SQL.
    std::vector<int> KontiMedPosteringer(int Fra, int Til) const
    {
        std::vector<int> konti;
        // Count yields one number per query, so the accounts are fetched one at a time by OFFSET.
        // ORDER BY keeps the offsets steady from query to query and makes the result ascending, so
        // front() is the lowest account. A negative number means there is no further row and ends
        // the loop.
        for (qint64 offset = 0;; ++offset) {
            const qint64 konto = Count(
                "SELECT DISTINCT konto FROM eksternpostering WHERE system_nummer = 5001 AND konto "
                "BETWEEN "
                + std::to_string(Fra) + " AND " + std::to_string(Til) + " AND posterings_dato BETWEEN "
                + std::to_string(FSystem->opgaveValgFradato()) + " AND " + std::to_string(FSystem->opgaveValgTildato())
                + " ORDER BY konto LIMIT 1 OFFSET " + std::to_string(offset));
            if (konto < 0)
                break;
            konti.push_back(int(konto));
        }
        return konti;
    }

    // How many requests of Operation the server answered during Call; a read of the copy orders after it
    // marks where the log has to reach.
    qsizetype Kald(const QString &Operation, const std::function<void()> &Call)
    {
        // The spaces around the name make the search match the whole operation name and not a
        // longer one that begins alike. Operation has to be passed in the same form. Call must not
        // read the copy orders itself, or the wait could end on that earlier mark.
        const QString maerke = QStringLiteral(" KontrolFacade.hentKontrolKopiList ");
        const QString foer = FServer->Log();
        Call();
        Held(Facade().hentKontrolKopiList(0));
        // The log is compared with its state before Call, so requests from the set-up or earlier
        // steps cancel out. With 2 mentions before and 3 after, the result is 1. Waiting for one
        // more mark ensures that the requests Call made are in the log before they are counted.
        const QString efter
            = FServer->WaitForLog([&](const QString &Log) { return Log.count(maerke) > foer.count(maerke); });
        return efter.count(Operation) - foer.count(Operation);
    }

    QList<TKOVObjectList *> FLister;
};

// Builds the expected outcomes from the cash book alone and then requires the facade to return
// exactly those, with amount, limit and status.
TEST_F(StandinKontrolFacadeTest, TheBankPicturesOutcomesCarryTheCashBooksSums)
{
    Facade().udforKontroller(QStringLiteral("FI"), kKreds, kSystemNummer);
    const auto udfald = Udfald(Relevante());
    // One outcome per control and account with postings: the operating accounts of 101, the cash of 102;
    // the passive 105 finds nothing.
    std::map<std::pair<int, int>, qint64> forventet;
    for (const int konto : KontiMedPosteringer(100000, 299999))
        forventet[{101, konto}] = Kassebog(konto);
    for (const int konto : KontiMedPosteringer(580000, 589999))
        forventet[{102, konto}] = Kassebog(konto);
    ASSERT_FALSE(forventet.empty());
    // Equal sizes here and each expected key found below together mean that there is no outcome
    // too many and none missing.
    ASSERT_EQ(forventet.size(), udfald.size());
    for (const auto &[noegle, oere] : forventet) {
        SCOPED_TRACE(std::to_string(noegle.first) + " " + std::to_string(noegle.second));
        ASSERT_TRUE(udfald.count(noegle));
        const TKontrolUdfaldStateCO *u = udfald.at(noegle);
        // The outcome holds kroner as a double and the cash book whole øre. Rounding after the
        // multiplication removes the binary fraction: 1234.56 * 100 becomes 123456.
        EXPECT_EQ(qRound64(u->granse3() * 100), oere);
        // District 4's own limit for 101 (15000), the national one for 102 (1000).
        const double graense = noegle.first == 101 ? 15000 : 1000;
        EXPECT_EQ(u->granse1(), graense);
        // The sign does not matter and the limit itself is still allowed. For control 101,
        // -1500001 øre is 15000.01 kroner in size and gives U, while 1500000 øre is exactly 15000
        // and gives a blank.
        EXPECT_EQ(u->kontrolstatus(), std::abs(double(oere) / 100) > graense ? QLatin1Char('U') : QLatin1Char(' '));
        EXPECT_FALSE(u->standardKontrol());
    }
    // The master data's outcome is its own, a standard control.
    TKOVObjectList *stamdata = Held(Facade().hentKontrolUdfaldStamdata(kSystemNummer));
    ASSERT_EQ(stamdata->Count(), 1);
    EXPECT_TRUE(static_cast<TKontrolUdfaldStateCO *>(stamdata->Objects(0))->standardKontrol());
}

// Follows two outcomes of control 101 through the statuses U (open) and A (accepted). The steps
// build on each other: the move needs an accepted outcome and the deletion needs the moved
// acceptance.
TEST_F(StandinKontrolFacadeTest, AcceptWithdrawMoveAndDelete)
{
    Facade().udforKontroller(QStringLiteral("FI"), kKreds, kSystemNummer);
    const auto udfald = Udfald(Relevante());
    TKontrolUdfaldStateCO *korn = udfald.at({101, 101005});
    // The control's next outcome is that of the next account with postings.
    const int naesteKonto = KontiMedPosteringer(101006, 299999).front();
    TKontrolUdfaldStateCO *foder = udfald.at({101, naesteKonto});
    // Both must start as U, or an A seen later would not prove that the acceptance or the move had
    // put it there.
    ASSERT_EQ(korn->kontrolstatus(), QLatin1Char('U'));
    ASSERT_EQ(foder->kontrolstatus(), QLatin1Char('U'));

    // Without a remark the acceptance asks one question.
    TKOVError *fejl = nullptr;
    bool accepteret = false;
    Facade().accepterKontroludfald(korn, fejl, accepteret);
    EXPECT_EQ(Koder(fejl), "1202010/1");
    // The caller owns a returned question and deletes it before the variable is used for the next
    // call.
    delete fejl;
    // The question does not hold the acceptance back: the flag is true and the status is already A
    // when the call returns, unlike the withdrawal below, which changes nothing until it is
    // answered.
    EXPECT_TRUE(accepteret);
    EXPECT_EQ(korn->kontrolstatus(), QLatin1Char('A'));

    // Withdrawing asks until the reply 64 comes.
    Facade().ophaevAcceptAfKontroludfald(korn, fejl, 0);
    EXPECT_EQ(Koder(fejl), "1202011/1");
    delete fejl;
    EXPECT_EQ(korn->kontrolstatus(), QLatin1Char('A'));
    Facade().ophaevAcceptAfKontroludfald(korn, fejl, 64);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(korn->kontrolstatus(), QLatin1Char('U'));

    // With a remark no question; the moved acceptance goes to the control's next outcome.
    korn->Setbemerkningtekst1(QStringLiteral("Stor høst"));
    Facade().accepterKontroludfald(korn, fejl, accepteret);
    EXPECT_EQ(fejl, nullptr);
    TKontrolUdfaldStateCO *flyttet = nullptr;
    Facade().flytAcceptAfKontroludfald(korn, flyttet);
    ASSERT_EQ(flyttet, foder);
    // The move returns the very object already known as foder. Free gives back only the reference
    // from this call; the held list keeps the object alive, so foder can be read on the next line.
    TKOVForretningsKlasse::Free(flyttet);
    EXPECT_EQ(foder->kontrolstatus(), QLatin1Char('A'));
    // The returned map is dropped on purpose. The fetch is made because it brings korn up to date,
    // which the next two checks read: the status is back to U while the remark stays.
    Udfald(Relevante());
    EXPECT_EQ(korn->kontrolstatus(), QLatin1Char('U'));
    EXPECT_EQ(korn->bemerkningtekst1(), QStringLiteral("Stor høst"));

    Facade().sletAccepteretKontroludfald(foder);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_udfald WHERE system_nummer = 5001 AND kontrol_nr = 101 AND konto = "
                  + std::to_string(naesteKonto)),
        0);

    // Cash withdrawals are not for the user to accept: the refusal on the outcome.
    TKontrolUdfaldStateCO *kontant = udfald.at({102, 580001});
    // The refusal is reported twice, as the error the call raises and as an Error kept on the
    // outcome, and both must carry the same code.
    EXPECT_EQ(Fejlkode([&] { Facade().accepterKontroludfald(kontant, fejl, accepteret); }), 1202009);
    ASSERT_NE(kontant->Error(), nullptr);
    EXPECT_EQ(kontant->Error()->Code(), 1202009);
}

// Uses the request count from Kald to tell an answer from the bundled result apart from one
// fetched from the server. The failing call comes last because it empties that result.
TEST_F(StandinKontrolFacadeTest, TheCombinedCallsOutcomesServeThePictureWithoutARequest)
{
    TMultiError *spoergsmaal = nullptr;
    // The status postings' OK saves nothing and runs the picture's calculation and controls.
    TBundledCallsController::ExecuteBundledCalls(TBundledCallsController::StatusEfterposteringerOK, -1, 0, 3, nullptr,
        nullptr, QStringLiteral("FI"), false, false, false, spoergsmaal);
    EXPECT_EQ(spoergsmaal, nullptr);
    ASSERT_TRUE(TBundledCallsController::IsBundledCallsUsable());

    std::map<std::pair<int, int>, TKontrolUdfaldStateCO *> cached;
    EXPECT_EQ(
        Kald(QStringLiteral(" KontrolFacade.hentKontrolUdfaldRelevante "), [&] { cached = Udfald(Relevante()); }), 0);
    EXPECT_EQ(cached.size(), KontiMedPosteringer(100000, 299999).size() + KontiMedPosteringer(580000, 589999).size());
    // Running the controls for the same picture is also answered from the bundled result, so no
    // request is sent for it either.
    EXPECT_EQ(Kald(QStringLiteral(" KontrolFacade.udforKontroller "),
                  [&] { Facade().udforKontroller(QStringLiteral("FI"), kKreds, kSystemNummer); }),
        0);
    // Another picture asks the server.
    EXPECT_EQ(Kald(QStringLiteral(" KontrolFacade.hentKontrolUdfaldRelevante "),
                  [&] { Held(Facade().hentKontrolUdfaldRelevante(QStringLiteral("EJ"), kSystemNummer)); }),
        1);
    // After a failure the cache is empty.
    EXPECT_NE(Fejlkode([&] { Facade().udforKontroller(QStringLiteral("EJ"), kKreds, 999999); }), 0);
    EXPECT_FALSE(TBundledCallsController::IsBundledCallsUsable());
}

TEST_F(StandinKontrolFacadeTest, ADistrictLimitItsCorrectionCodeLocksIsRefusedAndNotStored)
{
    TKOVObjectList *oplysninger = Held(Facade().listKontrolOplysninger(kKreds));
    std::map<int, TKontrolOplysningStateCO *> efterNr;
    for (int i = 0; i < oplysninger->Count(); ++i) {
        auto *o = static_cast<TKontrolOplysningStateCO *>(oplysninger->Objects(i));
        efterNr[o->kontrolNr()] = o;
    }
    // This has to hold before the lookups below, since operator[] on a missing control number
    // would insert a null pointer and the next call would go through it.
    ASSERT_EQ(efterNr.size(), 5u);
    EXPECT_EQ(efterNr[101]->granse1(), 15000);
    EXPECT_EQ(efterNr[101]->granse1Niv(), kontrol::NiveauKode::KREDSNIVEAU);
    EXPECT_EQ(efterNr[102]->granse1Niv(), kontrol::NiveauKode::LANDSNIVEAU);

    // Control 103 allows no district limit. Besides the code on the raised error and on the
    // object, the empty table shows that nothing was written before the refusal.
    TKontrolOplysningStateCO *laast = efterNr[103];
    laast->Setgranse1(800);
    EXPECT_EQ(Fejlkode([&] { Facade().gemKontrolOplysning(laast, kKreds); }), 1202003);
    ASSERT_NE(laast->Error(), nullptr);
    EXPECT_EQ(laast->Error()->Code(), 1202003);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_kreds WHERE kontrol_nr = 103"), 0);

    // Only upwards: raising passes and is kept as the district's own.
    TKontrolOplysningStateCO *kunOp = efterNr[102];
    // The national limit of 102 is 1000. Raising it to 1500 is accepted and moves the level from
    // LANDSNIVEAU to KREDSNIVEAU; 500 lies below the national limit and is refused with another
    // code than the locked control gets.
    kunOp->Setgranse1(1500);
    Facade().gemKontrolOplysning(kunOp, kKreds);
    EXPECT_EQ(kunOp->granse1Niv(), kontrol::NiveauKode::KREDSNIVEAU);
    kunOp->Setgranse1(500);
    EXPECT_EQ(Fejlkode([&] { Facade().gemKontrolOplysning(kunOp, kKreds); }), 1202022);
}

TEST_F(StandinKontrolFacadeTest, ASaveForAPeriodThatEndsBeforeItStartsIsRefusedAndNotStored)
{
    TKOVObjectList *oplysninger = Held(Facade().listKontrolOplysninger(kKreds));
    ASSERT_GT(oplysninger->Count(), 0);
    auto *o = static_cast<TKontrolOplysningStateCO *>(oplysninger->Objects(0));
    const double foer = o->granse1();
    // Integer division leaves the year: 20260101 / 10000 = 2026. The two lines after it make the
    // period run from 20261231 to 20260101, so it ends before it starts.
    const int aar = FSystem->opgaveValgFradato() / 10000;
    FSystem->SetopgaveValgFradato(aar * 10000 + 1231);
    FSystem->SetopgaveValgTildato(aar * 10000 + 101);
    o->Setgranse1(foer + 100);
    EXPECT_EQ(Fejlkode([&] { Facade().gemKontrolOplysning(o, kKreds); }), 1100045);
    ASSERT_NE(o->Error(), nullptr);
    // The error on the object is looked up by its code here, before its text is compared.
    FSystem->GetErrorText(o->Error());
    EXPECT_EQ(o->Error()->Text(), QStringLiteral("Til-datoen ligger før fra-datoen."));
    // Listed again, the object shows what the server keeps.
    FSystem->SetopgaveValgFradato(aar * 10000 + 101);
    FSystem->SetopgaveValgTildato(aar * 10000 + 1231);
    // The period is valid again before this fetch. The list itself is not used: fetching it puts
    // the stored limit back into o, in place of the foer + 100 that was refused.
    Held(Facade().listKontrolOplysninger(kKreds));
    EXPECT_EQ(o->granse1(), foer);
}

// Checks one line object by itself, without a definition around it: from 5000 to 4000 runs
// backwards, so Validate returns false and leaves the reason in Error.
TEST_F(StandinKontrolFacadeTest, ALineBackwardsIsRefusedInTheServersWords)
{
    TKontrolDefinitionLinieStateCO *linie = CreateNew<TKontrolDefinitionLinieStateCO>();
    linie->SetformelLed(QLatin1Char('a'));
    linie->Setlbnr(1);
    linie->Setfra(5000);
    linie->Settil(4000);
    EXPECT_FALSE(linie->Validate());
    ASSERT_NE(linie->Error(), nullptr);
    EXPECT_EQ(linie->Error()->Code(), 1203008);
    FSystem->GetErrorText(linie->Error());
    EXPECT_EQ(linie->Error()->Text(), QStringLiteral("Til-konto må ikke være mindre end fra-konto."));
    TKOVForretningsKlasse::Free(linie);
}

TEST_F(StandinKontrolFacadeTest, DefinitionsWrapByDirectionAndATestRunSumsEachElement)
{
    TKOVObjectList *linier = nullptr;
    TKontrolDefinitionStateCO *definition = nullptr;
    // Direction -1 wants exactly the given number: 103 is found, 106 is not. Direction 1 goes
    // upwards and includes the number itself, so 104 gives 104, and 106, past the last, wraps to
    // 101. Direction 0 goes downwards, so 100, before the first, wraps to 105.
    const struct
    {
        int Nummer;
        int Retning;
        int Fundet; // 0: none
    } cases[] = {{103, -1, 103}, {106, 1, 101}, {100, 0, 105}, {104, 1, 104}, {106, -1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.Nummer) + " " + std::to_string(c.Retning));
        Facade().hentKontrolDefinition(
            TKontrolFacadeCO::TabelKontrolDefinitioner, c.Retning, linier, definition, c.Nummer);
        // Each call hands out a new list through the same variable, so it is held before the next
        // round overwrites the pointer.
        Held(linier);
        EXPECT_EQ(definition ? definition->kontrolNr() : 0, c.Fundet);
    }
    Facade().hentKontrolDefinition(TKontrolFacadeCO::TabelKontoopsamlinger, -1, linier, definition, 2);
    Held(linier);
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(linier->Count(), 2);
    TPeriodeStateCO *periode = CreateNew<TPeriodeStateCO>();
    periode->fraDato()->SetAsInteger(FSystem->opgaveValgFradato());
    periode->tilDato()->SetAsInteger(FSystem->opgaveValgTildato());
    QString resultat;
    Facade().testUdforKontrolDefinition(
        TKontrolFacadeCO::TabelKontoopsamlinger, linier, definition, periode, kKreds, kSystemNummer, resultat);
    // The expected sum follows the collection's two lines: accounts 500000 to 509999 are added and
    // 510000 to 519999 subtracted.
    qint64 renter = 0;
    for (const int konto : KontiMedPosteringer(500000, 509999))
        renter += Kassebog(konto);
    for (const int konto : KontiMedPosteringer(510000, 519999))
        renter -= Kassebog(konto);
    // The amount is written with two decimals, a decimal comma and no thousands separator: 123456
    // øre gives "Hvis a: 1234,56".
    EXPECT_EQ(resultat,
        QStringLiteral("Hvis a: ")
            + QString::number(double(renter) / 100, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    TKOVForretningsKlasse::Free(periode);
    TKOVForretningsKlasse::Free(definition);
}

// Goes through the facade's smaller services in turn. The user changes to LANDSADM on the way and
// stays so for the rest of the test.
TEST_F(StandinKontrolFacadeTest, CopyOrdersTextsOverviewAndPrintout)
{
    TKOVObjectList *kopier = Held(Facade().hentKontrolKopiList(TKontrolFacadeCO::TabelKontrolDefinitioner));
    ASSERT_EQ(kopier->Count(), 1);
    EXPECT_EQ(static_cast<TKontrolKopiStateCO *>(kopier->Objects(0))->kontrolKopiTil(), 105);

    // Copy orders are kept by the national administrator.
    TKontrolKopiStateCO *kopi = CreateNew<TKontrolKopiStateCO>();
    kopi->SetkontrolKopiFra(200);
    kopi->SetkontrolKopiTil(300);
    EXPECT_EQ(Fejlkode([&] { Facade().gemKontrolKopi(TKontrolFacadeCO::TabelKontoopsamlinger, kopi); }), 1005001);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // With the right user the order itself is judged: copying from 200 to 100 is refused with its
    // own code, while 200 to 300, refused above only because of the user, is now stored.
    kopi->SetkontrolKopiTil(100);
    EXPECT_EQ(Fejlkode([&] { Facade().gemKontrolKopi(TKontrolFacadeCO::TabelKontoopsamlinger, kopi); }), 1202016);
    kopi->SetkontrolKopiTil(300);
    Facade().gemKontrolKopi(TKontrolFacadeCO::TabelKontoopsamlinger, kopi);
    // Saving gives the object its ID, and the deletion below works on this same object.
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(kopi));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_kopi WHERE tabel_type = 1"), 1);
    Facade().sletKontrolKopi(kopi);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_kopi WHERE tabel_type = 1"), 0);
    TKOVForretningsKlasse::Free(kopi);

    // A formula-element copy to a definition that does not exist is refused.
    TKontrolKopierFormelledStateCO *maal = CreateNew<TKontrolKopierFormelledStateCO>();
    maal->SettabelType(0);
    maal->Setnummer(999);
    maal->SetformelLed(QLatin1Char('b'));
    EXPECT_EQ(Fejlkode([&] { Facade().validerKontrolKopierFormelled(maal); }), 1202015);
    // Only the number differs from the refused attempt, so the refusal was about the missing
    // definition. Fejlkode gives 0 when the call raises nothing.
    maal->Setnummer(101);
    EXPECT_EQ(Fejlkode([&] { Facade().validerKontrolKopierFormelled(maal); }), 0);
    TKOVForretningsKlasse::Free(maal);

    TPeriodeStateCO *periode = CreateNew<TPeriodeStateCO>();
    TKontrolTekstStateCO *tekst = Facade().hentKontroltekst(101, periode);
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->tekstLinie1(), QStringLiteral("Store bevægelser på driftskonti"));
    TKOVForretningsKlasse::Free(tekst);
    // An unknown control number is no error here: the answer is simply a null pointer, which
    // callers have to check for.
    EXPECT_EQ(Facade().hentKontroltekst(999, periode), nullptr);
    TKOVForretningsKlasse::Free(periode);

    TKOVObjectList *oversigt = Held(Facade().listKontrolDefinitionOversigt(
        TKontrolFacadeCO::TabelKontrolDefinitioner, FSystem->opgaveValgTildato()));
    ASSERT_EQ(oversigt->Count(), 5);
    EXPECT_EQ(static_cast<TKontrolDefinitionOversigtStateCO *>(oversigt->Objects(1))->tekst1(),
        QStringLiteral("Kontanthævninger"));

    // The first line carries the order number and the kind, the second the range as two six-digit
    // numbers. The range covers five controls but is stored as one printout order.
    Facade().startUdskriftKontrolDef(
        {QStringLiteral("BESTILLINGSNR=111,KONTROLDEFINITION     "), QStringLiteral("000101,000105")});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_udskrift"), 1);
    EXPECT_EQ(Fejlkode([&] { Facade().startUdskriftKontrolDef({QStringLiteral("101-105")}); }), 1202017);
    // The kind belongs on the order's first line, and an order without a range prints nothing.
    for (const QStringList &linier : {QStringList{QStringLiteral("BESTILLINGSNR=111,"),
                                          QStringLiteral("KONTROLDEFINITION     "), QStringLiteral("000101,000105")},
             QStringList{QStringLiteral("BESTILLINGSNR=111,GENEREL KONTOOPSAMLING")}})
        EXPECT_EQ(Fejlkode([&] { Facade().startUdskriftKontrolDef(linier); }), 1202017)
            << linier.join('|').toStdString();
}

// Changes control 101 in two ways, first by removing the district's version and then by stopping
// the control altogether, with a change of user between them.
TEST_F(StandinKontrolFacadeTest, AStoppedControlFindsNothingAndADistrictVersionGoes)
{
    TKOVObjectList *oplysninger = Held(Facade().listKontrolOplysninger(kKreds));
    TKontrolOplysningStateCO *bevaegelser = static_cast<TKontrolOplysningStateCO *>(oplysninger->Objects(0));
    // The test takes the first object of the list, so it makes sure that this is 101 before it
    // deletes and stops anything.
    ASSERT_EQ(bevaegelser->kontrolNr(), 101);
    // The district's own limit goes; the national one applies again.
    Facade().sletKontrolOplysning(bevaegelser, kKreds);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_kreds WHERE kontrol_nr = 101"), 0);
    // Stopping a control is the national administrator's.
    EXPECT_EQ(Fejlkode([&] { Facade().stopKontrolOplysning(bevaegelser); }), 1005001);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    Facade().stopKontrolOplysning(bevaegelser);
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The controls are run again after the stop, as the demo consultant, so that the outcomes read
    // below come from a run that already knows of it.
    Facade().udforKontroller(QStringLiteral("FI"), kKreds, kSystemNummer);
    for (const auto &[noegle, u] : Udfald(Relevante()))
        EXPECT_NE(noegle.first, 101);
}

} // namespace StandinKontrolFacadeTest
} // namespace StandinTest
