#pragma once

// The e-invoice setup of a property. The first creditor account travels as the number startDaKonto (0 for
// none) and is edited as the account object startDaKontoTmp (-1 for none); CopyState converts between
// them. The value's overfoerselsService is neither read nor written.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;
namespace hovedmodul {
class TStamdataOpsaetninge_fakturaState;
}

class TStamdataOpsaetninge_fakturaStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataOpsaetninge_fakturaStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.hovedmodul.server.StamdataOpsaetninge_fakturaState");

    TStamdataOpsaetninge_fakturaStateCO();

    QString emailAdresse1() const
    {
        CheckLoaded(QStringLiteral("emailAdresse1"));
        return FEmailAdresse1;
    }
    void SetemailAdresse1(const QString &Value) { SetField(QStringLiteral("emailAdresse1"), FEmailAdresse1, Value); }
    QString emailRegnskabsAssistent() const
    {
        CheckLoaded(QStringLiteral("emailRegnskabsAssistent"));
        return FEmailRegnskabsAssistent;
    }
    void SetemailRegnskabsAssistent(const QString &Value)
    {
        SetField(QStringLiteral("emailRegnskabsAssistent"), FEmailRegnskabsAssistent, Value);
    }
    QString emailEkstern() const
    {
        CheckLoaded(QStringLiteral("emailEkstern"));
        return FEmailEkstern;
    }
    void SetemailEkstern(const QString &Value) { SetField(QStringLiteral("emailEkstern"), FEmailEkstern, Value); }
    QString emailArkivMailKode() const
    {
        CheckLoaded(QStringLiteral("emailArkivMailKode"));
        return FEmailArkivMailKode;
    }
    void SetemailArkivMailKode(const QString &Value)
    {
        SetField(QStringLiteral("emailArkivMailKode"), FEmailArkivMailKode, Value);
    }
    int adviseringsFrekvens() const
    {
        CheckLoaded(QStringLiteral("adviseringsFrekvens"));
        return FAdviseringsFrekvens;
    }
    void SetadviseringsFrekvens(int Value)
    {
        SetField(QStringLiteral("adviseringsFrekvens"), FAdviseringsFrekvens, Value);
    }
    int adviseringsTidspunkt() const
    {
        CheckLoaded(QStringLiteral("adviseringsTidspunkt"));
        return FAdviseringsTidspunkt;
    }
    void SetadviseringsTidspunkt(int Value)
    {
        SetField(QStringLiteral("adviseringsTidspunkt"), FAdviseringsTidspunkt, Value);
    }
    bool advarselPaaFolvang() const
    {
        CheckLoaded(QStringLiteral("advarselPaaFolvang"));
        return FAdvarselPaaFolvang;
    }
    void SetadvarselPaaFolvang(bool Value)
    {
        SetField(QStringLiteral("advarselPaaFolvang"), FAdvarselPaaFolvang, Value);
    }
    int startDaKonto() const
    {
        CheckLoaded(QStringLiteral("startDaKonto"));
        return FStartDaKonto;
    }
    void SetstartDaKonto(int Value) { SetField(QStringLiteral("startDaKonto"), FStartDaKonto, Value); }
    TQ27KontoNr *startDaKontoTmp() const
    {
        CheckLoaded(QStringLiteral("startDaKontoTmp"));
        return FStartDaKontoTmp.get();
    }
    void SetstartDaKontoTmp(TQ27KontoNr *Value);
    int overfoeresTil() const
    {
        CheckLoaded(QStringLiteral("overfoeresTil"));
        return FOverfoeresTil;
    }
    void SetoverfoeresTil(int Value) { SetField(QStringLiteral("overfoeresTil"), FOverfoeresTil, Value); }
    bool passivPelvar() const
    {
        CheckLoaded(QStringLiteral("passivPelvar"));
        return FPassivPelvar;
    }
    void SetpassivPelvar(bool Value) { SetField(QStringLiteral("passivPelvar"), FPassivPelvar, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TStamdataOpsaetninge_fakturaState> GetState();

protected:
    ~TStamdataOpsaetninge_fakturaStateCO() override;

private:
    QString FEmailAdresse1;
    QString FEmailRegnskabsAssistent;
    QString FEmailEkstern;
    QString FEmailArkivMailKode;
    int FAdviseringsFrekvens = 0;
    int FAdviseringsTidspunkt = 0;
    bool FAdvarselPaaFolvang = false;
    int FStartDaKonto = 0;
    std::unique_ptr<TQ27KontoNr> FStartDaKontoTmp;
    int FOverfoeresTil = 0;
    bool FPassivPelvar = false;
};
