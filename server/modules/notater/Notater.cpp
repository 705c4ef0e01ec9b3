// The notes of the properties: saved with a check of the account against the property's chart, of the
// period and of the text, a warning when the account has a valid note already (answered by letting the
// old one expire or keeping both) and one when the note is for no task, acceptance after one question,
// the withdrawal of an acceptance, deletion, and the searches by date and task area.

#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/notater/dk_kov_q27_notater_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Notater {

namespace {

using namespace notater;
using TFacade = TNotaterFacadeSkeleton;
using Hovedmodul::Refusal;

// Each code holds its own key in the fejltekst table: the digits after the leading 1 are area 120,
// the last three the error number. A new code needs a row in kTekster as well, or a question that
// carries it goes out without a text.
constexpr int kKontoUkendt = 1120001;
constexpr int kPeriodeUgyldig = 1120002;
constexpr int kNotatUkendt = 1120003;
constexpr int kIngenNotatPaaKonto = 1120004;
constexpr int kTekstMangler = 1120005;
constexpr int kIkkeAccepteret = 1120006;
constexpr int kAccepterSpoerg = 1120007;
constexpr int kIngenOpgave = 1120008;
constexpr int kGyldigtNotatFindes = 1120009;
constexpr int kSletSpoerg = 1120011;
constexpr int kUgemteRettelser = 1120015;

constexpr const char *kNotatKlasse = "dk.kov.q27.notater.server.NotatState";

// Accepted notes carry this status; others none.
constexpr char16_t kAccepteret = u'A';

// Every statement says IF NOT EXISTS, so they can be run again on a database that has the table.
// They run in array order, and the index must come after its table. The index fits the lookup of
// other notes on the same account.
constexpr const char *kSchema[] = {
    // grundkonto and specifikation -1 for a note without account; dates yyyymmdd, 0 for none.
    R"(CREATE TABLE IF NOT EXISTS notat (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        loebe_nr INTEGER NOT NULL,
        grundkonto INTEGER NOT NULL,
        specifikation INTEGER NOT NULL,
        konto_tekst TEXT NOT NULL,
        gyldighed INTEGER NOT NULL,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        kasse INTEGER NOT NULL,
        opgoerelse INTEGER NOT NULL,
        faerdiggoerelse INTEGER NOT NULL,
        aflevering INTEGER NOT NULL,
        regnskabstype INTEGER NOT NULL,
        accept_dato INTEGER NOT NULL DEFAULT 0,
        accept_ini TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        tekst TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS notat_konto ON notat (system_nummer, grundkonto, specifikation)",
};

struct TTekst
{
    int Kode;
    const char *Tekst;
};

// The notes screen's own texts are here too: no note on a typed account, the question before a
// deletion and the edits that keep the user on a note.
constexpr TTekst kTekster[] = {
    {kKontoUkendt, "Kontoen findes ikke i ejendommens kontoplan."},
    {kPeriodeUgyldig, "Notatets periode slutter, før den begynder."},
    {kNotatUkendt, "Notatet findes ikke."},
    {kIngenNotatPaaKonto, "Der er ingen notater på den indtastede konto."},
    {kTekstMangler, "Notatet skal have en tekst."},
    {kIkkeAccepteret, "Notatet er ikke accepteret."},
    {kAccepterSpoerg, "Vil du acceptere notatet?"},
    {kIngenOpgave, "Notatet gælder ikke for nogen opgave. Skal det gemmes alligevel?"},
    {kGyldigtNotatFindes, "Der findes allerede et gyldigt notat på kontoen. Skal det gamle notat udløbe?"},
    {kSletSpoerg, "Vil du slette notatet?"},
    {kUgemteRettelser, "Notatet er rettet. Gem eller fortryd rettelserne, før du går til et andet notat."},
};

// The id must stay the first column, because NotatAf reads it by position. The last two columns
// have no alias; NotatAf fetches them by name and casts them to their enums. The trailing space
// lets a WHERE clause be appended directly.
constexpr const char *kSelect = "SELECT id, system_nummer AS systemNummer, loebe_nr AS loebeNr, "
                                "grundkonto AS notatkontoGrundkonto, specifikation AS notatkontoSpecifikation, "
                                "konto_tekst AS kontoTekst, periode_fra AS notatPeriodefra, "
                                "periode_til AS notatPeriodetil, kasse AS gyldighedsomraadeKasse, "
                                "opgoerelse AS gyldighedsomraadeOpgoerelse, "
                                "faerdiggoerelse AS gyldighedsomraadeFaerdiggoerelse, "
                                "aflevering AS gyldighedsomraadeAflevering, accept_dato AS acceptDato, "
                                "accept_ini AS acceptIni, ajour_dato AS ajourfoertDato, "
                                "ajour_ini AS ajourfoertInitialer, tekst AS notatTekst, gyldighed, regnskabstype "
                                "FROM notat ";

NotatState NotatAf(const TSqlStatement &Q)
{
    auto n = RowValue<TNotatState>(Q);
    n->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    n->setNotatGyldighed(NotatGyldigheder(Q.Int(Q.ColumnIndex("gyldighed"))));
    n->setRegnskabstypeNotat(Regnskabstyper(Q.Int(Q.ColumnIndex("regnskabstype"))));
    // The status is derived, not stored: clearing accept_dato in the row is enough to take the A
    // away.
    n->setStatus(n->acceptDato() != 0 ? QChar(kAccepteret) : QChar());
    // Only a CR LF pair counts as a further line; a text broken with a bare LF is not marked.
    n->setMoreTekst(n->notatTekst().contains(QStringLiteral("\r\n")));
    return n;
}

// Where is pasted into the SQL as it stands and must use ?1, the only parameter that is bound. Any
// other value has to be written into the clause by the caller, as Soeg does with its date.
NotatStateArray Notater(sqlite3 *Db, const std::string &Where, qint64 Parameter)
{
    // Notes without account come first, since their grundkonto is -1. The id settles the order
    // between equal running numbers, which the table does not forbid.
    TSqlStatement q(Db, kSelect + Where + " ORDER BY grundkonto, specifikation, loebe_nr, id");
    q.Bind(1, Parameter);
    NotatStateArray result;
    while (q.Step())
        result.append(NotatAf(q));
    return result;
}

// Never returns an empty pointer: an id that gives row 0 and an id without a row both end in the
// refusal kNotatUkendt. The other methods rely on this and use the result without a check.
NotatState NotatMedId(sqlite3 *Db, const QString &Id)
{
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    const NotatStateArray fundet = raekke ? Notater(Db, "WHERE id = ?1", raekke) : NotatStateArray();
    if (fundet.isEmpty())
        throw Refusal(Db, kNotatUkendt);
    return fundet.first();
}

// Builds a question as an object for the reply's fejl list instead of throwing, so the call ends
// normally and the caller can answer with a new handling.
generel::InvalidStateState Spoergsmaal(sqlite3 *Db, int Kode, const TNotatState &Notat)
{
    auto f = std::make_shared<generel::TInvalidStateState>();
    f->setCName(QString::fromLatin1(kNotatKlasse));
    f->setObjectID(Notat.id());
    f->setErrorCode(Kode);
    TSqlStatement q(Db, "SELECT tekst FROM fejltekst WHERE delopgave_nr = ?1 AND fejl_nr = ?2 ORDER BY linie_nr");
    // Splits the code into the keys of the text: 1120009 gives (1120009 - 1000000) / 1000 = 120 as
    // area and 1120009 % 1000 = 9 as error number. Only the first line of the text is used; if
    // there is none, the error text stays unset.
    q.Bind(1, (Kode - 1000000) / 1000).Bind(2, Kode % 1000);
    if (q.Step())
        f->setErrorText(q.Text(0));
    return f;
}

// Both parts must be given. Specifikation 0 is a real value, as in account 1010/0, so the test is
// for negative numbers and not for zero.
bool HarKonto(const TNotatState &N)
{
    return N.notatkontoGrundkonto() >= 0 && N.notatkontoSpecifikation() >= 0;
}

// The account's text in the property's chart; a note without account has none. An account the chart
// lacks is refused.
QString KontoTekst(sqlite3 *Db, const TNotatState &N)
{
    if (!HarKonto(N))
        return QString();
    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, N.systemNummer());
    const int kontoplan = Kontoplan::EjendommensKontoplan(Db, N.systemNummer());
    // The chart's key is one number: 1010 with specifikation 5 becomes 101005.
    const int konto = N.notatkontoGrundkonto() * 100 + N.notatkontoSpecifikation();
    // The limit of 99 keeps the combined key unambiguous: 1010 with specifikation 100 would give
    // 101100, the same as 1011 with 0. It is tested first, so such a key is never looked up.
    if (N.notatkontoSpecifikation() > 99 || !Kontoplan::KontoFindes(Db, kontoplan, niveau, konto))
        throw Refusal(Db, kKontoUkendt);
    return Kontoplan::KontoTekst(Db, kontoplan, niveau, konto);
}

