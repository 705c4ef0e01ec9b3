// The statement-pictures facade's result per production branch: over the period of the property's task
// choice, the movements of its postings that carry a production branch, summed by branch into the lines
// of a contribution-margin statement, which states them as the cash book does (sales positive, costs
// negative). The cells hold the line's amount in kroner (the stand-in keeps no unit counts to divide by).
// The area only has to be one of the nine; a place other than 0 takes the postings of that place alone.

#include <initializer_list>
#include <map>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederAfskrivning.h"
#include "modules/posteringer/Posteringsfortegn.h"

namespace OpgoerelseBillederAfskrivning {
namespace {

constexpr TFejl kOmraadeUgyldigt{1790030, "Området skal være et tal fra 1 til 9."};

// A line of the result: the account groups it sums (From to Til, both included), or, for a sum line, the
// lines it adds up.
struct TResultatLinie
{
    int Nr;
    const char *Navn;
    int SumNiveau;
    int FraGruppe;
    int TilGruppe;
    int Led[2];
};

constexpr TResultatLinie kLinier[] = {
    {0, "Produktionsgren", 0, 0, -1, {}},
    {1, "Salg og tilskud", 0, 100, 199, {}},
    {2, "Stykomkostninger", 0, 200, 299, {}},
    {3, "Dækningsbidrag", 1, 0, -1, {1, 2}},
    {4, "Kapacitetsomkostninger og renter", 0, 300, 599, {}},
    {5, "Resultat", 2, 0, -1, {3, 4}},
};

// The text of a production branch as the property sees it: its own, its district's or the national one.
QString GrenTekst(sqlite3 *Db, int KredsNr, int SystemNummer, int Gren)
{
    TSqlStatement q(Db,
        "SELECT tekst FROM produktionsgren WHERE nummer = ?1 AND tekst IS NOT NULL AND ((kreds_nr = -1 AND "
        "system_nummer = -1) OR (kreds_nr = ?2 AND system_nummer IN (-1, ?3))) "
        "ORDER BY system_nummer DESC, kreds_nr DESC LIMIT 1");
    q.Bind(1, Gren).Bind(2, KredsNr).Bind(3, SystemNummer);
    return q.Step() ? q.Text(0) : QString();
}

void Resultat(sqlite3 *Db, TFacade::TListProdgreneResultat &A)
{
    Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
    if (A.omraade < 1 || A.omraade > 9)
        throw Afvist(kOmraadeUgyldigt);
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, A.systemNummer);
    // Amounts by branch and line.
    std::map<int, std::map<int, double>> belob;
    for (const TBevaegelse &b : Bevaegelser(Db, A.systemNummer, periode.Fra, periode.Til)) {
        if (b.Gren < 0 || (A.sted != 0 && b.Sted != A.sted))
            continue;
        std::map<int, double> &gren = belob[b.Gren];
        for (const TResultatLinie &l : kLinier) {
            if (b.Gruppe >= l.FraGruppe && b.Gruppe <= l.TilGruppe)
                gren[l.Nr] += Posteringsfortegn::SomKassebog(b.Belob);
        }
    }
    for (auto &[gren, linier] : belob) {
        for (const TResultatLinie &l : kLinier) {
            if (l.SumNiveau > 0)
                linier[l.Nr] = linier[l.Led[0]] + linier[l.Led[1]];
        }
    }

