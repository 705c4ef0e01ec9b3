// The main window's handling of unhandled exceptions: the rate limits of messages and reports on a
// clock of the test's own, the report text with the active form's error lines, errors meant for the
// user, the quiet while the program ends, and a report that cannot be sent.

#include <memory>
#include <string>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

namespace ErrorLogTest {

// A form that shows the errors routed to it by recording them.
class TfrmFejlOptager : public TfrmQ27
{
public:
    bool visFejlmeddelelse(TKOVError *Error, QWidget *) override
    {
        Koder.append(Error->Code());
        Tekster.append(Error->Text());
        if (Error->AdditionalText())
            Parametre.append(*Error->AdditionalText());
        return true;
    }

    QList<int> Koder;
    QStringList Tekster;
    QStringList Parametre;
};

class ErrorLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        RegisterHovedmodulClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        TJson_Controller::SetCurrent(&FExchange);
        TErrorLog::SetLokalLogSti(FDir.filePath(QStringLiteral("Q27Fejllog.txt")));
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBokse.append(Request.Text);
            return 1;
        });
        FHovedvindue = std::make_unique<QWidget>();
    }

    void TearDown() override
    {
        FHovedvindue.reset();
        SetMessageBoxHook(nullptr);
        TErrorLog::SetLokalLogSti(QString());
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // The error log of the main window, made by its first exception, on the test's clock.
    TErrorLog &Log()
    {
        auto *log = FHovedvindue->findChild<TErrorLog *>();
        if (!log) {
            log = new TErrorLog(FHovedvindue.get());
            log->SetTickSource([this] { return FTick; });
        }
        return *log;
    }

    int Rapporter() const
    {
        int antal = 0;
        for (const std::string &request : FExchange.Requests)
            antal += request.find("\"methodName\":\"logKlientFejl\"") != std::string::npos;
        return antal;
    }

    QString LokalLog() const
    {
        QFile fil(TErrorLog::LokalLogSti());
        return fil.open(QIODevice::ReadOnly) ? QString::fromUtf8(fil.readAll()) : QString();
    }

    QTemporaryDir FDir;
    TSystemKlasse *FSystem = nullptr;
    TCannedExchange FExchange;
    std::unique_ptr<QWidget> FHovedvindue;
    QStringList FBokse;
    quint32 FTick = 0;
};

// Each event at its tick (milliseconds after the first), and whether it is shown and reported.
struct THaendelse
{
    quint32 Tick;
    bool Vist;
    bool Rapporteret;
};

constexpr quint32 kMinut = 60000;

TEST_F(ErrorLogTest, MessagesAndReportsFollowTheirRateLimits)
{
    const struct
    {
        const char *Navn;
        std::vector<THaendelse> Haendelser;
    } forloeb[] = {
        // 11 within a minute: 10 messages and 5 reports. One a minute after the first is shown and
        // starts the count again; the next opens a new window.
        {"a minute",
            {{0, true, true}, {1000, true, true}, {2000, true, true}, {3000, true, true}, {4000, true, true},
                {5000, true, false}, {6000, true, false}, {7000, true, false}, {8000, true, false}, {9000, true, false},
                {10000, false, false}, {kMinut - 1, false, false}, {kMinut, true, false}, {kMinut + 1, true, false}}},
        // 6 within five minutes: reports for the first 5. Five whole minutes after the first a report goes
        // again, and the next opens a new window.
        {"five minutes",
            {{0, true, true}, {kMinut, true, true}, {2 * kMinut, true, true}, {3 * kMinut, true, true},
                {4 * kMinut, true, true}, {5 * kMinut - 1, true, false}, {5 * kMinut, true, true},
                {5 * kMinut + 1, true, true}}},
    };
    for (const auto &f : forloeb) {
        SCOPED_TRACE(f.Navn);
        FHovedvindue = std::make_unique<QWidget>();
        // The counter wraps within the sequence.
        const quint32 start = 0xFFFFFFFFu - 30000;
        for (const THaendelse &h : f.Haendelser) {
            SCOPED_TRACE(h.Tick);
            FTick = start + h.Tick;
            const qsizetype bokse = FBokse.size();
            const int rapporter = Rapporter();
            Log();
            HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
            EXPECT_EQ(FBokse.size() - bokse, h.Vist ? 1 : 0);
            EXPECT_EQ(Rapporter() - rapporter, h.Rapporteret ? 1 : 0);
        }
    }
    EXPECT_EQ(FBokse.last(), QStringLiteral("Der opstod en ukendt fejl (Boom)"));
}