// The other valid notes on the note's account.
qint64 AndreGyldige(sqlite3 *Db, const TNotatState &N, qint64 Raekke)
{
    // Valid here means gyldighed other than 0, whatever the period dates say. Raekke leaves out
    // the note being saved; for a new note it is 0, which matches no generated id, so all the
    // stored notes count.
    TSqlStatement q(Db,
        "SELECT count(*) FROM notat WHERE system_nummer = ?1 AND grundkonto = ?2 "
        "AND specifikation = ?3 AND gyldighed <> 0 AND id <> ?4");
    q.Bind(1, N.systemNummer()).Bind(2, N.notatkontoGrundkonto()).Bind(3, N.notatkontoSpecifikation()).Bind(4, Raekke);
    // A count without GROUP BY yields exactly one row, so the result of the step needs no test.
    q.Step();
    return q.Int(0);
}

// The property's accounting year that holds Dato; the calendar year where it has none.
Kasseregistrering::TRegnskabsaar NotatAar(sqlite3 *Db, int SystemNummer, int Dato)
{
    Kasseregistrering::TRegnskabsaar aar;
    if (!Kasseregistrering::FindRegnskabsaar(Db, SystemNummer, Dato, aar))
        aar = {Dato / 10000 * 10000 + 101, Dato / 10000 * 10000 + 1231, false};
    return aar;
}

