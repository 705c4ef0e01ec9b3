/*
 * Turns the column numbers of an import filter into a column map for one kind of file. Static
 * tables list, per kind, which filter property holds a field's column and how the field is
 * described; hentKassefelter walks the table that KassefelterForArt picks and adds an entry for
 * each column in use. hentFeltnavne builds such a map and matches its captions against a grid's
 * column titles, so the captions in the tables also serve as lookup keys.
 */
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"

#include <algorithm>
#include <span>

#include "controls/Q27Grid.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_decl.h"
#include "kovtools/KOVObjectListCtrlColumns.h"

namespace {

using TFilter = TImportFilterStateCO;

// One field of a kind's column map: the filter's column property and the entry it gives.
struct TKassefelt
{
    // Pointer to the getter of the column number. It is called on the filter at hand, so one
    // constant table serves all filters.
    int (TFilter::*Kolonne)() const;
    const char *Feltnavn;
    const char *Overskrift;
    quint8 Felttype;
    int Laengde;
    int Decimaler;
};

// The order of the rows is the order in which entries reach the map. feltNrKonto shows why the
// tables are separate: here it fills konto as an account number (type 6), for cash books
// eksternKonto as a 64-bit number, and for items konto as a plain whole number.
constexpr TKassefelt BankFelter[] = {
    {&TFilter::feltNrBelob, "belob", "Beløb", 3, 9, 2},
    {&TFilter::feltNrBilag, "bilag", "Bilag", 0, 4, 0},
    {&TFilter::feltNrDato, "dato", "Dato", 5, 0, 0},
    {&TFilter::feltNrKonto, "konto", "Konto", 6, 0, 0},
    {&TFilter::feltNrKvantum1, "kvantum1", "Kvantum 1", 3, 8, 1},
    {&TFilter::feltNrRefID, "refId", "Ref id", 4, 2, 0},
    {&TFilter::feltNrRefNr, "refNr", "Ref nr", 0, 5, 0},
    {&TFilter::feltNrTekst, "tekst", "Tekst", 4, 35, 0},
    {&TFilter::feltNrUrl, "url", "Url", 4, 400, 0},
};

// Cash-book and budget files.
constexpr TKassefelt KasseFelter[] = {
    {&TFilter::feltNrBelob, "belob", "Beløb", 3, 9, 2},
    {&TFilter::feltNrBilag, "bilag", "Bilag", 0, 4, 0},
    {&TFilter::feltNrDato, "dato", "Dato", 5, 0, 0},
    {&TFilter::feltNrKonto, "eksternKonto", "Konto", 1, 15, 0},
    {&TFilter::feltNrKvantum1, "kvantum1", "Kvantum 1", 3, 8, 1},
    {&TFilter::feltNrRefID, "refId", "Ref id", 4, 2, 0},
    {&TFilter::feltNrRefNr, "refNr", "Ref nr", 0, 5, 0},
    {&TFilter::feltNrTekst, "tekst", "Tekst", 4, 35, 0},
    {&TFilter::feltNrKvantum2, "kvantum2", "Kvantum 2", 3, 8, 2},
    {&TFilter::feltNrMomsKode, "momskode", "Momskode", 4, 2, 0},
    {&TFilter::feltNrNettoBelob, "nettobelob", "Nettobeløb", 3, 8, 2},
    {&TFilter::feltNrMomsBelob, "Momsbelob", "Momsbeløb", 3, 8, 2},
};

constexpr TKassefelt KontoplanFelter[] = {
    {&TFilter::feltNrKontoplanKonto, "eksternKonto", "Konto", 1, 15, 0},
    {&TFilter::feltNrKontoplanTekst, "eksternKontoTekst", "Tekst", 4, 45, 0},
};

constexpr TKassefelt VareFelter[] = {
    {&TFilter::feltNrVarenr, "varenr", "Vare nr", 4, 60, 0},
    {&TFilter::feltNrVareBet, "vareBet", "Varebetegnelse", 4, 1000, 0},
    {&TFilter::feltNrSalgsprisExcl, "salgsprisExcl", "Salgspris excl. moms", 3, 8, 2},
    {&TFilter::feltNrSalgsprisIncl, "salgsprisIncl", "Salgspris incl. moms", 3, 8, 2},
    {&TFilter::feltNrRabat, "rabat", "Rabat", 3, 2, 3},
    {&TFilter::feltNrEnhed, "enhed", "Enhed", 4, 6, 0},
    {&TFilter::feltNrKundeKonto, "kundeKonto", "Kundens konto", 4, 12, 0},
    {&TFilter::feltNrKostprisExcl, "kostprisExcl", "Kostpris excl. moms", 3, 8, 2},
    {&TFilter::feltNrKostprisIncl, "kostprisIncl", "Kostpris incl. moms", 3, 8, 2},
    {&TFilter::feltNrKonto, "konto", "Konto", 0, 6, 0},
};

// An EAN number has 13 digits, more than a 32-bit integer can hold, so it is read as type 1.
constexpr TKassefelt KundeFelter[] = {
    {&TFilter::feltNrKundenr, "kundenr", "Kunde nr", 1, 12, 0},
    {&TFilter::feltNrTitel, "titel", "Titel", 4, 60, 0},
    {&TFilter::feltNrNavn, "navn", "Navn", 4, 60, 0},
    {&TFilter::feltNrAdr, "adr", "Adresse", 4, 60, 0},
    {&TFilter::feltNrAdr2, "adr2", "Landsbynavn", 4, 60, 0},
    {&TFilter::feltNrPostnr, "postnr", "Post nr", 4, 4, 0},
    {&TFilter::feltNrBynavn, "bynavn", "By", 4, 60, 0},
    {&TFilter::feltNrLand, "land", "Land", 4, 60, 0},
    {&TFilter::feltNrTlfnr1, "tlfnr1", "Telefon nr. 1", 4, 12, 0},
    {&TFilter::feltNrTlfnr2, "tlfnr2", "Telefon nr. 2", 4, 12, 0},
    {&TFilter::feltNrFaxnr, "faxnr", "Fax nr", 4, 12, 0},
    {&TFilter::feltNrEmailAdr, "emailAdr", "Email adresse", 4, 60, 0},
    {&TFilter::feltNrWebAdr, "webAdr", "Webadresse", 4, 60, 0},
    {&TFilter::feltNrAttention, "attention", "Attention", 4, 60, 0},
    {&TFilter::feltNrRabatPct, "rabatPct", "Rabat pct", 3, 3, 2},
    {&TFilter::feltNrCVRnr, "cvrnr", "CVR nr", 0, 8, 0},
    {&TFilter::feltNrCHRnr, "chrnr", "CHR nr", 0, 6, 0},
    {&TFilter::feltNrMomsnrUdland, "momsnrUdland", "Moms nr udenlandsk", 4, 16, 0},
    {&TFilter::feltNrEANnr, "eannr", "EAN nr", 1, 13, 0},
    {&TFilter::feltNrLevAdr1Navn, "levAdr1Navn", "Navn levering", 4, 60, 0},
    {&TFilter::feltNrLevAdr1Adr, "levAdr1Adr", "Adresse levering", 4, 60, 0},
    {&TFilter::feltNrLevAdr1Adr2, "levAdr1Adr2", "Landsbynavn levering", 4, 60, 0},
    {&TFilter::feltNrLevAdr1Postnr, "levAdr1Postnr", "Postnr levering", 4, 4, 0},
    {&TFilter::feltNrLevAdr1By, "levAdr1By", "By levering", 4, 60, 0},
};

// The spans point at constants with static lifetime and stay valid after the return. An unknown
// kind gives an empty span, so the caller's loop simply does not run.
std::span<const TKassefelt> KassefelterForArt(int Art)
{
    switch (Art) {
    case 0:
        return BankFelter;
    case 1:
    case 3:
        return KasseFelter;
    case 2:
        return KontoplanFelter;
    case 4:
        return VareFelter;
    case 5:
        return KundeFelter;
    default:
        return {};
    }
}

} // namespace

