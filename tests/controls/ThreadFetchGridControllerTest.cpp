// The paging grid controllers: pages read on the fetch thread and handed to the grid on the GUI
// thread, the window re-read around a key, newer re-reads voiding older answers, lost connections,
// failing reads, closing the screen during a read, the cursor stack, and the one-call variant.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "common/VentPaa.h"
#include "controls/ListThread.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"

namespace ThreadFetchGridControllerTest {

// A posting keyed by its number.
class TTFPost : public TKOVForretningsKlasse
{
    KOV_CLASS(TTFPost, TKOVForretningsKlasse)

public:
    int Nr() const { return FNr; }
    void SetNr(int V) { SetField(QStringLiteral("Nr"), FNr, V); }

protected:
    // The destructor is protected, so outside code can neither put a posting on the stack nor
    // delete one as a TTFPost; the tests make them with CreateNew and hand them on in lists.
    ~TTFPost() override = default;

private:
    int FNr = 0;
};

// The published name "Nr" is the one the test grids give as PropertyName, so the two must be
// changed together.
KOV_BEGIN_CLASS(TTFPost, TKOVForretningsKlasse).Property("Nr", &TTFPost::Nr, &TTFPost::SetNr);
KOV_END_CLASS

using namespace std::chrono_literals;

// What the session's facade raises; the fetch thread knows them by class name.
class EWrongReconnectThread : public Exception
{
    Q27_EXCEPTION_CLASS(EWrongReconnectThread)
public:
    using Exception::Exception;
};

class ENoConnection : public Exception
{
    Q27_EXCEPTION_CLASS(ENoConnection)
public:
    using Exception::Exception;
};

// One logged read. The defaulted comparison lets a test check a whole log, order included, against
// a braced list.
struct TLaesning
{
    int Noegle;
    bool Frem;
    // A negative number means no limit, as in the simple controller's read {10, true, -1}.
    int Antal;
    bool operator==(const TLaesning &) const = default;
};

// The server's postings 0..Antal-1, read slowly; a closed gate holds the next read until opened.
class TPostFag : public TFagImplGridController
{
public:
    // Forwards to the overload below, so that a call with a plain number is logged once and meets
    // the same gate, delay and failure.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override
    {
        return laesFraServer(TIntegerGKItem(Noegle), Frem, Antal);
    }
    // Logs the read, waits at the gate, sleeps, runs a planned failure and then builds the page.
    // Under the threaded controller this runs on the fetch thread, so what the GUI thread looks at
    // meanwhile is kept under FLock.
    TKOVObjectList *laesFraServer(const TGridKeyItem &Noegle, bool Frem, int Antal) override
    {
        // The cast is unchecked: a key handed to this class must be a TIntegerGKItem.
        const int noegle = static_cast<const TIntegerGKItem &>(Noegle).Value();
        {
            std::unique_lock<std::mutex> lock(FLock);
            // Logged before the gate, so a read that is being held already counts in LaesteNu and
            // VentPaaStart.
            Laesninger.push_back({noegle, Frem, Antal});
            ++FStartet;
            FSkift.notify_all();
            // Waiting releases FLock, which lets the GUI thread call Aabn or read the log in the
            // meantime. With the gate open the predicate holds at once and nothing waits.
            FSkift.wait(lock, [this] { return FAaben; });
            if (IQ27System *system = Q27System())
                TilladelseUnderLaesning.push_back(system->opdaterVedKonflikt());
        }
        // The sleep lies outside the locked block, so a slow read does not block LaesteNu or
        // VentPaaStart on the GUI thread.
        std::this_thread::sleep_for(Forsinkelse);
        // The action is cleared before it is called, so it strikes one read and a retry succeeds.
        // An action that returns without throwing lets the read go on to build its page.
        if (Fejl) {
            auto fejl = Fejl;
            Fejl = {};
            fejl();
        }
        auto *liste = new TKOVObjectList();
        std::vector<int> numre;
        // With 30 postings, key 10 and no limit, hoejst is 30 and the loop below stops at the last
        // posting, giving the 20 rows 10 to 29.
        const int hoejst = Antal < 0 ? Antal_ : Antal;
        if (Frem) {
            // The key itself is included: key 85 with a limit of 40 gives 85 to 124. A key at or
            // past Antal_ gives an empty list, not null.
            for (int nr = std::max(noegle, 0); nr < Antal_ && int(numre.size()) < hoejst; ++nr)
                numre.push_back(nr);
        } else {
            // Counts down from the key but inserts at the front, so the page comes out ascending.
            // A key past the end is clamped: with 50 postings, key 69 and a limit of 40 start at
            // 49 and give 10 to 49.
            for (int nr = std::min(noegle, Antal_ - 1); nr >= 0 && int(numre.size()) < hoejst; --nr)
                numre.insert(numre.begin(), nr);
        }
        for (int nr : numre) {
            auto *post = CreateNew<TTFPost>();
            post->SetNr(nr);
            liste->Add(post);
        }
        // No pointer to the list or its postings is kept here; a new list is made for each read
        // that gets this far.
        return liste;
    }
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    void sletPaaServer(TKOVForretningsKlasse *) override { }
    TKOVForretningsKlasse *nytObjekt() override { return CreateNew<TTFPost>(); }
    bool maaSlette(TKOVObjectList *) override { return false; }
    // The number doubles as the key, so rows and keys ascend together.
    int KeyValue(TKOVForretningsKlasse *Obj) override { return static_cast<TTFPost *>(Obj)->Nr(); }

