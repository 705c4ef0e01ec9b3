// The rules of automatic posting for the goods texts the suppliers send. A property's own rule gives the
// account a text of a company is posted on, by purchase or sale and text type, with the machine learning's
// suggestion beside it; a national rule does so for every property; a VAT-correction rule gives the VAT
// code of a text, an account-link rule links a text to the accounts of its group, and a drop rule drops the
// text's lines. Each rule is kept under its key (company, text, purchase or sale, text type, and the
// property or the supplier where it has one): a new rule whose key is held changes the one stored, so a
// repeated save stores it once. A property's rules need the right to change the property; national rules
// the national administrators; the others the consultants and the system and national administrators.

#include <memory>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

namespace VareregelStandin {

using TRegel = dataoverforsel::VaretekstIndividuelState;

// A message's number and its wording kept together, so that the objection sent to a caller and the
// text stored by SeedVareregler come from one entry. The wording is UTF-8 and has to be read with
// QString::fromUtf8, as Danish letters would otherwise be garbled.
struct TReglFejl
{
    // Goes into the objection's error code and is also the number SeedVareregler stores the text
    // under, so two entries must not share one.
    int Code;
    const char *Text;
};

constexpr TReglFejl kVaretekstTom{1516009, "Vareteksten skal udfyldes."};
constexpr TReglFejl kKontoUkendt{1516010, "Kontoen findes ikke i kontoplanen."};
constexpr TReglFejl kReglUkendt{1516056, "Reglen findes ikke."};
constexpr TReglFejl kMomskodeUkendt{1516057, "Momskoden skal være 0, 1, 2, 3 eller 9."};
constexpr TReglFejl kForudsigelseUkendt{1516086, "Forudsigelsen findes ikke på ejendommen."};
// The one entry raised as a warning and not as an objection. Its wording repeats the account
// number, so it has to be changed together with the two constants below.
constexpr TReglFejl kOpsamlingskonto{
    1516087, "Kontoen 7999 65 opsamler de linier, der ikke kan placeres. Reglen er ikke gemt."};
// Basic account and sub-account count as a pair: 7999 with 65 is turned away by Gem, while 7999
// with 64 goes on to the ordinary check against the chart of accounts.
constexpr int kOpsamlingGrund = 7999;
constexpr int kOpsamlingSpec = 65;

constexpr const char *kReglKolonner
    = "id, virk_id AS virkId, vare_tekst AS vareTekst, tekst_type AS tekstType, konto_grund AS kontoGrund, "
      "konto_spec AS kontoSpec, kskode, system_nummer AS systemNummer, sidst_anvendt AS sidstAnvendt, ajour_dato AS "
      "ajourdato, ajour_ini AS ajourIni, ikke_overskriv AS ikkeOverskriv, er_hjaelpetekst AS erHjaelpeTekst, "
      "blank_kv1 AS blankKv1, blank_kv2 AS blankKv2, CASE blank_kv1 WHEN 0 THEN 'Nej' ELSE 'Ja' END AS "
      "blankKvt1JaNej, CASE blank_kv2 WHEN 0 THEN 'Nej' ELSE 'Ja' END AS blankKvt2JaNej, coalesce((SELECT "
      "printf('%04d %02d', p.konto_grund, p.konto_spec) FROM ml_prediction p WHERE p.prediction_id = "
      "varetekst_individuel.prediction_id), '') AS mlKontoGrundSpec, printf('%04d %02d', konto_grund, konto_spec) "
      "AS ksKontoGrundSpec, coalesce((SELECT p.pred_kto FROM ml_prediction p WHERE p.prediction_id = "
      "varetekst_individuel.prediction_id), 0.0) AS predktoValue, prediction_id AS sidstAnvendtPredictionId";

// A rule of any kind read from its row, with the purchase-or-sale code of the row's column "kskode".
template<class T>
std::shared_ptr<T> MedKode(const TSqlStatement &Q)
{
    // RowValue fills the state from the row, and the enumeration is then set by hand from the
    // integer. The column is found by name because its place differs between the lists: index 6
    // for a property's rule, 2 for a drop rule. A select list used with this template must
    // therefore keep a column called kskode.
    auto r = RowValue<T>(Q);
    r->setKoebSalgKode(dataoverforsel::KSKode(Q.Int(Q.ColumnIndex("kskode"))));
    return r;
}

// Expects a statement that stands on a row and was built with kReglKolonner; the callers test Step
// first.
TRegel Regel(const TSqlStatement &Q)
{
    return MedKode<dataoverforsel::TVaretekstIndividuelState>(Q);
}

// Looks a rule up by its whole key, which is the same five columns as the table's UNIQUE
// constraint, so there is at most one row to find. Null means that no rule holds the key. The
// values are compared as they are passed in, without trimming.
TRegel FindRegel(sqlite3 *Db, int SystemNummer, const QString &VirkId, const QString &VareTekst,
    dataoverforsel::KSKode Kode, const QString &TekstType)
{
    TSqlStatement q(Db,
        std::string("SELECT ") + kReglKolonner
            + " FROM varetekst_individuel WHERE system_nummer = ?1 AND virk_id = ?2 AND vare_tekst = ?3 AND "
              "kskode = ?4 AND tekst_type = ?5");
    q.Bind(1, SystemNummer).Bind(2, VirkId).Bind(3, VareTekst).Bind(4, int(Kode)).Bind(5, TekstType);
    return q.Step() ? Regel(q) : nullptr;
}

// Appends an objection without stopping the save, so that a caller can collect several and answer
// them together. The list decides whether it counts as an error or as a warning: Gem passes Fejl
// for the first and Advarsler for the second. Egenskab names the property of the rule that the
// message concerns.
void Indvend(generel::InvalidStateStates &Fejl, const TReglFejl &F, const TRegel &R, const char *Egenskab)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QStringLiteral("VaretekstIndividuelState"));
    fejl->setObjectID(R->id());
    fejl->setPropertyName(QString::fromLatin1(Egenskab));
    fejl->setErrorCode(F.Code);
    fejl->setErrorText(QString::fromUtf8(F.Text));
    Fejl.append(fejl);
}

// Both parts must match one row of the chart of accounts. A basic account that exists is not
// enough: 2010 with 5 is refused if the chart holds just 2010 with 0.
bool KontoFindes(sqlite3 *Db, int Grund, int Underkonto)
{
    TSqlStatement q(Db, "SELECT 1 FROM konto WHERE grundkonto = ?1 AND specifikation = ?2 LIMIT 1");
    q.Bind(1, Grund).Bind(2, Underkonto);
    return q.Step();
}

