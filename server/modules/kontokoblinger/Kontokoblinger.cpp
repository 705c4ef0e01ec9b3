// The account-links facade: links of an account of a chart at national, district and property level,
// their detail lines, and the registrations a link derives from a posting. Each level keeps one row per
// link and per detail line with the members it sets itself, as a JSON object under the members' wire
// keys. A link or line as a level sees it is the row of its owning level (the top one) overlaid by the
// rows of the levels below it down to the level itself; each level marker names the level whose value
// its member holds. Every operation wants a logged-on session; changes want the rights of the level they
// change (Kontoplan::RequireRet). The e-bookkeeping operations are not served.

#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QDate>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kontokoblinger {

namespace {

using Kontoplan::Refusal;
using Kontoplan::TFejl;
using Kontoplan::TNiveau;
using StandinJson::Decoded;
using StandinJson::Encoded;
using StandinJson::Heltal;
using StandinJson::JsonText;
using StandinJson::Text;
using TFacade = kontokoblinger::TKontoKoblingerFacadeSkeleton;
using kontokoblinger::KoblingDetailState;
using kontokoblinger::KoblingDetailStateArray;
using kontokoblinger::KoblingRegistreringState;
using kontokoblinger::KoblingRegistreringStateArray;
using kontokoblinger::KontokoblingState;
using kontokoblinger::KontokoblingStateArray;
using kontokoblinger::TKoblingDetailState;
using kontokoblinger::TKoblingRegistreringState;
using kontokoblinger::TKontokoblingState;

// Area 15 of the error texts.
constexpr TFejl kKoblingUkendt{1015001, "Kontokoblingen findes ikke på dette niveau."};
constexpr TFejl kKoblingRettetLavere{1015002, "Kontokoblingen er rettet på et lavere niveau og kan ikke slettes."};
constexpr TFejl kKoblingNavnMangler{1015003, "Kontokoblingen skal have et navn."};
constexpr TFejl kKoblingPeriode{1015004, "Kontokoblingens gyldighedsperiode slutter før den begynder."};
constexpr TFejl kKontoUkendt{1015005, "Kontoen %1 findes ikke i kontoplanen."};
constexpr TFejl kAktivKodeUgyldig{1015006, "Aktivkoden skal være A eller blank."};
constexpr TFejl kLinieUkendt{1015010, "Detaljelinien findes ikke på dette niveau."};
constexpr TFejl kLinieRettetLavere{1015011, "Detaljelinien er rettet på et lavere niveau og kan ikke slettes."};
constexpr TFejl kGrundlagUgyldigt{1015012, "Beregningsgrundlaget skal være blank, B, 1 eller 2."};
constexpr TFejl kMomsKodeUkendt{1015020, "Momskode %1 har ingen sats på posteringsdatoen."};
// Of area 610: the client's question before it deletes a link without lines.
constexpr TFejl kSletTomKobling{1610876, "Kontokoblingen har ingen linier. Vil du slette kontokoblingen?"};

constexpr const char *kSchema[] = {
    // linie_nr 0 is the link itself, any other one of its detail lines.
    R"(CREATE TABLE IF NOT EXISTS kobling_niveau (
        kontoplan_nr INTEGER NOT NULL,
        konto_nummer INTEGER NOT NULL,
        loebe_nr INTEGER NOT NULL,
        linie_nr INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (kontoplan_nr, konto_nummer, loebe_nr, linie_nr, kreds_nr, system_nummer)))",
};

// A link (Linie 0) or one of its detail lines.
struct TNoegle
{
    int KontoplanNr = 0;
    int KontoNummer = 0;
    int LoebeNr = 0;
    int Linie = 0;
    auto operator<=>(const TNoegle &) const = default;
};

// What the rows of a link and of a detail line hold: the members a lower level may override (each with
// its "Niv" marker), and those only the owning level sets.
struct TArt
{
    const TWireStruct &Struct;
    std::vector<std::string> Vaerdier;
    std::vector<std::string> EjerVaerdier;
};

const TArt &KoblingArt()
{
    static const TArt art{TKontokoblingState::Struct, {"gyldigTil", "koblingNavn", "aktivKode"}, {"gyldigFra"}};
    return art;
}

const TArt &DetailArt()
{
    static const TArt art{TKoblingDetailState::Struct,
        {"aktivKode", "typeKode", "beregnBelobA", "beregnBelobB", "beregnBelobC", "beregnKvantum1A", "beregnKvantum1B",
            "beregnKvantum1C", "beregnKvantum2A", "beregnKvantum2B", "beregnKvantum2C"},
        {"kontoGrundkonto", "kontoSpecifikation"}};
    return art;
}

struct TRaekke
{
    TNiveau Niveau;
    boost::json::object Medlemmer;
    int AjourDato = 0;
    QString AjourInit;
};

// Every character member blank instead of unset, and every basis blank instead of empty, so that stored
// and sent values compare.
void Normaliser(const TArt &Art, boost::json::object &Json)
{
    for (std::size_t i = 0; i < Art.Struct.MemberCount; ++i) {
        const TWireMember &m = Art.Struct.Members[i];
        const std::string_view key(m.Key);
        const QString text = Text(Json.if_contains(key));
        if (m.Type->Kind == TWireKind::Char)
            Json[key] = JsonText(text.isEmpty() || text.front().isNull() ? QStringLiteral(" ") : text.left(1));
        else if (key.starts_with("beregn") && key.ends_with('A') && text.isEmpty())
            Json[key] = JsonText(QStringLiteral(" "));
    }
}

