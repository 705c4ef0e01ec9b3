#pragma once

// One order to move the postings of one account to another, on the national, district or property
// level, as the move-postings screen lists, saves, deletes and carries it out. The two accounts are
// held whole and split into basic account and sub-account pairs; sending takes the pairs from the
// accounts. No value is converted between the integer null and 0: a new order's entry number goes to
// the server as the integer null.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace posteringer {
class TFlytningAfPosterState;
}

class TKOVDate;
class TKOVTime;
class TQ27KontoNr;

class TFlytningAfPosterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytningAfPosterStateCO, TQ27CorbaObject)

public:
    // The move order's own server package, unlike the postings module's other classes.
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.posteringer_typer.server.FlytningAfPosterState");
    // The two accounts of the order are the same.
    static constexpr int ErrSammeKonto = 1510000;

    TFlytningAfPosterStateCO();

    // A new order: the entry number is the integer null until the server numbers it.
    void CreateNew() override;

    TQ27KontoNr *KontonummerFra() const;
    // Keeps KontoGrundFra and KontoSpecFra in step with the account.
    void SetKontonummerFra(TQ27KontoNr *Value);
    TQ27KontoNr *KontonummerTil() const;
    void SetKontonummerTil(TQ27KontoNr *Value);
    // True once the order has been carried out: it has a move date.
    bool ErFlyttet() const;
    TKOVDate *AjourDato() const;
    void SetAjourDato(TKOVDate *Value);
    QString AjourIni() const { return Loaded(QStringLiteral("AjourIni"), FAjourIni); }
    void SetAjourIni(const QString &Value) { SetField(QStringLiteral("AjourIni"), FAjourIni, Value); }
    TKOVTime *AjourKlok() const;
    void SetAjourKlok(TKOVTime *Value);
    QString FlyttetAfIni() const { return Loaded(QStringLiteral("FlyttetAfIni"), FFlyttetAfIni); }
    void SetFlyttetAfIni(const QString &Value) { SetField(QStringLiteral("FlyttetAfIni"), FFlyttetAfIni, Value); }
    TKOVDate *FlyttetDato() const;
    void SetFlyttetDato(TKOVDate *Value);
    TKOVTime *FlyttetKlokken() const;
    void SetFlyttetKlokken(TKOVTime *Value);
    QString flyttetOk() const { return Loaded(QStringLiteral("flyttetOk"), FFlyttetOk); }
    void SetflyttetOk(const QString &Value) { SetField(QStringLiteral("flyttetOk"), FFlyttetOk, Value); }
    int Indtastningsnr() const { return Loaded(QStringLiteral("Indtastningsnr"), FIndtastningsnr); }
    void SetIndtastningsnr(int Value) { SetField(QStringLiteral("Indtastningsnr"), FIndtastningsnr, Value); }
    QString KontoFraTekst() const { return Loaded(QStringLiteral("KontoFraTekst"), FKontoFraTekst); }
    void SetKontoFraTekst(const QString &Value) { SetField(QStringLiteral("KontoFraTekst"), FKontoFraTekst, Value); }
    int KontoGrundFra() const { return Loaded(QStringLiteral("KontoGrundFra"), FKontoGrundFra); }
    void SetKontoGrundFra(int Value) { SetField(QStringLiteral("KontoGrundFra"), FKontoGrundFra, Value); }
    int KontoGrundTil() const { return Loaded(QStringLiteral("KontoGrundTil"), FKontoGrundTil); }
    void SetKontoGrundTil(int Value) { SetField(QStringLiteral("KontoGrundTil"), FKontoGrundTil, Value); }
    int KontoSpecFra() const { return Loaded(QStringLiteral("KontoSpecFra"), FKontoSpecFra); }
    void SetKontoSpecFra(int Value) { SetField(QStringLiteral("KontoSpecFra"), FKontoSpecFra, Value); }
    int KontoSpecTil() const { return Loaded(QStringLiteral("KontoSpecTil"), FKontoSpecTil); }
    void SetKontoSpecTil(int Value) { SetField(QStringLiteral("KontoSpecTil"), FKontoSpecTil, Value); }
    QString KontoTilTekst() const { return Loaded(QStringLiteral("KontoTilTekst"), FKontoTilTekst); }
    void SetKontoTilTekst(const QString &Value) { SetField(QStringLiteral("KontoTilTekst"), FKontoTilTekst, Value); }
    int Systemnr() const { return Loaded(QStringLiteral("Systemnr"), FSystemnr); }
    void SetSystemnr(int Value) { SetField(QStringLiteral("Systemnr"), FSystemnr, Value); }
    int Kredsnr() const { return Loaded(QStringLiteral("Kredsnr"), FKredsnr); }
    void SetKredsnr(int Value) { SetField(QStringLiteral("Kredsnr"), FKredsnr, Value); }
    QChar niveau() const { return Loaded(QStringLiteral("niveau"), FNiveau); }
    void Setniveau(QChar Value) { SetField(QStringLiteral("niveau"), FNiveau, Value); }
    TKOVDate *startDato() const;
    void SetstartDato(TKOVDate *Value);
    bool regnskab() const { return Loaded(QStringLiteral("regnskab"), FRegnskab); }
    void Setregnskab(bool Value) { SetField(QStringLiteral("regnskab"), FRegnskab, Value); }
    bool okonomiStyring() const { return Loaded(QStringLiteral("okonomiStyring"), FOkonomiStyring); }
    void SetokonomiStyring(bool Value) { SetField(QStringLiteral("okonomiStyring"), FOkonomiStyring, Value); }
    bool kontoplan1() const { return Loaded(QStringLiteral("kontoplan1"), FKontoplan1); }
    void Setkontoplan1(bool Value) { SetField(QStringLiteral("kontoplan1"), FKontoplan1, Value); }
    bool kontoplan5() const { return Loaded(QStringLiteral("kontoplan5"), FKontoplan5); }
    void Setkontoplan5(bool Value) { SetField(QStringLiteral("kontoplan5"), FKontoplan5, Value); }
    bool bestilFlyt() const { return Loaded(QStringLiteral("bestilFlyt"), FBestilFlyt); }
    void SetbestilFlyt(bool Value) { SetField(QStringLiteral("bestilFlyt"), FBestilFlyt, Value); }
    bool bestilUdskrift() const { return Loaded(QStringLiteral("bestilUdskrift"), FBestilUdskrift); }
    void SetbestilUdskrift(bool Value) { SetField(QStringLiteral("bestilUdskrift"), FBestilUdskrift, Value); }
    bool alleSpec() const { return Loaded(QStringLiteral("alleSpec"), FAlleSpec); }
    void SetalleSpec(bool Value) { SetField(QStringLiteral("alleSpec"), FAlleSpec, Value); }

    // From another order only: every property but the id; the accounts as held, not through their
    // setters, so the pairs are the source's.
    void Assign(TObject *Source) override;
    // An order whose two accounts are the same (both empty included) fails with 1510000 on
    // KontonummerFra.
    bool Validate() override;
    void CopyState(bool Save) override;
    // A new value of the order for the server; the caller holds the only reference.
    std::shared_ptr<posteringer::TFlytningAfPosterState> GetState();

protected:
    ~TFlytningAfPosterStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
    std::unique_ptr<TKOVDate> FAjourDato;
    std::unique_ptr<TKOVTime> FAjourKlok;
    std::unique_ptr<TKOVDate> FFlyttetDato;
    std::unique_ptr<TKOVTime> FFlyttetKlokken;
    std::unique_ptr<TKOVDate> FStartDato;
    QString FAjourIni;
    QString FFlyttetAfIni;
    QString FFlyttetOk;
    int FIndtastningsnr = 0;
    QString FKontoFraTekst;
    int FKontoGrundFra = 0;
    int FKontoGrundTil = 0;
    int FKontoSpecFra = 0;
    int FKontoSpecTil = 0;
    QString FKontoTilTekst;
    int FSystemnr = 0;
    int FKredsnr = 0;
    QChar FNiveau;
    bool FRegnskab = false;
    bool FOkonomiStyring = false;
    bool FKontoplan1 = false;
    bool FKontoplan5 = false;
    bool FBestilFlyt = false;
    bool FBestilUdskrift = false;
    bool FAlleSpec = false;
};