// The rule as stored; null with the objections in Fejl, nothing stored then. A rule on the collecting account
// of unplaced lines is answered as sent with a warning, and not stored either.
TRegel Gem(TCall &C, const TRegel &R, generel::InvalidStateStates &Fejl, generel::InvalidStateStates &Advarsler)
{
    // Answered before the transaction and before the other checks, so neither an empty text nor an
    // unknown account is reported here. The answer is not null although nothing was stored, and a
    // caller that must know whether the rule was saved has to look at Advarsler as well, as
    // danVaretekstIndividuelPelvar does.
    if (R->kontoGrund() == kOpsamlingGrund && R->kontoSpec() == kOpsamlingSpec) {
        Indvend(Advarsler, kOpsamlingskonto, R, "kontoGrund");
        return R;
    }
    // The lookups, the choice of id, the write and the reading back share one transaction. The
    // next number is taken from the highest one stored, so no other save may come in between.
    return C.Server.Db.Transaction([&](sqlite3 *Db) -> TRegel {
        if (R->vareTekst().trimmed().isEmpty())
            Indvend(Fejl, kVaretekstTom, R, "vareTekst");
        // Tested even when the text was empty, so that one call reports both faults in the input.
        // The objections are counted afterwards, which also means that an entry already in Fejl on
        // arrival stops the save.
        if (!KontoFindes(Db, R->kontoGrund(), R->kontoSpec()))
            Indvend(Fejl, kKontoUkendt, R, "kontoGrund");
        if (!Fejl.isEmpty())
            return nullptr;
        // The key is looked up before the sent id is considered. If a save carries the id of one
        // rule and the key of another, the rule holding the key is changed and the one with the
        // sent id stays as it was. Updating the latter instead would break the UNIQUE constraint.
        const TRegel gemt
            = FindRegel(Db, R->systemNummer(), R->virkId(), R->vareTekst(), R->koebSalgKode(), R->tekstType());
        QString id = gemt ? gemt->id() : QString();
        if (id.isEmpty() && !Hovedmodul::ErNytId(R->id())) {
            // The property's stored rule whose key the save changes; another property's is not touched.
            TSqlStatement egen(Db, "SELECT id FROM varetekst_individuel WHERE id = ?1 AND system_nummer = ?2");
            // The system number is part of the condition because the right to save is asked for
            // the property named in the sent rule. Without it, a caller with the right to one
            // property could move a rule of another by sending its id. When no row matches, the id
            // stays empty and the rule is stored as a new one.
            egen.Bind(1, R->id()).Bind(2, R->systemNummer());
            if (egen.Step())
                id = egen.Text(0);
        }
        if (id.isEmpty()) {
            // One more than the highest number in use, counted across all properties; coalesce
            // gives 1 for an empty table. With the seeded VI-1 and VI-2 the next rule is VI-3. If
            // the rule with the highest number has been deleted, its number is given out again.
            TSqlStatement n(Db, "SELECT coalesce(max(nummer), 0) + 1 FROM varetekst_individuel");
            n.Step();
            id = QStringLiteral("VI-%1").arg(n.Int(0));
        }
        // One statement for both cases: an id already stored makes the insert an update. The
        // number is read back from the id, starting at its fourth character, so "VI-3" gives 3 and
        // the prefix must stay three characters long. An update leaves the number, the property
        // and the date of last use alone. An empty prediction id in the sent rule keeps the stored
        // one, so an ordinary edit does not cut the rule's tie to its prediction.
        TSqlStatement(Db,
            "INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
            "kskode, system_nummer, ajour_dato, ajour_ini, ikke_overskriv, er_hjaelpetekst, blank_kv1, blank_kv2, "
            "prediction_id) VALUES (?1, CAST(substr(?1, 4) AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
            "?13, ?14, ?15) ON CONFLICT (id) DO UPDATE SET virk_id = excluded.virk_id, vare_tekst = "
            "excluded.vare_tekst, tekst_type = excluded.tekst_type, kskode = excluded.kskode, konto_grund = "
            "excluded.konto_grund, "
            "konto_spec = "
            "excluded.konto_spec, ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini, ikke_overskriv = "
            "excluded.ikke_overskriv, er_hjaelpetekst = excluded.er_hjaelpetekst, blank_kv1 = excluded.blank_kv1, "
            "blank_kv2 = excluded.blank_kv2, prediction_id = CASE WHEN excluded.prediction_id = '' THEN prediction_id "
            "ELSE excluded.prediction_id END")
            .Bind(1, id)
            .Bind(2, R->virkId())
            .Bind(3, R->vareTekst())
            .Bind(4, R->tekstType())
            .Bind(5, R->kontoGrund())
            .Bind(6, R->kontoSpec())
            .Bind(7, int(R->koebSalgKode()))
            .Bind(8, R->systemNummer())
            .Bind(9, Hovedmodul::Today())
            .Bind(10, C.User ? C.User->UserId : QString())
            .Bind(11, R->ikkeOverskriv() ? 1 : 0)
            .Bind(12, R->erHjaelpeTekst() ? 1 : 0)
            .Bind(13, R->blankKv1() ? 1 : 0)
            .Bind(14, R->blankKv2() ? 1 : 0)
            .Bind(15, R->sidstAnvendtPredictionId().trimmed())
            .Run();
        // Called after the write and inside the same transaction, so it works on the rule as just
        // saved, and an exception from it would leave the save uncommitted.
        KoerLeverancer(Db);
        // The answer is read from the table and not copied from the sent rule, because the id, the
        // date, the initials and the texts made by kReglKolonner come into being with the save. It
        // is found by the key that was just written.
        return FindRegel(Db, R->systemNummer(), R->virkId(), R->vareTekst(), R->koebSalgKode(), R->tekstType());
    });
}

// The counterpart of Indvend for any kind of rule or for a bare id: the caller supplies the class
// name and the id, since the national, VAT, link and drop rules have state types of their own.
void IndvendPaa(
    generel::InvalidStateStates &Fejl, const TReglFejl &F, const char *Klasse, const QString &Id, const char *Egenskab)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QString::fromLatin1(Klasse));
    fejl->setObjectID(Id);
    fejl->setPropertyName(QString::fromLatin1(Egenskab));
    fejl->setErrorCode(F.Code);
    fejl->setErrorText(QString::fromUtf8(F.Text));
    Fejl.append(fejl);
}

// The id of the rule held under the key (the statement's first column); else the stored rule's own, whose key
// the save changes; else a new one of the table.
QString VareReglId(sqlite3 *Db, TSqlStatement &Holdt, const char *Tabel, const char *Prefix, const QString &SendtId)
{
    // Holdt arrives bound but not yet stepped. A row here means the key is taken, and its holder
    // is the rule to change, whatever id was sent. This keeps the insert that follows from meeting
    // the table's UNIQUE constraint.
    if (Holdt.Step())
        return Holdt.Text(0);
    // Reached when the key is free. An id that is still stored then keeps its row and moves to the
    // new key. An id that is not new but no longer stored, such as that of a rule deleted in the
    // meantime, is not reused here and gets a fresh one below.
    if (!Hovedmodul::ErNytId(SendtId)) {
        // The table name is joined into the text because SQLite cannot bind a name as a parameter.
        // The callers pass literals, and the argument must stay one.
        TSqlStatement gemt(Db, std::string("SELECT 1 FROM ") + Tabel + " WHERE id = ?1");
        gemt.Bind(1, SendtId);
        if (gemt.Step())
            return SendtId;
    }
    // SQLite gives a plainly inserted row one more than the largest rowid, so the number in the id
    // becomes the row's own rowid: after the seeded VM-1 in row 1 comes VM-2 in row 2. The tables
    // served here must therefore not be declared WITHOUT ROWID.
    TSqlStatement n(Db, std::string("SELECT coalesce(max(rowid), 0) + 1 FROM ") + Tabel);
    n.Step();
    return QStringLiteral("%1-%2").arg(QLatin1String(Prefix)).arg(n.Int(0));
}

// Deletes the rule of the id; an id not stored is the call's objection.
void SletVareRegl(TCall &C, const char *Tabel, const char *Klasse, const QString &Id, generel::InvalidStateStates &Fejl)
{
    C.Server.Db.Transaction([&](sqlite3 *Db) {
        // Nothing but the id selects the row. The remaining fields of the rule a caller sends play
        // no part in a deletion, even if they differ from what is stored.
        TSqlStatement(Db, std::string("DELETE FROM ") + Tabel + " WHERE id = ?1").Bind(1, Id).Run();
        // sqlite3_changes reports on the latest insert, update or delete of the connection, so it
        // must be read directly after the deletion, before KoerLeverancer or any other statement
        // that could write.
        if (sqlite3_changes(Db) == 0)
            IndvendPaa(Fejl, kReglUkendt, Klasse, Id, "id");
        else
            KoerLeverancer(Db);
    });
}

// The filters the lists share: a text from its beginning, purchase or sale (BLANK for both), the text type
// and the company, each left out when empty.
constexpr const char *kFaellesFilter
    = " WHERE vare_tekst LIKE ?1 || '%' AND (?2 = 2 OR kskode = ?2) AND (?3 = '' OR tekst_type = ?3) AND (?4 = '' OR "
      "virk_id = ?4)";

// The same without the text type, which drop rules have not.
constexpr const char *kDropFilter
    = " WHERE vare_tekst LIKE ?1 || '%' AND (?2 = 2 OR kskode = ?2) AND (?4 = '' OR virk_id = ?4)";

