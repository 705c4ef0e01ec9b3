// The cash book's background save against the stand-in: queued postings are stored once each in commit
// order, the outcome of a save lands on the posting and its row, a save given up carries error 1002, a
// save whose answer was lost is stored once, a client update that falls due marks what it leaves
// unsaved, and a frame that closes while the GUI edits postings and saves run loses nothing.

#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "controls/Q27Grid.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/PosteringSaveThread.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "platform/KOVMessages.h"
#include "server/StandinKasseFixture.h"

namespace StandinTest {
namespace PosteringSaveThreadTest {

// A day of last December, which is reconciled and checked.
const int kAfstemtDato = DemoDato(1, 1215);
constexpr int kTidsgraenseMs = 20000;

// The frame as the thread sees it: the grid it redraws and the receiver of message 1231.
class TRamme : public QWidget
{
public:
    TRamme()
    {
        auto *layout = new QVBoxLayout(this);
        Grid = new TQ27Grid(this);
        layout->addWidget(Grid);
        TObjectColumn *column = Grid->KOVColumns()->Add();
        column->ColName = QStringLiteral("tekstPostering");
        column->PropertyName = QStringLiteral("tekstPostering");
        Grid->Loaded();
        Lookup.SetKOVClassType(QStringLiteral("TEksternposteringStateCO"));
        Grid->SetKOVLookupObjectController(&Lookup);
    }
    ~TRamme() override { Grid->SetKOVLookupObjectController(nullptr); }

    void Vis(const QList<TEksternposteringStateCO *> &Posteringer)
    {
        TKOVObjectList liste;
        for (TEksternposteringStateCO *p : Posteringer)
            liste.Add(p);
        Grid->ShowList(&liste);
    }

