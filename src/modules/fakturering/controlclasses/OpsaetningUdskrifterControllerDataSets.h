#pragma once

// The print-template controller's data sets: each a fixed name and field list, served from a data list of
// print-data objects or, while that is absent, from the set's own sample records. Declares TUdskFeltArt,
// TUdskFelt, TUdskPost and TUdskriftDataSet.

#include <memory>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariant>

#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "platform/ReportEngine.h"

// How a field's value is made from its object.
enum class TUdskFeltArt {
    Tekst,
    Beloeb,
    Heltal,
    Dato,
    // "postnr" + " " + "bynavn".
    PostnrOgBy,
    // "betalingsmaadetype" as its Danish name.
    Betalingsmaade,
    // "tekst", a rich text as its plain text.
    LinieTekst,
};

// Names and properties are literals.
struct TUdskFelt
{
    QStringView Navn;
    // The print-data object's property.
    QStringView Egenskab;
    TUdskFeltArt Art;
};

// One sample record: property name to value (texts, doubles, integers, dates as QDate).
using TUdskPost = QHash<QString, QVariant>;

class TUdskriftDataSet : public TReportDataSet
{
public:
    TUdskriftDataSet(const TOpsaetningUdskrifterController &Ejer, QString Navn, std::vector<TUdskFelt> Felter,
        TUdskDataListe Liste, std::vector<TUdskPost> Proever);

    QString UserName() const override { return FNavn; }
    QStringList Fields() const override;
    int RecordCount() const override;
    // A text, a double, an int or a QDate; "<?>" for a field the set does not have, and
    // "<err: recNo N not valid>" when the record cannot be read. Empty for an amount or integer that holds
    // the server's "not set" marker.
    QVariant Value(const QString &Field, int RecNo) override;

    // The "tekst" of a record as stored (rich text kept); raises when the record cannot be read.
    QString LinieTekst(int RecNo) const;
    static QString FejlVaerdi(int RecNo);

    bool Enabled = false;
    TUdskDataListe Liste() const { return FListe; }
    const std::vector<TUdskPost> &Proever() const { return FProever; }

private:
    QVariant Egenskab(int RecNo, QStringView Navn) const;

    const TOpsaetningUdskrifterController &FEjer;
    QString FNavn;
    std::vector<TUdskFelt> FFelter;
    TUdskDataListe FListe;
    std::vector<TUdskPost> FProever;
};

// The fourteen data sets in their order, each with its sample records.
std::vector<std::unique_ptr<TUdskriftDataSet>> OpretUdskriftDataSets(const TOpsaetningUdskrifterController &Ejer);