// The period a note is valid for, from the start of its period (for a note without one, of the period
// that holds the date it is saved for): that period, that and the next one, or from it on without end.
// An expired note, and one saved for no date, keep the period they have.
TNotatState MedPeriode(sqlite3 *Db, const TNotatState &N, int Dato)
{
    TNotatState n = N;
    // The note's own start wins over the date of the save, so saving an old note again in a later
    // year does not move it to that year.
    const int fra = n.notatPeriodefra() != 0 ? n.notatPeriodefra() : Dato;
    if (fra == 0 || n.notatGyldighed() == NotatGyldigheder::UDLOEBET)
        return n;
    const Kasseregistrering::TRegnskabsaar aar = NotatAar(Db, n.systemNummer(), fra);
    // The start moves back to the first day of the accounting year: a note from 20240615 in a
    // calendar year starts on 20240101.
    n.setNotatPeriodefra(aar.Fra);
    switch (n.notatGyldighed()) {
    case NotatGyldigheder::DENNE_PERIODE:
        n.setNotatPeriodetil(aar.Til);
        break;
    case NotatGyldigheder::NAESTE_PERIODE:
        // The day after the end of this year finds the next one: 20241231 gives 20250101, and that
        // year's end, such as 20251231, becomes the note's end. The step goes through a real date,
        // since adding 1 to the number would give 20241232.
        n.setNotatPeriodetil(
            NotatAar(Db, n.systemNummer(), Hovedmodul::Dato(Hovedmodul::AfDato(aar.Til).addDays(1))).Til);
        break;
    default:
        // An end of 0 means no end; the searches and the period check in GemNotat read it that
        // way.
        n.setNotatPeriodetil(0);
        break;
    }
    return n;
}

