// The account-list loader thread against the stand-in on Østergård (10001) as DEMO: requests that
// replace each other, text rows after their account and found again, a request without handler, a
// thread destroyed during its read, a lost connection and a server that does not answer.

#include <memory>
#include <vector>

#include "kovtools/KOVList.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/forms/kontoplan/KontoListThread.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "server/kontoplan/forms/kontoplan/KontoplanFrameFixture.h"

namespace StandinTest {
namespace KontoListThreadTest {

class KontoListThreadTest : public KontoplanFrameTest
{
protected:
    void SetUp() override
    {
        KontoplanFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->kontoplanFacade();
        FTraad = std::make_unique<TKontoListThread>();
    }

    void TearDown() override
    {
        FTraad.reset();
        KontoplanFrameTest::TearDown();
    }

    // A page of the district's chart from FraKonto, Antal accounts forwards, answered to Handler.
    void Hent(int Tag, int FraKonto, int Antal, TKontoListHandler Handler)
    {
        FTraad->HentKonti(Tag, FraKonto, Antal, FSystem->aktuelKontoplan(), 4, -1, QString(), true, true, false,
            std::move(Handler), false);
    }

    // The tags of the pages handed over, with their row counts.
    TKontoListHandler Noter()
    {
        return [this](TKontoListThread *Thread) {
            FTags.push_back(Thread->Cyklus().tag);
            FAntal.push_back(Thread->Resultat()->Count());
        };
    }

    std::unique_ptr<TKontoListThread> FTraad;
    std::vector<int> FTags;
    std::vector<int> FAntal;
};

TEST_F(KontoListThreadTest, RequestsPostedDuringACycleLeadToOneMoreCycleForTheLastOfThem)
{
    Hent(1, 0, 5, [this](TKontoListThread *Thread) {
        Noter()(Thread);
        for (int tag : {2, 3, 4})
            Hent(tag, 0, 5, Noter());
    });
    ASSERT_TRUE(VentTil([this] { return FTags.size() >= 2; }));
    QThread::msleep(300);
    QCoreApplication::processEvents();
    EXPECT_EQ(FTags, (std::vector<int>{1, 4}));
    EXPECT_EQ(ListKontiKald(), 2);
}

TEST_F(KontoListThreadTest, ARequestWithoutHandlerReadsNothing)
{
    FTraad->HentKonti(1, 0, 5, FSystem->aktuelKontoplan(), 4, -1, QString(), true, true, false, {}, false);
    QThread::msleep(300);
    Hent(2, 0, 5, Noter());
    ASSERT_TRUE(VentTil([this] { return !FTags.empty(); }));
    EXPECT_EQ(FTags, (std::vector<int>{2}));
    EXPECT_EQ(ListKontiKald(), 1);
}

TEST_F(KontoListThreadTest, TextLinesFollowTheirAccountAndAreTheSameRowsWhenReadAgain)
{
    std::vector<std::vector<TObject *>> sider;
    const auto gem = [&sider](TKontoListThread *Thread) {
        std::vector<TObject *> side;
        for (TObject *o : *Thread->Resultat()) {
            static_cast<TKOVForretningsKlasse *>(o)->IncRefCount();
            side.push_back(o);
        }
        sider.push_back(side);
    };
    Hent(1, 111000, 2, gem);
    ASSERT_TRUE(VentTil([&sider] { return sider.size() == 1; }));
    Hent(2, 111000, 2, gem);
    ASSERT_TRUE(VentTil([&sider] { return sider.size() == 2; }));

    const std::vector<TObject *> &side = sider[0];
    ASSERT_EQ(side.size(), 4u);
    auto *konto = dynamic_cast<TKontoStateCO *>(side[0]);
    ASSERT_NE(konto, nullptr);
    EXPECT_EQ(konto->kontoGrundkonto() * 100 + konto->kontoSpecifikation(), 111000);
    const char *linier[] = {"Afregning fra slagteriet", "inkl. efterbetaling"};
    for (int i = 0; i < 2; ++i) {
        auto *linie = dynamic_cast<TSupplerendeTekstLinieCO *>(side[1 + i]);
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->konto(), konto);
        EXPECT_EQ(linie->linieNummer(), i + 1);
        EXPECT_EQ(linie->tekst().toStdString(), linier[i]);
    }
    EXPECT_NE(dynamic_cast<TKontoStateCO *>(side[3]), nullptr);
    EXPECT_EQ(sider[1], sider[0]) << "the same account and row objects the second time";
    for (const auto &s : sider)
        for (TObject *o : s)
            TKOVForretningsKlasse::Free(static_cast<TKOVForretningsKlasse *>(o));
}

TEST_F(KontoListThreadTest, AThreadDestroyedDuringItsReadSkipsTheHandler)
{
    Hent(1, 0, 40, Noter());
    ASSERT_TRUE(VentPaaSvar(1));
    FTraad.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(FTags.empty());
}

TEST_F(KontoListThreadTest, AConnectionLostForGoodHandsOverAnEmptyPageAndNoEarlierOne)
{
    Hent(1, 0, 10, Noter());
    ASSERT_TRUE(VentTil([this] { return FTags.size() == 1; }));
    EXPECT_GT(FAntal.at(0), 0);

    // A restarted server has forgotten the session, and no new one can be made.
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
    FSystem->SetConnectHandler([](TSystemKlasse *, bool) -> void {
        throw ENoConnection(QStringLiteral("Kunne ikke få forbindelse til serveren"));
    });
    Hent(2, 0, 10, Noter());
    ASSERT_TRUE(VentTil([this] { return FTags.size() == 2; })) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(FTags.at(1), 2);
    EXPECT_EQ(FAntal.at(1), 0);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FTraad->isRunning()) << "the thread waits for the next request";
}

