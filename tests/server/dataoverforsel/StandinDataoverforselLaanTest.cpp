// The loans of mortgage banks against the stand-in, through the client's facade: Østergård's two loans with
// their ISIN codes, the code lists and rule groups, the account lines of each kind; a line without a
// counter-account saved and listed again is the empty account, in that list and every later one; a line
// saved at the property stays the property's; a new loan reads back with its id; the farmer cannot change
// the loans of the property he only reads.

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanTilKontoStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselLaanTest {

// Reads and changes a property's loans and the account lines behind them, then checks both what
// the client shows and what the database holds. Most calls go through the client facade's objects;
// the refused loan save and the whole course of the new loan go straight to the stub. The fixture
// logs on as DEMO first, and a test that needs other rights logs on again. Lookups find a loan by
// its ISIN code and a line by its number, so the tests don't depend on list order. In the facade's
// calls -1 stands for the district or property that is not given.
constexpr int kOestergaard = 5001;

// The error code of the refusal Call raises, by the stub or by the client objects; 0 when it goes through.
template<class F>
int Afvist(F &&Call)
{
    // Another kind of exception is not caught here and fails the calling test, so a lost
    // connection cannot pass for a refusal.
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    } catch (const EKOVSaveException &) {
        // The bare throw raises the exception now being handled once more, so that Fejlkode can
        // catch it and read its code. It has to run inside this handler, as there is no current
        // exception outside it.
        return Fejlkode([&] { throw; });
    }
    return 0;
}

class StandinDataoverforselLaanTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        FacadeStandinTest::SetUp();
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    }

    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    // Fetches the property's loans anew at each call and searches them by ISIN code; nullptr when
    // none has it. Two calls give two separate objects for the same loan, so a change made to one
    // is not seen in the other.
    TLaanRegelStateCO *Loan(const QString &Isin)
    {
        TKOVObjectList *laan = Held(Facade()->listLaanRegler(-1, kOestergaard));
        for (int i = 0; i < laan->Count(); ++i) {
            auto *l = static_cast<TLaanRegelStateCO *>(laan->Items(i));
            if (l->isinKode() == Isin)
                return l;
        }
        return nullptr;
    }

    struct TLinier
    {
        TKOVObjectList *Omsaetning = nullptr;
        TKOVObjectList *Status = nullptr;
        TKOVObjectList *Efterpostering = nullptr;
    };

    // The facade fills the three pointers, one list for each kind of line. A test that goes on to
    // save with the lists calls the facade itself, since the save puts other lists in their place.
    TLinier Lines(TLaanRegelStateCO *Laan)
    {
        TLinier l;
        Facade()->listLaanTilKonto(-1, kOestergaard, Laan, l.Omsaetning, l.Status, l.Efterpostering);
        Held(l.Omsaetning);
        Held(l.Status);
        Held(l.Efterpostering);
        return l;
    }

    // Gives nullptr both for a missing list and for a number not in it, so callers assert on the
    // result before they change the line.
    static TLaanTilKontoStateCO *Line(TKOVObjectList *Liste, int Nr)
    {
        for (int i = 0; Liste && i < Liste->Count(); ++i) {
            auto *l = static_cast<TLaanTilKontoStateCO *>(Liste->Items(i));
            if (l->oplysningsnr() == Nr)
                return l;
        }
        return nullptr;
    }
};