// Fixes the meaning of parameters 1 to 4 for the filters and for the key lookups of the national,
// VAT, link and drop rules; conditions of a statement's own start at 5. The trimming matches what
// the saves of those rules store, so " Diesel " finds "Diesel". Drop statements leave out ?3, yet
// binding it is valid, as SQLite counts parameters up to the highest number used, here 4.
void BindFilter(TSqlStatement &Q, const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &TekstType,
    const QString &VirkId)
{
    Q.Bind(1, VareTekst.trimmed()).Bind(2, int(Kode)).Bind(3, TekstType.trimmed()).Bind(4, VirkId.trimmed());
}

// -- VAT correction

constexpr const char *kMomsKolonner
    = "SELECT id, virk_id AS virkId, vare_tekst AS vareTekst, tekst_type AS tekstType, kskode, leverandorcvr, "
      "leverandor_navn AS leverandorNavn, konto_moms_land AS kontoMomsLand, sidst_anvendt AS sidstAnvendt, "
      "ajour_dato AS ajourdato, ajour_ini AS ajourIni FROM varetekst_moms";

// The supplier's number belongs to the key, so the same text from the same company can carry
// different VAT codes for different suppliers. The fifth parameter is bound separately because
// BindFilter stops at the fourth.
dataoverforsel::VaretekstMomsState FindMoms(sqlite3 *Db, const QString &VareTekst, dataoverforsel::KSKode Kode,
    const QString &TekstType, const QString &VirkId, int Cvr)
{
    TSqlStatement q(Db,
        std::string(kMomsKolonner)
            + " WHERE vare_tekst = ?1 AND kskode = ?2 AND tekst_type = ?3 AND virk_id = ?4 AND leverandorcvr = ?5");
    BindFilter(q, VareTekst, Kode, TekstType, VirkId);
    q.Bind(5, Cvr);
    return q.Step() ? MedKode<dataoverforsel::TVaretekstMomsState>(q) : nullptr;
}

