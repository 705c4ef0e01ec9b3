#pragma once

// The two master-data operations that the utilities and the web help call. The application's system
// object implements them with its master-data facade object; Q27Stamoplysninger() answers null while
// there is no system object or when it does not (framework-only programs and tests).

#include <QString>

class Exception;

class IQ27Stamoplysninger
{
public:
    virtual ~IQ27Stamoplysninger() = default;

    // The server's current date (a date-time number).
    virtual double getCurrentDate() = 0;
    // The web address of the help page of a help context; empty when the server has none.
    virtual void hentHyperlinkTilHjaelp(int HelpContext, QString &Address) = 0;
};

IQ27Stamoplysninger *Q27Stamoplysninger();

// True for the session's EReconnected: the session was re-created and the caller repeats its call
// once; false where the facade made it once more already.
bool ErGenforbundet(const Exception &E);