TEST_F(StandinDataoverforselLaanTest, TheLoansComeWithTheirSetUpAndLinesOfEachKind)
{
    TLaanRegelStateCO *fast = Loan(QStringLiteral("DK0009512345"));
    ASSERT_TRUE(fast);
    ASSERT_TRUE(Loan(QStringLiteral("DK0009398765")));
    // Asked by district with no property, the list holds three loans, the same number the table
    // has for property 5001 before a loan is added.
    EXPECT_EQ(Held(Facade()->listLaanRegler(4, -1))->Count(), 3) << "district 4's loans are Østergård's";
    EXPECT_TRUE(fast->erKoblet());
    EXPECT_EQ(fast->laanRegelId(), QStringLiteral("LRG-1"));
    EXPECT_DOUBLE_EQ(fast->privPct(), 20.0);

    TKOVObjectList *lister[5] = {};
    Facade()->listLaanOpsaetning(lister[0], lister[1], lister[2], lister[3], lister[4]);
    for (TKOVObjectList *liste : lister)
        EXPECT_GE(Held(liste)->Count(), 2);

    // An empty ISIN code does not narrow the groups and gives both; a known code gives its own
    // group, and an unknown one an empty list, not an error.
    EXPECT_EQ(Held(Facade()->listLaanRegelGruppe(QString()))->Count(), 2);
    TKOVObjectList *grupper = Held(Facade()->listLaanRegelGruppe(QStringLiteral("DK0009398765")));
    ASSERT_EQ(grupper->Count(), 1);
    EXPECT_EQ(static_cast<TKOVForretningsKlasse *>(grupper->Items(0))->ObjectID(), QStringLiteral("LRG-2"));
    EXPECT_EQ(Held(Facade()->listLaanRegelGruppe(QStringLiteral("DK0000000000")))->Count(), 0);

    const TLinier linier = Lines(fast);
    EXPECT_EQ(linier.Omsaetning->Count(), 2);
    ASSERT_EQ(linier.Status->Count(), 1);
    EXPECT_EQ(linier.Efterpostering->Count(), 1);
    TLaanTilKontoStateCO *rente = Line(linier.Omsaetning, 101);
    ASSERT_TRUE(rente);
    EXPECT_EQ(rente->kontonummer()->GetGrundkonto(), 5010);
    EXPECT_EQ(rente->modKontonummer()->GetGrundkonto(), 6310);
    EXPECT_EQ(rente->kontoTekst(), QStringLiteral("Renteudgifter"));
    EXPECT_EQ(rente->laanId(), fast->laanId());
    // The status line has no counter-account from the start, so the empty account is also tested
    // without a save before it.
    EXPECT_TRUE(Line(linier.Status, 201)->modKontonummer()->IsEmpty());
}

TEST_F(StandinDataoverforselLaanTest, ALineWithoutCounterAccountListsAgainAsTheEmptyAccount)
{
    TLaanRegelStateCO *fast = Loan(QStringLiteral("DK0009512345"));
    ASSERT_TRUE(fast);
    // The save replaces the lists it is given.
    TLinier linier;
    Facade()->listLaanTilKonto(-1, kOestergaard, fast, linier.Omsaetning, linier.Status, linier.Efterpostering);
    TLaanTilKontoStateCO *bidrag = Line(linier.Omsaetning, 102);
    ASSERT_TRUE(bidrag);
    // Grundkonto and spec both at -1 are the empty account. The pair is stored as it stands, which
    // the query after the save checks.
    bidrag->modKontonummer()->SetKonto(-1, -1);
    bidrag->SetoplysningsTekst(QStringLiteral("Bidrag, trukket i banken"));
    // The lists go in as the facade gave them and are passed to Held after the save, when the
    // pointers are those of the new lists.
    Facade()->gemLaanTilKonto(-1, kOestergaard, bidrag, fast, linier.Omsaetning, linier.Status, linier.Efterpostering);
    Held(linier.Omsaetning);
    Held(linier.Status);
    Held(linier.Efterpostering);
    // The change makes a row of the property's own. The row with system number and district -1 is
    // the national one and must keep 6310, or the change would reach other properties too.
    EXPECT_EQ(Count("SELECT count(*) FROM laan_til_konto WHERE systemnr = 5001 AND oplysningsnr = 102 AND "
                    "mod_konto_grund = -1 AND mod_konto_spec = -1"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM laan_til_konto WHERE systemnr = -1 AND kreds = -1 AND oplysningsnr = 102 "
                    "AND mod_konto_grund = 6310 AND laan_regel_id = 'LRG-1'"),
        1)
        << "the national line stays as it was";

    // The first round checks the lists the save handed back, the second a fresh fetch, so an empty
    // account that survives in just one of them is caught.
    for (const TLinier &l : {linier, Lines(fast)}) {
        TLaanTilKontoStateCO *igen = Line(l.Omsaetning, 102);
        ASSERT_TRUE(igen);
        EXPECT_TRUE(igen->modKontonummer()->IsEmpty());
        EXPECT_EQ(igen->kontonummer()->GetGrundkonto(), 5010);
        EXPECT_EQ(igen->oplysningsTekst(), QStringLiteral("Bidrag, trukket i banken"));
        // The level is kept for each account by itself: the changed counter-account is now the
        // property's, while account 5010 on the same line still counts as national.
        EXPECT_EQ(igen->modKontoNiveauKode(), dataoverforsel::NiveauKode::EJENDOMSNIVEAU);
        EXPECT_EQ(igen->kontoNiveauKode(), dataoverforsel::NiveauKode::LANDSNIVEAU)
            << "the account was chosen nationally and not changed";
    }
    TKOVObjectList *district = nullptr;
    TKOVObjectList *status = nullptr;
    TKOVObjectList *efter = nullptr;
    Facade()->listLaanTilKonto(4, -1, fast, district, status, efter);
    Held(district);
    Held(status);
    Held(efter);
    EXPECT_EQ(Line(district, 102)->modKontonummer()->GetGrundkonto(), 6310) << "the district sees the national line";
}