// A stopped server answers nothing: the thread asks the GUI thread to reconnect and reads the page again
// when that succeeds; when it fails the cycle hands over an empty page. Neither shows the error box of a
// failed thread, and the thread waits for the next request.
TEST_F(KontoListThreadTest, AServerThatDoesNotAnswerIsReconnectedOnTheGuiThread)
{
    struct TCase
    {
        const char *Name;
        bool Genstart;
        bool Raekker;
    };
    const TCase cases[] = {{"the server comes back", true, true}, {"it stays away", false, false}};
    int tag = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FTags.clear();
        FAntal.clear();
        const int port = FServer->Port();
        ASSERT_EQ(FServer->Stop(), 0);
        int genforbindelser = 0;
        FSystem->SetReconnectHandler([&](TSystemKlasse *) {
            ++genforbindelser;
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            return c.Genstart && FServer->Start(ServerArgs(), port);
        });
        Hent(++tag, 0, 10, Noter());
        ASSERT_TRUE(VentTil([this] { return FTags.size() == 1; })) << FBeskeder.join(QLatin1Char('\n')).toStdString();
        FSystem->SetReconnectHandler({});
        EXPECT_EQ(genforbindelser, 1);
        EXPECT_EQ(FTags.at(0), tag);
        EXPECT_EQ(FAntal.at(0) > 0, c.Raekker) << FAntal.at(0);
        EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(FTraad->isRunning()) << "the thread waits for the next request";
        if (!c.Genstart) {
            ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
        }
    }
}

TEST_F(KontoListThreadTest, EachThreadHasAnEventOfItsOwnNumberedInOrder)
{
    const TKontoListThread anden;
    const QString foerste = FTraad->EventNavn();
    ASSERT_TRUE(foerste.startsWith(QStringLiteral("KontoListThreadEvent")));
    const int nummer = foerste.mid(int(qstrlen("KontoListThreadEvent"))).toInt();
    EXPECT_EQ(anden.EventNavn(), QStringLiteral("KontoListThreadEvent%1").arg(nummer + 1));
}

} // namespace KontoListThreadTest
} // namespace StandinTest
