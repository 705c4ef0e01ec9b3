// The statement periods through the client's generated stubs: the task choice worked out again for a
// period, the proposed period from the master data, the check against locked tasks and the farmer's own
// tasks; the statement picture of an account; the consent look-up of the data transfer; and the per-user
// whole-number settings.

#include <QDate>

#include "StandinFixture.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinOpgoerelsePeriodeTest {

// System numbers of the two demo properties. Their master data differ in ways the tests rely on:
// the start of the financial year, who keeps the VAT, and the consent.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;

// Calls the generated stubs directly, with no client objects between, so a refusal shows as the
// stub's own exception and dates are plain whole numbers.
class StandinOpgoerelsePeriodeTest : public StandinDemoTest
{
protected:
    // Both ends are whole-number dates as DemoDato gives them. The order of the two is not checked
    // here.
    static generel::PeriodeState Periode(int Fra, int Til)
    {
        auto p = std::make_shared<generel::TPeriodeState>();
        p->setFraDato(Fra);
        p->setTilDato(Til);
        return p;
    }

    opgoerelse::TOpgoerelseFacadeStub FStub;
};

// The task choice keeps the caller's period, areas and id and takes the rest from the stored one.
TEST_F(StandinOpgoerelsePeriodeTest, TheTaskChoiceIsWorkedOutAgainForAPeriod)
{
    auto opgave = std::make_shared<opgoerelse::TOpgavevalgState>();
    // A temporary id and tax as the one chosen area. Both must come back unchanged, whereas the
    // settings of the areas come from the stored choice.
    opgave->setId(QStringLiteral("[NEW]1"));
    opgave->setSkatIBrug(true);
    // From 1 April this year to 31 March next year: a negative first argument of DemoDato counts
    // forward.
    const opgoerelse::OpgavevalgState svar
        = FStub.hentStamopl(kOestergaard, DemoDato(0, 401), DemoDato(-1, 331), opgave, false);
    ASSERT_TRUE(svar);
    EXPECT_EQ(svar->id(), QStringLiteral("[NEW]1"));
    EXPECT_EQ(svar->opgoerelseFradato(), DemoDato(0, 401));
    EXPECT_TRUE(svar->skatIBrug());
    // The stored choice of this property has VAT in use, so false here shows that the caller's
    // areas win over the stored ones.
    EXPECT_FALSE(svar->momsIBrug());
    EXPECT_EQ(svar->skatBeskatningsform(), 1) << "the stored task choice's setting";
    EXPECT_EQ(svar->datoSidsteAfstemning(), DemoDato(1, 1231));

    // An end of 1 March before a start of 1 April is refused, and so is an unknown system number,
    // even with 0 for both dates.
    EXPECT_THROW(
        FStub.hentStamopl(kOestergaard, DemoDato(0, 401), DemoDato(0, 301), opgave, false), EInvalidStateException);
    EXPECT_THROW(FStub.hentStamopl(999999, 0, 0, opgave, false), EInvalidStateException);
}

// Østergård's financial year is the calendar year, Vestergård's starts in July.
TEST_F(StandinOpgoerelsePeriodeTest, TheProposedPeriodIsTheFinancialYearOfToday)
{
    const QDate idag = Kalender::IDag();
    // The number of years back to the latest 1 July. In March 2025 it is 1 and the year runs from
    // 20240701 to 20250630; in August 2025 it is 0 and the year runs from 20250701 to 20260630,
    // where DemoDato gets -1 for the end.
    const int vesterStart = idag.month() >= 7 ? 0 : 1;
    const struct
    {
        int SystemNummer;
        int Fra, Til, SidsteFra, SidsteTil;
    } cases[] = {
        {kOestergaard, DemoDato(0, 101), DemoDato(0, 1231), DemoDato(1, 101), DemoDato(1, 1231)},
        {kVestergaard, DemoDato(vesterStart, 701), DemoDato(vesterStart - 1, 630), DemoDato(vesterStart + 1, 701),
            DemoDato(vesterStart, 630)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.SystemNummer);
        generel::InvalidStateStates fejl;
        // The task choice passed in is empty, so the expected periods cannot have come from it.
        const opgoerelse::PeriodeforslagState forslag
            = FStub.foreslaaOpgoerelsesPeriode(c.SystemNummer, std::make_shared<opgoerelse::TOpgavevalgState>(), fejl);
        EXPECT_TRUE(fejl.isEmpty());
        // Stops before the lines below would read through a null period.
        ASSERT_TRUE(forslag && forslag->periode() && forslag->periodeSidsteAar());
        EXPECT_EQ(forslag->periode()->fraDato(), c.Fra);
        EXPECT_EQ(forslag->periode()->tilDato(), c.Til);
        EXPECT_EQ(forslag->periodeSidsteAar()->fraDato(), c.SidsteFra);
        EXPECT_EQ(forslag->periodeSidsteAar()->tilDato(), c.SidsteTil);
    }
}

