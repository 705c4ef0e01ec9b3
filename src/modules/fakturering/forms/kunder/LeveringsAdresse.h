#pragma once

// One delivery address of a customer, as the customer's three address fields give it. A client-only
// object: never sent on its own, nothing stored.

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TLeveringsAdresse : public TKOVForretningsKlasse
{
    KOV_CLASS(TLeveringsAdresse, TKOVForretningsKlasse)

public:
    TLeveringsAdresse() = default;

    QString navn() const { return FNavn; }
    void Setnavn(const QString &Value) { SetField(QStringLiteral("navn"), FNavn, Value); }
    QString adresse() const { return FAdresse; }
    void Setadresse(const QString &Value) { SetField(QStringLiteral("adresse"), FAdresse, Value); }
    QString adresse2() const { return FAdresse2; }
    void Setadresse2(const QString &Value) { SetField(QStringLiteral("adresse2"), FAdresse2, Value); }
    QString postnr() const { return FPostnr; }
    void Setpostnr(const QString &Value) { SetField(QStringLiteral("postnr"), FPostnr, Value); }
    QString byNavn() const { return FByNavn; }
    void SetbyNavn(const QString &Value) { SetField(QStringLiteral("byNavn"), FByNavn, Value); }

    void Assign(TObject *Source) override;

protected:
    ~TLeveringsAdresse() override = default;

private:
    QString FNavn;
    QString FAdresse;
    QString FAdresse2;
    QString FPostnr;
    QString FByNavn;
};