    // What the row of each message showed when it arrived.
    std::vector<QString> Gemt;

protected:
    bool event(QEvent *E) override
    {
        if (IsKOVMessage(E, TPosteringSaveThread::PosteringGemt)) {
            auto *p = static_cast<TEksternposteringStateCO *>(
                Grid->ObjectOfRow(int(static_cast<TMessageEvent *>(E)->WParam)));
            Gemt.push_back(p ? p->tekstPostering() : QString());
            return true;
        }
        return QWidget::event(E);
    }

public:
    TKOVObjectController Lookup;
    TQ27Grid *Grid;
};

class PosteringSaveThreadTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        StandinKasseTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDOK;
        });
        // As the real reconnect: a new session, made on the GUI thread.
        FSystem->SetReconnectHandler([this](TSystemKlasse *System) {
            ++FReconnects;
            return LogOnAgain(System);
        });
        FRamme = std::make_unique<TRamme>();
    }

    void TearDown() override
    {
        if (FTraad)
            FTraad->Stop();
        EXPECT_TRUE(VentTil([this] { return FTraad.isNull(); })) << "a stopped thread ends, also when idle";
        FRamme.reset();
        for (TEksternposteringStateCO *p : std::as_const(FPosteringer))
            TKOVForretningsKlasse::Free(p);
        SetMessageBoxHook({});
        TSystemKlasse::SetNoConnectionDialog({});
        StandinKasseTest::TearDown();
    }

    TEksternposteringStateCO *NyPostering(const QString &Tekst, int Bilag = 7001, int Dato = AabenDato())
    {
        TEksternposteringStateCO *p = StandinKasseTest::NyPostering(Tekst, Bilag, 125.5, Dato);
        FPosteringer.append(p);
        return p;
    }

    void StartTraad()
    {
        FTraad = TPosteringSaveThread::Create(FRamme.get(), FRamme->Grid);
        QObject::connect(FTraad.data(), &TPosteringSaveThread::Terminated, [this] { ++FAfsluttet; });
    }

    // Processes events until Done holds (false after the time limit).
    static bool VentTil(const std::function<bool()> &Done)
    {
        QElapsedTimer ur;
        ur.start();
        while (!Done()) {
            if (ur.elapsed() > kTidsgraenseMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // The thread deletes itself later; outside a running event loop that waits for this.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }

    // As the grid waits for its postings: in slices of 30 ms with the events processed between them.
    bool VentPaaGemning()
    {
        return VentTil([this] { return FTraad->WaitUntilSaved(30); });
    }

    qint64 Antal(const QString &Tekst) const
    {
        return Count("SELECT count(*) FROM eksternpostering WHERE tekst = ?1", Tekst);
    }

    static int Fejlkode(const TEksternposteringStateCO *P)
    {
        const TKOVError *fejl = P->Error();
        if (const auto *multi = dynamic_cast<const TMultiError *>(fejl))
            return multi->Count() > 0 ? multi->GetError(0)->Code() : -1;
        return fejl ? fejl->Code() : 0;
    }

    std::unique_ptr<TRamme> FRamme;
    QPointer<TPosteringSaveThread> FTraad;
    QList<TEksternposteringStateCO *> FPosteringer;
    QStringList FBeskeder;
    int FReconnects = 0;
    int FAfsluttet = 0;
};

TEST_F(PosteringSaveThreadTest, QueuedPostingsAreStoredOnceEachInCommitOrder)
{
    StartTraad();
    QElapsedTimer ur;
    ur.start();
    EXPECT_TRUE(FTraad->WaitUntilSaved(30)) << "an empty queue is saved";
    EXPECT_LT(ur.elapsed(), 25);

    QList<TEksternposteringStateCO *> p;
    for (int nr = 0; nr < 3; ++nr)
        p.append(NyPostering(QStringLiteral("Kø %1").arg(nr), 7001, AabenDato() + nr / 2));
    FRamme->Vis(p);
    const qsizetype logFoer = FServer->Log().size();
    // Committed again while waiting: saved once, with the values it has when its turn comes.
    for (TEksternposteringStateCO *postering : {p[0], p[1], p[0], p[2], p[1]})
        FTraad->Enqueue(postering);
    p[2]->SettekstPostering(QStringLiteral("Kø 2 rettet"));
    EXPECT_TRUE(FTraad->IsQueued(p[0]));
    EXPECT_TRUE(FTraad->IsQueued(p[2]));

    ASSERT_TRUE(VentPaaGemning());
    QStringList gemt;
    for (const QString &tekst : {QStringLiteral("Kø 0"), QStringLiteral("Kø 1"), QStringLiteral("Kø 2 rettet")})
        EXPECT_EQ(Antal(tekst), 1) << tekst.toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst LIKE 'Kø %'"), 3);
    EXPECT_LT(Count("SELECT id FROM eksternpostering WHERE tekst = 'Kø 0'"),
        Count("SELECT id FROM eksternpostering WHERE tekst = 'Kø 1'"));
    EXPECT_LT(Count("SELECT id FROM eksternpostering WHERE tekst = 'Kø 1'"),
        Count("SELECT id FROM eksternpostering WHERE tekst = 'Kø 2 rettet'"));
    EXPECT_EQ(FRamme->Gemt,
        (std::vector<QString>{QStringLiteral("Kø 0"), QStringLiteral("Kø 1"), QStringLiteral("Kø 2 rettet")}));
    // What a save whose answer was lost is read back by comes from the server: read once for the queue, before
    // its first save; the answer of that save serves the postings queued with it, on another day too.
    const QString kald = FServer
                             ->WaitForLog([logFoer](const QString &Log) {
                                 return Log.mid(logFoer).count(QStringLiteral(".savePostering ")) >= 3;
                             })
                             .mid(logFoer);
    EXPECT_EQ(kald.count(QStringLiteral(".savePostering ")), 3) << kald.toStdString();
    EXPECT_EQ(kald.count(QStringLiteral(".listPosteringer ")), 1) << kald.toStdString();
    EXPECT_LT(kald.indexOf(QStringLiteral(".listPosteringer ")), kald.indexOf(QStringLiteral(".savePostering ")));
    for (TEksternposteringStateCO *postering : std::as_const(p)) {
        EXPECT_FALSE(FTraad->IsQueued(postering));
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(postering));
        EXPECT_EQ(postering->Error(), nullptr);
    }
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(PosteringSaveThreadTest, TheOutcomeOfASaveLandsOnThePostingAndItsRow)
{
    struct TCase
    {
        const char *Name;
        int Bilag;
        int Dato;
        int Fejlkode; // 0: saved without remarks
        qint64 Gemt;
        bool KontoChangedBagefter;
    };
    const TCase cases[] = {
        {"stored", 7101, AabenDato(), 0, 1, false},
        {"refused by the server: no voucher", 0, AabenDato(), 1610004, 0, true},
        {"a question about the reconciled period", 7102, kAfstemtDato, 1501061, 0, true},
    };
    StartTraad();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TEksternposteringStateCO *p = NyPostering(QString::fromLatin1(c.Name), c.Bilag, c.Dato);
        p->SetkontoChanged(true);
        FRamme->Vis({p});
        FRamme->Gemt.clear();
        FTraad->Enqueue(p);
        ASSERT_TRUE(VentPaaGemning());
        EXPECT_EQ(Fejlkode(p), c.Fejlkode);
        EXPECT_EQ(Antal(QString::fromLatin1(c.Name)), c.Gemt);
        EXPECT_EQ(TKOVCorbaObject::IsNewID(p), c.Gemt == 0);
        EXPECT_FALSE(FTraad->IsQueued(p)) << "a failed save leaves the queue";
        EXPECT_EQ(p->kontoChanged(), c.KontoChangedBagefter);
        EXPECT_EQ(FRamme->Gemt, std::vector<QString>{QString::fromLatin1(c.Name)});
    }
}

TEST_F(PosteringSaveThreadTest, ASaveGivenUpCarriesError1002AndIsStoredWhenCommittedAgain)
{
    struct TCase
    {
        const char *Name;
        std::function<bool()> Reconnect;
    };
    const TCase cases[] = {
        {"the reconnect fails", [] { return false; }},
        {"no connection",
            []() -> bool { throw ENoConnection(QStringLiteral("Kunne ikke få forbindelse til serveren")); }},
    };
    StartTraad();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString tekst = QString::fromLatin1(c.Name);
        TEksternposteringStateCO *p = NyPostering(tekst);
        FRamme->Vis({p});
        const int port = FServer->Port();
        ASSERT_EQ(FServer->Stop(), 0);
        FSystem->SetReconnectHandler([Reconnect = c.Reconnect](TSystemKlasse *) { return Reconnect(); });
        FTraad->Enqueue(p);
        ASSERT_TRUE(VentPaaGemning());
        EXPECT_EQ(Fejlkode(p), 1002);
        EXPECT_EQ(p->Error()->Text(), QStringLiteral("Forbindelsen til serveren har været afbrudt - prøv igen."));
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(p));
        EXPECT_FALSE(p->Stored());
        EXPECT_FALSE(FTraad->IsQueued(p));

        // Committed again once the server is back: validation has cleared the error.
        ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
        LogOnMedlem();
        p->SetError(nullptr);
        FTraad->Enqueue(p);
        ASSERT_TRUE(VentPaaGemning());
        EXPECT_EQ(p->Error(), nullptr);
        EXPECT_EQ(Antal(tekst), 1);
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(p));
    }
}

