#pragma once

// The balances the operating statement is made of: the accounts' balances of a period and of the year
// before, and the groups of accounts that its results and balance sum. The preview and the produced
// annual report both show these figures, so the two agree. They state the result as the farm's: the result
// accounts as the cash book does (income positive, costs negative, a profit positive), the balance as the
// statement's lines do (assets positive, liabilities negative).

#include <map>

#include <QtGlobal>

#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"

struct sqlite3;

namespace OpgoerelseBillederPreview {

// Balance in øre per account (basic account * 100 + sub-account).
using TSaldi = std::map<int, qint64>;

// The balances of the accounts from Fra to Til (both six digits, with the sub-account).
inline qint64 Sum(const TSaldi &Saldi, int Fra, int Til)
{
    qint64 sum = 0;
    for (auto s = Saldi.lower_bound(Fra); s != Saldi.end() && s->first <= Til; ++s)
        sum += s->second;
    return sum;
}

struct TGruppe
{
    const char *Tekst;
    int Fra;
    int Til;
};

inline constexpr TGruppe kIndtaegter{"Driftsindtægter", 100000, 199999};
inline constexpr TGruppe kOmkostninger{"Driftsomkostninger", 200000, 499999};
inline constexpr TGruppe kRenter{"Renter", 500000, 579999};
// The year's result: the accounts below basic account 5800. The private items on 5800 to 5999 (drawings
// and the like) are the owners', not the farm's: they leave the result to equity as the private
// consumption does, and the balance shows them with the owners' accounts.
inline constexpr TGruppe kResultat{"", 0, 579999};
inline constexpr TGruppe kPrivatePoster{"Private poster", 580000, 599999};
inline constexpr TGruppe kAktiver[] = {
    {"Likvide beholdninger", 600000, 619999}, {"Debitorer", 620000, 629999}, {"Maskiner og inventar", 640000, 649999}};
inline constexpr TGruppe kPassiver[]
    = {{"Kreditorer", 630000, 639999}, {"Moms", 650000, 659999}, {"Mellemregning ejere", 690000, 699999},
        {"Egenkapital", 700000, 709999}, kPrivatePoster, {"Privat", 710000, 799999}};
inline constexpr TGruppe kPrivat[] = {kPrivatePoster, {"Privat forbrug", 710000, 719999}};

struct TAar
{
    TSaldi Nu;
    TSaldi Sidst;
    int Aar = 0;

    qint64 NuAf(const TGruppe &G) const { return Sum(Nu, G.Fra, G.Til); }
    qint64 SidstAf(const TGruppe &G) const { return Sum(Sidst, G.Fra, G.Til); }
};

// The balances of the accounts with postings from Fra to Til.
TSaldi Rapportsaldi(sqlite3 *Db, int SystemNummer, int Fra, int Til);

// The balances of the period P and of last year (P's own last year, else the year before P), and the year
// P ends in.
TAar AarsSaldi(sqlite3 *Db, int SystemNummer, const OpgoerelseBilleder::TOpgavePeriode &P);

} // namespace OpgoerelseBillederPreview