    // Holds reads that have not yet passed the gate; one already past it runs on to its end.
    void Luk()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FAaben = false;
    }
    void Aabn()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FAaben = true;
        FSkift.notify_all();
    }
    // Waits, processing events, until the thread has begun the given number of reads.
    bool VentPaaStart(int Antal)
    {
        // The condition is polled under the lock while events are processed, and false comes back
        // after five seconds. The count runs from construction, so waiting for a second read means
        // asking for 2.
        return QTest::qWaitFor(
            [&] {
                const std::lock_guard<std::mutex> lock(FLock);
                return FStartet >= Antal;
            },
            5000);
    }
    // Returns a copy taken under the lock, so a test can compare it while the thread goes on
    // logging.
    std::vector<TLaesning> LaesteNu()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return Laesninger;
    }

    // The number of postings on the server, not to be confused with the parameter Antal, which
    // limits one page.
    int Antal_ = 200;
    std::chrono::milliseconds Forsinkelse{0};
    // Raised by the next read, on the fetch thread.
    std::function<void()> Fejl;
    // Guarded by FLock; while a fetch may be running, read it through LaesteNu.
    std::vector<TLaesning> Laesninger;
    std::vector<bool> TilladelseUnderLaesning;

private:
    std::mutex FLock;
    std::condition_variable FSkift;
    // Open from the start, so tests that never call Luk are not held up.
    bool FAaben = true;
    int FStartet = 0;
};

// A list screen: the grid and its paging controller, which goes with the window.
class TListeVindue : public QWidget
{
public:
    // The window borrows Fag and never deletes it, so Fag has to outlive the window and its
    // controller.
    TListeVindue(TFagImplGridController *Fag, bool KanHenteFoer)
    {
        // Closing deletes the window, which suits one made with new. A window on the stack must
        // turn this off again.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(300, 200);
        auto *layout = new QVBoxLayout(this);
        Grid = new TQ27Grid(this);
        layout->addWidget(Grid);
        TObjectColumn *column = Grid->KOVColumns()->Add();
        column->ColName = QStringLiteral("Nr");
        column->PropertyName = QStringLiteral("Nr");
        Grid->Loaded();
        // The name must match the class that SetUpTestSuite registers.
        Lookup.SetKOVClassType(QStringLiteral("TTFPost"));
        Grid->SetKOVLookupObjectController(&Lookup);
        Controller
            = std::make_unique<TThreadFetchGridController>(QStringLiteral("Kundeliste"), Grid, Fag, true, KanHenteFoer);
        // Records the kind of each delivery: 0 for a re-read window, 1 for a page after it and 2
        // for a page before it. The cursor is noted at the same moment, with the arrow standing
        // for no override cursor.
        Controller->SetOnLeveret([this](int Kind) {
            Leveringer.push_back(Kind);
            const QCursor *cursor = QGuiApplication::overrideCursor();
            CursorVedLevering.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
        });
    }
    ~TListeVindue() override
    {
        // The order matters. The controller goes while the grid it works on still exists. The grid
        // is a Qt child, deleted in the QWidget destructor after the member Lookup is gone, so it
        // must let go of Lookup here.
        Controller.reset();
        Grid->SetKOVLookupObjectController(nullptr);
    }

