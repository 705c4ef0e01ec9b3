// "Etabler forbindelse" after a save whose answer never came, though the stand-in carried it out and noted
// nothing wrong: the answer lost by the network on its way back, and the client's own time-out while the server
// still works. The program re-opens its property with write access; a second copy of it on the same machine, as
// the same user, can neither take nor free that lock.

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "StandinFixture.h"
#include "common/VedDialog.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

namespace StandinTest {
namespace StandinGenforbindelseTest {

// The network between the client and the stand-in: it passes every byte on, but takes the whole of the answer
// that comes after TabNaesteSvar and then closes the client's connection, so that the stand-in's answer went out
// whole and the client never gets it.
class TNetvaerk
{
public:
    explicit TNetvaerk(int StandinPort)
        : FStandinPort(StandinPort)
    {
        FLytter = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Adresse(0);
        socklen_t length = sizeof address;
        if (FLytter < 0 || ::bind(FLytter, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(FLytter, 16) != 0
            || ::getsockname(FLytter, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        FPort = ntohs(address.sin_port);
        FTraade.emplace_back([this] { Modtag(); });
    }
    ~TNetvaerk()
    {
        FSlut = true;
        for (std::thread &traad : FTraade)
            traad.join();
        if (FLytter >= 0)
            ::close(FLytter);
    }
    TNetvaerk(const TNetvaerk &) = delete;
    TNetvaerk &operator=(const TNetvaerk &) = delete;

    int Port() const { return FPort; }
    void TabNaesteSvar() { FTab = true; }

private:
    static sockaddr_in Adresse(int Port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(Port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    void Modtag()
    {
        while (!FSlut) {
            pollfd entry{FLytter, POLLIN, 0};
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            const int klient = ::accept4(FLytter, nullptr, nullptr, SOCK_CLOEXEC);
            if (klient >= 0)
                FTraade.emplace_back([this, klient] { Forbind(klient); });
        }
    }

    // Whether Svar holds a whole HTTP answer.
    static bool Hel(const std::string &Svar)
    {
        const std::size_t slut = Svar.find("\r\n\r\n");
        if (slut == std::string::npos)
            return false;
        std::string hoved = Svar.substr(0, slut);
        for (char &c : hoved)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::size_t laengde = hoved.find("content-length:");
        return laengde != std::string::npos
            && Svar.size() >= slut + 4 + std::stoul(hoved.substr(laengde + std::strlen("content-length:")));
    }

    void Forbind(int Klient)
    {
        int standin = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = Adresse(FStandinPort);
        if (standin >= 0 && ::connect(standin, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            std::string tabt;
            bool taber = false;
            char buffer[65536];
            while (!FSlut) {
                pollfd entries[] = {{Klient, POLLIN, 0}, {standin, POLLIN, 0}};
                if (::poll(entries, 2, 50) <= 0)
                    continue;
                if (entries[0].revents) {
                    const ssize_t n = ::recv(Klient, buffer, sizeof buffer, 0);
                    if (n <= 0 || ::send(standin, buffer, size_t(n), MSG_NOSIGNAL) != n)
                        break;
                }
                if (entries[1].revents) {
                    const ssize_t n = ::recv(standin, buffer, sizeof buffer, 0);
                    if (n <= 0)
                        break;
                    taber = taber || FTab.exchange(false);
                    if (!taber) {
                        if (::send(Klient, buffer, size_t(n), MSG_NOSIGNAL) != n)
                            break;
                        continue;
                    }
                    tabt.append(buffer, size_t(n));
                    if (Hel(tabt))
                        break;
                }
            }
        }
        if (standin >= 0)
            ::close(standin);
        ::close(Klient);
    }

    const int FStandinPort;
    int FLytter = -1;
    int FPort = 0;
    std::atomic<bool> FTab{false};
    std::atomic<bool> FSlut{false};
    // The accepting thread first; it alone adds the others, and the destructor joins them once it has ended.
    std::vector<std::thread> FTraade;
};

class StandinGenforbindelseTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterSikkerhedClasses();
        StandinTest::SetUp();
    }

    // The log-on dialog's work with Østergård (10001) open: the program's own session start, not the fixture's.
    void LogIndSomProgrammet()
    {
        FSystem->SetConnectHandler({});
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetPassWord(QStringLiteral("demo"));
        FSystem->Connect(false);
        const std::unique_ptr<TKOVError> svar(FSystem->sikkerhedFacade()->logPaa(10001, false));
        ASSERT_EQ(svar, nullptr);
        FSystem->SetAktuelKredsnr(4);
        FSystem->OpenMember(4, 10001, false);
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        ASSERT_FALSE(FSystem->readAdgang());
    }
};

TEST_F(StandinGenforbindelseTest, AReconnectAfterAnAnswerTheServerDidNotSeeLostTakesThePropertyWithWriteAccess)
{
    struct TCase
    {
        const char *Name;
        QStringList Args; // of the server, besides the fixture's
        bool Netvaerk; // the answer is lost on its way back
        int TimeOutMs; // the client's call time-out; 0 keeps the fixture's
    };
    const TCase cases[] = {
        {"the answer lost by the network", {}, true, 0},
        {"the client's own time-out while the server works",
            {QStringLiteral("--slow-answers"), QStringLiteral("writeStringConfig:3000")}, false, 1000},
    };
    TfrmNoConnection::Install();
    const int port = FServer->Port();
    const QString url = FSystem->GetJsonUrl();
    const int timeOut = FSystem->GetJsonTimeout();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
        ASSERT_TRUE(FServer->Start(ServerArgs() + c.Args, port)) << FServer->StartFailure().toStdString();
        std::optional<TNetvaerk> netvaerk;
        if (c.Netvaerk) {
            netvaerk.emplace(port);
            ASSERT_NE(netvaerk->Port(), 0);
            FSystem->SetJsonUrl(QStringLiteral("http://127.0.0.1:%1/clientapi").arg(netvaerk->Port()));
        }
        FSystem->SetSessionCookie(QString());
        LogIndSomProgrammet();
        if (HasFatalFailure())
            return;
        if (c.TimeOutMs > 0)
            FSystem->SetJsonTimeout(c.TimeOutMs);

        // The user answers "Etabler forbindelse"; what the box says when it stays is what he sees.
        QObject context;
        bool svaret = false;
        QString bliver;
        VedDialog<TfrmNoConnection>(&context, [&](TfrmNoConnection *Boks) {
            svaret = true;
            if (c.TimeOutMs > 0)
                FSystem->SetJsonTimeout(timeOut);
            auto *etabler = Boks->findChild<QPushButton *>(QStringLiteral("pbEtabelerForbndelse"));
            ASSERT_NE(etabler, nullptr);
            QTest::mouseClick(etabler, Qt::LeftButton);
            if (Boks->isVisible()) {
                bliver = Boks->findChild<QLabel *>(QStringLiteral("stForbindelse"))->text();
                Boks->done(QDialog::Rejected);
            }
        });
        if (netvaerk)
            netvaerk->TabNaesteSvar();
        // The write the network lost is the caller's to repeat; one the time-out gave up may still be under way on
        // the server, and no caller sends it again: it fails with the text that it may have been kept.
        if (c.TimeOutMs == 0) {
            EXPECT_THROW(FSystem->stamoplysningerFacade()->writeStringConfig(
                             5001, QStringLiteral("genforbindelse"), QStringLiteral("1")),
                EReconnected);
        } else {
            try {
                FSystem->stamoplysningerFacade()->writeStringConfig(
                    5001, QStringLiteral("genforbindelse"), QStringLiteral("1"));
                ADD_FAILURE() << "the write the time-out gave up passed for made";
            } catch (const EKOVSaveException &E) {
                EXPECT_TRUE(TabtSvar::ErMuligvisGemt(E.Error()));
            }
        }
        EXPECT_TRUE(svaret);
        EXPECT_EQ(bliver.toStdString(), "");
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        EXPECT_EQ(FSystem->aktueltMedlem()->ejendomsNummer(), 10001);
        EXPECT_FALSE(FSystem->readAdgang()) << FSystem->laasTekst().toStdString();
        FSystem->SetJsonUrl(url);
        // The box logged the program off where it could not take the property.
        if (!bliver.isEmpty())
            continue;

        // A second copy of the program on the same machine as the same user neither takes nor frees the lock.
        bool laast = true;
        {
            TOtherSession kopi(port, QStringLiteral("DEMO"), QStringLiteral("demo"));
            kopi.LogPaa(TSikkerhedFacadeCO::GetKlientNavn());
            EXPECT_EQ(kopi.Laas(-1, 5001, laast), QStringLiteral("DEMO"));
            EXPECT_FALSE(laast);
            kopi.Laas(5001, -1, laast);
            kopi.Call(sikkerhed::SikkerhedFacade::WireInterface, "frigivEjendom");
            kopi.Call(sikkerhed::SikkerhedFacade::WireInterface, "logAf");
        }
        TOtherSession admin(port, QStringLiteral("ADMIN"), QStringLiteral("admin"));
        EXPECT_EQ(admin.Laas(-1, 5001, laast), QStringLiteral("DEMO"));
        EXPECT_FALSE(laast);

        FSystem->OpenMember(4, -1, false);
    }
}

} // namespace StandinGenforbindelseTest
} // namespace StandinTest