QString Id(const TNoegle &N, const TNiveau &Niveau)
{
    QString id = QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(N.KontoplanNr)
                     .arg(Niveau.KredsNr)
                     .arg(Niveau.SystemNr)
                     .arg(N.KontoNummer)
                     .arg(N.LoebeNr);
    if (N.Linie != 0)
        id += QStringLiteral(":%1").arg(N.Linie);
    return id;
}

// The rows that the level sees, by link or line, the top level first. Only the given link's when Kobling
// is set; only links (line 0) or only detail lines as Linier says.
std::map<TNoegle, std::vector<TRaekke>> LaesRaekker(
    sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, bool Linier, std::optional<TNoegle> Kobling = std::nullopt)
{
    TSqlStatement q(Db,
        "SELECT konto_nummer, loebe_nr, linie_nr, kreds_nr, system_nummer, medlemmer, ajour_dato, ajour_init "
        "FROM kobling_niveau WHERE kontoplan_nr = ?1 AND ((kreds_nr = -1 AND system_nummer = -1) "
        "OR (kreds_nr = ?2 AND system_nummer = -1) OR (kreds_nr = ?2 AND system_nummer = ?3)) "
        "AND ((?4 = 0 AND linie_nr = 0) OR (?4 <> 0 AND linie_nr <> 0)) "
        "AND (?5 IS NULL OR (konto_nummer = ?5 AND loebe_nr = ?6)) "
        "ORDER BY konto_nummer, loebe_nr, linie_nr, (kreds_nr >= 0) + (system_nummer >= 0)");
    q.Bind(1, KontoplanNr).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr).Bind(4, Linier ? 1 : 0);
    if (Kobling)
        q.Bind(5, Kobling->KontoNummer).Bind(6, Kobling->LoebeNr);
    else
        q.BindNull(5).BindNull(6);
    std::map<TNoegle, std::vector<TRaekke>> raekker;
    while (q.Step()) {
        TRaekke r;
        r.Niveau = TNiveau{int(q.Int(3)), int(q.Int(4))};
        r.Medlemmer = boost::json::parse(q.Text(5).toStdString()).as_object();
        r.AjourDato = int(q.Int(6));
        r.AjourInit = q.Text(7);
        raekker[TNoegle{KontoplanNr, int(q.Int(0)), int(q.Int(1)), int(q.Int(2))}].push_back(std::move(r));
    }
    return raekker;
}

std::vector<TRaekke> Raekker(sqlite3 *Db, const TNoegle &N, const TNiveau &Niveau)
{
    auto alle = LaesRaekker(Db, N.KontoplanNr, Niveau, N.Linie != 0, N);
    const auto it = alle.find(N);
    return it == alle.end() ? std::vector<TRaekke>() : std::move(it->second);
}

// The link or line as the level sees it, from its rows (the top level first).
boost::json::object Effektiv(
    sqlite3 *Db, const TArt &Art, const TNoegle &N, const TNiveau &Niveau, const std::vector<TRaekke> &Raekker)
{
    boost::json::object json;
    std::map<std::string, QChar> fra;
    for (const TRaekke &r : Raekker) {
        for (const auto &member : r.Medlemmer) {
            json[member.key()] = member.value();
            fra[std::string(member.key())] = r.Niveau.Bogstav();
        }
    }
    const QChar ejer = Raekker.front().Niveau.Bogstav();
    for (const std::string &v : Art.Vaerdier) {
        const auto it = fra.find(v);
        json[v + "Niv"] = JsonText(QString(it == fra.end() ? ejer : it->second));
    }
    json["id"] = JsonText(Id(N, Niveau));
    json["koblingNiv"] = JsonText(QString(ejer));
    json["oprindelsesKode"] = JsonText(QString(ejer));
    int konto = N.KontoNummer;
    if (N.Linie == 0) {
        json["kontoGrundkonto"] = N.KontoNummer / 100;
        json["kontoSpecifikation"] = N.KontoNummer % 100;
        json["loebeNr"] = N.LoebeNr;
    } else {
        json["loebeNr"] = N.Linie;
        konto = Heltal(json, "kontoGrundkonto") * 100 + Heltal(json, "kontoSpecifikation");
    }
    json["kontoTekst"] = JsonText(Kontoplan::KontoTekst(Db, N.KontoplanNr, Niveau, konto));
    json["ajourfoertDato"] = Raekker.back().AjourDato;
    json["ajourfoertInitialer"] = JsonText(Raekker.back().AjourInit);
    Normaliser(Art, json);
    return json;
}

bool ErAktiv(const boost::json::object &Json)
{
    return Text(Json.if_contains("aktivKode")) == QLatin1String("A");
}

TNoegle KoblingNoegle(int KontoplanNr, const TKontokoblingState &K)
{
    return TNoegle{KontoplanNr, K.kontoGrundkonto() * 100 + K.kontoSpecifikation(), K.loebeNr(), 0};
}

// The level of an operation's district and property, with its chart checked.
TNiveau Niveau(sqlite3 *Db, int KontoplanNr, int KredsNr, int SysNr)
{
    const TNiveau niveau = Kontoplan::FindNiveau(Db, KredsNr, SysNr);
    Kontoplan::CheckKontoplan(Db, KontoplanNr, niveau);
    return niveau;
}