// Stores the note as sent (a new one as the property's next running number); accepted with Accept.
qint64 Gem(sqlite3 *Db, const TCall &C, const TNotatState &N, qint64 Raekke, const QString &KontoTekst, bool Accept)
{
    const int idag = Hovedmodul::Today();
    const QString ini = Hovedmodul::Initialer(C);
    const int acceptDato = Accept ? idag : N.acceptDato();
    const QString acceptIni = Accept ? ini : N.acceptIni();
    if (!Raekke) {
        // Numbers run per property: with 1, 2 and 4 stored the next is 5, and coalesce makes the
        // first one 1. Deleting the note with the highest number frees that number for the next
        // note.
        TSqlStatement loebeNr(Db, "SELECT coalesce(max(loebe_nr), 0) + 1 FROM notat WHERE system_nummer = ?1");
        loebeNr.Bind(1, N.systemNummer());
        loebeNr.Step();
        // A new note is first stored as an empty row, with placeholders for the columns that are
        // NOT NULL without a default, and then filled by the same UPDATE that changes an existing
        // note. A new column therefore needs its value in the UPDATE, and a placeholder here if it
        // has no default.
        TSqlStatement(Db,
            "INSERT INTO notat (system_nummer, loebe_nr, grundkonto, specifikation, konto_tekst, "
            "gyldighed, periode_fra, periode_til, kasse, opgoerelse, faerdiggoerelse, aflevering, "
            "regnskabstype, ajour_dato, ajour_ini, tekst) "
            "VALUES (?1, ?2, -1, -1, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '')")
            .Bind(1, N.systemNummer())
            .Bind(2, loebeNr.Int(0))
            .Run();
        // Must be read before any other insert on this connection, which would replace the value.
        Raekke = sqlite3_last_insert_rowid(Db);
    }
    // loebe_nr is not among the columns, so a note keeps its running number through every change.
    TSqlStatement(Db,
        "UPDATE notat SET grundkonto = ?2, specifikation = ?3, konto_tekst = ?4, gyldighed = ?5, "
        "periode_fra = ?6, periode_til = ?7, kasse = ?8, opgoerelse = ?9, faerdiggoerelse = ?10, "
        "aflevering = ?11, regnskabstype = ?12, accept_dato = ?13, accept_ini = ?14, ajour_dato = ?15, "
        "ajour_ini = ?16, tekst = ?17 WHERE id = ?1")
        .Bind(1, Raekke)
        .Bind(2, HarKonto(N) ? N.notatkontoGrundkonto() : -1)
        .Bind(3, HarKonto(N) ? N.notatkontoSpecifikation() : -1)
        .Bind(4, KontoTekst)
        .Bind(5, int(N.notatGyldighed()))
        .Bind(6, N.notatPeriodefra())
        .Bind(7, N.notatPeriodetil())
        .Bind(8, int(N.gyldighedsomraadeKasse()))
        .Bind(9, int(N.gyldighedsomraadeOpgoerelse()))
        .Bind(10, int(N.gyldighedsomraadeFaerdiggoerelse()))
        .Bind(11, int(N.gyldighedsomraadeAflevering()))
        .Bind(12, int(N.regnskabstypeNotat()))
        .Bind(13, acceptDato)
        .Bind(14, acceptIni)
        .Bind(15, idag)
        .Bind(16, ini)
        .Bind(17, N.notatTekst())
        .Run();
    return Raekke;
}