    std::vector<int> Numre() const
    {
        std::vector<int> numre;
        // The unchecked cast holds because the rows come from TPostFag, which makes nothing but
        // TTFPost objects.
        for (TObject *obj : *Grid->GetObjectList())
            numre.push_back(static_cast<TTFPost *>(obj)->Nr());
        return numre;
    }

    TKOVObjectController Lookup;
    TQ27Grid *Grid;
    std::unique_ptr<TThreadFetchGridController> Controller;
    std::vector<int> Leveringer;
    std::vector<Qt::CursorShape> CursorVedLevering;
};

// Both ends are included, so Raekke(0, 84) is 85 numbers.
std::vector<int> Raekke(int Fra, int Til)
{
    std::vector<int> numre;
    for (int nr = Fra; nr <= Til; ++nr)
        numre.push_back(nr);
    return numre;
}

class ThreadFetchGridControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterClass(TTFPost::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TTFPost::StaticClass()); }

    ~ThreadFetchGridControllerTest() override
    {
        // A read still held at a closed gate could not end, so the gate is opened before the
        // window and its controller are deleted. Deleting a null FVindue is harmless when a test
        // opened no window of its own here.
        FFag.Aabn();
        delete FVindue.data();
        // The tests install hooks that capture their own locals by reference, so none may remain
        // for the next test.
        SetMessageBoxHook({});
    }

    TListeVindue *Aabn(bool KanHenteFoer = false)
    {
        FVindue = new TListeVindue(&FFag, KanHenteFoer);
        FVindue->show();
        return FVindue;
    }
    // Waits until no fetch is under way and the thread has handed the grid its keys back.
    bool Faerdig()
    {
        // Both conditions are needed for a completed fetch. After a pass that delivers nothing
        // henter stays set and this times out, so tests of failed passes wait for something else.
        return QTest::qWaitFor(
            [this] { return !FVindue->Controller->henter() && FVindue->Grid->tasterAktive(); }, 5000);
    }

    TQ27TestSystemScope FScope;
    TPostFag FFag;
    QPointer<TListeVindue> FVindue;
};