dataoverforsel::VaretekstMomsState GemMoms(
    TCall &C, const dataoverforsel::TVaretekstMomsState &R, generel::InvalidStateStates &Fejl)
{
    return C.Server.Db.Transaction([&](sqlite3 *Db) -> dataoverforsel::VaretekstMomsState {
        if (R.vareTekst().trimmed().isEmpty())
            IndvendPaa(Fejl, kVaretekstTom, "VaretekstMomsState", R.id(), "vareTekst");
        // The accepted codes are a fixed list and not a range: 3 passes, 4 gives the objection and
        // 9 passes again. The wording of kMomskodeUkendt names the same codes and must follow a
        // change here.
        if (!QList<int>{0, 1, 2, 3, 9}.contains(R.kontoMomsLand()))
            IndvendPaa(Fejl, kMomskodeUkendt, "VaretekstMomsState", R.id(), "kontoMomsLand");
        if (!Fejl.isEmpty())
            return nullptr;
        // The condition has to stay equal to that of FindMoms and to the table's UNIQUE columns.
        // If it were narrower or wider, a repeated save could either miss the stored rule and fail
        // on the constraint, or change a different one.
        TSqlStatement holdt(Db,
            "SELECT id FROM varetekst_moms WHERE vare_tekst = ?1 AND kskode = ?2 AND tekst_type = ?3 AND virk_id = ?4 "
            "AND leverandorcvr = ?5");
        BindFilter(holdt, R.vareTekst(), R.koebSalgKode(), R.tekstType(), R.virkId());
        holdt.Bind(5, R.leverandorcvr());
        const QString id = VareReglId(Db, holdt, "varetekst_moms", "VM", R.id());
        // The key columns are stored trimmed, in the same way as BindFilter trims them for the
        // lookup; otherwise a rule saved with a trailing space could not be found again. The date
        // of last use is left out, so it starts at 0 and survives a later change.
        TSqlStatement(Db,
            "INSERT INTO varetekst_moms (id, virk_id, vare_tekst, tekst_type, kskode, leverandorcvr, leverandor_navn, "
            "konto_moms_land, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT (id) "
            "DO UPDATE SET virk_id = excluded.virk_id, vare_tekst = excluded.vare_tekst, tekst_type = "
            "excluded.tekst_type, kskode = excluded.kskode, leverandorcvr = excluded.leverandorcvr, "
            "leverandor_navn = excluded.leverandor_navn, konto_moms_land = excluded.konto_moms_land, "
            "ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
            .Bind(1, id)
            .Bind(2, R.virkId().trimmed())
            .Bind(3, R.vareTekst().trimmed())
            .Bind(4, R.tekstType().trimmed())
            .Bind(5, int(R.koebSalgKode()))
            .Bind(6, R.leverandorcvr())
            .Bind(7, R.leverandorNavn())
            .Bind(8, R.kontoMomsLand())
            .Bind(9, Hovedmodul::Today())
            .Bind(10, Hovedmodul::Initialer(C))
            .Run();
        // Comes before the rule is read back, so the answer shows the row as it stands after this
        // call too.
        KoerLeverancer(Db);
        return FindMoms(Db, R.vareTekst(), R.koebSalgKode(), R.tekstType(), R.virkId(), R.leverandorcvr());
    });
}

// -- Individual rules: lists and predictions

dataoverforsel::VaretekstIndividuelStateArray ListIndividuelle(sqlite3 *Db, const QString &VareTekst,
    dataoverforsel::KSKode Kode, int KontoGrund, int KontoSpec, bool VisBlanke, const QString &TekstType,
    const QString &VirkId, int SystemNummer, int DatoFra, int DatoTil)
{
    // The integer null for the system number lists the rules of every property.
    TSqlStatement q(Db,
        std::string("SELECT ") + kReglKolonner + " FROM varetekst_individuel" + kFaellesFilter
            + " AND (?5 = -2147483647 OR system_nummer = ?5) AND (?6 <= 0 OR konto_grund = ?6 AND (?7 <= 0 OR "
              "konto_spec = ?7)) AND (?8 OR "
              "blank_kv1 = 0 AND blank_kv2 = 0) AND (?9 <= 0 OR ajour_dato >= ?9) AND (?10 <= 0 OR ajour_dato <= ?10) "
              "ORDER BY vare_tekst, virk_id, kskode");
    // Extra conditions, by example: account 2010 with sub-account 0 lists both 2010 00 and 2010
    // 05, whereas 2010 with 5 lists the latter alone. Without a basic account the sub-account is
    // not looked at. Unless VisBlanke is set, a rule with either of its two blank marks is left
    // out.
    BindFilter(q, VareTekst, Kode, TekstType, VirkId);
    q.Bind(5, SystemNummer).Bind(6, KontoGrund).Bind(7, KontoSpec).Bind(8, int(VisBlanke));
    // The period is tested on the date of the latest change, with both ends included. A bound of 0
    // or less is open, which is how listVaretekstIndividuel uses this method without a period.
    q.Bind(9, DatoFra).Bind(10, DatoTil);
    dataoverforsel::VaretekstIndividuelStateArray liste;
    while (q.Step())
        liste.append(Regel(q));
    return liste;
}

// Null when no prediction has the id. The id is trimmed first, like the prediction id Gem stores
// on a rule.
dataoverforsel::MachineLearningKontoState Forudsigelse(sqlite3 *Db, const QString &PredictionId)
{
    TSqlStatement q(Db,
        "SELECT prediction_id AS id, system_nummer AS systemNummer, konto_grund AS kontoGrund, konto_spec AS "
        "kontoSpec, prediction_id AS predictionId, konterings_type AS konteringsType, kunde_segment AS kundeSegment, "
        "segment_navn AS segmentNavn, kskode, segment_konto_grund, segment_konto_spec, pred_kto AS predValueKto, "
        "pred_kv1 AS predValueKv1, pred_kv2 AS predValueKv2, pred_kbl AS predValueKbl, ens_kontering AS "
        "ensKontering, hjaelpe_tekst AS hjaelpeTekst, rettet AS rettetBilagskontering, ajour_dato AS ajourDato, "
        "ajour_ini AS ajourIni, bilagskontering_regel_id AS bilagskonteringRegelId FROM ml_prediction WHERE "
        "prediction_id = ?1");
    q.Bind(1, PredictionId.trimmed());
    if (!q.Step())
        return nullptr;
    auto m = RowValue<dataoverforsel::TMachineLearningKontoState>(q);
    // These three are read by position, counted from 0 in the select list above: kskode is the
    // ninth column, the segment's account the tenth and eleventh. A column added in front of them
    // shifts the numbers.
    m->setKoebSalgKode(dataoverforsel::KSKode(q.Int(8)));
    m->setSegmentKontoGrund(int(q.Int(9)));
    m->setSegmentKontoSpec(int(q.Int(10)));
    return m;
}

// -- Follow-ups of the predicted postings

constexpr const char *kOpfolgningKolonner
    = "id, prediction_id AS predictionId, system_nummer AS systemNummer, opfolgning_id AS opfolgningId, kategori AS "
      "opfolgningKategori, under_kategori AS opfolgningUnderKategori, handling AS opfolgningHandling, tids_horisont "
      "AS opfolgningTidsHorisont, loest AS opfolgningLoest, loest_dato AS opfolgningLoestDato, posterings_dato AS "
      "posteringsDato, leverandoer AS posteringsLeverandoer, tekst AS posteringsTekst, konto_grund AS "
      "posteringsKontoGrund, konto_spec AS posteringsKontoSpec, ml_type AS mlKonteringsType, ml_grund AS "
      "mlKontoGrund, ml_spec AS mlKontoSpec, segment_grund AS segmentKontoGrund, segment_spec AS segmentKontoSpec";

// A follow-up belongs to a prediction of its property and is kept under the prediction and its follow-up
// id: a new one whose key is held changes the stored one. A resolved one without a date is resolved today.
// One for another property's prediction is answered as it came, with the objection in Fejl, and nothing
// is stored.
dataoverforsel::PosteringOpfolgningState GemPosteringOpfolgning(
    sqlite3 *Db, const TCall &C, const dataoverforsel::PosteringOpfolgningState &O, generel::InvalidStateStates &Fejl)
{
    // Called before anything is read or written, for the property the caller named; the prediction
    // is then required to belong to that same property.
    Hovedmodul::KontrollerEjendom(Db, O->systemNummer());
    const QString prediction = O->predictionId().trimmed();
    TSqlStatement p(Db, "SELECT 1 FROM ml_prediction WHERE prediction_id = ?1 AND system_nummer = ?2");
    p.Bind(1, prediction).Bind(2, O->systemNummer());
    // The condition covers both an unknown prediction and one of another property, and the caller
    // gets the same message for either. Unlike Gem, which answers null on an objection, this
    // returns the state it was given, so the answer alone does not show whether anything was
    // stored.
    if (!p.Step()) {
        auto fejl = std::make_shared<generel::TInvalidStateState>();
        fejl->setCName(QStringLiteral("PosteringOpfolgningState"));
        fejl->setObjectID(O->id());
        fejl->setPropertyName(QStringLiteral("predictionId"));
        fejl->setErrorCode(kForudsigelseUkendt.Code);
        fejl->setErrorText(QString::fromUtf8(kForudsigelseUkendt.Text));
        Fejl.append(fejl);
        return O;
    }
    // These two columns are the table's UNIQUE key. The follow-up id is trimmed here and again
    // when it is stored, so both sides compare alike.
    TSqlStatement n(Db, "SELECT id FROM postering_opfolgning WHERE prediction_id = ?1 AND opfolgning_id = ?2");
    n.Bind(1, prediction).Bind(2, O->opfolgningId().trimmed());
    // The second id passed is the one holding the key, or an empty text when the key is free. The
    // prefix must have three characters, because the insert below reads the number from the
    // fourth: "PO-12" gives 12.
    const QString id = GemmeId(Db, "postering_opfolgning", "PO-", O->id(), n.Step() ? n.Text(0) : QString());
    // An unresolved follow-up is stored with 0 even if a date was sent along, so reopening one
    // also clears its old date. A date above 0 on a resolved one is kept as sent.
    int loestDato = 0;
    if (O->opfolgningLoest())
        loestDato = O->opfolgningLoestDato() > 0 ? O->opfolgningLoestDato() : Hovedmodul::Today();
    // Inserts or, when the id is stored, updates everything but the number and the property. The
    // property needs no update for a row held under the key, as the prediction was checked against
    // it above.
    TSqlStatement(Db,
        "INSERT INTO postering_opfolgning (id, nummer, prediction_id, system_nummer, opfolgning_id, kategori, "
        "under_kategori, handling, tids_horisont, loest, loest_dato, posterings_dato, leverandoer, tekst, konto_grund, "
        "konto_spec, ml_type, ml_grund, ml_spec, segment_grund, segment_spec, ajour_dato, ajour_ini) VALUES (?1, "
        "CAST(substr(?1, 4) AS INTEGER), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
        "?19, ?20, ?21, ?22) ON CONFLICT (id) DO UPDATE SET prediction_id = excluded.prediction_id, opfolgning_id = "
        "excluded.opfolgning_id, kategori = excluded.kategori, under_kategori = excluded.under_kategori, handling = "
        "excluded.handling, tids_horisont = excluded.tids_horisont, loest = excluded.loest, loest_dato = "
        "excluded.loest_dato, posterings_dato = excluded.posterings_dato, leverandoer = excluded.leverandoer, tekst = "
        "excluded.tekst, konto_grund = excluded.konto_grund, konto_spec = excluded.konto_spec, ml_type = "
        "excluded.ml_type, ml_grund = excluded.ml_grund, ml_spec = excluded.ml_spec, segment_grund = "
        "excluded.segment_grund, segment_spec = excluded.segment_spec, ajour_dato = excluded.ajour_dato, ajour_ini = "
        "excluded.ajour_ini")
        .Bind(1, id)
        .Bind(2, prediction)
        .Bind(3, O->systemNummer())
        .Bind(4, O->opfolgningId().trimmed())
        .Bind(5, O->opfolgningKategori())
        .Bind(6, O->opfolgningUnderKategori())
        .Bind(7, O->opfolgningHandling())
        .Bind(8, O->opfolgningTidsHorisont())
        .Bind(9, int(O->opfolgningLoest()))
        .Bind(10, loestDato)
        .Bind(11, O->posteringsDato())
        .Bind(12, O->posteringsLeverandoer())
        .Bind(13, O->posteringsTekst())
        .Bind(14, O->posteringsKontoGrund())
        .Bind(15, O->posteringsKontoSpec())
        .Bind(16, O->mlKonteringsType())
        .Bind(17, O->mlKontoGrund())
        .Bind(18, O->mlKontoSpec())
        .Bind(19, O->segmentKontoGrund())
        .Bind(20, O->segmentKontoSpec())
        .Bind(21, Hovedmodul::Today())
        .Bind(22, Hovedmodul::Initialer(C))
        .Run();
    // Read back by id and not by key. The row was written just before in the caller's transaction,
    // so the step finds it and its result is not tested.
    TSqlStatement q(Db, std::string("SELECT ") + kOpfolgningKolonner + " FROM postering_opfolgning WHERE id = ?1");
    q.Bind(1, id);
    q.Step();
    return RowValue<dataoverforsel::TPosteringOpfolgningState>(q);
}

// -- National rules

constexpr const char *kLandKolonner
    = "SELECT id, virk_id AS virkId, vare_tekst AS vareTekst, tekst_type AS tekstType, konto_grund AS kontoGrund, "
      "konto_spec AS kontoSpec, kskode, sidst_anvendt AS sidstAnvendt, ajour_dato AS ajourdato, ajour_ini AS "
      "ajourIni, blank_kv1 AS blankKv1, blank_kv2 AS blankKv2 FROM varetekst_land";

// The key has no property in it, which is what makes the rule national. Null when no rule holds
// the key.
dataoverforsel::LandsVaretekstIndividuelState FindLand(
    sqlite3 *Db, const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &TekstType, const QString &VirkId)
{
    TSqlStatement q(
        Db, std::string(kLandKolonner) + " WHERE vare_tekst = ?1 AND kskode = ?2 AND tekst_type = ?3 AND virk_id = ?4");
    BindFilter(q, VareTekst, Kode, TekstType, VirkId);
    return q.Step() ? MedKode<dataoverforsel::TLandsVaretekstIndividuelState>(q) : nullptr;
}

dataoverforsel::LandsVaretekstIndividuelState GemLand(
    TCall &C, const dataoverforsel::TLandsVaretekstIndividuelState &R, generel::InvalidStateStates &Fejl)
{
    return C.Server.Db.Transaction([&](sqlite3 *Db) -> dataoverforsel::LandsVaretekstIndividuelState {
        if (R.vareTekst().trimmed().isEmpty())
            IndvendPaa(Fejl, kVaretekstTom, "LandsVaretekstIndividuelState", R.id(), "vareTekst");
        // Tested along with the text so that both objections can be returned at once. The chart of
        // accounts is the same one that the properties' own rules are checked against.
        if (!KontoFindes(Db, R.kontoGrund(), R.kontoSpec()))
            IndvendPaa(Fejl, kKontoUkendt, "LandsVaretekstIndividuelState", R.id(), "kontoGrund");
        if (!Fejl.isEmpty())
            return nullptr;
        // Must use the same columns as FindLand, since the answer at the end is looked up through
        // that method.
        TSqlStatement holdt(Db,
            "SELECT id FROM varetekst_land WHERE vare_tekst = ?1 AND kskode = ?2 AND tekst_type = ?3 AND virk_id = ?4");
        BindFilter(holdt, R.vareTekst(), R.koebSalgKode(), R.tekstType(), R.virkId());
        const QString id = VareReglId(Db, holdt, "varetekst_land", "VL", R.id());
        // On a change the date of last use is kept, because the update does not name it. The
        // company, text and text type are trimmed to agree with the lookup before and after.
        TSqlStatement(Db,
            "INSERT INTO varetekst_land (id, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, kskode, "
            "blank_kv1, blank_kv2, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) ON "
            "CONFLICT (id) DO UPDATE SET virk_id = excluded.virk_id, vare_tekst = excluded.vare_tekst, tekst_type = "
            "excluded.tekst_type, kskode = excluded.kskode, konto_grund = excluded.konto_grund, "
            "konto_spec = excluded.konto_spec, "
            "blank_kv1 = excluded.blank_kv1, blank_kv2 = excluded.blank_kv2, ajour_dato = excluded.ajour_dato, "
            "ajour_ini = excluded.ajour_ini")
            .Bind(1, id)
            .Bind(2, R.virkId().trimmed())
            .Bind(3, R.vareTekst().trimmed())
            .Bind(4, R.tekstType().trimmed())
            .Bind(5, R.kontoGrund())
            .Bind(6, R.kontoSpec())
            .Bind(7, int(R.koebSalgKode()))
            .Bind(8, int(R.blankKv1()))
            .Bind(9, int(R.blankKv2()))
            .Bind(10, Hovedmodul::Today())
            .Bind(11, Hovedmodul::Initialer(C))
            .Run();
        KoerLeverancer(Db);
        return FindLand(Db, R.vareTekst(), R.koebSalgKode(), R.tekstType(), R.virkId());
    });
}

// -- Account links

constexpr const char *kKoblingKolonner
    = "SELECT id, virk_id AS virkId, vare_tekst AS vareTekst, tekst_type AS tekstType, kskode, sidst_anvendt AS "
      "sidstAnvendt, ajour_dato AS ajourdato, ajour_ini AS ajourIni FROM varetekst_kontokobling";

// The state returned holds the key, the dates and the initials; a link carries no account of its
// own.
dataoverforsel::VaretekstKontokoblingState FindKobling(
    sqlite3 *Db, const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &TekstType, const QString &VirkId)
{
    TSqlStatement q(Db,
        std::string(kKoblingKolonner) + " WHERE vare_tekst = ?1 AND kskode = ?2 AND tekst_type = ?3 AND virk_id = ?4");
    BindFilter(q, VareTekst, Kode, TekstType, VirkId);
    return q.Step() ? MedKode<dataoverforsel::TVaretekstKontokoblingState>(q) : nullptr;
}

// -- Drop rules

constexpr const char *kDropKolonner
    = "SELECT id, vare_tekst AS varetekst, kskode, virk_id AS virkId, sidst_anvendt AS sidstAnvendt, is_momslinie AS "
      "isMomslinie, ajour_ini AS ajourIni, ajour_dato AS ajourDato FROM varetekst_drop";

// Text type is not part of a drop rule's key, so an empty one is handed to BindFilter and the
// statement skips from ?2 to ?4.
dataoverforsel::VaretekstDropState FindDrop(
    sqlite3 *Db, const QString &VareTekst, dataoverforsel::KSKode Kode, const QString &VirkId)
{
    TSqlStatement q(Db, std::string(kDropKolonner) + " WHERE vare_tekst = ?1 AND kskode = ?2 AND virk_id = ?4");
    BindFilter(q, VareTekst, Kode, QString(), VirkId);
    return q.Step() ? MedKode<dataoverforsel::TVaretekstDropState>(q) : nullptr;
}

} // namespace VareregelStandin
} // namespace

