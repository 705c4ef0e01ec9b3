/*
 * Files the documents that the editor exports and finds the latest one again. A save first works
 * out which remark the export belongs to, from its budget id or else from the line number inside
 * the document, then judges the user's rights at that remark's place, and only then writes. Each
 * save adds a row to dlf_export, and reading takes the newest row of the id, so the id written for
 * a line must be the "bem" id that readers ask for.
 */
#include "modules/bemerkninger/BemerkningDialogue.h"

#include <optional>

#include <QRegularExpression>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace BemerkningDialogue {

namespace {

const QLatin1String kOpgave("opg:");
const QLatin1String kOpsaetning("kolops:");

// Judged as the overview lines' and the budget remarks' own saves are.
constexpr TRight kEksportRet = Right::ByPlace(nullptr, nullptr);

// The id an export is stored under, together with the place its right is judged at.
struct TEksportSted
{
    QString Id;
    TPlace Sted;
};

// Both kinds give a place by property alone, with -1 for the district. An id with neither prefix,
// or a set-up that has no row, gives nothing.
std::optional<TEksportSted> BudgetSted(sqlite3 *Db, const QString &Id)
{
    if (Id.startsWith(kOpgave))
        return TEksportSted{Id, TPlace{-1, Budget::Opgave(Db, Id.mid(kOpgave.size())).SystemNummer}};
    if (!Id.startsWith(kOpsaetning))
        return std::nullopt;
    TSqlStatement q(Db, "SELECT system_nummer FROM budget_kolonne_opsaetning WHERE id = ?1");
    q.Bind(1, Hovedmodul::RowOfId(Id.mid(kOpsaetning.size())));
    if (!q.Step())
        return std::nullopt;
    return TEksportSted{Id, TPlace{-1, int(q.Int(0))}};
}

// The line keeps its place as the level that made it.
std::optional<TEksportSted> LinieSted(sqlite3 *Db, qint64 Nr)
{
    TSqlStatement q(Db, "SELECT kreds_nr, system_nummer FROM bem_linie WHERE nr = ?1");
    q.Bind(1, Nr);
    // LinieNr answers 0 for a document that names no line, so 0 is turned away here.
    if (Nr == 0 || !q.Step())
        return std::nullopt;
    return TEksportSted{QStringLiteral("bem%1").arg(Nr), TPlace{int(q.Int(0)), int(q.Int(1))}};
}

} // namespace

// The first match counts, and nr must be the first attribute, in double quotes. A number too large
// for 64 bits reads as 0, the same as none.
qint64 LinieNr(const QByteArray &Dokument)
{
    static const QRegularExpression kLinie(QStringLiteral("<bemerkning nr=\"(\\d+)\""));
    const QRegularExpressionMatch m = kLinie.match(QString::fromUtf8(Dokument));
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

bool GemEksport(sqlite3 *Db, const TCall &C, const udskrifter::TDLFExportState &Eksport)
{
    const QString id = Eksport.budgetBemerkningID().trimmed();
    const std::optional<TEksportSted> sted
        = id.isEmpty() ? LinieSted(Db, LinieNr(Eksport.byteArray())) : BudgetSted(Db, id);
    // Tested before the right, which cannot be judged without a place.
    if (!sted)
        return false;
    if (!RightAllows(Db, kEksportRet, Sikkerhed::SessionUser(C, Db), sted->Sted))
        throw Kontoplan::Refusal(Kontoplan::TFejl{kNoAccess.Code, kNoAccess.Text});
    TSqlStatement(Db,
        "INSERT INTO dlf_export (budget_bemerkning_id, indhold, tekst, ajour_dato, ajour_ini) "
        "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, sted->Id)
        .BindBlob(2, Eksport.byteArray())
        .Bind(3, Eksport.plaintextString())
        .Bind(4, Hovedmodul::Today())
        .Bind(5, Hovedmodul::Initialer(C))
        .Run();
    return true;
}

QByteArray SidsteEksport(sqlite3 *Db, const QString &Id)
{
    // Ids grow with each insert, so the highest is the latest export even among several from one
    // day.
    TSqlStatement q(Db, "SELECT indhold FROM dlf_export WHERE budget_bemerkning_id = ?1 ORDER BY id DESC LIMIT 1");
    q.Bind(1, Id);
    return q.Step() ? q.Blob(0) : QByteArray();
}

} // namespace BemerkningDialogue
