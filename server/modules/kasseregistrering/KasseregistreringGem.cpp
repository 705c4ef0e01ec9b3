// The save and delete of one posting. The server checks what the client cannot: the account against
// the property's chart of accounts, the date against the property's open accounting years, and that the
// posting has a voucher; each failure is an error on the posting's property in the first out list, and
// nothing is stored. A change in a period with states (reconciled, checked, checked in the statement)
// first asks whether to undo each state; the client sends the posting again with the sum of the values
// of the questions the user said Yes to, and then the change is made and the states are gone.

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kasseregistrering {
namespace {

using kasseregistrering::EksternposteringState;
using kasseregistrering::TEksternposteringState;

// The client's empty number and amount.
constexpr int kGemNullKode = -2147483647;
constexpr double kTomtGemBeloeb = -1e125;

QString DatoTekst(int Dato)
{
    return Hovedmodul::AfDato(Dato).toString(QStringLiteral("dd.MM.yyyy"));
}

// A period state that a change touches.
struct TTilstand
{
    int Fra;
    int Til;
    char Tilstand;
};

// The states of the property's periods that hold one of the dates.
QList<TTilstand> Tilstande(sqlite3 *Db, int SystemNummer, const QList<int> &Datoer)
{
    QList<TTilstand> tilstande;
    TSqlStatement q(Db,
        "SELECT DISTINCT fra_dato, til_dato, tilstand FROM kasse_periodetilstand WHERE system_nummer = ?1 "
        "AND ((fra_dato <= ?2 AND til_dato >= ?2) OR (fra_dato <= ?3 AND til_dato >= ?3)) ORDER BY fra_dato, til_dato");
    q.Bind(1, SystemNummer).Bind(2, Datoer.value(0)).Bind(3, Datoer.value(1, Datoer.value(0)));
    while (q.Step())
        tilstande.append(TTilstand{int(q.Int(0)), int(q.Int(1)), char(q.Text(2).front().toLatin1())});
    // A month checked in the check dialog is as checked as a period the server's runs left checked: the
    // dialog and the questions show one state.
    TSqlStatement tjekket(Db,
        "SELECT DISTINCT fra_dato, til_dato FROM kasse_tjeklaas WHERE system_nummer = ?1 AND tilstand = 'T' "
        "AND ((fra_dato <= ?2 AND til_dato >= ?2) OR (fra_dato <= ?3 AND til_dato >= ?3)) ORDER BY fra_dato");
    tjekket.Bind(1, SystemNummer).Bind(2, Datoer.value(0)).Bind(3, Datoer.value(1, Datoer.value(0)));
    while (tjekket.Step()) {
        const int fra = int(tjekket.Int(0));
        const int til = int(tjekket.Int(1));
        const bool kendt = std::any_of(tilstande.cbegin(), tilstande.cend(), [fra, til](const TTilstand &T) {
            return T.Fra <= fra && T.Til >= til && (T.Tilstand == 'T' || T.Tilstand == 'B');
        });
        if (!kendt)
            tilstande.append(TTilstand{fra, til, 'T'});
    }
    return tilstande;
}

// The questions about the states that the posting's state change does not accept yet: one per question
// code, its additional texts the periods it concerns and, last, the value that accepts it.
generel::InvalidStateStates Spoergsmaal(
    const QList<TTilstand> &Tilstande, int Tilstandsaendring, const QString &ObjectId)
{
    generel::InvalidStateStates spoergsmaal;
    for (const TSpoergsmaal &s : kSpoergsmaal) {
        if ((Tilstandsaendring & s.Vaerdi) == s.Vaerdi)
            continue;
        QStringList linier;
        for (const TTilstand &t : Tilstande) {
            if (t.Tilstand == s.Tilstand)
                linier.append(DatoTekst(t.Fra) + QStringLiteral(" - ") + DatoTekst(t.Til));
        }
        if (linier.isEmpty())
            continue;
        linier.append(QString::number(s.Vaerdi));
        auto q = std::make_shared<generel::TInvalidStateState>();
        q->setCName(QStringLiteral("EksternposteringState"));
        q->setObjectID(ObjectId);
        q->setPropertyName(QStringLiteral("posteringsDato"));
        q->setErrorCode(s.Code);
        q->setErrorText(QString::fromUtf8(s.Text));
        q->setAdditionalText(linier);
        spoergsmaal.append(q);
    }
    return spoergsmaal;
}

// Lifts the states the change was allowed to undo.
void OphaevTilstande(sqlite3 *Db, int SystemNummer, const QList<TTilstand> &Tilstande)
{
    for (const TTilstand &t : Tilstande) {
        TSqlStatement(Db,
            "DELETE FROM kasse_periodetilstand WHERE system_nummer = ?1 AND fra_dato = ?2 AND til_dato = ?3 "
            "AND tilstand = ?4")
            .Bind(1, SystemNummer)
            .Bind(2, t.Fra)
            .Bind(3, t.Til)
            .Bind(4, QString(QLatin1Char(t.Tilstand)))
            .Run();
        if (t.Tilstand == 'T' || t.Tilstand == 'B') {
            TSqlStatement(Db,
                "DELETE FROM kasse_tjeklaas WHERE system_nummer = ?1 AND fra_dato >= ?2 AND til_dato <= ?3 "
                "AND tilstand = 'T'")
                .Bind(1, SystemNummer)
                .Bind(2, t.Fra)
                .Bind(3, t.Til)
                .Run();
        }
    }
}

// The stored posting's row, date and key; Row 0 when the id names none of the property's postings.
struct TGemt
{
    qint64 Row = 0;
    int Dato = 0;
    QString Type;
    QString Indberetter;
    QString Undertype;
    int Loebenummer = 0;
};

TGemt FindGemt(sqlite3 *Db, int SystemNummer, const QString &Id)
{
    TGemt gemt;
    const qint64 row = Hovedmodul::RowOfId(Id);
    if (row == 0)
        return gemt;
    TSqlStatement q(Db,
        "SELECT posterings_dato, posterings_type, indberetter_kode, posteringsundertype, loebenummer "
        "FROM eksternpostering WHERE id = ?1 AND system_nummer = ?2");
    q.Bind(1, row).Bind(2, SystemNummer);
    if (q.Step())
        gemt = TGemt{row, int(q.Int(0)), q.Text(1), q.Text(2), q.Text(3), int(q.Int(4))};
    return gemt;
}

QList<int> Koder(const generel::InvalidStateStates &Liste)
{
    QList<int> koder;
    for (const generel::InvalidStateState &e : Liste)
        koder.append(e->errorCode());
    return koder;
}

// Whether the errors refuse the change for a locked year or period.
bool Laast(const generel::InvalidStateStates &Liste)
{
    const QList<int> koder = Koder(Liste);
    return koder.contains(kPeriodeLaast.Code) || koder.contains(kArtLaast.Code);
}

// The date must lie in an accounting year of the property and in no locked period of the posting's kind.
void KontrollerDato(sqlite3 *Db, const TEksternposteringState &P, int Dato, generel::InvalidStateStates &Fejlliste)
{
    // A day the calendar lacks (30 February) lies in no accounting year, whatever its number says.
    TRegnskabsaar aar;
    if (!Hovedmodul::AfDato(Dato).isValid() || !FindRegnskabsaar(Db, P.systemNummer(), Dato, aar))
        Fejlliste.append(Fejl(kDatoUdenforRegnskabsaar, P.id(), "posteringsDato"));
    else if (const TFejl *laast = LaastPeriode(Db, P.systemNummer(), Dato, Hovedmodul::TegnTekst(P.posteringsType())))
        Fejlliste.append(Fejl(*laast, P.id(), "posteringsDato"));
}

// A code the client leaves empty: its null, -1 or 0.
bool GemKodeTom(int Kode)
{
    return Kode == kGemNullKode || Kode == -1 || Kode == 0;
}

// The place or production branch the property sees: its own, its district's or the national one, not
// marked deleted.
bool GemKodeFindes(sqlite3 *Db, const char *Tabel, const char *Kolonne, const Kontoplan::TNiveau &Niveau, int Kode)
{
    TSqlStatement q(Db,
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?3 AND coalesce(slet_markeret, 0) = 0 AND ((kreds_nr = -1 "
                       "AND system_nummer = -1) OR (kreds_nr = ?1 AND system_nummer IN (-1, ?2))) LIMIT 1")
            .arg(QLatin1String(Tabel), QLatin1String(Kolonne))
            .toStdString());
    q.Bind(1, Niveau.KredsNr).Bind(2, Niveau.SystemNr).Bind(3, Kode);
    return q.Step();
}

// The VAT code, place, production branch and payment type must be ones the property has.
void KontrollerGemKoder(sqlite3 *Db, const TEksternposteringState &P, const Kontoplan::TNiveau &Niveau, int KontoplanNr,
    generel::InvalidStateStates &Fejlliste)
{
    if (!GemKodeTom(P.kodeMoms())) {
        TSqlStatement q(Db, "SELECT 1 FROM moms_sats WHERE moms_kode = ?1 LIMIT 1");
        q.Bind(1, P.kodeMoms());
        if (!q.Step())
            Fejlliste.append(Fejl(kMomskodeUkendt, P.id(), "kodeMoms"));
    }
    if (!GemKodeTom(P.kodeSted()) && !GemKodeFindes(Db, "sted", "kode", Niveau, P.kodeSted()))
        Fejlliste.append(Fejl(kStedUkendt, P.id(), "kodeSted"));
    if (!GemKodeTom(P.kodeProduktionsgren())
        && !GemKodeFindes(Db, "produktionsgren", "nummer", Niveau, P.kodeProduktionsgren()))
        Fejlliste.append(Fejl(kProduktionsgrenUkendt, P.id(), "kodeProduktionsgren"));
    if (!GemKodeTom(P.kodeBetalingsart())
        && !BetalingsartFindes(Db, KontoplanNr, Niveau.KredsNr, P.systemNummer(), P.kodeBetalingsart()))
        Fejlliste.append(Fejl(kBetalingsartUkendt, P.id(), "kodeBetalingsart"));
}

int NaesteLoebenummer(sqlite3 *Db, const TEksternposteringState &P)
{
    TSqlStatement q(Db,
        "SELECT coalesce(max(loebenummer), 0) + 1 FROM eksternpostering WHERE system_nummer = ?1 "
        "AND posterings_dato = ?2 AND posterings_type = ?3 AND indberetter_kode = ?4 AND posteringsundertype = ?5");
    q.Bind(1, P.systemNummer())
        .Bind(2, P.posteringsDato())
        .Bind(3, Hovedmodul::TegnTekst(P.posteringsType()))
        .Bind(4, Hovedmodul::TegnTekst(P.indberetterKode()))
        .Bind(5, P.posteringsundertype());
    return q.Step() ? int(q.Int(0)) : 1;
}

// The posting's members in the order of the columns after id and system number.
constexpr const char *kGemKolonner[] = {"posterings_dato", "posterings_type", "indberetter_kode", "posteringsundertype",
    "loebenummer", "bilag", "konto", "tekst", "kvantum1", "kvantum2", "belob_oere", "belob_moms_oere",
    "kode_produktionsgren", "kode_sted", "kode_moms", "kode_virkprivat", "kode_person", "kode_ajour", "kode_godkend",
    "kode_godkend_o", "kode_betalingsart", "kode_aflusning", "idfelt1", "idfelt2", "idfelt_beskrivelse", "ajour_dato",
    "ajour_ini", "tekst_fra_kontoplan", "url_oprindelse", "url", "arkiv_kommentar", "efaktura_note", "nem_faktura",
    "prediction_id"};
constexpr int kFoersteMedlem = 3;

void BindMedlemmer(TSqlStatement &Q, const TEksternposteringState &P, int Loebenummer, const QString &PosteringsTekst,
    const TCall &Call)
{
    int i = kFoersteMedlem;
    Q.Bind(i++, P.posteringsDato());
    Q.Bind(i++, Hovedmodul::TegnTekst(P.posteringsType()));
    Q.Bind(i++, Hovedmodul::TegnTekst(P.indberetterKode()));
    Q.Bind(i++, P.posteringsundertype());
    Q.Bind(i++, Loebenummer);
    Q.Bind(i++, P.bilagPostering());
    Q.Bind(i++, P.kontoGrundkonto() * 100 + P.kontoSpecifikation());
    Q.Bind(i++, PosteringsTekst);
    Q.Bind(i++, QString::number(P.kvantum1Postering(), 'g', 17));
    Q.Bind(i++, QString::number(P.kvantum2Postering(), 'g', 17));
    Q.Bind(i++, Hovedmodul::Hundrededele(Call, P.belob()));
    Q.Bind(i++, Hovedmodul::Hundrededele(Call, P.belobMoms()));
    Q.Bind(i++, P.kodeProduktionsgren());
    Q.Bind(i++, P.kodeSted());
    Q.Bind(i++, P.kodeMoms());
    Q.Bind(i++, Hovedmodul::TegnTekst(P.kodeVirkprivat()));
    Q.Bind(i++, Hovedmodul::TegnTekst(P.kodePerson()));
    Q.Bind(i++, Hovedmodul::TegnTekst(P.kodeAjour()));
    Q.Bind(i++, Hovedmodul::TegnTekst(P.kodeGodkend()));
    Q.Bind(i++, Hovedmodul::TegnTekst(P.kodeGodkendO()));
    Q.Bind(i++, P.kodeBetalingsart());
    Q.Bind(i++, Hovedmodul::TegnTekst(P.kodeAflusning()));
    Q.Bind(i++, P.idfelt1());
    Q.Bind(i++, P.idfelt2());
    Q.Bind(i++, P.idfeltBeskrivelse());
    Q.Bind(i++, Hovedmodul::Today());
    Q.Bind(i++, Hovedmodul::Initialer(Call));
    Q.Bind(i++, P.tekstFraKontoplan() ? 1 : 0);
    Q.Bind(i++, Hovedmodul::TegnTekst(P.urlOprindelse()));
    Q.Bind(i++, P.url());
    Q.Bind(i++, P.arkivKommentar());
    Q.Bind(i++, P.eFakturaNote());
    Q.Bind(i++, P.nemFaktura() ? 1 : 0);
    Q.Bind(i++, P.predictionId());
}

std::string IndsaetSql()
{
    QStringList kolonner{QStringLiteral("system_nummer")};
    QStringList parametre{QStringLiteral("?2")};
    for (std::size_t i = 0; i < std::size(kGemKolonner); ++i) {
        kolonner.append(QString::fromLatin1(kGemKolonner[i]));
        parametre.append(QStringLiteral("?%1").arg(int(i) + kFoersteMedlem));
    }
    return QStringLiteral("INSERT INTO eksternpostering (%1) VALUES (%2)")
        .arg(kolonner.join(QStringLiteral(", ")), parametre.join(QStringLiteral(", ")))
        .toStdString();
}

qint64 Indsaet(
    sqlite3 *Db, const TEksternposteringState &P, int Loebenummer, const QString &PosteringsTekst, const TCall &Call)
{
    TSqlStatement q(Db, IndsaetSql());
    q.Bind(2, P.systemNummer());
    BindMedlemmer(q, P, Loebenummer, PosteringsTekst, Call);
    q.Run();
    return sqlite3_last_insert_rowid(Db);
}

void Opdater(sqlite3 *Db, qint64 Row, const TEksternposteringState &P, int Loebenummer, const QString &PosteringsTekst,
    const TCall &Call)
{
    QStringList saet;
    for (std::size_t i = 0; i < std::size(kGemKolonner); ++i)
        saet.append(QStringLiteral("%1 = ?%2").arg(QString::fromLatin1(kGemKolonner[i])).arg(int(i) + kFoersteMedlem));
    TSqlStatement q(Db,
        QStringLiteral("UPDATE eksternpostering SET %1 WHERE id = ?1 AND system_nummer = ?2")
            .arg(saet.join(QStringLiteral(", ")))
            .toStdString());
    q.Bind(1, Row).Bind(2, P.systemNummer());
    BindMedlemmer(q, P, Loebenummer, PosteringsTekst, Call);
    q.Run();
}

EksternposteringState LaesPostering(sqlite3 *Db, qint64 Row)
{
    TSqlStatement q(Db, std::string("SELECT ") + kKolonner + " FROM eksternpostering WHERE id = ?1");
    q.Bind(1, Row);
    if (!q.Step())
        throw EStandinFault::Application(QStringLiteral("Den gemte postering kunne ikke læses igen."));
    return Postering(q);
}

// A save: the stored posting, or the posting as sent when the lists hold errors or open questions.
// A new posting without a voucher that pays a posted invoice ("FA" and its number, the payment of a cash
// sale) goes on the invoice's voucher.
EksternposteringState MedFakturaBilag(sqlite3 *Db, const EksternposteringState &Sendt)
{
    const TEksternposteringState &p = *Sendt;
    if (!Hovedmodul::ErNytId(p.id()) || p.bilagPostering() > 0 || p.idfelt1().trimmed() != QLatin1String("FA")
        || p.idfelt2() <= 0)
        return Sendt;
    TSqlStatement tabel(Db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'faktura_blanket'");
    if (!tabel.Step())
        return Sendt;
    TSqlStatement q(Db,
        "SELECT bilags_nr FROM faktura_blanket WHERE system_nummer = ?1 AND faktura_nr = ?2 AND bogfoert = 1 "
        "AND bilags_nr > 0 ORDER BY faktura_dato DESC LIMIT 1");
    q.Bind(1, p.systemNummer()).Bind(2, p.idfelt2());
    if (!q.Step())
        return Sendt;
    auto medBilag = std::make_shared<TEksternposteringState>(p);
    medBilag->setBilagPostering(int(q.Int(0)));
    return medBilag;
}

// The posting with the VAT share of its VAT code, which the server computes as it does for the parts of
// a split: the client sends the amount including VAT and no VAT of its own.
EksternposteringState MedMoms(sqlite3 *Db, const TCall &Call, const EksternposteringState &Sendt)
{
    const TEksternposteringState &p = *Sendt;
    // A VAT no posting can hold is an unreadable argument still.
    if (p.belobMoms() != kTomtGemBeloeb)
        Hovedmodul::Hundrededele(Call, p.belobMoms());
    const qint64 moms = MomsAndelOere(Db, p.kodeMoms(), p.posteringsDato(), Hovedmodul::Hundrededele(Call, p.belob()));
    auto medMoms = std::make_shared<TEksternposteringState>(p);
    medMoms->setBelobMoms(double(moms) / 100);
    return medMoms;
}

EksternposteringState Gem(sqlite3 *Db, const TCall &Call, const EksternposteringState &Modtaget, bool KontoAendret,
    generel::InvalidStateStates &Fejlliste, generel::InvalidStateStates &Meddelelser)
{
    const EksternposteringState Sendt = MedMoms(Db, Call, MedFakturaBilag(Db, Modtaget));
    const TEksternposteringState &p = *Sendt;
    Hovedmodul::KontrollerEjendom(Db, p.systemNummer());
    const bool ny = Hovedmodul::ErNytId(p.id());
    const TGemt gemt = ny ? TGemt() : FindGemt(Db, p.systemNummer(), p.id());
    if (!ny && gemt.Row == 0) {
        Fejlliste.append(Fejl(kPosteringUkendt, p.id(), "id"));
        return Sendt;
    }

    const Kontoplan::TNiveau niveau = Kontoplan::FindNiveau(Db, -1, p.systemNummer());
    const int kontoplan = Kontoplan::EjendommensKontoplan(Db, p.systemNummer());
    const int konto = p.kontoGrundkonto() * 100 + p.kontoSpecifikation();
    const bool kontoFindes = p.kontoGrundkonto() > 0 && p.kontoSpecifikation() >= 0
        && Kontoplan::KontoFindes(Db, kontoplan, niveau, konto);
    if (!kontoFindes)
        Fejlliste.append(Fejl(kKontoUkendt, p.id(), "kontoGrundkonto"));
    KontrollerDato(Db, p, p.posteringsDato(), Fejlliste);
    // A posting that leaves a locked period is a change in that period too.
    if (gemt.Row != 0) {
        const TFejl *laast = LaastPeriode(Db, p.systemNummer(), gemt.Dato, gemt.Type);
        if (laast && !Koder(Fejlliste).contains(laast->Code))
            Fejlliste.append(Fejl(*laast, p.id(), "posteringsDato"));
    }
    if (p.bilagPostering() <= 0)
        Fejlliste.append(Fejl(kBilagMangler, p.id(), "bilagPostering"));
    KontrollerGemKoder(Db, p, niveau, kontoplan, Fejlliste);

    QList<int> datoer{p.posteringsDato()};
    if (gemt.Row != 0 && gemt.Dato != p.posteringsDato())
        datoer.append(gemt.Dato);
    const QList<TTilstand> tilstande = Tilstande(Db, p.systemNummer(), datoer);
    // A locked period asks nothing: no answer would let the change in.
    if (!Laast(Fejlliste))
        Meddelelser = Spoergsmaal(tilstande, p.posteringsTilstandsaendring(), p.id());
    if (!Fejlliste.isEmpty() || !Meddelelser.isEmpty())
        return Sendt;
    OphaevTilstande(Db, p.systemNummer(), tilstande);

    // A changed account that fills in the text from the chart gives the account's text.
    QString tekst = p.tekstPostering();
    if (KontoAendret && p.tekstFraKontoplan()) {
        const QString kontoTekst = Kontoplan::KontoTekst(Db, kontoplan, niveau, konto);
        if (!kontoTekst.isEmpty())
            tekst = kontoTekst;
    }
    // The running number stays while the posting keeps its key, and is the next of its new key otherwise.
    const bool sammeNoegle = gemt.Row != 0 && gemt.Dato == p.posteringsDato()
        && gemt.Type == Hovedmodul::TegnTekst(p.posteringsType())
        && gemt.Indberetter == Hovedmodul::TegnTekst(p.indberetterKode()) && gemt.Undertype == p.posteringsundertype();
    const int loebenummer = sammeNoegle ? gemt.Loebenummer : NaesteLoebenummer(Db, p);
    if (gemt.Row == 0)
        return LaesPostering(Db, Indsaet(Db, p, loebenummer, tekst, Call));
    Opdater(Db, gemt.Row, p, loebenummer, tekst, Call);
    return LaesPostering(Db, gemt.Row);
}

void Slet(sqlite3 *Db, const TEksternposteringState &P, generel::InvalidStateStates &Fejlliste)
{
    Hovedmodul::KontrollerEjendom(Db, P.systemNummer());
    const TGemt gemt = Hovedmodul::ErNytId(P.id()) ? TGemt() : FindGemt(Db, P.systemNummer(), P.id());
    if (gemt.Row == 0) {
        Fejlliste.append(Fejl(kPosteringUkendt, P.id(), "id"));
        return;
    }
    if (const TFejl *laast = LaastPeriode(Db, P.systemNummer(), gemt.Dato, gemt.Type)) {
        Fejlliste.append(Fejl(*laast, P.id(), "posteringsDato"));
        return;
    }
    // The client repeats a deletion whose questions the user accepted, so they go with the errors.
    const QList<TTilstand> tilstande = Tilstande(Db, P.systemNummer(), {gemt.Dato});
    Fejlliste.append(Spoergsmaal(tilstande, P.posteringsTilstandsaendring(), P.id()));
    if (!Fejlliste.isEmpty())
        return;
    OphaevTilstande(Db, P.systemNummer(), tilstande);
    TSqlStatement(Db, "DELETE FROM eksternpostering WHERE id = ?1").Bind(1, gemt.Row).Run();
}

// A payment matched with a sales invoice of the sister product: the posting takes the invoice's
// reference, number, account and document link, and the invoice counts the payment as paid and is
// matched. Refused, nothing is stored.
EksternposteringState Match(
    sqlite3 *Db, const TEksternposteringState &P, const fakturering::TFakturaSalgListeState &Faktura)
{
    const TGemt gemt = FindGemt(Db, P.systemNummer(), P.id());
    if (gemt.Row == 0)
        throw EStandinFault::InvalidState(QString::fromUtf8(kPosteringUkendt.Text), kPosteringUkendt.Code);
    TSqlStatement faktura(Db,
        "SELECT konto, url, url_oprindelse, faktura_nr, matchet_postering IS NOT NULL FROM qiro_salgsfaktura "
        "WHERE id = ?1 AND system_nummer = ?2");
    faktura.Bind(1, Faktura.id()).Bind(2, P.systemNummer());
    if (!faktura.Step())
        throw EStandinFault::InvalidState(QString::fromUtf8(kFakturaUkendt.Text), kFakturaUkendt.Code);
    if (faktura.Int(4) != 0)
        throw EStandinFault::InvalidState(QString::fromUtf8(kFakturaMatchet.Text), kFakturaMatchet.Code);
    const qint64 konto = faktura.Int(0);
    TSqlStatement(Db,
        "UPDATE eksternpostering SET idfelt1 = 'FA', idfelt2 = ?2, konto = CASE WHEN ?3 < 0 THEN konto ELSE ?3 END, "
        "url = ?4, url_oprindelse = ?5 WHERE id = ?1")
        .Bind(1, gemt.Row)
        .Bind(2, faktura.Int(3))
        .Bind(3, konto)
        .Bind(4, faktura.Text(1))
        .Bind(5, faktura.Text(2))
        .Run();
    TSqlStatement(Db,
        "UPDATE qiro_salgsfaktura SET matchet_postering = ?2, "
        "betalt_oere = betalt_oere + (SELECT belob_oere FROM eksternpostering WHERE id = ?2) WHERE id = ?1")
        .Bind(1, Faktura.id())
        .Bind(2, gemt.Row)
        .Run();
    return LaesPostering(Db, gemt.Row);
}

// A posted invoice of the property (by its form's id) linked to a stored posting: the posting takes the
// invoice's reference, number and customer account. Refused, nothing is stored.
EksternposteringState LinkFaktura(sqlite3 *Db, const TEksternposteringState &P, const QString &FakturaId)
{
    const TGemt gemt = FindGemt(Db, P.systemNummer(), P.id());
    if (gemt.Row == 0)
        throw EStandinFault::InvalidState(QString::fromUtf8(kPosteringUkendt.Text), kPosteringUkendt.Code);
    TSqlStatement faktura(Db,
        "SELECT faktura_nr, konto FROM faktura_blanket WHERE id = CAST(?1 AS INTEGER) AND system_nummer = ?2 AND "
        "bogfoert = 1");
    faktura.Bind(1, FakturaId).Bind(2, P.systemNummer());
    if (!faktura.Step())
        throw EStandinFault::InvalidState(QString::fromUtf8(kFakturaUkendt.Text), kFakturaUkendt.Code);
    TSqlStatement(Db,
        "UPDATE eksternpostering SET idfelt1 = 'FA', idfelt2 = ?2, konto = CASE WHEN ?3 < 0 THEN konto ELSE ?3 END "
        "WHERE id = ?1")
        .Bind(1, gemt.Row)
        .Bind(2, faktura.Int(0))
        .Bind(3, faktura.Int(1))
        .Run();
    return LaesPostering(Db, gemt.Row);
}

} // namespace

EksternposteringState GemPostering(sqlite3 *Db, const TCall &Call, const EksternposteringState &Sendt,
    bool KontoAendret, generel::InvalidStateStates &Fejlliste, generel::InvalidStateStates &Meddelelser)
{
    return Gem(Db, Call, Sendt, KontoAendret, Fejlliste, Meddelelser);
}

void SletPostering(sqlite3 *Db, const TEksternposteringState &P, generel::InvalidStateStates &Fejlliste)
{
    Slet(Db, P, Fejlliste);
}

bool TabGemSvar(TCall &Call)
{
    int tilbage = Call.Server.DropSaveAnswers.load();
    while (tilbage > 0 && !Call.Server.DropSaveAnswers.compare_exchange_weak(tilbage, tilbage - 1)) { }
    return tilbage > 0;
}

EksternposteringState IndsaetPostering(
    sqlite3 *Db, const TEksternposteringState &P, const QString &PosteringsTekst, const TCall &Call)
{
    return LaesPostering(Db, Indsaet(Db, P, NaesteLoebenummer(Db, P), PosteringsTekst, Call));
}

struct TPosteringsIndsaetter::TData
{
    TData(sqlite3 *Db, const TCall &Call)
        : Call(Call)
        , Insert(Db, IndsaetSql())
        , Db(Db)
    { }

    const TCall &Call;
    TSqlStatement Insert;
    sqlite3 *Db;
    // The last running number of each key (date, type, reporter code, subtype).
    std::map<std::tuple<int, QString, QString, QString>, int> Loebenumre;
};

TPosteringsIndsaetter::TPosteringsIndsaetter(sqlite3 *Db, const TCall &Call)
    : FData(std::make_unique<TData>(Db, Call))
{ }

TPosteringsIndsaetter::~TPosteringsIndsaetter() = default;

void TPosteringsIndsaetter::Indsaet(const TEksternposteringState &P)
{
    const auto noegle = std::make_tuple(P.posteringsDato(), Hovedmodul::TegnTekst(P.posteringsType()),
        Hovedmodul::TegnTekst(P.indberetterKode()), P.posteringsundertype());
    auto it = FData->Loebenumre.find(noegle);
    if (it == FData->Loebenumre.end())
        it = FData->Loebenumre.emplace(noegle, NaesteLoebenummer(FData->Db, P) - 1).first;
    TSqlStatement &q = FData->Insert;
    q.Reset();
    q.Bind(2, P.systemNummer());
    BindMedlemmer(q, P, ++it->second, P.tekstPostering(), FData->Call);
    q.Run();
}

void SeedGemTekster(sqlite3 *Db)
{
    for (const TFejl *fejl :
        {&kBetalingsartUkendt, &kMomskodeUkendt, &kStedUkendt, &kProduktionsgrenUkendt, &kArtLaast})
        TSqlStatement(Db,
            "INSERT INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) SELECT 610, ?1, 1, ?2 WHERE NOT EXISTS "
            "(SELECT 1 FROM fejltekst WHERE delopgave_nr = 610 AND fejl_nr = ?1)")
            .Bind(1, fejl->Code % 1000)
            .Bind(2, QString::fromUtf8(fejl->Text))
            .Run();
}

void RegisterGem(TFacade &Facade)
{
    // The stand-in reports every failing check in the first list; the list of further errors stays empty.
    Facade.savePostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TSavePostering &A) {
            Hovedmodul::Given(A.postering, "Posteringen");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return Gem(Db, C, A.postering, A.kontoAendret, A.fejl, A.meddelelser); });
            if (!A.fejl.isEmpty() || !A.meddelelser.isEmpty())
                return;
            C.Unanswered = TabGemSvar(C);
        });
    Facade.matchQiroPaymentPostWithQiroInvoicePost(TAccess::Change(Right::Property("postering.systemNummer")),
        [](TCall &C, TFacade::TMatchQiroPaymentPostWithQiroInvoicePost &A) {
            const TEksternposteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            const fakturering::TFakturaSalgListeState &faktura = Hovedmodul::Given(A.faktura, "Fakturaen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return Match(Db, p, faktura); });
        });
    Facade.linkMatchedFakturaToPosteringAndArkiv(TAccess::Change(Right::Property("postering.systemNummer")),
        [](TCall &C, TFacade::TLinkMatchedFakturaToPosteringAndArkiv &A) {
            const TEksternposteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return LinkFaktura(Db, p, A.fakturaId); });
        });
    Facade.deletePostering(
        TAccess::Change(Right::Property("postering.systemNummer")), [](TCall &C, TFacade::TDeletePostering &A) {
            const TEksternposteringState &p = Hovedmodul::Given(A.postering, "Posteringen");
            C.Server.Db.Transaction([&](sqlite3 *Db) { Slet(Db, p, A.fejl); });
        });
}

} // namespace Kasseregistrering
