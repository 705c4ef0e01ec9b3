#pragma once

// One account of a chart of accounts: number, text, owning level, posting defaults, check and opening
// codes, control values, quantity names, update stamp, deletion and used marks and its supplementary
// text, each value a lower level may override with its level marker ("...Niv"). An account is loaded from
// and sent as the server's KontoState.
//
// Empty values differ from the server's: on the account "kodeSted" and "kodeProduktionsgren" are null
// (TQ27CorbaObject::NullInt) for no code and 0 for a code cleared, where the server has 0 and -1; the
// control values read null for both null and 0, where the server has 0; the account number is -1 for
// none, sent as -1 for both basic account and sub-account number.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVAssociation;
class TKOVDate;
class TKOVRealEditSession;
class TQ27KontoNr;
class TSupplerendeTeksterStateCO;

namespace kontoplan {
class TKontoState;
}

class TKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontoStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplan.server.KontoState");
    // The error of a code that is not one of its letters; a server error text.
    static constexpr int ErrUgyldigKode = 1001001;

    TKontoStateCO();

    // The account of the current chart and district, with blank codes and no place or production branch.
    // Raises EKOVFrameworkError, registering nothing, without a system object.
    void CreateNew() override;

    // The basic account times 100 plus the sub-account number; -1 for none. Writes take the value of the
    // number given.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // "kodeSlettet" is 'S'; writing stores 'S' or a blank there.
    bool slettet() const;
    void Setslettet(bool Value);
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    // Null for no value: a stored 0 also reads as null.
    int controlBeloeb() const;
    void SetcontrolBeloeb(int Value) { SetField(QStringLiteral("controlBeloeb"), FControlBeloeb, Value); }
    int controlKvantum() const;
    void SetcontrolKvantum(int Value) { SetField(QStringLiteral("controlKvantum"), FControlKvantum, Value); }
    TSupplerendeTeksterStateCO *supplerendeTekst() const;
    void SetsupplerendeTekst(TSupplerendeTeksterStateCO *Value);

    // The code letters of the opening, check, VAT and control codes are stored upper-cased ('a'-'z', 'å',
    // 'æ', 'ø'); a level marker holds 'L', 'K', 'E', or "*" for a value changed in this edit.
    QChar aflusningskodeFortegn() const
    {
        return Loaded(QStringLiteral("aflusningskodeFortegn"), FAflusningskodeFortegn);
    }
    void SetaflusningskodeFortegn(QChar Value)
    {
        SetUpCased(QStringLiteral("aflusningskodeFortegn"), FAflusningskodeFortegn, Value);
    }
    QChar aflusningskodeFortegnNiv() const
    {
        return Loaded(QStringLiteral("aflusningskodeFortegnNiv"), FAflusningskodeFortegnNiv);
    }
    void SetaflusningskodeFortegnNiv(QChar Value)
    {
        SetField(QStringLiteral("aflusningskodeFortegnNiv"), FAflusningskodeFortegnNiv, Value);
    }
    QChar aflusningskodeKvantum1() const
    {
        return Loaded(QStringLiteral("aflusningskodeKvantum1"), FAflusningskodeKvantum1);
    }
    void SetaflusningskodeKvantum1(QChar Value)
    {
        SetUpCased(QStringLiteral("aflusningskodeKvantum1"), FAflusningskodeKvantum1, Value);
    }
    QChar aflusningskodeKvantum1Niv() const
    {
        return Loaded(QStringLiteral("aflusningskodeKvantum1Niv"), FAflusningskodeKvantum1Niv);
    }
    void SetaflusningskodeKvantum1Niv(QChar Value)
    {
        SetField(QStringLiteral("aflusningskodeKvantum1Niv"), FAflusningskodeKvantum1Niv, Value);
    }
    QChar aflusningskodeKvantum2() const
    {
        return Loaded(QStringLiteral("aflusningskodeKvantum2"), FAflusningskodeKvantum2);
    }
    void SetaflusningskodeKvantum2(QChar Value)
    {
        SetUpCased(QStringLiteral("aflusningskodeKvantum2"), FAflusningskodeKvantum2, Value);
    }
    QChar aflusningskodeKvantum2Niv() const
    {
        return Loaded(QStringLiteral("aflusningskodeKvantum2Niv"), FAflusningskodeKvantum2Niv);
    }
    void SetaflusningskodeKvantum2Niv(QChar Value)
    {
        SetField(QStringLiteral("aflusningskodeKvantum2Niv"), FAflusningskodeKvantum2Niv, Value);
    }
    QChar aflusningskodePosteringsTekst() const
    {
        return Loaded(QStringLiteral("aflusningskodePosteringsTekst"), FAflusningskodePosteringsTekst);
    }
    void SetaflusningskodePosteringsTekst(QChar Value)
    {
        SetUpCased(QStringLiteral("aflusningskodePosteringsTekst"), FAflusningskodePosteringsTekst, Value);
    }
    QChar aflusningskodePosteringsTekstNiv() const
    {
        return Loaded(QStringLiteral("aflusningskodePosteringsTekstNiv"), FAflusningskodePosteringsTekstNiv);
    }
    void SetaflusningskodePosteringsTekstNiv(QChar Value)
    {
        SetField(QStringLiteral("aflusningskodePosteringsTekstNiv"), FAflusningskodePosteringsTekstNiv, Value);
    }
    QChar aflusningskodeProduktionsgren() const
    {
        return Loaded(QStringLiteral("aflusningskodeProduktionsgren"), FAflusningskodeProduktionsgren);
    }
    void SetaflusningskodeProduktionsgren(QChar Value)
    {
        SetUpCased(QStringLiteral("aflusningskodeProduktionsgren"), FAflusningskodeProduktionsgren, Value);
    }
    QChar aflusningskodeProduktionsgrenNiv() const
    {
        return Loaded(QStringLiteral("aflusningskodeProduktionsgrenNiv"), FAflusningskodeProduktionsgrenNiv);
    }
    void SetaflusningskodeProduktionsgrenNiv(QChar Value)
    {
        SetField(QStringLiteral("aflusningskodeProduktionsgrenNiv"), FAflusningskodeProduktionsgrenNiv, Value);
    }
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    bool anvendtKode() const { return Loaded(QStringLiteral("anvendtKode"), FAnvendtKode); }
    void SetanvendtKode(bool Value) { SetField(QStringLiteral("anvendtKode"), FAnvendtKode, Value); }
    QString betegnelseKvantum1() const { return Loaded(QStringLiteral("betegnelseKvantum1"), FBetegnelseKvantum1); }
    void SetbetegnelseKvantum1(const QString &Value)
    {
        SetField(QStringLiteral("betegnelseKvantum1"), FBetegnelseKvantum1, Value);
    }
    QChar betegnelseKvantum1Niv() const
    {
        return Loaded(QStringLiteral("betegnelseKvantum1Niv"), FBetegnelseKvantum1Niv);
    }
    void SetbetegnelseKvantum1Niv(QChar Value)
    {
        SetField(QStringLiteral("betegnelseKvantum1Niv"), FBetegnelseKvantum1Niv, Value);
    }
    bool betegnelseKvantum1Ret() const
    {
        return Loaded(QStringLiteral("betegnelseKvantum1Ret"), FBetegnelseKvantum1Ret);
    }
    void SetbetegnelseKvantum1Ret(bool Value)
    {
        SetField(QStringLiteral("betegnelseKvantum1Ret"), FBetegnelseKvantum1Ret, Value);
    }
    QChar betegnelseKvantum1RetNiv() const
    {
        return Loaded(QStringLiteral("betegnelseKvantum1RetNiv"), FBetegnelseKvantum1RetNiv);
    }
    void SetbetegnelseKvantum1RetNiv(QChar Value)
    {
        SetField(QStringLiteral("betegnelseKvantum1RetNiv"), FBetegnelseKvantum1RetNiv, Value);
    }
    QString betegnelseKvantum2() const { return Loaded(QStringLiteral("betegnelseKvantum2"), FBetegnelseKvantum2); }
    void SetbetegnelseKvantum2(const QString &Value)
    {
        SetField(QStringLiteral("betegnelseKvantum2"), FBetegnelseKvantum2, Value);
    }
    QChar betegnelseKvantum2Niv() const
    {
        return Loaded(QStringLiteral("betegnelseKvantum2Niv"), FBetegnelseKvantum2Niv);
    }
    void SetbetegnelseKvantum2Niv(QChar Value)
    {
        SetField(QStringLiteral("betegnelseKvantum2Niv"), FBetegnelseKvantum2Niv, Value);
    }
    bool betegnelseKvantum2Ret() const
    {
        return Loaded(QStringLiteral("betegnelseKvantum2Ret"), FBetegnelseKvantum2Ret);
    }
    void SetbetegnelseKvantum2Ret(bool Value)
    {
        SetField(QStringLiteral("betegnelseKvantum2Ret"), FBetegnelseKvantum2Ret, Value);
    }
    QChar betegnelseKvantum2RetNiv() const
    {
        return Loaded(QStringLiteral("betegnelseKvantum2RetNiv"), FBetegnelseKvantum2RetNiv);
    }
    void SetbetegnelseKvantum2RetNiv(QChar Value)
    {
        SetField(QStringLiteral("betegnelseKvantum2RetNiv"), FBetegnelseKvantum2RetNiv, Value);
    }
    QChar ejerNiveau() const { return Loaded(QStringLiteral("ejerNiveau"), FEjerNiveau); }
    void SetejerNiveau(QChar Value) { SetField(QStringLiteral("ejerNiveau"), FEjerNiveau, Value); }
    QChar kodeMomsIU() const { return Loaded(QStringLiteral("kodeMomsIU"), FKodeMomsIU); }
    void SetkodeMomsIU(QChar Value) { SetUpCased(QStringLiteral("kodeMomsIU"), FKodeMomsIU, Value); }
    QChar kodeMomsIUNiv() const { return Loaded(QStringLiteral("kodeMomsIUNiv"), FKodeMomsIUNiv); }
    void SetkodeMomsIUNiv(QChar Value) { SetField(QStringLiteral("kodeMomsIUNiv"), FKodeMomsIUNiv, Value); }
    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(QChar Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    QChar kodePersonNiv() const { return Loaded(QStringLiteral("kodePersonNiv"), FKodePersonNiv); }
    void SetkodePersonNiv(QChar Value) { SetField(QStringLiteral("kodePersonNiv"), FKodePersonNiv, Value); }
    int kodeProduktionsgren() const { return Loaded(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren); }
    void SetkodeProduktionsgren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren, Value);
    }
    QChar kodeProduktionsgrenNiv() const
    {
        return Loaded(QStringLiteral("kodeProduktionsgrenNiv"), FKodeProduktionsgrenNiv);
    }
    void SetkodeProduktionsgrenNiv(QChar Value)
    {
        SetField(QStringLiteral("kodeProduktionsgrenNiv"), FKodeProduktionsgrenNiv, Value);
    }
    QChar kodeSlettet() const { return Loaded(QStringLiteral("kodeSlettet"), FKodeSlettet); }
    void SetkodeSlettet(QChar Value) { SetField(QStringLiteral("kodeSlettet"), FKodeSlettet, Value); }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    QChar kodeStedNiv() const { return Loaded(QStringLiteral("kodeStedNiv"), FKodeStedNiv); }
    void SetkodeStedNiv(QChar Value) { SetField(QStringLiteral("kodeStedNiv"), FKodeStedNiv, Value); }
    QChar kodeUgyldigKonto() const { return Loaded(QStringLiteral("kodeUgyldigKonto"), FKodeUgyldigKonto); }
    void SetkodeUgyldigKonto(QChar Value) { SetField(QStringLiteral("kodeUgyldigKonto"), FKodeUgyldigKonto, Value); }
    QChar kodeVirkPrivat() const { return Loaded(QStringLiteral("kodeVirkPrivat"), FKodeVirkPrivat); }
    void SetkodeVirkPrivat(QChar Value) { SetField(QStringLiteral("kodeVirkPrivat"), FKodeVirkPrivat, Value); }
    QChar kodeVirkPrivatNiv() const { return Loaded(QStringLiteral("kodeVirkPrivatNiv"), FKodeVirkPrivatNiv); }
    void SetkodeVirkPrivatNiv(QChar Value) { SetField(QStringLiteral("kodeVirkPrivatNiv"), FKodeVirkPrivatNiv, Value); }
    int kontoGrundkonto() const { return Loaded(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto); }
    void SetkontoGrundkonto(int Value) { SetField(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto, Value); }
    int kontoplanNummer() const { return Loaded(QStringLiteral("kontoplanNummer"), FKontoplanNummer); }
    void SetkontoplanNummer(int Value) { SetField(QStringLiteral("kontoplanNummer"), FKontoplanNummer, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    int kredsNummer() const { return Loaded(QStringLiteral("kredsNummer"), FKredsNummer); }
    void SetkredsNummer(int Value) { SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value); }
    QChar plusMinus() const { return Loaded(QStringLiteral("plusMinus"), FPlusMinus); }
    void SetplusMinus(QChar Value) { SetField(QStringLiteral("plusMinus"), FPlusMinus, Value); }
    QChar supplerendeTekstNiv() const { return Loaded(QStringLiteral("supplerendeTekstNiv"), FSupplerendeTekstNiv); }
    void SetsupplerendeTekstNiv(QChar Value)
    {
        SetField(QStringLiteral("supplerendeTekstNiv"), FSupplerendeTekstNiv, Value);
    }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    QString tekstKontoplan() const { return Loaded(QStringLiteral("tekstKontoplan"), FTekstKontoplan); }
    void SettekstKontoplan(const QString &Value) { SetField(QStringLiteral("tekstKontoplan"), FTekstKontoplan, Value); }
    QChar tekstKontoplanNiv() const { return Loaded(QStringLiteral("tekstKontoplanNiv"), FTekstKontoplanNiv); }
    void SettekstKontoplanNiv(QChar Value) { SetField(QStringLiteral("tekstKontoplanNiv"), FTekstKontoplanNiv, Value); }
    bool underKonto() const { return Loaded(QStringLiteral("underKonto"), FUnderKonto); }
    void SetunderKonto(bool Value) { SetField(QStringLiteral("underKonto"), FUnderKonto, Value); }
    QChar aabningskodeEfterpostDrift() const
    {
        return Loaded(QStringLiteral("aabningskodeEfterpostDrift"), FAabningskodeEfterpostDrift);
    }
    void SetaabningskodeEfterpostDrift(QChar Value)
    {
        SetUpCased(QStringLiteral("aabningskodeEfterpostDrift"), FAabningskodeEfterpostDrift, Value);
    }
    QChar aabningskodeEfterpostDriftNiv() const
    {
        return Loaded(QStringLiteral("aabningskodeEfterpostDriftNiv"), FAabningskodeEfterpostDriftNiv);
    }
    void SetaabningskodeEfterpostDriftNiv(QChar Value)
    {
        SetField(QStringLiteral("aabningskodeEfterpostDriftNiv"), FAabningskodeEfterpostDriftNiv, Value);
    }
    QChar aabningskodeEfterpostSkat() const
    {
        return Loaded(QStringLiteral("aabningskodeEfterpostSkat"), FAabningskodeEfterpostSkat);
    }
    void SetaabningskodeEfterpostSkat(QChar Value)
    {
        SetUpCased(QStringLiteral("aabningskodeEfterpostSkat"), FAabningskodeEfterpostSkat, Value);
    }
    QChar aabningskodeEfterpostSkatNiv() const
    {
        return Loaded(QStringLiteral("aabningskodeEfterpostSkatNiv"), FAabningskodeEfterpostSkatNiv);
    }
    void SetaabningskodeEfterpostSkatNiv(QChar Value)
    {
        SetField(QStringLiteral("aabningskodeEfterpostSkatNiv"), FAabningskodeEfterpostSkatNiv, Value);
    }
    QChar aabningskodeEksternOmsaetning() const
    {
        return Loaded(QStringLiteral("aabningskodeEksternOmsaetning"), FAabningskodeEksternOmsaetning);
    }
    void SetaabningskodeEksternOmsaetning(QChar Value)
    {
        SetUpCased(QStringLiteral("aabningskodeEksternOmsaetning"), FAabningskodeEksternOmsaetning, Value);
    }
    QChar aabningskodeEksternOmsaetningNiv() const
    {
        return Loaded(QStringLiteral("aabningskodeEksternOmsaetningNiv"), FAabningskodeEksternOmsaetningNiv);
    }
    void SetaabningskodeEksternOmsaetningNiv(QChar Value)
    {
        SetField(QStringLiteral("aabningskodeEksternOmsaetningNiv"), FAabningskodeEksternOmsaetningNiv, Value);
    }
    QChar aabningskodeInternOmsaetning() const
    {
        return Loaded(QStringLiteral("aabningskodeInternOmsaetning"), FAabningskodeInternOmsaetning);
    }
    void SetaabningskodeInternOmsaetning(QChar Value)
    {
        SetUpCased(QStringLiteral("aabningskodeInternOmsaetning"), FAabningskodeInternOmsaetning, Value);
    }
    QChar aabningskodeInternOmsaetningNiv() const
    {
        return Loaded(QStringLiteral("aabningskodeInternOmsaetningNiv"), FAabningskodeInternOmsaetningNiv);
    }
    void SetaabningskodeInternOmsaetningNiv(QChar Value)
    {
        SetField(QStringLiteral("aabningskodeInternOmsaetningNiv"), FAabningskodeInternOmsaetningNiv, Value);
    }
    QChar aabningskodeMoms() const { return Loaded(QStringLiteral("aabningskodeMoms"), FAabningskodeMoms); }
    void SetaabningskodeMoms(QChar Value) { SetUpCased(QStringLiteral("aabningskodeMoms"), FAabningskodeMoms, Value); }
    QChar aabningskodeMomsNiv() const { return Loaded(QStringLiteral("aabningskodeMomsNiv"), FAabningskodeMomsNiv); }
    void SetaabningskodeMomsNiv(QChar Value)
    {
        SetField(QStringLiteral("aabningskodeMomsNiv"), FAabningskodeMomsNiv, Value);
    }
    QChar aabningskodeStatusDrift() const
    {
        return Loaded(QStringLiteral("aabningskodeStatusDrift"), FAabningskodeStatusDrift);
    }
    void SetaabningskodeStatusDrift(QChar Value)
    {
        SetUpCased(QStringLiteral("aabningskodeStatusDrift"), FAabningskodeStatusDrift, Value);
    }
    QChar aabningskodeStatusDriftNiv() const
    {
        return Loaded(QStringLiteral("aabningskodeStatusDriftNiv"), FAabningskodeStatusDriftNiv);
    }
    void SetaabningskodeStatusDriftNiv(QChar Value)
    {
        SetField(QStringLiteral("aabningskodeStatusDriftNiv"), FAabningskodeStatusDriftNiv, Value);
    }
    QChar aabningskodeStatusSkat() const
    {
        return Loaded(QStringLiteral("aabningskodeStatusSkat"), FAabningskodeStatusSkat);
    }
    void SetaabningskodeStatusSkat(QChar Value)
    {
        SetUpCased(QStringLiteral("aabningskodeStatusSkat"), FAabningskodeStatusSkat, Value);
    }
    QChar aabningskodeStatusSkatNiv() const
    {
        return Loaded(QStringLiteral("aabningskodeStatusSkatNiv"), FAabningskodeStatusSkatNiv);
    }
    void SetaabningskodeStatusSkatNiv(QChar Value)
    {
        SetField(QStringLiteral("aabningskodeStatusSkatNiv"), FAabningskodeStatusSkatNiv, Value);
    }
    QChar controlA() const { return Loaded(QStringLiteral("controlA"), FControlA); }
    void SetcontrolA(QChar Value) { SetUpCased(QStringLiteral("controlA"), FControlA, Value); }
    QChar controlANiv() const { return Loaded(QStringLiteral("controlANiv"), FControlANiv); }
    void SetcontrolANiv(QChar Value) { SetField(QStringLiteral("controlANiv"), FControlANiv, Value); }
    QChar controlBeloebNiv() const { return Loaded(QStringLiteral("controlBeloebNiv"), FControlBeloebNiv); }
    void SetcontrolBeloebNiv(QChar Value) { SetField(QStringLiteral("controlBeloebNiv"), FControlBeloebNiv, Value); }
    QChar controlKvantumNiv() const { return Loaded(QStringLiteral("controlKvantumNiv"), FControlKvantumNiv); }
    void SetcontrolKvantumNiv(QChar Value) { SetField(QStringLiteral("controlKvantumNiv"), FControlKvantumNiv, Value); }

    // From another account, every property through its write, as an edit; the id stays.
    void Assign(TObject *Source) override;
    // False at the first code that is not one of its letters, with error 1001001 on that property.
    bool Validate() override;
    // Sets the level marker of every value changed in the current edit session to "*", then prepares the
    // account for sending.
    void SaveObject() override;
    void CopyState(bool Save) override;
    // A new value of the account for the server; the caller holds the only reference.
    std::shared_ptr<kontoplan::TKontoState> GetState();

protected:
    ~TKontoStateCO() override;

private:
    void SetUpCased(const QString &Name, QChar &Field, QChar Value)
    {
        UpCaseChar(Value);
        SetField(Name, Field, Value);
    }
    // The edit session the account is saved in, else the current one; null outside any.
    TKOVRealEditSession *EditSession() const;
    // The code sent for a place or production branch: 0 for none, -1 for a code the user cleared in the
    // current edit (unless there was none at the last load). The account keeps what is sent.
    int CodeForServer(const QString &Name, int &Field, int AtLoad);

    std::unique_ptr<TKOVDate> FAjourfoertDato;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    // Owned by the account's list of associations.
    TKOVAssociation *FSupplerendeTekst;
    QChar FAflusningskodeFortegn;
    QChar FAflusningskodeFortegnNiv;
    QChar FAflusningskodeKvantum1;
    QChar FAflusningskodeKvantum1Niv;
    QChar FAflusningskodeKvantum2;
    QChar FAflusningskodeKvantum2Niv;
    QChar FAflusningskodePosteringsTekst;
    QChar FAflusningskodePosteringsTekstNiv;
    QChar FAflusningskodeProduktionsgren;
    QChar FAflusningskodeProduktionsgrenNiv;
    QString FAjourfoertInitialer;
    bool FAnvendtKode = false;
    QString FBetegnelseKvantum1;
    QChar FBetegnelseKvantum1Niv;
    bool FBetegnelseKvantum1Ret = false;
    QChar FBetegnelseKvantum1RetNiv;
    QString FBetegnelseKvantum2;
    QChar FBetegnelseKvantum2Niv;
    bool FBetegnelseKvantum2Ret = false;
    QChar FBetegnelseKvantum2RetNiv;
    QChar FEjerNiveau;
    QChar FKodeMomsIU;
    QChar FKodeMomsIUNiv;
    QChar FKodePerson;
    QChar FKodePersonNiv;
    int FKodeProduktionsgren = 0;
    QChar FKodeProduktionsgrenNiv;
    QChar FKodeSlettet;
    int FKodeSted = 0;
    QChar FKodeStedNiv;
    QChar FKodeUgyldigKonto;
    QChar FKodeVirkPrivat;
    QChar FKodeVirkPrivatNiv;
    int FKontoGrundkonto = 0;
    int FKontoplanNummer = 0;
    int FKontoSpecifikation = 0;
    int FKredsNummer = 0;
    QChar FPlusMinus;
    QChar FSupplerendeTekstNiv;
    int FSystemNummer = 0;
    QString FTekstKontoplan;
    QChar FTekstKontoplanNiv;
    bool FUnderKonto = false;
    QChar FAabningskodeEfterpostDrift;
    QChar FAabningskodeEfterpostDriftNiv;
    QChar FAabningskodeEfterpostSkat;
    QChar FAabningskodeEfterpostSkatNiv;
    QChar FAabningskodeEksternOmsaetning;
    QChar FAabningskodeEksternOmsaetningNiv;
    QChar FAabningskodeInternOmsaetning;
    QChar FAabningskodeInternOmsaetningNiv;
    QChar FAabningskodeMoms;
    QChar FAabningskodeMomsNiv;
    QChar FAabningskodeStatusDrift;
    QChar FAabningskodeStatusDriftNiv;
    QChar FAabningskodeStatusSkat;
    QChar FAabningskodeStatusSkatNiv;
    QChar FControlA;
    QChar FControlANiv;
    int FControlBeloeb = 0;
    QChar FControlBeloebNiv;
    int FControlKvantum = 0;
    QChar FControlKvantumNiv;
    // The place and production branch as the last load left them; CopyState(true) compares with them.
    int FKodeStedVedLoad = 0;
    int FKodeProduktionsgrenVedLoad = 0;
};