// Creates the tables that are not there yet. A table that exists is left as it is, so a column
// added to one of these statements does not reach a database created earlier. Foreign keys that
// name just a table refer to its primary key, and SQLite enforces them when the connection has
// foreign_keys turned on.
void CreateVareregelSchema(sqlite3 *Db)
{
    // The UNIQUE constraint is the rule's key as used by FindRegel. The column nummer holds the
    // number within the id, so that the next one can be found by a numeric max; as text, "VI-9"
    // would sort after "VI-10". The column prediction_id has no foreign key, as it is empty for a
    // rule without a prediction.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varetekst_individuel (
        id TEXT PRIMARY KEY,
        nummer INTEGER NOT NULL,
        virk_id TEXT NOT NULL,
        vare_tekst TEXT NOT NULL,
        tekst_type TEXT NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        kskode INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        ikke_overskriv INTEGER NOT NULL DEFAULT 0,
        er_hjaelpetekst INTEGER NOT NULL DEFAULT 0,
        blank_kv1 INTEGER NOT NULL DEFAULT 0,
        blank_kv2 INTEGER NOT NULL DEFAULT 0,
        prediction_id TEXT NOT NULL DEFAULT '',
        UNIQUE (system_nummer, virk_id, vare_tekst, kskode, tekst_type)))");
    // The machine learning's prediction of an account for a posting, with the customer segment's account.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ml_prediction (
        prediction_id TEXT PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        konterings_type TEXT NOT NULL,
        kunde_segment INTEGER NOT NULL,
        segment_navn TEXT NOT NULL,
        kskode INTEGER NOT NULL,
        segment_konto_grund INTEGER NOT NULL,
        segment_konto_spec INTEGER NOT NULL,
        pred_kto REAL NOT NULL,
        pred_kv1 REAL NOT NULL,
        pred_kv2 REAL NOT NULL,
        pred_kbl REAL NOT NULL,
        ens_kontering INTEGER NOT NULL,
        hjaelpe_tekst TEXT NOT NULL,
        rettet INTEGER NOT NULL DEFAULT 0,
        bilagskontering_regel_id TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))");
    // The follow-ups of the predicted postings.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS postering_opfolgning (
        id TEXT PRIMARY KEY,
        nummer INTEGER NOT NULL,
        prediction_id TEXT NOT NULL REFERENCES ml_prediction,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        opfolgning_id TEXT NOT NULL,
        kategori INTEGER NOT NULL,
        under_kategori INTEGER NOT NULL,
        handling TEXT NOT NULL,
        tids_horisont INTEGER NOT NULL,
        loest INTEGER NOT NULL,
        loest_dato INTEGER NOT NULL,
        posterings_dato INTEGER NOT NULL,
        leverandoer INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        ml_type TEXT NOT NULL,
        ml_grund INTEGER NOT NULL,
        ml_spec INTEGER NOT NULL,
        segment_grund INTEGER NOT NULL,
        segment_spec INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (prediction_id, opfolgning_id)))");
    // The supplier's number is part of the key here and in none of the other rule tables. The
    // columns are the ones GemMoms searches before it writes.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varetekst_moms (
        id TEXT PRIMARY KEY,
        virk_id TEXT NOT NULL,
        vare_tekst TEXT NOT NULL,
        tekst_type TEXT NOT NULL,
        kskode INTEGER NOT NULL,
        leverandorcvr INTEGER NOT NULL,
        leverandor_navn TEXT NOT NULL,
        konto_moms_land INTEGER NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (virk_id, vare_tekst, tekst_type, kskode, leverandorcvr)))");
    // Unlike the properties' rules it has no number column, as VareReglId numbers new rows from
    // the rowid.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varetekst_land (
        id TEXT PRIMARY KEY,
        virk_id TEXT NOT NULL,
        vare_tekst TEXT NOT NULL,
        tekst_type TEXT NOT NULL,
        konto_grund INTEGER NOT NULL,
        konto_spec INTEGER NOT NULL,
        kskode INTEGER NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        blank_kv1 INTEGER NOT NULL DEFAULT 0,
        blank_kv2 INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (virk_id, vare_tekst, kskode, tekst_type)))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varetekst_kontokobling (
        id TEXT PRIMARY KEY,
        virk_id TEXT NOT NULL,
        vare_tekst TEXT NOT NULL,
        tekst_type TEXT NOT NULL,
        kskode INTEGER NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (virk_id, vare_tekst, kskode, tekst_type)))");
    // An empty company stands for all of them, as in the seeded rule for freight. The column is
    // NOT NULL with an empty text for a reason: SQLite treats NULLs as different from one another
    // in a UNIQUE constraint, so two general rules for the same text could otherwise exist side by
    // side.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS varetekst_drop (
        id TEXT PRIMARY KEY,
        virk_id TEXT NOT NULL,
        vare_tekst TEXT NOT NULL,
        kskode INTEGER NOT NULL,
        is_momslinie INTEGER NOT NULL,
        sidst_anvendt INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL,
        UNIQUE (virk_id, vare_tekst, kskode)))");
}