// Last year's statement tasks of Østergård (VAT, tax, operating) are locked.
TEST_F(StandinOpgoerelsePeriodeTest, APeriodOverlappingALockedTaskOfAChosenAreaIsWarnedAbout)
{
    // The first period runs from July last year to June this year and so touches the locked tasks
    // of last year. The operating task is locked too but is not chosen, so it is not named. The
    // last case chooses three areas and gets no warning, because this year's tasks are not locked.
    const struct
    {
        const char *Name;
        int Fra, Til;
        bool Moms, Skat, Likv, Drift;
        QStringList Omraader;
    } cases[] = {
        {"VAT and tax over last year's end", DemoDato(1, 701), DemoDato(0, 630), true, true, false, false,
            {QStringLiteral("Moms"), QStringLiteral("Skat")}},
        {"liquidity, which has no task", DemoDato(1, 701), DemoDato(0, 630), false, false, true, false, {}},
        {"this year", DemoDato(0, 101), DemoDato(0, 1231), true, true, false, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh list for each case, so that no warning of the previous one can be counted again.
        generel::InvalidStateStates advarsler;
        FStub.checkModEksisterendeOpgaver(
            kOestergaard, c.Fra, c.Til, c.Moms, c.Skat, c.Likv, c.Drift, false, advarsler);
        QStringList omraader;
        for (const generel::InvalidStateState &a : advarsler) {
            EXPECT_EQ(a->errorCode(), 1501124);
            EXPECT_TRUE(a->errorText().startsWith(QStringLiteral("Perioden overlapper en låst opgørelsesopgave.")));
            // The first additional text names the area. QList::value gives an empty string when
            // there is none, so a missing name shows as a difference in the comparison below and
            // not as a crash.
            omraader.append(a->additionalText().value(0));
        }
        EXPECT_EQ(omraader, c.Omraader);
    }
    generel::InvalidStateStates advarsler;
    // A period that ends before it begins is thrown back as an error instead of being listed among
    // the warnings.
    EXPECT_THROW(FStub.checkModEksisterendeOpgaver(
                     kOestergaard, DemoDato(0, 101), DemoDato(1, 101), true, false, false, false, false, advarsler),
        EInvalidStateException);
}

// Østergård's farmer keeps the VAT of this year's task choice; Vestergård's tasks are the consultant's.
TEST_F(StandinOpgoerelsePeriodeTest, TheFarmersOwnTaskIsThatOfTheTaskChoice)
{
    EXPECT_TRUE(FStub.erLandmandsOpgave(kOestergaard, Periode(DemoDato(0, 101), DemoDato(0, 1231))));
    // A period within the task's own, here March alone, counts as the farmer's as well. Last
    // year's does not.
    EXPECT_TRUE(FStub.erLandmandsOpgave(kOestergaard, Periode(DemoDato(0, 301), DemoDato(0, 331))));
    EXPECT_FALSE(FStub.erLandmandsOpgave(kOestergaard, Periode(DemoDato(1, 101), DemoDato(1, 1231))));
    EXPECT_FALSE(FStub.erLandmandsOpgave(kVestergaard, Periode(DemoDato(0, 101), DemoDato(0, 1231))));
}

// The subtype of an account comes from its own intervals, both ends included, not from the pictures'.
TEST_F(StandinOpgoerelsePeriodeTest, AnAccountsSubtypeIsThatOfItsInterval)
{
    opgoerelseadmin::TOpgoerelseAdminFacadeStub stub;
    // The cases sit on the edges of the intervals: 1019.99 is just outside and 1020.00 just
    // inside, 1029.99 is still potatoes, and 3999.99 and 4000.00 fall on either side of a border.
    // An account in no interval gets an empty code and an empty name.
    const struct
    {
        int Grundkonto, Specifikation;
        const char *Kode, *Navn;
    } cases[] = {
        {1019, 99, "", ""},
        {1020, 0, "KA", "Kartofler"},
        {1029, 99, "KA", "Kartofler"},
        {2010, 5, "DO", "Driftsomkostninger"},
        {3999, 99, "DO", "Driftsomkostninger"},
        {4000, 0, "MO", "Maskiner og inventar"},
        {5500, 0, "RE", "Renter"},
        {6010, 0, "LI", "Fradrag personlig indkomst"},
        {6200, 0, "DI", "Indskudskonto ved start"},
        {7999, 65, "PR", "Privatforbrug"},
        {1010, 5, "", ""},
        {8000, 0, "", ""},
        {9999, 0, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Grundkonto);
        // Starts with a text of its own, so an empty name afterwards proves that the call cleared
        // it and did not just leave it alone.
        QString navn = QStringLiteral("gammel");
        EXPECT_EQ(stub.findUndertypeViaKonto(c.Grundkonto, c.Specifikation, navn), QString::fromUtf8(c.Kode));
        EXPECT_EQ(navn, QString::fromUtf8(c.Navn));
    }
}

// The client sends the SE number, no date, no project and the consent code.
TEST_F(StandinOpgoerelsePeriodeTest, TheConsentLookUpFindsTheSENumbersProperty)
{
    hovedmodul::TStamoplysningerFacadeStub stamdata;
    // The SE numbers are read from the master data and not written out, so the test follows the
    // demo data if they change.
    const int seOester = stamdata.hentStamdataEjendomsoplysninger(4, kOestergaard, DemoDato(0, 1231))->seNr();
    const int seVester = stamdata.hentStamdataEjendomsoplysninger(4, kVestergaard, DemoDato(0, 1231))->seNr();
    // The last look-up below shows that 0 finds nothing. A missing number has to fail here and not
    // pass as a property without consent.
    ASSERT_GT(seOester, 0);
    ASSERT_GT(seVester, 0);
    dataoverforsel::TDataoverforselFacadeStub stub;
    EXPECT_EQ(stub.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(seOester, 0, 0, 1510), kOestergaard);
    // The same code finds nothing for the other property, and another code finds nothing for the
    // first: number and consent must both fit.
    EXPECT_EQ(stub.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(seVester, 0, 0, 1510), 0);
    EXPECT_EQ(stub.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(seOester, 0, 0, 4002), 0);
    EXPECT_EQ(stub.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(0, 0, 0, 1510), 0);
}

// A user's texts are his own too; an empty one is removed.
TEST_F(StandinOpgoerelsePeriodeTest, AUsersTextSettingsAreKeptForHimAlone)
{
    hovedmodul::TStamoplysningerFacadeStub stub;
    const QString noegle = QStringLiteral("q27.dialogue.deploy.initialdir");
    EXPECT_EQ(stub.readStringLConfig(QStringLiteral("DEMO"), noegle), QString());
    // Written under the lower-case user ID and read under the upper-case one. The Danish letters
    // and the space must survive the way to the server and back.
    stub.writeStringLConfig(QStringLiteral("demo"), noegle, QStringLiteral("/home/demo/pakker æøå"));
    EXPECT_EQ(stub.readStringLConfig(QStringLiteral("DEMO"), noegle), QStringLiteral("/home/demo/pakker æøå"));
    // Another user's texts may be neither read nor written; the kind of exception is left open.
    EXPECT_ANY_THROW(stub.readStringLConfig(QStringLiteral("ADMIN"), noegle));
    EXPECT_ANY_THROW(stub.writeStringLConfig(QStringLiteral("ADMIN"), noegle, QStringLiteral("x")));
    stub.writeStringLConfig(QStringLiteral("DEMO"), noegle, QString());
    EXPECT_EQ(stub.readStringLConfig(QStringLiteral("DEMO"), noegle), QString());
    // A removed text and a stored empty one read the same, since QString() equals an empty string.
    // Only the row count tells them apart.
    EXPECT_EQ(
        Count("SELECT count(*) FROM bruger_tekst_konfiguration WHERE noegle = 'q27.dialogue.deploy.initialdir'"), 0);
}

// A user's whole-number settings are his own, whatever the case of his user ID.
TEST_F(StandinOpgoerelsePeriodeTest, AUsersWholeNumberSettingsAreKeptForHimAlone)
{
    hovedmodul::TStamoplysningerFacadeStub stub;
    const QString noegle = QStringLiteral("HENT_KONTOTEKST");
    // A setting that was never written reads as 0, so the caller cannot tell it from a stored 0.
    EXPECT_EQ(stub.readIntegerLConfig(QStringLiteral("DEMO"), noegle), 0);
    stub.writeIntegerLConfig(QStringLiteral("demo"), noegle, 1);
    EXPECT_EQ(stub.readIntegerLConfig(QStringLiteral("DEMO"), noegle), 1);
    stub.writeIntegerLConfig(QStringLiteral("DEMO"), noegle, 0);
    EXPECT_EQ(stub.readIntegerLConfig(QStringLiteral("Demo"), noegle), 0);
    EXPECT_EQ(stub.readIntegerLConfig(QStringLiteral("DEMO"), QStringLiteral("BUDGET_BRUGER_VISKONTI")), 0);

    EXPECT_ANY_THROW(stub.readIntegerLConfig(QStringLiteral("ADMIN"), noegle));
    EXPECT_ANY_THROW(stub.writeIntegerLConfig(QStringLiteral("ADMIN"), noegle, 1));
    // An empty key is refused even for the user's own settings.
    EXPECT_ANY_THROW(stub.writeIntegerLConfig(QStringLiteral("DEMO"), QString(), 1));
    // The refused write for ADMIN must not have left a row behind.
    EXPECT_EQ(Count("SELECT count(*) FROM bruger_konfiguration WHERE bruger_id <> 'DEMO'"), 0);
}

} // namespace StandinOpgoerelsePeriodeTest
} // namespace StandinTest
