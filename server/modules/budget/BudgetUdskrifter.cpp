// The budget printouts: the saved orders (editions) of the order numbers 700 (budget), 710 (follow-up)
// and 730 (economic follow-up) with their section lines and printed column, national editions beside
// the property's own, and the printout itself of the chosen sections' lines, as a PDF document or as CSV
// text: the budget's of its column, the follow-ups' of the follow-up screens' columns and figures.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <boost/json.hpp>

#include <QSet>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "modules/budget/Budget.h"
#include "modules/budget/BudgetOpfoelgning.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/udskrifter/UdskrifterPdf.h"
#include "modules/udskrifter/UdskrifterProduktion.h"

namespace Budget {

namespace {

const QString kUdLandsNiveau = QStringLiteral("L");
const QString kUdEjendomsNiveau = QStringLiteral("E");

struct TUdAfsnit
{
    int Afsnit;
    const char *Rude;
    const char *Tekst;
};

// The sections a budget printout offers, each the lines of one pane.
constexpr TUdAfsnit kUdAfsnit[] = {
    {1, "RB", "Resultatbudget"},
    {2, "IF", "Investering og finansiering"},
    {3, "BA", "Balance"},
    {4, "EK", "Egenkapital"},
};

// The sections of the printed column's operating credit, each a line of its own in the order's tree: the
// liquidity effect of the result and the investments and the liquidity month by month in kroner, as the
// task's months give them, and the credit's key figures and month balances in thousands of kroner, as the
// overdraft graph shows them.
constexpr int kUdLikviditetsvirkning = 45;
constexpr int kUdLikviditetPrMaaned = 49;
constexpr int kUdNoegletal = 64;
constexpr int kUdDriftskredit = 95;

constexpr TUdAfsnit kUdLikviditetsAfsnit[] = {
    {kUdLikviditetsvirkning, "", "Likviditetsvirkning"},
    {kUdLikviditetPrMaaned, "", "Likviditet pr. måned"},
    {kUdNoegletal, "", "Nøgletal"},
    {kUdDriftskredit, "", "Driftskredit"},
};

struct TUdBestilNummer
{
    int Nr;
    const char *Navn;
};

constexpr TUdBestilNummer kUdBestilNumre[] = {{700, "Budget"}, {710, "Budgetopfølgning"}, {730, "Økonomiopfølgning"}};
constexpr int kUdBudgetNr = 700;
constexpr int kUdRaabalanceNr = 730;

bool UdKendtNummer(int BstNr)
{
    for (const TUdBestilNummer &n : kUdBestilNumre) {
        if (n.Nr == BstNr)
            return true;
    }
    return false;
}

QString UdBestilNavn(int BstNr)
{
    for (const TUdBestilNummer &n : kUdBestilNumre) {
        if (n.Nr == BstNr)
            return QString::fromUtf8(n.Navn);
    }
    return QString();
}

QString UdJson(const boost::json::object &O)
{
    return QString::fromStdString(boost::json::serialize(O));
}

template<class TPtr>
TPtr UdFraJson(const QString &Tekst)
{
    return StandinJson::Decoded<TPtr>(boost::json::parse(Tekst.toStdString()).as_object());
}

budget::UdskriftsBestilState UdBestilling(sqlite3 *Db, qint64 Id)
{
    TSqlStatement q(Db, "SELECT data FROM budget_udskrift_bestil WHERE id = ?1");
    q.Bind(1, Id);
    return q.Step() ? UdFraJson<budget::UdskriftsBestilState>(q.Text(0)) : nullptr;
}

budget::UdskriftsBestilValgStateArray UdValg(sqlite3 *Db, qint64 BestilId)
{
    budget::UdskriftsBestilValgStateArray valg;
    TSqlStatement q(Db, "SELECT data FROM budget_udskrift_valg WHERE bestil_id = ?1 ORDER BY linienr");
    q.Bind(1, BestilId);
    while (q.Step())
        valg.append(UdFraJson<budget::UdskriftsBestilValgState>(q.Text(0)));
    return valg;
}

void UdGemValg(sqlite3 *Db, qint64 BestilId, int BstNr, const budget::UdskriftsBestilValgStateArray &Valg)
{
    TSqlStatement(Db, "DELETE FROM budget_udskrift_valg WHERE bestil_id = ?1").Bind(1, BestilId).Run();
    for (const auto &v : Valg) {
        if (!v)
            continue;
        auto linie = std::make_shared<budget::TUdskriftsBestilValgState>(*v);
        linie->setId(QStringLiteral("%1-%2").arg(BestilId).arg(v->linienr()));
        linie->setBstNr(BstNr);
        linie->setUdskBestilID(QString::number(BestilId));
        TSqlStatement(Db, "INSERT OR REPLACE INTO budget_udskrift_valg (bestil_id, linienr, data) VALUES (?1, ?2, ?3)")
            .Bind(1, BestilId)
            .Bind(2, v->linienr())
            .Bind(3, UdJson(StandinJson::Encoded(linie)))
            .Run();
    }
}

qint64 UdNyBestilling(sqlite3 *Db, int SystemNummer, const budget::TUdskriftsBestilState &B, const QString &Niveau)
{
    TSqlStatement(Db,
        "INSERT INTO budget_udskrift_bestil (system_nummer, bst_nr, udgave, niveau, data) VALUES (?1, ?2, ?3, ?4, "
        "'{}')")
        .Bind(1, SystemNummer)
        .Bind(2, B.bstNr())
        .Bind(3, B.udgave())
        .Bind(4, Niveau)
        .Run();
    return sqlite3_last_insert_rowid(Db);
}

void UdSkrivBestilling(sqlite3 *Db, qint64 Id, const budget::UdskriftsBestilState &B)
{
    TSqlStatement(Db, "UPDATE budget_udskrift_bestil SET udgave = ?2, data = ?3 WHERE id = ?1")
        .Bind(1, Id)
        .Bind(2, B->udgave())
        .Bind(3, UdJson(StandinJson::Encoded(B)))
        .Run();
}

QString UdTal(qint64 Oere)
{
    return Udskrifter::Beloeb(Oere);
}

// The printed column: the set-up's column of the order's number, else the first that shows a task.
bool UdKolonne(sqlite3 *Db, int SystemNummer, int Nr, TKolonne &Kolonne)
{
    const std::vector<TKolonne> kolonner = Kolonner(Db, SystemNummer, 0);
    for (const TKolonne &k : kolonner) {
        if (k.Nr == Nr) {
            Kolonne = k;
            return true;
        }
    }
    for (const TKolonne &k : kolonner) {
        if (k.Opgave.Id != 0) {
            Kolonne = k;
            return true;
        }
    }
    return false;
}

// The lines of the chosen sections: a section heading, or a line's text and account with one amount in
// øre per printed column (none in an empty cell).
struct TUdLinie
{
    QString Tekst;
    int Konto = 0;
    std::vector<std::optional<qint64>> Oere;
    bool Overskrift = false;
    bool Fed = false;
};

// A printed column's heading and, below it, its period.
struct TUdKolonneHoved
{
    QString Overskrift;
    QString Underoverskrift{};
};

using TUdAfsnitLinier = std::function<void(int Afsnit, std::vector<TUdLinie> &Linier)>;

// The lines of the chosen sections of the panes Ruder (all when empty): each section's heading, then the
// lines that Afsnit gives for its pane; with Likviditet also the operating credit's sections, their lines
// by Likviditet.
std::vector<TUdLinie> UdValgteAfsnit(const budget::UdskriftsBestilValgStateArray &Valg, const QStringList &Ruder,
    const std::function<void(const QString &Rude, std::vector<TUdLinie> &Linier)> &Afsnit,
    const TUdAfsnitLinier &Likviditet = {})
{
    std::vector<TUdLinie> linier;
    const auto overskrift = [&](const budget::UdskriftsBestilValgState &V, const char *Tekst) {
        linier.push_back({V->linietekst().isEmpty() ? QString::fromUtf8(Tekst) : V->linietekst(), 0, {}, true});
    };
    for (const auto &v : Valg) {
        if (!v || !v->valg())
            continue;
        for (const TUdAfsnit &a : kUdAfsnit) {
            const QString rude = QString::fromLatin1(a.Rude);
            if (a.Afsnit != v->afsnit() || (!Ruder.isEmpty() && !Ruder.contains(rude)))
                continue;
            overskrift(v, a.Tekst);
            Afsnit(rude, linier);
        }
        for (const TUdAfsnit &a : kUdLikviditetsAfsnit) {
            if (Likviditet && a.Afsnit == v->afsnit()) {
                overskrift(v, a.Tekst);
                Likviditet(a.Afsnit, linier);
            }
        }
    }
    return linier;
}

// "Jan 2026" of a month yyyymm.
QString UdMaaned(int Maaned)
{
    QString navn = KolonneMaaned(Maaned * 100 + 1);
    if (!navn.isEmpty())
        navn[0] = navn[0].toUpper();
    return QStringLiteral("%1 %2").arg(navn).arg(Maaned / 100);
}

// A figure of the overdraft graph, in thousands of kroner, printed as the graph's grid shows it: rounded to
// a whole number of thousands.
std::optional<qint64> UdTusinder(double Tusinder)
{
    return std::llround(Tusinder) * 100;
}

// The lines of an operating-credit section of the column; none when the column shows no budget task, as
// the overdraft graph then shows none.
void UdLikviditetsLinier(
    sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne, int Afsnit, std::vector<TUdLinie> &Linier)
{
    if (Kolonne.Opgave.Id == 0 || Kolonne.ErRegnskab())
        return;
    const TDriftskreditForloeb f = DriftskreditForloeb(Db, SystemNummer, Kolonne);
    const auto linie = [&](const QString &Tekst, std::optional<qint64> Oere, bool Fed = false) {
        Linier.push_back({Tekst, 0, {Oere}, false, Fed});
    };
    qint64 resultat = 0;
    qint64 investering = 0;
    for (std::size_t i = 0; i < f.Maaned.size(); ++i) {
        resultat += f.Resultat[i];
        investering += f.Investering[i];
    }
    switch (Afsnit) {
    case kUdLikviditetsvirkning:
        linie(QStringLiteral("Fra resultatbudget"), resultat);
        linie(QStringLiteral("Fra investering og finansiering"), investering);
        linie(QStringLiteral("Likviditetsvirkning i alt"), resultat + investering, true);
        linie(QStringLiteral("Driftskredit primo"), f.Primo);
        linie(QStringLiteral("Driftskredit ultimo"), f.Saldo(f.Maaned.size() - 1), true);
        return;
    case kUdLikviditetPrMaaned:
        for (std::size_t i = 0; i < f.Maaned.size(); ++i)
            linie(UdMaaned(f.Maaned[i]), f.Resultat[i] + f.Investering[i]);
        linie(QStringLiteral("I alt"), resultat + investering, true);
        return;
    default:
        break;
    }
    const budget::DriftskreditState d = Driftskredit(Db, SystemNummer, Kolonne);
    if (Afsnit == kUdNoegletal) {
        linie(QStringLiteral("Driftskredit, 1.000 kr."), std::nullopt);
        linie(QStringLiteral("Primo"), UdTusinder(d->primoSaldo()));
        linie(QString::fromUtf8("Max træk"), UdTusinder(d->maxTraek()));
        linie(QStringLiteral("Gennemsnit"), UdTusinder(d->gnsTraek()));
        linie(QString::fromUtf8("Mindste træk"), UdTusinder(d->mindsteTraek()));
        linie(QString::fromUtf8("Største træk"), UdTusinder(d->stoersteTraek()));
    } else {
        linie(QStringLiteral("Saldo, 1.000 kr."), std::nullopt);
        linie(QStringLiteral("Primo"), UdTusinder(d->primoSaldo()));
        for (const auto &m : d->maanedstal())
            linie(UdMaaned(m->aar() * 100 + m->maaned()), UdTusinder(m->saldo()));
    }
}

std::vector<TUdLinie> UdLinier(sqlite3 *Db, int SystemNummer, int VersionNr, const TKolonne &Kolonne,
    const budget::UdskriftsBestilValgStateArray &Valg)
{
    return UdValgteAfsnit(
        Valg, {},
        [&](const QString &Rude, std::vector<TUdLinie> &Linier) {
            for (const TRudeLinie &r : RudeLinier(Db, SystemNummer, VersionNr, Rude, {Kolonne}, TVisning::Anvendte))
                Linier.push_back({r.Tekst, r.Konto, {r.Tal[0].Oere}, false, r.Fed});
        },
        [&](int Afsnit, std::vector<TUdLinie> &Linier) {
            UdLikviditetsLinier(Db, SystemNummer, Kolonne, Afsnit, Linier);
        });
}

// The columns a follow-up printout prints: those its screen shows, in their order (no blank place), each
// with its heading and figures; and the column that prints the operating credit, with the budget column
// whose credit it is (none without a task).
struct TUdOpfKolonner
{
    std::vector<TUdKolonneHoved> Hoveder;
    std::vector<const TOpfFigur *> Figurer;
    std::optional<std::size_t> Kredit;
    TKolonne KreditKolonne;
};

// The follow-up's column of the year's budget (from 0), whose operating credit its overdraft graph draws,
// and its column of the expected result.
constexpr std::size_t kUdOpfAaretsBudget = 3;
constexpr std::size_t kUdForventetKolonne = 4;

// The budget follow-up's columns (the expected result only where its screen shows it) of the task.
TUdOpfKolonner UdBudgetopfoelgningsKolonner(const TOpfKolonner &O, const TOpgave &Opgave, bool ForventetResultat)
{
    TUdOpfKolonner u;
    for (std::size_t k = 0; k < O.Figurer.size() && k < std::size_t(O.Kolonner.size()); ++k) {
        if (O.Blank[k] || (k == kUdForventetKolonne && !ForventetResultat))
            continue;
        if (k == kUdOpfAaretsBudget && Opgave.Id != 0) {
            u.Kredit = u.Hoveder.size();
            u.KreditKolonne.Nr = int(k) + 1;
            u.KreditKolonne.OpgType = int(budget::OpgaveType::BUDGETOPGAVE);
            u.KreditKolonne.Opgave = Opgave;
            u.KreditKolonne.FraDato = Opgave.FraDato;
            u.KreditKolonne.TilDato = Opgave.TilDato;
        }
        const auto &kolonne = O.Kolonner[qsizetype(k)];
        u.Hoveder.push_back({kolonne->overskrift(), kolonne->underoverskrift()});
        u.Figurer.push_back(&O.Figurer[k]);
    }
    return u;
}

// The economic follow-up's columns: those of its current set-up that are not blank, headed as the screen
// heads them by the kind of their data (else their own heading) over their own heading, when that differs,
// or their period; the operating credit is that of the first column of a budget task.
TUdOpfKolonner UdRaabalanceKolonner(const TRaabalanceKolonner &R, const std::vector<TKolonne> &Opstilling)
{
    TUdOpfKolonner u;
    for (std::size_t k = 0; k < R.Bevaegelse.size() && k < std::size_t(R.Kolonner.size()); ++k) {
        if (R.Blank[k])
            continue;
        if (!u.Kredit && k < Opstilling.size() && Opstilling[k].OpgType == int(budget::OpgaveType::BUDGETOPGAVE)
            && Opstilling[k].Opgave.Id != 0) {
            u.Kredit = u.Hoveder.size();
            u.KreditKolonne = Opstilling[k];
        }
        const auto &kolonne = R.Kolonner[qsizetype(k)];
        const QString art = kolonne->dataTypeTekst().isEmpty() ? kolonne->overskrift() : kolonne->dataTypeTekst();
        u.Hoveder.push_back({art, kolonne->overskrift() != art ? kolonne->overskrift() : kolonne->underoverskrift()});
        u.Figurer.push_back(&R.Bevaegelse[k]);
    }
    return u;
}

// The follow-up's lines of the chosen result sections (the result budget and investment and financing):
// the used accounts' lines with the figures of each printed column; and of the chosen operating-credit
// sections, the budget's in its column.
std::vector<TUdLinie> UdOpfoelgningsLinier(sqlite3 *Db, int SystemNummer, int VersionNr, const TUdOpfKolonner &Kolonner,
    const budget::UdskriftsBestilValgStateArray &Valg)
{
    return UdValgteAfsnit(
        Valg, {QStringLiteral("RB"), QStringLiteral("IF")},
        [&](const QString &Rude, std::vector<TUdLinie> &Linier) {
            for (const TOpfLinie &l :
                OpfLinier(Db, SystemNummer, VersionNr, Rude, Kolonner.Figurer, {.Anvendte = true})) {
                TUdLinie linie{l.Tekst, l.Konto, {}, false, l.Fed};
                for (const TOpfCelle &c : l.Celler)
                    linie.Oere.push_back(
                        c.Tom ? std::nullopt : std::optional<qint64>(std::llround(c.Tal.Beloeb * 100)));
                Linier.push_back(std::move(linie));
            }
        },
        [&](int Afsnit, std::vector<TUdLinie> &Linier) {
            if (!Kolonner.Kredit)
                return;
            std::vector<TUdLinie> egne;
            UdLikviditetsLinier(Db, SystemNummer, Kolonner.KreditKolonne, Afsnit, egne);
            for (TUdLinie &l : egne) {
                std::vector<std::optional<qint64>> oere(Kolonner.Figurer.size());
                oere[*Kolonner.Kredit] = l.Oere.front();
                l.Oere = std::move(oere);
                Linier.push_back(std::move(l));
            }
        });
}

// The CSV text: the budget's one column headed "Beløb", the follow-up's each by its heading.
QByteArray UdCsv(const std::vector<TUdLinie> &Linier, const QStringList &Kolonner)
{
    QStringList raekker{QStringLiteral("Tekst;Konto;") + Kolonner.join(u';')};
    for (const TUdLinie &l : Linier) {
        QString tekst = l.Tekst;
        tekst.replace(QLatin1Char(';'), QLatin1Char(','));
        QStringList felter{tekst, l.Konto == 0 ? QString() : QString::number(l.Konto)};
        for (qsizetype i = 0; i < Kolonner.size(); ++i) {
            const std::optional<qint64> oere = std::size_t(i) < l.Oere.size() ? l.Oere[std::size_t(i)] : std::nullopt;
            felter.append(l.Overskrift || !oere ? QString() : QString::number(double(*oere) / 100, 'f', 2));
        }
        raekker.append(felter.join(u';'));
    }
    return (raekker.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The page's frame: the order's name and the page number, the property and the period, the edition and
// when and by whom it was made.
struct TUdHoved
{
    QString Titel;
    QString Ejendom;
    QString Periode;
    std::vector<TUdKolonneHoved> Kolonner;
    QString Udgave;
    QString Dannet;
};

// The account as the program shows it, "1010 00".
QString UdKonto(int Konto)
{
    return QStringLiteral("%1 %2").arg(Konto / 100, 4, 10, QChar(u'0')).arg(Konto % 100, 2, 10, QChar(u'0'));
}

// The lines of each page, at most Plads of them: a section's heading is not left at the foot of a page
// without a line of its own.
std::vector<std::vector<TUdLinie>> UdSideinddeling(const std::vector<TUdLinie> &Linier, std::size_t Plads)
{
    std::vector<std::vector<TUdLinie>> sider(1);
    for (std::size_t i = 0; i < Linier.size(); ++i) {
        const bool alene = Linier[i].Overskrift && i + 1 < Linier.size() && !Linier[i + 1].Overskrift;
        const std::size_t plads = alene ? 2 : 1;
        if (sider.back().size() + plads > Plads && !sider.back().empty())
            sider.emplace_back();
        sider.back().push_back(Linier[i]);
    }
    return sider;
}

// The pages of the printout. Each column is as wide as its heading, its period and its widest amount, and
// the columns stand at the right margin, a space apart; the account texts take the room left of them.
// Where the texts do not fit upright beside the columns the page is turned across, and a text longer than
// its room still is cut where its column ends.
std::vector<Udskrifter::TPdfSide> UdSider(const TUdHoved &Hoved, const std::vector<TUdLinie> &Linier)
{
    constexpr double margen = 56;
    constexpr double tekstX = 110;
    constexpr double mellemrum = 16;
    constexpr double stoerrelse = 10;
    constexpr double periodeStoerrelse = 7;
    constexpr double foersteLinie = 118;
    constexpr double linieAfstand = 14;
    // The foot's rule, this far above the page's bottom edge.
    constexpr double fod = 42;
    const std::size_t antal = Hoved.Kolonner.size();
    std::vector<double> bredde(antal, 0);
    for (std::size_t k = 0; k < antal; ++k) {
        bredde[k] = std::max(Udskrifter::PdfBredde(Hoved.Kolonner[k].Overskrift, stoerrelse, true),
            Udskrifter::PdfBredde(Hoved.Kolonner[k].Underoverskrift, periodeStoerrelse));
    }
    double tekster = 0;
    for (const TUdLinie &l : Linier) {
        const bool fed = l.Overskrift || l.Fed;
        if (!l.Overskrift)
            tekster = std::max(tekster, Udskrifter::PdfBredde(l.Tekst, stoerrelse, fed));
        for (std::size_t k = 0; !l.Overskrift && k < l.Oere.size() && k < antal; ++k) {
            if (l.Oere[k])
                bredde[k] = std::max(bredde[k], Udskrifter::PdfBredde(UdTal(*l.Oere[k]), stoerrelse, fed));
        }
    }
    // The right edge of each column.
    std::vector<double> hoejreKant(antal, 0);
    Udskrifter::TPdfSide forlaeg;
    const auto kanter = [&] {
        double x = forlaeg.Bredde() - margen;
        for (std::size_t k = antal; k-- > 0;) {
            hoejreKant[k] = x;
            x -= bredde[k] + mellemrum;
        }
        return x;
    };
    forlaeg.Tvaers = tekstX + tekster > kanter();
    const double tekstSlut = kanter();
    const double hoejre = forlaeg.Bredde() - margen;
    const double fodLinie = forlaeg.Hoejde() - fod;
    const auto plads = std::size_t((fodLinie - foersteLinie) / linieAfstand);
    const std::vector<std::vector<TUdLinie>> inddeling = UdSideinddeling(Linier, plads);
    std::vector<Udskrifter::TPdfSide> sider;
    for (std::size_t s = 0; s < inddeling.size(); ++s) {
        Udskrifter::TPdfSide side = forlaeg;
        auto &t = side.Tekster;
        t.push_back({margen, 56, Hoved.Titel, 14, true});
        t.push_back({hoejre, 56, QStringLiteral("Side %1 af %2").arg(s + 1).arg(inddeling.size()), 10, false, true});
        t.push_back({margen, 74, Hoved.Ejendom});
        t.push_back({hoejre, 74, Hoved.Periode, 10, false, true});
        t.push_back({margen, 98, QStringLiteral("Konto"), stoerrelse, true});
        t.push_back({tekstX, 98, QStringLiteral("Tekst"), stoerrelse, true});
        for (std::size_t k = 0; k < antal; ++k) {
            t.push_back({hoejreKant[k], 98, Hoved.Kolonner[k].Overskrift, stoerrelse, true, true});
            if (!Hoved.Kolonner[k].Underoverskrift.isEmpty())
                t.push_back({hoejreKant[k], 88, Hoved.Kolonner[k].Underoverskrift, periodeStoerrelse, false, true});
        }
        side.Streger.push_back({margen, hoejre, 102});
        double y = foersteLinie;
        for (const TUdLinie &l : inddeling[s]) {
            const bool fed = l.Overskrift || l.Fed;
            const double tekstBredde = l.Overskrift ? hoejre - margen : tekstSlut - tekstX;
            if (l.Konto != 0)
                t.push_back({margen, y, UdKonto(l.Konto)});
            t.push_back({l.Overskrift ? margen : tekstX, y,
                Udskrifter::PdfAfkortet(l.Tekst, tekstBredde, stoerrelse, fed), stoerrelse, fed});
            for (std::size_t k = 0; !l.Overskrift && k < l.Oere.size() && k < antal; ++k) {
                if (l.Oere[k])
                    t.push_back({hoejreKant[k], y, UdTal(*l.Oere[k]), stoerrelse, fed, true});
            }
            y += linieAfstand;
        }
        side.Streger.push_back({margen, hoejre, fodLinie});
        t.push_back({margen, fodLinie + 12, Hoved.Udgave, 8});
        t.push_back({hoejre, fodLinie + 12, Hoved.Dannet, 8, false, true});
        sider.push_back(std::move(side));
    }
    return sider;
}

QString UdDato(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd.MM.yyyy"));
}

// hhmmss as "hh.mm".
QString UdKlokken(int Klokken)
{
    return QStringLiteral("%1.%2")
        .arg(Klokken / 10000, 2, 10, QChar(u'0'))
        .arg(Klokken / 100 % 100, 2, 10, QChar(u'0'));
}

QString UdEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT ejendoms_nummer, navn FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step() ? QStringLiteral("%1 %2").arg(q.Int(0)).arg(q.Text(1)) : QString();
}

void SeedUdskrifter(sqlite3 *Db)
{
    for (const TUdBestilNummer &n : kUdBestilNumre) {
        const int nr = n.Nr;
        budget::TUdskriftsBestilState b;
        b.setBstNr(nr);
        b.setUdgave(QStringLiteral("Standard"));
        const qint64 id = UdNyBestilling(Db, -1, b, kUdLandsNiveau);
        auto gemt = std::make_shared<budget::TUdskriftsBestilState>(b);
        gemt->setId(QString::number(id));
        gemt->setSysnummer(-1);
        gemt->setNiveau(kUdLandsNiveau);
        gemt->setOpgaveKolonne(2);
        gemt->setSideHoved(true);
        gemt->setSideFod(true);
        UdSkrivBestilling(Db, id, gemt);
        budget::UdskriftsBestilValgStateArray valg;
        for (const TUdAfsnit &a : kUdAfsnit) {
            auto v = std::make_shared<budget::TUdskriftsBestilValgState>();
            v->setLinienr(a.Afsnit * 10);
            v->setLinietekst(QString::fromUtf8(a.Tekst));
            v->setNiveau(1);
            v->setFed(true);
            v->setValgNr(a.Afsnit);
            v->setValg(true);
            v->setAfsnit(a.Afsnit);
            v->setUdfold(budget::UdfoldType::UDFOLDMEDSUM);
            valg.append(v);
        }
        UdGemValg(Db, id, nr, valg);
    }
}

} // namespace

void CreateUdskriftSchema(sqlite3 *Db)
{
    // data: the edition or line as the object of its wire members.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_udskrift_bestil (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        bst_nr INTEGER NOT NULL,
        udgave TEXT NOT NULL,
        niveau TEXT NOT NULL,
        data TEXT NOT NULL))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_udskrift_valg (
        bestil_id INTEGER NOT NULL REFERENCES budget_udskrift_bestil ON DELETE CASCADE,
        linienr INTEGER NOT NULL,
        data TEXT NOT NULL,
        PRIMARY KEY (bestil_id, linienr)))");
}