// Gives the facade a handler for each call, together with the access it requires. A handler
// captures nothing and works on the call and its arguments, leaving the answer in A.Result and
// objections in A.fejl. The lists and lookups run under Db.With, the saves and deletions in a
// transaction. An empty answer to a lookup means not found, and is no objection.
void RegisterVareregler(TFacade &Facade)
{
    using namespace VareregelStandin;
    using dataoverforsel::KSKode;
    // Used for saving and deleting VAT, link and drop rules; the national rules ask for a
    // different right.
    constexpr TRight holdere = Right::Types(UserGroup::System | UserGroup::Consultant | UserGroup::National);
    // For a deletion the property is taken from the stored row with the sent id. The system number
    // in the sent rule is not relied on, since SletVareRegl deletes by id and the two could name
    // different properties.
    constexpr TRight egenRegel
        = Right::Stored("varetekstIndividuel.id", "SELECT NULL, system_nummer FROM varetekst_individuel WHERE id = ?1");

    // This call and the next store a rule in the same way through Gem and differ in their argument
    // types alone.
    Facade.saveVaretekstIndividuelMedMoms(TAccess::Change(Right::Property("varetekstIndividuel.systemNummer")),
        [](TCall &C, TFacade::TSaveVaretekstIndividuelMedMoms &A) {
            A.Result = Gem(C, A.varetekstIndividuel, A.fejl, A.advarsler);
        });
    Facade.saveVaretekstIndividuelUdenMoms(TAccess::Change(Right::Property("varetekstIndividuel.systemNummer")),
        [](TCall &C, TFacade::TSaveVaretekstIndividuelUdenMoms &A) {
            A.Result = Gem(C, A.varetekstIndividuel, A.fejl, A.advarsler);
        });
    Facade.findVaretekstIndividuel(TAccess::Read, [](TCall &C, TFacade::TFindVaretekstIndividuel &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            return FindRegel(Db, A.systemNummer, A.virkId, A.vareTekst, A.koebSalgKode, A.tekstType);
        });
    });
    Facade.findVaretekstIndividuelOnId(TAccess::Read, [](TCall &C, TFacade::TFindVaretekstIndividuelOnId &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) -> TRegel {
            // Searches by id without regard to the property, and answers null for an id that is
            // not stored.
            TSqlStatement q(Db, std::string("SELECT ") + kReglKolonner + " FROM varetekst_individuel WHERE id = ?1");
            q.Bind(1, A.id);
            return q.Step() ? Regel(q) : nullptr;
        });
    });
    Facade.listVaretekstIndividuel(TAccess::Read, [](TCall &C, TFacade::TListVaretekstIndividuel &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // The two zeros leave the period open at both ends.
            return ListIndividuelle(Db, A.vareTekst, A.koebSalgKode, A.kontoGrund, A.kontoSpec, A.visBlanke,
                A.tekstType, A.virkId, A.systemNummer, 0, 0);
        });
    });
    Facade.listVaretekstIndividuelPeriode(TAccess::Read, [](TCall &C, TFacade::TListVaretekstIndividuelPeriode &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            return ListIndividuelle(Db, A.vareTekst, A.koebSalgKode, A.kontoGrund, A.kontoSpec, A.visBlanke,
                A.tekstType, A.virkId, A.systemNummer, A.datoFra, A.datoTil);
        });
    });
    Facade.deleteVaretekstIndividuel(TAccess::Change(egenRegel), [](TCall &C, TFacade::TDeleteVaretekstIndividuel &A) {
        SletVareRegl(C, "varetekst_individuel", "VaretekstIndividuelState",
            Hovedmodul::Given(A.varetekstIndividuel, "Reglen").id(), A.fejl);
    });
    // Makes the property's own rule for a text from a prediction: property, text, basic account and
    // sub-account, purchase (0) or sale (1), whether it may be overwritten no more, the company. True when
    // the rule is stored.
    Facade.danVaretekstIndividuelPelvar(
        TAccess::Change(Right::Property("nummer1")), [](TCall &C, TFacade::TDanVaretekstIndividuelPelvar &A) {
            // Builds the rule from loose arguments and sends it through the same checks as an
            // ordinary save. If the property already has a rule for this text, company, kind and
            // type, Gem changes that one.
            auto r = std::make_shared<dataoverforsel::TVaretekstIndividuelState>();
            r->setSystemNummer(A.nummer1);
            // Gem compares and stores the text as it gets it, so trimming here lets " Diesel "
            // fall on the existing key "Diesel". The company is treated the same way below.
            r->setVareTekst(A.tekst1.trimmed());
            r->setKontoGrund(A.nummer2);
            r->setKontoSpec(A.nummer3);
            // Just 1 means sale. Any other number, 0 and 2 included, becomes purchase, so a rule
            // made here is not stored as BLANK.
            r->setKoebSalgKode(A.nummer4 == 1 ? KSKode::SALG : KSKode::KOEB);
            r->setTekstType(QStringLiteral("V"));
            r->setIkkeOverskriv(A.flag);
            r->setVirkId(A.tekst2.trimmed());
            // Done ahead of Gem, which checks the text and the account but not the property.
            C.Server.Db.With([&](sqlite3 *Db) { Hovedmodul::KontrollerEjendom(Db, A.nummer1); });
            // Local lists: the caller of this method learns whether the rule was stored, but not
            // why it was refused.
            generel::InvalidStateStates fejl;
            generel::InvalidStateStates advarsler;
            // Both halves are needed. An objection gives null, but the collecting account 7999 65
            // gives back the rule itself with a warning and nothing stored, which must be answered
            // as false too.
            A.Result = Gem(C, r, fejl, advarsler) != nullptr && advarsler.isEmpty();
        });
    Facade.findMachineLearningKontoOnPredId(TAccess::Read, [](TCall &C, TFacade::TFindMachineLearningKontoOnPredId &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return Forudsigelse(Db, A.predictionId); });
    });
    // The two flags ask nothing of the stand-in, which has no warnings for a follow-up.
    Facade.savePosteringOpfolgning(TAccess::Change(Right::Property("posteringOpfolgning.systemNummer")),
        [](TCall &C, TFacade::TSavePosteringOpfolgning &A) {
            // Called for its check alone, before the transaction starts and the state is read
            // through the pointer; its result is not used.
            Hovedmodul::Given(A.posteringOpfolgning, "posteringOpfolgning");
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemPosteringOpfolgning(Db, C, A.posteringOpfolgning, A.fejl); });
        });

    Facade.listVaretekstMoms(TAccess::Read, [](TCall &C, TFacade::TListVaretekstMoms &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                std::string(kMomsKolonner) + kFaellesFilter
                    + " AND (?5 <= 0 OR konto_moms_land = ?5) AND (?6 = '' OR leverandorcvr = CAST(?6 AS INTEGER)) "
                      "ORDER BY vare_tekst, virk_id, kskode");
            BindFilter(q, A.vareTekst, A.koebSalgKode, A.tekstType, A.virkId);
            // A VAT code of 0 or less leaves the code out of the search, so asking for 0 lists the
            // rules of all codes. The supplier's number comes as text here, empty for all
            // suppliers, and is cast to an integer in the statement to match the column.
            q.Bind(5, A.kontoMomsLand).Bind(6, A.leverandorcvr.trimmed());
            dataoverforsel::VaretekstMomsStateArray liste;
            while (q.Step())
                liste.append(MedKode<dataoverforsel::TVaretekstMomsState>(q));
            return liste;
        });
    });
    Facade.findVaretekstMoms(TAccess::Read, [](TCall &C, TFacade::TFindVaretekstMoms &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            return FindMoms(Db, A.vareTekst, A.koebSalgKode, A.tekstType, A.virkId, A.leverandorcvr);
        });
    });
    Facade.saveVaretekstMoms(TAccess::Change(holdere), [](TCall &C, TFacade::TSaveVaretekstMoms &A) {
        A.Result = GemMoms(C, Hovedmodul::Given(A.varetekstMoms, "Reglen"), A.fejl);
    });
    Facade.deleteVaretekstMoms(TAccess::Change(holdere), [](TCall &C, TFacade::TDeleteVaretekstMoms &A) {
        SletVareRegl(
            C, "varetekst_moms", "VaretekstMomsState", Hovedmodul::Given(A.varetekstMoms, "Reglen").id(), A.fejl);
    });

    Facade.listVaretekstIndividuelLand(TAccess::Read, [](TCall &C, TFacade::TListVaretekstIndividuelLand &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                std::string(kLandKolonner) + kFaellesFilter
                    + " AND (?5 <= 0 OR konto_grund = ?5 AND (?6 <= 0 OR konto_spec = ?6)) AND (?7 OR blank_kv1 = 0 "
                      "AND blank_kv2 = 0) ORDER BY vare_tekst, virk_id, kskode");
            // Bound as in ListIndividuelle, but with the account at 5 and 6 and the blank marks at
            // 7, as there is neither a property nor a period. A sub-account has effect together
            // with a basic account alone.
            BindFilter(q, A.vareTekst, A.koebSalgKode, A.tekstType, A.virkId);
            q.Bind(5, A.kontoGrund).Bind(6, A.kontoSpec).Bind(7, int(A.visBlanke));
            dataoverforsel::LandsVaretekstIndividuelStateArray liste;
            while (q.Step())
                liste.append(MedKode<dataoverforsel::TLandsVaretekstIndividuelState>(q));
            return liste;
        });
    });
    Facade.findVaretekstIndividuelLand(TAccess::Read, [](TCall &C, TFacade::TFindVaretekstIndividuelLand &A) {
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return FindLand(Db, A.vareTekst, A.koebSalgKode, A.tekstType, A.virkId); });
    });
    Facade.saveVaretekstIndividuelLand(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveVaretekstIndividuelLand &A) {
            A.Result = GemLand(C, Hovedmodul::Given(A.varetekstIndividuelLand, "Reglen"), A.fejl);
        });
    Facade.deleteVaretekstIndividuelLand(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteVaretekstIndividuelLand &A) {
            SletVareRegl(C, "varetekst_land", "LandsVaretekstIndividuelState",
                Hovedmodul::Given(A.varetekstIndividuelLand, "Reglen").id(), A.fejl);
        });
    // Whether a national rule covers the text of an invoice line, whichever company sent it.
    Facade.landsVaretekstIndividelExists(TAccess::Read, [](TCall &C, TFacade::TLandsVaretekstIndividelExists &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Compares the whole text and not its beginning: "mineralblanding svin" is covered by
            // the seeded "Mineralblanding svin", while "Mineralblanding" is not. Purchase or sale
            // and text type are not looked at either, and one match is enough.
            TSqlStatement q(Db, "SELECT 1 FROM varetekst_land WHERE lower(vare_tekst) = lower(?1) LIMIT 1");
            q.Bind(1, A.tekstPostering.trimmed());
            return q.Step();
        });
    });

    Facade.listVaretekstKontokobling(TAccess::Read, [](TCall &C, TFacade::TListVaretekstKontokobling &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(
                Db, std::string(kKoblingKolonner) + kFaellesFilter + " ORDER BY vare_tekst, virk_id, kskode");
            // The text is matched from its beginning: "Kalk" lists the seeded "Kalkammonsalpeter".
            // An empty text lists the links of all texts that meet the other conditions.
            BindFilter(q, A.vareTekst, A.koebSalgKode, A.tekstType, A.virkId);
            dataoverforsel::VaretekstKontokoblingStateArray liste;
            while (q.Step())
                liste.append(MedKode<dataoverforsel::TVaretekstKontokoblingState>(q));
            return liste;
        });
    });
    Facade.findVaretekstKontokobling(TAccess::Read, [](TCall &C, TFacade::TFindVaretekstKontokobling &A) {
        A.Result = C.Server.Db.With(
            [&](sqlite3 *Db) { return FindKobling(Db, A.vareTekst, A.koebSalgKode, A.tekstType, A.virkId); });
    });
    Facade.saveVaretekstKontokobling(TAccess::Change(holdere), [](TCall &C, TFacade::TSaveVaretekstKontokobling &A) {
        const dataoverforsel::TVaretekstKontokoblingState &r = Hovedmodul::Given(A.varetekstKontokobling, "Reglen");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> dataoverforsel::VaretekstKontokoblingState {
            // The text is the one thing checked, as a link holds neither an account nor a VAT
            // code. Nothing has been written at this point, so returning leaves the table
            // untouched.
            if (r.vareTekst().trimmed().isEmpty()) {
                IndvendPaa(A.fejl, kVaretekstTom, "VaretekstKontokoblingState", r.id(), "vareTekst");
                return nullptr;
            }
            TSqlStatement holdt(Db,
                "SELECT id FROM varetekst_kontokobling WHERE vare_tekst = ?1 AND kskode = ?2 AND tekst_type = ?3 AND "
                "virk_id = ?4");
            // Binds the same trimmed values that FindKobling compares with at the end, so that the
            // row found, the row written and the row returned are the same one.
            BindFilter(holdt, r.vareTekst(), r.koebSalgKode(), r.tekstType(), r.virkId());
            const QString id = VareReglId(Db, holdt, "varetekst_kontokobling", "VK", r.id());
            // A known id turns the insert into an update that leaves the date of last use as it
            // was. The three text columns of the key are trimmed, like the values searched for
            // above.
            TSqlStatement(Db,
                "INSERT INTO varetekst_kontokobling (id, virk_id, vare_tekst, tekst_type, kskode, ajour_dato, "
                "ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (id) DO UPDATE SET virk_id = "
                "excluded.virk_id, vare_tekst = excluded.vare_tekst, tekst_type = excluded.tekst_type, kskode = "
                "excluded.kskode, ajour_dato = "
                "excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
                .Bind(1, id)
                .Bind(2, r.virkId().trimmed())
                .Bind(3, r.vareTekst().trimmed())
                .Bind(4, r.tekstType().trimmed())
                .Bind(5, int(r.koebSalgKode()))
                .Bind(6, Hovedmodul::Today())
                .Bind(7, Hovedmodul::Initialer(C))
                .Run();
            return FindKobling(Db, r.vareTekst(), r.koebSalgKode(), r.tekstType(), r.virkId());
        });
    });
    Facade.deleteVaretekstKontokobling(
        TAccess::Change(holdere), [](TCall &C, TFacade::TDeleteVaretekstKontokobling &A) {
            SletVareRegl(C, "varetekst_kontokobling", "VaretekstKontokoblingState",
                Hovedmodul::Given(A.varetekstKontokobling, "Reglen").id(), A.fejl);
        });

    Facade.listVaretekstDrop(TAccess::Read, [](TCall &C, TFacade::TListVaretekstDrop &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // Uses the filter without text type. The order by text, company and kind covers the
            // whole key of a drop rule, so the list comes out in a fixed order.
            TSqlStatement q(Db, std::string(kDropKolonner) + kDropFilter + " ORDER BY vare_tekst, virk_id, kskode");
            BindFilter(q, A.vareTekst, A.koebSalgKode, QString(), A.virkId);
            dataoverforsel::VaretekstDropStateArray liste;
            while (q.Step())
                liste.append(MedKode<dataoverforsel::TVaretekstDropState>(q));
            return liste;
        });
    });
    Facade.findVaretekstDrop(TAccess::Read, [](TCall &C, TFacade::TFindVaretekstDrop &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return FindDrop(Db, A.vareTekst, A.koebSalgKode, A.virkId); });
    });
    Facade.saveVaretekstDrop(TAccess::Change(holdere), [](TCall &C, TFacade::TSaveVaretekstDrop &A) {
        const dataoverforsel::TVaretekstDropState &r = Hovedmodul::Given(A.varetekstDrop, "Reglen");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) -> dataoverforsel::VaretekstDropState {
            // The state calls this property varetekst in lower case, unlike the other rules, and
            // the objection has to name it the same way for a caller to find the field.
            if (r.varetekst().trimmed().isEmpty()) {
                IndvendPaa(A.fejl, kVaretekstTom, "VaretekstDropState", r.id(), "varetekst");
                return nullptr;
            }
            TSqlStatement holdt(
                Db, "SELECT id FROM varetekst_drop WHERE vare_tekst = ?1 AND kskode = ?2 AND virk_id = ?4");
            // The empty text type goes to ?3, which this statement does not use. An empty company
            // is compared as it stands, so a general rule and a company's own rule for the same
            // text are two different keys.
            BindFilter(holdt, r.varetekst(), r.koebSalgKode(), QString(), r.virkId());
            const QString id = VareReglId(Db, holdt, "varetekst_drop", "VD", r.id());
            // Changes the row when VareReglId found one, otherwise adds it. The mark for a VAT
            // line is not part of the key: saving the same text with another mark changes the
            // stored rule and does not add a second.
            TSqlStatement(Db,
                "INSERT INTO varetekst_drop (id, virk_id, vare_tekst, kskode, is_momslinie, ajour_dato, ajour_ini) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (id) DO UPDATE SET virk_id = excluded.virk_id, "
                "vare_tekst = "
                "excluded.vare_tekst, kskode = excluded.kskode, is_momslinie = "
                "excluded.is_momslinie, ajour_dato = excluded.ajour_dato, ajour_ini = excluded.ajour_ini")
                .Bind(1, id)
                .Bind(2, r.virkId().trimmed())
                .Bind(3, r.varetekst().trimmed())
                .Bind(4, int(r.koebSalgKode()))
                .Bind(5, int(r.isMomslinie()))
                .Bind(6, Hovedmodul::Today())
                .Bind(7, Hovedmodul::Initialer(C))
                .Run();
            // Runs before the transaction ends and before the rule is read back for the answer.
            KoerLeverancer(Db);
            return FindDrop(Db, r.varetekst(), r.koebSalgKode(), r.virkId());
        });
    });
    Facade.deleteVaretekstDrop(TAccess::Change(holdere), [](TCall &C, TFacade::TDeleteVaretekstDrop &A) {
        SletVareRegl(
            C, "varetekst_drop", "VaretekstDropState", Hovedmodul::Given(A.varetekstDrop, "Reglen").id(), A.fejl);
    });
}