TEST_F(ThreadFetchGridControllerTest, TheGridGrowsPageByPageWhileTheGuiKeepsRunning)
{
    // A 40 ms read leaves room for about eight ticks of the 5 ms timer; asking for three leaves
    // slack on a busy machine.
    FFag.Forsinkelse = 40ms;
    TListeVindue *vindue = Aabn();
    int tik = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++tik; });
    timer.start(5);

    vindue->Controller->genlaesLinie(0);
    EXPECT_FALSE(vindue->Grid->tasterAktive()) << "keys are ignored while the fetch runs";
    EXPECT_FALSE(vindue->Grid->bipVedAfvisning());
    ASSERT_TRUE(Faerdig());
    EXPECT_GE(tik, 3) << "events are processed while the thread reads";
    EXPECT_EQ(vindue->Numre(), Raekke(0, 84)) << "a window of 85 rows";
    EXPECT_TRUE(vindue->Grid->tasterAktive());

    std::vector<size_t> antal;
    while (!vindue->Controller->slutNaaet()) {
        const int foer = int(vindue->Numre().size());
        // Scrolling to 30 rows before the end is what makes the controller fetch the next page.
        vindue->Grid->SetTopRow(foer - 30);
        ASSERT_TRUE(Faerdig());
        antal.push_back(vindue->Numre().size());
        ASSERT_LT(antal.size(), 10u);
    }
    // The sizes are 85 + 40, then + 40, then the last 35 rows. A short page does not count as the
    // end; that takes the empty page read from key 200, hence 200 twice.
    EXPECT_EQ(antal, (std::vector<size_t>{125, 165, 200, 200}));
    EXPECT_EQ(vindue->Numre(), Raekke(0, 199));
    EXPECT_EQ(FFag.LaesteNu(),
        (std::vector<TLaesning>{{0, true, 85}, {85, true, 40}, {125, true, 40}, {165, true, 40}, {200, true, 40}}))
        << "no page before the first row is asked for without kanHenteFoer";
    EXPECT_EQ(vindue->Leveringer, (std::vector<int>{0, 1, 1, 1, 1}));

    // Tries both ways of asking for more, a scroll and a direct call.
    vindue->Grid->SetTopRow(vindue->Grid->TopRow() + 1);
    vindue->Controller->hentFlere();
    // That nothing happens cannot be waited for, so the test allows a short time for an unwanted
    // read to show up.
    QTest::qWait(20);
    EXPECT_EQ(FFag.LaesteNu().size(), 5u) << "after an empty page nothing more is read forwards";
}

TEST_F(ThreadFetchGridControllerTest, PagesBeforeTheWindowAreReadUntilTheStart)
{
    TListeVindue *vindue = Aabn(true);
    vindue->Controller->genlaesLinie(100);
    ASSERT_TRUE(Faerdig());
    std::vector<int> foerste;
    while (!vindue->Controller->startNaaet()) {
        foerste.push_back(vindue->Numre().front());
        vindue->Grid->SetTopRow(vindue->Grid->FixedRows());
        ASSERT_TRUE(Faerdig());
        ASSERT_LT(foerste.size(), 10u);
    }
    // The first value is 60, not 100, because a page before the window has been read before the
    // test scrolls. The start counts as reached only after a further fetch that adds no rows, so 0
    // is recorded too.
    EXPECT_EQ(foerste, (std::vector<int>{60, 20, 0})) << "the rows on view stay when rows come before them";
    EXPECT_EQ(vindue->Numre(), Raekke(0, 184));
    const std::vector<TLaesning> laest = FFag.LaesteNu();
    ASSERT_GE(laest.size(), 2u);
    EXPECT_EQ(laest[0], (TLaesning{100, true, 85}));
    EXPECT_EQ(laest[1], (TLaesning{99, false, 40})) << "the page before the first loaded key";
    EXPECT_EQ(static_cast<const TIntegerGKItem &>(vindue->Controller->foersteNoegle()).Value(), 0);
    EXPECT_EQ(vindue->Leveringer.front(), 0);
    EXPECT_EQ(vindue->Leveringer.back(), 2);
}

TEST_F(ThreadFetchGridControllerTest, AnEmptyWindowHoldsTheKeyAndReadsBackwards)
{
    FFag.Antal_ = 50;
    TListeVindue *vindue = Aabn(true);
    // Holding the read at the gate shows that the fetch is really under way before any answer can
    // arrive.
    FFag.Luk();
    vindue->Controller->genlaesLinie(70);
    ASSERT_TRUE(FFag.VentPaaStart(1));
    FFag.Aabn();
    ASSERT_TRUE(VentPaa([&] { return !vindue->Leveringer.empty(); }, 5000));
    ASSERT_TRUE(Faerdig());
    EXPECT_EQ(FFag.LaesteNu().at(1), (TLaesning{69, false, 40})) << "an empty window still reads what lies before";
    // Backward pages hold at most 40 rows, so the 50 postings take two of them: 10 to 49, then 0
    // to 9.
    EXPECT_EQ(vindue->Numre(), Raekke(0, 49));
    EXPECT_TRUE(vindue->Controller->slutNaaet());
    // The window ends at the key asked for, not at the last row loaded. That is why 60 lies inside
    // it although the highest posting is 49, while 71 lies outside.
    EXPECT_EQ(static_cast<const TIntegerGKItem &>(vindue->Controller->sidsteNoegle()).Value(), 70);
    EXPECT_TRUE(vindue->Controller->noegleIVindue(TIntegerGKItem(60)));
    EXPECT_FALSE(vindue->Controller->noegleIVindue(TIntegerGKItem(71)));
}