TNiveau AendringsNiveau(const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SysNr)
{
    const TNiveau niveau = Niveau(Db, KontoplanNr, KredsNr, SysNr);
    Kontoplan::RequireRet(Call, Db, niveau);
    return niveau;
}

void CheckKonto(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int Konto)
{
    if (!Kontoplan::KontoFindes(Db, KontoplanNr, Niveau, Konto))
        throw Refusal(kKontoUkendt,
            QStringLiteral("%1 %2")
                .arg(Konto / 100, 4, 10, QLatin1Char('0'))
                .arg(Konto % 100, 2, 10, QLatin1Char('0')));
}

void CheckAktiv(const boost::json::object &Json)
{
    const QString kode = Text(Json.if_contains("aktivKode"));
    if (kode != QLatin1String("A") && kode != QLatin1String(" "))
        throw Refusal(kAktivKodeUgyldig);
}

void StoreRaekke(sqlite3 *Db, const TNoegle &N, const TNiveau &Niveau, const boost::json::object &Medlemmer,
    const QString &Initialer)
{
    TSqlStatement(Db,
        "INSERT INTO kobling_niveau (kontoplan_nr, konto_nummer, loebe_nr, linie_nr, kreds_nr, system_nummer, "
        "medlemmer, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
        "ON CONFLICT (kontoplan_nr, konto_nummer, loebe_nr, linie_nr, kreds_nr, system_nummer) "
        "DO UPDATE SET medlemmer = ?7, ajour_dato = ?8, ajour_init = ?9")
        .Bind(1, N.KontoplanNr)
        .Bind(2, N.KontoNummer)
        .Bind(3, N.LoebeNr)
        .Bind(4, N.Linie)
        .Bind(5, Niveau.KredsNr)
        .Bind(6, Niveau.SystemNr)
        .Bind(7, QString::fromStdString(boost::json::serialize(Medlemmer)))
        .Bind(8, Hovedmodul::Today())
        .Bind(9, Initialer)
        .Run();
}

// The rows of the link (or of one line, or of all its lines when Linie is -1) at the level alone.
void SletRaekker(sqlite3 *Db, const TNoegle &N, const TNiveau &Niveau, int Linie)
{
    TSqlStatement(Db,
        "DELETE FROM kobling_niveau WHERE kontoplan_nr = ?1 AND konto_nummer = ?2 AND loebe_nr = ?3 "
        "AND (?4 = -1 OR linie_nr = ?4) AND kreds_nr = ?5 AND system_nummer = ?6")
        .Bind(1, N.KontoplanNr)
        .Bind(2, N.KontoNummer)
        .Bind(3, N.LoebeNr)
        .Bind(4, Linie)
        .Bind(5, Niveau.KredsNr)
        .Bind(6, Niveau.SystemNr)
        .Run();
}

// Whether a level below Niveau holds a row of the link (Linie -1: of the link or any of its lines).
bool RettetLavere(sqlite3 *Db, const TNoegle &N, const TNiveau &Niveau, int Linie)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM kobling_niveau WHERE kontoplan_nr = ?1 AND konto_nummer = ?2 AND loebe_nr = ?3 "
        "AND (?4 = -1 OR linie_nr = ?4) AND ((?5 < 0 AND kreds_nr >= 0) "
        "OR (?5 >= 0 AND ?6 < 0 AND kreds_nr = ?5 AND system_nummer >= 0)) LIMIT 1");
    q.Bind(1, N.KontoplanNr)
        .Bind(2, N.KontoNummer)
        .Bind(3, N.LoebeNr)
        .Bind(4, Linie)
        .Bind(5, Niveau.KredsNr)
        .Bind(6, Niveau.SystemNr);
    return q.Step();
}

// The next free number of a new link of the account (Linie false) or of a new line of the link.
int NaesteNummer(sqlite3 *Db, const TNoegle &N, bool Linie)
{
    TSqlStatement q(Db,
        Linie ? "SELECT COALESCE(MAX(linie_nr), 0) FROM kobling_niveau WHERE kontoplan_nr = ?1 AND konto_nummer = ?2 "
                "AND loebe_nr = ?3"
              : "SELECT COALESCE(MAX(loebe_nr), 0) FROM kobling_niveau WHERE kontoplan_nr = ?1 AND konto_nummer = ?2");
    q.Bind(1, N.KontoplanNr).Bind(2, N.KontoNummer);
    if (Linie)
        q.Bind(3, N.LoebeNr);
    q.Step();
    return int(q.Int(0)) + 1;
}