    const QString prefix = QStringLiteral("%1-").arg(A.systemNummer);
    for (const auto &[gren, linier] : belob) {
        auto g = std::make_shared<opgoerelsebilleder::TProdgreneResultatProdgrenState>();
        g->setId(prefix + QString::number(gren));
        g->setProdGrenNr(gren);
        g->setProdGrenTekst(GrenTekst(Db, A.kredsnr, A.systemNummer, gren));
        A.prodgrene.append(g);
        for (const TResultatLinie &l : kLinier) {
            if (l.Nr == 0)
                continue;
            auto v = std::make_shared<opgoerelsebilleder::TProdgreneResultatValueState>();
            v->setId(prefix + QStringLiteral("%1-%2").arg(gren).arg(l.Nr));
            v->setLinieNr(l.Nr);
            v->setProdGrenNr(gren);
            v->setValue(linier.count(l.Nr) ? linier.at(l.Nr) : 0);
            A.values.append(v);
        }
    }
    for (const TResultatLinie &l : kLinier) {
        auto r = std::make_shared<opgoerelsebilleder::TProdgreneResultatLinieState>();
        r->setId(prefix + QStringLiteral("L%1").arg(l.Nr));
        r->setLinieNr(l.Nr);
        r->setLinieNavn(QString::fromUtf8(l.Navn));
        r->setSumNiveau(l.SumNiveau);
        A.linier.append(r);
    }
}

// The branches of Østergård's farm accounts and the place of each account: the fields lie on the leased
// land (place 2), the stables on the main property (1); the forest plot (3) takes a share of the fuel.
// An account's postings are dealt out over its branches in turn, so that each branch carries a share.
struct TDemoKode
{
    int Konto;
    int Sted;
    std::initializer_list<int> Grene;
};

const TDemoKode kDemoKoder[] = {
    {101000, 2, {10, 110, 120, 1, 2, 3, 4, 150}},
    {101005, 2, {11, 8}},
    {111000, 1, {20, 22}},
    {111005, 1, {21}},
    {121000, 1, {30, 23, 24}},
    {131000, 1, {50, 7, 25, 26, 27}},
    {201000, 1, {20, 21, 22, 30, 23, 24}},
    {201005, 1, {30, 5, 6}},
    {211000, 2, {10, 110, 120, 1, 2, 3, 4, 150}},
    {221000, 2, {10, 11, 5, 6}},
    {231000, 2, {11, 25, 8, 26, 27, 50, 7}},
    {311000, 3, {-1}},
};

// The property's own branches beside the national ones its accounts use.
struct TDemoEgenGren
{
    int Nummer;
    const char *Tekst;
};

constexpr TDemoEgenGren kEgneGrene[] = {
    {1, "Rug"},
    {2, "Hestebønner"},
    {3, "Frøgræs"},
    {4, "Sukkerroer"},
    {22, "Smågrise til salg"},
    {23, "Opdræt af kvier"},
    {24, "Slagtekalve"},
    {5, "Kløvergræs"},
    {6, "Majsensilage"},
    {7, "Pyntegrønt"},
    {25, "Ammekøer"},
    {8, "Halm"},
    {26, "Heste"},
    {27, "Får"},
};

} // namespace

void RegisterProdgrene(TFacade &Facade)
{
    Facade.listProdgreneResultat(TAccess::Read, [](TCall &C, TFacade::TListProdgreneResultat &A) {
        A.prodgrene.clear();
        A.linier.clear();
        A.values.clear();
        C.Server.Db.With([&A](sqlite3 *Db) { Resultat(Db, A); });
    });
}

void SeedProdgreneDemo(sqlite3 *Db)
{
    for (const TDemoEgenGren &g : kEgneGrene) {
        TSqlStatement(Db,
            "INSERT INTO produktionsgren (kreds_nr, system_nummer, nummer, tekst, er_samle, aktiv_passiv, "
            "slet_markeret, ajour_dato, ajour_init) VALUES (4, 5001, ?1, ?2, 0, ' ', 0, 20240115, 'DEMO')")
            .Bind(1, g.Nummer)
            .Bind(2, QString::fromUtf8(g.Tekst))
            .Run();
    }
    for (const TDemoKode &k : kDemoKoder) {
        const int antal = int(k.Grene.size());
        int tur = 0;
        for (const int gren : k.Grene) {
            TSqlStatement(Db,
                "UPDATE eksternpostering SET kode_produktionsgren = ?2, kode_sted = ?3 WHERE system_nummer = 5001 "
                "AND konto = ?1 AND id % ?4 = ?5")
                .Bind(1, k.Konto)
                .Bind(2, gren)
                .Bind(3, k.Sted)
                .Bind(4, antal)
                .Bind(5, tur++)
                .Run();
        }
    }
}

} // namespace OpgoerelseBillederAfskrivning
