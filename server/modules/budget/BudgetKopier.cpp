// Copies into and out of the budget: a period's cash-book registrations into a column's budget task
// (summed per account and month and moved to the task's months), the orders that carry budget tasks to
// another property until its user reads them in, and the copy and insert of a line's figure from one
// column into another. The accounting tasks the column set-up picks its periods from are listed here too.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Budget {

namespace {

constexpr const char *kKopierSchema[] = {
    // A copy of budget tasks waiting for the property til_system_nummer; opgave_ids the tasks' row ids of
    // the property copied from, comma-separated in the order given. One order waits per property.
    R"(CREATE TABLE IF NOT EXISTS budget_kopi_anden_ejendom (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        til_system_nummer INTEGER NOT NULL UNIQUE REFERENCES ejendom,
        opgave_ids TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT '',
        ajour_klok INTEGER NOT NULL DEFAULT 0))",
};

int KopiMaanedsNr(int Dato)
{
    return Dato / 10000 * 12 + Dato / 100 % 100 - 1;
}

QString KopiDatoTekst(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd.MM.yyyy"));
}

generel::InvalidStateState KopiBesked(sqlite3 *Db, int Code, const QStringList &Parametre = {})
{
    return BudgetIndvending(Db, Code, QStringLiteral("BudgetOpgaveState"), QString(), Parametre);
}

// The registrations of Fra..Til into the column's task, each month moved by as many months as lie between
// Fra and the task's start; months that then fall outside the task are left out. A task with figures is
// asked about first; its earlier figures go, its calculations stay.
void KopierRegistreringer(sqlite3 *Db, const TFacade::TKopierRegistreringTilBudgetopgave &A, const QString &UserId,
    generel::InvalidStateStates &Fejl, generel::InvalidStateStates &Advarsler, generel::InvalidStateStates &Spoergsmaal)
{
    TOpgave opgave;
    if (!FindKolonnensOpgave(
            Db, A.systemNummer, A.alternativNr, A.stedNr, A.budgetPeriodeFra, A.budgetPeriodeTil, opgave)) {
        Fejl.append(KopiBesked(Db, kKopiIngenOpgave));
        return;
    }
    if (opgave.Laast && opgave.LaastAf.compare(UserId, Qt::CaseInsensitive) != 0) {
        Fejl.append(KopiBesked(Db, kOpgaveLaast));
        return;
    }
    if (!Hovedmodul::AfDato(A.kopieringFra).isValid() || !Hovedmodul::AfDato(A.kopieringTil).isValid()
        || A.kopieringFra > A.kopieringTil) {
        Fejl.append(KopiBesked(Db, kKopiPeriodeUgyldig));
        return;
    }
    TSqlStatement har(Db, "SELECT 1 FROM budget_tal WHERE opgave_id = ?1 LIMIT 1");
    har.Bind(1, opgave.Id);
    if (har.Step() && !A.bekraeftet) {
        Spoergsmaal.append(KopiBesked(Db, kKopiOpgaveHarTal));
        return;
    }
    TSqlStatement(Db, "DELETE FROM budget_tal WHERE opgave_id = ?1").Bind(1, opgave.Id).Run();
    const int flyt = KopiMaanedsNr(opgave.FraDato) - KopiMaanedsNr(A.kopieringFra);
    // The copied figures are the user's choice: marked typed, a new computation of the task leaves them.
    TSqlStatement kopi(Db,
        "INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) "
        "SELECT ?1, konto, 0, maaned, sum(belob_oere), CAST(round(sum(kvantum1) * 100) AS INTEGER), 1 FROM "
        "(SELECT konto, belob_oere, kvantum1, (posterings_dato / 10000 * 12 + posterings_dato / 100 % 100 - 1 + ?5) "
        "/ 12 * 100 + (posterings_dato / 10000 * 12 + posterings_dato / 100 % 100 - 1 + ?5) % 12 + 1 AS maaned "
        "FROM eksternpostering WHERE system_nummer = ?2 AND posterings_dato BETWEEN ?3 AND ?4) "
        "WHERE maaned BETWEEN ?6 AND ?7 GROUP BY konto, maaned");
    kopi.Bind(1, opgave.Id).Bind(2, A.systemNummer).Bind(3, A.kopieringFra).Bind(4, A.kopieringTil).Bind(5, flyt);
    kopi.Bind(6, opgave.FraDato / 100).Bind(7, opgave.TilDato / 100);
    kopi.Run();
    if (sqlite3_changes(Db) == 0)
        Advarsler.append(
            KopiBesked(Db, kKopiIngenRegistreringer, {KopiDatoTekst(A.kopieringFra), KopiDatoTekst(A.kopieringTil)}));
}