// Stores what the level sets of a link or line: the owning level (no level above sees it) every member;
// a lower level the members the client marked "*", those it set before (its own letter) and any that
// differ from the level above; a lower level that then sets nothing keeps no row.
boost::json::object Gem(const TCall &Call, sqlite3 *Db, const TArt &Art, const TNoegle &N, const TNiveau &Niveau,
    boost::json::object Sendt, bool Ny)
{
    Normaliser(Art, Sendt);
    std::vector<TRaekke> over;
    if (!Ny) {
        over = Raekker(Db, N, Niveau);
        if (over.empty())
            throw Refusal(N.Linie == 0 ? kKoblingUkendt : kLinieUkendt);
        if (over.back().Niveau == Niveau)
            over.pop_back();
    }
    const bool ejer = over.empty();
    boost::json::object egen;
    if (ejer) {
        for (const std::string &v : Art.EjerVaerdier)
            egen[v] = Sendt.at(v);
        for (const std::string &v : Art.Vaerdier)
            egen[v] = Sendt.at(v);
    } else {
        const boost::json::object arv = Effektiv(Db, Art, N, over.back().Niveau, over);
        const QChar bogstav = Niveau.Bogstav();
        for (const std::string &v : Art.Vaerdier) {
            const QChar niv = Text(Sendt.if_contains(v + "Niv")).front();
            if (niv == QLatin1Char('*') || niv == bogstav || Sendt.at(v) != arv.at(v))
                egen[v] = Sendt.at(v);
        }
    }
    if (ejer || !egen.empty())
        StoreRaekke(Db, N, Niveau, egen, Hovedmodul::Initialer(Call));
    else
        SletRaekker(Db, N, Niveau, N.Linie);
    return Effektiv(Db, Art, N, Niveau, Raekker(Db, N, Niveau));
}

// Deletes the level's row of a link or line. The owning level's goes only while no lower level has
// changed it (a link: also while no lower level has lines of it), and takes the level's lines with it.
// Answers what the level sees afterwards: the entry of a level above, or none.
std::optional<boost::json::object> Slet(sqlite3 *Db, const TArt &Art, const TNoegle &N, const TNiveau &Niveau)
{
    std::vector<TRaekke> raekker = Raekker(Db, N, Niveau);
    if (raekker.empty() || raekker.back().Niveau != Niveau)
        throw Refusal(N.Linie == 0 ? kKoblingUkendt : kLinieUkendt);
    if (raekker.size() == 1) {
        if (RettetLavere(Db, N, Niveau, N.Linie == 0 ? -1 : N.Linie))
            throw Refusal(N.Linie == 0 ? kKoblingRettetLavere : kLinieRettetLavere);
        SletRaekker(Db, N, Niveau, N.Linie == 0 ? -1 : N.Linie);
        return std::nullopt;
    }
    SletRaekker(Db, N, Niveau, N.Linie);
    raekker.pop_back();
    return Effektiv(Db, Art, N, Niveau, raekker);
}

// Links.

bool GaelderI(const boost::json::object &Json, int FraDato, int TilDato)
{
    const int fra = Heltal(Json, "gyldigFra");
    const int til = Heltal(Json, "gyldigTil");
    return Kontoplan::Overlapper(fra, til, FraDato, TilDato);
}

KontokoblingStateArray ListKoblinger(
    sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, bool OnlyActive, int FraDato, int TilDato)
{
    KontokoblingStateArray result;
    for (const auto &[noegle, raekker] : LaesRaekker(Db, KontoplanNr, Niveau, false)) {
        const boost::json::object json = Effektiv(Db, KoblingArt(), noegle, Niveau, raekker);
        if ((!OnlyActive || ErAktiv(json)) && GaelderI(json, FraDato, TilDato))
            result.append(Decoded<KontokoblingState>(json));
    }
    return result;
}

KontokoblingState GemKobling(
    const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SysNr, const KontokoblingState &Kobling)
{
    const TKontokoblingState &k = Hovedmodul::Given(Kobling, "Kontokoblingen");
    const TNiveau niveau = AendringsNiveau(Call, Db, KontoplanNr, KredsNr, SysNr);
    TNoegle n = KoblingNoegle(KontoplanNr, k);
    const bool ny = Hovedmodul::ErNytId(k.id());
    boost::json::object sendt = Encoded(Kobling);
    if (ny) {
        CheckKonto(Db, KontoplanNr, niveau, n.KontoNummer);
        n.LoebeNr = NaesteNummer(Db, n, false);
    }
    Kontoplan::CheckDato(k.gyldigFra(), false);
    Kontoplan::CheckDato(k.gyldigTil(), true);
    if (k.gyldigTil() != 0 && k.gyldigTil() < k.gyldigFra())
        throw Refusal(kKoblingPeriode);
    if (k.koblingNavn().trimmed().isEmpty())
        throw Refusal(kKoblingNavnMangler);
    Normaliser(KoblingArt(), sendt);
    CheckAktiv(sendt);
    return Decoded<KontokoblingState>(Gem(Call, Db, KoblingArt(), n, niveau, std::move(sendt), ny));
}

KontokoblingState SletKobling(
    const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SysNr, const KontokoblingState &Kobling)
{
    const TKontokoblingState &k = Hovedmodul::Given(Kobling, "Kontokoblingen");
    const TNiveau niveau = AendringsNiveau(Call, Db, KontoplanNr, KredsNr, SysNr);
    const std::optional<boost::json::object> tilbage = Slet(Db, KoblingArt(), KoblingNoegle(KontoplanNr, k), niveau);
    return tilbage ? Decoded<KontokoblingState>(*tilbage) : std::make_shared<TKontokoblingState>();
}