TEST_F(StandinDataoverforselLaanTest, ARefusedLineStoresNothing)
{
    TLaanRegelStateCO *fast = Loan(QStringLiteral("DK0009512345"));
    ASSERT_TRUE(fast);
    TLinier linier = Lines(fast);
    TLaanTilKontoStateCO *rente = Line(linier.Omsaetning, 101);
    ASSERT_TRUE(rente);
    // This changes the client's object alone. The refusal comes with the save, and the count after
    // it shows that no row was left behind.
    rente->kontonummer()->SetKonto(1234, 77);
    const std::string egne = "SELECT count(*) FROM laan_til_konto WHERE systemnr = 5001";
    EXPECT_EQ(Afvist([&] {
        Facade()->gemLaanTilKonto(
            -1, kOestergaard, rente, fast, linier.Omsaetning, linier.Status, linier.Efterpostering);
    }),
        1516053);
    EXPECT_EQ(Count(egne), 0);

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // The stub is called without the client's facade, so the refusal does not depend on a check in
    // the client's objects.
    dataoverforsel::TDataoverforselFacadeStub stub;
    auto regel = std::make_shared<dataoverforsel::TLaanRegelState>();
    regel->setSystemnr(5002);
    regel->setIsinKode(QStringLiteral("DK0009512345"));
    EXPECT_EQ(Afvist([&] { stub.gemLaanRegel(-1, 5002, regel); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE system_nummer = 5002"), 0);
}

TEST_F(StandinDataoverforselLaanTest, ANewLoanReadsBackWithItsIdAndIsDeletedByIt)
{
    dataoverforsel::TDataoverforselFacadeStub stub;
    auto ny = std::make_shared<dataoverforsel::TLaanRegelState>();
    // An id beginning with [NEW] marks an object not yet stored; the save answers with an id
    // beginning with LR-.
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setSystemnr(kOestergaard);
    ny->setVirksomhedsnavn(QStringLiteral("Demo Realkredit"));
    ny->setLaanenr(QStringLiteral("10001-2026-03"));
    ny->setIsinKode(QStringLiteral("DK0009512345"));
    // Fills the object it is given: the ISIN code decides the rule group and the principle, which
    // the test has not set. It must come before the save, as the stored loan is expected to carry
    // LRG-1.
    stub.vaelgLaanOpsatningUdFraIsin(ny);
    EXPECT_EQ(ny->laanRegelId(), QStringLiteral("LRG-1"));
    EXPECT_EQ(ny->laanPrincipId(), QStringLiteral("LP-1"));

    const dataoverforsel::LaanRegelState gemt = stub.gemLaanRegel(-1, kOestergaard, ny);
    ASSERT_TRUE(gemt);
    EXPECT_TRUE(gemt->id().startsWith(QLatin1String("LR-")));
    EXPECT_EQ(gemt->laanRegelNivauKode(), dataoverforsel::NiveauKode::EJENDOMSNIVEAU);
    EXPECT_EQ(gemt->laanRegelId(), QStringLiteral("LRG-1"));
    // The three seeded loans and the new one.
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE system_nummer = 5001"), 4);

    // Saving the answer, which has the stored id, must change that row: the count stays at 4 and
    // the id is the same.
    const dataoverforsel::LaanRegelState igen = stub.gemLaanRegel(-1, kOestergaard, gemt);
    EXPECT_EQ(igen->id(), gemt->id());
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE system_nummer = 5001"), 4) << "a stored loan is changed";

    stub.sletLaan(gemt->id());
    EXPECT_EQ(Count("SELECT count(*) FROM laan WHERE system_nummer = 5001"), 3);
    // The loan is already gone, so a second deletion with the same id is refused, not passed over
    // in silence.
    EXPECT_EQ(Afvist([&] { stub.sletLaan(gemt->id()); }), 1516051);
}

} // namespace StandinDataoverforselLaanTest
} // namespace StandinTest
