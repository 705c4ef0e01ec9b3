/*
 * Holds the tables of where the fields of a print line stand: left edge, width and alignment, and
 * where given size, weight and rule. The tables are written as short strings, parsed once on first
 * use and only read after that. FindIdentLayout takes a three-character ident and
 * FindVariantLayout a whole ten-character meta; both give a layout, whose Find then picks the slot
 * of a field. FindTLinePlads goes straight from a digit to a slot. The pointers they return point
 * into static tables, so callers must not free them.
 */
#include "modules/udskrifter/linebrowser/LinieBrowserLayout.h"

#include <unordered_map>

#include <QStringList>

namespace {

// One slot written as "3 L 0/16", optionally followed by "r1" or "r1/26" (rule digit and width), "s9"
// (size), "b" or "n" (bold or normal), "^" (one row above) and "c" (the fixed-pitch font).
TFeltPlads ParsePlads(const QString &Text, int Stoerrelse, int Fed)
{
    // simplified() removes the blank left after each ";" so that part 0 is the field number. Parts
    // 0 to 2 are read unchecked and must be there; a number that cannot be read becomes 0.
    const QStringList parts = Text.simplified().split(QLatin1Char(' '));
    TFeltPlads plads;
    plads.Felt = parts.at(0).toInt();
    // Anything but "R" is left-aligned. X is the left edge either way: the right-aligned amounts
    // 90/26, 116/29 and 145/29 of ident 010 join edge to edge and end at 174.
    plads.Hoejre = parts.at(1) == QLatin1String("R");
    const QStringList xw = parts.at(2).split(QLatin1Char('/'));
    plads.X = xw.at(0).toDouble();
    plads.Bredde = xw.at(1).toDouble();
    // The caller's size and weight hold unless a later part replaces them. Size 0 and weight -1
    // are the defaults, for text that states neither.
    plads.Stoerrelse = Stoerrelse;
    plads.Fed = Fed;
    // The optional parts may come in any order, and a part that is not recognised is passed over.
    // "5 R 152/22 r3/21" gives field 5, right-aligned, X 152, width 22, rule digit 3 and rule
    // width 21; a bare "r3" leaves RegelBredde at its default.
    for (qsizetype i = 3; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.startsWith(QLatin1Char('r'))) {
            const QStringList rule = part.mid(1).split(QLatin1Char('/'));
            plads.Regel = rule.at(0).toInt();
            if (rule.size() > 1)
                plads.RegelBredde = rule.at(1).toDouble();
        } else if (part.startsWith(QLatin1Char('s'))) {
            plads.Stoerrelse = part.mid(1).toInt();
        } else if (part == QLatin1String("b")) {
            plads.Fed = 1;
        } else if (part == QLatin1String("n")) {
            plads.Fed = 0;
        } else if (part == QLatin1String("^")) {
            plads.RaekkeOver = true;
        } else if (part == QLatin1String("c")) {
            plads.Courier = true;
        }
    }
    return plads;
}

