#pragma once

// The out value of the combined save-and-recalculate call: every step's result and how far the server
// came (bundledCallStat; only BUNDLEDCALLSTATUS_OK marks a complete answer). The properties of structured
// type hold the server values themselves: a getter hands out the held reference or sequence, shared.

#include <memory>

#include <QList>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelsebilleder {
class TBundledCallsOutState;
class TOpgoerelseState;
enum class BundledCallStatus : int;
} // namespace opgoerelsebilleder
namespace generel {
class TInvalidStateState;
}
namespace kontrol {
class TKontrolUdfaldState;
}
namespace notater {
class TNotatState;
}
namespace opgoerelse {
class TStatusoplysningerState;
}
namespace posteringer {
class TKontoNummer14CifretState;
}
namespace supplerendeoplysninger {
class TSupplerendeOplysningState;
}

class TBundledCallsOutStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBundledCallsOutStateCO, TQ27CorbaObject)

public:
    using TKontrolUdfald = QList<std::shared_ptr<kontrol::TKontrolUdfaldState>>;
    using TKonti = QList<std::shared_ptr<opgoerelsebilleder::TOpgoerelseState>>;
    using TNotater = QList<std::shared_ptr<notater::TNotatState>>;
    using TSupplerendeOplysninger = QList<std::shared_ptr<supplerendeoplysninger::TSupplerendeOplysningState>>;
    using TInvalidStates = QList<std::shared_ptr<generel::TInvalidStateState>>;
    using TKontoNummer = std::shared_ptr<posteringer::TKontoNummer14CifretState>;
    using TStatusoplysninger = std::shared_ptr<opgoerelse::TStatusoplysningerState>;

    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.opgoerelsebilleder.server.BundledCallsOutState");

    TBundledCallsOutStateCO();

    bool erBilledeBeroertTidlBeregnet() const
    {
        return Loaded(QStringLiteral("erBilledeBeroertTidlBeregnet"), FErBilledeBeroertTidlBeregnet);
    }
    void SeterBilledeBeroertTidlBeregnet(bool Value)
    {
        SetField(QStringLiteral("erBilledeBeroertTidlBeregnet"), FErBilledeBeroertTidlBeregnet, Value);
    }
    const TKontrolUdfald &kontrolUdfaldStateArray() const
    {
        return Loaded(QStringLiteral("kontrolUdfaldStateArray"), FKontrolUdfaldStateArray);
    }
    void SetkontrolUdfaldStateArray(const TKontrolUdfald &Value)
    {
        SetField(QStringLiteral("kontrolUdfaldStateArray"), FKontrolUdfaldStateArray, Value);
    }
    TKontoNummer foersteFejlidentState() const
    {
        return Loaded(QStringLiteral("foersteFejlidentState"), FFoersteFejlidentState);
    }
    void SetfoersteFejlidentState(const TKontoNummer &Value)
    {
        SetField(QStringLiteral("foersteFejlidentState"), FFoersteFejlidentState, Value);
    }
    const TKonti &primaerKonti() const { return Loaded(QStringLiteral("primaerKonti"), FPrimaerKonti); }
    void SetprimaerKonti(const TKonti &Value) { SetField(QStringLiteral("primaerKonti"), FPrimaerKonti, Value); }
    const TKonti &sekundaerKonti() const { return Loaded(QStringLiteral("sekundaerKonti"), FSekundaerKonti); }
    void SetsekundaerKonti(const TKonti &Value) { SetField(QStringLiteral("sekundaerKonti"), FSekundaerKonti, Value); }
    const TNotater &notater() const { return Loaded(QStringLiteral("notater"), FNotater); }
    void Setnotater(const TNotater &Value) { SetField(QStringLiteral("notater"), FNotater, Value); }
    const TSupplerendeOplysninger &primaerSupplerendeOplysninger() const
    {
        return Loaded(QStringLiteral("primaerSupplerendeOplysninger"), FPrimaerSupplerendeOplysninger);
    }
    void SetprimaerSupplerendeOplysninger(const TSupplerendeOplysninger &Value)
    {
        SetField(QStringLiteral("primaerSupplerendeOplysninger"), FPrimaerSupplerendeOplysninger, Value);
    }
    const TSupplerendeOplysninger &sekundaerSupplerendeOplysninger() const
    {
        return Loaded(QStringLiteral("sekundaerSupplerendeOplysninger"), FSekundaerSupplerendeOplysninger);
    }
    void SetsekundaerSupplerendeOplysninger(const TSupplerendeOplysninger &Value)
    {
        SetField(QStringLiteral("sekundaerSupplerendeOplysninger"), FSekundaerSupplerendeOplysninger, Value);
    }
    TStatusoplysninger statusOplysninger() const
    {
        return Loaded(QStringLiteral("statusOplysninger"), FStatusOplysninger);
    }
    void SetstatusOplysninger(const TStatusoplysninger &Value)
    {
        SetField(QStringLiteral("statusOplysninger"), FStatusOplysninger, Value);
    }
    const TInvalidStates &fejl() const { return Loaded(QStringLiteral("fejl"), FFejl); }
    void Setfejl(const TInvalidStates &Value) { SetField(QStringLiteral("fejl"), FFejl, Value); }
    const TInvalidStates &meddelelser() const { return Loaded(QStringLiteral("meddelelser"), FMeddelelser); }
    void Setmeddelelser(const TInvalidStates &Value) { SetField(QStringLiteral("meddelelser"), FMeddelelser, Value); }
    const TInvalidStates &spoergsmaal() const { return Loaded(QStringLiteral("spoergsmaal"), FSpoergsmaal); }
    void Setspoergsmaal(const TInvalidStates &Value) { SetField(QStringLiteral("spoergsmaal"), FSpoergsmaal, Value); }
    const TInvalidStates &fejlModpost() const { return Loaded(QStringLiteral("fejlModpost"), FFejlModpost); }
    void SetfejlModpost(const TInvalidStates &Value) { SetField(QStringLiteral("fejlModpost"), FFejlModpost, Value); }
    const TInvalidStates &meddelelserModpost() const
    {
        return Loaded(QStringLiteral("meddelelserModpost"), FMeddelelserModpost);
    }
    void SetmeddelelserModpost(const TInvalidStates &Value)
    {
        SetField(QStringLiteral("meddelelserModpost"), FMeddelelserModpost, Value);
    }
    opgoerelsebilleder::BundledCallStatus bundledCallStat() const;
    void SetbundledCallStat(opgoerelsebilleder::BundledCallStatus Value);

    // From another object of the class only: every property, values and sequences shared.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelsebilleder::TBundledCallsOutState> GetState();

protected:
    ~TBundledCallsOutStateCO() override;

private:
    bool FErBilledeBeroertTidlBeregnet = false;
    TKontrolUdfald FKontrolUdfaldStateArray;
    TKontoNummer FFoersteFejlidentState;
    TKonti FPrimaerKonti;
    TKonti FSekundaerKonti;
    TNotater FNotater;
    TSupplerendeOplysninger FPrimaerSupplerendeOplysninger;
    TSupplerendeOplysninger FSekundaerSupplerendeOplysninger;
    TStatusoplysninger FStatusOplysninger;
    TInvalidStates FFejl;
    TInvalidStates FMeddelelser;
    TInvalidStates FSpoergsmaal;
    TInvalidStates FFejlModpost;
    TInvalidStates FMeddelelserModpost;
    int FBundledCallStat = 0;
};