// Østergård posts Foderstoffen's pig feed on bought feed, as the machine learning also suggested, and its
// diesel on fuel; its minerals and fertiliser have no rule yet. Nationally, Foderstoffen's mineral feed has
// its account, the freight lines of every supplier are dropped, the VAT of Foderstoffen's private purchases is
// corrected and its fertiliser texts are linked to their group's accounts.
void SeedVareregler(sqlite3 *Db)
{
    using namespace VareregelStandin;
    // Dates are integers of year, month and day. With a demo year of 2024 this is 2024 * 10000 +
    // 105 = 20240105, the fifth of January.
    const int ajour = Hovedmodul::DemoAar() * 10000 + 105;
    // Plain inserts with fixed ids, so the tables must be empty of them; a second run would fail
    // on the primary key. The numbers 1 and 2 agree with the ids, which lets Gem go on with VI-3.
    TSqlStatement(Db,
        "INSERT INTO varetekst_individuel (id, nummer, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, "
        "kskode, system_nummer, ajour_dato, ajour_ini, prediction_id) VALUES ('VI-1', 1, '1502-1', 'Slagtesvinefoder "
        "3-fase', 'V', 2010, 0, 0, 5001, ?1, 'DEMO', 'PRED-5001-1'), ('VI-2', 2, '1502-1', 'Diesel', 'V', 3110, 0, "
        "0, 5001, ?1, 'DEMO', '')")
        .Bind(1, ajour)
        .Run();
    // The prediction that VI-1 refers to. It can be inserted after the rule because the rule's
    // prediction_id is not a foreign key; a follow-up, on the other hand, needs its prediction to
    // be stored first.
    TSqlStatement(Db,
        "INSERT INTO ml_prediction (prediction_id, system_nummer, konto_grund, konto_spec, konterings_type, "
        "kunde_segment, segment_navn, kskode, segment_konto_grund, segment_konto_spec, pred_kto, pred_kv1, pred_kv2, "
        "pred_kbl, ens_kontering, hjaelpe_tekst, ajour_dato, ajour_ini) VALUES ('PRED-5001-1', 5001, 2010, 0, 'ML', "
        "2, 'Planteavl', 0, 2010, 0, 0.94, 0.88, 0.0, 0.97, 1, 'Foder til slagtesvin', ?1, 'DATAOVF')")
        .Bind(1, ajour)
        .Run();
    TSqlStatement(Db,
        "INSERT INTO varetekst_land (id, virk_id, vare_tekst, tekst_type, konto_grund, konto_spec, kskode, ajour_dato, "
        "ajour_ini) VALUES ('VL-1', '1502-1', 'Mineralblanding svin', 'V', 2010, 5, 0, ?1, 'LANDSADM')")
        .Bind(1, ajour)
        .Run();
    // The company is empty so that the rule applies to all suppliers. When the list of drop rules
    // is filtered by a company, this rule is not included, as the filter compares the company
    // exactly.
    TSqlStatement(Db,
        "INSERT INTO varetekst_drop (id, virk_id, vare_tekst, kskode, is_momslinie, ajour_dato, ajour_ini) VALUES "
        "('VD-1', '', 'Fragt', 0, 0, ?1, 'LANDSADM')")
        .Bind(1, ajour)
        .Run();
    // Code 9 is one of those GemMoms accepts, so the seeded rule can be opened and saved again
    // unchanged.
    TSqlStatement(Db,
        "INSERT INTO varetekst_moms (id, virk_id, vare_tekst, tekst_type, kskode, leverandorcvr, leverandor_navn, "
        "konto_moms_land, ajour_dato, ajour_ini) VALUES ('VM-1', '1502-1', 'Hundefoder', 'V', 0, 29384762, "
        "'Foderstoffen Øst A/S', 9, ?1, 'LANDSADM')")
        .Bind(1, ajour)
        .Run();
    TSqlStatement(Db,
        "INSERT INTO varetekst_kontokobling (id, virk_id, vare_tekst, tekst_type, kskode, ajour_dato, ajour_ini) "
        "VALUES ('VK-1', '1502-1', 'Kalkammonsalpeter', 'D', 0, ?1, 'LANDSADM')")
        .Bind(1, ajour)
        .Run();
    // Stores the wording of every message declared at the top of this namespace under its code. A
    // new TReglFejl has to be added to this list as well, or its text is missing from the stored
    // ones.
    for (const TReglFejl &t :
        {kVaretekstTom, kKontoUkendt, kReglUkendt, kMomskodeUkendt, kForudsigelseUkendt, kOpsamlingskonto})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