void RegisterKoblinger(TFacade &Facade)
{
    Facade.listLandKoblinger(TAccess::Read, [](TCall &C, TFacade::TListLandKoblinger &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListKoblinger(
                Db, A.kontoplanNr, Niveau(Db, A.kontoplanNr, -1, -1), A.onlyActive, A.fraDato, A.tilDato);
        });
    });
    Facade.listKredsKoblinger(TAccess::Read, [](TCall &C, TFacade::TListKredsKoblinger &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListKoblinger(
                Db, A.kontoplanNr, Niveau(Db, A.kontoplanNr, A.kredsNr, -1), A.onlyActive, A.fraDato, A.tilDato);
        });
    });
    Facade.listEjendomKoblinger(TAccess::Read, [](TCall &C, TFacade::TListEjendomKoblinger &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListKoblinger(
                Db, A.kontoplanNr, Niveau(Db, A.kontoplanNr, A.kredsNr, A.sysNr), A.onlyActive, A.fraDato, A.tilDato);
        });
    });

    Facade.saveLandKobling(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSaveLandKobling &A) {
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemKobling(C, Db, A.kontoplanNr, -1, -1, A.kobling); });
        });
    Facade.saveKredsKobling(TAccess::Change(Right::ByPlace("kredsNr", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveKredsKobling &A) {
            if (A.kredsNr < 0)
                throw Refusal(Kontoplan::kKredsUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemKobling(C, Db, A.kontoplanNr, A.kredsNr, -1, A.kobling); });
        });
    Facade.saveEjendomKobling(TAccess::Change(Right::ByPlace("kredsNr", "sysNr").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveEjendomKobling &A) {
            if (A.sysNr < 0)
                throw Refusal(Kontoplan::kEjendomUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemKobling(C, Db, A.kontoplanNr, A.kredsNr, A.sysNr, A.kobling); });
        });

    Facade.deleteLandKobling(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TDeleteLandKobling &A) {
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SletKobling(C, Db, A.kontoplanNr, -1, -1, A.kobling); });
        });
    Facade.deleteKredsKobling(TAccess::Change(Right::ByPlace("kredsNr", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteKredsKobling &A) {
            if (A.kredsNr < 0)
                throw Refusal(Kontoplan::kKredsUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SletKobling(C, Db, A.kontoplanNr, A.kredsNr, -1, A.kobling); });
        });
    Facade.deleteEjendomKobling(TAccess::Change(Right::ByPlace("kredsNr", "sysNr").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteEjendomKobling &A) {
            if (A.sysNr < 0)
                throw Refusal(Kontoplan::kEjendomUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SletKobling(C, Db, A.kontoplanNr, A.kredsNr, A.sysNr, A.kobling); });
        });

    // The link as the level of niveauTegn sees it; an empty id when it sees none.
    Facade.hentKontoKobling(TAccess::Read, [](TCall &C, TFacade::THentKontoKobling &A) {
        const TKontokoblingState &k = Hovedmodul::Given(A.kobling, "Kontokoblingen");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const TNiveau niveau = Kontoplan::NiveauAfBogstav(Db, A.niveauTegn, A.kredsNr, A.sysNr);
            Kontoplan::CheckKontoplan(Db, A.kontoplanNr, niveau);
            const TNoegle n = KoblingNoegle(A.kontoplanNr, k);
            const std::vector<TRaekke> raekker = Raekker(Db, n, niveau);
            return raekker.empty() ? std::make_shared<TKontokoblingState>()
                                   : Decoded<KontokoblingState>(Effektiv(Db, KoblingArt(), n, niveau, raekker));
        });
    });
}

// Detail lines.

// The link that the level must see for its lines to be read or changed.
TNoegle SynligKobling(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, const KontokoblingState &Kobling)
{
    const TNoegle n = KoblingNoegle(KontoplanNr, Hovedmodul::Given(Kobling, "Kontokoblingen"));
    if (Raekker(Db, n, Niveau).empty())
        throw Refusal(kKoblingUkendt);
    return n;
}

TNoegle DetailNoegle(const TNoegle &Kobling, const TKoblingDetailState &D)
{
    TNoegle n = Kobling;
    n.Linie = D.loebeNr();
    return n;
}

KoblingDetailStateArray ListDetail(
    sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, bool OnlyActive, const KontokoblingState &Kobling)
{
    const TNoegle kobling = SynligKobling(Db, KontoplanNr, Niveau, Kobling);
    KoblingDetailStateArray result;
    for (const auto &[noegle, raekker] : LaesRaekker(Db, KontoplanNr, Niveau, true, kobling)) {
        const boost::json::object json = Effektiv(Db, DetailArt(), noegle, Niveau, raekker);
        if (!OnlyActive || ErAktiv(json))
            result.append(Decoded<KoblingDetailState>(json));
    }
    return result;
}

void CheckGrundlag(const boost::json::object &Json)
{
    for (const char *key : {"beregnBelobA", "beregnKvantum1A", "beregnKvantum2A"}) {
        const QString grundlag = Text(Json.if_contains(key));
        if (grundlag.size() != 1 || !QStringLiteral(" B12").contains(grundlag))
            throw Refusal(kGrundlagUgyldigt);
    }
}

KoblingDetailState GemDetail(const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SysNr,
    const KontokoblingState &Kobling, const KoblingDetailState &Detail)
{
    const TKoblingDetailState &d = Hovedmodul::Given(Detail, "Detaljelinien");
    const TNiveau niveau = AendringsNiveau(Call, Db, KontoplanNr, KredsNr, SysNr);
    TNoegle n = DetailNoegle(SynligKobling(Db, KontoplanNr, niveau, Kobling), d);
    const bool ny = Hovedmodul::ErNytId(d.id());
    if (ny) {
        CheckKonto(Db, KontoplanNr, niveau, d.kontoGrundkonto() * 100 + d.kontoSpecifikation());
        n.Linie = NaesteNummer(Db, n, true);
    }
    boost::json::object sendt = Encoded(Detail);
    Normaliser(DetailArt(), sendt);
    CheckAktiv(sendt);
    CheckGrundlag(sendt);
    return Decoded<KoblingDetailState>(Gem(Call, Db, DetailArt(), n, niveau, std::move(sendt), ny));
}