TEST_F(ErrorLogTest, MinutesSinceCountWholeMinutesAcrossTheCounterWrap)
{
    const struct
    {
        quint32 Start;
        quint32 Nu;
        int Minutter;
        int Sekunder;
    } cases[] = {
        {1000, 1000, 0, 0},
        {1000, 60999, 0, 59},
        {1000, 61000, 1, 0},
        {0, 5 * kMinut + 59999, 5, 59},
        {0xFFFFFFFFu - 999, 60000, 1, 1},
    };
    for (const auto &c : cases) {
        FTick = c.Nu;
        int minutter = -1;
        int sekunder = -1;
        Log().MinutterSiden(c.Start, minutter, sekunder);
        EXPECT_EQ(minutter, c.Minutter) << c.Start << " " << c.Nu;
        EXPECT_EQ(sekunder, c.Sekunder) << c.Start << " " << c.Nu;
    }
}

TEST_F(ErrorLogTest, TheReportNamesTheExceptionAndTheActiveFormsErrorLines)
{
    const QString sep = QString(52, QLatin1Char('='));
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 1201033, QString()));
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        QString Linie3;
        QString Kode;
    } cases[] = {
        {"plain", [] { throw Exception(QStringLiteral("Boom")); }, QStringLiteral("Exception: Boom"), QString()},
        {"save with its own error",
            [&] {
                EKOVSaveException gem(nullptr);
                gem.SetError(fejl.get());
                throw gem;
            },
            QStringLiteral("EKOVSaveException: "), QStringLiteral("Modtaget fejlmeddelelse: 1201033\r\n")},
        // Code 0: no line for it.
        {"save without error", [] { throw EKOVSaveException(nullptr); }, QStringLiteral("EKOVSaveException: "),
            QString()},
        {"foreign", [] { throw std::runtime_error("ude"); }, QStringLiteral("std::exception: ude"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        try {
            c.Raise();
        } catch (const std::exception &E) {
            EXPECT_EQ(TQ27ExceptionFilter::RapportTekst(E, QStringLiteral("a\r\nb\r\n")),
                sep + QStringLiteral("\r\nUhaandteret klient-exception: \r\n") + c.Linie3 + QStringLiteral("\r\n")
                    + c.Kode + sep + QStringLiteral("\r\nMeddelelsesfelt:\r\na\r\nb\r\n") + sep
                    + QStringLiteral("\r\n"));
        }
    }
}

TEST_F(ErrorLogTest, ASaveExceptionWithoutAnErrorOfItsOwnReportsItsObjectsError)
{
    // Any business object will do: the client of the master-data facade.
    TKOVForretningsKlasse *obj = FSystem->stamoplysningerFacade();
    obj->SetErrorText(QString(), 1201044, QStringLiteral("x"));
    const QString rapport = TQ27ExceptionFilter::RapportTekst(EKOVSaveException(obj), QString());
    obj->SetError(nullptr);
    EXPECT_TRUE(rapport.contains(QStringLiteral("\r\nModtaget fejlmeddelelse: 1201044\r\n"))) << rapport.toStdString();
}

TEST_F(ErrorLogTest, ErrorLinesComeFromTheFirstErrorListDepthFirst)
{
    TfrmFejlOptager form;
    auto *foerste = new QWidget(&form);
    auto *indre = new QWidget(foerste);
    auto *dyb = new QTreeWidget(indre);
    dyb->setObjectName(QStringLiteral("listFejl"));
    dyb->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Kontoen findes ikke")}));
    dyb->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Beløbet mangler")}));
    // A later sibling nearer the top: breadth first would find it.
    auto *senere = new QTreeWidget(&form);
    senere->setObjectName(QStringLiteral("listFejl"));
    senere->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("forkert liste")}));

    EXPECT_EQ(FindFejlListe(&form), dyb);
    EXPECT_EQ(TQ27ExceptionFilter::FejlLinier(&form), QStringLiteral("Kontoen findes ikke\r\nBeløbet mangler\r\n"));
    dyb->clear();
    EXPECT_EQ(TQ27ExceptionFilter::FejlLinier(&form), QString());

    // No product form, or none with a list of that name.
    QWidget fremmed;
    auto *liste = new QTreeWidget(&fremmed);
    liste->setObjectName(QStringLiteral("listFejl"));
    TfrmFejlOptager uden;
    for (QWidget *aktiv : {static_cast<QWidget *>(nullptr), &fremmed, static_cast<QWidget *>(&uden)})
        EXPECT_EQ(TQ27ExceptionFilter::FejlLinier(aktiv), QStringLiteral("<ingen>\r\n"));
}