TEST_F(ThreadFetchGridControllerTest, AnAnswerOvertakenByANewerReReadIsNotShown)
{
    TListeVindue *vindue = Aabn();
    // The read from 0 is held at the gate, so both newer requests arrive while it is under way.
    // The one for 20 is still waiting when 100 replaces it, and the answer for 0 is dropped on
    // arrival.
    FFag.Luk();
    vindue->Controller->genlaesLinie(0);
    ASSERT_TRUE(FFag.VentPaaStart(1));
    vindue->Controller->genlaesLinie(20);
    vindue->Controller->genlaesLinie(100);
    FFag.Aabn();
    ASSERT_TRUE(VentPaa([&] { return FFag.LaesteNu().size() >= 2; }, 5000));
    ASSERT_TRUE(Faerdig());
    EXPECT_EQ(vindue->Leveringer, std::vector<int>{0}) << "only the newest re-read is delivered";
    EXPECT_EQ(vindue->Numre(), Raekke(100, 184));
    EXPECT_EQ(FFag.LaesteNu().size(), 2u) << "the re-read of 20 was replaced before it was read";
}

TEST_F(ThreadFetchGridControllerTest, ALostConnectionIsReconnectedOnTheGuiThread)
{
    struct TCase
    {
        const char *Navn;
        bool Genforbind;
        bool Wrong;
        // Expected reads: the failed one, plus a second when the reconnect succeeds.
        int Laesninger;
        int Genforbindelser;
        bool Leveret;
    };
    const TCase cases[] = {
        {"reconnected: read again", true, true, 2, 1, true},
        {"reconnect failed: nothing delivered", false, true, 1, 1, false},
        {"no connection: the pass ends quietly", true, false, 1, 0, false},
    };
    std::vector<QString> bokse;
    SetMessageBoxHook([&](const TKOVMessageBoxRequest &Request) {
        bokse.push_back(Request.Text);
        return KOVMessageBox::IDOK;
    });
    for (const TCase &c : cases) {
        TPostFag fag;
        // All cases share one test system, so its answer and its counter are set afresh each time.
        FScope.System->ReconnectResult = c.Genforbind;
        FScope.System->Reconnects = 0;
        if (c.Wrong)
            fag.Fejl = [] { throw EWrongReconnectThread(QStringLiteral("Reconnect dialog only in main thread")); };
        else
            fag.Fejl = [] { throw ENoConnection(QStringLiteral("Kunne ikke få forbindelse til serveren")); };
        // Declared after fag and so destroyed before it, which the borrowed pointer requires.
        TListeVindue vindue(&fag, false);
        // The window is on the stack here and must not be deleted by a close.
        vindue.setAttribute(Qt::WA_DeleteOnClose, false);
        vindue.Controller->genlaesLinie(0);
        // Waits for the keys alone, since Faerdig also wants henter cleared and two of the cases
        // never deliver.
        ASSERT_TRUE(VentPaa([&] { return vindue.Grid->tasterAktive(); }, 5000)) << c.Navn;
        EXPECT_EQ(int(fag.LaesteNu().size()), c.Laesninger) << c.Navn;
        EXPECT_EQ(FScope.System->Reconnects, c.Genforbindelser) << c.Navn;
        EXPECT_EQ(vindue.Leveringer.empty(), !c.Leveret) << c.Navn;
        EXPECT_EQ(vindue.Controller->henter(), !c.Leveret) << c.Navn << ": only a delivery clears henter";
        // A lost connection leaves the thread alive, unlike the ordinary exception in the next
        // test.
        EXPECT_FALSE(vindue.Controller->Thread()->Afsluttet()) << c.Navn;
    }
    EXPECT_TRUE(bokse.empty());
}

