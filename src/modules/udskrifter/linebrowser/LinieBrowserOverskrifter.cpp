/*
 * Supplies the fixed heading texts that replace data on certain print lines. The table is built
 * once, on the first lookup, and the lookup compares the whole ten-character meta field, so size,
 * style and spacing columns must match as well. The pointer handed out leads into that table and
 * stays valid while the program runs.
 */
#include "modules/udskrifter/linebrowser/LinieBrowserOverskrifter.h"

#include <vector>

namespace {

// A text's place in its list is its field number less two, because SplitFields puts carriage
// control and meta in front. "Pct." is second for "025**O4** " and so becomes field 4; removing a
// text would shift the later headings into the wrong slots.
const std::vector<TOverskriftsvariant> &Overskriftsvarianter()
{
    static const std::vector<TOverskriftsvariant> variants = [] {
        std::vector<TOverskriftsvariant> v;
        auto add = [&v](const char *Meta, const char *Format, const QStringList &Tekster) {
            v.push_back({QString::fromUtf8(Meta), QString::fromLatin1(Format), Tekster});
        };
        add("025**O1** ", "RF18", {"Moms af køb", "Moms af salg", "Moms af køb", "Momsspecifikation"});
        add("025**O2** ", "RF18", {"Året i alt", "Tidligere", "Denne", "Angivelsesberegning"});
        add("025**O3** ", "RF18", {"", "periode", "periode", ""});
        add("025**O4** ", "RF18", {"Grundlag", "Pct.", "Refusion i alt", "Refusionsberegninger"});
        add("025**O5** ", "RF18", {"", "", "(Udland)", ""});
        add("080**O*** ", "RF12", {"Konto", "Dato/init.", "Status", "Kontrol/Tekst"});
        // Both heading lines of an ident carry the same list; which texts show on which line is
        // left to the variant's layout.
        const QStringList h100 = {"Dato", "Tekst", "Be", "Bilag", "Id-nr", "Beløb", "Konto", "M"};
        add("100**O1** ", "RF03", h100);
        add("100**O2** ", "RF03", h100);
        const QStringList h102
            = {"Dato", "Tekst", "Be", "Bilag", "Id-nr", "Kvantum", "Beløb", "Konto", "M", "St", "V", "P"};
        add("102**O1** ", "RF04", h102);
        add("102**O2** ", "RF04", h102);
        const QStringList h105 = {"Forvalgskoder", "Aflusningskoder", "Åbningskoder", "Betegnelser", "Konto", "Tekst",
            "M", "St", "V", "P", "Prod", "T", "K1", "K2", "F", "Pr", "M", "OM", "ES", "ED", "SS", "SD", "IO", "Kv1",
            "Lås", "Kv2", "Lås", "Niv"};
        add("105**O1** ", "RF05", h105);
        add("105**O2** ", "RF05", h105);
        const QStringList h107 = {"Forvalgskoder", "Åbningskoder", "Betegnelser", "Konto", "Tekst", "M", "St", "V", "P",
            "Prod", "M", "OM", "ES", "ED", "SS", "SD", "IO", "Kv1", "L", "Kv2", "L", "N"};
        add("107**O1** ", "RF06", h107);
        add("107**O2** ", "RF06", h107);
        add("109**O*** ", "RF16", {"Tekst", "Be", "Bilag", "Id-nr", "Konto", "Beløb"});
        add("120**O*** ", "RF13",
            {"Posteringstekst", "Modkonto", "Dato", "Be", "Bilag", "Kvantum 1", "Beløb", "Moms", "St", "Opr", "G"});
        add("122**O*** ", "RF14", {"Konto", "Tekst", "Modkonto", "Ultimo", "Omsætning", "Primo", "Opr", "G"});
        add("124**O*** ", "RF15",
            {"Posteringstekst", "Modkonto", "Dato", "Be", "Bilag", "Id - nr", "Kvantum 2", "Kvantum 1", "Beløb", "Moms",
                "Sted", "Opr", "G"});
        return v;
    }();
    return variants;
}

} // namespace

const TOverskriftsvariant *FindOverskriftsvariant(const QString &Meta)
{
    // The length test must come first, since it keeps at(5) in range. Index 5 of the meta field is
    // the line's kind column, so lines of another kind than "O" skip the search.
    if (Meta.size() != 10 || Meta.at(5) != QLatin1Char('O'))
        return nullptr;
    for (const TOverskriftsvariant &variant : Overskriftsvarianter()) {
        if (variant.Meta == Meta)
            return &variant;
    }
    return nullptr;
}