budget::BudgetKopiTilAndenEjendomState KopiOrdreAf(sqlite3 *Db, int TilSystemNummer)
{
    auto k = std::make_shared<budget::TBudgetKopiTilAndenEjendomState>();
    TSqlStatement q(Db,
        "SELECT id, system_nummer, til_system_nummer, opgave_ids, ajour_dato, ajour_ini, ajour_klok "
        "FROM budget_kopi_anden_ejendom WHERE til_system_nummer = ?1");
    q.Bind(1, TilSystemNummer);
    if (!q.Step())
        return k;
    k->setId(Hovedmodul::IdOfRow(q.Int(0)));
    k->setSystemNummer(int(q.Int(1)));
    k->setTilSystemnummer(int(q.Int(2)));
    k->setBudgetOpgaveIds(q.Text(3).split(u',', Qt::SkipEmptyParts));
    k->setAjourDato(int(q.Int(4)));
    k->setAjourIni(q.Text(5));
    k->setAjourKlok(int(q.Int(6)));
    return k;
}

int KopiEjendomsNummer(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT ejendoms_nummer FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

void GemKopiOrdre(sqlite3 *Db, const budget::TBudgetKopiTilAndenEjendomState &K, const QString &UserId)
{
    Hovedmodul::KontrollerEjendom(Db, K.systemNummer());
    TSqlStatement findes(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    findes.Bind(1, K.tilSystemnummer());
    if (K.tilSystemnummer() == K.systemNummer())
        throw Afvisning(Db, kKopiEgenEjendom, K.id(), QStringLiteral("tilSystemnummer"));
    if (!findes.Step())
        throw Afvisning(Db, kKopiEjendomUkendt, K.id(), QStringLiteral("tilSystemnummer"));
    QStringList rader;
    for (const QString &id : K.budgetOpgaveIds()) {
        const TOpgave opgave = Opgave(Db, id);
        if (opgave.SystemNummer != K.systemNummer())
            throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
        if (opgave.StedNr >= 0 && !EjendomHarSted(Db, K.tilSystemnummer(), opgave.StedNr)) {
            throw Afvisning(Db, kKopiStedMangler, id, QStringLiteral("stedNr"),
                {QString::number(KopiEjendomsNummer(Db, K.tilSystemnummer())), QString::number(opgave.StedNr),
                    QStringLiteral("%1, %2").arg(opgave.AlternativNr).arg(opgave.FraDato / 10000)});
        }
        rader.append(QString::number(opgave.Id));
    }
    const QTime nu = Kalender::Klokken();
    TSqlStatement(Db, "DELETE FROM budget_kopi_anden_ejendom WHERE til_system_nummer = ?1")
        .Bind(1, K.tilSystemnummer())
        .Run();
    TSqlStatement(Db,
        "INSERT INTO budget_kopi_anden_ejendom (system_nummer, til_system_nummer, opgave_ids, ajour_dato, ajour_ini, "
        "ajour_klok) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, K.systemNummer())
        .Bind(2, K.tilSystemnummer())
        .Bind(3, rader.join(u','))
        .Bind(4, Hovedmodul::Today())
        .Bind(5, UserId)
        .Bind(6, nu.hour() * 10000 + nu.minute() * 100 + nu.second())
        .Run();
}

// A line of a pane by the id its list gave it ("RB-<line>"); null when the pane has no account line of it.
const TRudeLinie *IndsaetLinie(const std::vector<TRudeLinie> &Linier, const QString &RudeId, const QString &Id)
{
    const QString praefiks = RudeId + QLatin1Char('-');
    if (!Id.startsWith(praefiks))
        return nullptr;
    bool ok = false;
    const int nr = Id.mid(praefiks.size()).toInt(&ok);
    for (const TRudeLinie &l : Linier) {
        if (ok && l.Linienr == nr && l.Konto != 0)
            return &l;
    }
    return nullptr;
}

const TKolonne *IndsaetKolonne(const std::vector<TKolonne> &Kolonner, int Nr)
{
    for (const TKolonne &k : Kolonner) {
        if (k.Nr == Nr)
            return &k;
    }
    return nullptr;
}

QString IndsaetKontoTekst(int Konto)
{
    return QStringLiteral("%1 %2").arg(Konto / 100).arg(Konto % 100, 2, 10, QLatin1Char('0'));
}

// One copy order's columns and lines, with the target's texts for the messages.
struct TIndsaetOrdre
{
    const TKolonne *Fra = nullptr;
    const TKolonne *Til = nullptr;
    const TRudeLinie *Kilde = nullptr;
    const TRudeLinie *Maal = nullptr;
    QString KolonneTekst;
    QString LinieTekst;
};

// The order's columns and lines of the pane; false, with the refusal in Fejl, when a column or line is
// unknown or the target column cannot be changed (an accounts column, one without a task, or a task
// another user has locked).
bool FindIndsaetOrdre(sqlite3 *Db, const std::vector<TKolonne> &Kolonner, const std::vector<TRudeLinie> &Linier,
    const QString &RudeId, const budget::TKopiOgIndsaetState &Ordre, const QString &UserId,
    generel::InvalidStateStates &Fejl, TIndsaetOrdre &Fundet)
{
    const QString klasse = QStringLiteral("KopiOgIndsaetState");
    Fundet.Fra = IndsaetKolonne(Kolonner, Ordre.kopiKolonne());
    Fundet.Til = IndsaetKolonne(Kolonner, Ordre.indsaetKolonne());
    if (!Fundet.Fra || !Fundet.Til) {
        Fejl.append(BudgetIndvending(Db, kIndsaetKolonneUkendt, klasse, Ordre.id(),
            {QString::number(!Fundet.Fra ? Ordre.kopiKolonne() : Ordre.indsaetKolonne())}));
        return false;
    }
    Fundet.Kilde = IndsaetLinie(Linier, RudeId, Ordre.kopiLinieId());
    Fundet.Maal = IndsaetLinie(Linier, RudeId, Ordre.indsaetLinieId());
    if (!Fundet.Kilde || !Fundet.Maal) {
        Fejl.append(BudgetIndvending(Db, kIndsaetLinieUkendt, klasse, Ordre.id()));
        return false;
    }
    Fundet.KolonneTekst = QString::number(Fundet.Til->Nr);
    Fundet.LinieTekst = IndsaetKontoTekst(Fundet.Maal->Konto);
    const TOpgave &opgave = Fundet.Til->Opgave;
    if (Fundet.Til->ErRegnskab() || opgave.Id == 0
        || (opgave.Laast && opgave.LaastAf.compare(UserId, Qt::CaseInsensitive) != 0)) {
        Fejl.append(BudgetIndvending(
            Db, kIndsaetLaast, klasse, Ordre.indsaetLinieId(), {Fundet.KolonneTekst, Fundet.LinieTekst}));
        return false;
    }
    return true;
}

// Each order copies the figure of a line in one column into a line of another as a typed figure. A
// target that cannot be changed is refused in fejl on every pass, the repeated one included, so a refused
// cell is never filled; a target that has a figure is asked about in advarsler. Nothing is stored while a
// question is open.
void KopierOgIndsaet(sqlite3 *Db, int SystemNummer, int VersionNr, const QString &RudeId,
    const budget::KopiOgIndsaetStateArray &Ordrer, bool Bekraeftet, const QString &UserId,
    generel::InvalidStateStates &Fejl, generel::InvalidStateStates &Advarsler)
{
    const std::vector<TKolonne> kolonner = Kolonner(Db, SystemNummer, 0);
    const std::vector<TRudeLinie> linier = RudeLinier(Db, SystemNummer, VersionNr, RudeId, kolonner, TVisning::Alle);
    struct TIndsaet
    {
        const TKolonne *Kolonne;
        int Konto;
        TTal Tal;
    };
    std::vector<TIndsaet> indsaet;
    for (const auto &o : Ordrer) {
        const auto &ordre = Hovedmodul::Given(o, "kopiOgIndsaet");
        TIndsaetOrdre f;
        if (!FindIndsaetOrdre(Db, kolonner, linier, RudeId, ordre, UserId, Fejl, f))
            continue;
        if (f.Maal->Tal[f.Til->Nr - 1].HarVaerdi() && !Bekraeftet)
            Advarsler.append(BudgetIndvending(Db, kIndsaetOverskriv, QStringLiteral("KopiOgIndsaetState"),
                ordre.indsaetLinieId(), {f.LinieTekst, f.KolonneTekst}));
        indsaet.push_back({f.Til, f.Maal->Konto, f.Kilde->Tal[f.Fra->Nr - 1]});
    }
    if (!Advarsler.isEmpty())
        return;
    for (const TIndsaet &i : indsaet)
        GemTastetTal(Db, i.Kolonne->Opgave, UserId, i.Konto, TDel::Ekstern, i.Tal.Oere, i.Tal.Kvantum);
}

// The copy and insert of a pane's figures in one transaction (the call's arguments as KopierOgIndsaet takes
// them).
template<class TArgs>
void KopierOgIndsaetIRude(TCall &C, TArgs &A, const QString &RudeId)
{
    const QString bruger = Hovedmodul::Initialer(C);
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        KopierOgIndsaet(Db, A.systemNummer, A.aktuelBudgetVersionNr, RudeId, A.kopiOgIndsaetListe, A.bekraeftet, bruger,
            A.fejl, A.advarsler);
    });
}

// Each order puts the closing (opening + movements) of a balance line in one column into the typed
// opening of a balance line in another. A target that cannot be changed is refused in fejl on every pass;
// a target whose opening is typed already is asked about in advarsler, and nothing is stored while a
// question is open.
void KopierUltimoTilPrimo(sqlite3 *Db, int SystemNummer, int VersionNr, const budget::KopiOgIndsaetStateArray &Ordrer,
    bool Bekraeftet, const QString &UserId, generel::InvalidStateStates &Fejl, generel::InvalidStateStates &Advarsler)
{
    const std::vector<TKolonne> kolonner = Kolonner(Db, SystemNummer, 0);
    const std::vector<TRudeLinie> linier
        = RudeLinier(Db, SystemNummer, VersionNr, QStringLiteral("BA"), kolonner, TVisning::Alle);
    struct TPrimo
    {
        qint64 OpgaveId;
        int Konto;
        TTal Tal;
    };
    std::vector<TPrimo> primo;
    for (const auto &o : Ordrer) {
        const auto &ordre = Hovedmodul::Given(o, "kopiOgIndsaet");
        TIndsaetOrdre f;
        if (!FindIndsaetOrdre(Db, kolonner, linier, QStringLiteral("BA"), ordre, UserId, Fejl, f))
            continue;
        const std::size_t i = std::size_t(f.Fra->Nr - 1);
        TTal ultimo = f.Kilde->Primo[i];
        ultimo.Laeg(f.Kilde->Tal[i]);
        if (!Bekraeftet && PrimoKorrektioner(Db, f.Til->Opgave.Id).count(f.Maal->Konto) != 0)
            Advarsler.append(BudgetIndvending(
                Db, kPrimoRettet, QStringLiteral("KopiOgIndsaetState"), ordre.indsaetLinieId(), {f.LinieTekst}));
        primo.push_back({f.Til->Opgave.Id, f.Maal->Konto, ultimo});
    }
    if (!Advarsler.isEmpty())
        return;
    TSqlStatement gem(
        Db, "INSERT OR REPLACE INTO budget_primo (opgave_id, konto, beloeb_oere, kvantum) VALUES (?1, ?2, ?3, ?4)");
    for (const TPrimo &p : primo) {
        gem.Bind(1, p.OpgaveId).Bind(2, p.Konto).Bind(3, p.Tal.Oere).Bind(4, p.Tal.Kvantum);
        gem.Run();
        gem.Reset();
    }
}

// The main account of an account-link block in one column's task into an account of another column's
// task, as a typed figure; the screen copies the block's linked lines afterwards. An account that is no
// main account of a link, a column without a task and a locked target are refused; a target with a
// figure is asked about in advarsler and nothing is stored until the call is repeated.
void KopierKontokoblingHovedkonto(sqlite3 *Db, const TFacade::TKopierOgIndsaetKontokoblingerMasterKontoVis &A,
    const QString &UserId, generel::InvalidStateStates &Advarsler)
{
    Hovedmodul::KontrollerEjendom(Db, A.kopiSystemNummer);
    if (A.indsaetSystemNummer != A.kopiSystemNummer)
        throw Afvisning(Db, kKopiSammeEjendom, {}, QStringLiteral("indsaetSystemNummer"));
    TOpgave kilde;
    TOpgave maal;
    if (!FindKolonnensOpgave(Db, A.kopiSystemNummer, A.kopiAlternativNr, A.kopiStedNr, A.kopiBudgetPeriodeFra,
            A.kopiBudgetPeriodeTil, kilde)
        || !FindKolonnensOpgave(Db, A.indsaetSystemNummer, A.indsaetAlternativNr, A.indsaetStedNr,
            A.indsaetBudgetPeriodeFra, A.indsaetBudgetPeriodeTil, maal))
        throw Afvisning(Db, kKopiIngenOpgave);
    KraevAabenOpgave(Db, maal, UserId);
    const int hovedkonto = A.kopiKontoGrund * 100 + A.kopiKontoSpec;
    const int konto = A.indsaetKontoGrund * 100 + A.indsaetKontoSpec;
    TSqlStatement kobling(
        Db, "SELECT 1 FROM budget_ktokobl_detail WHERE hoved_konto = ?1 AND system_nummer IN (-1, ?2) LIMIT 1");
    kobling.Bind(1, hovedkonto).Bind(2, A.kopiSystemNummer);
    if (!kobling.Step())
        throw Afvisning(Db, kKoblingUkendt, {}, QStringLiteral("kopiKontoGrund"));
    const auto kolonne = [](const TOpgave &O) {
        TKolonne k;
        k.OpgType = int(budget::OpgaveType::BUDGETOPGAVE);
        k.FraDato = O.FraDato;
        k.TilDato = O.TilDato;
        k.Opgave = O;
        return k;
    };
    const TTal tal = KolonneTal(Db, A.kopiSystemNummer, kolonne(kilde))[hovedkonto];
    if (!A.bekraeftet && KolonneTal(Db, A.indsaetSystemNummer, kolonne(maal))[konto].HarVaerdi()) {
        Advarsler.append(BudgetIndvending(Db, kIndsaetOverskriv, QStringLiteral("KopiOgIndsaetState"), QString(),
            {IndsaetKontoTekst(konto), QString::number(maal.KolonneNr)}));
        return;
    }
    GemTastetTal(Db, maal, UserId, konto, TDel::Ekstern, tal.Oere, tal.Kvantum);
}

} // namespace