TEST_F(ErrorLogTest, TheReportGoesToTheServerThroughLogKlientFejl)
{
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
    ASSERT_EQ(Rapporter(), 1);
    const std::string &request = FExchange.Requests.back();
    EXPECT_NE(request.find("\"facadeClassName\":\"dk.kov.q27.hovedmodul.StamoplysningerFacade\""), std::string::npos);
    EXPECT_NE(request.find("Uhaandteret klient-exception: \\r\\nException: Boom\\r\\n"), std::string::npos) << request;
}

TEST_F(ErrorLogTest, AReportMetByAReconnectGoesOnceMore)
{
    int forsoeg = 0;
    FExchange.Failure = [&forsoeg] {
        if (++forsoeg == 1)
            throw EReconnected(QStringLiteral("Reconnected"));
    };
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
    EXPECT_EQ(Rapporter(), 2);
    EXPECT_TRUE(LokalLog().isEmpty());
}

// A report whose answer was lost may be kept on the server: it is not sent a second time.
TEST_F(ErrorLogTest, AReportWhoseAnswerWasLostGoesOnce)
{
    int forsoeg = 0;
    FExchange.Failure = [&forsoeg] {
        if (++forsoeg == 1)
            throw ETabtSvar(QStringLiteral("Reconnected"), "StamoplysningerFacade.logKlientFejl");
    };
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
    EXPECT_EQ(Rapporter(), 1);
    EXPECT_TRUE(LokalLog().isEmpty());
}

TEST_F(ErrorLogTest, ErrorsForTheUserAreShownAndNotReported)
{
    TfrmFejlOptager form;
    FSystem->SetaktuelBrugertype(30);
    HaandterUndtagelse(FHovedvindue.get(), EIngenAdgang(QStringLiteral("ingen adgang")));
    HaandterUndtagelse(FHovedvindue.get(), EKOVInvalidValue(QStringLiteral("31-02-24"), KOVInvalidValueCode::Date));
    EXPECT_EQ(form.Koder, QList<int>({1001011, KOVInvalidValueCode::Date}));
    EXPECT_EQ(form.Parametre, QStringList({QStringLiteral("30")}));
    EXPECT_EQ(Rapporter(), 0);

    // A wait the user cancelled ends the command without a word, and so does a lost connection, which the
    // no-connection box has shown.
    HaandterUndtagelse(
        FHovedvindue.get(), EServerWaitCancelled(QString::fromUtf8("Ventetiden på serveren blev afbrudt")));
    HaandterUndtagelse(FHovedvindue.get(), ENoConnection(QString::fromUtf8("Kunne ikke få forbindelse til serveren")));
    EXPECT_EQ(form.Koder.size(), 2);
    EXPECT_EQ(Rapporter(), 0);

    // A change whose answer was lost, raised past its screen, is told as it stands: it may have been kept.
    try {
        TabtSvar::RaiseMuligvisGemt();
    } catch (const EKOVSaveException &E) {
        HaandterUndtagelse(FHovedvindue.get(), E);
    }
    EXPECT_EQ(form.Tekster.last(), TabtSvar::MuligvisGemtTekst());
    EXPECT_EQ(Rapporter(), 0);

    // Anything else reaches the form as the error log's message.
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
    EXPECT_EQ(form.Koder.last(), 0);
    EXPECT_EQ(form.Tekster.last(), QStringLiteral("Der opstod en ukendt fejl (Boom)"));
    EXPECT_EQ(Rapporter(), 1);
}

