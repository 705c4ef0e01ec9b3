#pragma once

// The HTTP side of the stand-in: the client API endpoint (POST /clientapi), the identity log-on page
// and the request log. Requests are served by a pool of threads.

#include <cstddef>
#include <memory>

#include <QString>

struct TStandinContext;

class TStandinServer
{
public:
    // MaxBody: the largest request body taken; a larger one is answered with status 413.
    TStandinServer(TStandinContext &Context, std::size_t MaxBody);
    ~TStandinServer();
    TStandinServer(const TStandinServer &) = delete;
    TStandinServer &operator=(const TStandinServer &) = delete;

    // Binds to Address and Port (0: a free port); answers the port, or -1 when binding failed.
    int Bind(const QString &Address, int Port);
    // Serves until Stop; false when the server could not serve.
    bool Run();
    // Thread-safe; Run returns once the requests in progress are answered.
    void Stop();

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> d;
};