// Checks first, then asks, then writes: every refusal and question comes before the first change
// to the table. An unanswered question leaves the database as it was, and the caller sends the
// note again with the confirming handling.
void GemNotat(sqlite3 *Db, TCall &C, TFacade::TGemNotat &A)
{
    const TNotatState &n = Hovedmodul::Given(A.notat, "Notatet");
    Hovedmodul::KontrollerEjendom(Db, n.systemNummer());
    qint64 raekke = 0;
    // A known id is looked up before anything else is done with it, so a note deleted in the
    // meantime is refused instead of being updated in no row.
    if (!Hovedmodul::ErNytId(n.id()))
        raekke = Hovedmodul::RowOfId(NotatMedId(Db, n.id())->id());
    const QString kontoTekst = KontoTekst(Db, n);
    // Judges the dates as sent, before MedPeriode replaces them. An end of 0 passes as open, and a
    // period of a single day is accepted.
    if (n.notatPeriodetil() != 0 && n.notatPeriodetil() < n.notatPeriodefra())
        throw Refusal(Db, kPeriodeUgyldig);
    // The trimming is only for the test; the text is stored with its blanks and line breaks.
    if (n.notatTekst().trimmed().isEmpty())
        throw Refusal(Db, kTekstMangler);

    // ACCEPTER only asks, and ACCEPTER_BEKRAEFTET saves with today's acceptance. GEM asks if there
    // is reason to, and GEM_BEKRAEFTET saves and expires the old notes. Any other handling saves
    // and leaves the old notes valid, which is how both are kept.
    const Handlinger handling = A.handling;
    // Questions store nothing: the note goes back as it came.
    if (handling == Handlinger::ACCEPTER) {
        A.fejl.append(Spoergsmaal(Db, kAccepterSpoerg, n));
        A.Result = std::make_shared<TNotatState>(n);
        return;
    }
    // Without the account test, notes without account would count as rivals of each other, as they
    // share -1 and -1. A note saved as expired displaces nothing, so it raises no question.
    const bool andre
        = HarKonto(n) && n.notatGyldighed() != NotatGyldigheder::UDLOEBET && AndreGyldige(Db, n, raekke) > 0;
    const bool ingenOpgave = !n.gyldighedsomraadeKasse() && !n.gyldighedsomraadeOpgoerelse()
        && !n.gyldighedsomraadeFaerdiggoerelse() && !n.gyldighedsomraadeAflevering();
    // Both questions can go back in one reply, and the next handling then answers both at once.
    if (handling == Handlinger::GEM && (andre || ingenOpgave)) {
        if (andre)
            A.fejl.append(Spoergsmaal(Db, kGyldigtNotatFindes, n));
        if (ingenOpgave)
            A.fejl.append(Spoergsmaal(Db, kIngenOpgave, n));
        A.Result = std::make_shared<TNotatState>(n);
        return;
    }
    // For a new note raekke changes here from 0 to the real row, which the update below needs to
    // leave the note itself out.
    raekke = Gem(Db, C, MedPeriode(Db, n, A.dato), raekke, kontoTekst, handling == Handlinger::ACCEPTER_BEKRAEFTET);
    // Confirmed: the old valid notes on the account expire.
    if (handling == Handlinger::GEM_BEKRAEFTET && andre) {
        // Must follow the save: with raekke still 0, a new note would be expired together with the
        // old ones. Only gyldighed changes; the old notes keep their dates, text and acceptance.
        TSqlStatement(Db,
            "UPDATE notat SET gyldighed = 0 WHERE system_nummer = ?1 AND grundkonto = ?2 "
            "AND specifikation = ?3 AND gyldighed <> 0 AND id <> ?4")
            .Bind(1, n.systemNummer())
            .Bind(2, n.notatkontoGrundkonto())
            .Bind(3, n.notatkontoSpecifikation())
            .Bind(4, raekke)
            .Run();
    }
    // Reads the note back from the table, so the reply carries what was settled during the save:
    // id, running number, account text, computed period and status.
    A.Result = NotatMedId(Db, Hovedmodul::IdOfRow(raekke));
}