bool EjendomHarSted(sqlite3 *Db, int SystemNummer, int StedNr)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM sted s JOIN ejendom e ON e.system_nummer = ?1 WHERE s.kode = ?2 "
        "AND coalesce(s.slet_markeret, 0) = 0 AND ((s.kreds_nr = -1 AND s.system_nummer = -1) "
        "OR (s.kreds_nr = e.kreds_nr AND s.system_nummer IN (-1, ?1))) LIMIT 1");
    q.Bind(1, SystemNummer).Bind(2, StedNr);
    return q.Step();
}

void CreateKopierSchema(sqlite3 *Db)
{
    for (const char *sql : kKopierSchema)
        TSqlStatement(Db, sql).Run();
}

void RegisterKopier(TFacade &Facade)
{
    // The property's statement tasks; the raw trial balance works on the same periods.
    Facade.listRegnskabOpgaver(TAccess::Read, [](TCall &C, TFacade::TListRegnskabOpgaver &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            budget::RegnskabOpgaveStateArray opgaver;
            if (A.opgType != budget::OpgaveType::AARSRAPPORTOPGAVE && A.opgType != budget::OpgaveType::RAABALANCEOPGAVE)
                return opgaver;
            TSqlStatement q(Db,
                "SELECT rowid, dato_fra, dato_til, tilstand_opgoerelse, tilstand_faerdiggoerelse, omraade "
                "FROM opgoerelsesopgave WHERE system_nummer = ?1 ORDER BY dato_fra, omraade");
            q.Bind(1, A.systemNummer);
            while (q.Step()) {
                auto o = std::make_shared<budget::TRegnskabOpgaveState>();
                o->setId(Hovedmodul::IdOfRow(q.Int(0)));
                o->setDatoFra(int(q.Int(1)));
                o->setDatoTil(int(q.Int(2)));
                o->setTilstandOpgoerelse(q.Text(3));
                o->setTilstandFaerdiggoerelse(q.Text(4));
                o->setOpgoerelsesomraade(q.Text(5));
                opgaver.append(o);
            }
            return opgaver;
        });
    });
    Facade.kopierRegistreringTilBudgetopgave(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TKopierRegistreringTilBudgetopgave &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction(
                [&](sqlite3 *Db) { KopierRegistreringer(Db, A, bruger, A.fejl, A.advarsler, A.spoergsmaal); });
        });

    Facade.listBudgetKopiOpgaver(TAccess::Read, [](TCall &C, TFacade::TListBudgetKopiOpgaver &A) {
        const QString bruger = Hovedmodul::Initialer(C);
        C.Server.Db.With([&](sqlite3 *Db) {
            const auto ordre = KopiOrdreAf(Db, A.systemNummer);
            for (const QString &id : ordre->budgetOpgaveIds()) {
                TOpgave opgave;
                if (FindOpgave(Db, Hovedmodul::RowOfId(id), opgave))
                    A.budgetOpgaver.append(OpgaveStateAf(Db, opgave.Id, bruger));
            }
            // The property's own tasks, which the read-in checks for overlaps.
            TSqlStatement q(Db, "SELECT id FROM budget_opgave WHERE system_nummer = ?1 AND opg_type = 1 ORDER BY id");
            q.Bind(1, A.systemNummer);
            while (q.Step())
                A.budgetOpgaver2.append(OpgaveStateAf(Db, q.Int(0), bruger));
        });
    });
    Facade.saveBudgetKopiTilAndenEjendom(TAccess::Change(Right::Property("budgetKopi.systemNummer")),
        [](TCall &C, TFacade::TSaveBudgetKopiTilAndenEjendom &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction(
                [&](sqlite3 *Db) { GemKopiOrdre(Db, Hovedmodul::Given(A.budgetKopi, "budgetKopi"), bruger); });
        });
    Facade.deleteBudgetKopiTilAndenEjendom(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TDeleteBudgetKopiTilAndenEjendom &A) {
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                TSqlStatement(Db, "DELETE FROM budget_kopi_anden_ejendom WHERE til_system_nummer = ?1")
                    .Bind(1, A.systemNummer)
                    .Run();
            });
        });
    Facade.hentBudgetKopiOpgave(TAccess::Read, [](TCall &C, TFacade::THentBudgetKopiOpgave &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return KopiOrdreAf(Db, A.systemNummer); });
    });
    Facade.findesBudgetKopiOpgave(TAccess::Read, [](TCall &C, TFacade::TFindesBudgetKopiOpgave &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return !KopiOrdreAf(Db, A.systemNummer)->id().isEmpty(); });
    });
    Facade.findesBudgetOpgaver(TAccess::Read, [](TCall &C, TFacade::TFindesBudgetOpgaver &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT 1 FROM budget_opgave WHERE system_nummer = ?1 AND opg_type = 1 LIMIT 1");
            q.Bind(1, A.systemNummer);
            return q.Step();
        });
    });

    Facade.kopierOgIndsaetResultatBudget(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TKopierOgIndsaetResultatBudget &A) { KopierOgIndsaetIRude(C, A, QStringLiteral("RB")); });
    Facade.kopierOgIndsaetFinansieringBudget(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TKopierOgIndsaetFinansieringBudget &A) {
            KopierOgIndsaetIRude(C, A, QStringLiteral("IF"));
        });
    Facade.kopierUdvalgtUltimoTilPrimo(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TKopierUdvalgtUltimoTilPrimo &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                KopierUltimoTilPrimo(Db, A.systemNummer, A.aktuelBudgetVersionNr, A.kopiOgIndsaetListe, A.bekraeftet,
                    bruger, A.fejl, A.advarsler);
            });
        });
    Facade.kopierOgIndsaetKontokoblingerMasterKontoVis(TAccess::Change(Right::Property("kopiSystemNummer")),
        [](TCall &C, TFacade::TKopierOgIndsaetKontokoblingerMasterKontoVis &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            A.advarsler.clear();
            C.Server.Db.Transaction([&](sqlite3 *Db) { KopierKontokoblingHovedkonto(Db, A, bruger, A.advarsler); });
        });
}

} // namespace Budget