std::optional<boost::json::object> SletDetail(const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SysNr,
    const KontokoblingState &Kobling, const KoblingDetailState &Detail)
{
    const TKoblingDetailState &d = Hovedmodul::Given(Detail, "Detaljelinien");
    const TNiveau niveau = AendringsNiveau(Call, Db, KontoplanNr, KredsNr, SysNr);
    return Slet(Db, DetailArt(), DetailNoegle(SynligKobling(Db, KontoplanNr, niveau, Kobling), d), niveau);
}

KoblingDetailState DetailSvar(const std::optional<boost::json::object> &Json)
{
    return Json ? Decoded<KoblingDetailState>(*Json) : std::make_shared<TKoblingDetailState>();
}

void RegisterDetail(TFacade &Facade)
{
    Facade.listLandDetail(TAccess::Read, [](TCall &C, TFacade::TListLandDetail &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListDetail(Db, A.kontoplanNr, Niveau(Db, A.kontoplanNr, -1, -1), A.onlyActive, A.kobling);
        });
    });
    Facade.listKredsDetail(TAccess::Read, [](TCall &C, TFacade::TListKredsDetail &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListDetail(Db, A.kontoplanNr, Niveau(Db, A.kontoplanNr, A.kredsNr, -1), A.onlyActive, A.kobling);
        });
    });
    Facade.listEjendomDetail(TAccess::Read, [](TCall &C, TFacade::TListEjendomDetail &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListDetail(
                Db, A.kontoplanNr, Niveau(Db, A.kontoplanNr, A.kredsNr, A.sysNr), A.onlyActive, A.kobling);
        });
    });

    Facade.saveLandDetailKobling(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSaveLandDetailKobling &A) {
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemDetail(C, Db, A.kontoplanNr, -1, -1, A.kobling, A.detailLinie); });
        });
    Facade.saveKredsDetailKobling(TAccess::Change(Right::ByPlace("kredsNr", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveKredsDetailKobling &A) {
            if (A.kredsNr < 0)
                throw Refusal(Kontoplan::kKredsUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return GemDetail(C, Db, A.kontoplanNr, A.kredsNr, -1, A.kobling, A.detailLinie); });
        });
    Facade.saveEjendomDetailKobling(TAccess::Change(Right::ByPlace("kredsNr", "sysNr").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveEjendomDetailKobling &A) {
            if (A.sysNr < 0)
                throw Refusal(Kontoplan::kEjendomUkendt);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemDetail(C, Db, A.kontoplanNr, A.kredsNr, A.sysNr, A.kobling, A.detailLinie);
            });
        });

    Facade.deleteLandDetailKobling(TAccess::Change(Right::National().Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteLandDetailKobling &A) {
            C.Server.Db.Transaction(
                [&](sqlite3 *Db) { SletDetail(C, Db, A.kontoplanNr, -1, -1, A.kobling, A.detailLinie); });
        });
    Facade.deleteKredsDetailKobling(TAccess::Change(Right::ByPlace("kredsNr", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteKredsDetailKobling &A) {
            if (A.kredsNr < 0)
                throw Refusal(Kontoplan::kKredsUkendt);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return DetailSvar(SletDetail(C, Db, A.kontoplanNr, A.kredsNr, -1, A.kobling, A.detailLinie));
            });
        });
    Facade.deleteEjendomDetailKobling(TAccess::Change(Right::ByPlace("kredsNr", "sysNr").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteEjendomDetailKobling &A) {
            if (A.sysNr < 0)
                throw Refusal(Kontoplan::kEjendomUkendt);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return DetailSvar(SletDetail(C, Db, A.kontoplanNr, A.kredsNr, A.sysNr, A.kobling, A.detailLinie));
            });
        });

    // The line as the level of niveauTegn sees it; an empty id when it sees none.
    Facade.hentDetailLinie(TAccess::Read, [](TCall &C, TFacade::THentDetailLinie &A) {
        const TKoblingDetailState &d = Hovedmodul::Given(A.detailLinie, "Detaljelinien");
        const TKontokoblingState &k = Hovedmodul::Given(A.kobling, "Kontokoblingen");
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const TNiveau niveau = Kontoplan::NiveauAfBogstav(Db, A.niveauTegn, A.kredsNr, A.sysNr);
            Kontoplan::CheckKontoplan(Db, A.kontoplanNr, niveau);
            const TNoegle n = DetailNoegle(KoblingNoegle(A.kontoplanNr, k), d);
            const std::vector<TRaekke> raekker = Raekker(Db, n, niveau);
            return raekker.empty() ? std::make_shared<TKoblingDetailState>()
                                   : Decoded<KoblingDetailState>(Effektiv(Db, DetailArt(), n, niveau, raekker));
        });
    });
}

// Registrations.

// The client's empty number, which a registration carries for a quantity that is not given.
constexpr double kTomtTal = -1e125;

double UdenTomt(double Value)
{
    return Value == kTomtTal ? 0.0 : Value;
}

