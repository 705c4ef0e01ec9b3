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

    QString emailAdresse1() const { return Loaded(QStringLiteral("emailAdresse1"), FEmailAdresse1); }
    void SetemailAdresse1(const QString &Value) { SetField(QStringLiteral("emailAdresse1"), FEmailAdresse1, Value); }
    QString emailRegnskabsAssistent() const
    {
        return Loaded(QStringLiteral("emailRegnskabsAssistent"), FEmailRegnskabsAssistent);
    }
    void SetemailRegnskabsAssistent(const QString &Value)
    {
        SetField(QStringLiteral("emailRegnskabsAssistent"), FEmailRegnskabsAssistent, Value);
    }
    QString emailEkstern() const { return Loaded(QStringLiteral("emailEkstern"), FEmailEkstern); }
    void SetemailEkstern(const QString &Value) { SetField(QStringLiteral("emailEkstern"), FEmailEkstern, Value); }
    QString emailArkivMailKode() const { return Loaded(QStringLiteral("emailArkivMailKode"), FEmailArkivMailKode); }
    void SetemailArkivMailKode(const QString &Value)
    {
        SetField(QStringLiteral("emailArkivMailKode"), FEmailArkivMailKode, Value);
    }
    int adviseringsFrekvens() const { return Loaded(QStringLiteral("adviseringsFrekvens"), FAdviseringsFrekvens); }
    void SetadviseringsFrekvens(int Value)
    {
        SetField(QStringLiteral("adviseringsFrekvens"), FAdviseringsFrekvens, Value);
    }
    int adviseringsTidspunkt() const { return Loaded(QStringLiteral("adviseringsTidspunkt"), FAdviseringsTidspunkt); }
    void SetadviseringsTidspunkt(int Value)
    {
        SetField(QStringLiteral("adviseringsTidspunkt"), FAdviseringsTidspunkt, Value);
    }
    bool advarselPaaFolvang() const { return Loaded(QStringLiteral("advarselPaaFolvang"), FAdvarselPaaFolvang); }
    void SetadvarselPaaFolvang(bool Value)
    {
        SetField(QStringLiteral("advarselPaaFolvang"), FAdvarselPaaFolvang, Value);
    }
    int startDaKonto() const { return Loaded(QStringLiteral("startDaKonto"), FStartDaKonto); }
    void SetstartDaKonto(int Value) { SetField(QStringLiteral("startDaKonto"), FStartDaKonto, Value); }
    TQ27KontoNr *startDaKontoTmp() const { return Loaded(QStringLiteral("startDaKontoTmp"), FStartDaKontoTmp).get(); }
    void SetstartDaKontoTmp(TQ27KontoNr *Value);
    int overfoeresTil() const { return Loaded(QStringLiteral("overfoeresTil"), FOverfoeresTil); }
    void SetoverfoeresTil(int Value) { SetField(QStringLiteral("overfoeresTil"), FOverfoeresTil, Value); }
    bool passivPelvar() const { return Loaded(QStringLiteral("passivPelvar"), FPassivPelvar); }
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