TEST_F(PosteringSaveThreadTest, AReconnectThatFailsUnexpectedlyLeavesItsErrorOnThePosting)
{
    struct TCase
    {
        const char *Name;
        std::function<bool()> Reconnect;
        int Fejlkode;
        int Reconnects;
        int Undtagelser; // reports through the application's handler
    };
    const TCase cases[] = {
        {"an unknown reconnect error is followed by one more reconnect",
            [kald = std::make_shared<int>(0)]() -> bool {
                if ((*kald)++ == 0)
                    throw EUnknownReconnectError(QStringLiteral("Ukendt fejl under forsøg på at connecte: x"));
                return true;
            },
            1002, 2, 0},
        {"any other failure goes to the application's handler",
            []() -> bool { throw Exception(QStringLiteral("Uventet")); }, 1001012, 1, 1},
    };
    std::vector<QString> undtagelser;
    SetApplicationExceptionHandler(
        [&undtagelser](const std::exception &E) { undtagelser.push_back(QString::fromUtf8(E.what())); });
    const auto gendan = qScopeGuard([] { SetApplicationExceptionHandler(nullptr); });
    StartTraad();
    ASSERT_EQ(FServer->Stop(), 0);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        int reconnects = 0;
        FSystem->SetReconnectHandler([&reconnects, Reconnect = c.Reconnect](TSystemKlasse *) {
            ++reconnects;
            return Reconnect();
        });
        undtagelser.clear();
        TEksternposteringStateCO *p = NyPostering(QString::fromLatin1(c.Name));
        FRamme->Vis({p});
        FTraad->Enqueue(p);
        ASSERT_TRUE(VentPaaGemning());
        EXPECT_EQ(Fejlkode(p), c.Fejlkode);
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(p));
        EXPECT_EQ(reconnects, c.Reconnects);
        EXPECT_EQ(int(undtagelser.size()), c.Undtagelser);
        EXPECT_FALSE(FTraad->IsQueued(p));
    }
    FSystem->SetReconnectHandler({});
}

