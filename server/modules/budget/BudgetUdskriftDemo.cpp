// The demo's budget printout orders as a tree: every national edition of 700, 710 and 730 offers sections
// with sub-lines of their own (texts 21 and 23, liquidity 45, key figures 640, the operating credit 956) and
// the column set-up's section 61; Østergård has an edition of 700 of its own, a remark on section 61 of its
// current column set-up and an RTF remark on section 12 of the task in its second column.

#include <memory>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinJson.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// One line of the tree. There is no link to a parent: a line belongs under the nearest line before
// it with a lower Niveau, so the order by Linienr carries the structure.
struct TUdTraeLinie
{
    int Linienr;
    int Niveau;
    int ValgNr;
    // The number the printout goes by when it finds a chosen line's content. It is separate from
    // ValgNr: the key figures have ValgNr 640 but Afsnit 64.
    int Afsnit;
    budget::UdfoldType Udfold;
    bool Valg;
    const char *Tekst;
};

using enum budget::UdfoldType;

// Linienr must be unique here, as it is part of the primary key of budget_udskrift_valg. Sections
// 12, 13 and 61 have no printed lines in UdValgteAfsnit; 1 to 4 give the panes and 45, 49, 64 and
// 95 the operating credit.
constexpr TUdTraeLinie kUdTrae[] = {
    {10, 1, 1, 1, UDFOLDMEDSUM, true, "Resultatbudget"},
    {11, 2, 21, 12, UDFOLDUDENSUM, false, "Tekst til resultatbudget"},
    {12, 2, 23, 13, UDFOLDUDENSUM, false, "Noter til resultatbudget"},
    {13, 2, 45, 45, UDFOLDUDENSUM, true, "Likviditetsvirkning"},
    {14, 3, 49, 49, UDFOLDUDENSUM, true, "Likviditet pr. måned"},
    {15, 2, 640, 64, UDFOLDUDENSUM, true, "Nøgletal"},
    {20, 1, 2, 2, INGENUDFOLD, true, "Investering og finansiering"},
    {21, 2, 956, 95, UDFOLDUDENSUM, true, "Driftskredit"},
    {30, 1, 3, 3, UDFOLDMEDSUM, true, "Balance"},
    {40, 1, 4, 4, UDFOLDMEDSUM, true, "Egenkapital"},
    {50, 1, 61, 61, UDFOLDUDENSUM, false, "Kolonneopsætning"},
};

constexpr int kOestergaard = 10001;

// Replaces all lines of the order BestilId with the tree, each stored as JSON beside its key.
void UdSkrivTrae(sqlite3 *Db, qint64 BestilId, int BstNr)
{
    TSqlStatement(Db, "DELETE FROM budget_udskrift_valg WHERE bestil_id = ?1").Bind(1, BestilId).Run();
    for (const TUdTraeLinie &l : kUdTrae) {
        auto v = std::make_shared<budget::TUdskriftsBestilValgState>();
        v->setId(QStringLiteral("%1-%2").arg(BestilId).arg(l.Linienr));
        v->setBstNr(BstNr);
        v->setLinienr(l.Linienr);
        v->setLinietekst(QString::fromUtf8(l.Tekst));
        v->setNiveau(l.Niveau);
        v->setFed(l.Niveau == 1);
        v->setKursiv(l.Niveau == 3);
        v->setValgNr(l.ValgNr);
        v->setValg(l.Valg);
        v->setAfsnit(l.Afsnit);
        v->setUdfold(l.Udfold);
        v->setUdskBestilID(QString::number(BestilId));
        TSqlStatement(Db, "INSERT INTO budget_udskrift_valg (bestil_id, linienr, data) VALUES (?1, ?2, ?3)")
            .Bind(1, BestilId)
            .Bind(2, l.Linienr)
            .Bind(3, QString::fromStdString(boost::json::serialize(StandinJson::Encoded(v))))
            .Run();
    }
}

} // namespace