TEST_F(ThreadFetchGridControllerTest, AFailingReadShowsItsErrorAndEndsTheThread)
{
    std::vector<QString> bokse;
    bool paaGuiTraaden = false;
    SetMessageBoxHook([&](const TKOVMessageBoxRequest &Request) {
        bokse.push_back(Request.Text);
        paaGuiTraaden = QThread::currentThread() == qApp->thread();
        return KOVMessageBox::IDOK;
    });
    TListeVindue *vindue = Aabn();
    FFag.Fejl = [] { throw Exception(QStringLiteral("Serveren svarede ikke")); };
    vindue->Controller->genlaesLinie(0);
    // A failed read delivers nothing, so the end of the thread is the thing to wait for.
    ASSERT_TRUE(VentPaa([&] { return vindue->Controller->Thread()->isFinished(); }, 5000));
    ASSERT_EQ(bokse.size(), 1u);
    EXPECT_EQ(
        bokse[0], QStringLiteral("Undtagelse under udførelse af baggrundstråd: \"Exception, Serveren svarede ikke\""));
    EXPECT_TRUE(paaGuiTraaden);
    EXPECT_TRUE(vindue->Grid->tasterAktive()) << "the grid takes keys again";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is gone";

    // With the thread ended, both calls must return without a new read; the log still holds the
    // one that failed.
    vindue->Controller->genlaesLinie(0);
    vindue->Controller->hentFlere();
    QTest::qWait(20);
    EXPECT_EQ(FFag.LaesteNu().size(), 1u) << "the controller fetches no more";
}

TEST_F(ThreadFetchGridControllerTest, ClosingTheScreenDuringAReadEndsTheThreadCleanly)
{
    for (int runde = 0; runde < 20; ++runde) {
        TPostFag fag;
        // The delay runs through 0, 5, 10 and 15 ms. Odd rounds get 5 or 15 ms and wait for the
        // read to begin, so the close tends to land inside it; even rounds close straight after
        // the request.
        fag.Forsinkelse = std::chrono::milliseconds(runde % 4 * 5);
        QPointer<TListeVindue> vindue = new TListeVindue(&fag, true);
        vindue->show();
        QPointer<TListThread> traad = vindue->Controller->Thread();
        vindue->Controller->genlaesLinie(50);
        if (runde % 2)
            fag.VentPaaStart(1);
        vindue->close();
        // Qt deletes a closed window through the event loop, so events must run before the pointer
        // turns null. fag may not leave scope until then.
        ASSERT_TRUE(VentPaa([&] { return vindue.isNull(); }, 5000)) << runde;
        EXPECT_TRUE(traad.isNull()) << "the thread went with its controller";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << runde;
    }
}

