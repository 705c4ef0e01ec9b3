#pragma once

// One line of the account card: a posting seen from the card's account, with its counter-account. The
// card only reads it; the values stay as the server sends them (0 for no voucher, reference or quantity,
// -1 for no VAT code, place or production branch).

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKontokortPosteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontokortPosteringStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.posteringer_typer.server.KontokortPosteringState");

    TKontokortPosteringStateCO();

    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    int kontoGrund() const { return Loaded(QStringLiteral("kontoGrund"), FKontoGrund); }
    int kontoSpec() const { return Loaded(QStringLiteral("kontoSpec"), FKontoSpec); }
    int dato() const { return Loaded(QStringLiteral("dato"), FDato); }
    QChar regnskabsType() const { return Loaded(QStringLiteral("regnskabsType"), FRegnskabsType); }
    QChar kodeAjour() const { return Loaded(QStringLiteral("kodeAjour"), FKodeAjour); }
    QString betalingsArt() const { return Loaded(QStringLiteral("betalingsArt"), FBetalingsArt); }
    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    QString idfelt1() const { return Loaded(QStringLiteral("idfelt1"), FIdfelt1); }
    int idfelt2() const { return Loaded(QStringLiteral("idfelt2"), FIdfelt2); }
    int bilagPostering() const { return Loaded(QStringLiteral("bilagPostering"), FBilagPostering); }
    int modKontoGrund() const { return Loaded(QStringLiteral("modKontoGrund"), FModKontoGrund); }
    int modKontoSpec() const { return Loaded(QStringLiteral("modKontoSpec"), FModKontoSpec); }
    double kvantum2() const { return Loaded(QStringLiteral("kvantum2"), FKvantum2); }
    double kvantum1() const { return Loaded(QStringLiteral("kvantum1"), FKvantum1); }
    double belob() const { return Loaded(QStringLiteral("belob"), FBelob); }
    int kodeMoms() const { return Loaded(QStringLiteral("kodeMoms"), FKodeMoms); }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    int kodeProduktionsgren() const { return Loaded(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren); }
    QChar kodeAflusning() const { return Loaded(QStringLiteral("kodeAflusning"), FKodeAflusning); }
    QChar indberetterKode() const { return Loaded(QStringLiteral("indberetterKode"), FIndberetterKode); }
    QChar kodeVirkprivat() const { return Loaded(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat); }
    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    QChar kodeGodkend() const { return Loaded(QStringLiteral("kodeGodkend"), FKodeGodkend); }
    QString posteringsundertype() const { return Loaded(QStringLiteral("posteringsundertype"), FPosteringsundertype); }
    int lobenummerPostering() const { return Loaded(QStringLiteral("lobenummerPostering"), FLobenummerPostering); }
    QChar typeKode() const { return Loaded(QStringLiteral("typeKode"), FTypeKode); }
    int ajourfoertDato() const { return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato); }
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    QChar urlOprindelse() const { return Loaded(QStringLiteral("urlOprindelse"), FUrlOprindelse); }
    QString url() const { return Loaded(QStringLiteral("url"), FUrl); }
    QString arkivKommentar() const { return Loaded(QStringLiteral("arkivKommentar"), FArkivKommentar); }
    QString eFakturaNote() const { return Loaded(QStringLiteral("eFakturaNote"), FEFakturaNote); }
    // The counter-account as one number, basic account * 100 + sub-account; -1 for none.
    int modKontonummer() const;

    // Loads from the server value; a line is never sent.
    void CopyState(bool Save) override;

protected:
    ~TKontokortPosteringStateCO() override;

private:
    int FSystemNummer = 0;
    int FKontoGrund = 0;
    int FKontoSpec = 0;
    int FDato = 0;
    QChar FRegnskabsType;
    QChar FKodeAjour;
    QString FBetalingsArt;
    QString FTekstPostering;
    QString FIdfelt1;
    int FIdfelt2 = 0;
    int FBilagPostering = 0;
    int FModKontoGrund = 0;
    int FModKontoSpec = 0;
    double FKvantum2 = 0.0;
    double FKvantum1 = 0.0;
    double FBelob = 0.0;
    int FKodeMoms = 0;
    int FKodeSted = 0;
    int FKodeProduktionsgren = 0;
    QChar FKodeAflusning;
    QChar FIndberetterKode;
    QChar FKodeVirkprivat;
    QChar FKodePerson;
    QChar FKodeGodkend;
    QString FPosteringsundertype;
    int FLobenummerPostering = 0;
    QChar FTypeKode;
    int FAjourfoertDato = 0;
    QString FAjourfoertInitialer;
    QChar FUrlOprindelse;
    QString FUrl;
    QString FArkivKommentar;
    QString FEFakturaNote;
};
