// The cash-book stub against the stand-in: pages of Østergård's (system number 5001) demo postings from
// the beginning, from a date and next to a cursor posting, forward and back, and a posting read again.

#include <memory>

#include "StandinFixture.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace {

using namespace kasseregistrering;

constexpr int kOestergaard = 5001;

// A page request; the cursor is a demo posting of type 'E' without reporter code and subtype.
struct TSide
{
    const char *Name;
    bool SidenSidsteAfstemning;
    int FraGivenDato;
    int MarkoerDato;
    int MarkoerLoebenummer;
    int Antal;
    bool Fremad;
    bool Inkluder;
    QList<int> Loebenumre;
};

ListEksternposteringSoegeParamState Param(const TSide &S)
{
    auto p = std::make_shared<TListEksternposteringSoegeParamState>();
    p->setSystemNummer(kOestergaard);
    p->setSidenSidsteAfstemning(S.SidenSidsteAfstemning);
    p->setFraGivenDato(S.FraGivenDato);
    p->setSidstePosteringsDato(S.MarkoerDato);
    p->setSidstePosteringsType(S.MarkoerLoebenummer == 5 ? QChar(u'K') : QChar(u'E'));
    p->setSidsteIndberetterKode(QChar(u' '));
    p->setSidsteLoebenummer(S.MarkoerLoebenummer);
    p->setAntalPosteringer(S.Antal);
    p->setFremad(S.Fremad);
    p->setInkluderAngivnePostering(S.Inkluder);
    return p;
}

QList<int> Loebenumre(const EksternposteringStateArray &Side)
{
    QList<int> numre;
    for (const EksternposteringState &p : Side)
        numre.append(p->lobenummerPostering());
    return numre;
}

class StandinKasseregistreringTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    }

    TKasseregistreringFacadeStub FStub;
};

// The demo postings by sequence number: 1 on 2 January, 2 and 3 on the 3rd, 4 on the 10th, 5 (type 'K')
// on the 15th and 6 on the 31st.
TEST_F(StandinKasseregistreringTest, PagesRunAlongThePostingKey)
{
    const TSide sider[] = {
        {"from the beginning", true, 0, 0, 0, 4, false, false, {1, 2, 3, 4}},
        {"from a date", false, 20250103, 0, 0, 2, true, false, {2, 3}},
        {"back from the open end", false, -1, 0, 0, 2, false, false, {5, 6}},
        {"after the cursor", false, 0, 20250103, 2, 3, true, false, {3, 4, 5}},
        {"from the cursor on", false, 0, 20250103, 2, 3, true, true, {2, 3, 4}},
        {"before the cursor", false, 0, 20250115, 5, 3, false, false, {2, 3, 4}},
        {"past the last posting", false, 0, 20250131, 6, 10, true, false, {}},
        {"no postings asked for", true, 0, 0, 0, 0, true, false, {}},
    };
    for (const TSide &s : sider) {
        SCOPED_TRACE(s.Name);
        generel::InvalidStateStates fejl, meddelelser;
        EXPECT_EQ(Loebenumre(FStub.listPosteringerFejlOgMedd(Param(s), fejl, meddelelser)), s.Loebenumre);
        EXPECT_TRUE(fejl.isEmpty() && meddelelser.isEmpty());
        EXPECT_EQ(Loebenumre(FStub.listPosteringerPeriode(Param(s))), s.Loebenumre);
    }
}

// The page of one posting that starts at and includes it reads that posting again, with its voucher,
// account and amount.
TEST_F(StandinKasseregistreringTest, APostingIsReadAgainByItsKey)
{
    const EksternposteringStateArray side
        = FStub.listPosteringer(Param({"posting 4", false, 0, 20250110, 4, 1, true, true, {}}));
    ASSERT_EQ(side.size(), 1);
    const TEksternposteringState &p = *side[0];
    EXPECT_EQ(p.systemNummer(), kOestergaard);
    EXPECT_EQ(p.posteringsDato(), 20250110);
    EXPECT_EQ(p.gammelPosteringsDato(), 20250110);
    EXPECT_EQ(p.bilagPostering(), 4);
    EXPECT_EQ(p.kontoGrundkonto(), 2300);
    EXPECT_EQ(p.kontoSpecifikation(), 0);
    EXPECT_EQ(p.tekstPostering(), QStringLiteral("Dyrlæge"));
    EXPECT_EQ(p.belob(), -3125.0);
    EXPECT_EQ(p.belobMoms(), -625.0);
    EXPECT_EQ(p.kodeSted(), -1);
    EXPECT_FALSE(p.id().isEmpty());
}

TEST_F(StandinKasseregistreringTest, AnUnknownPropertyIsRefused)
{
    const ListEksternposteringSoegeParamState param = Param({"", true, 0, 0, 0, 5, true, false, {}});
    param->setSystemNummer(999999);
    EXPECT_THROW(FStub.listPosteringer(param), EInvalidStateException);
}

} // namespace
} // namespace StandinTest
