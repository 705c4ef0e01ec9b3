#pragma once

// A loopback port that takes connections and never answers: the kernel completes them and nobody reads,
// as a server that has stalled. Closed, nothing listens there any more.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QString>

class TSilentServer
{
public:
    TSilentServer()
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(FSocket, 16);
        socklen_t len = sizeof addr;
        ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&addr), &len);
        FPort = ntohs(addr.sin_port);
    }
    ~TSilentServer() { Close(); }
    TSilentServer(const TSilentServer &) = delete;
    TSilentServer &operator=(const TSilentServer &) = delete;

    void Close()
    {
        if (FSocket >= 0)
            ::close(FSocket);
        FSocket = -1;
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/clientapi").arg(FPort); }

private:
    int FSocket = -1;
    int FPort = 0;
};
