#pragma once

// A contact person of a district's department.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace hovedmodul {
class TKredsAfdKontaktState;
}

class TKredsAfdKontaktStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsAfdKontaktStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.KredsAfdKontaktState");

    TKredsAfdKontaktStateCO();

    int kredsNr() const;
    void SetkredsNr(int Value);
    int afdNr() const;
    void SetafdNr(int Value);
    QString navn() const;
    void Setnavn(const QString &Value);
    QString funktion() const;
    void Setfunktion(const QString &Value);
    QString noter() const;
    void Setnoter(const QString &Value);
    int tlfNr() const;
    void SettlfNr(int Value);
    QString mailAdresse() const;
    void SetmailAdresse(const QString &Value);
    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const;
    void SetajourfoertInitialer(const QString &Value);

    // From another contact only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are. The value's kredsAfdId is neither read nor set: the server links
    // the contact to its department by kredsNr and afdNr.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TKredsAfdKontaktState> GetState();

protected:
    ~TKredsAfdKontaktStateCO() override;

private:
    int FKredsNr = 0;
    int FAfdNr = 0;
    QString FNavn;
    QString FFunktion;
    QString FNoter;
    int FTlfNr = 0;
    QString FMailAdresse;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