TKassefeltInfo::TKassefeltInfo(QString Feltnavn, QString Overskrift, quint8 Felttype, int Laengde, int Decimaler)
    : feltnavn(std::move(Feltnavn))
    , overskrift(std::move(Overskrift))
    , felttype(Felttype)
    , laengde(Laengde)
    , decimaler(Decimaler)
{ }

TKolonneKort::TKolonneKort(bool Sorteret)
    : FSorteret(Sorteret)
{ }

// Binary search, valid only while the entries are ordered by key, so only the sorted map may call
// it. With the keys "1", "10", "2", a search for "11" gives index 2, the place where it belongs.
TKolonneKort::TElementer::const_iterator TKolonneKort::Plads(const QString &Noegle) const
{
    return std::lower_bound(FFelter.begin(), FFelter.end(), Noegle,
        [](const auto &Element, const QString &Soegt) { return Element.first < Soegt; });
}

void TKolonneKort::Tilfoej(const QString &Noegle, std::unique_ptr<TKassefeltInfo> Felt)
{
    if (!FSorteret) {
        FFelter.emplace_back(Noegle, std::move(Felt));
        return;
    }
    // Inserting at the found place keeps the order that Plads relies on. For a key already held,
    // the first entry stays and the new one is destroyed with the parameter.
    const auto plads = Plads(Noegle);
    if (plads == FFelter.end() || plads->first != Noegle)
        FFelter.emplace(plads, Noegle, std::move(Felt));
}