void SeedUdskriftDemo(sqlite3 *Db)
{
    SeedUdskrifter(Db);
    SeedUdskriftTraeDemo(Db);
}

void RegisterBudgetUdskrifter(TFacade &Facade)
{
    // The editions of the number that the property sees: the national ones and its own.
    Facade.listUdskriftsBestil(TAccess::Read, [](TCall &C, TFacade::TListUdskriftsBestil &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            A.Result.clear();
            A.valg.clear();
            A.kolonner.clear();
            A.fejl.clear();
            if (!UdKendtNummer(A.bstNr)) {
                A.fejl.append(BudgetIndvending(
                    Db, kUdBestilNrUkendt, QStringLiteral("UdskriftsBestilState"), {}, {QString::number(A.bstNr)}));
                return;
            }
            TSqlStatement q(Db,
                "SELECT id FROM budget_udskrift_bestil WHERE bst_nr = ?1 AND (system_nummer = ?2 OR niveau = 'L') "
                "ORDER BY niveau = 'L' DESC, udgave, id");
            q.Bind(1, A.bstNr).Bind(2, A.systemNummer);
            while (q.Step()) {
                A.Result.append(UdBestilling(Db, q.Int(0)));
                A.valg.append(UdValg(Db, q.Int(0)));
            }
            // A line is marked while its section has a remark of the property's.
            TSqlStatement bem(Db,
                "SELECT 1 FROM budget_bemerkning WHERE system_nummer = ?1 AND bst_nr = ?2 AND "
                "afsnit = ?3");
            for (const auto &v : A.valg) {
                if (!v)
                    continue;
                bem.Reset();
                bem.Bind(1, A.systemNummer).Bind(2, A.bstNr).Bind(3, v->afsnit());
                v->setHasBemaerkning(bem.Step());
            }
            for (const TKolonne &k : Kolonner(Db, A.systemNummer, 0))
                A.kolonner.append(k.State);
        });
    });

    // A national edition, or one saved under a new name, is saved as a new edition of the property.
    Facade.saveUdskriftsBestil(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveUdskriftsBestil &A) {
            const auto &sendt = Hovedmodul::Given(A.bestilling, "Udgaven");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                A.fejl.clear();
                const QString navn = sendt.udgave().trimmed();
                const auto indvend = [&](int Kode, const QStringList &Parametre = {}) {
                    A.fejl.append(
                        BudgetIndvending(Db, Kode, QStringLiteral("UdskriftsBestilState"), sendt.id(), Parametre));
                };
                if (!UdKendtNummer(sendt.bstNr()))
                    return indvend(kUdBestilNrUkendt, {QString::number(sendt.bstNr())});
                if (navn.isEmpty())
                    return indvend(kUdUdgaveNavnMangler);
                qint64 id = 0;
                if (!sendt.gemSomNy() && !sendt.id().isEmpty()) {
                    TSqlStatement q(Db,
                        "SELECT id FROM budget_udskrift_bestil WHERE id = CAST(?1 AS INTEGER) AND system_nummer = ?2 "
                        "AND niveau <> 'L'");
                    q.Bind(1, sendt.id()).Bind(2, A.systemNummer);
                    if (q.Step())
                        id = q.Int(0);
                }
                TSqlStatement findes(Db,
                    "SELECT 1 FROM budget_udskrift_bestil WHERE system_nummer = ?1 AND bst_nr = ?2 AND udgave = ?3 "
                    "AND id <> ?4");
                findes.Bind(1, A.systemNummer).Bind(2, sendt.bstNr()).Bind(3, navn).Bind(4, id);
                if (findes.Step())
                    return indvend(kUdUdgaveFindes, {navn});
                if (id == 0)
                    id = UdNyBestilling(Db, A.systemNummer, sendt, kUdEjendomsNiveau);
                auto gemt = std::make_shared<budget::TUdskriftsBestilState>(sendt);
                gemt->setId(QString::number(id));
                gemt->setSysnummer(A.systemNummer);
                gemt->setUdgave(navn);
                gemt->setNiveau(kUdEjendomsNiveau);
                gemt->setGemSomNy(false);
                if (A.kolonne) {
                    gemt->setOpgaveKolonne(A.kolonne->kolonneNr());
                    gemt->setOverskriftAktuelKolonne(A.kolonne->overskrift());
                    gemt->setUnderOverskriftAktuelKolonne(A.kolonne->underoverskrift());
                }
                gemt->setAjourdato(Hovedmodul::Today());
                gemt->setAjourini(Hovedmodul::Initialer(C));
                UdSkrivBestilling(Db, id, gemt);
                UdGemValg(Db, id, sendt.bstNr(), A.valg);
                A.valg = UdValg(Db, id);
                A.Result = gemt;
            });
        });

    Facade.deleteUdskriftsBestil(TAccess::Change(Right::Stored("id",
                                     "SELECT NULL, nullif(system_nummer, -1) FROM budget_udskrift_bestil WHERE id = "
                                     "CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TDeleteUdskriftsBestil &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement q(Db, "SELECT niveau FROM budget_udskrift_bestil WHERE id = CAST(?1 AS INTEGER)");
                q.Bind(1, A.id);
                if (!q.Step())
                    throw Afvisning(Db, kUdUdgaveUkendt, A.id);
                if (q.Text(0) == kUdLandsNiveau)
                    throw Afvisning(Db, kUdLandsUdgave, A.id);
                TSqlStatement(Db, "DELETE FROM budget_udskrift_bestil WHERE id = CAST(?1 AS INTEGER)")
                    .Bind(1, A.id)
                    .Run();
            });
        });

    // The printout of the chosen sections of the column; a recalculation first when asked for.
    Facade.udskrivBudgetUdskrift(
        TAccess::Change(Right::Property("param.systemNr")), [](TCall &C, TFacade::TUdskrivBudgetUdskrift &A) {
            const auto &param = Hovedmodul::Given(A.param, "Udskriftsparametrene");
            const auto &bestilling = Hovedmodul::Given(A.bestilling, "Udgaven");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, param.systemNr());
                const QString type = param.udskriftsType().toUpper();
                if (type != QLatin1String("PDF") && type != QLatin1String("CSV"))
                    throw Afvisning(Db, kUdTypeUkendt, {}, QStringLiteral("udskriftsType"), {type});
                // The budget prints its column; the follow-ups print the follow-up task's columns of the
                // period the screens show, from the task's start to its follow-up date.
                std::vector<TUdLinie> linier;
                std::vector<TUdKolonneHoved> kolonner;
                int fra = 0;
                int til = 0;
                if (param.bstNr() == kUdBudgetNr) {
                    TKolonne kolonne;
                    if (!UdKolonne(Db, param.systemNr(), bestilling.opgaveKolonne(), kolonne))
                        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
                    if (param.beregnIndenUdskrift() && kolonne.Opgave.Id != 0) {
                        KraevAabenOpgave(Db, kolonne.Opgave, Hovedmodul::Initialer(C));
                        BeregnOpgave(Db, kolonne.Opgave.Id);
                    }
                    linier = UdLinier(Db, param.systemNr(), param.versionNr(), kolonne, A.valg);
                    kolonner.push_back({bestilling.overskriftAktuelKolonne().isEmpty() && kolonne.State
                            ? kolonne.State->overskrift()
                            : bestilling.overskriftAktuelKolonne()});
                    fra = kolonne.FraDato;
                    til = kolonne.TilDato;
                } else if (param.bstNr() == kUdRaabalanceNr) {
                    // The economic follow-up prints the columns of its screen's current set-up, the open tasks
                    // they show recalculated once each first when asked for.
                    const std::vector<TKolonne> opstilling = Kolonner(Db, param.systemNr(), kRaabalanceOpsaetning);
                    QSet<qint64> beregnet;
                    for (const TKolonne &k : opstilling) {
                        if (param.beregnIndenUdskrift() && k.Opgave.Id != 0 && !k.Opgave.Laast
                            && !beregnet.contains(k.Opgave.Id)) {
                            KraevAabenOpgave(Db, k.Opgave, Hovedmodul::Initialer(C));
                            BeregnOpgave(Db, k.Opgave.Id);
                            beregnet.insert(k.Opgave.Id);
                        }
                    }
                    const TRaabalanceKolonner r = RaabalanceKolonner(Db, param.systemNr(), true);
                    const TUdOpfKolonner u = UdRaabalanceKolonner(r, opstilling);
                    linier = UdOpfoelgningsLinier(Db, param.systemNr(), param.versionNr(), u, A.valg);
                    kolonner = u.Hoveder;
                    for (std::size_t k = 0; k < opstilling.size(); ++k) {
                        if (k >= r.Blank.size() || r.Blank[k] || opstilling[k].FraDato <= 0)
                            continue;
                        fra = fra == 0 ? opstilling[k].FraDato : std::min(fra, opstilling[k].FraDato);
                        til = std::max(til, opstilling[k].TilDato);
                    }
                } else {
                    TOpgave opgave;
                    if (!FindOpfoelgningsOpgave(Db, param.systemNr(), opgave))
                        throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
                    if (param.beregnIndenUdskrift()) {
                        KraevAabenOpgave(Db, opgave, Hovedmodul::Initialer(C));
                        BeregnOpgave(Db, opgave.Id);
                    }
                    fra = param.fradato() > 0 ? param.fradato() : opgave.FraDato;
                    til = param.tildato() > 0 ? param.tildato() : OpfoelgningsDato(opgave);
                    const TOpfKolonner o = OpfoelgningsKolonner(Db, param.systemNr(), &opgave, fra, til, true);
                    const TUdOpfKolonner u = UdBudgetopfoelgningsKolonner(o, opgave, bestilling.visForventetResultat());
                    linier = UdOpfoelgningsLinier(Db, param.systemNr(), param.versionNr(), u, A.valg);
                    kolonner = u.Hoveder;
                }
                const int klokken = Udskrifter::Klokken();
                QByteArray indhold;
                int sider = 1;
                if (type == QLatin1String("PDF")) {
                    const TUdHoved hoved{UdBestilNavn(param.bstNr()), UdEjendom(Db, param.systemNr()),
                        fra == 0 ? QString() : QStringLiteral("Periode %1 - %2").arg(UdDato(fra), UdDato(til)),
                        kolonner, QStringLiteral("Udgave: %1").arg(bestilling.udgave()),
                        QStringLiteral("Dannet %1 kl. %2 af %3")
                            .arg(UdDato(Hovedmodul::Today()), UdKlokken(klokken), Hovedmodul::Initialer(C))};
                    const std::vector<Udskrifter::TPdfSide> s = UdSider(hoved, linier);
                    sider = int(s.size());
                    indhold = Udskrifter::PlaceretPdf(s);
                } else {
                    QStringList overskrifter;
                    for (const TUdKolonneHoved &k : kolonner)
                        overskrifter.append(kolonner.size() == 1 ? QString::fromUtf8("Beløb") : k.Overskrift);
                    indhold = UdCsv(linier, overskrifter);
                }
                auto d = std::make_shared<udskrifter::TDialogueUdskriftState>();
                d->setId(QStringLiteral("%1-%2-%3").arg(param.systemNr()).arg(param.bstNr()).arg(klokken));
                d->setSystemNr(param.systemNr());
                d->setBstNr(param.bstNr());
                d->setAntalSider(sider);
                d->setUdgave(bestilling.udgave());
                d->setUdgaveNavn(bestilling.udgave());
                d->setPeriodeStart(fra);
                d->setPeriodeSlut(til);
                d->setBrugerId(Hovedmodul::Initialer(C));
                d->setDannetDato(Hovedmodul::Today());
                d->setDannetKlok(klokken);
                d->setUdskriftsType(type);
                d->setKiloBytes((indhold.size() + 1023) / 1024);
                d->setAjourDato(Hovedmodul::Today());
                d->setAjourIni(Hovedmodul::Initialer(C));
                d->setUdskrift_binaer(indhold);
                A.Result = d;
            });
        });
}

} // namespace Budget
