#pragma once

// Declares TKassefeltInfo, TKolonneKort and TImportFilterStateCO.
//
// One import filter: how a text file of one kind is read (separators, quoting, the lines to read, the
// date pattern, sign reversal) and in which column of the file each field stands. A column the file does
// not hold is the null integer here and 0 on the wire.

#include <memory>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "interfaces/bankdata/co/ImportFilterStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27Grid;

// One column of a filter's column map: the property of the row object that receives the column's
// value, its caption, and how its text is read (felttype): 0 whole number, 1 64-bit whole number,
// 2 text taken whole, 3 decimal number, 4 text cut to laengde characters, 5 date, 6 account number.
class TKassefeltInfo
{
public:
    TKassefeltInfo(QString Feltnavn, QString Overskrift, quint8 Felttype, int Laengde, int Decimaler);

    QString feltnavn;
    QString overskrift;
    quint8 felttype;
    int laengde;
    int decimaler;
};

// A column map: entries keyed by the column number written as decimal text ("1", "2", ...), owned by
// the map. A plain map keeps the order in which entries were added and every duplicate key; a sorted
// one orders its keys as texts ("10" before "2") and ignores an entry whose key it holds already.
class TKolonneKort
{
public:
    explicit TKolonneKort(bool Sorteret = false);

    void Tilfoej(const QString &Noegle, std::unique_ptr<TKassefeltInfo> Felt);
    int Count() const { return int(FFelter.size()); }
    bool IsEmpty() const { return FFelter.empty(); }
    const QString &Noegle(int Index) const { return FFelter.at(Index).first; }
    const TKassefeltInfo &Felt(int Index) const { return *FFelter.at(Index).second; }
    // The first entry with that key; null when none.
    const TKassefeltInfo *Find(const QString &Noegle) const;
    void Clear() { FFelter.clear(); }

private:
    using TElementer = std::vector<std::pair<QString, std::unique_ptr<TKassefeltInfo>>>;
    // Where the key stands or belongs in a sorted map.
    TElementer::const_iterator Plads(const QString &Noegle) const;

    bool FSorteret;
    TElementer FFelter;
};

class TImportFilterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TImportFilterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TImportFilterStateCO)

public:
    TImportFilterStateCO();

    // A new filter reads semicolon-separated lines with decimal commas and thousands points, unquoted
    // texts, from the first line to the last, and holds no column.
    void CreateNew() override;

    // Adds to Liste one entry per column that the filter uses for a file of the kind (0 bank data,
    // 1 cash book, 2 chart of accounts, 3 budget, 4 items, 5 customers), in the kind's order; nothing
    // for another kind.
    void hentKassefelter(TKolonneKort &Liste, int Art) const;

protected:
    ~TImportFilterStateCO() override;
};

// The names of the fields that the columns of a result grid show, in the grid's column order: for each
// column titled with the caption of an entry of the filter's column map for the kind, that entry's
// field name.
QStringList hentFeltnavne(const TImportFilterStateCO *Filter, const TQ27Grid *Grid, int Art);