// The map keeps ownership of the result. Each entry is allocated on its own, so the pointer
// survives later additions, but not Clear or the end of the map.
const TKassefeltInfo *TKolonneKort::Find(const QString &Noegle) const
{
    if (FSorteret) {
        const auto plads = Plads(Noegle);
        return plads != FFelter.end() && plads->first == Noegle ? plads->second.get() : nullptr;
    }
    // A plain map has no key order to search by, so it is scanned from the front; of several
    // entries with one key, the one added first wins.
    for (const auto &[noegle, felt] : FFelter)
        if (noegle == Noegle)
            return felt.get();
    return nullptr;
}

TImportFilterStateCO::TImportFilterStateCO() = default;
TImportFilterStateCO::~TImportFilterStateCO() = default;

void TImportFilterStateCO::CreateNew()
{
    // The inherited set-up runs first, so the defaults below have the last word.
    inherited::CreateNew();
    // Written straight into the fields: a new object announces no change.
    for (int *column : {&FFeltNrAdr, &FFeltNrAdr2, &FFeltNrAttention, &FFeltNrBelob, &FFeltNrBilag, &FFeltNrBynavn,
             &FFeltNrCHRnr, &FFeltNrCVRnr, &FFeltNrDato, &FFeltNrEANnr, &FFeltNrEmailAdr, &FFeltNrEnhed, &FFeltNrFaxnr,
             &FFeltNrKonto, &FFeltNrKontoplanKonto, &FFeltNrKontoplanTekst, &FFeltNrKostprisExcl, &FFeltNrKostprisIncl,
             &FFeltNrKundeKonto, &FFeltNrKundenr, &FFeltNrKvantum1, &FFeltNrKvantum2, &FFeltNrLand, &FFeltNrLevAdr1Adr,
             &FFeltNrLevAdr1Adr2, &FFeltNrLevAdr1By, &FFeltNrLevAdr1Navn, &FFeltNrLevAdr1Postnr, &FFeltNrMomsBelob,
             &FFeltNrMomsKode, &FFeltNrMomsnrUdland, &FFeltNrNavn, &FFeltNrNettoBelob, &FFeltNrPostnr, &FFeltNrRabat,
             &FFeltNrRabatPct, &FFeltNrRefID, &FFeltNrRefNr, &FFeltNrSalgsprisExcl, &FFeltNrSalgsprisIncl,
             &FFeltNrTekst, &FFeltNrUrl, &FFeltNrTitel, &FFeltNrTlfnr1, &FFeltNrTlfnr2, &FFeltNrVareBet, &FFeltNrVarenr,
             &FFeltNrWebAdr})
        *column = NullInt;
    FBegyndRaekke = 1;
    FSlutRaekke = 1;
    FAjourfoertInitialer.clear();
    FDatoFormat.clear();
    FFilterNavn.clear();
    FCitationstegn = u' ';
    FDecimalSeparator = u',';
    FEjerNiveau = u' ';
    FFeltSeparator = u';';
    FTusindtalSeparator = u'.';
    FVendFortegn = false;
}

// Adds to what Liste already holds; it does not clear it. With belob in column 3 and dato in
// column 1, a plain map gets the keys "3", "1" and a sorted one "1", "3". Two fields set to the
// same column both enter a plain map, while a sorted one keeps the field that stands first in the
// table.
void TImportFilterStateCO::hentKassefelter(TKolonneKort &Liste, int Art) const
{
    for (const TKassefelt &felt : KassefelterForArt(Art)) {
        const int kolonne = (this->*felt.Kolonne)();
        // Only positive numbers are columns: the 0 that stands for an absent column on the wire
        // gives no entry. The caption is decoded as UTF-8 because it can hold Danish letters;
        // decoded as Latin-1, "Beløb" would no longer equal a grid title.
        if (kolonne > 0)
            Liste.Tilfoej(QString::number(kolonne),
                std::make_unique<TKassefeltInfo>(QString::fromLatin1(felt.Feltnavn), QString::fromUtf8(felt.Overskrift),
                    felt.Felttype, felt.Laengde, felt.Decimaler));
    }
}

// Filter and Grid must not be null. A title without an entry is skipped, so the result can be
// shorter than the grid and its indexes need not be column indexes: the titles "Dato", "Status",
// "Beløb" give dato, belob when the bank filter uses both columns. Art matters too, since "Konto"
// gives konto for kind 0 but eksternKonto for kind 1.
QStringList hentFeltnavne(const TImportFilterStateCO *Filter, const TQ27Grid *Grid, int Art)
{
    TKolonneKort kort;
    Filter->hentKassefelter(kort, Art);
    QStringList navne;
    const TObjectListColumns *kolonner = Grid->KOVColumns();
    for (int i = 0; i < kolonner->Count(); ++i) {
        const QString &titel = kolonner->GetItem(i)->ColName;
        // The comparison is exact, including upper and lower case, and the first matching entry
        // ends the search, so a grid column adds at most one name.
        for (int k = 0; k < kort.Count(); ++k)
            if (kort.Felt(k).overskrift == titel) {
                navne.append(kort.Felt(k).feltnavn);
                break;
            }
    }
    return navne;
}