// The notes of a search: RELEVANTE those valid on the date (no date: any) in the task's area, ALLE_GYLDIGE
// those not expired, ALLE every note of the property.
NotatStateArray Soeg(sqlite3 *Db, const TNotatSoegeParamState &S)
{
    // The order must match the numbers of the task type, 0 for kasse up to 3 for aflevering. A
    // column name cannot be bound as a parameter, so it is picked from this fixed list.
    static const char *const kOmraade[] = {"kasse", "opgoerelse", "faerdiggoerelse", "aflevering"};
    const int opgave = int(S.opgavetype());
    std::string where = "WHERE system_nummer = ?1";
    switch (S.soegekriterie()) {
    case SoegeKriterier::RELEVANTE:
        where += " AND gyldighed <> 0";
        // A task type outside 0 to 3 adds no condition, so notes of every area are found.
        if (opgave >= 0 && opgave < 4)
            where += std::string(" AND ") + kOmraade[opgave] + " <> 0";
        // Both ends of the period count. For 20240615, a note from 20240101 to 20241231 is found,
        // and so is one from 20240101 with end 0. A note with no start, stored as 0, passes the
        // first test for any date.
        if (S.visDato() != 0) {
            const std::string dato = std::to_string(S.visDato());
            where += " AND periode_fra <= " + dato + " AND (periode_til = 0 OR periode_til >= " + dato + ")";
        }
        break;
    case SoegeKriterier::ALLE_GYLDIGE:
        where += " AND gyldighed <> 0";
        break;
    case SoegeKriterier::ALLE:
        break;
    }
    return Notater(Db, where, S.systemNummer());
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Binds the facade's calls to the functions above. The calls that change notes run in a
// transaction and ask for a right to the property; the others only read.
void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    // A stored note is changed where it stands: its own property is judged as well as the one it is sent to.
    facade.gemNotat(TAccess::Change(Right::Property("notat.systemNummer")
                                        .AndStored("notat.id",
                                            "SELECT NULL, system_nummer FROM notat WHERE id = CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TGemNotat &A) {
            // One transaction holds the search for other notes, the new running number, the save
            // and the expiry, so they are stored together or not at all.
            C.Server.Db.Transaction([&C, &A](sqlite3 *Db) { GemNotat(Db, C, A); });
        });
    // The call names only the note, so the property whose right is needed comes from the stored
    // row. The id arrives as text; CAST turns text that does not start with a number into 0, which
    // matches no generated id.
    facade.sletNotat(TAccess::Change(Right::Stored(
                         "notatId", "SELECT NULL, system_nummer FROM notat WHERE id = CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TSletNotat &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                // The lookup makes deleting an unknown note a refusal; the DELETE alone would
                // remove nothing and still succeed.
                const qint64 raekke = Hovedmodul::RowOfId(NotatMedId(Db, A.notatId)->id());
                TSqlStatement(Db, "DELETE FROM notat WHERE id = ?1").Bind(1, raekke).Run();
            });
        });
    facade.findNotat(TAccess::Read, [](TCall &C, TFacade::TFindNotat &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return NotatMedId(Db, A.notatId); });
    });
    facade.ophaevAccepterNotat(TAccess::Change(Right::Stored(
                                   "notatId", "SELECT NULL, system_nummer FROM notat WHERE id = CAST(?1 AS INTEGER)")),
        [](TCall &C, TFacade::TOphaevAccepterNotat &A) {
            A.Result = C.Server.Db.Transaction([&C, &A](sqlite3 *Db) {
                const NotatState n = NotatMedId(Db, A.notatId);
                if (n->acceptDato() == 0)
                    throw Refusal(Db, kIkkeAccepteret);
                // Clears the date and the initials together and records who withdrew the
                // acceptance and when. Text, period and validity are left alone.
                TSqlStatement(Db,
                    "UPDATE notat SET accept_dato = 0, accept_ini = '', ajour_dato = ?2, ajour_ini = ?3 "
                    "WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(n->id()))
                    .Bind(2, Hovedmodul::Today())
                    .Bind(3, Hovedmodul::Initialer(C))
                    .Run();
                // Read again because n still holds the acceptance that was just cleared.
                return NotatMedId(Db, n->id());
            });
        });
    facade.listNotater(TAccess::Read, [](TCall &C, TFacade::TListNotater &A) {
        A.Result
            = C.Server.Db.With([&A](sqlite3 *Db) { return Soeg(Db, Hovedmodul::Given(A.soegeParam, "Søgningen")); });
    });
}

