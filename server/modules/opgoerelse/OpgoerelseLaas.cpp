// The undoing of the locks that work on a property left in its statements: the statement and completion
// locks of its statement tasks, and the approval, rejection and transfer of its status slips, each row
// as the client marked it ("laasOpMarkering"). Every marked row is checked before anything changes: one
// refusal in the error list and nothing is stored. It wants the district's update right.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Opgoerelse {

namespace {

// The refusal functions return pointers to these objects and the callers compare the addresses, so
// each message must stay one constant and not be copied.
struct TTekst
{
    int Code;
    const char *Text;
};

constexpr TTekst kOpgaveUkendt{1501160, "Opgørelsesopgaven findes ikke. Den kan være ændret af en anden bruger."};
constexpr TTekst kOpgoerelseIkkeLaast{1501161, "Opgørelsen er ikke låst."};
constexpr TTekst kFaerdiggoerelseIkkeLaast{1501162, "Færdiggørelsen er ikke låst."};
constexpr TTekst kMarkeringUkendt{1501163, "Markeringen \"%s\" kendes ikke."};
constexpr TTekst kSeddelUkendt{1501164, "Statussedlen findes ikke. Den kan være ændret af en anden bruger."};
constexpr TTekst kIkkeGodkendt{1501165, "Statussedlen er ikke godkendt."};
constexpr TTekst kOverfoertFoerst{1501166, "Statussedlen er overført til opgørelsen. Ophæv overførslen først."};
constexpr TTekst kIkkeAfvist{1501167, "Statussedlen er ikke afvist."};
constexpr TTekst kIkkeOverfoert{1501168, "Statussedlen er ikke overført til opgørelsen."};
// A notice and not a refusal: it goes into the message list after the change. Its two placeholders
// take the first and the last day of the slip's period.
constexpr TTekst kPosteringerSlettet{
    1501169, "Posteringerne overført fra statussedlen for perioden %s - %s er slettet."};

// SeedLaasTekster stores what this list holds, so a new text must be added here as well as above.
constexpr const TTekst *kTekster[]
    = {&kOpgaveUkendt, &kOpgoerelseIkkeLaast, &kFaerdiggoerelseIkkeLaast, &kMarkeringUkendt, &kSeddelUkendt,
        &kIkkeGodkendt, &kOverfoertFoerst, &kIkkeAfvist, &kIkkeOverfoert, &kPosteringerSlettet};

// A marking as the client sends it: empty and "0" mark nothing.
int Markering(const QString &Tekst)
{
    // Surrounding blanks don't count: " 2 " gives 2, while "x" gives -1. No case handles -1, so it
    // ends as an unknown marking and is not skipped like 0.
    const QString t = Tekst.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int m = t.toInt(&ok);
    return ok ? m : -1;
}

// Builds one entry for the error or message list. ObjectId and Property tell which row and field
// it concerns; Tillaeg fills the placeholders of the text and is also sent separately.
generel::InvalidStateState Besked(const TTekst &Tekst, const QString &CName, const QString &ObjectId,
    const char *Property, const QStringList &Tillaeg = {})
{
    auto b = std::make_shared<generel::TInvalidStateState>();
    b->setCName(CName);
    b->setObjectID(ObjectId);
    b->setPropertyName(QString::fromLatin1(Property));
    b->setErrorCode(Tekst.Code);
    QString tekst = QString::fromUtf8(Tekst.Text);
    for (const QString &t : Tillaeg) {
        // Each addition replaces the leftmost placeholder still there, so the additions must come
        // in the order of the text. One without a placeholder is left out of the text but stays in
        // the additional text.
        const qsizetype plads = tekst.indexOf(QStringLiteral("%s"));
        if (plads >= 0)
            tekst.replace(plads, 2, t);
    }
    b->setErrorText(tekst);
    b->setAdditionalText(Tillaeg);
    return b;
}

// Writes a date number as day, month and year, so 20240131 becomes 31-01-2024.
QString DatoTekst(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd-MM-yyyy"));
}

// Statement tasks

struct TOpgaveTilstand
{
    bool Findes = false;
    QString Opgoerelse;
    QString Faerdiggoerelse;
};

// A task is looked up by property, both days and area, not by the id the client sent; that id is
// used just to point the refusal at the row. A task whose period has changed in the meantime is
// therefore not found.
TOpgaveTilstand OpgaveTilstand(sqlite3 *Db, int SystemNummer, const opgoerelse::TOpgoerelsesopgaveState &Opgave)
{
    TSqlStatement q(Db,
        "SELECT tilstand_opgoerelse, tilstand_faerdiggoerelse FROM opgoerelsesopgave "
        "WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4");
    q.Bind(1, SystemNummer).Bind(2, Opgave.datoFra()).Bind(3, Opgave.datoTil()).Bind(4, Opgave.opgoerelsesomraade());
    TOpgaveTilstand t;
    if (q.Step()) {
        t.Findes = true;
        t.Opgoerelse = q.Text(0);
        t.Faerdiggoerelse = q.Text(1);
    }
    return t;
}

// The refusal of a task's marking, or none.
const TTekst *OpgaveAfvisning(const TOpgaveTilstand &Tilstand, int Markering)
{
    // This must come first: a task that isn't found has empty states and would otherwise be
    // refused as not locked.
    if (!Tilstand.Findes)
        return &kOpgaveUkendt;
    // Marking 1 concerns the statement's lock and 2 the completion's; "L" is the locked state.
    // Other numbers, -1 among them, are unknown markings.
    switch (Markering) {
    case 1:
        return Tilstand.Opgoerelse == QLatin1String("L") ? nullptr : &kOpgoerelseIkkeLaast;
    case 2:
        return Tilstand.Faerdiggoerelse == QLatin1String("L") ? nullptr : &kFaerdiggoerelseIkkeLaast;
    default:
        return &kMarkeringUkendt;
    }
}

// An unlocked statement or completion is checked, as before its lock.
void OphaevOpgaver(sqlite3 *Db, int SystemNummer, const opgoerelse::OpgoerelsesopgaveStateArray &Opgaver,
    generel::InvalidStateStates &Fejl)
{
    const QString cName = QStringLiteral("OpgoerelsesopgaveState");
    for (const opgoerelse::OpgoerelsesopgaveState &opgave : Opgaver) {
        // Each row passes through Given here, unmarked ones too, because the second loop
        // dereferences the same pointers directly.
        const auto &o = Hovedmodul::Given(opgave, "Opgørelsesopgaven");
        const int markering = Markering(o.laasOpMarkering());
        if (markering == 0)
            continue;
        // Of the refusals, the unknown marking alone has a placeholder, so it alone gets the
        // client's text as an addition.
        if (const TTekst *afvist = OpgaveAfvisning(OpgaveTilstand(Db, SystemNummer, o), markering))
            Fejl.append(Besked(*afvist, cName, o.id(), "laasOpMarkering",
                afvist == &kMarkeringUkendt ? QStringList{o.laasOpMarkering()} : QStringList{}));
    }
    // Refusals are returned in the list and not thrown, so the transaction ends normally with no
    // row changed. The loop above goes on after a refusal, so the caller gets them all at once.
    if (!Fejl.isEmpty())
        return;
    for (const opgoerelse::OpgoerelsesopgaveState &opgave : Opgaver) {
        const int markering = Markering(opgave->laasOpMarkering());
        if (markering == 0)
            continue;
        // The first loop has left 1 and 2 as the possible markings. A column name can't be bound
        // as a parameter, so it is put into the SQL from these two literals; client text must not
        // get there.
        const std::string kolonne = markering == 1 ? "tilstand_opgoerelse" : "tilstand_faerdiggoerelse";
        TSqlStatement(Db,
            "UPDATE opgoerelsesopgave SET " + kolonne
                + " = 'T' WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND omraade = ?4")
            .Bind(1, SystemNummer)
            .Bind(2, opgave->datoFra())
            .Bind(3, opgave->datoTil())
            .Bind(4, opgave->opgoerelsesomraade())
            .Run();
    }
}

// Status slips

struct TSeddelTilstand
{
    bool Findes = false;
    int Fra = 0;
    int Til = 0;
    bool Godkendt = false;
    bool Overfoert = false;
    bool Afvist = false;
};

// The property is part of the condition, so a slip that belongs to another property counts as not
// found. SletTrin updates by id alone and relies on this check.
TSeddelTilstand SeddelTilstand(sqlite3 *Db, int SystemNummer, const QString &Id)
{
    TSqlStatement q(Db,
        "SELECT dato_fra, dato_til, godkendt_dato, overfoert_dato, afvist_dato FROM statusseddel "
        "WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, Hovedmodul::RowOfId(Id)).Bind(2, SystemNummer);
    TSeddelTilstand t;
    if (q.Step()) {
        t.Findes = true;
        t.Fra = int(q.Int(0));
        t.Til = int(q.Int(1));
        // A step counts as done when its date is not 0, which is why SletTrin undoes it by writing
        // 0.
        t.Godkendt = q.Int(2) != 0;
        t.Overfoert = q.Int(3) != 0;
        t.Afvist = q.Int(4) != 0;
    }
    return t;
}

// Gives the refusal for a slip's marking, or null when it may be undone: 1 is the approval, 2 the
// rejection, 3 and 4 the transfer.
const TTekst *SeddelAfvisning(const TSeddelTilstand &Tilstand, int Markering)
{
    if (!Tilstand.Findes)
        return &kSeddelUkendt;
    switch (Markering) {
    case 1:
        if (!Tilstand.Godkendt)
            return &kIkkeGodkendt;
        // An approval can't be undone beneath a transfer. The checks see the state before the call
        // changes anything, so rows with marking 3 and then 1 for the same slip are refused
        // together; the transfer must be undone in an earlier call.
        return Tilstand.Overfoert ? &kOverfoertFoerst : nullptr;
    case 2:
        return Tilstand.Afvist ? nullptr : &kIkkeAfvist;
    case 3:
    case 4:
        return Tilstand.Overfoert ? nullptr : &kIkkeOverfoert;
    default:
        return &kMarkeringUkendt;
    }
}

void SletTrin(sqlite3 *Db, const QString &Id, const char *Trin)
{
    // Trin is the common prefix of three columns: "afvist" clears afvist_dato, afvist_klok and
    // afvist_ini. It becomes part of the SQL and must be one of the fixed names in kTrin.
    const std::string trin(Trin);
    TSqlStatement(
        Db, "UPDATE statusseddel SET " + trin + "_dato = 0, " + trin + "_klok = 0, " + trin + "_ini = '' WHERE id = ?1")
        .Bind(1, Hovedmodul::RowOfId(Id))
        .Run();
}

// Undoing the transfer takes the slip's data out of the statement again: the postings it brought along
// go with it, which the marking 4 asks for and is told about.
void OphaevSedler(sqlite3 *Db, int SystemNummer, const opgoerelse::StatusseddelStateArray &Sedler,
    generel::InvalidStateStates &Meddelelser, generel::InvalidStateStates &Fejl)
{
    const QString cName = QStringLiteral("StatusseddelState");
    for (const opgoerelse::StatusseddelState &seddel : Sedler) {
        const auto &s = Hovedmodul::Given(seddel, "Statussedlen");
        const int markering = Markering(s.laasOpMarkering());
        if (markering == 0)
            continue;
        if (const TTekst *afvist = SeddelAfvisning(SeddelTilstand(Db, SystemNummer, s.id()), markering))
            Fejl.append(Besked(*afvist, cName, s.id(), "laasOpMarkering",
                afvist == &kMarkeringUkendt ? QStringList{s.laasOpMarkering()} : QStringList{}));
    }
    if (!Fejl.isEmpty())
        return;
    for (const opgoerelse::StatusseddelState &seddel : Sedler) {
        const int markering = Markering(seddel->laasOpMarkering());
        if (markering == 0)
            continue;
        // Indexed by the marking less one: marking 2 takes "afvist", 3 and 4 both take
        // "overfoert". The first loop has refused what lies outside 1 to 4, so the index stays
        // within 0 to 3.
        static constexpr const char *kTrin[] = {"godkendt", "afvist", "overfoert", "overfoert"};
        SletTrin(Db, seddel->id(), kTrin[markering - 1]);
        if (markering == 4) {
            // Reading the slip after SletTrin still gives its period, since that clears the step's
            // columns and leaves the dates of the period alone.
            const TSeddelTilstand t = SeddelTilstand(Db, SystemNummer, seddel->id());
            Meddelelser.append(Besked(
                kPosteringerSlettet, cName, seddel->id(), "laasOpMarkering", {DatoTekst(t.Fra), DatoTekst(t.Til)}));
        }
    }
}

} // namespace

void SeedLaasTekster(sqlite3 *Db)
{
    for (const TTekst *t : kTekster)
        Hovedmodul::GemFejltekst(Db, t->Code, 1, QString::fromUtf8(t->Text));
}

void RegisterLaas(TFacade &Facade)
{
    Facade.ophaevLaasPaaOpgoerelser(TAccess::Change(Right::DistrictOfProperty("systemNummer")),
        [](TCall &C, TFacade::TOphaevLaasPaaOpgoerelser &A) {
            // Checks and updates share one transaction, so the states that were checked are the
            // ones changed. The property is checked before the district right is asked for it.
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                CheckEjendom(Db, A.systemNummer);
                Sikkerhed::RequireKredsRet(C, Db, A.systemNummer);
                OphaevOpgaver(Db, A.systemNummer, A.opgaver, A.fejl);
            });
        });
    Facade.ophaevLaasPaaStatusSedler(TAccess::Change(Right::DistrictOfProperty("systemNummer")),
        [](TCall &C, TFacade::TOphaevLaasPaaStatusSedler &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                CheckEjendom(Db, A.systemNummer);
                Sikkerhed::RequireKredsRet(C, Db, A.systemNummer);
                // Unlike the tasks, the slips also fill a message list, which stays untouched when
                // there are refusals.
                OphaevSedler(Db, A.systemNummer, A.sedler, A.meddelelser, A.fejl);
            });
        });
}

} // namespace Opgoerelse
