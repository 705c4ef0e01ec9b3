#pragma once

// What the request threads share: the database, users, sessions, identity tokens, the handler table,
// the wire keys and the counters of the administration interface.

#include <atomic>
#include <chrono>
#include <map>
#include <string>

#include <QByteArray>
#include <QString>

#include "StandinDispatcher.h"
#include "StandinSessions.h"
#include "StandinUsers.h"
#include "platform/WireCipher.h"

class TStandinDatabase;

struct TStandinContext
{
    TStandinContext(TStandinDatabase &Database, const TWireCipher &WireCipher, const QByteArray &CredentialsKeyText,
        int MaxSessions, int MaxUserSessions, std::chrono::seconds LockTakeOverIdle)
        : Db(Database)
        , Users(Database)
        , Sessions(MaxSessions, MaxUserSessions, std::chrono::hours(12), LockTakeOverIdle)
        , Cipher(WireCipher)
        , CredentialsKey(CredentialsKeyText)
    { }

    TStandinDatabase &Db;
    TUserDirectory Users;
    TSessionStore Sessions;
    TIdentityTokens Tokens;
    TDispatcher Dispatcher;
    const TWireCipher Cipher;
    const QByteArray CredentialsKey; // the user-name and password encoding key
    QString BaseUrl; // "http://127.0.0.1:7070", set once the server is bound

    std::atomic<int> SessionsRequested{0};
    std::atomic<int> SessionsRejected{0};
    std::atomic<int> OperationsCarriedOut{0};
    // Posting saves still to be stored and then left unanswered (--drop-save-answers).
    std::atomic<int> DropSaveAnswers{0};
    // Of each operation, the calls carried out and then left unanswered (--drop-answers): those after the
    // first Skip calls, Drop of them. The map is filled before the server starts.
    struct TDroppedAnswers
    {
        int Skip = 0;
        int Drop = 0;
        std::atomic<int> Calls{0};
    };
    std::map<std::string, TDroppedAnswers> DropAnswers;
    // The operation whose call after its first EndAfterStoreSkip ends the stand-in once carried out, before
    // its answer leaves (--end-after-store), as a server that dies there; empty for none. Set before the start.
    std::string EndAfterStore;
    int EndAfterStoreSkip = 0;
    std::atomic<int> EndAfterStoreCalls{0};
    // Milliseconds each call of the operation waits before it is carried out (--slow-answers), so that a
    // test can stop the server while a call is under way; filled before the server starts.
    std::map<std::string, int> SlowAnswers;
};
