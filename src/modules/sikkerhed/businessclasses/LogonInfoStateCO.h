#pragma once

// The server's answer to a log-on: who the user is, the user type and district the user works in and
// how many properties the user is legalised to. The client only reads it.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TLogonInfoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLogonInfoStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.sikkerhed.server.LogonInfoState");

    TLogonInfoStateCO();

    int brugerType() const;
    void SetbrugerType(int Value);
    int kredsNummer() const;
    void SetkredsNummer(int Value);
    QString kredsID() const;
    void SetkredsID(const QString &Value);
    // Empty when the server sends no user name.
    QString brugernavn() const;
    void Setbrugernavn(const QString &Value);
    QString kredsIDLandmand() const;
    void SetkredsIDLandmand(const QString &Value);
    int antalEjendomsLegaliseringer() const;
    void SetantalEjendomsLegaliseringer(int Value);
    bool demoBruger() const;
    void SetdemoBruger(bool Value);
    QString brugerEmail() const;
    void SetbrugerEmail(const QString &Value);
    // 0 or less: the server names no current property.
    int aktuelEjendom() const;
    void SetaktuelEjendom(int Value);

    // From another log-on answer only; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are.
    void CopyState(bool Save) override;

protected:
    ~TLogonInfoStateCO() override;

private:
    int FBrugerType = 0;
    int FKredsNummer = 0;
    QString FKredsID;
    QString FBrugernavn;
    QString FKredsIDLandmand;
    int FAntalEjendomsLegaliseringer = 0;
    bool FDemoBruger = false;
    QString FBrugerEmail;
    int FAktuelEjendom = 0;
};
