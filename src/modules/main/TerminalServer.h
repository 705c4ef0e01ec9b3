#pragma once

// Facts about a remote session: the program may run on a server that users reach over a remote
// desktop or a forwarded display, where the machine's own name says nothing about the user.

#include <QString>

class TTerminalServer
{
public:
    // True when the program's display reaches the user through a remote session (a forwarded or
    // remote-desktop display); false when that cannot be told.
    static bool IsRemoteSession();
    // The domain the remote session belongs to: the session's user domain when the environment names
    // one, else the DNS domain of this host; empty when neither is known.
    static QString GetDomainName();
};
