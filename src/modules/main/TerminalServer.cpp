/*
 * Reads environment variables to tell whether the session is remote and which domain it belongs
 * to. When the environment names no domain, the resolver's canonical host name supplies one.
 */
#include "modules/main/TerminalServer.h"

#include <netdb.h>
#include <unistd.h>

#include <array>

#include <QtGlobal>

namespace {

bool HasEnv(const char *Name)
{
    return !qEnvironmentVariable(Name).trimmed().isEmpty();
}

// The domain part of the canonical name of this host; empty when it has none.
QString HostDomain()
{
    std::array<char, 256> host{};
    // One byte less than the buffer is offered, so the zero-filled last byte ends the string even
    // if the name is cut off.
    if (gethostname(host.data(), host.size() - 1) != 0)
        return QString();
    addrinfo hints{};
    hints.ai_flags = AI_CANONNAME;
    addrinfo *info = nullptr;
    if (getaddrinfo(host.data(), nullptr, &hints, &info) != 0 || !info)
        return QString();
    const QString canonical = info->ai_canonname ? QString::fromLocal8Bit(info->ai_canonname) : QString();
    freeaddrinfo(info);
    const qsizetype dot = canonical.indexOf(QLatin1Char('.'));
    // "pc1.example.dk" gives "example.dk".
    return dot < 0 ? QString() : canonical.mid(dot + 1);
}

} // namespace

bool TTerminalServer::IsRemoteSession()
{
    return HasEnv("SSH_CONNECTION") || HasEnv("SSH_CLIENT") || HasEnv("XRDP_SESSION");
}

QString TTerminalServer::GetDomainName()
{
    const QString domain = qEnvironmentVariable("USERDOMAIN").trimmed();
    if (!domain.isEmpty())
        return domain;
    return HostDomain();
}