// Must run after SeedUdskrifter, whose national editions it reads, extends and copies.
void SeedUdskriftTraeDemo(sqlite3 *Db)
{
    // The orders are collected before the first tree is written, so nothing is written while this
    // select is still being stepped.
    TSqlStatement landsudgaver(Db, "SELECT id, bst_nr FROM budget_udskrift_bestil WHERE niveau = 'L'");
    std::vector<std::pair<qint64, int>> udgaver;
    while (landsudgaver.Step())
        udgaver.emplace_back(landsudgaver.Int(0), int(landsudgaver.Int(1)));
    for (const auto &[id, bstNr] : udgaver)
        UdSkrivTrae(Db, id, bstNr);

    TSqlStatement ejendom(Db, "SELECT system_nummer FROM ejendom WHERE ejendoms_nummer = ?1 ORDER BY kreds_nr LIMIT 1");
    ejendom.Bind(1, kOestergaard);
    // Without the property only the national trees are seeded.
    if (!ejendom.Step())
        return;
    const int systemNummer = int(ejendom.Int(0));
    TSqlStatement standard(Db, "SELECT data FROM budget_udskrift_bestil WHERE niveau = 'L' AND bst_nr = 700");
    if (standard.Step()) {
        // The property's edition starts as a copy of the national one, so settings such as the
        // printed column and the page head and foot follow along.
        auto egen = StandinJson::Decoded<budget::UdskriftsBestilState>(
            boost::json::parse(standard.Text(0).toStdString()).as_object());
        // The JSON holds the row's own id, which is known only after the insert; '{}' fills the
        // column until the update below.
        TSqlStatement(Db,
            "INSERT INTO budget_udskrift_bestil (system_nummer, bst_nr, udgave, niveau, data) VALUES (?1, 700, "
            "'Egen udgave', 'E', '{}')")
            .Bind(1, systemNummer)
            .Run();
        // Read before UdSkrivTrae, whose inserts would change the last rowid.
        const qint64 id = sqlite3_last_insert_rowid(Db);
        egen->setId(QString::number(id));
        egen->setSysnummer(systemNummer);
        egen->setUdgave(QStringLiteral("Egen udgave"));
        // Level E makes the edition the property's own: deleteUdskriftsBestil refuses those of
        // level L.
        egen->setNiveau(QStringLiteral("E"));
        TSqlStatement(Db, "UPDATE budget_udskrift_bestil SET data = ?2 WHERE id = ?1")
            .Bind(1, id)
            .Bind(2, QString::fromStdString(boost::json::serialize(StandinJson::Encoded(egen))))
            .Run();
        UdSkrivTrae(Db, id, 700);
    }

    const qint64 opsaetning = AktuelOpsaetning(Db, systemNummer, 0);
    // 0 means that there is no current set-up to attach the remark to.
    if (opsaetning != 0) {
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO budget_bemerkning (system_nummer, bst_nr, budget_opgave_id, kolonne_opsaetning_id, "
            "afsnit, is_rtf, is_plain_text, tekst) VALUES (?1, 700, '', ?2, 61, 0, 0, 'Kolonneopsætningens "
            "bemærkning')")
            .Bind(1, systemNummer)
            .Bind(2, Hovedmodul::IdOfRow(opsaetning))
            .Run();
    }
    for (const TKolonne &k : Kolonner(Db, systemNummer, 0)) {
        if (k.Nr != 2 || k.Opgave.Id == 0)
            continue;
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO budget_bemerkning (system_nummer, bst_nr, budget_opgave_id, kolonne_opsaetning_id, "
            "afsnit, is_rtf, is_plain_text, tekst) VALUES (?1, 700, ?2, '', 12, 1, 0, ?3)")
            .Bind(1, systemNummer)
            .Bind(2, Hovedmodul::IdOfRow(k.Opgave.Id))
            .Bind(3,
                QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n{\\f0 Resultatet er "
                               "forsigtigt sat.}\r\n}"))
            .Run();
    }
}

} // namespace Budget