TEST_F(ErrorLogTest, NothingIsShownOrReportedWhileTheProgramEnds)
{
    TSystemKlasse *system = FSystem;
    const struct
    {
        const char *Navn;
        std::function<void(bool)> Saet;
    } flag[] = {
        {"ending", [system](bool V) { system->SetprogramAfsluttes(V); }},
        {"update running", [system](bool V) { system->SetopdateringStartet(V); }},
        {"closing", [system](bool V) { system->SetvedAtAfslutte(V); }},
    };
    for (const auto &f : flag) {
        SCOPED_TRACE(f.Navn);
        f.Saet(true);
        HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
        HaandterUndtagelse(FHovedvindue.get(), EIngenAdgang(QStringLiteral("ingen adgang")));
        f.Saet(false);
    }
    EXPECT_TRUE(FBokse.isEmpty());
    EXPECT_EQ(Rapporter(), 0);

    SetSystemKlasse(nullptr);
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
    SetSystemKlasse(FSystem);
    EXPECT_TRUE(FBokse.isEmpty());
}

TEST_F(ErrorLogTest, AReportThatCannotBeSentIsKeptLocallyAndTheProgramGoesOn)
{
    FExchange.Failure = [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")); };
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Bang")));

    // Still here: both were shown, and both reports are in the local log with the reason.
    EXPECT_EQ(FBokse.size(), 2);
    const QString log = LokalLog();
    EXPECT_EQ(
        log.count(QStringLiteral("Fejlrapporten kunne ikke sendes: Exception: BAD RETURNCODE FROM REQUEST: 0")), 2)
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Uhaandteret klient-exception: \r\nException: Boom\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Uhaandteret klient-exception: \r\nException: Bang\r\n")));
}

TEST_F(ErrorLogTest, AReportToAServerThatIsDownIsKeptLocally)
{
    // The real transport, aimed at a port where nothing listens.
    TJson_Controller::SetCurrent(nullptr);
    FSystem->SetJsonUrl(QStringLiteral("http://127.0.0.1:1/clientapi"));
    HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
    EXPECT_EQ(FBokse, QStringList({QStringLiteral("Der opstod en ukendt fejl (Boom)")}));
    EXPECT_TRUE(LokalLog().contains(QStringLiteral("Uhaandteret klient-exception: \r\nException: Boom\r\n")));
}

TEST_F(ErrorLogTest, ExceptionsOfEventHandlersReachTheInstalledHandler)
{
    SetApplicationExceptionHandler([this](const std::exception &E) { HaandterUndtagelse(FHovedvindue.get(), E); });
    struct TFejlendeRequest : TKOVRequest
    {
        void Execute() override { throw Exception(QStringLiteral("i en request")); }
    };
    auto *handler = new TKOVRequestHandler(FHovedvindue.get());
    handler->SetKOVFreeOnRequestHandled(false);
    handler->PostRequest(new TFejlendeRequest);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    SetApplicationExceptionHandler(nullptr);
    EXPECT_EQ(FBokse, QStringList({QStringLiteral("Der opstod en ukendt fejl (i en request)")}));
    EXPECT_EQ(Rapporter(), 1);

    // Without a handler the plain report shows the message itself.
    HandleApplicationException(Exception(QStringLiteral("uden handler")));
    EXPECT_EQ(FBokse.last(), QStringLiteral("uden handler"));
}

TEST_F(ErrorLogTest, AFailureInsideTheLogEndsTheProcessWithExitCode1)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxHook(
                [](const TKOVMessageBoxRequest &) -> int { throw Exception(QStringLiteral("ingen skærm")); });
            HaandterUndtagelse(FHovedvindue.get(), Exception(QStringLiteral("Boom")));
        },
        ::testing::ExitedWithCode(1), "");
}

} // namespace ErrorLogTest