// A coupled amount or quantity: the basis (" " none, "B" the amount, "1" or "2" a quantity) times the
// value, divided by the divisor (0 divides by 1); an empty basis counts as 0, and none gives Ingen.
double Beregn(
    const QString &Grundlag, double Vaerdi, double Divisor, const TKoblingRegistreringState &R, double Ingen = 0.0)
{
    double basis = 0.0;
    if (Grundlag == QLatin1String("B"))
        basis = R.belob();
    else if (Grundlag == QLatin1String("1"))
        basis = R.kvantum1Postering();
    else if (Grundlag == QLatin1String("2"))
        basis = R.kvantum2Postering();
    else
        return Ingen;
    return UdenTomt(basis) * Vaerdi / (Divisor == 0.0 ? 1.0 : Divisor);
}

double Afrund(double Value, int Decimaler)
{
    const double faktor = std::pow(10.0, Decimaler);
    return std::round(Value * faktor) / faktor;
}

// The VAT share of the amount (which includes the VAT) at the rate of its VAT code on the posting date,
// in øre; no VAT for code 0 or none.
KoblingRegistreringState GenBeregn(sqlite3 *Db, const TKoblingRegistreringState &R)
{
    auto beregnet = std::make_shared<TKoblingRegistreringState>(R);
    if (R.kodeMoms() <= 0) {
        beregnet->setMoms(0.0);
        return beregnet;
    }
    TSqlStatement q(
        Db, "SELECT sats FROM moms_sats WHERE moms_kode = ?1 AND dato_fra <= ?2 AND (dato_til = 0 OR dato_til >= ?2)");
    q.Bind(1, R.kodeMoms()).Bind(2, R.posteringsDato());
    if (!q.Step())
        throw Refusal(kMomsKodeUkendt, QString::number(R.kodeMoms()));
    // The rate in hundredths of a percent.
    const double sats = double(q.Int(0)) / 100;
    beregnet->setMoms(Afrund(R.belob() * sats / (100 + sats), 2));
    return beregnet;
}

// The postings that the link's active lines derive from the registration: each line's account, the
// amount and quantities its rules give (amounts in øre, quantities to four decimals; a quantity without
// a rule empty), the account's text, and the rest of the registration as it came. A line on the registration's own
// account keeps its VAT code and gets its VAT; the others carry none. None when the link is not active on the posting
// date.
KoblingRegistreringStateArray ListRegistreringer(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau,
    const KontokoblingState &Kobling, const KoblingRegistreringState &Registrering)
{
    const TKoblingRegistreringState &r = Hovedmodul::Given(Registrering, "Registreringen");
    const TNoegle kobling = KoblingNoegle(KontoplanNr, Hovedmodul::Given(Kobling, "Kontokoblingen"));
    const std::vector<TRaekke> raekker = Raekker(Db, kobling, Niveau);
    if (raekker.empty())
        throw Refusal(kKoblingUkendt);
    const boost::json::object link = Effektiv(Db, KoblingArt(), kobling, Niveau, raekker);
    KoblingRegistreringStateArray result;
    if (!ErAktiv(link) || !Kontoplan::Gaelder(Heltal(link, "gyldigFra"), Heltal(link, "gyldigTil"), r.posteringsDato()))
        return result;
    for (const auto &[noegle, linier] : LaesRaekker(Db, KontoplanNr, Niveau, true, kobling)) {
        const boost::json::object json = Effektiv(Db, DetailArt(), noegle, Niveau, linier);
        if (!ErAktiv(json))
            continue;
        const auto d = Decoded<KoblingDetailState>(json);
        auto afledt = std::make_shared<TKoblingRegistreringState>(r);
        afledt->setId(QStringLiteral("%1:%2").arg(d->id(), r.id()));
        afledt->setKontoGrundkonto(d->kontoGrundkonto());
        afledt->setKontoSpecifikation(d->kontoSpecifikation());
        afledt->setTekstPostering(d->kontoTekst());
        afledt->setBelob(Afrund(Beregn(d->beregnBelobA(), d->beregnBelobB(), d->beregnBelobC(), r), 2));
        const auto kvantum = [&r](const QString &Grundlag, double Vaerdi, double Divisor) {
            const double v = Beregn(Grundlag, Vaerdi, Divisor, r, kTomtTal);
            return v == kTomtTal ? v : Afrund(v, 4);
        };
        afledt->setKvantum1Postering(kvantum(d->beregnKvantum1A(), d->beregnKvantum1B(), d->beregnKvantum1C()));
        afledt->setKvantum2Postering(kvantum(d->beregnKvantum2A(), d->beregnKvantum2B(), d->beregnKvantum2C()));
        const bool egenKonto
            = d->kontoGrundkonto() == r.kontoGrundkonto() && d->kontoSpecifikation() == r.kontoSpecifikation();
        if (!egenKonto)
            afledt->setKodeMoms(0);
        afledt->setMoms(GenBeregn(Db, *afledt)->moms());
        result.append(afledt);
    }
    return result;
}