TEST_F(ThreadFetchGridControllerTest, TheHourglassShowsDuringAPassAndAPendingUpdateWaitsForTheFetch)
{
    TListeVindue *vindue = Aabn();
    // Permits updates on a version conflict. The read must see the permission withdrawn, and it
    // must be back afterwards.
    FScope.System->OpdaterVedKonflikt = true;
    vindue->Controller->genlaesLinie(0);
    ASSERT_TRUE(Faerdig());
    EXPECT_EQ(vindue->CursorVedLevering, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(FFag.TilladelseUnderLaesning, std::vector<bool>{false}) << "no update starts during a read";
    EXPECT_TRUE(FScope.System->OpdaterVedKonflikt);

    // A version conflict met during the read: the page is dropped and the thread ends, which starts
    // the update.
    FFag.Fejl = [this] { FScope.System->UpdatePending = true; };
    // The action sets a flag and does not throw, so the page is built as usual. The delivery count
    // therefore stays at the one from the first fetch.
    vindue->Controller->genlaesLinie(0);
    ASSERT_TRUE(VentPaa([&] { return FScope.System->UpdatesStarted == 1; }, 5000));
    EXPECT_EQ(vindue->Leveringer.size(), 1u);
}

TEST_F(ThreadFetchGridControllerTest, ASuspendedThreadDropsRequests)
{
    TListeVindue *vindue = Aabn();
    vindue->Controller->Suspender();
    vindue->Controller->genlaesLinie(0);
    QTest::qWait(20);
    EXPECT_TRUE(FFag.LaesteNu().empty());
    EXPECT_TRUE(vindue->Controller->henter()) << "left set until the next re-read delivers";
    vindue->Controller->hentFlere();
    EXPECT_TRUE(FFag.LaesteNu().empty());

    vindue->Controller->Genoptag();
    // The request made during the suspension was dropped, so the test has to ask again.
    vindue->Controller->genlaesLinie(0);
    ASSERT_TRUE(Faerdig());
    EXPECT_EQ(vindue->Numre(), Raekke(0, 84));
}

TEST(CursorStack, NestedCallsRestoreInReverseOrderAndAnUnbalancedRestoreFails)
{
    SetCursor(Qt::WaitCursor);
    SetCursor(Qt::IBeamCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    RestoreCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    RestoreCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Qt itself ignores a restore on an empty stack; RestoreCursor raises instead, which reveals a
    // missing SetCursor.
    try {
        RestoreCursor();
        FAIL() << "no exception";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Ubalancerede kald til SetCursor/RestoreCursor"));
    }
}

TEST_F(ThreadFetchGridControllerTest, TheSimpleControllerReadsEverythingAndTheRequestRefocusesARow)
{
    FFag.Antal_ = 30;
    // Built by hand because TListeVindue comes with the threaded controller.
    QWidget vindue;
    auto *layout = new QVBoxLayout(&vindue);
    auto *grid = new TQ27Grid(&vindue);
    layout->addWidget(grid);
    TObjectColumn *column = grid->KOVColumns()->Add();
    column->ColName = QStringLiteral("Nr");
    column->PropertyName = QStringLiteral("Nr");
    grid->Loaded();
    TKOVObjectController lookup;
    lookup.SetKOVClassType(QStringLiteral("TTFPost"));
    grid->SetKOVLookupObjectController(&lookup);
    vindue.show();
    // A widget can have focus only in the active window, and the focus check at the end depends on
    // that.
    QApplication::setActiveWindow(&vindue);
    {
        TSimpleFetchGridController controller(grid, &FFag);
        // This controller has no paging window, so even a key far beyond the 30 postings counts as
        // inside.
        EXPECT_TRUE(controller.noegleIVindue(TIntegerGKItem(1000)));
        controller.genlaesLinie(10);
        // Checked without waiting: the read has been made by the time genlaesLinie returns.
        EXPECT_EQ(FFag.LaesteNu(), (std::vector<TLaesning>{{10, true, -1}}));
        EXPECT_EQ(grid->GetObjectList()->Count(), 20);

        auto *post = static_cast<TKOVForretningsKlasse *>(grid->GetObjectList()->Items(5));
        TNewPositionRequest request(grid, false, post);
        // Grid rows include the fixed ones, so list index 5 lies at 5 plus FixedRows.
        EXPECT_EQ(request.raekke(), 5 + grid->FixedRows());
        // Moves away first, so that Execute has to bring the row back.
        grid->GotoCell(-1, grid->FixedRows());
        request.Execute();
        EXPECT_EQ(grid->Row(), 5 + grid->FixedRows());
        EXPECT_EQ(request.raekke(), grid->Row());
        EXPECT_TRUE(grid->hasFocus() || grid->EditorHasFocus());
        controller.frigivGrid();
    }
    // lookup is declared after vindue and is destroyed first, so the grid must let go of it here.
    grid->SetKOVLookupObjectController(nullptr);
}

} // namespace ThreadFetchGridControllerTest