// Østergård's (system number 5001) four notes: an accepted one on the grain sales, an expired one of last
// year on the feed, one of seven lines on the bank account and one without account, valid onwards.
void SeedDemo(sqlite3 *Db)
{
    // Area 120 is the one that Spoergsmaal works out from the codes; the two must agree for the
    // texts to be found.
    Hovedmodul::GemFejltekstOmraade(Db, 120, QStringLiteral("Notater"));
    for (const TTekst &t : kTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));

    const int aar = Hovedmodul::DemoAar();
    // With the year in the upper digits, month and day are simply added: for 2024, 20240000 + 101
    // is 20240101 and + 115 is 20240115.
    const int iAar = aar * 10000;
    const int sidsteAar = (aar - 1) * 10000;
    // One row of demo data. Grund and Underkonto are both -1 for a note without account, and 0 in
    // Til or AcceptDato means no end and not accepted.
    struct TDemo
    {
        int Grund;
        int Underkonto;
        const char *KontoTekst;
        NotatGyldigheder Gyldighed;
        int Fra;
        int Til;
        bool Kasse, Opgoerelse, Faerdiggoerelse, Aflevering;
        int AcceptDato;
        const char *Tekst;
    };
    // Between them the rows show an accepted note, an expired one, a text with CR LF breaks that
    // sets the mark for more text, and a note without account or end.
    const TDemo demo[] = {
        {1010, 0, "Salg af korn", NotatGyldigheder::DENNE_PERIODE, iAar + 101, iAar + 1231, true, true, false, false,
            iAar + 115, "Kornet er solgt på kontrakt."},
        {2010, 0, "Indkøbt foder", NotatGyldigheder::UDLOEBET, sidsteAar + 101, sidsteAar + 1231, true, false, false,
            false, 0, "Foderet blev købt sammen med naboen."},
        {6010, 0, "Bankkonto", NotatGyldigheder::DENNE_PERIODE, iAar + 101, iAar + 1231, false, true, true, false, 0,
            "Kassekreditten er hævet.\r\nNy ramme: 500.000 kr.\r\nRente: variabel.\r\nAftalen løber et år."
            "\r\nSikkerhed: ejerpantebrev.\r\nGebyr betalt i januar.\r\nNæste møde i banken i juni."},
        {-1, -1, "", NotatGyldigheder::FREMTIDIG_PERIODE, iAar + 101, 0, true, true, true, true, 0,
            "Ejendommen har forpagtet jord ud."},
    };
    int loebeNr = 0;
    for (const TDemo &d : demo) {
        TSqlStatement(Db,
            "INSERT INTO notat (system_nummer, loebe_nr, grundkonto, specifikation, konto_tekst, "
            "gyldighed, periode_fra, periode_til, kasse, opgoerelse, faerdiggoerelse, aflevering, "
            "regnskabstype, accept_dato, accept_ini, ajour_dato, ajour_ini, tekst) "
            "VALUES (5001, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 0, ?12, ?13, ?14, 'DEMO', ?15)")
            .Bind(1, ++loebeNr)
            .Bind(2, d.Grund)
            .Bind(3, d.Underkonto)
            .Bind(4, QString::fromUtf8(d.KontoTekst))
            .Bind(5, int(d.Gyldighed))
            .Bind(6, d.Fra)
            .Bind(7, d.Til)
            .Bind(8, int(d.Kasse))
            .Bind(9, int(d.Opgoerelse))
            .Bind(10, int(d.Faerdiggoerelse))
            .Bind(11, int(d.Aflevering))
            .Bind(12, d.AcceptDato)
            .Bind(13, d.AcceptDato ? QStringLiteral("DEMO") : QString())
            .Bind(14, d.Fra)
            .Bind(15, QString::fromUtf8(d.Tekst))
            .Run();
    }
}

} // namespace

} // namespace Notater

// A const object at namespace scope has internal linkage in C++. This declaration before the
// definition makes the name visible to other translation units; without it they could not link to
// the module.
extern const TStandinModule NotaterModule;
// The members are filled by position: name, handlers, schema, demo data.
const TStandinModule NotaterModule
    = {"notater", &Notater::RegisterHandlers, &Notater::CreateSchema, &Notater::SeedDemo};
