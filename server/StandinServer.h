#pragma once

// The HTTP side of the stand-in: the client API endpoint (POST /clientapi), the identity log-on page
// and the request log. One thread waits for the requests of all connections, so an idle connection or
// one whose headers trickle in holds no other thread; a request whose headers are in is served by a
// pool of threads.

#include <chrono>
#include <cstddef>
#include <memory>

#include <QString>

struct TStandinContext;

// What a request may cost before the server knows it comes from a logged-on session.
struct TStandinLimits
{
    // The largest request body of a logged-on session; a larger one is answered with status 413.
    std::size_t MaxBody = 16 * 1024 * 1024;
    // The largest body without one: the log-on calls and the calls made before log-on are small.
    std::size_t MaxAnonymousBody = 64 * 1024;
    // Most body bytes being read, deciphered and parsed at once; a request that finds no room waits
    // briefly, then gets status 503. At least MaxBody.
    std::size_t ReadBudget = 64 * 1024 * 1024;
    // A request must be in within this time of its first byte, and a connection without a request is
    // closed after it.
    std::chrono::seconds ReadTimeout{5};
};

class TStandinServer
{
public:
    TStandinServer(TStandinContext &Context, const TStandinLimits &Limits);
    ~TStandinServer();
    TStandinServer(const TStandinServer &) = delete;
    TStandinServer &operator=(const TStandinServer &) = delete;

    // Binds to Address and Port (0: a free port); answers the port, or -1 with the reason in Error when
    // binding failed. A port another server listens on is refused, not shared.
    int Bind(const QString &Address, int Port, QString &Error);
    // Serves until Stop; false when the server could not serve.
    bool Run();
    // Thread-safe, also before Run; Run returns once the requests in progress are answered.
    void Stop();

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> FPrivate;
};
