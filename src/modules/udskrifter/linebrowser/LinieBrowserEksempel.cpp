/*
 * Builds a fixed list of print lines that puts the line idents on sample pages. Six helpers append
 * in turn to one TEksempel, which holds the lines and the running page number. A full line is one
 * control character, a ten-character meta that starts with the ident, and the text from column 12.
 * A page is opened by SideStart and closed by Fod, often from different helpers, so they depend on
 * the order in BuildSample.
 */
#include <QStringList>

#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUtility.h"

namespace {

// The data of every test line: it ends in column 179 and shows where an ident's fields fall.
QString EksempelTekst()
{
    // 3 + 160 + 5 = 168 characters. With the control character and the meta in front, 1 + 10 + 168
    // = 179.
    return QStringLiteral("ABC") + QStringLiteral("1234567890").repeated(16) + QStringLiteral("12345");
}

QString EksempelNummer(int Value)
{
    return TLinieBrowserUtility::PadNumber(QLatin1Char('0'), Value, 3);
}

class TEksempel
{
public:
    QStringList Linier;
    int Side = 0;

    void Add(const QString &Linie) { Linier.append(Linie); }
    // The caption is itself a 001 line, placed above the line it names.
    void Etiket(const QString &Tekst) { Add(QStringLiteral(" 0010F****0") + Tekst); }
    // Meta must be ten characters, trailing blank included ("001" + "0N**** "), or the text starts
    // in the wrong column.
    void Data(const QString &Meta) { Add(QLatin1Char(' ') + Meta + EksempelTekst()); }
    // Bred has to match the SideStart of the same page: B00 closes an H00 page, B01 an H01 page.
    void Fod(bool Bred = false)
    {
        Add(Bred ? QStringLiteral(" B01       C0101013112011306011745xx900010790Bundtekst (B01)")
                 : QStringLiteral(" B00       C0101013112011306011745xx900010790Bundtekst (B00)"));
    }
    void SideStart(bool Bred = false, bool KunTestside = false)
    {
        // Counted before use: EksempelIndhold leaves 1, so the next page is numbered 2.
        ++Side;
        const QString ident = Bred ? QStringLiteral("H01") : QStringLiteral("H00");
        QString overskrift = QStringLiteral("Testside");
        if (!KunTestside)
            overskrift += QStringLiteral(" (%1)").arg(ident);
        Add(QStringLiteral("1%1       XXX ").arg(ident) + TLinieBrowserUtility::PadNumber(QLatin1Char(' '), Side, 3)
            + overskrift);
        Add(QStringLiteral(" S03"));
    }
};

// Pads and also cuts: the final true makes leftJustified truncate, so what follows starts in the
// same column however long Tekst is.
QString EksempelVenstre(const QString &Tekst, int Bredde)
{
    return Tekst.leftJustified(Bredde, QLatin1Char(' '), true);
}

// The F00 line opens the page itself, so SideStart is not called and Side stays 0.
void EksempelForside(TEksempel &E)
{
    E.Add(QStringLiteral("1F00       Revisionsliste (F00)"));
    // The literals hold Danish letters, which take two bytes each in UTF-8; fromLatin1 would make
    // two characters of each.
    for (const char *tekst : {"Årsregnskab (F07)", "for", "landbrugsvirksomhed (F07)", "", "Regnskabsår (F07)", ""})
        E.Add(QStringLiteral(" F07       ") + QString::fromUtf8(tekst));
    E.Add(QStringLiteral(" F01       01.01.2001 - 31.12.2001 (F01)"));
    for (const char *tekst : {"Jens Jensen (F07)", "Østergård (F07)", "Vestervej 1 (F07)", "9000 Aalborg (F07)",
             "Ejendom 9000-10-790 (F07)", "Kreds 10 (F07)"})
        E.Add(QStringLiteral(" F07       ") + QString::fromUtf8(tekst));
}

void EksempelIndhold(TEksempel &E)
{
    // The heading below is written by hand as page 1, and the counter is set to match.
    E.Side = 1;
    E.Add(QStringLiteral("1H00       XXX   1Indhold (H00)"));
    E.Add(QStringLiteral(" F08       Sammendrag (F08)"));
    E.Add(QStringLiteral(" F05       ") + EksempelVenstre(QStringLiteral("Afsnit (F05)"), 45) + QStringLiteral("Side"));
    // Two lines per title. The number runs on from Foerste, but the page starts over with each
    // group: the sixth title of the first group is number 6 on page 12, the first of the second is
    // number 7 on page 2.
    const auto gruppe = [&E](int Foerste, const QStringList &Titler) {
        E.Add(QStringLiteral(" F04"));
        for (qsizetype i = 0; i < Titler.size(); ++i) {
            E.Add(QStringLiteral(" F04       ") + TLinieBrowserUtility::PadNumber(QLatin1Char(' '), Foerste + i, 3)
                + TLinieBrowserUtility::PadNumber(QLatin1Char(' '), 2 + 2 * i, 4) + Titler.at(i));
            E.Add(QStringLiteral(" F04ANU****") + QString(90, QLatin1Char(' ')) + QString(30, QLatin1Char('.')));
        }
    };
    // The first group ends above the group heading, which stands at a fixed height after the summary.
    gruppe(1,
        {"Påtegning (F04)", "Ledelsespåtegning (F04)", "Anvendt regnskabspraksis (F04)", "Resultatopgørelse (F04)",
            "Balance (F04)", "Noter (F04)"});
    E.Add(QStringLiteral(" F06       Bilag (F06)"));
    gruppe(7,
        {"Specifikationer (F04)", "Skattemæssige oplysninger (F04)", "Nøgletal (F04)", "Posteringsliste (F04)",
            "Kontrolliste (F04)", "Momsspecifikation (F04)", "Saldobalance (F04)", "Anlægskartotek (F04)",
            "Lagerliste (F04)", "Produktionsgrene (F04)", "Budget (F04)", "Likviditet (F04)", "Investeringer (F04)",
            "Finansiering (F04)", "Hensættelser (F04)", "Eventualforpligtelser (F04)"});
    E.Add(QStringLiteral(" F09       Udarbejdet for: (F09)"));
    for (int i = 1; i <= 6; ++i)
        E.Add(QStringLiteral(" F02       ") + EksempelVenstre(QStringLiteral("Navn %1 (F02)").arg(i), 45)
            + QStringLiteral("<felt %1> (F02)").arg(i));
    const QStringList felter
        = {"Regnskabsår", "2001", "Udgave", "C", "Beregnet", "13.06.01", "Bruger", "DEMO", "Kreds", "10", "Moms", "Ja"};
    // Reads felter in pairs, caption then value; the i + 1 test keeps an odd list from being read
    // past its end.
    for (qsizetype i = 0; i + 1 < felter.size(); i += 2)
        E.Add(QStringLiteral(" F03       ") + EksempelVenstre(felter.at(i) + QStringLiteral(" (F03)"), 45)
            + felter.at(i + 1));
    E.Fod();
}

// Leaves out 105 and 124, which EksempelTvaersider shows on wide pages. The page begun after 120
// stays open for that helper to close.
void EksempelTestsider(TEksempel &E)
{
    E.SideStart();
    E.Etiket(QStringLiteral("S04"));
    E.Add(QStringLiteral(" S04"));
    E.Etiket(QStringLiteral("S05"));
    E.Add(QStringLiteral(" S05"));
    for (int n = 1; n <= 130; ++n) {
        if (n == 105 || n == 124)
            continue;
        const QString nnn = EksempelNummer(n);
        // Four T lines for 90 to 92 and six for 95 match the digits FindTLinePlads has in its
        // narrow and wide tables.
        const int varianter = n == 95 ? 6 : (n >= 90 && n <= 92 ? 4 : 0);
        if (varianter > 0) {
            for (int t = 1; t <= varianter; ++t) {
                E.Etiket(nnn + QStringLiteral(" (T%1)").arg(t));
                E.Data(nnn + QStringLiteral("0N**** "));
                E.Data(nnn + QStringLiteral("0NT%1***").arg(t));
            }
        } else {
            E.Etiket(nnn);
            E.Data(nnn + QStringLiteral("0N**** "));
        }
        if (n == 60)
            E.Data(nnn + QStringLiteral("0NV1***"));
        // A plain ident takes two lines, one with four variants twelve. The extra break after 91
        // splits the 86 lines of 81 to 100 into 42 and 44. After 40, 80 and 120 the new page's
        // heading lacks its ident.
        if (n % 20 == 0 || n == 91) {
            E.Fod();
            E.SideStart(false, n % 40 == 0);
        }
    }
}

// The layouts of 105 and 124 reach 251 and 255, past the 174 where H00 ends, so each gets a wide
// page. The last SideStart opens the page that EksempelOverskriftssider writes on.
void EksempelTvaersider(TEksempel &E)
{
    E.Fod();
    E.SideStart(true);
    E.Etiket(QStringLiteral("105"));
    E.Data(QStringLiteral("1050N**** "));
    E.Fod(true);
    E.SideStart(true);
    E.Etiket(QStringLiteral("124 (font 11)"));
    E.Data(QStringLiteral("124AN**** "));
    E.Fod(true);
    E.SideStart();
}

void EksempelOverskriftssider(TEksempel &E)
{
    for (int n = 1; n <= 90; ++n) {
        const QString nn = TLinieBrowserUtility::PadNumber(QLatin1Char('0'), n, 2);
        E.Add(QStringLiteral(" 0010F****0O") + nn);
        E.Data(QLatin1Char('O') + nn + QStringLiteral("0N**** "));
        // The digit after T picks a column in layouts made of columns. O10 has three, so 1 and 3
        // find one while 5 and 7 do not. O20 is laid out by field.
        if (n >= 4 && n != 20) {
            for (int kolonne : {1, 3, 5, 7})
                E.Data(QLatin1Char('O') + nn + QStringLiteral("0NT%1***").arg(kolonne));
        }
        // Breaks after 16, 32, 48, 64 and 80; the page with 81 to 90 is closed by the next helper.
        if (n % 16 == 0) {
            E.Fod();
            E.SideStart();
        }
    }
}

void EksempelOverskriftsvarianter(TEksempel &E)
{
    // Meta serves both as caption and as the start of the test line, so what is read on the page
    // is the key in use.
    const auto vis = [&E](const QString &Meta) {
        E.Add(QStringLiteral(" 0010F0***0") + Meta);
        E.Data(Meta);
    };
    E.Fod();
    E.SideStart();
    for (const char *meta : {"120**O*** ", "1220F****0", "122**O*** ", "100**O1** ", "100**O2** ", "102**O1** ",
             "102**O2** ", "107**O1** ", "107**O2** ", "109**O*** "})
        vis(QString::fromLatin1(meta));
    E.Fod();
    E.SideStart(true);
    for (const char *meta : {"105**O1** ", "105**O2** ", "124**O*** "})
        vis(QString::fromLatin1(meta));
    // This caption is followed by a line that begins with '+', the only one in the sample that
    // does.
    E.Add(QStringLiteral(" 0010F0***0120**O*** "));
    E.Add(QStringLiteral("+120*NV7***") + EksempelTekst());
}

} // namespace

// The order is fixed: EksempelOverskriftssider starts without opening a page and
// EksempelOverskriftsvarianter starts with a footer, so each needs the page that the helper before
// it left open.
QStringList TLinieBrowserUdskrift::BuildSample()
{
    TEksempel eksempel;
    EksempelForside(eksempel);
    EksempelIndhold(eksempel);
    EksempelTestsider(eksempel);
    EksempelTvaersider(eksempel);
    EksempelOverskriftssider(eksempel);
    EksempelOverskriftsvarianter(eksempel);
    return eksempel.Linier;
}
