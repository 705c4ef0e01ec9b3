#pragma once

// The data of one district as the district administration lists, saves and deletes it.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

namespace sikkerhed {
enum class KredsType : int;
class TKredsoplysningerState;
} // namespace sikkerhed

class TKredsoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsoplysningerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.sikkerhed.server.KredsoplysningerState");

    TKredsoplysningerStateCO();

    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const;
    void SetajourfoertInitialer(const QString &Value);
    QString kredsID() const;
    void SetkredsID(const QString &Value);
    QString kredsIDLandmand() const;
    void SetkredsIDLandmand(const QString &Value);
    int kredsNummer() const;
    void SetkredsNummer(int Value);
    QString navn() const;
    void Setnavn(const QString &Value);
    bool serviceKOV() const;
    void SetserviceKOV(bool Value);
    bool serviceZJ() const;
    void SetserviceZJ(bool Value);
    // An ordinal the client has no name for is held and sent back as it came.
    sikkerhed::KredsType kredsensType() const;
    void SetkredsensType(sikkerhed::KredsType Value);

    // From another district only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are: no empty-value conversion and no enciphering.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<sikkerhed::TKredsoplysningerState> GetState();

protected:
    ~TKredsoplysningerStateCO() override;

private:
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    QString FKredsID;
    QString FKredsIDLandmand;
    int FKredsNummer = 0;
    QString FNavn;
    bool FServiceKOV = false;
    bool FServiceZJ = false;
    sikkerhed::KredsType FKredsensType{};
};