void RegisterRegistreringer(TFacade &Facade)
{
    Facade.listRegistreringer(TAccess::Read, [](TCall &C, TFacade::TListRegistreringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListRegistreringer(
                Db, A.kontoplanNr, Niveau(Db, A.kontoplanNr, A.kredsNr, A.sysNr), A.kobling, A.registrering);
        });
    });
    Facade.genBeregnRegistrering(TAccess::Read, [](TCall &C, TFacade::TGenBeregnRegistrering &A) {
        const TKoblingRegistreringState &r = Hovedmodul::Given(A.registrering, "Registreringen");
        A.Result = C.Server.Db.With([&r](sqlite3 *Db) { return GenBeregn(Db, r); });
    });
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    RegisterKoblinger(facade);
    RegisterDetail(facade);
    RegisterRegistreringer(facade);
}

void CreateSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

// The cash book's messages about links, in its error-text area 610.
constexpr TFejl kKasseTekster[] = {
    {1610869, "Der er flere aktive kontokoblinger på kontoen på posteringsdatoen. Posteringen kan ikke gemmes."},
    {1610875, "Perioden er afstemt, tjekket eller låst. Vil du alligevel danne posteringer efter kontokoblingen?"},
    kSletTomKobling,
};

// A property link of Østergård on Konto from the start of last year, open-ended: each line takes its share
// in percent of the amount on its account, without quantities.
void SeedDemoKobling(sqlite3 *Db, int Konto, int LoebeNr, const char *Navn,
    std::initializer_list<std::pair<int, double>> Linier, int GyldigFra = 0, int GyldigTil = 0)
{
    constexpr int kKreds = 4;
    constexpr int kOestergaard = 5001;
    constexpr int kKontoplan = 1;
    const TNiveau ejendom{kKreds, kOestergaard};
    boost::json::object link;
    link["gyldigFra"] = GyldigFra != 0 ? GyldigFra : (Hovedmodul::DemoAar() - 1) * 10000 + 101;
    link["gyldigTil"] = GyldigTil;
    link["koblingNavn"] = JsonText(QString::fromUtf8(Navn));
    link["aktivKode"] = JsonText(QStringLiteral("A"));
    StoreRaekke(Db, TNoegle{kKontoplan, Konto, LoebeNr, 0}, ejendom, link, QStringLiteral("DEMO"));
    int nr = 0;
    for (const auto &[konto, procent] : Linier) {
        boost::json::object linie;
        linie["kontoGrundkonto"] = konto / 100;
        linie["kontoSpecifikation"] = konto % 100;
        linie["aktivKode"] = JsonText(QStringLiteral("A"));
        linie["typeKode"] = JsonText(QString());
        linie["beregnBelobA"] = JsonText(QStringLiteral("B"));
        linie["beregnBelobB"] = procent;
        linie["beregnBelobC"] = 100.0;
        for (const char *grundlag : {"beregnKvantum1", "beregnKvantum2"}) {
            linie[std::string(grundlag) + "A"] = JsonText(QStringLiteral(" "));
            linie[std::string(grundlag) + "B"] = 0.0;
            linie[std::string(grundlag) + "C"] = 0.0;
        }
        StoreRaekke(Db, TNoegle{kKontoplan, Konto, LoebeNr, ++nr}, ejendom, linie, QStringLiteral("DEMO"));
    }
}

// Østergård's electricity and water: a fifth of each posting is the owners' private share, without VAT;
// its fuel, with two links at once; and the cash book's texts of links, with the question the link editor asks before
// it deletes a link left without lines.
void SeedDemo(sqlite3 *Db)
{
    constexpr int kElOgVand = 331000;
    constexpr int kBraendstof = 311000;
    constexpr int kMaskinstation = 301000;
    constexpr int kPrivatForbrug = 711000;
    SeedDemoKobling(Db, kElOgVand, 1, "El og vand, privat andel", {{kElOgVand, 80}, {kPrivatForbrug, 20}});
    // Fuel has two links valid at once up to February: a posting on it is refused until one of them is
    // ended. From March one link splits it with an owner's account.
    const int februar = Hovedmodul::DemoAar() * 10000 + 228;
    SeedDemoKobling(
        Db, kBraendstof, 1, "Brændstof, privat andel", {{kBraendstof, 90}, {kPrivatForbrug, 10}}, 0, februar);
    SeedDemoKobling(
        Db, kBraendstof, 2, "Brændstof, maskinstation", {{kBraendstof, 70}, {kMaskinstation, 30}}, 0, februar);
    constexpr int kMellemregningHans = 690001;
    SeedDemoKobling(Db, kBraendstof, 3, "Brændstof, ejerandel", {{kBraendstof, 70}, {kMellemregningHans, 30}},
        Hovedmodul::DemoAar() * 10000 + 301);
    TStandinDatabase::Exec(
        Db, "INSERT OR IGNORE INTO fejltekst_delopgave (delopgave_nr, navn) VALUES (610, 'Kasseregistrering')");
    for (const TFejl &fejl : kKasseTekster) {
        TSqlStatement(
            Db, "INSERT OR IGNORE INTO fejltekst (delopgave_nr, fejl_nr, linie_nr, tekst) VALUES (610, ?1, 1, ?2)")
            .Bind(1, fejl.Code % 1000)
            .Bind(2, QString::fromUtf8(fejl.Text))
            .Run();
    }
}

} // namespace

} // namespace Kontokoblinger

extern const TStandinModule KontokoblingerModule;
const TStandinModule KontokoblingerModule
    = {"kontokoblinger", &Kontokoblinger::RegisterHandlers, &Kontokoblinger::CreateSchema, &Kontokoblinger::SeedDemo};