TEST_F(PosteringSaveThreadTest, ASaveWhoseAnswerWasLostIsStoredOnceAndTwinLinesStayTwo)
{
    StartTraad();
    const QString tekst = QStringLiteral("Tvilling");
    TEksternposteringStateCO *foerste = NyPostering(tekst);
    FRamme->Vis({foerste});
    FTraad->Enqueue(foerste);
    ASSERT_TRUE(VentPaaGemning());
    ASSERT_EQ(Antal(tekst), 1);

    // The server now stores the next save and drops its connection unanswered.
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    ASSERT_TRUE(
        FServer->Start(ServerArgs() + QStringList{QStringLiteral("--drop-save-answers"), QStringLiteral("1")}, port));
    LogOnMedlem();
    // Typed on purpose with the same values, and an unlike line after it.
    TEksternposteringStateCO *anden = NyPostering(tekst);
    TEksternposteringStateCO *tredje = NyPostering(QStringLiteral("Efter det tabte svar"));
    FRamme->Vis({foerste, anden, tredje});
    FTraad->Enqueue(anden);
    FTraad->Enqueue(tredje);
    ASSERT_TRUE(VentPaaGemning());

    EXPECT_GE(FReconnects, 1);
    EXPECT_EQ(Antal(tekst), 2) << "the lost save is stored once, and the twin is not taken for it";
    EXPECT_EQ(Antal(QStringLiteral("Efter det tabte svar")), 1);
    for (TEksternposteringStateCO *p : {foerste, anden, tredje}) {
        EXPECT_EQ(p->Error(), nullptr);
        EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1", p->ObjectID()), 1);
    }
    EXPECT_NE(foerste->ObjectID(), anden->ObjectID());
}

// A server slower than the program's call time-out: the line's save is carried out six seconds after it came, and
// the program gives it up after two and makes a new session. The save is sent once and the line stored once; the
// line says that it may be saved.
TEST_F(PosteringSaveThreadTest, ASaveTheTimeOutGaveUpIsSentOnceAndStoredOnce)
{
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0);
    ASSERT_TRUE(FServer->Start(ServerArgs()
            + QStringList{QStringLiteral("--slow-answers"),
                QStringLiteral("KasseregistreringFacade.savePostering:6000")},
        port));
    LogOnMedlem();
    StartTraad();
    const int tidsudloeb = FSystem->GetJsonTimeout();
    const auto genskab = qScopeGuard([&] { FSystem->SetJsonTimeout(tidsudloeb); });
    FSystem->SetJsonTimeout(2000);
    const QString tekst = QStringLiteral("Langsom server");
    TEksternposteringStateCO *postering = NyPostering(tekst);
    FRamme->Vis({postering});
    FTraad->Enqueue(postering);
    ASSERT_TRUE(VentPaaGemning());
    FSystem->SetJsonTimeout(tidsudloeb);
    EXPECT_EQ(FReconnects, 1);
    EXPECT_TRUE(TabtSvar::ErMuligvisGemt(postering->Error()));
    ASSERT_TRUE(VentTil([&] { return Antal(tekst) >= 1; }));
    EXPECT_FALSE(QTest::qWaitFor([&] { return Antal(tekst) > 1; }, 7000)) << "the line stored twice";
    EXPECT_EQ(FServer->Log().count(QStringLiteral("KasseregistreringFacade.savePostering")), 1);
}