// Empty pieces are skipped, so a trailing ";" adds no slot. Slots keep their written order, and
// Find takes the first with the wanted field.
std::vector<TFeltPlads> ParsePladser(const QString &Text, int Stoerrelse = 0, int Fed = -1)
{
    std::vector<TFeltPlads> result;
    for (const QString &part : Text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        result.push_back(ParsePlads(part, Stoerrelse, Fed));
    return result;
}

// Fills Pladser and nothing else; a U slot or Sammensat is set by the caller on the layout it gets
// back.
TLinieLayout LinieLayout(const QString &Text, int Stoerrelse = 0, int Fed = -1)
{
    TLinieLayout layout;
    layout.Pladser = ParsePladser(Text, Stoerrelse, Fed);
    return layout;
}

void AddLayout(std::unordered_map<QString, TLinieLayout> &Map, const char *Idents, const TLinieLayout &Layout)
{
    // Each ident gets its own copy of the layout. An ident listed a second time would silently
    // replace its earlier entry.
    for (const QString &ident : QString::fromLatin1(Idents).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        Map[ident] = Layout;
}

// An account line: field 3 (the account, "" when not shown), the amount columns of fields 4 on (right
// unless written "L ..."; rule digits 1, 2, ... in order), the label of field 13 and a "U" line's slot.
void AddKontoLinie(std::unordered_map<QString, TLinieLayout> &Map, const char *Ident, const char *Konto,
    const char *Beloeb, const char *Tekst, const char *U)
{
    // Writes the slots as one string and leaves the rest to the parser. Ident 030 becomes "3 L
    // 0/16;4 R 87/25 r1;5 L 113/12 r2;6 R 125/24 r3;7 R 149/25 r4;13 L 16/71".
    QString pladser;
    if (*Konto)
        pladser += QStringLiteral("3 %1;").arg(QLatin1String(Konto));
    const QStringList amounts = QString::fromLatin1(Beloeb).split(QLatin1Char(','));
    // Column i gets field 4 + i and rule digit i + 1. With the label fixed at field 13 there is
    // room for nine amounts, fields 4 to 12; ident 071 uses seven.
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        QString amount = amounts.at(i).trimmed();
        if (!amount.startsWith(QLatin1String("L ")))
            amount.prepend(QLatin1String("R "));
        pladser += QStringLiteral("%1 %2 r%3;").arg(4 + i).arg(amount).arg(i + 1);
    }
    pladser += QStringLiteral("13 %1").arg(QLatin1String(Tekst));
    TLinieLayout layout = LinieLayout(pladser);
    // An empty U text still has to be recorded: UIngen makes Find answer null for a U line,
    // whereas a layout with neither UPlads nor UIngen would give it the slot of field 3. Ident 082
    // is the one account line without a U slot.
    if (*U)
        layout.UPlads = ParsePlads(QStringLiteral("3 %1").arg(QLatin1String(U)), 0, -1);
    else
        layout.UIngen = true;
    Map[QString::fromLatin1(Ident)] = layout;
}

// Column headings: the pladser of columns 1, 2, ... separated by ";", each "L x/w" or "R x/w".
void AddKolonner(std::unordered_map<QString, TLinieLayout> &Map, const char *Ident, const char *Kolonner)
{
    // The "3 " is there because ParsePlads needs a field number. Find picks a column by its place
    // in the list, so the order here is the column number, and an empty piece would be dropped and
    // shift the later columns.
    TLinieLayout layout;
    for (const QString &column : QString::fromLatin1(Kolonner).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        layout.Kolonner.push_back(ParsePlads(QStringLiteral("3 ") + column.trimmed(), 0, -1));
    Map[QString::fromLatin1(Ident)] = layout;
}

// The lambda runs on the first call, and C++ runs it once even when several threads ask together.
// It must not look anything up in VariantLayouts, because that table is built with a lookup in
// this one.
const std::unordered_map<QString, TLinieLayout> &IdentLayouts()
{
    static const std::unordered_map<QString, TLinieLayout> layouts = [] {
        std::unordered_map<QString, TLinieLayout> m;
        // The numbers of a row belong together: 0 + 16 = 16, 16 + 74 = 90, 90 + 26 = 116, 116 + 29
        // = 145 and 145 + 29 = 174. Widening one column means moving its neighbours. The U slot is
        // the label's slot, aligned to the right.
        AddKontoLinie(m, "010", "L 0/16", "90/26, 116/29, 145/29", "L 16/74", "R 16/74");
        AddKontoLinie(m, "011", "L 0/16", "116/29, 145/29", "L 16/100", "R 16/100");
        AddKontoLinie(m, "015", "L 0/16", "70/12, 82/7, 83/26, 116/29, 145/29", "L 16/54", "R 16/54");
        AddKontoLinie(m, "016", "L 0/16", "86/22, 108/22, 130/22, 152/22", "L 16/70", "R 16/70");
        AddKontoLinie(m, "020", "L 0/16", "90/26, 116/29, 145/29", "L 16/74", "R 16/74");
        // With an empty account there is no field 3 slot, so Find gives null for it on an ordinary
        // line, while the label still starts at 16 as in ident 020.
        AddKontoLinie(m, "021", "", "90/26, 116/29, 145/29", "L 16/74", "R 16/74");
        AddKontoLinie(m, "022", "", "90/26, 116/29, 145/29", "L 0/90", "R 0/90");
        AddKontoLinie(m, "027", "", "110/20, 130/24, 154/20", "L 0/110", "R 0/110");
        AddKontoLinie(m, "030", "L 0/16", "87/25, L 113/12, 125/24, 149/25", "L 16/71", "R 16/71");
        AddKontoLinie(m, "035", "L 0/16", "83/22, 105/23, 128/23, 151/23", "L 16/67", "R 16/67");
        AddKontoLinie(m, "036", "", "83/22, 105/23, 128/23, 151/23", "L 16/67", "R 16/67");
        AddKontoLinie(m, "038", "L 0/16", "83/15, 98/7, 105/23, 128/23, 151/23", "L 16/67", "R 16/67");
        AddKontoLinie(m, "039", "", "83/15, 98/7, 105/23, 128/23, 151/23", "L 16/67", "R 16/67");
        AddKontoLinie(m, "040", "L 0/16", "83/15, 98/7, 105/23, 128/16, 144/7, 151/23", "L 16/67", "R 16/67");
        AddKontoLinie(m, "045", "L 0/16", "82/20, L 102/11, 114/20, 134/20, 154/20", "L 16/66", "R 16/66");
        AddKontoLinie(m, "046", "", "65/19, 84/15, 99/20, 119/20, 139/15, 154/20", "L 0/65", "R 0/65");
        AddKontoLinie(m, "050", "L 0/16", "82/19, 101/20, 121/20, 141/13, 154/20", "L 16/66", "R 16/66");
        AddKontoLinie(m, "053", "L 0/16", "82/23, 105/22, 127/25, 152/22", "L 16/66", "R 16/66");
        AddKontoLinie(m, "054", "L 0/16", "82/23, 105/22, 127/13, 140/12, 152/22", "L 16/66", "R 16/66");
        AddKontoLinie(m, "060", "L 0/16", "78/18, 96/12, 108/18, 126/18, 144/12, 156/18", "L 16/62", "R 16/62");
        AddKontoLinie(m, "063", "", "72/11, 83/22, 105/23, 128/23, 151/23", "L 16/56", "R 16/56");
        AddKontoLinie(m, "064", "", "65/18, 83/22, 105/23, 128/23, 151/23", "L 16/49", "R 16/49");
        AddKontoLinie(m, "070", "", "69/21, 90/21, 111/21, 132/21, 153/21", "L 0/69", "R 0/69");
        AddKontoLinie(m, "071", "", "69/21, 90/18, 108/3, 111/21, 132/18, 150/3, 153/21", "L 0/69", "R 0/69");
        AddKontoLinie(m, "072", "", "70/25, 95/25, 120/29, 149/25", "L 0/70", "R 0/70");
        AddKontoLinie(m, "073", "", "70/21, 91/4, 95/25, 120/25, 145/4, 149/25", "L 0/70", "R 0/70");
        AddKontoLinie(m, "082", "", "84/26", "L 45/39", "");

        // AddLayout idents are placed field by field. Unless a U slot is set by hand, as for 025
        // and F04, Find gives a U line the slot of field 3.
        AddLayout(m, "001 095", LinieLayout("3 L 0/174"));
        AddLayout(m, "119", LinieLayout("3 L 0/174 c"));
        AddLayout(m, "003", LinieLayout("3 L 0/16; 4 L 16/158"));
        // A rule can be wider than its slot: field 3 is 22 wide and its rule 26. The U slot ends
        // at 74, clear of field 3 at 84.
        TLinieLayout l025 = LinieLayout("3 R 84/22 r1/26; 4 R 118/22 r2/29; 5 R 152/22 r3/21; 6 L 0/500; 7 L 129/500");
        l025.UPlads = ParsePlads(QStringLiteral("3 R 0/74"), 0, -1);
        m[QStringLiteral("025")] = l025;
        AddLayout(m, "080", LinieLayout("3 L 0/15 r1; 4 L 15/15 r2; 5 L 31/14 r3; 6 L 45/15 r4; 7 L 59/115"));
        AddLayout(m, "081", LinieLayout("3 L 0/15 r1; 4 L 15/16 r2; 5 L 31/14 r3; 7 L 45/129"));
        AddLayout(m, "090", LinieLayout("3 R 90/26 r1; 4 R 116/29 r2; 5 R 145/29 r3"));
        AddLayout(m, "091", LinieLayout("3 R 83/22 r1; 4 R 105/23 r2; 5 R 128/23 r3; 6 R 151/23 r4"));
        AddLayout(m, "092", LinieLayout("3 R 68/22 r1; 4 R 90/21 r2; 5 R 111/21 r3; 6 R 132/21 r4; 7 R 153/21 r5"));
        // Field numbers need not run from left to right: field 11 stands at 17/67, between field 3
        // and field 4, and ends at 84 where field 4 begins.
        AddLayout(m, "100",
            LinieLayout("3 L 0/17; 4 R 84/9; 5 R 93/11; 6 R 104/7; 7 R 111/10; 8 R 121/28; 9 R 149/18; 10 R 167/7; "
                        "11 L 17/67"));
        // Fields 3 to 7 carry s9; the others keep size 0.
        AddLayout(m, "102",
            LinieLayout("3 L 0/16 s9; 4 R 61/5 s9; 5 R 66/9 s9; 6 R 75/6 s9; 7 R 81/10 s9; 8 R 91/23; 9 R 114/26; "
                        "10 R 140/15; 11 R 155/6; 12 R 161/5; 13 R 166/4; 14 R 170/4; 15 L 16/45"));
        AddLayout(m, "105",
            LinieLayout("3 L 0/18; 4 R 96/6; 5 R 102/6; 6 R 108/5; 7 R 113/5; 8 R 118/10; 9 R 128/7; 10 R 135/6; "
                        "11 R 141/6; 12 R 147/6; 13 R 153/6; 14 R 159/7; 15 R 166/6; 16 R 172/6; 17 R 178/6; "
                        "18 R 184/6; 19 R 190/6; 20 R 196/6; 21 L 205/14; 22 R 219/5; 23 L 226/12; 24 R 238/5; "
                        "25 R 246/5"));
        AddLayout(m, "107",
            LinieLayout("3 L 0/14; 4 R 78/5; 5 R 83/5; 6 R 88/4; 7 R 92/3.5; 8 R 95.5/8.5; 9 R 104/5; 10 R 109/5; "
                        "11 R 114/5; 12 R 119/5; 13 R 124/5; 14 R 129/5; 15 R 134/5; 16 L 142/9; 17 R 151/4; "
                        "18 L 157/9; 19 R 166/4; 20 R 170/4; 21 L 14/64"));
        AddLayout(m, "108", LinieLayout("3 R 0/13; 4 R 86/13; 5 L 17/70; 6 L 104/70"));
        AddLayout(
            m, "109", LinieLayout("3 R 69/21; 4 R 90/21; 5 L 115/17; 6 R 111/21; 7 R 132/18; 8 R 153/21; 9 L 0/69"));
        AddLayout(m, "111", LinieLayout("3 L 0/6; 4 L 16/80"));
        AddLayout(m, "112", LinieLayout("3 L 0/20; 4 R 38/3; 5 R 69/20; 6 R 94/3; 7 R 116/20; 8 R 137/20; 9 R 159/3"));
        AddLayout(m, "113",
            LinieLayout("3 L 0/18; 4 R 38/3; 5 R 48/6; 6 R 56/1; 7 R 62/3; 8 R 72/6; 9 R 80/1; 10 R 86/3; 11 R 96/6; "
                        "12 R 104/1; 13 R 110/3; 14 R 120/6; 15 R 128/1; 16 R 134/2; 17 R 140/1; 18 R 146/2; "
                        "19 R 152/1; 20 R 158/3; 21 R 163/2"));
        AddLayout(m, "114",
            LinieLayout("3 L 0/1; 4 L 3/2; 5 R 15/3; 6 L 25/12; 7 L 57/4; 8 L 73/4; 9 L 85/4; 10 L 107/7; 11 R 143/8; "
                        "12 L 152/3"));
        AddLayout(m, "115",
            LinieLayout("3 L 0/1; 4 L 3/2; 5 R 15/3; 6 R 25/4; 7 R 32/2; 8 R 40/4; 9 R 47/2; 10 R 51/1; 11 R 54/1; "
                        "12 R 58/3; 13 R 63/4; 14 R 72/4; 15 R 81/4; 16 L 85/4; 17 L 97/4; 18 L 107/3; 19 L 115/1; "
                        "20 R 138/12; 21 L 152/3"));
        // Rule digits belong to the layout and not to the place on the page: 89/25 and 114/28 have
        // digits 3 and 4 here, but 6 and 7 in the variant "120**O*** ".
        AddLayout(m, "120",
            LinieLayout("3 R 40/14; 4 L 58/16; 5 R 74/5; 6 R 79/10; 7 R 89/25 r3; 8 R 114/28 r4; 9 R 142/7; "
                        "10 R 149/9; 11 L 160/10; 12 R 170/4; 13 L 0/40"));
        AddLayout(m, "122",
            LinieLayout("3 L 0/16; 4 R 73/12; 5 R 85/25; 6 R 110/25; 7 R 135/25; 8 L 164/8; 9 R 170/4; 10 L 16/57"));
        AddLayout(m, "124",
            LinieLayout("3 R 50/19; 4 L 75/15; 5 R 90/8; 6 R 98/12; 7 L 113/8; 8 R 121/9; 9 R 130/27 r5; "
                        "10 R 157/27 r6; 11 R 184/30 r7; 12 R 214/8; 13 R 222/12; 14 L 236/14; 15 R 250/5; 16 L 0/50"));
        AddLayout(m, "125", LinieLayout("3 L 16/74; 4 L 100/35; 5 L 135/35"));

        // The F idents give size and weight once for the whole layout, here 36 and bold.
        AddLayout(m, "F00", LinieLayout("3 L 35/130", 36, 1));
        AddLayout(m, "F01 F07 FS7", LinieLayout("3 L 35/130", 18, 1));
        AddLayout(m, "F02", LinieLayout("3 L 16/74; 4 L 96/74", 10, 0));
        AddLayout(m, "F03", LinieLayout("3 L 16/45; 4 L 65/74", 10, 0));
        // Not an account line, so its U slot is written out. It ends at 27 + 113 = 140, where
        // field 4 starts, so right-aligned leader dots stop just before the page number.
        TLinieLayout f04 = LinieLayout("3 R 16/7; 4 R 140/10; 5 L 27/113", 10, 0);
        f04.UPlads = ParsePlads(QStringLiteral("3 R 27/113"), 10, 0);
        m[QStringLiteral("F04")] = f04;
        AddLayout(m, "F05", LinieLayout("3 L 16/124; 4 R 140/10", 10, 0));
        AddLayout(m, "F06", LinieLayout("3 L 16/134", 10, 1));
        AddLayout(m, "F08", LinieLayout("3 L 16/134", 11, 1));
        AddLayout(m, "F09", LinieLayout("3 L 16/74", 11, 1));
        AddLayout(m, "FA0 FA1", LinieLayout("3 L 24/81; 4 L 105/55", 11, 1));
        AddLayout(m, "FA2 FE2", LinieLayout("3 L 46/114", 30, 1));
        AddLayout(m, "FA3 FE3", LinieLayout("3 L 46/114", 18, 1));
        AddLayout(m, "FB0", LinieLayout("3 L 76/84", 12, 1));
        AddLayout(m, "FB1", LinieLayout("3 L 76/84", 11, 0));
        AddLayout(m, "FB2", LinieLayout("3 L 76/84", 11, 1));
        AddLayout(m, "FC0", LinieLayout("3 L 17/100; 4 L 117/74", 12, 1));
        AddLayout(m, "FC1", LinieLayout("3 L 17/69; 4 L 86/74", 12, 1));
        AddLayout(m, "FC2", LinieLayout("3 L 47/113", 30, 1));
        AddLayout(m, "FC3", LinieLayout("3 L 47/113", 18, 1));
        AddLayout(m, "FD0", LinieLayout("3 L 25/135", 14, 1));
        AddLayout(m, "FD1", LinieLayout("3 L 25/69", 14, 1));
        AddLayout(m, "FD2", LinieLayout("3 L 55/105", 30, 1));
        AddLayout(m, "FD3", LinieLayout("3 L 55/105", 14, 1));
        AddLayout(m, "FE0 FE1", LinieLayout("3 L 58/102", 11, 0));
        AddLayout(m, "FF0 FF1 FF3", LinieLayout("3 L 58/102", 14, 1));
        AddLayout(m, "FF2", LinieLayout("3 L 58/102", 30, 1));
        AddLayout(m, "FS0 FS5 FS6", LinieLayout("3 L 30/130", 30, 1));
        AddLayout(m, "FS1 FS2", LinieLayout("3 L 35/130", 26, 1));
        AddLayout(m, "FS3 FS4 FS8 FS9", LinieLayout("3 L 105/130", 10, 1));

        // H00 and H02 mix two sizes and weights, so these stand at each slot; H01 is 14 and bold
        // throughout and states them once.
        AddLayout(m, "H00", LinieLayout("3 R 0/10 s14 b; 4 R 165/9 s10 n; 5 L 16/124 s14 b; 6 L 156/9 s10 n"));
        AddLayout(m, "H02", LinieLayout("3 R 0/10 s14 b; 4 R 165/9 s10 n; 5 L 16/124 s14 b"));
        AddLayout(m, "H01", LinieLayout("3 R 0/10; 4 R 246/9; 5 L 16/124; 6 L 230/9", 14, 1));
        // Fields 5, 10 and 11 have no slot in B00 or B01, so Find gives null for them. Sammensat
        // is set on these two layouts alone, each with its own value, and is not something the
        // slot text can express.
        TLinieLayout b00
            = LinieLayout("3 L 42/14; 4 L 56/29; 6 L 88/36; 7 L 124/14; 8 L 138/11; 9 L 149/25; 12 L 0/42", 9);
        b00.Sammensat = TLinieLayout::TSammensat::B00;
        m[QStringLiteral("B00")] = b00;
        TLinieLayout b01
            = LinieLayout("3 L 45/25; 4 L 70/50; 6 L 120/40; 7 L 160/30; 8 L 190/25; 9 L 215/40; 12 L 0/44", 9);
        b01.Sammensat = TLinieLayout::TSammensat::B01;
        m[QStringLiteral("B01")] = b01;
        // Spacing lines have no fields but are known idents.
        AddLayout(m, "BLK S03 S04 S05", TLinieLayout());

        AddLayout(m, "O01", LinieLayout("3 L 0/174"));
        AddLayout(m, "O02", LinieLayout("3 L 16/158"));
        AddLayout(m, "O03", LinieLayout("3 R 0/174"));
        AddLayout(m, "O04", LinieLayout("3 L 0/16; 4 L 16/74"));
        AddLayout(m, "O20", LinieLayout("3 L 0/74; 4 R 85/54; 5 R 139/35", 11, 0));
        // Headings stand over their amounts only while the tables agree: column 2 of O10 is
        // 116/29, as is field 5 of ident 010. The digits do not always pair up: O53 has the
        // columns of 054 and O63 those of 064, so compare the numbers before changing either side.
        AddKolonner(m, "O10", "R 90/26; R 116/29; R 145/29");
        AddKolonner(m, "O15", "R 70/12; L 82/1; R 83/29; R 116/29; R 145/29");
        AddKolonner(m, "O16", "R 86/22; R 108/22; R 130/22; R 152/22");
        AddKolonner(m, "O27", "L 110/20; R 130/24; R 154/20");
        AddKolonner(m, "O30", "R 87/25; L 112/13; R 125/24; R 149/25");
        AddKolonner(m, "O35", "R 83/15; R 98/7; R 105/23; R 128/16; R 144/7; R 151/23");
        AddKolonner(m, "O45", "R 82/20; L 102/12; R 114/20; R 134/20; R 154/20");
        AddKolonner(m, "O46", "R 65/19; R 84/15; R 99/20; R 119/20; R 139/15; R 154/20");
        AddKolonner(m, "O50", "R 82/19; R 101/20; R 121/20; R 141/13; R 154/20");
        AddKolonner(m, "O53", "R 82/23; R 105/22; R 127/13; R 140/12; R 152/22");
        AddKolonner(m, "O60", "R 78/18; R 96/12; R 108/18; R 126/18; R 144/12; R 156/18");
        AddKolonner(m, "O63", "R 65/18; R 83/22; R 105/23; R 128/23; R 151/23");
        AddKolonner(m, "O71", "R 69/21; R 90/18; R 108/3; R 111/21; R 132/18; R 150/3; R 153/21");
        AddKolonner(m, "O72", "R 70/21; R 91/4; R 95/25; R 120/25; R 145/4; R 149/25");
        AddKolonner(m, "O80", "L 0/15; L 15/15; L 31/14; L 45/15; L 59/115");
        return m;
    }();
    return layouts;
}

// Keys are whole metas with their trailing blank; "100**O1**" without it would find nothing.
const std::unordered_map<QString, TLinieLayout> &VariantLayouts()
{
    static const std::unordered_map<QString, TLinieLayout> layouts = [] {
        std::unordered_map<QString, TLinieLayout> m;
        // Fields here are numbered from left to right, unlike ident 100: the slot 17/67 is field 4
        // here and field 11 there. Field 7 at 104/17 spans that ident's fields 6 and 7, at 104/7
        // and 111/10.
        const TLinieLayout h100 = LinieLayout(
            "3 L 0/17; 4 L 17/67; 5 R 84/9; 6 R 93/11; 7 R 104/17; 8 R 121/28; 9 R 149/18; 10 R 167/7", 9, 0);
        m[QStringLiteral("100**O1** ")] = h100;
        m[QStringLiteral("100**O2** ")] = h100;
        // Size 9 with the weight left at -1, where the 100 heading asks for normal weight.
        const TLinieLayout h102
            = LinieLayout("3 L 0/16; 4 L 16/45; 5 R 61/5; 6 R 66/9; 7 R 75/16; 8 R 91/23; 9 R 114/26; "
                          "10 R 140/15; 11 R 155/6; 12 R 161/5; 13 R 166/4; 14 R 170/4",
                9, -1);
        m[QStringLiteral("102**O1** ")] = h102;
        m[QStringLiteral("102**O2** ")] = h102;
        // Fields 3 to 6 carry "^" and stand one row higher, so they can share X ranges with the
        // row below: field 3 at 102/30 lies above fields 10 to 13 and part of 14.
        const TLinieLayout h105 = LinieLayout("3 L 102/30 ^; 4 L 135/30 ^; 5 L 166/30 ^; 6 L 205/30 ^; 7 L 0/18; "
                                              "8 L 18/76; 9 R 96/6; 10 R 102/6; 11 R 108/5; 12 L 113/5; 13 R 118/10; "
                                              "14 R 128/7; 15 R 135/6; 16 R 141/6; 17 R 147/6; 18 R 153/6; 19 R 159/7; "
                                              "20 R 166/6; 21 R 172/6; 22 R 178/6; 23 R 184/6; 24 R 190/6; 25 R 196/6; "
                                              "26 L 205/14; 27 R 219/5; 28 L 226/12; 29 R 238/5; 30 R 246/5",
            9, 0);
        m[QStringLiteral("105**O1** ")] = h105;
        m[QStringLiteral("105**O2** ")] = h105;
        const TLinieLayout h107
            = LinieLayout("3 L 80.5/30 ^; 4 L 109/30 ^; 5 L 146/30 ^; 6 L 0/14; 7 L 14/78; 8 R 78/5; "
                          "9 R 83/5; 10 R 88/4; 11 R 92/3.5; 12 R 95.5/8.5; 13 R 104/5; 14 R 109/5; "
                          "15 R 114/5; 16 R 119/5; 17 R 124/5; 18 R 129/5; 19 R 134/5; 20 L 142/9; "
                          "21 R 151/4; 22 L 157/9; 23 R 166/4; 24 R 170/4",
                9, 0);
        m[QStringLiteral("107**O1** ")] = h107;
        m[QStringLiteral("107**O2** ")] = h107;
        m[QStringLiteral("109**O*** ")]
            = LinieLayout("3 L 0/69; 4 R 69/21; 5 R 90/21; 6 R 115/17; 7 R 132/18; 8 R 153/21", 9, 0);
        m[QStringLiteral("120**O*** ")]
            = LinieLayout("3 L 0/40; 4 R 40/14; 5 L 58/16; 6 R 74/5; 7 R 79/10; 8 R 89/25 r6; "
                          "9 R 114/28 r7; 10 R 142/11; 11 R 149/9; 12 L 160/10; 13 R 170/4",
                9, 0);
        m[QStringLiteral("122**O*** ")] = LinieLayout(
            "3 L 0/16; 4 L 16/57; 5 R 73/12; 6 R 85/25; 7 R 110/25; 8 R 135/25; 9 L 164/8; 10 R 170/4", 10, 0);
        m[QStringLiteral("124**O*** ")]
            = LinieLayout("3 L 0/50; 4 R 50/19; 5 L 75/16; 6 R 91/7; 7 R 98/12; 8 R 110/20; "
                          "9 R 130/27; 10 R 157/27; 11 R 184/30; 12 R 214/11; 13 R 225/9; "
                          "14 L 236/9; 15 R 245/5",
                9, 0);
        m[QStringLiteral("080**O*** ")] = LinieLayout("3 L 0/15 r1; 4 L 15/15 r2; 5 L 31/14 r3; 6 L 45/15 r4");
        // These headings take the layout of ident 025 as it is, U slot included, each as a copy.
        // The lookup builds the ident table if need be, and its result is used without a null
        // check, so 025 must stay in that table.
        for (const char *meta : {"025**O1** ", "025**O2** ", "025**O3** ", "025**O4** ", "025**O5** "})
            m[QString::fromLatin1(meta)] = *FindIdentLayout(QStringLiteral("025"));
        return m;
    }();
    return layouts;
}

} // namespace

// Null means that the layout has no place for the field. A slot that is found lies inside the
// layout, so the pointer lasts no longer than the layout does.
const TFeltPlads *TLinieLayout::Find(int Felt, bool ULinie, const QString &Digit) const
{
    // A layout with columns is not searched by field at all. Field 3 is accepted on both kinds of
    // line and field 4 only outside U lines; either one gives the column that Digit names.
    if (!Kolonner.empty()) {
        if (Felt != 3 && (ULinie || Felt != 4))
            return nullptr;
        // Digit must be a single digit; "" and "12" become 0 and give null. In O10, which has
        // three columns, "2" gives 116/29 and "4" gives null. Columns count from 1 and the vector
        // from 0.
        const int column = Digit.size() == 1 && Digit.at(0).isDigit() ? Digit.toInt() : 0;
        return column >= 1 && column <= int(Kolonner.size()) ? &Kolonner[size_t(column - 1)] : nullptr;
    }
    // A U line has field 3 and no other. Ident 010 gives it 16/74 on the right, not the account's
    // 0/16, and 082 gives null. Ident 090 has neither UPlads nor UIngen, so the search below finds
    // 90/26.
    if (ULinie) {
        if (Felt != 3 || UIngen)
            return nullptr;
        if (UPlads)
            return &*UPlads;
    }
    for (const TFeltPlads &plads : Pladser) {
        if (plads.Felt == Felt)
            return &plads;
    }
    return nullptr;
}

// Null for an ident that is not in the table. BLK and S03 to S05 give a layout without slots, so a
// pointer here does not promise that Find will have an answer.
const TLinieLayout *FindIdentLayout(const QString &Ident)
{
    const auto found = IdentLayouts().find(Ident);
    return found != IdentLayouts().end() ? &found->second : nullptr;
}

// The match is exact, and a miss gives null with no fallback to the layout of the ident.
// "1220F****0" from the sample, for one, has no entry.
const TLinieLayout *FindVariantLayout(const QString &Meta)
{
    const auto found = VariantLayouts().find(Meta);
    return found != VariantLayouts().end() ? &found->second : nullptr;
}

// Felt holds the line's digit here, not a field number. A higher digit starts further right while
// the end stays put: 0 + 90, 5 + 85, 10 + 80 and 16 + 74 all make 90, and the slots of the wide
// table all end at 174.
const TFeltPlads *FindTLinePlads(const QString &Ident, const QString &Digit)
{
    static const std::vector<TFeltPlads> smal = ParsePladser("1 L 0/90; 2 L 5/85; 3 L 10/80; 4 L 16/74");
    static const std::vector<TFeltPlads> bred
        = ParsePladser("1 L 0/174; 2 L 5/169; 3 L 10/164; 4 L 16/158; 5 L 87/87; 6 L 92/82");
    // Only 095 uses the wide table, which alone has 5 and 6: digit "5" gives 87/87 for 095 and
    // null for 090. The ident is not checked further, so any other one gets the narrow table.
    const std::vector<TFeltPlads> &table = Ident == QLatin1String("095") ? bred : smal;
    const int digit = Digit.size() == 1 && Digit.at(0).isDigit() ? Digit.toInt() : 0;
    for (const TFeltPlads &plads : table) {
        if (plads.Felt == digit)
            return &plads;
    }
    return nullptr;
}
