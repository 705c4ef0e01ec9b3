#pragma once

// One request for a page of production branches: how many, from which number, in which direction,
// at which district and property, all or only those in use. Only sent; never read back.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kontoplanovrige {
enum class ListTyper : int;
class TListProduktionsGreneSoegeParamState;
} // namespace kontoplanovrige

class TListProduktionsGreneSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListProduktionsGreneSoegeParamStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kontoplanovrige.server.ListProduktionsGreneSoegeParamState");

    TListProduktionsGreneSoegeParamStateCO();

    int antal() const { return Loaded(QStringLiteral("antal"), FAntal); }
    void Setantal(int Value) { SetField(QStringLiteral("antal"), FAntal, Value); }
    int fraProduktionsGren() const { return Loaded(QStringLiteral("fraProduktionsGren"), FFraProduktionsGren); }
    void SetfraProduktionsGren(int Value)
    {
        SetField(QStringLiteral("fraProduktionsGren"), FFraProduktionsGren, Value);
    }
    bool fremad() const { return Loaded(QStringLiteral("fremad"), FFremad); }
    void Setfremad(bool Value) { SetField(QStringLiteral("fremad"), FFremad, Value); }
    // -1 for the national level.
    int kredsNummer() const { return Loaded(QStringLiteral("kredsNummer"), FKredsNummer); }
    void SetkredsNummer(int Value) { SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value); }
    kontoplanovrige::ListTyper listType() const;
    void SetlistType(kontoplanovrige::ListTyper Value);
    // -1 above the property level.
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }

    // Not sent: when set, the facade's list leaves production branches that are already live as they
    // are instead of reloading them from the answer.
    bool NoRefresh = false;

    // From another search only; NoRefresh stays.
    void Assign(TObject *Source) override;
    // Towards the server only; every number travels as it is (0 as 0, -1 as -1).
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplanovrige::TListProduktionsGreneSoegeParamState> GetState();

protected:
    ~TListProduktionsGreneSoegeParamStateCO() override;

private:
    int FAntal = 0;
    int FFraProduktionsGren = 0;
    bool FFremad = false;
    int FKredsNummer = 0;
    int FListType = 0;
    int FSystemNummer = 0;
};