TEST_F(PosteringSaveThreadTest, PostingsLeftUnsavedWhenAClientUpdateFallsDueAreMarkedAndCounted)
{
    // The real reconnect: its dialog meets a version conflict, and because a background call runs it
    // leaves the client update to the frame.
    FSystem->SetReconnectHandler({});
    TSystemKlasse::SetNoConnectionDialog({{}, [](TSystemKlasse &, QWidget *) -> bool {
                                              throw EVersionConflict(
                                                  QStringLiteral("1.0.0.1"), QStringLiteral("2.0.0.1"));
                                          }});
    StartTraad();
    QList<TEksternposteringStateCO *> p;
    for (int nr = 0; nr < 3; ++nr)
        p.append(NyPostering(QStringLiteral("Før opdatering %1").arg(nr)));
    FRamme->Vis(p);
    ASSERT_EQ(FServer->Stop(), 0);
    for (TEksternposteringStateCO *postering : std::as_const(p))
        FTraad->Enqueue(postering);

    ASSERT_TRUE(VentTil([this] { return FAfsluttet > 0; }));
    EXPECT_TRUE(FSystem->ClientUpdatePending());
    EXPECT_FALSE(FSystem->opdateringStartet()) << "the frame starts the update, not the reconnect";
    for (TEksternposteringStateCO *postering : std::as_const(p)) {
        EXPECT_EQ(Fejlkode(postering), 1002) << postering->tekstPostering().toStdString();
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(postering));
    }
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder[0].startsWith(QStringLiteral("2 posteringer blev ikke gemt"))) << FBeskeder[0].toStdString();
    EXPECT_TRUE(VentTil([this] { return FTraad.isNull(); })) << "the thread deletes itself";
}

TEST_F(PosteringSaveThreadTest, AFrameClosedWhileTheGuiEditsAndSavesRunLosesNothing)
{
    constexpr int kAntal = 40;
    StartTraad();
    QList<TEksternposteringStateCO *> p;
    for (int nr = 0; nr < kAntal; ++nr)
        p.append(NyPostering(QStringLiteral("Samtidig %1").arg(nr)));
    FRamme->Vis(p);
    for (TEksternposteringStateCO *postering : std::as_const(p))
        FTraad->Enqueue(postering);

    // The GUI changes postings that still wait or are being saved, then the frame goes mid-way.
    int rettet = 0;
    ASSERT_TRUE(VentTil([&] {
        for (int nr = rettet; nr < kAntal && nr < rettet + 3; ++nr) {
            if (FTraad->IsQueued(p[nr]))
                p[nr]->SettekstPostering(QStringLiteral("Samtidig %1 rettet").arg(nr));
        }
        rettet = qMin(kAntal, rettet + 3);
        return Count("SELECT count(*) FROM eksternpostering WHERE tekst LIKE 'Samtidig %'") >= kAntal / 4;
    }));
    FTraad->Stop();
    FRamme.reset();
    ASSERT_TRUE(VentTil([this] { return FTraad.isNull(); }));
    EXPECT_EQ(FAfsluttet, 1);

    // Each posting is stored once with its last values, or carries the reason it is not.
    int gemte = 0;
    for (TEksternposteringStateCO *postering : std::as_const(p)) {
        SCOPED_TRACE(postering->tekstPostering().toStdString());
        if (TKOVCorbaObject::IsNewID(postering)) {
            EXPECT_EQ(Fejlkode(postering), 1002);
            EXPECT_EQ(Antal(postering->tekstPostering()), 0);
            continue;
        }
        ++gemte;
        EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE id = ?1", postering->ObjectID()), 1);
        EXPECT_EQ(Antal(postering->tekstPostering()), 1);
        EXPECT_EQ(postering->Error(), nullptr);
    }
    EXPECT_GE(gemte, kAntal / 4);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst LIKE 'Samtidig %'"), gemte);
}

TEST_F(PosteringSaveThreadTest, WhileTheProgramClosesNothingIsRedrawnAndNoNoticeIsGiven)
{
    StartTraad();
    TEksternposteringStateCO *p = NyPostering(QStringLiteral("Under lukning"));
    FRamme->Vis({p});
    FSystem->SetvedAtAfslutte(true);
    FTraad->Enqueue(p);
    EXPECT_TRUE(VentTil([this] { return FTraad.isNull(); }));
    FSystem->SetvedAtAfslutte(false);
    // A closing program leaves the queue's reference alone; this one goes on, so it lets go of it.
    TKOVForretningsKlasse::Free(p);
    EXPECT_TRUE(FRamme->Gemt.empty());
    EXPECT_EQ(FAfsluttet, 0);
    EXPECT_EQ(Antal(QStringLiteral("Under lukning")), 0);
}

} // namespace PosteringSaveThreadTest
} // namespace StandinTest
