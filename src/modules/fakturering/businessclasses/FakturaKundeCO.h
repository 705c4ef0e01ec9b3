#pragma once

// One line of a customer file being imported into invoicing, set by the file reader by property name
// (the field names of the import filter's column map) and shown in the import's result grid; the import
// turns it into a TKundeStateCO. Not bound to a server value.

#include <QString>
#include <QStringList>

#include "kovtools/KOVForretningsKlasse.h"

class TKundeStateCO;

class TFakturaKundeCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TFakturaKundeCO, TKOVForretningsKlasse)

public:
    TFakturaKundeCO();

    QString adr() const { return FAdr; }
    void Setadr(const QString &Value) { SetField(QStringLiteral("adr"), FAdr, Value); }
    QString adr2() const { return FAdr2; }
    void Setadr2(const QString &Value) { SetField(QStringLiteral("adr2"), FAdr2, Value); }
    QString attention() const { return FAttention; }
    void Setattention(const QString &Value) { SetField(QStringLiteral("attention"), FAttention, Value); }
    QString bynavn() const { return FBynavn; }
    void Setbynavn(const QString &Value) { SetField(QStringLiteral("bynavn"), FBynavn, Value); }
    int chrnr() const { return FChrnr; }
    void Setchrnr(int Value) { SetField(QStringLiteral("chrnr"), FChrnr, Value); }
    int cvrnr() const { return FCvrnr; }
    void Setcvrnr(int Value) { SetField(QStringLiteral("cvrnr"), FCvrnr, Value); }
    qint64 eannr() const { return FEannr; }
    void Seteannr(qint64 Value) { SetField(QStringLiteral("eannr"), FEannr, Value); }
    QString emailAdr() const { return FEmailAdr; }
    void SetemailAdr(const QString &Value) { SetField(QStringLiteral("emailAdr"), FEmailAdr, Value); }
    QString faxnr() const { return FFaxnr; }
    void Setfaxnr(const QString &Value) { SetField(QStringLiteral("faxnr"), FFaxnr, Value); }
    qint64 kundenr() const { return FKundenr; }
    void Setkundenr(qint64 Value) { SetField(QStringLiteral("kundenr"), FKundenr, Value); }
    QString land() const { return FLand; }
    void Setland(const QString &Value) { SetField(QStringLiteral("land"), FLand, Value); }
    QString levAdr1Adr() const { return FLevAdr1Adr; }
    void SetlevAdr1Adr(const QString &Value) { SetField(QStringLiteral("levAdr1Adr"), FLevAdr1Adr, Value); }
    QString levAdr1Adr2() const { return FLevAdr1Adr2; }
    void SetlevAdr1Adr2(const QString &Value) { SetField(QStringLiteral("levAdr1Adr2"), FLevAdr1Adr2, Value); }
    QString levAdr1By() const { return FLevAdr1By; }
    void SetlevAdr1By(const QString &Value) { SetField(QStringLiteral("levAdr1By"), FLevAdr1By, Value); }
    QString levAdr1Navn() const { return FLevAdr1Navn; }
    void SetlevAdr1Navn(const QString &Value) { SetField(QStringLiteral("levAdr1Navn"), FLevAdr1Navn, Value); }
    QString levAdr1Postnr() const { return FLevAdr1Postnr; }
    void SetlevAdr1Postnr(const QString &Value) { SetField(QStringLiteral("levAdr1Postnr"), FLevAdr1Postnr, Value); }
    QString momsnrUdland() const { return FMomsnrUdland; }
    void SetmomsnrUdland(const QString &Value) { SetField(QStringLiteral("momsnrUdland"), FMomsnrUdland, Value); }
    QString navn() const { return FNavn; }
    void Setnavn(const QString &Value) { SetField(QStringLiteral("navn"), FNavn, Value); }
    QString postnr() const { return FPostnr; }
    void Setpostnr(const QString &Value) { SetField(QStringLiteral("postnr"), FPostnr, Value); }
    double rabatPct() const { return FRabatPct; }
    void SetrabatPct(double Value) { SetField(QStringLiteral("rabatPct"), FRabatPct, Value); }
    QString titel() const { return FTitel; }
    void Settitel(const QString &Value) { SetField(QStringLiteral("titel"), FTitel, Value); }
    QString tlfnr1() const { return FTlfnr1; }
    void Settlfnr1(const QString &Value) { SetField(QStringLiteral("tlfnr1"), FTlfnr1, Value); }
    QString tlfnr2() const { return FTlfnr2; }
    void Settlfnr2(const QString &Value) { SetField(QStringLiteral("tlfnr2"), FTlfnr2, Value); }
    QString webAdr() const { return FWebAdr; }
    void SetwebAdr(const QString &Value) { SetField(QStringLiteral("webAdr"), FWebAdr, Value); }

    // From an object of the same class only, every property through its setter.
    void Assign(TObject *Source) override;

    // The line into a customer, stored or new: the properties whose names are among Felter (the field
    // names the import filter maps; any case) are copied, the others keep the customer's values. The
    // payment term and method are emptied and the term's level becomes the property's own. A new
    // customer also gets account 0, delivery address 1 active and everything else the file cannot give
    // empty: note, delivery addresses 2 and 3, print templates, dates and initials, and is neither
    // miscellaneous nor default.
    void UdfyldKunde(TKundeStateCO *Kunde, const QStringList &Felter) const;

protected:
    ~TFakturaKundeCO() override;

private:
    QString FAdr;
    QString FAdr2;
    QString FAttention;
    QString FBynavn;
    QString FEmailAdr;
    QString FFaxnr;
    QString FLand;
    QString FLevAdr1Adr;
    QString FLevAdr1Adr2;
    QString FLevAdr1By;
    QString FLevAdr1Navn;
    QString FLevAdr1Postnr;
    QString FMomsnrUdland;
    QString FNavn;
    QString FPostnr;
    QString FTitel;
    QString FTlfnr1;
    QString FTlfnr2;
    QString FWebAdr;
    qint64 FEannr = 0;
    qint64 FKundenr = 0;
    double FRabatPct = 0.0;
    int FChrnr = 0;
    int FCvrnr = 0;
};
